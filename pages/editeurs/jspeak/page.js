// The module of the QSpeak editor page (editeur-jspeak.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
