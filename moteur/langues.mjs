// Student languages: the texts that students see (captions, messages,
// instructions, subtitles) in 25 languages, taken from the translation
// settings files of the template store and completed by the program's own
// translations of the settings it added. Those translations are data
// (textes-eleves.json): the list of languages, the original instructions,
// each language's added texts, the default subtitles and the subtitles of
// the special page formats; the English ones are the program's defaults
// (defauts.mjs), written once there.
import donnees from './textes-eleves.json' with { type: 'json' };
import { fsVirtuel } from './fs-virtuel.mjs';
import { Defauts as DefautsPage, AJOUTS_DEFAUT, SECTIONS_NEUVES, SECTIONS_OUTILS, TEXTES_PAGES } from './defauts.mjs';

const geler = (v) => {
  if (v && typeof v === 'object') {
    for (const x of Object.values(v)) geler(x);
    Object.freeze(v);
  }
  return v;
};

export const LISTE = geler(donnees.langues.map((p) => [...p]));

export const CONSIGNES = Object.freeze(['instructions', 'exercise-subtitle']);

export const CONSIGNES_ORIGINE = geler(structuredClone(donnees.consignesOrigine));

// The default subtitle of four tools in up to seven languages.
export const ORIGINE = geler(structuredClone(donnees.sousTitres));

// The subtitle of each special page format in the same languages.
export const NOMS = geler(structuredClone(donnees.nomsFormats));

// The instructions of the page formats whose play is not their tool's (a
// word search made from a crossword, the picture formats, flashcards, the
// memory game), in the same languages.
export const CONSIGNES_FORMATS = geler(structuredClone(donnees.consignesFormats));

// The texts the program adds to a section of a language's settings: in
// English, the text settings among its defaults (those it adds to the
// shipped file's sections, and the sections the shipped file lacks);
// elsewhere their translations.
function textesAjoutes() {
  const parLangue = structuredClone(donnees.textes);
  parLangue.en = {};
  for (const section of new Set([...Object.keys(AJOUTS_DEFAUT), ...Object.keys(SECTIONS_NEUVES), ...Object.keys(TEXTES_PAGES)])) {
    parLangue.en[section] = filtrerTextes({
      ...(SECTIONS_NEUVES[section] ?? {}), ...(AJOUTS_DEFAUT[section] ?? {}), ...(TEXTES_PAGES[section] ?? {}),
    });
  }
  return geler(parLangue);
}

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

// By language code, then section: the texts added to the settings files' own.
export const TEXTES_AJOUTES = textesAjoutes();

// An added text in the language of a model's student texts (English when
// that language has none of its own): for a page made from a file saved
// before the text existed.
export function texteAjoute(modele, section, cle) {
  const langue = langueDesTextes(modele?.g || {});
  return TEXTES_AJOUTES[langue]?.[section]?.[cle] ?? TEXTES_AJOUTES.en[section]?.[cle] ?? '';
}

// QLine's texts by language (the timeline section of TEXTES_AJOUTES).
export const TEXTES_JTL = geler(Object.fromEntries(Object.entries(TEXTES_AJOUTES)
  .filter(([, sections]) => sections.jtl).map(([code, sections]) => [code, sections.jtl])));

