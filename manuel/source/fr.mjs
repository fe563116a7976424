// The manual in French (the reference page).
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'fr',
  titre: 'Quillamberton – Manuel de l\'utilisateur',
  titreManuel: 'Manuel de l\'utilisateur',
  sousTitre: 'Version bêta – créer des exercices interactifs pour le Web',
  sommaire: 'Dans ce manuel',
  fin: ['Quillamberton bêta – Manuel de l\'utilisateur', 'Ce manuel accompagne le programme et se diffuse aux mêmes conditions que lui.'],
  chapitres: ({ figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. À quoi sert Quillamberton ?',
      corps: `<p>Quillamberton vous aide à fabriquer des exercices interactifs pour vos élèves : vous saisissez le contenu dans un éditeur, puis le programme crée une page Web qui se corrige toute seule. Cette page fonctionne dans n'importe quel navigateur, sans connexion à Internet et sans rien installer chez l'élève. Le programme ouvre aussi vos anciens fichiers Hot Potatoes (voir le <a href="#hp7">chapitre 13</a>).</p>
${h3('Les huit outils')}
${tableau(['Outil', 'Ce que fait l\'élève', 'Fichier'], [
  ['QMatch', 'associe des éléments deux à deux (listes, glisser-déposer, tri, mémoire, cartes-éclair)', '<code>.jmt</code>'],
  ['QQuiz', 'répond à des questions (choix unique, réponse courte, choix multiples, mixte)', '<code>.jqz</code>'],
  ['QCloze', 'complète un texte à trous', '<code>.jcl</code>'],
  ['QMix', 'remet dans l\'ordre les morceaux d\'une phrase', '<code>.jmx</code>'],
  ['QCross', 'remplit une grille de mots croisés ou de mots mêlés', '<code>.jcw</code>'],
  ['QMap', 'place des étiquettes sur une image', '<code>.jmt</code>'],
  ['QLine', 'remet des événements dans l\'ordre d\'une frise', '<code>.jtl</code>'],
  ['QSpeak', 'répète des phrases à voix haute', '<code>.jsk</code>'],
])}
<p>The Kozt, le neuvième bouton de l'accueil, assemble plusieurs exercices en une unité avec une page de sommaire (fichier <code>.qbu</code>).</p>
${h3('Deux sortes de fichiers')}
<p>Ne confondez pas le <strong>fichier de travail</strong> (<code>.jmt</code>, <code>.jqz</code>…), que vous gardez pour modifier l'exercice plus tard, et la <strong>page Web</strong> (<code>.htm</code>) que vous donnez aux élèves. Seul le fichier de travail se rouvre dans l'éditeur.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Installer le programme',
      corps: `<p>Cette édition de Quillamberton fonctionne sous Linux (Debian 12 et distributions proches). Elle se construit à partir de ses sources.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>Dans le dossier des sources, la commande <code>make run</code> installe les paquets Debian qui manquent (avec <code>sudo</code>), construit le programme puis le lance. Ensuite, <code>build/quillamberton</code> démarre directement le programme ; <code>cmake --install build</code> ajoute son raccourci et ses icônes au menu du bureau.</p>
<p>Vos réglages sont rangés dans le dossier <code>~/.config/Quillamberton</code> : la langue de l'interface (<code>langue.txt</code>), les réglages par défaut des pages (<code>virudiv8.cfg</code>), la liste des fichiers récents et les réglages de l'IA. Ce dossier n'est créé qu'au premier enregistrement.</p>
${attention('Mises à jour.', `Il n'existe pas d'installateur pour ce système : ${menu('Aide', 'Rechercher une mise à jour…')} vous signale une nouvelle version, et le bouton « ${libelle('Télécharger')} » ouvre la page de téléchargement dans votre navigateur. Reconstruisez ensuite le programme avec <code>make run</code>.`)}
${h3('Ce que cette édition ne fait pas')}
<p>Le modèle de reconnaissance vocale de QSpeak n'est pas fourni : sans lui, la page d'entraînement oral indique que le moteur ne s'est pas chargé. Il n'y a pas non plus de <a href="#version-en-ligne">version en ligne</a> du programme lui-même.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Premiers pas : un exercice en 5 minutes',
      corps: `<p>Nous allons refaire l'exemple <code>couleurs.jmt</code> : cinq couleurs anglaises à associer à leur nom français.</p>
${h3('Étape 1 – Choisir l\'outil')}
<p>Dans la fenêtre d'accueil, cliquez sur la tuile QMatch. L'éditeur s'ouvre dans une nouvelle fenêtre.</p>
${figure('accueil.png', 'La fenêtre d\'accueil', 'Fenêtre d\'accueil avec les tuiles des outils', { capture: true, classe: 'moyenne' })}
${h3('Étape 2 – Saisir l\'exercice')}
<p>Écrivez <em>red</em> à gauche et <em>rouge</em> à droite, puis continuez avec <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> et <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'L\'éditeur QMatch', 'Éditeur QMatch rempli de cinq paires de couleurs', { capture: true })}
${h3('Étape 3 – Écrire les consignes')}
<p>Donnez un titre (« Colours ») et, dans ${menu('Options', 'Configurer la sortie...')}, une consigne pour les élèves.</p>
${h3('Étape 4 – Enregistrer le fichier de travail')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) propose le nom <code>couleurs.jmt</code>. Gardez ce fichier : c'est lui que vous rouvrirez pour corriger l'exercice.</p>
${h3('Étape 5 – Créer la page Web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – ou ${touche('Ctrl+W')} – écrit la page <code>.htm</code> à côté du fichier de travail. Ouvrez-la dans votre navigateur pour la tester comme un élève.</p>
${figure('page-qmatch-glisser.png', 'La page de l\'élève (glisser-déposer)', 'Page élève QMatch avec des étiquettes à glisser')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La fenêtre d\'un éditeur',
      corps: `<p>Tous les éditeurs sont construits de la même façon.</p>
${figure('qquiz-editeur.png', 'L\'éditeur QQuiz', 'Éditeur QQuiz avec trois questions', { capture: true })}
${tableau(['Partie', 'Rôle'], [
  ['Barre latérale', `« ${libelle('Accueil')} », les outils, « ${libelle('Manuel')} » et « ${libelle('Ouvrir un exercice…')} »`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} et ${menu('Aide')} ; ${touche('F10')} les ouvre au clavier`],
  ['Titre de la fenêtre', 'le nom du fichier ; une étoile signale des modifications non enregistrées'],
  ['Aperçu', `${menu('Fichier', 'Aperçu de la page')} montre la page de l'élève sans rien écrire`],
  ['Configurer', `${menu('Options', 'Configurer la sortie...')} règle les textes et l'apparence de la page`],
])}
${astuce('Astuce :', 'en fermant une fenêtre modifiée, le programme vous demande s\'il faut enregistrer.')}
`,
    },
    {
      id: 'outils',
      titre: '5. Les huit outils (et The Kozt)',
      corps: `<p>Chaque outil a son éditeur ; plusieurs proposent différents formats de page dans le menu ${menu('Fichier')}.</p>
${h3('5.1 QMatch – associer', 'qmatch')}
<p>Saisissez les paires ligne par ligne. Une case « fixe » laisse l'élément de gauche à sa place. Un élément de gauche vide crée un intrus.</p>
${h4('Fiche – Le tri par catégories (JMS et JMSV)', 'fiche-jms')}
<p>Écrivez la catégorie à gauche et un mot à droite ; l'élève range les mots dans des boîtes. À essayer : <code>categories.jmt</code>.</p>
${h4('Fiche – Les cartes-éclair (flash cards)', 'fiche-cartes')}
<p>Chaque carte montre un mot ; l'élève la retourne. Les sons des mots sont dans le dossier <code>sounds</code> des exemples. À essayer : <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – questions', 'qquiz')}
<p>Chaque question a son type : choix unique, réponse courte, choix multiples ou mixte. Chaque réponse peut avoir son propre commentaire.</p>
${h3('5.3 QCloze – texte à trous', 'qcloze')}
<p>Sélectionnez un mot du texte et transformez-le en trou ; ajoutez des réponses acceptées et un indice.</p>
${h4('Fiche – La dictée', 'fiche-dictee')}
<p>Chaque trou est une phrase entière précédée d'un bouton qui joue son son. À essayer : <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – remettre en ordre', 'qmix')}
<p>Écrivez une partie par ligne ; l'élève les remet dans l'ordre. À essayer : <code>trois-questions.jmx</code> et <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – mots croisés', 'qcross')}
<p>Saisissez les mots et leurs définitions. Dans la grille, ${touche('Entrée')} change le sens de la saisie. À essayer : <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – image à zones', 'qmm')}
<p>Choisissez une image, tracez des zones et donnez une étiquette à chacune ; ${touche('Suppr')} retire la zone choisie. À essayer : <code>carte-hotspot.jmt</code> et <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – frise chronologique', 'timeline')}
<p>Saisissez des événements datés ; l'élève les remet dans l'ordre de la frise.</p>
${h3('5.8 QSpeak – répéter à voix haute', 'qspeak')}
<p>Saisissez les phrases à répéter. La page doit être publiée sur un site pour accéder au micro. À essayer : <code>repeter.jsk</code>.</p>
${attention('Attention :', 'cette édition ne fournit pas le modèle de reconnaissance vocale ; sans lui, la page indique que le moteur ne s\'est pas chargé.')}
${h3('5.9 The Kozt – assembler plusieurs exercices en une unité', 'kozt')}
<p>Ajoutez des exercices dans l'ordre voulu, puis ${menu('Fichier', 'Créer l\'unité')} écrit une page de sommaire et les pages des exercices, ou ${menu('Fichier', 'Paquet SCORM...')} les emballe pour une plateforme. À essayer : <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Le menu « Insérer » : liens, images, sons, vidéos',
      corps: `<p>Placez le curseur dans un champ, puis choisissez une commande du menu ${menu('Insérer')}.</p>
${tableau(['Commande', 'Effet'], [
  [menu('Insérer', 'Lien hypertexte…'), `un lien vers une adresse (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'une image, copiée à côté de l\'exercice'],
  [menu('Insérer', 'Son…'), 'un bouton qui joue un son'],
  [menu('Insérer', 'Vidéo…'), 'une vidéo'],
  [menu('Insérer', 'Gras'), 'du texte en gras'],
])}
${h3('Les sons')}
<p>Les sons sont copiés dans un dossier <code>sounds</code> à côté de la page ; copiez ce dossier avec la page.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La fenêtre « Configurer »',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) règle la page de l'élève en huit onglets : titres et consignes, messages, boutons, apparence, minuteur, autres, personnalisé et envoi des résultats.</p>
${h3('Choisir le style et les couleurs', 'apparence')}
<p>L'onglet Apparence choisit le look de la page et ses couleurs ; préférez les codes hexadécimaux (<code>#RRGGBB</code>).</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Ce que voient les élèves',
      corps: `<p>L'élève répond, vérifie, demande un indice s'il est proposé et voit son score.</p>
${h3('Les styles de page', 'styles')}
<p>Sept looks existent : Tuiles (par défaut), Quillamberton, Ludique, Sobre, Cartes, Quiz couleurs et Classique. Tous sauf Quiz couleurs et Classique suivent le mode sombre.</p>
${h3('La langue des élèves', 'langue-eleves')}
<p>Les textes de la page (boutons, messages) se règlent dans la fenêtre Configurer.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Imprimer et exporter (fiche papier)',
      corps: `<p>La fiche papier transforme l'exercice en document à imprimer : PDF par le navigateur, Markdown, texte, document LibreOffice (<code>.odt</code>) ou diaporama (<code>.odp</code>), avec un corrigé et, au besoin, une version B.</p>
