// The editor core: the one exercise that an editor window edits, carried
// through its life (start, new, open, save, save as, page creation, save
// before closing), with the modified flag, the window title and the status
// line kept in step, the menu channels and the common shortcuts. Installed
// last by the editor module of every tool (see ../editeur.js), after the
// shell and the Insert commands, with the tool's descriptor (noyau/
// descripteur.js): the core mounts the tool's editing view on the page and
// calls its hooks; the view works through the core's API, `editeur`:
//   T, hp, moteur (the bridge's page-side engine), outil (the descriptor),
//   M (the model), chemin, modifie,
//   marquer(), majStatut(), listeFormats(liste, aide, formats, options),
//   info(texte), echec(e) (a failure told in a box), medias (the Insert
//   commands' media list: ajouter, dossier, adresse), vue (the view's hooks).
//
// Undo, previews, Configure and backups join the core through `crochets`:
// the services, installed with the core's API before it starts, answer the
// functions they offer (histDepart, histNoter, annuler, retablir,
// apercuPage, fermerApercu, apercuOuvert, majApercuLive, ouvrirConfig,
// configOuverte, secoursPlanifier, secoursAnnuler, secoursProposer,
// demarrer).
import { SECTIONS, titreFenetre, ligneStatut, nomFichier, SuiviModifications } from './document.js';
import { canalDeTouche } from './touches.js';
import { traduction } from './fenetre.js';
import { verifierDescripteur, verifierVue } from './descripteur.js';
import { informer, texteEchec } from '../../pont/aides.js';
import { installerFichePapier } from '../fiche-papier.js';
import { installerPaquetScorm } from '../paquet-scorm.js';
import { installerRemplissageIa } from '../ia/dialogue.js';
import { listeFormats } from './formats.js';

const rien = () => {};
const CROCHETS = Object.freeze({
  histDepart: rien,
  histNoter: rien,
  annuler: null,
  retablir: null,
  apercuPage: null,
  fermerApercu: null,
  apercuOuvert: () => false,
  majApercuLive: rien,
  ouvrirConfig: null,
  configOuverte: () => false,
  secoursPlanifier: rien,
  secoursAnnuler: rien,
  secoursProposer: rien,
  demarrer: rien,
});

/**
 * Installs the core of the editor of tool `outil` (its descriptor) in
 * `fenetre`; `installerServices(editeur)` installs the services over the
 * core's API and answers their hooks. Answers the window's editor record
 * (qbEditeur: crochets, executer, suivi, vue, pret).
 */
