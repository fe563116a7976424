// Accessibility checks of the student pages with axe-core: the WCAG 2.0,
// 2.1 and 2.2 rules of levels A and AA, serious and critical faults only.
// The matrix and scenario harnesses freeze the page's clock; axe runs on the
// browser's real timers, kept aside before the page's own scripts run, so
// that checking the page neither waits on the test's clock nor moves it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const SOURCE_AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export const REGLES_WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// Init script (context or page, registered before the clock is installed):
// the real timers, for axe.
export function garderMinuteurs() {
  window.__minuteursReels = { setTimeout, clearTimeout, setInterval, clearInterval, requestAnimationFrame, cancelAnimationFrame };
}

// The serious and critical faults of the page as it stands, one line each
// ("rule: target, target..."). A page under a frozen clock must have been
// opened in a context holding garderMinuteurs.
export async function fautesAccessibilite(page) {
  // axe's source (half a megabyte) goes to the page once, not at every check
  if (!await page.evaluate(() => !!window.axe)) {
    await page.evaluate((source) => {
      // A page whose clock runs on its own needs no timers kept aside.
      const m = window.__minuteursReels ?? { setTimeout, clearTimeout, setInterval, clearInterval, requestAnimationFrame, cancelAnimationFrame };
      const noms = Object.keys(m);
      new Function(...noms, source).call(window, ...noms.map((n) => m[n].bind(window)));
    }, SOURCE_AXE);
  }
  return page.evaluate(async (regles) => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag', values: regles }, resultTypes: ['violations'] });
    return r.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, REGLES_WCAG);
}
