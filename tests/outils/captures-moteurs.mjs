// Screenshots of page forms in each browser engine, after the student's
// path that answers everything right, to look at:
//   node tests/outils/captures-moteurs.mjs DIR [forms...]
// writes DIR/<engine>-<form>.png (default forms: glisser quiz.jqz jcross-motsmelesdef).
import { mkdirSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { lancerMoteur, avecSonde, MOTEURS } from './moteurs.mjs';
import { FORMES_MOTEURS } from './eleve-moteurs.mjs';

const [dossier, ...choisies] = process.argv.slice(2);
if (!dossier) {
  process.stderr.write('usage : captures-moteurs.mjs DOSSIER [formes...]\n');
  process.exit(2);
}
const formes = choisies.length ? choisies : ['glisser', 'quiz.jqz', 'jcross-motsmelesdef'];
mkdirSync(dossier, { recursive: true });
const pages = mkdtempSync(join(tmpdir(), 'qb-captures-'));
try {
  for (const nom of MOTEURS) {
    const moteur = await lancerMoteur(nom);
    try {
      for (const forme of formes) {
        const ligne = FORMES_MOTEURS[forme];
        const fichier = join(pages, `${forme}.htm`);
        writeFileSync(fichier, avecSonde(await ligne.page()));
        const o = await moteur.onglet();
        try {
          await o.aller(pathToFileURL(fichier).href);
          await ligne.pret(o);
          await ligne.juste(o);
          await o.capture(join(dossier, `${nom}-${forme}.png`));
        } finally {
          await o.fermer();
        }
      }
    } finally {
      await moteur.fermer();
    }
  }
} finally {
  rmSync(pages, { recursive: true, force: true });
}
