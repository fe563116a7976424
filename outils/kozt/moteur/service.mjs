// The unit service: opening a unit file (with the search for exercises that
// moved along with a Masher unit), preparing a unit for its file (exercise
// paths made relative to the file's folder), the exercises' information
// shown in the unit window, and the unit folder.
//
// Files are reached only through the access object `outils` that the page
// hands in (the unit builder's guarded native commands):
//   lire(chemin) -> bytes
//   verifier(cheminUnite, chemins) -> { chemin: true when a file or a folder is there }
// Asking whether exercise files exist also brings them into play on the
// native side: that is what makes the exercises of an opened unit readable.
import { chemins } from '../../../moteur/chemins.mjs';
import { TYPES } from '../../../moteur/registre.mjs';
import {
  lire, ecrire, lireJms, typeDe, dossierCommun, extensionDe, souche, SECTION,
} from './modele.mjs';

export { dossierCommun };

const { estAbsolu, normaliser, dossier, nom, joindre, relatif, memes } = chemins;
const monte = (rel) => rel === '..' || rel.startsWith('../');

/**
 * Which of the paths exist: a function of a path, true when it does. One
 * question for the distinct non-empty paths; none at all when there are none.
 */
async function existence(outils, cheminUnite, liste) {
  const distincts = [...new Set(liste.filter((c) => typeof c === 'string' && c !== ''))];
  if (distincts.length === 0) return () => false;
  const carte = (await outils.verifier(cheminUnite, distincts)) ?? {};
  return (c) => typeof c === 'string' && Object.hasOwn(carte, c) && carte[c] === true;
}

/** The unit folder: the folder of its .qbu file, else the common folder of its absolute exercise paths. */
export function racineDe(unite) {
  const chemin = typeof unite?.chemin === 'string' ? unite.chemin : '';
  if (/\.qbu$/i.test(chemin)) return dossier(chemin);
  const fichiers = (Array.isArray(unite?.exercices) ? unite.exercices : [])
    .map((e) => e?.fichier).filter((f) => typeof f === 'string' && estAbsolu(f));
  return dossierCommun(fichiers);
}

/**
 * Opens a unit file: { unite (exercise paths absolute, chemin set), racine,
 * source ("qbu" or "jms"), deplaces, introuvables, avertissements }.
 */
export async function ouvrir(chemin, outils) {
  const octets = await outils.lire(chemin);
  const source = extensionDe(chemin) === 'jms' ? 'jms' : 'qbu';
  const D = dossier(chemin);
  let unite;
  let R = D;
  const deplaces = [];
  let avertissements = [];
  if (source === 'qbu') {
    unite = lire(octets);
    for (const e of unite.exercices) e.fichier = joindre(D, e.fichier);
  } else {
    const lu = lireJms(octets);
    ({ unite, avertissements } = lu);
    const anciens = unite.exercices.map((e) => (estAbsolu(e.fichier) ? normaliser(e.fichier) : joindre(lu.racine, e.fichier)));
    // Where each exercise may be now, if it moved along with the unit file:
    // at the same place relative to the unit file, or right beside it.
    const candidats = anciens.map((P) => {
      const liste = [];
      const rel = relatif(lu.racine, P);
      if (rel !== null && rel !== '' && !monte(rel)) liste.push(joindre(D, rel));
      liste.push(joindre(D, nom(P)));
      return liste.filter((c) => !memes(c, P));
    });
    const existe = await existence(outils, chemin, [...candidats.flat(), ...anciens]);
    unite.exercices.forEach((e, i) => {
      const trouve = candidats[i].find(existe);
      e.fichier = trouve ?? anciens[i];
      if (trouve) deplaces.push({ fichier: trouve, ancien: anciens[i] });
    });
  }
  unite.chemin = chemin;
  if (unite.titre.trim() === '') unite.titre = souche(nom(chemin));
  const fichiers = unite.exercices.map((e) => e.fichier);
  const existe = await existence(outils, chemin, fichiers);
  const introuvables = fichiers.filter((f) => !existe(f));
  if (source === 'jms') {
    const presents = fichiers.filter(existe);
    R = presents.length ? dossierCommun(presents) : D;
  }
  return { unite, racine: R, source, deplaces, introuvables, avertissements };
}

/**
 * The content of the .qbu file `cible` for a unit: { donnees (bytes, or null
 * when exercises lie outside the file's folder or on another drive),
 * refuses: [{ fichier, raison: "hors-dossier" | "autre-disque" }] }.
 */
export function contenuQbu(unite, cible) {
  const { gardes, refuses } = selection(unite, dossier(cible));
  if (refuses.length) return { donnees: null, refuses };
  return { donnees: ecrire({ ...unite, exercices: gardes }), refuses: [] };
}

/**
 * The entries of a unit kept against the folder B (paths relative to B)
 * and those refused: [{ fichier, raison: "hors-dossier" | "autre-disque" }].
 */
export function selection(unite, B) {
  const gardes = [];
  const refuses = [];
  for (const e of Array.isArray(unite?.exercices) ? unite.exercices : []) {
    const f = e?.fichier;
    if (typeof f !== 'string' || f === '') continue;
    let rel;
    if (!estAbsolu(f)) {
      rel = normaliser(f).replace(/\\/g, '/');
    } else {
      rel = relatif(B, f);
      if (rel === null) {
        refuses.push({ fichier: f, raison: 'autre-disque' });
        continue;
      }
    }
    if (monte(rel)) refuses.push({ fichier: f, raison: 'hors-dossier' });
    else gardes.push({ ...e, fichier: rel });
  }
  return { gardes, refuses };
}

/** What the unit window shows of each exercise entry (read through `outils`). */
export async function infos(exercices, outils, cheminUnite = null, types = TYPES) {
  const liste = Array.isArray(exercices) ? exercices : [];
  const existe = await existence(outils, cheminUnite, liste.map((e) => e?.fichier));
  const r = [];
  for (const e of liste) {
    const info = {
      fichier: e?.fichier, titre: typeof e?.titre === 'string' ? e.titre : '', existe: existe(e?.fichier),
      type: null, titreExercice: '', sousTitre: '', erreur: '',
    };
    r.push(info);
    let octets = null;
    if (info.existe) {
      try {
        octets = await outils.lire(e.fichier);
      } catch {
        octets = null;
      }
    }
    if (octets == null) {
      info.existe = false;
      info.erreur = 'introuvable';
      continue;
    }
    const type = typeDe(e.fichier, octets, types);
    if (!type) {
      info.erreur = 'type';
      continue;
    }
    try {
      const m = types[type].lire(octets);
      info.type = type;
      info.titreExercice = String(m?.titre ?? '').trim();
      info.sousTitre = String(m?.[SECTION[type]]?.['exercise-subtitle'] ?? '').trim();
    } catch (err) {
      info.erreur = 'illisible';
      info.detail = String(err?.message ?? err);
    }
  }
  return r;
}
