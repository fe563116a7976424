// The worksheet builders of the tools that print, as the bridge's engine
// carries them (qbMoteur.Fiches): each is the fiche.js of its tool's editor
// (outils/<key>/editeur/: `printVersions`, and `verifier`, a reason not to
// make a sheet, for a tool that has one), fetched by the tool's key the
// first time it is asked for.
// The catalogue says which tools print (their `papier` entry).
import { typeCatalogue } from '../../../moteur/catalogue.mjs';

/** The worksheet module of tool `cle`, or null for a tool that prints none. */
export async function charger(cle) {
  if (!typeCatalogue(cle)?.papier) return null;
  const module = await import(`../../../outils/${cle}/editeur/fiche.js`);
  return { printVersions: module.printVersions, verifier: module.verifier ?? null };
}

export const FICHES = Object.freeze({ charger });
