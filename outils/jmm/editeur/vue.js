// The QMap editing view: a picture, rectangular zones drawn on it with the
// pointer (or added and moved with the keyboard), a label for each zone,
// and how the students work, drawn in the page's markup (editeur-jmm.html)
// and edited through the core's API `editeur`. The zones become the QMatch
// pairs of the file before every save, backup, preview and page creation
// (avantSauvegarde). The rules it applies (the geometry among them) are
// jmm.js's.
import * as QP from './jmm.js';
import { selectionBornee } from '../../../pages/editeurs/noyau/listes.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

// The parts below share the view's record `v`: the document, the core's
// API, the selected zone, the display scale, the drag under way and the
// pictures read beside their files.

const calque = (v) => v.$id('calque');
const image = (v) => v.M().jmmImage ?? null;
const largeur = (v) => Number(image(v)?.w) || v.$id('image').naturalWidth || 0;
const hauteur = (v) => Number(image(v)?.h) || v.$id('image').naturalHeight || 0;
const dansUnChamp = (e) => !!e?.closest?.('input, textarea, select, [contenteditable="true"]');

// ------------------------------------------------------------ picture read beside the file

// The picture of a reopened exercise, read beside its file. It is kept
// (by file and name) apart from the model's snapshots, which hold it as
// the file does, by name: an undo back to the model as it was read finds
// it again.
const cleImage = (v, nom) => `${v.editeur.chemin}\n${nom}`;

function reprendreImageLue(v) {
  const img = image(v);
  const lue = img?.nom && !img.dataUrl ? v.imagesLues.get(cleImage(v, img.nom)) : null;
  if (lue) v.M().jmmImage = { ...img, ...lue };
}

async function chargerImageVoisine(v, nom) {
  const { editeur, T } = v;
  const modele = v.M();
  const chemin = editeur.chemin;
  const trouvee = chemin ? await editeur.hp.jmmChargerImage(chemin, nom).catch(() => null) : null;
  if (modele !== v.M()) return;
  if (trouvee?.dataUrl) {
    v.imagesLues.set(cleImage(v, nom), trouvee);
    v.M().jmmImage = { ...v.M().jmmImage, ...trouvee };
    dessiner(v);
  } else {
    await editeur.info(T("L'image « {0} » est introuvable à côté du fichier.\nUtilisez « Choisir l'image… » pour la remplacer.", nom));
  }
}

// ------------------------------------------------------------ drawing

function calculerEchelle(v) {
  const zoom = Number(v.$id('zoom').value);
  const vue = v.$id('vue');
  v.echelle = QP.echelle(zoom, vue.clientWidth, largeur(v), vue.clientHeight, hauteur(v));
}

function dessinerImage(v) {
  const { doc, $id } = v;
  reprendreImageLue(v);
  const img = image(v);
  const scene = $id('scene');
  const el = $id('image');
  const montree = !!img?.dataUrl;
  scene.hidden = !montree;
  $id('vide-image').hidden = montree;
  $id('taille-image').textContent = img && largeur(v) ? `${largeur(v)} × ${hauteur(v)} px` : '';
  // its description, what the students' screen readers say of it
  const description = $id('image-desc');
  description.disabled = !img;
  if (doc.activeElement !== description) description.value = img?.description ?? '';
  if (!montree) return;
  if (el.getAttribute('src') !== img.dataUrl) el.src = img.dataUrl;
  calculerEchelle(v);
  el.style.width = `${Math.round(largeur(v) * v.echelle)}px`;
  el.style.height = `${Math.round(hauteur(v) * v.echelle)}px`;
}

// A zone on the picture: its number and label, its handle when selected.
function blocZone(v, z, i) {
  const { doc, T, echelle } = v;
  const d = doc.createElement('div');
  d.className = i === v.sel ? 'zone sel' : 'zone';
  d.dataset.i = String(i);
  d.tabIndex = 0;
  d.style.left = `${Math.min(z.x1, z.x2) * echelle}px`;
  d.style.top = `${Math.min(z.y1, z.y2) * echelle}px`;
  d.style.width = `${Math.abs(z.x2 - z.x1) * echelle}px`;
  d.style.height = `${Math.abs(z.y2 - z.y1) * echelle}px`;
  const nom = z.label ? `${i + 1} · ${versChamp(z.label)}` : String(i + 1);
  d.setAttribute('aria-label', T('Zone {0}', nom));
  d.title = T('Flèches : déplacer la zone ; Ctrl+flèches : l’agrandir ou la réduire (Maj : 10 pixels)');
  const s = doc.createElement('span');
  s.textContent = nom;
  d.append(s);
  if (i === v.sel) {
    const p = doc.createElement('div');
    p.className = 'poignee';
    d.append(p);
  }
  return d;
}

