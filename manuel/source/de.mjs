// The manual in German.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'de',
  titre: 'Quillamberton – Benutzerhandbuch',
  titreManuel: 'Benutzerhandbuch',
  sousTitre: 'Betaversion – interaktive Übungen für das Web erstellen',
  sommaire: 'In diesem Handbuch',
  icone: 'Symbol von Quillamberton',
  retourSommaire: 'Inhalt',
  fin: ['Quillamberton Beta – Benutzerhandbuch', 'Dieses Handbuch gehört zum Programm und wird zu denselben Bedingungen weitergegeben.'],
  chapitres: ({ figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Wozu dient Quillamberton?',
      corps: `<p>Mit Quillamberton erstellen Sie interaktive Übungen für Ihre Schülerinnen und Schüler. Sie geben den Inhalt in einem Editor ein (Wortpaare, Fragen, einen Lückentext …), und das Programm macht daraus eine <strong>Webseite</strong>, die sich selbst korrigiert: Die Lernenden antworten, prüfen ihre Antworten und sehen ihre Punktzahl. Die Seite läuft in jedem aktuellen Browser, auf Computer, Tablet oder Smartphone, auch ohne Internetverbindung und ohne dass auf Schülerseite etwas installiert werden muss.</p>
<p>Das Programm liest und schreibt die Dateien von Hot Potatoes: Ihre älteren Übungen lassen sich unverändert wieder öffnen (siehe Kapitel 13).</p>
${h3('Die acht Werkzeuge')}
<p>Das Startfenster zeigt für jedes Werkzeug eine Schaltfläche. Jede öffnet den zugehörigen Editor in einem neuen Fenster; Sie können mehrere Editoren gleichzeitig öffnen.</p>
${tableau(['Werkzeug', 'Was die Lernenden tun', 'Arbeitsdatei'], [
  ['QMatch', 'ordnen Elemente paarweise zu: Auswahllisten, Ziehen und Ablegen, Sortieren nach Kategorien, Memory, Lernkarten', '<code>.jmt</code>'],
  ['QQuiz', 'beantworten Fragen: Multiple Choice, Kurzantwort, Hybridfrage, Mehrfachauswahl', '<code>.jqz</code>'],
  ['QCloze', 'ergänzen einen Lückentext durch Eintippen, durch Auswahl aus einer Liste oder durch Anklicken des richtigen Wortes; suchen Fehler; schreiben ein Diktat', '<code>.jcl</code>'],
  ['QMix', 'bringen die Teile eines Satzes oder die Zeilen eines Textes wieder in die richtige Reihenfolge', '<code>.jmx</code>'],
  ['QCross', 'füllen ein Kreuzworträtsel aus oder finden Wörter in einem Suchrätsel', '<code>.jcw</code>'],
  ['QMap', 'setzen Etiketten auf ein Bild, klicken die richtige Zone an oder tippen den Namen jeder Zone ein', '<code>.jmt</code>'],
  ['QLine', 'erkunden eine Zeitleiste oder bringen ihre Karten in die zeitliche Reihenfolge', '<code>.jtl</code>'],
  ['QSpeak', 'hören Wörter oder Sätze und sprechen sie ins Mikrofon nach', '<code>.jsk</code>'],
])}
<p>Eine neunte Schaltfläche, <strong>The Kozt</strong>, ist kein Übungswerkzeug: Sie fasst mehrere fertige Übungen zu einer <em>Einheit</em> zusammen – mit einer Inhaltsseite, „Weiter“-Schaltflächen und, wenn Sie möchten, einer Erfassung der Ergebnisse Ihrer Schülerinnen und Schüler. Eine Einheit wird in einer <code>.qbu</code>-Datei gespeichert (siehe Abschnitt 5.9).</p>
<p>Quillamberton eignet sich für alle Fächer und Klassenstufen: Wortschatz in Fremdsprachen, Jahreszahlen in Geschichte, die Beschriftung eines Schaubilds in den Naturwissenschaften, Grammatikregeln, Kopfrechnen. Die mitgelieferten Beispiele (siehe Kapitel 16) sind Englischübungen für französischsprachige Lernende; öffnen Sie sie, um zu sehen, was jedes Werkzeug erzeugt, bevor Sie eigene Übungen erstellen.</p>
${h3('Zwei Arten von Dateien')}
<p>Verwechseln Sie diese beiden Dateien nicht:</p>
<ul>
<li>Die <strong>Arbeitsdatei</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code> …) enthält Ihre Übung und ihre Einstellungen. Bewahren Sie sie auf: Diese Datei öffnen Sie wieder im Editor, um die Übung zu korrigieren oder zu ergänzen.</li>
<li>Die <strong>Webseite</strong> (<code>.htm</code>) geben Sie den Lernenden. Sie wird aus der Arbeitsdatei erzeugt und lässt sich nicht wieder im Editor öffnen.</li>
</ul>
${astuce('Tipp:', 'Legen Sie Arbeitsdatei und Webseite zusammen mit den Bildern und Tönen der Übung in denselben Ordner. Wenn Sie die Übung ändern, erstellen Sie die Seite einfach neu: Sie ersetzt die alte.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Das Programm installieren',
      corps: `<p>Diese Ausgabe von Quillamberton ist die Linux-Ausgabe. Sie wird aus dem Quellcode gebaut; für andere Systeme gibt es keine Pakete. Die folgenden Abschnitte beschreiben, was für welches System gilt.</p>
${h3('Windows')}
<p>Diese Ausgabe bietet kein Installationsprogramm für Windows. Die <strong>erstellten Seiten</strong> dagegen öffnen sich problemlos in den Browsern unter Windows (Edge, Firefox, Chrome): Ihre Schülerinnen und Schüler müssen nichts installieren.</p>
${h3('Linux (Debian, Ubuntu, MX Linux …)')}
<p>Im Quellcode-Ordner installiert der Befehl <code>make run</code> die fehlenden Debian-Pakete (er fragt dafür nach Ihrem Passwort für <code>sudo</code>), baut das Programm und startet es. Danach startet <code>build/quillamberton</code> das Programm direkt; der Befehl <code>cmake --install build</code> trägt den Programmstarter und die Symbole in das Anwendungsmenü Ihrer Desktopumgebung ein.</p>
<p>Um beim Start gleich eine Übung zu öffnen, geben Sie ihren Pfad an: <code>make run ARGS=/pfad/zur/uebung.jqz</code>. Beim ersten Start ist die Oberfläche auf Französisch; über die Sprachliste des Startfensters stellen Sie eine der sieben Sprachen des Programms ein (Deutsch, Englisch, Französisch, Italienisch, Niederländisch, Portugiesisch, Spanisch).</p>
<p>Ihre Einstellungen liegen im Ordner <code>~/.config/Quillamberton</code> (oder in <code>$XDG_CONFIG_HOME/Quillamberton</code>, wenn diese Variable gesetzt ist): die Sprache der Oberfläche (<code>langue.txt</code>), die Standardeinstellungen der Seiten (<code>virudiv8.cfg</code>), die Liste der zuletzt verwendeten Dateien und die KI-Einstellungen. Der Ordner wird erst beim ersten Speichern angelegt.</p>
${attention('Aktualisierungen.', `Für dieses System gibt es kein Installationsprogramm zum Herunterladen. ${menu('Aide', 'Rechercher une mise à jour…')} (oder der Link „${libelle('Rechercher une mise à jour')}“ im Startfenster) meldet Ihnen eine neue Version; die Schaltfläche „${libelle('Télécharger')}“ öffnet dann die Downloadseite in Ihrem Browser. Laden Sie den neuen Quellcode herunter und bauen Sie das Programm mit <code>make run</code> neu.`)}
<p>Das Spracherkennungsmodell von QSpeak wird mit dieser Ausgabe nicht mitgeliefert (siehe Abschnitt 5.8); die anderen Werkzeuge brauchen es nicht.</p>
${h3('macOS (Mac)')}
<p>Diese Ausgabe bietet kein Programm für macOS. Die erstellten Seiten funktionieren auf dem Mac in Safari, Firefox und Chrome.</p>
${h3('Android (Smartphone, Tablet)')}
<p>Es gibt keine Android-App. Sie erstellen die Übungen an Ihrem Computer; Ihre Schülerinnen und Schüler öffnen die Seiten dann im Browser ihres Smartphones oder Tablets, wo sie sich an kleine Bildschirme anpassen.</p>
${h3('Im Browser (ohne Installation)')}
<p>Das Programm selbst lässt sich nicht im Browser verwenden: Von dieser Ausgabe gibt es keine <a href="#version-en-ligne">Online-Version</a>. Nur die Übungsseiten, die Sie erstellen, öffnen sich im Browser.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Erste Schritte: eine Übung in 5 Minuten',
      corps: `<p>Wir bauen das mitgelieferte Beispiel <code>couleurs.jmt</code> nach: fünf Farben auf Englisch, die die Lernenden ihrem französischen Namen zuordnen.</p>
${h3('Schritt 1 – Das Werkzeug wählen')}
<p>Klicken Sie im Startfenster auf die Schaltfläche <strong>QMatch</strong>. Der Editor öffnet sich in einem neuen Fenster mit einer leeren Übung.</p>
<p>Im Startfenster finden Sie außerdem die Liste „${libelle('Fichiers récents')}“, die Schaltfläche „${libelle('Ouvrir un exercice ou une unité…')}“, dieses Handbuch und die Suche nach Aktualisierungen. Die Sprachliste des Startfensters ändert die Sprache der Programmoberfläche; die danach geöffneten Fenster erscheinen in dieser Sprache, ebenso dieses Handbuch.</p>
${figure('accueil.png', 'Das Startfenster: eine Schaltfläche pro Werkzeug, danach The Kozt', 'Startfenster von Quillamberton mit den Schaltflächen der Werkzeuge', { capture: true, classe: 'moyenne' })}
${h3('Schritt 2 – Die Übung eingeben')}
<p>Tippen Sie in das Feld „${libelle('Titre :')}“ <em>Colours</em> ein. Jede Zeile des Editors ist ein Paar: Schreiben Sie <em>red</em> links und <em>rouge</em> rechts. Klicken Sie auf „${libelle('+ Ajouter une paire')}“ und fahren Sie mit <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> und <em>black / noir</em> fort.</p>
<p>Ist bei einer Zeile das Kästchen „${libelle('Fixe')}“ angekreuzt, bleibt das linke Element an seinem Platz, wenn die Seite die Elemente mischt. Die Schaltflächen „${libelle('▲ Monter')}“ und „${libelle('▼ Descendre')}“ ändern die Reihenfolge der Zeilen.</p>
${figure('qmatch-editeur.png', 'Der QMatch-Editor mit den fünf Farbpaaren', 'QMatch-Editor mit fünf Farbpaaren', { capture: true })}
${h3('Schritt 3 – Die Aufgabenstellung schreiben')}
<p>Öffnen Sie ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). Schreiben Sie auf der Registerkarte „${libelle('Titres/Consignes')}“ die Aufgabenstellung, die die Lernenden sehen sollen, zum Beispiel <em>Match each colour with its French name.</em> Klicken Sie auf „${libelle('OK')}“. Kapitel 7 stellt die übrigen Registerkarten vor.</p>
${h3('Schritt 4 – Die Arbeitsdatei speichern')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) öffnet beim ersten Mal das Speicherfenster: Geben Sie der Datei den Namen <code>couleurs.jmt</code> und wählen Sie einen Ordner. Solange es ungespeicherte Änderungen gibt, steht ein Sternchen im Fenstertitel.</p>
${h3('Schritt 5 – Die Webseite erstellen')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) erstellt die Seite mit Auswahllisten; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) erstellt eine Seite, auf der die Lernenden die französischen Wörter neben die englischen ziehen. Das Programm fragt, wo die <code>.htm</code>-Seite gespeichert werden soll; die Statusleiste bestätigt anschließend, dass die Seite erstellt wurde. Öffnen Sie die Seite in Ihrem Browser und lösen Sie die Übung so, wie es Ihre Schülerinnen und Schüler tun werden.</p>
${figure('page-qmatch-glisser.png', 'Die Seite der Lernenden, mit Ziehen und Ablegen', 'Seite der Lernenden: französische Wörter, die neben die englischen Farben gezogen werden')}
<p>Wie geht es weiter? Kapitel 4 stellt die Teile des Fensters vor, die Sie gerade benutzt haben, Kapitel 5 die anderen Werkzeuge und ihre Seitenformate, Kapitel 7 die Einstellungen der Seite und Kapitel 11, wie Sie die Seite Ihren Schülerinnen und Schülern zugänglich machen.</p>
${astuce('Tipp:', `Bevor Sie die Seite speichern, zeigt ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) die Seite der Lernenden, ohne etwas auf die Festplatte zu schreiben.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. Das Fenster eines Editors',
      corps: `<p>Alle Editoren sind gleich aufgebaut: links eine Seitenleiste, oben eine Kopfleiste (Titel, Vorschau, Erstellen der Seite), in der Mitte der Eingabebereich, rechts der Eigenschaftenbereich und unten eine schwebende Werkzeugleiste. Ganz oben befindet sich die Menüleiste.</p>
${figure('qquiz-editeur.png', 'Der QQuiz-Editor: die Teile, die alle Editoren gemeinsam haben', 'QQuiz-Editor mit drei Fragen über Tiere', { capture: true })}
${tableau(['Teil', 'Wozu er dient'], [
  ['Seitenleiste', `„${libelle('Accueil')}“ führt zum Startfenster zurück; die Schaltflächen der Werkzeuge öffnen einen anderen Editor in einem neuen Fenster; „${libelle('Manuel')}“ öffnet dieses Handbuch; „${libelle('Ouvrir un exercice…')}“ öffnet eine Datei eines beliebigen Werkzeugs. „${libelle('Réduire')}“ klappt die Leiste ein.`],
  ['Werkzeugleiste', `Unten im Eingabebereich: „${libelle('Enregistrer')}“, „${libelle('Ouvrir')}“, „${libelle('Configurer...')}“; die Schaltfläche „⋯“ („${libelle('Autres actions')}“) bietet „${libelle('Nouveau')}“, „${libelle('Enregistrer sous')}“, das Arbeitsblatt und die übrigen Befehle des Werkzeugs.`],
  ['Rückgängig und Wiederherstellen', `Die beiden Pfeile am Anfang der Werkzeugleiste, „${libelle('Annuler (Ctrl+Z)')}“ und „${libelle('Rétablir (Ctrl+Y)')}“, machen Ihre letzten Änderungen rückgängig und stellen sie wieder her.`],
  ['Ton', `„${libelle('🔊 Insérer un son…')}“ setzt an der Stelle des Cursors eine Abspielschaltfläche ein (siehe Kapitel 6).`],
  ['Konfigurieren', `„${libelle('Configurer...')}“ öffnet das Fenster mit den Einstellungen der Seite (siehe Kapitel 7).`],
  ['Vorschauen', `Oben rechts zeigt „${libelle('Aperçu')}“ (das Auge) die Seite der Lernenden, ohne sie zu speichern; „${libelle('Aperçu live')}“ zeigt sie neben dem Editor und aktualisiert sie bei jeder Änderung.`],
  ['Erstellen der Seite', `„${libelle('Créer la page')}“ erstellt die Webseite. Bei Werkzeugen mit mehreren Formaten legen Sie in der Liste „${libelle('Format de la page :')}“ fest, in welchem Format diese Schaltfläche die Seite erstellt.`],
  ['Arbeitsblatt und KI', `„${libelle('Fiche papier')}“ bereitet eine Druckfassung vor (siehe Kapitel 9); „${libelle('Remplir avec l’IA')}“ füllt die Übung aus (siehe Kapitel 10).`],
  ['SCORM', 'Die SCORM-Schaltfläche verpackt die Übung in ein <code>.zip</code>-Paket für Moodle oder eine andere Plattform (siehe Kapitel 9).'],
  ['Titel', `Das Feld „${libelle('Titre :')}“ gibt der Übung ihren Titel, der oben auf der Seite der Lernenden steht.`],
  ['Eigenschaftenbereich', `Die Schaltfläche „${libelle('Propriétés')}“ öffnet den Bereich rechts: die Einstellungen des gewählten Elements und die Prüfung der Übung. Die Anzahl der gefundenen Probleme erscheint auf der Schaltfläche.`],
  ['Menüs', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} und ${menu('Aide')}; mit ${touche('F10')} gelangen Sie per Tastatur in die Menüs.`],
  ['Statusleiste', `Sie zeigt „${libelle('Enregistré')}“, „${libelle('Modifications non enregistrées')}“ oder „${libelle('Pas encore enregistré')}“ und bestätigt das Erstellen der Seiten.`],
])}
<p>Solange die Übung ungespeicherte Änderungen hat, steht ein <strong>Sternchen</strong> im Fenstertitel. Wenn Sie das Fenster in diesem Zustand schließen, fragt das Programm, ob gespeichert werden soll.</p>
<p>Alles geht auch über die Tastatur: ${touche('Tab')} springt von Feld zu Feld, ${touche('F10')} öffnet die Menüs, und mit den Pfeiltasten bewegen Sie sich darin. Die Tastenkürzel sind in Kapitel 15 zusammengestellt.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. Die acht Werkzeuge (und The Kozt)',
      corps: `<p>Jedes Werkzeug hat seinen eigenen Editor. Mehrere Werkzeuge bieten neben ihrer üblichen Seite besondere Seitenformate an: Sie wählen sie im Menü ${menu('Fichier')} (ein Befehl „Webseite erstellen“ pro Format) oder in der Liste „${libelle('Format de la page :')}“ in der Kopfleiste des Editors. Die Arbeitsdatei merkt sich das zuletzt gewählte Format.</p>
<p>Viele dieser Formate stammen aus Erweiterungen, die Lehrkräfte und Entwickler aus der Community rund um Hot Potatoes für dieses Programm geschrieben haben; sie wurden an Quillamberton angepasst. Wir danken ihren Autorinnen und Autoren, die sie mit anderen geteilt haben. Jedes besondere Format hat unten seinen <strong>Steckbrief</strong>: wozu es dient, wie Sie es vorbereiten, was die Lernenden sehen, welche der Zeichenketten 1 bis 3 der Registerkarte „${libelle('Personnalisé')}“ es verwendet und welches mitgelieferte Beispiel Sie ausprobieren können.</p>
${h3('5.1 QMatch – zuordnen', 'qmatch')}
<p>Geben Sie die Paare Zeile für Zeile ein: das linke Element, das die Lernenden sehen, und das rechte Element, das sie ihm zuordnen sollen. Mit dem Kästchen „${libelle('Fixe')}“ bleibt das linke Element an seinem Platz, wenn die Seite die Elemente mischt. Ein leer gelassenes linkes Element ergibt einen <em>Ablenker</em>: ein rechtes Element, das nirgends hingehört. Die Elemente können Bilder und Töne enthalten (Menü ${menu('Insérer')}).</p>
${h4('Die Seitenformate')}
${tableau(['Befehl im Menü Datei', 'Was die Lernenden tun'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'wählen neben jedem linken Element die richtige Antwort aus einer Auswahlliste'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'ziehen jedes rechte Element neben das passende linke Element (siehe Kapitel 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'ziehen Karten unter Elemente, die in einer Reihe stehen'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'sortieren Wörter in nebeneinanderstehende Kästen, einen pro Kategorie'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'sortieren Wörter in Kästen, die untereinander stehen'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'decken jeweils zwei Karten auf, um die Paare zu finden'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'wiederholen den Stoff mit Karten, die sie nacheinander umdrehen'],
])}
${figure('page-qmatch-liste.png', 'QMatch mit Auswahllisten', 'Seite der Lernenden: eine Auswahlliste neben jeder Farbe')}
${h4('Steckbrief – Waagerechtes Ziehen und Ablegen (JMH)', 'fiche-jmh')}
<p><strong>Wozu es dient:</strong> kurze Elemente (Länder und Hauptstädte, Wörter und Bilder) in einer einzigen Reihe zuordnen, die gut auf ein interaktives Whiteboard passt. <strong>Vorbereitung:</strong> Geben Sie die Paare wie gewohnt ein; die linken Elemente bilden die obere Reihe, die rechten Elemente werden zu gemischten Karten. <strong>Was die Lernenden sehen:</strong> Sie ziehen jede Karte unter das passende Element und prüfen dann ihre Lösung. <strong>Benutzerdefinierte Zeichenketten:</strong> Zeichenkette 1 regelt den Abstand der Karten, Zeichenkette 2 die Größe ihres Textes (zum Beispiel <code>1.2em</code>), Zeichenkette 3 das automatische Hervorheben richtiger Antworten (<code>1</code> = ja, <code>0</code> = nein). <strong>Zum Ausprobieren:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Waagerechtes Ziehen und Ablegen (JMH)', 'JMH-Seite: die Hauptstädte werden unter ihr Land gezogen')}
${h4('Steckbrief – Sortieren nach Kategorien (JMS und JMSV)', 'fiche-jms')}
<p><strong>Wozu es dient:</strong> Wörter in Kategorien einordnen (Obst und Gemüse, Nomen und Verben …). <strong>Vorbereitung:</strong> Schreiben Sie links die Kategorie und rechts ein Wort, eine Zeile pro Wort: Drei Zeilen „Fruit“ ergeben drei Obstsorten für denselben Kasten. Eine Zeile mit leerer linker Seite ergibt ein Wort, das in keinen Kasten gehört. <strong>Was die Lernenden sehen:</strong> einen Kasten pro Kategorie und Wörter, die sie hineinziehen; JMS stellt die Kästen nebeneinander, JMSV untereinander, was sich für schmale Bildschirme eignet. <strong>Benutzerdefinierte Zeichenketten:</strong> Zeichenkette 1 macht die Kategorien höher, Zeichenkette 2 regelt die Textgröße, Zeichenkette 3 das automatische Hervorheben. <strong>Zum Ausprobieren:</strong> <code>categories.jmt</code>, mit dem einen oder anderen Format.</p>
${figure('page-jms.png', 'Sortieren nach Kategorien (JMS)', 'JMS-Seite: Wörter, die in die Kästen Fruit und Vegetables sortiert werden')}
${figure('page-jmsv.png', 'Senkrechtes Sortieren nach Kategorien (JMSV)', 'JMSV-Seite: die Kästen der Kategorien untereinander', { classe: 'moyenne' })}
${h4('Steckbrief – Memory (JMem)', 'fiche-jmem')}
<p><strong>Wozu es dient:</strong> Wortschatz spielerisch einprägen. <strong>Vorbereitung:</strong> Geben Sie die Paare ein; jedes Element wird zu einer verdeckten Karte. Beschränken Sie sich auf wenige Paare (vier bis acht). <strong>Was die Lernenden sehen:</strong> Sie decken zwei Karten auf; gehören sie zusammen, bleiben sie offen, sonst werden sie wieder verdeckt. Die Schaltfläche „Lösung“, deren Beschriftung Sie auf der Registerkarte „${libelle('Boutons')}“ festlegen, zeigt alle Paare. Dieses Format hat keine Schaltfläche „Beenden“. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'Memory (JMem)', 'JMem-Seite: paarweise aufgedeckte Karten', { classe: 'moyenne' })}
${h4('Steckbrief – Lernkarten (flash cards)', 'fiche-cartes')}
<p><strong>Wozu es dient:</strong> allein wiederholen, ohne Bewertung: Jede Karte zeigt ein linkes Element, die Lernenden überlegen sich die Antwort und drehen dann die Karte um. <strong>Vorbereitung:</strong> Geben Sie die Paare ein; setzen Sie auf Wunsch mit „${libelle('🔊 Insérer un son…')}“ vor jedes Wort einen Ton, damit die Lernenden die Aussprache hören. <strong>Was die Lernenden sehen:</strong> jeweils eine Karte, darunter die Abspielschaltfläche für den Ton der sichtbaren Seite. Sie drehen sie per Klick (oder mit der Leertaste) um und geben dann an, ob sie die Antwort wussten (✓) oder die Karte noch einmal sehen müssen (✗); eine Schaltfläche startet den Stapel von vorn. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>cartes.jmt</code>; die Töne dazu liegen im Ordner <code>sounds</code> der Beispiele; kopieren Sie diesen Ordner zusammen mit der Seite.</p>
${figure('page-cartes.png', 'Lernkarten', 'Lernkartenseite: eine Karte mit einem englischen Wort und ihrer Abspielschaltfläche', { classe: 'moyenne' })}
${h3('5.2 QQuiz – Fragen', 'qquiz')}
<p>In einem Quiz lassen sich die vier Fragetypen mischen. Klicken Sie auf „${libelle('+ Question')}“, um eine Frage hinzuzufügen, wählen Sie ihren Typ, schreiben Sie die Frage und fügen Sie mit „${libelle('+ Réponse')}“ die Antworten hinzu. Jede Antwort wird als richtig oder falsch markiert und kann ein eigenes Feedback haben, das die Lernenden lesen, nachdem sie diese Antwort gewählt haben. Das Feld „${libelle('Indice (clue)')}“ bleibt in der Arbeitsdatei: Die Lernenden sehen es nicht. Über das Feld „${libelle('Poids (points)')}“ bestimmen Sie, wie stark die Frage in die Punktzahl eingeht.</p>
${h4('Die vier Fragetypen')}
${tableau(['Typ', 'Was die Lernenden tun'], [
  [libelle('Choix multiple'), 'wählen eine von mehreren Antworten; das Feedback zur gewählten Antwort wird angezeigt'],
  [libelle('Réponse courte'), 'tippen ihre Antwort ein; alle richtigen Antworten, die Sie eingegeben haben, werden angenommen, und die Schaltfläche „Tipp“ kann den nächsten Buchstaben verraten'],
  [libelle('Hybride (courte puis choix multiple)'), 'tippen zuerst ihre Antwort ein; nach einigen Versuchen wird die Frage zur Multiple-Choice-Frage'],
  [libelle('Sélection multiple'), 'kreuzen alle richtigen Antworten an, und nur diese'],
])}
${figure('qquiz-editeur.png', 'Der QQuiz-Editor', 'QQuiz-Editor: eine Multiple-Choice-Frage und ihre Antworten', { capture: true })}
<p>Formulieren Sie das Feedback sorgfältig: Wer sich irrt, lernt mehr aus „Nein: <em>a dog</em> says <em>woof</em>.“ als aus einem bloßen „Falsch“. Das Beispiel <code>animaux.jqz</code> enthält je eine Frage jedes gängigen Typs, mit einem Feedback zu jeder Antwort.</p>
<p>Auf der Registerkarte „${libelle('Autres')}“ von „Konfigurieren“ können Sie Fragen und Antworten mischen, nur einen Teil der Fragen anzeigen, festlegen, ob bei Kurzantworten die Groß- und Kleinschreibung zählt, und eine Tastatur mit Sonderzeichen hinzufügen.</p>
${h3('5.3 QCloze – Lückentext', 'qcloze')}
<p>Tippen Sie Ihren Text ein oder fügen Sie ihn ein, markieren Sie ein Wort und klicken Sie auf „${libelle('Créer un trou')}“. Im Text wird eine Lücke als <code>[[Antwort|andere Antwort||Hinweis]]</code> geschrieben: Sie können sie auch direkt eintippen. Durch einen senkrechten Strich getrennte Antworten werden alle angenommen; was nach dem doppelten Strich folgt, ist der Hinweis. „${libelle('Retirer le trou')}“ setzt das Wort wieder in den Text.</p>
${figure('qcloze-editeur.png', 'Der QCloze-Editor', 'QCloze-Editor: ein Text mit drei Lücken', { capture: true })}
${h4('Die Seitenformate')}
${tableau(['Befehl im Menü Datei', 'Was die Lernenden tun'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'tippen das fehlende Wort in jede Lücke'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'klicken die falschen Wörter im Text an'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'klicken die falschen Wörter an und tippen dann die Verbesserung ein'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'wählen für jede Lücke das Wort aus einer Auswahlliste'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'klicken unter den im Text angebotenen Wörtern das richtige an'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'lesen einen Text, in dem manche Wörter beim Antippen erklärt werden'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'hören zu und schreiben ganze Sätze'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'ziehen die Wörter aus einer Wortliste in die Lücken'],
])}
<p>Die Registerkarte „${libelle('Autres')}“ von „Konfigurieren“ ergänzt diese Formate: „${libelle('Listes déroulantes au lieu de zones de saisie')}“, „${libelle('Respecter les majuscules')}“, „${libelle('Inclure la liste des mots à placer')}“ (eine Wortliste) oder die „${libelle('Taille minimale des zones de saisie')}“, damit die Länge eines Feldes die Antwort nicht verrät. Auf der Registerkarte „${libelle('Boutons')}“ setzt „${libelle('Inclure un bouton d\'aide pour chaque trou')}“ neben jede Lücke eine kleine Tipp-Schaltfläche.</p>
${figure('page-qcloze.png', 'QCloze mit Eingabefeldern', 'QCloze-Seite: ein Text mit auszufüllenden Feldern')}
${h4('Steckbrief – Fehlersuche (Find-it A)', 'fiche-fia')}
<p><strong>Wozu es dient:</strong> Fehler in einem Text aufspüren (Kongruenz, Verbformen, Rechtschreibung). <strong>Vorbereitung:</strong> Jede Lücke enthält zuerst das richtige Wort, dann das falsche als weitere Antwort: <code>[[has|have]]</code>. Die Seite zeigt das falsche Wort. <strong>Was die Lernenden sehen:</strong> einen fortlaufenden Text; sie klicken die Wörter an, die sie für falsch halten, und ein Zähler zeigt, wie viele Fehler noch zu finden sind. <strong>Benutzerdefinierte Zeichenketten:</strong> Zeichenkette 1 bestimmt die Anzeige nach dem Klick auf einen Fehler (<code>0</code> = die Verbesserung, <code>1</code> = das durchgestrichene Wort und danach die Verbesserung, <code>2</code> = das durchgestrichene Wort); Zeichenkette 2 ist der Text des Zählers (zum Beispiel <em>Mistakes left:</em>). <strong>Zum Ausprobieren:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'Fehlersuche (Find-it A)', 'Find-it-A-Seite: zwei gefundene Fehler, durchgestrichen und verbessert', { classe: 'moyenne' })}
${h4('Steckbrief – Fehlersuche mit Verbesserung (Find-it B)', 'fiche-fib')}
<p><strong>Wozu es dient:</strong> einen Schritt weiter als Find-it A: Die Lernenden müssen die Fehler auch verbessern. <strong>Vorbereitung:</strong> wie bei Find-it A (zuerst das richtige Wort, danach das falsche). <strong>Was die Lernenden sehen:</strong> Wenn sie ein falsches Wort anklicken, öffnet sich ein Feld, in das sie die Verbesserung tippen; die Seite prüft, was sie geschrieben haben. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>chasse-aux-erreurs.jcl</code>, mit diesem Format.</p>
${figure('page-fib.png', 'Fehlersuche mit Verbesserung (Find-it B)', 'Find-it-B-Seite: ein geöffnetes Verbesserungsfeld unter einem falschen Wort', { classe: 'moyenne' })}
${h4('Steckbrief – Auswahllisten im Text (JCdd)', 'fiche-jcdd')}
<p><strong>Wozu es dient:</strong> ein leichterer Lückentext, in dem die Lernenden auswählen statt zu schreiben. <strong>Vorbereitung:</strong> Geben Sie jeder Lücke ihre richtige Antwort und ihre falschen Antworten als weitere Antworten, das richtige Wort zuerst: <code>[[is|are|am]]</code>. Im Beispiel ist das Kästchen „${libelle('Inclure la liste des mots à placer')}“ auf der Registerkarte „${libelle('Autres')}“ angekreuzt: So bietet jede Liste ihre eigene Auswahl an. <strong>Was die Lernenden sehen:</strong> eine Auswahlliste an der Stelle jeder Lücke. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Auswahllisten im Text (JCdd)', 'JCdd-Seite: eine geöffnete Auswahlliste in einem Satz', { classe: 'moyenne' })}
${h4('Steckbrief – Auswahl im Text (das richtige Wort anklicken)', 'fiche-choix')}
<p><strong>Wozu es dient:</strong> zwischen zwei oder drei Formen wählen (<em>play</em> oder <em>plays</em>), ohne das Lesen zu unterbrechen. <strong>Vorbereitung:</strong> wie bei JCdd, das richtige Wort zuerst, dann die anderen. <strong>Was die Lernenden sehen:</strong> die angebotenen Wörter nebeneinander im Satz; sie klicken das richtige an. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Auswahl im Text', 'Seite mit Auswahl im Text: zwei angebotene Wörter in jedem Satz', { classe: 'moyenne' })}
${h4('Steckbrief – Glossar (JGloss)', 'fiche-jgloss')}
<p><strong>Wozu es dient:</strong> ein Lesetext mit Worterklärungen, ohne bewertete Übung. <strong>Vorbereitung:</strong> Machen Sie aus jedem zu erklärenden Wort eine Lücke und schreiben Sie die Erklärung als Hinweis: <code>[[referee||l'arbitre]]</code>. <strong>Was die Lernenden sehen:</strong> den ganzen Text, die erklärten Wörter fett und gepunktet unterstrichen; ein Klick auf eines davon öffnet eine Sprechblase mit seiner Erklärung. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'Glossar (JGloss)', 'JGloss-Seite: die Erklärung eines Wortes über dem Text', { classe: 'moyenne' })}
${h4('Steckbrief – Diktat', 'fiche-dictee')}
<p><strong>Wozu es dient:</strong> ein Diktat, das die Lernenden allein und in ihrem eigenen Tempo schreiben. <strong>Vorbereitung:</strong> Jede Lücke ist ein ganzer Satz; setzen Sie vor jede einen Ton („${libelle('🔊 Insérer un son…')}“), in dem der Satz vorgelesen wird. <strong>Was die Lernenden sehen:</strong> eine Abspielschaltfläche und ein Feld pro Satz; die Korrektur erfolgt Wort für Wort und zeigt die richtigen und die falschen Wörter. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>dictee.jcl</code>; die drei Töne dazu liegen im Ordner <code>sounds</code> der Beispiele.</p>
${figure('page-dictee.png', 'Diktat', 'Diktatseite: drei Abspielschaltflächen und ihre Felder', { classe: 'moyenne' })}
${attention('Achtung:', 'In einer Lücke zählt die Reihenfolge: Die erste Antwort ist die, die die Seite als richtig wertet (bei Find-it das richtige Wort). Prüfen Sie das, bevor Sie die Seite erstellen.')}
${h3('5.4 QMix – ordnen', 'qmix')}
<p>Schreiben Sie den Satz in „${libelle('Phrase à découper (facultatif)')}“ und klicken Sie auf „${libelle('Découper en mots')}“ oder „${libelle('Découper en lettres')}“, oder schreiben Sie direkt einen Teil pro Zeile in „${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}“. Ein Satzzeichen kann ein eigener Teil sein. Wenn mit denselben Teilen auch ein anderer Satz richtig ist, schreiben Sie ihn in „${libelle('Autres phrases acceptées (une par ligne, facultatif)')}“.</p>
<p>Auf der Registerkarte „${libelle('Boutons')}“ von „Konfigurieren“ können Sie eine Schaltfläche „Neu beginnen“ hinzufügen, die alle Teile wieder durcheinanderbringt, und eine Schaltfläche „Rückgängig“, die den zuletzt gesetzten Teil zurücknimmt.</p>
${figure('qmix-editeur.png', 'Der QMix-Editor', 'QMix-Editor: ein in sieben Teile zerlegter Satz', { capture: true })}
${figure('page-qmix.png', 'QMix: die Teile, die wieder geordnet werden', 'QMix-Seite: Wörter, die angeklickt werden, um den Satz wieder aufzubauen', { classe: 'moyenne' })}
${h4('Mehrere Sätze in derselben Übung')}
<p>„${libelle('+ Ajouter une phrase')}“ fügt derselben Übung einen weiteren Satz hinzu. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} zeigt sie dann nacheinander, mit Wörtern zum Anklicken, und vergibt am Ende eine Gesamtbewertung. Zum Ausprobieren: <code>trois-questions.jmx</code>.</p>
${h4('Steckbrief – Zeilen in die richtige Reihenfolge bringen', 'fiche-lignes')}
<p><strong>Wozu es dient:</strong> die Redebeiträge eines Dialogs, die Schritte eines Rezepts oder die Verse eines Gedichts wieder in die richtige Reihenfolge bringen. <strong>Vorbereitung:</strong> eine ganze Zeile pro Teil, in der richtigen Reihenfolge. <strong>Was die Lernenden sehen:</strong> die gemischten Zeilen untereinander, die sie in die richtige Reihenfolge schieben, bevor sie ihre Lösung prüfen. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>dialogue.jmx</code>, mit ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Zeilen in die richtige Reihenfolge bringen', 'Zeilenseite: die sechs Redebeiträge eines Dialogs, die geordnet werden', { classe: 'moyenne' })}
${h3('5.5 QCross – Kreuzworträtsel', 'qcross')}
${tableau(['Befehl im Menü Datei', 'Was die Lernenden tun'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'füllen das Gitter mithilfe der Definitionen aus, waagerecht und senkrecht'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'suchen die Wörter der Liste in einem Buchstabengitter'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'suchen die Wörter im Gitter allein anhand ihrer Definitionen'],
])}
<p>Es gibt zwei Wege, das Gitter aufzubauen.</p>
${h4('A. Das Gitter automatisch erzeugen')}
<p>Schreiben Sie in „${libelle('Mots à placer')}“ eine Zeile pro Wort: das Wort, ein Semikolon, dann seine Definition (<code>LION;The king of the animals.</code>). Klicken Sie auf „${libelle('Générer la grille automatiquement')}“: Das Programm setzt die Wörter so, dass sie sich kreuzen.</p>
${h4('B. Das Gitter von Hand füllen')}
<p>Stellen Sie die Anzahl der „${libelle('Lignes')}“ und „${libelle('Colonnes')}“ ein, klicken Sie auf „${libelle('Appliquer la taille')}“ und tippen Sie die Buchstaben direkt ins Gitter. Mit ${touche('Eingabe')} wechseln Sie die Schreibrichtung (waagerecht oder senkrecht). Schreiben Sie danach die „${libelle('Définitions')}“ zu jedem Wort. Mit „${libelle('Vider la grille')}“ fangen Sie mit einem leeren Gitter neu an.</p>
<p>Das Kästchen „${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}“ blendet Koordinaten am Rand des Gitters ein; das ist praktisch, wenn Sie im Unterricht oder auf einem Arbeitsblatt auf einzelne Felder verweisen. Auf der Registerkarte „${libelle('Autres')}“ von „Konfigurieren“ zeigt „${libelle('Inclure la liste des définitions')}“ alle Definitionen neben dem Gitter, und mit „${libelle('Navigation au clavier dans la grille')}“ können sich die Lernenden mit den Pfeiltasten im Gitter bewegen.</p>
${figure('qcross-editeur.png', 'Der QCross-Editor', 'QCross-Editor: ein Gitter mit sechs Tieren und ihren Definitionen', { capture: true })}
${figure('page-qcross.png', 'Das Kreuzworträtsel aus Sicht der Lernenden', 'QCross-Seite: ein auszufüllendes Gitter und seine Definitionen', { classe: 'moyenne' })}
${h4('Steckbrief – Suchrätsel', 'fiche-motsmeles')}
<p><strong>Wozu es dient:</strong> Wörter finden, die in einem Buchstabengitter versteckt sind. <strong>Vorbereitung:</strong> Geben Sie die Wörter und ihre Definitionen wie für ein Kreuzworträtsel ein und wählen Sie dann ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (die Lernenden sehen die Wortliste) oder ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (sie sehen nur die Definitionen, zum Beispiel französische Wörter, deren englische Entsprechung gesucht wird). Das Programm füllt das Gitter mit Zufallsbuchstaben auf. <strong>Was die Lernenden sehen:</strong> das Buchstabengitter und, je nach Format, die Wortliste oder die Definitionen; sie suchen jedes Wort im Gitter. <strong>Benutzerdefinierte Zeichenketten:</strong> keine. <strong>Zum Ausprobieren:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'Suchrätsel', 'Suchrätsel-Seite: ein Buchstabengitter mit den Definitionen daneben', { classe: 'moyenne' })}
${h3('5.6 QMap – Bild mit Zonen', 'qmm')}
<p>Klicken Sie auf „${libelle('🖼 Choisir l\'image…')}“ (eine Landkarte, eine Abbildung, ein Plan, ein Foto). Ziehen Sie dann mit der Maus Rechtecke auf dem Bild auf, eines pro Zone, und geben Sie jeder Zone in der Liste „${libelle('Zones et étiquettes')}“ ihr Etikett. Klicken Sie eine Zone an, um sie auszuwählen; verschieben Sie sie mit der Maus, oder ziehen Sie an ihrer Ecke, um sie zu vergrößern; ${touche('Entf')} entfernt die gewählte Zone. Über die Liste „${libelle('Affichage')}“ stellen Sie ein, wie groß das Bild auf dem Bildschirm erscheint.</p>
${tableau(['Modus', 'Was die Lernenden tun'], [
  [libelle('Glisser-déposer'), 'ziehen jedes Etikett auf die richtige Zone des Bildes'],
  [libelle('Clic sur les zones (hotspot)'), 'klicken die Zone an, die zu dem Etikett unter dem Bild passt'],
  [libelle('Taper les étiquettes (JCT)'), 'tippen das Etikett jeder nummerierten Zone in die Felder unter dem Bild'],
])}
${figure('qmm-editeur.png', 'Der QMap-Editor', 'QMap-Editor: das Bild einer Kartoffel mit zwei Zonen', { capture: true })}
${figure('page-qmm.png', 'QMap: die Etiketten, die auf das Bild gesetzt werden', 'QMap-Seite: zwei Etiketten, die auf das Bild gezogen werden', { classe: 'moyenne' })}
<p>QMap verwendet im Fenster „Konfigurieren“ die Einstellungen von QMatch. Auf der Registerkarte „${libelle('Personnalisé')}“ regelt Zeichenkette 1 die Transparenz der Zonen, Zeichenkette 2 die Textgröße der Etiketten (zum Beispiel <code>1em</code>) und Zeichenkette 3 das automatische Hervorheben richtiger Antworten (<code>1</code> = ja, <code>0</code> = nein).</p>
<p>Zum Ausprobieren: <code>carte-hotspot.jmt</code> (Zonen anklicken) und <code>carte-jct.jmt</code> (Etiketten eintippen). Sie verwenden das Bild <code>pomme-de-terre.png</code>, das im selben Ordner mitgeliefert wird.</p>
${attention('Achtung:', 'Beim Erstellen der Seite wird das Bild in denselben Ordner wie die Seite kopiert. Wenn Sie die Seite verschieben, verschieben Sie das Bild mit.')}
${h3('5.7 QLine – Zeitleiste', 'timeline')}
<p>Klicken Sie unter „${libelle('Événements, dans l\'ordre chronologique')}“ auf „${libelle('+ Ajouter un événement')}“ und geben Sie jedem Ereignis ein Datum (<em>1969</em>, <em>July 1969</em> …), den Text seiner Karte und auf Wunsch ein Bild und einen Ton.</p>
${tableau(['Befehl im Menü Datei', 'Was die Lernenden tun'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'gehen die Zeitleiste durch, die Ereignisse in zeitlicher Reihenfolge'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'bringen die gemischten Karten wieder in die zeitliche Reihenfolge'],
])}
<p>Schreiben Sie die Datumsangaben so, wie sie erscheinen sollen; ordnen Sie die Ereignisse im Editor chronologisch, denn genau diese Reihenfolge prüft die Seite. Eine Zeitleiste eignet sich auch für ein Arbeitsblatt, auf dem die Karten in die richtige Reihenfolge gebracht werden.</p>
${h3('5.8 QSpeak – laut nachsprechen', 'qspeak')}
<p>Schreiben Sie in „${libelle('Mots ou phrases à répéter (un par ligne)')}“, was die Lernenden sagen sollen. Auf der Seite hört jede Schülerin und jeder Schüler das Wort oder den Satz und spricht es ins Mikrofon nach; die Seite vergleicht das Gehörte mit dem erwarteten Text. Die Aufnahme bleibt auf dem Gerät der Lernenden: Nichts wird ins Internet gesendet. Hat der Browser der Lernenden keine Stimme zum Vorlesen der Sätze, sagt die Seite das und zeigt jeden Satz, auch einen verborgenen.</p>
${figure('qspeak-editeur.png', 'Der QSpeak-Editor', 'QSpeak-Editor: fünf Sätze zum Nachsprechen', { capture: true })}
${tableau(['Einstellung', 'Möglichkeiten'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} oder ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'die Zahl der Versuche, bevor es mit dem nächsten Element weitergeht'],
  [libelle('Réussite à partir de :'), 'der Anteil der Wörter, die erkannt werden müssen: 100, 85, 70 oder 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} oder ${libelle('caché, puis montré après des échecs')} (automatisch oder mit einer Schaltfläche „Hint“)`],
  [libelle('Envoyer le score à la fin :'), 'nein, oder ja, an die Adresse eines Skripts, das die Punktzahl empfängt'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')} oder ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'Die Einstellungen von QSpeak', 'Einstellungen von QSpeak: Strenge, Versuche, angezeigter Text und Engine', { capture: true, classe: 'moyenne' })}
<p>Wählen Sie kurze Sätze und gut unterscheidbare Wörter: Die Erkennung ist dann zuverlässiger, und die Lernenden können sich auf die Aussprache konzentrieren. Die Stufe „normal“ passt für die meisten Klassen; „streng“ eignet sich für Fortgeschrittene, „nachsichtig“ für Anfänger und jüngere Kinder. Der Vergleich beachtet weder Akzente noch Buchstaben wie œ, æ oder ß („encyclopædia“ als „encyclopaedia“ gehört ist richtig), und eine in Worten gesprochene Zahl gilt so viel wie ihre Ziffern („twelve thousand“ für 12,000).</p>
<p>Wird die Engine neben die Seite kopiert, entsteht neben ihr ein Ordner <code>oral</code> (etwa 63 MB): Laden Sie ihn zusammen mit der Übung auf Ihre Website hoch – pro Übungsordner nur einmal. Zum Ausprobieren: <code>repeter.jsk</code>.</p>
${attention('Veröffentlichen Sie die Seite auf einer Website.', 'Die QSpeak-Seite muss von einer Website über https geöffnet werden: Ein Doppelklick auf die Datei genügt nicht, denn dann verweigern die Browser den Zugriff auf das Mikrofon und das Laden der Engine.')}
${attention('Keine Engine in dieser Ausgabe.', 'Das Spracherkennungsmodell wird mit dieser Linux-Ausgabe nicht mitgeliefert. Ohne das Modell dient die erstellte QSpeak-Seite dem Hören: Jeder Satz lässt sich anhören, die Lernenden kommen bis zum Ende, und die Seite sagt, dass das Sprechtraining auf ihr nicht verfügbar ist. Wer das Programm baut, kann das Modell hinzufügen (siehe die README-Datei im Quellcode). Im Editor sind die Einstellungen, die nur dem Sprechen dienen (Strenge, Versuche, Bestehensgrenze, Fehlversuche vor dem Anzeigen des Textes, Senden der Punktzahl), dann ausgegraut.')}
${h3('5.9 The Kozt – mehrere Übungen zu einer Einheit zusammenfassen', 'kozt')}
<p>The Kozt fasst mehrere bereits gespeicherte Übungen zu einer <strong>Einheit</strong> zusammen: eine Inhaltsseite, die zu jeder Übung führt, eine Schaltfläche „Weiter“ in jeder Übung und auf Wunsch die Erfassung der Ergebnisse. Klicken Sie auf „${libelle('+ Ajouter des exercices…')}“ und wählen Sie Dateien vom Typ <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> oder <code>.jtl</code>. „${libelle('Monter')}“ und „${libelle('Descendre')}“ legen ihre Reihenfolge fest; die Spalte „${libelle('Titre affiché')}“ ersetzt, wenn Sie sie ausfüllen, den Titel der Übung.</p>
${figure('kozt-ecran.png', 'Das Fenster von The Kozt', 'Fenster von The Kozt mit drei Übungen in ihrer Reihenfolge', { capture: true })}
${attention('Ein einziger Ordner.', 'Jede Übung muss im Ordner der Einheit oder in einem seiner Unterordner liegen: Die Seite jeder Übung wird zusammen mit ihren Bildern und Tönen in denselben Ordner wie die Übung geschrieben. Eine Übung, die anderswo liegt, wird abgelehnt.')}
${tableau(['Einstellung der Einheit', 'Wirkung'], [
  [libelle('Nom du sommaire :'), 'der Name der Inhaltsseite, zum Beispiel <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'jede Übungsseite führt zur nächsten Übung'],
  [libelle('Mêmes réglages pour tous les exercices'), 'alle Seiten werden mit denselben Seiteneinstellungen erstellt; ohne dieses Kästchen behält jede Übung ihre eigenen'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} oder ${libelle('Aucun suivi')}; die Erfassung bleibt im Browser der Lernenden, nichts wird gesendet`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} oder ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'gibt die Schaltfläche ↺ der Inhaltsseite frei, mit der die Erfassung gelöscht wird'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'sendet die Übersicht an die Adresse des Versandskripts, die Sie angeben'],
  [libelle('Messages vus par l\'élève'), 'die Texte der Inhaltsseite, die sich mit einem Klick in die Sprache der Lernenden übersetzen lassen'],
])}
${figure('kozt-reglages.png', 'Die Einstellungen der Einheit', 'Einstellungen der Einheit: Inhaltsseite, Erfassung, Versuche, Lehrer-Code', { capture: true, classe: 'moyenne' })}
${attention('Der Lehrer-Code ist kein Passwort.', 'Er steht nie im Klartext in der Seite, wohl aber sein Fingerabdruck, und neugierige Lernende können ihn herausfinden: Er dient der Bequemlichkeit, nicht dem Schutz. Verwenden Sie dafür kein echtes Passwort. Wählen Sie einen Code mit mindestens 10 Zeichen: Ein kürzerer ist in weniger als einer Sekunde gefunden, und das Fenster weist Sie darauf hin.')}
<p>Mit der Erfassung merkt sich der Browser jeder Schülerin und jedes Schülers die erledigten Übungen und, je nach Ihrer Wahl, die Note. Mit „${libelle('Illimités (meilleure note)')}“ können die Lernenden eine Übung wiederholen, und die Inhaltsseite behält die beste Note; mit „${libelle('Un seul essai')}“ lässt sich eine bereits begonnene Übung nicht noch einmal bearbeiten. Da die Erfassung im Browser bleibt, folgt sie den Lernenden nicht von einem Gerät zum anderen: Um die Ergebnisse einzusammeln, nutzen Sie den E-Mail-Versand der Übersicht oder ein SCORM-Paket. Diese Erfassung ist kein Nachweis: Die Lernenden oder eine andere Seite derselben Website können sie im Browser ändern.</p>
<p>${menu('Fichier', 'Créer l\'unité')} erstellt die Inhaltsseite und die Seiten der Übungen. Die Inhaltsseite zeigt den Lernenden die erledigten Übungen und, je nach gewählter Erfassung, ihre Note.</p>
${galerie(
  figure('kozt-sommaire.png', 'Die Inhaltsseite', 'Inhaltsseite einer Einheit mit drei Übungen'),
  figure('kozt-exercice.png', 'Eine Übung der Einheit', 'Übung einer Einheit mit der Schaltfläche Weiter'),
)}
<p>Gibt es bereits Seiten mit den Namen, die geschrieben werden sollen, zeigt The Kozt sie Ihnen, bevor es weitermacht: Sie können sie ersetzen, die Einheit in einem neuen Ordner erstellen oder abbrechen.</p>
${figure('kozt-pages-existantes.png', 'Seiten sind bereits vorhanden', 'Fenster mit den bereits vorhandenen Seiten und seinen drei Möglichkeiten', { capture: true, classe: 'petite' })}
<p>The Kozt öffnet auch die Einheiten von Masher, dem Zusammenstellungsmodul von Hot Potatoes (<code>.jms</code>): Speichern Sie sie anschließend als <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} verpackt die ganze Einheit in ein SCORM-Paket für eine Plattform wie Moodle. Zum Ausprobieren: <code>unite-exemple.qbu</code>; seine drei Übungen liegen im selben Ordner.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Das Menü „Einfügen“: Links, Bilder, Töne, Videos',
      corps: `<p>Setzen Sie den Cursor in ein Feld der Übung (eine Frage, eine Antwort, den Text eines QCloze …) und wählen Sie dann einen Befehl aus dem Menü ${menu('Insérer')}. Der Befehl fügt an dieser Stelle den Code des Elements ein; auf der Seite der Lernenden erscheint dann das Element selbst.</p>
${figure('menu-inserer.png', 'Das Menü Einfügen', 'Geöffnetes Menü Einfügen mit seinen Befehlen', { capture: true, classe: 'petite' })}
${tableau(['Befehl', 'Was er einfügt'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, 'einen Link zu einer Webadresse (<code>https://…</code>) oder zu einer mit „Durchsuchen…“ gewählten Datei, zum Beispiel einer anderen Übung; der Link kann sich in einem neuen Fenster öffnen'],
  [menu('Insérer', 'Image…'), 'ein Bild von Ihrem Computer oder von einer Webadresse, mit seinem Alternativtext und auf Wunsch seiner Breite in Pixeln'],
  [menu('Insérer', 'Son…'), 'eine Schaltfläche, die eine Tondatei abspielt (mp3, ogg oder wav)'],
  [menu('Insérer', 'Vidéo…'), 'ein YouTube-Video (fügen Sie seine Adresse ein) oder eine <code>.mp4</code>-Videodatei'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `die Formatierung des markierten Textes (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'einen Zeilenumbruch im Text der Lernenden'],
  [menu('Insérer', 'Caractères spéciaux'), 'einen Buchstaben mit Akzent oder ein Zeichen, das auf der Tastatur fehlt (Französisch; Spanisch, Portugiesisch, Italienisch; Deutsch; Satzzeichen und Symbole)'],
])}
${figure('inserer-lien.png', 'Das Fenster „Link einfügen“', 'Fenster Link einfügen mit der Adresse und dem angezeigten Text', { capture: true, classe: 'moyenne' })}
<p>Wenn Sie eine Datei auf Ihrem Computer wählen, kopiert das Programm sie (beim Speichern und beim Erstellen der Seite) in einen Ordner neben der Übung, der sich nach der Art der Datei richtet: <code>images</code> für Bilder, <code>sounds</code> für Töne, <code>videos</code> für Videos. Der Text der Übung verweist mit einer relativen Adresse auf diese Datei (<code>sounds/red.mp3</code>): Die Seite findet sie, solange der Ordner neben ihr bleibt. Ist ein Ton oder Bild, auf das die Übung verweist, nicht mehr an seinem Platz (verschoben oder gelöscht), werden Seite, SCORM-Paket, Arbeitsblatt oder Einheit trotzdem erstellt, und eine Meldung nennt jede nicht gefundene Datei und den Ort, an dem sie erwartet wurde: Legen Sie sie dorthin zurück oder wählen Sie sie erneut, und erstellen Sie dann alles neu.</p>
${attention('Abgelehnte Adressen.', 'Ein Link kann nur zu einer Adresse mit <code>http://</code>, <code>https://</code> oder <code>file://</code> führen oder zu einer Datei im Ordner der Übung. Jede andere Adresse wird mit einer Meldung abgelehnt, damit die Seite der Lernenden nichts Unerwartetes startet.')}
${h3('Töne')}
<p>Die Schaltfläche „${libelle('🔊 Insérer un son…')}“ der Editoren und der Befehl ${menu('Insérer', 'Son…')} bewirken dasselbe. Verwenden Sie am besten MP3: Dieses Format spielen alle Browser ab. Auf der Seite klicken die Lernenden auf die Abspielschaltfläche, um den Ton zu hören, so oft sie wollen; während der Ton läuft, zeigt die Schaltfläche das Pausenzeichen, und ein weiterer Klick hält ihn an. Ein Bildschirmleser nennt sie „Ton abspielen“, dann „Pause“, in der Sprache der Texte der Seite. Die Beispiele <code>cartes.jmt</code> und <code>dictee.jcl</code> enthalten Töne vor Wörtern und Sätzen.</p>
${astuce('Tipp:', 'Kurze, kleine Tondateien laden schnell, auch auf dem Smartphone. Nehmen Sie sie in Mono auf: Eine Stimme braucht kein Stereo.')}
${h3('Videos')}
<p>Für ein YouTube-Video fügen Sie einfach seine Adresse ein: Das Programm erkennt sie („${libelle('Vidéo YouTube reconnue')}“), und die Seite zeigt das Video in einem Player. Ein YouTube-Video braucht eine Internetverbindung, während die Lernenden es ansehen. Eine <code>.mp4</code>-Datei von Ihrem Computer wird in den Ordner <code>videos</code> kopiert und funktioniert ohne Verbindung.</p>
<p>Videodateien sind groß: Prüfen Sie, ob die Plattform oder Website, auf der Sie veröffentlichen, so große Dateien annimmt.</p>
${h3('Ohne Ordner: alles neben der Seite', 'medias-a-cote')}
<p>Manche Websites und Upload-Formulare nehmen keine Unterordner an. Kreuzen Sie in diesem Fall auf der Registerkarte „${libelle('Autres')}“ von „Konfigurieren“ das Kästchen <em>${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}</em> an. Die Dateien, die Sie danach einfügen, werden direkt neben die Seite kopiert, und der Text verweist nur noch über den Dateinamen auf sie.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. Das Fenster „Konfigurieren“',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) oder die Schaltfläche „${libelle('Configurer...')}“ öffnet die Einstellungen für die Seite der Lernenden: Texte, Schaltflächen und Aussehen. Die Einstellungen sind auf acht Registerkarten verteilt; die Schaltfläche „${libelle('? Aide')}“ erklärt die geöffnete Registerkarte. ${touche('Esc')} oder „✕“ schließt das Fenster, ohne etwas zu übernehmen.</p>
${tableau(['Registerkarte', 'Was sie einstellt'], [
  [libelle('Titres/Consignes'), 'den Untertitel der Übung und die Aufgabenstellung, die oben auf der Seite stehen'],
  [libelle('Messages'), 'die Texte, die die Lernenden während der Übung sehen: richtige oder falsche Antwort, Punktzahl, abgelaufene Zeit, Zeichen für richtige und falsche Antworten'],
  [libelle('Boutons'), 'die Beschriftungen der Schaltflächen, die optionalen Schaltflächen („Tipp“, „Beenden“ …) und die Schaltflächen für den Wechsel zwischen Übungen'],
  [libelle('Apparence'), 'den Stil der Seite, die Schrift, die Textgröße, die Farben und das Hintergrundbild'],
  [libelle('Minuteur'), 'einen Countdown: Wenn die Zeit abgelaufen ist, wird die Arbeit bewertet und die Übung gesperrt'],
  [libelle('Autres'), 'die Einstellungen der einzelnen Werkzeuge (Fragen mischen, ihre Zahl begrenzen, Groß- und Kleinschreibung beachten …), den Lesetext und die Ablage der Medien'],
  [libelle('Personnalisé'), 'die drei benutzerdefinierten Zeichenketten der besonderen Formate (siehe ihre Steckbriefe in Kapitel 5) und Code, der in den <code>&lt;head&gt;</code>-Bereich der Seite eingefügt wird'],
  [libelle('CGI'), 'den Versand der Ergebnisse per E-Mail mit einem FormMail-Skript und die SCORM-1.2-Erfassung der Seite'],
])}
${figure('config-titresconsignes.png', 'Die Registerkarte „Titel/Aufgabenstellung“', 'Fenster Konfigurieren mit geöffneter Registerkarte Titel/Aufgabenstellung', { capture: true })}
<p>Zu zwei Registerkarten noch ein paar Worte mehr. Kreuzen Sie auf der Registerkarte „${libelle('Minuteur')}“ das Kästchen „${libelle('Inclure un minuteur')}“ an und legen Sie die „${libelle('Durée')}“ fest: Die Lernenden sehen die verbleibende Zeit, und die Übung wird bewertet und gesperrt, wenn sie abgelaufen ist. Auf der Registerkarte „${libelle('Autres')}“ fügt „${libelle('Afficher un texte de lecture')}“ der Seite einen Lesetext (mit Titel) hinzu, zum Beispiel den Artikel, um den es in den Fragen geht. Die Registerkarte „${libelle('CGI')}“ dient dazu, die Ergebnisse per E-Mail über ein auf einem Server installiertes FormMail-Skript zu erhalten; für diese Funktion gibt es keine technische Unterstützung.</p>
${h3('Stil und Farben wählen', 'apparence')}
<p>Auf der Registerkarte „${libelle('Apparence')}“ wählen Sie in der oberen Liste den Stil der Seite (siehe Kapitel 8). Manche Stile bringen eine eigene Farbpalette mit: Das Programm übernimmt sie sofort, und die Schaltfläche „${libelle('Remettre mes couleurs')}“ gibt Ihnen Ihre eigenen Farben zurück. Eine Vorschau im Fenster zeigt das Ergebnis, während Sie Änderungen vornehmen; bei Stilen mit dunklem Modus zeigt „${libelle('Voir en mode sombre')}“ auch diesen.</p>
<p>Jede Farbe wählen Sie mit der Pipette oder tippen sie als Hexadezimalcode ein (<code>#RRGGBB</code>), den alle Browser verstehen. Wird ein Text auf seinem Hintergrund schwer lesbar, warnt Sie das Fenster: „${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}“, gefolgt von den betroffenen Texten.</p>
${figure('config-apparence.png', 'Die Registerkarte „Aussehen“ und ihre Vorschau', 'Registerkarte Aussehen mit der Liste der Stile, den Farben und der Vorschau', { capture: true })}
${astuce('Tipp:', 'Ein guter Kontrast hilft allen Lernenden, besonders denen, die auf einem schlechten Bildschirm oder in der Sonne lesen. Beachten Sie die Kontrastwarnungen.')}
${h3('Mehrere Übungen verketten')}
<p>Kreuzen Sie auf der Registerkarte „${libelle('Boutons')}“ das Kästchen <em>${libelle('Inclure le bouton « Exercice suivant »')}</em> an und geben Sie die „${libelle('Adresse de l\'exercice suivant')}“ an; mit „${libelle('Parcourir…')}“ wählen Sie die <code>.htm</code>-Seite auf Ihrem Computer aus. Ebenso fügt <em>${libelle('Inclure le bouton « Sommaire »')}</em> eine Schaltfläche ein, die zu einer Inhaltsseite führt, und <em>${libelle('Inclure le bouton « Retour »')}</em> eine, die zur vorigen Seite zurückführt.</p>
${attention('Relative Adressen.', 'Schreiben Sie die Adresse der nächsten Übung relativ zum Ordner der Seite (<code>uebung2.htm</code>, <code>../thema2/uebung1.htm</code>), nie mit dem vollständigen Pfad auf Ihrem Computer: Auf der Website oder auf dem Computer der Lernenden gibt es diesen Pfad nicht. Bei einer ganzen Übungsreihe nimmt Ihnen The Kozt diese Arbeit ab (Abschnitt 5.9).')}
${figure('config-boutons.png', 'Die Registerkarte „Schaltflächen“: der Wechsel zwischen Übungen', 'Registerkarte Schaltflächen mit den Kästchen für nächste Übung, Inhaltsseite und Zurück', { capture: true })}
${h3('Die Schaltflächen unten')}
<ul>
<li><strong>„${libelle('📂 Charger')}“</strong> lädt die Einstellungen aus einer <code>.cfg</code>-Datei, die Sie zuvor gespeichert haben.</li>
<li><strong>„${libelle('💾 Enregistrer')}“</strong> übernimmt diese Einstellungen als Standard: Ihre nächsten Übungen mit diesem Werkzeug übernehmen sie. Sie werden in die Datei <code>virudiv8.cfg</code> Ihres Einstellungsordners (<code>~/.config/Quillamberton</code>) geschrieben.</li>
<li><strong>„${libelle('💾 Enregistrer sous')}“</strong> tut dasselbe und schreibt zusätzlich eine Kopie in eine <code>.cfg</code>-Datei Ihrer Wahl, zum Beispiel einen Satz Einstellungen pro Klasse, den Sie später wieder laden.</li>
<li><strong>„${libelle('? Aide')}“</strong> erklärt die geöffnete Registerkarte; <strong>„${libelle('OK')}“</strong> übernimmt die Einstellungen in die Übung und schließt das Fenster.</li>
</ul>
<p>Der Fenstertitel nennt die verwendete Konfigurationsdatei. Die mit „${libelle('OK')}“ übernommenen Einstellungen gehören zur Übung: Sie werden mit ihrer Arbeitsdatei gespeichert.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Was die Lernenden sehen',
      corps: `<p>Die Seite der Lernenden öffnet sich in jedem aktuellen Browser und passt sich der Bildschirmgröße an, vom Smartphone bis zum interaktiven Whiteboard. Sie sendet nichts ins Internet, es sei denn, Sie haben einen Versand der Ergebnisse eingerichtet. Die Seite zeigt den Titel, die Aufgabenstellung und die Übung. Die Lernenden antworten und klicken dann auf „Prüfen“: Die Seite markiert richtige und falsche Antworten und zeigt ein Feedback und die Punktzahl. Je nach Ihren Einstellungen helfen weitere Schaltflächen den Lernenden weiter oder leiten sie an.</p>
${figure('page-qquiz.png', 'Eine QQuiz-Seite aus Sicht der Lernenden', 'QQuiz-Seite: eine Multiple-Choice-Frage und das Feedback zur Antwort')}
${tableau(['Element der Seite', 'Was es tut'], [
  ['Prüfen', 'korrigiert die gegebenen Antworten und zeigt die Punktzahl'],
  ['Tipp', 'gibt eine Hilfe: den nächsten Buchstaben einer Kurzantwort, den Hinweis zu einer Lücke'],
  ['Beenden', 'speichert die Note, auch wenn nicht alles erledigt ist; eine Warnung, die Sie auf der Registerkarte „Meldungen“ formulieren, bittet die Lernenden zuerst um Bestätigung'],
  ['Zeitgeber', 'zeigt die verbleibende Zeit; am Ende wird die Arbeit bewertet und gesperrt'],
  ['Navigation', 'die Schaltflächen für die nächste Übung, die Inhaltsseite und den Weg zurück, wenn Sie sie eingefügt haben'],
  ['Mond / Sonne', 'wechselt zwischen hellem und dunklem Modus, bei Stilen, die einen dunklen Modus haben'],
])}
<p>Die Texte dieser Schaltflächen und der Meldungen (richtige Antwort, Text der Punktzahl, Meldung bei abgelaufener Zeit …) ändern Sie auf den Registerkarten „${libelle('Messages')}“ und „${libelle('Boutons')}“ von „Konfigurieren“: Schreiben Sie sie in der Sprache und im Ton, die zu Ihren Schülerinnen und Schülern passen.</p>
${astuce('Tipp:', 'Probieren Sie die Seite immer selbst so aus, wie es Ihre Lernenden tun werden, bevor Sie sie weitergeben: Machen Sie absichtlich ein paar Fehler und prüfen Sie, ob das Feedback weiterhilft.')}
${h3('Die Seitenstile', 'styles')}
<p>Den Stil wählen Sie für jede Übung einzeln auf der Registerkarte „${libelle('Apparence')}“ von „Konfigurieren“; speichern Sie ihn als Standardeinstellung, um ihn auf Ihre nächsten Übungen anzuwenden. Die Bilder unten zeigen dieselbe Übung in den sieben Stilen; nur Layout und Farben ändern sich.</p>
${tableau(['Stil', 'Aussehen', 'Dunkler Modus'], [
  ['Kacheln', 'Karten und große Schaltflächen; der Standardstil', 'ja'],
  ['Quillamberton', 'helle Karten und Terrakottafarbe', 'ja'],
  ['Verspielt', 'große Schrift, kräftige Farben, für die Jüngsten', 'ja'],
  ['Schlicht', 'eine Antwort pro Zeile, größer', 'ja'],
  ['Karten', 'schlicht, auf Karten', 'ja'],
  ['Farbquiz', 'feste, kräftige Farben', 'nein'],
  ['Klassisch', 'die ursprüngliche Darstellung von Hot Potatoes', 'nein'],
])}
${galerie(
  figure('style-tuiles.png', 'Kacheln', 'Übung im Stil Kacheln'),
  figure('style-quillamberton.png', 'Quillamberton', 'Übung im Stil Quillamberton'),
  figure('style-ludique.png', 'Verspielt', 'Übung im Stil Verspielt'),
  figure('style-sobre.png', 'Schlicht', 'Übung im Stil Schlicht'),
  figure('style-cartes.png', 'Karten', 'Übung im Stil Karten'),
  figure('style-quiz-couleurs.png', 'Farbquiz', 'Übung im Stil Farbquiz'),
  figure('style-classique.png', 'Klassisch', 'Übung im Stil Klassisch'),
  figure('style-ludique-sombre.png', 'Verspielt, im dunklen Modus', 'Übung im Stil Verspielt im dunklen Modus'),
)}
<p>Bei den Stilen mit dunklem Modus können die Lernenden mit der Mond-/Sonnen-Schaltfläche der Seite zwischen hellem und dunklem Modus wechseln.</p>
${h3('Die Sprache der Lernenden', 'langue-eleves')}
<p>Die Schaltflächen und Meldungen der Seite („Check“, „Your score is…“) stellen Sie auf den Registerkarten von „Konfigurieren“ ein. Um sie alle auf einmal in eine andere Sprache umzustellen, wählen Sie diese in der Liste „${libelle('Langue des élèves')}“ in der Kopfleiste des Editors (oder im Fenster „Konfigurieren“): Das Programm ersetzt die Texte, die die Lernenden sehen (Schaltflächen, Meldungen, Aufgabenstellung), durch die Texte in dieser Sprache, ohne Ihre Farben oder Adressen anzutasten. Prüfen Sie sie auf den Registerkarten und klicken Sie dann auf „${libelle('OK')}“. Um sie für Ihre nächsten Übungen zu behalten, klicken Sie außerdem auf „${libelle('💾 Enregistrer')}“.</p>
<p>Die Sprache der Programmoberfläche und die Sprache der Lernenden sind unabhängig voneinander: Wenn Sie die eine ändern, bleibt die andere, wie sie ist.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Drucken und exportieren (Arbeitsblatt)',
      corps: `<p>Der Befehl „${libelle('Fiche papier')}“ unter „${libelle('Autres actions')}“ (der Schaltfläche „⋯“ der Werkzeugleiste) macht aus der geöffneten Übung ein Dokument zum Drucken oder Projizieren. Es gibt ihn in allen Editoren außer QSpeak. Wählen Sie die Optionen, sehen Sie sich die „${libelle('Aperçu')}“ an und klicken Sie dann auf „${libelle('Créer la fiche')}“.</p>
${tableau(['Format', 'Ergebnis'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'das Arbeitsblatt öffnet sich in Ihrem Browser; drucken Sie es oder speichern Sie es aus dem Druckfenster als PDF'],
  [libelle('Document LibreOffice (.odt)'), 'ein Dokument, das Sie in LibreOffice Writer oder einer anderen Textverarbeitung nachbearbeiten können'],
  [libelle('Diaporama (.odp)'), 'eine Präsentation zum Projizieren im Unterricht'],
  [libelle('Markdown (.md)'), 'ein strukturierter Text für eine Website oder Ihre Notizen'],
  [libelle('Texte (.txt)'), 'der reine Text der Übung'],
])}
${tableau(['Option', 'Möglichkeiten'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} oder ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'fügt oben auf dem Arbeitsblatt Zeilen für Name, Klasse und Datum hinzu'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} oder ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} oder ${libelle('Deux (A/B)')}: Version B enthält dieselben Fragen in anderer Reihenfolge, für zwei Tischnachbarn`],
  [libelle('Version dys'), 'größere Abstände, angenehmer für Lernende mit Legasthenie'],
  [libelle('Réponses QCM :'), `in QQuiz die Zahl der Antworten pro Zeile: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} oder automatisch`],
])}
<p>In QCloze druckt das Kästchen „${libelle('Banque de mots (réponses mélangées)')}“ die Liste der einzusetzenden Wörter. In QMatch zeigt das Arbeitsblatt die beiden Spalten, die rechte gemischt, damit die Lernenden die Paare verbinden oder nummerieren. Das Programm schlägt vor, das Arbeitsblatt unter dem Namen der Übung mit dem Zusatz <code>-papier</code> zu speichern; die Statusleiste bestätigt „${libelle('Fiche créée')}“.</p>
<p><strong>SCORM-Pakete.</strong> Die Schaltfläche „${libelle('📦 SCORM (.zip)…')}“ exportiert die Übung als SCORM-Paket, das Sie unverändert in Moodle oder eine andere Lernplattform (LMS) hochladen: Wählen Sie die „${libelle('Version SCORM :')}“ (${libelle('SCORM 1.2')} oder ${libelle('SCORM 2004 (4th Edition)')}), die Ihre Plattform annimmt. Die Note der Lernenden landet dann in der Bewertungsübersicht der Plattform. Für eine ganze Einheit verwenden Sie ${menu('Fichier', 'Paquet SCORM...')} in The Kozt.</p>
${astuce('Tipp:', 'Wählen Sie im Zweifel SCORM 1.2: Diese Version wird von den meisten Plattformen angenommen.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Mit KI ausfüllen',
      corps: `<p>Die Schaltfläche „${libelle('Remplir avec l’IA')}“ hilft Ihnen, eine Übung zu einem Thema auszufüllen: Sie erstellt eine Anfrage (einen <em>Prompt</em>), die zum geöffneten Werkzeug passt, und fügt dann die Antwort der KI in die Übung ein. Geben Sie „${libelle('Thème / consigne')}“, „${libelle('Niveau')}“ und „${libelle('Nombre d’éléments')}“ an; Sie können auch einen Ausgangstext einfügen, auf dessen Grundlage die Übung erstellt wird.</p>
<p>Zwei Arbeitsweisen stehen in der Liste „${libelle('Mode')}“ zur Wahl:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: Klicken Sie auf „${libelle('Fabriquer le prompt')}“, kopieren Sie den Prompt in den KI-Assistenten Ihrer Wahl und fügen Sie dessen Antwort in das vorgesehene Feld ein. Das Programm stellt dabei keinerlei Verbindung her.</li>
<li><strong>Direkter Aufruf</strong>: Wählen Sie einen Dienst, richten Sie ihn einmal mit „${libelle('⚙ Réglages…')}“ ein, und das Programm ruft ihn selbst auf.</li>
</ul>
${tableau(['Dienst', 'Was Sie brauchen'], [
  [libelle('Ollama (local)'), 'Ollama, auf Ihrem Computer installiert, mit mindestens einem Modell; nichts verlässt Ihren Computer, und es ist kein Schlüssel nötig'],
  [libelle('Albert (API du portail)'), 'einen Schlüssel, den Sie auf dem Albert-Portal beantragen, das dem französischen öffentlichen Dienst vorbehalten ist'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'einen persönlichen Schlüssel, den Sie auf der Website des Dienstes erstellen; die Nutzung kann kostenpflichtig sein und geht auf Ihre Rechnung'],
  [libelle('Autre service (adresse à saisir)'), 'einen Dienst, der dasselbe Format wie OpenAI annimmt: seine Adresse, Ihren Schlüssel und den Namen des Modells'],
])}
<p>Das Programm prüft die Antwort, bevor es sie einfügt: Eine fehlerhaft aufgebaute Antwort wird mit einer Meldung abgelehnt, die den Grund nennt. Enthält die Übung schon Inhalt, fragt es vor dem Ersetzen nach. Sie können auch mehrere Übungen auf einmal anfordern (1 bis 5): Sie werden dann in neuen Dateien im Ordner der geöffneten Übung gespeichert; diese selbst bleibt unverändert. Die Liste „${libelle('Rejouer une demande précédente')}“ bewahrt Ihre letzten 10 Anfragen auf.</p>
${attention('Ihr Schlüssel.', 'Der Schlüssel eines Dienstes wird im Schlüsselbund Ihrer Sitzung auf diesem Computer aufbewahrt. Ist kein Schlüsselbund verfügbar, wird er in der Datei <code>ia.json</code> Ihres Einstellungsordners gespeichert, die nur Sie lesen können. Geben Sie ihn nicht weiter.')}
${attention('Immer prüfen.', 'Eine KI irrt sich manchmal, und zwar mit großer Überzeugung. Lesen Sie jede Frage, jede Antwort und jedes Feedback sorgfältig durch, bevor Sie die Übung Ihren Schülerinnen und Schülern geben.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Übungen auf eine Website stellen',
      corps: `<p>Eine Übungsseite ist eine einfache Datei: Um sie Ihren Schülerinnen und Schülern zugänglich zu machen, kopieren Sie sie auf eine Website, in den Webbereich Ihrer Schule oder in einen Kurs Ihrer Lernplattform. Kopieren Sie alles mit, was sie verwendet, und behalten Sie dabei die Ordnerstruktur bei.</p>
${tableau(['Was kopiert wird', 'Warum'], [
  ['die <code>.htm</code>-Seite', 'das ist die Übung, die die Lernenden öffnen'],
  ['die Ordner <code>images</code>, <code>sounds</code> und <code>videos</code>', 'die eingefügten Medien, auf die die Seite mit relativen Adressen verweist'],
  ['das Bild einer QMap-Übung', 'es wird in den Ordner der Seite kopiert'],
  ['der Ordner <code>oral</code> einer QSpeak-Übung', 'die Spracherkennungs-Engine, einmal pro Übungsordner'],
  ['die anderen Seiten einer Reihe', 'damit die Schaltflächen „Nächste Übung“ und „Inhalt“ sie finden'],
])}
<p>Die Arbeitsdatei (<code>.jmt</code>, <code>.jqz</code> …) muss nicht auf die Website hochgeladen werden: Behalten Sie sie auf Ihrem Computer.</p>
<p>Am einfachsten bereiten Sie auf Ihrem Computer einen Ordner vor, der schon so aufgebaut ist wie die Website: ein Ordner pro Unterrichtsreihe, die Seiten darin, die Medienordner daneben. Öffnen Sie die Seiten aus diesem Ordner, um alles zu prüfen, und kopieren Sie dann den ganzen Ordner auf die Website, mit der Dateiverwaltung Ihres Webhosters oder mit einem FTP-Programm. Öffnen Sie die Seiten nach dem Kopieren erneut von der Website aus, möglichst auf einem anderen Gerät: Dort fällt ein falsch geschriebener Name oder ein vergessener Ordner auf.</p>
<p>Auf einer Plattform wie Moodle können Sie die Seite und ihre Ordner auch als Arbeitsmaterial vom Typ „Datei“ oder „Verzeichnis“ hochladen oder, einfacher, ein SCORM-Paket hochladen (Kapitel 9): Dann steckt alles, was die Seite braucht, in derselben <code>.zip</code>-Datei.</p>
${attention('Dateinamen.', 'Geben Sie Ihren Dateien und Ordnern einfache Namen: Buchstaben ohne Umlaute und Akzente, Ziffern und Bindestriche, keine Leerzeichen. Auf den meisten Servern sind <code>Images</code> und <code>images</code> zwei verschiedene Ordner: Halten Sie sich genau an die Groß- und Kleinschreibung der Namen, die die Seite verwendet.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. Die Online-Version',
      corps: `<p>Diese Ausgabe von Quillamberton hat keine Online-Version: Das Programm wird auf Ihrem Computer installiert und benutzt (siehe Kapitel 2). Online veröffentlicht werden die Seiten, die Sie erstellen; sie funktionieren in jedem Browser, ohne dass etwas installiert werden muss.</p>
<p>Ihre Schülerinnen und Schüler brauchen also weder ein Konto noch besondere Software. Sie können ihnen die Seiten auf verschiedenen Wegen bereitstellen: auf einer Website oder der Lernplattform Ihrer Schule, in einem Moodle-Kurs (Dateien oder SCORM-Paket) oder ganz einfach als Kopie auf den Computern im Klassenraum. Im letzten Fall genügt ein Doppelklick auf die Seite – außer bei QSpeak: Dessen Seiten müssen auf einer Website über https veröffentlicht sein.</p>
${h3('Die Online-Version auf Ihrer Website installieren')}
<p>Damit die Übungen funktionieren, müssen Sie auf Ihrer Website nichts installieren: Kopieren Sie die Seiten und ihre Ordner dorthin, wie es Kapitel 11 erklärt. Das Programm selbst wird nicht auf einer Website installiert.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Übungen aus Hot Potatoes 7 weiterverwenden',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) öffnet Ihre Hot-Potatoes-Dateien: Jede Datei öffnet sich im Editor des passenden Werkzeugs, mit ihrem Inhalt und ihren Einstellungen. Anschließend können Sie sie ändern, speichern und ihre Seite mit den Stilen und Formaten von Quillamberton erstellen.</p>
${tableau(['Hot-Potatoes-Datei', 'Öffnet sich in'], [
  ['<code>.jmt</code> (Zuordnung)', 'QMatch oder, bei einem Bild mit Zonen, QMap'],
  ['<code>.jqz</code> (Quiz)', 'QQuiz'],
  ['<code>.jcl</code> (Lückentext)', 'QCloze'],
  ['<code>.jmx</code> (Satzpuzzle)', 'QMix'],
  ['<code>.jcw</code> (Kreuzworträtsel)', 'QCross'],
  ['<code>.jms</code> (Masher-Einheit)', 'The Kozt, das sie liest, aber nicht in diesem Format speichert: Speichern Sie sie als <code>.qbu</code>'],
])}
<p>Eine Masher-Einheit verweist über Pfadangaben auf ihre Übungen. Wenn Sie die <code>.jms</code>-Datei zusammen mit ihren Übungen verschoben haben, findet The Kozt die Übungen im selben Ordner wie die Datei und teilt Ihnen das mit; eine Übung, die nicht zu finden ist, wird gemeldet, damit Sie sie aus der Einheit entfernen oder die Datei wieder an ihren Platz legen.</p>
<p>Was kompatibel bleibt: Das Programm speichert diese Dateien in ihrem ursprünglichen Format. Eine von Quillamberton gespeicherte Datei öffnet sich also wieder in Hot Potatoes. Was Quillamberton hinzufügt (das gewählte Seitenformat, die zusätzlichen Sätze von QMix), steht in einem Kommentar, den Hot Potatoes überliest. Die erstellten Seiten dagegen sind die von Quillamberton: Sie sind nicht identisch mit denen, die Hot Potatoes erstellt hätte.</p>
${astuce('Tipp:', 'Bevor Sie eine alte Sammlung weiterverwenden, legen Sie eine Kopie davon an. So können Sie die alten und die neuen Seiten vergleichen.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Häufige Fragen und Probleme',
      corps: `${tableau(['Problem', 'Was Sie versuchen können'], [
  ['Das System startet das Programm nicht, oder eine Bibliothek fehlt', 'Führen Sie im Quellcode-Ordner <code>make run</code> aus: Es installiert die fehlenden Debian-Pakete, baut das Programm neu und startet es.'],
  ['Der Ton wird auf der Seite nicht abgespielt', 'Prüfen Sie, ob der Ordner <code>sounds</code> mit der Seite kopiert wurde und ob die Datei im Format mp3 vorliegt. Auf manchen Geräten startet der erste Ton erst nach einem Klick der Lernenden.'],
  ['Ein Bild erscheint nicht', 'Kopieren Sie den Ordner <code>images</code> mit der Seite und beachten Sie die Groß- und Kleinschreibung des Dateinamens (Kapitel 11).'],
  ['Beim Erstellen der Seite erscheint eine Warnung', 'Das Programm prüft die Übung, bevor es die Seite erstellt (eine Frage ohne richtige Antwort, eine leere Adresse …). Lesen Sie die Meldung: Sie können die Übung verbessern oder die Seite trotzdem erstellen.'],
  ['Die Schaltfläche „Nächste Übung“ führt zu einer Seite, die nicht gefunden wird', 'Die Adresse muss relativ zum Ordner der Seite sein, und die nächste Seite muss an dieselbe Stelle der Website kopiert werden (Kapitel 7).'],
  ['Akzente oder manche Zeichen werden falsch angezeigt', 'Verwenden Sie ' + menu('Insérer', 'Caractères spéciaux') + ' für Buchstaben, die auf Ihrer Tastatur fehlen, und erstellen Sie die Seite mit dem Programm neu, statt sie in einem anderen Editor nachzubearbeiten.'],
  ['Ich habe ohne Speichern geschlossen', 'Das Programm fragt immer nach, bevor es eine geänderte Übung schließt. Wenn Sie sich gegen das Speichern entschieden haben, sind die Änderungen verloren; die Datei behält ihre zuletzt gespeicherte Fassung. ' + menu('Fichier', 'Fichiers récents') + ' holt das Startfenster nach vorn; ein Klick auf die Datei in der Liste der zuletzt verwendeten Dateien öffnet sie wieder.'],
  ['Ich möchte eine schon erstellte Seite ändern', 'Öffnen Sie die Arbeitsdatei erneut (nicht die <code>.htm</code>-Seite), ändern Sie sie und erstellen Sie die Seite unter demselben Namen neu: Sie ersetzt die alte.'],
  ['Das Programm startet unter Linux nicht', 'Starten Sie es in einem Terminal mit <code>build/quillamberton</code>, um die Fehlermeldung zu lesen; das Fehlerprotokoll liegt im Ordner <code>Quillamberton-logs</code> in Ihrem Ordner für temporäre Dateien.'],
])}
<p>Bevor Sie ein Problem melden, notieren Sie die genaue Meldung und das verwendete Werkzeug und bewahren Sie nach Möglichkeit die betroffene Arbeitsdatei auf: Damit lässt sich das Problem nachvollziehen.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Tastenkürzel',
      corps: `<p>Diese Tastenkürzel funktionieren in allen Editoren; die Kürzel des Menüs ${menu('Fichier')} stehen dort auch neben den Befehlen.</p>
${raccourcis(['Tasten', 'Wirkung'], [
  ['Ctrl+N', 'neue Übung'],
  ['Ctrl+O', 'eine Datei öffnen'],
  ['Ctrl+S', 'speichern'],
  ['Ctrl+Shift+S', 'unter anderem Namen speichern'],
  ['Ctrl+Z', 'die letzte Änderung rückgängig machen'],
  ['Ctrl+Y', 'wiederherstellen'],
  ['Ctrl+Shift+Z', 'ebenfalls wiederherstellen'],
  ['Ctrl+P', 'Vorschau der Seite der Lernenden'],
  ['Ctrl+E', 'die Seite in dem Format erstellen, das in der Liste in der Kopfleiste des Editors gewählt ist'],
  ['Ctrl+W', 'die Seite im ersten Format des Menüs Datei erstellen'],
  ['Ctrl+D', 'die Seite mit Ziehen und Ablegen erstellen (nur QMatch und QMix)'],
  ['F8', '„Konfigurieren“ öffnen'],
  ['Ctrl+K', 'einen Link einfügen'],
  ['Ctrl+B', 'fett'],
  ['Ctrl+I', 'kursiv'],
  ['Ctrl+U', 'unterstrichen'],
  ['Ctrl+Q', 'das Fenster schließen'],
  ['F10', 'in die Menüs wechseln'],
  ['Escape', '„Konfigurieren“, die Vorschau oder ein kleines Eingabefenster schließen'],
  ['Enter', 'im Gitter von QCross: die Schreibrichtung wechseln'],
  ['Delete', 'in QMap: die gewählte Zone löschen'],
], { Escape: 'Esc', Enter: 'Eingabe', Delete: 'Entf' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Kleines Glossar',
      corps: `${tableau(null, [
  ['<strong>Arbeitsdatei</strong>', 'die Datei, die Sie speichern (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code> …) und wieder im Editor öffnen, um die Übung zu ändern.'],
  ['<strong>Webseite</strong>', 'die aus der Arbeitsdatei erstellte <code>.htm</code>-Datei, die Sie den Lernenden geben.'],
  ['<strong>Browser</strong>', 'das Programm, das Webseiten anzeigt: Firefox, Chromium, Chrome, Edge, Safari …'],
  ['<strong>Relative Adresse</strong>', 'ein Pfad, der vom Ordner der Seite aus geschrieben ist, etwa <code>sounds/red.mp3</code> oder <code>uebung2.htm</code>; er bleibt richtig, wenn Sie den Ordner anderswohin kopieren.'],
  ['<strong>Lücke</strong>', 'in QCloze ein aus dem Text entferntes Wort, das die Lernenden wiederfinden müssen.'],
  ['<strong>Hinweis (Tipp)</strong>', 'eine Hilfe, die die Lernenden anfordern können, etwa mit der Schaltfläche „Tipp“: der nächste Buchstabe, eine Definition, eine Erklärung.'],
  ['<strong>Feedback</strong>', 'der Text, den die Lernenden nach einer Antwort sehen und der erklärt, warum sie richtig oder falsch ist.'],
  ['<strong>Farbcode</strong>', 'eine hexadezimal geschriebene Farbe, <code>#RRGGBB</code>: <code>#A95732</code> ist ein Orangebraun.'],
  ['<strong>Portable Version</strong>', 'ein Programm, das ohne Installationsprogramm startet. Das trifft auf diese Linux-Ausgabe zu: <code>build/quillamberton</code> startet aus dem Quellcode-Ordner (nur die Debian-Bibliotheken, die es braucht, werden im System installiert); deshalb aktualisieren Sie sie auch, indem Sie das Programm neu bauen.'],
  ['<strong>Einheit</strong>', 'mehrere Übungen, die The Kozt zusammenfasst, mit einer Inhaltsseite und „Weiter“-Schaltflächen.'],
  ['<strong>Inhaltsseite</strong>', 'die Seite einer Einheit (zum Beispiel <code>index.htm</code>), die zu ihren Übungen führt und die erledigten zeigt.'],
])}
${h3('Die mitgelieferten Beispiele')}
<p>Die Beispiele liegen im Ordner <code>manuel/exemples</code> des Quellcodes. Öffnen Sie sie mit ${menu('Fichier', 'Ouvrir...')}; speichern Sie Ihre Änderungen unter einem anderen Namen in Ihrem eigenen Ordner. Die Töne der Lernkarten und des Diktats liegen dort im Unterordner <code>sounds</code>; das Bild der drei QMap-Beispiele, <code>pomme-de-terre.png</code>, liegt im selben Ordner wie diese.</p>
${tableau(['Datei', 'Werkzeug', 'Inhalt'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.de]))}
`,
    },
  ],
};
