// The student messages that the unit window offers by language: each
// language's name in its list, its start button caption and its messages
// (the keys of the unit's `textes`: the ten of the pages and the question
// that asks the student's name). The English ones are the
// unit's own defaults, taken from a new unit (`anglais`: its options).

const AUTRES = Object.freeze({
  fr: {
    nom: 'Français',
    commencer: 'Commencer',
    textes: {
      dejaFait: 'Tu as déjà fait cet exercice.',
      dejaCommence: 'Tu as déjà commencé cet exercice. Un seul essai est autorisé.',
      unSeulEssai: 'Un seul essai : si tu quittes cette page avant la fin, tu ne pourras pas recommencer.',
      nonTermine: 'pas terminé',
      retour: 'Sommaire',
      code: 'Code enseignant :',
      raz: 'Effacer (enseignant)',
      envoyer: 'Envoyer mes résultats',
      envoye: 'Résultats envoyés',
      nonEnvoye: 'Résultats non envoyés (pas de connexion Internet ?)',
      nomSVP: 'Écris ton nom :',
    },
  },
  de: {
    nom: 'Deutsch',
    commencer: 'Start',
    textes: {
      dejaFait: 'Du hast diese Übung schon gemacht.',
      dejaCommence: 'Du hast diese Übung schon begonnen. Es ist nur ein Versuch erlaubt.',
      unSeulEssai: 'Nur ein Versuch: Wenn du diese Seite vor dem Ende verlässt, kannst du nicht neu anfangen.',
      nonTermine: 'nicht beendet',
      retour: 'Inhaltsverzeichnis',
      code: 'Lehrer-Code:',
      raz: 'Zurücksetzen (Lehrer)',
      envoyer: 'Meine Ergebnisse senden',
      envoye: 'Ergebnisse gesendet',
      nonEnvoye: 'Ergebnisse nicht gesendet (keine Internetverbindung?)',
      nomSVP: 'Gib deinen Namen ein:',
    },
  },
  es: {
    nom: 'Español',
    commencer: 'Empezar',
    textes: {
      dejaFait: 'Ya has hecho este ejercicio.',
      dejaCommence: 'Ya has empezado este ejercicio. Solo se permite un intento.',
      unSeulEssai: 'Un solo intento: si sales de esta página antes del final, no podrás volver a empezar.',
      nonTermine: 'sin terminar',
      retour: 'Índice',
      code: 'Código del profesor:',
      raz: 'Borrar (profesor)',
      envoyer: 'Enviar mis resultados',
      envoye: 'Resultados enviados',
      nonEnvoye: 'Resultados no enviados (¿sin conexión a Internet?)',
      nomSVP: 'Escribe tu nombre:',
    },
  },
  it: {
    nom: 'Italiano',
    commencer: 'Inizia',
    textes: {
      dejaFait: 'Hai già fatto questo esercizio.',
      dejaCommence: 'Hai già iniziato questo esercizio. È consentito un solo tentativo.',
      unSeulEssai: 'Un solo tentativo: se lasci questa pagina prima della fine, non potrai ricominciare.',
      nonTermine: 'non terminato',
      retour: 'Indice',
      code: 'Codice dell’insegnante:',
      raz: 'Cancella (insegnante)',
      envoyer: 'Invia i miei risultati',
      envoye: 'Risultati inviati',
      nonEnvoye: 'Risultati non inviati (nessuna connessione a Internet?)',
      nomSVP: 'Scrivi il tuo nome:',
    },
  },
  nl: {
    nom: 'Nederlands',
    commencer: 'Beginnen',
    textes: {
      dejaFait: 'Je hebt deze oefening al gedaan.',
      dejaCommence: 'Je bent al aan deze oefening begonnen. Er is maar één poging toegestaan.',
      unSeulEssai: 'Maar één poging: als je deze pagina vóór het einde verlaat, kun je niet opnieuw beginnen.',
      nonTermine: 'niet af',
      retour: 'Inhoud',
      code: 'Code van de leraar:',
      raz: 'Wissen (leraar)',
      envoyer: 'Mijn resultaten versturen',
      envoye: 'Resultaten verstuurd',
      nonEnvoye: 'Resultaten niet verstuurd (geen internetverbinding?)',
      nomSVP: 'Vul je naam in:',
    },
  },
  pt: {
    nom: 'Português',
    commencer: 'Começar',
    textes: {
      dejaFait: 'Já fizeste este exercício.',
      dejaCommence: 'Já começaste este exercício. Só é permitida uma tentativa.',
      unSeulEssai: 'Só uma tentativa: se saíres desta página antes do fim, não poderás recomeçar.',
      nonTermine: 'não terminado',
      retour: 'Índice',
      code: 'Código do professor:',
      raz: 'Apagar (professor)',
      envoyer: 'Enviar os meus resultados',
      envoye: 'Resultados enviados',
      nonEnvoye: 'Resultados não enviados (sem ligação à Internet?)',
      nomSVP: 'Escreve o teu nome:',
    },
  },
});

/**
 * The languages of the list, in their order (en, fr, de, es, it, nl, pt):
 * [code, { nom, commencer, textes }]; English from a new unit's options.
 */
export function languesEleves(anglais) {
  const en = { nom: 'English', commencer: String(anglais?.commencer ?? ''), textes: { ...(anglais?.textes ?? {}) } };
  return [['en', en], ...['fr', 'de', 'es', 'it', 'nl', 'pt'].map((code) => [code, AUTRES[code]])];
}
