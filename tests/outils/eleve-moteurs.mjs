// The student's main path on every page form, written once for the three
// browser engines (moteurs.mjs). Each form is one row: its corpus exercise
// and settings, when its page is ready, and what a student does:
//   juste(o)  answers everything right at once: the page ends with `score`;
//   faux(o)   answers one item wrong, checks, then puts everything right:
//             the page ends with `scoreFaux` (the penalty of that form).
// Both paths end the exercise (FinishDejaFini(), or the form's own flag `fini`). `juste` runs on the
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
import { puisRendre } from './page-reutilisee.mjs';
import { pageDe, imagePng } from './pages-jmatch.mjs';
import { reglages } from './eleve-jmatch.mjs';
import { wavSinus } from './page-eleve.mjs';
import { TEXTES_MIX, reglagesTextes } from './eleve-outils.mjs';
import { SANS_VOIX_EN } from '../../oral/textes.mjs';

// Opens the feedback box's answer once it is open: its text, then OK.
export async function message(o) {
  await o.attendre(() => document.querySelector('#FeedbackDialog')?.open === true
    || getComputedStyle(document.querySelector('#FeedbackDiv') ?? document.body).display !== 'none' && !!document.querySelector('#FeedbackDiv'));
  const texte = await o.evaluer(() => document.querySelector('#FeedbackContent').innerHTML.replace(/(<br\s*\/?>)+$/, ''));
  await o.cliquer('#FeedbackOKButton');
  await o.attendre(() => !document.querySelector('#FeedbackDialog')?.open);
  return texte;
}

export async function verifier(o, bouton = '#CheckButton1') {
  await o.cliquer(bouton);
  return message(o);
}

// QMatch: waits until no card slides any more.
export const calme = (o) => o.attendre(() => typeof Moving === 'undefined' || Moving === 0);

export async function glisserCarte(o, de, vers) {
  await o.glisser(de, vers);
  await calme(o);
}

export const pretObjet = (objet) => (o) => o.attendre((n) => window[n]?.Ready === true, objet);
export const pretImage = (o) => o.attendre(() => window.Zones?.length > 0 && document.getElementById('Zone_0').style.width !== '');
export const pretGlobal = (o) => o.attendre(() => window.Ready === true);

// A selector for the first element of `css` whose trimmed text is `texte`.
export async function parTexte(o, css, texte) {
  const trouve = await o.evaluer((c, t) => {
    const e = [...document.querySelectorAll(c)].find((x) => x.textContent.trim() === t);
    if (!e) return false;
    document.querySelectorAll('[data-qb-cible]').forEach((x) => x.removeAttribute('data-qb-cible'));
    e.setAttribute('data-qb-cible', '');
    return true;
  }, css, texte);
  assert.ok(trouve, `pas de « ${texte} » dans ${css}`);
  return '[data-qb-cible]';
}

// QMatch sorting: each category's cards dropped into its box (found by its title).
export async function trier(o, rangement) {
  for (const [nom, cartes] of Object.entries(rangement)) {
    const b = await o.evaluer((n) => '#' + DragEx.LeftItems.filter((l) => l.Title.textContent === n)[0].Card.id, nom);
    for (const r of cartes) await glisserCarte(o, `#R_${r}`, b);
  }
}

// QMatch memory: the cells of each pair, as the student remembers them once seen.
export const paires = (o) => o.evaluer(() => {
  const p = {};
  M.forEach((m, i) => { (p[m.Pair] = p[m.Pair] || []).push(i); });
  return Object.values(p);
});

export async function retourner(o, a, b) {
  await o.cliquer(`#Card_${a}`);
  await o.cliquer(`#Card_${b}`);
}

// Flash cards: the card turned (by a click on it, or on another control
// that turns it), then whether the student knew it.
export async function juger(o, savait, retourner = '#Carte') {
  await o.attendre(() => document.querySelector('#BoutonSavais').disabled);
  await o.cliquer(retourner);
  await o.attendre(() => !document.querySelector('#BoutonSavais').disabled);
  await o.cliquer(savait ? '#BoutonSavais' : '#BoutonRevoir');
}

