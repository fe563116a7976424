// QMatch: the matching exercise, its .jmt file (Hot Potatoes 6 matching file
// with our format marker) and its page formats.
import {
  enfant, enfants, texte, esc, htmlUnescape,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from '../../moteur/types/socle.mjs';
import { motMarqueur, motSur, bool01, enteteModele } from '../../moteur/types/outils.mjs';
import { genererPage, sousTitreDe } from './pages.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jmatch');

export const FORMATS = {
  liste: 'Listes déroulantes',
  glisser: 'Glisser-déposer',
  jmh: 'Glisser-déposer horizontal (JMH)',
  jms: 'Tri par catégories (JMS)',
  jmsv: 'Tri par catégories, vertical (JMSV)',
  jmem: 'Jeu de mémoire (JMem)',
  jmm: 'Image interactive (JMM)',
  jhs: 'Hotspot (clic sur les zones)',
  jct: 'Image à compléter au clavier (JCT)',
  cartes: 'Cartes-éclair (flash cards)',
};

export function paireVide() {
  return { g: '', gfixe: true, d: '', dfixe: false };
}

export function modeleVide() {
  return {
    ...enteteModele(),
    minuteur: { actif: false, secondes: '60' },
    defautDroite: '???',
    paires: [paireVide()],
    jm: reglagesDefaut('jmatch'),
    g: modeleGlobalDefaut(),
    format: 'liste',
  };
}

// A distractor: a right item that matches no left item.
export function estIntrus(paire) {
  return String(paire.g ?? '').trim() === '' && String(paire.d ?? '').trim() !== '';
}

export function lireJmt(octets) {
  const { modele, texte: lu, data } = lireEnveloppe(octets, { vide: modeleVide(), cleModele: 'jm', section: 'jmatch' });
  const exercice = enfant(data, 'matching-exercise');
  modele.defautDroite = texte(exercice, 'default-right-item', '???');
  modele.paires = enfants(exercice, 'pair').map((p) => {
    const gauche = enfant(p, 'left-item');
    const droite = enfant(p, 'right-item');
    return {
      g: texte(gauche, 'text', ''),
      gfixe: texte(gauche, 'fixed', '') === '1',
      d: texte(droite, 'text', ''),
      dfixe: texte(droite, 'fixed', '') === '1',
    };
  });
  const mot = motMarqueur(lu, ['variante-affichage', 'format-affichage']);
  if (mot === 'djmatch7') modele.format = 'glisser';
  else if (mot && Object.hasOwn(FORMATS, mot)) modele.format = mot;
  return modele;
}

function corpsJmt(modele) {
  const lignes = ['<matching-exercise>', `<default-right-item>${esc(modele.defautDroite ?? '')}</default-right-item>`, ''];
  const paires = (modele.paires ?? []).map((p) => [
    '<pair>',
    `<left-item><text>${esc(p.g ?? '')}</text>`,
    `<fixed>${bool01(p.gfixe)}</fixed>`,
    '</left-item>',
    `<right-item><text>${esc(p.d ?? '')}</text>`,
    `<fixed>${bool01(p.dfixe)}</fixed></right-item></pair>`,
  ].join('\n'));
  if (paires.length) lignes.push(paires.join('\n\n'));
  lignes.push('</matching-exercise>');
  return lignes.join('\n');
}

export function ecrireJmt(modele) {
  // A format that is not a plain word would break its comment; the pages
  // treat any unknown format as the lists.
  const format = motSur(modele.format) ? modele.format : 'liste';
  return ecrireEnveloppe({
    genre: 'jmatch', modele, section: modele.jm,
    corps: corpsJmt(modele),
    marqueurs: [`<!-- variante-affichage: ${format} -->`],
  });
}

// The QMap picture: src of the first img element of the first left text, as
// the file name it stands for (the attribute's character references read:
// "a&amp;b.png" names the file a&b.png).
export function imageJmm(modele) {
  const premiere = modele?.paires?.[0];
  if (!premiere) return null;
  const m = /<img\b[^>]*?\ssrc\s*=\s*(?:"([^"]*)"|'([^']*)')/i.exec(String(premiere.g ?? ''));
  return m ? htmlUnescape(m[1] ?? m[2]) : null;
}

// The student page of the exercise in its format (any unknown format gives
// the drop-down lists).
const formatDe = (modele) => (Object.hasOwn(FORMATS, modele?.format) ? modele.format : 'liste');

// The subtitle the student page shows.
export function sousTitre(modele) {
  return sousTitreDe(modele, formatDe(modele));
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  return genererPage(modele, formatDe(modele), dossier);
}

// The names the registry of tools finds them by.
export { lireJmt as lire, ecrireJmt as ecrire };
