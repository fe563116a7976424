// Marks that the page's own scripts ran.
window.__chargements = 1;
