// One Chromium for the page files of a folder, for the test runner: each
// file of the folder connects to it (lancerNavigateur, navigateur.mjs)
// instead of starting a browser of its own, and opens its own contexts
// there, as isolated from the other files' as from each other. The browser
// starts when a file of the folder first asks for it and stops once the
// folder's last file has ended.
//
// Where the browser's processor time is measured (a control group), it is
// also shared out among the folder's files (`cpuFichiers`, see Repartition):
// read every half second, and as a file connects or ends.
//
//   const partage = new PartageNavigateurs(files);   // every file the runner will run
//   env = { ...env, ...(await partage.envPour(file)) };  // the file's environment
//   partage.fini(file);                               // the file has ended
//   await partage.fermer();
import { createServer } from 'node:http';
import { dirname } from 'node:path';
import { chromium, optionsChromium } from './navigateur.mjs';
import { groupeProcesseur, retirerGroupe } from './groupe-processeur.mjs';

/**
 * A shared browser's processor time shared out among the files that use it:
 * what it used between two readings goes in equal parts to the files of its
 * folder that had connected to it and had not ended; with none, it waits for
 * the next reading that has some. A file that runs alone gets its own figure
 * exactly; beside others, its fair share, enough to see which files weigh on
 * the browser.
 */
export class Repartition {
  constructor() {
    this.actifs = new Map(); // folder → its files under way
    this.releves = new Map(); // folder → the browser's usage at the last reading shared out, in ns
    this.parFichier = new Map(); // file → its share so far, in s
  }

  /** `fichier` uses its folder's browser from now on. */
  rejoindre(fichier) {
    const dossier = dirname(fichier);
    if (!this.actifs.has(dossier)) this.actifs.set(dossier, new Set());
    this.actifs.get(dossier).add(fichier);
    if (!this.parFichier.has(fichier)) this.parFichier.set(fichier, 0);
  }

  /** `fichier` has ended. */
  quitter(fichier) {
    this.actifs.get(dirname(fichier))?.delete(fichier);
  }

  /** The folder's browser has used `usage` ns since it started. */
  relever(dossier, usage) {
    const actifs = this.actifs.get(dossier);
    if (!actifs?.size) return;
    const part = (usage - (this.releves.get(dossier) ?? 0)) / 1e9 / actifs.size;
    this.releves.set(dossier, usage);
    for (const f of actifs) this.parFichier.set(f, this.parFichier.get(f) + part);
  }
}

export class PartageNavigateurs {
  constructor(fichiers) {
    this.restants = new Map(); // folder → files not ended yet
    for (const f of fichiers) this.restants.set(dirname(f), (this.restants.get(dirname(f)) ?? 0) + 1);
    this.serveurs = new Map(); // folder → promise of its browser server
    this.http = null;
    this.groupes = new Map(); // folder → control group of its browser, until removed
    this.cpu = new Map(); // folder → processor seconds of its browser, once closed
    this.fermetures = []; // browsers being closed
    this.repartition = new Repartition();
    this.sondage = null;
  }

  /** Each file's share of its folder's browser, in processor seconds (file → s). */
  get cpuFichiers() {
    return this.repartition.parFichier;
  }

  #relever(dossier) {
    const groupe = this.groupes.get(dossier);
    if (!groupe) return;
    try {
      this.repartition.relever(dossier, groupe.usage());
    } catch { /* no figure this time */ }
  }

  #sonder() {
    if (this.sondage) return;
    this.sondage = setInterval(() => { for (const d of this.groupes.keys()) this.#relever(d); }, 500);
    this.sondage.unref();
  }

  /**
   * The environment that lets `fichier` reach its folder's browser; none for
   * a file the sharing was not given (a window test starts its own).
   */
  async envPour(fichier) {
    if (!this.restants.has(dirname(fichier))) return {};
    if (!this.http) {
      this.http = new Promise((ok, ko) => {
        const s = createServer((req, res) => this.#repondre(req, res));
        s.once('error', ko);
        s.listen(0, '127.0.0.1', () => ok(s));
      });
    }
    const { port } = (await this.http).address();
    return { QB_NAVIGATEUR_PARTAGE: `http://127.0.0.1:${port}/${encodeURIComponent(fichier)}` };
  }

  async #repondre(req, res) {
    // (the file that asks: it counts among the browser's users from then on)
    const fichier = decodeURIComponent(new URL(req.url, 'http://x').pathname.slice(1));
    const dossier = dirname(fichier);
    try {
      if (!this.restants.get(dossier)) throw new Error(`aucun fichier de ${dossier} en cours`);
      this.#relever(dossier);
      this.repartition.rejoindre(fichier);
      if (!this.serveurs.has(dossier)) this.serveurs.set(dossier, this.#lancer(dossier));
      const serveur = await this.serveurs.get(dossier);
      res.writeHead(200, { 'content-type': 'text/plain' });
      res.end(serveur.wsEndpoint());
    } catch (e) {
      res.writeHead(500, { 'content-type': 'text/plain; charset=utf-8' });
      res.end(String(e?.message ?? e));
    }
  }

  // The browser, in a control group of its own where one can be made, so
  // that the runner can say how much processor the folder's pages used.
  async #lancer(dossier) {
    const serveur = await chromium().launchServer(optionsChromium());
    const groupe = groupeProcesseur(`qb-navigateur-${serveur.process().pid}`, serveur.process().pid);
    if (groupe) {
      this.groupes.set(dossier, groupe);
      this.#sonder();
    }
    return serveur;
  }

  // Closes a folder's browser, then counts its processor time.
  async #fermer(dossier, promesse) {
    try {
      await (await promesse).close();
    } catch { /* it never started */ }
    const groupe = this.groupes.get(dossier);
    try {
      if (groupe) this.cpu.set(dossier, groupe.usage() / 1e9);
    } catch { /* no figure */ }
    if (groupe && retirerGroupe(groupe.dossier)) this.groupes.delete(dossier);
  }

  /** `fichier` has ended: its folder's browser stops with its last file. */
  fini(fichier) {
    const dossier = dirname(fichier);
    // a file the sharing was not given (a window test) leaves it as it is
    if (!this.restants.has(dossier)) return Promise.resolve();
    this.#relever(dossier);
    this.repartition.quitter(fichier);
    const n = this.restants.get(dossier) - 1;
    this.restants.set(dossier, n);
    if (n === 0 && this.serveurs.has(dossier)) {
      const serveur = this.serveurs.get(dossier);
      this.serveurs.delete(dossier);
      const fermeture = this.#fermer(dossier, serveur);
      this.fermetures.push(fermeture);
      return fermeture;
    }
    return Promise.resolve();
  }

  async fermer() {
    await Promise.all([...this.fermetures, ...[...this.serveurs].map(([dossier, p]) => this.#fermer(dossier, p))]);
    clearInterval(this.sondage);
    this.serveurs.clear();
    // a renderer that outlived its browser has ended by now, or its group stays
    for (const [dossier, groupe] of this.groupes) if (retirerGroupe(groupe.dossier)) this.groupes.delete(dossier);
    if (this.http) (await this.http).close();
  }
}
