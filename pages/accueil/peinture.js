// The home window's moment for what it does not show (pages/accueil/page.js).

/**
 * Answers `plusTard(f)`, which calls `f()` once the page has loaded and
 * painted its first contents (at once when it has). Events, not frames or
 * timers, so that a page whose clock stands still gets there too; a hidden
 * page, which paints nothing, or an engine that does not time its paints
 * waits for the load alone. (The load alone came before the first paint as
 * a rule: the update check's request then put off the window's next frame.)
 */
export function apresPeinture(fenetre) {
  const doc = fenetre.document;
  const chargee = new Promise((ok) => {
    if (doc.readyState === 'complete') ok();
    else fenetre.addEventListener('load', () => ok(), { once: true });
  });
  const Observateur = fenetre.PerformanceObserver;
  const peinte = doc.visibilityState === 'hidden' || !Observateur?.supportedEntryTypes?.includes('paint')
    ? null
    : new Promise((ok) => {
      const o = new Observateur((liste) => {
        if (!liste.getEntriesByName('first-contentful-paint').length) return;
        o.disconnect();
        ok();
      });
      o.observe({ type: 'paint', buffered: true });
    });
  const prete = Promise.all([chargee, peinte]);
  return (f) => { prete.then(() => f()); };
}
