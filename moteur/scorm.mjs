// SCORM packages on the page side: the manifest texts of one exercise (the
// native export writes the same texts) and of a unit, the 1.2-to-2004
// bridge script put into pages, and the whole unit package.
import { fsVirtuel } from './fs-virtuel.mjs';
import { fabriquerZip, crc32, HORODATAGE_FIXE } from './zip.mjs';

let pont2004 = null;
/** The bridge script, from the template store (the native side embeds the same file). */
export function pontScorm2004() {
  pont2004 ??= fsVirtuel.readFileSync('/moteur/templates/scorm/pont-2004.js', 'utf8');
  return pont2004;
}

const encodeur = new TextEncoder();

// What XML 1.0 cannot hold: the controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF and lone surrogates.
const INTERDITS_XML = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/**
 * "&", "<", ">", '"' and "'" as entities, the characters XML cannot hold left
 * out (as the native writer does); a missing value is the empty text.
 */
export function echapperXml(texte) {
  return String(texte ?? '')
    .replace(INTERDITS_XML, '')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&apos;');
}

/**
 * The manifest identifier: "QUILLAMBERTON-" and the CRC-32, in 8 upper-case
 * hexadecimal digits, of the raw title, "|" and the page name (for a unit,
 * the page names joined by "|").
 */
export function identifiant(titre, nomPage) {
  const cle = encodeur.encode(`${String(titre ?? '')}|${String(nomPage ?? '')}`);
  return `QUILLAMBERTON-${crc32(cle).toString(16).toUpperCase().padStart(8, '0')}`;
}

/** The page with the bridge script before its last "</body>" (any letter case), or at its end. */
export function injecterPont2004(html) {
  const page = String(html ?? '');
  const element = `<script>${pontScorm2004()}</script>`;
  // ASCII letters only change case here, so positions found in the page text hold.
  let i = -1;
  for (const m of page.matchAll(/<\/body>/gi)) i = m.index;
  return i < 0 ? page + element : page.slice(0, i) + element + page.slice(i);
}

// The score from which an attempt passes, out of 100: the 1.2 item's
// mastery score; a 2004 item declares it as its primary objective's
// minimum normalized measure (the score scaled to 0..1).
const SEUIL_REUSSITE = 80;

// The header and metadata lines of a manifest of either version.
const ENTETES = {
  '1.2': {
    xmlns: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_rootv1p2',
    schemas: ['imscp_rootv1p1p2.xsd', 'adlcp_rootv1p2.xsd'],
    version: '1.2',
    attribut: 'adlcp:scormtype',
    maitrise: true,
    sequencage: false,
  },
  2004: {
    xmlns: 'http://www.imsglobal.org/xsd/imscp_v1p1',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_v1p3',
    schemas: ['imscp_v1p1.xsd', 'adlcp_v1p3.xsd'],
    version: '2004 4th Edition',
    attribut: 'adlcp:scormType',
    maitrise: false,
    sequencage: true,
  },
};

const IMSSS = 'http://www.imsglobal.org/xsd/imsss';

