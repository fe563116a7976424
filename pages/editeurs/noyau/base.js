// The editor core: the one exercise that an editor window edits, carried
// through its life (start, new, open, save, save as, page creation, save
// before closing), with the modified flag, the window title and the status
// line kept in step, the menu channels and the common shortcuts. Installed
// last by the editor (see ../editeur.js), with the tool's descriptor
// (noyau/descripteur.js) and the parts installed before it: the shell
// (its file label and main create button) and the Insert commands (the
// media list, the `inserer` channel). The core mounts the tool's editing
// view on the page and calls its hooks; the view works through the core's
// API, `editeur`:
//   T, hp, moteur (the bridge's page-side engine), outil (the descriptor),
//   M (the model), chemin, modifie,
//   marquer(), majStatut(), listeFormats(liste, aide, formats, options),
//   info(texte), echec(e) (a failure told in a box), medias (the Insert
//   commands' media list: ajouter, dossier, adresse), vue (the view's hooks),
//   executer(canal, args) (a channel run as the menu runs it),
//   icone(nom, taille) (an icon of the program's set; an empty text
//   without one).
//
// Undo, previews, Configure, backups and the dialogs join the core through
// `crochets`: the services (../services/services.js), installed with the
// core's API before it starts, answer the functions they offer (histDepart,
// histNoter, annuler, retablir, apercuPage, fermerApercu, apercuOuvert,
// majApercuLive, ouvrirConfig, configOuverte, secoursPlanifier,
// secoursAnnuler, secoursProposer, demarrer).
//
// The core's state (the exercise, its path, the view's hooks, the hooks of
// the services...) is one record, `c`, which each part below is given.
import { SECTIONS, titreFenetre, ligneStatut, nomFichier, SuiviModifications } from './document.js';
import { canalDeTouche } from './touches.js';
import { versChamp, depuisChamp } from './textes.js';
import { traductionDe } from '../../interface/traduction.js';
import { verifierDescripteur, verifierVue } from './descripteur.js';
import { informer, texteEchec } from '../../pont/aides.js';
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

/** The core's state in `fenetre` for tool `outil`, with the shell and the Insert commands it works with. */
function creerCoeur(fenetre, outil, { coque, inserer, icone }) {
  return {
    fenetre,
    doc: fenetre.document,
    outil,
    T: traductionDe(fenetre),
    hp: () => fenetre.hp,
    coque,
    inserer,
    icone: (nom, taille) => (typeof icone === 'function' ? icone(nom, taille) : fenetre.document.createTextNode('')),
    // the exercise and its file
    M: null,
    chemin: null,
    cfgChemin: '',
    suivi: new SuiviModifications(),
    S: SECTIONS[outil.cle] ?? null,
    // the page format of the last create request that named one
    demande: '',
    // the view's hooks, once it is mounted (at start)
    vue: {},
    // the services' hooks, once they are installed
    crochets: CROCHETS,
    canaux: {},
    // what the native side last heard
    dernierTitre: null,
    dernierDrapeau: null,
    // one save at a time
    enregistrementEnCours: Promise.resolve(),
  };
}

const appelerVue = (c, nom, ...args) => c.vue[nom]?.(...args);
const info = (c, texte) => informer(c.hp(), texte);
const $ = (c, s) => c.doc.querySelector(s);

// ---------------------------------------------------------------- title and status

function majTitreFenetre(c) {
  const { suivi, chemin } = c;
  const titre = titreFenetre(c.outil.nom, chemin, suivi.modifie, c.T('sans titre'));
  const h = c.hp();
  // The native side learns only what changed (a keystroke changes nothing
  // there). The flag and the document's file (a discarded close deletes
  // its backup) go first: both calls are handled in order, so the star in
  // the title never shows before a close would ask about the changes.
  const drapeau = `${suivi.modifie}\n${chemin || ''}`;
  if (h && drapeau !== c.dernierDrapeau) {
    c.dernierDrapeau = drapeau;
    Promise.resolve(h.etatModifie?.(suivi.modifie, chemin || '')).catch(rien);
  }
  if (h && titre !== c.dernierTitre) {
    c.dernierTitre = titre;
    Promise.resolve(h.titre?.(titre)).catch(rien);
  }
  c.coque?.etat(nomFichier(chemin), suivi.modifie);
  // the main create button is the one of the file's format
  c.coque?.format(c.M?.format ?? '');
}

