// The rules of the catalogue of exercise types (moteur/types-exercice.json),
// checked when the engine loads it and by the front-end build, which reads
// the file itself so that a fault stops it with a French message; the native
// build checks what it reads of the same file with the same words (the
// fields that only the pages read are checked here alone).

export const FICHIER_CATALOGUE = 'moteur/types-exercice.json';

const CLE = /^[a-z][a-z0-9]*$/;
const EXTENSION = /^[a-z0-9]+$/;
const PAGE = /^[a-z0-9-]+\.html$/;
const IMAGE = /^[a-z0-9-]+\.png$/;
const MODULE = /^[a-z0-9-]+\.mjs$/;
const VARIANTE = /^[A-Za-z0-9_]+$/;
const MARQUEUR = /^[a-z][a-z0-9-]*$/;
const LETTRE = /^[A-Z]$/;
const COULEUR = /^#[0-9a-f]{6}$/;
const GLYPHE = /^[a-z0-9]+(-[a-z0-9]+)*$/;
const FORMAT = /^[a-z0-9]+$/;
const CLE_REGLAGE = /^[a-z0-9][a-z0-9_.-]*$/;
const WIDGET = /^(texte|zone|case|couleur|nombre|minsec|choix)$/;

// The rows of the Configure dialog that several tools share, named in their
// tables (see pages/editeurs/configurer/config-spec.js).
export const LIGNES_PARTAGEES = Object.freeze(['score', 'temps', 'symboles', 'indice', 'limite', 'clavier']);
// The flags and texts of a tool's paper worksheet (pages/editeurs/fiche-papier.js).
const DRAPEAUX_PAPIER = ['remplacer', 'qcm', 'enteteSiStocke', 'cacherAvant'];
const TEXTES_PAPIER = ['deux', 'conseil', 'vide'];

const estTexte = (v, motif) => typeof v === 'string' && v !== '' && (!motif || motif.test(v));
const estListe = (v, motif) => Array.isArray(v) && v.length > 0 && v.every((x) => estTexte(x, motif))
  && new Set(v).size === v.length;
const estEntier = (v) => Number.isInteger(v) && v > 0;
const estObjet = (v) => !!v && typeof v === 'object' && !Array.isArray(v);
const clesParmi = (o, cles) => Object.keys(o).every((k) => cles.includes(k));

// Every value of a checked part, frozen all the way down.
function geler(v) {
  if (v && typeof v === 'object') {
    for (const x of Object.values(v)) geler(x);
    Object.freeze(v);
  }
  return v;
}
const copie = (v) => geler(structuredClone(v));

// The page-creation entries of the menu: format key, name in the menu, the
// letter of its Ctrl shortcut.
const estCreer = (v) => Array.isArray(v) && v.length > 0
  && v.every((e) => estObjet(e) && clesParmi(e, ['format', 'nom', 'touche']) && estTexte(e.format, FORMAT)
    && estTexte(e.nom) && (e.touche === undefined || estTexte(e.touche, LETTRE)))
  && new Set(v.map((e) => e.format)).size === v.length;

// A tool's own boxes of the worksheet dialog: [key given to its builder, label, ticked at first].
const estCasesPapier = (v) => Array.isArray(v) && v.every((c) => Array.isArray(c) && c.length === 3
  && estTexte(c[0], /^[a-z][A-Za-z0-9]*$/) && estTexte(c[1]) && typeof c[2] === 'boolean')
  && new Set(v.map((c) => c[0])).size === v.length;
const estPapier = (v) => estObjet(v) && clesParmi(v, [...DRAPEAUX_PAPIER, ...TEXTES_PAPIER, 'cases'])
  && DRAPEAUX_PAPIER.every((k) => v[k] === undefined || typeof v[k] === 'boolean')
  && TEXTES_PAPIER.every((k) => v[k] === undefined || estTexte(v[k]))
  && (v.cases === undefined || estCasesPapier(v.cases));