// The zones on the picture; the focus stays on the zone that had it.
function dessinerZones(v) {
  const focus = v.doc.activeElement?.closest?.('#calque .zone')?.dataset.i;
  calque(v).replaceChildren(...v.M().zones.map((z, i) => blocZone(v, z, i)));
  if (focus !== undefined) calque(v).querySelector(`.zone[data-i="${focus}"]`)?.focus({ preventScroll: true });
}

function champ(v, genre, valeur, nom, i) {
  const e = v.doc.createElement('input');
  e.type = genre === 'label' ? 'text' : 'number';
  e.value = String(valeur ?? '');
  e.dataset.c = genre;
  e.dataset.i = String(i);
  e.setAttribute('aria-label', nom);
  return e;
}

// A zone's row in the list: its number, its label, its delete button and
// its corners.
function ligneZone(v, z, i) {
  const { doc, T } = v;
  const n = i + 1;
  const ligne = doc.createElement('div');
  ligne.className = i === v.sel ? 'ligne-zone sel' : 'ligne-zone';
  ligne.dataset.i = String(i);
  const no = doc.createElement('button');
  no.type = 'button';
  no.className = 'no';
  no.textContent = String(n);
  no.dataset.i = String(i);
  const etiquette = champ(v, 'label', versChamp(z.label), T('Étiquette de la zone {0}', n), i);
  etiquette.placeholder = T('Étiquette de la zone');
  const suppr = doc.createElement('button');
  suppr.type = 'button';
  suppr.className = 'suppr';
  suppr.textContent = '✕';
  suppr.title = T('Supprimer la zone');
  suppr.setAttribute('aria-label', T('Supprimer la zone {0}', n));
  suppr.dataset.i = String(i);
  const coords = doc.createElement('div');
  coords.className = 'coords';
  coords.append(...['x1', 'y1', 'x2', 'y2'].map((c) => champ(v, c, z[c], T('Zone {0} : {1}', n, c), i)));
  ligne.append(no, etiquette, suppr, coords);
  return ligne;
}

function dessinerListe(v) {
  const liste = v.$id('liste-zones');
  if (!v.M().zones.length) {
    const p = v.doc.createElement('p');
    p.textContent = v.T('Aucune zone pour l\'instant.');
    liste.replaceChildren(p);
    return;
  }
  liste.replaceChildren(...v.M().zones.map((z, i) => ligneZone(v, z, i)));
}

function dessiner(v) {
  dessinerImage(v);
  dessinerZones(v);
  dessinerListe(v);
  v.editeur.majStatut();
}

// ------------------------------------------------------------ selection

function choisirZone(v, i, focaliserEtiquette) {
  const { doc } = v;
  v.sel = i;
  dessinerZones(v);
  for (const l of doc.querySelectorAll('.ligne-zone')) l.classList.toggle('sel', Number(l.dataset.i) === v.sel);
  if (focaliserEtiquette) doc.querySelector(`.ligne-zone[data-i="${i}"] input[data-c="label"]`)?.focus();
}

function supprimerZone(v, i) {
  if (i < 0 || i >= v.M().zones.length) return;
  v.M().zones.splice(i, 1);
  v.sel = -1;
  v.editeur.marquer();
  dessiner(v);
}

// A zone in the middle of the picture, its label's field focused.
async function ajouterZone(v) {
  if (!largeur(v)) {
    await v.editeur.info(v.T("Choisissez d'abord une image."));
    return;
  }
  v.M().zones.push(QP.zoneAuMilieu(largeur(v), hauteur(v)));
  v.sel = v.M().zones.length - 1;
  v.editeur.marquer();
  dessiner(v);
  choisirZone(v, v.sel, true);
}

// ------------------------------------------------------------ pointer

