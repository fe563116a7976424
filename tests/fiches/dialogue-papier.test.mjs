// The paper worksheet dialog in Chromium, hosted by a bare page as an editor
// hosts it, its calls reaching the real command router (level B, qb-essai
// with scripted dialogs): controls and defaults per tool, Escape, the stored
// choices shared by the editors, the preview (version A only), the sheets
// written with their keys, and what the teacher is told. The OpenDocument
// sheets it makes go through LibreOffice to PDF.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { lancerNavigateur, servirPages, avecPage, brancherEssai, RACINE } from '../outils/navigateur.mjs';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { generateur as hasard } from '../formats/alea.mjs';
import { capturePremierePage, outilPresent, textePdf, versPdf } from '../outils/export-natif.mjs';
import * as exo from './exercices.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
before(async () => {
  if (absent) return;
  const gen = mkdtempSync(join(tmpdir(), 'qb-fiche-'));
  await build({
    entryPoints: [join(RACINE, 'tests/fiches/pages/fiche-essai-entree.js')],
    outfile: join(gen, 'fiche-essai.js'),
    bundle: true, format: 'iife', platform: 'browser', logLevel: 'warning',
  });
  const serveur = await servirPages({ '/': 'web/genere', '/essai/': 'tests/fiches/pages', '/essai-gen/': gen });
  const navigateur = await lancerNavigateur();
  env = {
    navigateur,
    url: `${serveur.url}essai/fiche-essai.html`,
    async fermer() {
      await navigateur.close();
      await serveur.fermer();
      rmSync(gen, { recursive: true, force: true });
    },
  };
});
after(() => env?.fermer());

/** One editor window: the page with the dialog of `type` on `modele`; more windows with `fenetre`. */
async function session(corps, { graine = 11, langue } = {}) {
  const essai = new EssaiNatif();
  try {
    return await avecPage(env.navigateur, { natif: 'B', essai, graine }, async ({ page, contexte }) => {
      // the case's own page (already joined to qb-essai) is the first window
      let libre = page;
      const fenetre = async (type, modele, ouverte = null) => {
        let p = ouverte;
        if (!p) {
          p = libre ?? await contexte.newPage();
          await p.addInitScript({ content: `Math.random = (${hasard})(${graine});` });
          if (p !== libre) await brancherEssai(p, essai, 'main');
          libre = null;
        }
        if (p === page) libre = null;
        if (langue) await p.addInitScript((code) => localStorage.setItem('qb-langue', code), langue);
        await p.goto(env.url);
        assert.equal(await p.evaluate(({ t, m }) => window.installerFicheEssai(t, m), { t: type, m: modele }), true);
        return p;
      };
      return corps({ essai, fenetre, page });
    });
  } finally {
    await essai.fermer();
  }
}

/** Waits until `n` files have been opened; answers the last one's address. */
async function ouvertures(essai, n) {
  await essai.attendreEvenement('ouvre', () => essai.evenementsDe('ouvre').length >= n);
  return essai.evenementsDe('ouvre').at(-1);
}

/** Waits for the message box with `texte` and closes it. */
async function boite(essai, texte) {
  const d = await essai.attendreEvenement('dialogue_ouvert', (x) => x.genre === 'message' && x.texte === texte);
  essai.dialogue(null);
  return d;
}

