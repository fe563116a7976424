// The editor's document, as far as it is pure: the window title, the status
// line, the settings part of each tool's model, and the modified flag
// followed through saves that wait for their dialog. No DOM, no native call:
// it runs under node as well as in the pages.
import { OUTILS_CATALOGUE } from '../../../moteur/catalogue.mjs';

/** The model section that holds a tool's settings, by tool key, as the catalogue says (a tool without settings has none). */
export const SECTIONS = Object.freeze(Object.fromEntries(OUTILS_CATALOGUE.filter((t) => t.reglages).map((t) => [t.cle, t.reglages])));

/** The file name of a path: its text after the last slash or backslash ('' for none). */
export function nomFichier(chemin) {
  if (chemin == null) return '';
  const s = String(chemin);
  return s.slice(Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\')) + 1);
}

/**
 * The window title: the tool's name, the file name or "sans titre" (`sansTitre`,
 * already translated), " *" while modified, and the product name.
 */
export function titreFenetre(nom, chemin, modifie, sansTitre) {
  return `${nom} — ${nomFichier(chemin) || sansTitre}${modifie ? ' *' : ''} — Quillamberton`;
}

/** The status line: the page's own status, then the whole path when there is one. */
export function ligneStatut(statut, chemin) {
  const s = statut == null ? '' : String(statut);
  return chemin ? `${s} — ${chemin}` : s;
}

/**
 * Whether the document differs from its file. Every change counts; a save
 * remembers the count when it builds its bytes, and only a save whose bytes
 * hold every change clears the flag: a change made while the save waits for
 * its dialog or its write keeps the document modified. A document loaded
 * meanwhile (new, open) is another document: the late save's outcome is not
 * its own.
 */
export class SuiviModifications {
  #modifie = false;
  #changements = 0;
  #document = 0;

  get modifie() { return this.#modifie; }

  /** The number of the document shown: each load (start, new, open, restore) takes the next. */
  get document() { return this.#document; }

  /** A change of the model (typing, an edit, an undo or a redo). */
  changer() {
    this.#changements += 1;
    this.#modifie = true;
  }

  /** Another document installed (start, new, open; `modifie` true for a restored backup). */
  installer(modifie = false) {
    this.#document += 1;
    this.#changements += 1;
    this.#modifie = !!modifie;
  }

  /** The flag put back as it was (Configure closed without applying). */
  remettre(modifie) {
    this.#changements += 1;
    this.#modifie = !!modifie;
  }

  /** A save builds its bytes now: the mark to hand back when it has written them. */
  debutEnregistrement() {
    return { document: this.#document, changements: this.#changements };
  }

  /**
   * The save begun at `marque` has written its bytes. Answers false when
   * another document has been installed since (nothing of this one changes);
   * otherwise true, the flag cleared unless a change came after the bytes.
   */
  finEnregistrement(marque) {
    if (marque.document !== this.#document) return false;
    if (marque.changements === this.#changements) this.#modifie = false;
    return true;
  }
}
