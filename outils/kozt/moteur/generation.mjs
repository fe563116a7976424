// The unit engine: a unit's exercise pages regenerated with the unit's
// settings, student texts, navigation and tracking script, and its index
// page. Pure over the bytes it is handed: the unit service (service.mjs)
// reads the exercises and writes what comes out.
import { modeleGlobalDefaut, Defauts } from '../../../moteur/defauts.mjs';
import { TYPES } from '../../../moteur/registre.mjs';
import { chemins } from '../../../moteur/chemins.mjs';
import { fsVirtuel } from '../../../moteur/fs-virtuel.mjs';
import { textesEleves, consigneRemplacable, LISTE } from '../../../moteur/langues.mjs';
import { habiller } from '../../../moteur/habillages.mjs';
import { sectionDuType, typeCatalogue } from '../../../moteur/catalogue.mjs';
import {
  resoudre, configGlobale, valeursGlobales, titreHtml, VERSION_PAGES,
} from '../../../moteur/gabarits.mjs';
import {
  optionsDefaut, typeDe, SECTION, TEXTES, formeModele, nomNu, souche, extensionDe,
} from './modele.mjs';

const MASHER = typeCatalogue('kozt').templates;
const lireModele = (nom) => fsVirtuel.readFileSync(`${MASHER}/${nom}`, 'utf8');

// The unit's own global settings that never reach its pages: the user
// strings stay each exercise's, and navigation is the unit's to decide.
const PROPRES = Object.freeze(['user-string-1', 'user-string-2', 'user-string-3']);
const NAVIGATION = Object.freeze(['include-next-ex', 'include-contents', 'contents-url', 'include-scorm-12']);
const NON_COPIES = new Set([...PROPRES, ...NAVIGATION]);

const estRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const texte = (v) => (v == null ? '' : String(v));

