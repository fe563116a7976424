// Builds the runtime test page: the skeleton tests/pages/modeles/essai.ht_ filled
// with the shared template parts and the common values of the page generators'
// shared frame (`valeursCadre`), then given its page look.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lire, resoudre, configGlobale, valeursCadre } from '../../moteur/gabarits.mjs';
import { integrerPlayer } from '../../moteur/registre.mjs';
import { habiller } from '../../moteur/habillages.mjs';

export const RACINE = fileURLToPath(new URL('../..', import.meta.url));
const HP7 = '/moteur/templates-hp7';

// options: secondes (timer on when set), finish (default on), envoi (form-mail address: sending on),
// scorm, habillage, titre, avertissement (finish warning), classique (no feedback dialog),
// g (more global settings: contents-url, include-contents, include-next-ex...), suivant (next-ex-url).
export function pageEssai(options = {}) {
  const titre = options.titre ?? 'Essai "commun" de la page';
  const g = {
    'page-look': options.habillage ?? 'tuiles',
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
    titre,
    minuteur: { actif: options.secondes !== undefined, secondes: options.secondes },
    lecture: { actif: false, titre: '', texte: '' },
    jm: {
      'send-email': options.envoi ? '1' : '0',
      instructions: 'Choisissez la bonne réponse.',
      'finish-caption': 'Terminer',
      'finish-warning': options.avertissement ?? 'Il reste [n] question(s). Cliquez encore sur Terminer pour finir.',
    },
  };
  const { valeurs, drapeaux } = valeursCadre(modele, modele.jm, vue, 'Questions', HP7);
  valeurs.StyleSheet = lire(HP7, 'hp7.cs_');
  drapeaux.Finish = options.finish !== false;
  let page = readFileSync(join(RACINE, 'tests/pages/modeles/essai.ht_'), 'utf8');
  if (options.classique) page = page.replace(/<dialog[^>]*>/, '').replace('</dialog>', '');
  return habiller(integrerPlayer(resoudre(page, drapeaux, valeurs)), g);
}
