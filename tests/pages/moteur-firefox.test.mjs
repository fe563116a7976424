// The student's main path on every page form, in firefox.
import { declarerMoteur } from '../outils/eleve-moteurs.mjs';

declarerMoteur('firefox');
