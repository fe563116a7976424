// The Configure dialog's table: for each tool, its tabs and their rows.
// A row is [source, key, label, widget, options]:
//   source  "m" (a dotted path into the model), "g" (the global settings
//           section) or the tool's section key (jm, jq, jc, jx, jw, jtl);
//   widget  texte, zone, case, couleur, nombre, minsec, or choix
//           (options.options: [value, label] pairs);
//   options pleine (full width), lignes (text-area height), cap ([source,
//           key] of the caption tied to a check box), parcourir (a button
//           that picks a page).
// ["groupe", "", title] starts a framed group holding the rest of the tab.
// The rows every tool has are written here; a tool's own rows (its
// messages, buttons, other settings and custom strings) are data of its
// settings section in the catalogue of types, where "S" stands for its
// section key and a shared row is named (score, temps, symboles, indice,
// limite, clavier). Labels are French and translated at display. Pure:
// runs under node.
import { OUTILS_CATALOGUE, typeCatalogue } from '../../../moteur/catalogue.mjs';

export const ONGLETS = ['Titres/Consignes', 'Messages', 'Boutons', 'Apparence', 'Minuteur', 'Autres', 'Personnalisé', 'CGI'];

const PLEINE = { pleine: true };
const zone = (lignes, pleine = false) => ({ lignes, ...(pleine ? PLEINE : {}) });

// The rows of the catalogue's table with the tool's section key `S` put in.
function lignesDe(lignes, S, partagees) {
  const source = (v) => (v === 'S' ? S : v);
  return lignes.flatMap((l) => {
    if (typeof l === 'string') return partagees[l];
    const [src, cle, label, widget, options] = l;
    const ligne = [source(src), cle, label, widget];
    if (options) ligne.push(options.cap ? { ...options, cap: [source(options.cap[0]), options.cap[1]] } : { ...options });
    return [ligne];
  });
}

