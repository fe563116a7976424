// Test helpers of the speech practice: spoken WAV files made with espeak-ng
// and sox, a Chromium whose fake microphone plays one of them, the folder of
// the stand-in recogniser, and a one-node ONNX model.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancerNavigateur, RACINE } from '../outils/navigateur.mjs';

/**
 * The folder of the speech model the build was given (QB_MODELE_ORAL in its
 * CMake cache), or null: the build as shipped carries none.
 */
export function modeleDuBuild() {
  const cache = join(RACINE, process.env.BUILD || 'build', 'CMakeCache.txt');
  if (!existsSync(cache)) return null;
  const ligne = readFileSync(cache, 'utf8').split('\n').find((l) => l.startsWith('QB_MODELE_ORAL:'));
  const valeur = ligne ? ligne.slice(ligne.indexOf('=') + 1).trim() : '';
  return valeur || null;
}

/** The stand-in recogniser's engine folder (its lib/transformers.web.min.js records its calls). */
export const MOTEUR_FACTICE = fileURLToPath(new URL('./moteur-factice/', import.meta.url));

/** Whether espeak-ng and sox are there. */
export function outilsSon() {
  try {
    execFileSync('espeak-ng', ['--version'], { stdio: 'ignore' });
    execFileSync('sox', ['--version'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

/**
 * WAV files in a new folder: `parole` (the sentence spoken, its silences
 * trimmed, after `avant` s of silence and followed by `apres` s of it) and
 * `silence` (`duree` s of silence). Answers the paths and the speech's end
 * in the file, in seconds.
 */
export function fichiersSon({ phrase = 'I get up at seven', avant = 0.5, apres = 6, duree = 10 } = {}) {
  const d = mkdtempSync(join(tmpdir(), 'qb-oral-son-'));
  const brut = join(d, 'brut.wav');
  const net = join(d, 'net.wav');
  const parole = join(d, 'parole.wav');
  const silence = join(d, 'silence.wav');
  execFileSync('espeak-ng', ['-v', 'en-gb', '-s', '150', '-w', brut, phrase]);
  // the speech alone, at the fake device's rate, then padded with silence
  execFileSync('sox', [brut, '-r', '48000', '-c', '1', '-b', '16', net,
    'silence', '1', '0.02', '1%', 'reverse', 'silence', '1', '0.02', '1%', 'reverse']);
  const dureeParole = Number(execFileSync('soxi', ['-D', net]).toString());
  execFileSync('sox', [net, parole, 'pad', String(avant), String(apres)]);
  execFileSync('sox', ['-n', '-r', '48000', '-c', '1', '-b', '16', silence, 'trim', '0', String(duree)]);
  return { dossier: d, parole, silence, finParole: avant + dureeParole, dureeParole };
}

/** Chromium with a fake microphone that plays `wav` once, then silence. */
export function navigateurMicro(wav) {
  return lancerNavigateur([
    '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
    `--use-file-for-fake-audio-capture=${wav}%noloop`, '--autoplay-policy=no-user-gesture-required',
  ]);
}

// ---- a one-node ONNX model (protocol buffers written by hand) ----

function varint(n) {
  const o = [];
  let v = n;
  while (v > 0x7f) {
    o.push((v & 0x7f) | 0x80);
    v = Math.floor(v / 128);
  }
  o.push(v);
  return o;
}
const champ = (numero, genre) => varint(numero * 8 + genre);
const entier = (numero, v) => [...champ(numero, 0), ...varint(v)];
const octets = (numero, b) => [...champ(numero, 2), ...varint(b.length), ...b];
const texte = (numero, t) => octets(numero, [...Buffer.from(t)]);

/** A float tensor's value info: name, one dimension of `n`. */
function valeur(nom, n) {
  const dim = octets(1, entier(1, n));
  const forme = octets(2, dim);
  const tenseur = [...entier(1, 1), ...forme];
  return [...texte(1, nom), ...octets(2, octets(1, tenseur))];
}

/** The model y = -x for x of `n` floats (ONNX, opset 13). */
export function modeleOnnxNeg(n = 3) {
  const noeud = [...texte(1, 'x'), ...texte(2, 'y'), ...texte(3, 'neg'), ...texte(4, 'Neg')];
  const graphe = [...octets(1, noeud), ...texte(2, 'essai'), ...octets(11, valeur('x', n)), ...octets(12, valeur('y', n))];
  return Uint8Array.from([...entier(1, 8), ...texte(2, 'quillamberton-essai'), ...octets(7, graphe), ...octets(8, entier(2, 13))]);
}
