// The AI filling dialog's rules, pure (they run under node): the request
// read from the fields, a hand-edited prompt split back into its two
// parts, the history, the cost estimate of a series, and the titles, file
// names and folder of the exercises a series saves.

/** Between the system prompt and the user prompt in the prompt field. */
export const SEP_PROMPT = '\n\n---\n\n';

// The service modes of the settings, in the order of the list.
export const MODES = Object.freeze(['coller', 'ollama', 'albert', 'openai', 'claude', 'gemini', 'mistral', 'autre']);

const MODELE_LOCAL = 'llama3.1';

// Per mode that takes a key: the placeholder of the model field and the
// provider's site where the key is made (its help text is the dialog's).
export const FOURNISSEURS = Object.freeze({
  albert: { modele: 'llama3.1' },
  openai: { modele: 'gpt-4o-mini', site: 'https://platform.openai.com/api-keys' },
  claude: { modele: 'claude-haiku-5-5', site: 'https://console.anthropic.com/settings/keys' },
  gemini: { modele: 'gemini-2.5-flash', site: 'https://aistudio.google.com/apikey' },
  mistral: { modele: 'mistral-small-latest', site: 'https://console.mistral.ai/api-keys' },
  autre: { modele: 'nom du modèle' },
});

/** What the mode shows: the address field, the key field, the model placeholder, the call button. */
export function champsDuMode(mode) {
  const f = Object.hasOwn(FOURNISSEURS, mode) ? FOURNISSEURS[mode] : null;
  return {
    adresse: mode === 'autre',
    cle: f !== null,
    site: f?.site ?? '',
    placeholder: f?.modele ?? MODELE_LOCAL,
    appel: mode !== 'coller',
  };
}

/** The mode the list shows: the saved one when the list has it, else "coller". */
export function modeAffiche(mode) {
  return MODES.includes(mode) ? mode : 'coller';
}

/** The count asked for: the field read as a base-10 integer, 10 when that gives nothing or 0. */
export function lireNombre(valeur) {
  const n = parseInt(String(valeur ?? ''), 10);
  return Number.isNaN(n) || n === 0 ? 10 : n;
}

/** The number of exercises: 1 when the field gives nothing or 0, within 1 to 5. */
export function lireSerie(valeur) {
  const n = parseInt(String(valeur ?? ''), 10);
  return Number.isNaN(n) || n === 0 ? 1 : Math.min(5, Math.max(1, n));
}

/** Today in UTC as yyyy-mm-dd. */
export function dateDuJour(maintenant = new Date()) {
  return maintenant.toISOString().slice(0, 10);
}

/** The request `demande` from the fields' values. */
export function lireDemande({ type, niveau, theme, texte, nombre, langue, maintenant }) {
  return {
    module: type,
    niveau: String(niveau ?? ''),
    theme: String(theme ?? '').trim(),
    texte: String(texte ?? '').trim(),
    nombre: lireNombre(nombre),
    date: dateDuJour(maintenant),
    langue: langue || 'fr',
  };
}

/**
 * The two prompts of a hand-edited prompt field: split at the first
 * separator; without one the whole text is the user prompt and the built
 * system prompt stays.
 */
export function promptsEdites(texte, construits) {
  const i = texte.indexOf(SEP_PROMPT);
  if (i < 0) return { systeme: construits.systeme, utilisateur: texte.trim() };
  return { systeme: texte.slice(0, i).trim(), utilisateur: texte.slice(i + SEP_PROMPT.length).trim() };
}

// The history's counts are whole numbers the settings file can hold.
const NOMBRE_MAX = 4294967295;

/**
 * The history entry of a request: its five fields, the count a whole
 * number the settings file can hold (the history never keeps the source
 * text nor the language).
 */
export function entreeHistorique(demande) {
  const nombre = Math.min(NOMBRE_MAX, Math.max(0, Math.trunc(Number(demande.nombre) || 0)));
  return { module: demande.module, niveau: demande.niveau, theme: demande.theme, nombre, date: demande.date };
}

/** The history with the request's entry in front, the 10 newest kept. */
export function historiqueAvec(historique, demande) {
  return [entreeHistorique(demande), ...(Array.isArray(historique) ? historique : [])].slice(0, 10);
}

/** An entry of the history list: date · level · the theme's first 40 characters · count. */
export function ligneHistorique(h) {
  const champ = (v) => (v === undefined || v === null ? '' : String(v));
  return [champ(h?.date), champ(h?.niveau), [...champ(h?.theme)].slice(0, 40).join(''), champ(h?.nombre)].join(' · ');
}

/** What a series of `n` costs: tokens sent (a quarter of the prompts' length, rounded) and received. */
export function estimation(prompts, nombre, n) {
  const longueur = prompts.systeme.length + prompts.utilisateur.length;
  return { envoyes: Math.round(longueur / 4) * n, recus: 80 * nombre * n };
}

/** The title of exercise k of n: the theme (or `parDefaut`), its first 60 characters, then " (k/n)". */
export function titreSerie(theme, parDefaut, k, n) {
  return `${[...(theme || parDefaut)].slice(0, 60).join('')} (${k}/${n})`;
}

/** A file name from a title: plain letters and digits, runs of anything else one hyphen, 50 characters at most. */
export function nomDeFichier(titre) {
  const nom = String(titre).normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .replace(/[^A-Za-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 50);
  return nom || 'exercice';
}

/** The folder, separator and extension of the exercises a series saves beside `chemin`. */
export function cibleSerie(chemin) {
  const c = String(chemin);
  const i = Math.max(c.lastIndexOf('/'), c.lastIndexOf('\\'));
  const point = c.lastIndexOf('.');
  return {
    dossier: i < 0 ? '' : c.slice(0, i),
    sep: c.includes('\\') ? '\\' : '/',
    ext: point < 0 ? '' : c.slice(point + 1),
  };
}

/** Candidate i of a name (1: the name itself, then name-2, name-3...). */
export function candidat(cible, nom, i) {
  return `${cible.dossier}${cible.sep}${nom}${i > 1 ? `-${i}` : ''}.${cible.ext}`;
}
