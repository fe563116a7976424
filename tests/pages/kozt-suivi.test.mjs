// The progress tracking of a generated unit, in headless Chromium: the
// scripts of the template store (templates/masher) in an index page made
// from its skeleton and in exercise pages that keep the page templates'
// contract (SendResults, GetUserName, a "Titles" div, a load handler).
// Scores and best scores, one attempt, the results sent once the unit is
// complete, the teacher's reset, a progress record per index address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, demarrerServeur, erreursDe } from '../outils/page-eleve.mjs';
import { avecPage } from '../outils/navigateur.mjs';
import { resoudre } from '../../moteur/gabarits.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { TEXTES } from '../../outils/kozt/moteur/modele.mjs';

// a file of the template store, by its path below /moteur/
const modele = (nom) => fsVirtuel.readFileSync(`/moteur/${nom}`, 'utf8');
const COMMUN = modele('templates/masher/suivi-commun.js_');

// The teacher-code hash, written again here from its definition (FNV-1a,
// 32 bits, over the UTF-16 code units of the prefix and the code).
function empreinte(code) {
  let h = 2166136261n;
  for (const c of `Brontelquisad:${code}`) {
    for (let i = 0; i < c.length; i++) h = ((h ^ BigInt(c.charCodeAt(i))) * 16777619n) % 2n ** 32n;
  }
  return h.toString(16).padStart(8, '0');
}

/** The tracking block of a page: the record (no "<" left in it) and the scripts. */
function bloc(variable, record, script) {
  const json = JSON.stringify(record).replace(/</g, '\\u003c').replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
  return `<script>\nvar ${variable} = ${json};\n${COMMUN}\n${modele(`templates/masher/${script}`)}\n</script>`;
}

const PAGES = [{ page: 'a.htm', titre: 'A' }, { page: 'sous/b.htm', titre: 'B </script> & co' }];

function base(options) {
  return {
    pages: PAGES, unite: 'Unité </script>', mode: 'notes', unSeul: false, envoi: false, url: '', nomSVP: 'Ton nom ?',
    textes: { ...TEXTES, retour: 'Sommaire', dejaFait: 'Déjà fait.', dejaCommence: 'Déjà commencé.', nonTermine: 'pas fini' },
    ...options,
  };
}

