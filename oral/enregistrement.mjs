// Recording the microphone until the speaker falls silent, then the
// recording as 16 kHz mono samples for the recogniser.

/** The silence rules: the analysis tick, the sound threshold, the pause that ends speech, the longest recording. */
export const PAS_MS = 100;
export const SEUIL_SON = 12;
export const SILENCE_MS = 1200;
export const DUREE_MAX_MS = 8000;
export const FREQUENCE = 16000;

/** The largest distance of a byte time-domain value from 128 (silence). */
export function ecartMax(valeurs) {
  let max = 0;
  for (const v of valeurs) max = Math.max(max, Math.abs(v - 128));
  return max;
}

/**
 * One tick of the silence watch over `etat` {debut, dernierSon, parle}:
 * notes the sound, then answers whether the recording ends.
 */
export function tic(etat, ecart, maintenant, arret) {
  if (ecart > SEUIL_SON) {
    etat.parle = true;
    etat.dernierSon = maintenant;
  }
  return (etat.parle && maintenant - etat.dernierSon > SILENCE_MS)
    || maintenant - etat.debut > DUREE_MAX_MS
    || !!arret?.demande;
}

/** `enregistrer(arret)` over a window's media capture, media recorder and audio contexts. */
export function creerEnregistreur(fenetre) {
  const maintenant = () => fenetre.Date.now();
  return async function enregistrer(arret) {
    const flux = await fenetre.navigator.mediaDevices.getUserMedia({ audio: true });
    let contexte = null;
    let morceaux;
    try {
      const enregistreur = new fenetre.MediaRecorder(flux);
      morceaux = [];
      enregistreur.addEventListener('dataavailable', (e) => {
        if (e.data && e.data.size) morceaux.push(e.data);
      });
      const arrete = new Promise((resolu) => enregistreur.addEventListener('stop', resolu, { once: true }));
      enregistreur.start();
      contexte = new fenetre.AudioContext();
      const analyseur = contexte.createAnalyser();
      contexte.createMediaStreamSource(flux).connect(analyseur);
      const valeurs = new Uint8Array(analyseur.fftSize);
      const debut = maintenant();
      const etat = { debut, dernierSon: debut, parle: false };
      await new Promise((fini) => {
        const minuterie = fenetre.setInterval(() => {
          analyseur.getByteTimeDomainData(valeurs);
          if (tic(etat, ecartMax(valeurs), maintenant(), arret)) {
            fenetre.clearInterval(minuterie);
            fini();
          }
        }, PAS_MS);
      });
      enregistreur.stop();
      await arrete;
    } finally {
      for (const piste of flux.getTracks()) piste.stop();
      if (contexte) await contexte.close().catch(() => {});
    }
    const octets = await new fenetre.Blob(morceaux).arrayBuffer();
    // A recorder stopped before its first data (a busy machine) gave nothing:
    // nothing was heard (an empty buffer never settles in some decoders).
    if (octets.byteLength === 0) return new Float32Array(0);
    const decodeur = new fenetre.AudioContext({ sampleRate: FREQUENCE });
    try {
      const audio = await decodeur.decodeAudioData(octets);
      return audio.getChannelData(0);
    } finally {
      await decodeur.close().catch(() => {});
    }
  };
}
