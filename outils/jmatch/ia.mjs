// QMatch filled by an AI service: pairs, and right-hand items with no
// match (distractors).
import { ErreurIa, nonVide, blanc, texteSur, listeNonVide, estObjet } from '../../moteur/ia/commun.mjs';

const INCOMPLETE = 'Une paire est incomplète (il faut "left" et "right" non vides).';

const vide = (m) => !(m.paires ?? []).some((p) => !blanc(p?.g) || !blanc(p?.d));

export default Object.freeze({
  type: 'jmatch',
  messages: [INCOMPLETE],
  textes: {
    fr: {
      r: [
        "Chaque paire associe un élément de gauche et un élément de droite (traduction, mot ↔ définition, etc.).",
        '"distracteurs" : éléments de droite en trop, sans correspondance (tableau facultatif, peut être vide).',
      ],
      n: 'Nombre de paires : ',
      t: 'appariement (JMatch), éventuellement avec distracteurs.',
    },
    en: {
      r: [
        'Each pair links a left item and a right item (translation, word ↔ definition, etc.).',
        '"distracteurs": extra right items with no match (optional array, may be empty).',
      ],
      n: 'Number of pairs: ',
      t: 'matching (JMatch), possibly with distractors.',
    },
    es: {
      r: [
        'Cada par asocia un elemento de la izquierda con uno de la derecha (traducción, palabra ↔ definición, etc.).',
        '"distracteurs": elementos de la derecha sobrantes, sin correspondencia (array opcional, puede estar vacío).',
      ],
      n: 'Número de pares: ',
      t: 'emparejamiento (JMatch), posiblemente con distractores.',
    },
    de: {
      r: [
        'Jedes Paar verbindet ein Element links mit einem Element rechts (Übersetzung, Wort ↔ Definition usw.).',
        '"distracteurs": überzählige Elemente rechts ohne Entsprechung (optionales Array, darf leer sein).',
      ],
      n: 'Anzahl der Paare: ',
      t: 'Zuordnung (JMatch), eventuell mit Distraktoren.',
    },
    it: {
      r: [
        'Ogni coppia associa un elemento di sinistra e un elemento di destra (traduzione, parola ↔ definizione, ecc.).',
        '"distracteurs": elementi di destra in più, senza corrispondenza (array facoltativo, può essere vuoto).',
      ],
      n: 'Numero di coppie: ',
      t: 'abbinamento (JMatch), eventualmente con distrattori.',
    },
    pt: {
      r: [
        'Cada par associa um elemento da esquerda a um elemento da direita (tradução, palavra ↔ definição, etc.).',
        '"distracteurs": elementos da direita a mais, sem correspondência (array opcional, pode estar vazio).',
      ],
      n: 'Número de pares: ',
      t: 'correspondência (JMatch), eventualmente com distratores.',
    },
    nl: {
      r: [
        'Elk paar verbindt een element links met een element rechts (vertaling, woord ↔ definitie, enz.).',
        '"distracteurs": extra elementen rechts zonder overeenkomst (optionele array, mag leeg zijn).',
      ],
      n: 'Aantal paren: ',
      t: 'koppelen (JMatch), eventueel met afleiders.',
    },
  },
  ph: {},
  schema: () => [
    '{',
    '  "pairs": [{ "left": "string", "right": "string" }],',
    '  "distracteurs": ["string", ...]',
    '}',
  ].join('\n'),

  depuisObjet(o) {
    const paires = listeNonVide(o, 'pairs').map((p) => {
      if (!estObjet(p) || !nonVide(p.left) || !nonVide(p.right)) {
        throw new ErreurIa(INCOMPLETE);
      }
      return { g: texteSur(p.left.trim()), gfixe: true, d: texteSur(p.right.trim()), dfixe: false };
    });
    const distracteurs = (Array.isArray(o.distracteurs) ? o.distracteurs : [])
      .filter(nonVide)
      .map((d) => ({ g: '', gfixe: true, d: texteSur(d.trim()), dfixe: false }));
    return { paires: [...paires, ...distracteurs] };
  },

  vide,

  async appliquer(m, { paires }, remplacer) {
    m.paires = remplacer || vide(m) ? paires : [...(m.paires ?? []), ...paires];
    return { ajoutes: paires.length, remplace: remplacer };
  },
});