// What the tool's status and check may look at besides the model.
const contexteOutil = (c) => ({ selection: c.vue.selection?.(), demande: c.demande, moteur: c.fenetre.qbMoteur ?? null, hp: c.hp() ?? null });
const statut = (c) => c.outil.statut(c.M, c.T, contexteOutil(c));

function majStatut(c) {
  const etat = $(c, '#etat');
  if (etat) etat.textContent = ligneStatut(statut(c), c.chemin);
  appelerVue(c, 'majProprietes');
}

function marquer(c) {
  c.suivi.changer();
  majTitreFenetre(c);
  appelerVue(c, 'majProprietes');
  c.crochets.histNoter();
  c.crochets.secoursPlanifier();
  c.crochets.majApercuLive();
}

// ---------------------------------------------------------------- life cycle

/** Installs a model and its path (null for a new exercise), not modified. */
function charger(c, modele, ch, { restauration = false } = {}) {
  c.M = modele;
  c.chemin = ch || null;
  c.suivi.installer(restauration);
  const titre = $(c, '#titre');
  if (titre) titre.value = versChamp(c.M?.titre);
  appelerVue(c, 'avantDessin');
  appelerVue(c, 'dessiner');
  majStatut(c);
  majTitreFenetre(c);
  c.crochets.histDepart();
  c.crochets.secoursPlanifier();
  if (!restauration && c.chemin) c.crochets.secoursProposer(c.chemin);
}

function modeleVide(c) {
  return c.hp().modeleVide(c.outil.cle);
}

/** True when nothing is modified, or when the user accepts to lose the changes. */
async function verifierPerte(c) {
  if (!c.suivi.modifie) return true;
  return (await c.hp().confirmer(c.T('Les modifications non enregistrées seront perdues. Continuer ?'))) === true;
}

// A file of another tool that shares the extension (a QMap exercise in the
// QMatch editor) opens in its own editor; this one keeps its exercise.
async function chezSonEditeur(c, lu) {
  const autre = c.outil.editeurPour?.(lu.modele);
  if (!autre || autre === c.outil.cle) return false;
  try {
    await c.hp().ouvrirEditeurFichier(autre, lu.chemin);
  } catch (e) {
    await info(c, texteEchec(e));
  }
  return true;
}

async function nouveau(c) {
  if (!(await verifierPerte(c))) return;
  charger(c, await modeleVide(c), null);
}

async function ouvrir(c) {
  if (!(await verifierPerte(c))) return;
  const lu = await c.hp().ouvrir(c.outil.cle);
  if (!lu) return;
  if (lu.erreur) {
    await info(c, lu.erreur);
    return;
  }
  if (await chezSonEditeur(c, lu)) return;
  charger(c, lu.modele, lu.chemin);
}

async function enregistrerMaintenant(c, sous) {
  const { suivi } = c;
  let ecrit;
  const marque = suivi.debutEnregistrement();
  try {
    appelerVue(c, 'avantSauvegarde');
    // (the bytes are built from M before the first wait)
    ecrit = await c.hp().enregistrer(c.outil.cle, c.M, c.chemin, !!sous);
  } catch (e) {
    await info(c, c.T("L'exercice n'a pas pu être enregistré : {0}", texteEchec(e)));
    return false;
  }
  if (!ecrit) return false;
  if (!suivi.finEnregistrement(marque)) return true;
  c.chemin = ecrit;
  majStatut(c);
  majTitreFenetre(c);
  if (suivi.modifie) c.crochets.secoursPlanifier();
  else c.crochets.secoursAnnuler();
  return true;
}

/**
 * Saves (sous false) or saves as (sous true); answers true when the file was
 * written. One save at a time: a second request waits for the first, then runs.
 */
function enregistrer(c, sous) {
  const suite = c.enregistrementEnCours.then(() => enregistrerMaintenant(c, sous));
  c.enregistrementEnCours = suite.catch(() => false);
  return suite;
}

/**
 * The format a create request makes, once the tool has checked the model
 * (a warning to confirm, or { refus } when no page can be made) and its view
 * has adjusted it; null when no page is to be made (the model's format then
 * back to `avant`).
 */
