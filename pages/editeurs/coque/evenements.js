// Sent on the document once the shell has completed the header (its
// toolbar regrouped), for the floating bar.
export const EVENEMENT_ENTETE = 'qb-entete-prete';
