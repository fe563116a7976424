// A learning platform for package tests, run strictly. The package is
// checked by `unzip -t` and Python's zipfile, unpacked by Info-ZIP's unzip
// as a platform on Linux does (every entry made on Unix, every name found
// under its UTF-8 spelling) and its manifest read as a platform reads it
// (version, launch page, mastery score, the 2004 item's passing score and
// primary objective); a host page installs the scorm-again run-time of that
// version (window.API for 1.2, window.API_1484_11 for 2004), with the
// primary objective among the learner's objectives as a 2004 platform puts
// it there, no commit of its own (the page's commits only), and loads the
// launch page in a frame. Every call the page makes is recorded with the
// run-time's error code, asked after each call: a call the run-time refuses
// is a fault (`p.refus()`), and so is a value that the version's data model
// does not hold although scorm-again lets it pass: in 1.2 a student
// response of another form than its interaction type's, or longer than 255
// characters, suspend data longer than 4096; in 2004, read as strictly as a
// platform may, a learner response whose step names and answers (a
// performance's) or answers (a choice's, sequencing's, matching's) are not
// short identifiers (`horsModele`). Every commit the run-time
// sends is recorded as the platform receives it, and a relaunch
// (`p.relancer()`) starts the same learner's next session as a platform
// does after the exit the page gave: suspended, the attempt resumes with its
// data in normal mode; ended, a 2004 platform starts a new attempt and a 1.2
// platform shows an attempt it has judged (passed, failed or completed) in
// review mode.
//
//   const p = await ouvrirPaquet(nav, '/chemin/exercice.zip');
//   await p.cadre.click(...);                        // the student answers
//   const cmi = await p.attendreFin();               // the cmi of the commit that ended the session
//   assert.deepEqual(await p.refus(), []);
//   const { cmi: laisse } = await p.relancer();      // the page left; the next session (p.cadre is its frame)
//   await p.fermer();
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import { servir } from './navigateur.mjs';
import { prendre, rendre, puisRendre } from './page-reutilisee.mjs';
import { DELAI_MS } from './delais.mjs';

const PYTHON = '/usr/bin/python3';
// unzip reads the names of an archive in the locale's character set
const ENV_UTF8 = { ...process.env, LC_ALL: 'C.UTF-8' };

function executer(programme, args) {
  const r = spawnSync(programme, args, { encoding: 'utf8', env: ENV_UTF8 });
  if (r.status !== 0) throw new Error(`${programme} ${args.join(' ')} : ${r.stdout}${r.stderr}`);
  return r.stdout;
}

/**
 * What a platform reads in imsmanifest.xml: {version, lancement, maitrise,
 * seuil (the minimum normalized measure of the first item's primary
 * objective when the objective is satisfied by it), objectif (that
 * objective's id, or null), fichiers}.
 */
export function lireManifeste(texte) {
  const doc = new DOMParser().parseFromString(texte, 'text/xml');
  const version = doc.getElementsByTagName('schemaversion')[0]?.textContent === '1.2' ? '1.2' : '2004';
  const ressources = Array.from(doc.getElementsByTagName('resource'));
  const sco = ressources.find((r) => (r.getAttribute('adlcp:scormtype') || r.getAttribute('adlcp:scormType')) === 'sco');
  const maitrise = doc.getElementsByTagName('adlcp:masteryscore')[0]?.textContent ?? null;
  const IMSSS = 'http://www.imsglobal.org/xsd/imsss';
  const objectif = doc.getElementsByTagNameNS(IMSSS, 'primaryObjective')[0];
  const seuil = objectif?.getAttribute('satisfiedByMeasure') === 'true'
    ? objectif.getElementsByTagNameNS(IMSSS, 'minNormalizedMeasure')[0]?.textContent.trim() ?? null : null;
  const fichiers = ressources.flatMap((r) => Array.from(r.getElementsByTagName('file')).map((f) => f.getAttribute('href')));
  return { version, lancement: sco?.getAttribute('href') ?? null, maitrise, seuil, objectif: objectif?.getAttribute('objectiveID') || null, fichiers };
}

/**
 * The package unpacked into a new folder by Info-ZIP's unzip, after
 * `unzip -t` and Python's check; answers the folder and its names in order.
 * Every entry must say it was made on Unix (zipinfo) and unpack under its
 * own name.
 */
