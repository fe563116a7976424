// The layout matrix (every look, 390 and 1000 px, light and dark) of these
// page forms, with awkward content.
import { declarerMatrice } from '../outils/mise-en-page.mjs';
import { lignesOutils } from '../outils/mise-en-page-outils.mjs';

declarerMatrice(lignesOutils('jcross-standard', 'jcross-motsmeles', 'jcross-motsmelesdef'));