// What the dialog shows: its lists (values, chosen value), its boxes, its labels.
const etat = (page) => page.evaluate(() => {
  const v = document.getElementById('voile-papier');
  const liste = (id) => {
    const s = document.getElementById(id);
    return s ? { valeur: s.value, options: [...s.options].map((o) => [o.value, o.textContent]) } : null;
  };
  const bouton = document.getElementById('t-papier');
  return {
    ouvert: !v.hidden,
    format: liste('p-format'), corrige: liste('p-corrige'), versions: liste('p-versions'), qcm: liste('p-qcm'), taille: liste('p-taille'),
    entete: document.getElementById('p-entete').checked, dys: document.getElementById('p-dys').checked,
    titre: document.getElementById('p-titre').textContent.trim(),
    bouton: bouton.textContent, conseil: bouton.title, avantConfig: bouton.nextElementSibling?.id,
    boutons: [...v.querySelectorAll('.boutons button')].map((b) => b.textContent),
    focus: document.activeElement?.id,
    inertes: [...document.body.children].filter((e) => e.inert).map((e) => e.className || e.id || e.tagName),
    etat: document.getElementById('etat').textContent,
  };
});
const stocke = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('qb-papier')));
const choisir = (page, choix) => page.evaluate((c) => {
  for (const [id, v] of Object.entries(c)) {
    const e = document.getElementById(id);
    if (e.type === 'checkbox') e.checked = v;
    else e.value = v;
  }
}, choix);
const ouvrirDialogue = (page) => page.click('#t-papier');

test('les contrôles, leurs valeurs par défaut et la touche Échap, outil par outil', { skip: absent }, async () => {
  const CAS = [
    // type, model, label of two versions, header ticked when nothing is stored, tip
    ['jmatch', exo.paires(), 'Deux (A/B, paires mélangées)', false, 'Fiche imprimable à partir de cet exercice'],
    ['jquiz', exo.quiz(), 'Deux (A/B, questions et propositions réordonnées)', true, 'Fiche imprimable à partir de cet exercice'],
    ['jcloze', exo.texteATrous(), 'Deux (A/B)', true, 'Fiche imprimable à partir de cet exercice'],
    ['jmix', exo.melange(), 'Deux (A/B)', true, 'Fiche imprimable à partir de cet exercice'],
    ['jcross', exo.grille(), 'Deux (A/B)', true, 'Fiche imprimable à partir de cet exercice'],
    ['jmm', exo.carte(), 'Deux (A/B, numéros des zones réordonnés)', true, 'Fiche imprimable à partir de cet exercice'],
    ['jtl', exo.evenements(), 'Deux (A/B, cartes dans un autre ordre)', true, 'Fiche imprimable à partir de cette frise'],
  ];
  await session(async ({ fenetre, page }) => {
    for (const [type, modele, deux, entete, conseil] of CAS) {
      const p = await fenetre(type, modele, page);
      const e = await etat(p);
      assert.equal(e.ouvert, false, type);
      assert.deepEqual([e.bouton, e.conseil, e.avantConfig, e.titre], ['🖨 Fiche papier…', conseil, 't-config', 'Fiche papier'], type);
      assert.deepEqual(e.format, { valeur: 'pdf', options: [['pdf', 'Fiche PDF (imprimer via le navigateur)'], ['markdown', 'Markdown (.md)'],
        ['txt', 'Texte (.txt)'], ['odt', 'Document LibreOffice (.odt)'], ['odp', 'Diaporama (.odp)']] });
      assert.deepEqual(e.corrige, { valeur: 'lastPage', options: [['lastPage', 'Inclus (dernière page)'], ['separateFile', 'Fichier séparé'], ['none', 'Aucun']] });
      assert.deepEqual(e.versions, { valeur: '1', options: [['1', 'Une'], ['2', deux]] }, type);
      assert.deepEqual(e.taille, { valeur: 'normal', options: [['compact', 'Compacte'], ['normal', 'Normale'], ['large', 'Large']] });
      assert.deepEqual(e.qcm, type === 'jquiz' ? { valeur: 'auto', options: [['auto', 'Auto (1 par ligne si longues, 2 si moyennes, sinon 4)'],
        ['1', 'Une par ligne'], ['2', '2 par ligne'], ['4', '4 par ligne']] } : null);
      assert.deepEqual([e.entete, e.dys], [entete, false], type);
      assert.deepEqual(e.boutons, ['Annuler', 'Aperçu', 'Créer la fiche']);
      const options = await p.evaluate(() => window.ficheEssai.papierOptions(false));
      assert.deepEqual(options, {
        format: 'pdf', answerKey: 'lastPage', versions: 1, header: entete, fontSize: 'normal', dys: false,
        ...(type === 'jquiz' ? { optionsParLigne: 'auto' } : {}), ...(type === 'jcloze' ? { banqueMots: true } : {}), apercu: false,
      }, type);

      // shown: the rest of the page is inert, the format list has the focus;
      // Escape (before the page's own keys) and "Annuler" hide it and give the focus back
      await ouvrirDialogue(p);
      let ouvert = await etat(p);
      assert.deepEqual([ouvert.ouvert, ouvert.focus, ouvert.inertes], [true, 'p-format', ['barre', 'texte', 'outils']], type);
      if (type === 'jquiz') {
        mkdirSync(join(RACINE, 'build', 'captures'), { recursive: true });
        await p.screenshot({ path: join(RACINE, 'build', 'captures', 'dialogue-papier-jquiz.png') });
      }
      const vuParLaPage = await p.evaluate(() => {
        window.touchesPage = 0;
        document.addEventListener('keydown', () => { window.touchesPage += 1; });
        return true;
      });
      assert.ok(vuParLaPage);
      await p.keyboard.press('Escape');
      const ferme = await etat(p);
      assert.deepEqual([ferme.ouvert, ferme.focus, ferme.inertes], [false, 't-papier', []], type);
      assert.equal(await p.evaluate(() => window.touchesPage), 0);
      await ouvrirDialogue(p);
      await p.click('#p-annuler');
      ouvert = await etat(p);
      assert.deepEqual([ouvert.ouvert, ouvert.focus], [false, 't-papier']);
    }
    // QSpeak prints nothing: no button, no dialog
    await page.goto(env.url);
    assert.equal(await page.evaluate(() => window.installerFicheEssai('jspeak', {})), false);
    assert.equal(await page.evaluate(() => document.getElementById('t-papier')), null);
  });
});