/** "&", "<", ">" and '"' as entities. */
export function echapperHtml(t) {
  return texte(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/**
 * The teacher-code hash: FNV-1a over 32 bits of the UTF-16 code units of
 * "Brontelquisad:" and the code, as 8 lower-case hexadecimal digits. The
 * index page computes the same for the code typed, so that it never holds
 * the code itself. (A short code is found by trying them all: this keeps a
 * student from reading the code in the page, nothing more.)
 */
export function empreinte(code) {
  const t = `Brontelquisad:${texte(code)}`;
  let h = 0x811c9dc5;
  for (let i = 0; i < t.length; i++) {
    h ^= t.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h.toString(16).padStart(8, '0');
}

/** JSON that no text can close a script with: "<", U+2028 and U+2029 as escapes. */
export function jsonPourScript(valeur) {
  return JSON.stringify(valeur)
    .replace(/</g, '\\u003c')
    .replace(/\u2028/g, '\\u2028')
    .replace(/\u2029/g, '\\u2029');
}

/** The tracking block: the record as a global, then the common script and the given one. */
export function scriptSuivi(fichier, variable, record) {
  return `<script>\nvar ${variable} = ${jsonPourScript(record)};\n${lireModele('suivi-commun.js_')}\n${lireModele(fichier)}\n</script>`;
}

/** The page path of an exercise: beside it, under the name given or its own stem. */
export function nomPage(chemin, page) {
  const p = formeModele(chemin);
  const barre = p.lastIndexOf('/');
  const nu = page == null ? '' : nomNu(page);
  if (nu !== '') return p.slice(0, barre + 1) + nu;
  const n = p.slice(barre + 1);
  const point = n.lastIndexOf('.');
  return `${p.slice(0, barre + 1)}${point < 0 ? n : n.slice(0, point)}.htm`;
}

// The signs of a page name that the URI encoding leaves as they are but
// that an address reads otherwise ("#" starts a fragment, "?" a query, "'"
// would close a quoted address, "&" starts a character reference that the
// HTML parser reads in an attribute: "javascript&colon;x.htm"), as escapes.
const SIGNES_NOM = Object.freeze({ '#': '%23', '?': '%3F', "'": '%27', '&': '%26' });

/**
 * The link address from one page of the unit to another: URI-encoded, a
 * page name's "#", "?", "%", "'" and "&" escaped, and always relative: a
 * first segment holding ":" (a name such as "javascript:x.htm") is written
 * "./name", never read as a scheme. (Written into an attribute, it is
 * escaped for HTML all the same.)
 */
export function relatif(de, vers) {
  const r = chemins.relatif(chemins.dossier(formeModele(de)), formeModele(vers));
  const chemin = r === null || r === '' ? nomNu(vers) : r;
  const adresse = encodeURI(chemin).replace(/[#?'&]/g, (c) => SIGNES_NOM[c]);
  return /^[^/]*:/.test(adresse) ? `./${adresse}` : adresse;
}

/** The results address when it is an absolute http(s) address, else empty. */
export function adresseEnvoi(url) {
  const t = texte(url).trim();
  try {
    const u = new URL(t);
    return u.protocol === 'http:' || u.protocol === 'https:' ? t : '';
  } catch {
    return '';
  }
}

// The host of the results address in the shipped defaults: an address on it
// was never set by the teacher.
let hoteExemple = null;
function hoteParDefaut() {
  if (hoteExemple === null) {
    try {
      hoteExemple = new URL(Defauts.cfgParDefaut().global['formmail-url']).host.toLowerCase();
    } catch {
      hoteExemple = 'www.school.example';
    }
  }
  return hoteExemple;
}

/** The decisions of a run, from the options merged over the defaults. */
export function decisions(unite, scorm = false) {
  const o = { ...optionsDefaut(), ...(estRecord(unite?.options) ? unite.options : {}) };
  const nomSommaire = formeModele(o.nomSommaire) || 'index.htm';
  let mode = '';
  if (o.suivi === 'notes' || o.suivi === true) mode = 'notes';
  else if (o.suivi === 'fait') mode = 'fait';
  const sommaire = o.sommaire === true;
  const envoi = !scorm && o.envoiNotes === true && sommaire;
  return {
    options: o,
    nomSommaire,
    mode,
    unSeul: mode === 'notes' && o.essais === 'un',
    textes: { ...TEXTES, ...(estRecord(o.textes) ? o.textes : {}) },
    reglages: { ...modeleGlobalDefaut(), ...(estRecord(unite?.g) ? unite.g : {}) },
    sommaire: !scorm && sommaire,
    envoi,
    suivi: !scorm && sommaire && (mode !== '' || envoi),
    suivant: o.suivant === true,
    scorm,
  };
}

/** The index page of a unit (its pages {nom, titre}, at least one). */
export function pageSommaire(unite, pages, nomSommaire, options, recordSommaire) {
  const reglages = { ...modeleGlobalDefaut(), ...(estRecord(unite?.g) ? unite.g : {}) };
  const vue = configGlobale(reglages);
  const liste = pages.map((p, i) => `<li class="MasherExercice" data-page="${echapperHtml(p.nom)}"><a href="${echapperHtml(relatif(nomSommaire, p.nom))}"><span class="MasherNumero">${i + 1}</span> ${echapperHtml(p.titre)}</a></li>`).join('\n');
  const titre = texte(unite?.titre).trim() || 'Index';
  const sousTitre = texte(unite?.sousTitre);
  const consignes = texte(unite?.consignes);
  const valeurs = {
    ...valeursGlobales(vue),
    PlainTitle: echapperHtml(titre),
    // the unit's student language (screen readers pick their voice by it)
    Langue: LISTE.some(([code]) => code === options?.langue) ? options.langue : 'en',
    FullVersionInfo: VERSION_PAGES,
    ExerciseTitle: titreHtml(titre),
    ExerciseSubtitle: titreHtml(sousTitre),
    Instructions: titreHtml(consignes),
    StyleSheet: `${fsVirtuel.readFileSync('/moteur/templates-hp7/hp7.cs_', 'utf8')}\n${lireModele('sommaire.cs_')}`,
    MasherListe: liste,
    // (an attribute's value, which the Start button reads)
    PremierePage: echapperHtml(relatif(nomSommaire, pages[0].nom)),
    CommencerCaption: echapperHtml(texte(options?.commencer)) || 'Start',
    MasherSuivi: recordSommaire ? scriptSuivi('suivi-sommaire.js_', 'QBS', recordSommaire) : '',
  };
  const drapeaux = { ExerciseSubtitle: sousTitre.trim() !== '', Instructions: consignes.trim() !== '' };
  return habiller(resoudre(lireModele('sommaire.ht_'), drapeaux, valeurs), reglages);
}

// The question that asks the student's name: the unit's own message, else
// (a unit saved before the message was among its messages) the question of
// its language's pages, else of the unit's settings, else the English one.
function questionNom(d, langue, textesDe) {
  const propre = estRecord(d.options.textes) && Object.hasOwn(d.options.textes, 'nomSVP')
    ? texte(d.options.textes.nomSVP).trim() : '';
  if (propre !== '') return propre;
  if (langue !== '') {
    const t = texte(textesDe(sectionDuType('jquiz')).g['name-please']).trim();
    if (t !== '') return t;
  }
  return texte(d.reglages['name-please']).trim() || TEXTES.nomSVP;
}

/** The page with the block before its last "</body>" (any case), or at its end. */
function inserer(html, bloc) {
  // searched from the end: a page is long and its end of body near its end
  let i = html.length;
  for (;;) {
    i = i > 0 ? html.lastIndexOf('</', i - 1) : -1;
    if (i < 0 || html.slice(i, i + 7).toLowerCase() === '</body>') break;
  }
  return i < 0 ? `${html}${bloc}\n` : `${html.slice(0, i)}${bloc}\n${html.slice(i)}`;
}

// Reads the entries of the unit: working entries and the warnings met.
function entreesDeTravail(unite, lecteur, types) {
  const travail = [];
  const avertissements = [];
  for (const e of Array.isArray(unite?.exercices) ? unite.exercices : []) {
    const fichier = formeModele(e?.fichier);
    if (fichier === '') continue;
    let octets;
    try {
      octets = lecteur(fichier);
    } catch {
      octets = null;
    }
    if (octets == null) {
      avertissements.push({ fichier, raison: 'introuvable' });
      continue;
    }
    const type = typeDe(fichier, octets, types);
    if (!type) {
      avertissements.push({ fichier, raison: 'type' });
      continue;
    }
    let m;
    try {
      m = types[type].lire(octets);
    } catch (err) {
      avertissements.push({ fichier, raison: 'illisible', detail: texte(err?.message ?? err) });
      continue;
    }
    const propre = texte(e?.titre).trim();
    travail.push({
      fichier,
      type,
      m,
      page: nomPage(fichier, e?.page),
      titre: propre || texte(m?.titre).trim() || souche(fichier),
      auto: propre === '',
    });
  }
  return { travail, avertissements };
}

// Titles shared by several exercises are told apart by their subtitles, as
// their pages show them (`sousTitreDe`, asked only for those titles).
function departagerTitres(travail, sousTitreDe) {
  const comptes = new Map();
  for (const w of travail) comptes.set(w.titre.toLowerCase(), (comptes.get(w.titre.toLowerCase()) ?? 0) + 1);
  const departages = travail.map((w) => {
    if (!w.auto || comptes.get(w.titre.toLowerCase()) < 2) return w.titre;
    const sousTitre = sousTitreDe(w);
    return sousTitre !== '' && sousTitre.toLowerCase() !== w.titre.toLowerCase() ? `${w.titre} — ${sousTitre}` : w.titre;
  });
  travail.forEach((w, i) => { w.titre = departages[i]; });
}

// One page name per exercise, none twice and none the index page's.
function nommerPages(travail, d) {
  const pris = new Set(d.sommaire ? [d.nomSommaire.toLowerCase()] : []);
  for (const w of travail) {
    let nom = w.page;
    if (pris.has(nom.toLowerCase())) {
      const base = nom.replace(/\.htm$/, '');
      const ext = extensionDe(w.fichier);
      nom = `${base}-${ext}.htm`;
      for (let n = 2; pris.has(nom.toLowerCase()); n++) nom = `${base}-${ext}-${n}.htm`;
    }
    w.page = nom;
    pris.add(nom.toLowerCase());
  }
}

/**
 * A unit's run made ready: the exercises read, their titles and page names
 * settled, the warnings met; each page's HTML is made on demand, so that a
 * caller can write one page while the next is made. { pages [{nom, titre,
 * type, fichier}], html(i), sommaire ({nom, html()} or null), avertissements }.
 * `lecteur` answers the bytes of an exercise path relative to the unit folder.
 */
export function preparer(unite, lecteur, { types = TYPES, scorm = false } = {}) {
  const d = decisions(unite, scorm);
  const { travail, avertissements } = entreesDeTravail(unite, lecteur, types);
  const langue = texte(d.options.langue);
  const uniteG = estRecord(unite?.g) ? unite.g : {};
  // the language's texts, read once per settings section
  const textesLangue = new Map();
  const textesDe = (section) => {
    if (!textesLangue.has(section)) textesLangue.set(section, textesEleves(langue, section));
    return textesLangue.get(section);
  };

  // An exercise's model as its page is made of it: the unit's settings and
  // its language's texts over the file's (copies: the file's model is not
  // shared).
  const modelePage = (w) => {
    const cleSection = SECTION[w.type];
    const m = { ...w.m, g: { ...(w.m?.g ?? {}) }, [cleSection]: { ...(w.m?.[cleSection] ?? {}) } };
    const g = m.g;
    const sec = m[cleSection];
    if (d.options.memesReglages === true) {
      for (const k of Object.keys(uniteG)) if (!NON_COPIES.has(k)) g[k] = uniteG[k];
    }
    if (langue !== '') {
      const t = textesDe(sectionDuType(w.type === 'jmm' ? 'jmatch' : w.type));
      for (const [k, v] of Object.entries(t.sec)) {
        if ((k === 'instructions' || k === 'exercise-subtitle') && !consigneRemplacable(sec[k], t.defauts)) continue;
        sec[k] = v;
      }
      for (const [k, v] of Object.entries(t.g)) if (!PROPRES.includes(k)) g[k] = v;
    }
    return m;
  };
  // The subtitle an exercise's page shows (a format may name itself there).
  const sousTitreAffiche = (w) => {
    const m = modelePage(w);
    const propre = types[w.type]?.sousTitre;
    return texte(typeof propre === 'function' ? propre(m) : m[SECTION[w.type]]['exercise-subtitle']).trim();
  };
  departagerTitres(travail, sousTitreAffiche);
  nommerPages(travail, d);

  const base = {
    pages: travail.map((w) => ({ page: w.page, titre: w.titre })),
    unite: texte(unite?.titre).trim() || 'Index',
    mode: d.mode,
    unSeul: d.unSeul,
    envoi: d.envoi,
    url: d.envoi ? adresseEnvoi(d.reglages['formmail-url']) : '',
    nomSVP: questionNom(d, langue, textesDe),
    textes: d.textes,
  };

  const html = (i) => {
    const w = travail[i];
    const m = modelePage(w);
    const g = m.g;
    const sec = m[SECTION[w.type]];
    sec['send-email'] = d.suivi ? '1' : '0';
    g['include-contents'] = '0';
    g['contents-url'] = '';
    g['include-next-ex'] = '0';
    sec['next-ex-url'] = '';
    if (scorm) {
      sec['send-email'] = '0';
      g['include-scorm-12'] = '1';
    } else {
      if (d.sommaire) {
        g['include-contents'] = '1';
        g['contents-url'] = relatif(w.page, d.nomSommaire);
      }
      let cible = null;
      if (d.suivant) {
        if (i + 1 < travail.length) cible = travail[i + 1].page;
        else if (d.sommaire) cible = d.nomSommaire;
      }
      if (cible !== null) {
        g['include-next-ex'] = '1';
        sec['next-ex-url'] = relatif(w.page, cible);
      }
    }
    const page = String(types[w.type].genererHtm(m));
    if (!d.suivi) return page;
    return inserer(page, scriptSuivi('suivi-page.js_', 'QBU', {
      ...base, sommaire: relatif(w.page, d.nomSommaire), page: w.page,
    }));
  };
  const pages = travail.map((w) => ({ nom: w.page, titre: w.titre, type: w.type, fichier: w.fichier }));

  if (d.envoi && pages.length) {
    // (an address that is not a web one is left out of the pages)
    const url = adresseEnvoi(d.reglages['formmail-url']);
    if (url === '' || url.toLowerCase().includes(hoteParDefaut())) avertissements.push({ fichier: '', raison: 'adresse-envoi' });
  }
  let sommaire = null;
  if (d.sommaire && pages.length) {
    const record = d.suivi ? {
      ...base,
      sommaire: relatif(d.nomSommaire, d.nomSommaire),
      page: '',
      code: d.options.codeEnseignant !== '' && d.options.codeEnseignant != null
        ? empreinte(texte(d.options.codeEnseignant).trim()) : '',
    } : null;
    sommaire = { nom: d.nomSommaire, html: () => pageSommaire(unite, pages, d.nomSommaire, d.options, record) };
  }
  return { pages, html, sommaire, avertissements };
}

/**
 * The pages of a unit: { pages [{nom, titre, type, fichier, html}],
 * sommaire ({nom, html} or null), avertissements }. `lecteur` answers the
 * bytes of an exercise path relative to the unit folder.
 */
export function construire(unite, lecteur, options) {
  const p = preparer(unite, lecteur, options);
  return {
    pages: p.pages.map((e, i) => ({ ...e, html: p.html(i) })),
    sommaire: p.sommaire && { nom: p.sommaire.nom, html: p.sommaire.html() },
    avertissements: p.avertissements,
  };
}
