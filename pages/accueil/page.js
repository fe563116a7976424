// The home page's own script (accueil.html), run once its markup is read:
// its texts translated, the light/dark button, the language list, the
// tools' tiles from the catalogue, the version line, the update check and
// the recent files. It is handed the window's bridge and the part of the
// engine it reads; the language and mode scripts of the page's head have
// installed T, traduirePage, QB_LANGUE and qbMode in the window.
//
// What the window shows is drawn before its first paint; what it does not
// show (the update check's request to the maker's site, the language
// written back to the native side) waits until the page has loaded and
// painted its first frame, so as not to compete with that paint.
import { traductionDe } from '../interface/traduction.js';
import { installerIcones } from '../interface/icones.js';
import { apresPeinture } from './peinture.js';

const ignorer = () => {};

// The mode button's icon for each choice.
const ICONES_MODE = { clair: 'sun', sombre: 'moon', systeme: 'monitor' };

// The browser-session key that gives the focus back to the language list
// after the reload its choice made.
const CLE_FOCUS = 'qb-focus-langue';

/**
 * Starts the home page in `fenetre`: `hp` the bridge (null without the
 * native side), `CATALOGUE` the tools and the unit builder as the catalogue
 * declares them (key, name, kind, picture, description), `Maj` the update
 * check's helpers (the short version, the versions a message names).
 */
export function demarrerPageAccueil(fenetre, { hp = null, CATALOGUE = [], Maj = null } = {}) {
  const doc = fenetre.document;
  const $ = (id) => doc.getElementById(id);
  const T = traductionDe(fenetre);
  const icone = installerIcones(fenetre);
  const element = (balise, attributs = {}, enfants = []) => {
    const e = doc.createElement(balise);
    for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, v);
    e.append(...enfants);
    return e;
  };
  const page = { fenetre, doc, $, T, element, icone, hp, CATALOGUE, Maj, apresPeinture: apresPeinture(fenetre) };

  fenetre.traduirePage?.();
  boutonMode(page);
  icones(page);
  listeLangues(page);
  tuiles(page);
  ligneVersion(page);
  if (hp && Maj && typeof hp.verifierMaj === 'function') misesAJour(page);
  fichiersRecents(page);
}

// The light/dark button, in front of the language choice: the current
// choice's icon, its name as tip; a click takes the next choice.
function boutonMode({ fenetre, $, T, element, icone }) {
  const { qbMode } = fenetre;
  if (!qbMode) return;
  const noms = { clair: T('Thème clair'), sombre: T('Thème sombre'), systeme: T('Thème comme le système') };
  const bouton = element('button', { id: 'b-mode', type: 'button' });
  const dessiner = (choix) => {
    const nom = `${noms[choix]} — ${T('cliquer pour changer')}`;
    bouton.replaceChildren(icone(ICONES_MODE[choix], 16));
    bouton.title = nom;
    bouton.setAttribute('aria-label', nom);
  };
  dessiner(qbMode.choix());
  qbMode.surChangement(dessiner);
  bouton.addEventListener('click', (e) => { e.preventDefault(); qbMode.suivant(); });
  $('choix-langue').prepend(bouton);
}

// The language list and the new version's banner show their icons; the
// footer buttons get theirs in place of a leading symbol.
function icones({ $, icone }) {
  $('langue').before(icone('globe'));
  $('maj-t').prepend(icone('party-popper'), ' ');
  for (const [id, nom] of [['b-ouvrir', 'folder-open'], ['b-manuel', 'book-open']]) {
    const b = $(id);
    for (const n of [...b.childNodes]) {
      if (n.nodeType === n.TEXT_NODE) n.nodeValue = sansSymboleEnTete(n.nodeValue);
    }
    b.prepend(icone(nom));
  }
}

/**
 * The text without the symbols, spaces and signs it begins with (up to its
 * first letter or digit). A text that begins with a Latin letter or a digit,
 * as most do, is answered as it is, without the Unicode classes (whose
 * tables the script engine loads the first time a pattern names them).
 */
export function sansSymboleEnTete(texte) {
  return /^[A-Za-z0-9]/.test(texte) ? texte : texte.replace(/^[^\p{L}\p{N}]+/u, '');
}

