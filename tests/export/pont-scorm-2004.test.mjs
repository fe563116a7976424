// The SCORM 1.2-to-2004 bridge: on stand-in windows, where it finds the
// 2004 run-time, when it stays out of the way, how each 1.2 name and value
// reaches the 2004 API, and that the page hears the platform's real answers;
// then the pages' report through it on scorm-again's strict run-times.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { Scorm12API } from 'scorm-again/scorm12';
import { Scorm2004API } from 'scorm-again/scorm2004';
import { pontScorm2004 } from '../../moteur/scorm.mjs';
import { envelopperApi, sessionSuivante } from '../outils/plateforme-scorm.mjs';

function charger(fenetre) {
  vm.runInContext(pontScorm2004(), vm.createContext({ window: fenetre }));
  return fenetre;
}

// A 2004 API that records its calls and refuses what a platform refuses:
// values outside the 2004 vocabularies and names it does not know.
function api2004() {
  const appels = [];
  const valeurs = { 'cmi.completion_status': 'unknown', 'cmi.success_status': 'unknown' };
  const VOCABULAIRES = {
    'cmi.completion_status': ['completed', 'incomplete', 'not attempted', 'unknown'],
    'cmi.success_status': ['passed', 'failed', 'unknown'],
    'cmi.exit': ['timeout', 'suspend', 'logout', 'normal', ''],
    'cmi.objectives.n.completion_status': ['completed', 'incomplete', 'not attempted', 'unknown'],
    'cmi.objectives.n.success_status': ['passed', 'failed', 'unknown'],
    'cmi.interactions.n.result': ['correct', 'incorrect', 'unanticipated', 'neutral'],
  };
  const FORMES = {
    'cmi.session_time': /^P(\d+Y)?(\d+M)?(\d+D)?(T(\d+H)?(\d+M)?(\d+(\.\d{1,2})?S)?)?$/,
    'cmi.score.raw': /^-?\d+(\.\d+)?$/,
    'cmi.score.min': /^-?\d+(\.\d+)?$/,
    'cmi.score.max': /^-?\d+(\.\d+)?$/,
    'cmi.score.scaled': /^(-?0(\.\d+)?|-?1(\.0+)?)$/,
  };
  let erreur = '0';
  return {
    appels,
    valeurs,
    Initialize: (p) => { appels.push(['Initialize', p]); return 'true'; },
    Terminate: (p) => { appels.push(['Terminate', p]); return 'true'; },
    Commit: (p) => { appels.push(['Commit', p]); return 'true'; },
    GetValue: (n) => { appels.push(['GetValue', n]); return valeurs[n] ?? ''; },
    SetValue(n, v) {
      appels.push(['SetValue', n, v]);
      const g = n.replace(/\.\d+\./, '.n.');
      const bon = typeof v === 'string' && (VOCABULAIRES[g] ? VOCABULAIRES[g].includes(v)
        : FORMES[g] ? FORMES[g].test(v) : /^cmi\.(suspend_data|interactions\.n\.(type|learner_response))$/.test(g));
      erreur = bon ? '0' : '406';
      if (bon) valeurs[n] = v;
      return bon ? 'true' : 'false';
    },
    GetLastError: () => erreur,
    GetErrorString: (c) => `erreur ${c}`,
    GetDiagnostic: (c) => `diagnostic ${c}`,
  };
}

const fenetreSous = (haut) => ({ parent: haut });
const plateforme = (api) => { const h = { API_1484_11: api }; h.parent = h; return h; };

