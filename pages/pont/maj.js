// `hp`, version and updates: the running version, the check against the
// maker's version file, its download page and the installer.
import { VERSION_PROGRAMME, texteEchec, enTexte } from './aides.js';
import { enFrancais } from '../interface/traduction.js';

const DELAI_MAJ_MS = 8000;

// A failure of the check told in the program's words: its own errors (the
// time-out, the site's answer, the version file's content) as they are, the
// web engine's (a fetch that could not reach the site: "Load failed",
// "Failed to fetch"...; a file that is not JSON) by what they mean.
class EchecMaj extends Error {}
function raisonEchec(e, T) {
  if (e instanceof EchecMaj) return e.message;
  if (e instanceof SyntaxError) return T('le fichier de version est illisible');
  if (e instanceof TypeError || e?.name === 'AbortError' || e?.name === 'NetworkError') return T('le site ne répond pas');
  return texteEchec(e);
}

export function creerMaj({ invoquer, moteur, fenetre, T = enFrancais }) {
  return {
    async version() { return VERSION_PROGRAMME; },
    async verifierMaj() {
      const m = moteur.Maj;
      try {
        const base = m.FICHIER_VERSION;
        const arret = new AbortController();
        const minuterie = setTimeout(() => arret.abort(new EchecMaj(T('délai dépassé'))), DELAI_MAJ_MS);
        try {
          const r = await fenetre.fetch(`${base}?t=${Date.now()}`, { cache: 'no-store', signal: arret.signal });
          if (!r.ok) throw new EchecMaj(T('le site a répondu {0}', r.status));
          const json = await r.json();
          try {
            return m.resultat(VERSION_PROGRAMME, json);
          } catch (e) {
            // the engine's one refusal: a file that names no version
            throw new EchecMaj(T('fichier de version incomplet'), { cause: e });
          }
        } finally {
          clearTimeout(minuterie);
        }
      } catch (e) {
        return { etat: 'injoignable', installee: VERSION_PROGRAMME, page: m.PAGE, message: raisonEchec(e, T) };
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
