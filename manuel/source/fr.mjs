// The manual in French (the reference page).
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'fr',
  titre: 'Quillamberton – Manuel de l\'utilisateur',
  titreManuel: 'Manuel de l\'utilisateur',
  sousTitre: 'Version bêta – créer des exercices interactifs pour le Web',
  sommaire: 'Dans ce manuel',
  icone: 'Icône de Quillamberton',
  retourSommaire: 'Sommaire',
  fin: ['Quillamberton bêta – Manuel de l\'utilisateur', 'Ce manuel accompagne le programme et se diffuse aux mêmes conditions que lui.'],
  chapitres: ({ figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. À quoi sert Quillamberton ?',
      corps: `<p>Quillamberton vous aide à fabriquer des exercices interactifs pour vos élèves. Vous saisissez le contenu dans un éditeur (des paires de mots, des questions, un texte à trous…), puis le programme crée une <strong>page Web</strong> qui se corrige toute seule : l'élève répond, vérifie, voit son score. Cette page fonctionne dans n'importe quel navigateur récent, sur ordinateur, tablette ou téléphone, même sans connexion à Internet, et sans rien installer chez l'élève.</p>
<p>Le programme lit et écrit les fichiers de Hot Potatoes : vos anciens exercices se rouvrent tels quels (voir le chapitre 13).</p>
${h3('Les huit outils')}
<p>La fenêtre d'accueil présente un bouton par outil. Chacun ouvre son éditeur dans une nouvelle fenêtre ; vous pouvez en ouvrir plusieurs à la fois.</p>
${tableau(['Outil', 'Ce que fait l\'élève', 'Fichier de travail'], [
  ['QMatch', 'associe des éléments deux à deux : listes déroulantes, glisser-déposer, tri par catégories, jeu de mémoire, cartes-éclair', '<code>.jmt</code>'],
  ['QQuiz', 'répond à des questions : choix multiple, réponse courte, question hybride, sélection multiple', '<code>.jqz</code>'],
  ['QCloze', 'complète un texte à trous, en tapant, en choisissant dans une liste ou en cliquant sur le bon mot ; cherche des erreurs ; écrit une dictée', '<code>.jcl</code>'],
  ['QMix', 'remet dans l\'ordre les morceaux d\'une phrase, ou les lignes d\'un texte', '<code>.jmx</code>'],
  ['QCross', 'remplit une grille de mots croisés, ou trouve des mots dans une grille de mots mêlés', '<code>.jcw</code>'],
  ['QMap', 'place des étiquettes sur une image, clique sur la bonne zone ou tape le nom de chaque zone', '<code>.jmt</code>'],
  ['QLine', 'découvre une frise chronologique, ou remet ses cartes dans l\'ordre des dates', '<code>.jtl</code>'],
  ['QSpeak', 'écoute des mots ou des phrases et les répète au micro', '<code>.jsk</code>'],
])}
<p>Un neuvième bouton, <strong>The Kozt</strong>, n'est pas un outil d'exercice : il assemble plusieurs exercices déjà faits en une <em>unité</em>, avec une page de sommaire, des boutons « Suivant » et, si vous le voulez, le suivi des notes des élèves. Une unité s'enregistre dans un fichier <code>.qbu</code> (voir la section 5.9).</p>
<p>Quillamberton convient à toutes les matières et à tous les niveaux : vocabulaire de langue vivante, dates d'histoire, légendes d'un schéma de sciences, règles de grammaire, calcul mental. Les exemples fournis avec le programme (voir le chapitre 16) sont des exercices d'anglais pour des élèves francophones ; ouvrez-les pour voir ce que chaque outil produit avant de créer les vôtres.</p>
${h3('Deux sortes de fichiers')}
<p>Ne confondez pas ces deux fichiers :</p>
<ul>
<li>le <strong>fichier de travail</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) contient votre exercice et ses réglages. Gardez-le : c'est lui que vous rouvrez dans l'éditeur pour corriger ou compléter l'exercice ;</li>
<li>la <strong>page Web</strong> (<code>.htm</code>) est ce que vous donnez aux élèves. Elle est fabriquée à partir du fichier de travail et ne se rouvre pas dans l'éditeur.</li>
</ul>
${astuce('Astuce.', 'Rangez le fichier de travail et la page Web dans le même dossier, avec les images et les sons de l\'exercice. Quand vous modifiez l\'exercice, recréez simplement la page : elle remplace l\'ancienne.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Installer le programme',
      corps: `<p>Cette édition de Quillamberton est celle de Linux. Elle se construit à partir de ses sources et ne fournit pas de paquet pour les autres systèmes. Les sections ci-dessous disent, pour chaque système, ce qui s'applique.</p>
${h3('Windows')}
<p>Cette édition ne fournit pas d'installateur pour Windows. Les <strong>pages créées</strong>, elles, s'ouvrent sans difficulté dans les navigateurs de Windows (Edge, Firefox, Chrome) : vos élèves n'ont rien à installer.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>Dans le dossier des sources, la commande <code>make run</code> installe les paquets Debian qui manquent (elle demande votre mot de passe pour <code>sudo</code>), construit le programme puis le lance. Ensuite, <code>build/quillamberton</code> démarre directement le programme ; la commande <code>cmake --install build</code> ajoute son raccourci et ses icônes au menu de votre bureau.</p>
<p>Pour ouvrir directement un exercice au démarrage, donnez son chemin : <code>make run ARGS=/chemin/vers/exercice.jqz</code>. Au premier lancement, l'interface est en français ; la liste des langues de la fenêtre d'accueil la met dans l'une des sept langues du programme (allemand, anglais, espagnol, français, italien, néerlandais, portugais).</p>
<p>Vos réglages sont rangés dans le dossier <code>~/.config/Quillamberton</code> (ou dans <code>$XDG_CONFIG_HOME/Quillamberton</code> si cette variable est définie) : la langue de l'interface (<code>langue.txt</code>), les réglages par défaut des pages (<code>virudiv8.cfg</code>), la liste des fichiers récents et les réglages de l'IA. Ce dossier n'est créé qu'au premier enregistrement.</p>
${attention('Mises à jour.', `Il n'existe pas d'installateur à télécharger pour ce système. ${menu('Aide', 'Rechercher une mise à jour…')} (ou le lien « ${libelle('Rechercher une mise à jour')} » de la fenêtre d'accueil) vous signale une nouvelle version ; le bouton « ${libelle('Télécharger')} » ouvre alors la page de téléchargement dans votre navigateur. Récupérez les nouvelles sources, puis reconstruisez le programme avec <code>make run</code>.`)}
<p>Le modèle de reconnaissance vocale de QSpeak n'est pas fourni avec cette édition (voir la section 5.8) ; les autres outils n'en ont pas besoin.</p>
${h3('macOS (Mac)')}
<p>Cette édition ne fournit pas de programme pour macOS. Les pages créées fonctionnent dans Safari, Firefox et Chrome sur Mac.</p>
${h3('Android (téléphone, tablette)')}
<p>Il n'y a pas d'application Android. Vous fabriquez les exercices sur votre ordinateur ; vos élèves ouvrent ensuite les pages dans le navigateur de leur téléphone ou de leur tablette, où elles s'adaptent aux petits écrans.</p>
${h3('Dans un navigateur (sans installation)')}
<p>Le programme lui-même ne s'utilise pas dans un navigateur : il n'existe pas de <a href="#version-en-ligne">version en ligne</a> de cette édition. Seules les pages d'exercices que vous créez s'ouvrent dans un navigateur.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Premiers pas : un exercice en 5 minutes',
      corps: `<p>Nous allons refaire l'exemple fourni <code>couleurs.jmt</code> : cinq couleurs en anglais que l'élève associe à leur nom français.</p>
${h3('Étape 1 – Choisir l\'outil')}
<p>Dans la fenêtre d'accueil, cliquez sur le bouton <strong>QMatch</strong>. L'éditeur s'ouvre dans une nouvelle fenêtre, sur un exercice vide.</p>
<p>La fenêtre d'accueil donne aussi accès aux « ${libelle('Fichiers récents')} », au bouton « ${libelle('Ouvrir un exercice ou une unité…')} », à ce manuel et à la recherche de mises à jour. Sa liste de langues change la langue de l'interface du programme ; les fenêtres ouvertes ensuite s'affichent dans cette langue, et ce manuel aussi.</p>
${figure('accueil.png', 'La fenêtre d\'accueil : un bouton par outil, puis The Kozt', 'Fenêtre d\'accueil de Quillamberton avec les boutons des outils', { capture: true, classe: 'moyenne' })}
${h3('Étape 2 – Saisir l\'exercice')}
<p>Dans le champ « ${libelle('Titre :')} », tapez <em>Colours</em>. Chaque ligne de l'éditeur est une paire : écrivez <em>red</em> à gauche et <em>rouge</em> à droite. Cliquez sur « ${libelle('+ Ajouter une paire')} » et continuez avec <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> et <em>black / noir</em>.</p>
<p>La case « ${libelle('Fixe')} » d'une ligne laisse l'élément de gauche à sa place quand la page mélange les éléments. Les boutons « ${libelle('▲ Monter')} » et « ${libelle('▼ Descendre')} » changent l'ordre des lignes.</p>
${figure('qmatch-editeur.png', 'L\'éditeur QMatch avec les cinq paires de couleurs', 'Éditeur QMatch rempli de cinq paires de couleurs', { capture: true })}
${h3('Étape 3 – Écrire les consignes')}
<p>Ouvrez ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). Dans l'onglet « ${libelle('Titres/Consignes')} », écrivez la consigne que verront les élèves, par exemple <em>Match each colour with its French name.</em> Cliquez sur « ${libelle('OK')} ». Le chapitre 7 présente les autres onglets.</p>
${h3('Étape 4 – Enregistrer le fichier de travail')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) ouvre la fenêtre d'enregistrement la première fois : nommez le fichier <code>couleurs.jmt</code> et choisissez son dossier. Tant qu'il reste des modifications non enregistrées, une étoile s'affiche dans le titre de la fenêtre.</p>
${h3('Étape 5 – Créer la page Web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) crée la page avec des listes déroulantes ; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) crée une page où l'élève fait glisser les mots français en face des mots anglais. Le programme vous demande où enregistrer la page <code>.htm</code> ; la barre d'état confirme ensuite « Page créée ». Ouvrez la page dans votre navigateur et faites l'exercice comme un élève.</p>
${figure('page-qmatch-glisser.png', 'La page de l\'élève, en glisser-déposer', 'Page de l\'élève : étiquettes françaises à glisser en face des couleurs anglaises')}
<p>Et ensuite ? Le chapitre 4 présente les parties de la fenêtre que vous venez d'utiliser, le chapitre 5 les autres outils et leurs formats de page, le chapitre 7 les réglages de la page, et le chapitre 11 la façon de mettre la page à la disposition de vos élèves.</p>
${astuce('Astuce.', `Avant d'enregistrer la page, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) montre la page de l'élève sans rien écrire sur le disque.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La fenêtre d\'un éditeur',
      corps: `<p>Tous les éditeurs sont construits de la même façon : une barre latérale à gauche, un bandeau en haut (titre, aperçus, création de la page), la zone de saisie au centre, le panneau des propriétés à droite et une barre d'outils flottante en bas. Au-dessus de tout, la barre des menus.</p>
${figure('qquiz-editeur.png', 'L\'éditeur QQuiz : les parties communes à tous les éditeurs', 'Éditeur QQuiz avec trois questions sur les animaux', { capture: true })}
${tableau(['Partie', 'À quoi elle sert'], [
  ['Barre latérale', `« ${libelle('Accueil')} » revient à la fenêtre d'accueil ; les boutons des outils ouvrent un autre éditeur dans une nouvelle fenêtre ; « ${libelle('Manuel')} » ouvre ce manuel ; « ${libelle('Ouvrir un exercice…')} » ouvre un fichier de n'importe quel outil. « ${libelle('Réduire')} » la replie.`],
  ['Barre d\'outils', `En bas de la zone de saisie : « ${libelle('Enregistrer')} », « ${libelle('Ouvrir')} », « ${libelle('Configurer...')} » ; le bouton « ⋯ » (« ${libelle('Autres actions')} ») donne « ${libelle('Nouveau')} », « ${libelle('Enregistrer sous')} », la fiche papier et les autres commandes de l'outil.`],
  ['Annuler et rétablir', `Les deux flèches au début de la barre d'outils, « ${libelle('Annuler (Ctrl+Z)')} » et « ${libelle('Rétablir (Ctrl+Y)')} », défont et refont vos dernières modifications.`],
  ['Son', `« ${libelle('🔊 Insérer un son…')} » place un bouton de lecture à l'endroit du curseur (voir le chapitre 6).`],
  ['Configurer', `« ${libelle('Configurer...')} » ouvre la fenêtre des réglages de la page (voir le chapitre 7).`],
  ['Aperçus', `En haut à droite, « ${libelle('Aperçu')} » (l'œil) montre la page de l'élève sans l'enregistrer ; « ${libelle('Aperçu live')} » l'affiche à côté de l'éditeur et la met à jour à chaque modification.`],
  ['Création de la page', `« ${libelle('Créer la page')} » écrit la page Web. Dans les outils qui ont plusieurs formats, la liste « ${libelle('Format de la page :')} » choisit celui de ce bouton.`],
  ['Fiche papier et IA', `« ${libelle('Fiche papier')} » prépare une version à imprimer (voir le chapitre 9) ; « ${libelle('Remplir avec l’IA')} » remplit l'exercice (voir le chapitre 10).`],
  ['SCORM', 'Le bouton SCORM emballe l\'exercice dans un paquet <code>.zip</code> pour Moodle ou une autre plateforme (voir le chapitre 9).'],
  ['Titre', `Le champ « ${libelle('Titre :')} » donne le titre de l'exercice, affiché en haut de la page de l'élève.`],
  ['Panneau des propriétés', `Le bouton « ${libelle('Propriétés')} » ouvre le panneau de droite : réglages de l'élément choisi et vérification de l'exercice. Le nombre de problèmes trouvés s'affiche sur le bouton.`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} et ${menu('Aide')} ; ${touche('F10')} entre dans les menus au clavier.`],
  ['Barre d\'état', `Elle indique « ${libelle('Enregistré')} », « ${libelle('Modifications non enregistrées')} » ou « ${libelle('Pas encore enregistré')} », et confirme la création des pages.`],
])}
<p>Tant que l'exercice a des modifications non enregistrées, une <strong>étoile</strong> s'affiche dans le titre de la fenêtre. Si vous fermez la fenêtre à ce moment, le programme vous demande s'il faut enregistrer.</p>
<p>Tout se fait aussi au clavier : ${touche('Tab')} passe d'un champ à l'autre, ${touche('F10')} ouvre les menus et les flèches s'y déplacent. Les raccourcis sont réunis au chapitre 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. Les huit outils (et The Kozt)',
      corps: `<p>Chaque outil a son éditeur. Plusieurs outils proposent, en plus de leur page habituelle, des formats de page particuliers : ils se choisissent dans le menu ${menu('Fichier')} (une commande « Créer la page Web » par format) ou dans la liste « ${libelle('Format de la page :')} » du bandeau de l'éditeur. Le fichier de travail retient le dernier format choisi.</p>
<p>Beaucoup de ces formats viennent de modules complémentaires créés pour Hot Potatoes par des enseignants et des développeurs de sa communauté ; ils ont été adaptés à Quillamberton. Nous remercions leurs auteurs, qui les ont partagés. Chaque format particulier a ci-dessous sa <strong>fiche</strong> : à quoi il sert, comment le préparer, ce que voit l'élève, les chaînes 1 à 3 de l'onglet « ${libelle('Personnalisé')} » qu'il utilise, et l'exemple fourni à essayer.</p>
${h3('5.1 QMatch – associer', 'qmatch')}
<p>Saisissez les paires ligne par ligne : l'élément de gauche, que l'élève voit, et l'élément de droite, qu'il doit lui associer. La case « ${libelle('Fixe')} » garde l'élément de gauche à sa place quand la page mélange les éléments. Un élément de gauche laissé vide crée un <em>intrus</em> : un élément de droite qui ne va nulle part. Les éléments peuvent contenir des images et des sons (menu ${menu('Insérer')}).</p>
${h4('Les formats de page')}
${tableau(['Commande du menu Fichier', 'Ce que fait l\'élève'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'choisit, en face de chaque élément de gauche, la bonne réponse dans une liste déroulante'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'fait glisser chaque élément de droite en face de l\'élément de gauche (voir le chapitre 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'fait glisser des cartes sous des éléments disposés en ligne'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'range des mots dans des boîtes, une par catégorie, côte à côte'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'range des mots dans des boîtes placées les unes sous les autres'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'retourne des cartes deux par deux pour retrouver les paires'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'révise avec des cartes qu\'il retourne une à une'],
])}
${figure('page-qmatch-liste.png', 'QMatch en listes déroulantes', 'Page de l\'élève : une liste déroulante en face de chaque couleur')}
${h4('Fiche – Le glisser-déposer horizontal (JMH)', 'fiche-jmh')}
<p><strong>À quoi il sert :</strong> associer des éléments courts (pays et capitales, mots et images) sur une seule ligne, qui tient bien sur un tableau numérique. <strong>Préparation :</strong> saisissez les paires comme d'habitude ; les éléments de gauche forment la ligne du haut, les éléments de droite deviennent des cartes mélangées. <strong>Ce que voit l'élève :</strong> il fait glisser chaque carte sous l'élément qui lui correspond, puis vérifie. <strong>Chaînes personnalisées :</strong> la chaîne 1 règle l'espacement des cartes, la chaîne 2 la taille de leur texte (par exemple <code>1.2em</code>), la chaîne 3 la surbrillance automatique des bonnes réponses (<code>1</code> = oui, <code>0</code> = non). <strong>À essayer :</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Le glisser-déposer horizontal (JMH)', 'Page JMH : les capitales à glisser sous leur pays')}
${h4('Fiche – Le tri par catégories (JMS et JMSV)', 'fiche-jms')}
<p><strong>À quoi il sert :</strong> classer des mots dans des catégories (fruits et légumes, noms et verbes…). <strong>Préparation :</strong> écrivez la catégorie à gauche et un mot à droite, une ligne par mot : trois lignes « Fruit » donnent trois fruits à ranger dans la même boîte. Une ligne dont la gauche est vide donne un mot qui n'appartient à aucune boîte. <strong>Ce que voit l'élève :</strong> une boîte par catégorie et des mots à y déposer ; JMS place les boîtes côte à côte, JMSV les unes sous les autres, ce qui convient aux écrans étroits. <strong>Chaînes personnalisées :</strong> la chaîne 1 ajoute de la hauteur aux catégories, la chaîne 2 règle la taille du texte, la chaîne 3 la surbrillance automatique. <strong>À essayer :</strong> <code>categories.jmt</code>, avec l'un ou l'autre format.</p>
${figure('page-jms.png', 'Le tri par catégories (JMS)', 'Page JMS : des mots à ranger dans les boîtes Fruit et Vegetables')}
${figure('page-jmsv.png', 'Le tri par catégories vertical (JMSV)', 'Page JMSV : les boîtes des catégories les unes sous les autres', { classe: 'moyenne' })}
${h4('Fiche – Le jeu de mémoire (JMem)', 'fiche-jmem')}
<p><strong>À quoi il sert :</strong> mémoriser du vocabulaire en jouant. <strong>Préparation :</strong> saisissez les paires ; chaque élément devient une carte face cachée. Gardez un petit nombre de paires (quatre à huit). <strong>Ce que voit l'élève :</strong> il retourne deux cartes ; si elles vont ensemble, elles restent visibles, sinon elles se retournent. Le bouton « Solution », dont vous réglez la légende dans l'onglet « ${libelle('Boutons')} », montre toutes les paires. Ce format n'a pas de bouton « Terminer ». <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'Le jeu de mémoire (JMem)', 'Page JMem : des cartes retournées deux par deux', { classe: 'moyenne' })}
${h4('Fiche – Les cartes-éclair (flash cards)', 'fiche-cartes')}
<p><strong>À quoi il sert :</strong> réviser seul, sans note : chaque carte montre un élément de gauche, l'élève se demande la réponse puis retourne la carte. <strong>Préparation :</strong> saisissez les paires ; ajoutez si vous le voulez un son devant chaque mot avec « ${libelle('🔊 Insérer un son…')} », pour que l'élève entende la prononciation. <strong>Ce que voit l'élève :</strong> une carte à la fois, avec sous elle le bouton de lecture du son de la face visible. Il la retourne d'un clic (ou avec la barre d'espace), puis indique s'il savait la réponse (✓) ou s'il doit la revoir (✗) ; un bouton permet de recommencer le paquet. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>cartes.jmt</code> ; ses sons sont dans le dossier <code>sounds</code> des exemples, à copier avec la page.</p>
${figure('page-cartes.png', 'Les cartes-éclair', 'Page des cartes-éclair : une carte avec un mot anglais et son bouton de lecture', { classe: 'moyenne' })}
${h3('5.2 QQuiz – questions', 'qquiz')}
<p>Un questionnaire peut mêler les quatre types de questions. Cliquez sur « ${libelle('+ Question')} » pour ajouter une question, choisissez son type, écrivez la question, puis ses réponses avec « ${libelle('+ Réponse')} ». Chaque réponse est marquée juste ou fausse et peut avoir son propre commentaire, que l'élève lit après l'avoir choisie. Le champ « ${libelle('Indice (clue)')} » reste dans le fichier de travail : les élèves ne le voient pas. Le « ${libelle('Poids (points)')} » d'une question compte dans le score.</p>
${h4('Les quatre types de questions')}
${tableau(['Type', 'Ce que fait l\'élève'], [
  [libelle('Choix multiple'), 'choisit une réponse parmi plusieurs ; le commentaire de la réponse choisie s\'affiche'],
  [libelle('Réponse courte'), 'tape sa réponse ; toutes les réponses justes que vous avez saisies sont acceptées, et le bouton « Indice » peut lui donner la lettre suivante'],
  [libelle('Hybride (courte puis choix multiple)'), 'tape d\'abord sa réponse ; après quelques essais, la question devient un choix multiple'],
  [libelle('Sélection multiple'), 'coche toutes les bonnes réponses, et seulement elles'],
])}
${figure('qquiz-editeur.png', 'L\'éditeur QQuiz', 'Éditeur QQuiz : une question à choix multiple et ses réponses', { capture: true })}
<p>Soignez les commentaires : un élève qui se trompe apprend davantage avec « Non : <em>a dog</em> says <em>woof</em>. » qu'avec un simple « Faux ». L'exemple <code>animaux.jqz</code> montre une question de chaque sorte courante, avec un commentaire par réponse.</p>
<p>Dans l'onglet « ${libelle('Autres')} » de Configurer, vous pouvez mélanger les questions et les réponses, n'afficher qu'une partie des questions, respecter ou non les majuscules dans les réponses courtes, et ajouter un clavier de caractères spéciaux.</p>
${h3('5.3 QCloze – texte à trous', 'qcloze')}
<p>Tapez ou collez votre texte, sélectionnez un mot, puis cliquez sur « ${libelle('Créer un trou')} ». Dans le texte, un trou s'écrit <code>[[réponse|autre réponse||indice]]</code> : vous pouvez aussi le taper directement. Les réponses séparées par une barre sont toutes acceptées ; ce qui suit les deux barres est l'indice. « ${libelle('Retirer le trou')} » remet le mot dans le texte.</p>
${figure('qcloze-editeur.png', 'L\'éditeur QCloze', 'Éditeur QCloze : un texte avec trois trous', { capture: true })}
${h4('Les formats de page')}
${tableau(['Commande du menu Fichier', 'Ce que fait l\'élève'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'tape le mot manquant dans chaque trou'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'clique sur les mots faux du texte'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'clique sur les mots faux, puis tape la correction'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'choisit le mot de chaque trou dans une liste déroulante'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'clique sur le bon mot parmi ceux qui sont proposés dans le texte'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'lit un texte dont certains mots s\'expliquent quand on les touche'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'écoute et écrit des phrases entières'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'fait glisser les mots d\'une banque dans les trous'],
])}
<p>L'onglet « ${libelle('Autres')} » de Configurer complète ces formats : « ${libelle('Listes déroulantes au lieu de zones de saisie')} », « ${libelle('Respecter les majuscules')} », « ${libelle('Inclure la liste des mots à placer')} » (une banque de mots) ou la « ${libelle('Taille minimale des zones de saisie')} », pour que la longueur d'une case ne trahisse pas la réponse. Dans l'onglet « ${libelle('Boutons')} », « ${libelle('Inclure un bouton d\'aide pour chaque trou')} » place un petit bouton d'indice à côté de chaque trou.</p>
${figure('page-qcloze.png', 'QCloze avec des zones de saisie', 'Page QCloze : un texte avec des cases à remplir')}
${h4('Fiche – La chasse aux erreurs (Find-it A)', 'fiche-fia')}
<p><strong>À quoi il sert :</strong> repérer des fautes dans un texte (accords, conjugaison, orthographe). <strong>Préparation :</strong> chaque trou porte d'abord le mot juste, puis le mot faux comme autre réponse : <code>[[has|have]]</code>. La page montre le mot faux. <strong>Ce que voit l'élève :</strong> un texte suivi ; il clique sur les mots qu'il croit faux, et un compteur indique combien d'erreurs restent à trouver. <strong>Chaînes personnalisées :</strong> la chaîne 1 choisit l'affichage après un clic sur une erreur (<code>0</code> = la correction, <code>1</code> = le mot barré suivi de la correction, <code>2</code> = le mot barré) ; la chaîne 2 est le texte du compteur (par exemple <em>Mistakes left:</em>). <strong>À essayer :</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'La chasse aux erreurs (Find-it A)', 'Page Find-it A : deux erreurs trouvées, barrées et corrigées', { classe: 'moyenne' })}
${h4('Fiche – La chasse aux erreurs avec correction (Find-it B)', 'fiche-fib')}
<p><strong>À quoi il sert :</strong> aller plus loin que Find-it A : l'élève doit aussi corriger. <strong>Préparation :</strong> la même que pour Find-it A (le mot juste d'abord, le mot faux ensuite). <strong>Ce que voit l'élève :</strong> quand il clique sur un mot faux, une case s'ouvre où il tape la correction ; la page vérifie ce qu'il a écrit. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>chasse-aux-erreurs.jcl</code>, en choisissant ce format.</p>
${figure('page-fib.png', 'La chasse aux erreurs avec correction (Find-it B)', 'Page Find-it B : une case de correction ouverte sous un mot faux', { classe: 'moyenne' })}
${h4('Fiche – Les listes déroulantes dans le texte (JCdd)', 'fiche-jcdd')}
<p><strong>À quoi il sert :</strong> un texte à trous plus facile, où l'élève choisit au lieu d'écrire. <strong>Préparation :</strong> donnez à chaque trou sa bonne réponse et ses mauvaises réponses comme autres réponses, le bon mot en premier : <code>[[is|are|am]]</code>. Dans l'exemple, la case « ${libelle('Inclure la liste des mots à placer')} » de l'onglet « ${libelle('Autres')} » est cochée : chaque liste propose ainsi ses propres choix. <strong>Ce que voit l'élève :</strong> une liste déroulante à la place de chaque trou. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Les listes déroulantes dans le texte (JCdd)', 'Page JCdd : une liste déroulante ouverte dans une phrase', { classe: 'moyenne' })}
${h4('Fiche – Le choix dans le texte (cliquer sur le bon mot)', 'fiche-choix')}
<p><strong>À quoi il sert :</strong> choisir entre deux ou trois formes (<em>play</em> ou <em>plays</em>) sans quitter la lecture. <strong>Préparation :</strong> comme pour JCdd, le bon mot en premier, puis les autres. <strong>Ce que voit l'élève :</strong> les mots proposés côte à côte dans la phrase ; il clique sur le bon. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Le choix dans le texte', 'Page de choix dans le texte : deux mots proposés dans chaque phrase', { classe: 'moyenne' })}
${h4('Fiche – Le glossaire (JGloss)', 'fiche-jgloss')}
<p><strong>À quoi il sert :</strong> un texte de lecture avec des explications de vocabulaire, sans exercice noté. <strong>Préparation :</strong> faites un trou de chaque mot à expliquer et écrivez l'explication comme indice : <code>[[referee||l'arbitre]]</code>. <strong>Ce que voit l'élève :</strong> le texte entier, les mots expliqués en gras et soulignés en pointillé ; un clic sur l'un d'eux ouvre une bulle avec son explication. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'Le glossaire (JGloss)', 'Page JGloss : l\'explication d\'un mot affichée au-dessus du texte', { classe: 'moyenne' })}
${h4('Fiche – La dictée', 'fiche-dictee')}
<p><strong>À quoi il sert :</strong> une dictée que l'élève fait seul, à son rythme. <strong>Préparation :</strong> chaque trou est une phrase entière ; placez devant chacun un son (« ${libelle('🔊 Insérer un son…')} ») où la phrase est lue. <strong>Ce que voit l'élève :</strong> un bouton de lecture et une case par phrase ; la correction se fait mot à mot et montre les mots justes et les mots faux. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>dictee.jcl</code> ; ses trois sons sont dans le dossier <code>sounds</code> des exemples.</p>
${figure('page-dictee.png', 'La dictée', 'Page de dictée : trois boutons de lecture et leurs cases', { classe: 'moyenne' })}
${attention('Attention.', 'Dans un trou, l\'ordre compte : la première réponse est celle que la page considère comme juste (ou, pour Find-it, le mot juste). Vérifiez-le avant de créer la page.')}
${h3('5.4 QMix – remettre en ordre', 'qmix')}
<p>Écrivez la phrase dans « ${libelle('Phrase à découper (facultatif)')} » puis cliquez sur « ${libelle('Découper en mots')} » ou « ${libelle('Découper en lettres')} », ou écrivez directement une partie par ligne dans « ${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')} ». La ponctuation peut être une partie à elle seule. Si une autre phrase est juste avec les mêmes parties, écrivez-la dans « ${libelle('Autres phrases acceptées (une par ligne, facultatif)')} ».</p>
<p>Dans l'onglet « ${libelle('Boutons')} » de Configurer, vous pouvez ajouter un bouton « Recommencer », qui remet toutes les parties en vrac, et un bouton « Annuler », qui retire la dernière partie placée.</p>
${figure('qmix-editeur.png', 'L\'éditeur QMix', 'Éditeur QMix : une phrase découpée en sept parties', { capture: true })}
${figure('page-qmix.png', 'QMix : les parties à remettre dans l\'ordre', 'Page QMix : des mots à cliquer pour reconstruire la phrase', { classe: 'moyenne' })}
${h4('Plusieurs phrases dans le même exercice')}
<p>« ${libelle('+ Ajouter une phrase')} » ajoute une autre phrase au même exercice. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} les présente alors une par une, avec des mots à cliquer, et donne une seule note à la fin. À essayer : <code>trois-questions.jmx</code>.</p>
${h4('Fiche – Les lignes à remettre dans l\'ordre', 'fiche-lignes')}
<p><strong>À quoi il sert :</strong> remettre en ordre les répliques d'un dialogue, les étapes d'une recette, les vers d'un poème. <strong>Préparation :</strong> une ligne entière par partie, dans le bon ordre. <strong>Ce que voit l'élève :</strong> les lignes mélangées, l'une sous l'autre, qu'il déplace jusqu'au bon ordre avant de vérifier. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>dialogue.jmx</code>, avec ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Les lignes à remettre dans l\'ordre', 'Page des lignes : les six répliques d\'un dialogue à ordonner', { classe: 'moyenne' })}
${h3('5.5 QCross – mots croisés', 'qcross')}
${tableau(['Commande du menu Fichier', 'Ce que fait l\'élève'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'remplit la grille à l\'aide des définitions, horizontalement et verticalement'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'cherche dans une grille de lettres les mots de la liste'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'cherche les mots dans la grille à partir de leurs seules définitions'],
])}
<p>Il y a deux façons de construire la grille.</p>
${h4('A. Générer la grille automatiquement')}
<p>Dans « ${libelle('Mots à placer')} », écrivez une ligne par mot : le mot, un point-virgule, puis sa définition (<code>LION;The king of the animals.</code>). Cliquez sur « ${libelle('Générer la grille automatiquement')} » : le programme place les mots en les croisant.</p>
${h4('B. Remplir la grille à la main')}
<p>Réglez le nombre de « ${libelle('Lignes')} » et de « ${libelle('Colonnes')} », cliquez sur « ${libelle('Appliquer la taille')} », puis tapez les lettres directement dans la grille. ${touche('Entrée')} change le sens de la saisie (horizontal ou vertical). Écrivez ensuite les « ${libelle('Définitions')} » de chaque mot. « ${libelle('Vider la grille')} » repart d'une grille vide.</p>
<p>La case « ${libelle('Repères (A, B… en haut, 1, 2… à gauche)')} » affiche des repères autour de la grille, utiles pour en parler en classe ou sur une fiche papier. Dans l'onglet « ${libelle('Autres')} » de Configurer, « ${libelle('Inclure la liste des définitions')} » affiche toutes les définitions à côté de la grille, et « ${libelle('Navigation au clavier dans la grille')} » permet à l'élève de se déplacer avec les flèches.</p>
${figure('qcross-editeur.png', 'L\'éditeur QCross', 'Éditeur QCross : une grille de six animaux et leurs définitions', { capture: true })}
${figure('page-qcross.png', 'Les mots croisés vus par l\'élève', 'Page QCross : une grille à remplir et ses définitions', { classe: 'moyenne' })}
${h4('Fiche – Les mots mêlés', 'fiche-motsmeles')}
<p><strong>À quoi il sert :</strong> retrouver des mots cachés dans une grille de lettres. <strong>Préparation :</strong> saisissez les mots et leurs définitions comme pour des mots croisés, puis choisissez ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (l'élève voit la liste des mots) ou ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (il ne voit que les définitions, par exemple les mots en français à retrouver en anglais). Le programme complète la grille avec des lettres au hasard. <strong>Ce que voit l'élève :</strong> la grille de lettres et, selon le format, la liste des mots ou leurs définitions ; il repère chaque mot dans la grille. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'Les mots mêlés', 'Page de mots mêlés : une grille de lettres et les définitions à côté', { classe: 'moyenne' })}
${h3('5.6 QMap – image à zones', 'qmm')}
<p>Cliquez sur « ${libelle('🖼 Choisir l\'image…')} » (une carte, un schéma, un plan, une photographie). Tracez ensuite des rectangles sur l'image avec la souris, un par zone, puis donnez à chaque zone son étiquette dans la liste « ${libelle('Zones et étiquettes')} ». Cliquez sur une zone pour la sélectionner ; déplacez-la avec la souris ou agrandissez-la par son coin ; ${touche('Suppr')} retire la zone choisie. La liste « ${libelle('Affichage')} » règle la taille de l'image à l'écran.</p>
${tableau(['Mode', 'Ce que fait l\'élève'], [
  [libelle('Glisser-déposer'), 'fait glisser chaque étiquette sur la bonne zone de l\'image'],
  [libelle('Clic sur les zones (hotspot)'), 'clique sur la zone qui correspond à l\'étiquette affichée sous l\'image'],
  [libelle('Taper les étiquettes (JCT)'), 'tape l\'étiquette de chaque zone numérotée dans les cases sous l\'image'],
])}
${figure('qmm-editeur.png', 'L\'éditeur QMap', 'Éditeur QMap : l\'image d\'une pomme de terre avec deux zones', { capture: true })}
${figure('page-qmm.png', 'QMap : les étiquettes à placer sur l\'image', 'Page QMap : deux étiquettes à glisser sur l\'image', { classe: 'moyenne' })}
<p>QMap utilise les réglages de QMatch dans la fenêtre Configurer. Dans l'onglet « ${libelle('Personnalisé')} », la chaîne 1 règle la transparence des zones, la chaîne 2 la taille du texte des étiquettes (par exemple <code>1em</code>) et la chaîne 3 la surbrillance automatique des bonnes réponses (<code>1</code> = oui, <code>0</code> = non).</p>
<p>À essayer : <code>carte-hotspot.jmt</code> (clic sur les zones) et <code>carte-jct.jmt</code> (étiquettes à taper). Ils utilisent l'image <code>pomme-de-terre.png</code>, fournie dans le même dossier.</p>
${attention('Attention.', 'L\'image est copiée à côté de la page quand vous la créez. Si vous déplacez la page, déplacez l\'image avec elle.')}
${h3('5.7 QLine – frise chronologique', 'timeline')}
<p>Sous « ${libelle('Événements, dans l\'ordre chronologique')} », cliquez sur « ${libelle('+ Ajouter un événement')} » et donnez à chacun une date (<em>1969</em>, <em>July 1969</em>…), le texte de sa carte et, si vous le voulez, une image et un son.</p>
${tableau(['Commande du menu Fichier', 'Ce que fait l\'élève'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'parcourt la frise, les événements dans l\'ordre des dates'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'remet les cartes mélangées dans l\'ordre chronologique'],
])}
<p>Les dates s'écrivent comme vous voulez qu'elles s'affichent ; rangez les événements dans l'ordre chronologique dans l'éditeur, c'est cet ordre que la page vérifie. Une frise se prête aussi à une fiche papier, où les cartes sont à remettre dans l'ordre.</p>
${h3('5.8 QSpeak – répéter à voix haute', 'qspeak')}
<p>Écrivez dans « ${libelle('Mots ou phrases à répéter (un par ligne)')} » ce que les élèves doivent dire. Sur la page, chaque élève écoute le mot ou la phrase, puis le répète au micro ; la page compare ce qu'elle entend au texte attendu. Le son reste sur l'appareil de l'élève : rien n'est envoyé sur Internet. Si le navigateur de l'élève n'a pas de voix pour lire les phrases, la page le dit et montre chaque phrase, même cachée.</p>
${figure('qspeak-editeur.png', 'L\'éditeur QSpeak', 'Éditeur QSpeak : cinq phrases à répéter', { capture: true })}
${tableau(['Réglage', 'Choix'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} ou ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'le nombre d\'essais avant de passer à l\'élément suivant'],
  [libelle('Réussite à partir de :'), 'la part des mots qui doivent être reconnus : 100, 85, 70 ou 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} ou ${libelle('caché, puis montré après des échecs')} (automatiquement ou avec un bouton « Hint »)`],
  [libelle('Envoyer le score à la fin :'), 'non, ou oui vers l\'adresse d\'un script qui reçoit le score'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')}, ou ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'Les réglages de QSpeak', 'Réglages de QSpeak : exigence, essais, texte affiché et moteur', { capture: true, classe: 'moyenne' })}
<p>Choisissez des phrases courtes et des mots bien distincts : la reconnaissance est plus fiable, et l'élève se concentre sur la prononciation. Le niveau « normale » convient à la plupart des classes ; gardez « stricte » pour des élèves avancés, et « souple » pour les débutants ou les plus jeunes. La comparaison ne tient compte ni des accents ni des lettres comme œ, æ ou ß (« encyclopædia » entendu « encyclopaedia » est juste), et un nombre dit en toutes lettres vaut ses chiffres (« twelve thousand » pour 12,000).</p>
<p>Quand le moteur est copié à côté de la page, un dossier <code>oral</code> (environ 63 Mo) est créé à côté d'elle : envoyez-le sur votre site avec l'exercice, une seule fois par dossier d'exercices. À essayer : <code>repeter.jsk</code>.</p>
${attention('Publiez la page sur un site.', 'La page QSpeak doit être ouverte depuis un site Web en https : un double-clic sur le fichier ne suffit pas, car les navigateurs refusent alors le micro et le chargement du moteur.')}
${attention('Moteur absent dans cette édition.', 'Le modèle de reconnaissance vocale n\'est pas fourni avec cette édition de Linux. Sans lui, la page QSpeak créée sert à l\'écoute : chaque phrase s\'écoute, l\'élève va jusqu\'à la fin, et la page dit que l\'entraînement à parler n\'y est pas disponible. La personne qui construit le programme peut lui fournir ce modèle (voir le fichier README des sources). Dans l\'éditeur, les réglages qui ne servent qu\'à la parole (exigence, essais, réussite, échecs avant de montrer le texte, envoi du score) sont alors grisés.')}
${h3('5.9 The Kozt – assembler plusieurs exercices en une unité', 'kozt')}
<p>The Kozt réunit plusieurs exercices déjà enregistrés en une <strong>unité</strong> : une page de sommaire qui mène à chaque exercice, un bouton « Suivant » dans chaque exercice et, si vous le voulez, le suivi des élèves. Cliquez sur « ${libelle('+ Ajouter des exercices…')} » et choisissez des fichiers <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> ou <code>.jtl</code>. « ${libelle('Monter')} » et « ${libelle('Descendre')} » règlent leur ordre ; la colonne « Titre affiché » remplace, si vous la remplissez, le titre de l'exercice.</p>
${figure('kozt-ecran.png', 'La fenêtre de The Kozt', 'Fenêtre de The Kozt avec trois exercices dans l\'ordre', { capture: true })}
${attention('Un seul dossier.', 'Chaque exercice doit être dans le dossier de l\'unité ou dans un de ses sous-dossiers : la page de chaque exercice est écrite à côté de lui, avec ses images et ses sons. Un exercice placé ailleurs est refusé.')}
${tableau(['Réglage de l\'unité', 'Effet'], [
  [libelle('Nom du sommaire :'), 'le nom de la page de sommaire, par exemple <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'chaque page d\'exercice mène à l\'exercice suivant'],
  [libelle('Mêmes réglages pour tous les exercices'), 'toutes les pages sont créées avec les mêmes réglages de page ; sans cette case, chaque exercice garde les siens'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} ou ${libelle('Aucun suivi')} ; le suivi reste dans le navigateur de l'élève, rien n'est envoyé`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} ou ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'commande le bouton ↺ du sommaire, qui efface le suivi'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'envoie le bilan à l\'adresse du script d\'envoi que vous indiquez'],
  [libelle('Messages vus par l\'élève'), 'les textes du sommaire, à traduire d\'un clic dans la langue des élèves'],
])}
${figure('kozt-reglages.png', 'Les réglages de l\'unité', 'Réglages de l\'unité : sommaire, suivi, essais, code enseignant', { capture: true, classe: 'moyenne' })}
${attention('Le code enseignant n\'est pas un mot de passe.', 'Il n\'est jamais écrit en clair dans la page, mais son empreinte y est et un élève curieux peut la retrouver : c\'est une commodité, pas une protection. N\'y mettez pas un vrai mot de passe. Choisissez un code d\'au moins 10 caractères : un plus court se retrouve en moins d\'une seconde, et la fenêtre vous le signale.')}
<p>Avec le suivi, le navigateur de chaque élève retient les exercices qu'il a faits et, selon votre choix, sa note. Avec « ${libelle('Illimités (meilleure note)')} », l'élève peut refaire un exercice et le sommaire garde sa meilleure note ; avec « ${libelle('Un seul essai')} », un exercice déjà commencé ne peut pas être repris. Comme le suivi reste dans le navigateur, il ne suit pas l'élève d'un appareil à l'autre : pour recueillir les résultats, utilisez l'envoi du bilan par e-mail ou un paquet SCORM. Ce suivi n'est pas une preuve : l'élève, ou une autre page du même site, peut le modifier dans son navigateur.</p>
<p>${menu('Fichier', 'Créer l\'unité')} écrit la page de sommaire et les pages des exercices. Le sommaire montre à l'élève les exercices faits et, selon le suivi choisi, sa note.</p>
${galerie(
  figure('kozt-sommaire.png', 'La page de sommaire', 'Page de sommaire d\'une unité avec trois exercices'),
  figure('kozt-exercice.png', 'Un exercice de l\'unité', 'Exercice d\'une unité avec son bouton Suivant'),
)}
<p>Si des pages portent déjà les noms à écrire, The Kozt vous les montre avant de continuer : vous pouvez les remplacer, créer l'unité dans un nouveau dossier, ou annuler.</p>
${figure('kozt-pages-existantes.png', 'Des pages existent déjà', 'Fenêtre des pages déjà existantes avec ses trois choix', { capture: true, classe: 'petite' })}
<p>The Kozt ouvre aussi les unités de Masher, le module d'assemblage de Hot Potatoes (<code>.jms</code>) : enregistrez-les ensuite en <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} emballe toute l'unité dans un paquet SCORM pour une plateforme comme Moodle. À essayer : <code>unite-exemple.qbu</code>, à côté de ses trois exercices.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Le menu « Insérer » : liens, images, sons, vidéos',
      corps: `<p>Placez le curseur dans un champ de l'exercice (une question, une réponse, le texte d'un QCloze…), puis choisissez une commande du menu ${menu('Insérer')}. La commande écrit à cet endroit le code de l'élément ; la page de l'élève l'affiche.</p>
${figure('menu-inserer.png', 'Le menu Insérer', 'Menu Insérer ouvert avec ses commandes', { capture: true, classe: 'petite' })}
${tableau(['Commande', 'Ce qu\'elle insère'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, 'un lien vers une adresse Web (<code>https://…</code>) ou vers un fichier choisi avec « Parcourir… », par exemple un autre exercice ; le lien peut s\'ouvrir dans une nouvelle fenêtre'],
  [menu('Insérer', 'Image…'), 'une image de votre ordinateur ou d\'une adresse Web, avec son texte de remplacement et, si vous le voulez, sa largeur en pixels'],
  [menu('Insérer', 'Son…'), 'un bouton qui joue un fichier son (mp3, ogg ou wav)'],
  [menu('Insérer', 'Vidéo…'), 'une vidéo YouTube (collez son adresse) ou un fichier vidéo <code>.mp4</code>'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `la mise en forme du texte choisi (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'un retour à la ligne dans le texte de l\'élève'],
  [menu('Insérer', 'Caractères spéciaux'), 'une lettre accentuée ou un signe absent du clavier (français ; espagnol, portugais, italien ; allemand ; ponctuation et symboles)'],
])}
${figure('inserer-lien.png', 'La fenêtre « Insérer un lien »', 'Fenêtre Insérer un lien avec l\'adresse et le texte affiché', { capture: true, classe: 'moyenne' })}
<p>Quand vous choisissez un fichier de votre ordinateur, le programme le copie à côté de l'exercice (à l'enregistrement et à la création de la page), dans un dossier selon sa nature : <code>images</code> pour les images, <code>sounds</code> pour les sons, <code>videos</code> pour les vidéos. Le texte de l'exercice cite ce fichier par une adresse relative (<code>sounds/red.mp3</code>) : la page le retrouve tant que le dossier reste à côté d'elle. Si un son ou une image que l'exercice cite n'est plus à sa place (déplacé ou supprimé), la page, le paquet SCORM, la fiche papier ou l'unité sont tout de même créés, et un message nomme chaque fichier introuvable et l'endroit où il était attendu : remettez-le à sa place ou choisissez-le de nouveau, puis recréez-les.</p>
${attention('Adresses refusées.', 'Un lien ne peut mener qu\'à une adresse <code>http://</code>, <code>https://</code> ou <code>file://</code>, ou à un fichier à côté de l\'exercice. Toute autre adresse est refusée avec un message, pour que la page de l\'élève ne lance rien d\'inattendu.')}
${h3('Les sons')}
<p>Le bouton « ${libelle('🔊 Insérer un son…')} » des éditeurs et la commande ${menu('Insérer', 'Son…')} ont le même effet. Préférez le format mp3, que tous les navigateurs lisent. Sur la page, l'élève clique sur le bouton de lecture pour entendre le son, autant de fois qu'il le veut ; pendant la lecture, le bouton montre le signe pause et un nouveau clic arrête le son. Un lecteur d'écran l'annonce « Écouter le son », puis « Pause », dans la langue des textes de la page. Les exemples <code>cartes.jmt</code> et <code>dictee.jcl</code> montrent des sons placés devant des mots et des phrases.</p>
${astuce('Astuce.', 'Des sons courts et légers se chargent vite, même sur un téléphone. Enregistrez-les en mono : la voix n\'a pas besoin de stéréo.')}
${h3('Les vidéos')}
<p>Pour une vidéo YouTube, collez simplement son adresse : le programme la reconnaît (« ${libelle('Vidéo YouTube reconnue')} ») et la page l'affiche dans un lecteur. Une vidéo de YouTube demande une connexion à Internet au moment où l'élève la regarde. Un fichier <code>.mp4</code> choisi sur votre ordinateur est copié dans le dossier <code>videos</code> et fonctionne sans connexion.</p>
<p>Les fichiers vidéo sont lourds : vérifiez que la plateforme ou le site où vous publiez accepte leur taille.</p>
${h3('Sans dossier : tout à côté de la page', 'medias-a-cote')}
<p>Certains sites et formulaires d'envoi n'acceptent pas de sous-dossiers. Dans ce cas, cochez dans l'onglet « ${libelle('Autres')} » de Configurer la case « ${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')} ». Les fichiers que vous insérez ensuite sont copiés directement à côté de la page, et le texte les cite par leur seul nom.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La fenêtre « Configurer »',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), ou le bouton « ${libelle('Configurer...')} », ouvre les réglages de la page de l'élève : ses textes, ses boutons, son apparence. Les réglages sont répartis en huit onglets ; le bouton « ${libelle('? Aide')} » explique l'onglet ouvert. ${touche('Échap')} ou « ✕ » ferme la fenêtre sans rien appliquer.</p>
${tableau(['Onglet', 'Ce qu\'il règle'], [
  [libelle('Titres/Consignes'), 'le sous-titre de l\'exercice et les consignes, affichés en haut de la page'],
  [libelle('Messages'), 'les textes que l\'élève voit pendant l\'exercice : bonne ou mauvaise réponse, score, temps écoulé, symboles des réponses justes et fausses'],
  [libelle('Boutons'), 'les légendes des boutons, les boutons facultatifs (« Indice », « Terminer »…) et les boutons de navigation entre exercices'],
  [libelle('Apparence'), 'le look de la page, la police, la taille du texte, les couleurs et l\'image de fond'],
  [libelle('Minuteur'), 'un compte à rebours : quand le temps est écoulé, le travail est noté et l\'exercice est verrouillé'],
  [libelle('Autres'), 'les réglages propres à chaque outil (mélanger les questions, limiter leur nombre, respecter les majuscules…), le texte de lecture et le rangement des médias'],
  [libelle('Personnalisé'), 'les trois chaînes personnelles utilisées par les formats particuliers (voir leurs fiches au chapitre 5) et un code à insérer dans la balise <code>&lt;head&gt;</code> de la page'],
  [libelle('CGI'), 'l\'envoi des résultats par e-mail avec un script FormMail, et le suivi SCORM 1.2 de la page'],
])}
${figure('config-titresconsignes.png', 'L\'onglet « Titres/Consignes »', 'Fenêtre Configurer ouverte sur l\'onglet Titres/Consignes', { capture: true })}
<p>Deux onglets méritent un mot de plus. Dans « ${libelle('Minuteur')} », cochez « ${libelle('Inclure un minuteur')} » et fixez la « ${libelle('Durée')} » : l'élève voit le temps restant, et l'exercice est noté et verrouillé quand il est écoulé. Dans « ${libelle('Autres')} », « ${libelle('Afficher un texte de lecture')} » ajoute à la page un texte à lire (avec son titre), par exemple l'article sur lequel portent les questions. L'onglet « ${libelle('CGI')} » sert à recevoir les résultats par e-mail grâce à un script FormMail installé sur un serveur ; aucune aide technique n'est fournie pour cette fonction.</p>
${h3('Choisir le style et les couleurs', 'apparence')}
<p>Dans l'onglet « ${libelle('Apparence')} », la liste du haut choisit le look de la page (voir le chapitre 8). Certains looks apportent leur propre palette de couleurs : le programme l'applique aussitôt, et le bouton « ${libelle('Remettre mes couleurs')} » vous rend les vôtres. Un aperçu dans la fenêtre montre le résultat pendant que vous réglez ; pour les looks qui ont un mode sombre, « ${libelle('Voir en mode sombre')} » le montre aussi.</p>
<p>Chaque couleur se choisit avec la pipette ou se tape en code hexadécimal (<code>#RRGGBB</code>), que tous les navigateurs comprennent. Si un texte devient difficile à lire sur son fond, la fenêtre vous prévient : « ${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')} » suivi des textes concernés.</p>
${figure('config-apparence.png', 'L\'onglet « Apparence » et son aperçu', 'Onglet Apparence avec la liste des looks, les couleurs et l\'aperçu', { capture: true })}
${astuce('Astuce.', 'Un bon contraste aide tous les élèves, et en particulier ceux qui lisent sur un écran de mauvaise qualité ou au soleil. Tenez compte des avertissements de contraste.')}
${h3('Enchaîner plusieurs exercices')}
<p>Dans l'onglet « ${libelle('Boutons')} », cochez « ${libelle('Inclure le bouton « Exercice suivant »')} » et indiquez l'« ${libelle('Adresse de l\'exercice suivant')} » ; « ${libelle('Parcourir…')} » vous laisse choisir la page <code>.htm</code> sur votre ordinateur. De même, « ${libelle('Inclure le bouton « Sommaire »')} » mène à une page de sommaire et « ${libelle('Inclure le bouton « Retour »')} » revient à la page précédente.</p>
${attention('Adresses relatives.', 'Écrivez l\'adresse de l\'exercice suivant par rapport au dossier de la page (<code>exercice2.htm</code>, <code>../theme2/exercice1.htm</code>), jamais avec le chemin complet de votre ordinateur : sur le site ou sur l\'ordinateur d\'un élève, ce chemin n\'existe pas. Pour toute une série, The Kozt fait ce travail à votre place (section 5.9).')}
${figure('config-boutons.png', 'L\'onglet « Boutons » : la navigation entre exercices', 'Onglet Boutons avec les cases Exercice suivant, Sommaire et Retour', { capture: true })}
${h3('Les boutons du bas')}
<ul>
<li><strong>« ${libelle('📂 Charger')} »</strong> lit les réglages d'un fichier <code>.cfg</code> que vous avez enregistré auparavant.</li>
<li><strong>« ${libelle('💾 Enregistrer')} »</strong> garde ces réglages comme réglages par défaut : les prochains exercices de cet outil les reprendront. Ils sont écrits dans le fichier <code>virudiv8.cfg</code> de votre dossier de réglages (<code>~/.config/Quillamberton</code>).</li>
<li><strong>« ${libelle('💾 Enregistrer sous')} »</strong> fait de même, puis en écrit aussi une copie dans un fichier <code>.cfg</code> de votre choix, par exemple un jeu de réglages par classe, à recharger plus tard.</li>
<li><strong>« ${libelle('? Aide')} »</strong> explique l'onglet ouvert ; <strong>« ${libelle('OK')} »</strong> applique les réglages à l'exercice et ferme la fenêtre.</li>
</ul>
<p>Le titre de la fenêtre indique le fichier de configuration utilisé. Les réglages appliqués par « ${libelle('OK')} » font partie de l'exercice : ils sont enregistrés avec son fichier de travail.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Ce que voient les élèves',
      corps: `<p>La page de l'élève s'ouvre dans n'importe quel navigateur récent et s'adapte à la taille de l'écran, du téléphone au tableau numérique. Elle n'envoie rien sur Internet, sauf si vous avez réglé un envoi des résultats. La page montre le titre, les consignes et l'exercice. L'élève répond, puis clique sur « Vérifier » : la page marque les réponses justes et fausses, affiche un commentaire et le score. Selon vos réglages, d'autres boutons l'aident ou le guident.</p>
${figure('page-qquiz.png', 'Une page QQuiz vue par l\'élève', 'Page QQuiz : une question à choix multiple et le commentaire de la réponse')}
${tableau(['Élément de la page', 'Ce qu\'il fait'], [
  ['Vérifier', 'corrige les réponses données et affiche le score'],
  ['Indice', 'donne une aide : la lettre suivante d\'une réponse courte, l\'indice d\'un trou'],
  ['Terminer', 'enregistre la note même si tout n\'est pas fait ; un avertissement, que vous rédigez dans l\'onglet « Messages », demande d\'abord confirmation à l\'élève'],
  ['Minuteur', 'affiche le temps restant ; à la fin, le travail est noté et verrouillé'],
  ['Navigation', 'les boutons « Exercice suivant », « Sommaire » et « Retour », si vous les avez inclus'],
  ['Lune / soleil', 'bascule entre le mode clair et le mode sombre, pour les looks qui en ont un'],
])}
<p>Les textes de ces boutons et des messages (« Bonne réponse », le texte du score, le message de fin du temps…) se modifient dans les onglets « ${libelle('Messages')} » et « ${libelle('Boutons')} » de Configurer : écrivez-les dans la langue et avec le ton qui conviennent à vos élèves.</p>
${astuce('Astuce.', 'Testez toujours la page comme un élève avant de la distribuer : faites exprès quelques erreurs et vérifiez que les commentaires sont utiles.')}
${h3('Les styles de page', 'styles')}
<p>Le look se choisit dans l'onglet « ${libelle('Apparence')} » de Configurer, exercice par exercice ; enregistrez-le comme réglage par défaut pour l'appliquer à vos prochains exercices. Les sept looks présentent le même exercice ; seuls la mise en page et les couleurs changent.</p>
${tableau(['Look', 'Aspect', 'Mode sombre'], [
  ['Tuiles', 'cartes et grands boutons ; le look par défaut', 'oui'],
  ['Quillamberton', 'cartes claires et couleur terracotta', 'oui'],
  ['Ludique', 'gros texte, couleurs vives, pour les plus jeunes', 'oui'],
  ['Sobre', 'une réponse par ligne, en plus grand', 'oui'],
  ['Cartes', 'sobre, en cartes', 'oui'],
  ['Quiz couleurs', 'couleurs fixes, vives', 'non'],
  ['Classique', 'la présentation d\'origine de Hot Potatoes', 'non'],
])}
${galerie(
  figure('style-tuiles.png', 'Tuiles', 'Exercice avec le look Tuiles'),
  figure('style-quillamberton.png', 'Quillamberton', 'Exercice avec le look Quillamberton'),
  figure('style-ludique.png', 'Ludique', 'Exercice avec le look Ludique'),
  figure('style-sobre.png', 'Sobre', 'Exercice avec le look Sobre'),
  figure('style-cartes.png', 'Cartes', 'Exercice avec le look Cartes'),
  figure('style-quiz-couleurs.png', 'Quiz couleurs', 'Exercice avec le look Quiz couleurs'),
  figure('style-classique.png', 'Classique', 'Exercice avec le look Classique'),
  figure('style-ludique-sombre.png', 'Ludique, en mode sombre', 'Exercice avec le look Ludique en mode sombre'),
)}
<p>Avec les looks qui ont un mode sombre, le bouton lune / soleil de la page permet à l'élève de passer du mode clair au mode sombre.</p>
${h3('La langue des élèves', 'langue-eleves')}
<p>Les boutons et les messages de la page (« Check », « Your score is… ») se règlent dans les onglets de Configurer. Pour les mettre tous d'un coup dans une autre langue, choisissez-la dans la liste « ${libelle('Langue des élèves')} » du bandeau de l'éditeur (ou dans la fenêtre Configurer) : le programme remplace les textes vus par les élèves (boutons, messages, consignes) par ceux de cette langue, sans toucher à vos couleurs ni à vos adresses. Vérifiez-les dans les onglets, puis cliquez sur « ${libelle('OK')} ». Pour les garder pour vos prochains exercices, cliquez aussi sur « ${libelle('💾 Enregistrer')} ».</p>
<p>La langue de l'interface du programme et celle des élèves sont indépendantes : changer l'une ne change pas l'autre.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Imprimer et exporter (Fiche papier)',
      corps: `<p>La commande « ${libelle('Fiche papier')} », dans les « ${libelle('Autres actions')} » (le bouton « ⋯ » de la barre d'outils), transforme l'exercice ouvert en document à imprimer ou à projeter. Il existe dans tous les éditeurs sauf QSpeak. Choisissez les options, regardez l'« ${libelle('Aperçu')} », puis cliquez sur « ${libelle('Créer la fiche')} ».</p>
${tableau(['Format', 'Résultat'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'la fiche s\'ouvre dans votre navigateur ; imprimez-la ou enregistrez-la en PDF depuis sa fenêtre d\'impression'],
  [libelle('Document LibreOffice (.odt)'), 'un document à retoucher dans LibreOffice Writer ou un autre traitement de texte'],
  [libelle('Diaporama (.odp)'), 'un diaporama à projeter en classe'],
  [libelle('Markdown (.md)'), 'un texte structuré, pour un site ou un carnet de notes'],
  [libelle('Texte (.txt)'), 'le texte brut de l\'exercice'],
])}
${tableau(['Option', 'Choix'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} ou ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'ajoute en haut de la fiche des lignes pour le nom, la classe et la date'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} ou ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} ou ${libelle('Deux (A/B)')} : la version B présente les mêmes questions dans un autre ordre, pour deux voisins de table`],
  [libelle('Version dys'), 'des espacements plus larges, plus confortables pour les élèves dyslexiques'],
  [libelle('Réponses QCM :'), `dans QQuiz, le nombre de réponses par ligne : ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} ou automatique`],
])}
<p>Dans QCloze, la case « ${libelle('Banque de mots (réponses mélangées)')} » imprime la liste des mots à placer. Dans QMatch, la fiche présente les deux colonnes, celle de droite mélangée, pour que l'élève relie ou numérote les paires. Le programme propose d'enregistrer la fiche sous le nom de l'exercice suivi de <code>-papier</code> ; la barre d'état confirme « ${libelle('Fiche créée')} ».</p>
<p><strong>Paquets SCORM.</strong> Le bouton « ${libelle('📦 SCORM (.zip)…')} » exporte l'exercice en paquet SCORM, à déposer tel quel dans Moodle ou une autre plateforme d'apprentissage (LMS) : choisissez la « ${libelle('Version SCORM :')} » (${libelle('SCORM 1.2')} ou ${libelle('SCORM 2004 (4th Edition)')}) selon ce qu'accepte votre plateforme. La note de l'élève remonte alors dans le carnet de notes de la plateforme. Pour une unité entière, utilisez ${menu('Fichier', 'Paquet SCORM...')} dans The Kozt.</p>
${astuce('Astuce.', 'En cas de doute, choisissez SCORM 1.2 : c\'est la version la plus largement acceptée par les plateformes.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Remplir avec l\'IA',
      corps: `<p>Le bouton « ${libelle('Remplir avec l’IA')} » vous aide à remplir un exercice à partir d'un thème : il fabrique une demande (un <em>prompt</em>) adaptée à l'outil ouvert, puis insère la réponse de l'IA dans l'exercice. Indiquez le « ${libelle('Thème / consigne')} », le « ${libelle('Niveau')} » et le « ${libelle('Nombre d’éléments')} » ; vous pouvez aussi coller un texte source, à partir duquel l'exercice sera fait.</p>
<p>Deux façons de travailler, au choix dans la liste « ${libelle('Mode')} » :</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong> : cliquez sur « ${libelle('Fabriquer le prompt')} », copiez le prompt dans l'assistant IA de votre choix, puis collez sa réponse dans la case prévue. Le programme ne se connecte à rien.</li>
<li><strong>Appel direct</strong> : choisissez un service, réglez-le une fois avec « ${libelle('⚙ Réglages…')} », et le programme l'appelle lui-même.</li>
</ul>
${tableau(['Service', 'Ce qu\'il demande'], [
  [libelle('Ollama (local)'), 'Ollama installé sur votre ordinateur, avec au moins un modèle ; rien ne quitte votre ordinateur et aucune clé n\'est nécessaire'],
  [libelle('Albert (API du portail)'), 'une clé demandée sur le portail Albert, réservé aux agents publics'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'une clé personnelle créée sur le site du service ; l\'utilisation peut être payante, à votre charge'],
  [libelle('Autre service (adresse à saisir)'), 'un service qui accepte le même format qu\'OpenAI : son adresse, votre clé et le nom du modèle'],
])}
<p>Le programme vérifie la réponse avant de l'insérer : une réponse mal formée est refusée avec un message qui dit pourquoi. Si l'exercice contient déjà du contenu, il vous demande confirmation avant de le remplacer. Vous pouvez aussi demander plusieurs exercices à la fois (de 1 à 5) : ils sont alors enregistrés dans de nouveaux fichiers à côté de l'exercice ouvert, qui n'est pas modifié. La liste « ${libelle('Rejouer une demande précédente')} » garde vos 10 dernières demandes.</p>
${attention('Votre clé.', 'La clé d\'un service est gardée dans le trousseau de votre session, sur cet ordinateur. Quand aucun trousseau n\'est disponible, elle est enregistrée dans le fichier <code>ia.json</code> de votre dossier de réglages, lisible par vous seul. Ne la communiquez pas.')}
${attention('Relisez toujours.', 'Une IA se trompe parfois, avec assurance. Relisez chaque question, chaque réponse et chaque commentaire avant de donner l\'exercice à vos élèves.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Mettre vos exercices sur un site',
      corps: `<p>Une page d'exercice est un simple fichier : pour la rendre accessible à vos élèves, copiez-la sur un site Web, sur l'espace de votre établissement ou dans un cours de votre plateforme. Copiez avec elle tout ce qu'elle utilise, en gardant la même organisation des dossiers.</p>
${tableau(['À copier', 'Pourquoi'], [
  ['la page <code>.htm</code>', 'c\'est l\'exercice que l\'élève ouvre'],
  ['les dossiers <code>images</code>, <code>sounds</code> et <code>videos</code>', 'les médias insérés, que la page cite par des adresses relatives'],
  ['l\'image d\'un exercice QMap', 'elle est copiée à côté de la page'],
  ['le dossier <code>oral</code> d\'un exercice QSpeak', 'le moteur de reconnaissance, une fois par dossier d\'exercices'],
  ['les autres pages d\'une série', 'pour que les boutons « Exercice suivant » et « Sommaire » les trouvent'],
])}
<p>Le fichier de travail (<code>.jmt</code>, <code>.jqz</code>…) n'a pas besoin d'être sur le site : gardez-le sur votre ordinateur.</p>
<p>Le plus simple est de préparer sur votre ordinateur un dossier qui ressemble déjà au site : un dossier par séquence, les pages dedans, les dossiers de médias à côté d'elles. Ouvrez les pages depuis ce dossier pour tout vérifier, puis copiez le dossier entier sur le site, par le gestionnaire de fichiers de votre hébergement ou par un logiciel de transfert. Après la copie, ouvrez de nouveau les pages depuis le site, sur un autre appareil si possible : c'est là qu'un nom mal écrit ou un dossier oublié se remarque.</p>
<p>Dans une plateforme comme Moodle, vous pouvez aussi déposer la page et ses dossiers dans une ressource de type « fichier » ou « dossier », ou, plus simplement, déposer un paquet SCORM (chapitre 9) : tout ce dont la page a besoin est alors dans le même fichier <code>.zip</code>.</p>
${attention('Noms de fichiers.', 'Donnez à vos fichiers et dossiers des noms simples : des lettres sans accents, des chiffres et des tirets, sans espaces. Sur la plupart des serveurs, <code>Images</code> et <code>images</code> sont deux dossiers différents : respectez exactement les majuscules et les minuscules des noms cités par la page.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La version en ligne',
      corps: `<p>Cette édition de Quillamberton n'a pas de version en ligne : le programme s'installe et s'utilise sur votre ordinateur (voir le chapitre 2). Ce qui se publie en ligne, ce sont les pages que vous créez, qui fonctionnent dans tout navigateur, sans rien installer.</p>
<p>Vos élèves n'ont donc besoin d'aucun compte ni d'aucun logiciel particulier. Vous pouvez leur donner les pages de plusieurs façons : sur un site Web ou l'espace numérique de travail de votre établissement, dans un cours Moodle (fichiers ou paquet SCORM), ou simplement copiées sur les ordinateurs de la salle. Dans ce dernier cas, un double-clic sur la page suffit, sauf pour QSpeak, qui demande une page publiée sur un site en https.</p>
${h3('Pour installer la version en ligne sur votre site')}
<p>Il n'y a rien à installer sur votre site pour faire fonctionner les exercices : copiez-y les pages et leurs dossiers comme l'explique le chapitre 11. Le programme lui-même ne se place pas sur un site.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reprendre des exercices Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) ouvre vos fichiers Hot Potatoes : chaque fichier s'ouvre dans l'éditeur de son outil, avec son contenu et ses réglages. Vous pouvez ensuite le modifier, l'enregistrer et créer sa page avec les looks et les formats de Quillamberton.</p>
${tableau(['Fichier Hot Potatoes', 'S\'ouvre dans'], [
  ['<code>.jmt</code> (associations)', 'QMatch, ou QMap pour une image à zones'],
  ['<code>.jqz</code> (questionnaire)', 'QQuiz'],
  ['<code>.jcl</code> (texte à trous)', 'QCloze'],
  ['<code>.jmx</code> (phrase mélangée)', 'QMix'],
  ['<code>.jcw</code> (mots croisés)', 'QCross'],
  ['<code>.jms</code> (unité Masher)', 'The Kozt, qui la lit mais ne la réécrit pas : enregistrez-la en <code>.qbu</code>'],
])}
<p>Une unité Masher cite ses exercices par leur chemin. Si vous avez déplacé le fichier <code>.jms</code> avec ses exercices, The Kozt les retrouve à côté de lui et vous l'indique ; un exercice introuvable est signalé, pour que vous le retiriez de l'unité ou remettiez le fichier à sa place.</p>
<p>Ce qui reste compatible : le programme enregistre ces fichiers dans leur format d'origine. Un fichier enregistré par Quillamberton se rouvre donc dans Hot Potatoes. Les ajouts propres à Quillamberton (le format de page choisi, les phrases supplémentaires de QMix) sont rangés dans un commentaire que Hot Potatoes ignore. Les pages créées, elles, sont celles de Quillamberton : elles ne sont pas identiques à celles que Hot Potatoes aurait créées.</p>
${astuce('Astuce.', 'Avant de reprendre une ancienne collection, faites-en une copie. Vous pourrez ainsi comparer les anciennes pages et les nouvelles.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Questions fréquentes et problèmes',
      corps: `${tableau(['Problème', 'À essayer'], [
  ['Le système refuse de lancer le programme, ou une bibliothèque manque', 'Dans le dossier des sources, lancez <code>make run</code> : il installe les paquets Debian manquants, reconstruit le programme et le lance.'],
  ['Le son ne se joue pas sur la page', 'Vérifiez que le dossier <code>sounds</code> a été copié avec la page et que le fichier est en mp3. Sur certains appareils, le premier son ne part qu\'après un clic de l\'élève.'],
  ['Une image n\'apparaît pas', 'Copiez le dossier <code>images</code> avec la page et respectez les majuscules du nom du fichier (chapitre 11).'],
  ['Un avertissement s\'affiche quand je crée la page', 'Le programme vérifie l\'exercice avant de créer la page (une question sans réponse juste, une adresse vide…). Lisez le message : vous pouvez corriger, ou créer la page quand même.'],
  ['Le bouton « Exercice suivant » mène à une page introuvable', 'L\'adresse doit être relative au dossier de la page, et la page suivante doit être copiée au même endroit sur le site (chapitre 7).'],
  ['Les accents ou certains caractères s\'affichent mal', 'Utilisez ' + menu('Insérer', 'Caractères spéciaux') + ' pour les lettres absentes de votre clavier, et recréez la page avec le programme plutôt que de la retoucher dans un autre éditeur.'],
  ['J\'ai fermé sans enregistrer', 'Le programme demande toujours avant de fermer un exercice modifié. Si vous avez répondu de ne pas enregistrer, les modifications sont perdues ; le fichier garde sa dernière version enregistrée. ' + menu('Fichier', 'Fichiers récents') + ' affiche la fenêtre d\'accueil, où un clic sur le fichier dans la liste des fichiers récents le rouvre.'],
  ['Je veux modifier une page déjà créée', 'Rouvrez le fichier de travail (pas la page <code>.htm</code>), modifiez-le, puis recréez la page sous le même nom : elle remplace l\'ancienne.'],
  ['Le programme ne démarre pas sous Linux', 'Lancez-le depuis un terminal avec <code>build/quillamberton</code> pour lire le message d\'erreur ; le journal des erreurs est dans le dossier <code>Quillamberton-logs</code> de votre dossier temporaire.'],
])}
<p>Avant de signaler un problème, notez le message exact et l'outil utilisé, et gardez si possible le fichier de travail concerné : ils permettent de reproduire le problème.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Raccourcis clavier',
      corps: `<p>Ces raccourcis fonctionnent dans tous les éditeurs ; ceux du menu ${menu('Fichier')} s'affichent aussi à côté des commandes.</p>
${raccourcis(['Touches', 'Effet'], [
  ['Ctrl+N', 'nouvel exercice'],
  ['Ctrl+O', 'ouvrir un fichier'],
  ['Ctrl+S', 'enregistrer'],
  ['Ctrl+Shift+S', 'enregistrer sous un autre nom'],
  ['Ctrl+Z', 'annuler la dernière modification'],
  ['Ctrl+Y', 'rétablir'],
  ['Ctrl+Shift+Z', 'rétablir, aussi'],
  ['Ctrl+P', 'aperçu de la page de l\'élève'],
  ['Ctrl+E', 'créer la page dans le format choisi dans la liste du bandeau de l\'éditeur'],
  ['Ctrl+W', 'créer la page dans le premier format du menu Fichier'],
  ['Ctrl+D', 'créer la page en glisser-déposer (QMatch et QMix seulement)'],
  ['F8', 'ouvrir Configurer'],
  ['Ctrl+K', 'insérer un lien'],
  ['Ctrl+B', 'gras'],
  ['Ctrl+I', 'italique'],
  ['Ctrl+U', 'souligné'],
  ['Ctrl+Q', 'fermer la fenêtre'],
  ['F10', 'entrer dans les menus'],
  ['Escape', 'fermer Configurer, l\'aperçu ou une petite fenêtre de saisie'],
  ['Enter', 'dans la grille de QCross : changer le sens de la saisie'],
  ['Delete', 'dans QMap : supprimer la zone choisie'],
], { Escape: 'Échap', Enter: 'Entrée', Delete: 'Suppr' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Petit glossaire',
      corps: `${tableau(null, [
  ['<strong>Fichier de travail</strong>', 'le fichier que vous enregistrez (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) et que vous rouvrez dans l\'éditeur pour modifier l\'exercice.'],
  ['<strong>Page Web</strong>', 'le fichier <code>.htm</code> créé à partir du fichier de travail, que vous donnez aux élèves.'],
  ['<strong>Navigateur</strong>', 'le programme qui affiche les pages Web : Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Adresse relative</strong>', 'un chemin écrit à partir du dossier de la page, comme <code>sounds/red.mp3</code> ou <code>exercice2.htm</code> ; il reste juste quand vous copiez le dossier ailleurs.'],
  ['<strong>Trou</strong>', 'dans QCloze, un mot retiré du texte que l\'élève doit retrouver.'],
  ['<strong>Indice</strong>', 'une aide que l\'élève peut demander : la lettre suivante, une définition, une explication.'],
  ['<strong>Commentaire</strong>', 'le texte affiché à l\'élève après une réponse, pour lui expliquer pourquoi elle est juste ou fausse.'],
  ['<strong>Code couleur</strong>', 'une couleur écrite en hexadécimal, <code>#RRGGBB</code> : <code>#A95732</code> est un brun-orangé.'],
  ['<strong>Version portable</strong>', 'un programme qui se lance sans installateur. C\'est le cas de cette édition de Linux : <code>build/quillamberton</code> se lance depuis le dossier des sources (seules les bibliothèques Debian dont il a besoin sont installées dans le système) ; c\'est aussi pourquoi ses mises à jour se font en reconstruisant le programme.'],
  ['<strong>Unité</strong>', 'plusieurs exercices réunis par The Kozt, avec une page de sommaire et des boutons « Suivant ».'],
  ['<strong>Page de sommaire</strong>', 'la page d\'une unité (par exemple <code>index.htm</code>) qui mène à ses exercices et montre ceux qui sont faits.'],
])}
${h3('Les exemples fournis')}
<p>Les exemples se trouvent dans le dossier <code>manuel/exemples</code> des sources du programme. Ouvrez-les avec ${menu('Fichier', 'Ouvrir...')} ; enregistrez vos modifications sous un autre nom, dans votre propre dossier. Les sons des cartes-éclair et de la dictée sont dans son dossier <code>sounds</code> ; l'image des trois exemples QMap, <code>pomme-de-terre.png</code>, est à côté d'eux.</p>
${tableau(['Fichier', 'Outil', 'Contenu'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.fr]))}
`,
    },
  ],
};
