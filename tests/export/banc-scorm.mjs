// Benchmark of the single-exercise SCORM export (not a test): `make bench`.
// An exercise with 50 MB of media is exported through the real command
// (qb-essai, the save dialog answered at once), against copying the same
// bytes with cp, and with cp followed by sync of the copies: the export
// writes its package durably (flushed to the disk before it takes the
// file's name), a bare cp leaves its copies in the page cache. Goal: the
// export within 1.5 times the copy. Each figure is the median of the rounds;
// the load average is shown beside it (a busy machine spreads the figures).
import { spawnSync } from 'node:child_process';
import { randomFillSync } from 'node:crypto';
import { mkdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadavg } from 'node:os';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';

const TOURS = Number(process.env.QB_BANC_TOURS ?? 7);
const MEDIAS = 5; // five sounds of 10 MB
const TAILLE = 10 * 1024 * 1024;
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

if (!essaiDisponible()) {
  console.error('build/qb-essai absent : construire le natif (make build)');
  process.exit(1);
}

const essai = new EssaiNatif();
try {
  const cours = join(essai.dossier, 'cours');
  mkdirSync(join(cours, 'sons'), { recursive: true });
  const medias = [];
  for (let i = 0; i < MEDIAS; i++) {
    const source = join(cours, 'sons', `son${i}.mp3`);
    writeFileSync(source, randomFillSync(Buffer.alloc(TAILLE)));
    medias.push({ source, nom: `son${i}.mp3`, dossier: 'sounds' });
  }
  const exercice = join(cours, 'exercice.jmt');
  writeFileSync(exercice, 'exercice');
  essai.dialogue(exercice);
  await essai.appeler('ouvrir_dialogue', { typeExo: 'jmatch' });

  const html = `<html><body>${'<p>exercice</p>'.repeat(2000)}</body></html>`;
  const exporter = [];
  const copier = [];
  const copierSync = [];
  const chrono = (mesures, travail) => {
    const t0 = performance.now();
    travail();
    mesures.push(performance.now() - t0);
  };
  const executer = (programme, args) => {
    const r = spawnSync(programme, args);
    if (r.status !== 0) throw new Error(`${programme} : ${r.stderr}`);
  };
  const charge = loadavg()[0];
  for (let t = 0; t < TOURS; t++) {
    const zip = join(essai.dossier, `paquet${t}.zip`);
    essai.dialogue(zip);
    const t0 = performance.now();
    await essai.appeler('exporter_scorm', {
      titre: 'Banc', html, cheminExercice: exercice, defautNom: 'exercice.zip', medias, imageJmm: null, version: '2004', relatifs: [],
    }, 'main', 300_000);
    exporter.push(performance.now() - t0);
    if (statSync(zip).size < MEDIAS * TAILLE) throw new Error('paquet incomplet');
    rmSync(zip);

    const copie = join(essai.dossier, `copie${t}`);
    chrono(copier, () => executer('cp', ['-r', join(cours, 'sons'), copie]));
    rmSync(copie, { recursive: true });
    chrono(copierSync, () => {
      executer('cp', ['-r', join(cours, 'sons'), copie]);
      executer('sync', medias.map((m) => join(copie, m.nom)));
    });
    rmSync(copie, { recursive: true });
  }
  const e = mediane(exporter);
  const c = mediane(copier);
  const cs = mediane(copierSync);
  console.log(`Export SCORM de ${MEDIAS * TAILLE / 1e6} Mo de médias (médiane de ${TOURS} tours, charge ${charge.toFixed(1)} puis ${loadavg()[0].toFixed(1)})`);
  console.log(`  exporter_scorm : ${e.toFixed(0)} ms`);
  console.log(`  cp -r          : ${c.toFixed(0)} ms   rapport ${(e / c).toFixed(2)}`);
  console.log(`  cp -r + sync   : ${cs.toFixed(0)} ms   rapport ${(e / cs).toFixed(2)}   (objectif : 1,5 au plus)`);
} finally {
  await essai.fermer();
}
