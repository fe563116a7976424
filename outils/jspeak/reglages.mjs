// The QSpeak settings (`jsk`) of a new exercise: every key with its default.
// No dependency: the engine and the QSpeak editor share it.
export function reglagesVides() {
  return {
    instructions: 'Listen to each word or sentence, then repeat it.',
    niveau: 'normale',
    essais: '3',
    seuil: '85',
    texte: 'visible',
    echecs: '2',
    revelation: 'auto',
    envoi: '0',
    moteur: 'local',
    moteurUrl: '',
  };
}
