// The Configure dialog's table: for each tool, its tabs and their rows.
// A row is [source, key, label, widget, options]:
//   source  "m" (a dotted path into the model), "g" (the global settings
//           section) or the tool's section key (jm, jq, jc, jx, jw, jtl);
//   widget  texte, zone, case, couleur, nombre, minsec, "choix:a,b,c", or
//           choix (options.options: [value, label] pairs);
//   options pleine (full width), lignes (text-area height), cap ([source,
//           key] of the caption tied to a check box), parcourir (a button
//           that picks a page).
// ["groupe", "", title] starts a framed group holding the rest of the tab.
// Labels are French and translated at display. Pure: runs under node.
import { SECTIONS } from '../noyau/document.js';

export const ONGLETS = ['Titres/Consignes', 'Messages', 'Boutons', 'Apparence', 'Minuteur', 'Autres', 'Personnalisé', 'CGI'];

const PLEINE = { pleine: true };
const zone = (lignes, pleine = false) => ({ lignes, ...(pleine ? PLEINE : {}) });

/** The rows of one type's tabs, in tab order ({ nom, lignes }), or null for a type without Configure. */
export function specConfig(type) {
  const S = SECTIONS[type];
  if (!S) return null;
  const qmatch = type === 'jmatch' || type === 'jmm';
  const score = ['g', 'your-score-is', 'Texte du score', 'texte'];
  const temps = ['g', 'times-up', 'Message « temps écoulé »', 'texte'];
  const symboles = [
    ['g', 'correct-indicator', 'Symbole : réponse juste', 'texte'],
    ['g', 'incorrect-indicator', 'Symbole : réponse fausse', 'texte'],
  ];
  const finir = (label) => [S, 'include-finish', label, 'case', { cap: [S, 'finish-caption'] }];
  const indice = [S, 'include-hint', 'Inclure le bouton « Indice »', 'case', { cap: ['g', 'hint-caption'] }];
  const limite = [
    [S, 'show-limited-questions', 'Limiter le nombre de questions affichées', 'case'],
    [S, 'questions-to-show', 'Nombre de questions affichées', 'nombre'],
  ];
  const clavier = [
    [S, 'include-keypad', 'Inclure un clavier de caractères spéciaux', 'case'],
    ['g', 'keypad-characters', 'Caractères du clavier', 'texte', PLEINE],
  ];

  const messages = {
    jm: [
      [S, 'guess-correct', 'Bonne réponse', 'texte'],
      [S, 'guess-incorrect', 'Mauvaise réponse', 'texte'],
      [S, 'finish-warning', 'Avertissement du bouton « Terminer »', 'zone', zone(2, true)],
      score, temps, ...symboles,
    ],
    jq: [
      [S, 'guess-correct', 'Bonne réponse', 'texte'],
      [S, 'guess-incorrect', 'Mauvaise réponse', 'texte'],
      [S, 'partly-incorrect', 'Réponse partiellement fausse', 'texte'],
      [S, 'enter-a-guess', 'Aucune réponse saisie', 'texte'],
      [S, 'next-correct-letter', 'Lettre suivante (indice)', 'texte'],
      [S, 'correct-answers', 'Réponses correctes', 'texte'],
      [S, 'these-words-correct', 'Ces mots figurent dans la réponse', 'texte'],
      [S, 'this-much-correct', 'Cette partie est juste', 'texte'],
      [S, 'also-correct', 'Autres réponses correctes', 'texte'],
      score,
      ['g', 'correct-first-time', 'Justes du premier coup', 'texte'],
      ['g', 'completed-so-far', 'Questions terminées', 'texte'],
      ['g', 'exercise-completed', 'Exercice terminé', 'texte'],
      temps, ...symboles,
    ],
    jc: [
      [S, 'guesses-correct', 'Tout est juste', 'texte'],
      [S, 'guesses-incorrect', 'Réponses fausses', 'zone', zone(3)],
      [S, 'finish-warning', 'Avertissement du bouton « Terminer » ([n] = trous non résolus)', 'zone', zone(2, true)],
      [S, 'next-correct-letter', 'Lettre ajoutée (indice)', 'texte'],
      score, temps, ...symboles,
    ],
    jx: [
      [S, 'guess-correct', 'Bonne réponse', 'texte'],
      [S, 'guess-incorrect', 'Mauvaise réponse', 'texte'],
      [S, 'next-correct-part', 'Prochaine partie correcte', 'texte'],
      [S, 'this-much-correct', 'Cette partie est juste', 'texte'],
      [S, 'also-correct', 'Autres réponses correctes', 'texte'],
      [S, 'remaining-words', 'Mots restants', 'texte'],
      [S, 'click-to-add', 'Cliquez pour ajouter', 'texte'],
      [S, 'phrase-caption', 'Plusieurs phrases : compteur (« Sentence » 1 / 3)', 'texte'],
      [S, 'next-phrase', 'Plusieurs phrases : phrase suivante', 'texte'],
      [S, 'finish-warning', 'Plusieurs phrases : avertissement du bouton « Terminer » ([n] = nombre de phrases non faites)', 'zone', zone(2, true)],
      [S, 'finish-warning-one', 'Une phrase : avertissement du bouton « Terminer »', 'zone', zone(2, true)],
      score, temps,
      [S, 'capitalize-first-letter', 'Toujours mettre la première lettre en majuscule', 'case', PLEINE],
    ],
    jw: [
      [S, 'guess-correct', 'Bonne réponse', 'texte'],
      [S, 'guess-incorrect', 'Mauvaise réponse', 'zone', zone(3)],
      [S, 'finish-warning', 'Avertissement du bouton « Terminer »', 'zone', zone(2, true)],
      [S, 'next-correct-letter', 'Lettre ajoutée (indice)', 'texte'],
      [S, 'clues-across', 'Légende « Horizontalement »', 'texte'],
      [S, 'clues-down', 'Légende « Verticalement »', 'texte'],
      score, temps,
    ],
    jtl: [
      [S, 'guess-correct', 'Bonne réponse', 'texte'],
      [S, 'guess-incorrect', 'Mauvaise réponse', 'zone', zone(2)],
      [S, 'finish-warning', 'Avertissement du bouton « Terminer »', 'zone', zone(2, true)],
      [S, 'co-ecouter', 'Bouton « Écouter le document » (audio global)', 'texte'],
      [S, 'co-compteur', 'Compteur « Écoute {0} sur {1} »', 'texte'],
      [S, 'co-termine', 'Message « Écoutes terminées »', 'texte'],
      score, temps,
    ],
  };

  const boutons = {
    jm: [
      [S, 'next-caption', 'Légende « Suivant »', 'texte'],
      [S, 'delete-caption', 'Légende « Supprimer »', 'texte'],
      [S, 'solution-caption', 'Légende du bouton « Solution » (jeu de mémoire JMem)', 'texte'],
      finir('Inclure le bouton « Terminer » (note enregistrée même si tout n\'est pas fait ; pas pour le jeu de mémoire JMem)'),
    ],
    jq: [
      indice,
      ['g', 'next-q-caption', 'Légende « Question suivante »', 'texte'],
      [S, 'include-show-answer', 'Inclure le bouton « Voir la réponse »', 'case', { cap: [S, 'show-answer-caption'] }],
      ['g', 'last-q-caption', 'Légende « Question précédente »', 'texte'],
      finir('Inclure le bouton « Terminer » (note enregistrée même si tout n\'est pas fait)'),
      ['g', 'show-all-questions-caption', 'Légende « Voir toutes les questions »', 'texte'],
      ['g', 'show-one-by-one-caption', 'Légende « Une question à la fois »', 'texte'],
    ],
    jc: [
      indice,
      [S, 'include-clues', 'Inclure un bouton d\'aide pour chaque trou', 'case', { cap: ['g', 'clue-caption'] }],
      finir('Inclure le bouton « Terminer » (note enregistrée même si tout n\'est pas fait ; pas pour le glossaire JGloss)'),
    ],
    jx: [
      indice,
      [S, 'include-restart', 'Inclure le bouton « Recommencer »', 'case', { cap: ['g', 'restart-caption'] }],
      [S, 'include-undo', 'Inclure le bouton « Annuler »', 'case', { cap: ['g', 'undo-caption'] }],
      finir('Inclure le bouton « Terminer » (note enregistrée même si la phrase n\'est pas finie)'),
    ],
    jw: [
      indice,
      [S, 'enter-caption', 'Légende du bouton « Entrer »', 'texte'],
      finir('Inclure le bouton « Terminer » (note enregistrée même si la grille n\'est pas finie)'),
    ],
    jtl: [finir('Inclure le bouton « Terminer » (note enregistrée même si la frise n\'est pas finie)')],
  };

  const autres = {
    jm: [[S, 'shuffle-questions', 'Mélanger les éléments de gauche', 'case'], ...limite],
    jq: [
      [S, 'shuffle-questions', 'Mélanger les questions', 'case'],
      [S, 'shuffle-answers', 'Mélanger les réponses', 'case'],
      ...limite,
      [S, 'case-sensitive', 'Respecter les majuscules (réponses courtes)', 'case'],
      [S, 'continuous-scoring', 'Score continu', 'case'],
      [S, 'ignore-punctuation', 'Ignorer la ponctuation (réponses courtes ; par défaut, une ponctuation absente ou fausse compte comme une erreur)', 'case', PLEINE],
      [S, 'show-correct-first-time', 'Afficher « justes du premier coup »', 'case'],
      ['g', 'show-also-correct', 'Afficher les autres réponses correctes', 'case'],
      [S, 'short-answer-tries-on-hybrid-q', 'Essais avant le choix multiple (question hybride)', 'nombre'],
      ...clavier,
    ],
    jc: [
      [S, 'use-drop-down-list', 'Listes déroulantes au lieu de zones de saisie', 'case'],
      [S, 'case-sensitive', 'Respecter les majuscules', 'case'],
      [S, 'include-word-list', 'Inclure la liste des mots à placer', 'case'],
      [S, 'minimum-gap-size', 'Taille minimale des zones de saisie', 'nombre'],
      [S, 'include-mistake-counter', 'Chasse aux erreurs (Find-it A et B) : afficher le nombre d\'erreurs restantes sous la consigne', 'case', { ...PLEINE, cap: [S, 'mistake-counter-caption'] }],
      ...clavier,
    ],
    jw: [
      [S, 'include-clue-list', 'Inclure la liste des définitions', 'case'],
      [S, 'include-key-navigation', 'Navigation au clavier dans la grille', 'case'],
      ...clavier,
    ],
    jx: [],
    jtl: [],
  };

  const chaine = (n) => {
    if (type === 'jcloze' && n === 1) return 'Chaîne 1 : Find-it A, mode d\'affichage après un clic (0 = correction, 1 = mot barré + correction, 2 = mot barré)';
    if (type === 'jcloze' && n === 2) return 'Chaîne 2 : Find-it A, texte du compteur de fautes restantes (ex. Number of remaining mistakes: )';
    if (qmatch && n === 1) return 'Chaîne 1 : espacement des cartes (JMH), hauteur supplémentaire des catégories (JMS, JMSV) ou transparence (JMM)';
    if (qmatch && n === 2) return 'Chaîne 2 : taille du texte des cartes (JMH, JMS, JMSV, JMM), par exemple 1.2em';
    if (qmatch && n === 3) return 'Chaîne 3 : surbrillance automatique des bonnes réponses (1 = oui, 0 = non)';
    return `Chaîne personnelle ${n}`;
  };

  const lignes = [
    [
      [S, 'exercise-subtitle', 'Sous-titre de l\'exercice', 'zone', zone(6, true)],
      [S, 'instructions', 'Consignes', 'zone', zone(6, true)],
    ],
    messages[S],
    [
      ['g', 'check-caption', 'Légende du bouton « Vérifier »', 'texte'],
      ['g', 'ok-caption', 'Légende du bouton « OK »', 'texte'],
      ...boutons[S],
      ['groupe', '', 'Navigation'],
      ['g', 'include-next-ex', 'Inclure le bouton « Exercice suivant »', 'case', { cap: ['g', 'next-ex-caption'] }],
      [S, 'next-ex-url', 'Adresse de l\'exercice suivant', 'texte', { ...PLEINE, parcourir: true }],
      ['g', 'include-contents', 'Inclure le bouton « Sommaire »', 'case', { cap: ['g', 'contents-caption'] }],
      ['g', 'contents-url', 'Adresse de la page sommaire', 'texte', { ...PLEINE, parcourir: true }],
      ['g', 'include-back', 'Inclure le bouton « Retour »', 'case', { cap: ['g', 'back-caption'] }],
    ],
    [
      ['g', 'page-look', 'Look of the page', 'choix', { ...PLEINE, options: LOOKS }],
      ['g', 'font-face', 'Police', 'texte'],
      ['g', 'font-size', 'Taille du texte', 'choix:small,medium,large,x-large'],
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
      ...autres[S],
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
export const LOOKS_SANS_SOMBRE = ['quiz-couleurs', 'classique'];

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
  for (const type of Object.keys(SECTIONS)) {
    for (const { lignes } of specConfig(type)) {
      for (const [, , label, widget, options] of lignes) {
        textes.add(label);
        if (widget === 'choix') for (const [, l] of options.options) textes.add(l);
      }
    }
  }
  return [...textes];
}
