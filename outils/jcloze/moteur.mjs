// QCloze: one text with its gaps written inline as [[answer|other||clue]];
// the .jcl file (Hot Potatoes gap-fill file with our markers).
import {
  enfant, enfants, texte, htmlUnescape, esc,
  reglagesDefaut, modeleGlobalDefaut, lireEnveloppe, ecrireEnveloppe,
} from '../../moteur/types/socle.mjs';
import { motMarqueur, motSur, enteteModele } from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import { genererPage, sousTitreDe, formatPage } from './pages.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jcloze');

export const FORMATS = {
  standard: 'Texte à trous (zones de saisie)',
  fia: 'Find-it A : cliquer sur les mots (FIa)',
  fib: 'Find-it B : corriger le mot trouvé (FIb)',
  jcdd: 'Listes déroulantes dans le texte (JCdd)',
  choix: 'Choix dans le texte : cliquer sur le bon mot',
  jg: 'Glossaire : définitions au clic (JGloss)',
  dictee: 'Dictée : correction mot à mot',
  glisser: 'Glisser les mots dans le texte',
};

export function modeleVide() {
  return {
    ...enteteModele(),
    texte: '',
    format: 'standard',
    jc: reglagesDefaut('jcloze'),
    g: modeleGlobalDefaut(),
  };
}

// The one parser of the gap syntax: text pieces and gap pieces in order
// (a gap keeps its text between the brackets as typed in `brut`).
export function decouper(texteExo) {
  const source = String(texteExo ?? '');
  const pieces = [];
  let pos = 0;
  for (;;) {
    const debut = source.indexOf('[[', pos);
    const fin = debut < 0 ? -1 : source.indexOf(']]', debut + 2);
    if (fin < 0) break;
    if (debut > pos) pieces.push({ type: 'texte', contenu: source.slice(pos, debut) });
    const contenu = source.slice(debut + 2, fin);
    const sep = contenu.indexOf('||');
    const partReponses = sep < 0 ? contenu : contenu.slice(0, sep);
    const indice = sep < 0 ? '' : contenu.slice(sep + 2).trim();
    const brutes = partReponses.split('|').map((r) => r.trim());
    const reponses = brutes.filter((r) => r !== '');
    const enTrop = brutes.length > 1 && brutes[0] === '' && reponses.length > 0;
    pieces.push({ type: 'trou', reponses, indice, enTrop, brut: contenu });
    pos = fin + 2;
  }
  if (pos < source.length) pieces.push({ type: 'texte', contenu: source.slice(pos) });
  return pieces;
}

const TEXTE = 3;
const CDATA = 4;
const ELEMENT = 1;

export function lireJcl(octets) {
  const { modele, texte: lu, data } = lireEnveloppe(octets, { vide: modeleVide(), cleModele: 'jc', section: 'jcloze' });
  const mot = motMarqueur(lu, ['variante-affichage', 'format-affichage']);
  if (mot && Object.hasOwn(FORMATS, mot)) modele.format = mot;

  // Every part of the marker that is a whole number counts; a damaged part
  // ("2, x") leaves the others their meaning.
  const enTrop = new Set();
  const m = /<!--\s*qcloze-mots-en-trop:([\s\S]*?)-->/.exec(lu);
  if (m) {
    for (const part of m[1].split(',')) {
      if (/^\s*\d+\s*$/.test(part)) enTrop.add(Number(part));
    }
  }

  let resultat = '';
  let numero = 0;
  const trous = enfant(data, 'gap-fill');
  for (let n = trous ? trous.firstChild : null; n; n = n.nextSibling) {
    if (n.nodeType === TEXTE || n.nodeType === CDATA) {
      resultat += htmlUnescape(n.nodeValue ?? '');
    } else if (n.nodeType === ELEMENT && n.nodeName === 'question-record') {
      numero += 1;
      const reponses = enfants(n, 'answer').map((r) => texte(r, 'text', '')).filter((r) => r.trim() !== '');
      const indice = texte(n, 'clue', '');
      resultat += '[['
        + (enTrop.has(numero) && reponses.length ? '|' : '')
        + reponses.join('|')
        + (indice.trim() !== '' ? '||' + indice : '')
        + ']]';
    }
  }
  modele.texte = resultat;
  return modele;
}

export function ecrireJcl(modele) {
  const enTrop = [];
  let numero = 0;
  const corps = decouper(modele.texte).map((p) => {
    if (p.type === 'texte') return esc(p.contenu);
    numero += 1;
    if (p.enTrop) enTrop.push(numero);
    return '<question-record><question></question>'
      + p.reponses.map((r) => `<answer><text>${esc(r)}</text><feedback></feedback><correct>1</correct></answer>`).join('')
      + `<clue>${esc(p.indice)}</clue></question-record>`;
  }).join('');
  const format = motSur(modele.format) ? modele.format : 'standard';
  const marqueurs = [`<!-- variante-affichage: ${format} -->`];
  if (enTrop.length) marqueurs.push(`<!-- qcloze-mots-en-trop: ${enTrop.join(',')} -->`);
  return ecrireEnveloppe({
    genre: 'jcloze', modele, section: modele.jc,
    corps: `<gap-fill>${corps}</gap-fill>`,
    marqueurs,
  });
}

// The student page (on the shared page frame) of the text in its format.
// The subtitle the student page shows.
export function sousTitre(modele) {
  return sousTitreDe(modele, formatPage(modele.format, FORMATS));
}

export function genererHtm(modele, dossierBase = DOSSIER_TEMPLATES) {
  return genererPage(modele, dossierBase, FORMATS, decouper);
}

// The names the registry of tools finds them by.
export { lireJcl as lire, ecrireJcl as ecrire };
