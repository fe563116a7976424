// The Configure dialog of an editor: the eight tabs of the student page's
// settings built from the table (config-spec.js), filled from the model and
// applied to it on "OK"; "✕" and Escape put back everything the dialog did
// to the model (a settings file loaded, a language chosen, "Enregistrer").
// Also: the students' language list of the toolbar, the palettes of the
// looks and the readability warnings of the Appearance tab, with its
// preview. Works through the core's API (M, S, cfgChemin, marquer,
// majTitreFenetre, chemin, the modifications' follower).
//
// The parts below share the dialog's record `c`: the window, the core's
// API, the markup, the fields once built, the open dialog's state.
import { specConfig, AIDE_ONGLETS, PALETTES } from './config-spec.js';
import {
  idChamp, lireValeur, ecrireValeur, estCoche, versMinSec, depuisMinSec, clesModifiables, prendreParties,
  remettreParties, appliquerTextesLangue, problemesLisibilite,
} from './champs.js';
import { fabrique } from '../noyau/fenetre.js';
import { texteEchec } from '../../pont/aides.js';

const COULEURS = ['page-bg-color', 'ex-bg-color', 'title-color', 'text-color', 'link-color', 'vlink-color', 'nav-bar-color'];
const HEX = /^#[0-9a-fA-F]{6}$/;

// ---------------------------------------------------------------- markup

// The dialog over its veil: the title, the tabs, their pages, the students'
// language, the buttons.
function balisage(c) {
  const { el, T } = c;
  const titre = el('h2', { id: 'cfg-titre' });
  const liste = el('div', { class: 'onglets', role: 'tablist' });
  const pages = el('div', { class: 'pages-cfg' });
  const choixLangue = el('select', { id: 'c-langue', title: T('Remplace les textes vus par les élèves (boutons, messages, consignes) par ceux d\'une autre langue ; vos réglages, couleurs et adresses ne changent pas') });
  const blocLangue = el('div', { class: 'langue-cfg', hidden: true }, [
    el('label', { for: 'c-langue' }, [T('Textes des élèves dans une autre langue : ')]), choixLangue,
  ]);
  const bouton = (id, texte, titreBouton) => el('button', { type: 'button', id, ...(titreBouton ? { title: titreBouton } : {}) }, [texte]);
  const bx = bouton('c-x', '✕', T('Fermer sans appliquer'));
  bx.setAttribute('aria-label', T('Fermer sans appliquer'));
  const boutons = {
    bx,
    bUndo: bouton('c-undo', T('Annuler la frappe')),
    bLoad: bouton('c-load', T('📂 Charger')),
    bSave: bouton('c-save', T('💾 Enregistrer')),
    bSaveAs: bouton('c-saveas', T('💾 Enregistrer sous')),
    bHelp: bouton('c-help', T('? Aide')),
    bOk: bouton('c-ok', T('OK')),
  };
  const dlg = el('div', { id: 'dlg', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'cfg-titre' }, [
    el('div', { class: 'tete-cfg' }, [titre, boutons.bUndo, bx]),
    liste, pages, blocLangue,
    el('div', { class: 'boutons-cfg' }, [boutons.bLoad, boutons.bSave, boutons.bSaveAs, boutons.bHelp, boutons.bOk]),
  ]);
  return {
    titre, liste, pages, choixLangue, blocLangue, boutons, voile: el('div', { id: 'voile' }, [dlg]),
  };
}

// ---------------------------------------------------------------- fields

