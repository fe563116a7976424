// The module of the QVrai editor page (editeur-jvrai.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../../../pages/editeurs/editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
