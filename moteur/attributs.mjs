// The attribute values of the markup that exercise texts and pages carry.
// No dependency: the editor pages and the engine share it.

/** A text as an attribute value between double quotes: "&", '"', "<" and ">" as entities. */
export function attr(texte) {
  return String(texte ?? '')
    .replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}