test('les textes du dialogue suivent la langue de l’interface', { skip: absent }, async () => {
  await session(async ({ fenetre }) => {
    const p = await fenetre('jtl', exo.evenements());
    const e = await etat(p);
    assert.deepEqual([e.boutons.at(-1), e.conseil, e.versions.options[1][1]],
      ['Create the worksheet', 'Printable worksheet from this timeline', 'Two (A/B, cards in another order)']);
  }, { langue: 'en' });
});

test('les choix gardés passent d’un éditeur à l’autre', { skip: absent }, async () => {
  await session(async ({ essai, fenetre }) => {
    // QQuiz: Markdown, no key, 2 per line; the preview stores them (its own keys only)
    const quiz = await fenetre('jquiz', exo.quiz());
    await ouvrirDialogue(quiz);
    await choisir(quiz, { 'p-format': 'markdown', 'p-corrige': 'none', 'p-qcm': '2', 'p-dys': true });
    await quiz.click('#p-apercu');
    await ouvertures(essai, 1);
    assert.deepEqual(await stocke(quiz), {
      format: 'markdown', answerKey: 'none', versions: 1, header: true, fontSize: 'normal', dys: true, optionsParLigne: '2',
    });

    // QMatch shows them, its header box ticked as stored; it writes its keys into the stored object
    const paires = await fenetre('jmatch', exo.paires());
    let e = await etat(paires);
    assert.deepEqual([e.format.valeur, e.corrige.valeur, e.entete, e.dys], ['markdown', 'none', true, true]);
    await ouvrirDialogue(paires);
    await choisir(paires, { 'p-taille': 'large' });
    await paires.click('#p-apercu');
    await ouvertures(essai, 2);
    assert.equal((await stocke(paires)).optionsParLigne, '2');

    // QLine shows them and stores its own keys only
    const pageJtl = await fenetre('jtl', exo.evenements());
    e = await etat(pageJtl);
    assert.deepEqual([e.format.valeur, e.corrige.valeur, e.taille.valeur], ['markdown', 'none', 'large']);
    await ouvrirDialogue(pageJtl);
    await pageJtl.click('#p-apercu');
    await ouvertures(essai, 3);
    assert.equal('optionsParLigne' in (await stocke(pageJtl)), false);

    // so QQuiz is back to "Auto"; a stored value that no list holds leaves the default
    await pageJtl.evaluate(() => localStorage.setItem('qb-papier', JSON.stringify({ format: 'docx', versions: 7, fontSize: 'large' })));
    const autre = await fenetre('jquiz', exo.quiz());
    e = await etat(autre);
    assert.deepEqual([e.qcm.valeur, e.format.valeur, e.versions.valeur, e.taille.valeur], ['auto', 'pdf', '1', 'large']);
  });
});