export function deballer(zip) {
  executer('unzip', ['-tq', zip]);
  const noms = JSON.parse(executer(PYTHON, ['-c', [
    'import json, sys, zipfile',
    'z = zipfile.ZipFile(sys.argv[1])',
    'assert z.testzip() is None',
    'print(json.dumps(z.namelist()))',
  ].join('\n'), zip]));
  const entrees = executer('zipinfo', [zip]).split('\n').filter((l) => /^[-d]/.test(l));
  const autres = entrees.filter((l) => !/^\S+ +\S+ +unx /.test(l));
  if (entrees.length !== noms.length || autres.length) throw new Error(`${zip} : entrées non faites sous Unix\n${autres.join('\n')}`);
  const dossier = mkdtempSync(join(tmpdir(), 'qb-paquet-'));
  executer('unzip', ['-q', zip, '-d', dossier]);
  const perdus = noms.filter((n) => !existsSync(join(dossier, n)));
  if (perdus.length) throw new Error(`${zip} : unzip n'a pas écrit ${perdus.join(', ')}`);
  return { dossier, noms };
}

/**
 * Why the data model of the version does not hold a value that scorm-again
 * lets pass, or null (`types`: the interaction types set so far, by
 * index). 1.2: a student response of another form than its interaction
 * type's, or longer than 255 characters; suspend data longer than 4096.
 * 2004, read as strictly as a platform may read it: what a learner
 * response names (a performance's step names and answers, the answers of a
 * choice, sequencing or matching) is a short identifier of letters, digits,
 * "_" and "." (a step answer may also be a number), so no space, apostrophe
 * or accent. (Sent as text into the platform's page: it uses nothing from
 * outside.)
 */
export function horsModele(version, types, nom, valeur) {
  const m = /^cmi\.interactions\.(\d+)\.(type|student_response|learner_response)$/.exec(nom);
  if (m && m[2] === 'type') {
    types[m[1]] = valeur;
    return null;
  }
  const type = m ? types[m[1]] : null;
  if (version === '1.2') {
    const ID = '[0-9a-z]';
    const FORMES = {
      'true-false': /^[01tf]$/,
      choice: new RegExp(`^(${ID}(,${ID})*|\\{${ID}(,${ID})*\\})$`),
      'fill-in': /^[^\n\r]{0,255}$/,
      matching: new RegExp(`^${ID}\\.${ID}(,${ID}\\.${ID})*$`),
      performance: /^[^\n\r]{0,255}$/,
      sequencing: new RegExp(`^${ID}(,${ID})*$`),
      likert: new RegExp(`^${ID}?$`),
      numeric: /^-?\d*(\.\d+)?$/,
    };
    if (m) return FORMES[type]?.test(valeur) ? null : `réponse hors de la forme du type ${type}`;
    if (nom === 'cmi.suspend_data' && valeur.length > 4096) return `suspend_data de ${valeur.length} caractères`;
    return null;
  }
  if (!m) return null;
  const ID = /^[\w.]{1,250}$/;
  const NOMBRE = /^-?\d+(\.\d+)?$/;
  const paire = (noeud) => {
    const i = noeud.indexOf('[.]');
    return i < 0 ? null : [noeud.slice(0, i), noeud.slice(i + 3)];
  };
  const NOEUDS = {
    performance: (n) => { const p = paire(n); return p !== null && (p[0] === '' || ID.test(p[0])) && (NOMBRE.test(p[1]) || ID.test(p[1])); },
    choice: (n) => ID.test(n),
    sequencing: (n) => ID.test(n),
    matching: (n) => { const p = paire(n); return p !== null && ID.test(p[0]) && ID.test(p[1]); },
  };
  const bon = NOEUDS[type];
  return !bon || valeur.split('[,]').every(bon) ? null : `réponse ${type} dont un nom n'est pas un identifiant court : ${valeur}`;
}

/**
 * The run-time `api` wrapped: every call recorded in `appels` as {nom, args,
 * reponse, code[, diagnostic]} with the error code the run-time gives after
 * it (and "405*" in 1.2, "406*" in 2004, for a value the data model does
 * not hold, horsModele). (Sent as text into the platform's page: it uses
 * nothing from outside but horsModele.)
 */
