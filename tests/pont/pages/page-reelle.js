// Counts the loads of this page in the session (the reload with ?f= is one).
const n = Number(sessionStorage.getItem('chargements') || 0) + 1;
sessionStorage.setItem('chargements', String(n));
window.__chargements = n;
