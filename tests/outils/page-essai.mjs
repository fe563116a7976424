// Builds the runtime test page: the skeleton tests/pages/modeles/essai.ht_ filled
// with the shared template parts, the way every template-driven generator does.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { habiller, definirLecteur } from '../../moteur/habillages.js';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));

export function lireModele(dossier, nom) {
  return readFileSync(join(RACINE, dossier, nom), 'utf8');
}
definirLecteur(lireModele);

const hp7 = (nom) => lireModele('moteur/templates-hp7', nom);

// Stand-in for the engine's template resolution (conditions, then values; up to 6 passes).
function conditions(texte, drapeaux) {
  for (;;) {
    const suivant = texte.replace(/\[incl([A-Za-z0-9_.]+)\]([\s\S]*?)\[\/incl\1\]/g, (_, nom, corps) => (drapeaux[nom] ? corps : ''));
    if (suivant === texte) return texte;
    texte = suivant;
  }
}
function substituer(texte, valeurs) {
  return texte.replace(/\[str([A-Za-z0-9_.]+)\]/g, (tout, nom) => (nom in valeurs ? String(valeurs[nom]) : ''));
}
function resoudre(texte, drapeaux, valeurs) {
  const v = { JSFinish: hp7('hp7finish.js_'), ...valeurs };
  const d = {};
  for (const n of ['PageBGColor', 'ExBGColor', 'NavBarColor', 'GraphicURL']) d[n] = typeof v[n] === 'string' && v[n].trim() !== '';
  Object.assign(d, drapeaux);
  for (let i = 0; i < 6; i++) {
    const avant = texte;
    texte = substituer(conditions(texte, d), v);
    if (texte === avant) break;
  }
  return texte;
}
function corpsJs(t) {
  return String(t).replace(/\\/g, '\\\\').replace(/'/g, "\\'").replace(/\r\n/g, '\\n').replace(/\n/g, '\\n')
    .replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}
function navbar(id, reglages) {
  const esc = (t) => t.replace(/</g, '&lt;').replace(/>/g, '&gt;');
  return substituer(conditions(hp7('hp7navbar.ht_'), { Back: true, Contents: !!reglages.contenu, NextEx: !!reglages.suivant }), {
    NavBarID: id, BackCaption: esc('<='), ContentsURL: reglages.contenu || '', ContentsCaption: 'Index',
    NextExURL: reglages.suivant || '', NextExCaption: esc('=>'),
  });
}

// options: secondes (timer on when set), finish, envoi (form-mail address), scorm, look, titre,
// avertissement (finish warning), classique (no feedback dialog), contenu, suivant (nav-bar addresses).
export function pageEssai(options = {}) {
  const titre = options.titre ?? 'Essai "commun" de la page';
  const secondes = options.secondes;
  let page = readFileSync(join(RACINE, 'tests/pages/modeles/essai.ht_'), 'utf8');
  if (options.classique) page = page.replace(/<dialog[^>]*>/, '').replace('</dialog>', '');
  const valeurs = {
    JSUtilities: hp7('hp7utilities.js_'), JSShowMessage: hp7('hp7showmessage.js_'), JSButtons: hp7('hp7buttons.js_'),
    JSSendResults: hp7('hp7sendresults.js_'), JSScorm_1_2: hp7('scorm_1_2.js_'),
    JSTimer: hp7('hp7timer.js_').replace(/\[intSeconds\]/g, String(secondes ?? 60)),
    StyleSheet: hp7('hp7.cs_'),
    PlainTitle: titre, ExerciseTitle: titre, ExerciseSubtitle: 'Questions', Instructions: 'Choisissez la bonne réponse.',
    ReadingText: '', DublinCoreMetadata: '',
    FontFace: 'Geneva,Arial,sans-serif', FontSize: 'medium', PageBGColor: '#FFFFFF', TitleColor: '#000066',
    ExBGColor: '#F7F7F7', TextColor: '#000000', LinkColor: '#008000', VLinkColor: '#ffd5d5', NavBarColor: '#008000',
    NavTextColor: '#ffffff', NavLightColor: '#59ac59', NavShadeColor: '#005300', FuncLightColor: '#59ac59', FuncShadeColor: '#005300',
    GraphicURL: '', OKCaption: 'OK', CheckCaption: 'Vérifier', HintCaption: 'Indice', YourScoreIs: 'Votre score est de',
    CorrectIndicator: '&#x2714;', IncorrectIndicator: '&#x2718;', ExerciseCompleted: 'Bravo !',
    FormMailURL: corpsJs(options.envoi || ''), EMail: corpsJs(options.email || 'prof@ecole.example'), NamePlease: '',
    EscapedExerciseTitle: corpsJs(titre.replace(/"/g, '&quot;')),
    TopNavBar: navbar('TopNavBar', options), BottomNavBar: navbar('BottomNavBar', options),
    FinishCaption: 'Terminer',
    FinishWarning: corpsJs(options.avertissement ?? 'Il reste [n] question(s). Cliquez encore sur Terminer pour finir.'),
  };
  const drapeaux = {
    Timer: secondes !== undefined, Reading: false, NavButtons: true, PreloadImages: false, ExerciseSubtitle: true,
    Finish: options.finish !== false, SendResults: !!options.envoi, 'Scorm1.2': !!options.scorm,
  };
  page = resoudre(page, drapeaux, valeurs);
  page = page.replace('<script src="player4.js"></script>', '<script>\n' + lireModele('moteur/templates', 'player4.js') + '\n</script>');
  return habiller(page, { 'page-look': options.look ?? 'tuiles' });
}
