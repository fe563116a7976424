// The QSpeak editor's own rules under node: the defaults of every setting,
// the old engine value, the engine choice remembered for new exercises only,
// the visibility rules, the words box with its blank lines, the check
// before creating the page, and what a saved exercise reads back as.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as QS from '../../outils/jspeak/editeur/jspeak.js';
import { TYPES, Defauts } from '../../moteur/index.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const HOTE = QS.hote(Defauts.cfgParDefaut().global['formmail-url']);

test('réglages par défaut : chaque clé manquante complétée ; « partage » devient « adresse »', () => {
  assert.deepEqual(QS.PAR_DEFAUT, {
    instructions: 'Listen to each word or sentence, then repeat it.', niveau: 'normale', essais: '3', seuil: '85', texte: 'visible',
    echecs: '2', revelation: 'auto', envoi: '0', moteur: 'local', moteurUrl: '',
  });
  // the engine's empty exercise carries the same defaults
  assert.deepEqual(TYPES.jspeak.modeleVide().jsk, QS.PAR_DEFAUT);
  const cas = [
    [{}, { items: [], jsk: { ...QS.PAR_DEFAUT } }],
    [{ items: 'x', jsk: { niveau: 'souple', moteur: 'partage', essais: null } }, { items: [], jsk: { ...QS.PAR_DEFAUT, niveau: 'souple', moteur: 'adresse' } }],
    [{ items: ['a'], jsk: { autre: 'gardé' } }, { items: ['a'], jsk: { autre: 'gardé', ...QS.PAR_DEFAUT } }],
  ];
  for (const [m, attendu] of cas) assert.deepEqual(QS.preparer(m, { chemin: '/x.jsk' }), attendu, JSON.stringify(m));
});

test('choix du moteur retenu : pour un nouvel exercice seulement', () => {
  const memoire = { url: 'https://ecole.example/oral/', mode: 'adresse' };
  const cas = [
    // new: no path, no word
    [{ items: ['', ' '] }, null, memoire, 'adresse', 'https://ecole.example/oral/'],
    [{ items: [] }, null, { url: 'https://e.example/o/', mode: 'local' }, 'local', 'https://e.example/o/'],
    [{ items: [] }, null, { url: '', mode: 'adresse' }, 'local', ''],
    [{ items: [], jsk: { moteurUrl: '/deja/' } }, null, memoire, 'adresse', '/deja/'],
    // an opened file, or words already there: its own values
    [{ items: [] }, '/exos/a.jsk', memoire, 'local', ''],
    [{ items: ['bonjour'] }, null, memoire, 'local', ''],
  ];
  for (const [m, chemin, mem, moteur, url] of cas) {
    const { jsk } = QS.preparer(m, { chemin, memoire: mem });
    assert.deepEqual([jsk.moteur, jsk.moteurUrl], [moteur, url], JSON.stringify([m, chemin, mem]));
  }
});

test('visibilité : échecs, envoi, moteur local seulement quand le programme peut le copier, avis sans reconnaissance, réglages de la parole grisés pour une page d’écoute', () => {
  const m = (jsk) => ({ jsk: { ...QS.PAR_DEFAUT, ...jsk } });
  const avec = { sansReconnaissance: false, siteWeb: true, inactifs: false };
  const cas = [
    [m({}), true, true, { echecs: false, envoi: false, optionLocale: true, adresseMoteur: false, copieLocale: true, ...avec }, 'local'],
    [m({ texte: 'apres', envoi: '1', moteur: 'adresse' }), true, true, { echecs: true, envoi: true, optionLocale: true, adresseMoteur: true, copieLocale: false, ...avec }, 'adresse'],
    [m({ texte: 'cache' }), false, true, { echecs: false, envoi: false, optionLocale: false, adresseMoteur: true, copieLocale: false, ...avec }, 'adresse'],
    // no recogniser in the program: the notice; "local" copies nothing and needs no website;
    // a page for listening only, on which the settings of speaking cannot act
    [m({}), true, false, {
      echecs: false, envoi: false, optionLocale: true, adresseMoteur: false, copieLocale: false, sansReconnaissance: true, siteWeb: false, inactifs: true,
    }, 'local'],
    [m({ moteur: 'adresse' }), true, false, {
      echecs: false, envoi: false, optionLocale: true, adresseMoteur: true, copieLocale: false, sansReconnaissance: true, siteWeb: true, inactifs: true,
    }, 'adresse'],
    // an engine at an address a page may load from: speaking may happen there
    [m({ moteur: 'adresse', moteurUrl: 'https://ecole.example/oral/', envoi: '1' }), true, false, {
      echecs: false, envoi: true, optionLocale: true, adresseMoteur: true, copieLocale: false, sansReconnaissance: true, siteWeb: true, inactifs: false,
    }, 'adresse'],
    [m({ moteur: 'adresse', moteurUrl: 'http://ecole.example/oral/' }), true, false, {
      echecs: false, envoi: false, optionLocale: true, adresseMoteur: true, copieLocale: false, sansReconnaissance: true, siteWeb: true, inactifs: true,
    }, 'adresse'],
  ];
  for (const [modele, copie, reconnaissance, attendu, moteur] of cas) {
    assert.deepEqual(QS.visibilite(modele, copie, reconnaissance), attendu);
    assert.equal(modele.jsk.moteur, moteur);
  }
});

