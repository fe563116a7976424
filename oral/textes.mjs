// The speech practice's sentence for a page on which the student can only
// listen, in each language of the student pages: the QSpeak page says it in
// its own language when the program that made it has no speech recogniser,
// or when the recogniser cannot run there.

/** The English sentence, the page's own default. */
export const PAROLE_INDISPONIBLE_EN = 'Speaking practice is not available on this page.';

/**
 * The page's sentence in a browser with no voice to read the sentences, in
 * English (its other languages are among the students' texts,
 * moteur/textes-eleves.json, key "jspeak-no-voice").
 */
export const SANS_VOIX_EN = 'This browser has no voice to read the sentences.';

/** "Speaking practice is not available on this page.", by language code. */
export const PAROLE_INDISPONIBLE = /* @__PURE__ */ Object.freeze({
  af: 'Praatoefening is nie op hierdie bladsy beskikbaar nie.',
  ca: 'La pràctica oral no està disponible en aquesta pàgina.',
  da: 'Taleøvelse er ikke tilgængelig på denne side.',
  de: 'Sprechübungen sind auf dieser Seite nicht verfügbar.',
  et: 'Rääkimisharjutus ei ole sellel lehel saadaval.',
  en: PAROLE_INDISPONIBLE_EN,
  es: 'La práctica oral no está disponible en esta página.',
  eu: 'Ahozko praktika ez dago erabilgarri orri honetan.',
  fr: 'L’entraînement à l’oral n’est pas disponible sur cette page.',
  ga: 'Níl cleachtadh labhartha ar fáil ar an leathanach seo.',
  hr: 'Vježba govora nije dostupna na ovoj stranici.',
  it: 'La pratica orale non è disponibile in questa pagina.',
  hu: 'A beszédgyakorlás ezen az oldalon nem érhető el.',
  nl: 'Spreekoefeningen zijn niet beschikbaar op deze pagina.',
  nb: 'Taleøving er ikke tilgjengelig på denne siden.',
  pt: 'A prática oral não está disponível nesta página.',
  'pt-BR': 'A prática oral não está disponível nesta página.',
  sq: 'Ushtrimi i të folurit nuk është i disponueshëm në këtë faqe.',
  sl: 'Vaja govorjenja na tej strani ni na voljo.',
  fi: 'Puhumisharjoitus ei ole käytettävissä tällä sivulla.',
  sv: 'Talövning är inte tillgänglig på den här sidan.',
  tr: 'Konuşma alıştırması bu sayfada kullanılamıyor.',
  el: 'Η εξάσκηση στην ομιλία δεν είναι διαθέσιμη σε αυτή τη σελίδα.',
  ar: 'التدرّب على الكلام غير متاح في هذه الصفحة.',
  ko: '이 페이지에서는 말하기 연습을 사용할 수 없습니다.',
});