// Hotspots: the zone each instruction names (noms: label → zone number),
// after `faux` wrong clicks on the first.
export async function zones(o, faux = 0, noms = { Nord: 0, Est: 1, Ouest: 2 }) {
  const n = Object.keys(noms).length;
  for (let i = 0; i < n; i++) {
    const label = await o.texte('#Consigne');
    if (i < faux) await o.cliquer(`#Zone_${(noms[label] + 1) % n}`);
    await o.cliquer(`#Zone_${noms[label]}`);
    if (i < n - 1) await o.attendre((l) => document.querySelector('#Consigne').textContent !== l, label);
  }
  return message(o);
}

// QQuiz, every question shown at once: the first one answered after `faux`
// wrong answers, the text questions typed and checked.
async function quiz(o, faux = 0) {
  await o.cliquer('#ShowMethodButton');
  if (faux) {
    await o.cliquer('#Q_0_1_Btn');
    await message(o);
  }
  await o.cliquer('#Q_0_0_Btn');
  await message(o);
  await o.cliquer('#Q_1_0_Chk');
  await o.cliquer('#Q_1_1_Chk');
  await o.cliquer('#Q_1 button[onclick^="CheckMultiSelAnswer"]');
  await message(o);
  for (const [q, mot] of [[2, 'horse'], [3, 'bleu']]) {
    await o.saisir(`#Q_${q}_Guess`, mot);
    await o.cliquer(`#Q_${q} button[onclick^="CheckShortAnswer"]`);
    await message(o);
  }
  await o.cliquer('#Q_4_0_Btn');
  return message(o);
}

// QCloze's Check writes its result into the instructions (and may open the
// feedback box too): that text, once written, the box closed.
export async function consigne(o) {
  await o.evaluer(() => { document.getElementById('InstructionsDiv').innerHTML = ''; });
  await o.cliquer('#CheckButton1');
  await o.attendre(() => document.getElementById('InstructionsDiv').textContent !== '');
  if (await o.evaluer(() => document.querySelector('#FeedbackDialog')?.open === true)) await message(o);
  return o.texte('#InstructionsDiv');
}

// QCloze: the gaps typed, then Check.
export async function remplir(o, mots) {
  for (const [n, mot] of Object.entries(mots)) await o.saisir(`#Gap${n}`, mot);
  return consigne(o);
}

// Drop-down gaps: each list set to the answer of that text.
export async function listes(o, mots) {
  for (const [n, mot] of Object.entries(mots)) {
    await o.choisir(`#Gap${n}`, await o.evaluer((k, m) => [...document.querySelectorAll(`#Gap${k} option`)].find((x) => x.text === m).value, n, mot));
  }
  return consigne(o);
}

// Finding the mistakes: a right word clicked first when `faux`, then each mistake.
export async function fautes(o, n, faux) {
  if (faux) {
    await o.cliquer(await parTexte(o, '#ClozeBody span[role="button"]', 'dorment.'));
    await message(o);
  }
  let dernier;
  for (let k = 0; k < n; k++) {
    await o.cliquer(`#GapSpan${k} > span[role="button"]`);
    dernier = await message(o);
  }
  return dernier;
}

// Correcting the mistakes: each wrong word opened (once) and corrected, then Check.
export async function corriger(o, mots) {
  for (const [n, mot] of Object.entries(mots)) {
    if (await o.evaluer((k) => document.querySelector(`#GapSpan${k} > span[role="button"]`) !== null, n)) {
      await o.cliquer(`#GapSpan${n} > span[role="button"]`);
    }
    await o.saisir(`#Gap${n}`, mot);
  }
  return consigne(o);
}

// Words dragged from the bank into their slots, then Check.
export async function deposer(o, mots) {
  for (const [n, mot] of Object.entries(mots)) {
    await o.glisser(await parTexte(o, '#WordBank .Mot', mot), `#Slot${n}`);
    await o.attendre((k, m) => document.querySelector(`#Slot${k}`).textContent.includes(m), n, mot);
  }
  return consigne(o);
}

// QMix by drags: the cards of these texts laid on a line one after the
// other, after the cards already there.
export async function poser(o, textes, k = 0) {
  for (const t of textes) {
    const c = await o.evaluer((texte, i) => {
      const l = Lines[i].El.getBoundingClientRect();
      const cartes = [...document.querySelectorAll('.MixCard')].filter((e) => e.style.display !== 'none');
      const x = Math.max(l.left + 10, ...cartes.filter((e) => e.Line === i).map((e) => e.getBoundingClientRect().right + 12));
      const carte = cartes.find((e) => !(e.Line >= 0) && e.textContent.toLowerCase() === texte.toLowerCase());
      if (!carte) return null;
      const b = carte.getBoundingClientRect();
      return { id: carte.id, x: Math.round(x + b.width / 2), y: Math.round(l.top + l.height / 2) };
    }, t, k);
    assert.ok(c, `pas de carte « ${t} »`);
    await o.glisser(`#${c.id}`, { x: c.x, y: c.y });
    await o.attendre((id) => document.getElementById(id).Line >= 0, c.id);
  }
}