test('recherche du 2004 : parents, ouvreur, fenêtres étrangères ; rien quand un API 1.2 est déjà là', () => {
  const api = api2004();
  // exercise -> frame of another origin -> platform
  const etrangere = new Proxy({}, {
    get(_, cle) {
      if (cle === 'parent') return plateforme(api);
      throw new Error('SecurityError');
    },
  });
  assert.equal(typeof charger(fenetreSous(etrangere)).API?.LMSInitialize, 'function');

  // nothing above: the opener's chain
  const seule = { opener: fenetreSous(plateforme(api)) };
  seule.parent = seule;
  assert.equal(typeof charger(seule).API?.LMSSetValue, 'function');

  // no 2004 run-time anywhere, or a window whose parent cannot be read: nothing defined
  const vide = {};
  vide.parent = vide;
  assert.equal(charger(vide).API, undefined);
  assert.equal(charger({ get parent() { throw new Error('SecurityError'); } }).API, undefined);

  // the page already holds a 1.2 API: left in place
  const propre = { LMSInitialize: () => 'true' };
  const avecApi = { parent: plateforme(api), API: propre };
  assert.equal(charger(avecApi).API, propre);
  // the page's own declaration of API (null until a platform is found) is no API
  assert.equal(typeof charger({ parent: plateforme(api), API: null }).API.LMSFinish, 'function');

  // a chain longer than any platform builds is not climbed for ever
  let fond = plateforme(api);
  for (let i = 0; i < 50; i++) fond = fenetreSous(fond);
  assert.equal(charger(fond).API, undefined);
});

test('les noms et les valeurs 1.2 deviennent ceux du 2004, et la page reçoit la vraie réponse', () => {
  const CAS = [
    // [1.2 name, value, expected 2004 SetValue calls, answer heard by the page]
    ['cmi.core.lesson_status', 'passed', [['cmi.success_status', 'passed'], ['cmi.completion_status', 'completed']], 'true'],
    ['cmi.core.lesson_status', 'failed', [['cmi.success_status', 'failed'], ['cmi.completion_status', 'completed']], 'true'],
    ['cmi.core.lesson_status', 'completed', [['cmi.completion_status', 'completed']], 'true'],
    ['cmi.core.lesson_status', 'incomplete', [['cmi.completion_status', 'incomplete']], 'true'],
    ['cmi.core.lesson_status', 'browsed', [['cmi.completion_status', 'incomplete']], 'true'],
    ['cmi.core.lesson_status', 'not attempted', [['cmi.completion_status', 'not attempted']], 'true'],
    ['cmi.core.lesson_status', 'fini', [['cmi.completion_status', 'fini']], 'false'],
    ['cmi.core.session_time', '00:03:07', [['cmi.session_time', 'PT0H3M7S']], 'true'],
    ['cmi.core.session_time', '1234:05:09.5', [['cmi.session_time', 'PT1234H5M9.5S']], 'true'],
    ['cmi.core.session_time', '3 minutes', [['cmi.session_time', '3 minutes']], 'false'],
    ['cmi.core.exit', 'time-out', [['cmi.exit', 'timeout']], 'true'],
    ['cmi.core.exit', 'suspend', [['cmi.exit', 'suspend']], 'true'],
    ['cmi.core.exit', '', [['cmi.exit', 'normal']], 'true'],
    ['cmi.core.score.raw', 87, [['cmi.score.raw', '87'], ['cmi.score.scaled', '0.87'], ['cmi.success_status', 'passed']], 'true'],
    ['cmi.core.score.raw', 'beaucoup', [['cmi.score.raw', 'beaucoup']], 'false'],
    ['cmi.core.score.min', 0, [['cmi.score.min', '0']], 'true'],
    ['cmi.core.score.max', '100', [['cmi.score.max', '100']], 'true'],
    ['cmi.suspend_data', 'a=1', [['cmi.suspend_data', 'a=1']], 'true'],
    // an objective's 1.2 status: its 2004 success and completion statuses
    ['cmi.objectives.2.status', 'completed', [['cmi.objectives.2.completion_status', 'completed']], 'true'],
    ['cmi.objectives.2.status', 'incomplete', [['cmi.objectives.2.completion_status', 'incomplete']], 'true'],
    ['cmi.objectives.2.status', 'browsed', [['cmi.objectives.2.completion_status', 'incomplete']], 'true'],
    ['cmi.objectives.2.status', 'passed', [['cmi.objectives.2.success_status', 'passed'], ['cmi.objectives.2.completion_status', 'completed']], 'true'],
    ['cmi.objectives.2.status', 'failed', [['cmi.objectives.2.success_status', 'failed'], ['cmi.objectives.2.completion_status', 'completed']], 'true'],
    ['cmi.interactions.1.result', 'wrong', [['cmi.interactions.1.result', 'incorrect']], 'true'],
  ];
  for (const [nom, valeur, attendus, reponse] of CAS) {
    const api = api2004();
    const { API } = charger(fenetreSous(plateforme(api)));
    assert.equal(API.LMSSetValue(nom, valeur), reponse, `${nom}=${valeur}`);
    assert.deepEqual(api.appels.filter((a) => a[0] === 'SetValue').map((a) => a.slice(1)), attendus, `${nom}=${valeur}`);
    assert.equal(API.LMSGetLastError(), reponse === 'true' ? '0' : '406', `${nom}=${valeur}`);
  }

  // a refused success status stops there: the page hears the refusal
  const refus = api2004();
  refus.SetValue = (n, v) => { refus.appels.push(['SetValue', n, v]); return 'false'; };
  assert.equal(charger(fenetreSous(plateforme(refus))).API.LMSSetValue('cmi.core.lesson_status', 'passed'), 'false');
  assert.deepEqual(refus.appels, [['SetValue', 'cmi.success_status', 'passed']]);
});

