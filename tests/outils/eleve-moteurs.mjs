// The student's main path on every page form, written once for the three
// browser engines (moteurs.mjs). Each form is one row: its corpus exercise
// and settings, when its page is ready, and what a student does:
//   juste(o)  answers everything right at once: the page ends with `score`;
//   faux(o)   answers one item wrong, checks, then puts everything right:
//             the page ends with `scoreFaux` (the penalty of that form).
// Both paths end the exercise (FinishDejaFini() true). `juste` runs on the
// page opened from a file:// address, `faux` on the page served on the
// loopback; neither may leave an uncaught page error.
//
// One call per engine file:  declarerMoteur('firefox');
import assert from 'node:assert/strict';
import { describe, test, before, after } from 'node:test';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { lancerMoteur, avecSonde, ONGLETS_A_LA_FOIS } from './moteurs.mjs';
import { servir } from './navigateur.mjs';
import { pageDe, imagePng } from './pages-qmatch.mjs';
import { reglages } from './eleve-qmatch.mjs';
import { TEXTES_MIX, reglagesTextes } from './eleve-outils.mjs';

// Opens the feedback box's answer once it is open: its text, then OK.
export async function message(o) {
  await o.attendre(() => document.querySelector('#FeedbackDialog')?.open === true
    || getComputedStyle(document.querySelector('#FeedbackDiv') ?? document.body).display !== 'none' && !!document.querySelector('#FeedbackDiv'));
  const texte = await o.evaluer(() => document.querySelector('#FeedbackContent').innerHTML.replace(/(<br\s*\/?>)+$/, ''));
  await o.cliquer('#FeedbackOKButton');
  await o.attendre(() => !document.querySelector('#FeedbackDialog')?.open);
  return texte;
}

async function verifier(o, bouton = '#CheckButton1') {
  await o.cliquer(bouton);
  return message(o);
}

// QMatch: waits until no card slides any more.
const calme = (o) => o.attendre(() => typeof Moving === 'undefined' || Moving === 0);

async function glisserCarte(o, de, vers) {
  await o.glisser(de, vers);
  await calme(o);
}

const pretObjet = (objet) => (o) => o.attendre((n) => window[n]?.Ready === true, objet);
const pretImage = (o) => o.attendre(() => window.Zones?.length > 0 && document.getElementById('Zone_0').style.width !== '');
const pretGlobal = (o) => o.attendre(() => window.Ready === true);

