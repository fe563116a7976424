// The Configure dialog of an editor: the eight tabs of the student page's
// settings built from the table (config-spec.js), filled from the model and
// applied to it on "OK"; "✕" and Escape put back everything the dialog did
// to the model (a settings file loaded, a language chosen, "Enregistrer").
// Also: the students' language list of the toolbar, the palettes of the
// looks and the readability warnings of the Appearance tab, with its
// preview. Works through the core's API (M, S, cfgChemin, marquer,
// majTitreFenetre, chemin, the modifications' follower).
import { specConfig, AIDE_ONGLETS, PALETTES } from './config-spec.js';
import {
  idChamp, lireValeur, ecrireValeur, estCoche, versMinSec, depuisMinSec, clesModifiables, prendreParties,
  remettreParties, appliquerTextesLangue, problemesLisibilite,
} from './champs.js';
import { fabrique } from '../noyau/fenetre.js';
import { texteEchec } from '../../pont/aides.js';

const COULEURS = ['page-bg-color', 'ex-bg-color', 'title-color', 'text-color', 'link-color', 'vlink-color', 'nav-bar-color'];
const HEX = /^#[0-9a-fA-F]{6}$/;

/** The Configure dialog of the editor whose core's API is `editeur`, or null for a tool without settings. */
export function creerConfigurer(fenetre, editeur, { installerApercuConfig } = {}) {
  const { T, S } = editeur;
  const doc = fenetre.document;
  const el = fabrique(doc);
  const TYPE_PAGE = editeur.outil.cle;
  const onglets = specConfig(TYPE_PAGE);
  const hp = () => editeur.hp;
  const info = (texte) => editeur.info(texte);
  if (!onglets) return null;

  // ---------------------------------------------------------------- markup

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
  const bUndo = bouton('c-undo', T('Annuler la frappe'));
  const bLoad = bouton('c-load', T('📂 Charger'));
  const bSave = bouton('c-save', T('💾 Enregistrer'));
  const bSaveAs = bouton('c-saveas', T('💾 Enregistrer sous'));
  const bHelp = bouton('c-help', T('? Aide'));
  const bOk = bouton('c-ok', T('OK'));
  const dlg = el('div', { id: 'dlg', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'cfg-titre' }, [
    el('div', { class: 'tete-cfg' }, [titre, bUndo, bx]),
    liste, pages, blocLangue,
    el('div', { class: 'boutons-cfg' }, [bLoad, bSave, bSaveAs, bHelp, bOk]),
  ]);
  const voile = el('div', { id: 'voile' }, [dlg]);

  // ---------------------------------------------------------------- fields

  const champs = []; // { src, cle, get, set, bool, controle }
  let numero = 0;
  const parId = new Map();

  function widget(ligne) {
    const [src, cle, , type, options = {}] = ligne;
    const id = idChamp(src, cle);
    if (type === 'zone') {
      const t = el('textarea', { id, rows: String(options.lignes ?? 4) });
      return { controles: [t], get: () => t.value, set: (v) => { t.value = String(v); } };
    }
    if (type === 'couleur') {
      const pipette = el('input', { type: 'color' });
      const texte = el('input', { type: 'text', maxlength: '9', class: 'texte-couleur' });
      pipette.addEventListener('input', () => { texte.value = pipette.value.toUpperCase(); texte.dispatchEvent(new fenetre.Event('input', { bubbles: true })); });
      texte.addEventListener('input', () => { if (HEX.test(texte.value.trim())) pipette.value = texte.value.trim().toLowerCase(); });
      return {
        controles: [pipette, texte],
        get: () => texte.value,
        set: (v) => { texte.value = String(v); pipette.value = HEX.test(String(v).trim()) ? String(v).trim().toLowerCase() : '#000000'; },
      };
    }
    if (type === 'nombre') {
      const n = el('input', { id, type: 'number', min: '0' });
      return { controles: [n], get: () => n.value, set: (v) => { n.value = String(v); } };
    }
    if (type === 'minsec') {
      const mn = el('input', { type: 'number', min: '0', max: '999', class: 'minutes' });
      const sc = el('input', { type: 'number', min: '0', max: '59', class: 'secondes' });
      return {
        controles: [mn, T('min'), sc, T('s')],
        unites: [mn, sc],
        get: () => depuisMinSec(mn.value, sc.value),
        set: (v) => { const [m, s] = versMinSec(v); mn.value = String(m); sc.value = String(s); },
      };
    }
    if (type === 'choix') {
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
    }
    const t = el('input', { id, type: 'text' });
    const controles = [t];
    if (options.parcourir) {
      const b = el('button', { type: 'button', class: 'parcourir', title: T('Choisir un fichier .htm sur votre ordinateur') }, [T('Parcourir…')]);
      b.addEventListener('click', async () => {
        try {
          const adresse = await hp().parcourirPage(editeur.chemin);
          if (adresse) {
            t.value = adresse;
            t.dispatchEvent(new fenetre.Event('input', { bubbles: true }));
          }
        } catch (e) {
          await info(texteEchec(e));
        }
      });
      controles.push(b);
    }
    return { controles, get: () => t.value, set: (v) => { t.value = String(v); } };
  }

  function construireConfig() {
    onglets.forEach((onglet, i) => {
      const tab = el('button', { type: 'button', role: 'tab', id: `ong-${i}`, 'aria-controls': `pg-${i}`, 'aria-selected': 'false', tabindex: '-1' }, [T(onglet.nom)]);
      tab.addEventListener('click', () => montrerOnglet(i, true));
      liste.append(tab);
      const panneau = el('div', { class: 'page', id: `pg-${i}`, role: 'tabpanel', 'aria-labelledby': `ong-${i}`, hidden: true });
      let cible = panneau;
      for (const ligne of onglet.lignes) {
        const [src, cle, label, type, options = {}] = ligne;
        if (src === 'groupe') {
          const groupe = el('fieldset', { class: 'groupe-cfg' }, [el('legend', {}, [T(label)])]);
          panneau.append(groupe);
          cible = groupe;
          continue;
        }
        const rang = el('div', { class: `rang-cfg${options.pleine ? ' pleine' : ''}` });
        if (type === 'case') {
          const c = el('input', { type: 'checkbox', id: idChamp(src, cle) });
          rang.append(el('label', { class: 'case-cfg' }, [c, ` ${T(label)}`]));
          champs.push({ src, cle, bool: true, controle: c, get: () => c.checked, set: (v) => { c.checked = estCoche(v); } });
          if (options.cap) {
            const [cs, cc] = options.cap;
            const legende = el('input', { type: 'text', id: idChamp(cs, cc), 'aria-label': `${T('Légende :')} ${T(label)}` });
            rang.append(el('span', { class: 'legende-cfg' }, [T('Légende :'), ' ', legende]));
            c.addEventListener('change', () => { legende.disabled = !c.checked; });
            champs.push({ src: cs, cle: cc, controle: legende, get: () => legende.value, set: (v) => { legende.value = String(v); } });
          }
        } else {
          numero += 1;
          const lib = el('label', { id: `lib-${numero}` }, [T(label)]);
          const w = widget(ligne);
          const avecId = w.controles.filter((x) => typeof x !== 'string' && x.id);
          if (avecId.length === 1 && w.controles.filter((x) => typeof x !== 'string').length === 1) lib.setAttribute('for', avecId[0].id);
          else {
            for (const x of w.controles) if (typeof x !== 'string' && x.tagName !== 'BUTTON') x.setAttribute('aria-labelledby', `lib-${numero}`);
          }
          rang.append(lib, el('span', { class: 'controle-cfg' }, w.controles.map((x) => (typeof x === 'string' ? el('span', { class: 'unite' }, [x]) : x))));
          champs.push({ src, cle, bool: false, controle: w.controles[0], get: w.get, set: w.set });
        }
        cible.append(rang);
      }
      pages.append(panneau);
    });
    for (const c of champs) parId.set(idChamp(c.src, c.cle), c);
    amenagerApparence();
  }

  // The tabs and their fields are built once the window has painted, or
  // sooner when first needed (the dialog opened, its fields filled or read):
  // not while the editor starts.
  let construite = false;
  function construire() {
    if (construite) return;
    construite = true;
    construireConfig();
  }

  function remplirChamps() {
    construire();
    for (const c of champs) c.set(lireValeur(editeur.M, c.src, c.cle));
    for (const c of champs) if (c.bool) c.controle.dispatchEvent(new fenetre.Event('change'));
    apparence?.remplie();
  }

  function appliquerChamps(cible = editeur.M) {
    construire();
    for (const c of champs) ecrireValeur(cible, c.src, c.cle, c.get(), c.bool);
  }

  // ---------------------------------------------------------------- tabs

  let ongletCourant = 0;
  function montrerOnglet(i, focus = false) {
    construire();
    ongletCourant = i;
    [...liste.children].forEach((tab, k) => {
      tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
      tab.tabIndex = k === i ? 0 : -1;
    });
    [...pages.children].forEach((p, k) => { p.hidden = k !== i; });
    if (focus) liste.children[i].focus();
  }
  liste.addEventListener('keydown', (e) => {
    const n = liste.children.length;
    const cible = { ArrowRight: (ongletCourant + 1) % n, ArrowLeft: (ongletCourant + n - 1) % n, Home: 0, End: n - 1 }[e.key];
    if (cible === undefined) return;
    e.preventDefault();
    montrerOnglet(cible, true);
  });

  // ---------------------------------------------------------------- opening and closing

  const cles = clesModifiables(onglets, S);
  let instantane = null;
  let inertes = [];
  let focusAvant = null;

  function majTitreDialogue() {
    const c = editeur.cfgChemin;
    titre.textContent = T('Fichier de configuration : {0}', c ? T(c) : T('(par défaut)'));
  }

  async function ouvrirConfig() {
    if (configOuverte()) return;
    if (!editeur.cfgChemin) {
      try { editeur.cfgChemin = await hp().cfgChemin(); } catch { /* stays empty */ }
    }
    instantane = { parties: prendreParties(editeur.M, cles), modifie: editeur.modifie, cfgChemin: editeur.cfgChemin };
    majTitreDialogue();
    remplirChamps();
    montrerOnglet(ongletCourant);
    focusAvant = doc.activeElement;
    inertes = [...doc.body.children].filter((e) => e !== voile && e.tagName !== 'SCRIPT' && !e.inert);
    for (const e of inertes) e.inert = true;
    voile.classList.add('on');
    liste.children[ongletCourant].focus();
  }

  function configOuverte() {
    return voile.classList.contains('on');
  }

  function fermer() {
    instantane = null;
    voile.classList.remove('on');
    for (const e of inertes) e.inert = false;
    inertes = [];
    const retour = focusAvant && focusAvant !== doc.body && doc.contains(focusAvant) ? focusAvant : doc.getElementById('t-config');
    retour?.focus();
    focusAvant = null;
  }

  function annulerEtFermer() {
    if (instantane) {
      remettreParties(editeur.M, cles, instantane.parties);
      editeur.suivi.remettre(instantane.modifie);
      editeur.cfgChemin = instantane.cfgChemin;
      editeur.majTitreFenetre();
    }
    fermer();
  }

  bOk.addEventListener('click', () => {
    appliquerChamps();
    fermer();
    editeur.marquer();
  });
  bx.addEventListener('click', annulerEtFermer);
  voile.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !configOuverte()) return;
    e.preventDefault();
    e.stopPropagation();
    annulerEtFermer();
  });
  bUndo.addEventListener('mousedown', (e) => {
    e.preventDefault();
    doc.execCommand('undo');
  });
  bHelp.addEventListener('click', () => {
    const nom = onglets[ongletCourant].nom;
    info(`${T(nom)}\n\n${T(AIDE_ONGLETS[nom])}`);
  });
  bLoad.addEventListener('click', async () => {
    let lu;
    try {
      lu = await hp().cfgCharger(TYPE_PAGE);
    } catch (e) {
      await info(texteEchec(e));
      return;
    }
    if (!lu) return;
    const M = editeur.M;
    M[S] = { ...(M[S] ?? {}), ...(lu.sec ?? {}) };
    M.g = { ...(M.g ?? {}), ...(lu.g ?? {}) };
    editeur.cfgChemin = lu.chemin;
    majTitreDialogue();
    remplirChamps();
    editeur.marquer();
  });
  async function enregistrerCfg(sous) {
    appliquerChamps();
    editeur.marquer();
    try {
      const r = await hp().cfgEnregistrer(TYPE_PAGE, editeur.M[S] ?? {}, editeur.M.g, editeur.cfgChemin, sous);
      if (r) editeur.cfgChemin = r;
      majTitreDialogue();
    } catch (e) {
      await info(texteEchec(e));
    }
  }
  bSave.addEventListener('click', () => enregistrerCfg(false));
  bSaveAs.addEventListener('click', () => enregistrerCfg(true));

  // ---------------------------------------------------------------- students' language

  const listeBarre = el('select', { id: 'b-langue-eleves-liste', title: T('Langue des élèves') });
  const blocBarre = el('span', { class: 'langue-eleves', hidden: true }, [
    el('label', { for: 'b-langue-eleves-liste' }, [T('Langue des élèves')]), ' ', listeBarre,
  ]);

  async function choisirLangue(select, dansDialogue) {
    const code = select.value;
    select.value = '';
    if (!code) return;
    const nom = [...select.options].find((o) => o.value === code)?.textContent ?? code;
    let textes;
    try {
      textes = await hp().cfgLangue(TYPE_PAGE, code);
    } catch (e) {
      await info(T('Impossible de lire les textes de cette langue : {0}', texteEchec(e)));
      return;
    }
    appliquerTextesLangue(editeur.M, S, textes ?? {});
    if (dansDialogue) remplirChamps();
    editeur.marquer();
    if (dansDialogue) {
      await info(T('Les textes des élèves sont maintenant en {0} (boutons, messages, consignes). Vérifiez-les dans les onglets, puis cliquez sur « OK ». Pour les garder pour vos prochains exercices, cliquez aussi sur « Enregistrer ».', nom));
    } else {
      const etat = doc.getElementById('etat');
      if (etat) etat.textContent = T('Textes en {0}', nom);
    }
  }
  choixLangue.addEventListener('change', () => choisirLangue(choixLangue, true));
  listeBarre.addEventListener('change', () => choisirLangue(listeBarre, false));

  async function remplirLangues() {
    let langues;
    try {
      langues = await hp().cfgLangues();
    } catch {
      return;
    }
    if (!Array.isArray(langues) || !langues.length) return;
    // the header's list names itself (its label is only read out), the dialog's has its label beside it
    for (const [s, invite] of [[choixLangue, T('— choisir —')], [listeBarre, T('Langue des élèves')]]) {
      s.replaceChildren(el('option', { value: '' }, [invite]), ...langues.map(([code, nom]) => el('option', { value: code }, [nom])));
    }
    blocLangue.hidden = false;
    blocBarre.hidden = false;
  }

  // ---------------------------------------------------------------- appearance

  let apparence = null;
  let rafraichirApercu = () => {};
  // every input anywhere in the tabs, but inside the preview block, refreshes the preview
  for (const type of ['input', 'change']) {
    pages.addEventListener(type, (e) => { if (!e.target.closest?.('.apercu-cfg')) rafraichirApercu(); });
  }
  function amenagerApparence() {
    const look = parId.get('f-g-page_look');
    const fond = parId.get('f-g-page_bg_color');
    if (!look || !fond) return;
    const panneau = look.controle.closest('.page');
    const note = el('p', { class: 'note-look', 'aria-live': 'polite', hidden: true });
    const alerte = el('div', { class: 'alerte-cfg', 'aria-live': 'polite', hidden: true });
    look.controle.closest('.rang-cfg').after(note);
    panneau.append(alerte);
    const valeur = (cle) => parId.get(idChamp('g', cle))?.get() ?? '';
    const rafraichir = installerApercuConfig?.(panneau, () => valeur('page-look'), appliquerChamps) ?? (() => {});
    rafraichirApercu = rafraichir;

    function verifier() {
      rafraichir();
      const valeurs = Object.fromEntries(COULEURS.map((k) => [k, valeur(k)]));
      const pb = problemesLisibilite(valeurs, T, doc.documentElement.lang || 'fr');
      alerte.hidden = pb.length === 0;
      alerte.replaceChildren(...(pb.length ? [
        el('p', {}, [`⚠ ${T('Certains textes risquent d\'être difficiles à lire pour les élèves :')}`]),
        el('ul', {}, pb.map((t) => el('li', {}, [t]))),
      ] : []));
    }
    panneau.addEventListener('input', verifier);
    panneau.addEventListener('change', (e) => { if (e.target !== look.controle) verifier(); });
    look.controle.addEventListener('change', () => {
      const cle = look.controle.value;
      const palette = PALETTES[cle];
      if (!palette) {
        note.hidden = true;
        verifier();
        return;
      }
      const avant = Object.fromEntries(COULEURS.map((k) => [k, valeur(k)]));
      for (const [k, v] of Object.entries(palette)) parId.get(idChamp('g', k))?.set(v);
      const texte = (look.controle.selectedOptions[0]?.textContent ?? cle).replace(/\s*\(.*$/, '');
      const remettre = el('button', { type: 'button', class: 'remettre-couleurs' }, [T('Remettre mes couleurs')]);
      remettre.addEventListener('click', () => {
        for (const [k, v] of Object.entries(avant)) parId.get(idChamp('g', k))?.set(v);
        note.hidden = true;
        verifier();
        look.controle.focus();
      });
      note.replaceChildren(T('Couleurs du style « {0} » appliquées ; vous pouvez les modifier ci-dessous.', texte), ' ', remettre);
      note.hidden = false;
      verifier();
    });
    apparence = {
      remplie() {
        note.hidden = true;
        verifier();
      },
    };
  }

  function installer() {
    doc.body.append(voile);
    doc.querySelector('.barre')?.append(blocBarre);
    remplirLangues();
    fenetre.requestAnimationFrame?.(() => fenetre.requestAnimationFrame(() => fenetre.setTimeout(construire, 0)));
  }

  return {
    installer, ouvrirConfig, configOuverte, remplirChamps, appliquerChamps, montrerOnglet, champs,
  };
}
