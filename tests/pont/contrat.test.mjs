// One contract for both native sides: every case of the table below runs
// through the level-A stand-in (tests/outils/natif-a.js) and through the
// real command router (build/qb-essai), each in a fresh state, and the two
// must give the same answers, failure texts, message boxes, recent files and
// files on disk. A case that reaches a command the program does not carry yet
// ("commande non disponible") is skipped until it does. Also: every command
// that the bridge invokes has a case here and is known to both sides.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync, realpathSync, statSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { natifA } from '../outils/natif-a.js';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { SITE_HOTE } from '../../moteur/application.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
// "$D" stands for the case's root folder, in the table and in the answers.
const D = '$D';
const QBU = '<!-- variante: qbu -->\n{"titre": "u", "exercices": []}';
const CARTE = '<?xml version="1.0"?><hotpot-jmatch-file/>\n<!-- variante-affichage: jhs -->';
const ECRIRE = (chemin, texte, sous = false, ext = 'jqz') => ({
  chemin, contenuB64: b64(texte), defautNom: `exo.${ext}`, filtre: 'Fichiers QQuiz (*.jqz)', ext, sous,
});

// A QSpeak page and the arguments of its writing; the small engine that the
// program carries in the third case (the same files for both sides).
const ORALE = '<script>window.EXERCICE_ORAL = {};</script>';
const PAGE_ORALE = (html) => ({ html, cheminExercice: null, defautNom: 'p.htm', medias: [], imageJmm: null, relatifs: [] });
const MOTEUR_ESSAI = fileURLToPath(new URL('./moteur-oral-essai/', import.meta.url));
function fichiersMoteur() {
  const r = {};
  (function parcourir(relatif) {
    for (const nom of readdirSync(join(MOTEUR_ESSAI, 'oral', relatif))) {
      const c = relatif ? `${relatif}/${nom}` : nom;
      if (statSync(join(MOTEUR_ESSAI, 'oral', c)).isDirectory()) parcourir(c);
      else r[c] = readFileSync(join(MOTEUR_ESSAI, 'oral', c), 'utf8');
    }
  })('');
  return r;
}

const PAPIER = { format: 'txt', answerKey: 'none', header: true, fontSize: 'normal', dys: false, optionsParLigne: 'auto' };

