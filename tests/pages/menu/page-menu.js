// A page with an editor's bar and text fields: the type key from ?type=,
// the menu channels recorded in window.__canaux.
window.TYPE = new URLSearchParams(location.search).get('type') || 'jmatch';
window.__canaux = [];
if (window.hp) window.hp.onMenu((...args) => window.__canaux.push(args));