// The interface language, applied once chosen: from the open list, or by
// Enter after the arrow keys went through the closed one (each arrow
// changes its value: the page must not reload under the keys). Leaving the
// list unconfirmed gives it back its language; after the reload the focus
// is back on it. langue.txt follows the language of the pages, whatever
// changed it.
function listeLangues({ fenetre, $, element, hp, apresPeinture }) {
  const langue = fenetre.QB_LANGUE;
  const choix = $('langue');
  for (const [code, nom] of langue.LANGUES) choix.append(element('option', { value: code }, [nom]));
  choix.value = langue.langue();
  let parTouches = false;
  let enAttente = false;
  const appliquer = async () => {
    enAttente = false;
    if (choix.value === langue.langue()) return;
    try { fenetre.sessionStorage.setItem(CLE_FOCUS, '1'); } catch { /* the focus stays at the top */ }
    await langue.choisirLangue(choix.value);
    fenetre.location.reload();
  };
  choix.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      if (enAttente) { e.preventDefault(); appliquer(); }
      return;
    }
    // the keys that change a closed list's value (Alt+arrow opens it instead)
    parTouches = !e.altKey && !e.ctrlKey && !e.metaKey
      && (/^(Arrow|Page|Home$|End$)/.test(e.key) || e.key.length === 1);
  });
  choix.addEventListener('change', () => {
    if (parTouches) { parTouches = false; enAttente = true; return; }
    appliquer();
  });
  choix.addEventListener('blur', () => {
    parTouches = false;
    if (enAttente) { enAttente = false; choix.value = langue.langue(); }
  });
  try {
    if (fenetre.sessionStorage.getItem(CLE_FOCUS)) {
      fenetre.sessionStorage.removeItem(CLE_FOCUS);
      choix.focus();
    }
  } catch { /* nothing to give the focus back to */ }
  if (hp && typeof hp.choisirLangue === 'function') apresPeinture(() => hp.choisirLangue(langue.langue()).catch(ignorer));
}

// The tools and the unit builder (the catalogue, in its order), open and manual.
function tuiles({ $, T, element, hp, CATALOGUE }) {
  for (const t of CATALOGUE) {
    const outil = t.genre === 'outil';
    const tuile = element('button', { id: `b-${t.cle}`, class: outil ? 'type' : 'type large', type: 'button' }, [
      element('img', { class: 'pm', src: t.image, alt: '' }),
      element('span', {}, [element('b', { translate: 'no' }, [t.nom]), element('small', {}, [T(t.description)])]),
    ]);
    $(outil ? 'outils' : 'unites').append(tuile);
  }
  for (const grille of [$('outils'), $('unites')]) {
    grille.addEventListener('click', (e) => {
      const tuile = e.target.closest('.type');
      if (tuile && hp) hp.ouvrirEditeur(tuile.id.slice(2)).catch(ignorer);
    });
  }
  $('b-ouvrir').addEventListener('click', () => { if (hp) hp.ouvrirFichier().catch(ignorer); });
  $('b-manuel').addEventListener('click', () => { if (hp) hp.manuel().catch(ignorer); });
}

// The version line, with the tools' names as the catalogue lists them.
function ligneVersion({ $, T, hp, CATALOGUE, Maj }) {
  const noms = nomsDesOutils(CATALOGUE);
  if (noms) $('version').textContent = T('Version bêta — {0}', noms);
  if (hp && Maj) {
    hp.version().then((v) => {
      $('version').textContent = T('Version {0} (bêta) — {1}', Maj.court(v), noms);
    }, ignorer);
  }
}

const nomsDesOutils = (catalogue) => catalogue.filter((t) => t.genre === 'outil').map((t) => t.nom).join(', ');

