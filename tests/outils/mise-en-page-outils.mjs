// The rows of the layout matrix (mise-en-page.mjs) for the QMix, QCross and
// QLine page forms, each with its awkward-content exercise
// (tests/corpus/pages/<form>-difficile.*), and the files those pages cite.
import { pageDe, imagePng } from './pages-jmatch.mjs';
import { wavSinus } from './page-eleve.mjs';
import { fermerMessage, glisserVers } from './mise-en-page.mjs';

// The pictures and sounds of the awkward exercises, at the addresses the pages ask for.
export const RESSOURCES_OUTILS = {
  '/images/plan#2.png': imagePng(200, 150),
  '/sounds/l’aigle #1.wav': wavSinus(1),
  '/sounds/récit #1.wav': wavSinus(1),
};

const pret = (page) => page.evaluate(() => window.Ready === true);
const difficile = (forme) => (habillage) => pageDe(`${forme}-difficile`, { g: { 'page-look': habillage } });

async function verifier(page) {
  await page.click('#CheckButton1');
  await fermerMessage(page);
}

// Clicks: three segments, Check, then Hint.
async function jouerClic(page) {
  for (let i = 0; i < 3; i++) await page.locator('#SegmentDiv a.ExSegment').first().click();
  await verifier(page);
  await page.click('#HintButton');
  await fermerMessage(page);
}

// Drags: two cards on the first two lines, then Check.
async function jouerGlisser(page) {
  await glisserVers(page, '#Card_0_2', '.DropLine >> nth=0');
  await glisserVers(page, '#Card_0_7', '.DropLine >> nth=1');
  await verifier(page);
}

// Several sentences: the first one played, then the next one shown.
const plusieurs = (jouer) => async (page) => {
  await jouer(page);
  await page.click('#NextPhraseButton');
  await page.clock.runFor(400);
};

// Lines and timelines: the first card moved down by its button, then Check.
async function jouerOrdre(page) {
  await page.locator('button.Fleche:not([disabled])').first().click();
  await verifier(page);
}

// Word searches: the first word found (its place read from the page),
// then Finish, which shows the words missed.
async function jouerMotsMeles(page) {
  const [de, vers] = await page.evaluate(() => {
    const p = WsPositions[0];
    const n = WsLetters[0].length - 1;
    return [`#Ws_${p.r}_${p.c}`, `#Ws_${p.r + n * p.dr}_${p.c + n * p.dc}`];
  });
  await glisserVers(page, de, vers);
  for (let i = 0; i < 2; i++) {
    await page.click('#FinishButton');
    await fermerMessage(page);
  }
}

const cartesMix = '.MixCard';
const cartesOrdre = 'div.Carte';

export const LIGNES_OUTILS = {
  'jmix-standard': { page: difficile('jmix-standard'), pret, jouer: jouerClic, cartes: null },
  'jmix-plusieurs': { page: difficile('jmix-plusieurs'), pret, jouer: plusieurs(jouerClic), cartes: null },
  'jmix-glisser': { page: difficile('jmix-glisser'), pret, jouer: jouerGlisser, cartes: cartesMix },
  'jmix-glisserplusieurs': { page: difficile('jmix-glisserplusieurs'), pret, jouer: plusieurs(jouerGlisser), cartes: cartesMix },
  'jmix-lignes': { page: difficile('jmix-lignes'), pret, jouer: jouerOrdre, cartes: cartesOrdre },
  'jcross-standard': {
    page: difficile('jcross-standard'),
    pret,
    // The first clue opened, a word typed and entered, then Check.
    async jouer(page) {
      await page.locator('a.GridNum').first().click();
      await page.locator('#ClueEntry input.ClueBox').first().fill('électrici');
      await page.locator('#ClueEntry button').first().click();
      await verifier(page);
    },
    cartes: null,
  },
  'jcross-motsmeles': { page: difficile('jcross-motsmeles'), pret, jouer: jouerMotsMeles, cartes: null },
  'jcross-motsmelesdef': { page: difficile('jcross-motsmelesdef'), pret, jouer: jouerMotsMeles, cartes: null },
  'jtl-decouverte': { page: difficile('jtl-decouverte'), pret, jouer: verifier, cartes: cartesOrdre },
  'jtl-exercice': {
    page: difficile('jtl-exercice'),
    pret,
    async jouer(page) {
      await page.click('#COButton');
      await jouerOrdre(page);
    },
    cartes: cartesOrdre,
  },
};
for (const ligne of Object.values(LIGNES_OUTILS)) ligne.ressources = RESSOURCES_OUTILS;

// The rows of these forms.
export const lignesOutils = (...formes) => Object.fromEntries(formes.map((f) => [f, LIGNES_OUTILS[f]]));