// The widgets of the table's types: their controls, and the value's get and set.
const WIDGETS = {
  zone(c, id, options) {
    const t = c.el('textarea', { id, rows: String(options.lignes ?? 4) });
    return { controles: [t], get: () => t.value, set: (v) => { t.value = String(v); } };
  },
  couleur(c) {
    const pipette = c.el('input', { type: 'color' });
    const texte = c.el('input', { type: 'text', maxlength: '9', class: 'texte-couleur' });
    pipette.addEventListener('input', () => { texte.value = pipette.value.toUpperCase(); texte.dispatchEvent(new c.fenetre.Event('input', { bubbles: true })); });
    texte.addEventListener('input', () => { if (HEX.test(texte.value.trim())) pipette.value = texte.value.trim().toLowerCase(); });
    return {
      controles: [pipette, texte],
      get: () => texte.value,
      set: (v) => { texte.value = String(v); pipette.value = HEX.test(String(v).trim()) ? String(v).trim().toLowerCase() : '#000000'; },
    };
  },
  nombre(c, id) {
    const n = c.el('input', { id, type: 'number', min: '0' });
    return { controles: [n], get: () => n.value, set: (v) => { n.value = String(v); } };
  },
  minsec(c) {
    const mn = c.el('input', { type: 'number', min: '0', max: '999', class: 'minutes' });
    const sc = c.el('input', { type: 'number', min: '0', max: '59', class: 'secondes' });
    return {
      controles: [mn, c.T('min'), sc, c.T('s')],
      unites: [mn, sc],
      get: () => depuisMinSec(mn.value, sc.value),
      set: (v) => { const [m, s] = versMinSec(v); mn.value = String(m); sc.value = String(s); },
    };
  },
  choix(c, id, options) {
    const { el, T } = c;
    // listed choices have French labels, translated; their values stay as they are
    const s = el('select', { id }, options.options.map(([v, l]) => el('option', { value: v }, [T(l)])));
    return {
      controles: [s],
      get: () => s.value,
      set: (v) => {
        const texte = String(v);
        if (![...s.options].some((o) => o.value === texte)) {
          // a value of another program's file stays, so that OK keeps it
          s.append(el('option', { value: texte }, [texte === '' ? T('(par défaut)') : texte]));
        }
        s.value = texte;
      },
    };
  },
};

// A text field, with "Parcourir…" for a page's address where the table says so.
function widgetTexte(c, id, options) {
  const { el, T } = c;
  const t = el('input', { id, type: 'text' });
  const controles = [t];
  if (options.parcourir) {
    const b = el('button', { type: 'button', class: 'parcourir', title: T('Choisir un fichier .htm sur votre ordinateur') }, [T('Parcourir…')]);
    b.addEventListener('click', async () => {
      try {
        const adresse = await c.hp().parcourirPage(c.editeur.chemin);
        if (adresse) {
          t.value = adresse;
          t.dispatchEvent(new c.fenetre.Event('input', { bubbles: true }));
        }
      } catch (e) {
        await c.info(texteEchec(e));
      }
    });
    controles.push(b);
  }
  return { controles, get: () => t.value, set: (v) => { t.value = String(v); } };
}

function widget(c, ligne) {
  const [src, cle, , type, options = {}] = ligne;
  const id = idChamp(src, cle);
  return Object.hasOwn(WIDGETS, type) ? WIDGETS[type](c, id, options) : widgetTexte(c, id, options);
}

// A check box row, and its caption field where the table gives one.
function rangCase(c, rang, [src, cle, label, , options = {}]) {
  const { el, T } = c;
  const caseACocher = el('input', { type: 'checkbox', id: idChamp(src, cle) });
  rang.append(el('label', { class: 'case-cfg' }, [caseACocher, ` ${T(label)}`]));
  c.champs.push({ src, cle, bool: true, controle: caseACocher, get: () => caseACocher.checked, set: (v) => { caseACocher.checked = estCoche(v); } });
  if (options.cap) {
    const [cs, cc] = options.cap;
    const legende = el('input', { type: 'text', id: idChamp(cs, cc), 'aria-label': `${T('Légende :')} ${T(label)}` });
    rang.append(el('span', { class: 'legende-cfg' }, [T('Légende :'), ' ', legende]));
    caseACocher.addEventListener('change', () => { legende.disabled = !caseACocher.checked; });
    c.champs.push({ src: cs, cle: cc, controle: legende, get: () => legende.value, set: (v) => { legende.value = String(v); } });
  }
}

