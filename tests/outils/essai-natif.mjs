// Level B: a Node helper around build/qb-essai, the real command router with
// scripted dialogs, speaking JSON lines:
//   in   {"appel": NAME, "fenetre": LABEL, "argsLigneSuivante": true}  a page's call,
//        then its arguments' JSON text as the next line (the router gets that
//        text as it stands, as a page's message body)
//        {"dialogue": ANSWER}                               the next dialog's answer
//   out  {"reponse": VALUE, "appel": NAME} | {"erreur": TEXT, "appel": NAME}
//        any other line is an event (kept in `evenements`).
// The data and temp folders point into a private temporary folder.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { DELAI_MS } from './delais.mjs';

// (the browser harness is not imported: node tests use this helper without a browser)
export const QB_ESSAI = fileURLToPath(new URL('../../build/qb-essai', import.meta.url));
export const essaiDisponible = () => existsSync(QB_ESSAI);

export class EssaiNatif {
  /**
   * args: the program's arguments (`dossier` is known before they are
   * needed: pass a function of it); preparer(dossier): lays out files
   * (config/Quillamberton/ is the data folder, tmp/ the temp folder) before start;
   * limiteFichiersKo: the program's files cannot grow past that many KiB
   * (the shell's `ulimit -f`); enParallele: calls run side by side, as in
   * the desktop host (each answer is matched to its call by an id; the
   * order of the events is then not reproducible).
   */
  constructor({ args = [], env = {}, preparer, limiteFichiersKo, enParallele = false } = {}) {
    this.dossier = mkdtempSync(join(tmpdir(), 'qb-essai-'));
    for (const d of ['config', 'donnees', 'cache', 'tmp']) mkdirSync(join(this.dossier, d));
    if (preparer) preparer(this.dossier);
    if (typeof args === 'function') args = args(this.dossier);
    if (enParallele) args = ['--appels-paralleles', ...args];
    this.enParallele = enParallele;
    this.prochainId = 1;
    this.evenements = [];
    this.ecouteurs = new Set();
    this.attentes = new Map(); // command name → waiting calls, oldest first
    this.sortie = '';
    const [programme, arguments_] = limiteFichiersKo === undefined
      ? [QB_ESSAI, args]
      : ['bash', ['-c', `ulimit -f ${Number(limiteFichiersKo)} && exec "$0" "$@"`, QB_ESSAI, ...args]];
    this.processus = spawn(programme, arguments_, {
      // a relative path the program is given lands in the private folder
      cwd: this.dossier,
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
    // Once the program has ended (a test's last call may end it), a line
    // written to it fails with EPIPE: that is no fault of the test, and the
    // calls still waiting are failed by the end below.
    this.termine = false;
    this.processus.on('exit', () => { this.termine = true; });
    this.processus.stdin.on('error', () => {});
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
    try { m = JSON.parse(ligne); } catch { this.#evenement(ligne); return; }
    const file = m && typeof m === 'object' && !Array.isArray(m) && 'appel' in m ? this.attentes.get(m.appel) : null;
    // (in parallel, the call that gave the answer's id, else the oldest)
    const rang = file && this.enParallele ? file.findIndex((a) => a.id === m.id) : 0;
    if (!file || rang < 0 || file.length === 0 || !('reponse' in m || 'erreur' in m)) { this.#evenement(m); return; }
    const [a] = file.splice(rang, 1);
    if ('erreur' in m) a.rejeter(m.erreur);
    else a.resoudre(m.reponse);
  }

  #evenement(e) {
    this.evenements.push(e);
    for (const ecouteur of this.ecouteurs) ecouteur(e);
  }

  /** Calls `ecouteur` with every later event, as it arrives; answers the function that stops it. */
  surEvenement(ecouteur) {
    this.ecouteurs.add(ecouteur);
    return () => this.ecouteurs.delete(ecouteur);
  }

  /**
   * Writes one line to the program, and `suite`, a text of one line, as the
   * next; answers false when it has ended (nothing written).
   */
  #ecrire(objet, suite) {
    const entree = this.processus.stdin;
    if (this.termine || !entree.writable) return false;
    // (a long text goes as it is, not joined to the line first)
    entree.cork();
    entree.write(`${JSON.stringify(objet)}\n`);
    if (suite !== undefined) {
      entree.write(suite);
      entree.write('\n');
    }
    entree.uncork();
    return true;
  }

  /** Sends any other harness line ({"fermeture": LABEL}, {"presse_papiers": TEXT}...). */
  envoyer(objet) {
    this.#ecrire(objet);
  }

  /** Events seen so far whose only key is `cle` (fenetre_creee, dialogue_ouvert, titre...), their values. */
  evenementsDe(cle) {
    return this.evenements.filter((e) => e && typeof e === 'object' && cle in e).map((e) => e[cle]);
  }

  /**
   * Waits for an event with key `cle` whose value satisfies `predicat`
   * (one seen already, or the next that arrives); answers that value. Fails
   * when the program ends first, or after `delaiMs`.
   */
  attendreEvenement(cle, predicat = () => true, delaiMs = DELAI_MS) {
    const convient = (e) => e && typeof e === 'object' && cle in e && predicat(e[cle]);
    const deja = this.evenements.find(convient);
    if (deja !== undefined) return Promise.resolve(deja[cle]);
    return new Promise((ok, ko) => {
      let fini = false;
      const finir = (issue) => {
        if (fini) return;
        fini = true;
        clearTimeout(minuterie);
        arreter();
        issue();
      };
      const arreter = this.surEvenement((e) => { if (convient(e)) finir(() => ok(e[cle])); });
      const echec = (pourquoi) => () => ko(new Error(`pas d'événement ${cle} (${pourquoi}) : ${JSON.stringify(this.evenements)}`));
      const minuterie = setTimeout(() => finir(echec(`${delaiMs} ms`)), delaiMs);
      this.fin.then((code) => finir(echec(`qb-essai s'est arrêté (${code})`)));
    });
  }

  /** Queues the answer of the next dialog (a path, null for cancel, a button...). */
  dialogue(reponse) {
    this.#ecrire({ dialogue: reponse });
  }

  /** One page call; resolves with the answer, rejects with the failure text. */
  appeler(nom, args, fenetre = 'main', delaiMs = DELAI_MS) {
    return new Promise((resoudre, rejeter) => {
      if (!this.attentes.has(nom)) this.attentes.set(nom, []);
      const file = this.attentes.get(nom);
      const attente = { resoudre, rejeter, id: this.prochainId++ };
      // a call the harness refuses (an unknown window) gets no reply: do not wait for ever
      const minuterie = setTimeout(() => {
        const i = file.indexOf(attente);
        if (i >= 0) file.splice(i, 1);
        rejeter(`qb-essai n'a pas répondu à ${nom} : ${JSON.stringify(this.evenementsDe('erreur_essai'))}`);
      }, delaiMs);
      attente.resoudre = (v) => { clearTimeout(minuterie); resoudre(v); };
      attente.rejeter = (e) => { clearTimeout(minuterie); rejeter(e); };
      file.push(attente);
      // the arguments as their own line: the harness hands that text to the
      // router without parsing it and writing it out again
      const avecArgs = args !== undefined && args !== null;
      const ligne = avecArgs ? { appel: nom, fenetre, argsLigneSuivante: true } : { appel: nom, fenetre };
      if (this.enParallele) ligne.id = attente.id;
      if (!this.#ecrire(ligne, avecArgs ? JSON.stringify(args) : undefined)) {
        file.splice(file.indexOf(attente), 1);
        attente.rejeter(`qb-essai s'est arrêté avant l'appel ${nom} ${this.sortie}`);
      }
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
