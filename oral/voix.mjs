// The system voice: a sentence spoken in English, and silence.

/** The first English voice of the list ("en-GB", "en_US"...), or none. */
export function voixAnglaise(voix) {
  return (voix || []).find((v) => /^en[-_]/i.test(String(v.lang ?? ''))) ?? null;
}

/** `lire` and `arreterLecture` over a window's speech synthesis; both do nothing without it. */
export function creerVoix(fenetre) {
  const synthese = () => fenetre.speechSynthesis ?? null;
  return {
    lire(texte) {
      const s = synthese();
      if (!s || typeof fenetre.SpeechSynthesisUtterance !== 'function') return;
      s.cancel();
      const u = new fenetre.SpeechSynthesisUtterance(String(texte));
      u.lang = 'en-GB';
      u.rate = 0.9;
      const v = voixAnglaise(s.getVoices?.());
      if (v) u.voice = v;
      s.speak(u);
    },
    arreterLecture() {
      synthese()?.cancel();
    },
  };
}
