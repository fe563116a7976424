// The one wrapper that invokes a named native command.
import { NOM_GLOBAL_NATIF } from './global-natif.js';

export const TEXTE_SANS_PONT = 'interface native indisponible';

/**
 * Returns `invoquer(nom, args)` for a window. The native global is looked
 * up at every call; without an invocation function the promise is
 * rejected with an Error whose message ends with " : " and the command name.
 * A native failure rejects with the command's French text, as sent.
 */
export function creerInvoquer(fenetre) {
  return function invoquer(nom, args) {
    const pont = fenetre[NOM_GLOBAL_NATIF] ?? {};
    let invoke = null;
    let cible = pont;
    if (pont.core && typeof pont.core.invoke === 'function') {
      invoke = pont.core.invoke;
      cible = pont.core;
    } else if (typeof pont.invoke === 'function') {
      invoke = pont.invoke;
    }
    if (!invoke) return Promise.reject(new Error(`${TEXTE_SANS_PONT} : ${nom}`));
    return args === undefined ? invoke.call(cible, nom) : invoke.call(cible, nom, args);
  };
}
