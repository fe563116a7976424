// The focus shows on every kind of control of a window: one control of each
// kind (its tag, type, role and first class: a side-bar button, a tick box,
// a tool's text field...) is photographed without the focus and with it,
// the keyboard's (:focus-visible), and the two pictures must differ around
// it by at least a one-pixel ring of its size, in a colour change the eye
// sees. The pictures are compared in the page itself (the browser decodes
// them), so no picture leaves the browser but as a screenshot.

// Around a control: room for an outline drawn outside it (2 px, 2 px away)
// and a ring of shadow.
const MARGE = 6;
// A pixel changed when one of its channels moved by at least this much.
const ECART = 48;

/** One visible, enabled control of each kind, as [kind, selector] (each marked for the test). */
function controlesParSorte() {
  const sortes = new Map();
  const focusables = document.querySelectorAll(
    'a[href], button, input:not([type="hidden"]), select, textarea, summary, [tabindex]:not([tabindex="-1"]), [contenteditable="true"]');
  for (const e of focusables) {
    if (e.disabled || e.closest('[inert], [aria-hidden="true"]')) continue;
    // (not drawn: hidden, see-through, or in a closed <details>)
    if (!e.checkVisibility({ visibilityProperty: true, opacityProperty: true, contentVisibilityAuto: true })) continue;
    const r = e.getBoundingClientRect();
    if (r.width < 4 || r.height < 4) continue;
    const classe = typeof e.className === 'string' ? e.className.trim().split(/\s+/)[0] : '';
    const sorte = `${e.tagName.toLowerCase()}${e.type && e.tagName === 'INPUT' ? `[${e.type}]` : ''}`
      + `${e.getAttribute('role') ? `(${e.getAttribute('role')})` : ''}${classe ? `.${classe}` : ''}`;
    if (sortes.has(sorte)) continue;
    e.setAttribute('data-qb-focus', String(sortes.size));
    sortes.set(sorte, `[data-qb-focus="${sortes.size}"]`);
  }
  return [...sortes];
}

/** The pixels that differ between two PNG pictures of the same size (base64). */
async function pixelsChanges([avant, apres, ecart]) {
  const lire = async (b64) => {
    const octets = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([octets], { type: 'image/png' }));
    const toile = new OffscreenCanvas(image.width, image.height);
    const ctx = toile.getContext('2d');
    ctx.drawImage(image, 0, 0);
    return ctx.getImageData(0, 0, image.width, image.height).data;
  };
  const [a, b] = await Promise.all([lire(avant), lire(apres)]);
  let n = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) >= ecart) n += 1;
  }
  return n;
}

/**
 * The kinds of control of the page whose focus does not show, one line each
 * ("kind: n pixels changed of m"); `ou` names the place in the messages.
 * `vues`, a set shared by the pages of a test (the windows share their
 * shell's controls and styles), skips the kinds already checked there and
 * gains those checked here. The pointer is moved away first (no hover in
 * the pictures).
 */
export async function fautesFocus(page, ou = '', vues = new Set()) {
  await page.mouse.move(0, 0);
  const fautes = [];
  const sortes = (await page.evaluate(controlesParSorte)).filter(([sorte]) => !vues.has(sorte));
  try {
    for (const [sorte, selecteur] of sortes) {
      vues.add(sorte);
      // (in the page: no wait on what Playwright deems actionable)
      const r = await page.evaluate((s) => {
        document.activeElement?.blur();
        const e = document.querySelector(s);
        e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const b = e.getBoundingClientRect();
        return b.width && b.height ? { x: b.x, y: b.y, width: b.width, height: b.height } : null;
      }, selecteur);
      if (!r) continue;
      const vue = page.viewportSize();
      const x = Math.max(0, Math.floor(r.x - MARGE));
      const y = Math.max(0, Math.floor(r.y - MARGE));
      const clip = { x, y, width: Math.min(vue.width, Math.ceil(r.x + r.width + MARGE)) - x, height: Math.min(vue.height, Math.ceil(r.y + r.height + MARGE)) - y };
      if (clip.width < 4 || clip.height < 4) continue;
      const avant = await page.screenshot({ clip, animations: 'disabled', caret: 'hide' });
      // a key first, so that the focus given is the keyboard's
      await page.keyboard.press('Shift');
      await page.evaluate((s) => document.querySelector(s).focus({ preventScroll: true }), selecteur);
      const apres = await page.screenshot({ clip, animations: 'disabled', caret: 'hide' });
      const n = await page.evaluate(pixelsChanges, [avant.toString('base64'), apres.toString('base64'), ECART]);
      const minimum = 2 * Math.round(r.width + r.height);
      if (n < minimum) fautes.push(`${ou}${sorte}: ${n} pixels changed by the focus, fewer than ${minimum}`);
    }
  } finally {
    await page.evaluate(() => {
      document.activeElement?.blur();
      for (const e of document.querySelectorAll('[data-qb-focus]')) e.removeAttribute('data-qb-focus');
    });
  }
  return fautes;
}