// Lines and timelines: each card dragged to its place, from the first place
// on, so that its centre ends a little before the middle of that place.
export async function ranger(o, voulu, etiquette) {
  const textes = (e) => [...document.querySelectorAll(`#OrderList li ${e}`)].map((x) => x.textContent);
  for (let p = 0; p < voulu.length; p++) {
    const q = (await o.evaluer(textes, etiquette)).indexOf(voulu[p]);
    if (q === p) continue;
    const prise = `#OrderList li[data-place="${q}"] ${etiquette}`;
    await o.centre(prise);
    const cible = await o.evaluer((i, k, e) => {
      const boite = (s) => document.querySelector(s).getBoundingClientRect();
      const carte = (n) => boite(`#OrderList li[data-place="${n}"] .Carte`);
      const [b, a, z, c, l] = [carte(i), carte(0), carte(1), carte(k), boite(`#OrderList li[data-place="${k}"] ${e}`)];
      // the card is held where its label is, off its centre
      const dx = l.left + l.width / 2 - (c.left + c.width / 2);
      const dy = l.top + l.height / 2 - (c.top + c.height / 2);
      const enLigne = Math.abs(z.left - a.left) > Math.abs(z.top - a.top);
      return {
        x: Math.round(b.left + b.width / 2 + dx - (enLigne ? 6 : 0)),
        y: Math.round(b.top + b.height / 2 + dy - (enLigne ? 0 : 6)),
      };
    }, p, q, etiquette);
    await o.glisser(prise, cible, 8);
    await o.attendre((e, t, i) => [...document.querySelectorAll(`#OrderList li ${e}`)][i]?.textContent === t, etiquette, voulu[p], p);
  }
}

// Crossword: a word written in the clue box of its number and direction, sent with Enter.
export async function ecrire(o, n, sens, mot) {
  await o.cliquer(await parTexte(o, 'a.GridNum', String(n)));
  await o.saisir(`#ClueEntry input[id^="Box_${sens}_"]`, mot);
  await o.touche('Enter');
}
const GRILLE = [[1, 'A', 'mouse'], [2, 'D', 'eagle'], [3, 'A', 'dog'], [4, 'A', 'horse'], [5, 'A', 'zèbre']];

// Word search: each hidden word traced from its first letter to its last.
export async function tracerMots(o) {
  const mots = await o.evaluer(() => WsWords.map((w, k) => {
    const p = WsPositions[k];
    const n = WsLetters[k].length - 1;
    return [`#Ws_${p.r}_${p.c}`, `#Ws_${p.r + n * p.dr}_${p.c + n * p.dc}`];
  }));
  for (const [de, vers] of mots) await o.glisser(de, vers);
  return message(o);
}

// Several sentences: each one built and checked; a right one brings the next.
export async function phrases(o, construire, liste = [['I', 'like', 'chess', '.'], ['¿', 'Qué', 'tal', '?'], ['we', 'play', 'now', '.']]) {
  for (const [k, p] of liste.entries()) {
    await o.attendre((i) => Current === i, k);
    await construire(p);
    await verifier(o);
  }
}

// QMix: clicks the segments of these texts, each the first link left with that text.
export async function cliquerSegments(o, textes) {
  for (const t of textes) await o.cliquer(await parTexte(o, '#SegmentDiv a.ExSegment', t));
}

const DIALOGUE = ['— Bonjour !', '— Bonjour, comment vas-tu ?', '— Très bien, merci.', '— Et toi ?', '— Bien aussi.', '— Au revoir !'];
const EVENEMENTS = ['Révolution', 'Empire', 'Waterloo'];
const echange = (l) => [l[1], l[0], ...l.slice(2)];

export const pretTrous = (construit) => (o) => o.attendre((s) => window.State?.length === I.length && document.querySelector(s) !== null, construit);
const mix = (forme) => () => pageDe(forme, reglagesTextes(TEXTES_MIX));