// A case: the files on disk (relative to $D: text), the recent-files list,
// the clipboard, then the calls: [command, arguments, answers of the file
// dialogs and confirmation boxes it opens]. Message boxes without buttons are
// closed by the test and their texts compared.
const CAS = [
  // the router
  { nom: 'nom inconnu, ou écrit avec une autre casse ou un blanc', appels: [
    ['Titre', { titre: 'x' }], ['titre ', { titre: 'x' }], ['commande_qui_n_existe_pas']] },
  { nom: 'commande réservée aux essais', appels: [['essai_demander_fermeture'], ['essai_demander_fermeture', { x: 1 }]] },

  // windows, boxes, log, addresses, clipboard
  { nom: 'titre, drapeau modifié, journal', appels: [
    ['titre', { titre: 'Mon exercice' }], ['etat_modifie', { modifie: true }], ['etat_modifie', { modifie: false }],
    ['log_erreur', { module: 'page', message: 'ligne 1\nligne 2', erreur: 'boum' }]] },
  { nom: 'info et confirmer', appels: [
    ['info', { texte: 'Bonjour' }],
    ['confirmer', { texte: 'Sûr ?', opts: { defautOui: true } }, ['Oui']],
    ['confirmer', { texte: 'Sûr ?', opts: { defautOui: true } }, ['Non']],
    ['confirmer', { texte: 'Sûr ?', opts: null }, ['Oui']],
    ['confirmer', { texte: 'Sûr ?' }, ['Non']],
    ['confirmer', { texte: 'Sûr ?' }, ['Annuler']],
    ['confirmer', { texte: 'Sûr ?' }, [null]]] },
  { nom: 'ouvrir_url : le site du programme et la machine locale seulement', appels: [
    ['ouvrir_url', { url: `https://${SITE_HOTE}/telecharger/` }], ['ouvrir_url', { url: 'http://localhost:8080/aide' }],
    ['ouvrir_url', { url: 'http://localhost' }], ['ouvrir_url', { url: 'https://autre.example/' }],
    ['ouvrir_url', { url: `https://${SITE_HOTE}.autre.example/` }], ['ouvrir_url', { url: 'http://moi@localhost/' }],
    ['ouvrir_url', { url: 'file:///etc/passwd' }], ['ouvrir_url', { url: 'http://localhost.example/' }]] },
  { nom: 'presse-papiers vide', appels: [['lire_presse_papiers']] },
  { nom: 'presse-papiers avec du texte', pressePapiers: 'texte copié\nsur deux lignes', appels: [['lire_presse_papiers']] },
  { nom: 'ouvrir_editeur : les types connus, kozt, un type inconnu', appels: [
    ['ouvrir_editeur', { typeExo: 'jquiz' }], ['ouvrir_editeur', { typeExo: 'kozt' }], ['ouvrir_editeur', { typeExo: 'jmm' }],
    ['ouvrir_editeur', { typeExo: 'JQUIZ' }], ['ouvrir_editeur', { typeExo: 'toString' }]] },
  { nom: 'ouvrir_editeur_fichier : seulement un fichier choisi, d’un type connu', disque: { 'exo/a.jqz': 'q' }, appels: [
    ['ouvrir_editeur_fichier', { typeExo: 'jquiz', chemin: `${D}/exo/a.jqz` }],
    ['choisir_fichier_exercice', undefined, [`${D}/exo/a.jqz`]],
    ['ouvrir_editeur_fichier', { typeExo: 'xyz', chemin: `${D}/exo/a.jqz` }],
    ['ouvrir_editeur_fichier', { typeExo: 'jquiz', chemin: `${D}/exo/a.jqz` }]] },
  { nom: 'fermer_fenetre', appels: [['fermer_fenetre']] },
  { nom: 'demander_fermeture', appels: [['demander_fermeture']] },

  // exercise files
  { nom: 'lire_base64 : jamais choisi, choisi, choisi mais absent, dialogue annulé', disque: { 'exo/a.jqz': 'contenu é' }, appels: [
    ['lire_base64', { chemin: `${D}/exo/a.jqz` }],
    ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
    ['lire_base64', { chemin: `${D}/exo/a.jqz` }],
    ['ouvrir_dialogue', { typeExo: 'jcloze' }, [`${D}/exo/absent.jcl`]],
    ['lire_base64', { chemin: `${D}/exo/absent.jcl` }],
    ['ouvrir_dialogue', { typeExo: 'jmm' }, [null]],
    ['recents_lire']] },
  { nom: 'lire_base64 : une image à côté d’un fichier choisi, rien d’autre',
    disque: { 'exo/a.jmt': 'm', 'exo/plan.PNG': 'png', 'exo/notes.txt': 't', 'autre/b.png': 'png' }, appels: [
      ['choisir_fichier_exercice', undefined, [`${D}/exo/a.jmt`]],
      ['lire_base64', { chemin: `${D}/exo/plan.PNG` }],
      ['lire_base64', { chemin: `${D}/exo/absent.png` }],
      ['lire_base64', { chemin: `${D}/exo/notes.txt` }],
      ['lire_base64', { chemin: `${D}/autre/b.png` }]] },
  { nom: 'exo_existe : seulement dans le dossier d’un fichier choisi', disque: { 'exo/a.jqz': 'a', 'exo/b.jqz': 'b' }, appels: [
    ['exo_existe', { chemin: `${D}/exo/b.jqz` }],
    ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
    ['exo_existe', { chemin: `${D}/exo/b.jqz` }], ['exo_existe', { chemin: `${D}/exo/c.jqz` }],
    ['exo_existe', { chemin: `${D}/autre/a.jqz` }], ['exo_existe', { chemin: 'content://x/a.jqz' }]] },
  { nom: 'ecrire_fichier : sur place, nouveau fichier à côté, sinon le dialogue', disque: { 'exo/a.jqz': 'v1', 'autre/c.jqz': 'c' }, appels: [
    ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
    ['ecrire_fichier', ECRIRE(`${D}/exo/a.jqz`, 'v2')],
    ['ecrire_fichier', ECRIRE(`${D}/exo/b.jqz`, 'b')],
    ['ecrire_fichier', ECRIRE(`${D}/autre/c.jqz`, 'c2'), [`${D}/exo/c.jqz`]],
    ['ecrire_fichier', ECRIRE(`${D}/exo/a.jqz`, 'v3', true), [null]],
    ['ecrire_fichier', ECRIRE(null, 'd'), [`${D}/exo/d.jqz`]],
    ['ecrire_fichier', ECRIRE(`${D}/exo/e.txt`, 'e', false, 'txt'), [null]],
    ['ecrire_fichier', ECRIRE(`${D}/exo/f.jcl`, 'f'), [null]],
    ['lire_base64', { chemin: `${D}/exo/b.jqz` }],
    ['recents_lire']] },
  { nom: 'copier_medias : le fichier doit être choisi, les médias choisis ou dans son dossier',
    disque: { 'exo/a.jqz': 'a', 'exo/medias/s.mp3': 'son', 'exo/medias/notes.txt': 'n', 'ailleurs/t.mp3': 't' }, appels: [
      ['copier_medias', { cheminFichier: `${D}/exo/a.jqz`, medias: [] }],
      ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
      ['copier_medias', { cheminFichier: `${D}/exo/a.jqz`, medias: [{ source: `${D}/exo/medias/s.mp3`, nom: 's.mp3' }], imageJmm: null }],
      ['copier_medias', { cheminFichier: `${D}/exo/a.jqz`, medias: [[`${D}/exo/medias/s.mp3`, 'son.mp3', '']] }],
      ['copier_medias', { cheminFichier: `${D}/exo/a.jqz`, medias: [
        { source: `${D}/ailleurs/t.mp3`, nom: 't.mp3', dossier: 'sounds' },
        { source: `${D}/exo/medias/absent.mp3`, nom: 'absent.mp3', dossier: null },
        { source: `${D}/exo/medias/notes.txt`, nom: 'notes.txt', dossier: '' },
        { source: `${D}/exo/medias/s.mp3`, nom: '../s.mp3', dossier: '' },
        { source: `${D}/exo/medias/s.mp3`, nom: 's.mp3', dossier: 'ailleurs' }] }]] },
  { nom: 'ecrire_page : la page, ses médias et les fichiers qu’elle cite',
    disque: {
      'exo/a.jqz': 'a', 'exo/medias/s.mp3': 'son', 'exo/images/i.png': 'img', 'exo/.cache/c.png': 'caché', 'exo/notes.txt': 'n',
      'pages/lisez-moi.txt': '',
    }, appels: [
      ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
      ['ecrire_page', { html: '<p>page é</p>', cheminExercice: `${D}/exo/a.jqz`, defautNom: 'a.htm',
        medias: [[`${D}/exo/medias/s.mp3`, 's.mp3', 'sounds'], [`${D}/exo/medias/s.mp3`, 'lisez-moi.txt', '']], imageJmm: null,
        relatifs: ['images/i.png', '../a.jqz', 'images/absente.png', '.cache/c.png', 'notes.txt', 'images\\i.png'] },
      [`${D}/pages/a.htm`]],
      ['ecrire_page', { html: '<p>b</p>', cheminExercice: `${D}/exo/a.jqz`, defautNom: 'b.htm',
        medias: [{ source: `${D}/ailleurs/t.mp3`, nom: 't.mp3' }] }, [`${D}/pages/b.htm`]],
      ['ecrire_page', { html: '<p>c</p>', cheminExercice: null, defautNom: 'c.htm', medias: [] }, [null]]] },
  { nom: 'réglages : le fichier de l’utilisateur, une copie, un fichier choisi', disque: { 'reglages/x.cfg': '<cfg/>' }, appels: [
    ['cfg_ecrire', { contenuB64: b64('<hotpot-config-file/>') }],
    ['enregistrer_texte', { contenuB64: b64('<hotpot-config-file/>'), defautNom: 'virudiv8.cfg' }, [`${D}/copie.cfg`]],
    ['enregistrer_texte', { contenuB64: b64('x'), defautNom: 'virudiv8.cfg' }, [null]],
    ['lire_base64', { chemin: `${D}/reglages/x.cfg` }],
    ['choisir_fichier_cfg', undefined, [`${D}/reglages/x.cfg`]],
    ['lire_base64', { chemin: `${D}/reglages/x.cfg` }],
    ['choisir_fichier_cfg', undefined, [null]],
    ['recents_lire']] },

  // recent files
  { nom: 'fichiers récents : le type de chaque fichier ouvert, QMap par son repère',
    disque: { 'exo/carte.jmt': CARTE, 'exo/a.JQZ': 'a', 'exo/u.qbu': QBU, 'exo/notes.txt': 'n' }, appels: [
      ['choisir_fichier_exercice', undefined, [`${D}/exo/carte.jmt`]],
      ['choisir_fichier_exercice', undefined, [`${D}/exo/a.JQZ`]],
      ['choisir_fichier_exercice', undefined, [`${D}/exo/u.qbu`]],
      ['choisir_fichier_exercice', undefined, [`${D}/exo/notes.txt`]],
      ['choisir_fichier_exercice', undefined, [`${D}/exo/absent.jqz`]],
      ['choisir_fichier_exercice', undefined, [`${D}/exo/a.JQZ`]],
      ['recents_lire']] },
  { nom: 'fichiers récents : chemins comparés exactement, lettre pour lettre',
    disque: { 'exo/a.jqz': 'a' }, recents: [{ chemin: `${D}/exo/a.jqz`, nom: 'a.jqz', type: 'jquiz', date: 5 }], appels: [
      ['recents_ouvrir', { chemin: `${D}/exo/A.jqz` }],
      ['recents_supprimer', { chemin: `${D}/exo/A.jqz` }],
      ['recents_lire'],
      ['lire_base64', { chemin: `${D}/exo/a.jqz` }],
      ['recents_ouvrir', { chemin: `${D}/exo/a.jqz` }],
      ['lire_base64', { chemin: `${D}/exo/a.jqz` }],
      ['recents_lire'],
      ['recents_supprimer', { chemin: `${D}/exo/a.jqz` }],
      ['recents_lire']] },
  { nom: 'fichiers récents : le contenu d’un fichier de la liste, un disparu ôté, un absent de la liste refusé',
    disque: { 'exo/a.jqz': 'a' },
    recents: [{ chemin: `${D}/exo/a.jqz`, nom: 'a.jqz', type: 'jquiz', date: 5 }, { chemin: `${D}/exo/parti.jqz`, nom: 'parti.jqz', type: 'jquiz', date: 4 }],
    appels: [
      ['recents_contenu', { chemin: `${D}/exo/a.jqz` }],
      ['recents_contenu', { chemin: `${D}/exo/parti.jqz` }],
      ['recents_contenu', { chemin: `${D}/exo/A.jqz` }],
      ['recents_lire']] },
  { nom: 'fichiers récents : un fichier disparu est ôté, un type inconnu reste',
    disque: { 'exo/notes.txt': 'n' },
    recents: [{ chemin: `${D}/exo/parti.jqz`, nom: 'parti.jqz', type: 'jquiz', date: 5 },
      { chemin: `${D}/exo/notes.txt`, nom: 'notes.txt', type: 'jquiz', date: 4 }, { nom: 'sans chemin' }], appels: [
      ['recents_lire'],
      ['recents_ouvrir', { chemin: `${D}/exo/parti.jqz` }],
      ['recents_ouvrir', { chemin: `${D}/exo/notes.txt` }],
      ['recents_lire'],
      ['recents_vider'],
      ['recents_lire']] },

  // editors
  { nom: 'secours : écrit, décrit plus récent, lu, effacé', disque: { 'exo/a.jqz': 'a' }, appels: [
    ['ouvrir_dialogue', { typeExo: 'jquiz' }, [`${D}/exo/a.jqz`]],
    ['secours_info', { chemin: `${D}/exo/a.jqz` }],
    ['secours_ecrire', { chemin: `${D}/exo/a.jqz`, contenuB64: '@@' }],
    ['secours_ecrire', { chemin: `${D}/exo/a.jqz`, contenuB64: 'YQ' }],
    ['secours_ecrire', { chemin: `${D}/exo/a.jqz`, contenuB64: b64('s') }],
    ['secours_info', { chemin: `${D}/exo/a.jqz` }],
    ['lire_base64', { chemin: `${D}/exo/a.jqz.bak` }],
    ['secours_effacer', { chemin: `${D}/exo/a.jqz` }],
    ['secours_info', { chemin: `${D}/exo/a.jqz` }],
    ['secours_effacer', { chemin: `${D}/exo/a.jqz` }]] },
  { nom: 'secours : fichier non choisi, adresse content://', disque: { 'exo/b.jqz': 'b', 'exo/b.jqz.bak': 'vieux' }, appels: [
    ['secours_ecrire', { chemin: `${D}/exo/b.jqz`, contenuB64: b64('s') }],
    ['secours_info', { chemin: `${D}/exo/b.jqz` }],
    ['secours_effacer', { chemin: `${D}/exo/b.jqz` }],
    ['secours_ecrire', { chemin: 'content://x/b.jqz', contenuB64: b64('s') }],
    ['secours_info', { chemin: 'content://x/b.jqz' }],
    ['secours_effacer', { chemin: 'content://x/b.jqz' }]] },
  { nom: 'sélecteurs de médias et de page annulés', appels: [
    ['choisir_image', { pourJmm: false }, [null]], ['choisir_image', { pourJmm: true }, [null]],
    ['choisir_son', undefined, [null]], ['choisir_video', undefined, [null]],
    ['parcourir_page', { cheminExercice: null }, [null]]] },
  { nom: 'sélecteurs de médias : nom sûr, nom propre de l’image QMap, données de l’image, fichier choisi permis',
    disque: { 'm/Élève été.mp3': 'son', 'm/Plan du quartier.JPG': 'jpeg', 'm/film (1).webm': 'v' }, appels: [
      ['choisir_son', undefined, [`${D}/m/Élève été.mp3`]],
      ['lire_base64', { chemin: `${D}/m/Élève été.mp3` }],
      ['choisir_image', { pourJmm: false }, [`${D}/m/Plan du quartier.JPG`]],
      ['choisir_image', { pourJmm: true }, [`${D}/m/Plan du quartier.JPG`]],
      ['choisir_image', { pourJmm: false }, [`${D}/m/absente.png`]],
      ['choisir_video', undefined, [`${D}/m/film (1).webm`]]] },
  { nom: 'page à lier : adresse relative au dossier de l’exercice, sinon son nom', disque: { 'a/c/p.htm': '<p></p>' }, appels: [
    ['parcourir_page', { cheminExercice: `${D}/a/b/x.jqz` }, [`${D}/a/c/p.htm`]],
    ['parcourir_page', { cheminExercice: `${D}/a/x.jqz` }, [`${D}/a/c/p.htm`]],
    ['parcourir_page', { cheminExercice: null }, [`${D}/a/c/p.htm`]],
    ['lire_base64', { chemin: `${D}/a/c/p.htm` }]] },

  // exports, speech engine
  { nom: 'paquet SCORM annulé', appels: [
    ['exporter_scorm', { titre: 't', html: '<p></p>', cheminExercice: null, defautNom: 'exo.zip', medias: [], imageJmm: null, version: '1.2', relatifs: [] }, [null]]] },
  { nom: 'export papier : sans version, puis annulé', appels: [
    ['export_papier', { modeles: [], options: PAPIER }],
    ['export_papier', { modeles: [{ title: 'Fiche', items: [] }], options: PAPIER }, [null]]] },
  { nom: 'moteur de reconnaissance : pages refusées', disque: { 'p.htm': ORALE, 'p.txt': ORALE }, appels: [
    ['copier_moteur_oral', { cheminPage: `${D}/p.htm` }], ['copier_moteur_oral', { cheminPage: `${D}/p.txt` }],
    ['copier_moteur_oral', { cheminPage: `${D}/absente.htm` }],
    ['ecrire_page', PAGE_ORALE('<p>sans marque</p>'), [`${D}/q.htm`]], ['copier_moteur_oral', { cheminPage: `${D}/q.htm` }]] },
  { nom: 'moteur de reconnaissance absent du programme', appels: [
    ['ecrire_page', PAGE_ORALE(ORALE), [`${D}/p.htm`]], ['copier_moteur_oral', { cheminPage: `${D}/p.htm` }]] },
  { nom: 'moteur de reconnaissance copié à côté d’une page', moteur: true, appels: [
    ['ecrire_page', PAGE_ORALE(ORALE), [`${D}/p.htm`]], ['copier_moteur_oral', { cheminPage: `${D}/p.htm` }],
    ['ecrire_page', PAGE_ORALE(ORALE), [`${D}/p2.HTML`]], ['copier_moteur_oral', { cheminPage: `${D}/p2.HTML` }]] },

  // AI
  { nom: 'réglages de l’IA : la clé gardée dans le fichier (pas de trousseau), l’historique sans texte ni langue', appels: [
    ['ia_lire'],
    ['ia_ecrire', { cfg: { mode: 'ollama', endpoint: '', modele: 'm', cle: 'clé', historique: [
      { module: 'jquiz', niveau: '4e', theme: 'été', nombre: 10, date: '2024-05-01', texte: '', langue: 'fr' }] } }],
    ['ia_lire'],
    ['ia_ecrire', { cfg: ['mistral', '', 'mistral-small-latest'] }],
    ['ia_lire']] },
  { nom: 'réglages de l’IA changés par deux fenêtres : chacune ce qu’elle a changé, sur le fichier tel qu’il est', appels: [
    ['ia_modifier', { modif: { mode: 'mistral' } }],
    ['ia_modifier', { modif: { cle: 'k', demande: { module: 'jquiz', niveau: '4e', theme: 'a', nombre: 10, date: '2024-05-01', texte: '', langue: 'fr' } } }],
    ['ia_modifier', { modif: { modele: 'm', endpoint: '' } }],
    ['ia_modifier', { modif: { demande: { module: 'jcloze', niveau: '3e', theme: 'b', nombre: 5, date: '2024-05-02' } } }],
    ['ia_modifier', { modif: {} }],
    ['ia_lire']] },
  { nom: 'appel du service d’IA sans réglages, puis en mode coller', appels: [
    ['ia_appeler', { req: { systeme: 's', utilisateur: 'u' } }],
    ['ia_ecrire', { cfg: { mode: 'coller' } }],
    ['ia_appeler', { req: { systeme: 's', utilisateur: 'u' } }]] },
  { nom: 'modèles du service local (qui ne répond pas)', appels: [['ia_ollama_modeles']] },

  // home window, language, manual, updates
  { nom: 'langue et accueil', appels: [
    ['choisir_langue', { code: 'en' }], ['choisir_langue', { code: 'EN' }], ['choisir_langue', { code: 'xx' }], ['montrer_accueil']] },
  { nom: 'manuel', appels: [['ouvrir_manuel']] },
  { nom: 'installeur : adresse, document modifié, copie qui ne s’installe pas', appels: [
    ['installer_maj', { url: 'http://127.0.0.1:9/installeur.exe', taille: 0 }],
    ['installer_maj', { url: `https://${SITE_HOTE}/quillamberton/telecharger/q.EXE`, taille: 0 }],
    ['installer_maj', { url: `https://${SITE_HOTE}/quillamberton/telecharger/q.exe?v=2`, taille: 0 }],
    ['installer_maj', { url: `https://${SITE_HOTE}/quillamberton/telecharger/q.exe`, taille: 2000000 }],
    ['etat_modifie', { modifie: true }],
    ['installer_maj', { url: `https://${SITE_HOTE}/quillamberton/telecharger/q.exe`, taille: 0 }],
    ['etat_modifie', { modifie: false }],
    ['installer_maj', { url: `https://${SITE_HOTE}/quillamberton/telecharger/q.exe`, taille: 0 }]] },

  // unit builder
  { nom: 'unités : dialogues', disque: { 'u/a.jqz': 'a', 'u/Quiz.JQZ': 'q', 'u/notes.txt': 'n', 'u/o.jsk': 'o', 'u/u.qbu': QBU }, appels: [
    ['kozt_choisir_unite', undefined, [`${D}/u/u.qbu`]],
    ['kozt_choisir_unite', undefined, [null]],
    ['kozt_choisir_exercices', undefined, [[`${D}/u/a.jqz`, `${D}/u/notes.txt`, `${D}/u/o.jsk`, `${D}/u/Quiz.JQZ`]]],
    ['kozt_choisir_exercices', undefined, [null]],
    // what the dialog kept is in play, the rest is not
    ['kozt_lire', { chemin: `${D}/u/Quiz.JQZ` }],
    ['kozt_lire', { chemin: `${D}/u/o.jsk` }],
    ['kozt_lire', { chemin: `${D}/u/notes.txt` }],
    ['kozt_choisir_sortie', { defautNom: 'u.pdf', dossier: null, ext: 'pdf', filtre: 'PDF' }],
    ['kozt_choisir_sortie', { defautNom: 'u.QBU', dossier: null, ext: 'QBU', filtre: 'Unité' }],
    ['kozt_choisir_sortie', { defautNom: 'u.qbu', dossier: `${D}/u`, ext: 'qbu', filtre: 'Unité' }, [`${D}/u/v.qbu`]],
    ['kozt_choisir_sortie', { defautNom: 'u.zip', dossier: `${D}/absent`, ext: 'zip', filtre: 'SCORM' }, [null]],
    ['kozt_choisir_dossier', { suggestion: `${D}/u/unite` }, [null]],
    ['recents_lire']] },
  { nom: 'unités : nouveau dossier de pages, libre et écrivable aussitôt',
    disque: { 'sorties/unite/index.htm': 'ancienne', 'sorties/unite 2': 'un fichier' }, appels: [
      ['kozt_choisir_dossier', { suggestion: `${D}/ailleurs/unite` }, [`${D}/sorties`]],
      ['kozt_ecrire', { chemin: `${D}/sorties/unite 3/index.htm`, contenuB64: b64('<p>3</p>'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/sorties/unite 3/images/i.png`, contenuB64: b64('png'), media: true }],
      ['kozt_ecrire', { chemin: `${D}/sorties/unite/index.htm`, contenuB64: b64('<p>x</p>'), media: false }],
      ['kozt_choisir_dossier', { suggestion: '' }, [`${D}/sorties`]],
      ['kozt_choisir_dossier', { suggestion: `${D}/x/..` }, [`${D}/sorties`]],
      ['kozt_choisir_dossier', { suggestion: `${D}/x/Mes pages (2)/` }, [`${D}/sorties`]],
      ['kozt_ouvrir_page', { chemin: `${D}/sorties/unite 3/index.htm` }],
      ['kozt_ouvrir_page', { chemin: `${D}/sorties/unite/index.htm` }]] },
  { nom: 'unités : accès gardé aux fichiers',
    disque: { 'u/a.jqz': 'a', 'u/u.qbu': QBU, 'u/sons/s.mp3': 'son', 'u/.cache/c.mp3': 'caché', 'u/notes.txt': 'n', 'u/o.jsk': 'o', 'v/b.jcl': 'b' }, appels: [
      ['kozt_lire', { chemin: `${D}/u/a.jqz` }],
      // nothing is answered for outside the sets: no unit chosen yet
      ['kozt_verifier', { chemins: [`${D}/u/a.jqz`, `${D}/v/b.jcl`, D] }],
      ['kozt_lire', { chemin: `${D}/u/a.jqz` }],
      // the unit file chosen: its folder's exercises come into play
      ['kozt_choisir_unite', undefined, [`${D}/u/u.qbu`]],
      ['kozt_verifier', { chemins: [`${D}/u/a.jqz`, `${D}/u/absent.jqz`, 'content://x/a.jqz', `${D}/u/sons`, `${D}/u/o.jsk`, `${D}/u/a.jqz`, `${D}/v/b.jcl`] }],
      ['kozt_verifier', { chemins: [] }],
      ['kozt_lire', { chemin: `${D}/u/a.jqz` }],
      ['kozt_lire', { chemin: `${D}/u/sons/s.mp3` }],
      ['kozt_lire', { chemin: `${D}/u/.cache/c.mp3` }],
      ['kozt_lire', { chemin: `${D}/u/notes.txt` }],
      ['kozt_lire', { chemin: `${D}/u/o.jsk` }],
      ['kozt_lire', { chemin: `${D}/v/b.jcl` }],
      ['kozt_lire', { chemin: `${D}/u/../u/a.jqz` }],
      ['kozt_ecrire', { chemin: `${D}/u/index.htm`, contenuB64: b64('<p></p>'), media: false }],
      ['kozt_autoriser', { racine: `${D}/absent`, cheminUnite: null, exercices: [`${D}/u/a.jqz`] }],
      ['kozt_autoriser', { racine: D, cheminUnite: null, exercices: [`${D}/u/a.jqz`] }],
      ['kozt_autoriser', { racine: `${D}/v`, cheminUnite: null, exercices: [] }],
      ['kozt_autoriser', { racine: `${D}/v`, cheminUnite: null, exercices: [`${D}/v/b.jcl`] }],
      ['kozt_autoriser', { racine: `${D}/u`, cheminUnite: null, exercices: [`${D}/u/a.jqz`] }],
      ['kozt_ecrire', { chemin: `${D}/u/index.htm`, contenuB64: b64('<p></p>'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/INDEX.HTM`, contenuB64: b64('<p>I</p>'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/index.htm`, contenuB64: b64('<p>2</p>'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/sons/s.mp3`, contenuB64: b64('autre'), media: true }],
      ['kozt_ecrire', { chemin: `${D}/u/images/Photo.JPG`, contenuB64: b64('jpeg'), media: true }],
      ['kozt_ecrire', { chemin: `${D}/u`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/x.php`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/x.mp3`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/../v/x.htm`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/v/x.htm`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/b.htm`, contenuB64: '@@', media: false }],
      ['kozt_ecrire', { chemin: 'content://x/u/c.htm', contenuB64: b64('x'), media: false }],
      // nothing into a hidden file or folder below the unit folder, as reads
      ['kozt_ecrire', { chemin: `${D}/u/.config/autostart/x.htm`, contenuB64: b64('x'), media: false }],
      ['kozt_ecrire', { chemin: `${D}/u/.cache/n.png`, contenuB64: b64('png'), media: true }],
      ['kozt_ecrire', { chemin: `${D}/u/d/.page.htm`, contenuB64: b64('x'), media: false }],
      // a run's pages at once: all or none when one is refused
      // (a page is its text, written as UTF-8: signs beyond Latin-1, U+2028 and a surrogate pair kept)
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/u/index.htm`, texte: '<p>3</p>' }, { chemin: `${D}/u/d/e.htm`, texte: '<p>été \u2028 ✔ 😀</p>' }] }],
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/u/index.htm`, texte: '<p>4</p>' }, { chemin: `${D}/u/x.php`, texte: 'x' }] }],
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/u/f.htm`, texte: 'f' }, { chemin: `${D}/u/./f.htm`, texte: 'g' }] }],
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/u/g.htm`, texte: 'g' }, { chemin: `${D}/u/../v/h.htm`, texte: 'h' }] }],
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/v/x.htm`, texte: 'x' }] }],
      ['kozt_ecrire_pages', { pages: [{ chemin: `${D}/u/k.htm`, texte: 'k' }, { chemin: `${D}/u/.git/hooks/h.htm`, texte: 'h' }] }],
      ['kozt_ecrire_pages', { pages: [] }],
      ['kozt_lire', { chemin: `${D}/u/images/Photo.JPG` }],
      ['kozt_ouvrir_page', { chemin: `${D}/u/index.htm` }],
      ['kozt_ouvrir_page', { chemin: `${D}/u/absente.htm` }],
      ['kozt_ouvrir_page', { chemin: `${D}/v/b.jcl` }],
      ['kozt_ouvrir_page', { chemin: `${D}/u/../u/index.htm` }]] },
  { nom: 'unités : médias copiés et paquet SCORM écrit en flux',
    disque: { 'u/a.jqz': 'a', 'u/sons/s.mp3': 'son', 'u/notes.txt': 'n', 'u/p/deja.mp3': 'ancien' }, appels: [
      ['kozt_choisir_exercices', undefined, [[`${D}/u/a.jqz`]]],
      ['kozt_autoriser', { racine: `${D}/u`, cheminUnite: null, exercices: [`${D}/u/a.jqz`] }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/u/p/sons/s.mp3` }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/u/p/sons/s.mp3` }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/u/p/deja.mp3` }],
      ['kozt_copier', { source: `${D}/u/notes.txt`, chemin: `${D}/u/p/n.mp3` }],
      ['kozt_copier', { source: `${D}/u/../u/sons/s.mp3`, chemin: `${D}/u/p/t.mp3` }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/v/s.mp3` }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/u/p/s.htm` }],
      ['kozt_copier', { source: `${D}/u/sons/s.mp3`, chemin: `${D}/u/p/.cache/s.mp3` }],
      ['kozt_ecrire_paquet', { chemin: `${D}/u/u.zip`, entrees: [{ nom: 'imsmanifest.xml', texte: '<m/>' }] }],
      ['kozt_choisir_sortie', { defautNom: 'u.zip', dossier: `${D}/u`, ext: 'zip', filtre: 'SCORM' }, [`${D}/u/u.zip`]],
      ['kozt_ecrire_paquet', { chemin: `${D}/u/u.zip`, entrees: [
        { nom: 'imsmanifest.xml', texte: '<manifest/>' }, { nom: 'p/a.htm', texte: '<p>été</p>' },
        { nom: 'p/sons/s.mp3', source: `${D}/u/sons/s.mp3` }, { nom: 'x.mp3', source: `${D}/u/absent.mp3` },
        { nom: 'n.mp3', source: `${D}/u/notes.txt` }, { nom: '.cache/s.mp3', source: `${D}/u/sons/s.mp3` }] }],
      ['kozt_ecrire_paquet', { chemin: `${D}/u/u.zip`, entrees: [{ nom: '.config/a.htm', texte: 'x' }] }],
      ['kozt_ecrire_paquet', { chemin: `${D}/u/u.zip`, entrees: [{ nom: '../a.htm', texte: 'x' }] }],
      ['kozt_ecrire_paquet', { chemin: `${D}/u/u.zip`, entrees: [{ nom: 'a.htm', texte: 'x', source: `${D}/u/sons/s.mp3` }] }]] },
  { nom: 'unités : le dossier du fichier d’unité choisi', disque: { 'u/u.qbu': QBU, 'u/p/a.jqz': 'a' }, appels: [
    ['kozt_autoriser', { racine: `${D}/u`, cheminUnite: `${D}/u/u.qbu`, exercices: [] }],
    // a chosen file that is no unit (a package) makes no unit folder
    ['kozt_choisir_sortie', { defautNom: 'p.zip', dossier: `${D}/u`, ext: 'zip', filtre: 'SCORM' }, [`${D}/u/p.zip`]],
    ['kozt_autoriser', { racine: `${D}/u`, cheminUnite: `${D}/u/p.zip`, exercices: [] }],
    ['kozt_choisir_unite', undefined, [`${D}/u/u.qbu`]],
    ['kozt_autoriser', { racine: `${D}/u/p`, cheminUnite: `${D}/u/u.qbu`, exercices: [] }],
    ['kozt_autoriser', { racine: `${D}/u`, cheminUnite: `${D}/u/u.qbu`, exercices: [`${D}/u/p/a.jqz`] }],
    ['kozt_lire', { chemin: `${D}/u/u.qbu` }],
    ['kozt_ecrire', { chemin: `${D}/u/p/a.htm`, contenuB64: b64('<p>a</p>'), media: false }]] },
];

/** `valeur` with every text's "$D" replaced by `par` (keys of records included: answers keyed by path). */
function remplacer(valeur, de, par) {
  if (typeof valeur === 'string') return valeur.split(de).join(par);
  if (Array.isArray(valeur)) return valeur.map((v) => remplacer(v, de, par));
  if (valeur && typeof valeur === 'object') {
    return Object.fromEntries(Object.entries(valeur).map(([k, v]) => [remplacer(k, de, par), remplacer(v, de, par)]));
  }
  return valeur;
}

/** The root written back as "$D", and the times of files written during the run (recent files, backups) as one mark. */
function normaliser(valeur, racine) {
  const v = remplacer(valeur, racine, D);
  const dates = (x) => {
    if (Array.isArray(x)) return x.map(dates);
    if (!x || typeof x !== 'object') return x;
    return Object.fromEntries(Object.entries(x).map(([k, y]) => [k, (k === 'date' || k === 'ms') && y > 1e12 ? '<maintenant>' : dates(y)]));
  };
  return dates(v);
}

const issue = (promesse) => promesse.then((valeur) => ({ valeur }), (erreur) => ({ erreur }));

async function jouerA(cas) {
  const racine = '/racine-a';
  const { etat, invoke } = natifA({
    recents: remplacer(cas.recents ?? [], D, racine), pressePapiers: cas.pressePapiers, moteurOral: cas.moteur ? fichiersMoteur() : null,
  });
  // files present on disk, none of them chosen yet
  for (const [c, t] of Object.entries(cas.disque ?? {})) etat.fichiers[`${racine}/${c}`] = b64(t);
  const pas = [];
  for (const [nom, args, dialogues = []] of cas.appels) {
    etat.dialogues = remplacer(dialogues, D, racine);
    const avant = etat.infos.length;
    pas.push({ ...(await issue(invoke(nom, remplacer(args, D, racine)))), boites: etat.infos.slice(avant) });
  }
  const fichiers = Object.fromEntries(Object.entries(etat.fichiers)
    .filter(([c]) => c.startsWith(`${racine}/`))
    .map(([c, v]) => [c.slice(racine.length + 1), Buffer.from(v, 'base64').toString('utf8')])
    .sort(([x], [y]) => (x < y ? -1 : 1)));
  return normaliser({ pas, fichiers }, racine);
}

// The program's own folders inside the root (data, temp...) are not the user's files.
const DOSSIERS_DU_PROGRAMME = new Set(['config', 'donnees', 'cache', 'tmp']);
// Should a command one day reach the network, it goes nowhere.
const SANS_RESEAU = Object.fromEntries(['http_proxy', 'https_proxy', 'all_proxy', 'HTTP_PROXY', 'HTTPS_PROXY', 'ALL_PROXY']
  .map((v) => [v, 'http://127.0.0.1:9']));

function fichiersSous(racine) {
  const r = [];
  (function parcourir(relatif) {
    for (const nom of readdirSync(join(racine, relatif)).sort()) {
      const c = relatif ? `${relatif}/${nom}` : nom;
      if (!relatif && DOSSIERS_DU_PROGRAMME.has(nom)) continue;
      if (statSync(join(racine, c)).isDirectory()) parcourir(c);
      else r.push([c, readFileSync(join(racine, c), 'utf8')]);
    }
  })('');
  return Object.fromEntries(r);
}

/** Answers every dialog of a call from `reponses`, and closes the message boxes without buttons (their texts go to `boites`). */
function repondre(essai, reponses, boites) {
  return essai.surEvenement((e) => {
    const d = e?.dialogue_ouvert;
    if (!d) return;
    if (d.genre === 'message' && d.boutons.length === 0) {
      boites.push(d.texte);
      essai.dialogue(null);
    } else {
      essai.dialogue(reponses.length ? reponses.shift() : null);
    }
  });
}

async function jouerB(cas) {
  let racine = null;
  const essai = new EssaiNatif({
    env: cas.moteur ? { ...SANS_RESEAU, QB_ESSAI_RESSOURCES: MOTEUR_ESSAI } : SANS_RESEAU,
    preparer(dossier) {
      racine = realpathSync(dossier);
      for (const [c, t] of Object.entries(cas.disque ?? {})) {
        mkdirSync(dirname(join(racine, c)), { recursive: true });
        writeFileSync(join(racine, c), t);
      }
      if (cas.recents) {
        mkdirSync(join(racine, 'config', 'Quillamberton'), { recursive: true });
        writeFileSync(join(racine, 'config', 'Quillamberton', 'fichiers-recents.json'), JSON.stringify(remplacer(cas.recents, D, racine)));
      }
    },
  });
  try {
    if (cas.pressePapiers !== undefined) essai.envoyer({ presse_papiers: cas.pressePapiers });
    const pas = [];
    for (const [nom, args, dialogues = []] of cas.appels) {
      const boites = [];
      const arreter = repondre(essai, remplacer(dialogues, D, racine), boites);
      try {
        pas.push({ ...(await issue(essai.appeler(nom, remplacer(args, D, racine)))), boites });
      } finally {
        arreter();
      }
    }
    return normaliser({ pas, fichiers: fichiersSous(racine) }, racine);
  } finally {
    await essai.fermer();
  }
}

const NON_DISPONIBLE = /^commande non disponible : (.*)$/;

test('les deux côtés natifs répondent de même', { skip: absent, concurrency: availableParallelism() }, async (t) => {
  await Promise.all(CAS.map((cas) => t.test(cas.nom, async (st) => {
    const [a, b] = await Promise.all([jouerA(cas), jouerB(cas)]);
    const manque = b.pas.map((p) => NON_DISPONIBLE.exec(p.erreur ?? '')?.[1]).filter(Boolean);
    if (manque.length) {
      st.skip(`pas encore dans le programme : ${[...new Set(manque)].join(', ')}`);
      return;
    }
    assert.deepEqual(a, b);
  })));
});

// The command names that the bridge's modules pass to `invoquer`.
const DOSSIER_PONT = fileURLToPath(new URL('../../pages/pont/', import.meta.url));
function nomsInvoques() {
  const noms = new Set();
  const calcules = [];
  for (const fichier of readdirSync(DOSSIER_PONT).filter((f) => f.endsWith('.js'))) {
    // the code without its comments
    const texte = readFileSync(join(DOSSIER_PONT, fichier), 'utf8')
      .replace(/\/\*[\s\S]*?\*\//g, '').replace(/(^|\s)\/\/.*$/gm, '$1');
    for (const m of texte.matchAll(/(?<![\w.])invoquer\(\s*([^,)]*)/g)) {
      if (/^function\s/.test(texte.slice(Math.max(0, m.index - 9), m.index + 1))) continue;
      const litteral = /^'([a-z0-9_]+)'$/.exec(m[1].trim());
      if (litteral) noms.add(litteral[1]);
      else calcules.push(`${fichier} : invoquer(${m[1]}`);
    }
  }
  return { noms: [...noms].sort(), calcules };
}

test('hp n’invoque que des commandes du tableau, que les deux côtés connaissent', { skip: absent }, async () => {
  const { noms, calcules } = nomsInvoques();
  // a name computed at run time would escape this check
  assert.deepEqual(calcules, []);
  assert.ok(noms.includes('ouvrir_editeur') && noms.includes('kozt_lire') && noms.includes('lire_presse_papiers'), noms.join());
  const duTableau = new Set(CAS.flatMap((c) => c.appels.map(([nom]) => nom)));
  assert.deepEqual(noms.filter((n) => !duTableau.has(n)), [], 'commandes sans cas dans le tableau');

  const { invoke } = natifA();
  const introuvableA = [];
  for (const nom of noms) {
    const r = await issue(invoke(nom, {}));
    if (r.erreur === `commande introuvable : ${nom}`) introuvableA.push(nom);
  }
  assert.deepEqual(introuvableA, [], 'inconnues du remplaçant');

  // the program: each name with an empty argument object, every dialog and box cancelled;
  // closing the window ends the program, so it comes last
  const essai = new EssaiNatif({ env: SANS_RESEAU });
  try {
    repondre(essai, [], []);
    const introuvableB = [];
    // the close request, on a modified window, asks (the box is cancelled) and leaves it open
    const derniers = ['etat_modifie', 'demander_fermeture', 'fermer_fenetre'];
    await essai.appeler('etat_modifie', { modifie: true });
    for (const nom of [...noms.filter((n) => !derniers.includes(n)), ...derniers.slice(1)]) {
      const r = await issue(essai.appeler(nom, {}));
      if (r.erreur === `commande introuvable : ${nom}`) introuvableB.push(nom);
    }
    assert.deepEqual(introuvableB, [], 'inconnues du programme');
  } finally {
    await essai.fermer();
  }
});
