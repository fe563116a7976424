// The previews of an editor: the page preview (Ctrl+P, a full-window
// overlay) and the live preview (a panel beside the work that follows every
// change). Both show the student page exactly as "Créer la page" makes it,
// in a sandboxed frame of an opaque origin: its scripts run (a student can
// answer it), but it reaches neither the editor, nor the bridge, nor the
// program's storage. The frame loads the program page apercu.html, which
// asks for its document by message and writes it in place of itself.
// QSpeak's preview is no exception: its recogniser, recording and voice
// are those of the editor page, relayed by messages (relais-oral.js).
import {
  adapterApercu, SANDBOX_APERCU, MESSAGE_ECHAP, MESSAGE_PRET, PAGE_CADRE,
} from './apercu-doc.js';
import { creerRelaisOral } from './relais-oral.js';
import { LOOKS_SANS_SOMBRE } from '../configurer/config-spec.js';
import { fabrique } from '../noyau/fenetre.js';
import { texteEchec } from '../../pont/aides.js';

/** The pause after the last change before the live preview is refreshed. */
export const DELAI_APERCU_LIVE = 400;
/** Browser-storage key: "1" when the live preview was last left open. */
export const CLE_APERCU_LIVE = 'qb-apercu-live';
/** The pause after the last input before the Configure preview is refreshed. */
export const DELAI_APERCU_CONFIG = 300;
/** Window width at and below which the live panel lies over the work. */
const LARGEUR_COLONNES = 1000;

/**
 * The previews of the editor whose core's API is `editeur` (its tool's
 * preview kind: the student page, or QSpeak's with its speech relayed to
 * this page; the view's hooks refuserApercu and avantSauvegarde).
 */
