// The QMap editor's own rules, apart from drawing: its modes, the pairs
// built from the picture and its zones (and the zones read back from the
// engine's reading of the pairs), the geometry of drawing, moving and
// resizing a zone by pointer or keyboard, the display scale, the status and
// the check. Pure: runs under node; `T` is the interface translation.
import { echapperAttribut } from '../../../moteur/attributs.mjs';

/** The student's ways of working, in order: key, label and help, translated by `T`. */
export function modes(T) {
  const suite = T('Cliquez sur une zone pour la sélectionner, déplacez-la avec la souris, ou agrandissez-la par le coin. La touche Suppr retire la zone choisie.');
  return [
    { cle: 'jmm', libelle: T('Glisser-déposer'), aide: T('Les élèves déplaceront chaque étiquette sur la bonne zone. ') + suite },
    { cle: 'jhs', libelle: T('Clic sur les zones (hotspot)'),
      aide: T("Mode hotspot : les élèves cliqueront sur la zone de l'image correspondant à l'étiquette affichée sous l'image. ") + suite },
    { cle: 'jct', libelle: T('Taper les étiquettes (JCT)'),
      aide: T("Mode clavier : les zones de l'image portent un numéro et les élèves tapent l'étiquette de chaque zone dans les cases numérotées sous l'image. ") + suite },
  ];
}

const CLES = modes((t) => t).map((m) => m.cle);
/** The zoom values offered: 0 fits the picture to the window. */
export const ZOOMS = [0, 0.25, 0.5, 0.75, 1, 1.5, 2];
// Narrower or lower than this, a drawn zone was a click.
export const TRACE_MIN = 5;
// The smallest width and height a resize leaves.
export const COTE_MIN = 4;

const entier = (v) => {
  const n = Math.round(Number(v));
  return Number.isFinite(n) ? n : 0;
};

