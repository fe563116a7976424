// The QCross editing view: a letter grid typed by hand or built from a list
// of words, and the definitions of the words it holds, drawn in the page's
// markup (editeur-jcross.html) and edited through the core's API `editeur`.
// The rules it applies (the keys of the grid among them) are jcross.js's.
import * as QC from './jcross.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

// The parts below share the view's record `v`: the document, the core's
// API, the typing direction and the pending redraw of the definitions.

const corpsGrille = (v) => v.doc.querySelector('#grille tbody');
const caseEn = (v, r, c) => corpsGrille(v).rows[r]?.cells[c]?.firstElementChild ?? null;

function montrerSens(v) {
  v.$id('g-sens').textContent = v.T('Sens de saisie : {0}', v.sens === 'h' ? '→' : '↓');
}

function dessinerGrille(v) {
  const { doc, T } = v;
  const rangs = v.M().grille.map((ligne, r) => {
    const tr = doc.createElement('tr');
    ligne.forEach((l, c) => {
      const td = doc.createElement('td');
      const e = doc.createElement('input');
      e.type = 'text';
      e.value = l;
      e.className = l ? 'pleine' : '';
      e.dataset.r = String(r);
      e.dataset.c = String(c);
      e.autocomplete = 'off';
      e.spellcheck = false;
      e.setAttribute('aria-label', T('Ligne {0}, colonne {1}', r + 1, c + 1));
      td.append(e);
      tr.append(td);
    });
    return tr;
  });
  corpsGrille(v).replaceChildren(...rangs);
}

// A word's row: its number and letters, and its definition's field.
function ligneDefinition(v, n, mot, titre) {
  const { doc, T } = v;
  const ligne = doc.createElement('div');
  ligne.className = 'def';
  const nom = doc.createElement('span');
  nom.textContent = `${n}. ${mot}`;
  const champ = doc.createElement('input');
  champ.type = 'text';
  champ.value = versChamp(v.M().indices[mot]);
  champ.dataset.mot = mot;
  champ.setAttribute('aria-label', T('Définition {0} {1} ({2})', n, titre, mot));
  ligne.append(nom, champ);
  return ligne;
}

function dessinerDefinitions(v) {
  const { doc, T } = v;
  v.fenetre.clearTimeout(v.attenteDefinitions);
  v.attenteDefinitions = null;
  const zone = v.$id('definitions');
  const { horiz, vert } = QC.analyserGrille(v.M().grille);
  if (!horiz.length && !vert.length) {
    const p = doc.createElement('p');
    p.className = 'vide';
    p.textContent = T('Aucun mot dans la grille.');
    zone.replaceChildren(p);
    return;
  }
  const blocs = [];
  for (const [titre, mots] of [[T('Horizontalement'), horiz], [T('Verticalement'), vert]]) {
    if (!mots.length) continue;
    const h = doc.createElement('h3');
    h.textContent = titre;
    blocs.push(h);
    for (const { n, mot } of mots) blocs.push(ligneDefinition(v, n, mot, titre));
  }
  zone.replaceChildren(...blocs);
}

function dessiner(v) {
  const { $id } = v;
  $id('lignes').value = String(v.M().grille.length);
  $id('colonnes').value = String(v.M().grille[0]?.length ?? 0);
  dessinerGrille(v);
  dessinerDefinitions(v);
  v.editeur.majStatut();
}

// A grid change: the status now, the definitions 200 ms after the last one.
function apresCase(v) {
  v.editeur.marquer();
  v.editeur.majStatut();
  v.fenetre.clearTimeout(v.attenteDefinitions);
  v.attenteDefinitions = v.fenetre.setTimeout(() => dessinerDefinitions(v), 200);
}

function aller(v, [r, c]) {
  const e = caseEn(v, r, c);
  if (e) e.focus();
}

function poserLettre(v, e, lettre) {
  const r = Number(e.dataset.r);
  const c = Number(e.dataset.c);
  v.M().grille[r][c] = lettre;
  e.value = lettre;
  e.classList.toggle('pleine', !!lettre);
}

function basculerSens(v) {
  v.sens = v.sens === 'h' ? 'v' : 'h';
  montrerSens(v);
}