// A row of another widget, under its label (which names a single control,
// or labels each of several).
function rangChamp(c, rang, ligne) {
  const { el, T } = c;
  const [src, cle, label] = ligne;
  c.numero += 1;
  const lib = el('label', { id: `lib-${c.numero}` }, [T(label)]);
  const w = widget(c, ligne);
  const avecId = w.controles.filter((x) => typeof x !== 'string' && x.id);
  if (avecId.length === 1 && w.controles.filter((x) => typeof x !== 'string').length === 1) lib.setAttribute('for', avecId[0].id);
  else {
    for (const x of w.controles) if (typeof x !== 'string' && x.tagName !== 'BUTTON') x.setAttribute('aria-labelledby', `lib-${c.numero}`);
  }
  rang.append(lib, el('span', { class: 'controle-cfg' }, w.controles.map((x) => (typeof x === 'string' ? el('span', { class: 'unite' }, [x]) : x))));
  c.champs.push({ src, cle, bool: false, controle: w.controles[0], get: w.get, set: w.set });
}

// One tab and its page of rows, grouped where the table says.
function construireOnglet(c, onglet, i) {
  const { el, T } = c;
  const tab = el('button', { type: 'button', role: 'tab', id: `ong-${i}`, 'aria-controls': `pg-${i}`, 'aria-selected': 'false', tabindex: '-1' }, [T(onglet.nom)]);
  tab.addEventListener('click', () => montrerOnglet(c, i, true));
  c.liste.append(tab);
  const panneau = el('div', { class: 'page', id: `pg-${i}`, role: 'tabpanel', 'aria-labelledby': `ong-${i}`, hidden: true });
  let cible = panneau;
  for (const ligne of onglet.lignes) {
    const [src, , label, type, options = {}] = ligne;
    if (src === 'groupe') {
      const groupe = el('fieldset', { class: 'groupe-cfg' }, [el('legend', {}, [T(label)])]);
      panneau.append(groupe);
      cible = groupe;
      continue;
    }
    const rang = el('div', { class: `rang-cfg${options.pleine ? ' pleine' : ''}` });
    if (type === 'case') rangCase(c, rang, ligne);
    else rangChamp(c, rang, ligne);
    cible.append(rang);
  }
  c.pages.append(panneau);
}

// The tabs and their fields are built once the window has painted, or
// sooner when first needed (the dialog opened, its fields filled or read):
// not while the editor starts.
function construire(c) {
  if (c.construite) return;
  c.construite = true;
  c.onglets.forEach((onglet, i) => construireOnglet(c, onglet, i));
  for (const champ of c.champs) c.parId.set(idChamp(champ.src, champ.cle), champ);
  amenagerApparence(c);
}

function remplirChamps(c) {
  construire(c);
  for (const champ of c.champs) champ.set(lireValeur(c.editeur.M, champ.src, champ.cle));
  for (const champ of c.champs) if (champ.bool) champ.controle.dispatchEvent(new c.fenetre.Event('change'));
  c.apparence?.remplie();
}

function appliquerChamps(c, cible = c.editeur.M) {
  construire(c);
  for (const champ of c.champs) ecrireValeur(cible, champ.src, champ.cle, champ.get(), champ.bool);
}

// ---------------------------------------------------------------- tabs

function montrerOnglet(c, i, focus = false) {
  construire(c);
  c.ongletCourant = i;
  [...c.liste.children].forEach((tab, k) => {
    tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
    tab.tabIndex = k === i ? 0 : -1;
  });
  [...c.pages.children].forEach((p, k) => { p.hidden = k !== i; });
  if (focus) c.liste.children[i].focus();
}

function clavierOnglets(c) {
  c.liste.addEventListener('keydown', (e) => {
    const n = c.liste.children.length;
    const cible = { ArrowRight: (c.ongletCourant + 1) % n, ArrowLeft: (c.ongletCourant + n - 1) % n, Home: 0, End: n - 1 }[e.key];
    if (cible === undefined) return;
    e.preventDefault();
    montrerOnglet(c, cible, true);
  });
}

// ---------------------------------------------------------------- opening and closing

