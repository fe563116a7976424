// What the pages fetch the first time they need it (the rest of the template
// store, the XML reader): one fetch shared by the calls made meanwhile; a
// failure is told in French and the next call tries again.

/**
 * `charger()` fetches and answers the part; `quoi` names it in the failure
 * text ("Les modèles de page"). Answers the function to call before each use.
 */
export function chargementUnique(charger, quoi) {
  let promesse = null;
  return () => {
    promesse ??= Promise.resolve().then(charger).catch((e) => {
      // a later call tries again
      promesse = null;
      throw new Error(`${quoi} n'ont pas pu être chargés : ${e?.message ?? e}`);
    });
    return promesse;
  };
}
