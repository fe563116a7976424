// A tool whose view forgets its required hook, for the test of the
// contract checked at start: the editor stops with a message that names the
// tool and the hook.
import { demarrerEditeur } from '../../../pages/editeurs/editeur.js';
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';

demarrerEditeur(window, descripteurOutil('jcloze', {
  statut: () => '',
  verifier: () => null,
  monter: () => ({ avantDessin() {} }),
}));