function majTitreDialogue(c) {
  const chemin = c.editeur.cfgChemin;
  c.titre.textContent = c.T('Fichier de configuration : {0}', chemin ? c.T(chemin) : c.T('(par défaut)'));
}

const configOuverte = (c) => c.voile.classList.contains('on');

async function ouvrirConfig(c) {
  const { editeur, doc } = c;
  if (configOuverte(c)) return;
  if (!editeur.cfgChemin) {
    try { editeur.cfgChemin = await c.hp().cfgChemin(); } catch { /* stays empty */ }
  }
  c.instantane = { parties: prendreParties(editeur.M, c.cles), modifie: editeur.modifie, cfgChemin: editeur.cfgChemin };
  majTitreDialogue(c);
  remplirChamps(c);
  montrerOnglet(c, c.ongletCourant);
  c.focusAvant = doc.activeElement;
  c.inertes = [...doc.body.children].filter((e) => e !== c.voile && e.tagName !== 'SCRIPT' && !e.inert);
  for (const e of c.inertes) e.inert = true;
  c.voile.classList.add('on');
  c.liste.children[c.ongletCourant].focus();
}

function fermer(c) {
  const { doc } = c;
  c.instantane = null;
  c.voile.classList.remove('on');
  for (const e of c.inertes) e.inert = false;
  c.inertes = [];
  const retour = c.focusAvant && c.focusAvant !== doc.body && doc.contains(c.focusAvant) ? c.focusAvant : doc.getElementById('t-config');
  retour?.focus();
  c.focusAvant = null;
}

function annulerEtFermer(c) {
  const { editeur, instantane } = c;
  if (instantane) {
    remettreParties(editeur.M, c.cles, instantane.parties);
    editeur.suivi.remettre(instantane.modifie);
    editeur.cfgChemin = instantane.cfgChemin;
    editeur.majTitreFenetre();
  }
  fermer(c);
}

// ---------------------------------------------------------------- the buttons

// "📂 Charger": a settings file's values over the model's, the dialog refilled.
async function chargerCfg(c) {
  const { editeur, S } = c;
  let lu;
  try {
    lu = await c.hp().cfgCharger(c.type);
  } catch (e) {
    await c.info(texteEchec(e));
    return;
  }
  if (!lu) return;
  const { M } = editeur;
  M[S] = { ...(M[S] ?? {}), ...(lu.sec ?? {}) };
  M.g = { ...(M.g ?? {}), ...(lu.g ?? {}) };
  editeur.cfgChemin = lu.chemin;
  majTitreDialogue(c);
  remplirChamps(c);
  editeur.marquer();
}

async function enregistrerCfg(c, sous) {
  const { editeur } = c;
  appliquerChamps(c);
  editeur.marquer();
  try {
    const r = await c.hp().cfgEnregistrer(c.type, editeur.M[c.S] ?? {}, editeur.M.g, editeur.cfgChemin, sous);
    if (r) editeur.cfgChemin = r;
    majTitreDialogue(c);
  } catch (e) {
    await c.info(texteEchec(e));
  }
}

function brancherBoutons(c) {
  const {
    bOk, bx, bUndo, bHelp, bLoad, bSave, bSaveAs,
  } = c.boutons;
  bOk.addEventListener('click', () => {
    appliquerChamps(c);
    fermer(c);
    c.editeur.marquer();
  });
  bx.addEventListener('click', () => annulerEtFermer(c));
  c.voile.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !configOuverte(c)) return;
    e.preventDefault();
    e.stopPropagation();
    annulerEtFermer(c);
  });
  bUndo.addEventListener('mousedown', (e) => {
    e.preventDefault();
    c.doc.execCommand('undo');
  });
  bHelp.addEventListener('click', () => {
    const nom = c.onglets[c.ongletCourant].nom;
    c.info(`${c.T(nom)}\n\n${c.T(AIDE_ONGLETS[nom])}`);
  });
  bLoad.addEventListener('click', () => chargerCfg(c));
  bSave.addEventListener('click', () => enregistrerCfg(c, false));
  bSaveAs.addEventListener('click', () => enregistrerCfg(c, true));
}

