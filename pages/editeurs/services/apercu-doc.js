// The preview document of an exercise, as far as it is pure: the student
// page adapted for a frame (the QMap picture in its data address, no
// autofocus, the preview script, QSpeak's speech relay), the frames'
// sandbox, and the readability of the messages a preview frame may send.
// Runs under node as well as in the pages.
import { scriptRelaisCadre } from './relais-oral.js';

/** Message posted by a preview page when Escape is pressed in it. */
export const MESSAGE_ECHAP = 'qb-apercu-echap';
/** Message posted by the preview frame's program page when it is ready for its document. */
export const MESSAGE_PRET = 'qb-apercu-pret'; // spelt out in apercu.html's own script too
/** The program page that receives a preview document (opaque origin, inline scripts allowed). */
export const PAGE_CADRE = 'apercu.html';

/**
 * The sandbox of every preview frame (page, live, Configure; QSpeak's too):
 * scripts and dialogs, never the program's origin.
 */
export const SANDBOX_APERCU = 'allow-scripts allow-modals';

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

// Puts `script` before everything the page runs: right after its <head>
// tag, else before its first script, else first.
function avantScripts(h, script) {
  const tete = /<head\b[^>]*>/i.exec(h);
  const i = tete ? tete.index + tete[0].length : h.search(/<script\b/i);
  return i < 0 ? script + h : h.slice(0, i) + script + h.slice(i);
}

/**
 * The student page `html` adapted for a preview frame. `sombre`: true (dark
 * forced), false (light forced) or undefined (the page chooses); `image`:
 * the model's QMap picture { nom, dataUrl } when it has one; `oral`: the
 * page's speech toolbox relayed to the editor (QSpeak).
 */
export function adapterApercu(html, { sombre, image, oral = false } = {}) {
  let h = String(html);
  if (oral) h = avantScripts(h, scriptRelaisCadre());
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
