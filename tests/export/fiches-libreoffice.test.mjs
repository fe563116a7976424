// The OpenDocument worksheets as LibreOffice reads them: each file is a
// proper package (mimetype first and stored, well-formed XML parts), converts
// to PDF at its page size (A4 portrait for the text document, 28 × 21 cm
// slides), with the expected texts and every picture in the PDF. The first
// page of each PDF is kept as a picture in build/captures/ for looking at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { RACINE } from '../outils/navigateur.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';
import { generateur as hasard } from '../formats/alea.mjs';
import { FICHES } from '../../pages/editeurs/fiches/index.js';
import {
  capturePremierePage, exportDisponible, ficheNatif, imagesPdf, infosPdf, outilPresent, textePdf, versPdf,
} from '../outils/export-natif.mjs';

const png = (w, h) => `data:image/png;base64,${imagePng(w, h).toString('base64')}`;

const MODELE = {
  title: 'Fiche LibreOffice',
  instructions: 'Lis bien chaque question.',
  audio: { fichier: 'pluie.mp3', ecoutes: 2 },
  items: [
    { kind: 'multipleChoice', number: 1, question: 'Quelle est la capitale ?', options: ['Paris', 'Lyon', 'Marseille', 'Lille'], correct: [0] },
    { kind: 'shortAnswer', number: 2, question: 'Un synonyme de « rapide » ?', reponses: ['vite', 'véloce'] },
    { kind: 'matching', leftTitle: 'Pays', left: ['France', 'Italie'], rightTitle: 'Capitale', right: [{ text: 'Rome', correct: 2 }, { text: 'Paris', correct: 1 }] },
    { kind: 'hotspot', image: { fichier: 'carte.png', w: 400, h: 300, data: png(400, 300) }, zones: [{ label: 'Nord' }, { label: 'Sud' }] },
    // Five times taller than wide: it must stay within the page.
    { kind: 'jct', image: { fichier: 'tour.png', w: 200, h: 1000, data: png(200, 1000) }, zones: [{ label: 'Sommet' }] },
  ],
};

// A text with gaps as the QCloze editor's worksheet builds it.
const TEXTE_A_TROUS = (await (await FICHES.charger('jcloze')).printVersions({
  titre: 'Villes de France', texte: 'Victor Hugo est né à [[Besançon]] en 1802 ; il a vécu à [[Paris|Lutèce]] puis à [[Guernesey]].',
}, 1, { aleatoire: hasard(3) }))[0];

const options = (format) => ({ format, answerKey: 'lastPage', header: true, fontSize: 'normal', dys: false, optionsParLigne: 'auto' });

const outils = ['soffice', 'pdfinfo', 'pdftotext', 'pdfimages', 'pdftoppm', 'zipinfo', 'xmllint'];
const absent = outils.find((o) => !outilPresent('sh', '-c', `command -v ${o}`));

// The PDF text with its spaces made plain, page by page.
const pages = (pdf) => textePdf(pdf).replace(/\u00a0/g, ' ').split('\f').map((p) => p.replace(/[ \t]+/g, ' '));

function verifierPaquet(fichier, type) {
  const liste = spawnSync('zipinfo', [fichier], { encoding: 'utf8' });
  assert.equal(liste.status, 0, liste.stderr);
  const entrees = liste.stdout.split('\n').filter((l) => /^-/.test(l));
  assert.match(entrees[0], / stor .* mimetype$/);
  assert.ok(entrees.every((l) => / stor /.test(l)), liste.stdout);
  assert.equal(spawnSync('unzip', ['-p', fichier, 'mimetype'], { encoding: 'utf8' }).stdout, type);
  for (const partie of ['META-INF/manifest.xml', 'meta.xml', 'styles.xml', 'content.xml']) {
    const xml = spawnSync('unzip', ['-p', fichier, partie]).stdout;
    const r = spawnSync('xmllint', ['--noout', '-'], { input: xml, encoding: 'utf8' });
    assert.equal(r.status, 0, `${partie} : ${r.stderr}`);
  }
}

