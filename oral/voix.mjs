// The system voice: a sentence spoken in English, and silence; and whether
// the browser has a voice to speak with at all.

/** The first English voice of the list ("en-GB", "en_US"...), or none. */
export function voixAnglaise(voix) {
  return (voix || []).find((v) => /^en[-_]/i.test(String(v.lang ?? ''))) ?? null;
}

/**
 * `lire`, `arreterLecture` and `veillerVoix` over a window's speech
 * synthesis; the first two do nothing without it.
 *
 * Whether there is a voice: a browser may fill its voice list a moment
 * after the page opens (Chromium) and tell it by `voiceschanged`, or never
 * tell (Firefox, whose sentence then waits for ever, neither started nor
 * failed). So there is none when the window has no speech synthesis, when
 * `voiceschanged` comes with an empty list, or when a sentence asked for
 * while the list is empty fails, or has not started `ATTENTE_VOIX_MS`
 * later with the list still empty; there is one as soon as the list has
 * voices at the start or at a `voiceschanged`, or a sentence starts. (A
 * sentence asked for before a browser has filled its list is spoken once it
 * has: no cause to show the hidden sentences in the meantime.)
 */
export const ATTENTE_VOIX_MS = 1500;

export function creerVoix(fenetre) {
  const synthese = () => fenetre.speechSynthesis ?? null;
  const parlable = () => !!synthese() && typeof fenetre.SpeechSynthesisUtterance === 'function';
  const liste = () => {
    try {
      return synthese()?.getVoices?.() ?? [];
    } catch {
      return [];
    }
  };
  // null until known; each change told to every watcher
  let voix = null;
  const veilleurs = [];
  const dire = (v) => {
    if (v === voix) return;
    voix = v;
    for (const f of veilleurs) f(v);
  };
  let veille = false;
  function veiller() {
    if (veille) return;
    veille = true;
    if (!parlable()) {
      dire(false);
      return;
    }
    if (liste().length) dire(true);
    synthese().addEventListener?.('voiceschanged', () => dire(liste().length > 0));
  }
  // the sentence being spoken, held so that its events come (Chromium may lose those of a dropped one)
  let enCours = null;
  return {
    lire(texte) {
      if (!parlable()) {
        dire(false);
        return;
      }
      const s = synthese();
      s.cancel();
      const u = new fenetre.SpeechSynthesisUtterance(String(texte));
      u.lang = 'en-GB';
      u.rate = 0.9;
      const voixListe = liste();
      const v = voixAnglaise(voixListe);
      if (v) u.voice = v;
      let attente = null;
      u.addEventListener?.('start', () => {
        fenetre.clearTimeout(attente);
        dire(true);
      });
      enCours = u;
      if (!voixListe.length) {
        // a sentence cancelled by the next one is no failure
        u.addEventListener?.('error', (e) => {
          if (e?.error === 'canceled' || e?.error === 'interrupted') return;
          fenetre.clearTimeout(attente);
          if (!liste().length) dire(false);
        });
        attente = fenetre.setTimeout(() => {
          if (enCours === u && !liste().length) dire(false);
        }, ATTENTE_VOIX_MS);
      }
      s.speak(u);
    },
    arreterLecture() {
      synthese()?.cancel();
      enCours = null;
    },
    /** `rappel(true | false)` now when known, then at each change: whether the browser has a voice. */
    veillerVoix(rappel) {
      veiller();
      veilleurs.push(rappel);
      if (voix !== null) rappel(voix);
    },
  };
}
