// A page with an editor's bar and text fields: the type key from ?type=,
// the menu channels recorded in window.__canaux, the window's close
// requests counted in window.__fermetures.
window.TYPE = new URLSearchParams(location.search).get('type') || 'jmatch';
window.__canaux = [];
window.__fermetures = 0;
window.close = () => { window.__fermetures += 1; };
if (window.hp) window.hp.onMenu((...args) => window.__canaux.push(args));
