// One exercise of each tool exported as a SCORM 1.2 and a SCORM 2004
// package through the real bridge method and native command (qb-essai, the
// save dialog scripted), opened in a platform that runs scorm-again in
// headless Chromium, answered as a student would: the platform records the
// score the student earned, the status and the session time; in 2004 the
// scaled score and a pass or a fail against the same passing score as 1.2.
//
// One row per tool (QSpeak has no SCORM export).
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { creerHp } from '../../pages/pont/hp.js';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { remplir } from '../../pages/pont/aides.js';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { lancerNavigateur } from '../outils/navigateur.mjs';
import { wavSinus } from '../outils/page-eleve.mjs';
import { modeleDe, imagePng } from '../outils/pages-jmatch.mjs';
import { message, glisser, reglages } from '../outils/eleve-jmatch.mjs';
import { avecPaquet } from '../outils/plateforme-scorm.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

// Per tool: the corpus exercise, what the editor adds to its model if
// anything (media inside the exercise's folder, the QMap picture as the editor loads it),
// the student's answers (the score they earn), and the 1.2 status that the
// platform draws from the package's mastery score of 80 (the 2004 success
// status, from its passing score of 0.8).
// The pages that say when they are ready to be answered.
const pretReady = (cadre) => cadre.waitForFunction(() => window.Ready === true);
const OUTILS = {
  jmatch: {
    corpus: 'liste',
    fichier: 'capitales.jmt',
    preparer(modele, cours) {
      writeFileSync(join(cours, 'sons', 'cloche.wav'), wavSinus(0.2));
      modele.medias = [{ source: join(cours, 'sons', 'cloche.wav'), nom: 'cloche.wav', dossier: 'sounds' }];
      // The save copied the sound beside the exercise, where the page cites it: it goes in once.
      mkdirSync(join(cours, 'sounds'));
      writeFileSync(join(cours, 'sounds', 'cloche.wav'), wavSinus(0.2));
      modele.paires[0].g += ' <a href="javascript:void(0);" onclick="play(\'sounds/cloche.wav\');">&#9658;</a>';
    },
    pret: (cadre) => cadre.waitForFunction(() => window.JsonEx && JsonEx.Ready === true),
    async repondre(cadre, avantDernier) {
      for (const [l, v] of [[0, 0], [1, 1], [2, 3], [3, 2]]) await cadre.selectOption(`#R_${l}`, String(v));
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 50%.<br>Encore un effort.');
      for (const [l, v] of [[2, -1], [3, 3], [2, 2]]) await cadre.selectOption(`#R_${l}`, String(v));
      await avantDernier();
      await cadre.click('#CheckButton2');
    },
    score: 75,
    statut12: 'failed',
    entrees: ['imsmanifest.xml', 'capitales.htm', 'sounds/cloche.wav'],
  },
  jmm: {
    corpus: 'jmm',
    fichier: 'carte.jmt',
    preparer(modele, cours) {
      modele.jmmImage = { nom: 'carte.png', dataUrl: `data:image/png;base64,${imagePng().toString('base64')}` };
      // The save wrote the picture beside the exercise, where the page cites it: it goes in once.
      writeFileSync(join(cours, 'carte.png'), imagePng());
    },
    pret: (cadre) => cadre.waitForFunction(() => window.Zones && Zones.length > 0 && document.getElementById('Zone_0').style.width !== ''),
    async repondre(cadre, avantDernier) {
      await glisser(cadre, '#Card_0', '#Zone_0');
      await glisser(cadre, '#Card_1', '#Zone_1');
      await glisser(cadre, '#Card_3', '#Zone_2');
      await cadre.click('#CheckButton1');
      assert.equal(await message(cadre), 'Score : 37%.<br>Encore un effort.');
      await cadre.waitForFunction(() => document.querySelector('#Tray #Card_3'));
      await glisser(cadre, '#Card_2', '#Zone_2');
      await glisser(cadre, '#Card_3', '#Zone_3');
      await avantDernier();
      await cadre.click('#CheckButton1');
    },
    score: 87,
    statut12: 'passed',
    entrees: ['imsmanifest.xml', 'carte.htm', 'carte.png'],
  },
  // The listening document is a file the page cites beside the exercise:
  // the package carries it and the student plays it from there.
  jquiz: {
    corpus: 'quiz.jqz',
    fichier: 'questions.jqz',
    preparer(modele, cours) {
      mkdirSync(join(cours, 'sounds'));
      writeFileSync(join(cours, 'sounds', 'ecoute.wav'), wavSinus(0.3, 440));
      modele.son = { actif: true, fichier: 'sounds/ecoute.wav', ecoutes: '2' };
    },
    pret: (cadre) => cadre.waitForFunction(() => window.State && State.length > 0),
    async repondre(cadre, avantDernier) {
      await cadre.click('#COButton');
      await cadre.waitForFunction(() => window.mediaPlayer && mediaPlayer.ended && mediaPlayer.currentTime > 0.25);
      await cadre.click('#Q_0_1_Btn');
      assert.equal(await message(cadre), 'Non, pas Lyon.');
      await cadre.click('#Q_0_0_Btn');
      await message(cadre);
      await cadre.click('#NextQButton');
      await cadre.check('#Q_1_0_Chk');
      await cadre.check('#Q_1_1_Chk');
      await cadre.click('#Q_1 >> text=Vérifier');
      await message(cadre);
      await cadre.click('#FinishButton');
      assert.equal(await message(cadre), 'Il reste 3 question(s). Cliquez encore pour finir.');
      await avantDernier();
      await cadre.click('#FinishButton');
    },
    // (0.5 + 1) x 100 of the weights 450
    score: 33,
    statut12: 'failed',
    entrees: ['imsmanifest.xml', 'questions.htm', 'sounds/ecoute.wav'],
  },
  // A picture chosen in the editor: the package carries it under images/.
  // The exercise's name is not ASCII: so is the page's, in the archive and
  // in the manifest, and unzip finds it under that name.
  jcloze: {
    corpus: 'trous.jcl',
    fichier: 'révision-élèves.jcl',
    preparer(modele, cours) {
      mkdirSync(join(cours, 'photos'));
      writeFileSync(join(cours, 'photos', 'chien.png'), imagePng(40, 30));
      modele.medias = [{ source: join(cours, 'photos', 'chien.png'), nom: 'chien.png', dossier: 'images' }];
      modele.texte = `<img id="Photo" src="images/chien.png" alt="chien"> ${modele.texte}`;
    },
    pret: (cadre) => cadre.waitForFunction(() => window.State && State.length === I.length && document.getElementById('Photo').naturalWidth === 40),
    async repondre(cadre, avantDernier) {
      await cadre.fill('#Gap0', 'chat');
      await cadre.fill('#Gap1', 'couch');
      await cadre.click('#CheckButton1');
      await cadre.waitForFunction(() => document.getElementById('InstructionsDiv').innerHTML.startsWith('Score'));
      assert.equal(await cadre.locator('#InstructionsDiv').innerHTML(), 'Score : 50%.<br>Certains trous sont faux.');
      await cadre.fill('#Gap0', 'chien');
      await avantDernier();
      await cadre.click('#CheckButton1');
    },
    // (5 - 1) / 5 for the gap right at the second check, and 1
    score: 90,
    statut12: 'passed',
    entrees: ['imsmanifest.xml', 'révision-élèves.htm', 'images/chien.png'],
  },
  // A wrong sentence checked, then the right one built on its right beginning.
  jmix: {
    corpus: 'jmix-standard',
    fichier: 'phrases.jmx',
    pret: pretReady,
    async repondre(cadre, avantDernier) {
      await cliquerParties(cadre, ['the', 'sofa']);
      await cadre.click('#CheckButton1');
      await message(cadre);
      await cliquerParties(cadre, ['cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      await avantDernier();
      await cadre.click('#CheckButton1');
    },
    score: 85,
    statut12: 'passed',
    entrees: ['imsmanifest.xml', 'phrases.htm'],
  },
  // Every word written, one of them wrong at the first check.
  jcross: {
    corpus: 'jcross-standard.jcw',
    fichier: 'grille.jcw',
    pret: pretReady,
    async repondre(cadre, avantDernier) {
      for (const [n, sens, mot] of [[1, 'A', 'MOUSE'], [2, 'D', 'EAGLE'], [3, 'A', 'DOT'], [4, 'A', 'HORSE'], [5, 'A', 'ZÈBRE']]) {
        await ecrireMot(cadre, n, sens, mot);
      }
      await cadre.click('#CheckButton1');
      await message(cadre);
      await ecrireMot(cadre, 3, 'A', 'DOG');
      await avantDernier();
      await cadre.click('#CheckButton1');
    },
    // (the failed check costs its penalty)
    score: 95,
    statut12: 'passed',
    entrees: ['imsmanifest.xml', 'grille.htm'],
  },
  // The cards come shuffled: one failed check, then each card moved to its place.
  jtl: {
    corpus: 'jtl-exercice.jtl',
    fichier: 'frise.jtl',
    // The sounds and the picture the page cites, where its exercise keeps
    // them: they go in.
    preparer(modele, cours) {
      mkdirSync(join(cours, 'sounds'));
      for (const son of ['aigle.wav', 'recit.wav']) writeFileSync(join(cours, 'sounds', son), wavSinus(0.2));
      mkdirSync(join(cours, 'images'));
      writeFileSync(join(cours, 'images', 'plaine.png'), imagePng());
    },
    pret: pretReady,
    async repondre(cadre, avantDernier) {
      await cadre.click('#CheckButton1');
      await message(cadre);
      await remettreEnOrdre(cadre, ['Révolution', 'Empire', 'Waterloo']);
      await avantDernier();
      await cadre.click('#CheckButton1');
    },
    // (one failed check before the right order)
    score: 66,
    statut12: 'failed',
    entrees: ['imsmanifest.xml', 'frise.htm', 'sounds/recit.wav', 'sounds/aigle.wav', 'images/plaine.png'],
  },
};

// QMix: clicks the parts with these texts, each the first one left.
async function cliquerParties(cadre, textes) {
  for (const t of textes) {
    await cadre.locator('#SegmentDiv a.ExSegment', { hasText: new RegExp(`^${t.replace(/[.?]/g, '\\$&')}$`) }).first().click();
  }
}

// QCross: opens the clues of a number and writes a word in the box of that direction.
async function ecrireMot(cadre, n, sens, mot) {
  await cadre.locator('a.GridNum', { hasText: new RegExp(`^${n}$`) }).click();
  const boite = cadre.locator(`#ClueEntry input[id^="Box_${sens}_"]`);
  await boite.fill(mot);
  await boite.press('Enter');
}

// QLine: moves cards with their "before" buttons (each place's first, named
// in the page's language) until they stand in this order.
async function remettreEnOrdre(cadre, ordre) {
  const cartes = () => cadre.locator('#OrderList .TlLabel').allTextContents();
  for (let i = 0; i < ordre.length; i++) {
    while ((await cartes()).indexOf(ordre[i]) > i) {
      const p = (await cartes()).indexOf(ordre[i]);
      await cadre.locator(`#OrderList li[data-place="${p}"] .Fleches button`).first().click();
    }
  }
  assert.deepEqual(await cartes(), ordre);
}

const deux = (n) => String(n).padStart(2, '0');

let nav;
before(async () => { if (!absent) nav = await lancerNavigateur(); });
after(() => nav?.close());

for (const [type, outil] of Object.entries(OUTILS)) {
  describe(`${type} : package SCORM sur une plateforme`, { skip: absent }, () => {
    let essai;
    let chemin;
    let modele;
    before(async () => {
      essai = new EssaiNatif();
      const cours = join(essai.dossier, 'cours');
      mkdirSync(join(cours, 'sons'), { recursive: true });
      const lu = modeleDe(outil.corpus);
      modele = lu.modele;
      // The QMatch and QMap texts the answers check; every tool's common texts.
      if (modele.jm) Object.assign(modele.jm, reglages().jm);
      Object.assign(modele.g, reglages().g);
      outil.preparer?.(modele, cours);
      // The exercise is saved and opened in its editor: its path is chosen.
      chemin = join(cours, outil.fichier);
      writeFileSync(chemin, 'exercice');
      essai.dialogue(chemin);
      assert.equal(await essai.appeler('ouvrir_dialogue', { typeExo: type }), chemin);
    });
    after(() => essai?.fermer());

    for (const version of ['1.2', '2004']) {
      test(`SCORM ${version} : score, statut et durée de séance enregistrés`, async () => {
        const hp = creerHp({ invoquer: (nom, args) => essai.appeler(nom, args), moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {} });
        // What the editors' dialog hands over: a copy that always reports to the platform.
        const copie = JSON.parse(JSON.stringify(modele));
        copie.g['include-scorm-12'] = '1';
        const zip = join(essai.dossier, `${type}-${version}.zip`);
        essai.dialogue(zip);
        assert.equal(await hp.exporterScorm(type, copie, chemin, version), zip);

        await avecPaquet(nav, zip, {}, async (p) => {
          assert.deepEqual(p.noms, outil.entrees);
          assert.equal(p.manifeste.version, version);
          assert.deepEqual([p.manifeste.maitrise, p.manifeste.seuil], version === '1.2' ? ['80', null] : [null, '0.8']);
          assert.equal(p.manifeste.lancement, outil.entrees[1]);
          // every file the manifest lists is in the package and served to the page
          assert.deepEqual(p.manifeste.fichiers, outil.entrees.slice(1));
          await outil.pret(p.cadre);
          const etats = await p.cadre.evaluate((fichiers) => Promise.all(fichiers.map((f) => fetch(f).then((r) => r.status))), p.manifeste.fichiers);
          assert.deepEqual(etats, p.manifeste.fichiers.map(() => 200));

          // The student takes a minute or so; the last answer comes at a known time.
          const debut = await p.cadre.evaluate(() => ScormStartTime);
          let fin;
          await outil.repondre(p.cadre, async () => {
            fin = (await p.cadre.evaluate(() => Date.now())) + 61_000;
            await p.page.clock.pauseAt(fin);
          });
          const cmi = await p.attendreFin();
          const s = Math.round((fin - debut) / 1000);
          const [h, m, sec] = [Math.floor(s / 3600), Math.floor((s % 3600) / 60), s % 60];
          if (version === '1.2') {
            assert.equal(cmi.core.score.raw, String(outil.score));
            assert.equal(cmi.core.lesson_status, outil.statut12);
            assert.equal(cmi.core.session_time, `${deux(h)}:${deux(m)}:${deux(sec)}`);
          } else {
            assert.equal(cmi.score.raw, String(outil.score));
            assert.equal(cmi.score.scaled, String(outil.score / 100));
            assert.equal(cmi.completion_status, 'completed');
            assert.equal(cmi.success_status, outil.statut12);
            assert.equal(cmi.session_time, `PT${h}H${m}M${sec}S`);
          }
          assert.ok(s >= 61, `${s} s`);
          // a finished attempt ends normally; the run-time refused nothing the page sent
          assert.equal(version === '1.2' ? cmi.core.exit : cmi.exit, version === '1.2' ? '' : 'normal');
          assert.deepEqual(await p.refus(), []);
        });
      });
    }
  });
}
