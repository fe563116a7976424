// The program's version, from the one place that holds the program's identity.
import { VERSION } from '../moteur/application.mjs';

export const VERSION_PROGRAMME = typeof VERSION === 'string' ? VERSION : '';