<p>Les paquets SCORM 1.2 et 2004 se créent par ${menu('Fichier', 'Paquet SCORM...')} dans The Kozt, et depuis les éditeurs qui le proposent.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Remplir avec l\'IA',
      corps: `<p>« ${libelle('Remplir avec l’IA')} » prépare une demande à coller dans un service d'IA, ou appelle directement le service configuré. Le programme vérifie la réponse et demande confirmation avant de remplacer le contenu. La clé du service est gardée dans le trousseau du bureau quand il existe.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Mettre vos exercices sur un site',
      corps: `<p>Copiez sur le site la page <code>.htm</code> et ses dossiers de médias. Utilisez des noms de fichiers simples, sans espaces ni accents, et respectez les majuscules : les serveurs les distinguent.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La version en ligne',
      corps: `<p>Cette édition ne comprend pas de version du programme à installer sur un site. Les pages créées, elles, fonctionnent dans tout navigateur.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reprendre des exercices Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} accepte les fichiers Hot Potatoes (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>) ; The Kozt lit les unités Masher (<code>.jms</code>) sans les réécrire.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Questions fréquentes et problèmes',
      corps: `${tableau(['Problème', 'À essayer'], [
  ['Le son ne se joue pas', 'Vérifiez que le dossier <code>sounds</code> a été copié avec la page.'],
  ['L\'image n\'apparaît pas', 'Copiez le dossier de l\'image avec la page ; respectez les majuscules du nom.'],
  ['Le programme ne démarre pas', 'Lancez <code>make run</code> dans le dossier des sources pour installer ce qui manque.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Raccourcis clavier',
      corps: raccourcis(['Touches', 'Effet'], [
  ['Ctrl+N', 'nouvel exercice'],
  ['Ctrl+O', 'ouvrir un fichier'],
  ['Ctrl+S', 'enregistrer'],
  ['Ctrl+Shift+S', 'enregistrer sous un autre nom'],
  ['Ctrl+Z', 'annuler'],
  ['Ctrl+Y', 'rétablir'],
  ['Ctrl+Shift+Z', 'rétablir aussi'],
  ['Ctrl+P', 'aperçu de la page de l\'élève'],
  ['Ctrl+E', 'créer la page dans le format choisi dans la liste'],
  ['Ctrl+W', 'créer la page dans le premier format du menu Fichier'],
  ['Ctrl+D', 'créer la page en glisser-déposer (QMatch et QMix)'],
  ['F8', 'Configurer'],
  ['Ctrl+K', 'insérer un lien'],
  ['Ctrl+B', 'gras'],
  ['Ctrl+I', 'italique'],
  ['Ctrl+U', 'souligné'],
  ['Ctrl+Q', 'fermer la fenêtre'],
  ['F10', 'entrer dans les menus'],
  ['Escape', 'fermer l\'aperçu ou une petite fenêtre de saisie'],
  ['Enter', 'dans QCross : changer le sens de la saisie'],
  ['Delete', 'dans QMap : supprimer la zone choisie'],
], { Escape: 'Échap', Enter: 'Entrée', Delete: 'Suppr' }),
    },
    {
      id: 'glossaire',
      titre: '16. Petit glossaire',
      corps: `${tableau(null, [
  ['<strong>Fichier de travail</strong>', 'le fichier que vous enregistrez et rouvrez dans l\'éditeur.'],
  ['<strong>Page Web</strong>', 'le fichier <code>.htm</code> que vous donnez aux élèves.'],
  ['<strong>Navigateur</strong>', 'le programme qui affiche les pages Web (Firefox, Chromium…).'],
  ['<strong>Adresse relative</strong>', 'un chemin écrit à partir du dossier de la page, comme <code>sounds/red.mp3</code>.'],
  ['<strong>Trou</strong>', 'un mot retiré du texte que l\'élève doit retrouver.'],
  ['<strong>Indice</strong>', 'une aide que l\'élève peut demander.'],
  ['<strong>Commentaire</strong>', 'le texte affiché après une réponse.'],
  ['<strong>Code couleur</strong>', 'une couleur écrite <code>#RRGGBB</code>.'],
  ['<strong>Unité</strong>', 'plusieurs exercices réunis par The Kozt.'],
  ['<strong>Page de sommaire</strong>', 'la page d\'une unité qui mène à ses exercices.'],
])}
${h3('Les exemples fournis')}
<p>Les exemples se trouvent dans le dossier <code>manuel/exemples</code> des sources du programme ; ouvrez-les avec ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['Fichier', 'Outil', 'Contenu'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.fr]))}
`,
    },
  ],
};
