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
      corps: `<p>Quillamberton vous aide à fabriquer des exercices interactifs pour vos élèves. Vous saisissez le contenu dans un éditeur (des paires de mots, des questions, un texte à trous…), puis le programme crée une <strong>page Web</strong> qui se corrige toute seule : l'élève répond, vérifie, voit son score. Cette page fonctionne dans n'importe quel navigateur récent, sur ordinateur, tablette ou téléphone, même sans connexion à Internet, et sans rien installer chez l'élève.</p>
<p>Le programme lit et écrit les fichiers de Hot Potatoes : vos anciens exercices se rouvrent tels quels (voir le <a href="#hp7">chapitre 13</a>).</p>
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
<p>Un neuvième bouton, <strong>The Kozt</strong>, n'est pas un outil d'exercice : il assemble plusieurs exercices déjà faits en une <em>unité</em>, avec une page de sommaire, des boutons « Suivant » et, si vous le voulez, le suivi des notes des élèves. Une unité s'enregistre dans un fichier <code>.qbu</code> (voir la <a href="#kozt">section 5.9</a>).</p>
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
<p>Vos réglages sont rangés dans le dossier <code>~/.config/Quillamberton</code> (ou dans <code>$XDG_CONFIG_HOME/Quillamberton</code> si cette variable est définie) : la langue de l'interface (<code>langue.txt</code>), les réglages par défaut des pages (<code>virudiv8.cfg</code>), la liste des fichiers récents et les réglages de l'IA. Ce dossier n'est créé qu'au premier enregistrement.</p>
${attention('Mises à jour.', `Il n'existe pas d'installateur à télécharger pour ce système. ${menu('Aide', 'Rechercher une mise à jour…')} (ou le lien « ${libelle('Rechercher une mise à jour')} » de la fenêtre d'accueil) vous signale une nouvelle version ; le bouton « ${libelle('Télécharger')} » ouvre alors la page de téléchargement dans votre navigateur. Récupérez les nouvelles sources, puis reconstruisez le programme avec <code>make run</code>.`)}
${attention('Reconnaissance vocale.', 'Le modèle de reconnaissance vocale de QSpeak n\'est pas fourni avec cette édition : sans lui, la page d\'entraînement oral indique que le moteur ne s\'est pas chargé (voir la section 5.8). Les autres outils n\'en ont pas besoin.')}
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
<p>Dans la fenêtre d'accueil, cliquez sur le bouton <strong>QMatch</strong>. L'éditeur s'ouvre dans une nouvelle fenêtre ; la fenêtre d'accueil reste ouverte.</p>
${figure('accueil.png', 'La fenêtre d\'accueil : un bouton par outil, puis The Kozt', 'Fenêtre d\'accueil de Quillamberton avec les boutons des outils', { capture: true, classe: 'moyenne' })}
${h3('Étape 2 – Saisir l\'exercice')}
<p>Dans le champ « ${libelle('Titre :')} », tapez <em>Colours</em>. Chaque ligne de l'éditeur est une paire : écrivez <em>red</em> à gauche et <em>rouge</em> à droite. Cliquez sur « ${libelle('+ Ajouter une paire')} » et continuez avec <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> et <em>black / noir</em>.</p>
<p>La case « ${libelle('Fixe')} » d'une ligne laisse l'élément de gauche à sa place quand la page mélange les éléments. Les boutons « ${libelle('▲ Monter')} » et « ${libelle('▼ Descendre')} » changent l'ordre des lignes.</p>
${figure('qmatch-editeur.png', 'L\'éditeur QMatch avec les cinq paires de couleurs', 'Éditeur QMatch rempli de cinq paires de couleurs', { capture: true })}
${h3('Étape 3 – Écrire les consignes')}
<p>Ouvrez ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). Dans l'onglet « ${libelle('Titres/Consignes')} », écrivez la consigne que verront les élèves, par exemple <em>Match each colour with its French name.</em> Cliquez sur « ${libelle('OK')} ». Le <a href="#configurer">chapitre 7</a> présente les autres onglets.</p>
${h3('Étape 4 – Enregistrer le fichier de travail')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) ouvre la fenêtre d'enregistrement la première fois : nommez le fichier <code>couleurs.jmt</code> et choisissez son dossier. Tant qu'il reste des modifications non enregistrées, une étoile s'affiche dans le titre de la fenêtre.</p>
${h3('Étape 5 – Créer la page Web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) crée la page avec des listes déroulantes ; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) crée une page où l'élève fait glisser les mots français en face des mots anglais. Le programme vous demande où enregistrer la page <code>.htm</code> ; la barre d'état confirme ensuite « Page créée ». Ouvrez la page dans votre navigateur et faites l'exercice comme un élève.</p>
${figure('page-qmatch-glisser.png', 'La page de l\'élève, en glisser-déposer', 'Page de l\'élève : étiquettes françaises à glisser en face des couleurs anglaises')}
${astuce('Astuce.', `Avant d'enregistrer la page, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) montre la page de l'élève sans rien écrire sur le disque.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La fenêtre d\'un éditeur',
      corps: `<p>Tous les éditeurs sont construits de la même façon : une barre latérale à gauche, une barre d'outils en haut, la zone de saisie au centre, le panneau des propriétés à droite et une barre d'état en bas.</p>
${figure('qquiz-editeur.png', 'L\'éditeur QQuiz : les parties communes à tous les éditeurs', 'Éditeur QQuiz avec trois questions sur les animaux', { capture: true })}
${tableau(['Partie', 'À quoi elle sert'], [
  ['Barre latérale', `« ${libelle('Accueil')} » revient à la fenêtre d'accueil ; les boutons des outils ouvrent un autre éditeur dans une nouvelle fenêtre ; « ${libelle('Manuel')} » ouvre ce manuel ; « ${libelle('Ouvrir un exercice…')} » ouvre un fichier de n'importe quel outil. « ${libelle('Réduire')} » la replie.`],
  ['Boutons de fichier', `« ${libelle('Nouveau')} », « ${libelle('Ouvrir')} », « ${libelle('Enregistrer')} » et « ${libelle('Enregistrer sous')} », comme dans le menu ${menu('Fichier')}.`],
  ['Annuler et rétablir', `« ${libelle('Annuler (Ctrl+Z)')} » et « ${libelle('Rétablir (Ctrl+Y)')} » défont et refont vos dernières modifications.`],
  ['Son', `« ${libelle('🔊 Insérer un son…')} » place un bouton de lecture à l'endroit du curseur (voir le <a href="#inserer">chapitre 6</a>).`],
  ['Configurer', `« ${libelle('Configurer...')} » ouvre la fenêtre des réglages de la page (voir le <a href="#configurer">chapitre 7</a>).`],
  ['Aperçus', `« ${libelle('Aperçu')} » montre la page de l'élève sans l'enregistrer ; « ${libelle('Aperçu live')} » l'affiche à côté de l'éditeur et la met à jour à chaque modification.`],
  ['Création de la page', `« ${libelle('Créer la page')} » écrit la page Web. Dans les outils qui ont plusieurs formats, la liste « ${libelle('Format de la page :')} » choisit celui de ce bouton.`],
  ['Fiche papier et IA', `« ${libelle('Fiche papier')} » prépare une version à imprimer (voir le <a href="#papier">chapitre 9</a>) ; « ${libelle('Remplir avec l’IA')} » remplit l'exercice (voir le <a href="#ia">chapitre 10</a>).`],
  ['SCORM', 'Le bouton SCORM emballe l\'exercice dans un paquet <code>.zip</code> pour Moodle ou une autre plateforme (voir le <a href="#papier">chapitre 9</a>).'],
  ['Titre', `Le champ « ${libelle('Titre :')} » donne le titre de l'exercice, affiché en haut de la page de l'élève.`],
  ['Panneau des propriétés', `Le bouton « ${libelle('Propriétés')} » ouvre le panneau de droite : réglages de l'élément choisi et vérification de l'exercice. Le nombre de problèmes trouvés s'affiche sur le bouton.`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} et ${menu('Aide')} ; ${touche('F10')} entre dans les menus au clavier.`],
  ['Barre d\'état', `Elle indique « ${libelle('Enregistré')} », « ${libelle('Modifications non enregistrées')} » ou « ${libelle('Pas encore enregistré')} », et confirme la création des pages.`],
])}
<p>Tant que l'exercice a des modifications non enregistrées, une <strong>étoile</strong> s'affiche dans le titre de la fenêtre. Si vous fermez la fenêtre à ce moment, le programme vous demande s'il faut enregistrer.</p>
<p>Tout se fait aussi au clavier : ${touche('Tab')} passe d'un champ à l'autre, ${touche('F10')} ouvre les menus et les flèches s'y déplacent. Les raccourcis sont réunis au <a href="#raccourcis">chapitre 15</a>.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. Les huit outils (et The Kozt)',
      corps: `<p>Chaque outil a son éditeur. Plusieurs outils proposent, en plus de leur page habituelle, des formats de page particuliers : ils se choisissent dans le menu ${menu('Fichier')} (une commande « Créer la page Web » par format) ou dans la liste « ${libelle('Format de la page :')} » de la barre d'outils. Le fichier de travail retient le dernier format choisi.</p>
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
<p><strong>À quoi il sert :</strong> réviser seul, sans note : chaque carte montre un élément de gauche, l'élève se demande la réponse puis retourne la carte. <strong>Préparation :</strong> saisissez les paires ; ajoutez si vous le voulez un son devant chaque mot avec « ${libelle('🔊 Insérer un son…')} », pour que l'élève entende la prononciation. <strong>Ce que voit l'élève :</strong> une carte à la fois, qu'il retourne, puis passe à la suivante. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>cartes.jmt</code> ; ses sons sont dans le dossier <code>sounds</code> des exemples, à copier avec la page.</p>
${figure('page-cartes.png', 'Les cartes-éclair', 'Page des cartes-éclair : une carte avec un mot anglais et son bouton de lecture', { classe: 'moyenne' })}
${h3('5.2 QQuiz – questions', 'qquiz')}
<p>Cliquez sur « ${libelle('+ Question')} » pour ajouter une question, choisissez son type, écrivez la question, puis ses réponses avec « ${libelle('+ Réponse')} ». Chaque réponse est marquée juste ou fausse et peut avoir son propre commentaire, que l'élève lit après l'avoir choisie. Le champ « ${libelle('Indice (clue)')} » reste dans le fichier de travail : les élèves ne le voient pas. Le « ${libelle('Poids (points)')} » d'une question compte dans le score.</p>
${h4('Les quatre types de questions')}
${tableau(['Type', 'Ce que fait l\'élève'], [
  [libelle('Choix multiple'), 'choisit une réponse parmi plusieurs ; le commentaire de la réponse choisie s\'affiche'],
  [libelle('Réponse courte'), 'tape sa réponse ; toutes les réponses justes que vous avez saisies sont acceptées, et le bouton « Indice » peut lui donner la lettre suivante'],
  [libelle('Hybride (courte puis choix multiple)'), 'tape d\'abord sa réponse ; après quelques essais, la question devient un choix multiple'],
  [libelle('Sélection multiple'), 'coche toutes les bonnes réponses, et seulement elles'],
])}
${figure('qquiz-editeur.png', 'L\'éditeur QQuiz', 'Éditeur QQuiz : une question à choix multiple et ses réponses', { capture: true })}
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
${figure('page-qcloze.png', 'QCloze avec des zones de saisie', 'Page QCloze : un texte avec des cases à remplir')}
${h4('Fiche – La chasse aux erreurs (Find-it A)', 'fiche-fia')}
<p><strong>À quoi il sert :</strong> repérer des fautes dans un texte (accords, conjugaison, orthographe). <strong>Préparation :</strong> chaque trou porte d'abord le mot juste, puis le mot faux comme autre réponse : <code>[[has|have]]</code>. La page montre le mot faux. <strong>Ce que voit l'élève :</strong> un texte suivi ; il clique sur les mots qu'il croit faux, et un compteur indique combien d'erreurs restent à trouver. <strong>Chaînes personnalisées :</strong> la chaîne 1 choisit l'affichage après un clic sur une erreur (<code>0</code> = la correction, <code>1</code> = le mot barré suivi de la correction, <code>2</code> = le mot barré) ; la chaîne 2 est le texte du compteur (par exemple <em>Mistakes left:</em>). <strong>À essayer :</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'La chasse aux erreurs (Find-it A)', 'Page Find-it A : deux erreurs trouvées, barrées et corrigées', { classe: 'moyenne' })}
${h4('Fiche – La chasse aux erreurs avec correction (Find-it B)', 'fiche-fib')}
<p><strong>À quoi il sert :</strong> aller plus loin que Find-it A : l'élève doit aussi corriger. <strong>Préparation :</strong> la même que pour Find-it A (le mot juste d'abord, le mot faux ensuite). <strong>Ce que voit l'élève :</strong> quand il clique sur un mot faux, une case s'ouvre où il tape la correction ; la page vérifie ce qu'il a écrit. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>chasse-aux-erreurs.jcl</code>, en choisissant ce format.</p>
${figure('page-fib.png', 'La chasse aux erreurs avec correction (Find-it B)', 'Page Find-it B : une case de correction ouverte sous un mot faux', { classe: 'moyenne' })}
${h4('Fiche – Les listes déroulantes dans le texte (JCdd)', 'fiche-jcdd')}
<p><strong>À quoi il sert :</strong> un texte à trous plus facile, où l'élève choisit au lieu d'écrire. <strong>Préparation :</strong> donnez à chaque trou sa bonne réponse et ses mauvaises réponses comme autres réponses, le bon mot en premier : <code>[[is|are|am]]</code>. Chaque liste propose ses propres choix, mélangés. <strong>Ce que voit l'élève :</strong> une liste déroulante à la place de chaque trou. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Les listes déroulantes dans le texte (JCdd)', 'Page JCdd : une liste déroulante ouverte dans une phrase', { classe: 'moyenne' })}
${h4('Fiche – Le choix dans le texte (cliquer sur le bon mot)', 'fiche-choix')}
<p><strong>À quoi il sert :</strong> choisir entre deux ou trois formes (<em>play</em> ou <em>plays</em>) sans quitter la lecture. <strong>Préparation :</strong> comme pour JCdd, le bon mot en premier, puis les autres. <strong>Ce que voit l'élève :</strong> les mots proposés côte à côte dans la phrase ; il clique sur le bon. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Le choix dans le texte', 'Page de choix dans le texte : deux mots proposés dans chaque phrase', { classe: 'moyenne' })}
${h4('Fiche – Le glossaire (JGloss)', 'fiche-jgloss')}
<p><strong>À quoi il sert :</strong> un texte de lecture avec des explications de vocabulaire, sans exercice noté. <strong>Préparation :</strong> faites un trou de chaque mot à expliquer et écrivez l'explication comme indice : <code>[[referee||l'arbitre]]</code>. <strong>Ce que voit l'élève :</strong> le texte entier, les mots expliqués soulignés ; leur explication s'affiche quand il les survole ou les touche. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'Le glossaire (JGloss)', 'Page JGloss : l\'explication d\'un mot affichée au-dessus du texte', { classe: 'moyenne' })}
${h4('Fiche – La dictée', 'fiche-dictee')}
<p><strong>À quoi il sert :</strong> une dictée que l'élève fait seul, à son rythme. <strong>Préparation :</strong> chaque trou est une phrase entière ; placez devant chacun un son (« ${libelle('🔊 Insérer un son…')} ») où la phrase est lue. <strong>Ce que voit l'élève :</strong> un bouton de lecture et une case par phrase ; la correction se fait mot à mot et montre les mots justes et les mots faux. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>dictee.jcl</code> ; ses trois sons sont dans le dossier <code>sounds</code> des exemples.</p>
${figure('page-dictee.png', 'La dictée', 'Page de dictée : trois boutons de lecture et leurs cases', { classe: 'moyenne' })}
${attention('Attention.', 'Dans un trou, l\'ordre compte : la première réponse est celle que la page considère comme juste (ou, pour Find-it, le mot juste). Vérifiez-le avant de créer la page.')}
${h3('5.4 QMix – remettre en ordre', 'qmix')}
<p>Écrivez la phrase dans « ${libelle('Phrase à découper (facultatif)')} » puis cliquez sur « ${libelle('Découper en mots')} » ou « ${libelle('Découper en lettres')} », ou écrivez directement une partie par ligne dans « ${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')} ». La ponctuation peut être une partie à elle seule. Si une autre phrase est juste avec les mêmes parties, écrivez-la dans « ${libelle('Autres phrases acceptées (une par ligne, facultatif)')} ».</p>
${figure('qmix-editeur.png', 'L\'éditeur QMix', 'Éditeur QMix : une phrase découpée en sept parties', { capture: true })}
${figure('page-qmix.png', 'QMix : les parties à remettre dans l\'ordre', 'Page QMix : des mots à cliquer pour reconstruire la phrase', { classe: 'moyenne' })}
${h4('Plusieurs phrases dans le même exercice')}
<p>« ${libelle('+ Ajouter une phrase')} » ajoute une autre phrase au même exercice. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} les présente alors une par une, avec des mots à cliquer, et donne une seule note à la fin. À essayer : <code>trois-questions.jmx</code>.</p>
${h4('Fiche – Les lignes à remettre dans l\'ordre', 'fiche-lignes')}
<p><strong>À quoi il sert :</strong> remettre en ordre les répliques d'un dialogue, les étapes d'une recette, les vers d'un poème. <strong>Préparation :</strong> une ligne entière par partie, dans le bon ordre. <strong>Ce que voit l'élève :</strong> les lignes mélangées, l'une sous l'autre, qu'il déplace jusqu'au bon ordre avant de vérifier. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>dialogue.jmx</code>, avec ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Les lignes à remettre dans l\'ordre', 'Page des lignes : les six répliques d\'un dialogue à ordonner', { classe: 'moyenne' })}
${h3('5.5 QCross – mots croisés', 'qcross')}
<p>Il y a deux façons de construire la grille.</p>
${h4('A. Générer la grille automatiquement')}
<p>Dans « ${libelle('Mots à placer')} », écrivez une ligne par mot : le mot, un point-virgule, puis sa définition (<code>LION;The king of the animals.</code>). Cliquez sur « ${libelle('Générer la grille automatiquement')} » : le programme place les mots en les croisant. Cliquez de nouveau pour obtenir une autre disposition.</p>
${h4('B. Remplir la grille à la main')}
<p>Réglez le nombre de « ${libelle('Lignes')} » et de « ${libelle('Colonnes')} », cliquez sur « ${libelle('Appliquer la taille')} », puis tapez les lettres directement dans la grille. ${touche('Entrée')} change le sens de la saisie (horizontal ou vertical). Écrivez ensuite les « ${libelle('Définitions')} » de chaque mot. « ${libelle('Vider la grille')} » repart d'une grille vide.</p>
${figure('qcross-editeur.png', 'L\'éditeur QCross', 'Éditeur QCross : une grille de six animaux et leurs définitions', { capture: true })}
${figure('page-qcross.png', 'Les mots croisés vus par l\'élève', 'Page QCross : une grille à remplir et ses définitions', { classe: 'moyenne' })}
${h4('Fiche – Les mots mêlés', 'fiche-motsmeles')}
<p><strong>À quoi il sert :</strong> retrouver des mots cachés dans une grille de lettres. <strong>Préparation :</strong> saisissez les mots et leurs définitions comme pour des mots croisés, puis choisissez ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (l'élève voit la liste des mots) ou ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (il ne voit que les définitions, par exemple les mots en français à retrouver en anglais). Le programme complète la grille avec des lettres au hasard. <strong>Ce que voit l'élève :</strong> la grille ; il sélectionne chaque mot trouvé, qui reste coloré. <strong>Chaînes personnalisées :</strong> aucune. <strong>À essayer :</strong> <code>mots-meles.jcw</code>.</p>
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
<p>À essayer : <code>carte-hotspot.jmt</code> (clic sur les zones) et <code>carte-jct.jmt</code> (étiquettes à taper). Ils utilisent l'image <code>pomme-de-terre.png</code>, fournie dans le même dossier.</p>
${attention('Attention.', 'L\'image est copiée à côté de la page quand vous la créez. Si vous déplacez la page, déplacez l\'image avec elle.')}
${h3('5.7 QLine – frise chronologique', 'timeline')}
<p>Sous « ${libelle('Événements, dans l\'ordre chronologique')} », cliquez sur « ${libelle('+ Ajouter un événement')} » et donnez à chacun une date (<em>1969</em>, <em>July 1969</em>…), le texte de sa carte et, si vous le voulez, une image et un son.</p>
${tableau(['Commande du menu Fichier', 'Ce que fait l\'élève'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'parcourt la frise, les événements dans l\'ordre des dates'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'remet les cartes mélangées dans l\'ordre chronologique'],
])}
${h3('5.8 QSpeak – répéter à voix haute', 'qspeak')}
<p>Écrivez dans « ${libelle('Mots ou phrases à répéter (un par ligne)')} » ce que les élèves doivent dire. Sur la page, chaque élève écoute le mot ou la phrase, puis le répète au micro ; la page compare ce qu'elle entend au texte attendu. Le son reste sur l'appareil de l'élève : rien n'est envoyé sur Internet.</p>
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
<p>Quand le moteur est copié à côté de la page, un dossier <code>oral</code> (environ 63 Mo) est créé à côté d'elle : envoyez-le sur votre site avec l'exercice, une seule fois par dossier d'exercices. À essayer : <code>repeter.jsk</code>.</p>
${attention('Publiez la page sur un site.', 'La page QSpeak doit être ouverte depuis un site Web en https : un double-clic sur le fichier ne suffit pas, car les navigateurs refusent alors le micro et le chargement du moteur.')}
${attention('Moteur absent dans cette édition.', 'Le modèle de reconnaissance vocale n\'est pas fourni avec cette édition de Linux. Sans lui, la page créée indique que le moteur ne s\'est pas chargé. La personne qui construit le programme peut lui fournir ce modèle (voir le fichier README des sources).')}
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
${attention('Le code enseignant n\'est pas un mot de passe.', 'Il n\'est jamais écrit en clair dans la page, mais son empreinte y est et un élève curieux peut la retrouver : c\'est une commodité, pas une protection. N\'y mettez pas un vrai mot de passe.')}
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