// Updates: a quiet check at start, which shows the banner only for a newer
// version; the link checks on demand and always answers. The banner offers
// the download page: this copy does not install itself.
function misesAJour({ $, T, hp, Maj, apresPeinture }) {
  function annoncer(r) {
    if (!r || r.etat !== 'nouvelle') return false;
    $('maj-v').textContent = Maj.versionsAffichees(r.publiee, r.installee)[0];
    $('maj-b').onclick = () => { hp.ouvrirPageMaj(r.page).catch(ignorer); };
    $('version').hidden = true;
    $('maj').hidden = false;
    return true;
  }
  apresPeinture(() => hp.verifierMaj().then(annoncer, ignorer));
  const lien = $('b-maj');
  lien.hidden = false;
  lien.addEventListener('click', async () => {
    lien.disabled = true;
    let r;
    try {
      r = await hp.verifierMaj();
    } finally {
      lien.disabled = false;
    }
    let texte;
    if (annoncer(r)) {
      texte = T("Une nouvelle version est disponible : {0} (vous avez la {1}).\nCliquez sur « Télécharger » en bas de la fenêtre d'accueil.", ...Maj.versionsAffichees(r.publiee, r.installee));
    } else if (r && r.etat === 'a-jour') {
      texte = T('Quillamberton est à jour (version {0}).', Maj.court(r.installee));
    } else {
      texte = `${T('Impossible de vérifier pour le moment (pas de connexion ?).')}\n${(r && r.message) || ''}`;
    }
    hp.info(texte).catch(ignorer);
  });
}

/**
 * What a recent file's picture shows and says: the picture of its type in
 * the catalogue, and the tool's name ("QCloze") as its text; for a type
 * the catalogue does not know, the program's file picture and no text.
 */
export function imageRecent(catalogue, type) {
  const t = catalogue.find((e) => e.cle === type);
  return t ? { src: t.image, alt: t.nom } : { src: 'module-file.png', alt: '' };
}

// The recent files: drawn now and every ten seconds, since other windows
// add files to the list. Each chip holds two buttons (open, and "×" to take
// the file off the list), so the keyboard reaches both; a redraw that
// changes nothing leaves the chips, and the focus, alone.
function fichiersRecents({ fenetre, doc, $, T, element, hp, CATALOGUE }) {
  if (!hp || typeof hp.fichiersRecentsObtenirListe !== 'function') return;
  const boite = $('liste-fichiers-recents');
  let dessinee = null;
  function afficher() {
    hp.fichiersRecentsObtenirListe().then((reponse) => {
      const liste = Array.isArray(reponse) ? reponse : [];
      const cle = JSON.stringify(liste.map((f) => [f.chemin, f.nom, f.type]));
      if (cle === dessinee) return;
      dessinee = cle;
      // the focus stays on the same file's same button when it is still
      // listed, else on the chip that takes its place, else on "Ouvrir…"
      const focus = boite.contains(doc.activeElement) ? doc.activeElement : null;
      const garde = focus && [focus.closest('.fichier-recent').title, focus.className,
        [...boite.children].indexOf(focus.closest('.fichier-recent'))];
      boite.replaceChildren();
      for (const f of liste) {
        const libelle = T('Supprimer « {0} » des fichiers récents', String(f.nom ?? ''));
        const ouvrir = element('button', { type: 'button', class: 'ouvrir' }, [
          element('img', { class: 'icone', ...imageRecent(CATALOGUE, f.type) }),
          element('span', { class: 'nom' }, [String(f.nom ?? '')]),
        ]);
        const supprimer = element('button', { type: 'button', class: 'supprimer', title: libelle, 'aria-label': libelle }, ['×']);
        const puce = element('div', { class: 'fichier-recent', title: String(f.chemin) }, [ouvrir, supprimer]);
        supprimer.addEventListener('click', () => {
          // the keyboard moves on to the next chip (else the previous one, else "Ouvrir")
          if (puce.contains(doc.activeElement)) {
            const voisine = puce.nextElementSibling || puce.previousElementSibling;
            (voisine ? voisine.querySelector('.ouvrir') : $('b-ouvrir')).focus();
          }
          puce.remove();
          dessinee = null;
          // redrawn once the list is written, so the entry cannot come back
          hp.fichiersRecentsSupprimer(f.chemin).catch(ignorer).then(afficher);
        });
        ouvrir.addEventListener('click', () => { hp.fichiersRecentsOuvrir(f.chemin); });
        boite.append(puce);
      }
      if (garde) {
        const puces = [...boite.children];
        const meme = puces.find((p) => p.title === garde[0]);
        if (meme) meme.querySelector(`.${garde[1]}`).focus();
        else if (puces.length) puces[Math.min(garde[2], puces.length - 1)].querySelector('.ouvrir').focus();
        else $('b-ouvrir').focus();
      }
    }, ignorer);
  }
  afficher();
  fenetre.setInterval(afficher, 10000);
}
