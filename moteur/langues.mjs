// Student languages: the texts that students see (captions, messages,
// instructions, subtitles) in 25 languages, taken from the translation
// settings files of the template store and completed by the program's own
// translations of the settings it added.
import { fsVirtuel } from './fs-virtuel.mjs';
import { Defauts as DefautsPage, SECTION_QLINE } from './defauts.mjs';

export const LISTE = Object.freeze([
  ['af', 'Afrikaans'], ['ca', 'Català'], ['da', 'Dansk'], ['de', 'Deutsch'], ['et', 'Eesti'],
  ['en', 'English'], ['es', 'Español'], ['eu', 'Euskara'], ['fr', 'Français'], ['ga', 'Gaeilge'],
  ['hr', 'Hrvatski'], ['it', 'Italiano'], ['hu', 'Magyar'], ['nl', 'Nederlands'], ['nb', 'Norsk bokmål'],
  ['pt', 'Português (Portugal)'], ['pt-BR', 'Português (Brasil)'], ['sq', 'Shqip'], ['sl', 'Slovenščina'],
  ['fi', 'Suomi'], ['sv', 'Svenska'], ['tr', 'Türkçe'], ['el', 'Ελληνικά'], ['ar', 'العربية'], ['ko', '한국어'],
].map((p) => Object.freeze(p)));

export const CONSIGNES = Object.freeze(['instructions', 'exercise-subtitle']);

export const CONSIGNES_ORIGINE = Object.freeze({
  jtl: ['Read the timeline. Put each card in front of its date.', ''],
  jquiz: ['', 'Quiz'],
  jmatch: ['Match the items on the right to the items on the left.', 'Matching exercise'],
  jcloze: ['Fill in all the gaps, then press "Check" to check your answers. Use the "Hint" button to get a free letter if an answer is giving you trouble. You can also click on the "[?]" button to get a clue. Note that you will lose points if you ask for hints or clues!', 'Gap-fill exercise'],
  jmix: ['Put the parts in order to form a sentence. When you think your answer is correct, click on "Check" to check your answer. If you get stuck, click on "Hint" to find out the next correct part.', 'Mixed-up sentence exercise'],
  jcross: ['Complete the crossword, then click on "Check" to check your answer. If you are stuck, you can click on "Hint" to get a free letter. Click on a number in the grid to see the clue or clues for that number.', 'Crossword'],
  jspeak: ['Listen to each word or sentence, then repeat it.', ''],
});

