// The manual in English.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'en',
  titre: 'Quillamberton – User manual',
  titreManuel: 'User manual',
  sousTitre: 'Beta version – build interactive exercises for the Web',
  sommaire: 'In this manual',
  fin: ['Quillamberton beta – User manual', 'This manual comes with the program and is distributed under the same terms.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. What is Quillamberton for?',
      corps: `<p>Quillamberton helps you build interactive exercises for your students: you type the content into an editor, and the program turns it into a web page that marks itself. The page works in any browser, offline, with nothing to install on the students' side. The program also opens your old Hot Potatoes files (see <a href="#hp7">chapter 13</a>).</p>
${h3('The eight tools')}
${tableau(['Tool', 'What the student does', 'File'], [
  ['QMatch', 'matches items in pairs (drop-down lists, drag and drop, sorting, memory, flash cards)', '<code>.jmt</code>'],
  ['QQuiz', 'answers questions (multiple choice, short answer, multiple selection, hybrid)', '<code>.jqz</code>'],
  ['QCloze', 'fills in a gap-fill text', '<code>.jcl</code>'],
  ['QMix', 'puts the pieces of a sentence back in order', '<code>.jmx</code>'],
  ['QCross', 'fills in a crossword or a word search', '<code>.jcw</code>'],
  ['QMap', 'places labels on a picture', '<code>.jmt</code>'],
  ['QLine', 'puts events back in order on a timeline', '<code>.jtl</code>'],
  ['QSpeak', 'repeats sentences aloud', '<code>.jsk</code>'],
])}
<p>The Kozt, the ninth button of the home window, gathers several exercises into a unit with an index page (a <code>.qbu</code> file).</p>
${h3('Two kinds of files')}
<p>Keep the <strong>working file</strong> (<code>.jmt</code>, <code>.jqz</code>…), which you reopen to change the exercise later, apart from the <strong>web page</strong> (<code>.htm</code>) you give your students. Only the working file opens again in the editor.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Installing the program',
      corps: `<p>This edition of Quillamberton runs on Linux (Debian 12 and related distributions). It is built from its sources.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>In the source folder, <code>make run</code> installs the missing Debian packages (through <code>sudo</code>), builds the program and starts it. After that, <code>build/quillamberton</code> starts the program directly; <code>cmake --install build</code> adds its launcher and icons to the desktop menu.</p>
<p>Your settings live in the folder <code>~/.config/Quillamberton</code>: the interface language (<code>langue.txt</code>), the pages' default settings (<code>virudiv8.cfg</code>), the list of recent files and the AI settings. The folder is only created the first time something is saved there.</p>
${attention('Updates.', `There is no installer for this system: ${menu('Aide', 'Rechercher une mise à jour…')} tells you about a new version, and the “${libelle('Télécharger')}” button opens the download page in your browser. Then rebuild the program with <code>make run</code>.`)}
${h3('What this edition does not do')}
<p>QSpeak's speech recognition model is not supplied: without it, the speech practice page says that the engine did not load. Nor is there an <a href="#version-en-ligne">online version</a> of the program itself.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. First steps: an exercise in 5 minutes',
      corps: `<p>Let us rebuild the example <code>couleurs.jmt</code>: five English colours to match with their French names.</p>
${h3('Step 1 – Choose the tool')}
<p>In the home window, click the QMatch tile. The editor opens in a new window.</p>
${figure('accueil.png', 'The home window', 'Home window with the tool tiles', { capture: true, classe: 'moyenne' })}
${h3('Step 2 – Type the exercise')}
<p>Write <em>red</em> on the left and <em>rouge</em> on the right, then go on with <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> and <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'The QMatch editor', 'QMatch editor filled with five colour pairs', { capture: true })}
${h3('Step 3 – Write the instructions')}
<p>Give it a title (“Colours”) and, in ${menu('Options', 'Configurer la sortie...')}, instructions for the students.</p>
${h3('Step 4 – Save the working file')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) suggests the name <code>couleurs.jmt</code>. Keep this file: it is the one you will reopen to correct the exercise.</p>
${h3('Step 5 – Create the web page')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – or ${touche('Ctrl+W')} – writes the <code>.htm</code> page next to the working file. Open it in your browser and try it as a student would.</p>
${figure('page-qmatch-glisser.png', 'The student page (drag and drop)', 'QMatch student page with labels to drag')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. The editor window',
      corps: `<p>All editors are laid out the same way.</p>
${figure('qquiz-editeur.png', 'The QQuiz editor', 'QQuiz editor with three questions', { capture: true })}
${tableau(['Part', 'What it is for'], [
  ['Side bar', `“${libelle('Accueil')}”, the tools, “${libelle('Manuel')}” and “${libelle('Ouvrir un exercice…')}”`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} and ${menu('Aide')}; ${touche('F10')} opens them from the keyboard`],
  ['Window title', 'the file name; a star means there are unsaved changes'],
  ['Preview', `${menu('Fichier', 'Aperçu de la page')} shows the student page without writing anything`],
  ['Configure', `${menu('Options', 'Configurer la sortie...')} sets the page's texts and look`],
])}
${astuce('Tip:', 'when you close a window with changes, the program asks whether to save them.')}
`,
    },
    {
      id: 'outils',
      titre: '5. The eight tools (and The Kozt)',
      corps: `<p>Each tool has its own editor; several offer different page formats in the ${menu('Fichier')} menu.</p>
${h3('5.1 QMatch – matching', 'qmatch')}
<p>Type the pairs line by line. A “fixed” box keeps the left item in place. An empty left item makes a distractor.</p>
${h4('Sheet – Sorting into categories (JMS and JMSV)', 'fiche-jms')}
<p>Write the category on the left and a word on the right; the student sorts the words into boxes. Try: <code>categories.jmt</code>.</p>
${h4('Sheet – Flash cards', 'fiche-cartes')}
<p>Each card shows a word; the student turns it over. The sounds of the words are in the examples' <code>sounds</code> folder. Try: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – questions', 'qquiz')}
<p>Each question has its type: multiple choice, short answer, multiple selection or hybrid. Each answer can have its own feedback.</p>
${h3('5.3 QCloze – gap-fill text', 'qcloze')}
<p>Select a word of the text and turn it into a gap; add accepted answers and a clue.</p>
${h4('Sheet – Dictation', 'fiche-dictee')}
<p>Each gap is a whole sentence, preceded by a button that plays its sound. Try: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – putting in order', 'qmix')}
<p>Write one part per line; the student puts them back in order. Try: <code>trois-questions.jmx</code> and <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – crosswords', 'qcross')}
<p>Type the words and their clues. In the grid, ${touche('Enter')} switches the typing direction. Try: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – picture with zones', 'qmm')}
<p>Choose a picture, draw zones and give each one a label; ${touche('Delete')} removes the selected zone. Try: <code>carte-hotspot.jmt</code> and <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – timeline', 'timeline')}
<p>Type dated events; the student puts them back in order on the timeline.</p>
${h3('5.8 QSpeak – repeating aloud', 'qspeak')}
<p>Type the sentences to repeat. The page must be published on a web site to reach the microphone. Try: <code>repeter.jsk</code>.</p>
${attention('Warning:', 'this edition does not supply the speech recognition model; without it, the page says that the engine did not load.')}
${h3('5.9 The Kozt – gathering several exercises into a unit', 'kozt')}
<p>Add exercises in the order you want, then ${menu('Fichier', 'Créer l\'unité')} writes an index page and the exercise pages, or ${menu('Fichier', 'Paquet SCORM...')} packs them for a learning platform. Try: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. The “Insert” menu: links, pictures, sounds, videos',
      corps: `<p>Put the cursor in a field, then choose a command of the ${menu('Insérer')} menu.</p>
${tableau(['Command', 'Effect'], [
  [menu('Insérer', 'Lien hypertexte…'), `a link to an address (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'a picture, copied next to the exercise'],
  [menu('Insérer', 'Son…'), 'a button that plays a sound'],
  [menu('Insérer', 'Vidéo…'), 'a video'],
  [menu('Insérer', 'Gras'), 'bold text'],
])}
${h3('Sounds')}
<p>Sounds are copied into a <code>sounds</code> folder next to the page; copy that folder together with the page.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. The “Configure” window',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) sets up the student page in eight tabs: titles and instructions, messages, buttons, appearance, timer, other, custom and sending results.</p>
${h3('Choosing the style and colours', 'apparence')}
<p>The Appearance tab chooses the page's look and its colours; hexadecimal codes (<code>#RRGGBB</code>) are the safest choice.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. What the students see',
      corps: `<p>The student answers, checks, asks for a hint when one is offered and sees the score.</p>
${h3('Page styles', 'styles')}
<p>There are seven looks: Tiles (the default), Quillamberton, Playful, Plain, Cards, Colour quiz and Classic. All but Colour quiz and Classic follow dark mode.</p>
${h3('The students\' language', 'langue-eleves')}
<p>The page's texts (buttons, messages) are set in the Configure window.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Printing and exporting (paper worksheet)',
      corps: `<p>The paper worksheet turns the exercise into a document to print: PDF through the browser, Markdown, plain text, a LibreOffice document (<code>.odt</code>) or a slide show (<code>.odp</code>), with an answer key and, if you like, a version B.</p>
