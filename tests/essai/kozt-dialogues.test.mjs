// The unit window's four dialogs through build/qb-essai (the real router,
// scripted answers): what each dialog shows (kind, title, filters, start
// folder, proposed name), what a cancel answers, which chosen paths come
// back, and what the answer opens to the file guard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, realpathSync, writeFileSync, existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { EXTENSIONS_UNITE } from '../../moteur/catalogue.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const b64 = (t) => Buffer.from(t).toString('base64');

/** A qb-essai over a folder holding `fichiers` (relative path -> text); answers each dialog from `reponses`. */
async function avecEssai(fichiers, corps) {
  let racine;
  const essai = new EssaiNatif({
    preparer(dossier) {
      racine = realpathSync(dossier);
      for (const [c, t] of Object.entries(fichiers)) {
        mkdirSync(dirname(join(racine, c)), { recursive: true });
        writeFileSync(join(racine, c), t);
      }
    },
  });
  const ouverts = [];
  const reponses = [];
  essai.surEvenement((e) => {
    const d = e?.dialogue_ouvert;
    if (!d) return;
    ouverts.push(d);
    essai.dialogue(reponses.length ? reponses.shift() : null);
  });
  /** One call whose dialogs get `r` in turn: { valeur } or { erreur }, and the dialogs it opened. */
  const appeler = async (nom, args, r = []) => {
    reponses.push(...r);
    const avant = ouverts.length;
    const issue = await essai.appeler(nom, args).then((valeur) => ({ valeur }), (erreur) => ({ erreur }));
    return { ...issue, dialogues: ouverts.slice(avant) };
  };
  try {
    await corps({ racine, appeler });
  } finally {
    await essai.fermer();
  }
}

