// Attribute values and addresses, shared by the engine's pages and the
// editors' Insert commands (no dependency).

// Any text as the value of a double-quoted HTML attribute: "&", '"', "<"
// and ">" as entities.
export function echapperAttribut(t) {
  return String(t ?? '').replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// An address that a page may follow or post to: a relative address, or an
// http, https or file one. Any other scheme (javascript:, data:,
// vbscript:...) gives an empty text. The browser ignores tabs and line
// breaks in an address and blanks around it; so does the check.
export function adresseSure(adresse) {
  const a = String(adresse ?? '').replace(/[\t\n\r]/g, '').replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
  const schema = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(a);
  return !schema || /^(https?|file)$/i.test(schema[1]) ? a : '';
}
