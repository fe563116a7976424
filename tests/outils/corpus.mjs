// Lays out the generated files of the conformance corpus: the bytes of our
// own cases, written from their hand-written models, and the rewritten bytes
// of the foreign cases. Run after a deliberate change of the writers or of
// the shipped defaults, then review the difference before committing it.
//   node tests/outils/corpus.mjs
import { writeFileSync, rmSync, existsSync } from 'node:fs';
import { TYPES } from '../../moteur/registre.mjs';
import { tousLesCas, modeleAttendu, ecrireOctets, NOTRES } from '../formats/corpus.mjs';

for (const c of tousLesCas()) {
  if (c.attendu.$erreur || c.attendu.$erreurDe) continue;
  if (NOTRES.has(c.nom)) {
    writeFileSync(c.fichier, ecrireOctets(c.type, modeleAttendu(c)));
    continue;
  }
  const sortie = ecrireOctets(c.type, TYPES[c.type].lire(c.octets));
  if (Buffer.compare(sortie, c.octets) === 0) {
    if (existsSync(c.cheminReecrit)) rmSync(c.cheminReecrit);
  } else {
    writeFileSync(c.cheminReecrit, sortie);
  }
}
