// `hp`, version and updates: the running version, the check against the
// maker's version file, its download page and the installer.
import { VERSION_PROGRAMME, texteEchec, enTexte } from './aides.js';

const DELAI_MAJ_MS = 8000;

export function creerMaj({ invoquer, moteur, fenetre }) {
  return {
    async version() { return VERSION_PROGRAMME; },
    async verifierMaj() {
      const m = moteur.Maj;
      try {
        const base = m.FICHIER_VERSION;
        const arret = new AbortController();
        const minuterie = setTimeout(() => arret.abort(new Error('délai dépassé')), DELAI_MAJ_MS);
        try {
          const r = await fenetre.fetch(`${base}?t=${Date.now()}`, { cache: 'no-store', signal: arret.signal });
          if (!r.ok) throw new Error(`le site a répondu ${r.status}`);
          const json = await r.json();
          return m.resultat(VERSION_PROGRAMME, json);
        } finally {
          clearTimeout(minuterie);
        }
      } catch (e) {
        return { etat: 'injoignable', installee: VERSION_PROGRAMME, page: m.PAGE, message: texteEchec(e) };
      }
    },
    async ouvrirPageMaj(url) { await invoquer('ouvrir_url', { url: enTexte(url) }); },
    async installerMaj(rec) {
      const t = rec?.installeur?.taille;
      await invoquer('installer_maj', {
        url: enTexte(rec?.installeur?.url),
        taille: typeof t === 'number' && !Number.isNaN(t) ? t : 0,
      });
    },
  };
}
