// Benchmark of a unit's creation and SCORM package (not a test): `make bench`.
// A unit of 20 quizzes, each citing its own sound (50 MB of media in all),
// is created into a new folder and packed as SCORM 1.2 through hp.kozt and
// the real commands (qb-essai, the dialogs answered at once, its calls run
// side by side as in the desktop host), against copying the same bytes: the
// folder just created (the pages and their media) copied with cp -r, then
// sync of each copied file (the unit's pages and media, and the package, are
// written durably).
// Goal: each within 2 times cp + sync. Each figure is the median of the
// rounds; the load average is shown beside it.
import { spawnSync } from 'node:child_process';
import { randomFillSync } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadavg } from 'node:os';
import { creerHp } from '../../pages/pont/hp.js';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { remplir } from '../../pages/pont/aides.js';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';

const TOURS = Number(process.env.QB_BANC_TOURS ?? 5);
const EXERCICES = 20;
const TAILLE = 50 * 1024 * 1024 / EXERCICES;
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

if (!essaiDisponible()) {
  console.error('build/qb-essai absent : construire le natif (make build)');
  process.exit(1);
}

const essai = new EssaiNatif({ enParallele: true });
try {
  const cours = join(essai.dossier, 'cours');
  mkdirSync(join(cours, 'sounds'), { recursive: true });
  const quiz = readFileSync(new URL('../corpus/pages/quiz-ecoute.jqz', import.meta.url), 'utf8');
  const fichiers = [];
  for (let i = 0; i < EXERCICES; i++) {
    writeFileSync(join(cours, 'sounds', `son${i}.mp3`), randomFillSync(Buffer.alloc(TAILLE)));
    const f = join(cours, `quiz${i}.jqz`);
    writeFileSync(f, quiz.replace('sounds/ecoute.wav', `sounds/son${i}.mp3`));
    fichiers.push(f);
  }
  // time spent in each command, printed with QB_BANC_DETAIL=1; the text
  // carried by each call (arguments and answer) of the current phase
  const temps = {};
  const volume = { creer: [], paquet: [] };
  let phase = null;
  const invoquer = async (nom, args) => {
    const t0 = performance.now();
    try {
      const r = await essai.appeler(nom, args, 'main', 300_000);
      if (phase) volume[phase].push(JSON.stringify(args ?? {}).length + (typeof r === 'string' ? r.length : 0));
      return r;
    } finally {
      temps[nom] = (temps[nom] ?? 0) + performance.now() - t0;
    }
  };
  const hp = creerHp({ invoquer, moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {} });
  essai.dialogue(fichiers);
  const unite = await hp.kozt.nouveau();
  unite.titre = 'Banc';
  unite.exercices = await hp.kozt.choisirExercices();

  const creer = [];
  const paquet = [];
  const copierSync = [];
  const chrono = async (mesures, travail) => {
    const t0 = performance.now();
    await travail();
    mesures.push(performance.now() - t0);
  };
  const executer = (programme, args) => {
    const r = spawnSync(programme, args);
    if (r.status !== 0) throw new Error(`${programme} : ${r.stderr}`);
  };
  const charge = loadavg()[0];
  for (let t = 0; t < TOURS; t++) {
    const sorties = join(essai.dossier, `sorties${t}`);
    mkdirSync(sorties);
    essai.dialogue(sorties);
    const dossier = await hp.kozt.choisirDossier(join(cours, 'Banc (pages)'));
    phase = t === 0 ? 'creer' : null;
    await chrono(creer, async () => {
      const r = await hp.kozt.creer(unite, { dossierSortie: dossier });
      if (r.medias !== EXERCICES) throw new Error(`médias copiés : ${r.medias}`);
    });

    const zip = join(essai.dossier, `paquet${t}.zip`);
    essai.dialogue(zip);
    phase = t === 0 ? 'paquet' : null;
    await chrono(paquet, async () => {
      const r = await hp.kozt.scorm(unite, '1.2');
      if (r?.medias !== EXERCICES) throw new Error(`médias empaquetés : ${r?.medias}`);
    });
    if (statSync(zip).size < EXERCICES * TAILLE) throw new Error('paquet incomplet');
    rmSync(zip);

    const copie = join(essai.dossier, `copie${t}`);
    await chrono(copierSync, () => {
      executer('cp', ['-r', dossier, copie]);
      executer('sync', readdirSync(copie, { recursive: true, withFileTypes: true })
        .filter((e) => e.isFile()).map((e) => join(e.parentPath ?? e.path, e.name)));
    });
    rmSync(copie, { recursive: true });
    rmSync(sorties, { recursive: true });
  }
  // What carrying that much text through this bench's harness (qb-essai's
  // standard input, a line of JSON read and parsed) costs by itself: the
  // same calls, of the same sizes, to a command that does nothing with it
  // (the text in a key it does not read: a title would come back whole in
  // the window's event). The program's own bridge does not read its
  // messages so.
  const transport = {};
  for (const ph of ['creer', 'paquet']) {
    const mesures = [];
    for (let t = 0; t < TOURS; t++) {
      await chrono(mesures, async () => {
        for (const n of volume[ph]) await essai.appeler('titre', { titre: 'x', bourrage: 'x'.repeat(n) });
      });
    }
    transport[ph] = mediane(mesures);
  }
  const c = mediane(creer);
  const p = mediane(paquet);
  const cs = mediane(copierSync);
  console.log(`Unité de ${EXERCICES} exercices, ${EXERCICES * TAILLE / 1e6} Mo de médias (médiane de ${TOURS} tours, charge ${charge.toFixed(1)} puis ${loadavg()[0].toFixed(1)})`);
  console.log(`  cp -r + sync (le dossier créé : pages et médias) : ${cs.toFixed(0)} ms`);
  console.log(`  créer (nouveau dossier) : ${c.toFixed(0)} ms   rapport ${(c / cs).toFixed(2)}   (objectif : 2 au plus)`);
  console.log(`  paquet SCORM        : ${p.toFixed(0)} ms   rapport ${(p / cs).toFixed(2)}   (objectif : 2 au plus)`);
  for (const [ph, ms, nom] of [['creer', c, 'créer'], ['paquet', p, 'paquet']]) {
    const mo = volume[ph].reduce((a, b) => a + b, 0) / 1e6;
    console.log(`  dont transport du banc (${volume[ph].length} appels, ${mo.toFixed(1)} Mo de texte) : ${transport[ph].toFixed(0)} ms ; ${nom} sans lui : rapport ${((ms - transport[ph]) / cs).toFixed(2)}`);
  }
  if (process.env.QB_BANC_DETAIL) {
    for (const [nom, ms] of Object.entries(temps)) console.log(`  ${nom.padEnd(22)} ${(ms / TOURS).toFixed(0)} ms par tour`);
  }
} finally {
  await essai.fermer();
}
