// The QMap editing view: a picture, rectangular zones drawn on it with the
// pointer (or added and moved with the keyboard), a label for each zone,
// and how the students work, drawn in the page's markup (editeur-jmm.html)
// and edited through the core's API `editeur`. The zones become the QMatch
// pairs of the file before every save, backup, preview and page creation
// (avantSauvegarde). The rules it applies (the geometry among them) are
// jmm.js's.
import * as QP from './jmm.js';
import { selectionBornee } from '../noyau/listes.js';

export function monter(racine, editeur) {
  const { T } = editeur;
  const doc = racine.ownerDocument;
  const fenetre = doc.defaultView;
  const $id = (id) => doc.getElementById(id);
  const M = () => editeur.M;
  const MODES = QP.modes(T);
  // index of the selected zone, -1 for none; the display scale
  let sel = -1;
  let echelle = 1;
  // the drag under way: {genre: 'tracer' | 'deplacer' | 'agrandir', i, depart, x, y, change}
  let geste = null;

  const calque = () => $id('calque');
  const image = () => M().jmmImage ?? null;
  const largeur = () => Number(image()?.w) || $id('image').naturalWidth || 0;
  const hauteur = () => Number(image()?.h) || $id('image').naturalHeight || 0;
  const dansUnChamp = (e) => !!e?.closest?.('input, textarea, select, [contenteditable="true"]');

  // the mode list and its help
  const montrerMode = editeur.listeFormats($id('mode'), $id('aide-mode'), MODES);

  // The picture of a reopened exercise, read beside its file. It is kept
  // (by file and name) apart from the model's snapshots, which hold it as
  // the file does, by name: an undo back to the model as it was read finds
  // it again.
  const imagesLues = new Map();
  const cleImage = (nom) => `${editeur.chemin}\n${nom}`;
  function reprendreImageLue() {
    const img = image();
    const lue = img?.nom && !img.dataUrl ? imagesLues.get(cleImage(img.nom)) : null;
    if (lue) M().jmmImage = { ...img, ...lue };
  }
  async function chargerImageVoisine(nom) {
    const modele = M();
    const chemin = editeur.chemin;
    const trouvee = chemin ? await editeur.hp.jmmChargerImage(chemin, nom).catch(() => null) : null;
    if (modele !== M()) return;
    if (trouvee?.dataUrl) {
      imagesLues.set(cleImage(nom), trouvee);
      M().jmmImage = { ...M().jmmImage, ...trouvee };
      dessiner();
    } else {
      await editeur.info(T("L'image « {0} » est introuvable à côté du fichier.\nUtilisez « Choisir l'image… » pour la remplacer.", nom));
    }
  }

  function calculerEchelle() {
    const zoom = Number($id('zoom').value);
    const vue = $id('vue');
    echelle = QP.echelle(zoom, vue.clientWidth, largeur(), vue.clientHeight, hauteur());
  }

  function dessinerImage() {
    reprendreImageLue();
    const img = image();
    const scene = $id('scene');
    const el = $id('image');
    const montree = !!img?.dataUrl;
    scene.hidden = !montree;
    $id('vide-image').hidden = montree;
    $id('taille-image').textContent = img && largeur() ? `${largeur()} × ${hauteur()} px` : '';
    // its description, what the students' screen readers say of it
    const description = $id('image-desc');
    description.disabled = !img;
    if (doc.activeElement !== description) description.value = img?.description ?? '';
    if (!montree) return;
    if (el.getAttribute('src') !== img.dataUrl) el.src = img.dataUrl;
    calculerEchelle();
    el.style.width = `${Math.round(largeur() * echelle)}px`;
    el.style.height = `${Math.round(hauteur() * echelle)}px`;
  }

  // The zones on the picture; the focus stays on the zone that had it.
  function dessinerZones() {
    const focus = doc.activeElement?.closest?.('#calque .zone')?.dataset.i;
    const blocs = M().zones.map((z, i) => {
      const d = doc.createElement('div');
      d.className = i === sel ? 'zone sel' : 'zone';
      d.dataset.i = String(i);
      d.tabIndex = 0;
      d.style.left = `${Math.min(z.x1, z.x2) * echelle}px`;
      d.style.top = `${Math.min(z.y1, z.y2) * echelle}px`;
      d.style.width = `${Math.abs(z.x2 - z.x1) * echelle}px`;
      d.style.height = `${Math.abs(z.y2 - z.y1) * echelle}px`;
      const nom = z.label ? `${i + 1} · ${z.label}` : String(i + 1);
      d.setAttribute('aria-label', T('Zone {0}', nom));
      d.title = T('Flèches : déplacer la zone ; Ctrl+flèches : l’agrandir ou la réduire (Maj : 10 pixels)');
      const s = doc.createElement('span');
      s.textContent = nom;
      d.append(s);
      if (i === sel) {
        const p = doc.createElement('div');
        p.className = 'poignee';
        d.append(p);
      }
      return d;
    });
    calque().replaceChildren(...blocs);
    if (focus !== undefined) calque().querySelector(`.zone[data-i="${focus}"]`)?.focus({ preventScroll: true });
  }

  function champ(genre, valeur, nom, i) {
    const e = doc.createElement('input');
    e.type = genre === 'label' ? 'text' : 'number';
    e.value = String(valeur ?? '');
    e.dataset.c = genre;
    e.dataset.i = String(i);
    e.setAttribute('aria-label', nom);
    return e;
  }

  function dessinerListe() {
    const liste = $id('liste-zones');
    if (!M().zones.length) {
      const p = doc.createElement('p');
      p.textContent = T('Aucune zone pour l\'instant.');
      liste.replaceChildren(p);
      return;
    }
    liste.replaceChildren(...M().zones.map((z, i) => {
      const n = i + 1;
      const ligne = doc.createElement('div');
      ligne.className = i === sel ? 'ligne-zone sel' : 'ligne-zone';
      ligne.dataset.i = String(i);
      const no = doc.createElement('button');
      no.type = 'button';
      no.className = 'no';
      no.textContent = String(n);
      no.dataset.i = String(i);
      const etiquette = champ('label', z.label, T('Étiquette de la zone {0}', n), i);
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
      coords.append(...['x1', 'y1', 'x2', 'y2'].map((c) => champ(c, z[c], T('Zone {0} : {1}', n, c), i)));
      ligne.append(no, etiquette, suppr, coords);
      return ligne;
    }));
  }

  function dessiner() {
    dessinerImage();
    dessinerZones();
    dessinerListe();
    editeur.majStatut();
  }

  function choisirZone(i, focaliserEtiquette) {
    sel = i;
    dessinerZones();
    for (const l of doc.querySelectorAll('.ligne-zone')) l.classList.toggle('sel', Number(l.dataset.i) === sel);
    if (focaliserEtiquette) doc.querySelector(`.ligne-zone[data-i="${i}"] input[data-c="label"]`)?.focus();
  }

  function supprimerZone(i) {
    if (i < 0 || i >= M().zones.length) return;
    M().zones.splice(i, 1);
    sel = -1;
    editeur.marquer();
    dessiner();
  }

  // ------------------------------------------------------------ pointer

  function pointeur(e) {
    const r = calque().getBoundingClientRect();
    return QP.enPixels(e.clientX - r.left, e.clientY - r.top, echelle, largeur(), hauteur());
  }

  function debutGeste(e) {
    if (e.button !== 0 || !image()?.dataUrl || !largeur()) return;
    const p = pointeur(e);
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
      M().zones.push({ x1: p.x, y1: p.y, x2: p.x, y2: p.y, label: '' });
      i = M().zones.length - 1;
    }
    e.preventDefault();
    calque().setPointerCapture(e.pointerId);
    geste = { genre, i, depart: { ...M().zones[i] }, x: p.x, y: p.y, change: false };
    choisirZone(i, false);
    (calque().querySelector(`.zone[data-i="${i}"]`) || calque()).focus({ preventScroll: true });
  }

  function suiteGeste(e) {
    if (!geste) return;
    const p = pointeur(e);
    const { genre, i, depart } = geste;
    const zones = M().zones;
    if (genre === 'tracer') zones[i] = { ...zones[i], x2: p.x, y2: p.y };
    else if (genre === 'deplacer') zones[i] = QP.deplacer(depart, p.x - geste.x, p.y - geste.y, largeur(), hauteur());
    else zones[i] = QP.redimensionner(depart, p.x, p.y);
    const z = zones[i];
    geste.change = ['x1', 'y1', 'x2', 'y2'].some((c) => z[c] !== depart[c]);
    dessinerZones();
  }

  function finGeste() {
    if (!geste) return;
    const { genre, i, change } = geste;
    geste = null;
    if (genre === 'tracer') {
      const z = QP.ordonner(M().zones[i]);
      if (QP.tropPetite(z)) {
        M().zones.splice(i, 1);
        sel = -1;
        dessinerZones();
        return;
      }
      M().zones[i] = z;
      editeur.marquer();
      dessiner();
      choisirZone(i, true);
      return;
    }
    if (!change) return;
    editeur.marquer();
    dessinerListe();
    editeur.majStatut();
  }

  // ------------------------------------------------------------ picture

  function tailleNaturelle(dataUrl) {
    return new Promise((resoudre) => {
      const i = new fenetre.Image();
      i.onload = () => resoudre({ w: i.naturalWidth, h: i.naturalHeight });
      i.onerror = () => resoudre(null);
      i.src = dataUrl;
    });
  }

  async function choisirImage() {
    const choisie = await editeur.hp.jmmChoisirImage();
    if (!choisie?.dataUrl) return;
    const taille = await tailleNaturelle(choisie.dataUrl);
    if (!taille) return;
    const avant = image();
    M().jmmImage = {
      nom: choisie.nom, source: choisie.source, dataUrl: choisie.dataUrl, w: taille.w, h: taille.h, description: avant?.description ?? '',
    };
    editeur.marquer();
    dessiner();
    if (QP.tailleChangee(avant, M().zones, taille.w, taille.h)) {
      await editeur.info(T("La nouvelle image n'a pas la même taille que l'ancienne : vérifiez la position des zones."));
    }
  }

  $id('zoom').addEventListener('change', dessiner);
  new fenetre.ResizeObserver(() => {
    if (M() && Number($id('zoom').value) === 0) {
      dessinerImage();
      dessinerZones();
    }
  }).observe($id('vue'));
  $id('image').addEventListener('load', () => {
    dessinerImage();
    dessinerZones();
  });
  $id('b-image').addEventListener('click', () => choisirImage().catch(editeur.echec));
  $id('image-desc').addEventListener('input', (e) => {
    if (!image()) return;
    M().jmmImage = { ...image(), description: e.target.value };
    editeur.marquer();
  });

  const c = calque();
  c.addEventListener('pointerdown', debutGeste);
  c.addEventListener('pointermove', suiteGeste);
  c.addEventListener('pointerup', finGeste);
  c.addEventListener('pointercancel', finGeste);
  c.addEventListener('keydown', (e) => {
    const zone = e.target.closest('.zone');
    if (!zone) return;
    const i = Number(zone.dataset.i);
    const z = QP.toucheZone(M().zones[i], e, largeur(), hauteur());
    if (!z) return;
    e.preventDefault();
    sel = i;
    M().zones[i] = z;
    editeur.marquer();
    dessinerZones();
    dessinerListe();
  });
  c.addEventListener('focusin', (e) => {
    const zone = e.target.closest('.zone');
    if (zone && Number(zone.dataset.i) !== sel && !geste) choisirZone(Number(zone.dataset.i), false);
  });

  const zones = $id('liste-zones');
  zones.addEventListener('input', (e) => {
    const { c: cle, i } = e.target.dataset;
    if (!cle) return;
    const z = M().zones[Number(i)];
    if (cle === 'label') {
      z.label = e.target.value;
    } else {
      const n = Math.round(Number(e.target.value));
      z[cle] = Number.isFinite(n) ? n : 0;
    }
    editeur.marquer();
    dessinerZones();
    editeur.majStatut();
  });
  zones.addEventListener('focusin', (e) => {
    if (e.target.dataset.c === 'label' && Number(e.target.dataset.i) !== sel) choisirZone(Number(e.target.dataset.i), false);
  });
  zones.addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (!b) return;
    if (b.classList.contains('no')) choisirZone(Number(b.dataset.i), true);
    else if (b.classList.contains('suppr')) supprimerZone(Number(b.dataset.i));
  });

  $id('z-ajout').addEventListener('click', async () => {
    if (!largeur()) {
      await editeur.info(T("Choisissez d'abord une image."));
      return;
    }
    M().zones.push(QP.zoneAuMilieu(largeur(), hauteur()));
    sel = M().zones.length - 1;
    editeur.marquer();
    dessiner();
    choisirZone(sel, true);
  });
  doc.addEventListener('keydown', (e) => {
    if (e.key !== 'Delete' || e.ctrlKey || e.altKey || e.metaKey || dansUnChamp(e.target) || sel < 0) return;
    e.preventDefault();
    supprimerZone(sel);
  });

  return {
    avantDessin() {
      sel = -1;
      geste = null;
      QP.preparer(M(), Array.isArray(M().zones) ? null : editeur.moteur.TYPES.jmm.zonesImage(M()));
      montrerMode();
      const img = image();
      if (img?.nom && !img.dataUrl) chargerImageVoisine(img.nom);
    },
    dessiner,
    avantSauvegarde() {
      M().paires = QP.construirePaires(M());
    },
    borner() {
      sel = selectionBornee(sel, M().zones);
    },
    selection: () => sel,
  };
}