<p>SCORM 1.2 and 2004 packages are made with ${menu('Fichier', 'Paquet SCORM...')} in The Kozt, and from the editors that offer it.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Filling with AI',
      corps: `<p>“${libelle('Remplir avec l’IA')}” prepares a request to paste into an AI service, or calls the configured service directly. The program checks the answer and asks before replacing the content. The service's key is kept in the desktop keyring when there is one.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Putting your exercises on a web site',
      corps: `<p>Copy the <code>.htm</code> page and its media folders to the site. Use simple file names, without spaces or accents, and mind upper and lower case: web servers tell them apart.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. The online version',
      corps: `<p>This edition has no version of the program to install on a web site. The pages it creates, however, work in any browser.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reusing Hot Potatoes 7 exercises',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} accepts Hot Potatoes files (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); The Kozt reads Masher units (<code>.jms</code>) without rewriting them.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Frequently asked questions and problems',
      corps: `${tableau(['Problem', 'What to try'], [
  ['The sound does not play', 'Check that the <code>sounds</code> folder was copied with the page.'],
  ['The picture does not show', 'Copy the picture\'s folder with the page; mind the upper and lower case of its name.'],
  ['The program does not start', 'Run <code>make run</code> in the source folder to install what is missing.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Keyboard shortcuts',
      corps: raccourcis(['Keys', 'Effect'], [
  ['Ctrl+N', 'new exercise'],
  ['Ctrl+O', 'open a file'],
  ['Ctrl+S', 'save'],
  ['Ctrl+Shift+S', 'save under another name'],
  ['Ctrl+Z', 'undo'],
  ['Ctrl+Y', 'redo'],
  ['Ctrl+Shift+Z', 'redo as well'],
  ['Ctrl+P', 'preview of the student page'],
  ['Ctrl+E', 'create the page in the format chosen in the list'],
  ['Ctrl+W', 'create the page in the first format of the File menu'],
  ['Ctrl+D', 'create the drag-and-drop page (QMatch and QMix)'],
  ['F8', 'Configure'],
  ['Ctrl+K', 'insert a link'],
  ['Ctrl+B', 'bold'],
  ['Ctrl+I', 'italic'],
  ['Ctrl+U', 'underline'],
  ['Ctrl+Q', 'close the window'],
  ['F10', 'enter the menus'],
  ['Escape', 'close the preview or a small input window'],
  ['Enter', 'in QCross: switch the typing direction'],
  ['Delete', 'in QMap: delete the selected zone'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' }),
    },
    {
      id: 'glossaire',
      titre: '16. A short glossary',
      corps: `${tableau(null, [
  ['<strong>Working file</strong>', 'the file you save and reopen in the editor.'],
  ['<strong>Web page</strong>', 'the <code>.htm</code> file you give your students.'],
  ['<strong>Browser</strong>', 'the program that shows web pages (Firefox, Chromium…).'],
  ['<strong>Relative address</strong>', 'a path written from the page\'s folder, such as <code>sounds/red.mp3</code>.'],
  ['<strong>Gap</strong>', 'a word taken out of the text that the student has to find.'],
  ['<strong>Hint</strong>', 'help the student can ask for.'],
  ['<strong>Feedback</strong>', 'the text shown after an answer.'],
  ['<strong>Colour code</strong>', 'a colour written <code>#RRGGBB</code>.'],
  ['<strong>Unit</strong>', 'several exercises brought together by The Kozt.'],
  ['<strong>Index page</strong>', 'a unit\'s page that leads to its exercises.'],
])}
${h3('The supplied examples')}
<p>The examples are in the <code>manuel/exemples</code> folder of the program's sources; open them with ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['File', 'Tool', 'Contents'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.en]))}
`,
    },
  ],
};
