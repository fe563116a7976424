// The real bundle (engine + bridge) over the level-A stand-in: an exercise
// goes through hp from an empty model to its file and is read back, with
// the real tools; the engine's command line makes the pages the program makes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { preparer } from './commun.mjs';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { cas } from '../formats/corpus.mjs';
import { DOSSIER_PAGES } from '../outils/corpus-pages.mjs';
import { FORMES } from '../outils/pages-jmatch.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

test('enregistrer puis lire un QQuiz, créer sa page ; une page que le moteur ne sait pas faire rejette sans rien écrire', async () => {
  const r = await env.avecPage(env.reelle, { natif: 'A' }, (page) => page.evaluate(async () => {
    const e = window.__qbEssai;
    const m = await hp.modeleVide('jquiz');
    m.titre = 'Verbes: passé?';
    e.dialogues.push('C:\\cours\\Verbes_ passé_.jqz');
    const chemin = await hp.enregistrer('jquiz', m, null, false);
    const envoi = e.appels.find((a) => a.nom === 'ecrire_fichier').args;
    const lu = await hp.lire('jquiz', chemin);
    const creer = async (modele) => {
      let rejet = null;
      const avant = e.appels.length;
      try { await hp.creerPage('jquiz', modele, chemin); } catch (err) { rejet = String(err?.message ?? err); }
      const ecrites = e.appels.slice(avant).filter((a) => a.nom === 'ecrire_page');
      return { rejet, ecriture: ecrites.length, pageEcrite: ecrites[0]?.args.html ?? null };
    };
    return {
      chemin, defautNom: envoi.defautNom, filtre: envoi.filtre, ext: envoi.ext,
      debut: atob(envoi.contenuB64).slice(0, 120),
      titreRelu: lu.modele?.titre, erreurLue: lu.erreur,
      page: await creer(lu.modele),
      // A model that no editor makes: the page cannot be made.
      casse: await creer({ ...lu.modele, questions: 42 }),
    };
  }));
  assert.equal(r.erreurLue, undefined);
  assert.equal(r.chemin, 'C:\\cours\\Verbes_ passé_.jqz');
  assert.equal(r.defautNom, 'Verbes_ passé_.jqz');
  assert.equal(r.filtre, 'Fichiers QQuiz (*.jqz)');
  assert.equal(r.ext, 'jqz');
  assert.match(r.debut, /hotpot-jquiz-file/);
  assert.equal(r.titreRelu, 'Verbes: passé?');
  assert.equal(r.page.rejet, null);
  assert.equal(r.page.ecriture, 1);
  assert.match(r.page.pageEcrite, /<title>Verbes: passé\?<\/title>/);
  assert.match(r.page.pageEcrite, /function CheckMCAnswer/);
  // A page that cannot be made fails loudly and asks nothing of the native side.
  assert.notEqual(r.casse.rejet, null);
  assert.equal(r.casse.ecriture, 0);
});

test('ouvrirFichier type le fichier par son extension et son repère QMap, et n’ouvre pas un fichier illisible', async () => {
  const r = await env.avecPage(env.reelle, { natif: 'A' }, (page) => page.evaluate(async () => {
    const e = window.__qbEssai;
    const jmm = await hp.modeleVide('jmm');
    const octets = qbMoteur.TYPES.jmm.ecrire(jmm);
    e.fichiers['/d/carte.JMT'] = qbMoteur.Buffer.from(octets).toString('base64');
    e.dialogues.push('/d/carte.JMT');
    e.appels.length = 0;
    await hp.ouvrirFichier();
    const bonne = e.appels.map((a) => [a.nom, a.args]);
    // a broken file of a known extension: no window, the reason in the interface's words
    e.fichiers['/d/casse.jcl'] = btoa('<?xml version="1.0"?><hotpot-jcloze-file><data>');
    e.dialogues.push('/d/casse.jcl');
    e.appels.length = 0;
    await hp.ouvrirFichier();
    return { bonne, casse: e.appels.map((a) => [a.nom, a.args]) };
  }));
  assert.deepEqual(r.bonne.at(-1), ['ouvrir_editeur_fichier', { typeExo: 'jmm', chemin: '/d/carte.JMT' }]);
  assert.equal(r.casse.some(([nom]) => nom === 'ouvrir_editeur_fichier'), false);
  const [nom, args] = r.casse.at(-1);
  assert.equal(nom, 'info');
  assert.match(args.texte, /^« casse\.jcl » n'est pas un exercice QCloze valide\.\n/);
});

test('la page que donne la ligne de commande est celle du programme, à l’octet près, ou le même refus', async () => {
  const OUTIL = fileURLToPath(new URL('../outils/moteur.mjs', import.meta.url));
  // every QMatch and QMap page form, and one file of each tool
  const fichiers = [
    ...FORMES.map((f) => `${DOSSIER_PAGES}${f}.jmt`),
    ...Object.keys(moteurPages.TYPES).map((t) => cas(t).find((c) => c.nom === (t === 'jmm' ? 'zones' : 'special')).fichier),
  ];
  const dossier = mkdtempSync(join(tmpdir(), 'qb-cli-page-'));
  try {
    // One run makes the pages of several files, in order, and stops at the
    // first it refuses (its text on standard error, no page written for
    // it): each run takes the files after the last refusal.
    const parLaLigne = {};
    for (let debut = 0; debut < fichiers.length;) {
      const reste = fichiers.slice(debut);
      const sortie = (i) => join(dossier, `${debut + i}.htm`);
      let erreur = null;
      try {
        await promisify(execFile)(process.execPath, [OUTIL, 'page', ...reste.flatMap((f, i) => [f, sortie(i)])]);
      } catch (e) {
        erreur = e.stderr.trim();
      }
      let faites = reste.findIndex((f, i) => !existsSync(sortie(i)));
      if (faites < 0) faites = reste.length - (erreur === null ? 0 : 1);
      for (let i = 0; i < faites; i++) parLaLigne[reste[i]] = { page: readFileSync(sortie(i), 'utf8') };
      if (faites < reste.length) parLaLigne[reste[faites]] = { erreur };
      debut += faites + 1;
    }
    const octets = Object.fromEntries(fichiers.map((f) => [f, readFileSync(f)]));
    const liste = fichiers.map((f) => [f, moteurPages.typeDuFichier(f, octets[f])]);
    const natifA = { fichiers: Object.fromEntries(fichiers.map((f) => [f, octets[f].toString('base64')])) };
    // (the command line makes its pages as a program that carries the speech recogniser)
    const parLeProgramme = await env.avecPage(env.reelle, { natif: 'A', natifA, scripts: ['window.__QB_RECONNAISSANCE = true;'] }, (page) => page.evaluate(async (l) => {
      const r = {};
      for (const [chemin, type] of l) {
        const lu = await hp.lire(type, chemin);
        try {
          r[chemin] = lu.erreur ? { erreur: lu.erreur } : { page: await hp.apercuHtml(type, lu.modele) };
        } catch (e) {
          r[chemin] = { erreur: e.message };
        }
      }
      return r;
    }, liste));
    assert.deepEqual(parLaLigne, parLeProgramme);
    // the program's page carries its look and the audio player
    assert.match(parLeProgramme[fichiers[0]].page, /<!-- Habillage /);
    assert.doesNotMatch(parLeProgramme[fichiers[0]].page, /<script src="player4\.js">/);
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