/** The rows: one per page form. */
export const FORMES_MOTEURS = {
  liste: {
    page: () => pageDe('liste', reglages()),
    pret: pretObjet('JsonEx'),
    async juste(o) {
      for (let k = 0; k < 4; k++) await o.choisir(`#R_${k}`, k);
      assert.match(await verifier(o), /^Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await o.choisir('#R_0', 0);
      await o.choisir('#R_1', 1);
      await o.choisir('#R_2', 3);
      await o.choisir('#R_3', 2);
      assert.match(await verifier(o), /^Score : 50%\./);
      await o.choisir('#R_2', -1);
      await o.choisir('#R_3', 3);
      await o.choisir('#R_2', 2);
      assert.match(await verifier(o, '#CheckButton2'), /^Score : 75%\./);
    },
    scoreFaux: 75,
  },
  glisser: {
    page: () => pageDe('glisser', reglages()),
    pret: pretObjet('DragEx'),
    glisse: true,
    async juste(o) {
      for (let k = 0; k < 3; k++) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      assert.match(await verifier(o), /^Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await glisserCarte(o, '#R_0', '#L_0');
      await glisserCarte(o, '#R_1', '#L_1');
      await glisserCarte(o, '#R_2', '#L_0');
      assert.match(await verifier(o), /^Score : 33%\./);
      // The wrong card leaves its place to the right one.
      await glisserCarte(o, '#R_2', '#L_2');
      await glisserCarte(o, '#R_0', '#L_0');
      assert.match(await verifier(o), /^Score : 67%\./);
    },
    scoreFaux: 67,
  },
  jmm: {
    page: () => pageDe('jmm', reglages()),
    pret: pretImage,
    // The picture pages have no Finish button.
    fini: 'Finished',
    glisse: true,
    async juste(o) {
      for (let k = 0; k < 4; k++) await o.glisser(`#Card_${k}`, `#Zone_${k}`);
      assert.match(await verifier(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await o.glisser('#Card_0', '#Zone_0');
      await o.glisser('#Card_1', '#Zone_1');
      await o.glisser('#Card_3', '#Zone_2');
      assert.match(await verifier(o), /^Score : 37%\./);
      await o.attendre(() => document.querySelector('#Tray #Card_3') !== null);
      await o.glisser('#Card_2', '#Zone_2');
      await o.glisser('#Card_3', '#Zone_3');
      assert.match(await verifier(o), /Score : 87%\./);
    },
    scoreFaux: 87,
  },
  'qmix-standard': {
    page: () => pageDe('qmix-standard', reglagesTextes(TEXTES_MIX)),
    pret: pretGlobal,
    async juste(o) {
      await cliquerSegments(o, ['the', 'cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      assert.match(await verifier(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await cliquerSegments(o, ['the', 'sofa']);
      assert.match(await verifier(o), /Pas encore\./);
      await cliquerSegments(o, ['cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      assert.match(await verifier(o), /Score : 85%\./);
    },
    scoreFaux: 85,
  },
};

// QMix: clicks the segments of these texts, each the first link left with that text.
async function cliquerSegments(o, textes) {
  for (const t of textes) {
    const n = await o.evaluer((texte) => [...document.querySelectorAll('#SegmentDiv a.ExSegment')]
      .findIndex((a) => a.textContent === texte), t);
    assert.ok(n >= 0, `pas de segment « ${t} »`);
    await o.cliquer(`#SegmentDiv a.ExSegment:nth-of-type(${n + 1})`);
  }
}

// Pictures and sounds the corpus exercises cite, beside their pages.
const RESSOURCES = {
  'carte.png': imagePng(),
};

/**
 * Declares the test of every form in one engine: one browser for the file,
 * the pages written once into a folder that is opened both by file:// and
 * through a loopback server. formes: the rows to run (all by default).
 */
export function declarerMoteur(nom, formes = FORMES_MOTEURS) {
  const env = {};
  before(async () => {
    env.dossier = mkdtempSync(join(tmpdir(), `qb-moteur-${nom}-`));
    for (const [chemin, contenu] of Object.entries(RESSOURCES)) {
      mkdirSync(dirname(join(env.dossier, chemin)), { recursive: true });
      writeFileSync(join(env.dossier, chemin), contenu);
    }
    for (const [forme, ligne] of Object.entries(formes)) writeFileSync(join(env.dossier, `${forme}.htm`), avecSonde(await ligne.page()));
    env.serveur = await servir({ '/': env.dossier });
    env.moteur = await lancerMoteur(nom);
  });
  after(async () => {
    await env.moteur?.fermer();
    await env.serveur?.fermer();
    if (env.dossier) rmSync(env.dossier, { recursive: true, force: true });
  });

  const chemin = (forme, fichier) => (fichier
    ? pathToFileURL(join(env.dossier, `${forme}.htm`)).href
    : `${env.serveur.url}${encodeURIComponent(forme)}.htm`);

  // The score and whether the exercise is over (the form's own flag when it has no Finish button).
  const finie = (drapeau) => ({ score: window.Score, fini: drapeau === 'FinishDejaFini' ? FinishDejaFini() : window[drapeau] });

  async function parcours(forme, ligne, fichier, jouer, attendu) {
    const o = await env.moteur.onglet();
    try {
      await o.aller(chemin(forme, fichier));
      await ligne.pret(o);
      await jouer(o);
      const etat = await o.evaluer(finie, ligne.fini ?? 'FinishDejaFini');
      assert.deepEqual(etat, { score: attendu, fini: true });
      assert.deepEqual(await o.erreurs(), []);
    } finally {
      await o.fermer();
    }
  }

  describe(`student pages in ${nom}`, { concurrency: ONGLETS_A_LA_FOIS[nom] }, () => {
    for (const [forme, ligne] of Object.entries(formes)) {
      test(`${forme}: all right from a file, ${ligne.scoreFaux} after a wrong answer on the loopback${ligne.glisse ? ' (pointer drags)' : ''}`, async () => {
        await parcours(forme, ligne, true, ligne.juste, ligne.score);
        await parcours(forme, ligne, false, ligne.faux, ligne.scoreFaux);
      });
    }
  });
}
