// A unit of three quizzes packed as one SCORM 1.2 and one SCORM 2004
// package through hp.kozt and the real native commands (qb-essai: the
// exercises chosen and the save dialog scripted, the package streamed from
// the media files), read back by `unzip -t` and Python's zipfile, its
// manifest checked by xmllint, then each of its pages launched in a platform
// running scorm-again: the student's score on each page is recorded.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { creerHp } from '../../pages/pont/hp.js';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { remplir } from '../../pages/pont/aides.js';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { lancerNavigateur } from '../outils/navigateur.mjs';
import { wavSinus } from '../outils/page-eleve.mjs';
import { message } from '../outils/eleve-jmatch.mjs';
import { avecPaquet, lireManifeste } from '../outils/plateforme-scorm.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const corpus = (nom) => readFileSync(new URL(`../corpus/pages/${nom}`, import.meta.url));

let nav;
before(async () => { if (!absent) nav = await lancerNavigateur(); });
after(() => nav?.close());

/** Ends the quiz in the platform's frame: the first question right, then Finish twice. */
async function finir(cadre) {
  await cadre.waitForFunction(() => window.State && State.length > 0);
  await cadre.click('#Q_0_0_Btn');
  await message(cadre);
  await cadre.click('#FinishButton');
  await message(cadre);
  await cadre.click('#FinishButton');
  await message(cadre);
}

describe('paquet SCORM d’une unité', { skip: absent }, () => {
  let essai;
  let hp;
  let unite;
  let cours;
  before(async () => {
    essai = new EssaiNatif();
    cours = join(essai.dossier, 'cours');
    mkdirSync(join(cours, 'd'), { recursive: true });
    mkdirSync(join(cours, 'sounds'), { recursive: true });
    writeFileSync(join(cours, 'q1.jqz'), corpus('quiz.jqz'));
    writeFileSync(join(cours, 'd', 'q2.jqz'), corpus('quiz.jqz'));
    writeFileSync(join(cours, 'ecoute.jqz'), corpus('quiz-ecoute.jqz'));
    writeFileSync(join(cours, 'sounds', 'ecoute.wav'), wavSinus(0.2));
    hp = creerHp({ invoquer: (nom, args) => essai.appeler(nom, args), moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {} });
    // the teacher chooses the exercises: they come into play
    const fichiers = [join(cours, 'q1.jqz'), join(cours, 'd', 'q2.jqz'), join(cours, 'ecoute.jqz')];
    essai.dialogue(fichiers);
    const choisis = await hp.kozt.choisirExercices();
    assert.deepEqual(choisis.map((e) => e.fichier), fichiers);
    unite = await hp.kozt.nouveau();
    unite.titre = 'Unité & <révisions>';
    unite.exercices = choisis.map((e, i) => ({ ...e, titre: ['Un', 'Deux', 'Écoute'][i] }));
    unite.options.envoiNotes = true;
  });
  after(() => essai?.fermer());

  for (const version of ['1.2', '2004']) {
    test(`SCORM ${version} : archive, manifeste, et chaque page notée sur la plateforme`, async () => {
      const zip = join(essai.dossier, `unite-${version}.zip`);
      essai.dialogue(zip);
      const r = await hp.kozt.scorm(unite, version);
      assert.deepEqual(r, { nom: 'Unité & révisions.zip', chemin: zip, medias: 1, avertissements: [] });

      // the streamed archive holds what the page-side writer would have made of the same entries
      const attendu = await moteurPages.Kozt.scorm(unite, cours, {
        lire: async (c) => readFileSync(c),
        verifier: async (_u, l) => Object.fromEntries(l.map((c) => [c, true])),
        integrerPlayer: moteurPages.integrerPlayer,
      }, version);
      assert.deepEqual(readFileSync(zip), Buffer.from(attendu.donnees));

      await avecPaquet(nav, zip, {}, async (p) => {
        assert.deepEqual(p.noms, ['imsmanifest.xml', 'q1.htm', 'd/q2.htm', 'ecoute.htm', 'sounds/ecoute.wav']);
        const manifeste = join(p.dossier, 'imsmanifest.xml');
        const lint = spawnSync('xmllint', ['--noout', manifeste], { encoding: 'utf8' });
        assert.equal(lint.status, 0, lint.stderr);
        const m = lireManifeste(readFileSync(manifeste, 'utf8'));
        assert.equal(m.version, version);
        assert.deepEqual(m.fichiers, ['q1.htm', 'd/q2.htm', 'ecoute.htm', 'sounds/ecoute.wav']);
        const texte = readFileSync(manifeste, 'utf8');
        assert.deepEqual([...texte.matchAll(/<title>([^<]*)<\/title>/g)].map((t) => t[1]),
          ['Unité &amp; &lt;révisions&gt;', 'Un', 'Deux', 'Écoute']);
        // no unit navigation, no tracking, no sending in a package
        const page = readFileSync(join(p.dossier, 'd', 'q2.htm'), 'utf8');
        assert.ok(!page.includes('var QBU') && !page.includes('index.htm'));
        assert.equal(page.includes('API_1484_11'), version === '2004');
      });
      // the platform launches each page in turn: each reports its score
      for (const lancement of ['q1.htm', 'd/q2.htm']) {
        await avecPaquet(nav, zip, { lancement }, async (q) => {
          await finir(q.cadre);
          const cmi = await q.attendreFin();
          if (version === '1.2') {
            assert.deepEqual([cmi.core.score.raw, cmi.core.lesson_status, cmi.core.exit], ['22', 'failed', ''], lancement);
          } else {
            assert.deepEqual([cmi.score.raw, cmi.completion_status, cmi.success_status, cmi.exit], ['22', 'completed', 'failed', 'normal'], lancement);
          }
          assert.deepEqual(await q.refus(), [], lancement);
        });
      }
    });
  }

  test('un média devenu illisible entre la préparation et l’écriture est signalé, le paquet écrit sans lui', async () => {
    const zip = join(essai.dossier, 'sans-son.zip');
    const son = join(cours, 'sounds', 'ecoute.wav');
    const hp2 = creerHp({
      invoquer: (nom, args) => {
        if (nom === 'kozt_ecrire_paquet') rmSync(son);
        return essai.appeler(nom, args);
      },
      moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {},
    });
    essai.dialogue(zip);
    const r = await hp2.kozt.scorm(unite, '1.2');
    writeFileSync(son, wavSinus(0.2));
    assert.deepEqual([r.medias, r.avertissements], [0, [{ fichier: son, raison: 'media-introuvable' }]]);
    const noms = spawnSync('/usr/bin/python3', ['-c', 'import sys, zipfile; print(",".join(zipfile.ZipFile(sys.argv[1]).namelist()))', zip], { encoding: 'utf8' });
    assert.equal(noms.stdout.trim(), 'imsmanifest.xml,q1.htm,d/q2.htm,ecoute.htm');
  });
});

