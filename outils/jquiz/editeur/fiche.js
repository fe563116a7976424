// QQuiz worksheet: one numbered item per question that has an answer;
// version B has its questions and its choices in other orders.
import {
  contexteFiche, melanger, estVide, texteImprimable, numeroter, fiche, nombreVersions, titreOu, consignesDe,
} from '../../../pages/editeurs/fiches/commun.js';

const U32_MAX = 4294967295;

/** The allowed number of plays: 0 for unlimited or unreadable. */
function ecoutes(valeur) {
  const n = Number.parseInt(String(valeur ?? ''), 10);
  return Number.isFinite(n) && n > 0 ? Math.min(n, U32_MAX) : 0;
}

/** The listening document printed on the sheet, or null. */
function documentAudio(son) {
  if (!son?.actif || estVide(son.fichier)) return null;
  return { fichier: String(son.fichier), ecoutes: ecoutes(son.ecoutes) };
}

// One question's item of version A (no number yet), or null when none of
// its answers has a text.
function itemQuestion(q, aleatoire, T) {
  const reponses = (Array.isArray(q?.reponses) ? q.reponses : []).filter((r) => !estVide(r?.texte));
  if (reponses.length === 0) return null;
  const question = texteImprimable(q.texte, T);
  const type = String(q.type ?? '1');
  if (type === '2' || type === '3') {
    return { kind: 'shortAnswer', question, reponses: reponses.filter((r) => r.correct).map((r) => texteImprimable(r.texte, T)) };
  }
  const choix = melanger(reponses.map((r) => ({ texte: texteImprimable(r.texte, T), juste: !!r.correct })), aleatoire);
  return {
    kind: 'multipleChoice',
    question,
    options: choix.map((c) => c.texte),
    correct: choix.flatMap((c, i) => (c.juste ? [i] : [])),
  };
}

// Version B's copy of an item: a multiple choice draws a new order of its
// choices, and each right position of A (in A's order) follows its choice.
function copieB(item, aleatoire) {
  if (item.kind !== 'multipleChoice') return { ...item, reponses: [...item.reponses] };
  const ordre = melanger(item.options.map((_, i) => i), aleatoire);
  return {
    ...item,
    options: ordre.map((i) => item.options[i]),
    correct: item.correct.map((c) => ordre.indexOf(c)),
  };
}

export function printVersions(modele, nb, ctx) {
  const { T, aleatoire } = contexteFiche(ctx);
  const items = (modele?.questions ?? []).map((q) => itemQuestion(q, aleatoire, T)).filter(Boolean);
  const commun = {
    // this one default title stays as it is in every language
    title: titreOu(modele, 'Exercice', T),
    instructions: consignesDe(modele?.jq, T),
    module: 'QQuiz',
    audio: documentAudio(modele?.son),
  };
  const versions = [fiche({ ...commun, items: numeroter(items) })];
  if (nombreVersions(nb) === 2) {
    const copies = items.map((item) => copieB(item, aleatoire));
    versions.push(fiche({ ...commun, items: numeroter(melanger(copies, aleatoire)) }));
  }
  return versions;
}