function pointeur(v, e) {
  const r = calque(v).getBoundingClientRect();
  return QP.enPixels(e.clientX - r.left, e.clientY - r.top, v.echelle, largeur(v), hauteur(v));
}

// A press on the picture: on a zone's handle it resizes it, on a zone it
// moves it, elsewhere it draws a new one.
function debutGeste(v, e) {
  if (e.button !== 0 || !image(v)?.dataUrl || !largeur(v)) return;
  const p = pointeur(v, e);
  const zones = v.M().zones;
  const zone = e.target.closest('.zone');
  let i;
  let genre;
  if (zone && e.target.closest('.poignee')) {
    genre = 'agrandir';
    i = Number(zone.dataset.i);
  } else if (zone) {
    genre = 'deplacer';
    i = Number(zone.dataset.i);
  } else {
    genre = 'tracer';
    zones.push({ x1: p.x, y1: p.y, x2: p.x, y2: p.y, label: '' });
    i = zones.length - 1;
  }
  e.preventDefault();
  calque(v).setPointerCapture(e.pointerId);
  v.geste = { genre, i, depart: { ...zones[i] }, x: p.x, y: p.y, change: false };
  choisirZone(v, i, false);
  (calque(v).querySelector(`.zone[data-i="${i}"]`) || calque(v)).focus({ preventScroll: true });
}

function suiteGeste(v, e) {
  const { geste } = v;
  if (!geste) return;
  const p = pointeur(v, e);
  const { genre, i, depart } = geste;
  const zones = v.M().zones;
  if (genre === 'tracer') zones[i] = { ...zones[i], x2: p.x, y2: p.y };
  else if (genre === 'deplacer') zones[i] = QP.deplacer(depart, p.x - geste.x, p.y - geste.y, largeur(v), hauteur(v));
  else zones[i] = QP.redimensionner(depart, p.x, p.y);
  const z = zones[i];
  geste.change = ['x1', 'y1', 'x2', 'y2'].some((c) => z[c] !== depart[c]);
  dessinerZones(v);
}

// The release: a drawn zone too small is dropped, one large enough gets its
// label's field focused; a moved or resized zone marks the change.
function finGeste(v) {
  if (!v.geste) return;
  const { genre, i, change } = v.geste;
  v.geste = null;
  const { editeur } = v;
  if (genre === 'tracer') {
    const z = QP.ordonner(v.M().zones[i]);
    if (QP.tropPetite(z)) {
      v.M().zones.splice(i, 1);
      v.sel = -1;
      dessinerZones(v);
      return;
    }
    v.M().zones[i] = z;
    editeur.marquer();
    dessiner(v);
    choisirZone(v, i, true);
    return;
  }
  if (!change) return;
  editeur.marquer();
  dessinerListe(v);
  editeur.majStatut();
}

// ------------------------------------------------------------ choosing the picture

function tailleNaturelle(v, dataUrl) {
  return new Promise((resoudre) => {
    const i = new v.fenetre.Image();
    i.onload = () => resoudre({ w: i.naturalWidth, h: i.naturalHeight });
    i.onerror = () => resoudre(null);
    i.src = dataUrl;
  });
}

async function choisirImage(v) {
  const { editeur, T } = v;
  const choisie = await editeur.hp.jmmChoisirImage();
  if (!choisie?.dataUrl) return;
  const taille = await tailleNaturelle(v, choisie.dataUrl);
  if (!taille) return;
  const avant = image(v);
  v.M().jmmImage = {
    nom: choisie.nom, source: choisie.source, dataUrl: choisie.dataUrl, w: taille.w, h: taille.h, description: avant?.description ?? '',
  };
  editeur.marquer();
  dessiner(v);
  if (QP.tailleChangee(avant, v.M().zones, taille.w, taille.h)) {
    await editeur.info(T("La nouvelle image n'a pas la même taille que l'ancienne : vérifiez la position des zones."));
  }
}

// ------------------------------------------------------------ controls

// The picture's controls: the zoom, the view's size (when the zoom fits
// the picture to it), the picture's button and its description.
function brancherImage(v) {
  const { $id, editeur } = v;
  const redessiner = () => {
    dessinerImage(v);
    dessinerZones(v);
  };
  $id('zoom').addEventListener('change', () => dessiner(v));
  new v.fenetre.ResizeObserver(() => {
    if (v.M() && Number($id('zoom').value) === 0) redessiner();
  }).observe($id('vue'));
  $id('image').addEventListener('load', redessiner);
  $id('b-image').addEventListener('click', () => choisirImage(v).catch(editeur.echec));
  $id('image-desc').addEventListener('input', (e) => {
    if (!image(v)) return;
    v.M().jmmImage = { ...image(v), description: e.target.value };
    editeur.marquer();
  });
}

