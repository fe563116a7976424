// Sent on the document once the shell has completed the header (its
// toolbar regrouped), for the floating bar; the body then carries the mark
// MARQUE_ENTETE, for a floating bar installed after the event.
export const EVENEMENT_ENTETE = 'qb-entete-prete';
export const MARQUE_ENTETE = 'entetePrete';
export function annoncerEntete(fenetre) {
  fenetre.document.body.dataset[MARQUE_ENTETE] = '1';
  fenetre.document.dispatchEvent(new fenetre.CustomEvent(EVENEMENT_ENTETE));
}