/** An exercise page as the page templates make it, with the unit's block before its end. */
function pageExercice(record) {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${record.page}</title>
<script>
var Demandes = 0;
function GetUserName() { Demandes++; }
function SendResults(Score) { window.EnvoiDeLaPage = Score; }
function StartUp() { window.Demarre = true; GetUserName(); }
</script></head>
<body onload="StartUp()">
<div class="Titles"><h2 class="ExerciseTitle">${record.page}</h2></div>
<div id="Contenu" class="StdDiv">exercice</div>
${bloc('QBU', record, 'suivi-page.js_')}
</body></html>`;
}

/** The index page from its skeleton and style sheet. */
function pageSommaire(record) {
  const liste = record.pages.map((p, i) => `<li class="MasherExercice" data-page="${p.page}"><a href="${encodeURI(p.page)}"><span class="MasherNumero">${i + 1}</span> ${p.titre.replace(/&/g, '&amp;').replace(/</g, '&lt;')}</a></li>`).join('\n');
  return resoudre(modele('templates/masher/sommaire.ht_'), { ExerciseSubtitle: false, Instructions: true }, {
    PlainTitle: 'Unité', FullVersionInfo: 'essai', ExerciseTitle: 'Unité', Instructions: 'Faites les exercices dans l’ordre.',
    StyleSheet: `${modele('templates-hp7/hp7.cs_')}\n${modele('templates/masher/sommaire.cs_')}`,
    MasherListe: liste, PremierePage: 'a.htm', CommencerCaption: 'Commencer', MasherSuivi: bloc('QBS', record, 'suivi-sommaire.js_'),
  });
}

const env = {};
before(async () => {
  env.nav = await lancerNavigateur();
  env.srv = await demarrerServeur();
});
after(async () => {
  await env.nav?.close();
  await env.srv?.fermer();
});

/** Publishes the unit under /NAME/ (index, a.htm, sous/b.htm) with these record options. */
function publierUnite(nom, options, code = '') {
  const { srv } = env;
  srv.publier(`/${nom}/index.htm`, pageSommaire({ ...base(options), sommaire: 'index.htm', page: '', code }));
  srv.publier(`/${nom}/a.htm`, pageExercice({ ...base(options), sommaire: 'index.htm', page: 'a.htm' }));
  srv.publier(`/${nom}/sous/b.htm`, pageExercice({ ...base(options), sommaire: '../index.htm', page: 'sous/b.htm' }));
  return (chemin) => srv.url(`/${nom}/${chemin}`);
}

/** A page of a fresh browser context; the prompts get `reponses` in turn (null: cancel). */
function avecEleve(corps, reponses = []) {
  return avecPage(env.nav, {}, async ({ page }) => {
    const erreurs = erreursDe(page);
    const questions = [];
    page.on('dialog', async (d) => {
      questions.push([d.type(), d.message()]);
      if (d.type() !== 'prompt') return d.accept();
      const r = reponses.shift();
      return r == null ? d.dismiss() : d.accept(r);
    });
    const ouvrir = async (adresse) => {
      await page.goto(adresse);
      await page.waitForLoadState('load');
    };
    await corps({ page, ouvrir, questions, erreurs });
    assert.deepEqual(erreurs, []);
  });
}

const stocke = (page, cle) => page.evaluate((k) => JSON.parse(localStorage.getItem(k) || 'null'), cle);
const marques = (page) => page.$$eval('li.MasherExercice', (l) => l.map((li) => [li.className, li.querySelector('.MasherNote')?.className ?? null,
  li.querySelector('.MasherNote')?.textContent ?? null]));

test('plusieurs essais : le meilleur score gardé et montré au sommaire, quelle que soit son adresse', async () => {
  const url = publierUnite('notes', {});
  const cle = `Quillamberton.unite:${url('index.htm')}`;
  await avecEleve(async ({ page, ouvrir }) => {
    await ouvrir(url('a.htm'));
    // the page's own start-up runs, its name question is left out
    assert.deepEqual(await page.evaluate(() => [window.Demarre, Demandes]), [true, 0]);
    const debut = (await stocke(page, cle))['a.htm'].debut;
    assert.match(debut, /^\d{4}-\d\d-\d\dT/);
    for (const score of [40, 80, '60']) {
      await page.evaluate((s) => SendResults(s), score);
      await ouvrir(url('a.htm'));
    }
    const a = (await stocke(page, cle))['a.htm'];
    assert.deepEqual({ ...a, date: typeof a.date }, { debut, etat: 'fini', score: 60, meilleur: 80, essais: 3, date: 'string' });
    // opened but never finished: no mark
    await ouvrir(url('sous/b.htm'));
    await ouvrir(url('index.htm?x=1#fin'));
    assert.deepEqual(await marques(page), [['MasherExercice MasherFait', 'MasherNote', '✔ 80 %'], ['MasherExercice', null, null]]);
    assert.equal(await page.locator('p.MasherEnvoi, button.MasherRaz').count(), 0);
    assert.equal(await page.locator('#Instructions').textContent(), 'Faites les exercices dans l’ordre.');
    await page.click('p.MasherCommencer button');
    await page.waitForURL(url('a.htm'));
  });
});

test('marques seules : « ✔ » sans score ; sans mode, aucune marque', async () => {
  for (const [mode, attendu] of [['fait', '✔'], ['', null]]) {
    const url = publierUnite(`mode-${mode || 'aucun'}`, { mode });
    await avecEleve(async ({ page, ouvrir }) => {
      await ouvrir(url('sous/b.htm'));
      await page.evaluate(() => SendResults('pas un nombre'));
      await ouvrir(url('index.htm'));
      assert.deepEqual((await marques(page))[1][2], attendu);
    });
  }
});

test('un seul essai : avis, exercice commencé puis refusé, score de l’essai fini, marques du sommaire', async () => {
  const url = publierUnite('un', { unSeul: true });
  const cle = `Quillamberton.unite:${url('index.htm')}`;
  await avecEleve(async ({ page, ouvrir }) => {
    await ouvrir(url('a.htm'));
    assert.equal(await page.locator('div.Titles + #QBUnSeulEssai').textContent(), TEXTES.unSeulEssai);
    const a = (await stocke(page, cle))['a.htm'];
    assert.deepEqual([a.etat, a.date === a.debut], ['commence', true]);
    // left before the end, then opened again: refused, without a score
    await ouvrir(url('a.htm'));
    assert.equal(await page.locator('#QBMessageUnite p').allTextContents().then((t) => t.join('|')), 'Déjà commencé.');
    assert.equal(await page.locator('#Contenu').isVisible(), false);
    assert.equal(await page.evaluate(() => window.Demarre), undefined);

    await ouvrir(url('sous/b.htm'));
    await page.evaluate(() => SendResults(55));
    // a second end of the same attempt changes nothing
    await page.evaluate(() => SendResults(90));
    await ouvrir(url('sous/b.htm'));
    assert.deepEqual(await page.locator('#QBMessageUnite p').allTextContents(), ['Déjà fait.', '55 %']);
    await page.click('#QBMessageUnite button.FuncButton');
    await page.waitForURL(url('index.htm'));
    assert.deepEqual(await marques(page), [
      ['MasherExercice', 'MasherNote MasherAbandon', '✘ pas fini'], ['MasherExercice MasherFait', 'MasherNote', '✔ 55 %'],
    ]);
    assert.equal((await stocke(page, cle))['sous/b.htm'].essais, 1);
  });
});

test('envoi des résultats : nom demandé une fois, rapport envoyé quand l’unité est complète, une fois ; bouton du sommaire', async () => {
  const { srv } = env;
  const url = publierUnite('envoi', { envoi: true, url: srv.url('/resultats') });
  await avecEleve(async ({ page, ouvrir, questions }) => {
    await ouvrir(url('a.htm'));
    assert.deepEqual(questions, [['prompt', 'Ton nom ?'], ['prompt', 'Ton nom ?']]);
    await page.evaluate(() => SendResults(100));
    await ouvrir(url('sous/b.htm'));
    assert.equal(questions.length, 2);
    await page.evaluate(() => SendResults(50));
    await srv.attendreEnvois(1);
    // finished again after the report went through: not sent again
    await page.waitForFunction((k) => JSON.parse(localStorage.getItem(k))._envoi?.ok === true, `Quillamberton.unite:${url('index.htm')}`);
    await page.evaluate(() => SendResults(70));
    await ouvrir(url('index.htm'));
    await page.click('p.MasherEnvoi button');
    await srv.attendreEnvois(2);
    await page.waitForFunction(() => document.querySelector('.MasherEnvoiEtat').textContent.startsWith('✔ Results sent ('));
    assert.equal(srv.envois.length, 2);
    const [premier, second] = srv.envois;
    assert.equal(premier.chemin, '/resultats');
    assert.deepEqual(premier.ordre, ['realname', 'Unite', 'mode', 'bilan', 'httpReferrer']);
    assert.deepEqual({ ...premier.champs, bilan: undefined }, {
      realname: 'Alice', Unite: 'Unité </script>', mode: 'notes', bilan: undefined, httpReferrer: url('index.htm'),
    });
    const bilan = JSON.parse(premier.champs.bilan);
    assert.deepEqual(bilan.map((b) => [b.titre, b.etat, b.score, b.essais]), [['A', 'fini', 100, 1], ['B </script> & co', 'fini', 50, 1]]);
    assert.ok(bilan.every((b) => b.debut && b.fin));
    assert.deepEqual(JSON.parse(second.champs.bilan)[1].score, 70);
  }, ['', '  Alice  ']);

  // no name after two questions: back to the index, nothing started
  await avecEleve(async ({ page, ouvrir }) => {
    await ouvrir(url('a.htm'));
    await page.waitForURL(url('index.htm'));
    assert.equal(await page.locator('p.MasherEnvoi').count(), 0);
  }, [null, '   ']);
});

test('remise à zéro par l’enseignant : seulement avec le bon code', async () => {
  for (const [code, faux, bon] of [['secret', 'faux', ' secret '], ['', 'x', '']]) {
    const url = publierUnite(`raz-${code || 'vide'}`, {}, empreinte(code));
    const cle = `Quillamberton.unite:${url('index.htm')}`;
    await avecEleve(async ({ page, ouvrir }) => {
      await ouvrir(url('a.htm'));
      await page.evaluate(() => SendResults(75));
      await ouvrir(url('index.htm'));
      const raz = page.locator('div.MasherSommaire > button.MasherRaz');
      assert.deepEqual([await raz.textContent(), await raz.getAttribute('aria-label')], ['↺', TEXTES.raz]);
      await raz.click();
      assert.notEqual(await stocke(page, cle), null);
      assert.equal((await marques(page))[0][2], '✔ 75 %');
      await Promise.all([page.waitForEvent('load'), raz.click()]);
      assert.equal(await stocke(page, cle), null);
      assert.equal((await marques(page))[0][2], null);
    }, [faux, bon]);
  }
});

test('envoi : seulement vers une adresse web ; une autre est un échec, sans requête', async () => {
  for (const [nom, adresse] of [['js', 'javascript:window.Pris=1'], ['fichier', 'file:///etc/passwd'], ['relative', '/resultats']]) {
    const url = publierUnite(`envoi-${nom}`, { envoi: true, url: adresse });
    const avant = env.srv.envois.length;
    await avecEleve(async ({ page, ouvrir }) => {
      await ouvrir(url('a.htm'));
      await page.evaluate(() => SendResults(100));
      await ouvrir(url('sous/b.htm'));
      await page.evaluate(() => SendResults(100));
      const cle = `Quillamberton.unite:${url('index.htm')}`;
      await page.waitForFunction((k) => JSON.parse(localStorage.getItem(k))._envoi?.ok === false, cle);
      await ouvrir(url('index.htm'));
      assert.equal(await page.locator('.MasherEnvoiEtat').textContent(), `✘ ${TEXTES.nonEnvoye}`);
      assert.equal(await page.evaluate(() => window.Pris), undefined);
    }, ['Alice']);
    assert.equal(env.srv.envois.length, avant, nom);
  }
});

test('retour au sommaire : seulement vers une adresse relative de l’unité ; un script, un autre site ou la racine n’ouvrent rien', async () => {
  const { srv } = env;
  for (const [i, sommaire] of ['javascript:alert(1)', ' javascript:alert(2)', 'java\tscript:alert(3)', '//127.0.0.2/x.htm',
    srv.url('/ailleurs.htm', true), '/index.htm', 'data:text/html,x'].entries()) {
    const record = { ...base({ unSeul: true }), sommaire, page: 'a.htm' };
    srv.publier(`/hors-${i}/a.htm`, pageExercice(record));
    await avecEleve(async ({ page, ouvrir, questions }) => {
      // no index page, no progress: the page works without memory
      await ouvrir(srv.url(`/hors-${i}/a.htm`));
      await ouvrir(srv.url(`/hors-${i}/a.htm`));
      assert.equal(await page.locator('#QBMessageUnite').count(), 0, sommaire);
      assert.equal(await page.evaluate(() => window.Demarre), true, sommaire);
      assert.equal(await page.evaluate(() => localStorage.length), 0, sommaire);
      assert.deepEqual(questions.filter(([type]) => type !== 'beforeunload'), [], sommaire);
    });
  }
  // and with results to send, no name given: the page stays where it is
  const record = { ...base({ envoi: true, url: srv.url('/resultats') }), sommaire: 'javascript:alert(4)', page: 'a.htm' };
  srv.publier('/hors-envoi/a.htm', pageExercice(record));
  await avecEleve(async ({ page, ouvrir, questions }) => {
    await ouvrir(srv.url('/hors-envoi/a.htm'));
    assert.equal(page.url(), srv.url('/hors-envoi/a.htm'));
    assert.deepEqual(questions, []);
  });
});