test('les lettres qui ne sont pas de l’anglais, ligne par ligne', () => {
  assert.deepEqual(QS.lettresHorsAnglais(['I get up at 7.', 'Café au lait, café noir', '', 'Straße', 'e\u0301te\u0301', "It's 12,000 — «ok»"]), [
    { ligne: 2, lettres: ['é'] }, { ligne: 4, lettres: ['ß'] }, { ligne: 5, lettres: ['é'] },
  ]);
  assert.equal(QS.avertissementLettres({ items: ['Hello', 'naive'] }, T), '');
  assert.equal(QS.avertissementLettres({ items: ['Hello', 'naïve', 'Où est la gare ?'] }, T),
    'Lettres qui ne sont pas de l’anglais : ligne 2 (ï), ligne 3 (ù). Les phrases sont lues et reconnues en anglais.');
  const sept = Array.from({ length: 7 }, (_, i) => `Été ${i}`);
  assert.match(QS.avertissementLettres({ items: sept }, T), /ligne 5 \(É é\), …\./);
  assert.equal(QS.avertissementLettres({}, T), '');
});

test('boîte de mots, statut et vérification avant de créer', () => {
  assert.deepEqual(QS.lignes('un\r\n\n deux \n'), ['un', '', ' deux ', '']);
  assert.equal(QS.statut({ items: QS.lignes('un\r\n\n deux \n') }, T), '2 élément(s)');
  const base = (jsk, g = {}, items = ['bonjour']) => ({ items, jsk: { ...QS.PAR_DEFAUT, ...jsk }, g });
  const cas = [
    [base({}, {}, ['', '  ']), { refus: 'Aucun mot ni aucune phrase : ajoutez-en au moins un avant de créer la page.' }],
    [base({ moteur: 'adresse', moteurUrl: ' ', envoi: '1' }), 'L’adresse du moteur de reconnaissance est vide. Créer la page quand même ?'],
    [base({ envoi: '1' }, { 'formmail-url': ' ' }), 'L’adresse du script qui reçoit le score est vide. Créer la page quand même ?'],
    [base({ envoi: '1' }, { 'formmail-url': Defauts.cfgParDefaut().global['formmail-url'].toUpperCase() }), 'L’adresse du script qui reçoit le score est vide. Créer la page quand même ?'],
    [base({ envoi: '1' }, { 'formmail-url': 'https://lycee.example/resultats.php' }), null],
    [base({ envoi: '0' }, { 'formmail-url': '' }), null],
    [base({ moteur: 'adresse', moteurUrl: '/oral/' }), null],
  ];
  for (const [m, attendu] of cas) assert.deepEqual(QS.verifier(m, HOTE, T), attendu, JSON.stringify(m));
  assert.equal(HOTE, 'www.school.example');
  // Without the recogniser, sending the score acts only where the settings of
  // speaking do (an engine at an address a page may load from): the check
  // follows the greying.
  const vide = { 'formmail-url': '' };
  const ADRESSE = 'L’adresse du script qui reçoit le score est vide. Créer la page quand même ?';
  const sans = [
    [base({ envoi: '1' }, vide), null],
    [base({ envoi: '1', moteur: 'adresse', moteurUrl: 'http://ecole.example/oral/' }, vide), null],
    [base({ envoi: '1', moteur: 'adresse', moteurUrl: 'https://ecole.example/oral/' }, vide), ADRESSE],
    [base({ envoi: '1', moteur: 'adresse', moteurUrl: '/oral/' }, vide), ADRESSE],
  ];
  for (const [m, attendu] of sans) {
    assert.deepEqual(QS.verifier(m, HOTE, T, { reconnaissance: false }), attendu, JSON.stringify(m.jsk));
    assert.equal(attendu === null, QS.visibilite(m, true, false).inactifs, JSON.stringify(m.jsk));
  }
  assert.equal(QS.hote('pas une adresse'), '');
});

test('enregistré puis relu : les lignes vides restent dans le fichier, chaque réglage revient', () => {
  const m = QS.preparer(TYPES.jspeak.modeleVide());
  m.titre = 'Répéter « vite » & bien';
  m.items = ['Bonjour', '', 'Au revoir <3'];
  Object.assign(m.jsk, { niveau: 'stricte', essais: '5', texte: 'apres', echecs: '3', revelation: 'indice', envoi: '1', moteur: 'adresse', moteurUrl: '/oral/' });
  m.g['formmail-url'] = 'https://lycee.example/r.php';
  const relu = QS.preparer(TYPES.jspeak.lire(TYPES.jspeak.ecrire(m)), { chemin: '/x.jsk' });
  for (const cle of ['titre', 'items', 'jsk']) assert.deepEqual(relu[cle], m[cle], cle);
  assert.equal(relu.g['formmail-url'], 'https://lycee.example/r.php');
});

test('l’aperçu fait parler le moteur du programme, quel que soit celui de l’exercice', () => {
  const m = { items: ['chat'], jsk: { moteur: 'adresse', moteurUrl: 'https://ecole.example/oral/' } };
  assert.deepEqual(QS.modeleApercu(m), { items: ['chat'], jsk: { moteur: 'local', moteurUrl: 'https://ecole.example/oral/' } });
  assert.equal(m.jsk.moteur, 'adresse');
  assert.deepEqual(QS.modeleApercu({ items: [] }), { items: [] });
});
