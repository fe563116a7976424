// The module of the unit window's page (editeur-kozt.html): the icons and
// the editors' shell around the page's markup, then the window itself,
// given both; its record is the test tools' handle. The window does not use
// the exercise editor core.
import { installerIcones } from '../../../pages/interface/icones.js';
import { installerCoque } from '../../../pages/editeurs/coque/coque.js';
import { exposerSonde } from '../../../pages/editeurs/noyau/fenetre.js';
import { typeCatalogue } from '../../../moteur/catalogue.mjs';
import { demarrerKozt } from './fenetre.js';

const outil = typeCatalogue('kozt');
const icone = installerIcones(window);
const coque = installerCoque(window, outil, { icone });
exposerSonde(window, demarrerKozt(window, outil, { coque, icone }));
