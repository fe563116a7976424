// Builds the runtime test page: the skeleton tests/pages/modeles/essai.ht_ filled
// with the shared template parts and the common values, the way every
// template-driven generator does, then given its page look.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lire, resoudre, configGlobale, valeursGlobales, navbar, envoi, corpsJs, titreHtml, lectureHtml, VERSION_PAGES } from '../../moteur/gabarits.mjs';
import { habiller } from '../../moteur/habillages.mjs';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const HP7 = '/moteur/templates-hp7';

// The audio player's script tag replaced by the script itself.
export function integrerPlayerEssai(page) {
  return page.split('<script src="player4.js"></script>').join('<script>\n' + lire('/moteur/templates', 'player4.js') + '\n</script>');
}

// options: secondes (timer on when set), finish (default on), envoi (form-mail address: sending on),
// scorm, look, titre, avertissement (finish warning), classique (no feedback dialog),
// g (more global settings: contents-url, include-contents, include-next-ex...), suivant (next-ex-url).
export function pageEssai(options = {}) {
  const titre = options.titre ?? 'Essai "commun" de la page';
  const g = {
    'page-look': options.look ?? 'tuiles',
    'formmail-url': options.envoi ?? '',
    email: options.email ?? 'prof@ecole.example',
    'include-scorm-12': options.scorm ? '1' : '0',
    'check-caption': 'Vérifier', 'hint-caption': 'Indice', 'your-score-is': 'Votre score est de',
    'exercise-completed': 'Bravo !',
    ...(options.g || {}),
  };
  const vue = configGlobale(g);
  vue.next_ex_url = options.suivant ?? '';
  const modele = {
    titre, minuteur: { actif: options.secondes !== undefined, secondes: options.secondes },
    lecture: { actif: false, titre: '', texte: '' },
  };
  const { drapeaux: dEnvoi, valeurs: vEnvoi } = envoi(vue, options.envoi ? '1' : '0', titre);
  let page = readFileSync(join(RACINE, 'tests/pages/modeles/essai.ht_'), 'utf8');
  if (options.classique) page = page.replace(/<dialog[^>]*>/, '').replace('</dialog>', '');
  const modeleNav = lire(HP7, 'hp7navbar.ht_');
  const valeurs = {
    ...valeursGlobales(vue),
    ...vEnvoi,
    JSButtons: lire(HP7, 'hp7buttons.js_'), JSShowMessage: lire(HP7, 'hp7showmessage.js_'),
    JSUtilities: lire(HP7, 'hp7utilities.js_'), JSSendResults: lire(HP7, 'hp7sendresults.js_'),
    JSScorm_1_2: lire(HP7, 'scorm_1_2.js_'),
    JSTimer: lire(HP7, 'hp7timer.js_').replace(/\[intSeconds\]/g, String(modele.minuteur.secondes || 60)),
    DublinCoreMetadata: '', PlainTitle: titre, FullVersionInfo: VERSION_PAGES,
    ExerciseTitle: titreHtml(titre), ExerciseSubtitle: 'Questions', Instructions: titreHtml('Choisissez la bonne réponse.'),
    ReadingText: lectureHtml(modele), StyleSheet: lire(HP7, 'hp7.cs_'),
    TopNavBar: navbar(modeleNav, vue), BottomNavBar: navbar(modeleNav, vue, 'BottomNavBar'),
    FinishCaption: 'Terminer',
    FinishWarning: corpsJs(options.avertissement ?? 'Il reste [n] question(s). Cliquez encore sur Terminer pour finir.'),
  };
  const drapeaux = {
    Timer: modele.minuteur.actif, Reading: modele.lecture.actif, NavButtons: true, PreloadImages: false,
    ExerciseSubtitle: true, Finish: options.finish !== false, ...dEnvoi,
  };
  return habiller(integrerPlayerEssai(resoudre(page, drapeaux, valeurs)), g);
}
