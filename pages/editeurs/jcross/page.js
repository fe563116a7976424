// The module of the QCross editor page (editeur-jcross.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
