// Stand-in for the interface-language script: French texts, placeholders
// filled, every translated text recorded.
window.__traductions = [];
window.T = (texte, ...args) => {
  window.__traductions.push(texte);
  return String(texte).replace(/\{(\d+)\}/g, (m, n) => (n < args.length ? String(args[n]) : m));
};
