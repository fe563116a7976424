// The QSpeak preview page's configuration: the exercise travels in the
// address after "#" (its JSON, in UTF-8, base64, percent-encoded); the
// engine is the program's own copy, the preview page's folder.

/** The exercise shown when the address carries none that can be read. */
export const EXERCICE_VIDE = Object.freeze({ titre: 'QSpeak', consignes: '', items: [] });

/** The exercise of an address fragment ("#..." or without its "#"). */
export function lireFragment(fragment) {
  try {
    const binaire = atob(decodeURIComponent(String(fragment ?? '').replace(/^#/, '')));
    const octets = Uint8Array.from(binaire, (c) => c.charCodeAt(0));
    const ex = JSON.parse(new TextDecoder('utf-8').decode(octets));
    if (!ex || typeof ex !== 'object' || Array.isArray(ex)) throw new Error('pas un exercice');
    return ex;
  } catch {
    return { ...EXERCICE_VIDE, items: [] };
  }
}

/** The fragment of an exercise (the editor's side of `lireFragment`). */
export function ecrireFragment(ex) {
  let binaire = '';
  for (const octet of new TextEncoder().encode(JSON.stringify(ex))) binaire += String.fromCharCode(octet);
  return encodeURIComponent(btoa(binaire));
}

export function installerApercuConf(fenetre) {
  fenetre.EXERCICE_ORAL = lireFragment(fenetre.location.hash);
  fenetre.ORAL_BASE = './';
  fenetre.document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') fenetre.parent.postMessage('qb-apercu-echap', '*');
  });
}
