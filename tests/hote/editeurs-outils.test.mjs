// The editors in the real program under Xvfb: each opened from its tile in
// the home window, at its size and title; QQuiz, QCloze and QMix with a little
// of an exercise typed in (the modified title and its status), the QMap zone
// editor with its picture chosen in the real file chooser and three zones
// drawn with the real pointer; screenshots (light, some dark too) kept in
// build/captures/.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
before(() => mkdirSync(join(BUILD, 'captures'), { recursive: true }));

const saisir = saisirDans;
// Two frames drawn after a change: what the window shows is up to date.
const dessinee = (p, fenetre) => p.eval(fenetre, 'return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(1))))');

async function mode(p, fenetre, m) {
  await p.eval(fenetre, `document.activeElement.blur(); qbMode.choisir(${JSON.stringify(m)}); return 1`);
  await attendreQue(() => p.eval(fenetre, 'return document.documentElement.dataset.mode'), (x) => x === m, `mode ${m}`);
  await dessinee(p, fenetre);
}

const CAS = [
  {
    type: 'jquiz', nom: 'QQuiz', statut: '1 question(s)',
    saisies: [['#titre', 'Capitales'], ['#q-texte', 'Capitale de la France ?'], ['[aria-label="Réponse 1"]', 'Paris']],
  },
  {
    type: 'jcloze', nom: 'QCloze', statut: '2 trou(s)',
    saisies: [['#titre', 'Le chat'], ['#texte', 'Le [[chat||un animal]] dort [[sur|sous]] le lit.']],
  },
  {
    type: 'jmix', nom: 'QMix', statut: '4 partie(s)',
    saisies: [['#titre', 'Phrase'], ['#parties', 'The cat\nsleeps\non the\nsofa.']],
  },
];

test('QQuiz, QCloze et QMix ouverts depuis l’accueil : taille, titre modifié, statut, captures claires et sombre', async () => {
  const dossiers = dossiersUtilisateur();
  try {
    await avecProgramme({ dossiers }, async (p) => {
      for (const c of CAS) {
        const ed = await ouvrirEditeur(p, c.type);
        const g = await p.geometrie(ed);
        assert.deepEqual([g.largeur, g.hauteur, g.titre], [1200, 760, `${c.nom} — sans titre — Quillamberton`]);
        for (const [s, t] of c.saisies) await saisir(p, ed, s, t);
        await attendreQue(async () => (await p.geometrie(ed))?.titre, (t) => t === `${c.nom} — sans titre * — Quillamberton`, 'titre modifié');
        assert.equal(await p.eval(ed, 'return document.getElementById("etat").textContent'), c.statut);
        await mode(p, ed, 'clair');
        capture(ecran(), join(BUILD, 'captures', `editeur-${c.nom.toLowerCase()}-clair.png`));
        if (c.type === 'jquiz') {
          await mode(p, ed, 'sombre');
          capture(ecran(), join(BUILD, 'captures', 'editeur-jquiz-sombre.png'));
          await mode(p, ed, 'clair');
        }
      }
    });
  } finally {
    dossiers.effacer();
  }
});

test('chaque éditeur depuis sa tuile de l’accueil : taille, titre, contenu propre ; une capture claire de chacun, et de la boîte d’écoute', async () => {
  const dossiers = dossiersUtilisateur();
  const ATTENDUS = [
    ['jcross', 'QCross', '15 × 15 cases, 0 mot(s)', '#grille'],
    ['jmm', 'QMap', '0 zone(s) — aucune image', '#vide-image'],
    ['jtl', 'QLine', '1 événement(s)', '#lignes tr'],
    ['jspeak', 'QSpeak', '0 élément(s)', '#items'],
  ];
  try {
    await avecProgramme({ dossiers }, async (p) => {
      for (const [type, nom, etat, propre] of ATTENDUS) {
        const ed = await ouvrirEditeur(p, type);
        const g = await p.geometrie(ed);
        assert.deepEqual([g.largeur, g.hauteur, g.titre], [1200, 760, `${nom} — sans titre — Quillamberton`]);
        assert.equal(await p.eval(ed, 'return document.getElementById("etat").textContent'), etat);
        assert.equal(await p.eval(ed, `return !!document.querySelector(${JSON.stringify(propre)})?.getClientRects().length`), true, type);
        await mode(p, ed, 'clair');
        capture(ecran(), join(BUILD, 'captures', `editeur-${type}-clair.png`));
        if (type === 'jtl') {
          // the listening box shared with QQuiz, in the program's own engine
          await p.eval(ed, 'document.getElementById("o-son").click(); return 1');
          await attendreQue(() => p.eval(ed, 'return document.getElementById("dlg-son").open'), Boolean, 'boîte d’écoute');
          await dessinee(p, ed);
          capture(ecran(), join(BUILD, 'captures', 'editeur-jtl-ecoute-clair.png'));
          await p.eval(ed, 'document.getElementById("son-annuler").click(); return 1');
        }
        const fermee = p.suivant((e) => e.fenetre_fermee === ed);
        p.envoyer({ fermeture: ed });
        await fermee;
      }
    });
  } finally {
    dossiers.effacer();
  }
});