test('dialogues des unités : réglages, annulation, chemins gardés', { skip: absent }, async () => {
  await avecEssai({ 'u/a.jqz': 'a', 'u/Quiz.JQZ': 'q', 'u/o.jsk': 'o', 'u/notes.txt': 'n', 'u/u.qbu': 'u' }, async ({ racine, appeler }) => {
    const u = join(racine, 'u');
    const cas = [
      ['kozt_choisir_unite', undefined, [null], { valeur: null },
        [{ genre: 'ouvrir', titre: 'Ouvrir une unité', filtres: [{ nom: 'Unités The Kozt et Hot Potatoes (*.qbu, *.jms)', extensions: ['qbu', 'jms'] }] }]],
      ['kozt_choisir_unite', undefined, [join(u, 'u.qbu')], { valeur: join(u, 'u.qbu') }, 1],
      ['kozt_choisir_exercices', undefined, [null], { valeur: [] },
        [{ genre: 'plusieurs', titre: 'Ajouter des exercices', filtres: [{ nom: 'Exercices Hot Potatoes', extensions: EXTENSIONS_UNITE }] }]],
      ['kozt_choisir_exercices', undefined, [[join(u, 'o.jsk'), join(u, 'notes.txt'), join(u, 'Quiz.JQZ'), join(u, 'a.jqz')]],
        { valeur: [join(u, 'Quiz.JQZ'), join(u, 'a.jqz')] }, 1],
      // a wrong extension fails before any dialog
      ['kozt_choisir_sortie', { defautNom: 'u.QBU', dossier: null, ext: 'QBU', filtre: 'Unité' }, [], { erreur: 'extension non permise' }, []],
      ['kozt_choisir_sortie', { defautNom: 'u.odt', dossier: u, ext: 'odt', filtre: 'Texte' }, [], { erreur: 'extension non permise' }, []],
      ['kozt_choisir_sortie', { defautNom: 'Unité 3.qbu', dossier: u, ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' }, [null], { valeur: null },
        [{ genre: 'enregistrer', titre: 'Enregistrer l\'unité', filtres: [{ nom: 'Unité The Kozt (*.qbu)', extensions: ['qbu'] }], nom_propose: 'Unité 3.qbu', dossier: u }]],
      ['kozt_choisir_sortie', { defautNom: 'p.zip', dossier: join(racine, 'parti'), ext: 'zip', filtre: 'Package SCORM (*.zip)' },
        [join(u, 'p.zip')], { valeur: join(u, 'p.zip') },
        [{ genre: 'enregistrer', titre: 'Enregistrer le paquet SCORM', filtres: [{ nom: 'Package SCORM (*.zip)', extensions: ['zip'] }], nom_propose: 'p.zip' }]],
      ['kozt_choisir_dossier', { suggestion: join(u, 'Unité (pages)') }, [null], { valeur: null },
        [{ genre: 'dossier', titre: 'Choisissez le dossier qui contiendra la nouvelle unité', filtres: [], dossier: u }]],
      ['kozt_choisir_dossier', { suggestion: '' }, [null], { valeur: null },
        [{ genre: 'dossier', titre: 'Choisissez le dossier qui contiendra la nouvelle unité', filtres: [] }]],
    ];
    for (const [nom, args, reponses, attendu, dialogues] of cas) {
      const r = await appeler(nom, args, reponses);
      const etiquette = `${nom} ${JSON.stringify(args ?? null)} ${JSON.stringify(reponses)}`;
      assert.deepEqual({ valeur: r.valeur, erreur: r.erreur }, { valeur: attendu.valeur, erreur: attendu.erreur }, etiquette);
      if (Array.isArray(dialogues)) assert.deepEqual(r.dialogues, dialogues, etiquette);
      else assert.equal(r.dialogues.length, dialogues, etiquette);
    }
    // the chosen exercises are in play, the dropped files are not
    assert.equal((await appeler('kozt_lire', { chemin: join(u, 'Quiz.JQZ') })).valeur, b64('q'));
    assert.equal((await appeler('kozt_lire', { chemin: join(u, 'o.jsk') })).erreur, 'fichier non autorisé : o.jsk');
    assert.equal((await appeler('kozt_lire', { chemin: join(u, 'notes.txt') })).erreur, 'fichier non autorisé : notes.txt');
    // the unit file and the output file joined the general allow-list
    assert.equal((await appeler('lire_base64', { chemin: join(u, 'u.qbu') })).valeur, b64('u'));
    const ecrit = await appeler('ecrire_fichier', {
      chemin: join(u, 'p.zip'), contenuB64: b64('PK'), defautNom: 'p.zip', filtre: 'zip', ext: 'zip', sous: false,
    });
    assert.deepEqual([ecrit.valeur, ecrit.dialogues], [join(u, 'p.zip'), []]);
    const recents = (await appeler('recents_lire')).valeur;
    assert.deepEqual(recents.map((e) => [e.chemin, e.type]), [[join(u, 'u.qbu'), 'kozt']]);
  });
});

test('nouveau dossier de pages : nom libre suivant, jamais « . » ni « .. », écrivable aussitôt, créé à la première page',
  { skip: absent }, async () => {
    await avecEssai({ 'sorties/nom/index.htm': 'ancienne', 'sorties/nom 2': 'un fichier', 'sorties/unite/x': 'x' }, async ({ racine, appeler }) => {
      const sorties = join(racine, 'sorties');
      const cas = [
        [join(racine, 'ailleurs', 'nom'), join(sorties, 'nom 3')],
        [join(racine, 'ailleurs', 'libre'), join(sorties, 'libre')],
        ['', join(sorties, 'unite 2')],
        [`${racine}/x/..`, join(sorties, 'unite 2')],
        ['..', join(sorties, 'unite 2')],
        [`${racine}/x/.`, join(sorties, 'unite 2')],
        [`${join(racine, 'x', 'a')}\u0001b`, join(sorties, 'a_b')],
      ];
      for (const [suggestion, attendu] of cas) {
        const r = await appeler('kozt_choisir_dossier', { suggestion }, [sorties]);
        assert.equal(r.valeur, attendu, JSON.stringify(suggestion));
        assert.equal(existsSync(attendu), false, 'not made by the dialog');
      }
      const page = join(sorties, 'nom 3', 'index.htm');
      assert.equal((await appeler('kozt_ecrire', { chemin: page, contenuB64: b64('<p>3</p>'), media: false })).valeur, true);
      assert.equal(readFileSync(page, 'utf8'), '<p>3</p>');
      // the taken folder of the same name is no unit folder
      const autre = await appeler('kozt_ecrire', { chemin: join(sorties, 'nom', 'index.htm'), contenuB64: b64('x'), media: false });
      assert.equal(autre.erreur, 'écriture non autorisée : index.htm');
      assert.equal(readFileSync(join(sorties, 'nom', 'index.htm'), 'utf8'), 'ancienne');
      // a chosen folder with ".." in it
      const refus = await appeler('kozt_choisir_dossier', { suggestion: 'z' }, [`${sorties}/../sorties`]);
      assert.equal(refus.erreur, 'dossier refusé');
    });
  });