test('la réponse d’un élève dans la forme 2004 du type de son interaction', () => {
  const CAS = [
    // [interaction type, 1.2 response, 2004 learner response]
    ['fill-in', 'chat | chien', 'chat | chien'],
    ['fill-in', '{lang=fr} ou [,] pas', ' {lang=fr} ou   pas'],
    ['fill-in', 'x'.repeat(255), 'x'.repeat(250)],
    // (a step's answer a short identifier, as a strict platform wants it)
    ['performance', 'B | A |  | la tour Eiffel', '1[.]B[,]2[.]A[,]4[.]la_tour_Eiffel'],
    ['performance', "YNNY | l'été, déjà ? | [,]\n | 3.5", '1[.]YNNY[,]2[.]l_ete_deja_[,]3[.]_[,]4[.]3.5'],
    ['true-false', 't', 'true'],
    ['true-false', '0', 'false'],
    ['choice', '{a,c}', 'a[,]c'],
    ['sequencing', 'c,a,b', 'c[,]a[,]b'],
    ['matching', '1.a,2.c', '1[.]a[,]2[.]c'],
    ['numeric', '12.5', '12.5'],
  ];
  for (const [type, reponse, attendue] of CAS) {
    const api = api2004();
    const { API } = charger(fenetreSous(plateforme(api)));
    API.LMSSetValue('cmi.interactions.3.type', type);
    assert.equal(API.LMSSetValue('cmi.interactions.3.student_response', reponse), 'true', type);
    assert.deepEqual(api.appels.at(-1), ['SetValue', 'cmi.interactions.3.learner_response', attendue], `${type} ${reponse}`);
  }
  // a type the page did not set in this session is the platform's
  const api = api2004();
  api.valeurs['cmi.interactions.0.type'] = 'performance';
  charger(fenetreSous(plateforme(api))).API.LMSSetValue('cmi.interactions.0.student_response', 'x | y');
  assert.deepEqual(api.appels.slice(-2), [['GetValue', 'cmi.interactions.0.type'], ['SetValue', 'cmi.interactions.0.learner_response', '1[.]x[,]2[.]y']]);
});

test('lecture du statut en mots 1.2, et les autres appels transmis tels quels', () => {
  const api = api2004();
  const { API } = charger(fenetreSous(plateforme(api)));
  api.valeurs['cmi.entry'] = 'resume';
  api.valeurs['cmi.mode'] = 'review';
  assert.deepEqual([API.LMSGetValue('cmi.core.entry'), API.LMSGetValue('cmi.core.lesson_mode')], ['resume', 'review']);
  assert.equal(API.LMSGetValue('cmi.core.lesson_status'), 'not attempted');
  API.LMSSetValue('cmi.core.lesson_status', 'incomplete');
  assert.equal(API.LMSGetValue('cmi.core.lesson_status'), 'incomplete');
  API.LMSSetValue('cmi.core.lesson_status', 'passed');
  assert.equal(API.LMSGetValue('cmi.core.lesson_status'), 'passed');
  API.LMSSetValue('cmi.core.score.raw', 55);
  assert.equal(API.LMSGetValue('cmi.core.score.raw'), '55');

  api.appels.length = 0;
  assert.equal(API.LMSInitialize(''), 'true');
  assert.equal(API.LMSCommit(''), 'true');
  assert.equal(API.LMSFinish(''), 'true');
  assert.equal(API.LMSGetErrorString('406'), 'erreur 406');
  assert.equal(API.LMSGetDiagnostic('406'), 'diagnostic 406');
  assert.deepEqual(api.appels, [['Initialize', ''], ['Commit', ''], ['Terminate', '']]);
});

