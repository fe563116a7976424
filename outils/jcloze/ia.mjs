// QCloze filled by an AI service: one text, its gaps written [[...]].
import { ErreurIa, nonVide, blanc, texteSur } from '../../moteur/ia/commun.mjs';

const compter = (texte, motif) => texte.split(motif).length - 1;

const SANS_TEXTE = 'La réponse ne contient pas de champ "text" non vide.';
const DESEQUILIBRE = 'Le texte doit contenir des trous [[...]] équilibrés (aucun trouvé ou mal fermés).';
const TROU_VIDE = 'Un trou est vide : [[...]] doit contenir au moins une réponse.';

const vide = (m) => blanc(m.texte);

export default Object.freeze({
  type: 'jcloze',
  messages: [SANS_TEXTE, DESEQUILIBRE, TROU_VIDE],
  textes: {
    fr: {
      r: [
        'Un seul texte en anglais, avec les trous écrits directement dans le texte : [[réponse]] ou [[rep1|rep2]] (plusieurs réponses acceptées) ou [[mot||indice]] (indice facultatif).',
        'Les trous portent sur le point de grammaire/vocabulaire du thème, pas sur des mots vides insignifiants.',
        'Ne mets pas de ``` et ne mets aucun texte autour du JSON.',
      ],
      n: 'Nombre de trous : ',
      t: 'texte à trous (JCloze), trous écrits [[réponse]].',
    },
    en: {
      r: [
        'One single text in English, with the gaps written directly in the text: [[answer]] or [[ans1|ans2]] (several accepted answers) or [[word||hint]] (optional hint).',
        'The gaps target the grammar/vocabulary point of the topic, not insignificant function words.',
        'Do not use ``` and put no text around the JSON.',
      ],
      n: 'Number of gaps: ',
      t: 'gap-fill text (JCloze), gaps written [[answer]].',
    },
    es: {
      r: [
        'Un solo texto en inglés, con los huecos escritos directamente en el texto: [[respuesta]] o [[resp1|resp2]] (varias respuestas aceptadas) o [[palabra||pista]] (pista opcional).',
        'Los huecos tratan sobre el punto de gramática/vocabulario del tema, no sobre palabras vacías insignificantes.',
        'No pongas ``` ni ningún texto alrededor del JSON.',
      ],
      n: 'Número de huecos: ',
      t: 'texto con huecos (JCloze), huecos escritos [[respuesta]].',
    },
    de: {
      r: [
        'Ein einziger englischer Text, die Lücken direkt im Text geschrieben: [[Antwort]] oder [[Antw1|Antw2]] (mehrere akzeptierte Antworten) oder [[Wort||Hinweis]] (Hinweis optional).',
        'Die Lücken betreffen den Grammatik-/Wortschatzpunkt des Themas, nicht bedeutungslose Funktionswörter.',
        'Verwende keine ``` und schreibe keinen Text um das JSON herum.',
      ],
      n: 'Anzahl der Lücken: ',
      t: 'Lückentext (JCloze), Lücken geschrieben als [[Antwort]].',
    },
    it: {
      r: [
        'Un solo testo in inglese, con gli spazi scritti direttamente nel testo: [[risposta]] o [[risp1|risp2]] (più risposte accettate) o [[parola||indizio]] (indizio facoltativo).',
        'Gli spazi riguardano il punto di grammatica/lessico del tema, non parole vuote insignificanti.',
        'Non usare ``` e non mettere alcun testo intorno al JSON.',
      ],
      n: 'Numero di spazi: ',
      t: 'testo con spazi da completare (JCloze), spazi scritti [[risposta]].',
    },
    pt: {
      r: [
        'Um único texto em inglês, com as lacunas escritas diretamente no texto: [[resposta]] ou [[resp1|resp2]] (várias respostas aceites) ou [[palavra||pista]] (pista opcional).',
        'As lacunas incidem sobre o ponto de gramática/vocabulário do tema, não sobre palavras vazias insignificantes.',
        'Não uses ``` nem ponhas qualquer texto à volta do JSON.',
      ],
      n: 'Número de lacunas: ',
      t: 'texto com lacunas (JCloze), lacunas escritas [[resposta]].',
    },
    nl: {
      r: [
        'Eén enkele Engelse tekst, met de gaten direct in de tekst geschreven: [[antwoord]] of [[antw1|antw2]] (meerdere geaccepteerde antwoorden) of [[woord||hint]] (hint optioneel).',
        'De gaten gaan over het grammatica-/woordenschatpunt van het thema, niet over nietszeggende functiewoorden.',
        'Gebruik geen ``` en zet geen tekst rond de JSON.',
      ],
      n: 'Aantal gaten: ',
      t: 'invultekst (JCloze), gaten geschreven als [[antwoord]].',
    },
  },
  ph: {
    fr: { texteTrous: 'phrase en anglais avec [[trous]]' },
    en: { texteTrous: 'English text with [[gaps]]' },
    es: { texteTrous: 'texto en inglés con [[huecos]]' },
    de: { texteTrous: 'englischer Text mit [[Lücken]]' },
    it: { texteTrous: 'testo in inglese con [[spazi]]' },
    pt: { texteTrous: 'texto em inglês com [[lacunas]]' },
    nl: { texteTrous: 'Engelse tekst met [[gaten]]' },
  },
  schema: (ph) => `{ "text": "${ph.texteTrous}" }`,

  depuisObjet(o) {
    const { text } = o;
    if (!nonVide(text)) throw new ErreurIa(SANS_TEXTE);
    const ouvertures = compter(text, '[[');
    if (ouvertures === 0 || ouvertures !== compter(text, ']]')) {
      throw new ErreurIa(DESEQUILIBRE);
    }
    if (/\[\[\s*\]\]/.test(text)) throw new ErreurIa(TROU_VIDE);
    // (the gaps' brackets and bars are no markup: they stay)
    return { texte: texteSur(text) };
  },

  vide,

  async appliquer(m, { texte }, remplacer) {
    m.texte = remplacer || vide(m) ? texte : `${m.texte}\n\n${texte}`;
    return { ajoutes: compter(texte, '[['), remplace: remplacer };
  },
});
