// QCross filled by an AI service: words placed on a 15 x 15 grid by row,
// column and direction, checked where they cross.
import { grilleVide } from './moteur.mjs';
import { ErreurIa, nonVide, texteSur, listeNonVide, estObjet } from '../../moteur/ia/commun.mjs';
import { lettresSimples } from '../../moteur/lettres.mjs';

const TAILLE = 15;

const INCOMPLET = 'Un mot est incomplet (il faut "word" et "clue").';
const COURT = 'Le mot "{0}" est trop court (2 lettres minimum après nettoyage).';
const DOUBLE = 'Le mot "{0}" est en double.';
const HORS = 'Le mot "{0}" est hors de la grille 15x15.';
const DEPASSE = 'Le mot "{0}" dépasse la grille 15x15.';
const LETTRE = 'Le mot "{0}" contient « {1} », qui ne s’écrit pas avec les lettres A à Z de la grille : écrivez-le autrement.';
const CROISEMENT = 'Croisement incohérent pour "{0}" (case {1},{2} : {3} vs {4}).';
const GRILLE_PLEINE = 'La grille contient déjà des mots : insertion refusée sans remplacement (rien n\'a été modifié).';

const vide = (m) => (m.grille ?? []).every((ligne) => (ligne ?? []).every((c) => c === '')) &&
  Object.keys(m.indices ?? {}).length === 0;

/**
 * The word as the grid writes it: in capitals (full case mapping, no
 * locale), accented letters folded to their base letter (É → E, Œ → OE,
 * ß → SS), what is neither letter nor digit left out ("Look-out" →
 * LOOKOUT). A letter or a digit that has no place among A to Z is
 * answered in `refus` instead: the word is refused rather than changed.
 */
export function motNettoye(mot) {
  const plie = lettresSimples(mot.toUpperCase());
  const garde = plie.replace(/[^\p{L}\p{N}]/gu, '');
  const hors = garde.match(/[^A-Z]/u);
  return hors ? { mot: '', refus: hors[0] } : { mot: garde, refus: null };
}

