// The manual's pictures, taken from the real program under Xvfb in each
// interface language (the home window, the QMatch and QQuiz editors on the
// supplied examples) and from the student pages in Chromium; PNG files
// optimised without loss by optipng. Run on demand, its output is committed:
//   node tests/outils/captures-manuel.mjs [code...]
// then `npm run build` lays them into the embedded table.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  RACINE, demarrerXvfb, dossiersUtilisateur, Programme, capture, attendreQue, peinte,
} from '../hote/outils-hote.mjs';
import { LANGUES_MANUEL } from '../../manuel/source/gabarit.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { lancerNavigateur } from './navigateur.mjs';

const MANUEL = join(RACINE, 'manuel');
const EXEMPLES = join(MANUEL, 'exemples');
const TAILLE_MAX = 300 * 1024;
const choisis = process.argv.slice(2);
const langues = choisis.length ? choisis : LANGUES_MANUEL;

const dossierCaptures = (code) => join(MANUEL, code === 'fr' ? 'images' : `images-${code}`);

function optimiser(chemin) {
  const r = spawnSync('optipng', ['-quiet', '-o2', '-strip', 'all', chemin], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`optipng : ${r.stderr}`);
  if (statSync(chemin).size > TAILLE_MAX) throw new Error(`${chemin} : plus de 300 Ko`);
}

// The window's own rectangle cut out of a screenshot of the whole screen.
async function captureFenetre(p, display, label, chemin) {
  const g = await p.geometrie(label);
  const ecran = join(tmpdir(), `qb-ecran-${process.pid}.png`);
  capture(display, ecran);
  const r = spawnSync('convert', [ecran, '-crop', `${g.largeur}x${g.hauteur}+${g.x}+${g.y}`, '+repage', chemin]);
  rmSync(ecran, { force: true });
  if (r.status !== 0) throw new Error(`découpe impossible : ${r.stderr}`);
  optimiser(chemin);
}

// Lets the program settle: its pages painted and the page of `label` idle.
const calme = (p, label) => attendreQue(() => p.eval(label, 'return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(document.readyState))))').catch(() => null),
  (v) => v === 'complete', 'page prête');

async function programme(display, dossiers, args, corps) {
  const p = Programme.lancer({ display, dossiers, args });
  try {
    await p.attendre(peinte('main'));
    await corps(p);
  } finally {
    await p.arreter();
  }
}

async function capturesDe(display, code) {
  const sortie = dossierCaptures(code);
  mkdirSync(sortie, { recursive: true });
  const dossiers = dossiersUtilisateur();
  try {
    mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton'), { recursive: true });
    writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'langue.txt'), code);
    // the home window, in the language chosen there (the pages keep it)
    await programme(display, dossiers, [], async (p) => {
      await p.eval('main', `localStorage.setItem('qb-langue', ${JSON.stringify(code)}); setTimeout(() => location.reload(), 0); return 1`);
      // (a call made while the page reloads is lost: asked again)
      const lang = () => p.eval('main', 'return document.readyState === "complete" && document.documentElement.lang').catch(() => null);
      await attendreQue(lang, (l) => l === code, 'langue de l’accueil');
      await calme(p, 'main');
      await captureFenetre(p, display, 'main', join(sortie, 'accueil.png'));
    });
    // the editors, each on its example
    for (const [fichier, nom] of [['couleurs.jmt', 'qmatch-editeur.png'], ['animaux.jqz', 'qquiz-editeur.png']]) {
      await programme(display, dossiers, [join(EXEMPLES, fichier)], async (p) => {
        const { fenetre_creee: f } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.page.startsWith('editeur-'));
        await p.attendre(peinte(f.label));
        // (the page reloads itself on the file it opens)
        await attendreQue(() => p.eval(f.label, 'return window.qbEditeur ? window.qbEditeur.pret.then(() => !!window.__QB_FICHIER) : false').catch(() => false),
          Boolean, 'éditeur prêt');
        await calme(p, f.label);
        await captureFenetre(p, display, f.label, join(sortie, nom));
      });
    }
  } finally {
    dossiers.effacer();
  }
}

// The student pages shared by every language, made by the engine from the
// examples and shown in Chromium.
async function pagesEleves() {
  const travail = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  const navigateur = await lancerNavigateur();
  try {
    const m = TYPES.jmatch.lire(readFileSync(join(EXEMPLES, 'couleurs.jmt')));
    const page = join(travail, 'couleurs.htm');
    writeFileSync(page, TYPES.jmatch.genererHtm({ ...m, format: 'glisser' }));
    const onglet = await navigateur.newPage({ viewport: { width: 900, height: 640 } });
    await onglet.goto(`file://${page}`);
    await onglet.waitForLoadState('load');
    const chemin = join(MANUEL, 'images', 'page-qmatch-glisser.png');
    mkdirSync(join(MANUEL, 'images'), { recursive: true });
    await onglet.screenshot({ path: chemin });
    optimiser(chemin);
  } finally {
    await navigateur.close();
    rmSync(travail, { recursive: true, force: true });
  }
}

const x = await demarrerXvfb();
try {
  for (const code of langues) await capturesDe(x.display, code);
  if (!choisis.length || choisis.includes('fr')) await pagesEleves();
} finally {
  x.arreter();
}
