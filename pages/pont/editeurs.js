// `hp`, what the editors ask of the native side besides the file itself:
// automatic backups, the media pickers, an existing page to link to, and the
// QMap picture read beside its exercise.
import { nomBase, dossierDe, versBase64, typeMimeImage } from './aides.js';

// A backup's time as the interface language writes it (the system's time zone).
export function dateSecours(ms, langue) {
  const options = { dateStyle: 'long', timeStyle: 'short' };
  try {
    return new Date(ms).toLocaleString(langue || 'fr', options);
  } catch {
    return new Date(ms).toLocaleString('fr', options);
  }
}

export function creerEditeurs({ invoquer, acces, fenetre }) {
  const { entree } = acces;
  return {
    async secoursEcrire(type, modele, chemin) {
      await invoquer('secours_ecrire', { chemin, contenuB64: versBase64(entree(type).ecrire(modele)) });
    },
    async secoursEffacer(chemin) { await invoquer('secours_effacer', { chemin }); },
    async secoursInfo(chemin) {
      const r = await invoquer('secours_info', { chemin });
      if (r == null) return null;
      return { chemin: r.chemin, date: dateSecours(r.ms, fenetre?.QB_LANGUE?.langue?.()) };
    },
    async jmmChoisirImage() { return invoquer('choisir_image', { pourJmm: true }); },
    async imageChoisir() { return invoquer('choisir_image', { pourJmm: false }); },
    async sonChoisir() { return invoquer('choisir_son'); },
    async videoChoisir() { return invoquer('choisir_video'); },
    async parcourirPage(chemin) { return invoquer('parcourir_page', { cheminExercice: chemin || null }); },
    async jmmChargerImage(chemin, nom) {
      try {
        if (!chemin || !nom || /^content:/i.test(String(chemin))) return null;
        const c = String(chemin);
        const source = dossierDe(c) + (c.includes('\\') ? '\\' : '/') + nomBase(nom);
        const b64 = await invoquer('lire_base64', { chemin: source });
        if (typeof b64 !== 'string') return null;
        return { nom: nomBase(nom), source, dataUrl: `data:${typeMimeImage(nom)};base64,${b64}` };
      } catch {
        return null;
      }
    },
  };
}