// ---------------------------------------------------------------- students' language

// The students' texts of another language, chosen in the dialog's list or
// the toolbar's (`dansDialogue` false).
async function choisirLangue(c, select, dansDialogue) {
  const { T } = c;
  const code = select.value;
  select.value = '';
  if (!code) return;
  const nom = [...select.options].find((o) => o.value === code)?.textContent ?? code;
  let textes;
  try {
    textes = await c.hp().cfgLangue(c.type, code);
  } catch (e) {
    await c.info(T('Impossible de lire les textes de cette langue : {0}', texteEchec(e)));
    return;
  }
  appliquerTextesLangue(c.editeur.M, c.S, textes ?? {});
  if (dansDialogue) remplirChamps(c);
  c.editeur.marquer();
  if (dansDialogue) {
    await c.info(T('Les textes des élèves sont maintenant en {0} (boutons, messages, consignes). Vérifiez-les dans les onglets, puis cliquez sur « OK ». Pour les garder pour vos prochains exercices, cliquez aussi sur « Enregistrer ».', nom));
  } else {
    const etat = c.doc.getElementById('etat');
    if (etat) etat.textContent = T('Textes en {0}', nom);
  }
}

/** The toolbar's list of the students' language: { blocBarre, remplirLangues }. */
function creerLanguesEleves(c) {
  const { el, T, choixLangue } = c;
  const listeBarre = el('select', { id: 'b-langue-eleves-liste', title: T('Langue des élèves') });
  const blocBarre = el('span', { class: 'langue-eleves', hidden: true }, [
    el('label', { for: 'b-langue-eleves-liste' }, [T('Langue des élèves')]), ' ', listeBarre,
  ]);
  choixLangue.addEventListener('change', () => choisirLangue(c, choixLangue, true));
  listeBarre.addEventListener('change', () => choisirLangue(c, listeBarre, false));

  async function remplirLangues() {
    let langues;
    try {
      langues = await c.hp().cfgLangues();
    } catch {
      return;
    }
    if (!Array.isArray(langues) || !langues.length) return;
    // the header's list names itself (its label is only read out), the dialog's has its label beside it
    for (const [s, invite] of [[choixLangue, T('— choisir —')], [listeBarre, T('Langue des élèves')]]) {
      s.replaceChildren(el('option', { value: '' }, [invite]), ...langues.map(([code, nom]) => el('option', { value: code }, [nom])));
    }
    c.blocLangue.hidden = false;
    blocBarre.hidden = false;
  }
  return { blocBarre, remplirLangues };
}

// ---------------------------------------------------------------- appearance

// Every input anywhere in the tabs, but inside the preview block, refreshes the preview.
function suivreApercu(c) {
  for (const type of ['input', 'change']) {
    c.pages.addEventListener(type, (e) => { if (!e.target.closest?.('.apercu-cfg')) c.rafraichirApercu(); });
  }
}

// The readability warning of the Appearance tab, under its preview.
function verifierLisibilite(c, { alerte, valeur }) {
  const { el, T } = c;
  const valeurs = Object.fromEntries(COULEURS.map((k) => [k, valeur(k)]));
  const pb = problemesLisibilite(valeurs, T, c.doc.documentElement.lang || 'fr');
  alerte.hidden = pb.length === 0;
  alerte.replaceChildren(...(pb.length ? [
    el('p', {}, [`⚠ ${T('Certains textes risquent d\'être difficiles à lire pour les élèves :')}`]),
    el('ul', {}, pb.map((t) => el('li', {}, [t]))),
  ] : []));
}

