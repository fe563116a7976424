// QMix filled by an AI service: one sentence cut into its parts, in order,
// and its other accepted wordings.
import { ErreurIa, nonVide, blanc, texteSur } from '../../moteur/ia/commun.mjs';

const SEGMENTS = 'Le champ "segments" doit contenir au moins 2 chaînes non vides.';
const DEJA_SAISIE = 'Une phrase est déjà saisie : insertion refusée sans remplacement (rien n\'a été modifié).';

const vide = (m) => !(m.segments ?? []).some((s) => !blanc(s)) && (m.alternatives ?? []).length === 0;

export default Object.freeze({
  type: 'jmix',
  messages: [SEGMENTS, DEJA_SAISIE],
  textes: {
    fr: {
      r: [
        '"segments" : la phrase découpée en parties dans le BON ordre ; la concaténation des segments redonne la phrase exacte (les espaces sont leurs propres segments ou attachés aux mots, au choix, mais la concaténation doit être exacte).',
        'Au moins 2 segments. "alternatives" : autres formulations entières acceptées (tableau facultatif).',
      ],
      n: 'Nombre de parties : ',
      t: 'phrase à remettre en ordre (JMix), découpée en segments.',
    },
    en: {
      r: [
        '"segments": the sentence cut into parts in the RIGHT order; joining the segments gives back the exact sentence (spaces are segments of their own or attached to words, as you like, but the joined text must be exact).',
        'At least 2 segments. "alternatives": other whole accepted wordings (optional array).',
      ],
      n: 'Number of parts: ',
      t: 'sentence to put back in order (JMix), cut into segments.',
    },
    es: {
      r: [
        '"segments": la frase dividida en partes en el orden CORRECTO; la concatenación de los segmentos devuelve la frase exacta (los espacios son segmentos propios o van unidos a las palabras, a elegir, pero la concatenación debe ser exacta).',
        'Al menos 2 segmentos. "alternatives": otras formulaciones completas aceptadas (array opcional).',
      ],
      n: 'Número de partes: ',
      t: 'frase para ordenar (JMix), dividida en segmentos.',
    },
    de: {
      r: [
        '"segments": der Satz in Teile zerlegt, in der RICHTIGEN Reihenfolge; aneinandergefügt ergeben die Segmente genau den Satz (Leerzeichen sind eigene Segmente oder hängen an den Wörtern, nach Wahl, aber das Aneinanderfügen muss genau stimmen).',
        'Mindestens 2 Segmente. "alternatives": andere vollständige akzeptierte Formulierungen (optionales Array).',
      ],
      n: 'Anzahl der Teile: ',
      t: 'Satz zum Ordnen (JMix), in Segmente zerlegt.',
    },
    it: {
      r: [
        '"segments": la frase divisa in parti nell\'ordine GIUSTO; la concatenazione dei segmenti ridà la frase esatta (gli spazi sono segmenti a sé o attaccati alle parole, a scelta, ma la concatenazione deve essere esatta).',
        'Almeno 2 segmenti. "alternatives": altre formulazioni intere accettate (array facoltativo).',
      ],
      n: 'Numero di parti: ',
      t: 'frase da rimettere in ordine (JMix), divisa in segmenti.',
    },
    pt: {
      r: [
        '"segments": a frase dividida em partes pela ordem CERTA; a concatenação dos segmentos devolve a frase exata (os espaços são segmentos próprios ou ficam ligados às palavras, à escolha, mas a concatenação tem de ser exata).',
        'Pelo menos 2 segmentos. "alternatives": outras formulações inteiras aceites (array opcional).',
      ],
      n: 'Número de partes: ',
      t: 'frase para pôr por ordem (JMix), dividida em segmentos.',
    },
    nl: {
      r: [
        '"segments": de zin opgedeeld in delen in de JUISTE volgorde; de segmenten aan elkaar geven precies de zin (spaties zijn eigen segmenten of hangen aan de woorden, naar keuze, maar het geheel moet precies kloppen).',
        'Minstens 2 segmenten. "alternatives": andere volledige geaccepteerde formuleringen (optionele array).',
      ],
      n: 'Aantal delen: ',
      t: 'zin om in de juiste volgorde te zetten (JMix), opgedeeld in segmenten.',
    },
  },
  ph: {
    fr: { phraseAlt: 'phrase entière alternative' },
    en: { phraseAlt: 'alternative whole sentence' },
    es: { phraseAlt: 'frase completa alternativa' },
    de: { phraseAlt: 'alternativer ganzer Satz' },
    it: { phraseAlt: 'frase intera alternativa' },
    pt: { phraseAlt: 'frase inteira alternativa' },
    nl: { phraseAlt: 'alternatieve volledige zin' },
  },
  schema: (ph) => [
    '{',
    '  "segments": ["string", ...],',
    `  "alternatives": ["${ph.phraseAlt}", ...]`,
    '}',
  ].join('\n'),

  depuisObjet(o) {
    const { segments } = o;
    if (!Array.isArray(segments) || segments.length < 2 || !segments.every(nonVide)) {
      throw new ErreurIa(SEGMENTS);
    }
    const alternatives = Array.isArray(o.alternatives) ? o.alternatives.filter(nonVide).map((a) => texteSur(a.trim())) : [];
    // (the segments as received, their spaces kept)
    return { segments: segments.map(texteSur), alternatives };
  },

  vide,

  async appliquer(m, { segments, alternatives }, remplacer) {
    if (!remplacer && !vide(m)) {
      throw new ErreurIa(DEJA_SAISIE);
    }
    Object.assign(m, { segments, alternatives });
    return { ajoutes: segments.length, remplace: remplacer };
  },
});