test('LibreOffice lit les fiches OpenDocument et les convertit en PDF', {
  skip: (!exportDisponible() && 'qb-export absent') || (absent && `${absent} absent`),
}, () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-fiches-'));
  try {
    const fichiers = {
      'fiche.odt': ficheNatif(MODELE, options('odt')),
      'fiche-corrige.odt': ficheNatif(MODELE, options('odt'), { corrige: true }),
      'diaporama.odp': ficheNatif(MODELE, options('odp')),
      'texte-a-trous.odt': ficheNatif(TEXTE_A_TROUS, options('odt')),
    };
    for (const [nom, octets] of Object.entries(fichiers)) writeFileSync(join(dossier, nom), octets);
    verifierPaquet(join(dossier, 'fiche.odt'), 'application/vnd.oasis.opendocument.text');
    verifierPaquet(join(dossier, 'diaporama.odp'), 'application/vnd.oasis.opendocument.presentation');

    const [odt, corrige, odp, trous] = versPdf(Object.keys(fichiers).map((n) => join(dossier, n)), dossier);

    // The text document: A4 portrait on every page, the key on a page of its own.
    const texte = infosPdf(odt);
    assert.deepEqual([texte.largeur, texte.hauteur], [595, 842]);
    const toutes = spawnSync('pdfinfo', ['-f', '1', '-l', String(texte.pages), odt], { encoding: 'utf8' }).stdout;
    assert.equal(toutes.match(/^Page +\d+ size: +595\.\d+ x 841\.\d+/gm).length, texte.pages);
    const p = pages(odt);
    const tout = p.join('\n');
    for (const attendu of ['Nom : ....', 'Classe : ....', 'Fiche LibreOffice', 'Lis bien chaque question.',
      'Document audio : pluie.mp3 — à faire écouter 2 fois en classe.', '1. Quelle est la capitale ?',
      '☐ a) Paris ☐ b) Lyon ☐ c) Marseille ☐ d) Lille', '2. Un synonyme de « rapide » ?', 'Réponse : ....',
      'Pays', '1) France', '☐ 1. Rome', '2) Italie', '☐ 2. Paris']) {
      assert.ok(tout.includes(attendu), `ODT : « ${attendu} » absent`);
    }
    const pageCle = p.findIndex((t) => t.trim().startsWith('Corrigé'));
    assert.ok(pageCle > 0, 'le corrigé commence une page');
    for (const ligne of ['1. Quelle est la capitale ? → a', '2. Un synonyme de « rapide » ? → vite / véloce',
      '1. Rome → 2', '2. Paris → 1', '1. Nord', '2. Sud', '1. Sommet']) {
      assert.ok(p.slice(pageCle).join('\n').includes(ligne), `corrigé : « ${ligne} » absent`);
    }
    const imagesTexte = imagesPdf(odt);
    assert.deepEqual(imagesTexte.map((i) => [i.largeur, i.hauteur]), [[400, 300], [200, 1000]]);
    assert.ok(imagesTexte.every((i) => i.page < pageCle + 1));

    // The key alone: one A4 page under its heading.
    const cle = infosPdf(corrige);
    assert.deepEqual([cle.pages, cle.largeur, cle.hauteur], [1, 595, 842]);
    assert.match(pages(corrige)[0].trim(), /^Fiche LibreOffice — Corrigé\n/);

    // The presentation: 28 × 21 cm slides: the title slide, one per
    // question, two per picture (the picture, then its lines), the key.
    const diapos = infosPdf(odp);
    assert.deepEqual([diapos.pages, diapos.largeur, diapos.hauteur], [9, 794, 595]);
    const d = pages(odp);
    const titres = ['Fiche LibreOffice', '1. Quelle est la capitale ?', '2. Un synonyme de « rapide » ?', 'Pays / Capitale',
      '', 'Écris le nom de chaque zone', '', 'Écris le nom de chaque zone', 'Corrigé'];
    titres.forEach((t, i) => assert.ok(d[i].includes(t), `diapositive ${i + 1} : « ${t} » absent`));
    assert.ok(d[0].includes('Document audio : pluie.mp3'));
    assert.ok(d[8].includes('2. Un synonyme de « rapide » ? → vite / véloce'));
    assert.deepEqual(imagesPdf(odp).map((i) => [i.page, i.largeur, i.hauteur]), [[5, 400, 300], [7, 200, 1000]]);
    // The matching slide: the right column's entries one outline level under
    // the left ones, as LibreOffice reads them (the level of each paragraph
    // once written as PowerPoint) and draws them (1.2 cm further right).
    const [pptx] = versPdf([join(dossier, 'diaporama.odp')], dossier, 'pptx');
    const diapo4 = spawnSync('unzip', ['-p', pptx, 'ppt/slides/slide4.xml'], { encoding: 'utf8' }).stdout;
    const niveaux = [...diapo4.matchAll(/<a:p>(.*?)<\/a:p>/g)].map(([, p]) => [
      [...p.matchAll(/<a:t>([^<]*)<\/a:t>/g)].map((t) => t[1]).join(''), Number(/<a:pPr[^>]*\blvl="(\d+)"/.exec(p)?.[1] ?? 0)]);
    assert.deepEqual(niveaux, [['Pays / Capitale', 0], ['1) France', 0], ['2) Italie', 0], ['☐ 1. Rome', 1], ['☐ 2. Paris', 1]]);
    const mots = spawnSync('pdftotext', ['-bbox', '-f', '4', '-l', '4', odp, '-'], { encoding: 'utf8' }).stdout;
    const gauche = (mot) => Number(new RegExp(`xMin="([\\d.]+)"[^>]*>${mot}<`).exec(mots)[1]);
    assert.ok(Math.abs(gauche('1\\)') - 36) < 1 && Math.abs(gauche('☐') - gauche('1\\)') - 34) < 2, mots);

    // The text with gaps: numbered gaps, the words apart in another order, one
    // answer line per gap with no answer on it; the key gives number → answers.
    const t = pages(trous);
    const cleTrous = t.findIndex((x) => x.trim().startsWith('Corrigé'));
    const sujet = t.slice(0, cleTrous).join('\n');
    assert.match(sujet, /Victor Hugo est né à \(1\) _+ en 1802 ; il a vécu à \(2\) _+ puis à\s+\(3\) _+\./);
    const banque = /Banque de mots : (.*)/.exec(sujet)?.[1].trim().split(' – ');
    assert.deepEqual([...banque].sort(), ['Besançon', 'Guernesey', 'Paris'], sujet);
    assert.notDeepEqual(banque, ['Besançon', 'Paris', 'Guernesey']);
    assert.deepEqual(sujet.match(/^\s*\d\..*$/gm).map((l) => l.trim()), ['1.', '2.', '3.']);
    assert.equal(sujet.match(/Réponse : \.+/g).length, 3);
    assert.ok(!sujet.includes('Lutèce') && sujet.split('Besançon').length === 2, sujet);
    const cleTexte = t.slice(cleTrous).join('\n');
    for (const ligne of ['1. → Besançon', '2. → Paris / Lutèce', '3. → Guernesey']) assert.ok(cleTexte.includes(ligne), `corrigé : « ${ligne} » absent`);

    const captures = join(RACINE, 'build', 'captures');
    mkdirSync(captures, { recursive: true });
    capturePremierePage(odt, join(captures, 'fiche-odt'));
    capturePremierePage(odp, join(captures, 'fiche-odp'));
    capturePremierePage(trous, join(captures, 'fiche-texte-a-trous'));
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
