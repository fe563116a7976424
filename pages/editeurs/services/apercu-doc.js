// The preview document of an exercise, as far as it is pure: the student
// page adapted for a frame (the QMap picture in its data address, no
// autofocus, the preview script), the address of the QSpeak preview page,
// and the readability of the messages a preview frame may send. Runs under
// node as well as in the pages.
import { typeCatalogue } from '../../../moteur/catalogue.mjs';

/** Message posted by a preview page when Escape is pressed in it. */
export const MESSAGE_ECHAP = 'qb-apercu-echap';
/** Message posted by the preview frame's program page when it is ready for its document. */
export const MESSAGE_PRET = 'qb-apercu-pret'; // spelt out in apercu.html's own script too
/** The program page that receives a preview document (opaque origin, inline scripts allowed). */
export const PAGE_CADRE = 'apercu.html';
/** The program page of the QSpeak preview. */
export const PAGE_ORAL = 'oral/apercu.html';

/**
 * Sandbox of the page and live preview frames of a tool: "allow-same-origin"
 * added for the oral preview (QSpeak's, whose page loads the recogniser).
 */
export function sandboxApercu(type) {
  return typeCatalogue(type)?.apercu === 'oral' ? 'allow-scripts allow-modals allow-same-origin' : 'allow-scripts allow-modals';
}
/** The Configure preview frame's sandbox, in every editor. */
export const SANDBOX_CONFIG = 'allow-scripts allow-modals';

// The script added to a previewed page: the mode forced (or not), and Escape
// told to the editor.
function scriptApercu(sombre) {
  const force = sombre === true || sombre === false
    ? `var s = ${sombre};
  function forcer() { var r = document.documentElement; r.classList.toggle('qb-sombre', s); r.classList.toggle('qb-clair', !s); }
  forcer();
  window.addEventListener('load', forcer);
` : '';
  return `<script>
(function () {
  ${force}document.addEventListener('keydown', function (e) {
    if (e.key === 'Escape') { try { window.parent.postMessage('${MESSAGE_ECHAP}', '*'); } catch (x) {} }
  }, true);
})();
</script>`;
}

// An attribute value's text, its character references read.
function texteAttribut(v) {
  const nommes = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return v.replace(/&(?:#x([0-9a-f]+)|#(\d+)|(amp|lt|gt|quot|apos));/gi, (m, x, d, n) => {
    if (n) return nommes[n.toLowerCase()];
    const c = x ? parseInt(x, 16) : Number(d);
    return c <= 0x10ffff ? String.fromCodePoint(c) : m;
  });
}

/**
 * The student page `html` adapted for a preview frame. `sombre`: true (dark
 * forced), false (light forced) or undefined (the page chooses); `image`:
 * the model's QMap picture { nom, dataUrl } when it has one.
 */
export function adapterApercu(html, { sombre, image } = {}) {
  let h = String(html);
  if (image && image.dataUrl && image.nom) {
    // the picture is beside no page yet: its data address instead of its name
    // (the name is written escaped in the markup)
    h = h.replace(/(\ssrc=)(?:"([^"]*)"|'([^']*)')/gi, (m, a, d, s) => (texteAttribut(d ?? s) === image.nom ? `${a}"${image.dataUrl}"` : m));
  }
  // a sandboxed frame may not take the focus by itself
  h = h.replace(/<button\b[^>]*>/gi, (balise) => balise.replace(/\s+autofocus(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s>]+))?(?=[\s/>])/gi, ''));
  const script = scriptApercu(sombre);
  const fin = h.lastIndexOf('</body>');
  return fin < 0 ? h + script : h.slice(0, fin) + script + h.slice(fin);
}

/** The exercise's configuration in a QSpeak page, for the address fragment of its preview. */
export function donneesOrales(html) {
  const debut = 'window.EXERCICE_ORAL = ';
  const i = String(html).indexOf(debut);
  const j = i < 0 ? -1 : String(html).indexOf('; window.ORAL_BASE', i + debut.length);
  if (i < 0 || j < 0) throw new Error('configuration QSpeak introuvable dans la page');
  const json = String(html).slice(i + debut.length, j);
  let binaire = '';
  for (const octet of new TextEncoder().encode(json)) binaire += String.fromCharCode(octet);
  return encodeURIComponent(btoa(binaire));
}

/** The address of the n-th QSpeak preview of a page (a new one at each refresh). */
export function adresseApercuOral(html, n) {
  return `${PAGE_ORAL}?n=${n}#${donneesOrales(html)}`;
}
