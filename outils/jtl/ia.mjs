// QLine filled by an AI service: dated events in chronological order.
import { ErreurIa, nonVide, blanc, texteSur, listeNonVide, estObjet } from '../../moteur/ia/commun.mjs';

const INCOMPLET = 'L\'événement {0} est incomplet (il faut "date" et "label").';

const vide = (m) => !(m.evenements ?? []).some((e) => !blanc(e?.date) || !blanc(e?.label));

export default Object.freeze({
  type: 'jtl',
  messages: [INCOMPLET],
  textes: {
    fr: {
      r: [
        '"date" : courte étiquette de date (ex. "1961", "July 1969", "20 juillet 1969").',
        '"label" : l\'événement en anglais, une phrase courte.',
        "Les événements doivent être donnés dans l'ordre chronologique.",
      ],
      n: "Nombre d'événements : ",
      t: 'frise chronologique (JTL), événements avec date et libellé.',
    },
    en: {
      r: [
        '"date": short date label (e.g. "1961", "July 1969", "20 July 1969").',
        '"label": the event in English, one short sentence.',
        'The events must be given in chronological order.',
      ],
      n: 'Number of events: ',
      t: 'timeline (JTL), events with a date and a label.',
    },
    es: {
      r: [
        '"date": etiqueta de fecha corta (p. ej. "1961", "July 1969", "20 July 1969").',
        '"label": el acontecimiento en inglés, una frase corta.',
        'Los acontecimientos deben darse en orden cronológico.',
      ],
      n: 'Número de acontecimientos: ',
      t: 'línea de tiempo (JTL), acontecimientos con fecha y texto.',
    },
    de: {
      r: [
        '"date": kurze Datumsangabe (z. B. "1961", "July 1969", "20 July 1969").',
        '"label": das Ereignis auf Englisch, ein kurzer Satz.',
        'Die Ereignisse müssen in chronologischer Reihenfolge angegeben werden.',
      ],
      n: 'Anzahl der Ereignisse: ',
      t: 'Zeitleiste (JTL), Ereignisse mit Datum und Beschriftung.',
    },
    it: {
      r: [
        '"date": breve etichetta di data (es. "1961", "July 1969", "20 July 1969").',
        '"label": l\'evento in inglese, una frase breve.',
        'Gli eventi devono essere dati in ordine cronologico.',
      ],
      n: 'Numero di eventi: ',
      t: 'linea del tempo (JTL), eventi con data ed etichetta.',
    },
    pt: {
      r: [
        '"date": etiqueta de data curta (ex. "1961", "July 1969", "20 July 1969").',
        '"label": o acontecimento em inglês, uma frase curta.',
        'Os acontecimentos devem ser dados por ordem cronológica.',
      ],
      n: 'Número de acontecimentos: ',
      t: 'friso cronológico (JTL), acontecimentos com data e legenda.',
    },
    nl: {
      r: [
        '"date": kort datumlabel (bv. "1961", "July 1969", "20 July 1969").',
        '"label": de gebeurtenis in het Engels, één korte zin.',
        'De gebeurtenissen moeten in chronologische volgorde worden gegeven.',
      ],
      n: 'Aantal gebeurtenissen: ',
      t: 'tijdlijn (JTL), gebeurtenissen met datum en label.',
    },
  },
  ph: {},
  schema: () => [
    '{',
    '  "events": [{ "date": "string", "label": "string" }]',
    '}',
  ].join('\n'),

  depuisObjet(o) {
    const evenements = listeNonVide(o, 'events').map((e, i) => {
      if (!estObjet(e) || !nonVide(e.date) || !nonVide(e.label)) {
        throw new ErreurIa(INCOMPLET, i + 1);
      }
      return { date: texteSur(e.date.trim()), label: texteSur(e.label.trim()), image: null, son: null, ordre: i };
    });
    return { evenements };
  },

  vide,

  async appliquer(m, { evenements }, remplacer) {
    m.evenements = remplacer || vide(m) ? evenements : [...(m.evenements ?? []), ...evenements];
    return { ajoutes: evenements.length, remplace: remplacer };
  },
});
