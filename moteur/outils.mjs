// The tools' registry entries by type key (modeleVide, lire, ecrire,
// genererHtm; imageJmm for jmm), as the tool modules publish them. The frame in registre.mjs completes and publishes them.
import { ENTREES } from './types/index.mjs';

export const OUTILS = ENTREES;