export function creerApercus(fenetre, editeur) {
  const { T, outil } = editeur;
  const doc = fenetre.document;
  const el = fabrique(doc);
  const TYPE_PAGE = outil.cle;
  const oral = outil.apercu === 'oral';
  const hp = () => editeur.hp;
  const vue = () => editeur.vue;
  const info = (texte) => editeur.info(texte);

  // ---------------------------------------------------------------- frames

  // The document each frame shows: given again when the frame reloads itself.
  const documents = new Map();
  let compteur = 0;
  // QSpeak: the speech toolbox of this page (oral/oral.js) serves the preview frames
  const relais = oral ? creerRelaisOral(fenetre, { cadres: () => [cadrePage.contentWindow, live.cadre?.contentWindow].filter(Boolean) }) : null;

  function nouveauCadre(attributs) {
    return el('iframe', { sandbox: SANDBOX_APERCU, ...attributs });
  }

  /** Shows `html` in a preview frame; an empty text empties it. */
  function poserApercu(cadre, html) {
    cadre.removeAttribute('srcdoc');
    // the frame's former document records no more
    if (relais && cadre.contentWindow) relais.arreter(cadre.contentWindow);
    if (!html) {
      documents.delete(cadre);
      cadre.src = 'about:blank';
      return;
    }
    documents.set(cadre, html);
    compteur += 1;
    cadre.src = `${PAGE_CADRE}?n=${compteur}`;
  }

  /** The preview document of a model; `sombre` true, false or undefined (the page chooses). */
  async function htmlApercu(m, sombre) {
    // the model as the tool previews it (QSpeak: the program's own recogniser)
    const modele = outil.modeleApercu ? outil.modeleApercu(m) : m;
    const html = await hp().apercuHtml(TYPE_PAGE, modele);
    return adapterApercu(html, { sombre, image: m?.jmmImage, oral });
  }

  // ---------------------------------------------------------------- page preview

  // The preview frames join the page the first time they show something:
  // each frame in the page is a document of its own, made at the editor's
  // start (and kept in memory) whether or not the teacher ever previews.
  const cadrePage = nouveauCadre({ id: 'apercu-cadre', title: T('Aperçu de la page') });
  const boutonCreer = el('button', { type: 'button', id: 'apercu-creer' }, [T('Créer la page')]);
  const boutonFermer = el('button', { type: 'button', id: 'apercu-x' }, [T('Fermer (Échap)')]);
  const boitePage = el('div', { class: 'boite-apercu' }, [
    el('div', { class: 'tete-apercu' }, [
      el('h2', { id: 'apercu-titre' }, [T('Aperçu de la page')]),
      el('p', { class: 'note-apercu' }, [T("Rien n'est enregistré. Les sons et images apparaissent dans la vraie page créée.")]),
      boutonCreer,
      boutonFermer,
    ]),
  ]);
  const voile = el('div', { id: 'voile-apercu', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'apercu-titre', hidden: true }, [boitePage]);
  let inertes = [];
  let focusAvant = null;

  function apercuOuvert() {
    return !voile.hidden;
  }

  async function apercuPage() {
    if (apercuOuvert()) return;
    if (!cadrePage.isConnected) boitePage.append(cadrePage);
    vue().avantSauvegarde?.();
    const refus = vue().refuserApercu?.();
    if (refus) {
      await info(refus);
      return;
    }
    let html;
    try {
      html = await htmlApercu(editeur.M);
    } catch (e) {
      await info(T("Impossible de fabriquer l'aperçu : {0}", texteEchec(e)));
      return;
    }
    if (apercuOuvert()) return;
    poserApercu(cadrePage, html);
    focusAvant = doc.activeElement;
    inertes = [...doc.body.children].filter((e) => e !== voile && e.tagName !== 'SCRIPT' && !e.inert);
    for (const e of inertes) e.inert = true;
    voile.hidden = false;
    boutonFermer.focus();
  }

  function fermerApercu() {
    if (!apercuOuvert()) return;
    voile.hidden = true;
    poserApercu(cadrePage, '');
    for (const e of inertes) e.inert = false;
    inertes = [];
    if (focusAvant && focusAvant !== cadrePage && doc.contains(focusAvant)) focusAvant.focus();
    else if (doc.activeElement === cadrePage) cadrePage.blur();
    focusAvant = null;
  }

  boutonFermer.addEventListener('click', fermerApercu);
  boutonCreer.addEventListener('click', () => {
    fermerApercu();
    editeur.executer('creer', ['']);
  });

  // ---------------------------------------------------------------- live preview

  const live = { panneau: null, cadre: null, minuterie: null, numero: 0 };
  const estLive = () => doc.body.classList.contains('apercu-live');

  function construirePanneau() {
    if (live.panneau) return;
    live.cadre = nouveauCadre({ id: 'apercu-live-cadre', title: T('Aperçu en direct de la page élève') });
    const fermer = el('button', {
      type: 'button', id: 'apercu-live-x', title: T("Fermer l'aperçu en direct"), 'aria-label': T("Fermer l'aperçu en direct"),
    }, ['✕']);
    fermer.addEventListener('click', () => basculerApercuLive(false));
    live.panneau = el('aside', { id: 'panneau-apercu', 'aria-label': T('Aperçu en direct de la page élève') }, [
      el('div', { class: 'tete-apercu-live' }, [el('span', {}, [T('Aperçu en direct')]), fermer]),
      live.cadre,
    ]);
    (doc.getElementById('travail') ?? doc.body).append(live.panneau);
  }

  function appliquerGrilleApercuLive() {
    const travail = doc.getElementById('travail');
    if (!travail) return;
    if (estLive() && fenetre.innerWidth > LARGEUR_COLONNES) {
      travail.style.gridTemplateColumns = doc.getElementById('props')
        ? 'minmax(0,1fr) 200px minmax(280px,38%)'
        : 'minmax(0,1fr) minmax(300px,42%)';
    } else {
      travail.style.gridTemplateColumns = '';
    }
  }

  function basculerApercuLive(force) {
    const on = typeof force === 'boolean' ? force : !estLive();
    doc.body.classList.toggle('apercu-live', on);
    if (on) construirePanneau();
    appliquerGrilleApercuLive();
    const bouton = doc.getElementById('t-apercu-live');
    if (bouton) {
      bouton.setAttribute('aria-pressed', on ? 'true' : 'false');
      bouton.classList.toggle('on', on);
    }
    try {
      fenetre.localStorage.setItem(CLE_APERCU_LIVE, on ? '1' : '0');
    } catch { /* the choice holds for this window only */ }
    if (on) majApercuLive();
  }

  function majApercuLive() {
    if (!estLive() || !live.cadre) return;
    if (live.minuterie !== null) fenetre.clearTimeout(live.minuterie);
    live.minuterie = fenetre.setTimeout(rafraichirLive, DELAI_APERCU_LIVE);
  }

  async function rafraichirLive() {
    live.minuterie = null;
    live.numero += 1;
    const numero = live.numero;
    try {
      // nothing to show yet: the last preview stays
      if (vue().refuserApercu?.()) return;
      vue().avantSauvegarde?.();
      const mode = fenetre.qbMode?.choix?.();
      const sombre = mode === 'sombre' ? true : mode === 'clair' ? false : undefined;
      const html = await htmlApercu(editeur.M, sombre);
      if (numero === live.numero && estLive()) poserApercu(live.cadre, html);
    } catch { /* a half-typed exercise: the last preview stays */ }
  }

  fenetre.addEventListener('resize', () => { if (estLive()) appliquerGrilleApercuLive(); });
  fenetre.qbMode?.surChangement?.(() => majApercuLive());

  // ---------------------------------------------------------------- Configure preview

  /**
   * Puts the preview at the right of a Configure tab; answers its refresh
   * function. `lookChoisi()` is the look being chosen, `appliquer(copie)`
   * applies the dialog's values (not yet to the model) to a copy of it.
   */
  function installerApercuConfig(onglet, lookChoisi, appliquer) {
    const grille = el('div', { class: 'grille-apercu' });
    grille.append(...onglet.childNodes);
    const sombre = el('input', { type: 'checkbox', class: 'apercu-sombre' });
    const boite = el('label', { class: 'choix-sombre' }, [sombre, ` ${T('Voir en mode sombre')}`]);
    const cadre = el('iframe', {
      sandbox: SANDBOX_APERCU, tabindex: '-1', 'aria-hidden': 'true', title: T('Aperçu de la page élève'), class: 'cadre-apercu-cfg',
    });
    const boiteCadre = el('div', { class: 'boite-apercu-cfg' });
    const aside = el('aside', { class: 'apercu-cfg' }, [
      el('div', { class: 'tete-apercu-cfg' }, [el('span', {}, [T('Aperçu de la page élève')]), boite]),
      boiteCadre,
    ]);
    onglet.classList.add('avec-apercu');
    onglet.append(grille, aside);
    let minuterie = null;
    let numero = 0;
    async function rafraichir() {
      minuterie = null;
      if (!cadre.isConnected) boiteCadre.append(cadre);
      numero += 1;
      const n = numero;
      try {
        const sansSombre = LOOKS_SANS_SOMBRE.includes(lookChoisi());
        boite.hidden = sansSombre;
        if (sansSombre) sombre.checked = false;
        const copie = structuredClone(editeur.M);
        appliquer(copie);
        const html = await htmlApercu(copie, sombre.checked);
        if (n === numero) poserApercu(cadre, html);
      } catch { /* a value being typed: the previous picture stays */ }
    }
    const planifier = () => {
      if (minuterie !== null) fenetre.clearTimeout(minuterie);
      minuterie = fenetre.setTimeout(rafraichir, DELAI_APERCU_CONFIG);
    };
    sombre.addEventListener('change', planifier);
    return planifier;
  }

  // ---------------------------------------------------------------- messages

  fenetre.addEventListener('message', (e) => {
    if (e.data === MESSAGE_PRET) {
      // a frame of this editor asks for its document: only to that frame
      for (const [cadre, html] of documents) {
        if (e.source && cadre.contentWindow === e.source) e.source.postMessage({ html }, '*');
      }
    } else if (e.data === MESSAGE_ECHAP && e.source && e.source === cadrePage.contentWindow) {
      fermerApercu();
    }
  });

  function installer() {
    doc.body.append(voile);
  }

  function demarrer() {
    let garde = null;
    try {
      garde = fenetre.localStorage.getItem(CLE_APERCU_LIVE);
    } catch { /* storage refused: off */ }
    if (garde === '1') basculerApercuLive(true);
  }

  return {
    installer, demarrer, apercuPage, fermerApercu, apercuOuvert, basculerApercuLive, majApercuLive,
    htmlApercu, poserApercu, installerApercuConfig, live,
  };
}
