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

/**
 * A student's browser: prompts answered from `reponses` in turn, leaving
 * confirmed. The pages never open an alert box: one that opens is a script
 * that no page holds, run by a name or an address: it rejects `script`, and
 * so fails the wait of `suivre` at once.
 */
function avecEleve(reponses, corps) {
  return avecPage(env.nav, {}, async ({ page }) => {
    const erreurs = erreursDe(page);
    const questions = [];
    let scriptLance;
    const script = new Promise((_, echec) => { scriptLance = echec; });
    script.catch(() => {});
    page.on('dialog', (d) => {
      questions.push(d.type());
      if (d.type() === 'alert') scriptLance(new Error(`un script a ouvert une alerte : ${d.message()}`));
      if (d.type() !== 'prompt') return d.accept();
      const r = reponses.shift();
      return r == null ? d.dismiss() : d.accept(r);
    });
    const ouvrir = async (adresse) => {
      await page.goto(adresse);
      await page.waitForLoadState('load');
    };
    // Clicks and answers the path of the page the click led to, decoded.
    const suivre = async (clic) => {
      const avant = page.url();
      await Promise.all([Promise.race([page.waitForURL((u) => u.href !== avant), script]), clic()]);
      return decodeURIComponent(new URL(page.url()).pathname);
    };
    await corps({ page, ouvrir, suivre, questions, script });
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

test('des noms de pages à « # », « ? », « % », « javascript: », références de caractères et guillemets : chaque lien mène à sa page, aucun ne lance de script', async () => {
  const CLOZE = readFileSync(new URL('../corpus/pages/fib.jcl', import.meta.url));
  // The names as a .qbu, a .jms or an exercise file may give them: the
  // first is Start's; the HTML parser would read each reference in an
  // attribute as its character.
  const noms = [
    'x&apos;+alert(3)+&apos; "oui" \'non\'.jqz', 'Lesson #1.jqz', 'a?b.jcl', '100%.jqz', 'javascript:alert(1).jqz',
    'javascript&colon;alert(4).jqz', 'java&Tab;script&colon;alert(5).jqz', 'java&NewLine;script&colon;alert(6).jqz',
    'a&amp;b x&quot;.jcl',
  ];
  const fichiers = Object.fromEntries(noms.map((n) => [`/u/${n}`, n.endsWith('.jcl') ? CLOZE : QUIZ]));
  const outils = outilsFichiers(fichiers);
  const u = Kozt.modeleVide();
  u.exercices = noms.map((fichier) => ({ fichier, titre: '' }));
  // an index name such as a .qbu or a .jms may give
  Object.assign(u.options, { nomSommaire: 'javascript:alert(2).htm', essais: 'un' });
  const r = await Kozt.creer(u, '/u', outils, {});
  const pages = noms.map((n) => n.replace(/\.j..$/, '.htm'));
  assert.deepEqual(r.ecrits, [...pages, 'javascript:alert(2).htm'].map((n) => `/u/${n}`));
  for (const c of r.ecrits) env.srv.publier(`/noms${c.slice(2)}`, fichiers[c]);
  const ici = (nom) => `/noms/${nom}`;
  const sommaire = 'javascript:alert(2).htm';

  await avecEleve([], async ({ page, ouvrir, suivre, questions, script }) => {
    await ouvrir(env.srv.url(`/noms/${encodeURIComponent(sommaire)}`));
    // every link of the list is an address of the unit's folder
    assert.deepEqual(await page.locator('li.MasherExercice a').evaluateAll((l) => l.map((a) => decodeURIComponent(new URL(a.href).pathname))),
      pages.map(ici));
    // Start, then each page's Next button, through every name
    assert.equal(await suivre(() => page.click('p.MasherCommencer button')), ici(pages[0]));
    await finir(page, true);
    for (const suivante of pages.slice(1)) {
      assert.equal(await suivre(() => page.locator('button.NavButton[data-adresse]').last().click()), ici(suivante));
    }
    // the last page's index and Next buttons lead back to the index page
    const boutons = page.locator('button.NavButton[data-adresse]');
    assert.deepEqual([...new Set(await boutons.evaluateAll((l) => l.map((b) => decodeURIComponent(new URL(b.dataset.adresse, location.href).pathname))))],
      [ici(sommaire)]);
    assert.equal(await suivre(() => boutons.first().click()), ici(sommaire));
    // each link of the list: where it leads (the navigation stopped there,
    // the index page stays)
    const unite = (u) => u.pathname.startsWith('/noms/');
    await page.route(unite, (route) => route.abort('aborted'));
    for (const [i, nom] of pages.entries()) {
      const [demande] = await Promise.all([Promise.race([page.waitForRequest((q) => unite(new URL(q.url()))), script]),
        page.locator('li.MasherExercice a').nth(i).click()]);
      assert.equal(decodeURIComponent(new URL(demande.url()).pathname), ici(nom));
    }
    await page.unroute(unite);
    // the tracking script's way back, from a page seen already in a
    // one-attempt unit; the index page's marks find each page's progress
    // under its name
    await ouvrir(env.srv.url(`/noms/${encodeURIComponent(pages[0])}`));
    assert.equal(await suivre(() => page.click('#QBMessageUnite button')), ici(sommaire));
    assert.deepEqual(await marques(page), ['✔ 22 %', ...pages.slice(1).map(() => '✘ not finished')]);
    assert.deepEqual(questions.filter((q) => q !== 'beforeunload'), []);
  });
});