// The grid built from the list of words (replacing the grid as it is, once asked).
async function generer(v) {
  const { T, editeur } = v;
  const { mots, definitions } = QC.lireMots(v.$id('mots').value);
  if (new Set(mots).size < 2) {
    await editeur.info(T('Saisissez au moins deux mots (un par ligne).'));
    return;
  }
  if (v.M().grille.some((l) => l.some(Boolean)) && (await editeur.hp.confirmer(T('La grille actuelle sera remplacée. Continuer ?'))) !== true) return;
  for (const mot of Object.keys(definitions)) definitions[mot] = depuisChamp(definitions[mot]);
  const message = QC.appliquerConstruction(v.M(), QC.meilleureGrille(mots), definitions, T);
  editeur.marquer();
  dessiner(v);
  if (message) await editeur.info(message);
}

// Typing in the grid: a letter moves on in the typing direction; the keys
// of the grid move, erase or turn the direction.
function brancherGrille(v) {
  const grille = corpsGrille(v);
  grille.addEventListener('focusin', (e) => { if (e.target.dataset.r) e.target.select(); });
  grille.addEventListener('input', (e) => {
    const cas = e.target;
    if (!cas.dataset.r) return;
    const lettre = QC.lettreSaisie(cas.value);
    poserLettre(v, cas, lettre);
    apresCase(v);
    if (lettre) aller(v, QC.caseSuivante(Number(cas.dataset.r), Number(cas.dataset.c), v.sens));
  });
  grille.addEventListener('keydown', (e) => {
    const cas = e.target;
    if (!cas.dataset.r || e.ctrlKey || e.metaKey || e.altKey) return;
    const action = QC.toucheGrille(e.key, Number(cas.dataset.r), Number(cas.dataset.c), v.sens, !cas.value);
    if (!action) return;
    if (action.basculer) basculerSens(v);
    if (action.effacer) {
      poserLettre(v, cas, '');
      apresCase(v);
    }
    if (action.aller) aller(v, action.aller);
    e.preventDefault();
  });
}

// The definitions' fields, and the grid's buttons (direction, size, empty, build).
function brancherCommandes(v) {
  const { T, $id, editeur } = v;
  $id('definitions').addEventListener('input', (e) => {
    const mot = e.target.dataset.mot;
    if (!mot) return;
    v.M().indices[mot] = depuisChamp(e.target.value);
    editeur.marquer();
  });
  $id('g-sens').addEventListener('click', () => basculerSens(v));
  $id('g-taille').addEventListener('click', () => {
    const lignes = QC.taille($id('lignes').value);
    const colonnes = QC.taille($id('colonnes').value);
    v.M().grille = QC.redimensionner(v.M().grille, lignes, colonnes);
    editeur.marquer();
    dessiner(v);
  });
  $id('g-vider').addEventListener('click', async () => {
    if ((await editeur.hp.confirmer(T('Vider toute la grille ?'))) !== true) return;
    const M = v.M();
    M.grille = QC.grilleVide(M.grille.length, M.grille[0]?.length ?? 0);
    M.horsGrille = [];
    editeur.marquer();
    dessiner(v);
  });
  $id('g-generer').addEventListener('click', () => generer(v).catch(editeur.echec));
}

export function monter(racine, editeur) {
  const v = vueDe(racine, editeur, {
    // typing direction: 'h' to the right, 'v' down
    sens: 'h',
    attenteDefinitions: null,
  });
  const { T, $id } = v;
  // the format list and its help
  const montrerFormat = editeur.listeFormats($id('format'), $id('aide-format'), QC.formats(T));
  $id('reperes').addEventListener('change', (e) => {
    v.M().reperes = e.target.checked;
    editeur.marquer();
  });
  montrerSens(v);
  brancherGrille(v);
  brancherCommandes(v);

  return {
    avantDessin() {
      QC.preparer(v.M());
      montrerFormat();
      $id('reperes').checked = v.M().reperes;
      $id('mots').value = versChamp(QC.texteMots(v.M()));
    },
    dessiner: () => dessiner(v),
    refuserApercu: () => QC.refuserApercu(v.M(), T),
    apresFormat: () => montrerFormat(),
  };
}
