// The XML reader of the engine: the DOM parser that reads exercise and
// settings files. Under node it is the package itself, ready at once. The
// front-end build replaces this module in the pages' bridge (see
// construire.mjs): the pages fetch the parser from its own script the first
// time they read a file (lecteur-xml-differe.mjs); the same names are
// exported. This module is also that script's entry (installerLecteurXml).
import { DOMParser } from '@xmldom/xmldom';
import { GLOBAL_LECTEUR_XML, LecteurXmlAbsent } from './lecteur-xml-differe.mjs';

export { DOMParser, LecteurXmlAbsent };

/** Resolves once the parser can be used: at once here. */
export async function chargerLecteurXml() {}

/** Whether the parser can be used without waiting: always here. */
export const lecteurXmlPret = () => true;

/** The reader's own script: hands the parser to the bridge of the page. */
export function installerLecteurXml(fenetre) {
  fenetre[GLOBAL_LECTEUR_XML] = { DOMParser };
}
