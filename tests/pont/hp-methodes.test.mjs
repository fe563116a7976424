// Every hp method under node, over the test engine and the level-A
// stand-in: the commands it sends with their arguments, in order, and what
// it answers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SITE_HOTE } from '../../moteur/application.mjs';
import { EXTENSIONS_OUTILS } from '../../moteur/catalogue.mjs';
import { pontFactice } from './hp-factice.mjs';
import { creerHp } from '../../pages/pont/hp.js';

const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
const JQUIZ = b64('jquiz:{"titre":"Verbes"}');
const PAGE = '<html><title>Verbes</title><script>\nfunction lecteur(){}\n</script><img src="images/a.png"></html>';
const AsyncFunction = (async () => {}).constructor;
const INSTALLATEUR = `https://${SITE_HOTE}/quillamberton/telecharger/q.exe`;
const RACINE = fileURLToPath(new URL('../..', import.meta.url));

/**
 * Runs `code` (the body of an async function of hp) over a fresh stand-in
 * configured by `config`; answers its result or rejection, the calls sent,
 * the boxes shown and the files, with the bridge's other records.
 */
async function executer(code, config = {}) {
  const pont = pontFactice(config);
  const sortie = {};
  try {
    sortie.resultat = await new AsyncFunction('hp', code)(pont.hp);
  } catch (err) {
    sortie.rejet = typeof err === 'string' ? err : `Error: ${err?.message}`;
  }
  sortie.appels = pont.etat.appels.map((a) => ('args' in a ? [a.nom, a.args] : [a.nom]));
  sortie.infos = pont.etat.infos;
  sortie.fichiers = pont.etat.fichiers;
  return { ...sortie, pont };
}

test('hp porte chaque méthode que les pages appellent, et l’API d’unité', () => {
  const { hp } = pontFactice();
  // every `hp.x`, `hp().x` or `pont.x` of the
  // pages' scripts and the tools' folders, the bridge's own modules left out
  const appelees = new Map();
  const parcourir = (dossier) => {
    for (const nom of readdirSync(dossier)) {
      const chemin = join(dossier, nom);
      if (statSync(chemin).isDirectory()) {
        if (relative(RACINE, chemin) !== join('pages', 'pont')) parcourir(chemin);
      } else if (/\.(js|mjs|html)$/.test(nom)) {
        for (const m of readFileSync(chemin, 'utf8').matchAll(/\b(?:hp|pont)(?:\(\))?\??\.([A-Za-z_]\w*)/g)) {
          appelees.set(m[1], relative(RACINE, chemin));
        }
      }
    }
  };
  parcourir(join(RACINE, 'pages'));
  parcourir(join(RACINE, 'outils'));
  // the scan reads the home window, the editor core and a tool's own view
  for (const [nom, fichier] of [['ouvrirFichier', 'pages/accueil/page.js'], ['enregistrer', 'pages/editeurs/noyau/base.js'], ['jmmChoisirImage', 'outils/jmm/editeur/vue.js']]) {
    assert.equal(appelees.get(nom), fichier, nom);
  }
  for (const [nom, fichier] of appelees) assert.ok(nom in hp, `hp.${nom} (${fichier})`);
  for (const [nom, valeur] of Object.entries(hp)) {
    if (!['kozt', 'copierMoteurOral', 'reconnaissanceVocale'].includes(nom)) assert.equal(typeof valeur, 'function', nom);
  }
  assert.equal(typeof hp.kozt.creer, 'function');
  assert.equal(hp.copierMoteurOral, true);
  // the speech recogniser: as the native side tells the window, none when it says nothing
  assert.equal(hp.reconnaissanceVocale, false);
  assert.equal(pontFactice({}, { globales: { __QB_RECONNAISSANCE: true } }).hp.reconnaissanceVocale, true);
  assert.equal(pontFactice({}, { globales: { __QB_RECONNAISSANCE: 'true' } }).hp.reconnaissanceVocale, false);
});

test('un moteur incomplet arrête la construction de hp, en nommant ce qui manque ; les parties facultatives peuvent manquer', async () => {
  const { moteur } = pontFactice();
  const sans = (...noms) => Object.fromEntries(Object.entries(moteur).filter(([n]) => !noms.includes(n)));
  const construire = (m) => creerHp({ invoquer: async () => null, moteur: m, T: (t) => t, fenetre: {} });
  assert.throws(() => construire(sans('TYPES', 'textesEleves')), { message: 'moteur de la page incomplet : TYPES manquant, textesEleves manquant' });
  assert.throws(() => construire({ ...moteur, Maj: { ...moteur.Maj, court: undefined } }), { message: 'moteur de la page incomplet : Maj.court manquant' });
  assert.throws(() => construire({ ...moteur, nomParDefaut: 'exercice' }), { message: "moteur de la page incomplet : nomParDefaut n'est pas une fonction" });
  assert.throws(() => construire({ ...moteur, Fiches: {} }), { message: 'moteur de la page incomplet : Fiches.charger manquant' });
  assert.throws(() => construire(undefined), /moteur de la page incomplet : TYPES manquant/);
  // the unit builder and the AI prompts are features a page may lack: their methods say so when called
  const hp = construire(sans('Kozt', 'IA'));
  await assert.rejects(hp.iaModules(), { message: 'fonction du moteur indisponible : IA' });
  await assert.rejects(hp.kozt.nouveau(), { message: 'fonction du moteur indisponible : Kozt' });
});

