// The student's main path on every page form, in webkit.
import { declarerMoteur } from '../outils/eleve-moteurs.mjs';

declarerMoteur('webkit');
