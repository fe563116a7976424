// The module of the QCross editor page (editeur-jcross.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../../../pages/editeurs/editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
