// The page-format list of an editor: its options from the tool's formats
// ({cle, libelle, aide}), the model's format shown with its help line, and
// the teacher's choice stored in the model and marked.
import { fabrique } from './fenetre.js';

/**
 * Fills `liste` once; answers `montrer()`, which shows the model's format
 * (the first one's help when the format is unknown) and then calls
 * `puis(format)` for what else follows the format in the page. `editeur` is
 * the core's API (the model `M`, `marquer`).
 */
export function listeFormats(editeur, liste, aide, formats, { puis = () => {} } = {}) {
  const el = fabrique(liste.ownerDocument);
  liste.replaceChildren(...formats.map((f) => el('option', { value: f.cle }, [f.libelle])));
  function montrer() {
    const cle = editeur.M.format;
    liste.value = cle;
    aide.textContent = (formats.find((f) => f.cle === cle) || formats[0]).aide;
    puis(cle);
  }
  liste.addEventListener('change', () => {
    editeur.M.format = liste.value;
    montrer();
    editeur.marquer();
  });
  return montrer;
}
