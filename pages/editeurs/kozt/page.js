// The module of the unit window's page (editeur-kozt.html): the icons and
// the editors' shell around the page's markup, then the window itself. The
// window does not use the exercise editor core.
import { installerIcones } from '../../interface/icones.js';
import { installerCoque } from '../coque/coque.js';
import { typeCatalogue } from '../../../moteur/catalogue.mjs';
import { demarrerKozt } from './fenetre.js';

const outil = typeCatalogue('kozt');
installerIcones(window);
installerCoque(window, outil);
demarrerKozt(window, outil);