export const AJOUTS = Object.freeze({
  "en": {
    jquiz: { "finish-caption": "Finish", "finish-warning": "[n] question(s) not answered yet: they will count 0. Click again to finish." },
    jcloze: { "finish-caption": "Finish", "finish-warning": "[n] gap(s) not correct yet: they will count 0. Click again to finish.", "mistake-counter-caption": "Mistakes left:" },
    jmatch: { "finish-caption": "Finish", "finish-warning": "The exercise is not finished: what is missing will count 0. Click again to finish.", "solution-caption": "Solution" },
    jcross: { "finish-caption": "Finish", "finish-warning": "The crossword is not finished: missing letters will count 0. Click again to finish." },
    jmix: { "finish-caption": "Finish", "finish-warning": "[n] sentence(s) not done yet: they will count 0. Click again to finish.", "phrase-caption": "Sentence", "next-phrase": "Next sentence!", "finish-warning-one": "The sentence is not finished: only the correct part will count. Click again to finish." },
  },
  "fr": {
    jquiz: { "finish-caption": "Terminer", "finish-warning": "[n] question(s) sans réponse : elles compteront 0. Cliquez encore pour terminer." },
    jcloze: { "finish-caption": "Terminer", "finish-warning": "[n] trou(s) pas encore juste(s) : ils compteront 0. Cliquez encore pour terminer.", "mistake-counter-caption": "Erreurs restantes :" },
    jmatch: { "finish-caption": "Terminer", "finish-warning": "L'exercice n'est pas fini : ce qui manque comptera 0. Cliquez encore pour terminer.", "solution-caption": "Solution" },
    jcross: { "finish-caption": "Terminer", "finish-warning": "La grille n'est pas finie : les lettres manquantes compteront 0. Cliquez encore pour terminer." },
    jmix: { "finish-caption": "Terminer", "finish-warning": "[n] phrase(s) pas encore faite(s) : elles compteront 0. Cliquez encore pour terminer.", "phrase-caption": "Phrase", "next-phrase": "Phrase suivante !", "finish-warning-one": "La phrase n'est pas finie : seule la partie juste comptera. Cliquez encore pour terminer." },
  },
  "es": {
    jquiz: { "finish-caption": "Terminar", "finish-warning": "[n] pregunta(s) sin responder: contarán 0. Haz clic otra vez para terminar." },
    jcloze: { "finish-caption": "Terminar", "finish-warning": "[n] hueco(s) todavía incorrecto(s): contarán 0. Haz clic otra vez para terminar.", "mistake-counter-caption": "Errores restantes:" },
    jmatch: { "finish-caption": "Terminar", "finish-warning": "El ejercicio no está terminado: lo que falta contará 0. Haz clic otra vez para terminar.", "solution-caption": "Solución" },
    jcross: { "finish-caption": "Terminar", "finish-warning": "El crucigrama no está terminado: las letras que faltan contarán 0. Haz clic otra vez para terminar." },
    jmix: { "finish-caption": "Terminar", "finish-warning": "[n] frase(s) sin hacer: contarán 0. Haz clic otra vez para terminar.", "phrase-caption": "Frase", "next-phrase": "¡Frase siguiente!", "finish-warning-one": "La frase no está terminada: solo contará la parte correcta. Haz clic otra vez para terminar." },
  },
  "de": {
    jquiz: { "finish-caption": "Beenden", "finish-warning": "[n] Frage(n) noch nicht beantwortet: Sie zählen 0. Klicke noch einmal, um zu beenden." },
    jcloze: { "finish-caption": "Beenden", "finish-warning": "[n] Lücke(n) noch nicht richtig: Sie zählen 0. Klicke noch einmal, um zu beenden.", "mistake-counter-caption": "Verbleibende Fehler:" },
    jmatch: { "finish-caption": "Beenden", "finish-warning": "Die Übung ist nicht fertig: Was fehlt, zählt 0. Klicke noch einmal, um zu beenden.", "solution-caption": "Lösung" },
    jcross: { "finish-caption": "Beenden", "finish-warning": "Das Kreuzworträtsel ist nicht fertig: Fehlende Buchstaben zählen 0. Klicke noch einmal, um zu beenden." },
    jmix: { "finish-caption": "Beenden", "finish-warning": "[n] Satz/Sätze noch nicht gemacht: Sie zählen 0. Klicke noch einmal, um zu beenden.", "phrase-caption": "Satz", "next-phrase": "Nächster Satz!", "finish-warning-one": "Der Satz ist nicht fertig: Nur der richtige Teil zählt. Klicke noch einmal, um zu beenden." },
  },
  "it": {
    jquiz: { "finish-caption": "Termina", "finish-warning": "[n] domanda/e senza risposta: varranno 0. Clicca di nuovo per terminare." },
    jcloze: { "finish-caption": "Termina", "finish-warning": "[n] spazio/i non ancora corretto/i: varranno 0. Clicca di nuovo per terminare.", "mistake-counter-caption": "Errori rimasti:" },
    jmatch: { "finish-caption": "Termina", "finish-warning": "L'esercizio non è finito: ciò che manca varrà 0. Clicca di nuovo per terminare.", "solution-caption": "Soluzione" },
    jcross: { "finish-caption": "Termina", "finish-warning": "Il cruciverba non è finito: le lettere mancanti varranno 0. Clicca di nuovo per terminare." },
    jmix: { "finish-caption": "Termina", "finish-warning": "[n] frase/i non ancora fatta/e: varranno 0. Clicca di nuovo per terminare.", "phrase-caption": "Frase", "next-phrase": "Frase successiva!", "finish-warning-one": "La frase non è finita: conterà solo la parte corretta. Clicca di nuovo per terminare." },
  },
  "pt": {
    jquiz: { "finish-caption": "Terminar", "finish-warning": "[n] pergunta(s) sem resposta: vão contar 0. Clica outra vez para terminar." },
    jcloze: { "finish-caption": "Terminar", "finish-warning": "[n] espaço(s) ainda incorreto(s): vão contar 0. Clica outra vez para terminar.", "mistake-counter-caption": "Erros restantes:" },
    jmatch: { "finish-caption": "Terminar", "finish-warning": "O exercício não está terminado: o que falta vai contar 0. Clica outra vez para terminar.", "solution-caption": "Solução" },
    jcross: { "finish-caption": "Terminar", "finish-warning": "As palavras cruzadas não estão terminadas: as letras em falta vão contar 0. Clica outra vez para terminar." },
    jmix: { "finish-caption": "Terminar", "finish-warning": "[n] frase(s) ainda por fazer: vão contar 0. Clica outra vez para terminar.", "phrase-caption": "Frase", "next-phrase": "Frase seguinte!", "finish-warning-one": "A frase não está terminada: só a parte certa vai contar. Clica outra vez para terminar." },
  },
  "pt-BR": {
    jquiz: { "finish-caption": "Terminar", "finish-warning": "[n] pergunta(s) sem resposta: vão contar 0. Clique de novo para terminar." },
    jcloze: { "finish-caption": "Terminar", "finish-warning": "[n] lacuna(s) ainda incorreta(s): vão contar 0. Clique de novo para terminar.", "mistake-counter-caption": "Erros restantes:" },
    jmatch: { "finish-caption": "Terminar", "finish-warning": "O exercício não está terminado: o que falta vai contar 0. Clique de novo para terminar.", "solution-caption": "Solução" },
    jcross: { "finish-caption": "Terminar", "finish-warning": "As palavras cruzadas não estão terminadas: as letras que faltam vão contar 0. Clique de novo para terminar." },
    jmix: { "finish-caption": "Terminar", "finish-warning": "[n] frase(s) ainda não feita(s): vão contar 0. Clique de novo para terminar.", "phrase-caption": "Frase", "next-phrase": "Próxima frase!", "finish-warning-one": "A frase não está terminada: só a parte certa vai contar. Clique de novo para terminar." },
  },
  "nl": {
    jquiz: { "finish-caption": "Afronden", "finish-warning": "[n] vra(a)g(en) nog niet beantwoord: die tellen als 0. Klik nog een keer om af te ronden." },
    jcloze: { "finish-caption": "Afronden", "finish-warning": "[n] gat(en) nog niet goed: die tellen als 0. Klik nog een keer om af te ronden.", "mistake-counter-caption": "Resterende fouten:" },
    jmatch: { "finish-caption": "Afronden", "finish-warning": "De oefening is niet af: wat ontbreekt telt als 0. Klik nog een keer om af te ronden.", "solution-caption": "Oplossing" },
    jcross: { "finish-caption": "Afronden", "finish-warning": "De kruiswoordpuzzel is niet af: ontbrekende letters tellen als 0. Klik nog een keer om af te ronden." },
    jmix: { "finish-caption": "Afronden", "finish-warning": "[n] zin(nen) nog niet gedaan: die tellen als 0. Klik nog een keer om af te ronden.", "phrase-caption": "Zin", "next-phrase": "Volgende zin!", "finish-warning-one": "De zin is niet af: alleen het goede deel telt. Klik nog een keer om af te ronden." },
  },
});