/** The last component of a path or address (either slash). */
export function nomBase(nom) {
  const s = String(nom ?? '');
  return s.slice(Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\')) + 1);
}

/** The zone tag of a zone: a rectangle area, its label as the alternative text. */
export function baliseZone(z) {
  const coords = [z.x1, z.y1, z.x2, z.y2].map(entier).join(',');
  return `<area shape="rect" coords="${coords}" alt="${echapperAttribut(z.label)}" href="#" />`;
}

/**
 * The QMatch pairs of the exercise: the picture with its image map, then one
 * pair per zone; none without a picture or a zone. Every name and label is
 * escaped as an attribute value.
 */
export function construirePaires(modele) {
  const image = modele?.jmmImage;
  const zones = Array.isArray(modele?.zones) ? modele.zones : [];
  if (!image?.nom || !zones.length) return [];
  const nom = echapperAttribut(image.nom);
  const balises = zones.map(baliseZone);
  // the picture's alternative text is the teacher's description of it
  const alt = echapperAttribut(String(image.description ?? '').trim());
  const tete = `<img src="${nom}" alt="${alt}" width="${entier(image.w)}" height="${entier(image.h)}" usemap="#map" />\n`
    + `<map name="map">\n${balises.join('\n')}\n</map>`;
  return [
    { g: tete, gfixe: true, d: '\u00a0\u00a0\u00a0', dfixe: false },
    ...zones.map((z, i) => ({ g: balises[i], gfixe: true, d: String(z.label ?? ''), dfixe: false })),
  ];
}

/**
 * Before the first drawing: a known mode, and the zones and picture read
 * from the pairs when the model has no zone list (`lu`: the engine's
 * reading, {image, w, h, zones}).
 */
export function preparer(modele, lu) {
  if (!CLES.includes(modele.format)) modele.format = 'jmm';
  if (!Array.isArray(modele.zones)) {
    modele.zones = (lu?.zones ?? []).map((z) => ({ x1: z.x1, y1: z.y1, x2: z.x2, y2: z.y2, label: String(z.label ?? '') }));
    if (lu?.image) modele.jmmImage = { ...(modele.jmmImage ?? {}), nom: nomBase(lu.image), w: lu.w, h: lu.h, description: lu.description ?? '' };
  }
  return modele;
}

// What the view keeps around the fitted picture (its padding, a scroll bar).
const MARGE_VUE = 30;
// The smallest scale a fitted picture is drawn at (a view squeezed to nothing).
const ECHELLE_MIN = 0.05;

/**
 * The display scale: the zoom, or for 0 the picture fitted to the view, its
 * width and (when known) its height, never enlarged.
 */
export function echelle(zoom, largeurVue, largeurImage, hauteurVue = 0, hauteurImage = 0) {
  if (Number(zoom) > 0) return Number(zoom);
  if (!(largeurImage > 0)) return 1;
  let e = (largeurVue - MARGE_VUE) / largeurImage;
  if (hauteurImage > 0 && hauteurVue > 0) e = Math.min(e, (hauteurVue - MARGE_VUE) / hauteurImage);
  return Math.max(ECHELLE_MIN, Math.min(1, e));
}

const borne = (v, min, max) => Math.min(max, Math.max(min, v));

/** A pointer offset from the layer's origin, in picture pixels, kept on the picture. */
export function enPixels(dx, dy, e, w, h) {
  return { x: borne(Math.round(dx / e), 0, w), y: borne(Math.round(dy / e), 0, h) };
}

/** The zone with its corners ordered. */
export function ordonner(z) {
  return { ...z, x1: Math.min(z.x1, z.x2), y1: Math.min(z.y1, z.y2), x2: Math.max(z.x1, z.x2), y2: Math.max(z.y1, z.y2) };
}

/** Whether a drawn zone is too small to keep (a click). */
export function tropPetite(z) {
  return Math.abs(z.x2 - z.x1) < TRACE_MIN || Math.abs(z.y2 - z.y1) < TRACE_MIN;
}

/** The zone `depart` moved by (dx, dy), its size kept, kept on the picture, corners ordered. */
export function deplacer(depart, dx, dy, w, h) {
  const z = ordonner(depart);
  const lz = z.x2 - z.x1;
  const hz = z.y2 - z.y1;
  const x = borne(z.x1 + dx, 0, Math.max(0, w - lz));
  const y = borne(z.y1 + dy, 0, Math.max(0, h - hz));
  return { ...z, x1: x, y1: y, x2: x + lz, y2: y + hz };
}

/** The zone with its lower-right corner at (x, y), at least `COTE_MIN` right of and below the other. */
export function redimensionner(depart, x, y) {
  const z = ordonner(depart);
  return { ...z, x2: Math.max(x, z.x1 + COTE_MIN), y2: Math.max(y, z.y1 + COTE_MIN) };
}

/** The zone "+ Ajouter une zone" adds: a quarter of the picture, centred. */
export function zoneAuMilieu(w, h) {
  const lz = Math.round(w / 4);
  const hz = Math.round(h / 4);
  const x = Math.round((w - lz) / 2);
  const y = Math.round((h - hz) / 2);
  return { x1: x, y1: y, x2: x + lz, y2: y + hz, label: '' };
}

const FLECHES = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

/**
 * A key on the selected zone: the arrows move it by one pixel (ten with
 * Shift); with Ctrl they move its lower-right corner instead (Alt+arrows
 * belong to the window, which keeps them from the history). Answers the new
 * zone, or null for any other key.
 */
export function toucheZone(z, e, w, h) {
  const f = FLECHES[e.key];
  if (!f || e.altKey) return null;
  const pas = e.shiftKey ? 10 : 1;
  const o = ordonner(z);
  if (e.ctrlKey || e.metaKey) return redimensionner(o, borne(o.x2 + f[0] * pas, 0, w), borne(o.y2 + f[1] * pas, 0, h));
  return deplacer(o, f[0] * pas, f[1] * pas, w, h);
}

/** "{0} zone(s)", the picture, and the mode when it is not drag and drop. */
export function statut(modele, T) {
  const zones = Array.isArray(modele?.zones) ? modele.zones.length : 0;
  let s = T('{0} zone(s)', zones);
  s += modele?.jmmImage?.nom ? T(' — image {0}', modele.jmmImage.nom) : T(' — aucune image');
  if (modele?.format === 'jhs') s += T(' — hotspot (clic)');
  else if (modele?.format === 'jct') s += T(' — clavier (taper)');
  return s;
}

/** The warning to confirm before the page is created, or null. */
export function verifier(modele, T) {
  if (!modele?.jmmImage?.nom) return T("Aucune image n'a été choisie. Créer la page quand même ?");
  const zones = Array.isArray(modele.zones) ? modele.zones : [];
  if (!zones.length) return T("Aucune zone n'a été tracée. Créer la page quand même ?");
  const sans = zones.filter((z) => String(z.label ?? '').trim() === '').length;
  return sans ? T('{0} zone(s) sans étiquette. Créer la page quand même ?', sans) : null;
}

/** Whether a newly chosen picture should warn that the zones may no longer fit. */
export function tailleChangee(avant, zones, w, h) {
  return !!avant && Array.isArray(zones) && zones.length > 0 && (entier(avant.w) !== w || entier(avant.h) !== h);
}