async function formatAFaire(c, format, avant) {
  const abandon = () => {
    c.M.format = avant;
    return null;
  };
  const alerte = c.outil.verifier(c.M, c.T, contexteOutil(c));
  if (alerte?.refus) {
    abandon();
    await info(c, alerte.refus);
    return null;
  }
  if (alerte && (await c.hp().confirmer(alerte)) !== true) return abandon();
  if (c.vue.ajusterFormat) {
    const ajuste = await c.vue.ajusterFormat(format);
    if (ajuste == null) return abandon();
    return ajuste;
  }
  return format;
}

/** Creates the student page, in the format given or, for an empty text, the current one. */
async function creer(c, format = '') {
  appelerVue(c, 'avantSauvegarde');
  const avant = c.M.format;
  if (format) {
    c.M.format = format;
    c.demande = format;
  }
  const fait = await formatAFaire(c, format, avant);
  if (fait == null) return;
  if (fait) {
    c.M.format = fait;
    appelerVue(c, 'apresFormat');
    c.coque?.format(c.M.format);
  }
  let cree;
  try {
    cree = await c.hp().creerPage(c.outil.cle, c.M, c.chemin);
  } catch (e) {
    await info(c, c.T("La page n'a pas pu être créée : {0}", texteEchec(e)));
    return;
  }
  if (!cree) return;
  const etat = $(c, '#etat');
  if (etat) etat.textContent = c.T('Page créée : {0}', cree);
}

async function enregistrerPuisFermer(c) {
  if (await enregistrer(c, false)) await c.hp().fermer();
}

// ---------------------------------------------------------------- the core's API

// What the tool's view and the services work through. The model and the
// paths are read at each use: a load, an undo or a restored backup puts
// another model in.
function creerApi(c) {
  const { inserer } = c;
  const editeur = {
    T: c.T,
    outil: c.outil,
    document: c.doc,
    get hp() { return c.hp(); },
    // the page-side engine the bridge publishes (TYPES, Defauts...)
    get moteur() { return c.fenetre.qbMoteur ?? null; },
    get M() { return c.M; },
    set M(v) { c.M = v; },
    get chemin() { return c.chemin; },
    get modifie() { return c.suivi.modifie; },
    get cfgChemin() { return c.cfgChemin; },
    set cfgChemin(v) { c.cfgChemin = String(v ?? ''); },
    S: c.S,
    suivi: c.suivi,
    get vue() { return c.vue; },
    statut: () => statut(c),
    marquer: () => marquer(c),
    majStatut: () => majStatut(c),
    majTitreFenetre: () => majTitreFenetre(c),
    charger: (modele, ch, options) => charger(c, modele, ch, options),
    executer: (canal, args) => executer(c, canal, args),
    listeFormats: (liste, aide, formats, options) => listeFormats(editeur, liste, aide, formats, options),
    info: (texte) => info(c, texte),
    echec: (e) => info(c, texteEchec(e)),
    icone: c.icone,
    medias: {
      ajouter: (dossier, choisi) => inserer?.ajouterMedia(dossier, choisi),
      dossier: (d) => inserer?.dossierMedia(d) ?? d,
      adresse: (d, nom) => inserer?.adresseMedia(d, nom) ?? nom,
    },
  };
  return editeur;
}

// ---------------------------------------------------------------- channels and keys

function configurer(c) {
  const bouton = $(c, '#t-config');
  if (!c.crochets.ouvrirConfig || !bouton || bouton.hidden) return;
  c.crochets.ouvrirConfig();
}

/** The channels the menu, the shortcuts and the buttons run. */
function canaux(c) {
  return {
    nouveau: () => nouveau(c),
    ouvrir: () => ouvrir(c),
    enregistrer: () => enregistrer(c, false),
    'enregistrer-sous': () => enregistrer(c, true),
    'enregistrer-puis-fermer': () => enregistrerPuisFermer(c),
    creer: (format) => creer(c, format == null ? '' : String(format)),
    config: () => configurer(c),
    inserer: (genre, argument) => c.inserer?.inserer(genre, argument),
    annuler: () => c.crochets.annuler?.(),
    retablir: () => c.crochets.retablir?.(),
    apercu: () => c.crochets.apercuPage?.(),
  };
}

