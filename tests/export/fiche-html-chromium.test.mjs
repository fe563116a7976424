// The printable HTML worksheet in Chromium: versions A and B and the separate
// key print to A4 PDFs (the key on a page of its own when it closes the
// sheet), the picture shows, and hostile texts and picture names stay text.
// A screenshot of version A is kept in build/captures/ for looking at.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { lancerNavigateur, avecPage, RACINE } from '../outils/navigateur.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';
import { exportDisponible, ficheNatif, infosPdf, outilPresent, textePdf } from '../outils/export-natif.mjs';

const carte = `data:image/png;base64,${imagePng(400, 300).toString('base64')}`;

const version = (ordre) => ({
  title: 'Fiche imprimable',
  instructions: 'Entoure la bonne réponse.',
  audio: { fichier: 'consigne.mp3', ecoutes: 0 },
  items: [
    { kind: 'multipleChoice', number: 1, question: 'Combien font 2 + 2 ?', options: ordre ? ['3', '4', '5'] : ['5', '4', '3'], correct: [1] },
    { kind: 'shortAnswer', number: 2, question: 'Le contraire de « chaud » ?', reponses: ['froid'] },
    { kind: 'matching', leftTitle: 'Animal', left: ['chat', 'chien'], rightTitle: 'Cri', right: [{ text: 'aboie', correct: 2 }, { text: 'miaule', correct: 1 }] },
    { kind: 'hotspot', image: { fichier: 'carte.png', w: 400, h: 300, data: carte }, zones: [{ label: 'Nord' }, { label: 'Sud' }] },
  ],
});

// One browser for the file, started by the first test that runs.
let nav;
const navigateur = async () => (nav ??= await lancerNavigateur());
after(async () => { await nav?.close(); });

const options = (answerKey) => ({ format: 'pdf', answerKey, header: true, fontSize: 'normal', dys: false, optionsParLigne: 'auto' });

const pagesPdf = (pdf) => textePdf(pdf).split('\f').map((p) => p.replace(/\s+/g, ' ').trim()).filter((p) => p !== '');

test('fiche HTML imprimée par Chromium : deux versions et un corrigé', {
  skip: (!exportDisponible() && 'qb-export absent') || (!outilPresent('pdftotext', '-v') && 'poppler-utils absent'),
}, async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-fiche-html-'));
  try {
    const fichiers = {
      A: ficheNatif(version(true), options('lastPage')),
      B: ficheNatif(version(false), options('separateFile')),
      'B-corrige': ficheNatif(version(false), options('separateFile'), { corrige: true }),
    };
    const pdfs = {};
    await avecPage(await navigateur(), { contexte: { viewport: { width: 900, height: 1200 } } }, async ({ page }) => {
      for (const [nom, octets] of Object.entries(fichiers)) {
        const html = join(dossier, `${nom}.html`);
        writeFileSync(html, octets);
        await page.goto(pathToFileURL(html).href);
        if (nom === 'A') {
          assert.equal(await page.evaluate(() => document.querySelector('.hs-img img').naturalWidth), 400);
          mkdirSync(join(RACINE, 'build', 'captures'), { recursive: true });
          await page.screenshot({ path: join(RACINE, 'build', 'captures', 'fiche-html.png'), fullPage: true });
        }
        pdfs[nom] = join(dossier, `${nom}.pdf`);
        await page.pdf({ path: pdfs[nom], format: 'A4' });
        const infos = infosPdf(pdfs[nom]);
        // A4 in points, as Chromium rounds it (595.92 × 842.88).
        assert.ok(Math.abs(infos.largeur - 595) <= 1 && Math.abs(infos.hauteur - 842) <= 1, `${nom} : ${JSON.stringify(infos)}`);
      }
    });

    // Version A: the questions, then the key starting a page of its own.
    const a = pagesPdf(pdfs.A);
    assert.ok(a.length >= 2);
    assert.match(a[0], /Nom : \.+ Classe : \.+ Date : \.+ Fiche imprimable Entoure la bonne réponse\./);
    assert.match(a[0], /Document audio : consigne\.mp3 — à faire écouter en classe\./);
    assert.match(a[0], /1\. Combien font 2 \+ 2 \? ☐ a\) 3 ☐ b\) 4 ☐ c\) 5/);
    const cle = a.findIndex((p) => p.startsWith('Corrigé'));
    assert.equal(cle, a.length - 1, a.join('\n---\n'));
    assert.equal(a[cle], 'Corrigé 1. Combien font 2 + 2 ? → b 2. Le contraire de « chaud » ? → froid 1. aboie → 2 2. miaule → 1 1. Nord 2. Sud');

    // Version B: its own order, no key; the key alone on one page.
    const b = pagesPdf(pdfs.B).join(' ');
    assert.match(b, /☐ a\) 5 ☐ b\) 4 ☐ c\) 3/);
    assert.ok(!b.includes('Corrigé'));
    assert.deepEqual(pagesPdf(pdfs['B-corrige']),
      ['Fiche imprimable — Corrigé 1. Combien font 2 + 2 ? → b 2. Le contraire de « chaud » ? → froid 1. aboie → 2 2. miaule → 1 1. Nord 2. Sud']);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});

test('un nom d\'image ou un texte hostile ne lance aucun script', { skip: !exportDisponible() && 'qb-export absent' }, async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-fiche-html-'));
  try {
    const piege = 'x" onerror="window.__pirate=1" data-x="';
    const modele = {
      title: '<script>window.__pirate=2</script>',
      instructions: '<img src=x onerror="window.__pirate=3">',
      items: [
        { kind: 'hotspot', image: { fichier: piege, data: null }, zones: [{ label: '<b onclick=1>' }] },
        { kind: 'hotspot', image: { fichier: 'c.png', data: 'javascript:window.__pirate=4' }, zones: [] },
        { kind: 'hotspot', image: { fichier: "y' onerror='window.__pirate=5", data: 'data:text/html;base64,PHNjcmlwdD4=' }, zones: [] },
      ],
    };
    const html = join(dossier, 'piege.html');
    writeFileSync(html, ficheNatif(modele, options('lastPage')));
    await avecPage(await navigateur(), {}, async ({ page }) => {
      const dialogues = [];
      page.on('dialog', (d) => { dialogues.push(d.message()); d.dismiss(); });
      await page.goto(pathToFileURL(html).href);
      // Every picture has tried to load (and failed: no such files).
      await page.waitForFunction(() => [...document.images].every((i) => i.complete));
      const etat = await page.evaluate(() => ({
        pirate: window.__pirate,
        scripts: document.scripts.length,
        images: [...document.images].map((i) => ({ src: i.getAttribute('src'), alt: i.getAttribute('alt'), attributs: i.getAttributeNames() })),
        titre: document.title,
      }));
      assert.equal(etat.pirate, undefined);
      assert.deepEqual(dialogues, []);
      assert.equal(etat.scripts, 0);
      assert.equal(etat.titre, modele.title);
      assert.deepEqual(etat.images, [
        { src: piege, alt: piege, attributs: ['src', 'alt'] },
        { src: 'c.png', alt: 'c.png', attributs: ['src', 'alt'] },
        { src: "y' onerror='window.__pirate=5", alt: "y' onerror='window.__pirate=5", attributs: ['src', 'alt'] },
      ]);
    });
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
