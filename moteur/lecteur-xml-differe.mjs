// The XML reader in the program's pages: its parser (a few hundred kilobytes
// that a new exercise never needs) is a script of its own beside the bridge's,
// run the first time a file is read. Until then a read fails loudly with
// LecteurXmlAbsent: a caller awaits `chargerLecteurXml()` first (the bridge
// does, before it opens a file, reads a settings file or makes a page).
import { chargementUnique } from './differe.mjs';

/** The reader's script, beside the bridge's. */
export const FICHIER_LECTEUR_XML = 'lecteur-xml.js';
/** The window property through which that script hands its parser over. */
export const GLOBAL_LECTEUR_XML = '__qbLecteurXml';

export class LecteurXmlAbsent extends Error {
  constructor() {
    super('lecteur XML pas encore chargé');
    this.name = 'LecteurXmlAbsent';
  }
}

// Runs the script at `adresse` in the page (a script element: the pages'
// policy admits the program's own scripts only).
function executerScript(adresse, fenetre = globalThis) {
  return new Promise((ok, echec) => {
    const doc = fenetre.document;
    const s = doc.createElement('script');
    s.src = adresse;
    s.onload = () => { s.remove(); ok(); };
    s.onerror = () => { s.remove(); echec(new Error(`${adresse} : script introuvable`)); };
    (doc.head ?? doc.documentElement).append(s);
  });
}

/**
 * adresse(): where the reader's script is; executer(adresse, fenetre): runs it.
 * Answers { DOMParser, chargerLecteurXml, lecteurXmlPret }: DOMParser makes a
 * parser once loaded and throws LecteurXmlAbsent before.
 */
export function creerLecteurXmlDiffere(adresse, fenetre = globalThis, executer = executerScript) {
  let module = null;
  const charger = chargementUnique(async () => {
    await executer(adresse(), fenetre);
    const m = fenetre[GLOBAL_LECTEUR_XML];
    delete fenetre[GLOBAL_LECTEUR_XML];
    if (typeof m?.DOMParser !== 'function') throw new Error(`${adresse()} : analyseur absent`);
    module = m;
  }, 'Les outils de lecture XML');
  return {
    DOMParser: function DOMParser(options) {
      if (!module) throw new LecteurXmlAbsent();
      return new module.DOMParser(options);
    },
    async chargerLecteurXml() {
      if (!module) await charger();
    },
    lecteurXmlPret: () => module !== null,
  };
}