// A user action: its failure is told in a box.
function executer(c, canal, args = []) {
  const f = c.canaux[canal];
  if (!f) return Promise.resolve();
  return Promise.resolve()
    .then(() => f(...args))
    .catch((e) => info(c, texteEchec(e)));
}

// Shortcuts whose feature this page offers.
function installerTouches(c) {
  const { doc, crochets } = c;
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
      dialogueOuvert: crochets.configOuverte() || !!c.inserer?.formulaireOuvert() || !!doc.querySelector('dialog[open]'),
      barreMenu: !!doc.getElementById('qb-menu'),
    });
    if (!canal || (offert[canal] && !offert[canal]())) return;
    e.preventDefault();
    e.stopPropagation();
    if (canal === 'fermer-apercu') crochets.fermerApercu();
    else executer(c, canal, canal === 'creer' ? [''] : []);
  }, true);
}

// The toolbar's buttons, the title field and the menu channels.
function brancherCommandes(c) {
  const { doc } = c;
  c.inserer?.ajouterBoutonSon();
  const boutons = {
    '#t-nouveau': 'nouveau', '#t-ouvrir': 'ouvrir', '#t-enreg': 'enregistrer', '#t-enreg-sous': 'enregistrer-sous', '#t-config': 'config',
  };
  for (const [s, canal] of Object.entries(boutons)) $(c, s)?.addEventListener('click', () => executer(c, canal));
  for (const b of doc.querySelectorAll('[data-creer]')) b.addEventListener('click', () => executer(c, 'creer', [b.dataset.creer ?? '']));
  if (!c.crochets.ouvrirConfig) {
    const config = $(c, '#t-config');
    if (config) config.hidden = true;
  }
  $(c, '#titre')?.addEventListener('input', (e) => {
    if (!c.M) return;
    c.M.titre = depuisChamp(e.target.value);
    marquer(c);
  });
  c.hp()?.onMenu?.((canal, ...args) => executer(c, canal, args));
}

// ---------------------------------------------------------------- start

// The exercise of the window: the file it was opened for, else an empty one.
async function demarrer(c, editeur) {
  c.vue = verifierVue(c.outil.cle, c.outil.monter(c.doc.body, editeur));
  const f = new URL(c.fenetre.location.href).searchParams.get('f');
  let lu = null;
  if (f) {
    try {
      lu = await c.hp().lire(c.outil.cle, f);
    } catch (e) {
      lu = { erreur: c.T("Impossible d'ouvrir le fichier : {0}", texteEchec(e)) };
    }
  }
  if (lu?.modele && !(await chezSonEditeur(c, lu))) {
    charger(c, lu.modele, lu.chemin ?? f);
  } else {
    charger(c, await modeleVide(c), null);
    if (lu?.erreur) await info(c, lu.erreur);
  }
  c.crochets.demarrer();
}

/**
 * Installs the core of the editor of tool `outil` (its descriptor) in
 * `fenetre`, with the shell `coque` (etat, format) and the Insert commands
 * `inserer` installed before it, and the icons' `icone(nom, taille)`;
 * `installerServices(editeur)` installs the
 * services over the core's API and answers their hooks. Answers the core's
 * record: crochets, executer, suivi, outil, editeur (the API), vue,
 * enregistrer, creer, pret (the start's promise).
 */
export function installerEditeur(fenetre, outil, {
  coque = null, inserer = null, icone = null, installerServices = () => ({}),
} = {}) {
  verifierDescripteur(outil);
  const c = creerCoeur(fenetre, outil, { coque, inserer, icone });
  const editeur = creerApi(c);
  c.canaux = canaux(c);
  c.crochets = { ...CROCHETS, ...installerServices(editeur) };
  installerTouches(c);
  brancherCommandes(c);
  return {
    crochets: c.crochets,
    executer: editeur.executer,
    suivi: c.suivi,
    outil,
    editeur,
    get vue() { return c.vue; },
    enregistrer: (sous) => enregistrer(c, sous),
    creer: (format) => creer(c, format),
    pret: demarrer(c, editeur).catch((e) => {
      fenetre.console?.error(e);
      return info(c, texteEchec(e));
    }),
  };
}
