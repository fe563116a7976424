// The manual in German.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'de',
  titre: 'Quillamberton – Benutzerhandbuch',
  titreManuel: 'Benutzerhandbuch',
  sousTitre: 'Betaversion – interaktive Übungen für das Web erstellen',
  sommaire: 'In diesem Handbuch',
  fin: ['Quillamberton Beta – Benutzerhandbuch', 'Dieses Handbuch gehört zum Programm und wird zu denselben Bedingungen weitergegeben.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Wozu dient Quillamberton?',
      corps: `<p>Mit Quillamberton erstellen Sie interaktive Übungen für Ihre Schülerinnen und Schüler: Sie geben den Inhalt in einem Editor ein, und das Programm macht daraus eine Webseite, die sich selbst korrigiert. Die Seite läuft in jedem Browser, ohne Internetverbindung und ohne dass auf Schülerseite etwas installiert werden muss. Das Programm öffnet auch Ihre alten Hot-Potatoes-Dateien (siehe <a href="#hp7">Kapitel 13</a>).</p>
${h3('Die acht Werkzeuge')}
${tableau(['Werkzeug', 'Was die Lernenden tun', 'Datei'], [
  ['QMatch', 'ordnen Elemente paarweise zu (Auswahllisten, Ziehen und Ablegen, Sortieren, Memory, Lernkarten)', '<code>.jmt</code>'],
  ['QQuiz', 'beantworten Fragen (Einfachauswahl, Kurzantwort, Mehrfachauswahl, gemischt)', '<code>.jqz</code>'],
  ['QCloze', 'füllen einen Lückentext aus', '<code>.jcl</code>'],
  ['QMix', 'bringen die Teile eines Satzes wieder in die richtige Reihenfolge', '<code>.jmx</code>'],
  ['QCross', 'lösen ein Kreuzworträtsel oder einen Buchstabensalat', '<code>.jcw</code>'],
  ['QMap', 'setzen Beschriftungen auf ein Bild', '<code>.jmt</code>'],
  ['QLine', 'ordnen Ereignisse auf einem Zeitstrahl', '<code>.jtl</code>'],
  ['QSpeak', 'sprechen Sätze laut nach', '<code>.jsk</code>'],
])}
<p>The Kozt, die neunte Schaltfläche des Startfensters, fasst mehrere Übungen zu einer Einheit mit Inhaltsseite zusammen (Datei <code>.qbu</code>).</p>
${h3('Zwei Arten von Dateien')}
<p>Unterscheiden Sie die <strong>Arbeitsdatei</strong> (<code>.jmt</code>, <code>.jqz</code> …), die Sie aufbewahren, um die Übung später zu ändern, von der <strong>Webseite</strong> (<code>.htm</code>), die Sie den Lernenden geben. Nur die Arbeitsdatei lässt sich wieder im Editor öffnen.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Das Programm installieren',
      corps: `<p>Diese Ausgabe von Quillamberton läuft unter Linux (Debian 12 und verwandte Distributionen). Sie wird aus den Quellen gebaut.</p>
${h3('Linux (Debian, Ubuntu …)')}
<p>Im Quellordner installiert <code>make run</code> die fehlenden Debian-Pakete (über <code>sudo</code>), baut das Programm und startet es. Danach startet <code>build/quillamberton</code> das Programm direkt; <code>cmake --install build</code> trägt Starter und Symbole ins Menü der Arbeitsumgebung ein.</p>
<p>Ihre Einstellungen liegen im Ordner <code>~/.config/Quillamberton</code>: die Sprache der Oberfläche (<code>langue.txt</code>), die Standardeinstellungen der Seiten (<code>virudiv8.cfg</code>), die Liste der zuletzt geöffneten Dateien und die KI-Einstellungen. Der Ordner wird erst beim ersten Speichern angelegt.</p>
${attention('Aktualisierungen.', `Für dieses System gibt es kein Installationsprogramm: ${menu('Aide', 'Rechercher une mise à jour…')} meldet eine neue Version, und die Schaltfläche „${libelle('Télécharger')}“ öffnet die Downloadseite in Ihrem Browser. Bauen Sie das Programm danach mit <code>make run</code> neu.`)}
${h3('Was diese Ausgabe nicht kann')}
<p>Das Spracherkennungsmodell von QSpeak wird nicht mitgeliefert: Ohne es meldet die Sprechübungsseite, dass die Erkennung nicht geladen wurde. Eine <a href="#version-en-ligne">Online-Version</a> des Programms selbst gibt es ebenfalls nicht.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Erste Schritte: eine Übung in 5 Minuten',
      corps: `<p>Wir bauen das Beispiel <code>couleurs.jmt</code> nach: fünf englische Farbwörter, die ihren französischen Namen zugeordnet werden.</p>
${h3('Schritt 1 – Das Werkzeug wählen')}
<p>Klicken Sie im Startfenster auf die Kachel QMatch. Der Editor öffnet sich in einem neuen Fenster.</p>
${figure('accueil.png', 'Das Startfenster', 'Startfenster mit den Kacheln der Werkzeuge', { capture: true, classe: 'moyenne' })}
${h3('Schritt 2 – Die Übung eingeben')}
<p>Schreiben Sie links <em>red</em> und rechts <em>rouge</em>, dann weiter mit <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> und <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'Der Editor von QMatch', 'QMatch-Editor mit fünf Farbpaaren', { capture: true })}
${h3('Schritt 3 – Die Arbeitsanweisung schreiben')}
<p>Geben Sie einen Titel ein („Colours“) und unter ${menu('Options', 'Configurer la sortie...')} eine Anweisung für die Lernenden.</p>
${h3('Schritt 4 – Die Arbeitsdatei speichern')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) schlägt den Namen <code>couleurs.jmt</code> vor. Bewahren Sie diese Datei auf: Mit ihr korrigieren Sie die Übung später.</p>
${h3('Schritt 5 – Die Webseite erstellen')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – oder ${touche('Ctrl+W')} – schreibt die Seite <code>.htm</code> neben die Arbeitsdatei. Öffnen Sie sie im Browser und probieren Sie sie aus wie ein Schüler.</p>
${figure('page-qmatch-glisser.png', 'Die Seite für die Lernenden (Ziehen und Ablegen)', 'QMatch-Schülerseite mit Begriffen zum Ziehen')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. Das Fenster eines Editors',
      corps: `<p>Alle Editoren sind gleich aufgebaut.</p>
${figure('qquiz-editeur.png', 'Der Editor von QQuiz', 'QQuiz-Editor mit drei Fragen', { capture: true })}
${tableau(['Bereich', 'Aufgabe'], [
  ['Seitenleiste', `„${libelle('Accueil')}“, die Werkzeuge, „${libelle('Manuel')}“ und „${libelle('Ouvrir un exercice…')}“`],
  ['Menüs', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} und ${menu('Aide')}; mit ${touche('F10')} erreichen Sie sie über die Tastatur`],
  ['Fenstertitel', 'der Dateiname; ein Sternchen zeigt ungespeicherte Änderungen an'],
  ['Vorschau', `${menu('Fichier', 'Aperçu de la page')} zeigt die Schülerseite, ohne etwas zu schreiben`],
  ['Konfigurieren', `${menu('Options', 'Configurer la sortie...')} legt Texte und Aussehen der Seite fest`],
])}
${astuce('Tipp:', 'Wenn Sie ein geändertes Fenster schließen, fragt das Programm, ob gespeichert werden soll.')}
`,
    },
    {
      id: 'outils',
      titre: '5. Die acht Werkzeuge (und The Kozt)',
      corps: `<p>Jedes Werkzeug hat seinen eigenen Editor; mehrere bieten im Menü ${menu('Fichier')} verschiedene Seitenformate an.</p>
${h3('5.1 QMatch – Zuordnen', 'qmatch')}
<p>Geben Sie die Paare Zeile für Zeile ein. Ein „fixiertes“ Feld lässt das linke Element an seinem Platz. Ein leeres linkes Element erzeugt einen Ablenker.</p>
${h4('Steckbrief – Sortieren in Kategorien (JMS und JMSV)', 'fiche-jms')}
<p>Schreiben Sie links die Kategorie und rechts ein Wort; die Lernenden sortieren die Wörter in Kästen. Zum Ausprobieren: <code>categories.jmt</code>.</p>
${h4('Steckbrief – Lernkarten (flash cards)', 'fiche-cartes')}
<p>Jede Karte zeigt ein Wort; die Lernenden drehen sie um. Die Tonaufnahmen der Wörter liegen im Ordner <code>sounds</code> der Beispiele. Zum Ausprobieren: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – Fragen', 'qquiz')}
<p>Jede Frage hat ihren Typ: Einfachauswahl, Kurzantwort, Mehrfachauswahl oder gemischt. Jede Antwort kann eine eigene Rückmeldung haben.</p>
${h3('5.3 QCloze – Lückentext', 'qcloze')}
<p>Markieren Sie ein Wort im Text und machen Sie daraus eine Lücke; fügen Sie weitere richtige Antworten und einen Hinweis hinzu.</p>
${h4('Steckbrief – Das Diktat', 'fiche-dictee')}
<p>Jede Lücke ist ein ganzer Satz, vor dem eine Schaltfläche seine Tonaufnahme abspielt. Zum Ausprobieren: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – in die richtige Reihenfolge bringen', 'qmix')}
<p>Schreiben Sie einen Teil pro Zeile; die Lernenden bringen die Teile in die richtige Reihenfolge. Zum Ausprobieren: <code>trois-questions.jmx</code> und <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – Kreuzworträtsel', 'qcross')}
<p>Geben Sie die Wörter und ihre Umschreibungen ein. Im Gitter wechselt ${touche('Eingabe')} die Schreibrichtung. Zum Ausprobieren: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – Bild mit Bereichen', 'qmm')}
<p>Wählen Sie ein Bild, zeichnen Sie Bereiche und geben Sie jedem eine Beschriftung; ${touche('Entf')} entfernt den gewählten Bereich. Zum Ausprobieren: <code>carte-hotspot.jmt</code> und <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – Zeitstrahl', 'timeline')}
<p>Geben Sie datierte Ereignisse ein; die Lernenden ordnen sie auf dem Zeitstrahl.</p>
${h3('5.8 QSpeak – laut nachsprechen', 'qspeak')}
<p>Geben Sie die Sätze zum Nachsprechen ein. Die Seite muss auf einer Website veröffentlicht werden, damit sie auf das Mikrofon zugreifen kann. Zum Ausprobieren: <code>repeter.jsk</code>.</p>
${attention('Achtung:', 'Diese Ausgabe liefert das Spracherkennungsmodell nicht mit; ohne es meldet die Seite, dass die Erkennung nicht geladen wurde.')}
${h3('5.9 The Kozt – mehrere Übungen zu einer Einheit zusammenfassen', 'kozt')}
<p>Fügen Sie die Übungen in der gewünschten Reihenfolge hinzu; ${menu('Fichier', 'Créer l\'unité')} schreibt dann eine Inhaltsseite und die Seiten der Übungen, ${menu('Fichier', 'Paquet SCORM...')} packt sie für eine Lernplattform. Zum Ausprobieren: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Das Menü „Einfügen“: Links, Bilder, Töne, Videos',
      corps: `<p>Setzen Sie den Cursor in ein Feld und wählen Sie einen Befehl aus dem Menü ${menu('Insérer')}.</p>
${tableau(['Befehl', 'Wirkung'], [
  [menu('Insérer', 'Lien hypertexte…'), `ein Link zu einer Adresse (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'ein Bild, das neben die Übung kopiert wird'],
  [menu('Insérer', 'Son…'), 'eine Schaltfläche, die einen Ton abspielt'],
  [menu('Insérer', 'Vidéo…'), 'ein Video'],
  [menu('Insérer', 'Gras'), 'fetter Text'],
])}
${h3('Töne')}
<p>Tonaufnahmen werden in einen Ordner <code>sounds</code> neben der Seite kopiert; kopieren Sie diesen Ordner zusammen mit der Seite.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. Das Fenster „Konfigurieren“',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) richtet die Schülerseite in acht Registerkarten ein: Titel und Anweisungen, Meldungen, Schaltflächen, Aussehen, Zeitbegrenzung, Sonstiges, Benutzerdefiniert und Versand der Ergebnisse.</p>
${h3('Stil und Farben wählen', 'apparence')}
<p>Die Registerkarte Aussehen wählt das Erscheinungsbild der Seite und ihre Farben; am sichersten sind Hexadezimalcodes (<code>#RRGGBB</code>).</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Was die Lernenden sehen',
      corps: `<p>Die Lernenden antworten, lassen prüfen, holen sich einen Hinweis, wenn einer angeboten wird, und sehen ihre Punktzahl.</p>
${h3('Die Seitenstile', 'styles')}
<p>Es gibt sieben Erscheinungsbilder: Kacheln (Standard), Quillamberton, Verspielt, Schlicht, Karten, Farbquiz und Klassisch. Alle außer Farbquiz und Klassisch folgen dem dunklen Modus.</p>
${h3('Die Sprache der Lernenden', 'langue-eleves')}
<p>Die Texte der Seite (Schaltflächen, Meldungen) legen Sie im Fenster Konfigurieren fest.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Drucken und exportieren (Arbeitsblatt)',
      corps: `<p>Das Arbeitsblatt macht aus der Übung ein Dokument zum Ausdrucken: PDF über den Browser, Markdown, reiner Text, LibreOffice-Dokument (<code>.odt</code>) oder Präsentation (<code>.odp</code>), mit Lösungsblatt und auf Wunsch einer Version B.</p>
<p>SCORM-Pakete 1.2 und 2004 erstellen Sie mit ${menu('Fichier', 'Paquet SCORM...')} in The Kozt sowie in den Editoren, die es anbieten.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Mit KI ausfüllen',
      corps: `<p>„${libelle('Remplir avec l’IA')}“ bereitet eine Anfrage vor, die Sie in einen KI-Dienst einfügen, oder ruft den eingerichteten Dienst direkt auf. Das Programm prüft die Antwort und fragt nach, bevor es den Inhalt ersetzt. Der Schlüssel des Dienstes wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, sofern es einen gibt.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Übungen auf eine Website stellen',
      corps: `<p>Kopieren Sie die Seite <code>.htm</code> und ihre Medienordner auf die Website. Verwenden Sie einfache Dateinamen ohne Leerzeichen und Umlaute, und achten Sie auf Groß- und Kleinschreibung: Webserver unterscheiden sie.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. Die Online-Version',
      corps: `<p>Zu dieser Ausgabe gehört keine Version des Programms, die man auf einer Website installiert. Die erstellten Seiten dagegen laufen in jedem Browser.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Übungen aus Hot Potatoes 7 weiterverwenden',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} öffnet Hot-Potatoes-Dateien (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); The Kozt liest Masher-Einheiten (<code>.jms</code>), ohne sie zu überschreiben.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Häufige Fragen und Probleme',
      corps: `${tableau(['Problem', 'Lösungsversuch'], [
  ['Der Ton wird nicht abgespielt', 'Prüfen Sie, ob der Ordner <code>sounds</code> mit der Seite kopiert wurde.'],
  ['Das Bild erscheint nicht', 'Kopieren Sie den Ordner des Bildes mit der Seite; achten Sie auf die Groß- und Kleinschreibung des Namens.'],
  ['Das Programm startet nicht', 'Führen Sie im Quellordner <code>make run</code> aus, um Fehlendes zu installieren.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Tastenkürzel',
      corps: raccourcis(['Tasten', 'Wirkung'], [
  ['Ctrl+N', 'neue Übung'],
  ['Ctrl+O', 'Datei öffnen'],
  ['Ctrl+S', 'speichern'],
  ['Ctrl+Shift+S', 'unter anderem Namen speichern'],
  ['Ctrl+Z', 'rückgängig machen'],
  ['Ctrl+Y', 'wiederherstellen'],
  ['Ctrl+Shift+Z', 'ebenfalls wiederherstellen'],
  ['Ctrl+P', 'Vorschau der Schülerseite'],
  ['Ctrl+E', 'die Seite im Format aus der Liste erstellen'],
  ['Ctrl+W', 'die Seite im ersten Format des Menüs Datei erstellen'],
  ['Ctrl+D', 'die Seite zum Ziehen und Ablegen erstellen (QMatch und QMix)'],
  ['F8', 'Konfigurieren'],
  ['Ctrl+K', 'Link einfügen'],
  ['Ctrl+B', 'fett'],
  ['Ctrl+I', 'kursiv'],
  ['Ctrl+U', 'unterstrichen'],
  ['Ctrl+Q', 'Fenster schließen'],
  ['F10', 'in die Menüs wechseln'],
  ['Escape', 'Vorschau oder kleines Eingabefenster schließen'],
  ['Enter', 'in QCross: Schreibrichtung wechseln'],
  ['Delete', 'in QMap: gewählten Bereich löschen'],
], { Escape: 'Esc', Enter: 'Eingabe', Delete: 'Entf' }),
    },
    {
      id: 'glossaire',
      titre: '16. Kleines Glossar',
      corps: `${tableau(null, [
  ['<strong>Arbeitsdatei</strong>', 'die Datei, die Sie speichern und im Editor wieder öffnen.'],
  ['<strong>Webseite</strong>', 'die Datei <code>.htm</code>, die Sie den Lernenden geben.'],
  ['<strong>Browser</strong>', 'das Programm, das Webseiten anzeigt (Firefox, Chromium …).'],
  ['<strong>Relative Adresse</strong>', 'ein Pfad vom Ordner der Seite aus, etwa <code>sounds/red.mp3</code>.'],
  ['<strong>Lücke</strong>', 'ein aus dem Text entferntes Wort, das die Lernenden finden müssen.'],
  ['<strong>Hinweis</strong>', 'eine Hilfe, die die Lernenden anfordern können.'],
  ['<strong>Rückmeldung</strong>', 'der Text, der nach einer Antwort erscheint.'],
  ['<strong>Farbcode</strong>', 'eine Farbe in der Schreibweise <code>#RRGGBB</code>.'],
  ['<strong>Einheit</strong>', 'mehrere mit The Kozt zusammengefasste Übungen.'],
  ['<strong>Inhaltsseite</strong>', 'die Seite einer Einheit, die zu ihren Übungen führt.'],
])}
${h3('Die mitgelieferten Beispiele')}
<p>Die Beispiele liegen im Ordner <code>manuel/exemples</code> der Programmquellen; öffnen Sie sie mit ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['Datei', 'Werkzeug', 'Inhalt'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.de]))}
`,
    },
  ],
};
