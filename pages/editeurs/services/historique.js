// The undo history of an editor: whole snapshots of the exercise model, as
// JSON texts in which every long string (a picture in a data address) is
// stored once, whatever the number of snapshots that hold it. Pure: runs
// under node; the page drives it (annuler.js).

/** Strings of this length or more are kept once, outside the snapshots. */
export const LONGUEUR_GROS = 20000;
/** The most snapshots kept. */
export const MAX_INSTANTANES = 100;

export class Historique {
  /** The snapshots; the last one is the current state. */
  pile = [];
  /** The snapshots undone, the most recently undone last. */
  refaire = [];
  // long text -> its key, and back
  #cles = new Map();
  #textes = new Map();

  /** The snapshot text of a model. */
  instantane(modele) {
    return JSON.stringify(modele, (_, v) => {
      if (typeof v !== 'string' || v.length < LONGUEUR_GROS) return v;
      let cle = this.#cles.get(v);
      if (cle === undefined) {
        cle = `\u0000gros${this.#cles.size}`;
        this.#cles.set(v, cle);
        this.#textes.set(cle, v);
      }
      return cle;
    });
  }

  /** The model of a snapshot, its long strings put back. */
  lire(texte) {
    return JSON.parse(texte, (_, v) => (typeof v === 'string' && this.#textes.has(v) ? this.#textes.get(v) : v));
  }

  /** Number of long texts stored. */
  get gros() { return this.#cles.size; }

  /** A new history from this model (every load). */
  depart(modele) {
    this.#cles.clear();
    this.#textes.clear();
    this.pile = [this.instantane(modele)];
    this.refaire = [];
  }

  /** Notes the state of the model: true when it is a new step (the redo list is then emptied). */
  fixer(modele) {
    if (!this.pile.length) return false;
    const s = this.instantane(modele);
    if (s === this.pile[this.pile.length - 1]) return false;
    this.pile.push(s);
    if (this.pile.length > MAX_INSTANTANES) this.pile.shift();
    this.refaire = [];
    return true;
  }

  /** The model to restore for an undo, or null when there is nothing to undo. */
  annuler() {
    if (this.pile.length < 2) return null;
    this.refaire.push(this.pile.pop());
    return this.lire(this.pile[this.pile.length - 1]);
  }

  /** The model to restore for a redo, or null when there is nothing to redo. */
  retablir() {
    if (!this.refaire.length) return null;
    const s = this.refaire.pop();
    this.pile.push(s);
    return this.lire(s);
  }
}
