// A small seeded generator (mulberry32), so that the tests that draw hostile
// content feed the same files at every run; and the mutation of a file's
// bytes those tests draw with it.
import { Buffer } from 'node:buffer';

export function generateur(graine) {
  let a = graine >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/**
 * The bytes of a file damaged in one of six ways drawn from `alea`: cut
 * short, a few bytes changed, one of `morceaux` (texts) put in, a range taken
 * out, a range doubled, or the two halves swapped.
 */
export function muter(octets, alea, morceaux) {
  const n = octets.length;
  const pos = () => Math.floor(alea() * (n + 1));
  const choix = Math.floor(alea() * 6);
  if (choix === 0) return octets.subarray(0, pos());
  if (choix === 1) {
    const copie = Buffer.from(octets);
    for (let k = 1 + Math.floor(alea() * 8); k > 0 && n; k -= 1) copie[Math.floor(alea() * n)] = Math.floor(alea() * 256);
    return copie;
  }
  if (choix === 2) {
    const p = pos();
    const morceau = Buffer.from(morceaux[Math.floor(alea() * morceaux.length)], 'utf8');
    return Buffer.concat([octets.subarray(0, p), morceau, octets.subarray(p)]);
  }
  if (choix === 3) {
    const a = pos(); const b = Math.min(n, a + Math.floor(alea() * 200));
    return Buffer.concat([octets.subarray(0, a), octets.subarray(b)]);
  }
  if (choix === 4) {
    const a = pos(); const b = Math.min(n, a + Math.floor(alea() * 300));
    return Buffer.concat([octets.subarray(0, b), octets.subarray(a, b), octets.subarray(b)]);
  }
  const a = pos(); const b = pos();
  return Buffer.concat([octets.subarray(Math.min(a, b)), octets.subarray(0, Math.min(a, b))]);
}
