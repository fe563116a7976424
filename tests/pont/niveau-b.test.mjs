// Level B: a page's hp calls reach the real command router (qb-essai) with
// scripted dialogs, against a private temporary folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync, mkdirSync, readFileSync, existsSync, realpathSync } from 'node:fs';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import { preparer } from './commun.mjs';
import { avecPage } from '../outils/navigateur.mjs';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { creerLangue } from '../../pages/interface/langue.js';
import { messageCreation, messageScorm } from '../../outils/kozt/editeur/regles.js';
import { printVersions } from '../../outils/jmm/editeur/fiche.js';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

let env;
before(async () => { if (!absent) env = await preparer(); });
after(() => env?.fermer());

async function avecEssai(url, corps) {
  const essai = new EssaiNatif();
  try {
    return await avecPage(env.navigateur, { url, natif: 'B', essai }, ({ page }) => corps(page, essai));
  } finally {
    await essai.fermer();
  }
}

test('hp atteint le vrai routeur : boîtes scriptées, fenêtre ouverte, refus du natif', { skip: absent }, async () => {
  await avecEssai(env.reelle, async (page, essai) => {
    // a confirmation box answered by the script
    essai.dialogue({ standard: 'oui' });
    assert.equal(await page.evaluate(() => hp.confirmer('Continuer ?', { defautOui: true })), true);
    const [boite] = essai.evenementsDe('dialogue_ouvert');
    assert.equal(boite.genre, 'message');
    assert.equal(boite.texte, 'Continuer ?');

    // an info box resolves once it is closed
    essai.dialogue(null);
    assert.equal(await page.evaluate(() => hp.info('Bonjour')), true);

    // an editor window opens on its page
    await page.evaluate(() => hp.ouvrirEditeur('kozt'));
    const fenetres = essai.evenementsDe('fenetre_creee');
    assert.equal(fenetres.at(-1).page, 'editeur-kozt.html');

    // the title and the modified flag of the calling window
    await page.evaluate(() => hp.titre('Mon exercice'));
    assert.deepEqual(essai.evenementsDe('titre').at(-1), { fenetre: 'main', titre: 'Mon exercice' });

    // a file that was never chosen is refused by the allow-list, and hp.lire says so
    const fichier = join(essai.dossier, 'tmp', 'exo.jqz');
    writeFileSync(fichier, 'x');
    const lu = await page.evaluate((c) => hp.lire('jquiz', c), fichier);
    assert.match(lu.erreur, /^Impossible d'ouvrir « exo\.jqz » : .*fichier non choisi dans Quillamberton/);
    assert.equal(await page.evaluate((c) => hp.jmmChargerImage(c, 'plan.png'), fichier), null);

    // the router's own refusals reach the page as plain texts
    const refus = await page.evaluate(async () => {
      const inconnu = await window.__QB_NATIF.invoke('Titre', { titre: 'x' }).then(() => null, (e) => e);
      const essaiSeul = await window.__QB_NATIF.invoke('essai_demander_fermeture').then(() => null, (e) => e);
      return { inconnu, essaiSeul };
    });
    assert.equal(typeof refus.inconnu, 'string');
    assert.match(refus.inconnu, /Titre/);
    assert.equal(refus.essaiSeul, 'réservé aux essais');
  });
});

test('coller depuis le presse-papiers du natif, au curseur du champ', { skip: absent }, async () => {
  await avecEssai(env.factice, async (page, essai) => {
    essai.envoyer({ presse_papiers: 'collé du natif' });
    await page.evaluate(() => { const z = document.getElementById('zone'); z.focus(); z.setSelectionRange(3, 3); });
    await page.evaluate(() => window.__pontEssai.declencher({ role: 'paste', label: 'Coller' }));
    assert.equal(await page.evaluate(() => document.getElementById('zone').value), 'abccollé du natif');
  });
});

test('une fenêtre ouverte par le natif sur un fichier : scripts d’initialisation, rechargement avec f, lecture permise', { skip: absent }, async () => {
  // the file named on the command line, and the user's settings file in the data folder
  const fichierDe = (dossier) => join(dossier, 'tmp', 'mon exo.jqz');
  const essai = new EssaiNatif({
    args: (dossier) => [fichierDe(dossier)],
    preparer(dossier) {
      writeFileSync(fichierDe(dossier), '<?xml version="1.0"?><hotpot-jquiz-file/>');
      mkdirSync(join(dossier, 'config', 'Quillamberton'), { recursive: true });
      writeFileSync(join(dossier, 'config', 'Quillamberton', 'virudiv8.cfg'),
        '<?xml version="1.0" encoding="ISO-8859-1"?><hotpot-config-file><global><check-caption>Voir</check-caption></global></hotpot-config-file>');
    },
  });
  const fichier = fichierDe(essai.dossier);
  try {
    // the start-up task opens the file's editor after its delay
    essai.envoyer({ attendre: 800 });
    const fenetre = await essai.attendreEvenement('fenetre_creee', (f) => f.page === 'editeur-jquiz.html');
    await avecPage(env.navigateur, { url: env.reelle, natif: 'B', essai, fenetre: fenetre.label, scripts: fenetre.scripts }, async ({ page }) => {
      await page.waitForFunction(() => new URLSearchParams(location.search).get('f') !== null);
      await page.waitForFunction(() => window.hp !== undefined);
      const r = await page.evaluate(async () => {
        const f = new URLSearchParams(location.search).get('f');
        return {
          f,
          existe: await hp.existe(f),
          lu: await hp.lire('jquiz', f),
          reglage: qbMoteur.Defauts.modeleGlobalDefaut()['check-caption'],
        };
      });
      assert.equal(r.f, fichier);
      assert.equal(r.existe, true);
      assert.ok(!r.lu.erreur || !/non choisi/.test(r.lu.erreur), r.lu.erreur);
      assert.equal(r.reglage, 'Voir');
      await page.evaluate(() => hp.titre('mon exo'));
      assert.deepEqual(essai.evenementsDe('titre').at(-1), { fenetre: fenetre.label, titre: 'mon exo' });
    });
  } finally {
    await essai.fermer();
  }
});

test('une unité du Masher déplacée avec ses exercices s’ouvre sur le vrai routeur, se lit et s’enregistre en .qbu', { skip: absent }, async () => {
  await avecEssai(env.reelle, async (page, essai) => {
    // a unit made on another computer, moved here with its exercises
    const cle = join(essai.dossier, 'tmp', 'cle');
    mkdirSync(join(cle, 'verbes'), { recursive: true });
    const { TYPES } = await import('../../moteur/registre.mjs');
    const quiz = TYPES.jquiz.modeleVide();
    quiz.titre = 'Le présent';
    writeFileSync(join(cle, 'verbes', 'present.jqz'), TYPES.jquiz.ecrire(quiz));
    writeFileSync(join(cle, 'notes.txt'), 'pas un exercice');
    writeFileSync(join(cle, 'unite.jms'), `<?xml version="1.0"?><hotpot-masher-file><unit-title>Verbes</unit-title>
<output-folder>C:\\Users\\prof\\Unite</output-folder><hotpot-file-list>
<hotpot-file><data-file-name>C:\\Users\\prof\\Unite\\verbes\\present.jqz</data-file-name></hotpot-file>
<hotpot-file><data-file-name>C:\\Users\\prof\\Unite\\perdu.jcl</data-file-name></hotpot-file>
</hotpot-file-list></hotpot-masher-file>`);
    const qbu = join(cle, 'unite.qbu');
    for (const reponse of [join(cle, 'unite.jms'), qbu, qbu]) essai.dialogue(reponse);
    const r = await page.evaluate(async () => {
      const o = await hp.kozt.ouvrir();
      const infos = await hp.kozt.infos(o.unite);
      const refus = await hp.kozt.enregistrer(o.unite, false);
      const enregistre = await hp.kozt.enregistrer({ ...o.unite, exercices: o.unite.exercices.slice(0, 1) }, false);
      await hp.kozt.nouveau();
      const relu = await hp.kozt.ouvrir(enregistre.chemin);
      return { o: { ...o, unite: o.unite.exercices }, infos, refus, enregistre, relu: relu.unite.exercices.map((e) => e.fichier) };
    });
    assert.deepEqual(r.o.unite.map((e) => e.fichier), [join(cle, 'verbes', 'present.jqz'), 'C:\\Users\\prof\\Unite\\perdu.jcl']);
    assert.deepEqual(r.o.deplaces, [{ fichier: join(cle, 'verbes', 'present.jqz'), ancien: 'C:\\Users\\prof\\Unite\\verbes\\present.jqz' }]);
    assert.deepEqual(r.o.introuvables, ['C:\\Users\\prof\\Unite\\perdu.jcl']);
    assert.equal(r.o.racine, join(cle, 'verbes'));
    // the exercise found on disk came into play: its title is read
    assert.deepEqual(r.infos.map((i) => [i.titreExercice, i.type, i.erreur]), [['Le présent', 'jquiz', ''], ['', null, 'introuvable']]);
    // the exercise left on the other computer cannot be written into the file
    assert.deepEqual(r.refus, { refuses: [{ fichier: 'C:\\Users\\prof\\Unite\\perdu.jcl', raison: 'autre-disque' }] });
    assert.deepEqual(r.enregistre, { chemin: qbu });
    const ecrit = readFileSync(qbu, 'utf8');
    assert.match(ecrit, /^<!-- variante: qbu -->\n/);
    assert.deepEqual(JSON.parse(ecrit.slice(ecrit.indexOf('{'))).exercices, [{ fichier: 'verbes/present.jqz', titre: '' }]);
    assert.deepEqual(r.relu, [join(cle, 'verbes', 'present.jqz')]);
  });
});

test('hp.kozt dans une page : une unité ouverte, simulée, créée dans un nouveau dossier avec son média, puis empaquetée en flux', { skip: absent }, async () => {
  await avecEssai(env.reelle, async (page, essai) => {
    const cours = join(essai.dossier, 'tmp', 'cours');
    mkdirSync(join(cours, 'sounds'), { recursive: true });
    mkdirSync(join(cours, 'd'), { recursive: true });
    const corpus = (nom) => readFileSync(new URL(`../corpus/pages/${nom}`, import.meta.url));
    writeFileSync(join(cours, 'ecoute.jqz'), corpus('quiz-ecoute.jqz'));
    writeFileSync(join(cours, 'sounds', 'ecoute.wav'), 'RIFF son');
    writeFileSync(join(cours, 'd', 'b.jqz'), corpus('quiz.jqz'));
    writeFileSync(join(cours, 'index.htm'), 'ancien sommaire');
    const qbu = join(cours, 'unite.qbu');
    writeFileSync(qbu, '<!-- variante: qbu -->\n{"titre": "Verbes", "exercices": [{"fichier": "ecoute.jqz", "titre": "Écoute"}, {"fichier": "d/b.jqz", "titre": ""}]}\n');
    const sorties = join(essai.dossier, 'tmp', 'sorties');
    mkdirSync(sorties);
    const zip = join(cours, 'Verbes.zip');
    for (const reponse of [qbu, sorties, zip]) essai.dialogue(reponse);
    const r = await page.evaluate(async () => {
      const o = await hp.kozt.ouvrir();
      const simulation = await hp.kozt.creer(o.unite, { simulation: true });
      const dossier = await hp.kozt.choisirDossier(simulation.dossierSuggere);
      const cree = await hp.kozt.creer(o.unite, { dossierSortie: dossier });
      const paquet = await hp.kozt.scorm(o.unite, '1.2');
      return { simulation, dossier, cree, paquet };
    });
    assert.deepEqual(r.simulation.ecraseront, [join(cours, 'index.htm')]);
    assert.equal(r.simulation.dossierSuggere, join(essai.dossier, 'tmp', 'Verbes (pages)'));
    assert.equal(r.dossier, join(sorties, 'Verbes (pages)'));
    assert.deepEqual(r.cree, {
      ecrits: ['ecoute.htm', 'd/b.htm', 'index.htm'].map((n) => join(r.dossier, n)), ecrases: [], medias: 1, avertissements: [],
    });
    assert.equal(readFileSync(join(r.dossier, 'sounds', 'ecoute.wav'), 'utf8'), 'RIFF son');
    assert.match(readFileSync(join(r.dossier, 'd', 'b.htm'), 'utf8'), /var QBU = \{"pages":\[\{"page":"ecoute.htm","titre":"Écoute"\}/);
    assert.equal(readFileSync(join(cours, 'index.htm'), 'utf8'), 'ancien sommaire');
    assert.deepEqual(r.paquet, { nom: 'Verbes.zip', chemin: zip, medias: 1, avertissements: [] });
    const noms = spawnSync('/usr/bin/python3', ['-c', 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; print(",".join(z.namelist()))', zip], { encoding: 'utf8' });
    assert.equal(noms.stdout.trim(), 'imsmanifest.xml,ecoute.htm,d/b.htm,sounds/ecoute.wav', noms.stderr);
  });
});

// The teacher's interface in English: the native side reads it from
// langue.txt, the unit window's texts from its dictionary.
const TEn = creerLangue({
  __QB_LANGUE_NATIVE: 'en', localStorage: null,
  QB_DICTIONNAIRES: { en: JSON.parse(readFileSync(new URL('../../pages/interface/dictionnaires/en.json', import.meta.url), 'utf8')) },
}).T;

/**
 * Runs `appel` and closes each message box that opens meanwhile; answers
 * the call's answer and the boxes' texts.
 */
async function avecBoites(essai, appel) {
  const boites = [];
  const arreter = essai.surEvenement((e) => {
    const d = e?.dialogue_ouvert;
    if (d?.genre !== 'message') return;
    boites.push(d.texte);
    essai.dialogue(null);
  });
  try {
    return { reponse: await appel(), boites };
  } finally {
    arreter();
  }
}

test('un son ou une image cité qui a quitté sa place est nommé, dans la langue de l’interface, sur chaque chemin ; ce qui est fait l’est quand même', { skip: absent }, async () => {
  const corpus = (nom) => readFileSync(new URL(`../corpus/pages/${nom}`, import.meta.url));
  const essai = new EssaiNatif({
    preparer(dossier) {
      mkdirSync(join(dossier, 'config', 'Quillamberton'), { recursive: true });
      writeFileSync(join(dossier, 'config', 'Quillamberton', 'langue.txt'), 'en');
    },
  });
  const racine = realpathSync(join(essai.dossier, 'tmp'));
  // "{name} : file not found ({source})", the one line of every path
  const ligne = (source) => `${source.slice(source.lastIndexOf('/') + 1)} : file not found (${source})`;
  // a folder of the row: a QQuiz exercise that plays sounds/ecoute.wav, a
  // QMap exercise on carte.png and a unit of the QMap one; neither medium is there
  const dossierDe = (nom) => {
    const d = join(racine, nom);
    mkdirSync(join(d, 'sortie'), { recursive: true });
    writeFileSync(join(d, 'ecoute.jqz'), corpus('quiz-ecoute.jqz'));
    writeFileSync(join(d, 'carte.jmt'), corpus('jmm.jmt'));
    writeFileSync(join(d, 'unite.qbu'), '<!-- variante: qbu -->\n{"titre": "Carte", "exercices": [{"fichier": "carte.jmt", "titre": ""}]}\n');
    return d;
  };
  const ouvrirExercice = async (page, type, chemin) => {
    essai.dialogue(chemin);
    return page.evaluate((t) => hp.ouvrir(t), type);
  };
  const ouvrirUnite = async (page, d) => {
    essai.dialogue(join(d, 'unite.qbu'));
    return (await page.evaluate(() => hp.kozt.ouvrir())).unite;
  };
  const cas = [
    {
      nom: 'la page de l’exercice',
      async faire(page, d) {
        const o = await ouvrirExercice(page, 'jquiz', join(d, 'ecoute.jqz'));
        essai.dialogue(join(d, 'sortie', 'ecoute.htm'));
        const { reponse, boites } = await avecBoites(essai, () => page.evaluate((x) => hp.creerPage('jquiz', x.modele, x.chemin), o));
        return { fait: reponse, dit: boites };
      },
      fait: (d) => join(d, 'sortie', 'ecoute.htm'),
      dit: (d) => [`The page has been created, but some sounds or pictures could not be copied next to it:\n\n${ligne(join(d, 'sounds', 'ecoute.wav'))}`],
    },
    {
      nom: 'le paquet SCORM de l’exercice',
      async faire(page, d) {
        const o = await ouvrirExercice(page, 'jquiz', join(d, 'ecoute.jqz'));
        essai.dialogue(join(d, 'sortie', 'ecoute.zip'));
        const { reponse, boites } = await avecBoites(essai, () => page.evaluate((x) => hp.exporterScorm('jquiz', x.modele, x.chemin, '1.2'), o));
        return { fait: reponse, dit: boites };
      },
      fait: (d) => join(d, 'sortie', 'ecoute.zip'),
      dit: (d) => [`The SCORM archive was created, but some sounds or images could not be added to it:\n\n${ligne(join(d, 'sounds', 'ecoute.wav'))}`],
    },
    {
      nom: 'la fiche papier de QMap',
      async faire(page, d) {
        const o = await ouvrirExercice(page, 'jmm', join(d, 'carte.jmt'));
        // the sheet as the editor builds it from the exercise read (its picture not found)
        const modeles = await printVersions(o.modele, 1, { T: TEn });
        const options = { format: 'odt', answerKey: 'none', header: false, fontSize: 'normal', dys: false, apercu: false, versions: 1 };
        essai.dialogue(join(d, 'sortie', 'carte.odt'));
        const { reponse, boites } = await avecBoites(essai, () => page.evaluate((x) => hp.exportPapier(x.modeles, x.options, { chemin: x.chemin }), { modeles, options, chemin: o.chemin }));
        return { fait: reponse, dit: boites };
      },
      fait: (d) => join(d, 'sortie', 'carte.odt'),
      dit: (d) => [`The worksheet has been created, but some pictures could not be put in it:\n\n${ligne(join(d, 'carte.png'))}`],
    },
    {
      nom: 'l’unité dans un nouveau dossier',
      async faire(page, d) {
        const unite = await ouvrirUnite(page, d);
        essai.dialogue(join(d, 'sortie'));
        const r = await page.evaluate(async (u) => {
          const dossier = await hp.kozt.choisirDossier('Carte (pages)');
          return hp.kozt.creer(u, { dossierSortie: dossier });
        }, unite);
        return { fait: r.ecrits[0], dit: messageCreation(r, TEn) };
      },
      fait: (d) => join(d, 'sortie', 'Carte (pages)', 'carte.htm'),
      dit: (d) => ({ genre: 'avert', titre: 'Unit created: 2 file(s) written.', liste: [ligne(join(d, 'carte.png'))] }),
    },
    {
      nom: 'l’unité sur place (« Remplacer ces pages »)',
      async faire(page, d) {
        writeFileSync(join(d, 'carte.htm'), 'page d’avant');
        const unite = await ouvrirUnite(page, d);
        const r = await page.evaluate((u) => hp.kozt.creer(u, {}), unite);
        return { fait: r.ecrits[0], dit: messageCreation(r, TEn) };
      },
      fait: (d) => join(d, 'carte.htm'),
      dit: (d) => ({ genre: 'avert', titre: 'Unit created: 2 file(s) written. 1 page(s) replaced.', liste: [ligne(join(d, 'carte.png'))] }),
    },
    {
      nom: 'le paquet SCORM de l’unité',
      async faire(page, d) {
        const unite = await ouvrirUnite(page, d);
        essai.dialogue(join(d, 'sortie', 'Carte.zip'));
        const r = await page.evaluate((u) => hp.kozt.scorm(u, '1.2'), unite);
        return { fait: r.chemin, dit: messageScorm(r, TEn) };
      },
      fait: (d) => join(d, 'sortie', 'Carte.zip'),
      dit: (d) => ({ genre: 'avert', titre: 'SCORM package created: Carte.zip', liste: [ligne(join(d, 'carte.png'))] }),
    },
  ];
  try {
    await avecPage(env.navigateur, { url: env.reelle, natif: 'B', essai }, async ({ page }) => {
      for (const [i, c] of cas.entries()) {
        const d = dossierDe(`cas-${i}`);
        const r = await c.faire(page, d);
        assert.equal(r.fait, c.fait(d), c.nom);
        assert.ok(existsSync(r.fait), c.nom);
        assert.deepEqual(r.dit, c.dit(d), c.nom);
      }
    });
  } finally {
    await essai.fermer();
  }
});
