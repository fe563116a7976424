// Entry of the engine's page bundle: runs the start steps and, in the
// program's own windows (where the native bridge's page global exists),
// publishes window.qbMoteur.
import { demarrerMoteur, objetMoteur } from './index.mjs';

// The page global through which the desktop host exposes the native bridge.
export const GLOBAL_PONT = '__QB_NATIF';

demarrerMoteur(globalThis);
if (globalThis[GLOBAL_PONT]) globalThis.qbMoteur = objetMoteur();