export const TEXTES_QLINE = Object.freeze({
  // The English texts are those of a new timeline's section.
  "en": {
    ...Object.fromEntries(['instructions', 'guess-correct', 'guess-incorrect', 'finish-warning'].map((k) => [k, SECTION_QLINE[k]])),
    "finish-caption": "Finish",
  },
  "fr": { "instructions": "Lis la frise. Place chaque carte devant sa date.", "guess-correct": "Correct !", "guess-incorrect": "Certaines cartes ne sont pas encore devant la bonne date.", "finish-warning": "Certaines cartes ne sont pas placées : elles compteront 0. Clique encore pour terminer.", "finish-caption": "Terminer" },
  "de": { "instructions": "Lies die Zeitleiste. Lege jede Karte vor ihr Datum.", "guess-correct": "Richtig!", "guess-incorrect": "Einige Karten liegen noch nicht vor dem richtigen Datum.", "finish-warning": "Einige Karten sind nicht platziert: Sie zählen 0. Klicken Sie erneut, um zu beenden.", "finish-caption": "Beenden" },
  "es": { "instructions": "Lee la línea del tiempo. Coloca cada tarjeta delante de su fecha.", "guess-correct": "¡Correcto!", "guess-incorrect": "Algunas tarjetas todavía no están delante de la fecha correcta.", "finish-warning": "Algunas tarjetas no están colocadas: contarán 0. Haz clic de nuevo para terminar.", "finish-caption": "Terminar" },
  "it": { "instructions": "Leggi la linea del tempo. Metti ogni scheda davanti alla sua data.", "guess-correct": "Corretto!", "guess-incorrect": "Alcune schede non sono ancora davanti alla data giusta.", "finish-warning": "Alcune schede non sono posizionate: varranno 0. Fai clic di nuovo per terminare.", "finish-caption": "Termina" },
  "nl": { "instructions": "Lees de tijdlijn. Zet elke kaart voor de juiste datum.", "guess-correct": "Juist!", "guess-incorrect": "Sommige kaarten staan nog niet bij de juiste datum.", "finish-warning": "Sommige kaarten zijn niet geplaatst: ze tellen 0 mee. Klik nog eens om af te ronden.", "finish-caption": "Afronden" },
  "pt": { "instructions": "Leia a linha do tempo. Coloque cada cartão à frente da sua data.", "guess-correct": "Correto!", "guess-incorrect": "Alguns cartões ainda não estão à frente da data certa.", "finish-warning": "Alguns cartões não estão colocados: contarão 0. Clique de novo para terminar.", "finish-caption": "Terminar" },
});

