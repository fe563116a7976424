// Making a unit's pages: written into the unit folder or a new folder (a
// simulation first tells what would be written and replaced), or packed as
// one SCORM package; and the names proposed for the output.
//
// Files are reached only through the access object `outils` (see
// service.mjs), with, for pages and media:
//   ecrire(chemin, texte)            a page, as UTF-8
//   ecrirePages([{chemin, texte}])   optional: the pages of a run at once,
//                                    made durable together
//   ecrireOctets(chemin, octets)     a medium: false when one was there (left untouched)
//   copier(source, chemin)           optional: the same, the bytes copied natively
//   integrerPlayer(html)             optional: the audio player put inline
//   paquetDiffere                    optional, true: media of a package are named
//                                    by their source, to be streamed when it is written
import { chemins, mediasCites } from '../../../moteur/chemins.mjs';
import { TYPES } from '../../../moteur/registre.mjs';
import { entreesPackageScormUnite, fabriquerPackageScormUnite } from '../../../moteur/scorm.mjs';
import { construire, preparer } from './generation.mjs';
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

// The kept exercises read (all asked at once), then the run made ready
// (`preparer`) or its pages built (`construire`): the refused exercises
// join the warnings.
async function generer(unite, racine, outils, scorm, types, faire = construire) {
  const { gardes, refuses } = selection(unite, racine);
  const octets = new Map();
  const lectures = new Map();
  for (const e of gardes) {
    const rel = normaliser(e.fichier).replace(/\\/g, '/');
    if (!lectures.has(rel)) lectures.set(rel, outils.lire(joindre(racine, rel)));
  }
  for (const [rel, lecture] of lectures) {
    try {
      const o = await lecture;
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
  const resultat = faire({ ...unite, exercices: gardes }, lecteur, { types, scorm });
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

// At most this many page writes and media copies are asked of the native
// side at once.
const EN_VOL = 8;

// A turn of the event loop where one is at hand (node's): a bridge that
// hands its messages over there (a pipe) then sends a page while the next is
// made. A page's bridge hands its messages over at once and needs none.
const tour = typeof setImmediate === 'function' ? () => new Promise((r) => setImmediate(r)) : () => Promise.resolve();

// Bridge calls started without waiting for their answers, at most `limite`
// at once: `lancer(travail)` resolves once the call has started, with its
// outcome to come ({ valeur } or { erreur }, never a rejection).
function enParallele(limite) {
  const enVol = new Set();
  return {
    async lancer(travail) {
      while (enVol.size >= limite) await Promise.race(enVol);
      let appel;
      try {
        appel = Promise.resolve(travail());
      } catch (erreur) {
        appel = Promise.reject(erreur);
      }
      const issue = appel.then((valeur) => ({ valeur }), (erreur) => ({ erreur, echec: true }));
      enVol.add(issue);
      issue.then(() => enVol.delete(issue));
      return { issue };
    },
  };
}

/**
 * Writes the pages of a unit (or, with `simulation`, tells what it would
 * write): see the results below. Throws on a failed page write: no page
 * write starts once a failure is known.
 *
 * Into a new folder, the media a page cites are copied while the next page
 * is made; the pages are written once all are made (a long page sent over
 * a pipe goes while nothing else runs). The run answers once every write
 * has answered, with the outcomes in the order of the pages.
 */
export async function creer(unite, racine, outils, { simulation = false, dossierSortie, types = TYPES } = {}) {
  const r = await generer(unite, racine, outils, false, types, preparer);
  const avertissements = r.avertissements;
  const O = dossierSortie ? normaliser(dossierSortie) : racine;
  const plan = [];
  const aEcrire = [...r.pages.map((p, i) => ({ p, i, sommaire: false })), ...(r.sommaire ? [{ p: r.sommaire, sommaire: true }] : [])];
  const contenus = [];
  for (const e of aEcrire) {
    const destination = joindre(O, e.p.nom);
    const rel = relatif(O, destination);
    if (rel === null || monte(rel)) {
      avertissements.push({ fichier: e.p.nom, raison: 'hors-dossier' });
      continue;
    }
    plan.push({ nom: e.p.nom, destination, existe: false, sommaire: e.sommaire });
    contenus.push(e);
  }
  if (plan.length) {
    const carte = (await outils.verifier(unite?.chemin ?? null, plan.map((e) => e.destination))) ?? {};
    for (const e of plan) e.existe = carte[e.destination] === true;
  }
  const ecraseront = plan.filter((e) => e.existe).map((e) => e.destination);
  if (simulation) {
    return { plan, ecraseront, dossierSuggere: await dossierSuggere(unite, racine, outils), avertissements };
  }

  const appels = enParallele(EN_VOL);
  // the media, in the order of the pages: a warning, or a copy's outcome
  const copies = [];
  const faits = new Set();
  const htmls = [];
  // in place, the media the pages cite where they already are
  const enPlace = [];
  for (let i = 0; i < plan.length; i++) {
    const { p, sommaire } = contenus[i];
    const html = sommaire ? p.html() : r.html(contenus[i].i);
    htmls.push(sommaire ? html : avecPlayer(outils, html));
    if (sommaire) continue;
    if (!dossierSortie) {
      for (const { rel } of mediasDe({ nom: p.nom, html })) {
        const source = joindre(racine, rel);
        if (monte(rel) || faits.has(source.toLowerCase())) continue;
        faits.add(source.toLowerCase());
        enPlace.push(source);
      }
      continue;
    }
    for (const { cite, rel } of mediasDe({ nom: p.nom, html })) {
      if (monte(rel)) {
        copies.push({ avertissement: { fichier: cite, raison: 'media-hors-dossier' } });
        continue;
      }
      const cible = joindre(O, rel);
      if (faits.has(cible.toLowerCase())) continue;
      faits.add(cible.toLowerCase());
      const source = joindre(racine, rel);
      const copier = typeof outils.copier === 'function'
        ? () => outils.copier(source, cible)
        : async () => outils.ecrireOctets(cible, await outils.lire(source));
      copies.push({ source, cible, issue: (await appels.lancer(copier)).issue });
    }
    await tour();
  }
  // (asked while the pages are being written)
  const presents = enPlace.length ? (await appels.lancer(() => outils.verifier(unite?.chemin ?? null, enPlace))).issue : null;
  const pages = [];
  if (typeof outils.ecrirePages === 'function') {
    if (plan.length) {
      const { issue } = await appels.lancer(() => outils.ecrirePages(plan.map((e, i) => ({ chemin: e.destination, texte: htmls[i] }))));
      for (const e of plan) pages.push({ destination: e.destination, issue });
    }
  } else {
    let arret = false;
    for (let i = 0; i < plan.length && !arret; i++) {
      const { issue } = await appels.lancer(() => outils.ecrire(plan[i].destination, htmls[i]));
      issue.then((o) => { if (o.echec) arret = true; });
      pages.push({ destination: plan[i].destination, issue });
      await tour();
    }
  }

  const ecrits = [];
  let echec = null;
  for (const e of pages) {
    const o = await e.issue;
    if (o.echec) echec ??= o;
    else if (!echec) ecrits.push(e.destination);
  }
  let medias = 0;
  for (const c of copies) {
    if (c.avertissement) {
      avertissements.push(c.avertissement);
      continue;
    }
    const o = await c.issue;
    // A medium already at its place is left as it is, and said so.
    if (o.echec) avertissements.push({ fichier: c.source, raison: 'media-introuvable' });
    else if (o.valeur === false) avertissements.push({ fichier: c.cible, raison: 'media-existant' });
    else medias++;
  }
  // A medium missing from its place in the unit folder is said as a copy
  // that found no source is (the pages are written all the same); when
  // the question itself failed, nothing is known and nothing is said.
  if (presents) {
    const { valeur: carte } = await presents;
    if (carte !== null && typeof carte === 'object') {
      for (const source of enPlace) if (carte[source] !== true) avertissements.push({ fichier: source, raison: 'media-introuvable' });
    }
  }
  // (a failure is told once nothing more is being written)
  if (echec) throw echec.erreur;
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
