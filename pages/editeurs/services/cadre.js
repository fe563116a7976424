// The program page of the preview frames (apercu.html). It lives in a
// sandboxed frame without the program's origin: it can reach neither the
// editor's document, nor the bridge, nor the program's storage. It asks the
// editor for its document and writes it in place of itself, so that the
// student page's own inline scripts run under this page's policy.
import { MESSAGE_PRET } from './apercu-doc.js';

export function installerCadre(fenetre) {
  if (fenetre.parent === fenetre) return;
  let recu = false;
  fenetre.addEventListener('message', (e) => {
    if (recu || e.source !== fenetre.parent || typeof e.data?.html !== 'string') return;
    recu = true;
    const doc = fenetre.document;
    doc.open();
    doc.write(e.data.html);
    doc.close();
  });
  fenetre.parent.postMessage(MESSAGE_PRET, '*');
}