// The default subtitle of four tools in up to seven languages.
export const ORIGINE = Object.freeze({
  jmatch: { en: 'Matching exercise', fr: "Exercice d'association", de: 'Eine Zuordnungsübung mit JMatch', it: 'Esercizio di abbinamento di', nl: 'paar-oefening', pt: 'Exercício de correspondência' },
  jcloze: { en: 'Gap-fill exercise', fr: 'Texte à trous', de: 'Lückentextübung', es: 'Ejercicio de completar frases', it: 'Esercizio di riempimento di', nl: 'Gatenvuloefening', pt: 'Exercício de completamento de texto' },
  jmix: { en: 'Mixed-up sentence exercise', fr: 'Remise en ordre de segments de phrase', de: 'Eine Schüttelsatzübung mit JMix', es: 'Construído con JMix', it: 'Esercizio di riordinamento di', nl: 'Aangemaakt met JMix', pt: 'Exercício de ordenação de frases' },
  jcross: { en: 'Crossword', fr: 'Mots-croisés', de: 'Kreuzworträtsel', es: 'Palabras Cruzadas', it: 'Cruciverba di', nl: 'Kruiswoordraadsel', pt: 'Palavras cruzadas' },
});

// The subtitle of each special page format in the same languages.
export const NOMS = Object.freeze({
  motsmeles: { en: 'Word search', fr: 'Mots mêlés', de: 'Suchsel', es: 'Sopa de letras', it: 'Crucipuzzle', nl: 'Woordzoeker', pt: 'Sopa de letras' },
  dictee: { en: 'Dictation', fr: 'Dictée', de: 'Diktat', es: 'Dictado', it: 'Dettato', nl: 'Dictee', pt: 'Ditado' },
  cartes: { en: 'Flashcards', fr: 'Cartes-éclair', de: 'Lernkarten', es: 'Tarjetas de memoria', it: 'Flashcard', nl: 'Flitskaarten', pt: 'Cartões de memorização' },
  lignes: { en: 'Put the lines in order', fr: "Remets les lignes dans l'ordre", de: 'Bring die Zeilen in die richtige Reihenfolge', es: 'Ordena las líneas', it: 'Rimetti le righe in ordine', nl: 'Zet de regels in de juiste volgorde', pt: 'Põe as linhas por ordem' },
  hotspot: { en: 'Hotspot (click the area)', fr: 'Hotspot (cliquer sur la zone)', de: 'Hotspot (Bereich anklicken)', es: 'Hotspot (clic en la zona)', it: "Hotspot (clic sull'area)", nl: 'Hotspot (klik op het gebied)', pt: 'Hotspot (clique na área)' },
  jct: { en: 'Type the labels', fr: 'Étiquettes à taper', de: 'Etiketten eintippen', es: 'Escribe las etiquetas', it: 'Digita le etichette', nl: 'Typ de labels', pt: 'Escreve as etiquetas' },
});

const ORDRE_SOUS_TITRES = ['en', 'fr', 'de', 'es', 'it', 'nl', 'pt'];

export function fichierLangue(code) {
  return code === 'en' ? '/moteur/english7.cfg' : `/moteur/cfg-langues/${code}.cfg`;
}

// Keys of settings that a language never changes (addresses, colours, fonts,
// frames, user strings...).
export function estCleReglage(cle) {
  const k = String(cle);
  return /(?:url|color|colour)$/.test(k)
    || /^(?:font-|top-frame|user-string|graphic|separate-javascript|formmail|frame)/.test(k)
    || ['email', 'header-code', 'page-look', 'keypad-characters'].includes(k);
}