export function creerLangues({ fs = fsVirtuel, Defauts = DefautsPage } = {}) {
  // a language's file, read once (the store does not change)
  const lus = new Map();
  function lireLangue(code) {
    const chemin = fichierLangue(code);
    if (!lus.has(chemin)) {
      if (!fs.existsSync(chemin)) throw new Error('fichier introuvable : ' + chemin);
      lus.set(chemin, Defauts.lireCfg(chemin));
    }
    return lus.get(chemin);
  }

  // The texts of one section of a language's settings, already read.
  function textesDe(code, cfg, section) {
    return Object.assign(filtrerTextes(cfg[section]), TEXTES_AJOUTES[code]?.[section] ?? {});
  }

  function texteSection(code, section) {
    return textesDe(code, lireLangue(code), section);
  }

  // A section's texts in every language whose settings file can be read.
  function* sectionsLisibles(section) {
    for (const [code] of LISTE) {
      try {
        yield texteSection(code, section);
      } catch {
        // a language whose file cannot be read brings nothing
      }
    }
  }

  // The instructions and subtitles of one section in every language, then
  // the original ones.
  function consignesSection(section) {
    const vus = new Set();
    for (const sec of sectionsLisibles(section)) {
      for (const cle of CONSIGNES) if (typeof sec[cle] === 'string' && sec[cle] !== '') vus.add(sec[cle]);
    }
    for (const t of CONSIGNES_ORIGINE[section] || []) if (t) vus.add(t);
    return vus;
  }

  // The instructions and subtitles a language may replace in a section: the
  // section's own in every language first, then every other tool's and the
  // page formats' subtitles (a text the program wrote is never the
  // teacher's, whichever tool it came from).
  function consignesParDefaut(section) {
    const vus = consignesSection(section);
    for (const autre of new Set([...SECTIONS_OUTILS, ...Object.keys(CONSIGNES_ORIGINE)])) {
      if (autre !== section) for (const t of consignesSection(autre)) vus.add(t);
    }
    for (const textes of [NOMS, CONSIGNES_FORMATS]) {
      for (const parLangue of Object.values(textes)) for (const t of Object.values(parLangue)) if (t) vus.add(t);
    }
    return [...vus];
  }

  // Every language's text of each key of a section, by key.
  function textesConnus(section) {
    const connus = new Map();
    for (const sec of sectionsLisibles(section)) {
      for (const [cle, v] of Object.entries(sec)) {
        if (!connus.has(cle)) connus.set(cle, new Set());
        connus.get(cle).add(v);
      }
    }
    return connus;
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

  // The user's defaults about to be saved (`cfg`, every section) after a
  // teacher saved the section `gardee` with its global texts: when those
  // global texts are in one student language, every other tool's student
  // texts that are still the program's (blank, or any language's text of
  // the same key; instructions and subtitles by consigneRemplacable) take
  // that language too, so that a new exercise of another tool never names
  // in its instructions buttons of another language. A teacher's own words
  // stay. Changes `cfg` and answers it.
  function harmoniserLangue(cfg, gardee) {
    const code = langueDesTextes(cfg?.global);
    if (!code) return cfg;
    for (const section of SECTIONS_OUTILS) {
      if (section === gardee) continue;
      let textes;
      try {
        textes = textesEleves(code, section);
      } catch {
        continue;
      }
      const connus = textesConnus(section);
      const sec = { ...(cfg[section] ?? {}) };
      for (const [cle, v] of Object.entries(textes.sec)) {
        const actuel = sec[cle];
        const intact = CONSIGNES.includes(cle) ? consigneRemplacable(actuel, textes.defauts)
          : actuel === undefined || String(actuel).trim() === '' || !!connus.get(cle)?.has(actuel);
        if (intact) sec[cle] = v;
      }
      cfg[section] = sec;
    }
    return cfg;
  }

  // The language of instructions the program wrote for section `section`
  // (its own in some language, a format's), or '' for the teacher's words.
  function langueConsigne(section, texte) {
    const t = String(texte ?? '').trim();
    if (t === '') return '';
    for (const parLangue of Object.values(CONSIGNES_FORMATS)) {
      for (const [code, v] of Object.entries(parLangue)) if (v === t) return code;
    }
    if ((CONSIGNES_ORIGINE[section] ?? []).some((v) => v.trim() === t)) return 'en';
    for (const [code] of LISTE) {
      try {
        if (String(texteSection(code, section).instructions ?? '').trim() === t) return code;
      } catch {
        // a language whose file cannot be read is never recognised
      }
    }
    return '';
  }

  // The instructions a page of format `format` shows: when the program wrote
  // those in place, the format's own in the language of the page's buttons
  // (else in the language of those instructions, else English); the
  // teacher's own words as they are.
  function consigneFormat(section, format, courant, g) {
    const parLangue = CONSIGNES_FORMATS[format];
    if (!parLangue) return courant;
    const langue = langueConsigne(section, courant);
    if (!langue) return courant;
    return parLangue[langueDesTextes(g)] ?? parLangue[langue] ?? parLangue.en;
  }

  return { texteSection, consignesParDefaut, textesEleves, langueDesTextes, harmoniserLangue, consigneFormat };
}

const languesPage = creerLangues();
export const {
  texteSection, consignesParDefaut, textesEleves, langueDesTextes, harmoniserLangue, consigneFormat,
} = languesPage;

// The indexes of `cles` (texts) in the order the student language of the
// global settings `g` sorts them (English when the settings are the
// teacher's own words); equal texts keep their order. `options`: the
// collator's.
export function ordreSelonLangue(cles, g, options) {
  const tri = new Intl.Collator(langueDesTextes(g || {}) || 'en', options).compare;
  return cles.map((_, i) => i).sort((a, b) => tri(cles[a], cles[b]) || a - b);
}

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
