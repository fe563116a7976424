// A unit made by the unit service from real quiz files, its folder served on
// the loopback, worked through by a student in headless Chromium: best
// scores and marks on the index page, the report sent once to a fake results
// script when the unit is complete, the teacher's reset by its code, and the
// one-attempt rule.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { lancerNavigateur, demarrerServeur, erreursDe } from '../outils/page-eleve.mjs';
import { avecPage } from '../outils/navigateur.mjs';
import { message } from '../outils/eleve-jmatch.mjs';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import { integrerPlayer } from '../../moteur/registre.mjs';

const QUIZ = readFileSync(new URL('../corpus/pages/quiz.jqz', import.meta.url));
const env = {};
before(async () => {
  env.nav = await lancerNavigateur();
  env.srv = await demarrerServeur();
});
after(async () => {
  await env.nav?.close();
  await env.srv?.fermer();
});

/** The unit service's file tools over `fichiers` (path: bytes), where it writes its pages. */
function outilsFichiers(fichiers) {
  return {
    async lire(c) { if (!fichiers[c]) throw 'absent'; return fichiers[c]; },
    async verifier(_u, liste) { return Object.fromEntries(liste.map((c) => [c, Object.hasOwn(fichiers, c)])); },
    async ecrire(c, t) { fichiers[c] = t; },
    integrerPlayer: (h) => integrerPlayer(h),
  };
}

/** Creates the unit of three quizzes with these options and publishes its folder under /NAME/. */
async function publier(nom, options, g = {}) {
  const fichiers = { '/u/q1.jqz': QUIZ, '/u/d/q2.jqz': QUIZ, '/u/q3.jqz': QUIZ };
  const outils = outilsFichiers(fichiers);
  const u = Kozt.modeleVide();
  u.titre = 'Révisions </script>';
  u.exercices = [['q1.jqz', 'Un'], ['d/q2.jqz', 'Deux'], ['q3.jqz', 'Trois']].map(([fichier, titre]) => ({ fichier, titre }));
  Object.assign(u.options, options);
  Object.assign(u.g, g);
  const r = await Kozt.creer(u, '/u', outils, {});
  assert.deepEqual(r.ecrits, ['/u/q1.htm', '/u/d/q2.htm', '/u/q3.htm', '/u/index.htm']);
  for (const c of r.ecrits) env.srv.publier(`/${nom}${c.slice(2)}`, fichiers[c]);
  return (chemin) => env.srv.url(`/${nom}/${chemin}`);
}

/** A student's browser: prompts answered from `reponses` in turn, leaving confirmed. */
function avecEleve(reponses, corps) {
  return avecPage(env.nav, {}, async ({ page }) => {
    const erreurs = erreursDe(page);
    const questions = [];
    page.on('dialog', (d) => {
      questions.push(d.type());
      if (d.type() !== 'prompt') return d.accept();
      const r = reponses.shift();
      return r == null ? d.dismiss() : d.accept(r);
    });
    const ouvrir = async (adresse) => {
      await page.goto(adresse);
      await page.waitForLoadState('load');
    };
    await corps({ page, ouvrir, questions });
    assert.deepEqual(erreurs, []);
  });
}

const pret = (page) => page.waitForFunction(() => window.State && State.length > 0);
/** Ends the quiz: the first question answered right first when `juste`, then Finish twice. */
async function finir(page, juste) {
  await pret(page);
  if (juste) {
    await page.click('#Q_0_0_Btn');
    await message(page);
  }
  await page.click('#FinishButton');
  await message(page);
  await page.click('#FinishButton');
  return message(page);
}
const marques = (page) => page.$$eval('li.MasherExercice', (l) => l.map((li) => li.querySelector('.MasherNote')?.textContent ?? null));
const stocke = (page, cle) => page.evaluate((k) => JSON.parse(localStorage.getItem(k) || 'null'), cle);

