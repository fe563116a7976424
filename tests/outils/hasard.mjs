// A seeded generator of numbers in [0, 1) (mulberry32): the same seed draws
// the same numbers, in node as in a page (navigateur.mjs installs it as the
// page's Math.random). Self-contained, so that its source runs in a page.
export function hasard(graine) {
  let a = graine >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
