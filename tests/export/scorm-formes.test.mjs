// Every page form of every tool in a SCORM 1.2 and a SCORM 2004 package
// (the 2004 one through the bridge), on the strict platform of
// plateforme-scorm.mjs: every element a page writes must pass the run-time
// of its version (error 0 after every call, and the 1.2 data model's forms),
// the interaction type of each form is one of both vocabularies, and an
// attempt goes as a learning platform keeps it. The student answers
// something and checks (a report of the attempt under way), leaves the
// page: the session ends suspended, without a score for a mastery rule to
// judge, incomplete once the student has done anything (browsed when the
// student only looked); the platform launches it again in normal mode, the
// answers put back where the tool keeps them; the student finishes:
// completed, whatever the score, with the score judged against the passing
// score and the exit normal, and every item answered judged (passed or
// failed, its interaction's result correct or wrong).
//
// One row per form: the corpus page, its interaction types, how the student
// answers and checks (default: the check button, if any; `rien` for a page
// only looked at), how the page is finished (default: the Finish hooks'
// ending), what a resumed page shows, whether the student answers again
// before finishing (rejouer: what the tool does not keep of a session is
// answered again, so that the final report has items answered).
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { manifesteScorm12, manifesteScorm2004, injecterPont2004 } from '../../moteur/scorm.mjs';
import { lancerNavigateur } from '../outils/navigateur.mjs';
import { pageDe, imagePng } from '../outils/pages-jmatch.mjs';
import { glisser, reglages } from '../outils/eleve-jmatch.mjs';
import { avecPaquet } from '../outils/plateforme-scorm.mjs';

// The check button pressed in the page, the message it shows closed.
const verifier = (cadre) => cadre.evaluate(() => {
  const b = document.getElementById('CheckButton1');
  if (b && b.offsetParent !== null) b.click();
  const d = document.getElementById('FeedbackDialog');
  if (d && d.open) document.getElementById('FeedbackOKButton').click();
});
const appeler = (expression) => (cadre) => cadre.evaluate(expression);
// The student only looks at the page.
const rien = () => {};
// What the student typed is there again.
const valeurs = (attendu) => async (cadre) => assert.deepEqual(
  await cadre.evaluate((ids) => ids.map((id) => document.getElementById(id)?.value ?? null), Object.keys(attendu)), Object.values(attendu));