// A look with a palette chosen: its colours in the fields, with a button
// that puts the teacher's back.
function appliquerPalette(c, { habillage, note, valeur, verifier }) {
  const { el, T, parId } = c;
  const cle = habillage.controle.value;
  const palette = PALETTES[cle];
  if (!palette) {
    note.hidden = true;
    verifier();
    return;
  }
  const avant = Object.fromEntries(COULEURS.map((k) => [k, valeur(k)]));
  for (const [k, v] of Object.entries(palette)) parId.get(idChamp('g', k))?.set(v);
  const texte = (habillage.controle.selectedOptions[0]?.textContent ?? cle).replace(/\s*\(.*$/, '');
  const remettre = el('button', { type: 'button', class: 'remettre-couleurs' }, [T('Remettre mes couleurs')]);
  remettre.addEventListener('click', () => {
    for (const [k, v] of Object.entries(avant)) parId.get(idChamp('g', k))?.set(v);
    note.hidden = true;
    verifier();
    habillage.controle.focus();
  });
  note.replaceChildren(T('Couleurs du style « {0} » appliquées ; vous pouvez les modifier ci-dessous.', texte), ' ', remettre);
  note.hidden = false;
  verifier();
}

// The Appearance tab (where the tool has one): the look's palettes, the
// readability warnings and the preview.
function amenagerApparence(c) {
  const { el, parId } = c;
  const habillage = parId.get('f-g-page_look');
  const fond = parId.get('f-g-page_bg_color');
  if (!habillage || !fond) return;
  const panneau = habillage.controle.closest('.page');
  const note = el('p', { class: 'note-look', 'aria-live': 'polite', hidden: true });
  const alerte = el('div', { class: 'alerte-cfg', 'aria-live': 'polite', hidden: true });
  habillage.controle.closest('.rang-cfg').after(note);
  panneau.append(alerte);
  const valeur = (cle) => parId.get(idChamp('g', cle))?.get() ?? '';
  const rafraichir = c.installerApercuConfig?.(panneau, () => valeur('page-look'), (copie) => appliquerChamps(c, copie)) ?? (() => {});
  c.rafraichirApercu = rafraichir;

  const verifier = () => {
    rafraichir();
    verifierLisibilite(c, { alerte, valeur });
  };
  panneau.addEventListener('input', verifier);
  panneau.addEventListener('change', (e) => { if (e.target !== habillage.controle) verifier(); });
  habillage.controle.addEventListener('change', () => appliquerPalette(c, {
    habillage, note, valeur, verifier,
  }));
  c.apparence = {
    remplie() {
      note.hidden = true;
      verifier();
    },
  };
}

/** The Configure dialog of the editor whose core's API is `editeur`, or null for a tool without settings. */
export function creerConfigurer(fenetre, editeur, { installerApercuConfig } = {}) {
  const onglets = specConfig(editeur.outil.cle);
  if (!onglets) return null;
  const doc = fenetre.document;
  const c = {
    fenetre,
    doc,
    el: fabrique(doc),
    T: editeur.T,
    S: editeur.S,
    editeur,
    type: editeur.outil.cle,
    onglets,
    hp: () => editeur.hp,
    info: (texte) => editeur.info(texte),
    installerApercuConfig,
    cles: clesModifiables(onglets, editeur.S),
    // the fields, once built: { src, cle, get, set, bool, controle }, and by id
    champs: [],
    parId: new Map(),
    numero: 0,
    construite: false,
    ongletCourant: 0,
    // the open dialog: what "✕" puts back, the page made inert, the focus before
    instantane: null,
    inertes: [],
    focusAvant: null,
    apparence: null,
    rafraichirApercu: () => {},
  };
  Object.assign(c, balisage(c));
  clavierOnglets(c);
  brancherBoutons(c);
  const { blocBarre, remplirLangues } = creerLanguesEleves(c);
  suivreApercu(c);

  function installer() {
    doc.body.append(c.voile);
    doc.querySelector('.barre')?.append(blocBarre);
    remplirLangues();
    fenetre.requestAnimationFrame?.(() => fenetre.requestAnimationFrame(() => fenetre.setTimeout(() => construire(c), 0)));
  }

  return {
    installer,
    ouvrirConfig: () => ouvrirConfig(c),
    configOuverte: () => configOuverte(c),
    remplirChamps: () => remplirChamps(c),
    appliquerChamps: (cible) => appliquerChamps(c, cible),
    montrerOnglet: (i, focus) => montrerOnglet(c, i, focus),
    champs: c.champs,
  };
}