test('un paquet que le disque refuse en cours d’écriture ne laisse rien sous le nom choisi, l’ancien paquet intact', { skip: absent }, async () => {
  // the program's files cannot grow past 512 KiB: the package of a unit
  // citing a medium of 1 MiB fails while its media are copied
  const essai = new EssaiNatif({ limiteFichiersKo: 512 });
  try {
    const cours = join(essai.dossier, 'cours');
    mkdirSync(join(cours, 'sounds'), { recursive: true });
    writeFileSync(join(cours, 'ecoute.jqz'), corpus('quiz-ecoute.jqz'));
    writeFileSync(join(cours, 'sounds', 'ecoute.wav'), Buffer.alloc(1 << 20, 7));
    const ancien = Buffer.from('PK\u0005\u0006ancien paquet');
    const zip = join(cours, 'unite.zip');
    writeFileSync(zip, ancien);
    const hp = creerHp({ invoquer: (nom, args) => essai.appeler(nom, args), moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {} });
    essai.dialogue([join(cours, 'ecoute.jqz')]);
    const unite = await hp.kozt.nouveau();
    unite.exercices = await hp.kozt.choisirExercices();
    essai.dialogue(zip);
    await assert.rejects(hp.kozt.scorm(unite, '1.2'), (e) => e === 'File too large');
    assert.deepEqual(readFileSync(zip), ancien);
    assert.deepEqual(readdirSync(cours).sort(), ['ecoute.jqz', 'sounds', 'unite.zip']);
    // the program is still there: a package that fits is written
    writeFileSync(join(cours, 'sounds', 'ecoute.wav'), wavSinus(0.2));
    essai.dialogue(zip);
    const r = await hp.kozt.scorm(unite, '1.2');
    assert.equal(r.medias, 1);
    const t = spawnSync('unzip', ['-tq', zip], { encoding: 'utf8' });
    assert.equal(t.status, 0, t.stdout + t.stderr);
  } finally {
    await essai.fermer();
  }
});
