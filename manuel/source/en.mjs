// The manual in English.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'en',
  titre: 'Quillamberton – User manual',
  titreManuel: 'User manual',
  sousTitre: 'Beta version – build interactive exercises for the Web',
  sommaire: 'In this manual',
  icone: 'Quillamberton icon',
  retourSommaire: 'Contents',
  fin: ['Quillamberton beta – User manual', 'This manual comes with the program and is distributed under the same terms.'],
  chapitres: ({ figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. What is Quillamberton for?',
      corps: `<p>Quillamberton helps you build interactive exercises for your students. You type the content into an editor (pairs of words, questions, a gap-fill text…), and the program turns it into a <strong>web page</strong> that marks itself: the student answers, checks and sees the score. The page works in any recent browser, on a computer, a tablet or a phone, even without an Internet connection, and nothing has to be installed on the student's side.</p>
<p>The program reads and writes Hot Potatoes files: your older exercises open again just as they were (see chapter 13).</p>
${h3('The eight tools')}
<p>The home window has one button per tool. Each one opens its editor in a new window; you can have several open at the same time.</p>
${tableau(['Tool', 'What the student does', 'Working file'], [
  ['QMatch', 'matches items in pairs: drop-down lists, drag and drop, sorting into categories, memory game, flash cards', '<code>.jmt</code>'],
  ['QQuiz', 'answers questions: multiple choice, short answer, hybrid question, multiple selection', '<code>.jqz</code>'],
  ['QCloze', 'completes a gap-fill text by typing, by choosing from a list or by clicking the right word; hunts for mistakes; writes a dictation', '<code>.jcl</code>'],
  ['QMix', 'puts the pieces of a sentence, or the lines of a text, back in order', '<code>.jmx</code>'],
  ['QCross', 'fills in a crossword, or finds words hidden in a word search', '<code>.jcw</code>'],
  ['QMap', 'places labels on a picture, clicks the right zone or types the name of each zone', '<code>.jmt</code>'],
  ['QLine', 'explores a timeline, or puts its cards back in date order', '<code>.jtl</code>'],
  ['QSpeak', 'listens to words or sentences and repeats them into the microphone', '<code>.jsk</code>'],
])}
<p>A ninth button, <strong>The Kozt</strong>, is not an exercise tool: it brings several finished exercises together into a <em>unit</em>, with an index page, “Next” buttons and, if you wish, tracking of the students' scores. A unit is saved in a <code>.qbu</code> file (see section 5.9).</p>
<p>Quillamberton suits every subject and every level: modern-language vocabulary, history dates, the labels of a science diagram, grammar rules, mental arithmetic. The examples supplied with the program (see chapter 16) are English exercises for French-speaking students; open them to see what each tool produces before you build your own.</p>
${h3('Two kinds of files')}
<p>Do not mix up these two files:</p>
<ul>
<li>the <strong>working file</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) holds your exercise and its settings. Keep it: it is the file you reopen in the editor to correct or extend the exercise;</li>
<li>the <strong>web page</strong> (<code>.htm</code>) is what you give your students. It is made from the working file and does not open again in the editor.</li>
</ul>
${astuce('Tip.', 'Keep the working file and the web page in the same folder, together with the exercise\'s pictures and sounds. When you change the exercise, simply create the page again: it replaces the old one.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Installing the program',
      corps: `<p>This edition of Quillamberton is the Linux edition. It is built from its sources and provides no package for other systems. The sections below say what applies to each system.</p>
${h3('Windows')}
<p>This edition provides no installer for Windows. The <strong>pages you create</strong>, however, open without any trouble in Windows browsers (Edge, Firefox, Chrome): your students have nothing to install.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>In the source folder, the command <code>make run</code> installs any missing Debian packages (it asks for your password for <code>sudo</code>), builds the program and starts it. After that, <code>build/quillamberton</code> starts the program directly; the command <code>cmake --install build</code> adds its launcher and icons to your desktop menu.</p>
<p>To open an exercise straight away at start-up, give its path: <code>make run ARGS=/path/to/exercise.jqz</code>. The first time the program starts, its interface is in French; the language list of the home window switches it to any of the program's seven languages (Dutch, English, French, German, Italian, Portuguese, Spanish).</p>
<p>Your settings are kept in the folder <code>~/.config/Quillamberton</code> (or in <code>$XDG_CONFIG_HOME/Quillamberton</code> if that variable is set): the interface language (<code>langue.txt</code>), the pages' default settings (<code>virudiv8.cfg</code>), the list of recent files and the AI settings. The folder is only created the first time something is saved there.</p>
${attention('Updates.', `There is no installer to download for this system. ${menu('Aide', 'Rechercher une mise à jour…')} (or the “${libelle('Rechercher une mise à jour')}” link in the home window) tells you when there is a new version; the “${libelle('Télécharger')}” button then opens the download page in your browser. Fetch the new sources, then rebuild the program with <code>make run</code>.`)}
<p>QSpeak's speech recognition model is not supplied with this edition (see section 5.8); the other tools do not need it.</p>
${h3('macOS (Mac)')}
<p>This edition provides no program for macOS. The pages you create work in Safari, Firefox and Chrome on a Mac.</p>
${h3('Android (phone, tablet)')}
<p>There is no Android app. You build the exercises on your computer; your students then open the pages in the browser of their phone or tablet, where they adapt to small screens.</p>
${h3('In a browser (without installing)')}
<p>The program itself cannot be used in a browser: there is no <a href="#version-en-ligne">online version</a> of this edition. Only the exercise pages you create open in a browser.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. First steps: an exercise in 5 minutes',
      corps: `<p>Let us rebuild the supplied example <code>couleurs.jmt</code>: five colours in English that the student matches with their French names.</p>
${h3('Step 1 – Choose the tool')}
<p>In the home window, click the <strong>QMatch</strong> button. The editor opens in a new window, on an empty exercise.</p>
<p>The home window also gives you access to “${libelle('Fichiers récents')}”, the “${libelle('Ouvrir un exercice ou une unité…')}” button, this manual and the check for updates. Its language list changes the language of the program's interface; the windows you open afterwards use that language, and so does this manual.</p>
${figure('accueil.png', 'The home window: one button per tool, then The Kozt', 'Quillamberton home window with the tool buttons', { capture: true, classe: 'moyenne' })}
${h3('Step 2 – Type the exercise')}
<p>In the “${libelle('Titre :')}” field, type <em>Colours</em>. Each line of the editor is a pair: write <em>red</em> on the left and <em>rouge</em> on the right. Click “${libelle('+ Ajouter une paire')}” and carry on with <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> and <em>black / noir</em>.</p>
<p>The “${libelle('Fixe')}” box of a line keeps the left-hand item in its place when the page shuffles the items. The “${libelle('▲ Monter')}” and “${libelle('▼ Descendre')}” buttons change the order of the lines.</p>
${figure('qmatch-editeur.png', 'The QMatch editor with the five colour pairs', 'QMatch editor filled with five colour pairs', { capture: true })}
${h3('Step 3 – Write the instructions')}
<p>Open ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). In the “${libelle('Titres/Consignes')}” tab, write the instructions your students will see, for example <em>Match each colour with its French name.</em> Click “${libelle('OK')}”. Chapter 7 presents the other tabs.</p>
${h3('Step 4 – Save the working file')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) opens the save window the first time: name the file <code>couleurs.jmt</code> and choose its folder. As long as there are unsaved changes, a star shows in the window title.</p>
${h3('Step 5 – Create the web page')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) creates the page with drop-down lists; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) creates a page where the student drags the French words next to the English ones. The program asks where to save the <code>.htm</code> page; the status bar then confirms that the page was created. Open the page in your browser and do the exercise as a student would.</p>
${figure('page-qmatch-glisser.png', 'The student page, with drag and drop', 'Student page: French labels to drag next to the English colours')}
<p>What next? Chapter 4 presents the parts of the window you have just used, chapter 5 the other tools and their page formats, chapter 7 the page settings, and chapter 11 how to make the page available to your students.</p>
${astuce('Tip.', `Before you save the page, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) shows the student page without writing anything to disk.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. The editor window',
      corps: `<p>All the editors are laid out the same way: a side bar on the left, a band along the top (title, previews, page creation), the input area in the middle, the properties panel on the right and a floating tool bar at the bottom. Above everything sits the menu bar.</p>
${figure('qquiz-editeur.png', 'The QQuiz editor: the parts all editors share', 'QQuiz editor with three questions about animals', { capture: true })}
${tableau(['Part', 'What it is for'], [
  ['Side bar', `“${libelle('Accueil')}” goes back to the home window; the tool buttons open another editor in a new window; “${libelle('Manuel')}” opens this manual; “${libelle('Ouvrir un exercice…')}” opens a file of any tool. “${libelle('Réduire')}” folds the bar away.`],
  ['Tool bar', `At the bottom of the input area: “${libelle('Enregistrer')}”, “${libelle('Ouvrir')}”, “${libelle('Configurer...')}”; the “⋯” button (“${libelle('Autres actions')}”) gives “${libelle('Nouveau')}”, “${libelle('Enregistrer sous')}”, the paper worksheet and the tool's other commands.`],
  ['Undo and redo', `The two arrows at the start of the tool bar, “${libelle('Annuler (Ctrl+Z)')}” and “${libelle('Rétablir (Ctrl+Y)')}”, undo and redo your latest changes.`],
  ['Sound', `“${libelle('🔊 Insérer un son…')}” puts a play button where the cursor is (see chapter 6).`],
  ['Configure', `“${libelle('Configurer...')}” opens the window with the page settings (see chapter 7).`],
  ['Previews', `At the top right, “${libelle('Aperçu')}” (the eye) shows the student page without saving it; “${libelle('Aperçu live')}” shows it beside the editor and updates it with every change.`],
  ['Page creation', `“${libelle('Créer la page')}” writes the web page. In the tools that have several formats, the “${libelle('Format de la page :')}” list chooses the one this button uses.`],
  ['Paper worksheet and AI', `“${libelle('Fiche papier')}” prepares a version to print (see chapter 9); “${libelle('Remplir avec l’IA')}” fills in the exercise (see chapter 10).`],
  ['SCORM', 'The SCORM button packs the exercise into a <code>.zip</code> package for Moodle or another platform (see chapter 9).'],
  ['Title', `The “${libelle('Titre :')}” field gives the exercise its title, shown at the top of the student page.`],
  ['Properties panel', `The “${libelle('Propriétés')}” button opens the panel on the right: the settings of the selected item and a check of the exercise. The number of problems found shows on the button.`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} and ${menu('Aide')}; ${touche('F10')} enters the menus from the keyboard.`],
  ['Status bar', `It shows “${libelle('Enregistré')}”, “${libelle('Modifications non enregistrées')}” or “${libelle('Pas encore enregistré')}”, and confirms when pages are created.`],
])}
<p>As long as the exercise has unsaved changes, a <strong>star</strong> shows in the window title. If you close the window at that point, the program asks whether to save.</p>
<p>Everything can also be done from the keyboard: ${touche('Tab')} moves from one field to the next, ${touche('F10')} opens the menus and the arrow keys move around them. The shortcuts are listed together in chapter 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. The eight tools (and The Kozt)',
      corps: `<p>Each tool has its own editor. Besides their usual page, several tools offer special page formats: you choose them in the ${menu('Fichier')} menu (one “Create the web page” command per format) or in the “${libelle('Format de la page :')}” list in the editor's top band. The working file remembers the last format chosen.</p>
<p>Many of these formats come from add-ons that teachers and developers in the Hot Potatoes community wrote for it; they have been adapted to Quillamberton. We thank their authors for sharing them. Each special format has its own <strong>sheet</strong> below: what it is for, how to prepare it, what the student sees, which of strings 1 to 3 of the “${libelle('Personnalisé')}” tab it uses, and the supplied example to try.</p>
${h3('5.1 QMatch – matching', 'qmatch')}
<p>Type the pairs line by line: the left-hand item, which the student sees, and the right-hand item, which the student has to match with it. The “${libelle('Fixe')}” box keeps the left-hand item in its place when the page shuffles the items. A left-hand item left empty makes a <em>distractor</em>: a right-hand item that belongs nowhere. Items may contain pictures and sounds (the ${menu('Insérer')} menu).</p>
${h4('The page formats')}
${tableau(['File menu command', 'What the student does'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'chooses the right answer from a drop-down list next to each left-hand item'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'drags each right-hand item next to its left-hand item (see chapter 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'drags cards under items laid out in a row'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'sorts words into boxes, one per category, side by side'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'sorts words into boxes placed one below the other'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'turns cards over two at a time to find the pairs'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'revises with cards turned over one at a time'],
])}
${figure('page-qmatch-liste.png', 'QMatch with drop-down lists', 'Student page: a drop-down list next to each colour')}
${h4('Sheet – Horizontal drag and drop (JMH)', 'fiche-jmh')}
<p><strong>What it is for:</strong> matching short items (countries and capitals, words and pictures) along a single row, which fits nicely on an interactive whiteboard. <strong>Preparation:</strong> type the pairs as usual; the left-hand items make the top row, and the right-hand items become shuffled cards. <strong>What the student sees:</strong> the student drags each card under the matching item, then checks. <strong>Custom strings:</strong> string 1 sets the spacing of the cards, string 2 the size of their text (for example <code>1.2em</code>), string 3 the automatic highlighting of right answers (<code>1</code> = yes, <code>0</code> = no). <strong>Try:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Horizontal drag and drop (JMH)', 'JMH page: capitals to drag under their countries')}
${h4('Sheet – Sorting into categories (JMS and JMSV)', 'fiche-jms')}
<p><strong>What it is for:</strong> sorting words into categories (fruit and vegetables, nouns and verbs…). <strong>Preparation:</strong> write the category on the left and a word on the right, one line per word: three “Fruit” lines give three fruits to put in the same box. A line whose left side is empty gives a word that belongs in no box. <strong>What the student sees:</strong> one box per category and words to drop into them; JMS places the boxes side by side, JMSV one below the other, which suits narrow screens. <strong>Custom strings:</strong> string 1 adds height to the categories, string 2 sets the text size, string 3 the automatic highlighting. <strong>Try:</strong> <code>categories.jmt</code>, with either format.</p>
${figure('page-jms.png', 'Sorting into categories (JMS)', 'JMS page: words to sort into the Fruit and Vegetables boxes')}
${figure('page-jmsv.png', 'Vertical sorting into categories (JMSV)', 'JMSV page: the category boxes one below the other', { classe: 'moyenne' })}
${h4('Sheet – Memory game (JMem)', 'fiche-jmem')}
<p><strong>What it is for:</strong> learning vocabulary through play. <strong>Preparation:</strong> type the pairs; each item becomes a face-down card. Keep the number of pairs small (four to eight). <strong>What the student sees:</strong> the student turns over two cards; if they belong together, they stay face up, otherwise they turn back. The “Solution” button, whose caption you set in the “${libelle('Boutons')}” tab, shows all the pairs. This format has no “Finish” button. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'Memory game (JMem)', 'JMem page: cards turned over two at a time', { classe: 'moyenne' })}
${h4('Sheet – Flash cards', 'fiche-cartes')}
<p><strong>What it is for:</strong> revising alone, with no score: each card shows a left-hand item, the students think of the answer, then turn the card over. <strong>Preparation:</strong> type the pairs; if you like, add a sound before each word with “${libelle('🔊 Insérer un son…')}” so that the student hears how it is pronounced. <strong>What the student sees:</strong> one card at a time, with the play button of the visible face's sound under it. The student turns it over with a click (or with the space bar), then says whether they knew the answer (✓) or need to see it again (✗); a button starts the pack over. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>cartes.jmt</code>; its sounds are in the examples' <code>sounds</code> folder, to be copied together with the page.</p>
${figure('page-cartes.png', 'Flash cards', 'Flash card page: a card with an English word and its play button', { classe: 'moyenne' })}
${h3('5.2 QQuiz – questions', 'qquiz')}
<p>A quiz can mix the four question types. Click “${libelle('+ Question')}” to add a question, choose its type, write the question, then its answers with “${libelle('+ Réponse')}”. Each answer is marked right or wrong and can have its own feedback, which the student reads after choosing it. The “${libelle('Indice (clue)')}” field stays in the working file: students do not see it. The “${libelle('Poids (points)')}” of a question counts towards the score.</p>
${h4('The four question types')}
${tableau(['Type', 'What the student does'], [
  [libelle('Choix multiple'), 'chooses one answer among several; the feedback of the chosen answer is shown'],
  [libelle('Réponse courte'), 'types the answer; every right answer you entered is accepted, and the “Hint” button can give the next letter'],
  [libelle('Hybride (courte puis choix multiple)'), 'types the answer first; after a few tries, the question turns into multiple choice'],
  [libelle('Sélection multiple'), 'ticks all the right answers, and only those'],
])}
${figure('qquiz-editeur.png', 'The QQuiz editor', 'QQuiz editor: a multiple-choice question and its answers', { capture: true })}
<p>Take care over the feedback: a student who gets it wrong learns more from “No: <em>a dog</em> says <em>woof</em>.” than from a bare “Wrong”. The example <code>animaux.jqz</code> shows one question of each common kind, with feedback for every answer.</p>
<p>In the “${libelle('Autres')}” tab of Configure, you can shuffle the questions and answers, show only some of the questions, make short answers case-sensitive or not, and add a keyboard of special characters.</p>
${h3('5.3 QCloze – gap-fill text', 'qcloze')}
<p>Type or paste your text, select a word, then click “${libelle('Créer un trou')}”. In the text, a gap is written <code>[[answer|other answer||hint]]</code>: you can also type it directly. Answers separated by a bar are all accepted; what follows the double bar is the hint. “${libelle('Retirer le trou')}” puts the word back into the text.</p>
${figure('qcloze-editeur.png', 'The QCloze editor', 'QCloze editor: a text with three gaps', { capture: true })}
${h4('The page formats')}
${tableau(['File menu command', 'What the student does'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'types the missing word into each gap'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'clicks the wrong words in the text'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'clicks the wrong words, then types the correction'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'chooses the word for each gap from a drop-down list'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'clicks the right word among those offered in the text'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'reads a text in which some words explain themselves when touched'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'listens and writes whole sentences'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'drags the words of a word bank into the gaps'],
])}
<p>The “${libelle('Autres')}” tab of Configure rounds off these formats: “${libelle('Listes déroulantes au lieu de zones de saisie')}”, “${libelle('Respecter les majuscules')}”, “${libelle('Inclure la liste des mots à placer')}” (a word bank) or the “${libelle('Taille minimale des zones de saisie')}”, so that the length of a box does not give the answer away. In the “${libelle('Boutons')}” tab, “${libelle('Inclure un bouton d\'aide pour chaque trou')}” puts a small hint button next to each gap.</p>
${figure('page-qcloze.png', 'QCloze with input boxes', 'QCloze page: a text with boxes to fill in')}
${h4('Sheet – Mistake hunt (Find-it A)', 'fiche-fia')}
<p><strong>What it is for:</strong> spotting mistakes in a text (agreement, verb forms, spelling). <strong>Preparation:</strong> each gap holds the right word first, then the wrong word as another answer: <code>[[has|have]]</code>. The page shows the wrong word. <strong>What the student sees:</strong> a continuous text; the student clicks the words they think are wrong, and a counter shows how many mistakes are left to find. <strong>Custom strings:</strong> string 1 chooses what is shown after a click on a mistake (<code>0</code> = the correction, <code>1</code> = the word struck through followed by the correction, <code>2</code> = the word struck through); string 2 is the counter's text (for example <em>Mistakes left:</em>). <strong>Try:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'Mistake hunt (Find-it A)', 'Find-it A page: two mistakes found, struck through and corrected', { classe: 'moyenne' })}
${h4('Sheet – Mistake hunt with correction (Find-it B)', 'fiche-fib')}
<p><strong>What it is for:</strong> going further than Find-it A: the student must also correct. <strong>Preparation:</strong> the same as for Find-it A (the right word first, the wrong word next). <strong>What the student sees:</strong> clicking a wrong word opens a box where the student types the correction; the page checks what was written. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>chasse-aux-erreurs.jcl</code>, choosing this format.</p>
${figure('page-fib.png', 'Mistake hunt with correction (Find-it B)', 'Find-it B page: a correction box open under a wrong word', { classe: 'moyenne' })}
${h4('Sheet – Drop-down lists in the text (JCdd)', 'fiche-jcdd')}
<p><strong>What it is for:</strong> an easier gap-fill, where the student chooses instead of writing. <strong>Preparation:</strong> give each gap its right answer and its wrong answers as other answers, the right word first: <code>[[is|are|am]]</code>. In the example, the “${libelle('Inclure la liste des mots à placer')}” box of the “${libelle('Autres')}” tab is ticked, so each list offers its own choices. <strong>What the student sees:</strong> a drop-down list in place of each gap. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Drop-down lists in the text (JCdd)', 'JCdd page: a drop-down list open in a sentence', { classe: 'moyenne' })}
${h4('Sheet – Choice in the text (click the right word)', 'fiche-choix')}
<p><strong>What it is for:</strong> choosing between two or three forms (<em>play</em> or <em>plays</em>) without leaving the reading. <strong>Preparation:</strong> as for JCdd, the right word first, then the others. <strong>What the student sees:</strong> the words offered side by side in the sentence; the student clicks the right one. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Choice in the text', 'Choice-in-the-text page: two words offered in each sentence', { classe: 'moyenne' })}
${h4('Sheet – Glossary (JGloss)', 'fiche-jgloss')}
<p><strong>What it is for:</strong> a reading text with vocabulary explanations, with no score. <strong>Preparation:</strong> make a gap of each word to explain and write the explanation as its hint: <code>[[referee||l'arbitre]]</code>. <strong>What the student sees:</strong> the whole text, with the explained words in bold and a dotted underline; clicking one of them opens a bubble with its explanation. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'Glossary (JGloss)', 'JGloss page: the explanation of a word shown above the text', { classe: 'moyenne' })}
${h4('Sheet – Dictation', 'fiche-dictee')}
<p><strong>What it is for:</strong> a dictation the student does alone, at their own pace. <strong>Preparation:</strong> each gap is a whole sentence; put a sound before each one (“${libelle('🔊 Insérer un son…')}”) in which the sentence is read. <strong>What the student sees:</strong> a play button and a box for each sentence; marking is word by word and shows the right and wrong words. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>dictee.jcl</code>; its three sounds are in the examples' <code>sounds</code> folder.</p>
${figure('page-dictee.png', 'Dictation', 'Dictation page: three play buttons and their boxes', { classe: 'moyenne' })}
${attention('Warning.', 'In a gap, order matters: the first answer is the one the page treats as right (or, for Find-it, the right word). Check it before you create the page.')}
${h3('5.4 QMix – putting in order', 'qmix')}
<p>Write the sentence in “${libelle('Phrase à découper (facultatif)')}” then click “${libelle('Découper en mots')}” or “${libelle('Découper en lettres')}”, or write one part per line directly in “${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}”. A punctuation mark can be a part on its own. If another sentence is also right with the same parts, write it in “${libelle('Autres phrases acceptées (une par ligne, facultatif)')}”.</p>
<p>In the “${libelle('Boutons')}” tab of Configure, you can add a “Restart” button, which jumbles all the parts again, and an “Undo” button, which takes back the last part placed.</p>
${figure('qmix-editeur.png', 'The QMix editor', 'QMix editor: a sentence cut into seven parts', { capture: true })}
${figure('page-qmix.png', 'QMix: the parts to put back in order', 'QMix page: words to click to rebuild the sentence', { classe: 'moyenne' })}
${h4('Several sentences in the same exercise')}
<p>“${libelle('+ Ajouter une phrase')}” adds another sentence to the same exercise. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} then presents them one at a time, with words to click, and gives a single score at the end. Try: <code>trois-questions.jmx</code>.</p>
${h4('Sheet – Lines to put back in order', 'fiche-lignes')}
<p><strong>What it is for:</strong> putting back in order the lines of a dialogue, the steps of a recipe, the lines of a poem. <strong>Preparation:</strong> one whole line per part, in the right order. <strong>What the student sees:</strong> the shuffled lines, one below the other, which the student moves into the right order before checking. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>dialogue.jmx</code>, with ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Lines to put back in order', 'Lines page: the six lines of a dialogue to put in order', { classe: 'moyenne' })}
${h3('5.5 QCross – crosswords', 'qcross')}
${tableau(['File menu command', 'What the student does'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'fills in the grid with the help of the clues, across and down'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'looks for the words of the list in a grid of letters'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'looks for the words in the grid from their clues alone'],
])}
<p>There are two ways to build the grid.</p>
${h4('A. Generate the grid automatically')}
<p>In “${libelle('Mots à placer')}”, write one line per word: the word, a semicolon, then its clue (<code>LION;The king of the animals.</code>). Click “${libelle('Générer la grille automatiquement')}”: the program places the words so that they cross.</p>
${h4('B. Fill in the grid by hand')}
<p>Set the number of “${libelle('Lignes')}” and “${libelle('Colonnes')}”, click “${libelle('Appliquer la taille')}”, then type the letters straight into the grid. ${touche('Enter')} switches the typing direction (across or down). Then write the “${libelle('Définitions')}” for each word. “${libelle('Vider la grille')}” starts again from an empty grid.</p>
<p>The “${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}” box shows reference marks around the grid, handy for talking about it in class or on a paper worksheet. In the “${libelle('Autres')}” tab of Configure, “${libelle('Inclure la liste des définitions')}” shows all the clues next to the grid, and “${libelle('Navigation au clavier dans la grille')}” lets the student move around with the arrow keys.</p>
${figure('qcross-editeur.png', 'The QCross editor', 'QCross editor: a grid of six animals and their clues', { capture: true })}
${figure('page-qcross.png', 'The crossword as the student sees it', 'QCross page: a grid to fill in and its clues', { classe: 'moyenne' })}
${h4('Sheet – Word search', 'fiche-motsmeles')}
<p><strong>What it is for:</strong> finding words hidden in a grid of letters. <strong>Preparation:</strong> type the words and their clues as for a crossword, then choose ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (the student sees the list of words) or ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (the student sees only the clues, for example French words whose English forms must be found). The program fills the rest of the grid with random letters. <strong>What the student sees:</strong> the grid of letters and, depending on the format, the list of words or their clues; the student finds each word in the grid. <strong>Custom strings:</strong> none. <strong>Try:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'Word search', 'Word search page: a grid of letters with the clues beside it', { classe: 'moyenne' })}
${h3('5.6 QMap – picture with zones', 'qmm')}
<p>Click “${libelle('🖼 Choisir l\'image…')}” (a map, a diagram, a plan, a photograph). Then draw rectangles on the picture with the mouse, one per zone, and give each zone its label in the “${libelle('Zones et étiquettes')}” list. Click a zone to select it; move it with the mouse or resize it by its corner; ${touche('Delete')} removes the selected zone. The “${libelle('Affichage')}” list sets the size of the picture on screen.</p>
${tableau(['Mode', 'What the student does'], [
  [libelle('Glisser-déposer'), 'drags each label onto the right zone of the picture'],
  [libelle('Clic sur les zones (hotspot)'), 'clicks the zone that matches the label shown under the picture'],
  [libelle('Taper les étiquettes (JCT)'), 'types the label of each numbered zone into the boxes under the picture'],
])}
${figure('qmm-editeur.png', 'The QMap editor', 'QMap editor: the picture of a potato with two zones', { capture: true })}
${figure('page-qmm.png', 'QMap: the labels to place on the picture', 'QMap page: two labels to drag onto the picture', { classe: 'moyenne' })}
<p>QMap uses the QMatch settings in the Configure window. In the “${libelle('Personnalisé')}” tab, string 1 sets the transparency of the zones, string 2 the text size of the labels (for example <code>1em</code>) and string 3 the automatic highlighting of right answers (<code>1</code> = yes, <code>0</code> = no).</p>
<p>Try: <code>carte-hotspot.jmt</code> (clicking the zones) and <code>carte-jct.jmt</code> (labels to type). They use the picture <code>pomme-de-terre.png</code>, supplied in the same folder.</p>
${attention('Warning.', 'The picture is copied next to the page when you create it. If you move the page, move the picture with it.')}
${h3('5.7 QLine – timeline', 'timeline')}
<p>Under “${libelle('Événements, dans l\'ordre chronologique')}”, click “${libelle('+ Ajouter un événement')}” and give each event a date (<em>1969</em>, <em>July 1969</em>…), the text of its card and, if you wish, a picture and a sound.</p>
${tableau(['File menu command', 'What the student does'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'goes through the timeline, the events in date order'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'puts the shuffled cards back in chronological order'],
])}
<p>Write the dates the way you want them to appear; put the events in chronological order in the editor, as that is the order the page checks. A timeline also makes a good paper worksheet, with the cards to put back in order.</p>
${h3('5.8 QSpeak – repeating aloud', 'qspeak')}
<p>Write what the students must say in “${libelle('Mots ou phrases à répéter (un par ligne)')}”. On the page, each student listens to the word or sentence, then repeats it into the microphone; the page compares what it hears with the expected text. The sound stays on the student's device: nothing is sent over the Internet. If the student's browser has no voice to read the sentences, the page says so and shows every sentence, even a hidden one.</p>
${figure('qspeak-editeur.png', 'The QSpeak editor', 'QSpeak editor: five sentences to repeat', { capture: true })}
${tableau(['Setting', 'Choices'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} or ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'the number of tries before moving on to the next item'],
  [libelle('Réussite à partir de :'), 'the share of words that must be recognised: 100, 85, 70 or 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} or ${libelle('caché, puis montré après des échecs')} (automatically or with a “Hint” button)`],
  [libelle('Envoyer le score à la fin :'), 'no, or yes to the address of a script that receives the score'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')}, or ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'The QSpeak settings', 'QSpeak settings: strictness, tries, text shown and engine', { capture: true, classe: 'moyenne' })}
<p>Choose short sentences and clearly distinct words: recognition is more reliable, and the student can concentrate on pronunciation. The “normal” level suits most classes; keep “strict” for advanced students, and “lenient” for beginners or younger children. The comparison ignores accents and letters such as œ, æ or ß (“encyclopædia” heard as “encyclopaedia” is right), and a number said in words counts as its digits (“twelve thousand” for 12,000).</p>
<p>When the engine is copied next to the page, a folder <code>oral</code> (about 63 MB) is created beside it: upload it to your site together with the exercise, once per exercise folder. Try: <code>repeter.jsk</code>.</p>
${attention('Publish the page on a web site.', 'The QSpeak page must be opened from a web site over https: double-clicking the file is not enough, because browsers then refuse the microphone and the loading of the engine.')}
${attention('No engine in this edition.', 'The speech recognition model is not supplied with this Linux edition. Without it, the QSpeak page you create is for listening: every sentence can be heard, the student goes through to the end, and the page says that speaking practice is not available on it. Whoever builds the program can supply the model (see the README file of the sources). In the editor, the settings that only serve speaking (strictness, tries, pass mark, failures before the text is shown, sending the score) are then greyed.')}
${h3('5.9 The Kozt – gathering several exercises into a unit', 'kozt')}
<p>The Kozt brings several saved exercises together into a <strong>unit</strong>: an index page that leads to each exercise, a “Next” button in each exercise and, if you wish, tracking of the students' progress. Click “${libelle('+ Ajouter des exercices…')}” and choose <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> or <code>.jtl</code> files. “${libelle('Monter')}” and “${libelle('Descendre')}” set their order; the “${libelle('Titre affiché')}” column, if you fill it in, replaces the exercise's title.</p>
${figure('kozt-ecran.png', 'The Kozt window', 'The Kozt window with three exercises in order', { capture: true })}
${attention('One folder.', 'Each exercise must be in the unit\'s folder or in one of its subfolders: each exercise\'s page is written next to it, with its pictures and sounds. An exercise kept anywhere else is refused.')}
${tableau(['Unit setting', 'Effect'], [
  [libelle('Nom du sommaire :'), 'the name of the index page, for example <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'each exercise page leads to the next exercise'],
  [libelle('Mêmes réglages pour tous les exercices'), 'all the pages are created with the same page settings; without this box, each exercise keeps its own'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} or ${libelle('Aucun suivi')}; tracking stays in the student's browser and nothing is sent`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} or ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'controls the ↺ button of the index page, which clears the tracking'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'sends the summary to the address of the mailing script you give'],
  [libelle('Messages vus par l\'élève'), 'the texts of the index page, translated into the students\' language with one click'],
])}
${figure('kozt-reglages.png', 'The unit settings', 'Unit settings: index page, tracking, attempts, teacher code', { capture: true, classe: 'moyenne' })}
${attention('The teacher code is not a password.', 'It is never written in clear in the page, but its fingerprint is, and a curious student can work it out: it is a convenience, not a protection. Do not use a real password for it. Choose a code of at least 10 characters: a shorter one is found in under a second, and the window tells you so.')}
<p>With tracking switched on, each student's browser remembers the exercises done and, depending on your choice, the score. With “${libelle('Illimités (meilleure note)')}”, the student can do an exercise again and the index page keeps the best score; with “${libelle('Un seul essai')}”, an exercise already started cannot be taken again. As tracking stays in the browser, it does not follow the student from one device to another: to collect results, use the summary sent by e-mail or a SCORM package. This tracking is no proof: the student, or another page of the same site, can change it in the browser.</p>
<p>${menu('Fichier', 'Créer l\'unité')} writes the index page and the exercise pages. The index page shows the student which exercises are done and, depending on the tracking chosen, the score.</p>
${galerie(
  figure('kozt-sommaire.png', 'The index page', 'Index page of a unit with three exercises'),
  figure('kozt-exercice.png', 'An exercise of the unit', 'Exercise of a unit with its Next button'),
)}
<p>If pages already bear the names to be written, The Kozt shows them to you before going on: you can replace them, create the unit in a new folder, or cancel.</p>
${figure('kozt-pages-existantes.png', 'Some pages already exist', 'Window listing the pages that already exist, with its three choices', { capture: true, classe: 'petite' })}
<p>The Kozt also opens units from Masher, the Hot Potatoes assembly module (<code>.jms</code>): save them as <code>.qbu</code> afterwards. ${menu('Fichier', 'Paquet SCORM...')} packs the whole unit into a SCORM package for a platform such as Moodle. Try: <code>unite-exemple.qbu</code>, next to its three exercises.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. The “Insert” menu: links, pictures, sounds, videos',
      corps: `<p>Put the cursor in a field of the exercise (a question, an answer, the text of a QCloze…), then choose a command from the ${menu('Insérer')} menu. The command writes the element's code at that point; the student page displays it.</p>
${figure('menu-inserer.png', 'The Insert menu', 'Insert menu open with its commands', { capture: true, classe: 'petite' })}
${tableau(['Command', 'What it inserts'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, 'a link to a web address (<code>https://…</code>) or to a file chosen with “Browse…”, for example another exercise; the link can open in a new window'],
  [menu('Insérer', 'Image…'), 'a picture from your computer or from a web address, with its alternative text and, if you wish, its width in pixels'],
  [menu('Insérer', 'Son…'), 'a button that plays a sound file (mp3, ogg or wav)'],
  [menu('Insérer', 'Vidéo…'), 'a YouTube video (paste its address) or an <code>.mp4</code> video file'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `formatting of the selected text (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'a line break in the student\'s text'],
  [menu('Insérer', 'Caractères spéciaux'), 'an accented letter or a sign missing from the keyboard (French; Spanish, Portuguese, Italian; German; punctuation and symbols)'],
])}
${figure('inserer-lien.png', 'The “Insert a link” window', 'Insert a link window with the address and the text shown', { capture: true, classe: 'moyenne' })}
<p>When you choose a file from your computer, the program copies it next to the exercise (when saving and when creating the page), into a folder according to its kind: <code>images</code> for pictures, <code>sounds</code> for sounds, <code>videos</code> for videos. The exercise's text refers to the file by a relative address (<code>sounds/red.mp3</code>): the page finds it as long as the folder stays next to it. If a sound or picture that the exercise refers to is no longer in its place (moved or deleted), the page, the SCORM package, the worksheet or the unit is still created, and a message names each missing file and the place where it was expected: put it back or choose it again, then create them again.</p>
${attention('Refused addresses.', 'A link can only lead to an <code>http://</code>, <code>https://</code> or <code>file://</code> address, or to a file next to the exercise. Any other address is refused with a message, so that the student page starts nothing unexpected.')}
${h3('Sounds')}
<p>The “${libelle('🔊 Insérer un son…')}” button of the editors and the ${menu('Insérer', 'Son…')} command do the same thing. Prefer the mp3 format, which every browser plays. On the page, the student clicks the play button to hear the sound, as many times as they like; while the sound plays, the button shows the pause sign and another click stops it. A screen reader announces it as “Play the sound”, then “Pause”, in the language of the page's texts. The examples <code>cartes.jmt</code> and <code>dictee.jcl</code> show sounds placed before words and sentences.</p>
${astuce('Tip.', 'Short, light sounds load quickly, even on a phone. Record them in mono: a voice does not need stereo.')}
${h3('Videos')}
<p>For a YouTube video, simply paste its address: the program recognises it (“${libelle('Vidéo YouTube reconnue')}”) and the page shows it in a player. A YouTube video needs an Internet connection when the student watches it. An <code>.mp4</code> file chosen on your computer is copied into the <code>videos</code> folder and works offline.</p>
<p>Video files are heavy: check that the platform or site where you publish accepts their size.</p>
${h3('Without folders: everything next to the page', 'medias-a-cote')}
<p>Some sites and upload forms do not accept subfolders. In that case, tick the box <em>${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}</em> in the “${libelle('Autres')}” tab of Configure. The files you insert from then on are copied straight next to the page, and the text refers to them by their name alone.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. The “Configure” window',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), or the “${libelle('Configurer...')}” button, opens the settings of the student page: its texts, its buttons, its appearance. The settings are spread over eight tabs; the “${libelle('? Aide')}” button explains the open tab. ${touche('Esc')} or “✕” closes the window without applying anything.</p>
${tableau(['Tab', 'What it sets'], [
  [libelle('Titres/Consignes'), 'the exercise\'s subtitle and the instructions, shown at the top of the page'],
  [libelle('Messages'), 'the texts the student sees during the exercise: right or wrong answer, score, time up, symbols for right and wrong answers'],
  [libelle('Boutons'), 'the captions of the buttons, the optional buttons (“Hint”, “Finish”…) and the buttons for moving between exercises'],
  [libelle('Apparence'), 'the page\'s look, the font, the text size, the colours and the background picture'],
  [libelle('Minuteur'), 'a countdown: when the time is up, the work is marked and the exercise is locked'],
  [libelle('Autres'), 'the settings of each tool (shuffling the questions, limiting their number, case-sensitive answers…), the reading text and where media are stored'],
  [libelle('Personnalisé'), 'the three custom strings used by the special formats (see their sheets in chapter 5) and code to insert into the page\'s <code>&lt;head&gt;</code> tag'],
  [libelle('CGI'), 'sending the results by e-mail with a FormMail script, and the page\'s SCORM 1.2 tracking'],
])}
${figure('config-titresconsignes.png', 'The “Titles/Instructions” tab', 'Configure window open on the Titles/Instructions tab', { capture: true })}
<p>Two tabs deserve a word more. In “${libelle('Minuteur')}”, tick “${libelle('Inclure un minuteur')}” and set the “${libelle('Durée')}”: the student sees the time left, and the exercise is marked and locked when it runs out. In “${libelle('Autres')}”, “${libelle('Afficher un texte de lecture')}” adds a text to read (with its title) to the page, for example the article the questions are about. The “${libelle('CGI')}” tab is for receiving results by e-mail through a FormMail script installed on a server; no technical support is provided for this feature.</p>
${h3('Choosing the style and colours', 'apparence')}
<p>In the “${libelle('Apparence')}” tab, the list at the top chooses the page's look (see chapter 8). Some looks bring their own colour palette: the program applies it at once, and the “${libelle('Remettre mes couleurs')}” button gives you yours back. A preview in the window shows the result while you adjust; for looks that have a dark mode, “${libelle('Voir en mode sombre')}” shows that too.</p>
<p>Each colour is picked with the eyedropper or typed as a hexadecimal code (<code>#RRGGBB</code>), which every browser understands. If a text becomes hard to read against its background, the window warns you: “${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}” followed by the texts concerned.</p>
${figure('config-apparence.png', 'The “Appearance” tab and its preview', 'Appearance tab with the list of looks, the colours and the preview', { capture: true })}
${astuce('Tip.', 'Good contrast helps every student, especially those reading on a poor screen or in sunlight. Take the contrast warnings into account.')}
${h3('Chaining several exercises')}
<p>In the “${libelle('Boutons')}” tab, tick the box <em>${libelle('Inclure le bouton « Exercice suivant »')}</em> and fill in the “${libelle('Adresse de l\'exercice suivant')}”; “${libelle('Parcourir…')}” lets you choose the <code>.htm</code> page on your computer. In the same way, <em>${libelle('Inclure le bouton « Sommaire »')}</em> adds a button that leads to a contents page, and <em>${libelle('Inclure le bouton « Retour »')}</em> one that goes back to the previous page.</p>
${attention('Relative addresses.', 'Write the address of the next exercise relative to the page\'s folder (<code>exercise2.htm</code>, <code>../topic2/exercise1.htm</code>), never with the full path on your computer: on the web site or on a student\'s computer, that path does not exist. For a whole series, The Kozt does this work for you (section 5.9).')}
${figure('config-boutons.png', 'The “Buttons” tab: moving between exercises', 'Buttons tab with the Next exercise, Contents and Back boxes', { capture: true })}
${h3('The buttons at the bottom')}
<ul>
<li><strong>“${libelle('📂 Charger')}”</strong> reads the settings of a <code>.cfg</code> file you saved earlier.</li>
<li><strong>“${libelle('💾 Enregistrer')}”</strong> keeps these settings as the default settings: the next exercises of this tool will start from them. They are written to the file <code>virudiv8.cfg</code> in your settings folder (<code>~/.config/Quillamberton</code>).</li>
<li><strong>“${libelle('💾 Enregistrer sous')}”</strong> does the same, then also writes a copy to a <code>.cfg</code> file of your choice, for example one set of settings per class, to load again later.</li>
<li><strong>“${libelle('? Aide')}”</strong> explains the open tab; <strong>“${libelle('OK')}”</strong> applies the settings to the exercise and closes the window.</li>
</ul>
<p>The window title shows the configuration file in use. The settings applied with “${libelle('OK')}” are part of the exercise: they are saved with its working file.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. What the students see',
      corps: `<p>The student page opens in any recent browser and adapts to the size of the screen, from a phone to an interactive whiteboard. It sends nothing over the Internet, unless you have set up sending of results. The page shows the title, the instructions and the exercise. The student answers, then clicks “Check”: the page marks the right and wrong answers and shows feedback and the score. Depending on your settings, other buttons help or guide the student.</p>
${figure('page-qquiz.png', 'A QQuiz page as the student sees it', 'QQuiz page: a multiple-choice question and the feedback on the answer')}
${tableau(['Element of the page', 'What it does'], [
  ['Check', 'marks the answers given and shows the score'],
  ['Hint', 'gives some help: the next letter of a short answer, the hint of a gap'],
  ['Finish', 'records the score even if not everything is done; a warning, which you write in the “Messages” tab, first asks the student to confirm'],
  ['Timer', 'shows the time left; at the end, the work is marked and locked'],
  ['Navigation', 'the “Next exercise”, “Contents” and “Back” buttons, if you have included them'],
  ['Moon / sun', 'switches between light and dark mode, for the looks that have one'],
])}
<p>The texts of these buttons and of the messages (“Right answer”, the score text, the time-up message…) are changed in the “${libelle('Messages')}” and “${libelle('Boutons')}” tabs of Configure: write them in the language and the tone that suit your students.</p>
${astuce('Tip.', 'Always test the page as a student before handing it out: make a few mistakes on purpose and check that the feedback is helpful.')}
${h3('Page styles', 'styles')}
<p>The look is chosen in the “${libelle('Apparence')}” tab of Configure, exercise by exercise; save it as a default setting to apply it to your next exercises. The seven looks present the same exercise; only the layout and the colours change.</p>
${tableau(['Look', 'Appearance', 'Dark mode'], [
  ['Tiles', 'cards and large buttons; the default look', 'yes'],
  ['Quillamberton', 'light cards and terracotta colour', 'yes'],
  ['Playful', 'large text, bright colours, for younger children', 'yes'],
  ['Plain', 'one answer per line, larger', 'yes'],
  ['Cards', 'plain, as cards', 'yes'],
  ['Colour quiz', 'fixed, bright colours', 'no'],
  ['Classic', 'the original Hot Potatoes layout', 'no'],
])}
${galerie(
  figure('style-tuiles.png', 'Tiles', 'Exercise with the Tiles look'),
  figure('style-quillamberton.png', 'Quillamberton', 'Exercise with the Quillamberton look'),
  figure('style-ludique.png', 'Playful', 'Exercise with the Playful look'),
  figure('style-sobre.png', 'Plain', 'Exercise with the Plain look'),
  figure('style-cartes.png', 'Cards', 'Exercise with the Cards look'),
  figure('style-quiz-couleurs.png', 'Colour quiz', 'Exercise with the Colour quiz look'),
  figure('style-classique.png', 'Classic', 'Exercise with the Classic look'),
  figure('style-ludique-sombre.png', 'Playful, in dark mode', 'Exercise with the Playful look in dark mode'),
)}
<p>With the looks that have a dark mode, the moon / sun button on the page lets the student switch between light and dark mode.</p>
${h3('The students\' language', 'langue-eleves')}
<p>The buttons and messages of the page (“Check”, “Your score is…”) are set in the tabs of Configure. To put them all into another language at once, choose it in the “${libelle('Langue des élèves')}” list in the editor's top band (or in the Configure window): the program replaces the texts the students see (buttons, messages, instructions) with those of that language, without touching your colours or your addresses. Check them in the tabs, then click “${libelle('OK')}”. To keep them for your next exercises, also click “${libelle('💾 Enregistrer')}”.</p>
<p>The language of the program's interface and that of the students are independent: changing one does not change the other.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Printing and exporting (Paper worksheet)',
      corps: `<p>The “${libelle('Fiche papier')}” command, under “${libelle('Autres actions')}” (the “⋯” button of the tool bar), turns the open exercise into a document to print or to project. It is available in every editor except QSpeak. Choose the options, look at the “${libelle('Aperçu')}”, then click “${libelle('Créer la fiche')}”.</p>
${tableau(['Format', 'Result'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'the worksheet opens in your browser; print it or save it as PDF from its print window'],
  [libelle('Document LibreOffice (.odt)'), 'a document to touch up in LibreOffice Writer or another word processor'],
  [libelle('Diaporama (.odp)'), 'a slide show to project in class'],
  [libelle('Markdown (.md)'), 'structured text, for a web site or a notebook'],
  [libelle('Texte (.txt)'), 'the plain text of the exercise'],
])}
${tableau(['Option', 'Choices'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} or ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'adds lines for the name, the class and the date at the top of the worksheet'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} or ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} or ${libelle('Deux (A/B)')}: version B has the same questions in a different order, for two students sitting side by side`],
  [libelle('Version dys'), 'wider spacing, more comfortable for students with dyslexia'],
  [libelle('Réponses QCM :'), `in QQuiz, the number of answers per line: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} or automatic`],
])}
<p>In QCloze, the “${libelle('Banque de mots (réponses mélangées)')}” box prints the list of words to place. In QMatch, the worksheet shows the two columns, the right-hand one shuffled, so that the student can join or number the pairs. The program offers to save the worksheet under the exercise's name followed by <code>-papier</code>; the status bar confirms “${libelle('Fiche créée')}”.</p>
<p><strong>SCORM packages.</strong> The “${libelle('📦 SCORM (.zip)…')}” button exports the exercise as a SCORM package, to upload as it is to Moodle or another learning platform (LMS): choose the “${libelle('Version SCORM :')}” (${libelle('SCORM 1.2')} or ${libelle('SCORM 2004 (4th Edition)')}) that your platform accepts. The student's score then goes into the platform's gradebook. For a whole unit, use ${menu('Fichier', 'Paquet SCORM...')} in The Kozt.</p>
${astuce('Tip.', 'If in doubt, choose SCORM 1.2: it is the version most widely accepted by platforms.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Filling with AI',
      corps: `<p>The “${libelle('Remplir avec l’IA')}” button helps you fill in an exercise from a topic: it builds a request (a <em>prompt</em>) suited to the open tool, then inserts the AI's answer into the exercise. Give the “${libelle('Thème / consigne')}”, the “${libelle('Niveau')}” and the “${libelle('Nombre d’éléments')}”; you can also paste a source text from which the exercise will be made.</p>