export function installerEditeur(fenetre, outil, installerServices = () => ({})) {
  verifierDescripteur(outil);
  const doc = fenetre.document;
  const T = traduction(fenetre);
  const hp = () => fenetre.hp;
  const info = (texte) => informer(hp(), texte);
  const $ = (s) => doc.querySelector(s);
  const TYPE_PAGE = outil.cle;
  const NOM_PAGE = outil.nom;
  // The view's hooks, once it is mounted (at start).
  let vue = {};
  const appelerVue = (nom, ...args) => vue[nom]?.(...args);

  // ---------------------------------------------------------------- state

  let M = null;
  let chemin = null;
  let cfgChemin = '';
  const suivi = new SuiviModifications();
  const S = SECTIONS[TYPE_PAGE] ?? null;
  // the page format of the last create request that named one
  let demande = '';

  // ---------------------------------------------------------------- title and status

  let dernierTitre = null;
  let dernierDrapeau = null;
  function majTitreFenetre() {
    const titre = titreFenetre(NOM_PAGE, chemin, suivi.modifie, T('sans titre'));
    const h = hp();
    // The native side learns only what changed (a keystroke changes nothing
    // there). The flag and the document's file (a discarded close deletes
    // its backup) go first: both calls are handled in order, so the star in
    // the title never shows before a close would ask about the changes.
    const drapeau = `${suivi.modifie}\n${chemin || ''}`;
    if (h && drapeau !== dernierDrapeau) {
      dernierDrapeau = drapeau;
      Promise.resolve(h.etatModifie?.(suivi.modifie, chemin || '')).catch(rien);
    }
    if (h && titre !== dernierTitre) {
      dernierTitre = titre;
      Promise.resolve(h.titre?.(titre)).catch(rien);
    }
    fenetre.coqueEtat?.(nomFichier(chemin), suivi.modifie);
    // the main create button is the one of the file's format
    fenetre.coqueFormat?.(M?.format ?? '');
  }

  // What the tool's status and check may look at besides the model.
  const contexte = () => ({ selection: vue.selection?.(), demande, moteur: fenetre.qbMoteur ?? null });
  const statut = () => outil.statut(M, T, contexte());

  function majStatut() {
    const etat = $('#etat');
    if (etat) etat.textContent = ligneStatut(statut(), chemin);
    appelerVue('majProprietes');
  }

  function marquer() {
    suivi.changer();
    majTitreFenetre();
    appelerVue('majProprietes');
    crochets.histNoter();
    crochets.secoursPlanifier();
    crochets.majApercuLive();
  }

  // ---------------------------------------------------------------- life cycle

  /** Installs a model and its path (null for a new exercise), not modified. */
  function charger(modele, ch, { restauration = false } = {}) {
    M = modele;
    chemin = ch || null;
    suivi.installer(restauration);
    const titre = $('#titre');
    if (titre) titre.value = M?.titre ?? '';
    appelerVue('avantDessin');
    appelerVue('dessiner');
    majStatut();
    majTitreFenetre();
    crochets.histDepart();
    crochets.secoursPlanifier();
    if (!restauration && chemin) crochets.secoursProposer(chemin);
  }

  async function modeleVide() {
    return hp().modeleVide(TYPE_PAGE);
  }

  /** True when nothing is modified, or when the user accepts to lose the changes. */
  async function verifierPerte() {
    if (!suivi.modifie) return true;
    return (await hp().confirmer(T('Les modifications non enregistrées seront perdues. Continuer ?'))) === true;
  }

  // A file of another tool that shares the extension (a QMap exercise in the
  // QMatch editor) opens in its own editor; this one keeps its exercise.
  async function chezSonEditeur(lu) {
    const autre = outil.editeurPour?.(lu.modele);
    if (!autre || autre === TYPE_PAGE) return false;
    try {
      await hp().ouvrirEditeurFichier(autre, lu.chemin);
    } catch (e) {
      await info(texteEchec(e));
    }
    return true;
  }

  async function nouveau() {
    if (!(await verifierPerte())) return;
    charger(await modeleVide(), null);
  }

  async function ouvrir() {
    if (!(await verifierPerte())) return;
    const lu = await hp().ouvrir(TYPE_PAGE);
    if (!lu) return;
    if (lu.erreur) {
      await info(lu.erreur);
      return;
    }
    if (await chezSonEditeur(lu)) return;
    charger(lu.modele, lu.chemin);
  }

  async function enregistrerMaintenant(sous) {
    let ecrit;
    const marque = suivi.debutEnregistrement();
    try {
      appelerVue('avantSauvegarde');
      // (the bytes are built from M before the first wait)
      ecrit = await hp().enregistrer(TYPE_PAGE, M, chemin, !!sous);
    } catch (e) {
      await info(T("L'exercice n'a pas pu être enregistré : {0}", texteEchec(e)));
      return false;
    }
    if (!ecrit) return false;
    if (!suivi.finEnregistrement(marque)) return true;
    chemin = ecrit;
    majStatut();
    majTitreFenetre();
    if (suivi.modifie) crochets.secoursPlanifier();
    else crochets.secoursAnnuler();
    return true;
  }

  // One save at a time: a second request waits for the first, then runs.
  let enregistrementEnCours = Promise.resolve();
  /** Saves (sous false) or saves as (sous true); answers true when the file was written. */
  function enregistrer(sous) {
    const suite = enregistrementEnCours.then(() => enregistrerMaintenant(sous));
    enregistrementEnCours = suite.catch(() => false);
    return suite;
  }

  /** Creates the student page, in the format given or, for an empty text, the current one. */
  async function creer(format = '') {
    appelerVue('avantSauvegarde');
    const avant = M.format;
    if (format) {
      M.format = format;
      demande = format;
    }
    // the tool's check: a warning to confirm, or {refus} when no page can be made
    const alerte = outil.verifier(M, T, contexte());
    if (alerte?.refus) {
      M.format = avant;
      await info(alerte.refus);
      return;
    }
    if (alerte && (await hp().confirmer(alerte)) !== true) {
      M.format = avant;
      return;
    }
    if (vue.ajusterFormat) {
      format = await vue.ajusterFormat(format);
      if (format == null) {
        M.format = avant;
        return;
      }
    }
    if (format) {
      M.format = format;
      appelerVue('apresFormat');
      fenetre.coqueFormat?.(M.format);
    }
    let cree;
    try {
      cree = await hp().creerPage(TYPE_PAGE, M, chemin);
    } catch (e) {
      await info(T("La page n'a pas pu être créée : {0}", texteEchec(e)));
      return;
    }
    if (!cree) return;
    const etat = $('#etat');
    if (etat) etat.textContent = T('Page créée : {0}', cree);
  }

  async function enregistrerPuisFermer() {
    if (await enregistrer(false)) await hp().fermer();
  }

  // ---------------------------------------------------------------- the core's API

  // What the tool's view and the services work through. The model and the
  // paths are read at each use: a load, an undo or a restored backup puts
  // another model in.
  const inserer = () => fenetre.qbInserer;
  const editeur = {
    T,
    outil,
    document: doc,
    get hp() { return hp(); },
    // the page-side engine the bridge publishes (TYPES, Defauts...)
    get moteur() { return fenetre.qbMoteur ?? null; },
    get M() { return M; },
    set M(v) { M = v; },
    get chemin() { return chemin; },
    get modifie() { return suivi.modifie; },
    get cfgChemin() { return cfgChemin; },
    set cfgChemin(v) { cfgChemin = String(v ?? ''); },
    S,
    suivi,
    get vue() { return vue; },
    statut,
    marquer,
    majStatut,
    majTitreFenetre,
    charger,
    listeFormats: (liste, aide, formats, options) => listeFormats(editeur, liste, aide, formats, options),
    info,
    echec: (e) => info(texteEchec(e)),
    medias: {
      ajouter: (dossier, choisi) => inserer()?.ajouterMedia(dossier, choisi),
      dossier: (d) => inserer()?.dossierMedia(d) ?? d,
      adresse: (d, nom) => inserer()?.adresseMedia(d, nom) ?? nom,
    },
  };
  const crochets = { ...CROCHETS, ...installerServices(editeur) };

  // ---------------------------------------------------------------- channels and keys

  function configurer() {
    const bouton = $('#t-config');
    if (!crochets.ouvrirConfig || !bouton || bouton.hidden) return;
    crochets.ouvrirConfig();
  }

  const CANAUX = {
    nouveau,
    ouvrir,
    enregistrer: () => enregistrer(false),
    'enregistrer-sous': () => enregistrer(true),
    'enregistrer-puis-fermer': enregistrerPuisFermer,
    creer: (format) => creer(format == null ? '' : String(format)),
    config: configurer,
    inserer: (genre, argument) => fenetre.qbInserer?.inserer(genre, argument),
    annuler: () => crochets.annuler?.(),
    retablir: () => crochets.retablir?.(),
    apercu: () => crochets.apercuPage?.(),
  };

  // A user action: its failure is told in a box.
  function executer(canal, args = []) {
    const f = CANAUX[canal];
    if (!f) return Promise.resolve();
    return Promise.resolve()
      .then(() => f(...args))
      .catch((e) => info(texteEchec(e)));
  }

  // The paper worksheet and the SCORM package, the same in every editor:
  // their bar buttons and dialogs, over the model being edited.
  const hoteExport = {
    document: doc, outil, T, hp: hp(),
    modele: () => M, chemin: () => chemin, avantSauvegarde: () => appelerVue('avantSauvegarde'),
  };
  let stockage = null;
  try {
    stockage = fenetre.localStorage;
  } catch {
    // no storage: the paper choices last for the window's life
  }
  installerFichePapier({ ...hoteExport, type: TYPE_PAGE, constructeurs: fenetre.qbMoteur?.Fiches, stockage });
  installerPaquetScorm(hoteExport);
  // The AI filling, in the editors whose tool has a prompt (its catalogue entry
  // names the prompts' module).
  installerRemplissageIa({
    ...hoteExport,
    type: TYPE_PAGE,
    ia: outil.invite ? fenetre.qbMoteur?.IA : null,
    langue: () => fenetre.QB_LANGUE?.langue?.() ?? 'fr',
    definirModele: (m) => { M = m; },
    // redrawn as a loaded exercise is: the page's views of the model start afresh
    dessiner: () => {
      appelerVue('avantDessin');
      appelerVue('dessiner');
    },
    marquer: () => marquer(),
    icone: fenetre.icone,
    traduirePage: fenetre.traduirePage,
  });

  // Shortcuts whose feature this page offers.
  const offert = {
    annuler: () => !!crochets.annuler,
    retablir: () => !!crochets.retablir,
    apercu: () => !!crochets.apercuPage,
    'fermer-apercu': () => !!crochets.fermerApercu,
  };
  doc.addEventListener('keydown', (e) => {
    const canal = canalDeTouche(e, {
      apercuOuvert: crochets.apercuOuvert(),
      // Configure, an Insert form, or a page's own modal dialog element
      dialogueOuvert: crochets.configOuverte() || !!fenetre.qbInserer?.formulaireOuvert() || !!doc.querySelector('dialog[open]'),
      barreMenu: !!doc.getElementById('qb-menu'),
    });
    if (!canal || (offert[canal] && !offert[canal]())) return;
    e.preventDefault();
    e.stopPropagation();
    if (canal === 'fermer-apercu') crochets.fermerApercu();
    else executer(canal, canal === 'creer' ? [''] : []);
  }, true);

  // ---------------------------------------------------------------- start

  fenetre.qbInserer?.ajouterBoutonSon();
  const boutons = {
    '#t-nouveau': 'nouveau', '#t-ouvrir': 'ouvrir', '#t-enreg': 'enregistrer', '#t-enreg-sous': 'enregistrer-sous', '#t-config': 'config',
  };
  for (const [s, canal] of Object.entries(boutons)) $(s)?.addEventListener('click', () => executer(canal));
  for (const b of doc.querySelectorAll('[data-creer]')) b.addEventListener('click', () => executer('creer', [b.dataset.creer ?? '']));
  if (!crochets.ouvrirConfig) {
    const config = $('#t-config');
    if (config) config.hidden = true;
  }
  $('#titre')?.addEventListener('input', (e) => {
    if (!M) return;
    M.titre = e.target.value;
    marquer();
  });
  hp()?.onMenu?.((canal, ...args) => executer(canal, args));

  // The window's exercise and its actions, for the test tools that inspect
  // an editor window (the tools' views have them from `editeur`).
  for (const [nom, get] of [['M', () => M], ['chemin', () => chemin], ['modifie', () => suivi.modifie], ['cfgChemin', () => cfgChemin]]) {
    Object.defineProperty(fenetre, nom, { configurable: true, enumerable: true, get });
  }
  Object.assign(fenetre, { enregistrer, creer, majStatut });
  const qbEditeur = {
    crochets, executer, suivi, outil, editeur,
    get vue() { return vue; },
  };
  fenetre.qbEditeur = qbEditeur;

  // The exercise of the window: the file it was opened for, else an empty one.
  async function demarrer() {
    vue = verifierVue(TYPE_PAGE, outil.monter(doc.body, editeur));
    const f = new URL(fenetre.location.href).searchParams.get('f');
    let lu = null;
    if (f) {
      try {
        lu = await hp().lire(TYPE_PAGE, f);
      } catch (e) {
        lu = { erreur: T("Impossible d'ouvrir le fichier : {0}", texteEchec(e)) };
      }
    }
    if (lu?.modele && !(await chezSonEditeur(lu))) {
      charger(lu.modele, lu.chemin ?? f);
    } else {
      charger(await modeleVide(), null);
      if (lu?.erreur) await info(lu.erreur);
    }
    crochets.demarrer();
  }
  qbEditeur.pret = demarrer().catch((e) => {
    fenetre.console?.error(e);
    return info(texteEchec(e));
  });
  return qbEditeur;
}
