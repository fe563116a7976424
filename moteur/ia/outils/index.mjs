// The tools that an AI service can fill, in the order the dialog and the
// prompts know them; each module holds its prompt texts in the seven
// languages, its answer schema, its check and its merge.
import qquiz from './qquiz.mjs';
import qcloze from './qcloze.mjs';
import qmatch from './qmatch.mjs';
import qcross from './qcross.mjs';
import qmix from './qmix.mjs';
import qline from './qline.mjs';

export const OUTILS_IA = Object.freeze([qquiz, qcloze, qmatch, qcross, qmix, qline]);