const FORMES = {
  // QMatch
  liste: { type: 'performance' },
  glisser: { type: 'performance' },
  jmh: { type: 'performance' },
  jms: { type: 'performance' },
  jmsv: { type: 'performance' },
  // (a card turned over)
  jmem: { type: 'matching', jouer: (cadre) => cadre.click('#Card_0'), finir: appeler(() => ShowSolution()) },
  cartes: { type: 'performance', jouer: (cadre) => cadre.click('#Carte'), finir: appeler(() => Fin()) },
  // QMap
  jmm: { type: 'matching', finir: appeler(() => EndPage()) },
  jhs: { type: 'choice', finir: appeler(() => EndPage()) },
  jct: { type: 'fill-in', finir: appeler(() => EndPage()) },
  // QQuiz: a wrong choice, then a wrong short answer (choices tracked as
  // letters, typed answers as text)
  'quiz.jqz': {
    type: ['performance', 'fill-in'],
    reponse: true,
    rejouer: true,
    async jouer(cadre) {
      await cadre.evaluate(() => {
        document.getElementById('Q_0_1_Btn').click();
        document.getElementById('FeedbackOKButton').click();
        document.getElementById('Q_2_Guess').value = "l'âne gris";
        CheckShortAnswer(2);
        document.getElementById('FeedbackOKButton').click();
      });
    },
  },
  // QCloze: a wrong word and a right one
  'trous.jcl': {
    type: 'fill-in',
    reponse: true,
    async jouer(cadre) {
      await cadre.fill('#Gap0', 'chat');
      await cadre.fill('#Gap1', 'couch');
      await verifier(cadre);
    },
    async repris(cadre) {
      await valeurs({ Gap0: 'chat' })(cadre);
      assert.deepEqual(await cadre.evaluate(() => [document.getElementById('GapSpan1').textContent, Score, State[1].AnsweredCorrectly]), ['couch', 50, true]);
    },
  },
  'dictee.jcl': {
    type: 'fill-in',
    reponse: true,
    async jouer(cadre) {
      await cadre.fill('#Gap0', 'My brother is\ntwelve');
    },
    repris: valeurs({ Gap0: 'My brother is\ntwelve', Gap1: '' }),
  },
  'fia.jcl': { type: 'fill-in', reponse: true, jouer: (cadre) => cadre.evaluate(() => { document.querySelector('#GapSpan0 > span').click(); document.getElementById('FeedbackOKButton').click(); }) },
  'fib.jcl': {
    type: 'fill-in',
    reponse: true,
    async jouer(cadre) {
      await cadre.evaluate(() => document.querySelector('#GapSpan0 > span').click());
      await cadre.fill('#Gap0', 'mouses');
      await verifier(cadre);
    },
  },
  'jcdd.jcl': {
    type: 'fill-in',
    reponse: true,
    async jouer(cadre) {
      await cadre.selectOption('#Gap0', { label: 'has' });
      await verifier(cadre);
    },
  },
  'choix.jcl': { type: 'fill-in', reponse: true, jouer: async (cadre) => { await cadre.click('#Choice0_1'); await verifier(cadre); } },
  'glisser.jcl': {
    type: 'fill-in',
    reponse: true,
    async jouer(cadre) {
      await glisser(cadre, '#WordBank >> text=are', '#Slot1');
      await verifier(cadre);
    },
  },
  // (the glossary checks nothing: it is only left)
  'jg.jcl': { type: null, jouer: rien, finir: null },
  // QMix: a wrong sentence of two words checked (reported at the end only:
  // checked again in the session that ends)
  'jmix-standard': {
    type: 'fill-in',
    reponse: true,
    rejouer: true,
    async jouer(cadre) {
      await cadre.evaluate(() => {
        for (let i = 0; i < 2; i++) [...document.querySelectorAll('#SegmentDiv a.ExSegment')].at(-1).click();
      });
      await verifier(cadre);
    },
  },
  'jmix-glisser': { type: 'fill-in' },
  'jmix-plusieurs': { type: 'fill-in', finir: appeler(() => { FinishPhrases(); FinishPhrases(); }) },
  'jmix-glisserplusieurs': { type: 'fill-in', finir: appeler(() => { FinishPhrases(); FinishPhrases(); }) },
  'jmix-lignes': { type: 'sequencing' },
  // QCross
  'jcross-standard': { type: 'fill-in' },
  // (a first letter picked)
  'jcross-motsmeles': { type: 'performance', jouer: (cadre) => cadre.click('#Ws_0_0') },
  'jcross-motsmelesdef': { type: 'performance', jouer: (cadre) => cadre.click('#Ws_0_0') },
  // QLine
  // (discovery: the check button shows the order and ends the page)
  'jtl-decouverte': { type: 'sequencing', jouer: rien },
  'jtl-exercice': { type: 'sequencing' },
};

// The page is ready to be answered: the platform found, its parts set up
// (those that wait a moment after the page has loaded, at once: the
// platform's clock moves on).
const pret = async (cadre) => {
  await cadre.waitForFunction(() => document.readyState === 'complete');
  await cadre.page().clock.runFor(500);
  await pretVraiment(cadre);
};
const pretVraiment = (cadre) => cadre.waitForFunction(() => window.API && document.readyState === 'complete'
  && (typeof window.Ready === 'undefined' || window.Ready === true)
  && (!window.MatchEx || MatchEx.Ready === true)
  && (!window.Zones || (Zones.length > 0 && document.getElementById('Zone_0').style.width !== '')));

// The Finish hooks' ending, the one every Finish button and timer leads to.
const terminer = appeler(() => FinishTerminer());