// The zones on the picture: drawn, moved and resized with the pointer,
// moved and resized with the arrow keys, selected by the focus.
function brancherCalque(v) {
  const c = calque(v);
  c.addEventListener('pointerdown', (e) => debutGeste(v, e));
  c.addEventListener('pointermove', (e) => suiteGeste(v, e));
  c.addEventListener('pointerup', () => finGeste(v));
  c.addEventListener('pointercancel', () => finGeste(v));
  c.addEventListener('keydown', (e) => {
    const zone = e.target.closest('.zone');
    if (!zone) return;
    const i = Number(zone.dataset.i);
    const z = QP.toucheZone(v.M().zones[i], e, largeur(v), hauteur(v));
    if (!z) return;
    e.preventDefault();
    v.sel = i;
    v.M().zones[i] = z;
    v.editeur.marquer();
    dessinerZones(v);
    dessinerListe(v);
  });
  c.addEventListener('focusin', (e) => {
    const zone = e.target.closest('.zone');
    if (zone && Number(zone.dataset.i) !== v.sel && !v.geste) choisirZone(v, Number(zone.dataset.i), false);
  });
}

// The list of zones (labels, corners, number and delete buttons), the add
// button and the Delete key outside the fields.
function brancherListe(v) {
  const { doc, $id, editeur } = v;
  const zones = $id('liste-zones');
  zones.addEventListener('input', (e) => {
    const { c: cle, i } = e.target.dataset;
    if (!cle) return;
    const z = v.M().zones[Number(i)];
    if (cle === 'label') {
      z.label = depuisChamp(e.target.value);
    } else {
      const n = Math.round(Number(e.target.value));
      z[cle] = Number.isFinite(n) ? n : 0;
    }
    editeur.marquer();
    dessinerZones(v);
    editeur.majStatut();
  });
  zones.addEventListener('focusin', (e) => {
    if (e.target.dataset.c === 'label' && Number(e.target.dataset.i) !== v.sel) choisirZone(v, Number(e.target.dataset.i), false);
  });
  zones.addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (!b) return;
    if (b.classList.contains('no')) choisirZone(v, Number(b.dataset.i), true);
    else if (b.classList.contains('suppr')) supprimerZone(v, Number(b.dataset.i));
  });
  $id('z-ajout').addEventListener('click', () => ajouterZone(v));
  doc.addEventListener('keydown', (e) => {
    if (e.key !== 'Delete' || e.ctrlKey || e.altKey || e.metaKey || dansUnChamp(e.target) || v.sel < 0) return;
    e.preventDefault();
    supprimerZone(v, v.sel);
  });
}

export function monter(racine, editeur) {
  const v = vueDe(racine, editeur, {
    // index of the selected zone, -1 for none; the display scale
    sel: -1,
    echelle: 1,
    // the drag under way: {genre: 'tracer' | 'deplacer' | 'agrandir', i, depart, x, y, change}
    geste: null,
    // the pictures read beside their files, by file and name
    imagesLues: new Map(),
  });
  const { T, $id } = v;
  // the mode list and its help
  const montrerMode = editeur.listeFormats($id('mode'), $id('aide-mode'), QP.modes(T));
  brancherImage(v);
  brancherCalque(v);
  brancherListe(v);

  return {
    avantDessin() {
      v.sel = -1;
      v.geste = null;
      QP.preparer(v.M(), Array.isArray(v.M().zones) ? null : editeur.moteur.TYPES.jmm.zonesImage(v.M()));
      montrerMode();
      const img = image(v);
      if (img?.nom && !img.dataUrl) chargerImageVoisine(v, img.nom);
    },
    dessiner: () => dessiner(v),
    avantSauvegarde() {
      v.M().paires = QP.construirePaires(v.M());
    },
    borner() {
      v.sel = selectionBornee(v.sel, v.M().zones);
    },
    selection: () => v.sel,
  };
}