test('une unité générée : meilleur score, marques, rapport envoyé une fois, remise à zéro par le code', async () => {
  const url = await publier('notes', { envoiNotes: true, codeEnseignant: ' prof ', commencer: 'Commencer' },
    { 'formmail-url': env.srv.url('/resultats'), 'name-please': 'Ton nom ?' });
  const cle = `Quillamberton.unite:${url('index.htm')}`;
  await avecEleve(['Alice', 'faux', ' prof '], async ({ page, ouvrir, questions }) => {
    await ouvrir(url('index.htm'));
    assert.deepEqual(await page.locator('li.MasherExercice a').allTextContents(), ['1 Un', '2 Deux', '3 Trois']);
    assert.deepEqual(await marques(page), [null, null, null]);
    assert.equal(await page.title(), 'Révisions </script>');
    // the start button stands under the list, centred
    const [liste, bouton] = [await page.locator('ol.MasherListe').boundingBox(), await page.locator('p.MasherCommencer button').boundingBox()];
    assert.ok(bouton.y >= liste.y + liste.height, JSON.stringify([liste, bouton]));
    assert.ok(Math.abs(bouton.x + bouton.width / 2 - (liste.x + liste.width / 2)) < 2, JSON.stringify([liste, bouton]));
    await Promise.all([page.waitForURL(url('q1.htm')), page.click('p.MasherCommencer button')]);
    assert.match(await finir(page, true), /22/);
    assert.deepEqual(questions, ['prompt']);
    // a second, lower attempt: the best score stays
    await ouvrir(url('q1.htm'));
    assert.match(await finir(page, false), /\b0\s?%/);
    // the Next button leads on, through the sub-folder
    await Promise.all([page.waitForURL(url('d/q2.htm')), page.locator('button.NavButton[data-adresse="d/q2.htm"]').first().click()]);
    await finir(page, true);
    assert.equal(env.srv.envois.length, 0);
    await ouvrir(url('q3.htm'));
    await finir(page, false);
    // the unit is complete: the report goes once
    await env.srv.attendreEnvois(1);
    await page.waitForFunction((k) => JSON.parse(localStorage.getItem(k))._envoi?.ok === true, cle);
    const [envoi] = env.srv.envois;
    assert.equal(envoi.chemin, '/resultats');
    assert.deepEqual([envoi.champs.realname, envoi.champs.Unite, envoi.champs.mode, envoi.champs.httpReferrer],
      ['Alice', 'Révisions </script>', 'notes', url('index.htm')]);
    assert.deepEqual(JSON.parse(envoi.champs.bilan).map((b) => [b.titre, b.etat, b.score, b.essais]),
      [['Un', 'fini', 22, 2], ['Deux', 'fini', 22, 1], ['Trois', 'fini', 0, 1]]);
    // finished again: recorded, not sent again
    await ouvrir(url('q3.htm'));
    await finir(page, true);
    await page.waitForFunction((k) => JSON.parse(localStorage.getItem(k))['q3.htm'].essais === 2, cle);
    await ouvrir(url('index.htm'));
    assert.deepEqual(await marques(page), ['✔ 22 %', '✔ 22 %', '✔ 22 %']);
    assert.match(await page.locator('.MasherEnvoiEtat').textContent(), /^✔ Results sent \(/);
    assert.equal(env.srv.envois.length, 1);
    // the teacher's reset: a wrong code does nothing, the right one clears
    await page.click('button.MasherRaz');
    assert.notEqual(await stocke(page, cle), null);
    await Promise.all([page.waitForEvent('load'), page.click('button.MasherRaz')]);
    assert.equal(await stocke(page, cle), null);
    assert.deepEqual(await marques(page), [null, null, null]);
  });
});

test('une unité générée en un seul essai : exercice fini puis refusé avec son score, exercice quitté marqué', async () => {
  const url = await publier('un', { essais: 'un', textes: { ...Kozt.TEXTES, dejaFait: 'Déjà fait.', dejaCommence: 'Déjà commencé.' } });
  await avecEleve([], async ({ page, ouvrir }) => {
    await ouvrir(url('q1.htm'));
    assert.equal(await page.locator('#QBUnSeulEssai').count(), 1);
    await finir(page, true);
    await ouvrir(url('q1.htm'));
    assert.deepEqual(await page.locator('#QBMessageUnite p').allTextContents(), ['Déjà fait.', '22 %']);
    await ouvrir(url('d/q2.htm'));
    await pret(page);
    await ouvrir(url('d/q2.htm'));
    assert.deepEqual(await page.locator('#QBMessageUnite p').allTextContents(), ['Déjà commencé.']);
    await Promise.all([page.waitForURL(url('index.htm')), page.click('#QBMessageUnite button')]);
    assert.deepEqual(await marques(page), ['✔ 22 %', '✘ not finished', null]);
  });
});

test('des noms de pages à « # », « ? », « % » et « javascript: » : chaque lien mène à sa page, aucun ne lance de script', async () => {
  const CLOZE = readFileSync(new URL('../corpus/pages/fib.jcl', import.meta.url));
  const fichiers = {
    '/u/Lesson #1.jqz': QUIZ, '/u/a?b.jcl': CLOZE, '/u/100%.jqz': QUIZ, '/u/javascript:alert(1).jqz': QUIZ,
  };
  const outils = outilsFichiers(fichiers);
  const u = Kozt.modeleVide();
  u.exercices = ['Lesson #1.jqz', 'a?b.jcl', '100%.jqz', 'javascript:alert(1).jqz'].map((fichier) => ({ fichier, titre: '' }));
  // an index name such as a .qbu or a .jms may give
  Object.assign(u.options, { nomSommaire: 'javascript:alert(2).htm', essais: 'un' });
  const r = await Kozt.creer(u, '/u', outils, {});
  assert.deepEqual(r.ecrits, ['/u/Lesson #1.htm', '/u/a?b.htm', '/u/100%.htm', '/u/javascript:alert(1).htm', '/u/javascript:alert(2).htm']);
  for (const c of r.ecrits) env.srv.publier(`/noms${c.slice(2)}`, fichiers[c]);
  const url = (adresse) => env.srv.url(`/noms/${adresse}`);
  const [lecon, ab, cent, script, sommaire] = ['Lesson%20%231.htm', 'a%3Fb.htm', '100%25.htm', 'javascript:alert(1).htm', 'javascript:alert(2).htm'].map(url);

  await avecEleve([], async ({ page, ouvrir, questions }) => {
    await ouvrir(sommaire);
    assert.deepEqual(await page.locator('li.MasherExercice a').evaluateAll((l) => l.map((a) => [a.getAttribute('href'), a.href])),
      [['Lesson%20%231.htm', lecon], ['a%3Fb.htm', ab], ['100%25.htm', cent], ['./javascript:alert(1).htm', script]]);
    // Start, then each page's Next button, through every name
    await Promise.all([page.waitForURL(lecon), page.click('p.MasherCommencer button')]);
    await finir(page, true);
    for (const suivante of [ab, cent, script]) {
      await Promise.all([page.waitForURL(suivante), page.locator('button.NavButton[data-adresse]').last().click()]);
    }
    // the index button, and the last page's Next, lead back to the index page
    await Promise.all([page.waitForURL(sommaire), page.locator('button.NavButton[data-adresse]').first().click()]);
    // the list's link to the page named as a script
    await Promise.all([page.waitForURL(script), page.locator('li.MasherExercice a').last().click()]);
    // the tracking script's way back (an exercise done, in a one-attempt unit)
    await ouvrir(lecon);
    await Promise.all([page.waitForURL(sommaire), page.click('#QBMessageUnite button')]);
    assert.equal(await page.locator('li.MasherExercice .MasherNote').first().textContent(), '✔ 22 %');
    assert.deepEqual(questions.filter((q) => q !== 'beforeunload'), []);
  });
});