let nav;
let dossierTests;
before(async () => {
  nav = await lancerNavigateur();
  dossierTests = mkdtempSync(join(tmpdir(), 'qb-formes-'));
});
after(async () => {
  await nav?.close();
  rmSync(dossierTests, { recursive: true, force: true });
});

// A package of the page unpacked in a folder, as the exports make it.
function paquet(forme, version) {
  const dossier = join(dossierTests, `${forme}-${version}`.replace(/[^\w.-]/g, '_'));
  mkdirSync(dossier);
  const html = pageDe(forme, reglages({}, { 'include-scorm-12': '1' }));
  const nom = 'page.htm';
  writeFileSync(join(dossier, nom), version.startsWith('2004') ? injecterPont2004(html) : html);
  writeFileSync(join(dossier, 'carte.png'), imagePng());
  writeFileSync(join(dossier, 'imsmanifest.xml'), (version.startsWith('2004') ? manifesteScorm2004 : manifesteScorm12)(forme, nom, ['carte.png']));
  return { dossier };
}

// The interactions recorded in a cmi: [type, response].
const interactions = (cmi) => Object.values(cmi.interactions ?? {}).map((i) => [i.type, i.learner_response ?? i.student_response ?? '']);
// The page's items in the last session's report: [id, response, the
// verdict as "status result" (in 1.2 words; a 2004 status passed or failed
// only with the completion status completed)].
function jugements(version, cmi) {
  const objectifs = Object.values(cmi.objectives).filter((o) => o.id !== 'PRIMARYOBJ');
  return Object.values(cmi.interactions).slice(-objectifs.length).map((i) => {
    const o = objectifs.find((x) => x.id === `obj${i.id.slice(3)}`);
    const statut = version === '1.2' ? o.status : o.completion_status === 'completed' ? o.success_status : o.completion_status;
    return [i.id, i.learner_response ?? i.student_response ?? '', `${statut} ${i.result === 'incorrect' ? 'wrong' : i.result}`];
  });
}

// What the platform holds of the attempt's outcome.
const issue = (version, cmi) => (version === '1.2'
  ? { statut: cmi.core.lesson_status, score: cmi.core.score.raw, sortie: cmi.core.exit }
  : { statut: cmi.completion_status, reussite: cmi.success_status, score: cmi.score.raw, sortie: cmi.exit });

