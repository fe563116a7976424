// The page's markup, then a part added afterwards, each translated once.
traduirePage();
const ajoute = document.createElement('p');
ajoute.id = 'ajoute';
ajoute.textContent = 'Fermer';
document.body.append(ajoute);
traduirePage(ajoute);
window.__traduite = true;