// A tool's settings defaults that no shipped settings file holds: the whole
// section of a new exercise when the shipped file has none for it
// (`section`), the program's additions to the shipped section (`ajouts`),
// the student texts its pages use that no settings file holds
// (`textesPages`); each a table of setting keys to texts.
const TABLES_DEFAUTS = ['section', 'ajouts', 'textesPages'];
const estTableReglages = (v) => estObjet(v) && Object.entries(v).every(([k, x]) => CLE_REGLAGE.test(k) && typeof x === 'string');
const estDefauts = (v) => estObjet(v) && clesParmi(v, TABLES_DEFAUTS)
  && TABLES_DEFAUTS.every((k) => v[k] === undefined || estTableReglages(v[k]));

// A row of a Configure table: a shared row's name, or [source, key, label,
// widget, options]; the source "S" stands for the tool's own section.
const estSource = (v) => v === 'S' || v === 'g' || v === 'm';
const estOptionsLigne = (o) => estObjet(o) && clesParmi(o, ['pleine', 'lignes', 'cap', 'parcourir', 'options'])
  && ['pleine', 'parcourir'].every((k) => o[k] === undefined || typeof o[k] === 'boolean')
  && (o.lignes === undefined || estEntier(o.lignes))
  && (o.cap === undefined || (Array.isArray(o.cap) && o.cap.length === 2 && estSource(o.cap[0]) && estTexte(o.cap[1], CLE_REGLAGE)))
  && (o.options === undefined || (Array.isArray(o.options) && o.options.every((p) => Array.isArray(p) && p.length === 2 && p.every((x) => estTexte(x)))));
const estLigne = (l) => LIGNES_PARTAGEES.includes(l) || (Array.isArray(l) && (l.length === 4 || l.length === 5)
  && estSource(l[0]) && estTexte(l[1], CLE_REGLAGE) && estTexte(l[2]) && estTexte(l[3], WIDGET)
  && (l.length === 4 || estOptionsLigne(l[4])));
const estConfigurer = (v) => estObjet(v) && clesParmi(v, ['messages', 'boutons', 'autres', 'chaines'])
  && ['messages', 'boutons', 'autres'].every((k) => Array.isArray(v[k]) && v[k].every(estLigne))
  && (v.chaines === undefined || (Array.isArray(v.chaines) && v.chaines.length <= 3 && v.chaines.every((x) => estTexte(x))));

