// Accessibility checks of the pages (the student pages, the program's
// windows) with axe-core: the WCAG 2.0, 2.1 and 2.2 rules of levels A and
// AA, serious and critical faults only.
// The matrix and scenario harnesses freeze the page's clock; axe runs on the
// browser's real timers, kept aside before the page's own scripts run, so
// that checking the page neither waits on the test's clock nor moves it.
// A check looks at the page's own document only (no frames), and may be
// limited to some rules: those whose outcome follows the page's style
// (REGLES_STYLE), when what changed since the last check is only the style
// (another look, width or colour mode: the markup is the same).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const SOURCE_AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export const REGLES_WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// The WCAG rules that read the page's style rather than its markup: colours,
// sizes of targets, boxes that scroll; those of its colours alone.
export const REGLES_COULEURS = ['color-contrast', 'link-in-text-block'];
export const REGLES_STYLE = [...REGLES_COULEURS, 'target-size', 'scrollable-region-focusable'];

// Init script (context or page, registered before the clock is installed):
// the real timers, for axe.
export function garderMinuteurs() {
  window.__minuteursReels = { setTimeout, clearTimeout, setInterval, clearInterval, requestAnimationFrame, cancelAnimationFrame };
}

// axe on the real timers (those kept aside, else the page's own), as a
// script to evaluate in the page.
const AXE_SUR_MINUTEURS = `(() => {
  const m = window.__minuteursReels ?? { setTimeout, clearTimeout, setInterval, clearInterval, requestAnimationFrame, cancelAnimationFrame };
  const noms = Object.keys(m);
  new Function(...noms, ${JSON.stringify(SOURCE_AXE)}).call(window, ...noms.map((n) => m[n].bind(window)));
})();`;

// Init script (after garderMinuteurs) for a context whose every page is
// checked: axe is there from each document's start. The browser sends its
// source once and keeps its compiled code, where a page given the source
// (fautesAccessibilite) gets half a megabyte through the browser's channel
// and compiles it again. Named for the kept tabs' key (page-reutilisee.mjs).
export const axeAuChargement = Object.freeze({ content: AXE_SUR_MINUTEURS, toString: () => 'axe-core au chargement' });

// The serious and critical faults of the page as it stands, one line each
// ("rule: target, target..."). A page under a frozen clock must have been
// opened in a context holding garderMinuteurs. regles: the rules to run
// (ids), every WCAG A and AA rule when null.
export async function fautesAccessibilite(page, { regles = null } = {}) {
  // axe's source (half a megabyte) goes to the page once, not at every check
  // (a page whose clock runs on its own needs no timers kept aside)
  if (!await page.evaluate(() => !!window.axe)) await page.evaluate(AXE_SUR_MINUTEURS);
  const runOnly = regles ? { type: 'rule', values: regles } : { type: 'tag', values: REGLES_WCAG };
  return page.evaluate(async (seules) => {
    const r = await window.axe.run(document, { runOnly: seules, resultTypes: ['violations'], iframes: false });
    return r.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, runOnly);
}