test('le score passe aussi en score.scaled, et réussit ou échoue au seuil de la plateforme, sinon à celui du paquet (0,8)', () => {
  const CAS = [
    // [the platform's passing score, what the page sets before the score, raw score, scaled, success]
    ['', [], 86, '0.86', 'passed'],
    ['', [], 80, '0.8', 'passed'],
    ['', [], 79, '0.79', 'failed'],
    ['', [], 0, '0', 'failed'],
    ['', [], 100, '1', 'passed'],
    ['', [], '33.5', '0.335', 'failed'],
    ['0.9', [], 86, '0.86', 'failed'],
    ['0.5', [], 66, '0.66', 'passed'],
    ['n/a', [], 79, '0.79', 'failed'],
    ['', [['cmi.core.score.min', 0], ['cmi.core.score.max', 50]], 45, '0.9', 'passed'],
    ['', [['cmi.core.score.min', 10], ['cmi.core.score.max', 20]], 25, '1', 'passed'],
  ];
  for (const [seuil, avant, brut, echelle, reussite] of CAS) {
    const api = api2004();
    if (seuil !== '') api.valeurs['cmi.scaled_passing_score'] = seuil;
    const { API } = charger(fenetreSous(plateforme(api)));
    for (const [n, v] of avant) API.LMSSetValue(n, v);
    const nom = `${seuil} ${JSON.stringify(avant)} ${brut}`;
    assert.equal(API.LMSSetValue('cmi.core.score.raw', brut), 'true', nom);
    assert.equal(API.LMSGetLastError(), '0', nom);
    assert.deepEqual([api.valeurs['cmi.score.raw'], api.valeurs['cmi.score.scaled'], api.valeurs['cmi.success_status']],
      [String(brut), echelle, reussite], nom);
    // The page reads the result back in its 1.2 words.
    assert.equal(API.LMSGetValue('cmi.core.lesson_status'), reussite, nom);
  }
  // A refused raw score is neither scaled nor judged.
  const api = api2004();
  api.SetValue = (n, v) => { api.appels.push(['SetValue', n, v]); return 'false'; };
  assert.equal(charger(fenetreSous(plateforme(api))).API.LMSSetValue('cmi.core.score.raw', 90), 'false');
  assert.deepEqual(api.appels, [['SetValue', 'cmi.score.raw', '90']]);
});

test('le run-time des essais refuse ce que le modèle de données ne tient pas, en 2004 lu aussi strictement qu’une plateforme', () => {
  const CAS = [
    // [version, interaction type, response, refused]
    ['2004', 'performance', '1[.]B[,]2[.]A', false],
    ['2004', 'performance', '1[.]YNNY[,]2[.]3.5[,][.]-2', false],
    ['2004', 'performance', '1[.]The sofa[,]2[.]The cat sleeps on the sofa.', true],
    ['2004', 'performance', "1[.]l'été", true],
    ['2004', 'performance', '1[.]', true],
    ['2004', 'performance', 'Jour 1[.]A', true],
    ['2004', 'choice', 'a[,]b_2', false],
    ['2004', 'choice', 'la tour', true],
    ['2004', 'sequencing', 'c[,]a[,]b', false],
    ['2004', 'sequencing', 'c[,]é', true],
    ['2004', 'matching', '1[.]a[,]2[.]c', false],
    ['2004', 'matching', '1[.]a b', true],
    ['2004', 'fill-in', "The cat sleeps on l'été's sofa.", false],
    ['1.2', 'performance', "1 The sofa | l'été", false],
    ['1.2', 'choice', '{a,c}', false],
    ['1.2', 'choice', 'ab', true],
    ['1.2', 'sequencing', 'c,a,b', false],
    ['1.2', 'sequencing', 'c,A', true],
    ['1.2', 'matching', '1.a,2.c', false],
    ['1.2', 'matching', '1.a,2', true],
  ];
  for (const [version, type, reponse, refusee] of CAS) {
    const appels = [];
    const v12 = version === '1.2';
    const run = v12 ? new Scorm12API({ logLevel: 5, lmsCommitUrl: false, autocommit: false }) : new Scorm2004API({ logLevel: 5, lmsCommitUrl: false, autocommit: false });
    const api = envelopperApi(run, version, appels);
    const poser = v12 ? api.LMSSetValue : api.SetValue;
    (v12 ? api.LMSInitialize : api.Initialize)('');
    poser('cmi.interactions.0.id', 'intItem_1');
    poser('cmi.interactions.0.type', type);
    poser(`cmi.interactions.0.${v12 ? 'student_response' : 'learner_response'}`, reponse);
    assert.deepEqual([appels.slice(0, -1).every((a) => a.code === '0'), appels.at(-1).code !== '0'], [true, refusee], `${version} ${type} ${reponse}`);
  }
});

