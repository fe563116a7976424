// The QVrai editor's own rules, apart from drawing: the new sentence, the
// model made ready, the status and the check before the page is created.
// Pure: runs under node.

/** A new sentence: no text, marked false. */
export function nouvelleAffirmation() {
  return { texte: '', vrai: false };
}

const blanc = (t) => String(t ?? '').trim() === '';

/** Before the first drawing: a list of sentences with at least one. */
export function preparer(modele) {
  if (!Array.isArray(modele.affirmations)) modele.affirmations = [];
  if (modele.affirmations.length === 0) modele.affirmations.push(nouvelleAffirmation());
  return modele;
}

/** "{0} phrase(s)": the sentences that will be on the page. */
export function statut(modele, T) {
  const n = (Array.isArray(modele?.affirmations) ? modele.affirmations : []).filter((a) => !blanc(a?.texte)).length;
  return T('{0} phrase(s)', n);
}

/** Before the page is made: no sentence refuses it; otherwise nothing to confirm. */
export function verifier(modele, T) {
  const n = (Array.isArray(modele?.affirmations) ? modele.affirmations : []).filter((a) => !blanc(a?.texte)).length;
  return n === 0 ? { refus: T('Écrivez au moins une phrase avant de créer la page.') } : null;
}
