// The student's main path on every page form, in chromium.
import { declarerMoteur } from '../outils/eleve-moteurs.mjs';

declarerMoteur('chromium');
