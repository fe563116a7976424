// What every editor script takes from its window: the interface translation
// (looked up at each call), the page contract's constants, and a maker of
// elements.

/** T of the language script, or the French text unchanged. */
export function traduction(fenetre) {
  return (texte, ...args) => (typeof fenetre.T === 'function' ? fenetre.T(texte, ...args) : texte);
}

/** The page's TYPE and NOM (global bindings of its inline script, or window properties). */
export function contrat(fenetre) {
  /* eslint-disable no-undef */
  return {
    type: typeof TYPE !== 'undefined' ? TYPE : fenetre.TYPE,
    nom: typeof NOM !== 'undefined' ? NOM : fenetre.NOM,
  };
  /* eslint-enable no-undef */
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
