// Level B: a Node helper around build/qb-essai, the real command router with
// scripted dialogs, speaking JSON lines:
//   in   {"appel": NAME, "fenetre": LABEL, "args": {...}}   a page's call
//        {"dialogue": ANSWER}                               the next dialog's answer
//   out  {"reponse": VALUE, "appel": NAME} | {"erreur": TEXT, "appel": NAME}
//        any other line is an event (kept in `evenements`).
// The data and temp folders point into a private temporary folder.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { RACINE } from './navigateur.mjs';

export const QB_ESSAI = join(RACINE, 'build', 'qb-essai');
export const essaiDisponible = () => existsSync(QB_ESSAI);

export class EssaiNatif {
  constructor({ args = [], env = {} } = {}) {
    this.dossier = mkdtempSync(join(tmpdir(), 'qb-essai-'));
    for (const d of ['config', 'donnees', 'cache', 'tmp']) mkdirSync(join(this.dossier, d));
    this.evenements = [];
    this.attentes = new Map(); // command name → waiting calls, oldest first
    this.sortie = '';
    this.processus = spawn(QB_ESSAI, args, {
      stdio: ['pipe', 'pipe', 'pipe'],
      env: {
        ...process.env,
        HOME: this.dossier,
        XDG_CONFIG_HOME: join(this.dossier, 'config'),
        XDG_DATA_HOME: join(this.dossier, 'donnees'),
        XDG_CACHE_HOME: join(this.dossier, 'cache'),
        TMPDIR: join(this.dossier, 'tmp'),
        ...env,
      },
    });
    this.processus.stderr.on('data', (d) => { this.sortie += d; });
    createInterface({ input: this.processus.stdout }).on('line', (ligne) => this.#recevoir(ligne));
    this.fin = new Promise((ok) => this.processus.on('close', (code) => {
      for (const file of this.attentes.values()) {
        for (const a of file) a.rejeter(`qb-essai s'est arrêté (${code}) ${this.sortie}`);
      }
      this.attentes.clear();
      ok(code);
    }));
  }

  #recevoir(ligne) {
    let m;
    try { m = JSON.parse(ligne); } catch { this.evenements.push(ligne); return; }
    const file = m && typeof m === 'object' && !Array.isArray(m) && 'appel' in m ? this.attentes.get(m.appel) : null;
    if (!file || file.length === 0 || !('reponse' in m || 'erreur' in m)) { this.evenements.push(m); return; }
    const a = file.shift();
    if ('erreur' in m) a.rejeter(m.erreur);
    else a.resoudre(m.reponse);
  }

  #ecrire(objet) {
    this.processus.stdin.write(`${JSON.stringify(objet)}\n`);
  }

  /** Queues the answer of the next dialog (a path, null for cancel, a button...). */
  dialogue(reponse) {
    this.#ecrire({ dialogue: reponse });
  }

  /** One page call; resolves with the answer, rejects with the failure text. */
  appeler(nom, args, fenetre = 'main') {
    return new Promise((resoudre, rejeter) => {
      if (!this.attentes.has(nom)) this.attentes.set(nom, []);
      this.attentes.get(nom).push({ resoudre, rejeter });
      const ligne = { appel: nom, fenetre };
      if (args !== undefined && args !== null) ligne.args = args;
      this.#ecrire(ligne);
    });
  }

  async fermer() {
    this.processus.stdin.end();
    const minuterie = setTimeout(() => this.processus.kill('SIGTERM'), 5000);
    await this.fin;
    clearTimeout(minuterie);
    rmSync(this.dossier, { recursive: true, force: true });
  }
}