// The catalogue checked, as frozen plain objects; a fault throws a French
// message that names the file and the entry.
export function verifierCatalogue(catalogue) {
  const faute = (texte) => {
    throw new Error(`${FICHIER_CATALOGUE} : ${texte}`);
  };
  const champ = (nom, ident = '') => faute(`${ident}champ « ${nom} » manquant ou invalide`);
  if (!catalogue || typeof catalogue !== 'object' || Array.isArray(catalogue)) faute('JSON illisible');
  if (!estListe(catalogue.marqueursAffichage, MARQUEUR)) champ('marqueursAffichage');
  if (!Array.isArray(catalogue.types) || catalogue.types.length === 0) champ('types');

  const types = catalogue.types.map((t, i) => {
    const ident = `type ${t && estTexte(t.cle, CLE) ? `« ${t.cle} »` : `n° ${i + 1}`} : `;
    const exiger = (nom, valide) => {
      if (!valide(t[nom])) champ(nom, ident);
    };
    if (!t || typeof t !== 'object' || Array.isArray(t)) faute(`type n° ${i + 1} : entrée invalide`);
    exiger('cle', (v) => estTexte(v, CLE));
    exiger('genre', (v) => v === 'outil' || v === 'unite');
    exiger('nom', (v) => estTexte(v));
    exiger('image', (v) => estTexte(v, IMAGE));
    exiger('description', (v) => estTexte(v) && v.trim() === v);
    exiger('lettre', (v) => estTexte(v, LETTRE));
    exiger('couleur', (v) => estTexte(v, COULEUR));
    exiger('glyphe', (v) => estTexte(v, GLYPHE));
    exiger('extensions', (v) => estListe(v, EXTENSION));
    exiger('filtre', (v) => estTexte(v));
    exiger('page', (v) => estTexte(v, PAGE));
    exiger('fenetre', (v) => v && estEntier(v.largeur) && estEntier(v.hauteur));
    if (t.variantes !== undefined) exiger('variantes', (v) => estListe(v, VARIANTE));
    if (t.genre === 'outil' || t.templates !== undefined) exiger('templates', (v) => estTexte(v) && v.startsWith('/moteur/'));
    const entree = {
      cle: t.cle,
      genre: t.genre,
      nom: t.nom,
      image: t.image,
      description: t.description,
      lettre: t.lettre,
      couleur: t.couleur,
      glyphe: t.glyphe,
      extensions: Object.freeze([...t.extensions]),
      filtre: t.filtre,
      page: t.page,
      fenetre: Object.freeze({ largeur: t.fenetre.largeur, hauteur: t.fenetre.hauteur }),
      variantes: t.variantes ? Object.freeze([...t.variantes]) : null,
      templates: t.templates ?? null,
    };
    if (t.genre === 'outil') {
      exiger('section', (v) => estTexte(v, CLE));
      exiger('habillage', (v) => typeof v === 'boolean');
      if (t.reglages !== undefined) exiger('reglages', (v) => estTexte(v, CLE));
      if (t.creer !== undefined) exiger('creer', estCreer);
      if (t.papier !== undefined) exiger('papier', estPapier);
      exiger('scorm', (v) => typeof v === 'boolean');
      if (t.apercu !== undefined) exiger('apercu', (v) => v === 'page' || v === 'oral');
      if (t.configurer !== undefined) exiger('configurer', estConfigurer);
      if (t.defauts !== undefined) exiger('defauts', estDefauts);
      if (t.invite !== undefined) exiger('invite', (v) => v === '' || estTexte(v, MODULE));
      if (t.unite !== undefined) exiger('unite', (v) => typeof v === 'boolean');
      Object.assign(entree, {
        section: t.section,
        habillage: t.habillage,
        repli: t.repli ?? null,
        reglages: t.reglages ?? null,
        creer: t.creer ? copie(t.creer) : null,
        papier: t.papier ? copie(t.papier) : null,
        scorm: t.scorm,
        apercu: t.apercu ?? 'page',
        configurer: t.configurer ? copie(t.configurer) : null,
        defauts: t.defauts ? copie(t.defauts) : null,
        invite: t.invite ?? '',
        unite: t.unite ?? true,
      });
    }
    return Object.freeze(entree);
  });

  const vues = new Set();
  const variantes = new Set();
  for (const t of types) {
    if (vues.has(t.cle)) faute(`clé « ${t.cle} » déclarée deux fois`);
    vues.add(t.cle);
    for (const v of t.variantes ?? []) {
      if (variantes.has(v)) faute(`variante « ${v} » déclarée deux fois`);
      variantes.add(v);
    }
  }
  for (const t of types) {
    if (t.repli !== null && t.repli !== undefined
      && !types.some((o) => o.cle === t.repli && o.genre === 'outil' && o !== t && !o.repli)) {
      champ('repli', `type « ${t.cle} » : `);
    }
    // A Configure table belongs to a settings section (on the tool that owns
    // it, which has settings); a tool with settings finds it there.
    if (t.configurer && (!t.reglages || t.section !== t.cle)) champ('configurer', `type « ${t.cle} » : `);
    if (t.reglages && !types.some((o) => o.cle === t.section && o.configurer)) champ('reglages', `type « ${t.cle} » : `);
    for (const e of t.extensions) {
      // Of the types of one extension, one takes the files that declare
      // none of the others' variants.
      const base = types.filter((o) => !o.variantes && o.extensions.includes(e));
      if (base.length > 1) faute(`extension « ${e} » donnée à « ${base[0].cle} » et à « ${base[1].cle} »`);
      if (t.variantes && base.length === 0) faute(`type « ${t.cle} » : aucun type sans variantes ne porte l'extension « ${e} »`);
    }
  }
  return Object.freeze({ marqueursAffichage: Object.freeze([...catalogue.marqueursAffichage]), types: Object.freeze(types) });
}

// The catalogue from the text of its file, checked (the front-end build reads
// it so, to stop on a fault with the same message as the native build).
export function lireCatalogue(texte) {
  let catalogue;
  try {
    catalogue = JSON.parse(texte);
  } catch (e) {
    throw new Error(`${FICHIER_CATALOGUE} : JSON illisible (${e.message})`);
  }
  return verifierCatalogue(catalogue);
}
