// The real bundle (engine + bridge) over the level-A stand-in: an exercise
// goes through hp from an empty model to its file and is read back, with
// the real tools.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { preparer } from './commun.mjs';
import { ouvrirPage } from '../outils/navigateur.mjs';

let env;
let page;
before(async () => {
  env = await preparer();
  ({ page } = await ouvrirPage(env.navigateur, env.reelle, { natif: 'A' }));
});
after(() => env?.fermer());

test('enregistrer puis lire un QQuiz, créer sa page ; une page que le moteur ne sait pas faire rejette sans rien écrire', async () => {
  const r = await page.evaluate(async () => {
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
  });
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

test('ouvrirFichier type le fichier par son extension et son repère QMap', async () => {
  const r = await page.evaluate(async () => {
    const e = window.__qbEssai;
    e.dialogues.length = 0;
    const jmm = await hp.modeleVide('jmm');
    const octets = qbMoteur.TYPES.jmm.ecrire(jmm);
    e.fichiers['/d/carte.JMT'] = qbMoteur.Buffer.from(octets).toString('base64');
    e.dialogues.push('/d/carte.JMT');
    e.appels.length = 0;
    await hp.ouvrirFichier();
    return e.appels.map((a) => [a.nom, a.args]);
  });
  assert.deepEqual(r.at(-1), ['ouvrir_editeur_fichier', { typeExo: 'jmm', chemin: '/d/carte.JMT' }]);
});
