// QMix worksheet: one numbered item per sentence. The question shows the
// sentence's parts in a jumbled order, separated by " / " (never in the right
// order when the parts allow another one); the answers are the sentence
// written out and its other accepted sentences, with a capital first letter
// when the settings have the page give it one. Each sentence's jumble is
// drawn once, so versions A and B show the same questions, B in another order.
import {
  contexteFiche, melanger, melangerSans, texteImprimable, numeroter, titreOu, titreB, fiche, nombreVersions,
} from '../../../pages/editeurs/fiches/commun.js';
import { textePhrase } from '../../../moteur/templates-hp7/phrases.mjs';
import { signesPonctuation } from '../pages.mjs';
import { reglage } from '../../../moteur/gabarits.mjs';

export const SEPARATEUR_PARTIES = ' / ';

// Parts that join the word before them without a space.
const ACCROCHE = /^[,.;:!?…)\]]/u;

/**
 * The sentence written out from its parts in the right order: words
 * separated by spaces, punctuation against the word before it; parts that
 * are single letters (a word cut into letters) join without spaces.
 */
export function phraseEcrite(parties) {
  if (parties.every((p) => [...p].length === 1)) return parties.join('');
  return parties.reduce((phrase, p, i) => (i === 0 || ACCROCHE.test(p) ? phrase + p : `${phrase} ${p}`), '');
}

function phrases(modele) {
  const premiere = { segments: modele?.segments, alternatives: modele?.alternatives };
  const suivantes = Array.isArray(modele?.phrasesSuivantes) ? modele.phrasesSuivantes : [];
  return [premiere, ...suivantes];
}

// A sentence as the key prints it: with "capitalize-first-letter" on, the
// page writes the rebuilt sentence with a capital, past the openers and
// spaces that lead it (the opening punctuation parts of the sentences); so
// does the key.
function ecritureDe(modele, liste) {
  if (reglage(modele?.jx, 'capitalize-first-letter') !== '1') return (t) => t;
  const ouvrants = signesPonctuation(liste.map((p) => ({ segments: Array.isArray(p.segments) ? p.segments : [] }))).ouvrants.join('');
  return (t) => textePhrase([t], '', ouvrants, true);
}

// A sentence's item (no number yet), or null when it has no part.
function item(phrase, aleatoire, T, ecrire) {
  const parties = (Array.isArray(phrase?.segments) ? phrase.segments : [])
    .map((s) => texteImprimable(s, T).trim()).filter((s) => s !== '');
  if (parties.length === 0) return null;
  const ecrite = ecrire(phraseEcrite(parties));
  const autres = (Array.isArray(phrase?.alternatives) ? phrase.alternatives : [])
    .map((a) => ecrire(texteImprimable(a, T).trim()))
    .filter((a, i, liste) => a !== '' && a !== ecrite && liste.indexOf(a) === i);
  return {
    kind: 'shortAnswer',
    question: melangerSans(parties, aleatoire, (p) => p, parties).join(SEPARATEUR_PARTIES),
    reponses: [ecrite, ...autres],
  };
}

export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const liste = phrases(modele);
  const ecrire = ecritureDe(modele, liste);
  const items = liste.map((p) => item(p, aleatoire, T, ecrire)).filter(Boolean);
  const titre = titreOu(modele, T('Phrases à remettre en ordre'), T);
  const versions = [fiche({ title: titre, items: numeroter(items), module: 'QMix' })];
  if (nombreVersions(nb) === 2) versions.push(fiche({ title: titreB(titre), items: numeroter(melanger(items, aleatoire)), module: 'QMix' }));
  return versions;
}