test('Aperçu avec deux versions n’ouvre que la version A ; le dialogue reste ouvert', { skip: absent }, async () => {
  await session(async ({ essai, fenetre }) => {
    const p = await fenetre('jcloze', exo.texteATrous());
    await ouvrirDialogue(p);
    // the tool's own box: the word bank, ticked at first, left out here
    assert.deepEqual(await p.evaluate(() => [document.getElementById('p-case-banqueMots')?.checked,
      document.querySelector('label:has(#p-case-banqueMots)')?.textContent.trim()]), [true, 'Banque de mots (réponses mélangées)']);
    await choisir(p, { 'p-versions': '2', 'p-corrige': 'separateFile', 'p-case-banqueMots': false });
    await p.click('#p-apercu');
    const url = await essai.attendreEvenement('ouvre');
    const chemin = fileURLToPath(url);
    assert.match(chemin, /Quillamberton-fiche\.html$/);
    const html = readFileSync(chemin, 'utf8');
    assert.match(html, /<h1>Texte à trous<\/h1>/);
    assert.ok(!html.includes('— B'));
    assert.match(html, /The \(1\)\u00a0__________ sat on the \(2\)\u00a0__________\./);
    assert.match(html, /<p class="q">1\.<\/p>/);
    assert.ok(!html.includes('Banque de mots') && !html.includes('cat'), html);
    assert.equal((await stocke(p)).banqueMots, false);
    // no key file for a preview, and nothing else opened
    assert.deepEqual(readdirSync(join(chemin, '..')).filter((n) => n.startsWith('Quillamberton-fiche')), ['Quillamberton-fiche.html']);
    await p.waitForFunction(() => !document.getElementById('p-apercu').disabled);
    assert.equal((await etat(p)).ouvert, true);
    assert.deepEqual(essai.evenementsDe('ouvre'), [url]);
  });
});

