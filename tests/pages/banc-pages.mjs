// Benchmark of the student pages on a phone-class processor (not a test):
// `make bench`, or `node tests/pages/banc-pages.mjs [form...]` for some
// forms only. Every page form of every tool (the rows of the engines' list,
// tests/outils/eleve-moteurs.mjs: each form's exercise of the corpus, with
// the files it cites), each loaded in Chromium at a phone's width
// (390 x 800) with its processor slowed four times (CDP
// Emulation.setCPUThrottlingRate 4), against the reference page: a
// two-line HTML document (its doctype, then one line with a title and one
// paragraph; no style, no script), loaded the same way.
//
// A load opens the page in a new browser context (nothing cached, as a
// student opening it) from a loopback server. Two times are read in the
// page, from the navigation's start: the end of its load event (its
// handlers, the page's start-up, included) and its first drawing after
// that (two animation frames later, an init script's mark). The reference
// is loaded right before each load of a form, and the forms go in a new
// random order at each round, so that a change in the machine's load
// weighs on both alike. Each figure is the median of the rounds
// (QB_BANC_TOURS, 7 unless set), the range in brackets; a form's ratio is
// its median over the reference's (all its loads). Goal: every form's load
// event within 300 ms and within 3 times the reference's.
import { availableParallelism, loadavg } from 'node:os';
import { chromium, optionsChromium } from '../outils/navigateur.mjs';
import { demarrerServeur } from '../outils/page-eleve.mjs';
import { FORMES_MOTEURS, RESSOURCES } from '../outils/eleve-moteurs.mjs';

const TOURS = Number(process.env.QB_BANC_TOURS ?? 7);
const RALENTI = 4;
const VUE = { width: 390, height: 800 };
const OBJECTIF_MS = 300;
const OBJECTIF_RAPPORT = 3;
const REFERENCE = '<!DOCTYPE html>\n<html lang="fr"><meta charset="utf-8"><title>Référence</title><p>Une page de deux lignes.</p></html>\n';

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const etendue = (v) => `${Math.min(...v).toFixed(0)}–${Math.max(...v).toFixed(0)}`;

// The page's first drawing after its load event: two animation frames
// after the load event's first listener, which this script registers
// before the page's own (the second frame begins once the first is drawn).
function marquerDessin() {
  window[Symbol.for('qb.banc')] = new Promise((fin) => {
    addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() => fin(performance.now()))));
  });
}

const demandees = process.argv.slice(2);
for (const f of demandees) if (!FORMES_MOTEURS[f]) throw new Error(`forme inconnue : ${f} (formes : ${Object.keys(FORMES_MOTEURS).join(' ')})`);
const formes = demandees.length ? demandees : Object.keys(FORMES_MOTEURS);

const srv = await demarrerServeur();
for (const [chemin, contenu] of Object.entries(RESSOURCES)) srv.publier(`/${chemin}`, contenu);
srv.publier('/reference.htm', REFERENCE);
for (const forme of formes) srv.publier(`/${forme}.htm`, await FORMES_MOTEURS[forme].page());

const navigateur = await chromium().launch(optionsChromium());

// One load in a new context: the end of the load event and the first drawing after it.
async function charger(chemin) {
  const contexte = await navigateur.newContext({ viewport: VUE });
  try {
    await contexte.addInitScript(marquerDessin);
    const page = await contexte.newPage();
    const cdp = await contexte.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: RALENTI });
    await page.goto(srv.url(chemin), { waitUntil: 'load' });
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', {
      expression: `window[Symbol.for('qb.banc')].then((dessin) => [performance.getEntriesByType('navigation')[0].loadEventEnd, dessin])`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`${chemin} : ${exceptionDetails.text}`);
    const [charge, dessin] = result.value;
    return { charge, dessin };
  } finally {
    await contexte.close();
  }
}

const melanger = (v) => {
  const r = [...v];
  for (let i = r.length - 1; i > 0; i--) {
    const j = Math.floor(Math.random() * (i + 1));
    [r[i], r[j]] = [r[j], r[i]];
  }
  return r;
};

const mesures = Object.fromEntries(formes.map((f) => [f, []]));
const references = [];
const charges = [];
try {
  // A load of each before measuring: the browser's and the server's first steps are not a page's.
  await charger('/reference.htm');
  for (const forme of formes) await charger(`/${forme}.htm`);
  for (let t = 0; t < TOURS; t++) {
    charges.push(loadavg()[0]);
    for (const forme of melanger(formes)) {
      const ref = await charger('/reference.htm');
      const m = await charger(`/${forme}.htm`);
      references.push(ref);
      mesures[forme].push(m);
    }
  }
} finally {
  await navigateur.close();
  await srv.fermer();
}

const coeurs = availableParallelism();
const chargeMax = Math.max(...charges);
console.log(`Pages des élèves, Chromium ${VUE.width} px, processeur ralenti ${RALENTI} fois (médiane de ${TOURS} tours, étendue entre crochets)`);
console.log(`charge de la machine (1 min) : ${charges.map((c) => c.toFixed(1)).join(' ')} ; ${coeurs} cœurs`);
if (chargeMax > coeurs / 2) {
  console.log(`ATTENTION : charge jusqu'à ${chargeMax.toFixed(1)}, au-dessus de la moitié des cœurs (${coeurs / 2}) : chiffres peu fiables`);
}
const refCharge = references.map((r) => r.charge);
const reference = mediane(refCharge);
console.log(`  page de référence (deux lignes) : fin du chargement ${reference.toFixed(0)} ms [${etendue(refCharge)}], `
  + `dessinée ${mediane(references.map((r) => r.dessin)).toFixed(0)} ms`);
console.log(`  objectif : fin du chargement en ${OBJECTIF_MS} ms au plus et ${OBJECTIF_RAPPORT} fois la référence au plus`);
const largeur = Math.max(...formes.map((f) => f.length));
let horsObjectif = 0;
for (const forme of formes) {
  const m = mesures[forme];
  const charge = mediane(m.map((x) => x.charge));
  const rapport = charge / reference;
  const hors = charge > OBJECTIF_MS || rapport > OBJECTIF_RAPPORT;
  if (hors) horsObjectif++;
  console.log(`  ${forme.padEnd(largeur)}  chargement ${charge.toFixed(0).padStart(4)} ms [${etendue(m.map((x) => x.charge))}]`
    + `  rapport ${rapport.toFixed(2)}  dessinée ${mediane(m.map((x) => x.dessin)).toFixed(0).padStart(4)} ms${hors ? '  HORS OBJECTIF' : ''}`);
}
console.log(horsObjectif ? `${horsObjectif} forme(s) hors objectif` : 'toutes les formes dans l\'objectif');