/** The rows of one type's tabs, in tab order ({ nom, lignes }), or null for a type without Configure. */
export function specConfig(type) {
  const outil = typeCatalogue(type);
  const S = outil?.reglages;
  if (!S) return null;
  // the table of the tool's settings section (QMap's is QMatch's)
  const propre = typeCatalogue(outil.section).configurer;
  const partagees = {
    score: [['g', 'your-score-is', 'Texte du score', 'texte']],
    temps: [['g', 'times-up', 'Message « temps écoulé »', 'texte']],
    symboles: [
      ['g', 'correct-indicator', 'Symbole : réponse juste', 'texte'],
      ['g', 'incorrect-indicator', 'Symbole : réponse fausse', 'texte'],
    ],
    indice: [[S, 'include-hint', 'Inclure le bouton « Indice »', 'case', { cap: ['g', 'hint-caption'] }]],
    limite: [
      [S, 'show-limited-questions', 'Limiter le nombre de questions affichées', 'case'],
      [S, 'questions-to-show', 'Nombre de questions affichées', 'nombre'],
    ],
    clavier: [
      [S, 'include-keypad', 'Inclure un clavier de caractères spéciaux', 'case'],
      ['g', 'keypad-characters', 'Caractères du clavier', 'texte', PLEINE],
    ],
  };
  const lignesPropres = (nom) => lignesDe(propre[nom], S, partagees);
  const chaine = (n) => propre.chaines?.[n - 1] ?? `Chaîne personnelle ${n}`;

  const lignes = [
    [
      [S, 'exercise-subtitle', 'Sous-titre de l\'exercice', 'zone', zone(6, true)],
      [S, 'instructions', 'Consignes', 'zone', zone(6, true)],
    ],
    lignesPropres('messages'),
    [
      ['g', 'check-caption', 'Légende du bouton « Vérifier »', 'texte'],
      ['g', 'ok-caption', 'Légende du bouton « OK »', 'texte'],
      ...lignesPropres('boutons'),
      ['groupe', '', 'Navigation'],
      ['g', 'include-next-ex', 'Inclure le bouton « Exercice suivant »', 'case', { cap: ['g', 'next-ex-caption'] }],
      [S, 'next-ex-url', 'Adresse de l\'exercice suivant', 'texte', { ...PLEINE, parcourir: true }],
      ['g', 'include-contents', 'Inclure le bouton « Sommaire »', 'case', { cap: ['g', 'contents-caption'] }],
      ['g', 'contents-url', 'Adresse de la page sommaire', 'texte', { ...PLEINE, parcourir: true }],
      ['g', 'include-back', 'Inclure le bouton « Retour »', 'case', { cap: ['g', 'back-caption'] }],
    ],
    [
      ['g', 'page-look', 'Style de la page', 'choix', { ...PLEINE, options: LOOKS }],
      ['g', 'font-face', 'Police', 'texte'],
      ['g', 'font-size', 'Taille du texte', 'choix', { options: TAILLES_TEXTE }],
      ['g', 'page-bg-color', 'Fond de la page', 'couleur'],
      ['g', 'ex-bg-color', 'Fond de l\'exercice', 'couleur'],
      ['g', 'title-color', 'Titres', 'couleur'],
      ['g', 'text-color', 'Texte', 'couleur'],
      ['g', 'link-color', 'Liens', 'couleur'],
      ['g', 'vlink-color', 'Liens visités', 'couleur'],
      ['g', 'nav-bar-color', 'Barre de navigation et boutons', 'couleur'],
      ['g', 'graphic-url', 'Image de fond (adresse)', 'texte'],
    ],
    [
      ['m', 'minuteur.actif', 'Inclure un minuteur', 'case', PLEINE],
      ['m', 'minuteur.secondes', 'Durée', 'minsec', PLEINE],
      ['g', 'remaining-time', 'Texte « temps restant »', 'texte'],
      ['g', 'start-reading', 'Bouton « Commencer la lecture »', 'texte'],
      ['g', 'show-reading-again', 'Bouton « Relire le texte »', 'texte'],
      ['g', 'click-to-show', 'Invite à cliquer pour voir le texte', 'texte'],
    ],
    [
      ...lignesPropres('autres'),
      ['g', 'process-for-rtl', 'Traiter pour les langues écrites de droite à gauche', 'case'],
      ['g', 'media-a-cote', 'Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)', 'case', PLEINE],
      ['groupe', '', 'Texte de lecture'],
      ['m', 'lecture.actif', 'Afficher un texte de lecture', 'case', PLEINE],
      ['m', 'lecture.titre', 'Titre du texte', 'texte', PLEINE],
      ['m', 'lecture.texte', 'Texte de lecture', 'zone', zone(5, true)],
    ],
    [
      ['g', 'user-string-1', chaine(1), 'texte', PLEINE],
      ['g', 'user-string-2', chaine(2), 'texte', PLEINE],
      ['g', 'user-string-3', chaine(3), 'texte', PLEINE],
      ['g', 'header-code', 'Code à insérer dans la balise <head>', 'zone', zone(8, true)],
    ],
    [
      [S, 'send-email', 'Envoyer les résultats par e-mail (FormMail)', 'case', PLEINE],
      ['g', 'email', 'Adresse e-mail du destinataire', 'texte', PLEINE],
      ['g', 'formmail-url', 'Adresse du script FormMail.pl', 'texte', PLEINE],
      ['g', 'name-please', 'Invite « Entrez votre nom »', 'texte', PLEINE],
      ['g', 'include-scorm-12', 'Inclure le suivi SCORM 1.2', 'case', PLEINE],
    ],
  ];
  return ONGLETS.map((nom, i) => ({ nom, lignes: lignes[i] }));
}

/** The text sizes offered, [value (the page's CSS word), label]. */
export const TAILLES_TEXTE = [
  ['small', 'Petite'],
  ['medium', 'Moyenne'],
  ['large', 'Grande'],
  ['x-large', 'Très grande'],
];