<p>There are two ways of working, to be chosen in the “${libelle('Mode')}” list:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: click “${libelle('Fabriquer le prompt')}”, copy the prompt into the AI assistant of your choice, then paste its answer into the box provided. The program connects to nothing.</li>
<li><strong>Direct call</strong>: choose a service, set it up once with “${libelle('⚙ Réglages…')}”, and the program calls it itself.</li>
</ul>
${tableau(['Service', 'What it needs'], [
  [libelle('Ollama (local)'), 'Ollama installed on your computer, with at least one model; nothing leaves your computer and no key is needed'],
  [libelle('Albert (API du portail)'), 'a key requested on the Albert portal, which is reserved for French public servants'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'a personal key created on the service\'s web site; use may be charged, at your own expense'],
  [libelle('Autre service (adresse à saisir)'), 'a service that accepts the same format as OpenAI: its address, your key and the model name'],
])}
<p>The program checks the answer before inserting it: a badly formed answer is refused with a message saying why. If the exercise already has content, it asks you to confirm before replacing it. You can also ask for several exercises at once (from 1 to 5): they are then saved in new files next to the open exercise, which is left unchanged. The “${libelle('Rejouer une demande précédente')}” list keeps your last 10 requests.</p>
${attention('Your key.', 'A service\'s key is kept in your session\'s keyring, on this computer. When no keyring is available, it is saved in the file <code>ia.json</code> in your settings folder, readable by you alone. Do not share it.')}
${attention('Always read it through.', 'An AI sometimes gets things wrong, and confidently so. Read every question, every answer and every piece of feedback before giving the exercise to your students.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Putting your exercises on a web site',
      corps: `<p>An exercise page is just a file: to make it available to your students, copy it to a web site, to your school's web space or into a course on your learning platform. Copy along with it everything it uses, keeping the same folder layout.</p>
${tableau(['What to copy', 'Why'], [
  ['the <code>.htm</code> page', 'it is the exercise the student opens'],
  ['the <code>images</code>, <code>sounds</code> and <code>videos</code> folders', 'the inserted media, which the page refers to by relative addresses'],
  ['the picture of a QMap exercise', 'it is copied next to the page'],
  ['the <code>oral</code> folder of a QSpeak exercise', 'the recognition engine, once per exercise folder'],
  ['the other pages of a series', 'so that the “Next exercise” and “Contents” buttons find them'],
])}
<p>The working file (<code>.jmt</code>, <code>.jqz</code>…) does not need to be on the site: keep it on your computer.</p>
<p>The simplest way is to prepare, on your computer, a folder that already looks like the site: one folder per sequence of lessons, the pages inside it, the media folders next to them. Open the pages from this folder to check everything, then copy the whole folder to the site, with your web host's file manager or with a file transfer program. After copying, open the pages again from the site, on another device if you can: that is where a misspelt name or a forgotten folder shows up.</p>
<p>On a platform such as Moodle, you can also upload the page and its folders as a “file” or “folder” resource or, more simply, upload a SCORM package (chapter 9): everything the page needs is then in the same <code>.zip</code> file.</p>
${attention('File names.', 'Give your files and folders simple names: unaccented letters, digits and hyphens, no spaces. On most servers, <code>Images</code> and <code>images</code> are two different folders: match exactly the upper and lower case of the names the page uses.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. The online version',
      corps: `<p>This edition of Quillamberton has no online version: the program is installed and used on your computer (see chapter 2). What you publish online are the pages you create, which work in any browser without installing anything.</p>
<p>Your students therefore need no account and no particular software. You can give them the pages in several ways: on a web site or your school's online learning space, in a Moodle course (files or a SCORM package), or simply copied onto the classroom computers. In that last case, double-clicking the page is enough, except for QSpeak, which needs a page published on a site over https.</p>
${h3('To install the online version on your site')}
<p>There is nothing to install on your site for the exercises to work: copy the pages and their folders to it as chapter 11 explains. The program itself does not go on a site.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reusing Hot Potatoes 7 exercises',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) opens your Hot Potatoes files: each file opens in the editor of its tool, with its content and its settings. You can then change it, save it and create its page with Quillamberton's looks and formats.</p>
${tableau(['Hot Potatoes file', 'Opens in'], [
  ['<code>.jmt</code> (matching)', 'QMatch, or QMap for a picture with zones'],
  ['<code>.jqz</code> (quiz)', 'QQuiz'],
  ['<code>.jcl</code> (gap-fill text)', 'QCloze'],
  ['<code>.jmx</code> (jumbled sentence)', 'QMix'],
  ['<code>.jcw</code> (crossword)', 'QCross'],
  ['<code>.jms</code> (Masher unit)', 'The Kozt, which reads it but does not write it back: save it as <code>.qbu</code>'],
])}
<p>A Masher unit refers to its exercises by their paths. If you have moved the <code>.jms</code> file together with its exercises, The Kozt finds them next to it and tells you so; an exercise that cannot be found is reported, so that you can remove it from the unit or put the file back in its place.</p>
<p>What stays compatible: the program saves these files in their original format, so a file saved by Quillamberton opens again in Hot Potatoes. Quillamberton's own additions (the chosen page format, QMix's extra sentences) are kept in a comment that Hot Potatoes ignores. The pages created, however, are Quillamberton's: they are not identical to those Hot Potatoes would have made.</p>
${astuce('Tip.', 'Before you take up an old collection again, make a copy of it. That way you can compare the old pages with the new ones.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Frequently asked questions and problems',
      corps: `${tableau(['Problem', 'What to try'], [
  ['The system refuses to start the program, or a library is missing', 'In the source folder, run <code>make run</code>: it installs the missing Debian packages, rebuilds the program and starts it.'],
  ['The sound does not play on the page', 'Check that the <code>sounds</code> folder was copied with the page and that the file is an mp3. On some devices, the first sound only plays after the student has clicked.'],
  ['A picture does not show', 'Copy the <code>images</code> folder with the page and match the upper and lower case of the file name (chapter 11).'],
  ['A warning appears when I create the page', 'The program checks the exercise before creating the page (a question without a right answer, an empty address…). Read the message: you can correct the exercise, or create the page anyway.'],
  ['The “Next exercise” button leads to a page that cannot be found', 'The address must be relative to the page\'s folder, and the next page must be copied to the same place on the site (chapter 7).'],
  ['Accents or some characters are shown wrongly', 'Use ' + menu('Insérer', 'Caractères spéciaux') + ' for letters your keyboard lacks, and create the page again with the program rather than touching it up in another editor.'],
  ['I closed without saving', 'The program always asks before closing a changed exercise. If you answered not to save, the changes are lost; the file keeps its last saved version. ' + menu('Fichier', 'Fichiers récents') + ' brings the home window forward, where one click on the file in the list of recent files reopens it.'],
  ['I want to change a page I have already created', 'Reopen the working file (not the <code>.htm</code> page), change it, then create the page again under the same name: it replaces the old one.'],
  ['The program does not start on Linux', 'Start it from a terminal with <code>build/quillamberton</code> to read the error message; the error log is in the <code>Quillamberton-logs</code> folder of your temporary folder.'],
])}
<p>Before you report a problem, write down the exact message and the tool you were using, and keep the working file concerned if you can: they make it possible to reproduce the problem.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Keyboard shortcuts',
      corps: `<p>These shortcuts work in every editor; those of the ${menu('Fichier')} menu are also shown next to the commands.</p>
${raccourcis(['Keys', 'Effect'], [
  ['Ctrl+N', 'new exercise'],
  ['Ctrl+O', 'open a file'],
  ['Ctrl+S', 'save'],
  ['Ctrl+Shift+S', 'save under another name'],
  ['Ctrl+Z', 'undo the last change'],
  ['Ctrl+Y', 'redo'],
  ['Ctrl+Shift+Z', 'redo, too'],
  ['Ctrl+P', 'preview of the student page'],
  ['Ctrl+E', 'create the page in the format chosen in the list in the editor\'s top band'],
  ['Ctrl+W', 'create the page in the first format of the File menu'],
  ['Ctrl+D', 'create the drag-and-drop page (QMatch and QMix only)'],
  ['F8', 'open Configure'],
  ['Ctrl+K', 'insert a link'],
  ['Ctrl+B', 'bold'],
  ['Ctrl+I', 'italic'],
  ['Ctrl+U', 'underline'],
  ['Ctrl+Q', 'close the window'],
  ['F10', 'enter the menus'],
  ['Escape', 'close Configure, the preview or a small input window'],
  ['Enter', 'in the QCross grid: switch the typing direction'],
  ['Delete', 'in QMap: delete the selected zone'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. A short glossary',
      corps: `${tableau(null, [
  ['<strong>Working file</strong>', 'the file you save (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) and reopen in the editor to change the exercise.'],
  ['<strong>Web page</strong>', 'the <code>.htm</code> file made from the working file, which you give your students.'],
  ['<strong>Browser</strong>', 'the program that displays web pages: Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Relative address</strong>', 'a path written from the page\'s folder, such as <code>sounds/red.mp3</code> or <code>exercise2.htm</code>; it stays right when you copy the folder somewhere else.'],
  ['<strong>Gap</strong>', 'in QCloze, a word taken out of the text that the student has to find.'],
  ['<strong>Hint</strong>', 'help the student can ask for: the next letter, a definition, an explanation.'],
  ['<strong>Feedback</strong>', 'the text shown to the student after an answer, to explain why it is right or wrong.'],
  ['<strong>Colour code</strong>', 'a colour written in hexadecimal, <code>#RRGGBB</code>: <code>#A95732</code> is an orange-brown.'],
  ['<strong>Portable version</strong>', 'a program that starts without an installer. This Linux edition is one: <code>build/quillamberton</code> starts from the source folder (only the Debian libraries it needs are installed in the system); that is also why it is updated by rebuilding the program.'],
  ['<strong>Unit</strong>', 'several exercises brought together by The Kozt, with an index page and “Next” buttons.'],
  ['<strong>Index page</strong>', 'a unit\'s page (for example <code>index.htm</code>) that leads to its exercises and shows those that are done.'],
])}
${h3('The supplied examples')}
<p>The examples are in the <code>manuel/exemples</code> folder of the program's sources. Open them with ${menu('Fichier', 'Ouvrir...')}; save your changes under another name, in your own folder. The sounds of the flash cards and of the dictation are in the <code>sounds</code> folder inside it; the picture of the three QMap examples, <code>pomme-de-terre.png</code>, is next to them.</p>
${tableau(['File', 'Tool', 'Contents'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.en]))}
`,
    },
  ],
};
