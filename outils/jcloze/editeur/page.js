// The module of the QCloze editor page (editeur-jcloze.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../../../pages/editeurs/editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
