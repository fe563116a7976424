// The module of the QQuiz editor page (editeur-jquiz.html): the editor
// started with the tool's descriptor.
import { demarrerEditeur } from '../editeur.js';
import descripteur from './descripteur.js';

demarrerEditeur(window, descripteur);
