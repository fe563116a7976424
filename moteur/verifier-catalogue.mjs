// The rules of the catalogue of exercise types (web/types-exercice.json),
// checked when the engine loads it and by the front-end build, which reads
// the file itself so that a fault stops it with a French message; the native
// build checks what it reads of the same file with the same words.

export const FICHIER_CATALOGUE = 'web/types-exercice.json';

const CLE = /^[a-z][a-z0-9]*$/;
const EXTENSION = /^[a-z0-9]+$/;
const PAGE = /^[a-z0-9-]+\.html$/;
const IMAGE = /^[a-z0-9-]+\.png$/;
const VARIANTE = /^[A-Za-z0-9_]+$/;
const MARQUEUR = /^[a-z][a-z0-9-]*$/;

const estTexte = (v, motif) => typeof v === 'string' && v !== '' && (!motif || motif.test(v));
const estListe = (v, motif) => Array.isArray(v) && v.length > 0 && v.every((x) => estTexte(x, motif))
  && new Set(v).size === v.length;
const estEntier = (v) => Number.isInteger(v) && v > 0;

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
    exiger('extensions', (v) => estListe(v, EXTENSION));
    exiger('filtre', (v) => estTexte(v));
    exiger('page', (v) => estTexte(v, PAGE));
    exiger('fenetre', (v) => v && estEntier(v.largeur) && estEntier(v.hauteur));
    if (t.variantes !== undefined) exiger('variantes', (v) => estListe(v, VARIANTE));
    const entree = {
      cle: t.cle,
      genre: t.genre,
      nom: t.nom,
      image: t.image,
      description: t.description,
      extensions: Object.freeze([...t.extensions]),
      filtre: t.filtre,
      page: t.page,
      fenetre: Object.freeze({ largeur: t.fenetre.largeur, hauteur: t.fenetre.hauteur }),
      variantes: t.variantes ? Object.freeze([...t.variantes]) : null,
    };
    if (t.genre === 'outil') {
      exiger('section', (v) => estTexte(v, CLE));
      exiger('templates', (v) => estTexte(v) && v.startsWith('/moteur/'));
      exiger('habillage', (v) => typeof v === 'boolean');
      Object.assign(entree, { section: t.section, templates: t.templates, habillage: t.habillage, repli: t.repli ?? null });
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
