// Making a unit's pages: written into the unit folder or a new folder (a
// simulation first tells what would be written and replaced), or packed as
// one SCORM package; and the names proposed for the output.
//
// Files are reached only through the access object `outils` (see
// service.mjs), with, for pages and media:
//   ecrire(chemin, texte)            a page, as UTF-8
//   ecrireOctets(chemin, octets)     a medium: false when one was there (left untouched)
//   copier(source, chemin)           optional: the same, the bytes copied natively
//   integrerPlayer(html)             optional: the audio player put inline
//   paquetDiffere                    optional, true: media of a package are named
//                                    by their source, to be streamed when it is written
import { chemins, mediasCites } from '../chemins.mjs';
import { TYPES } from '../registre.mjs';
import { entreesPackageScormUnite, fabriquerPackageScormUnite } from '../scorm.mjs';
import { construire } from './generation.mjs';
import { selection } from './service.mjs';

const { normaliser, dossier, nom, joindre, relatif } = chemins;
const monte = (rel) => rel === '..' || rel.startsWith('../');
const texte = (v) => (v == null ? '' : String(v));

/** A text as a safe file or folder name (possibly empty). */
export function nomSur(t) {
  return texte(t)
    .replace(/[\\/:*?"<>|\u0000-\u001f]/g, ' ')
    .replace(/\s+/g, ' ')
    .replace(/^[ .]+|[ .]+$/g, '')
    .slice(0, 80)
    .trim();
}

/** A folder beside the unit folder, for its pages, that does not exist yet. */
export async function dossierSuggere(unite, racine, outils) {
  const N = `${nomSur(unite?.titre) || nomSur(nom(racine)) || 'unité'} (pages)`;
  const parent = dossier(racine);
  for (let n = 1; n <= 99; n++) {
    const candidat = joindre(parent, n === 1 ? N : `${N} ${n}`);
    const carte = (await outils.verifier(unite?.chemin ?? null, [candidat])) ?? {};
    if (carte[candidat] !== true) return candidat;
  }
  return joindre(parent, `${N} ${Date.now()}`);
}

// The kept exercises read, the pages built: { resultat, refuses }.
async function generer(unite, racine, outils, scorm, types) {
  const { gardes, refuses } = selection(unite, racine);
  const octets = new Map();
  for (const e of gardes) {
    const rel = normaliser(e.fichier).replace(/\\/g, '/');
    if (octets.has(rel)) continue;
    try {
      const o = await outils.lire(joindre(racine, rel));
      if (o != null) octets.set(rel, o);
    } catch {
      // missing: the engine reports it
    }
  }
  const lecteur = (rel) => {
    const k = normaliser(rel).replace(/\\/g, '/');
    if (!octets.has(k)) throw new Error(`introuvable : ${rel}`);
    return octets.get(k);
  };
  const resultat = construire({ ...unite, exercices: gardes }, lecteur, { types, scorm });
  resultat.avertissements.push(...refuses);
  return resultat;
}

// The media a page cites, as paths relative to the unit folder ({cite, rel}).
function mediasDe(page) {
  const d = dossier(page.nom);
  return mediasCites(page.html)
    .filter((c) => c !== '' && !chemins.estAbsolu(c) && !/^[A-Za-z][A-Za-z0-9+.-]*:/.test(c) && !c.startsWith('#'))
    .map((cite) => ({ cite, rel: normaliser(d === '.' ? cite : `${d}/${cite}`).replace(/\\/g, '/') }));
}

const avecPlayer = (outils, html) => (typeof outils.integrerPlayer === 'function' ? outils.integrerPlayer(html) : html);

/**
 * Writes the pages of a unit (or, with `simulation`, tells what it would
 * write): see the results below. Throws on a failed page write.
 */
export async function creer(unite, racine, outils, { simulation = false, dossierSortie, types = TYPES } = {}) {
  const r = await generer(unite, racine, outils, false, types);
  const avertissements = r.avertissements;
  const O = dossierSortie ? normaliser(dossierSortie) : racine;
  const plan = [];
  const aEcrire = [...r.pages.map((p) => ({ p, sommaire: false })), ...(r.sommaire ? [{ p: r.sommaire, sommaire: true }] : [])];
  const contenus = [];
  for (const { p, sommaire } of aEcrire) {
    const destination = joindre(O, p.nom);
    const rel = relatif(O, destination);
    if (rel === null || monte(rel)) {
      avertissements.push({ fichier: p.nom, raison: 'hors-dossier' });
      continue;
    }
    plan.push({ nom: p.nom, destination, existe: false, sommaire });
    contenus.push(p);
  }
  if (plan.length) {
    const carte = (await outils.verifier(unite?.chemin ?? null, plan.map((e) => e.destination))) ?? {};
    for (const e of plan) e.existe = carte[e.destination] === true;
  }
  const ecraseront = plan.filter((e) => e.existe).map((e) => e.destination);
  if (simulation) {
    return { plan, ecraseront, dossierSuggere: await dossierSuggere(unite, racine, outils), avertissements };
  }

  const ecrits = [];
  for (let i = 0; i < plan.length; i++) {
    const html = plan[i].sommaire ? contenus[i].html : avecPlayer(outils, contenus[i].html);
    await outils.ecrire(plan[i].destination, html);
    ecrits.push(plan[i].destination);
  }

  let medias = 0;
  if (dossierSortie) {
    const faits = new Set();
    for (let i = 0; i < plan.length; i++) {
      if (plan[i].sommaire) continue;
      for (const { cite, rel } of mediasDe(contenus[i])) {
        if (monte(rel)) {
          avertissements.push({ fichier: cite, raison: 'media-hors-dossier' });
          continue;
        }
        const cible = joindre(O, rel);
        if (faits.has(cible.toLowerCase())) continue;
        faits.add(cible.toLowerCase());
        const source = joindre(racine, rel);
        try {
          const copie = typeof outils.copier === 'function'
            ? await outils.copier(source, cible)
            : await outils.ecrireOctets(cible, await outils.lire(source));
          // A medium already at its place is left as it is, and said so.
          if (copie === false) avertissements.push({ fichier: cible, raison: 'media-existant' });
          else medias++;
        } catch {
          avertissements.push({ fichier: source, raison: 'media-introuvable' });
        }
      }
    }
  }
  return { ecrits, ecrases: ecraseront, medias, avertissements };
}

/**
 * The unit as one SCORM package: { nom, donnees, medias, avertissements }.
 * With an access object that streams packages (`paquetDiffere`), `donnees`
 * is null and `entrees` lists the archive's entries, media by their source.
 */
export async function scorm(unite, racine, outils, version, { types = TYPES } = {}) {
  const r = await generer(unite, racine, outils, true, types);
  const avertissements = r.avertissements;
  const pages = r.pages.map((p) => ({ nom: p.nom, titre: p.titre, html: avecPlayer(outils, p.html) }));
  const differe = outils.paquetDiffere === true;
  const candidats = [];
  const pris = new Set();
  for (const p of r.pages) {
    for (const { cite, rel } of mediasDe(p)) {
      if (monte(rel)) {
        avertissements.push({ fichier: cite, raison: 'media-hors-dossier' });
        continue;
      }
      if (pris.has(rel.toLowerCase())) continue;
      pris.add(rel.toLowerCase());
      candidats.push({ nom: rel, source: joindre(racine, rel) });
    }
  }
  const medias = [];
  if (differe) {
    const carte = candidats.length
      ? (await outils.verifier(unite?.chemin ?? null, candidats.map((m) => m.source))) ?? {} : {};
    for (const m of candidats) {
      if (carte[m.source] === true) medias.push(m);
      else avertissements.push({ fichier: m.source, raison: 'media-introuvable' });
    }
  } else {
    for (const m of candidats) {
      try {
        const donnees = await outils.lire(m.source);
        if (donnees == null) throw new Error('vide');
        medias.push({ nom: m.nom, donnees });
      } catch {
        avertissements.push({ fichier: m.source, raison: 'media-introuvable' });
      }
    }
  }
  const base = nomSur(unite?.titre) || nomSur(nom(racine)) || 'unite';
  const titre = texte(unite?.titre).trim() || 'Unité';
  const v = version === '2004' ? '2004' : '1.2';
  if (differe) {
    return {
      nom: `${base}.zip`, donnees: null, entrees: entreesPackageScormUnite(titre, pages, medias, v),
      medias: medias.length, avertissements,
    };
  }
  const paquet = fabriquerPackageScormUnite(titre, pages, medias, v, base);
  return { nom: paquet.nom, donnees: paquet.donnees, medias: medias.length, avertissements };
}