export default Object.freeze({
  type: 'jcross',
  messages: [INCOMPLET, LETTRE, COURT, DOUBLE, HORS, DEPASSE, CROISEMENT, GRILLE_PLEINE],
  textes: {
    fr: {
      r: [
        'Grille de 15 x 15. "row" et "col" commencent à 1 (ligne/colonne du coin supérieur gauche). "dir" vaut "across" (horizontal) ou "down" (vertical).',
        'Chaque mot doit tenir dans la grille, et aux croisements les lettres doivent être identiques.',
        '"clue" : la définition en anglais, courte.',
      ],
      n: 'Nombre de mots : ',
      t: 'mots croisés (JCross), grille 15x15, placement explicite (row/col/dir).',
    },
    en: {
      r: [
        '15 x 15 grid. "row" and "col" start at 1 (row/column of the top left corner). "dir" is "across" (horizontal) or "down" (vertical).',
        'Each word must fit in the grid, and where words cross the letters must be identical.',
        '"clue": the definition in English, short.',
      ],
      n: 'Number of words: ',
      t: 'crossword (JCross), 15x15 grid, explicit placement (row/col/dir).',
    },
    es: {
      r: [
        'Cuadrícula de 15 x 15. "row" y "col" empiezan en 1 (fila/columna de la esquina superior izquierda). "dir" vale "across" (horizontal) o "down" (vertical).',
        'Cada palabra debe caber en la cuadrícula, y en los cruces las letras deben ser idénticas.',
        '"clue": la definición en inglés, corta.',
      ],
      n: 'Número de palabras: ',
      t: 'crucigrama (JCross), cuadrícula 15x15, colocación explícita (row/col/dir).',
    },
    de: {
      r: [
        'Gitter von 15 x 15. "row" und "col" beginnen bei 1 (Zeile/Spalte der linken oberen Ecke). "dir" ist "across" (waagerecht) oder "down" (senkrecht).',
        'Jedes Wort muss in das Gitter passen, und an den Kreuzungen müssen die Buchstaben gleich sein.',
        '"clue": die Definition auf Englisch, kurz.',
      ],
      n: 'Anzahl der Wörter: ',
      t: 'Kreuzworträtsel (JCross), Gitter 15x15, ausdrückliche Platzierung (row/col/dir).',
    },
    it: {
      r: [
        'Griglia di 15 x 15. "row" e "col" partono da 1 (riga/colonna dell\'angolo in alto a sinistra). "dir" vale "across" (orizzontale) o "down" (verticale).',
        'Ogni parola deve stare nella griglia, e negli incroci le lettere devono essere identiche.',
        '"clue": la definizione in inglese, breve.',
      ],
      n: 'Numero di parole: ',
      t: 'cruciverba (JCross), griglia 15x15, posizionamento esplicito (row/col/dir).',
    },
    pt: {
      r: [
        'Grelha de 15 x 15. "row" e "col" começam em 1 (linha/coluna do canto superior esquerdo). "dir" vale "across" (horizontal) ou "down" (vertical).',
        'Cada palavra deve caber na grelha, e nos cruzamentos as letras devem ser idênticas.',
        '"clue": a definição em inglês, curta.',
      ],
      n: 'Número de palavras: ',
      t: 'palavras cruzadas (JCross), grelha 15x15, posicionamento explícito (row/col/dir).',
    },
    nl: {
      r: [
        'Rooster van 15 x 15. "row" en "col" beginnen bij 1 (rij/kolom van de linkerbovenhoek). "dir" is "across" (horizontaal) of "down" (verticaal).',
        'Elk woord moet in het rooster passen, en waar woorden kruisen moeten de letters gelijk zijn.',
        '"clue": de omschrijving in het Engels, kort.',
      ],
      n: 'Aantal woorden: ',
      t: 'kruiswoordpuzzel (JCross), rooster 15x15, expliciete plaatsing (row/col/dir).',
    },
  },
  ph: {
    fr: { motMaj: 'MOTenMAJUSCULES', definition: 'définition en anglais' },
    en: { motMaj: 'WORDINCAPITALS', definition: 'clue in English' },
    es: { motMaj: 'PALABRAENMAYUSCULAS', definition: 'definición en inglés' },
    de: { motMaj: 'WORTINGROSSBUCHSTABEN', definition: 'Hinweis auf Englisch' },
    it: { motMaj: 'PAROLAINMAIUSCOLO', definition: 'definizione in inglese' },
    pt: { motMaj: 'PALAVRAEMMAIUSCULAS', definition: 'definição em inglês' },
    nl: { motMaj: 'WOORDINHOOFDLETTERS', definition: 'omschrijving in het Engels' },
  },
  schema: (ph) => [
    '{',
    `  "words": [{ "word": "${ph.motMaj}", "clue": "${ph.definition}", "row": 1, "col": 1, "dir": "across" }]`,
    '}',
  ].join('\n'),

  depuisObjet(o) {
    const mots = listeNonVide(o, 'words');
    const grille = grilleVide(TAILLE, TAILLE);
    const indices = {};
    for (const w of mots) {
      if (!estObjet(w) || !nonVide(w.word) || !nonVide(w.clue)) {
        throw new ErreurIa(INCOMPLET);
      }
      const { mot, refus } = motNettoye(w.word);
      if (refus) throw new ErreurIa(LETTRE, w.word, refus);
      if (mot.length < 2) throw new ErreurIa(COURT, w.word);
      if (Object.hasOwn(indices, mot)) throw new ErreurIa(DOUBLE, mot);
      const ligne = parseInt(String(w.row), 10);
      const colonne = parseInt(String(w.col), 10);
      const bas = w.dir === 'down';
      const dans = (n) => Number.isInteger(n) && n >= 1 && n <= TAILLE;
      if (!dans(ligne) || !dans(colonne)) throw new ErreurIa(HORS, mot);
      if ((bas ? ligne : colonne) + mot.length - 1 > TAILLE) throw new ErreurIa(DEPASSE, mot);
      for (let i = 0; i < mot.length; i++) {
        const l = ligne - 1 + (bas ? i : 0);
        const c = colonne - 1 + (bas ? 0 : i);
        const deja = grille[l][c];
        if (deja !== '' && deja !== mot[i]) {
          throw new ErreurIa(CROISEMENT, mot, l + 1, c + 1, deja, mot[i]);
        }
        grille[l][c] = mot[i];
      }
      indices[mot] = texteSur(w.clue.trim());
    }
    return { grille, indices, horsGrille: [] };
  },

  vide,

  async appliquer(m, { grille, indices, horsGrille }, remplacer) {
    if (!remplacer && !vide(m)) {
      throw new ErreurIa(GRILLE_PLEINE);
    }
    Object.assign(m, { grille, indices, horsGrille });
    return { ajoutes: Object.keys(indices).length, remplace: remplacer };
  },
});