test('le moteur des unités chargé à la demande : une fois, au premier appel qui en a besoin, et de nouveau après un échec', async () => {
  const { moteur } = pontFactice();
  const { Kozt, ...sansKozt } = moteur;
  const chargements = [];
  const m = {
    ...sansKozt,
    async chargerKozt() {
      chargements.push(m.Kozt ? 'déjà là' : 'chargé');
      if (chargements.length === 1) throw new Error('réseau coupé');
      m.Kozt = Kozt;
      return Kozt;
    },
  };
  const hp = creerHp({ invoquer: async () => null, moteur: m, T: (t) => t, fenetre: {} });
  // building hp fetches nothing
  assert.deepEqual(chargements, []);
  await assert.rejects(hp.kozt.nouveau(), { message: 'réseau coupé' });
  const [a, b] = await Promise.all([hp.kozt.nouveau(), hp.kozt.nouveau()]);
  assert.deepEqual(a, Kozt.modeleVide());
  assert.deepEqual(b, a);
  await hp.kozt.nomSur('a/b');
  // the failed load, then one load for the calls made while it ran; none after
  assert.deepEqual(chargements, ['chargé', 'chargé']);
});

const CAS = [
  // [name, code, stand-in config, expected calls, expected result (or { rejet })]
  ['ouvrirEditeur jquiz', "return hp.ouvrirEditeur('jquiz')", {}, [['ouvrir_editeur', { typeExo: 'jquiz' }]], undefined],
  ['ouvrirEditeur kozt', "return hp.ouvrirEditeur('kozt')", {}, [['ouvrir_editeur', { typeExo: 'kozt' }]], undefined],
  ['ouvrirEditeur inconnu n’envoie rien', "return hp.ouvrirEditeur('jpeg')", {}, [], undefined],
  ['ouvrirEditeurFichier', "return hp.ouvrirEditeurFichier('jmm', '/d/carte.jmt')", { autorises: ['/d/carte.jmt'] },
    [['ouvrir_editeur_fichier', { typeExo: 'jmm', chemin: '/d/carte.jmt' }]], undefined],
  ['ouvrirEditeurFichier d’un type inconnu n’envoie rien', "return hp.ouvrirEditeurFichier('jpeg', '/d/a.jpeg')", {}, [], undefined],
  ['ouvrirEditeur hérité de Object', "return hp.ouvrirEditeur('toString')", {}, [], undefined],
  ['ouvrirEditeur en échec', "return hp.ouvrirEditeur('jmix')", { echecs: { ouvrir_editeur: 'fenêtre impossible' } },
    [['ouvrir_editeur', { typeExo: 'jmix' }]], { rejet: 'fenêtre impossible' }],
  ['manuel', 'return hp.manuel()', {}, [['ouvrir_manuel']], undefined],
  ['accueil', 'return hp.accueil()', {}, [['montrer_accueil']], undefined],
  ['choisirLangue', "return hp.choisirLangue('de')", {}, [['choisir_langue', { code: 'de' }]], undefined],
  ['choisirLangue, un code qui n’en est pas un', 'return hp.choisirLangue(12)', {}, [['choisir_langue', { code: '12' }]], { rejet: 'langue inconnue' }],
  ['titre', "return hp.titre('Exo – modifié')", {}, [['titre', { titre: 'Exo – modifié' }]], undefined],
  ['etatModifie', 'await hp.etatModifie(1); return hp.etatModifie(0)', {},
    [['etat_modifie', { modifie: true }], ['etat_modifie', { modifie: false }]], undefined],
  ['fermer', 'return hp.fermer()', {}, [['fermer_fenetre']], undefined],
  ['ouvrirFichier QQuiz', 'return hp.ouvrirFichier()', { dialogues: ['C:\\d\\a.JQZ'], fichiers: { 'C:\\d\\a.JQZ': JQUIZ } },
    [['choisir_fichier_exercice'], ['lire_base64', { chemin: 'C:\\d\\a.JQZ' }],
      ['ouvrir_editeur_fichier', { typeExo: 'jquiz', chemin: 'C:\\d\\a.JQZ' }]], undefined],
  ['ouvrirFichier QMap par son repère', 'return hp.ouvrirFichier()',
    { dialogues: ['/d/carte.jmt'], fichiers: { '/d/carte.jmt': b64('jmm:{"titre":"<!-- variante-affichage: jct -->"}') } },
    [['choisir_fichier_exercice'], ['lire_base64', { chemin: '/d/carte.jmt' }],
      ['ouvrir_editeur_fichier', { typeExo: 'jmm', chemin: '/d/carte.jmt' }]], undefined],
  ['ouvrirFichier annulé', 'return hp.ouvrirFichier()', {}, [['choisir_fichier_exercice']], undefined],
  // a file its tool cannot read: told in the interface's words, no window, off the recent files
  ['ouvrirFichier pas un exercice valide', 'return hp.ouvrirFichier()', { dialogues: ['/d/b.jqz'], fichiers: { '/d/b.jqz': b64('<hotpot') } },
    [['choisir_fichier_exercice'], ['lire_base64', { chemin: '/d/b.jqz' }], ['recents_supprimer', { chemin: '/d/b.jqz' }],
      ['info', { texte: "« b.jqz » n'est pas un exercice QQuiz valide.\nCe fichier n'est pas un fichier QQuiz." }]], undefined],
  ['ouvrirFichier illisible rejette', 'return hp.ouvrirFichier()', { dialogues: ['/d/a.jqz'] },
    [['choisir_fichier_exercice'], ['lire_base64', { chemin: '/d/a.jqz' }]],
    { rejet: 'a.jqz : No such file or directory' }],
  ['recents lire', 'return hp.fichiersRecentsObtenirListe()', { recents: [{ chemin: '/a.jqz', nom: 'a.jqz', type: 'jquiz', date: 5, x: 1 }] },
    [['recents_lire']], [{ chemin: '/a.jqz', nom: 'a.jqz', type: 'jquiz', date: 5 }]],
  ['recents supprimer', 'return hp.fichiersRecentsSupprimer()', {}, [['recents_supprimer', { chemin: '' }]], true],
  ['recents vider', 'return hp.fichiersRecentsVider()', {}, [['recents_vider']], true],
  // a recent file is read before its window opens, as a chosen one is
  ['recents ouvrir', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: b64('jquiz:{}'), recents_ouvrir: true } },
    [['recents_contenu', { chemin: '/a.jqz' }], ['recents_ouvrir', { chemin: '/a.jqz' }]], true],
  ['recents ouvrir faux → null', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: b64('jquiz:{}'), recents_ouvrir: false } },
    [['recents_contenu', { chemin: '/a.jqz' }], ['recents_ouvrir', { chemin: '/a.jqz' }]], null],
  ['recents ouvrir : fichier disparu → null, rien d’ouvert', "return hp.fichiersRecentsOuvrir('/a.jqz')", { reponses: { recents_contenu: null } },
    [['recents_contenu', { chemin: '/a.jqz' }]], null],
  ['recents ouvrir : pas un exercice valide → aucune fenêtre, ôté des récents, dit dans la langue',
    "return hp.fichiersRecentsOuvrir('/d/b.jqz')", { reponses: { recents_contenu: b64('<hotpot') } },
    [['recents_contenu', { chemin: '/d/b.jqz' }], ['recents_supprimer', { chemin: '/d/b.jqz' }],
      ['info', { texte: "« b.jqz » n'est pas un exercice QQuiz valide.\nCe fichier n'est pas un fichier QQuiz." }]], null],
  ['recents ouvrir : illisible (un tube) → dit, rien d’ouvert', "return hp.fichiersRecentsOuvrir('/d/tube.jqz')",
    { echecs: { recents_contenu: "tube.jqz : ce n'est pas un fichier ordinaire" } },
    [['recents_contenu', { chemin: '/d/tube.jqz' }], ['info', { texte: "Impossible de lire « tube.jqz ».\ntube.jqz : ce n'est pas un fichier ordinaire" }]], null],
  ['modeleVide', "return hp.modeleVide('jcloze')", {}, [], { titre: '', type: 'jcloze' }],
  ['modeleVide type inconnu', "return hp.modeleVide('jpeg')", {}, [], { rejet: "Error: type d'exercice inconnu : jpeg" }],
  ['lire', "return hp.lire('jquiz', 'C:\\\\d\\\\a.jqz')", { fichiers: { 'C:\\d\\a.jqz': JQUIZ } },
    [['lire_base64', { chemin: 'C:\\d\\a.jqz' }]], { modele: { titre: 'Verbes' }, chemin: 'C:\\d\\a.jqz' }],
  ['lire refusé', "return hp.lire('jquiz', '/d/a.jqz')", { echecs: { lire_base64: 'fichier non choisi dans Quillamberton' } },
    [['lire_base64', { chemin: '/d/a.jqz' }]],
    { erreur: 'Impossible d\'ouvrir « a.jqz » : fichier non choisi dans Quillamberton' }],
  ['lire d’un autre type', "return hp.lire('jmix', '/d/a.jqz')", { fichiers: { '/d/a.jqz': JQUIZ } },
    [['lire_base64', { chemin: '/d/a.jqz' }]],
    { erreur: 'Impossible d\'ouvrir « a.jqz » : Ce fichier n\'est pas un fichier QMix.' }],
  ['lire type inconnu', "return hp.lire('xyz', '/d/a.jqz')", { fichiers: { '/d/a.jqz': JQUIZ } },
    [['lire_base64', { chemin: '/d/a.jqz' }]], { erreur: 'Impossible d\'ouvrir « a.jqz » : type d\'exercice inconnu : xyz' }],
  ['existe', "return hp.existe('/d/a.jqz')", { fichiers: { '/d/a.jqz': '' } }, [['exo_existe', { chemin: '/d/a.jqz' }]], true],
  ['ouvrir', "return hp.ouvrir('jquiz')", { dialogues: ['/d/a.jqz'], fichiers: { '/d/a.jqz': JQUIZ } },
    [['ouvrir_dialogue', { typeExo: 'jquiz' }], ['lire_base64', { chemin: '/d/a.jqz' }]],
    { modele: { titre: 'Verbes' }, chemin: '/d/a.jqz' }],
  ['ouvrir annulé', "return hp.ouvrir('jmm')", {}, [['ouvrir_dialogue', { typeExo: 'jmm' }]], null],
  ['enregistrer sans chemin', "return hp.enregistrer('jquiz', { titre: 'Verbes', medias: [{ source: '/s/a.mp3', nom: 'a.mp3' }, { source: '/s/b.png', nom: 'b.png', dossier: '' }] }, null, 0)",
    { dialogues: ['/d/Verbes.jqz'] },
    [['ecrire_fichier', { chemin: null, contenuB64: JQUIZ, defautNom: 'Verbes.jqz', filtre: 'Fichiers QQuiz (*.jqz)', ext: 'jqz', sous: false }],
      ['copier_medias', { cheminFichier: '/d/Verbes.jqz', medias: [{ source: '/s/a.mp3', nom: 'a.mp3', dossier: 'sounds' }, { source: '/s/b.png', nom: 'b.png', dossier: '' }], imageJmm: null }]],
    '/d/Verbes.jqz'],
  ['enregistrer sur son chemin, déjà choisi', "return hp.enregistrer('jquiz', { titre: 'Verbes' }, 'C:\\\\d\\\\exo.jqz', false)", { fichiers: { 'C:\\d\\exo.jqz': '' } },
    [['ecrire_fichier', { chemin: 'C:\\d\\exo.jqz', contenuB64: JQUIZ, defautNom: 'exo.jqz', filtre: 'Fichiers QQuiz (*.jqz)', ext: 'jqz', sous: false }],
      ['copier_medias', { cheminFichier: 'C:\\d\\exo.jqz', medias: [], imageJmm: null }]], 'C:\\d\\exo.jqz'],
  ['enregistrer QMap avec image, copie en échec ignorée',
    "return hp.enregistrer('jmm', { titre: 'Carte', paires: [{ g: '<img src=\"images/plan.png\">' }], jmmImage: { nom: 'p.png', dataUrl: 'data:image/png;base64,QUJD' } }, '/d/c.jmt', 'oui')",
    { dialogues: ['/e/c.jmt'], echecs: { copier_medias: 'a.png : refus' } },
    [['ecrire_fichier', { chemin: '/d/c.jmt', contenuB64: b64('jmm:{"titre":"Carte"}'), defautNom: 'c.jmt', filtre: 'Images interactives (*.jmt)', ext: 'jmt', sous: true }],
      ['copier_medias', { cheminFichier: '/e/c.jmt', medias: [], imageJmm: { nom: 'images/plan.png', source: 'QUJD' } }]], '/e/c.jmt'],
  ['enregistrer annulé', "return hp.enregistrer('jmatch', { titre: 'Fin... ' }, null, true)", {},
    [['ecrire_fichier', { chemin: null, contenuB64: b64('jmatch:{"titre":"Fin... "}'), defautNom: 'Fin.jmt', filtre: 'Fichiers QMatch (*.jmt)', ext: 'jmt', sous: true }]], null],
  ['enregistrer refusé rejette', "return hp.enregistrer('jquiz', { titre: '' }, '/d/a.jqz', false)", { echecs: { ecrire_fichier: 'Accès refusé.' } },
    [['ecrire_fichier', { chemin: '/d/a.jqz', contenuB64: b64('jquiz:{"titre":""}'), defautNom: 'a.jqz', filtre: 'Fichiers QQuiz (*.jqz)', ext: 'jqz', sous: false }]],
    { rejet: 'Accès refusé.' }],
  ['secoursEcrire', "return hp.secoursEcrire('jquiz', { titre: 'Verbes' }, '/d/a.jqz')", {},
    [['secours_ecrire', { chemin: '/d/a.jqz', contenuB64: JQUIZ }]], undefined],
  ['secoursEffacer', "return hp.secoursEffacer('/d/a.jqz')", {}, [['secours_effacer', { chemin: '/d/a.jqz' }]], undefined],
  ['secoursInfo absent', "return hp.secoursInfo('/d/a.jqz')", {}, [['secours_info', { chemin: '/d/a.jqz' }]], null],
  ['secoursInfo', "const r = await hp.secoursInfo('/d/a.jqz'); return [r.chemin, r.date === new Date(86400000).toLocaleString('fr', { dateStyle: 'long', timeStyle: 'short' })]",
    { reponses: { secours_info: { chemin: '/d/a.jqz.bak', ms: 86400000 } } },
    [['secours_info', { chemin: '/d/a.jqz' }]], ['/d/a.jqz.bak', true]],
  ['apercuHtml', "return hp.apercuHtml('jquiz', { titre: 'Verbes' })", {}, [], PAGE],
  ['creerPage', "return hp.creerPage('jquiz', { titre: 'Verbes' }, 'C:\\\\mes.cours\\\\exo.jqz')", { dialogues: ['C:\\p\\exo.htm'] },
    [['ecrire_page', { html: PAGE, cheminExercice: 'C:\\mes.cours\\exo.jqz', defautNom: 'exo.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }]],
    'C:\\p\\exo.htm'],
  ['creerPage sans chemin, annulé', "return hp.creerPage('jquiz', { titre: 'Quiz: 1/2?' })", {},
    [['ecrire_page', { html: PAGE.replace('Verbes', 'Quiz: 1/2?'), cheminExercice: null, defautNom: 'Quiz_ 1_2_.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }]],
    null],
  // (the stand-in's own copy is the contract's; here it answers its count)
  ['creerPage QSpeak local copie le moteur', "hp.reconnaissanceVocale = true; return hp.creerPage('jspeak', { titre: 'Dire', jsk: { moteur: 'local' } }, '/d/dire.jsk')", { dialogues: ['/p/dire.htm'], reponses: { copier_moteur_oral: 3 } },
    [['ecrire_page', { html: PAGE.replace('Verbes', 'Dire (reconnaissance)'), cheminExercice: '/d/dire.jsk', defautNom: 'dire.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }],
      ['copier_moteur_oral', { cheminPage: '/p/dire.htm' }]], '/p/dire.htm'],
  // a program without the recogniser: a page for listening, nothing copied beside it, no box
  ['creerPage QSpeak local sans reconnaissance ne copie rien', "return hp.creerPage('jspeak', { titre: 'Dire', jsk: { moteur: 'local' } }, '/d/dire.jsk')", { dialogues: ['/p/dire.htm'] },
    [['ecrire_page', { html: PAGE.replace('Verbes', 'Dire'), cheminExercice: '/d/dire.jsk', defautNom: 'dire.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }]], '/p/dire.htm'],
  ['apercuHtml avec reconnaissance', "hp.reconnaissanceVocale = true; return hp.apercuHtml('jspeak', { titre: 'Dire' })", {}, [], PAGE.replace('Verbes', 'Dire (reconnaissance)')],
  ['creerPage QSpeak, copie du moteur en échec', "hp.reconnaissanceVocale = true; return hp.creerPage('jspeak', { titre: 'Dire', jsk: { moteur: 'local' } }, '/d/dire.jsk')",
    { dialogues: ['/p/dire.htm'], echecs: { copier_moteur_oral: 'page QSpeak introuvable' } },
    [['ecrire_page', { html: PAGE.replace('Verbes', 'Dire (reconnaissance)'), cheminExercice: '/d/dire.jsk', defautNom: 'dire.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }],
      ['copier_moteur_oral', { cheminPage: '/p/dire.htm' }],
      ['info', { texte: 'La page est créée, mais le moteur de reconnaissance n’a pas pu être copié à côté : page QSpeak introuvable' }]],
    '/p/dire.htm'],
  ['creerPage QSpeak en ligne ne copie rien', "return hp.creerPage('jspeak', { titre: 'Dire', jsk: { moteur: 'web' } }, '/d/dire.jsk')", { dialogues: ['/p/dire.htm'] },
    [['ecrire_page', { html: PAGE.replace('Verbes', 'Dire'), cheminExercice: '/d/dire.jsk', defautNom: 'dire.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }]],
    '/p/dire.htm'],
  ['creerPage refusé rejette', "return hp.creerPage('jquiz', { titre: 'V' }, '/d/a.jqz')", { echecs: { ecrire_page: 'Accès refusé.' } },
    [['ecrire_page', { html: PAGE.replace('Verbes', 'V'), cheminExercice: '/d/a.jqz', defautNom: 'a.htm', medias: [], imageJmm: null, relatifs: ['images/a.png'] }]],
    { rejet: 'Accès refusé.' }],
  ['exporterScorm', "return hp.exporterScorm('jquiz', { titre: 'Verbes' }, 'C:\\\\d\\\\exo.jqz')", { dialogues: ['C:\\d\\exo.zip'] },
    [['exporter_scorm', { titre: 'Verbes', html: PAGE, cheminExercice: 'C:\\d\\exo.jqz', defautNom: 'exo.zip', medias: [], imageJmm: null, version: '1.2', relatifs: ['images/a.png'] }]],
    'C:\\d\\exo.zip'],
  ['exporterScorm 2004 sans titre', "return hp.exporterScorm('jquiz', {}, null, 2004)", {},
    [['exporter_scorm', { titre: '', html: PAGE.replace('Verbes', 'undefined'), cheminExercice: null, defautNom: 'exercice.zip', medias: [], imageJmm: null, version: '2004', relatifs: ['images/a.png'] }]],
    null],
  ['exportPapier rend le chemin écrit ; le sélecteur part du dossier de l’exercice, sous son nom',
    "return hp.exportPapier([{ a: 1 }], { format: 'odt' }, { chemin: '/d/cours/Les verbes.jqz', titre: 'Verbes' })", { dialogues: ['/d/fiche.odt'] },
    [['export_papier', { modeles: [{ a: 1 }], options: { format: 'odt' }, cheminExercice: '/d/cours/Les verbes.jqz', defautNom: 'Les verbes' }]], '/d/fiche.odt'],
  ['exportPapier annulé, exercice sans fichier : le nom de son titre', "return hp.exportPapier([{ a: 1 }], { format: 'odt' }, { titre: 'Verbes' })", {},
    [['export_papier', { modeles: [{ a: 1 }], options: { format: 'odt' }, cheminExercice: null, defautNom: 'Verbes' }]], null],
  ['exportPapier : l’aperçu ne demande rien', "return hp.exportPapier([{ a: 1 }], { format: 'odt', apercu: true }, { chemin: '/d/a.jqz' })", { dialogues: ['/t/apercu.odt'] },
    [['export_papier', { modeles: [{ a: 1 }], options: { format: 'odt', apercu: true } }]], '/t/apercu.odt'],
  ['jmmChoisirImage', 'return hp.jmmChoisirImage()', { dialogues: ['/i/Plan du parc.png'], fichiers: { '/i/Plan du parc.png': 'AAAA' } },
    [['choisir_image', { pourJmm: true }]], { nom: 'Plan du parc.png', source: '/i/Plan du parc.png', dataUrl: 'data:image/png;base64,AAAA' }],
  ['imageChoisir', 'return hp.imageChoisir()', {}, [['choisir_image', { pourJmm: false }]], null],
  ['sonChoisir', 'return hp.sonChoisir()', { dialogues: ['/s/à vous.mp3'] }, [['choisir_son']], { nom: 'a_vous.mp3', source: '/s/à vous.mp3' }],
  ['videoChoisir', 'return hp.videoChoisir()', {}, [['choisir_video']], null],
  ['parcourirPage', "return hp.parcourirPage('/d/e/x.jmt')", { dialogues: ['/d/p.htm'] }, [['parcourir_page', { cheminExercice: '/d/e/x.jmt' }]], '../p.htm'],
  ['parcourirPage sans exercice', 'return hp.parcourirPage()', { dialogues: ['/d/p.htm'] }, [['parcourir_page', { cheminExercice: null }]], 'p.htm'],
  ['jmmChargerImage (barres obliques inverses)', "return hp.jmmChargerImage('C:\\\\d\\\\carte.jmt', 'images/plan.JPG')", { fichiers: { 'C:\\d\\plan.JPG': 'QUJD' } },
    [['lire_base64', { chemin: 'C:\\d\\plan.JPG' }]], { nom: 'plan.JPG', source: 'C:\\d\\plan.JPG', dataUrl: 'data:image/jpeg;base64,QUJD' }],
  ['jmmChargerImage (barres obliques)', "return hp.jmmChargerImage('/home/p/carte.jmt', 'plan.svg')", { fichiers: { '/home/p/plan.svg': 'PHN2Zy8+' } },
    [['lire_base64', { chemin: '/home/p/plan.svg' }]], { nom: 'plan.svg', source: '/home/p/plan.svg', dataUrl: 'data:image/svg+xml;base64,PHN2Zy8+' }],
  ['jmmChargerImage introuvable → null', "return hp.jmmChargerImage('/d/c.jmt', 'x.png')", {}, [['lire_base64', { chemin: '/d/x.png' }]], null],
  ['jmmChargerImage sans nom → null', "return [await hp.jmmChargerImage('/d/c.jmt', ''), await hp.jmmChargerImage('', 'a.png'), await hp.jmmChargerImage('CONTENT://x/c.jmt', 'a.png')]",
    {}, [], [null, null, null]],
  ['iaModules', 'return hp.iaModules()', {}, [], ['jquiz', 'jcloze', 'jmatch']],
  ['iaLire', 'return hp.iaLire()', { reponses: { ia_lire: { mode: 'ollama', historique: [] } } }, [['ia_lire']], { mode: 'ollama', historique: [] }],
  ['iaEcrire', "return hp.iaEcrire({ mode: 'x', cle: 'k' })", {}, [['ia_ecrire', { cfg: { mode: 'x', cle: 'k' } }]], undefined],
  ['iaModifier', "return hp.iaModifier({ modele: 'm' })", { reponses: { ia_modifier: { mode: 'x', modele: 'm' } } },
    [['ia_modifier', { modif: { modele: 'm' } }]], { mode: 'x', modele: 'm' }],
  ['iaOllama', 'return hp.iaOllama()', { reponses: { ia_ollama_modeles: ['llama3'] } }, [['ia_ollama_modeles']], { ok: true, modeles: ['llama3'] }],
  ['iaOllama absent', 'return hp.iaOllama()', {}, [['ia_ollama_modeles']], { ok: false, modeles: [] }],
  ['iaAppeler', "return hp.iaAppeler('sys', 'util')", { reponses: { ia_appeler: '{"items":[]}' } },
    [['ia_appeler', { req: { systeme: 'sys', utilisateur: 'util' } }]], '{"items":[]}'],
  ['iaAppeler refusé', "return hp.iaAppeler('sys', 'util')", { echecs: { ia_appeler: 'appel impossible : délai de réponse dépassé (400 ms) (le service est-il lancé ?)' } },
    [['ia_appeler', { req: { systeme: 'sys', utilisateur: 'util' } }]], { rejet: 'appel impossible : délai de réponse dépassé (400 ms) (le service est-il lancé ?)' }],
  ['iaFabriquer', "return hp.iaFabriquer('jquiz', { theme: 'verbes' })", {}, [], { systeme: 'sys-jquiz', utilisateur: 'theme:verbes' }],
  ['iaFabriquer sans prompt', "return hp.iaFabriquer('jspeak', {})", {}, [], { rejet: 'Error: module sans prompt IA' }],
  ['iaPlein', "return [await hp.iaPlein('jspeak', {}), await hp.iaPlein('jquiz', {}), await hp.iaPlein('jquiz', { items: [1] })]", {}, [], [false, false, true]],
  ['iaInserer', "const m = { items: [1] }; const r = await hp.iaInserer('jquiz', m, '{\"items\":[2,3]}', 0); return [r.m === m, r.m.items, r.ajoutes, r.remplace]",
    {}, [], [true, [1, 2, 3], 2, false]],
  ['iaVerifier : rien de changé, rien d’envoyé', "return hp.iaVerifier('jquiz', '{\"items\":[2]}')", {}, [], undefined],
  ['iaVerifier refusé, le refus traduit', "return hp.iaVerifier('jquiz', '{}')", {}, [], { rejet: 'Error: Réponse sans « items ».' }],
  ['iaVerifier sans prompt', "return hp.iaVerifier('jspeak', '{}')", {}, [], { rejet: 'Error: module sans prompt IA' }],
  ['iaInserer sans prompt', "return hp.iaInserer('jmix', {}, '{}', true)", {}, [], { rejet: 'Error: module sans prompt IA' }],
  ['iaInserer hérité de Object', "return hp.iaInserer('toString', {}, '{}', true)", {}, [], { rejet: 'Error: module sans prompt IA' }],
  ['iaInserer refusé en fusionnant : le refus traduit, le modèle intact',
    "const m = { items: [1] }; try { await hp.iaInserer('jquiz', m, '{\"items\":[2,3],\"refus\":\"{0} éléments refusés\"}', false) } catch (e) { return [e.message, m.items] }",
    {}, [], ['2 éléments refusés', [1]]],
  ['iaInserer texte invalide', "return hp.iaInserer('jquiz', {}, '{}', true)", {}, [], { rejet: 'Error: Réponse sans « items ».' }],
  ['cfgChemin', 'return hp.cfgChemin()', {}, [], 'Votre ordinateur (virudiv8.cfg)'],
  ['cfgCharger', "return hp.cfgCharger('jmm')", { dialogues: ['/d/x.cfg'], fichiers: { '/d/x.cfg': b64('cfg:{"jmatch":{"a":"1"},"global":{"g":"2"}}') } },
    [['choisir_fichier_cfg'], ['lire_base64', { chemin: '/d/x.cfg' }]], { chemin: '/d/x.cfg', sec: { a: '1' }, g: { g: '2' } }],
  ['cfgCharger annulé', "return hp.cfgCharger('jquiz')", {}, [['choisir_fichier_cfg']], null],
  ['cfgCharger fichier invalide', "return hp.cfgCharger('jquiz')", { dialogues: ['/d/x.cfg'], fichiers: { '/d/x.cfg': b64('<autre/>') } },
    [['choisir_fichier_cfg'], ['lire_base64', { chemin: '/d/x.cfg' }]], { rejet: 'Error: racine hotpot-config-file attendue' }],
  ['cfgLangues', 'return hp.cfgLangues()', {}, [], [['fr', 'Français'], ['en', 'English']]],
  ['cfgLangue', "return hp.cfgLangue('jmm', 'fr')", {}, [], { sec: { section: 'jmatch' }, g: { code: 'fr' }, defauts: {} }],
  ['cfgLangue inconnue', "return hp.cfgLangue('jquiz', 'xx')", {}, [], { rejet: 'Error: langue inconnue : xx' }],
  ['cfgEnregistrer', "return hp.cfgEnregistrer('jquiz', { s: '1' }, { g: '2' }, 'affiché', false)", {},
    [['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{"s":"1"},"global":{"g":"2"}}') }]], 'Votre ordinateur (virudiv8.cfg)'],
  ['cfgEnregistrer sous, annulé, après un premier',
    "await hp.cfgEnregistrer('jquiz', { s: '1' }, { g: '2' }, '', false); return hp.cfgEnregistrer('jmm', { s: '3' }, { g: '4' }, '', true)", {},
    [['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{"s":"1"},"global":{"g":"2"}}') }],
      ['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{"s":"1"},"global":{"g":"4"},"jmatch":{"s":"3"}}') }],
      ['enregistrer_texte', { contenuB64: b64('cfg:{"jquiz":{"s":"1"},"global":{"g":"4"},"jmatch":{"s":"3"}}'), defautNom: 'virudiv8.cfg' }]],
    'virudiv8.cfg'],
  ['cfgEnregistrer : les autres outils suivent la langue enregistrée',
    "await hp.cfgEnregistrer('jquiz', { s: '1' }, { g: '2' }, '', false); return hp.cfgEnregistrer('jmm', { s: '3' }, { code: 'fr' }, '', false)", {},
    [['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{"s":"1"},"global":{"g":"2"}}') }],
      ['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{"s":"1","code":"fr"},"global":{"code":"fr"},"jmatch":{"s":"3"}}') }]],
    'Votre ordinateur (virudiv8.cfg)'],
  ['cfgEnregistrer sous', "return hp.cfgEnregistrer('jquiz', {}, {}, '', 1)", { dialogues: ['/d/mes.cfg'] },
    [['cfg_ecrire', { contenuB64: b64('cfg:{"jquiz":{},"global":{}}') }],
      ['enregistrer_texte', { contenuB64: b64('cfg:{"jquiz":{},"global":{}}'), defautNom: 'virudiv8.cfg' }]], '/d/mes.cfg'],
  ['version', 'return hp.version()', {}, [], '0.24.0-beta-1'],
  ['ouvrirPageMaj', `return hp.ouvrirPageMaj('https://${SITE_HOTE}/telecharger/')`, {}, [['ouvrir_url', { url: `https://${SITE_HOTE}/telecharger/` }]], undefined],
  ['ouvrirPageMaj d’un autre site rejette', "return hp.ouvrirPageMaj('https://produit.example/')", {},
    [['ouvrir_url', { url: 'https://produit.example/' }]], { rejet: 'adresse refusée' }],
  ['installerMaj', `return hp.installerMaj({ installeur: { url: '${INSTALLATEUR}', taille: 2000000 } })`, {},
    [['installer_maj', { url: INSTALLATEUR, taille: 2000000 }]], { rejet: 'portable' }],
  ['installerMaj taille absente', "return hp.installerMaj({ installeur: { url: 'https://produit.example/q.exe', taille: '12' } })", {},
    [['installer_maj', { url: 'https://produit.example/q.exe', taille: 0 }]], { rejet: 'adresse refusée' }],
  ['info', "return hp.info('Bonjour')", {}, [['info', { texte: 'Bonjour' }]], true],
  ['confirmer', "return hp.confirmer('Sûr ?', { defautOui: true })", { dialogues: [true] },
    [['confirmer', { texte: 'Sûr ?', opts: { defautOui: true } }]], true],
  ['confirmer sans options', "return hp.confirmer('Sûr ?')", { dialogues: [false] }, [['confirmer', { texte: 'Sûr ?', opts: null }]], false],
  ['log', "const r = hp.log('', null, new Error('boum')); hp.log('editeur', 'm', 'texte'); hp.log('x', 'y'); return r",
    { echecs: { log_erreur: 'ignoré' } },
    [['log_erreur', { module: 'page', message: '', erreur: 'boum' }], ['log_erreur', { module: 'editeur', message: 'm', erreur: 'texte' }],
      ['log_erreur', { module: 'x', message: 'y', erreur: '' }]], undefined],
  ['onMenu', 'return hp.onMenu(() => {})', {}, [], undefined],
  ['champMenu', 'return hp.champMenu(() => null)', {}, [], undefined],
];

test('table des méthodes : commandes envoyées et réponses', async (t) => {
  for (const [nom, code, config, appels, attendu] of CAS) {
    await t.test(nom, async () => {
      const r = await executer(code, config);
      assert.deepEqual(r.appels, appels);
      if (attendu && typeof attendu === 'object' && 'rejet' in attendu && Object.keys(attendu).length === 1) {
        assert.equal(r.rejet, attendu.rejet);
      } else {
        assert.equal(r.rejet, undefined, `rejet inattendu : ${r.rejet}`);
        assert.deepEqual(r.resultat, attendu);
      }
    });
  }
});

test('ouvrirFichier sur un fichier d’aucun type connu montre le message et n’ouvre rien', async () => {
  const r = await executer('return hp.ouvrirFichier()', { dialogues: ['/d/notes.txt'], fichiers: { '/d/notes.txt': b64('x') } });
  assert.deepEqual(r.appels.map((a) => a[0]), ['choisir_fichier_exercice', 'lire_base64', 'info']);
  assert.deepEqual(r.infos, [`Ce fichier n'est pas reconnu (extensions acceptées : ${EXTENSIONS_OUTILS.map((e) => `.${e}`).join(', ')}).`]);
  // the list is the catalogue's, outside the text to translate
  assert.ok(r.pont.traductions.includes("Ce fichier n'est pas reconnu (extensions acceptées : {0})."), 'texte traduit par T');
});

test('le message d’ouverture passe par la traduction de la page', async () => {
  const r = await executer("return hp.lire('jquiz', '/d/a.jqz')");
  assert.deepEqual(r.pont.traductions, ['Impossible d\'ouvrir « {0} » : {1}']);
});

test('les méthodes qui ne rejettent jamais, même sans interface native', async () => {
  const { hp } = pontFactice({}, { invoke: undefined });
  assert.deepEqual(await hp.lire('jquiz', 'C:\\a\\b.jqz'), { erreur: 'Impossible d\'ouvrir « b.jqz » : interface native indisponible : lire_base64' });
  assert.equal(await hp.fichiersRecentsOuvrir('/a'), null);
  assert.equal(await hp.jmmChargerImage('/d/c.jmt', 'a.png'), null);
  assert.deepEqual(await hp.iaOllama(), { ok: false, modeles: [] });
  assert.equal(hp.log('m', 'x'), undefined);
  assert.equal(await hp.titre('x').then(() => 'résolu', (e) => e.message), 'interface native indisponible : titre');
});

test('log : un appel qui échoue d’emblée laisse un avertissement dans la console', () => {
  const pont = pontFactice({}, { invoke() { throw new Error('pont cassé'); } });
  assert.equal(pont.hp.log('', 'perdu', 'cause'), undefined);
  assert.deepEqual(pont.avertissements, [['[qb:page]', 'perdu', 'cause']]);
});

test('invoquer prend core.invoke avant invoke, et n’envoie pas d’objet aux commandes sans arguments', async () => {
  const { hp, fenetre } = pontFactice();
  const vus = [];
  fenetre.__QB_NATIF = {
    core: { invoke: (...a) => { vus.push(['core', ...a]); return Promise.resolve('c'); } },
    invoke: (...a) => { vus.push(['direct', ...a]); return Promise.resolve('d'); },
  };
  await hp.fermer();
  fenetre.__QB_NATIF = { core: {}, invoke: (...a) => { vus.push(['direct', ...a]); return Promise.resolve('d'); } };
  const b = await hp.iaLire();
  assert.deepEqual(vus, [['core', 'fermer_fenetre'], ['direct', 'ia_lire']]);
  assert.equal(b, 'd');
});
