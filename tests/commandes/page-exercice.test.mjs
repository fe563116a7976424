// Level B: the bridge saves an exercise through hp.enregistrer and creates
// its student page through hp.creerPage; the calls reach the real commands in
// qb-essai, whose save dialogs answer from the script, and both files land
// on disk with their media.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, realpathSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { pontFactice } from '../pont/hp-factice.mjs';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';

test('enregistrer puis créer la page : les deux fichiers et leurs médias sur le disque', { skip: absent }, async () => {
  const essai = new EssaiNatif();
  const { hp } = pontFactice({}, { invoke: (nom, args) => essai.appeler(nom, args) });
  try {
    const racine = realpathSync(essai.dossier);
    const exo = join(racine, 'exo');
    mkdirSync(join(exo, 'medias'), { recursive: true });
    mkdirSync(join(exo, 'images'), { recursive: true });
    mkdirSync(join(racine, 'pages'));
    writeFileSync(join(exo, 'medias', 'son.mp3'), 'son');
    writeFileSync(join(exo, 'images', 'a.png'), 'png');
    const modele = { titre: 'Essai', medias: [{ source: join(exo, 'medias', 'son.mp3'), nom: 'son.mp3' }] };

    // a new exercise: the save dialog chooses its path
    const cheminExo = join(exo, 'essai.jqz');
    essai.dialogue(cheminExo);
    const ecrit = await hp.enregistrer('jquiz', modele, null, false);
    assert.equal(ecrit, cheminExo);
    assert.equal(readFileSync(cheminExo, 'utf8'), 'jquiz:{"titre":"Essai"}');
    // its sound, lying in its folder, is copied beside it
    assert.equal(readFileSync(join(exo, 'sounds', 'son.mp3'), 'utf8'), 'son');
    const [dlgExo] = essai.evenementsDe('dialogue_ouvert');
    assert.equal(dlgExo.genre, 'enregistrer');
    assert.deepEqual(dlgExo.filtres, [{ nom: 'Fichiers QQuiz (*.jqz)', extensions: ['jqz'] }]);

    // saved again: in place, no dialog
    modele.titre = 'Essai 2';
    assert.equal(await hp.enregistrer('jquiz', modele, cheminExo, false), cheminExo);
    assert.equal(readFileSync(cheminExo, 'utf8'), 'jquiz:{"titre":"Essai 2"}');
    assert.equal(essai.evenementsDe('dialogue_ouvert').length, 1);

    // the page, in another folder: written, its media and cited picture beside it, opened
    const cheminPage = join(racine, 'pages', 'essai.htm');
    essai.dialogue(cheminPage);
    const page = await hp.creerPage('jquiz', modele, cheminExo);
    assert.equal(page, cheminPage);
    assert.match(readFileSync(cheminPage, 'utf8'), /<title>Essai 2<\/title>/);
    assert.equal(readFileSync(join(racine, 'pages', 'sounds', 'son.mp3'), 'utf8'), 'son');
    assert.equal(readFileSync(join(racine, 'pages', 'images', 'a.png'), 'utf8'), 'png');
    const dlgPage = essai.evenementsDe('dialogue_ouvert').at(-1);
    assert.equal(dlgPage.nom_propose, 'essai.htm');
    assert.equal(dlgPage.dossier, exo);
    assert.deepEqual(essai.evenementsDe('ouvre'), [pathToFileURL(cheminPage).href]);
    assert.equal(essai.evenementsDe('dialogue_ouvert').filter((d) => d.genre === 'message').length, 0);

    // cancelling the page dialog writes nothing
    essai.dialogue(null);
    assert.equal(await hp.creerPage('jquiz', modele, null), null);
    assert.equal(existsSync(join(racine, 'Essai_2.htm')), false);
  } finally {
    await essai.fermer();
  }
});
