// QLine worksheet: the dates on the left in their order, the events on the
// right in an order that is never the chronological one; the student writes
// the number of each event's date.
import { contexteFiche, ordreDeplace, estVide, texteImprimable, titreOu, nombreVersions } from '../../../pages/editeurs/fiches/commun.js';

// The events kept, in the editor's (chronological) order: those with a date
// or a text.
function evenements(modele, T) {
  return (Array.isArray(modele?.evenements) ? modele.evenements : [])
    .map((e) => ({ date: texteImprimable(e?.date, T).trim(), texte: texteImprimable(e?.label, T).trim() }))
    .filter((e) => e.date !== '' || e.texte !== '');
}

function item(kept, aleatoire, T) {
  return {
    kind: 'matching',
    leftTitle: T('Dates'),
    left: kept.map((e) => e.date || e.texte),
    rightTitle: T('Événements'),
    right: ordreDeplace(kept.length, aleatoire).map((i) => ({ text: kept[i].texte || kept[i].date, correct: i + 1 })),
  };
}

/** No model at all for a timeline without events: the dialog says so. */
export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const kept = evenements(modele, T);
  if (kept.length === 0) return [];
  const version = () => ({
    title: titreOu(modele, T('Frise chronologique'), T),
    instructions: T('Écris dans chaque case le numéro de la date de l’événement.'),
    items: [item(kept, aleatoire, T)],
    metadata: { module: 'jtl' },
  });
  return nombreVersions(nb) === 2 ? [version(), version()] : [version()];
}
