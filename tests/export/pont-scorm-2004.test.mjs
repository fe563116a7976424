// The SCORM 1.2-to-2004 bridge on stand-in windows: where it finds the 2004
// run-time, when it stays out of the way, how each 1.2 name and value reaches
// the 2004 API, and that the page hears the platform's real answers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { pontScorm2004 } from '../../moteur/scorm.mjs';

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
      const bon = typeof v === 'string' && (VOCABULAIRES[n] ? VOCABULAIRES[n].includes(v)
        : FORMES[n] ? FORMES[n].test(v) : n.startsWith('cmi.suspend_data'));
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
    ['cmi.core.exit', '', [['cmi.exit', '']], 'true'],
    ['cmi.core.score.raw', 87, [['cmi.score.raw', '87'], ['cmi.score.scaled', '0.87'], ['cmi.success_status', 'passed']], 'true'],
    ['cmi.core.score.raw', 'beaucoup', [['cmi.score.raw', 'beaucoup']], 'false'],
    ['cmi.core.score.min', 0, [['cmi.score.min', '0']], 'true'],
    ['cmi.core.score.max', '100', [['cmi.score.max', '100']], 'true'],
    ['cmi.suspend_data', 'a=1', [['cmi.suspend_data', 'a=1']], 'true'],
    ['cmi.objectives.0.status', 'completed', [['cmi.objectives.0.status', 'completed']], 'false'],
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

test('lecture du statut en mots 1.2, et les autres appels transmis tels quels', () => {
  const api = api2004();
  const { API } = charger(fenetreSous(plateforme(api)));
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