// The pages' own report (the template store's SCORM 1.2 script, and for
// 2004 the bridge) sent to scorm-again's run-times of both versions, run
// strictly (the error code after every call; the 1.2 values that its data
// model does not hold), the 2004 one holding the package's primary
// objective as a platform does. One row per tool: its items as its pages
// report them (label, interaction type, a response as the page tracks it,
// and whether the item is right, wrong or not answered).
// A first session reports the attempt under way and is left (suspended); the
// platform's next session resumes it and ends it: an item answered, right or
// wrong, is then judged (passed or failed, its result correct or wrong).
const OUTILS = {
  QMatch: [['Matching', 'performance', '', false], ['Memory', 'matching', '', true], ['Flashcards', 'performance', '', false]],
  QMap: [['Jmm', 'matching', '', true], ['Jhs', 'choice', '', false], ['Jct', 'fill-in', '', false]],
  QQuiz: [['Item_1', 'performance', 'B | A', true], ['Item_2', 'fill-in', 'la tour Eiffel | {vide} [,] ?', false], ['Item_3', 'performance', '', undefined]],
  QCloze: [['Gap_1', 'fill-in', 'chat | chien', false], ['Gap_2', 'fill-in', 'My brother is\ntwelve', true], ['Gap_3', 'fill-in', '', undefined]],
  QMix: [['Item_1', 'fill-in', "the cat | l'été, déjà ?", false], ['Lines', 'sequencing', '', true]],
  QCross: [['Crossword', 'fill-in', '', false], ['Wordsearch', 'performance', '', true]],
  QLine: [['Timeline', 'sequencing', '', false]],
};

const RUNTIME = readFileSync(new URL('../../moteur/templates-hp7/scorm_1_2.js_', import.meta.url), 'utf8');

// One session of a page on a platform: the page's scripts in a window under
// the platform's; `jouer(page)` plays it. Answers the calls, the cmi the
// session ended with and the run-time.
function session(version, initiales, items, jouer) {
  const appels = [];
  const api = version === '1.2'
    ? new Scorm12API({ logLevel: 5, lmsCommitUrl: false, autocommit: false, mastery_override: true })
    : new Scorm2004API({ logLevel: 5, lmsCommitUrl: false, autocommit: false });
  api.loadFromFlattenedJSON(version === '1.2'
    ? { 'cmi.core.credit': 'credit', 'cmi.core.lesson_mode': 'normal', 'cmi.student_data.mastery_score': '80', ...initiales }
    : { 'cmi.credit': 'credit', 'cmi.mode': 'normal', 'cmi.scaled_passing_score': '0.8', 'cmi.objectives.0.id': 'PRIMARYOBJ', ...initiales });
  const haut = { [version === '1.2' ? 'API' : 'API_1484_11']: envelopperApi(api, version, appels) };
  haut.parent = haut;
  const page = vm.createContext({ parent: haut, Score: 0, Items: items, addEventListener() {} });
  page.window = page;
  vm.runInContext(RUNTIME, page);
  if (version === '2004') vm.runInContext(pontScorm2004(), page);
  vm.runInContext('function SetScormScore(){ ScormRapport(Items); }', page);
  jouer(page);
  return { appels, cmi: api.renderCommitCMI(true).cmi };
}

