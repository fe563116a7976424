// A learning platform for package tests. The package is checked by
// `unzip -t`, unpacked by Python's zipfile and its manifest read as a
// platform reads it (version, launch page, mastery score, the 2004 item's
// passing score); a host page
// installs the scorm-again run-time of that version (window.API for 1.2,
// window.API_1484_11 for 2004) and loads the launch page in a frame; every
// commit the run-time sends is recorded as the platform receives it.
//
//   const p = await ouvrirPaquet(nav, '/chemin/exercice.zip');
//   await p.cadre.click(...);                        // the student answers
//   const cmi = await p.attendreFin();               // the cmi of the commit that ended the attempt
//   await p.fermer();
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import { servir } from './navigateur.mjs';
import { prendre, rendre, puisRendre } from './page-reutilisee.mjs';
import { DELAI_MS } from './delais.mjs';

const PYTHON = '/usr/bin/python3';

function executer(programme, args) {
  const r = spawnSync(programme, args, { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`${programme} ${args.join(' ')} : ${r.stdout}${r.stderr}`);
  return r.stdout;
}

/**
 * What a platform reads in imsmanifest.xml: {version, lancement, maitrise,
 * seuil (the minimum normalized measure of the first item's primary
 * objective when the objective is satisfied by it), fichiers}.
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
  return { version, lancement: sco?.getAttribute('href') ?? null, maitrise, seuil, fichiers };
}

/** The package unpacked into a new folder, after `unzip -t`; answers the folder and its names in order. */
export function deballer(zip) {
  executer('unzip', ['-tq', zip]);
  const dossier = mkdtempSync(join(tmpdir(), 'qb-paquet-'));
  const noms = JSON.parse(executer(PYTHON, ['-c', [
    'import json, sys, zipfile',
    'z = zipfile.ZipFile(sys.argv[1])',
    'assert z.testzip() is None',
    'z.extractall(sys.argv[2])',
    'print(json.dumps(z.namelist()))',
  ].join('\n'), zip, dossier]));
  return { dossier, noms };
}

function pageHote({ version, lancement, maitrise, seuil }) {
  const [script, classe, globale] = version === '1.2'
    ? ['scorm12.js', 'Scorm12API', 'API'] : ['scorm2004.js', 'Scorm2004API', 'API_1484_11'];
  // The attempt is taken for credit, in normal mode; a 1.2 platform turns
  // "completed" into "passed" or "failed" with the manifest's mastery score,
  // a 2004 platform hands the item's passing score to the page.
  const reglages = { logLevel: 5, lmsCommitUrl: '/lms/commit', mastery_override: true, terminateCommitPayloadField: 'fin' };
  const initiales = version === '1.2'
    ? { 'cmi.core.credit': 'credit', 'cmi.core.lesson_mode': 'normal', ...(maitrise !== null ? { 'cmi.student_data.mastery_score': maitrise } : {}) }
    : { 'cmi.credit': 'credit', 'cmi.mode': 'normal', ...(seuil !== null ? { 'cmi.scaled_passing_score': seuil } : {}) };
  const adresse = `/paquet/${lancement.split('/').map(encodeURIComponent).join('/')}`;
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Plateforme</title>
<script src="/scorm-again/${script}"></script>
<script>
window.${globale} = new ${classe}(${JSON.stringify(reglages)});
window.${globale}.loadFromFlattenedJSON(${JSON.stringify(initiales)});
</script></head>
<body><iframe name="exercice" src="${adresse}" style="width:1000px;height:800px"></iframe></body></html>`;
}

/**
 * Opens the package in the platform. options.horloge: install Playwright's
 * clock (running) so that the test can move the page's time;
 * options.lancement: the page to launch, for a package of several (its
 * first by default).
 */
export async function ouvrirPaquet(nav, zip, { horloge = true, lancement = null } = {}) {
  const { dossier, noms } = deballer(zip);
  const lu = lireManifeste(readFileSync(join(dossier, 'imsmanifest.xml'), 'utf8'));
  const manifeste = lancement ? { ...lu, lancement } : lu;
  const commits = [];
  const attentes = [];
  const serveur = await servir({ '/paquet/': dossier, '/scorm-again/': 'node_modules/scorm-again/dist' }, {
    '/plateforme.htm': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      res.end(pageHote(manifeste));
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
  await page.goto(`${serveur.url}plateforme.htm`);
  const cadre = page.frame({ name: 'exercice' });
  return {
    page,
    cadre,
    commits,
    manifeste,
    noms,
    dossier,
    /** The cmi of the commit sent when the page ended the attempt (waits for it). */
    async attendreFin(delaiMs = DELAI_MS) {
      const limite = Date.now() + delaiMs;
      for (;;) {
        const c = commits.find((x) => x.fin === true);
        if (c) return c.cmi;
        if (Date.now() > limite) throw new Error(`aucun envoi final : ${JSON.stringify(commits.at(-1))}`);
        await new Promise((ok) => { attentes.push(ok); setTimeout(ok, 200); });
      }
    },
    /** Ends the platform (reussi: the case went well, its tab may serve again). */
    async fermer(reussi = false) {
      await rendre(nav, entree, reussi);
      await serveur.fermer();
      rmSync(dossier, { recursive: true, force: true });
    },
  };
}

/** Runs `corps(p)` with the package open in the platform (options as ouvrirPaquet's), then closes it. */
export async function avecPaquet(nav, zip, options, corps) {
  const p = await ouvrirPaquet(nav, zip, options);
  return puisRendre(() => corps(p), (reussi) => p.fermer(reussi));
}
