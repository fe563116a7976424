// Command-line entry to the engine, for tests and checks:
//   node tests/outils/moteur.mjs lire FICHIER
//       prints {"type": KEY, "modele": MODEL}, or {"erreur": TEXT} and exit 1
//   node tests/outils/moteur.mjs ecrire KEY MODELE.json SORTIE
//       writes the file that the type's writer gives for the model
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
  if (commande === 'lire' && args.length === 1) {
    try {
      process.stdout.write(JSON.stringify(lireFichier(args[0]), null, 2) + '\n');
    } catch (e) {
      process.stdout.write(JSON.stringify({ erreur: e?.message ?? String(e) }) + '\n');
      process.exitCode = 1;
    }
    return;
  }
  if (commande === 'ecrire' && args.length === 3) {
    const [type, cheminModele, sortie] = args;
    const modele = JSON.parse(readFileSync(cheminModele, 'utf8'));
    if (type === 'cfg') {
      writeFileSync(sortie, octetsLatin1(Defauts.texteCfg(modele)));
      return;
    }
    if (!TYPES[type]) throw new Error(`type inconnu : ${type}`);
    writeFileSync(sortie, ecrireOctets(type, modele));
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
  process.stderr.write('usage : moteur.mjs lire FICHIER | ecrire TYPE MODELE.json SORTIE | page FICHIER SORTIE.htm [FICHIER SORTIE.htm...]\n');
  process.exitCode = 2;
}

try {
  await principal(process.argv.slice(2));
} catch (e) {
  process.stderr.write(`${e?.message ?? e}\n`);
  process.exitCode = 1;
}