for (const [outil, lignes] of Object.entries(OUTILS)) {
  test(`${outil} : chaque élément accepté par le run-time strict, en 1.2 et en 2004 ; laissé, repris, fini`, () => {
    const items = lignes.map(([Label, Type, Response, Right], i) => ({ Label, Type, Response, Right, Raw: 50, Weighting: i + 1 }));
    for (const version of ['1.2', '2004']) {
      const un = session(version, {}, items, (p) => {
        vm.runInContext('ScormStartUp(); Score = 40; SetScormIncomplete(); CheckLMSFinish();', p);
      });
      assert.deepEqual(un.appels.filter((a) => a.code !== '0'), [], `${outil} ${version}`);
      const laisse = version === '1.2' ? [un.cmi.core.exit, un.cmi.core.lesson_status, un.cmi.core.score.raw]
        : [un.cmi.exit, un.cmi.completion_status, un.cmi.success_status, un.cmi.score.raw];
      assert.deepEqual(laisse, version === '1.2' ? ['suspend', 'incomplete', ''] : ['suspend', 'incomplete', 'unknown', ''], `${outil} ${version}`);

      const deux = session(version, sessionSuivante(version, un.cmi), items, (p) => {
        vm.runInContext('ScormStartUp(); Score = 85; SetScormIncomplete(); SetScormComplete();', p);
      });
      assert.deepEqual(deux.appels.filter((a) => a.code !== '0'), [], `${outil} ${version}`);
      const c = deux.cmi;
      const fin = version === '1.2' ? [c.core.exit, c.core.lesson_status, c.core.score.raw]
        : [c.exit, c.completion_status, c.success_status, c.score.raw, c.score.scaled];
      assert.deepEqual(fin, version === '1.2' ? ['', 'passed', '85'] : ['normal', 'completed', 'passed', '85', '0.85'], `${outil} ${version}`);
      // one objective per item, after the package's own, each in its place in both sessions
      const objectifs = Object.values(c.objectives).map((o) => o.id);
      assert.deepEqual(objectifs, [...(version === '2004' ? ['PRIMARYOBJ'] : []), ...lignes.map(([l]) => `obj${l}`)], `${outil} ${version}`);
      // each session's interactions after the last's, of the tool's types; the responses in the version's form
      const recues = Object.values(c.interactions).map((i) => [i.id, i.type, i.learner_response ?? i.student_response]);
      assert.deepEqual(recues.map(([id, type]) => [id, type]), [...lignes, ...lignes].map(([l, t]) => [`int${l}`, t]), `${outil} ${version}`);
      if (outil === 'QQuiz') {
        assert.deepEqual(recues.slice(-3).map(([, , r]) => r), version === '1.2' ? ['B | A', 'la tour Eiffel | {vide} [,] ?', '']
          : ['1[.]B[,]2[.]A', 'la tour Eiffel | {vide}   ?', '']);
      }
      // the verdicts: a right item in every report, a wrong one in the final report only
      const verdicts = (cmi) => Object.values(cmi.objectives).slice(version === '2004' ? 1 : 0).map((o, i) => {
        const r = Object.values(cmi.interactions).at(i - lignes.length).result ?? '';
        return version === '1.2' ? [o.status, r] : [o.completion_status, o.success_status, r];
      });
      const attendus = (final) => lignes.map(([, , , juste]) => {
        const juge = juste === true || (juste === false && final);
        if (version === '1.2') return juge ? [juste ? 'passed' : 'failed', juste ? 'correct' : 'wrong'] : [final ? 'completed' : 'incomplete', ''];
        return juge ? ['completed', juste ? 'passed' : 'failed', juste ? 'correct' : 'incorrect'] : [final ? 'completed' : 'incomplete', 'unknown', ''];
      });
      assert.deepEqual(verdicts(un.cmi), attendus(false), `${outil} ${version}`);
      assert.deepEqual(verdicts(c), attendus(true), `${outil} ${version}`);
    }
  });
}
