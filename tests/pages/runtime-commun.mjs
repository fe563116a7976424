// The set-up of the student-page runtime tests: one browser that plays sounds
// without a gesture, and one loopback server with the test pages, SCORM host
// pages and frames.
import { before, after } from 'node:test';
import { lancerNavigateur, demarrerServeur, pageHoteScorm, pageOuvreurScorm, pageCadre, erreursDe, wavSinus } from '../outils/page-eleve.mjs';
import { pageEssai } from '../outils/page-essai.mjs';
import { avecPage, HORLOGE_FIGEE } from '../outils/navigateur.mjs';

async function demarrerRuntime() {
  const nav = await lancerNavigateur(['--autoplay-policy=no-user-gesture-required']);
  const srv = await demarrerServeur();
  srv.publier('/minuteur.htm', pageEssai({ secondes: 5 }));
  srv.publier('/simple.htm', pageEssai({ g: { 'contents-url': 'index.htm', 'include-contents': '1', 'include-next-ex': '1' }, suivant: 'suite.htm' }));
  srv.publier('/index.htm', '<!DOCTYPE html><title>Sommaire</title>');
  srv.publier('/classique.htm', pageEssai({ classique: true }));
  srv.publier('/envoi.htm', pageEssai({ envoi: '/formmail' }));
  // (a navigation bar whose Contents button goes nowhere)
  srv.publier('/scorm.htm', pageEssai({ scorm: true, g: { 'include-contents': '1', 'contents-url': '' } }));
  // long enough to be still playing when a test reads the page
  srv.publier('/sounds/a.wav', wavSinus(30, 440));
  srv.publier('/sounds/b.wav', wavSinus(30, 660));
  srv.publier('/hote.htm', pageHoteScorm(srv.url('/scorm.htm')));
  // a resumed attempt, with the package's objective and the page's own already there
  srv.publier('/hote-reprise.htm', pageHoteScorm(srv.url('/scorm.htm'), {
    'cmi.core.lesson_mode': 'normal', 'cmi.core.entry': 'resume', 'cmi.core.lesson_status': 'incomplete',
    'cmi.objectives._count': '2', 'cmi.objectives.0.id': 'PRIMARYOBJ', 'cmi.objectives.1.id': 'objEssai', 'cmi.interactions._count': '3',
  }));
  srv.publier('/hote-parcours.htm', pageHoteScorm(srv.url('/scorm.htm'), { 'cmi.core.lesson_mode': 'browse' }));
  srv.publier('/hote-revue.htm', pageHoteScorm(srv.url('/scorm.htm'), { 'cmi.core.lesson_mode': 'review', 'cmi.core.lesson_status': 'passed' }));
  srv.publier('/ouvreur.htm', pageOuvreurScorm(srv.url('/scorm.htm')));
  srv.publier('/hote-etranger.htm', pageHoteScorm(srv.url('/scorm.htm')));
  // Platform on 127.0.0.1, a frame of another origin, then the exercise back on 127.0.0.1.
  srv.publier('/cadre-etranger.htm', pageCadre(srv.url('/scorm.htm')));
  srv.publier('/hote-chaine.htm', pageHoteScorm(srv.url('/cadre-etranger.htm', true)));
  srv.publier('/bac-a-sable.htm', pageCadre(srv.url('/simple.htm'), 'sandbox="allow-scripts"'));
  return {
    nav,
    srv,
    // `corps({ contexte, page, erreurs })` on a fresh context (options: the
    // context's, and horloge: the page's clock installed and paused), closed
    // afterwards whatever happens.
    dansContexte: ({ horloge, ...options }, corps) => avecPage(nav, {
      contexte: options, ...(horloge ? HORLOGE_FIGEE : {}),
    }, (o) => corps({ ...o, erreurs: erreursDe(o.page) })),
    fermer: async () => {
      await nav.close();
      await srv.fermer();
    },
  };
}

/**
 * For a test file: starts the browser and the server before its tests and
 * stops them after; answers the object that holds them then ({ nav, srv,
 * dansContexte }).
 */
export function environnementRuntime() {
  const env = {};
  before(async () => { Object.assign(env, await demarrerRuntime()); });
  after(() => env.fermer?.());
  return env;
}
