// The layout matrix (every look, 390 and 1000 px, light and dark) of these
// page forms, with awkward content.
import { declarerMatrice } from '../outils/mise-en-page.mjs';

declarerMatrice(['jmem', 'cartes', 'cartes-sons']);