test('Créer la fiche : versions A et B, corrigés séparés, lus par LibreOffice', {
  skip: absent || (!outilPresent('soffice', '--version') && 'LibreOffice absent'),
}, async () => {
  const sortie = mkdtempSync(join(tmpdir(), 'qb-fiches-creees-'));
  try {
    await session(async ({ essai, fenetre }) => {
      const CAS = [
        // type, model, format, name typed, statement found in both versions, in the key
        ['jquiz', exo.quiz(), 'odt', 'quiz.odt', 'Villes au bord de la mer ?', 'Capitale de l’Italie ? → Rome / Roma'],
        ['jmix', exo.melange(), 'odp', 'phrases.odp', 'on the mat', '→ Le chien dort'],
      ];
      const attendus = [];
      for (const [type, modele, format, nom, enonce] of CAS) {
        const p = await fenetre(type, modele);
        await ouvrirDialogue(p);
        await choisir(p, { 'p-format': format, 'p-versions': '2', 'p-corrige': 'separateFile' });
        const avant = essai.evenementsDe('dialogue_ouvert').length;
        await p.click('#p-creer');
        await essai.attendreEvenement('dialogue_ouvert', () => essai.evenementsDe('dialogue_ouvert').length > avant);
        const dialogue = essai.evenementsDe('dialogue_ouvert')[avant];
        // the chooser says what it saves and proposes the exercise's name (here its title's: it has no file), "-A" before a version B
        assert.deepEqual([dialogue.genre, dialogue.titre, dialogue.nom_propose], ['enregistrer', 'Enregistrer la fiche', `${modele.titre}-papier-A.${format}`]);
        essai.dialogue(join(sortie, nom));
        await p.waitForFunction(() => document.getElementById('etat').textContent === 'Fiche créée');
        await p.waitForFunction(() => !document.getElementById('p-creer').disabled);
        const souche = join(sortie, nom.replace(/\.[a-z]+$/, ''));
        const fichiers = [`${souche}.${format}`, `${souche}-corrige.${format}`, `${souche}-B.${format}`, `${souche}-B-corrige.${format}`];
        for (const f of fichiers) assert.ok(existsSync(f), `${f} absent`);
        attendus.push([fichiers, enonce]);
      }
      assert.equal(essai.evenementsDe('dialogue_ouvert').filter((d) => d.genre === 'message').length, 0);

      const pdfs = versPdf(attendus.flatMap(([f]) => f), sortie);
      const texte = (pdf) => textePdf(pdf).replace(/\u00a0/g, ' ').replace(/[ \t]+/g, ' ');
      for (const [i, [, enonce]] of attendus.entries()) {
        const [a, cleA, b, cleB] = pdfs.slice(4 * i, 4 * i + 4).map(texte);
        for (const feuille of [a, b]) {
          assert.ok(feuille.includes(enonce), `« ${enonce} » absent :\n${feuille}`);
          assert.ok(!feuille.includes('Corrigé'));
        }
        assert.ok(texte(pdfs[4 * i + 2]).includes(CAS[i][0] === 'jmix' ? 'Remettre en ordre — B' : 'Quiz des capitales'));
        for (const cle of [cleA, cleB]) assert.ok(cle.includes(CAS[i][5]), `corrigé sans « ${CAS[i][5]} » :\n${cle}`);
      }
      const captures = join(RACINE, 'build', 'captures');
      mkdirSync(captures, { recursive: true });
      capturePremierePage(pdfs[0], join(captures, 'fiche-dialogue-quiz'));
      capturePremierePage(pdfs[4], join(captures, 'fiche-dialogue-jmix'));
    });
  } finally {
    rmSync(sortie, { recursive: true, force: true });
  }
});

test('ce que le professeur apprend : annulation muette, échec montré, exercice vide', { skip: absent }, async () => {
  await session(async ({ essai, fenetre }) => {
    const messages = () => essai.evenementsDe('dialogue_ouvert').filter((d) => d.genre === 'message');

    // cancelling the save dialog: no status, no message
    const quiz = await fenetre('jquiz', exo.quiz());
    await ouvrirDialogue(quiz);
    await quiz.click('#p-creer');
    await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'enregistrer');
    essai.dialogue(null);
    await quiz.waitForFunction(() => !document.getElementById('p-creer').disabled);
    assert.deepEqual([(await etat(quiz)).etat, (await etat(quiz)).ouvert, messages()], ['', false, []]);

    // a write that fails: its text in a box, the dialog hidden once the export answered
    const paires = await fenetre('jmatch', exo.paires());
    await ouvrirDialogue(paires);
    await paires.click('#p-creer');
    await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'enregistrer' && d.nom_propose === 'Pays et capitales-papier.html');
    essai.dialogue(join(essai.dossier, 'pas-de-dossier', 'fiche.html'));
    const echec = await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'message');
    assert.match(echec.texte, /^fiche\.html : /);
    assert.equal((await etat(paires)).ouvert, false);
    essai.dialogue(null);

    // a text without gaps: the message, and no export
    const sansTrou = await fenetre('jcloze', { ...exo.texteATrous(), texte: 'Aucun trou ici.' });
    await ouvrirDialogue(sansTrou);
    for (const bouton of ['#p-apercu', '#p-creer']) {
      await sansTrou.click(bouton);
      await boite(essai, 'Le texte ne contient aucun trou : créez au moins un trou avant de faire une fiche.');
      await sansTrou.waitForFunction(() => !document.getElementById('p-creer').disabled);
      assert.equal((await etat(sansTrou)).ouvert, true);
      essai.evenements.length = 0;
    }

    // an empty timeline: its message, the dialog stays open
    const pageJtl = await fenetre('jtl', { ...exo.evenements(), evenements: [] });
    await ouvrirDialogue(pageJtl);
    await pageJtl.click('#p-creer');
    await boite(essai, 'La frise est vide : ajoutez au moins un événement avant de faire une fiche.');
    await pageJtl.waitForFunction(() => !document.getElementById('p-creer').disabled);
    assert.equal((await etat(pageJtl)).ouvert, true);
    assert.equal(essai.evenementsDe('dialogue_ouvert').filter((d) => d.genre === 'enregistrer').length, 0);
    assert.deepEqual(essai.evenementsDe('ouvre'), []);
  });
});

