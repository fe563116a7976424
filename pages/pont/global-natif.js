// The one page global through which every page reaches the native side.
//
// The desktop host defines it before any page script runs (a document-start
// script of the top frame only):
//
//   window.__QB_NATIF = {
//     invoke(nom, args) -> Promise   // nom: command name, args: JSON object
//   };                               // (or { core: { invoke } })
//
// `invoke` resolves with the command's JSON answer (null for a cancelled
// dialog) and rejects with the command's French failure text as a plain
// string. Commands without arguments are invoked with no second argument.
// For a window's first page, the first call of a command without arguments
// may be answered at once from what the host gave with the page (the home
// window's recent files).
// Tests install their own stand-in under the same name (tests/outils/).
export const NOM_GLOBAL_NATIF = '__QB_NATIF';