export function estTexte(cle, valeur) {
  return typeof valeur === 'string'
    && valeur.trim() !== ''
    && !/^\s*-?\d+(?:\.\d+)?\s*$/.test(valeur)
    && !estCleReglage(cle);
}

function filtrerTextes(section) {
  const r = {};
  for (const [cle, v] of Object.entries(section || {})) if (estTexte(cle, v)) r[cle] = v;
  return r;
}

export function consigneRemplacable(valeur, defauts) {
  const t = String(valeur ?? '').trim();
  return t === '' || defauts.includes(t) || defauts.includes(valeur);
}

export function creerLangues({ fs = fsVirtuel, Defauts = DefautsPage } = {}) {
  function lireLangue(code) {
    const chemin = fichierLangue(code);
    if (!fs.existsSync(chemin)) throw new Error('fichier introuvable : ' + chemin);
    return Defauts.lireCfg(chemin);
  }

  // The texts of one section of a language's settings, already read.
  function textesDe(code, cfg, section) {
    const sec = filtrerTextes(cfg[section]);
    Object.assign(sec, (AJOUTS[code] && AJOUTS[code][section]) || {});
    if (section === 'jtl') Object.assign(sec, TEXTES_QLINE[code] || {});
    return sec;
  }

  function texteSection(code, section) {
    return textesDe(code, lireLangue(code), section);
  }

  function consignesParDefaut(section) {
    const vus = new Set();
    for (const [code] of LISTE) {
      let sec;
      try {
        sec = texteSection(code, section);
      } catch {
        continue;
      }
      for (const cle of CONSIGNES) if (typeof sec[cle] === 'string' && sec[cle] !== '') vus.add(sec[cle]);
    }
    for (const t of CONSIGNES_ORIGINE[section] || []) if (t) vus.add(t);
    return [...vus];
  }

  function textesEleves(code, section) {
    if (!LISTE.some(([c]) => c === code)) throw new Error('langue inconnue : ' + code);
    const cfg = lireLangue(code);
    return {
      sec: textesDe(code, cfg, section),
      g: filtrerTextes(cfg.global),
      defauts: consignesParDefaut(section),
    };
  }

  // The global texts of every language, read once (the store does not change).
  let globaux = null;
  function textesGlobaux() {
    if (globaux === null) {
      globaux = [];
      for (const [code] of LISTE) {
        try {
          globaux.push([code, filtrerTextes(lireLangue(code).global)]);
        } catch {
          // A language whose file cannot be read is never recognised.
        }
      }
    }
    return globaux;
  }

  // The student language of a page's global settings: the language whose
  // texts the settings hold most often (at least two of them; the first of
  // the list on a tie), or an empty text when the settings are the
  // teacher's own words.
  function langueDesTextes(g) {
    let meilleure = '';
    let plus = 1;
    for (const [code, textes] of textesGlobaux()) {
      let n = 0;
      for (const [cle, v] of Object.entries(textes)) if (g && Object.hasOwn(g, cle) && g[cle] === v) n++;
      if (n > plus) {
        meilleure = code;
        plus = n;
      }
    }
    return meilleure;
  }

  return { texteSection, consignesParDefaut, textesEleves, langueDesTextes };
}

const languesPage = creerLangues();
export const { texteSection, consignesParDefaut, textesEleves, langueDesTextes } = languesPage;

// Applies the texts of one language to a tool section and a global section
// (copies): instructions and subtitle only when still empty or a default
// text, every other text always; settings are never touched because the
// texts hold none.
export function appliquerTextes(sec, g, textes) {
  const nouvelleSection = { ...(sec || {}) };
  for (const [cle, v] of Object.entries(textes.sec || {})) {
    if (CONSIGNES.includes(cle) && !consigneRemplacable(nouvelleSection[cle], textes.defauts || [])) continue;
    nouvelleSection[cle] = v;
  }
  return { sec: nouvelleSection, g: { ...(g || {}), ...(textes.g || {}) } };
}

function normaliserSousTitre(t) {
  return String(t ?? '').trim().replace(/[.\s]+$/, '').toLowerCase();
}

export function sousTitreFormat(type, format, courant) {
  const n = normaliserSousTitre(courant);
  const origine = ORIGINE[type];
  const noms = NOMS[format];
  if (!n || !origine || !noms) return courant;
  const langue = ORDRE_SOUS_TITRES.find((l) => Object.hasOwn(origine, l) && normaliserSousTitre(origine[l]) === n);
  return langue && Object.hasOwn(noms, langue) ? noms[langue] : courant;
}