/** The page looks offered, [value, label]. */
export const LOOKS = [
  ['tuiles', 'Tuiles (cartes et grands boutons ; mode sombre)'],
  ['classique', 'Classique (Hot Potatoes)'],
  ['cartes', 'Cartes (sobre ; mode sombre)'],
  ['quiz-couleurs', 'Quiz couleurs (couleurs fixes)'],
  ['quillamberton', 'Quillamberton (cartes claires, terracotta ; mode sombre)'],
  ['ludique', 'Ludique (gros texte, couleurs vives, plus jeunes ; mode sombre)'],
  ['sobre', 'Sobre (une réponse par ligne, plus grands ; mode sombre)'],
];

/** The looks without a dark mode (the Configure preview hides "Voir en mode sombre"). */
export const HABILLAGES_SANS_SOMBRE = ['quiz-couleurs', 'classique'];

/** The colours set by choosing a look that has a palette. */
export const PALETTES = {
  quillamberton: { 'page-bg-color': '#F7F5F0', 'ex-bg-color': '#FFFFFF', 'title-color': '#292B2E', 'text-color': '#292B2E', 'link-color': '#A95732', 'vlink-color': '#8E4526', 'nav-bar-color': '#A95732' },
  ludique: { 'page-bg-color': '#FFF8E7', 'ex-bg-color': '#FFFFFF', 'title-color': '#5B3FD1', 'text-color': '#1E1B3A', 'link-color': '#5B3FD1', 'vlink-color': '#3F2A9E', 'nav-bar-color': '#5B3FD1' },
  sobre: { 'page-bg-color': '#FFFFFF', 'ex-bg-color': '#FFFFFF', 'title-color': '#111827', 'text-color': '#111827', 'link-color': '#1D4ED8', 'vlink-color': '#5B21B6', 'nav-bar-color': '#1F2937' },
};

/** Help of each tab, shown by "? Aide". */
export const AIDE_ONGLETS = {
  'Titres/Consignes': 'Le sous-titre et les consignes s\'affichent en haut de la page de l\'exercice.',
  Messages: 'Les textes que l\'élève voit pendant l\'exercice (par exemple « Your score is… »).',
  Boutons: 'Les légendes des boutons de la page. Vous choisissez aussi quels boutons facultatifs sont inclus (indice, navigation…). Les boutons de navigation servent à enchaîner une série d\'exercices.',
  Apparence: 'Le look de la page : Tuiles (par défaut, comme les exercices du site, avec un bouton lune / soleil pour le mode sombre), Classique (Hot Potatoes), Cartes ou Quiz couleurs. Puis les couleurs du texte, des titres et des fonds. Saisissez de préférence un code hexadécimal (#RRGGBB) : tous les navigateurs le comprennent.',
  Minuteur: 'Cochez « Inclure un minuteur » et fixez la durée. Quand le temps est écoulé, le travail est noté et l\'exercice est verrouillé.',
  Autres: 'Réglages propres à chaque type d\'exercice, qui ne rentrent dans aucun autre onglet.',
  Personnalisé: 'Les trois chaînes personnelles remplacent [strUserDefined1], [strUserDefined2] et [strUserDefined3] dans les modèles de page. Le grand champ est inséré tel quel dans la balise <head> de la page (CSS ou JavaScript personnels).',
  CGI: 'Permet d\'envoyer les résultats par e-mail grâce au script FormMail.pl. Aucun support technique n\'est fourni pour cette fonction.',
};

/**
 * Every French text the dialog shows from this table, which it translates at
 * display: tab names, row and group labels, the labels of listed choices,
 * the tabs' help. The dictionary check reads them here.
 */
export function textesConfig() {
  const textes = new Set([...ONGLETS, ...Object.values(AIDE_ONGLETS)]);
  for (const { cle } of OUTILS_CATALOGUE) {
    for (const { lignes } of specConfig(cle) ?? []) {
      for (const [, , label, widget, options] of lignes) {
        textes.add(label);
        if (widget === 'choix') for (const [, l] of options.options) textes.add(l);
      }
    }
  }
  return [...textes];
}
