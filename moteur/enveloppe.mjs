// The envelope shared by the five Hot Potatoes XML exercise files, and the
// framing of the program's own JSON files (marker line, then indented JSON).
import {
  esc, champsG, champsSection, octetsLatin1, lireXml, enfant, texte, dictXml,
  htmlUnescape, decoderUtf8, NS_RDF, NS_DC,
} from './encodages.mjs';

function bit(v) {
  return v ? '1' : '0';
}

// The whole text of an exercise file, before the Latin-1 conversion.
//   genre: jmatch (QMatch and QMap), jquiz, jcloze, jmix or jcross
//   modele: the exercise model (titre, createur, minuteur, lecture, g)
//   corps: the tool's body (its lines, joined by line feeds)
//   section: the tool's settings section (map)
//   marqueurs: the tool's marker comments, one line each
export function texteEnveloppe({ genre, modele, corps = '', section = {}, marqueurs = [] }) {
  const m = modele || {};
  const croise = genre === 'jcross';
  const minuteur = m.minuteur || {};
  const lecture = m.lecture || {};
  const lignes = [
    '<?xml version="1.0" encoding="ISO-8859-1"?>',
    '',
    `<hotpot-${genre}-file>`,
    `<rdf:RDF xmlns:rdf="${NS_RDF}" xmlns:dc="${NS_DC}">`,
    '  <rdf:Description rdf:about="">',
    `    <dc:creator>${esc(m.createur ? m.createur : 'Quillamberton')}</dc:creator>`,
    `    <dc:title>${esc(m.titre)}</dc:title>`,
    '  </rdf:Description>',
    `</rdf:RDF><version>${genre === 'jquiz' ? 7 : 6}</version>`,
    '',
    '<data>',
    `<title>${esc(m.titre)}</title>`,
    '',
    `<timer><seconds>${esc(minuteur.secondes)}</seconds><include-timer>${bit(minuteur.actif)}</include-timer></timer>`,
  ];
  if (!croise) lignes.push('');
  lignes.push(
    '<reading>',
    `<include-reading>${bit(lecture.actif)}</include-reading>`,
    `<reading-title>${esc(lecture.titre)}</reading-title>`,
    `<reading-text>${esc(lecture.texte)}</reading-text>`,
    '',
    '</reading>',
    '',
    corps,
    '</data>',
  );
  if (!croise) lignes.push('');
  lignes.push('<hotpot-config-file>', `<${genre}>`);
  const entrees = champsSection(section);
  if (entrees) lignes.push(entrees);
  lignes.push(`</${genre}>`, '', '<global>');
  const globales = champsG(m.g);
  if (globales) lignes.push(globales);
  lignes.push('</global>', '</hotpot-config-file>');
  for (const marqueur of marqueurs) lignes.push(marqueur);
  lignes.push(`</hotpot-${genre}-file>`);
  return lignes.join('\n') + '\n';
}

// The file's bytes: the text with every character above U+00FF written as a
// character reference, one byte per character.
export function ecrireEnveloppe(parametres) {
  return octetsLatin1(texteEnveloppe(parametres));
}

// Reads the common part of an exercise file over a copy of the empty model.
//   vide: the tool's empty model; cleModele: its settings key in the model
//   (jm, jq, jc, jx, jw); section: the settings section in the file
//   racine, refus: the expected root element and the tool's refusal text.
// Answers { modele, doc, texte, racine, data }; the tool reads its body from data.
export function lireEnveloppe(octets, { vide, cleModele, section, racine: racineAttendue, refus }) {
  const { texte: texteDecode, doc } = lireXml(octets);
  const racine = doc.documentElement;
  if (racineAttendue && (!racine || racine.nodeName !== racineAttendue)) {
    throw new Error(refus || `Fichier invalide: racine attendue '${racineAttendue}'`);
  }
  const modele = structuredClone(vide);
  const data = enfant(racine, 'data');
  modele.titre = texte(data, 'title', '');
  const createur = doc.getElementsByTagName('dc:creator')[0];
  modele.createur = createur ? htmlUnescape(createur.textContent || '') : '';
  const minuteurVide = vide.minuteur || { actif: false, secondes: '' };
  const timer = enfant(data, 'timer');
  modele.minuteur = {
    ...minuteurVide,
    actif: texte(timer, 'include-timer', minuteurVide.actif ? '1' : '0') === '1',
    secondes: texte(timer, 'seconds', minuteurVide.secondes),
  };
  const lectureVide = vide.lecture || { actif: false, titre: '', texte: '' };
  const reading = enfant(data, 'reading');
  modele.lecture = {
    ...lectureVide,
    actif: texte(reading, 'include-reading', lectureVide.actif ? '1' : '0') === '1',
    titre: texte(reading, 'reading-title', lectureVide.titre),
    texte: texte(reading, 'reading-text', lectureVide.texte),
  };
  const cfg = enfant(racine, 'hotpot-config-file');
  if (cleModele) modele[cleModele] = { ...(vide[cleModele] || {}), ...dictXml(enfant(cfg, section)) };
  modele.g = { ...(vide.g || {}), ...dictXml(enfant(cfg, 'global')) };
  return { modele, doc, texte: texteDecode, racine, data };
}

// JSON files of the program: the marker line, a line feed, the object as JSON
// indented by 2 spaces and a final line feed; UTF-8.
export function ecrireJsonEncadre(marqueur, objet) {
  return `${marqueur}\n${JSON.stringify(objet, null, 2)}\n`;
}

// Far beyond the nesting of any file of ours. A deeper value could be read
// but not written again: the writers' recursion would run out of stack.
export const PROFONDEUR_MAX_JSON = 200;

function tropProfond(valeur, max) {
  const pile = [[valeur, 1]];
  while (pile.length) {
    const [v, profondeur] = pile.pop();
    if (v === null || typeof v !== 'object') continue;
    if (profondeur > max) return true;
    for (const k of Object.keys(v)) pile.push([v[k], profondeur + 1]);
  }
  return false;
}

export function lireJsonEncadre(octets, marqueur, refus) {
  const t = typeof octets === 'string'
    ? (octets.charCodeAt(0) === 0xfeff ? octets.slice(1) : octets)
    : decoderUtf8(octets);
  const i = t.indexOf('{');
  const sansBlancs = (s) => s.replace(/\s+/g, '');
  if (i < 0 || !sansBlancs(t.slice(0, i)).includes(sansBlancs(marqueur))) throw new Error(refus);
  const objet = JSON.parse(t.slice(i));
  if (tropProfond(objet, PROFONDEUR_MAX_JSON)) throw new Error(refus);
  return objet;
}