/** The rows: one per page form. */
// QSpeak's eight sentences, and a walk through them: `etape` on each card,
// then the end holds every sentence and no score.
const PHRASES_ORALES = ['Good morning', 'How are you?', 'I get up at 7.', 'Where is the station?',
  'It is ten o\'clock.', 'The cat sleeps on the sofa.', 'See you tomorrow.', 'Thank you very much.'];
async function ecouterJusquAuBout(o, etape) {
  for (let i = 0; i < PHRASES_ORALES.length; i++) {
    await o.attendre((t) => document.querySelector('#oral-app .prog')?.textContent === t, `${i + 1} / ${PHRASES_ORALES.length}`);
    await etape();
  }
  await o.attendre(() => document.querySelector('ul.bilan') !== null);
  assert.deepEqual(await o.evaluer(() => [[...document.querySelectorAll('ul.bilan li')].map((l) => l.textContent),
    document.querySelector('#oral-app .grand')]), [PHRASES_ORALES, null]);
}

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
      for (const [k, v] of [0, 1, 3, 2].entries()) await o.choisir(`#R_${k}`, v);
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
      // The card put right takes its place; the one sent home goes back.
      await glisserCarte(o, '#R_2', '#L_2');
      await glisserCarte(o, '#R_0', '#L_0');
      assert.match(await verifier(o), /^Score : 67%\./);
    },
    scoreFaux: 67,
  },
  jmh: {
    page: () => pageDe('jmh', reglages()),
    pret: pretObjet('DragEx'),
    glisse: true,
    async juste(o) {
      for (const k of [1, 2]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      assert.match(await verifier(o), /^Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await glisserCarte(o, '#R_1', '#L_2');
      await verifier(o);
      for (const k of [1, 2]) await glisserCarte(o, `#R_${k}`, `#L_${k}`);
      await verifier(o);
    },
    scoreFaux: 67,
  },
  ...Object.fromEntries(['jms', 'jmsv'].map((forme) => [forme, {
    page: () => pageDe(forme, reglages()),
    pret: pretObjet('DragEx'),
    glisse: true,
    async juste(o) {
      await trier(o, { Fruits: [0, 2], Légumes: [3, 4] });
      assert.match(await verifier(o), /^Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await trier(o, { Fruits: [0, 2, 3], Légumes: [4] });
      await verifier(o);
      await trier(o, { Légumes: [3] });
      await verifier(o);
    },
    scoreFaux: 80,
  }])),
  jmem: {
    page: () => pageDe('jmem', reglages()),
    pret: (o) => o.attendre(() => window.M?.length === 6 && document.getElementById('Card_0') !== null),
    // No Finish button: the game's own end.
    fini: 'Finished',
    async juste(o) {
      for (const [a, b] of await paires(o)) await retourner(o, a, b);
      await message(o);
    },
    score: 100,
    async faux(o) {
      const p = await paires(o);
      await retourner(o, p[0][0], p[1][0]);
      // The two cards turn face down again.
      await o.attendre((a) => document.getElementById(`Card_${a}`).textContent === '', p[0][0]);
      for (const [a, b] of p) await retourner(o, a, b);
      await message(o);
    },
    scoreFaux: 50,
  },
  cartes: {
    page: () => pageDe('cartes', reglages({ 'shuffle-questions': '0' })),
    pret: (o) => o.attendre(() => window.Paquet?.length === 5),
    fini: 'Finished',
    async juste(o) {
      for (let i = 0; i < 5; i++) await juger(o, true);
    },
    score: 100,
    async faux(o) {
      await juger(o, false);
      for (let i = 0; i < 5; i++) await juger(o, true);
    },
    scoreFaux: 80,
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
  jhs: {
    page: () => pageDe('jhs', reglages()),
    pret: pretImage,
    fini: 'Finished',
    async juste(o) {
      assert.match(await zones(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await zones(o, 1);
    },
    scoreFaux: 83,
  },
  jct: {
    page: () => pageDe('jct', reglages()),
    pret: pretImage,
    fini: 'Finished',
    async juste(o) {
      for (const [k, mot] of ['Nord', 'Est', 'Ouest', 'Sud'].entries()) await o.saisir(`#Jct_${k}`, mot);
      assert.match(await verifier(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      for (const [k, mot] of ['Nord', 'Est', 'Oust', 'Sud'].entries()) await o.saisir(`#Jct_${k}`, mot);
      await verifier(o);
      await o.saisir('#Jct_2', 'Ouest');
      await verifier(o);
    },
    scoreFaux: 87,
  },
  'quiz.jqz': {
    page: () => pageDe('quiz.jqz'),
    pret: (o) => o.attendre(() => window.State?.length === I.length && QList.length === I.length),
    async juste(o) {
      assert.match(await quiz(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await quiz(o, 1);
    },
    scoreFaux: 88,
  },
  'trous.jcl': {
    page: () => pageDe('trous.jcl'),
    pret: pretTrous('#Gap0'),
    async juste(o) {
      await remplir(o, { 0: 'chien', 1: 'sofa' });
    },
    score: 100,
    async faux(o) {
      await remplir(o, { 0: 'chat', 1: 'sofa' });
      await remplir(o, { 0: 'chien' });
    },
    scoreFaux: 90,
  },
  'dictee.jcl': {
    page: () => pageDe('dictee.jcl'),
    pret: pretTrous('#DicteeTout'),
    async juste(o) {
      await remplir(o, { 0: 'My brother is twelve years old.', 1: 'The cat sleeps.' });
    },
    score: 100,
    async faux(o) {
      await remplir(o, { 0: 'My brother is twelve years old.', 1: 'The cat sleep.' });
    },
    scoreFaux: 88,
  },
  'fia.jcl': {
    page: () => pageDe('fia.jcl'),
    pret: pretTrous('#GapSpan0 > span[role="button"]'),
    async juste(o) {
      assert.match(await fautes(o, 4, false), /Score : 100%/);
    },
    score: 100,
    async faux(o) {
      await fautes(o, 4, true);
    },
    scoreFaux: 80,
  },
  'fib.jcl': {
    page: () => pageDe('fib.jcl'),
    pret: pretTrous('#GapSpan0 > span[role="button"]'),
    async juste(o) {
      await corriger(o, { 0: 'cats', 1: 'am' });
    },
    score: 100,
    async faux(o) {
      await corriger(o, { 0: 'cats', 1: 'are' });
      await corriger(o, { 1: 'am' });
    },
    scoreFaux: 75,
  },
  'jcdd.jcl': {
    page: () => pageDe('jcdd.jcl'),
    pret: pretTrous('select#Gap0'),
    async juste(o) {
      await listes(o, ['is', 'has', 'live', 'is']);
    },
    score: 100,
    async faux(o) {
      await listes(o, ['is', 'has', 'lives', 'is']);
      await listes(o, { 2: 'live' });
    },
    scoreFaux: 91,
  },
  'choix.jcl': {
    page: () => pageDe('choix.jcl'),
    pret: pretTrous('.ChoiceOption'),
    async juste(o) {
      await o.cliquer('#Choice0_0');
      await o.cliquer('#Choice1_0');
      await consigne(o);
    },
    score: 100,
    async faux(o) {
      await o.cliquer('#Choice0_1');
      await o.cliquer('#Choice1_0');
      await consigne(o);
      await o.cliquer('#Choice0_0');
      await consigne(o);
    },
    scoreFaux: 83,
  },
  'glisser.jcl': {
    page: () => pageDe('glisser.jcl'),
    pret: pretTrous('#WordBank .Mot'),
    glisse: true,
    async juste(o) {
      await deposer(o, { 0: 'are', 1: 'is' });
    },
    score: 100,
    async faux(o) {
      // The word too many first; dropped outside any slot, it goes back to the bank.
      await deposer(o, { 0: 'am', 1: 'is' });
      await o.glisser('#Slot0 button', { x: 5, y: 5 });
      await o.attendre(() => document.querySelector('#Slot0 button') === null);
      await deposer(o, { 0: 'are' });
    },
    scoreFaux: 83,
  },
  'jg.jcl': {
    page: () => pageDe('jg.jcl'),
    pret: pretTrous('.GlossWord'),
    // Nothing to answer: each word's definition shows beside it. The bubble
    // goes when the word loses the pointer or the focus: it is read before
    // another tab's gesture can take either.
    async juste(o) {
      for (const [k, definition] of ['Petit félin <b>domestique</b>.', 'Foyer où l’on fait du feu.'].entries()) {
        await o.seul(async () => {
          await o.cliquer(`#Gloss${k}`);
          await o.attendre((d) => document.querySelector('#GlossBubble')?.innerHTML === d
            && getComputedStyle(document.querySelector('#GlossBubble')).display !== 'none', definition);
        });
      }
    },
    sansScore: true,
  },
  'jmix-standard': {
    page: mix('jmix-standard'),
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
  'jmix-plusieurs': {
    page: mix('jmix-plusieurs'),
    pret: pretGlobal,
    // The sentence bar's Finish: the page's own end.
    fini: 'Finished',
    async juste(o) {
      await phrases(o, (p) => cliquerSegments(o, p));
    },
    score: 100,
    async faux(o) {
      await cliquerSegments(o, ['like']);
      await verifier(o);
      await phrases(o, (p) => cliquerSegments(o, p));
    },
    scoreFaux: 91,
  },
  'jmix-glisser': {
    page: mix('jmix-glisser'),
    pret: pretGlobal,
    glisse: true,
    async juste(o) {
      await poser(o, ['the', 'cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      assert.match(await verifier(o), /Score : 100%\./);
    },
    score: 100,
    async faux(o) {
      await poser(o, ['the', 'sofa']);
      await verifier(o);
      await poser(o, ['cat', 'sleeps', 'on', 'the', 'sofa', '.']);
      await verifier(o);
    },
    scoreFaux: 85,
  },
  'jmix-glisserplusieurs': {
    page: mix('jmix-glisserplusieurs'),
    pret: pretGlobal,
    fini: 'Finished',
    glisse: true,
    async juste(o) {
      await phrases(o, (p) => poser(o, p));
    },
    score: 100,
    async faux(o) {
      await poser(o, ['like']);
      await verifier(o);
      await phrases(o, (p) => poser(o, p));
    },
    scoreFaux: 91,
  },
  'jmix-lignes': {
    page: mix('jmix-lignes'),
    pret: pretGlobal,
    glisse: true,
    async juste(o) {
      await ranger(o, DIALOGUE, '.Contenu');
      await verifier(o);
    },
    score: 100,
    async faux(o) {
      await ranger(o, echange(DIALOGUE), '.Contenu');
      await verifier(o);
      await ranger(o, DIALOGUE, '.Contenu');
      await verifier(o);
    },
    scoreFaux: 83,
  },
  'jcross-standard': {
    page: () => pageDe('jcross-standard', reglagesTextes({})),
    pret: pretGlobal,
    async juste(o) {
      for (const [n, sens, mot] of GRILLE) await ecrire(o, n, sens, mot);
      await verifier(o);
    },
    score: 100,
    async faux(o) {
      for (const [n, sens, mot] of GRILLE) await ecrire(o, n, sens, n === 3 ? 'dot' : mot);
      await verifier(o);
      await ecrire(o, 3, 'A', 'dog');
      await verifier(o);
    },
    scoreFaux: 95,
  },
  ...Object.fromEntries([['jcross-motsmeles', 66], ['jcross-motsmelesdef', 80]].map(([forme, scoreFaux]) => [forme, {
    page: () => pageDe(forme, reglagesTextes({})),
    pret: pretGlobal,
    glisse: true,
    juste: tracerMots,
    score: 100,
    async faux(o) {
      // A straight line of two letters is never a word.
      await o.glisser('#Ws_0_0', '#Ws_0_1');
      await tracerMots(o);
    },
    scoreFaux,
  }])),
  'jtl-decouverte': {
    page: () => pageDe('jtl-decouverte', reglagesTextes({})),
    pret: pretGlobal,
    glisse: true,
    // The cards stand in order under their dates: nothing to get wrong.
    juste: verifier,
    score: 100,
    faux: verifier,
    scoreFaux: 100,
  },
  'jtl-exercice': {
    page: () => pageDe('jtl-exercice', reglagesTextes({})),
    pret: pretGlobal,
    glisse: true,
    async juste(o) {
      await ranger(o, EVENEMENTS, '.TlLabel');
      await verifier(o);
    },
    score: 100,
    async faux(o) {
      await ranger(o, echange(EVENEMENTS), '.TlLabel');
      await verifier(o);
      await ranger(o, EVENEMENTS, '.TlLabel');
      await verifier(o);
    },
    scoreFaux: 66,
  },
  jspeak: {
    // The page as a program without the speech recogniser (the build as
    // shipped) makes it: listening practice, eight sentences gone through
    // to the end, by pointer from a file, by keyboard on the loopback.
    page: () => pageDe('jspeak.jsk', { modifier: (m) => { m.items = PHRASES_ORALES; }, generation: { reconnaissance: false } }),
    pret: (o) => o.attendre(() => document.getElementById('o-phrase')?.textContent === 'Good morning'),
    async juste(o) {
      assert.deepEqual(await o.evaluer(() => [document.querySelector('#oral-app h1').textContent,
        document.getElementById('o-etat').textContent, document.getElementById('o-micro').hidden]),
      ['Répéter', 'Speaking practice is not available on this page.', true]);
      await ecouterJusquAuBout(o, async () => {
        await o.cliquer('.o-ecouter');
        await o.cliquer('.o-suivant');
      });
      await o.cliquer('.o-recommencer');
      assert.equal(await o.texte('#oral-app .prog'), '1 / 8');
      // Listen pressed, the page says whether the engine has a voice as the engine itself lists
      // them (with none installed, Chromium tells it by voiceschanged, Firefox never does)
      await o.attendre((sans) => document.getElementById('o-voix').textContent
        === (speechSynthesis.getVoices().length ? '' : sans), SANS_VOIX_EN);
    },
    // (the browser's input held throughout: another window's gesture would take the focus)
    faux: (o) => o.seul(async () => {
      const focus = () => o.evaluer(() => document.activeElement?.classList[0] ?? null);
      await o.touche('Tab');
      await ecouterJusquAuBout(o, async () => {
        assert.equal(await focus(), 'o-ecouter');
        await o.touche('Enter');
        await o.touche('Tab');
        assert.equal(await focus(), 'o-suivant');
        await o.touche('Enter');
      });
      assert.equal(await focus(), 'primaire');
      await o.touche('Enter');
      await o.attendre(() => document.querySelector('#oral-app .prog')?.textContent === '1 / 8');
      assert.equal(await focus(), 'o-ecouter');
    }),
    sansScore: true,
  },
};

// Pictures and sounds the corpus exercises cite, beside their pages.
export const RESSOURCES = {
  'carte.png': imagePng(),
  'plaine.png': imagePng(120, 80),
  'sounds/phrase1.wav': wavSinus(0.3),
  'sounds/phrase2.wav': wavSinus(0.3),
  'sounds/recit.wav': wavSinus(0.3),
  'aigle.wav': wavSinus(0.3),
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

  // One path on a tab as new: the page opened, made ready, played; then its
  // score and end (attendu undefined: a page that scores nothing), no
  // uncaught error, and no date written, no words compared as a language
  // does and no layout read while it loaded.
  async function parcours(forme, ligne, fichier, jouer, attendu) {
    const adresse = chemin(forme, fichier);
    const o = await env.moteur.onglet({ pour: adresse });
    await puisRendre(async () => {
      await o.aller(adresse);
      await ligne.pret(o);
      await jouer(o);
      if (attendu !== undefined) assert.deepEqual(await o.evaluer(finie, ligne.fini ?? 'FinishDejaFini'), { score: attendu, fini: true });
      assert.deepEqual(await o.erreurs(), []);
      // (the first loads the browser's language data, long on a phone)
      assert.deepEqual(await o.evaluer(() => window.__qbLocalesAuChargement), [], 'dates written or words compared as a language does while the page loads');
      // (each lays the page out as it is being built; the browser does it once after the load)
      assert.deepEqual(await o.evaluer(() => window.__qbLayoutsAuChargement), [], 'layout read while the page loads');
    }, (reussi) => o.fermer(reussi));
  }

  describe(`student pages in ${nom}`, { concurrency: ONGLETS_A_LA_FOIS[nom] }, () => {
    for (const [forme, ligne] of Object.entries(formes)) {
      const titre = ligne.sansScore
        ? `${forme}: the page works from a file and on the loopback`
        : `${forme}: all right from a file, ${ligne.scoreFaux} after a wrong answer on the loopback${ligne.glisse ? ' (pointer drags)' : ''}`;
      test(titre, async () => {
        await parcours(forme, ligne, true, ligne.juste, ligne.score);
        await parcours(forme, ligne, false, ligne.faux ?? ligne.juste, ligne.scoreFaux);
      });
    }
  });
}