test('« Fiche créée » dans la ligne d’état de chaque outil, à la place de ce qu’elle disait', { skip: absent }, async () => {
  await session(async ({ essai, fenetre }) => {
    const CAS = [['jcross', exo.grille()], ['jmatch', exo.paires()], ['jcloze', exo.texteATrous()], ['jmix', exo.melange()],
      ['jquiz', exo.quiz()], ['jmm', exo.carte()], ['jtl', exo.evenements()]];
    for (const [type, modele] of CAS) {
      const p = await fenetre(type, modele);
      await p.evaluate(() => { document.getElementById('etat').textContent = 'Package SCORM créé : a.zip'; });
      await ouvrirDialogue(p);
      await choisir(p, { 'p-format': 'txt', 'p-versions': '1', 'p-corrige': 'none' });
      await p.click('#p-creer');
      await essai.attendreEvenement('dialogue_ouvert', (d) => d.genre === 'enregistrer' && d.titre === 'Enregistrer la fiche');
      essai.dialogue(join(essai.dossier, `${type}.txt`));
      await p.waitForFunction(() => !document.getElementById('p-creer').disabled && document.getElementById('voile-papier').hidden);
      assert.equal((await etat(p)).etat, 'Fiche créée', type);
      essai.evenements.length = 0;
    }
  });
});

test('QMap : sans image, la fiche refuse de se créer mais l’aperçu s’écrit ; avec image, les numéros sont dessinés', { skip: absent }, async () => {
  await session(async ({ essai, fenetre, page }) => {
    const sans = await fenetre('jmm', exo.carte({ image: false }));
    await ouvrirDialogue(sans);
    await sans.click('#p-creer');
    await boite(essai, "Choisissez d'abord une image.");
    assert.equal((await etat(sans)).ouvert, false);
    await ouvrirDialogue(sans);
    await sans.click('#p-apercu');
    const html = readFileSync(fileURLToPath(await essai.attendreEvenement('ouvre')), 'utf8');
    assert.match(html, /<img src="image\.png" alt="image\.png"\/>/);

    const sansZone = await fenetre('jmm', { ...exo.carte(), zones: [] });
    await ouvrirDialogue(sansZone);
    await sansZone.click('#p-creer');
    await boite(essai, "Aucune zone n'a été tracée.");

    // with a picture: the first zone's frame in red, its number on a dark box
    essai.evenements.length = 0;
    const carte = await fenetre('jmm', exo.carte({ w: 400, h: 300 }));
    await ouvrirDialogue(carte);
    await carte.click('#p-apercu');
    const annotee = readFileSync(fileURLToPath(await essai.attendreEvenement('ouvre')), 'utf8');
    const data = /<img src="(data:image\/png;base64,[^"]+)"/.exec(annotee)[1];
    const pixels = await page.evaluate(async (url) => {
      const img = new Image();
      img.src = url;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = (x, y) => [...g.getImageData(x, y, 1, 1).data.slice(0, 3)];
      return { taille: [img.naturalWidth, img.naturalHeight], cadre: px(60, 20), boite: px(13, 44), dehors: px(60, 60) };
    }, data);
    assert.deepEqual(pixels.taille, [400, 300]);
    assert.deepEqual(pixels.cadre, [0xd0, 0x2b, 0x2b]);
    assert.ok(pixels.boite.every((v) => v < 100), `boîte du numéro : ${pixels.boite}`);
    assert.ok(pixels.dehors.some((v) => v > 150), `image d’origine : ${pixels.dehors}`);
  });
});
