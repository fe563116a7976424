// What every editor script takes from its window: a maker of elements; and
// what it gives the window: the test tools' handle. (Its translation is the
// window's, traductionDe of the language module.)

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