export function envelopperApi(api, version, appels) {
  const v12 = version === '1.2';
  const dernier = v12 ? 'LMSGetLastError' : 'GetLastError';
  const diagnostic = v12 ? 'LMSGetDiagnostic' : 'GetDiagnostic';
  const types = {};
  const e = {};
  const noms = v12
    ? ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']
    : ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError', 'GetErrorString', 'GetDiagnostic'];
  for (const nom of noms) {
    e[nom] = (...a) => {
      const r = api[nom](...a);
      if (/GetLastError|GetErrorString|GetDiagnostic/.test(nom)) return r;
      const appel = { nom, args: a.map(String), reponse: String(r), code: String(api[dernier]()) };
      if (appel.code !== '0') appel.diagnostic = String(api[diagnostic](appel.code));
      else if (/^(LMS)?SetValue$/.test(nom)) {
        const h = horsModele(version, types, appel.args[0], appel.args[1]);
        if (h) Object.assign(appel, { code: v12 ? '405*' : '406*', diagnostic: h });
      }
      appels.push(appel);
      return r;
    };
  }
  return e;
}

function pageHote({ version, lancement, maitrise, seuil, objectif }, initiales) {
  const [script, classe, globale] = version === '1.2'
    ? ['scorm12.min.js', 'Scorm12API', 'API'] : ['scorm2004.min.js', 'Scorm2004API', 'API_1484_11'];
  // No commit but the page's (autocommit off). A 1.2 platform turns
  // "completed" into "passed" or "failed" with the manifest's mastery score,
  // a 2004 platform hands the item's passing score to the page.
  const reglages = { logLevel: 5, lmsCommitUrl: '/lms/commit', autocommit: false, mastery_override: true, terminateCommitPayloadField: 'fin' };
  const donnees = version === '1.2'
    ? { 'cmi.core.credit': 'credit', 'cmi.core.lesson_mode': 'normal', ...(maitrise !== null ? { 'cmi.student_data.mastery_score': maitrise } : {}) }
    : { 'cmi.credit': 'credit', 'cmi.mode': 'normal', ...(seuil !== null ? { 'cmi.scaled_passing_score': seuil } : {}), ...(objectif ? { 'cmi.objectives.0.id': objectif } : {}) };
  const adresse = `/paquet/${lancement.split('/').map(encodeURIComponent).join('/')}`;
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Plateforme</title>
<script src="/scorm-again/${script}"></script>
<script>
${horsModele}
${envelopperApi}
window.appelsScorm = [];
window.qbApi = new ${classe}(${JSON.stringify(reglages)});
window.qbApi.loadFromFlattenedJSON(${JSON.stringify({ ...donnees, ...initiales })});
window.${globale} = envelopperApi(window.qbApi, ${JSON.stringify(version)}, window.appelsScorm);
</script></head>
<body><iframe name="exercice" src="${adresse}" style="width:1000px;height:800px"></iframe></body></html>`;
}

// The cmi of a commit as flat "cmi.a.b" keys.
function aplatir(objet, prefixe = 'cmi.', sortie = {}) {
  for (const [k, v] of Object.entries(objet ?? {})) {
    if (v !== null && typeof v === 'object') aplatir(v, `${prefixe}${k}.`, sortie);
    else sortie[prefixe + k] = v;
  }
  return sortie;
}

// What a platform keeps of a learner's session for the next one, from the
// cmi of the commit that ended it: a suspended attempt goes on with its data
// (status, location, score, suspend data, objectives, interactions) in
// normal mode; an ended one, in 2004, gives way to a new attempt, and in
// 1.2 is shown in review mode once judged.
export function sessionSuivante(version, cmi) {
  const plat = aplatir(cmi);
  const sortie = version === '1.2' ? plat['cmi.core.exit'] : plat['cmi.exit'];
  const GARDES = version === '1.2'
    ? /^cmi\.(suspend_data|core\.(lesson_status|lesson_location|score\.(raw|min|max))|objectives|interactions)\./
    : /^cmi\.(suspend_data|completion_status|success_status|location|score\.(raw|min|max|scaled)|objectives|interactions)\./;
  const gardes = Object.fromEntries(Object.entries(plat).filter(([k, v]) => v !== '' && GARDES.test(`${k}.`)));
  if (sortie === 'suspend') {
    return version === '1.2' ? { ...gardes, 'cmi.core.entry': 'resume' } : { ...gardes, 'cmi.entry': 'resume' };
  }
  if (version === '1.2') {
    const juge = ['passed', 'failed', 'completed'].includes(plat['cmi.core.lesson_status']);
    return juge ? { ...gardes, 'cmi.core.lesson_mode': 'review' } : gardes;
  }
  return { 'cmi.entry': 'ab-initio' };
}

/**
 * Opens the package in the platform: `zip` the archive's path, or {dossier}
 * a package already unpacked there (left in place). options.horloge:
 * install Playwright's clock (running) so that the test can move the page's
 * time; options.lancement: the page to launch, for a package of several
 * (its first by default).
 */
export async function ouvrirPaquet(nav, zip, { horloge = true, lancement = null } = {}) {
  const deballe = typeof zip === 'string';
  const { dossier, noms } = deballe ? deballer(zip) : { dossier: zip.dossier, noms: null };
  const lu = lireManifeste(readFileSync(join(dossier, 'imsmanifest.xml'), 'utf8'));
  const manifeste = lancement ? { ...lu, lancement } : lu;
  const commits = [];
  const attentes = [];
  let initiales = {};
  const serveur = await servir({ '/paquet/': dossier, '/scorm-again/': 'node_modules/scorm-again/dist' }, {
    '/plateforme.htm': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
      res.end(pageHote(manifeste, initiales));
    },
    '/lms/commit': (req, res) => {
      let corps = '';
      req.on('data', (d) => { corps += d; });
      req.on('end', () => {
        commits.push(JSON.parse(corps));
        for (const a of attentes.splice(0)) a();
        res.writeHead(200, { 'Content-Type': 'application/json' });
        res.end('{"result":true,"errorCode":0}');
      });
    },
  });
  // a tab of an earlier package's, put back as new (tests/outils/page-reutilisee.mjs)
  const depart = 1_800_000_000_000;
  const entree = await prendre(nav, { contexte: { viewport: { width: 1100, height: 900 } }, horloge: horloge ? depart : undefined });
  const { page } = entree;
  if (horloge) await page.clock.install({ time: depart });
  entree.enReglage = false;
  // every call of the sessions gone before
  const passes = [];
  let session = 0;
  const charger = async () => {
    session += 1;
    await page.goto(`${serveur.url}plateforme.htm?session=${session}`);
  };
  await charger();
  const p = {
    page,
    cadre: page.frame({ name: 'exercice' }),
    commits,
    manifeste,
    noms,
    dossier,
    /** The cmi of the last commit that ended a session (waits for it). */
    async attendreFin(delaiMs = DELAI_MS) {
      const limite = Date.now() + delaiMs;
      for (;;) {
        const c = commits.findLast((x) => x.fin === true && x.session === session);
        if (c) return c.cmi;
        if (Date.now() > limite) throw new Error(`aucun envoi final : ${JSON.stringify(commits.at(-1))}`);
        await new Promise((ok) => { attentes.push(ok); setTimeout(ok, 200); });
      }
    },
    /** Every call of this session so far: {nom, args, reponse, code[, diagnostic]}. */
    appels: () => page.evaluate(() => window.appelsScorm.slice()),
    /** The calls of every session so far that the run-time refused, or whose value 1.2 does not hold. */
    async refus() {
      return [...passes, ...(await p.appels())].filter((a) => a.code !== '0');
    },
    /**
     * Leaves the page as a student closes it (the session ends as the page
     * ends it), then launches it again for the same learner as the platform
     * does after that session. Answers {cmi: the cmi that ended the session
     * left, initiales: the data the new session starts with}.
     */
    async relancer() {
      const avant = await p.appels();
      await page.goto('about:blank');
      passes.push(...avant);
      const cmi = await p.attendreFin();
      initiales = sessionSuivante(manifeste.version, cmi);
      await charger();
      p.cadre = page.frame({ name: 'exercice' });
      return { cmi, initiales };
    },
    /** Ends the platform (reussi: the case went well, its tab may serve again). */
    async fermer(reussi = false) {
      await rendre(nav, entree, reussi);
      await serveur.fermer();
      if (deballe) rmSync(dossier, { recursive: true, force: true });
    },
  };
  // each commit is told to the session that sent it
  const pousser = commits.push.bind(commits);
  commits.push = (...c) => pousser(...c.map((x) => ({ ...x, session })));
  return p;
}

/** Runs `corps(p)` with the package open in the platform (options as ouvrirPaquet's), then closes it. */
export async function avecPaquet(nav, zip, options, corps) {
  const p = await ouvrirPaquet(nav, zip, options);
  return puisRendre(() => corps(p), (reussi) => p.fermer(reussi));
}