test('QMap : l’image choisie dans le vrai sélecteur, trois zones tracées au vrai pointeur, clair puis sombre', async () => {
  const dossiers = dossiersUtilisateur();
  const image = join(dossiers.base, 'plan de la ville.png');
  writeFileSync(image, imagePng(480, 320));
  try {
    await avecProgramme({ dossiers }, async (p) => {
      const ed = await ouvrirEditeur(p, 'jmm');
      const ouvert = p.suivant((e) => e.dialogue_ouvert);
      await p.eval(ed, 'document.getElementById("b-image").click(); return 1');
      assert.equal((await ouvert).dialogue_ouvert.genre, 'ouvrir');
      p.envoyer({ fichiers: [image] });
      await attendreQue(() => p.eval(ed, 'return document.getElementById("image").complete && qbSonde.M.jmmImage?.w'), (w) => w === 480, 'image chargée');
      await p.eval(ed, 'const z = document.getElementById("zoom"); z.value = "1"; z.dispatchEvent(new Event("change")); return 1');

      const g = await p.geometrie(ed);
      const [ox, oy] = await p.eval(ed, 'const r = document.getElementById("calque").getBoundingClientRect(); return [Math.round(r.x), Math.round(r.y)]');
      const xdo = (...args) => {
        const r = spawnSync('xdotool', args.map(String), { env: { ...process.env, DISPLAY: ecran() }, encoding: 'utf8' });
        assert.equal(r.status, 0, r.stderr);
      };
      const tracer = ([x1, y1], [x2, y2]) => {
        xdo('mousemove', '--sync', g.x + ox + x1, g.y + oy + y1, 'mousedown', '1');
        xdo('mousemove', '--sync', g.x + ox + Math.round((x1 + x2) / 2), g.y + oy + Math.round((y1 + y2) / 2));
        xdo('mousemove', '--sync', g.x + ox + x2, g.y + oy + y2, 'mouseup', '1');
      };
      const zones = [[[30, 40], [150, 120]], [[200, 60], [330, 200]], [[360, 220], [460, 300]]];
      const labels = ['Gare', 'Mairie', 'Parc'];
      for (let i = 0; i < 3; i++) {
        tracer(...zones[i]);
        await attendreQue(() => p.eval(ed, 'return qbSonde.M.zones.length'), (n) => n === i + 1, `zone ${i + 1}`);
        // typed once the new zone's label field has the focus
        await attendreQue(() => p.eval(ed, `return document.activeElement?.matches('.ligne-zone[data-i="${i}"] input[data-c="label"]') ?? false`),
          (oui) => oui, `étiquette ${i + 1}`);
        await p.eval(ed, `document.execCommand('insertText', false, ${JSON.stringify(labels[i])}); return 1`);
      }
      const lues = await p.eval(ed, 'return qbSonde.M.zones.map((z) => [z.x1, z.y1, z.x2, z.y2, z.label])');
      // the pointer lands on whole pixels at scale 1: each zone within a pixel of the drag
      lues.forEach((z, i) => {
        const [[x1, y1], [x2, y2]] = zones[i];
        for (const [a, b] of [[z[0], x1], [z[1], y1], [z[2], x2], [z[3], y2]]) assert.ok(Math.abs(a - b) <= 1, JSON.stringify(lues));
        assert.equal(z[4], labels[i]);
      });
      assert.equal(await p.eval(ed, 'return document.getElementById("etat").textContent'), '3 zone(s) — image plan de la ville.png');
      await mode(p, ed, 'clair');
      capture(ecran(), join(BUILD, 'captures', 'editeur-jmm-zones-clair.png'));
      await mode(p, ed, 'sombre');
      capture(ecran(), join(BUILD, 'captures', 'editeur-jmm-zones-sombre.png'));
      await mode(p, ed, 'clair');
    });
  } finally {
    dossiers.effacer();
  }
});
