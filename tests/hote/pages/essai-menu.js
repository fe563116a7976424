// A page with a QMatch editor's menu bar and one text field: the menu
// channels it receives are kept in window.canaux, the keys it sees in
// window.touches.
window.TYPE = 'jmatch';
window.canaux = [];
window.touches = [];
window.hp.onMenu((...args) => window.canaux.push(args));
document.addEventListener('keydown', (e) => window.touches.push(e.key), true);