// (the two versions of a form side by side, each in its tab)
for (const [forme, f] of Object.entries(FORMES)) {
  describe(forme, { concurrency: 2 }, () => {
    for (const version of ['1.2', '2004']) {
      test(`SCORM ${version} : tout accepté, laissée en cours puis reprise, finie`, async () => {
        await avecPaquet(nav, paquet(forme, version), {}, async (p) => {
          await pret(p.cadre);
          await (f.jouer ?? verifier)(p.cadre);

          // left before its end: suspended, no score, no verdict
          const { cmi: laisse, initiales } = await p.relancer();
          const suspendu = issue(version, laisse);
          assert.equal(suspendu.sortie, 'suspend', forme);
          assert.equal(suspendu.score, '', `${forme}: no score before the end`);
          if (version === '1.2') assert.equal(suspendu.statut, f.jouer === rien ? 'browsed' : 'incomplete', forme);
          else assert.deepEqual([suspendu.statut, suspendu.reussite], ['incomplete', 'unknown'], forme);
          assert.equal(initiales[version === '1.2' ? 'cmi.core.entry' : 'cmi.entry'], 'resume');

          // launched again in normal mode, the page as the tool keeps it
          await pret(p.cadre);
          assert.equal(await p.cadre.evaluate(() => ScormRevue), false);
          await f.repris?.(p.cadre);
          if (f.rejouer) await f.jouer(p.cadre);
          if (f.finir !== null) {
            await (f.finir ?? terminer)(p.cadre);
            const fin = issue(version, await p.attendreFin());
            if (version === '1.2') {
              assert.ok(['passed', 'failed'].includes(fin.statut), `${forme}: ${fin.statut}`);
              assert.equal(fin.sortie, '');
            } else {
              assert.equal(fin.statut, 'completed', forme);
              assert.ok(['passed', 'failed'].includes(fin.reussite), `${forme}: ${fin.reussite}`);
              assert.equal(fin.sortie, 'normal');
            }
            assert.match(fin.score, /^\d+$/, forme);
          }
          const cmi = p.commits.at(-1).cmi;
          const recues = interactions(cmi);
          assert.deepEqual([...new Set(recues.map(([t]) => t))].sort(), [f.type ?? []].flat().sort(), `${forme}: interaction types`);
          if (f.finir !== null && f.type) {
            // the final report: every item answered in the session (the one item of a one-item page) judged
            const items = jugements(version, cmi);
            for (const [id, rep, verdict] of items.filter(([, r]) => r !== '' || items.length === 1)) {
              assert.ok(['passed correct', 'failed wrong'].includes(verdict), `${forme} ${id} ${rep}: ${verdict}`);
            }
          }
          if (f.reponse) assert.ok(recues.some(([, r]) => r !== ''), `${forme}: a response`);
          if (version === '2004' && f.type) {
            // the package's primary objective keeps its place and its id; the page's follow it
            const ids = Object.values(cmi.objectives).map((o) => o.id);
            assert.equal(ids[0], 'PRIMARYOBJ');
            assert.ok(ids.length > 1 && ids.slice(1).every((id) => id.startsWith('obj')), ids.join());
          }
          assert.deepEqual(await p.refus(), [], forme);
        });
      });
    }
  });
}

// A dictation ends at its check, however many words are right: 12 of 13
// right give 92 %, a finished page, completed (and judged passed); a gap-fill
// checked with a gap still wrong goes on, incomplete, with no score yet.
describe('fin de page et tentative en cours', { concurrency: 2 }, () => {
  const DICTEE = (m) => { m.texte = '[[The little cat sleeps on the old red sofa in the big house.]]'; };
  for (const version of ['1.2', '2004']) {
    test(`SCORM ${version} : la dictée finie à 92 % est complète ; le texte à trous encore faux est en cours`, async () => {
      const dossier = join(dossierTests, `dictee92-${version}`);
      mkdirSync(dossier);
      const html = pageDe('dictee.jcl', { g: { 'include-scorm-12': '1' }, modifier: DICTEE });
      writeFileSync(join(dossier, 'page.htm'), version === '2004' ? injecterPont2004(html) : html);
      writeFileSync(join(dossier, 'imsmanifest.xml'), (version === '2004' ? manifesteScorm2004 : manifesteScorm12)('Dictée', 'page.htm', []));
      await avecPaquet(nav, { dossier }, {}, async (p) => {
        await pret(p.cadre);
        await p.cadre.fill('#Gap0', 'The little cat sleeps on the old blue sofa in the big house.');
        await p.cadre.click('#CheckButton1');
        const fin = issue(version, await p.attendreFin());
        assert.equal(await p.cadre.evaluate(() => Score), 92);
        assert.deepEqual(fin, version === '1.2'
          ? { statut: 'passed', score: '92', sortie: '' }
          : { statut: 'completed', reussite: 'passed', score: '92', sortie: 'normal' });
        assert.deepEqual(await p.refus(), []);
      });
      await avecPaquet(nav, paquet('trous.jcl', `${version}-encours`), {}, async (p) => {
        await pret(p.cadre);
        await p.cadre.fill('#Gap1', 'sofa');
        await verifier(p.cadre);
        const commit = p.commits.at(-1).cmi;
        assert.deepEqual(version === '1.2' ? [commit.core.lesson_status, commit.core.score.raw] : [commit.completion_status, commit.success_status, commit.score.raw],
          version === '1.2' ? ['incomplete', ''] : ['incomplete', 'unknown', '']);
        assert.deepEqual(await p.refus(), []);
      });
    });
  }
});
