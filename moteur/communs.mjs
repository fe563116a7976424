// The engine's common functions: decoding, XML reading, escaping (encodages),
// template lookup, resolution and the common page values (gabarits).
export * from './encodages.mjs';
export * from './gabarits.mjs';
