// Any text as the value of a double-quoted HTML attribute: "&", '"', "<"
// and ">" as entities. No dependency: the engine's pages and the editors'
// Insert commands share it.
export function echapperAttribut(t) {
  return String(t ?? '').replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}
