// The program's version, from the one place that holds it.
import paquet from '../package.json' with { type: 'json' };

export const VERSION_PROGRAMME = typeof paquet?.version === 'string' ? paquet.version : '';
