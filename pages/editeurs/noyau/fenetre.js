// What every editor script takes from its window: the interface translation
// (looked up at each call) and a maker of elements; and what it gives the
// window: the test tools' handle.

/** T of the language script, or the French text unchanged. */
export function traduction(fenetre) {
  return (texte, ...args) => (typeof fenetre.T === 'function' ? fenetre.T(texte, ...args) : texte);
}

/** el(tag, {attribute: value}, children): true writes an empty attribute, false or null none. */
export function fabrique(doc) {
  return (balise, attributs = {}, enfants = []) => {
    const e = doc.createElement(balise);
    for (const [a, v] of Object.entries(attributs)) {
      if (v !== undefined && v !== null && v !== false) e.setAttribute(a, v === true ? '' : v);
    }
    e.append(...enfants);
    return e;
  };
}

/**
 * Publishes `sonde`, what the test tools reach of an editor or unit window,
 * as the window's one member of its own (`qbSonde`): the editor's parts
 * meet through what they are given, never through the window.
 */
export function exposerSonde(fenetre, sonde) {
  fenetre.qbSonde = sonde;
}
