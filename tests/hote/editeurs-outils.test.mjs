// The QQuiz, QCloze and QMix editors in the real program under Xvfb: each
// opened from its tile in the home window, at its size, with a little of an
// exercise typed in, the modified title and its status; a screenshot of each
// (light, and QQuiz dark too) kept in build/captures/.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, capture, attendreQue, ouvrirEditeur, saisirDans,
} from './outils-hote.mjs';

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
          capture(ecran(), join(BUILD, 'captures', 'editeur-qquiz-sombre.png'));
          await mode(p, ed, 'clair');
        }
      }
    });
  } finally {
    dossiers.effacer();
  }
});