function entete(e, id) {
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<manifest identifier="${id}" version="1.0"`,
    `  xmlns="${e.xmlns}"`,
    `  xmlns:adlcp="${e.adlcp}"`,
    ...(e.sequencage ? [`  xmlns:imsss="${IMSSS}"`] : []),
    '  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"',
    `  xsi:schemaLocation="${e.xmlns} ${e.schemas[0]} ${e.adlcp} ${e.schemas[1]}${e.sequencage ? ` ${IMSSS} imsss_v1p0.xsd` : ''}">`,
    '  <metadata>',
    '    <schema>ADL SCORM</schema>',
    `    <schemaversion>${e.version}</schemaversion>`,
    '  </metadata>',
  ];
}

// A 2004 item is satisfied by its score: passed from the same score as a
// 1.2 item's mastery score.
const SEQUENCAGE = [
  '        <imsss:sequencing>',
  '          <imsss:objectives>',
  '            <imsss:primaryObjective objectiveID="PRIMARYOBJ" satisfiedByMeasure="true">',
  `              <imsss:minNormalizedMeasure>${SEUIL_REUSSITE / 100}</imsss:minNormalizedMeasure>`,
  '            </imsss:primaryObjective>',
  '          </imsss:objectives>',
  '        </imsss:sequencing>',
];

function item(e, n, titre) {
  return [
    `      <item identifier="ITEM-${n}" identifierref="RES-${n}" isvisible="true">`,
    `        <title>${titre}</title>`,
    ...(e.maitrise ? [`        <adlcp:masteryscore>${SEUIL_REUSSITE}</adlcp:masteryscore>`] : []),
    ...(e.sequencage ? SEQUENCAGE : []),
    '      </item>',
  ];
}

const texte = (lignes) => `${lignes.join('\n')}\n`;

function manifesteExercice(e, titre, nomPage, medias) {
  // A title with nothing left once the characters XML cannot hold are gone is "Exercice" too.
  const t = echapperXml(titre) || 'Exercice';
  const h = echapperXml(nomPage);
  return texte([
    ...entete(e, identifiant(titre, nomPage)),
    '  <organizations default="ORG-1">',
    '    <organization identifier="ORG-1">',
    `      <title>${t}</title>`,
    ...item(e, 1, t),
    '    </organization>',
    '  </organizations>',
    '  <resources>',
    `    <resource identifier="RES-1" type="webcontent" ${e.attribut}="sco" href="${h}">`,
    `      <file href="${h}"/>`,
    ...(medias || []).map((m) => `      <file href="${echapperXml(m)}"/>`),
    '    </resource>',
    '  </resources>',
    '</manifest>',
  ]);
}

/** imsmanifest.xml of one exercise for SCORM 1.2 (media names in packing order, duplicates kept). */
export function manifesteScorm12(titre, nomPage, medias) {
  return manifesteExercice(ENTETES['1.2'], titre, nomPage, medias);
}

/** imsmanifest.xml of one exercise for SCORM 2004 4th Edition. */
export function manifesteScorm2004(titre, nomPage, medias) {
  return manifesteExercice(ENTETES[2004], titre, nomPage, medias);
}

const versionDe = (version) => (version === '2004' ? ENTETES[2004] : ENTETES['1.2']);

/** imsmanifest.xml of a unit: pages [{nom, titre}], media [{nom}], version "2004" or else 1.2. */
export function manifesteScormUnite(titre, pages, medias, version) {
  const e = versionDe(version);
  const liste = pages || [];
  const fichiers = medias || [];
  const t = echapperXml(titre) || 'Unit';
  const lignes = [
    ...entete(e, identifiant(titre, liste.map((p) => String(p.nom ?? '')).join('|'))),
    '  <organizations default="ORG-1">',
    '    <organization identifier="ORG-1">',
    `      <title>${t}</title>`,
  ];
  liste.forEach((p, i) => lignes.push(...item(e, i + 1, echapperXml(p.titre) || echapperXml(p.nom))));
  lignes.push('    </organization>', '  </organizations>', '  <resources>');
  liste.forEach((p, i) => {
    const h = echapperXml(p.nom);
    lignes.push(
      `    <resource identifier="RES-${i + 1}" type="webcontent" ${e.attribut}="sco" href="${h}">`,
      `      <file href="${h}"/>`,
      ...(fichiers.length ? ['      <dependency identifierref="RES-MEDIAS"/>'] : []),
      '    </resource>',
    );
  });
  if (fichiers.length) {
    lignes.push(`    <resource identifier="RES-MEDIAS" type="webcontent" ${e.attribut}="asset">`);
    for (const m of fichiers) lignes.push(`      <file href="${echapperXml(m.nom)}"/>`);
    lignes.push('    </resource>');
  }
  lignes.push('  </resources>', '</manifest>');
  return texte(lignes);
}

// A name inside the archive: relative, "/" between folders, no "." or ".."
// step, no backslash, colon or control character, so that unpacking the
// archive anywhere writes only below its folder.
function nomArchiveSur(nom) {
  const n = String(nom ?? '');
  if (n === '' || n.startsWith('/') || /[\\:\u0000-\u001f]/.test(n)) return false;
  return n.split('/').every((s) => s !== '' && s !== '.' && s !== '..');
}

/**
 * The entries of a unit package, in archive order: imsmanifest.xml, the
 * pages (with the bridge for "2004") as texts, then the media as given
 * (their bytes as `donnees`, or the file to stream as `source`). Throws a
 * French message for a page or media name that would land outside the
 * archive's folder.
 */
export function entreesPackageScormUnite(titre, pages, medias, version) {
  const liste = pages || [];
  const fichiers = medias || [];
  for (const x of [...liste, ...fichiers]) {
    if (!nomArchiveSur(x.nom)) throw new Error(`nom refusé dans le package SCORM : ${String(x.nom ?? '')}`);
  }
  const v2004 = version === '2004';
  return [
    { nom: 'imsmanifest.xml', donnees: manifesteScormUnite(titre, liste, fichiers, version) },
    ...liste.map((p) => ({ nom: p.nom, donnees: v2004 ? injecterPont2004(p.html) : String(p.html ?? '') })),
    ...fichiers.map((m) => (m.source !== undefined && m.donnees === undefined
      ? { nom: m.nom, source: m.source } : { nom: m.nom, donnees: m.donnees })),
  ];
}

/**
 * The unit package: {nom: base name + ".zip" ("unite.zip" without one),
 * donnees: the stored archive with imsmanifest.xml, the pages (with the
 * bridge for "2004") and the media, at the fixed date}. Throws a French
 * message for a page or media name that would land outside the archive's folder.
 */
export function fabriquerPackageScormUnite(titre, pages, medias, version, nomBase) {
  const entrees = entreesPackageScormUnite(titre, pages, medias, version);
  return { nom: `${String(nomBase ?? '') || 'unite'}.zip`, donnees: fabriquerZip(entrees, HORODATAGE_FIXE) };
}
