// Command-line entry to the engine, for tests and checks:
//   node tests/outils/moteur.mjs lire FICHIER [FICHIER...]
//       prints {"type": KEY, "modele": MODEL}, or {"erreur": TEXT} and exit 1;
//       for several files, the list of those answers (exit 1 if one is an error)
//   node tests/outils/moteur.mjs ecrire KEY MODELE.json SORTIE [KEY MODELE.json SORTIE...]
//       writes the file that the type's writer gives for the model, for
//       each triple
//   node tests/outils/moteur.mjs page FICHIER SORTIE.htm [FICHIER SORTIE.htm...]
//       writes the student page of each exercise as the program makes it
//       (page look and audio player included; tools whose pages exist; a
//       program that carries the speech recogniser); several pairs in one
//       run load the engine once
// KEY is a type key of the registry, or cfg for a settings file.
// The engine is the one the program's pages load, reached as the bridge
// reaches it.
import { readFileSync, writeFileSync } from 'node:fs';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { accesMoteur } from '../../pages/pont/moteur-acces.js';
import { octetsLatin1 } from '../../moteur/communs.mjs';
import { ecrireOctets } from '../formats/corpus.mjs';

const { TYPES, typeDuFichier, Defauts, fs: fsVirtuel } = moteurPages;

function lireFichier(chemin) {
  const octets = readFileSync(chemin);
  if (/\.cfg$/i.test(chemin)) {
    fsVirtuel.writeFileSync('/tmp/cli.cfg', octets);
    return { type: 'cfg', modele: Defauts.lireCfg('/tmp/cli.cfg') };
  }
  const type = typeDuFichier(chemin, octets);
  if (!type || !TYPES[type]) throw new Error(`type de fichier inconnu : ${chemin}`);
  return { type, modele: TYPES[type].lire(octets) };
}

async function principal([commande, ...args]) {
  if (commande === 'lire' && args.length >= 1) {
    const reponses = args.map((chemin) => {
      try {
        return lireFichier(chemin);
      } catch (e) {
        process.exitCode = 1;
        return { erreur: e?.message ?? String(e) };
      }
    });
    const [seule] = reponses;
    if (args.length > 1) process.stdout.write(`${JSON.stringify(reponses, null, 2)}\n`);
    else process.stdout.write(`${'erreur' in seule ? JSON.stringify(seule) : JSON.stringify(seule, null, 2)}\n`);
    return;
  }
  if (commande === 'ecrire' && args.length >= 3 && args.length % 3 === 0) {
    for (let i = 0; i < args.length; i += 3) {
      const [type, cheminModele, sortie] = args.slice(i, i + 3);
      const modele = JSON.parse(readFileSync(cheminModele, 'utf8'));
      if (type === 'cfg') {
        writeFileSync(sortie, octetsLatin1(Defauts.texteCfg(modele)));
        continue;
      }
      if (!TYPES[type]) throw new Error(`type inconnu : ${type}`);
      writeFileSync(sortie, ecrireOctets(type, modele));
    }
    return;
  }
  if (commande === 'page' && args.length >= 2 && args.length % 2 === 0) {
    const moteur = accesMoteur(moteurPages);
    for (let i = 0; i < args.length; i += 2) {
      const { type, modele } = lireFichier(args[i]);
      writeFileSync(args[i + 1], await moteur.pageDe(type, modele), 'utf8');
    }
    return;
  }
  process.stderr.write('usage : moteur.mjs lire FICHIER [FICHIER...] | ecrire TYPE MODELE.json SORTIE [TYPE MODELE.json SORTIE...] | page FICHIER SORTIE.htm [FICHIER SORTIE.htm...]\n');
  process.exitCode = 2;
}

try {
  await principal(process.argv.slice(2));
} catch (e) {
  process.stderr.write(`${e?.message ?? e}\n`);
  process.exitCode = 1;
}
