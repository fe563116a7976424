// The manual in Dutch.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'nl',
  titre: 'Quillamberton – Gebruikershandleiding',
  titreManuel: 'Gebruikershandleiding',
  sousTitre: 'Bètaversie – interactieve oefeningen maken voor het web',
  sommaire: 'In deze handleiding',
  icone: 'Pictogram van Quillamberton',
  retourSommaire: 'Inhoud',
  fin: ['Quillamberton bèta – Gebruikershandleiding', 'Deze handleiding hoort bij het programma en wordt onder dezelfde voorwaarden verspreid.'],
  chapitres: ({ figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Waarvoor dient Quillamberton?',
      corps: `<p>Met Quillamberton maakt u interactieve oefeningen voor uw leerlingen. U voert de inhoud in een editor in (woordparen, vragen, een gatentekst…) en het programma maakt er een <strong>webpagina</strong> van die zichzelf nakijkt: de leerling antwoordt, controleert en ziet zijn score. De pagina werkt in elke recente browser, op een computer, tablet of telefoon, ook zonder internetverbinding, en de leerling hoeft niets te installeren.</p>
<p>Het programma leest en schrijft de bestanden van Hot Potatoes: uw bestaande oefeningen kunt u gewoon weer openen (zie hoofdstuk 13).</p>
${h3('De acht tools')}
<p>Het startvenster heeft een knop per tool. Elke knop opent de bijbehorende editor in een nieuw venster; u kunt er meerdere tegelijk openen.</p>
${tableau(['Tool', 'Wat de leerling doet', 'Werkbestand'], [
  ['QMatch', 'koppelt elementen paarsgewijs: keuzelijsten, slepen en neerzetten, sorteren in categorieën, memoryspel, flitskaarten', '<code>.jmt</code>'],
  ['QQuiz', 'beantwoordt vragen: meerkeuze, kort antwoord, hybride vraag, meervoudige selectie', '<code>.jqz</code>'],
  ['QCloze', 'vult een gatentekst in door te typen, te kiezen uit een lijst of op het juiste woord te klikken; zoekt fouten; maakt een dictee', '<code>.jcl</code>'],
  ['QMix', 'zet de stukken van een zin of de regels van een tekst in de goede volgorde', '<code>.jmx</code>'],
  ['QCross', 'vult een kruiswoordpuzzel in of zoekt woorden in een woordzoeker', '<code>.jcw</code>'],
  ['QMap', 'plaatst labels op een afbeelding, klikt op de juiste zone of typt de naam van elke zone', '<code>.jmt</code>'],
  ['QLine', 'verkent een tijdlijn of legt de kaarten ervan in chronologische volgorde', '<code>.jtl</code>'],
  ['QSpeak', 'luistert naar woorden of zinnen en zegt ze na in de microfoon', '<code>.jsk</code>'],
])}
<p>Een negende knop, <strong>The Kozt</strong>, is geen oefentool: daarmee voegt u meerdere kant-en-klare oefeningen samen tot een <em>eenheid</em>, met een inhoudspagina, ‘Volgende’-knoppen en, als u dat wilt, het bijhouden van de scores van de leerlingen. Een eenheid wordt opgeslagen in een <code>.qbu</code>-bestand (zie paragraaf 5.9).</p>
<p>Quillamberton past bij elk vak en elk niveau: woordenschat van een moderne vreemde taal, jaartallen bij geschiedenis, de onderdelen van een natuurwetenschappelijk schema, grammaticaregels, hoofdrekenen. De voorbeelden die bij het programma horen (zie hoofdstuk 16) zijn oefeningen Engels voor Franstalige leerlingen; open ze om te zien wat elke tool oplevert, voordat u zelf oefeningen maakt.</p>
${h3('Twee soorten bestanden')}
<p>Haal deze twee bestanden niet door elkaar:</p>
<ul>
<li>het <strong>werkbestand</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) bevat uw oefening en de instellingen ervan. Bewaar het goed: dit bestand opent u weer in de editor om de oefening te verbeteren of aan te vullen;</li>
<li>de <strong>webpagina</strong> (<code>.htm</code>) is wat u aan de leerlingen geeft. Ze wordt gemaakt op basis van het werkbestand en kan niet in de editor worden geopend.</li>
</ul>
${astuce('Tip.', 'Zet het werkbestand en de webpagina in dezelfde map, samen met de afbeeldingen en geluiden van de oefening. Past u de oefening aan, maak dan gewoon de pagina opnieuw: de nieuwe vervangt de oude.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Het programma installeren',
      corps: `<p>Deze editie van Quillamberton is de Linux-editie. Ze wordt gebouwd uit de broncode en levert geen pakket voor andere systemen. Hieronder leest u per systeem wat van toepassing is.</p>
${h3('Windows')}
<p>Deze editie heeft geen installatieprogramma voor Windows. De <strong>pagina’s die u maakt</strong>, openen wel zonder problemen in de browsers onder Windows (Edge, Firefox, Chrome): uw leerlingen hoeven niets te installeren.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>Het commando <code>make run</code> in de map met de broncode installeert de Debian-pakketten die ontbreken (het vraagt uw wachtwoord voor <code>sudo</code>), bouwt het programma en start het. Daarna start <code>build/quillamberton</code> het programma rechtstreeks; het commando <code>cmake --install build</code> zet de starter en de pictogrammen in het programmamenu van uw desktopomgeving.</p>
<p>Wilt u bij het starten meteen een oefening openen, geef dan het pad ervan mee: <code>make run ARGS=/pad/naar/oefening.jqz</code>. Bij de eerste start is de interface in het Frans; met de taallijst van het startvenster kiest u een van de zeven talen van het programma (Duits, Engels, Frans, Italiaans, Nederlands, Portugees, Spaans).</p>
<p>Uw instellingen staan in de map <code>~/.config/Quillamberton</code> (of in <code>$XDG_CONFIG_HOME/Quillamberton</code> als die variabele is ingesteld): de taal van de interface (<code>langue.txt</code>), de standaardinstellingen van de pagina’s (<code>virudiv8.cfg</code>), de lijst met recente bestanden en de AI-instellingen. Deze map wordt pas aangemaakt wanneer er voor het eerst iets wordt opgeslagen.</p>
${attention('Updates.', `Voor dit systeem is er geen installatieprogramma om te downloaden. ${menu('Aide', 'Rechercher une mise à jour…')} (of de link ‘${libelle('Rechercher une mise à jour')}’ in het startvenster) laat u weten dat er een nieuwe versie is; de knop ‘${libelle('Télécharger')}’ opent dan de downloadpagina in uw browser. Haal de nieuwe broncode op en bouw het programma opnieuw met <code>make run</code>.`)}
<p>Het spraakherkenningsmodel van QSpeak wordt niet met deze editie meegeleverd (zie paragraaf 5.8); de andere tools hebben het niet nodig.</p>
${h3('macOS (Mac)')}
<p>Deze editie levert geen programma voor macOS. De pagina’s die u maakt, werken in Safari, Firefox en Chrome op de Mac.</p>
${h3('Android (telefoon, tablet)')}
<p>Er is geen Android-app. U maakt de oefeningen op uw computer; uw leerlingen openen de pagina’s daarna in de browser van hun telefoon of tablet, waar ze zich aanpassen aan het kleine scherm.</p>
${h3('In een browser (zonder installatie)')}
<p>Het programma zelf werkt niet in een browser: van deze editie bestaat geen <a href="#version-en-ligne">onlineversie</a>. Alleen de oefenpagina’s die u maakt, openen in een browser.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Eerste stappen: een oefening in 5 minuten',
      corps: `<p>We maken het meegeleverde voorbeeld <code>couleurs.jmt</code> na: vijf kleuren in het Engels, die de leerling koppelt aan hun Franse naam.</p>
${h3('Stap 1 – De tool kiezen')}
<p>Klik in het startvenster op de knop <strong>QMatch</strong>. De editor opent in een nieuw venster, met een lege oefening.</p>
<p>Vanuit het startvenster bereikt u ook de ‘${libelle('Fichiers récents')}’, de knop ‘${libelle('Ouvrir un exercice ou une unité…')}’, deze handleiding en het zoeken naar updates. Met de taallijst verandert u de taal van de interface van het programma; vensters die u daarna opent, verschijnen in die taal, en deze handleiding ook.</p>
${figure('accueil.png', 'Het startvenster: een knop per tool, daarna The Kozt', 'Startvenster van Quillamberton met de knoppen van de tools', { capture: true, classe: 'moyenne' })}
${h3('Stap 2 – De oefening invoeren')}
<p>Typ in het veld ‘${libelle('Titre :')}’ de titel <em>Colours</em>. Elke regel van de editor is een paar: schrijf links <em>red</em> en rechts <em>rouge</em>. Klik op ‘${libelle('+ Ajouter une paire')}’ en ga verder met <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> en <em>black / noir</em>.</p>
<p>Het vakje ‘${libelle('Fixe')}’ van een regel houdt het linkerelement op zijn plaats wanneer de pagina de elementen door elkaar zet. Met de knoppen ‘${libelle('▲ Monter')}’ en ‘${libelle('▼ Descendre')}’ verandert u de volgorde van de regels.</p>
${figure('qmatch-editeur.png', 'De editor van QMatch met de vijf kleurenparen', 'Editor van QMatch, ingevuld met vijf kleurenparen', { capture: true })}
${h3('Stap 3 – De opdracht schrijven')}
<p>Open ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). Schrijf op het tabblad ‘${libelle('Titres/Consignes')}’ de opdracht die de leerlingen te zien krijgen, bijvoorbeeld <em>Match each colour with its French name.</em> Klik op ‘${libelle('OK')}’. Hoofdstuk 7 bespreekt de andere tabbladen.</p>
${h3('Stap 4 – Het werkbestand opslaan')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) opent de eerste keer een venster waarin u het bestand opslaat: noem het bestand <code>couleurs.jmt</code> en kies de map. Zolang er niet-opgeslagen wijzigingen zijn, staat er een sterretje in de titel van het venster.</p>
${h3('Stap 5 – De webpagina maken')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) maakt de pagina met keuzelijsten; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) maakt een pagina waarop de leerling de Franse woorden naast de Engelse sleept. Het programma vraagt waar de <code>.htm</code>-pagina moet komen; de statusbalk bevestigt daarna dat de pagina gemaakt is. Open de pagina in uw browser en maak de oefening zoals een leerling dat zou doen.</p>
${figure('page-qmatch-glisser.png', 'De pagina van de leerling, met slepen en neerzetten', 'Pagina van de leerling: Franse woorden om naast de Engelse kleuren te slepen')}
<p>Hoe verder? Hoofdstuk 4 beschrijft de onderdelen van het venster dat u zojuist hebt gebruikt, hoofdstuk 5 de andere tools en hun paginaformaten, hoofdstuk 7 de instellingen van de pagina en hoofdstuk 11 hoe u de pagina beschikbaar maakt voor uw leerlingen.</p>
${astuce('Tip.', `Voordat u de pagina opslaat, toont ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) de pagina van de leerling zonder iets naar de schijf te schrijven.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. Het venster van een editor',
      corps: `<p>Alle editors zijn op dezelfde manier opgebouwd: een zijbalk links, een bovenbalk (titel, voorbeeld, pagina maken), het invoergebied in het midden, het eigenschappenpaneel rechts en een zwevende werkbalk onderaan. Helemaal bovenaan staat de menubalk.</p>
${figure('qquiz-editeur.png', 'De editor van QQuiz: de onderdelen die alle editors gemeen hebben', 'Editor van QQuiz met drie vragen over dieren', { capture: true })}
${tableau(['Onderdeel', 'Waarvoor het dient'], [
  ['Zijbalk', `‘${libelle('Accueil')}’ brengt u terug naar het startvenster; de knoppen van de tools openen een andere editor in een nieuw venster; ‘${libelle('Manuel')}’ opent deze handleiding; ‘${libelle('Ouvrir un exercice…')}’ opent een bestand van elke tool. ‘${libelle('Réduire')}’ klapt de balk in.`],
  ['Werkbalk', `Onderaan het invoergebied: ‘${libelle('Enregistrer')}’, ‘${libelle('Ouvrir')}’, ‘${libelle('Configurer...')}’; de knop ‘⋯’ (‘${libelle('Autres actions')}’) biedt ‘${libelle('Nouveau')}’, ‘${libelle('Enregistrer sous')}’, het papieren werkblad en de andere opdrachten van de tool.`],
  ['Ongedaan maken en opnieuw uitvoeren', `De twee pijlen aan het begin van de werkbalk, ‘${libelle('Annuler (Ctrl+Z)')}’ en ‘${libelle('Rétablir (Ctrl+Y)')}’, maken uw laatste wijzigingen ongedaan en voeren ze opnieuw uit.`],
  ['Geluid', `‘${libelle('🔊 Insérer un son…')}’ zet een afspeelknop op de plaats van de cursor (zie hoofdstuk 6).`],
  ['Instellen', `‘${libelle('Configurer...')}’ opent het venster met de instellingen van de pagina (zie hoofdstuk 7).`],
  ['Voorbeelden', `Rechtsboven toont ‘${libelle('Aperçu')}’ (het oog) de pagina van de leerling zonder die op te slaan; ‘${libelle('Aperçu live')}’ toont de pagina naast de editor en werkt haar bij elke wijziging bij.`],
  ['Pagina maken', `‘${libelle('Créer la page')}’ maakt de webpagina. Bij tools met meerdere formaten bepaalt u in de lijst ‘${libelle('Format de la page :')}’ welk formaat deze knop maakt.`],
  ['Papieren werkblad en AI', `‘${libelle('Fiche papier')}’ maakt een versie om af te drukken (zie hoofdstuk 9); ‘${libelle('Remplir avec l’IA')}’ vult de oefening in (zie hoofdstuk 10).`],
  ['SCORM', 'De SCORM-knop verpakt de oefening in een <code>.zip</code>-pakket voor Moodle of een andere leeromgeving (zie hoofdstuk 9).'],
  ['Titel', `Het veld ‘${libelle('Titre :')}’ bevat de titel van de oefening, die bovenaan de pagina van de leerling staat.`],
  ['Eigenschappenpaneel', `De knop ‘${libelle('Propriétés')}’ opent het paneel rechts: de instellingen van het gekozen element en de controle van de oefening. Het aantal gevonden problemen staat op de knop.`],
  ['Menu’s', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} en ${menu('Aide')}; met ${touche('F10')} gaat u met het toetsenbord naar de menu’s.`],
  ['Statusbalk', `Die meldt ‘${libelle('Enregistré')}’, ‘${libelle('Modifications non enregistrées')}’ of ‘${libelle('Pas encore enregistré')}’ en bevestigt dat pagina’s gemaakt zijn.`],
])}
<p>Zolang de oefening niet-opgeslagen wijzigingen heeft, staat er een <strong>sterretje</strong> in de titel van het venster. Sluit u het venster op dat moment, dan vraagt het programma of het moet opslaan.</p>
<p>Alles werkt ook met het toetsenbord: ${touche('Tab')} springt van veld naar veld, ${touche('F10')} opent de menu’s en met de pijltjestoetsen beweegt u erin. Alle sneltoetsen vindt u in hoofdstuk 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. De acht tools (en The Kozt)',
      corps: `<p>Elke tool heeft zijn eigen editor. Verschillende tools bieden naast hun gewone pagina speciale paginaformaten: u kiest ze in het menu ${menu('Fichier')} (een opdracht ‘Webpagina maken’ per formaat) of in de lijst ‘${libelle('Format de la page :')}’ in de bovenbalk van de editor. Het werkbestand onthoudt het laatst gekozen formaat.</p>
<p>Veel van deze formaten komen uit uitbreidingen die leraren en ontwikkelaars uit de Hot Potatoes-gemeenschap voor dat programma hebben gemaakt; ze zijn aangepast voor Quillamberton. Wij danken de makers, die ze met anderen hebben gedeeld. Elk speciaal formaat heeft hieronder een eigen <strong>beschrijving</strong>: waarvoor het dient, hoe u het voorbereidt, wat de leerling ziet, welke tekenreeksen 1 tot 3 van het tabblad ‘${libelle('Personnalisé')}’ het gebruikt, en welk meegeleverd voorbeeld u kunt uitproberen.</p>
${h3('5.1 QMatch – koppelen', 'qmatch')}
<p>Voer de paren regel voor regel in: het linkerelement, dat de leerling ziet, en het rechterelement, dat hij eraan moet koppelen. Het vakje ‘${libelle('Fixe')}’ houdt het linkerelement op zijn plaats wanneer de pagina de elementen door elkaar zet. Een leeg gelaten linkerelement levert een <em>afleider</em> op: een rechterelement dat nergens bij hoort. De elementen kunnen afbeeldingen en geluiden bevatten (menu ${menu('Insérer')}).</p>
${h4('De paginaformaten')}
${tableau(['Opdracht in het menu Bestand', 'Wat de leerling doet'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'kiest naast elk linkerelement het goede antwoord uit een keuzelijst'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'sleept elk rechterelement naast het bijbehorende linkerelement (zie hoofdstuk 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'sleept kaarten onder elementen die op een rij staan'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'sorteert woorden in vakken naast elkaar, één per categorie'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'sorteert woorden in vakken die onder elkaar staan'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'draait telkens twee kaarten om en zoekt de paren'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'herhaalt de stof met kaarten die hij een voor een omdraait'],
])}
${figure('page-qmatch-liste.png', 'QMatch met keuzelijsten', 'Pagina van de leerling: een keuzelijst naast elke kleur')}
${h4('Beschrijving – Horizontaal slepen en neerzetten (JMH)', 'fiche-jmh')}
<p><strong>Waarvoor:</strong> korte elementen koppelen (landen en hoofdsteden, woorden en afbeeldingen) op één rij, die goed past op een digitaal schoolbord. <strong>Voorbereiding:</strong> voer de paren in zoals gewoonlijk; de linkerelementen vormen de bovenste rij, de rechterelementen worden kaarten die door elkaar liggen. <strong>Wat de leerling ziet:</strong> hij sleept elke kaart onder het element waar die bij hoort en controleert daarna. <strong>Aangepaste tekenreeksen:</strong> tekenreeks 1 regelt de ruimte tussen de kaarten, tekenreeks 2 de grootte van hun tekst (bijvoorbeeld <code>1.2em</code>), tekenreeks 3 het automatisch markeren van goede antwoorden (<code>1</code> = ja, <code>0</code> = nee). <strong>Uitproberen:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Horizontaal slepen en neerzetten (JMH)', 'JMH-pagina: de hoofdsteden om onder hun land te slepen')}
${h4('Beschrijving – Sorteren in categorieën (JMS en JMSV)', 'fiche-jms')}
<p><strong>Waarvoor:</strong> woorden indelen in categorieën (fruit en groente, zelfstandige naamwoorden en werkwoorden…). <strong>Voorbereiding:</strong> schrijf links de categorie en rechts een woord, één regel per woord: drie regels ‘Fruit’ geven drie soorten fruit voor hetzelfde vak. Een regel met een lege linkerkant geeft een woord dat in geen enkel vak hoort. <strong>Wat de leerling ziet:</strong> een vak per categorie en woorden om erin te slepen; JMS zet de vakken naast elkaar, JMSV onder elkaar, wat beter past op smalle schermen. <strong>Aangepaste tekenreeksen:</strong> tekenreeks 1 maakt de categorieën hoger, tekenreeks 2 regelt de tekstgrootte, tekenreeks 3 het automatisch markeren. <strong>Uitproberen:</strong> <code>categories.jmt</code>, met het ene of het andere formaat.</p>
${figure('page-jms.png', 'Sorteren in categorieën (JMS)', 'JMS-pagina: woorden om in de vakken Fruit en Vegetables te zetten')}
${figure('page-jmsv.png', 'Verticaal sorteren in categorieën (JMSV)', 'JMSV-pagina: de vakken van de categorieën onder elkaar', { classe: 'moyenne' })}
${h4('Beschrijving – Het memoryspel (JMem)', 'fiche-jmem')}
<p><strong>Waarvoor:</strong> woordenschat spelenderwijs onthouden. <strong>Voorbereiding:</strong> voer de paren in; elk element wordt een kaart die met de voorkant naar beneden ligt. Houd het aantal paren klein (vier tot acht). <strong>Wat de leerling ziet:</strong> hij draait twee kaarten om; horen ze bij elkaar, dan blijven ze open liggen, anders worden ze weer omgedraaid. De knop ‘Oplossing’, waarvan u het opschrift op het tabblad ‘${libelle('Boutons')}’ instelt, toont alle paren. Dit formaat heeft geen knop ‘Klaar’. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'Het memoryspel (JMem)', 'JMem-pagina: kaarten die telkens met twee tegelijk worden omgedraaid', { classe: 'moyenne' })}
${h4('Beschrijving – Flitskaarten (flash cards)', 'fiche-cartes')}
<p><strong>Waarvoor:</strong> zelfstandig herhalen, zonder score: elke kaart toont een linkerelement, de leerling bedenkt het antwoord en draait de kaart om. <strong>Voorbereiding:</strong> voer de paren in; zet desgewenst met ‘${libelle('🔊 Insérer un son…')}’ een geluid voor elk woord, zodat de leerling de uitspraak hoort. <strong>Wat de leerling ziet:</strong> één kaart tegelijk, met daaronder de afspeelknop voor het geluid van de zichtbare kant. Hij draait de kaart om met een klik (of met de spatiebalk) en geeft aan of hij het antwoord wist (✓) of de kaart nog eens moet zien (✗); met een knop begint hij opnieuw met het hele stapeltje. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>cartes.jmt</code>; de geluiden staan in de map <code>sounds</code> van de voorbeelden en moeten met de pagina mee worden gekopieerd.</p>
${figure('page-cartes.png', 'Flitskaarten', 'Pagina met flitskaarten: een kaart met een Engels woord en de afspeelknop', { classe: 'moyenne' })}
${h3('5.2 QQuiz – vragen', 'qquiz')}
<p>In een vragenlijst kunt u de vier soorten vragen combineren. Klik op ‘${libelle('+ Question')}’ om een vraag toe te voegen, kies het soort vraag, schrijf de vraag en daarna de antwoorden met ‘${libelle('+ Réponse')}’. U markeert elk antwoord als goed of fout, en elk antwoord kan eigen feedback hebben, die de leerling leest nadat hij het gekozen heeft. Het veld ‘${libelle('Indice (clue)')}’ blijft in het werkbestand: de leerlingen zien het niet. Het ‘${libelle('Poids (points)')}’ van een vraag bepaalt hoe zwaar ze meetelt in de score.</p>
${h4('De vier soorten vragen')}
${tableau(['Soort', 'Wat de leerling doet'], [
  [libelle('Choix multiple'), 'kiest één antwoord uit meerdere; de feedback bij het gekozen antwoord verschijnt'],
  [libelle('Réponse courte'), 'typt zijn antwoord; alle goede antwoorden die u hebt ingevoerd, worden geaccepteerd, en de knop ‘Hint’ kan hem de volgende letter geven'],
  [libelle('Hybride (courte puis choix multiple)'), 'typt eerst zijn antwoord; na een paar pogingen wordt de vraag een meerkeuzevraag'],
  [libelle('Sélection multiple'), 'vinkt alle goede antwoorden aan, en alleen die'],
])}
${figure('qquiz-editeur.png', 'De editor van QQuiz', 'Editor van QQuiz: een meerkeuzevraag met haar antwoorden', { capture: true })}
<p>Besteed aandacht aan de feedback: een leerling die zich vergist, leert meer van ‘Nee: <em>a dog</em> says <em>woof</em>.’ dan van een kaal ‘Fout’. Het voorbeeld <code>animaux.jqz</code> bevat een vraag van elke gangbare soort, met feedback bij elk antwoord.</p>
<p>Op het tabblad ‘${libelle('Autres')}’ van Instellen kunt u de vragen en antwoorden door elkaar zetten, slechts een deel van de vragen tonen, hoofdletters in korte antwoorden wel of niet laten meetellen en een toetsenbord met speciale tekens toevoegen.</p>
${h3('5.3 QCloze – gatentekst', 'qcloze')}
<p>Typ of plak uw tekst, selecteer een woord en klik op ‘${libelle('Créer un trou')}’. In de tekst ziet een gat er zo uit: <code>[[antwoord|ander antwoord||hint]]</code>; u kunt het ook rechtstreeks typen. Antwoorden die door een verticale streep gescheiden zijn, worden allemaal geaccepteerd; wat na de twee strepen komt, is de hint. ‘${libelle('Retirer le trou')}’ zet het woord terug in de tekst.</p>
${figure('qcloze-editeur.png', 'De editor van QCloze', 'Editor van QCloze: een tekst met drie gaten', { capture: true })}
${h4('De paginaformaten')}
${tableau(['Opdracht in het menu Bestand', 'Wat de leerling doet'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'typt het ontbrekende woord in elk gat'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'klikt op de foute woorden in de tekst'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'klikt op de foute woorden en typt daarna de verbetering'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'kiest het woord voor elk gat uit een keuzelijst'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'klikt in de tekst het juiste woord aan uit de woorden die worden aangeboden'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'leest een tekst waarin sommige woorden uitleg krijgen wanneer hij erop tikt'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'luistert en schrijft hele zinnen op'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'sleept woorden uit een woordenbank naar de gaten'],
])}
<p>Het tabblad ‘${libelle('Autres')}’ van Instellen vult deze formaten aan: ‘${libelle('Listes déroulantes au lieu de zones de saisie')}’, ‘${libelle('Respecter les majuscules')}’, ‘${libelle('Inclure la liste des mots à placer')}’ (een woordenbank) of de ‘${libelle('Taille minimale des zones de saisie')}’, zodat de lengte van een vakje het antwoord niet verraadt. Op het tabblad ‘${libelle('Boutons')}’ zet ‘${libelle('Inclure un bouton d\'aide pour chaque trou')}’ een klein hintknopje naast elk gat.</p>
${figure('page-qcloze.png', 'QCloze met invoervakken', 'QCloze-pagina: een tekst met vakjes om in te vullen')}
${h4('Beschrijving – Fouten zoeken (Find-it A)', 'fiche-fia')}
<p><strong>Waarvoor:</strong> fouten opsporen in een tekst (congruentie, vervoeging, spelling). <strong>Voorbereiding:</strong> elk gat bevat eerst het juiste woord en daarna het foute woord als ander antwoord: <code>[[has|have]]</code>. De pagina toont het foute woord. <strong>Wat de leerling ziet:</strong> een doorlopende tekst; hij klikt op de woorden die hij fout vindt, en een teller geeft aan hoeveel fouten er nog te vinden zijn. <strong>Aangepaste tekenreeksen:</strong> tekenreeks 1 bepaalt wat er verschijnt na een klik op een fout (<code>0</code> = de verbetering, <code>1</code> = het doorgestreepte woord gevolgd door de verbetering, <code>2</code> = het doorgestreepte woord); tekenreeks 2 is de tekst van de teller (bijvoorbeeld <em>Mistakes left:</em>). <strong>Uitproberen:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'Fouten zoeken (Find-it A)', 'Find-it A-pagina: twee gevonden fouten, doorgestreept en verbeterd', { classe: 'moyenne' })}
${h4('Beschrijving – Fouten zoeken en verbeteren (Find-it B)', 'fiche-fib')}
<p><strong>Waarvoor:</strong> een stap verder gaan dan Find-it A: de leerling moet ook verbeteren. <strong>Voorbereiding:</strong> dezelfde als bij Find-it A (eerst het juiste woord, dan het foute). <strong>Wat de leerling ziet:</strong> klikt hij op een fout woord, dan gaat er een vakje open waarin hij de verbetering typt; de pagina controleert wat hij heeft geschreven. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>chasse-aux-erreurs.jcl</code>, met dit formaat.</p>
${figure('page-fib.png', 'Fouten zoeken en verbeteren (Find-it B)', 'Find-it B-pagina: een geopend verbetervakje onder een fout woord', { classe: 'moyenne' })}
${h4('Beschrijving – Keuzelijsten in de tekst (JCdd)', 'fiche-jcdd')}
<p><strong>Waarvoor:</strong> een eenvoudigere gatentekst, waarin de leerling kiest in plaats van schrijft. <strong>Voorbereiding:</strong> geef elk gat het goede antwoord en de foute antwoorden als andere antwoorden, het goede woord eerst: <code>[[is|are|am]]</code>. In het voorbeeld is het vakje ‘${libelle('Inclure la liste des mots à placer')}’ op het tabblad ‘${libelle('Autres')}’ aangevinkt: zo biedt elke lijst haar eigen keuzes. <strong>Wat de leerling ziet:</strong> een keuzelijst op de plaats van elk gat. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Keuzelijsten in de tekst (JCdd)', 'JCdd-pagina: een geopende keuzelijst in een zin', { classe: 'moyenne' })}
${h4('Beschrijving – Kiezen in de tekst (op het juiste woord klikken)', 'fiche-choix')}
<p><strong>Waarvoor:</strong> kiezen tussen twee of drie vormen (<em>play</em> of <em>plays</em>) zonder het lezen te onderbreken. <strong>Voorbereiding:</strong> net als bij JCdd: het goede woord eerst, daarna de andere. <strong>Wat de leerling ziet:</strong> de aangeboden woorden naast elkaar in de zin; hij klikt op het juiste. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Kiezen in de tekst', 'Pagina met keuze in de tekst: twee woorden ter keuze in elke zin', { classe: 'moyenne' })}
${h4('Beschrijving – De woordenlijst (JGloss)', 'fiche-jgloss')}
<p><strong>Waarvoor:</strong> een leestekst met uitleg bij de woordenschat, zonder beoordeelde oefening. <strong>Voorbereiding:</strong> maak van elk woord dat uitleg nodig heeft een gat en schrijf de uitleg als hint: <code>[[referee||de scheidsrechter]]</code>. <strong>Wat de leerling ziet:</strong> de hele tekst, met de uitgelegde woorden vet en met een stippellijn onderstreept; een klik op zo’n woord opent een ballon met de uitleg. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'De woordenlijst (JGloss)', 'JGloss-pagina: de uitleg van een woord boven de tekst', { classe: 'moyenne' })}
${h4('Beschrijving – Het dictee', 'fiche-dictee')}
<p><strong>Waarvoor:</strong> een dictee dat de leerling zelfstandig maakt, in zijn eigen tempo. <strong>Voorbereiding:</strong> elk gat is een hele zin; zet voor elk gat een geluid (‘${libelle('🔊 Insérer un son…')}’) waarin de zin wordt voorgelezen. <strong>Wat de leerling ziet:</strong> een afspeelknop en een vakje per zin; de pagina kijkt woord voor woord na en laat de goede en de foute woorden zien. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>dictee.jcl</code>; de drie geluiden staan in de map <code>sounds</code> van de voorbeelden.</p>
${figure('page-dictee.png', 'Het dictee', 'Dicteepagina: drie afspeelknoppen met hun vakjes', { classe: 'moyenne' })}
${attention('Let op.', 'In een gat telt de volgorde: het eerste antwoord is het antwoord dat de pagina als goed beschouwt (of, bij Find-it, het juiste woord). Controleer dat voordat u de pagina maakt.')}
${h3('5.4 QMix – in de goede volgorde zetten', 'qmix')}
<p>Schrijf de zin in ‘${libelle('Phrase à découper (facultatif)')}’ en klik op ‘${libelle('Découper en mots')}’ of ‘${libelle('Découper en lettres')}’, of schrijf rechtstreeks één deel per regel in ‘${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}’. Een leesteken kan een apart deel zijn. Is een andere zin met dezelfde delen ook goed, schrijf die dan in ‘${libelle('Autres phrases acceptées (une par ligne, facultatif)')}’.</p>
<p>Op het tabblad ‘${libelle('Boutons')}’ van Instellen kunt u een knop ‘Opnieuw beginnen’ toevoegen, die alle delen weer door elkaar zet, en een knop ‘Ongedaan maken’, die het laatst geplaatste deel terugneemt.</p>
${figure('qmix-editeur.png', 'De editor van QMix', 'Editor van QMix: een zin die in zeven delen is geknipt', { capture: true })}
${figure('page-qmix.png', 'QMix: de delen die in de goede volgorde moeten', 'QMix-pagina: woorden om aan te klikken en zo de zin op te bouwen', { classe: 'moyenne' })}
${h4('Meerdere zinnen in dezelfde oefening')}
<p>‘${libelle('+ Ajouter une phrase')}’ voegt een extra zin aan dezelfde oefening toe. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} toont de zinnen dan een voor een, met woorden om aan te klikken, en geeft aan het eind één score. Uitproberen: <code>trois-questions.jmx</code>.</p>
${h4('Beschrijving – Regels in de goede volgorde', 'fiche-lignes')}
<p><strong>Waarvoor:</strong> de beurten van een dialoog, de stappen van een recept of de versregels van een gedicht weer op volgorde zetten. <strong>Voorbereiding:</strong> één hele regel per deel, in de goede volgorde. <strong>Wat de leerling ziet:</strong> de regels door elkaar, onder elkaar; hij verschuift ze tot de volgorde klopt en controleert dan. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>dialogue.jmx</code>, met ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Regels in de goede volgorde', 'Pagina met regels: de zes beurten van een dialoog om te ordenen', { classe: 'moyenne' })}
${h3('5.5 QCross – kruiswoordpuzzel', 'qcross')}
${tableau(['Opdracht in het menu Bestand', 'Wat de leerling doet'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'vult het rooster in met behulp van de omschrijvingen, horizontaal en verticaal'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'zoekt de woorden van de lijst in een rooster met letters'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'zoekt de woorden in het rooster, alleen aan de hand van hun omschrijvingen'],
])}
<p>Er zijn twee manieren om het rooster op te bouwen.</p>
${h4('A. Het rooster automatisch maken')}
<p>Schrijf in ‘${libelle('Mots à placer')}’ één woord per regel: het woord, een puntkomma en dan de omschrijving (<code>LION;The king of the animals.</code>). Klik op ‘${libelle('Générer la grille automatiquement')}’: het programma plaatst de woorden zo dat ze elkaar kruisen.</p>
${h4('B. Het rooster met de hand invullen')}
<p>Stel het aantal ‘${libelle('Lignes')}’ en ‘${libelle('Colonnes')}’ in, klik op ‘${libelle('Appliquer la taille')}’ en typ de letters rechtstreeks in het rooster. ${touche('Enter')} wisselt de typrichting (horizontaal of verticaal). Schrijf daarna de ‘${libelle('Définitions')}’ van elk woord. Met ‘${libelle('Vider la grille')}’ begint u opnieuw met een leeg rooster.</p>
<p>Het vakje ‘${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}’ zet coördinaten rond het rooster; dat is handig als u in de klas of op een papieren werkblad naar bepaalde vakjes verwijst. Op het tabblad ‘${libelle('Autres')}’ van Instellen toont ‘${libelle('Inclure la liste des définitions')}’ alle omschrijvingen naast het rooster, en met ‘${libelle('Navigation au clavier dans la grille')}’ kan de leerling zich met de pijltjestoetsen in het rooster verplaatsen.</p>
${figure('qcross-editeur.png', 'De editor van QCross', 'Editor van QCross: een rooster met zes dieren en hun omschrijvingen', { capture: true })}
${figure('page-qcross.png', 'De kruiswoordpuzzel zoals de leerling hem ziet', 'QCross-pagina: een rooster om in te vullen met de omschrijvingen', { classe: 'moyenne' })}
${h4('Beschrijving – De woordzoeker', 'fiche-motsmeles')}
<p><strong>Waarvoor:</strong> woorden terugvinden die in een rooster met letters verstopt zitten. <strong>Voorbereiding:</strong> voer de woorden en hun omschrijvingen in zoals voor een kruiswoordpuzzel en kies dan ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (de leerling ziet de lijst met woorden) of ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (hij ziet alleen de omschrijvingen, bijvoorbeeld Franse woorden die hij in het Engels moet terugvinden). Het programma vult het rooster aan met willekeurige letters. <strong>Wat de leerling ziet:</strong> het rooster met letters en, afhankelijk van het formaat, de lijst met woorden of hun omschrijvingen; hij zoekt elk woord op in het rooster. <strong>Aangepaste tekenreeksen:</strong> geen. <strong>Uitproberen:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'De woordzoeker', 'Woordzoekerpagina: een rooster met letters en de omschrijvingen ernaast', { classe: 'moyenne' })}
${h3('5.6 QMap – afbeelding met zones', 'qmm')}
<p>Klik op ‘${libelle('🖼 Choisir l\'image…')}’ (een kaart, een schema, een plattegrond, een foto). Trek daarna met de muis rechthoeken op de afbeelding, één per zone, en geef elke zone een label in de lijst ‘${libelle('Zones et étiquettes')}’. Klik op een zone om ze te selecteren; verplaats ze met de muis of maak ze groter door aan een hoek te slepen; ${touche('Delete')} verwijdert de gekozen zone. De lijst ‘${libelle('Affichage')}’ bepaalt hoe groot de afbeelding op het scherm wordt weergegeven.</p>
${tableau(['Modus', 'Wat de leerling doet'], [
  [libelle('Glisser-déposer'), 'sleept elk label naar de juiste zone van de afbeelding'],
  [libelle('Clic sur les zones (hotspot)'), 'klikt op de zone die hoort bij het label onder de afbeelding'],
  [libelle('Taper les étiquettes (JCT)'), 'typt het label van elke genummerde zone in de vakjes onder de afbeelding'],
])}
${figure('qmm-editeur.png', 'De editor van QMap', 'Editor van QMap: de afbeelding van een aardappel met twee zones', { capture: true })}
${figure('page-qmm.png', 'QMap: de labels die op de afbeelding moeten', 'QMap-pagina: twee labels om op de afbeelding te slepen', { classe: 'moyenne' })}
<p>QMap gebruikt de instellingen van QMatch in het venster Instellen. Op het tabblad ‘${libelle('Personnalisé')}’ regelt tekenreeks 1 de doorzichtigheid van de zones, tekenreeks 2 de tekstgrootte van de labels (bijvoorbeeld <code>1em</code>) en tekenreeks 3 het automatisch markeren van goede antwoorden (<code>1</code> = ja, <code>0</code> = nee).</p>
<p>Uitproberen: <code>carte-hotspot.jmt</code> (klikken op de zones) en <code>carte-jct.jmt</code> (labels typen). Ze gebruiken de afbeelding <code>pomme-de-terre.png</code>, die in dezelfde map staat.</p>
${attention('Let op.', 'Wanneer u de pagina maakt, wordt de afbeelding naar dezelfde map gekopieerd. Verplaatst u de pagina, verplaats dan ook de afbeelding.')}
${h3('5.7 QLine – tijdlijn', 'timeline')}
<p>Klik onder ‘${libelle('Événements, dans l\'ordre chronologique')}’ op ‘${libelle('+ Ajouter un événement')}’ en geef elke gebeurtenis een datum (<em>1969</em>, <em>July 1969</em>…), de tekst voor de kaart en eventueel een afbeelding en een geluid.</p>
${tableau(['Opdracht in het menu Bestand', 'Wat de leerling doet'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'doorloopt de tijdlijn, met de gebeurtenissen in chronologische volgorde'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'legt de door elkaar geschudde kaarten in chronologische volgorde'],
])}
<p>Schrijf de datums zoals ze moeten verschijnen; zet de gebeurtenissen in de editor in chronologische volgorde, want de pagina controleert precies die volgorde. Een tijdlijn leent zich ook voor een papieren werkblad, waarop de kaarten in de goede volgorde moeten worden gezet.</p>
${h3('5.8 QSpeak – hardop nazeggen', 'qspeak')}
<p>Schrijf in ‘${libelle('Mots ou phrases à répéter (un par ligne)')}’ wat de leerlingen moeten zeggen. Op de pagina luistert elke leerling naar het woord of de zin en zegt het daarna na in de microfoon; de pagina vergelijkt wat ze hoort met de verwachte tekst. De opname blijft op het apparaat van de leerling: er wordt niets naar internet gestuurd. Heeft de browser van de leerling geen stem om de zinnen voor te lezen, dan meldt de pagina dat en toont ze elke zin, ook een verborgen zin.</p>
${figure('qspeak-editeur.png', 'De editor van QSpeak', 'Editor van QSpeak: vijf zinnen om na te zeggen', { capture: true })}
${tableau(['Instelling', 'Keuzes'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} of ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'het aantal pogingen voordat het volgende element komt'],
  [libelle('Réussite à partir de :'), 'het deel van de woorden dat herkend moet worden: 100, 85, 70 of 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} of ${libelle('caché, puis montré après des échecs')} (automatisch of met een knop ‘Hint’)`],
  [libelle('Envoyer le score à la fin :'), 'nee, of ja, naar het adres van een script dat de score ontvangt'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')}, of ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'De instellingen van QSpeak', 'Instellingen van QSpeak: strengheid, pogingen, getoonde tekst en engine', { capture: true, classe: 'moyenne' })}
<p>Kies korte zinnen en goed te onderscheiden woorden: de herkenning is dan betrouwbaarder en de leerling kan zich op de uitspraak concentreren. Het niveau ‘normaal’ past bij de meeste klassen; gebruik ‘streng’ voor gevorderde leerlingen en ‘soepel’ voor beginners of jonge kinderen. De vergelijking houdt geen rekening met accenten of letters als œ, æ of ß (‘encyclopædia’ gehoord als ‘encyclopaedia’ is goed), en een getal dat in woorden wordt uitgesproken telt als zijn cijfers (‘twelve thousand’ voor 12,000).</p>
<p>Wordt de engine naast de pagina gekopieerd, dan komt er naast de pagina een map <code>oral</code> (ongeveer 63 MB): zet die samen met de oefening op uw website, één keer per map met oefeningen. Uitproberen: <code>repeter.jsk</code>.</p>
${attention('Publiceer de pagina op een website.', 'De QSpeak-pagina moet geopend worden vanaf een website met https: dubbelklikken op het bestand is niet genoeg, want dan weigeren browsers de toegang tot de microfoon en het laden van de engine.')}
${attention('Engine ontbreekt in deze editie.', 'Het spraakherkenningsmodel wordt niet met deze Linux-editie meegeleverd. Zonder dat model dient de gemaakte QSpeak-pagina om te luisteren: elke zin is te beluisteren, de leerling komt tot het einde, en de pagina meldt dat spreekoefening er niet beschikbaar is. Wie het programma bouwt, kan het model zelf toevoegen (zie het README-bestand bij de broncode). In de editor zijn de instellingen die alleen voor het spreken dienen (strengheid, pogingen, slaaggrens, mislukte pogingen voordat de tekst verschijnt, versturen van de score) dan grijs.')}
${h3('5.9 The Kozt – meerdere oefeningen samenvoegen tot een eenheid', 'kozt')}
<p>The Kozt voegt meerdere opgeslagen oefeningen samen tot een <strong>eenheid</strong>: een inhoudspagina die naar elke oefening leidt, een knop ‘Volgende’ in elke oefening en, als u dat wilt, het bijhouden van de voortgang van de leerlingen. Klik op ‘${libelle('+ Ajouter des exercices…')}’ en kies bestanden van het type <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> of <code>.jtl</code>. Met ‘${libelle('Monter')}’ en ‘${libelle('Descendre')}’ regelt u de volgorde; de kolom ‘${libelle('Titre affiché')}’ vervangt, als u die invult, de titel van de oefening.</p>
${figure('kozt-ecran.png', 'Het venster van The Kozt', 'Venster van The Kozt met drie oefeningen op volgorde', { capture: true })}
${attention('Eén map.', 'Elke oefening moet in de map van de eenheid staan of in een van de submappen daarvan: de pagina van elke oefening komt samen met de afbeeldingen en geluiden in dezelfde map als de oefening. Een oefening die ergens anders staat, wordt geweigerd.')}
${tableau(['Instelling van de eenheid', 'Effect'], [
  [libelle('Nom du sommaire :'), 'de naam van de inhoudspagina, bijvoorbeeld <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'elke oefenpagina leidt naar de volgende oefening'],
  [libelle('Mêmes réglages pour tous les exercices'), 'alle pagina’s worden met dezelfde pagina-instellingen gemaakt; zonder dit vakje houdt elke oefening haar eigen instellingen'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} of ${libelle('Aucun suivi')}; de voortgang blijft in de browser van de leerling, er wordt niets verstuurd`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} of ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'is nodig voor de knop ↺ op de inhoudspagina, die de voortgang wist'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'stuurt het overzicht naar het adres van het verzendscript dat u opgeeft'],
  [libelle('Messages vus par l\'élève'), 'de teksten van de inhoudspagina, met één klik te vertalen in de taal van de leerlingen'],
])}
${figure('kozt-reglages.png', 'De instellingen van de eenheid', 'Instellingen van de eenheid: inhoudspagina, voortgang, pogingen, code van de leraar', { capture: true, classe: 'moyenne' })}
${attention('De code van de leraar is geen wachtwoord.', 'Hij staat nooit leesbaar in de pagina, maar zijn vingerafdruk wel, en een nieuwsgierige leerling kan hem achterhalen: hij dient voor het gemak, niet als beveiliging. Gebruik er geen echt wachtwoord voor. Kies een code van minstens 10 tekens: een kortere is in minder dan een seconde gevonden, en het venster wijst u daarop.')}
<p>Als de voortgang wordt bijgehouden, onthoudt de browser van elke leerling welke oefeningen hij heeft gemaakt en, als u dat kiest, zijn score. Met ‘${libelle('Illimités (meilleure note)')}’ kan de leerling een oefening opnieuw maken en bewaart de inhoudspagina zijn beste score; met ‘${libelle('Un seul essai')}’ kan een begonnen oefening niet opnieuw worden gemaakt. Omdat de voortgang in de browser blijft, gaat ze niet mee naar een ander apparaat: wilt u de resultaten verzamelen, laat dan het overzicht per e-mail versturen of gebruik een SCORM-pakket. Deze voortgang is geen bewijs: de leerling, of een andere pagina van dezelfde site, kan hem in de browser wijzigen.</p>
<p>${menu('Fichier', 'Créer l\'unité')} maakt de inhoudspagina en de pagina’s van de oefeningen. De inhoudspagina toont de leerling welke oefeningen gemaakt zijn en, afhankelijk van de gekozen voortgang, zijn score.</p>
${galerie(
  figure('kozt-sommaire.png', 'De inhoudspagina', 'Inhoudspagina van een eenheid met drie oefeningen'),
  figure('kozt-exercice.png', 'Een oefening van de eenheid', 'Oefening van een eenheid met de knop Volgende'),
)}
<p>Bestaan er al pagina’s met de namen die geschreven moeten worden, dan laat The Kozt ze zien voordat het verdergaat: u kunt ze vervangen, de eenheid in een nieuwe map maken of annuleren.</p>
${figure('kozt-pages-existantes.png', 'Er bestaan al pagina’s', 'Venster met de al bestaande pagina’s en de drie keuzes', { capture: true, classe: 'petite' })}
<p>The Kozt opent ook de eenheden van Masher, de module van Hot Potatoes om oefeningen samen te voegen (<code>.jms</code>): sla ze daarna op als <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} verpakt de hele eenheid in een SCORM-pakket voor een leeromgeving zoals Moodle. Uitproberen: <code>unite-exemple.qbu</code>; de drie oefeningen ervan staan in dezelfde map.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Het menu ‘Invoegen’: links, afbeeldingen, geluid, video',
      corps: `<p>Zet de cursor in een veld van de oefening (een vraag, een antwoord, de tekst van een QCloze…) en kies een opdracht in het menu ${menu('Insérer')}. De opdracht zet op die plaats de code van het element; op de pagina van de leerling verschijnt dan het element zelf.</p>
${figure('menu-inserer.png', 'Het menu Invoegen', 'Geopend menu Invoegen met zijn opdrachten', { capture: true, classe: 'petite' })}
${tableau(['Opdracht', 'Wat ze invoegt'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, 'een link naar een webadres (<code>https://…</code>) of naar een bestand dat u met ‘Bladeren…’ kiest, bijvoorbeeld een andere oefening; de link kan in een nieuw venster openen'],
  [menu('Insérer', 'Image…'), 'een afbeelding van uw computer of van een webadres, met een vervangende tekst en, als u wilt, de breedte in pixels'],
  [menu('Insérer', 'Son…'), 'een knop die een geluidsbestand afspeelt (mp3, ogg of wav)'],
  [menu('Insérer', 'Vidéo…'), 'een YouTube-video (plak het adres) of een <code>.mp4</code>-videobestand'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `de opmaak van de geselecteerde tekst (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'een nieuwe regel in de tekst van de leerling'],
  [menu('Insérer', 'Caractères spéciaux'), 'een letter met accent of een teken dat niet op het toetsenbord staat (Frans; Spaans, Portugees, Italiaans; Duits; leestekens en symbolen)'],
])}
${figure('inserer-lien.png', 'Het venster ‘Link invoegen’', 'Venster Link invoegen met het adres en de getoonde tekst', { capture: true, classe: 'moyenne' })}
<p>Kiest u een bestand van uw computer, dan kopieert het programma het naast de oefening (bij het opslaan en bij het maken van de pagina), in een map die past bij het soort bestand: <code>images</code> voor afbeeldingen, <code>sounds</code> voor geluiden, <code>videos</code> voor video’s. De tekst van de oefening verwijst naar dat bestand met een relatief adres (<code>sounds/red.mp3</code>): de pagina vindt het terug zolang de map naast haar blijft staan. Staat een geluid of afbeelding waarnaar de oefening verwijst niet meer op zijn plaats (verplaatst of verwijderd), dan worden de pagina, het SCORM-pakket, het werkblad of de eenheid toch gemaakt, en een melding noemt elk niet gevonden bestand en de plek waar het verwacht werd: zet het terug of kies het opnieuw, en maak ze daarna opnieuw.</p>
${attention('Geweigerde adressen.', 'Een link kan alleen leiden naar een adres met <code>http://</code>, <code>https://</code> of <code>file://</code>, of naar een bestand in de map van de oefening. Elk ander adres wordt met een melding geweigerd, zodat de pagina van de leerling niets onverwachts start.')}
${h3('Geluiden')}
<p>De knop ‘${libelle('🔊 Insérer un son…')}’ van de editors en de opdracht ${menu('Insérer', 'Son…')} doen hetzelfde. Gebruik bij voorkeur mp3, dat elke browser afspeelt. Op de pagina klikt de leerling op de afspeelknop om het geluid te horen, zo vaak als hij wil; tijdens het afspelen toont de knop het pauzeteken en stopt een nieuwe klik het geluid. Een schermlezer noemt de knop ‘Geluid afspelen’ en daarna ‘Pauze’, in de taal van de teksten van de pagina. De voorbeelden <code>cartes.jmt</code> en <code>dictee.jcl</code> bevatten geluiden vóór woorden en zinnen.</p>
${astuce('Tip.', 'Korte, kleine geluidsbestanden laden snel, ook op een telefoon. Neem ze op in mono: een stem heeft geen stereo nodig.')}
${h3('Video’s')}
<p>Voor een YouTube-video plakt u gewoon het adres: het programma herkent het (‘${libelle('Vidéo YouTube reconnue')}’) en de pagina toont de video in een speler. Voor een YouTube-video is een internetverbinding nodig op het moment dat de leerling ernaar kijkt. Een <code>.mp4</code>-bestand dat u op uw computer kiest, wordt naar de map <code>videos</code> gekopieerd en werkt zonder verbinding.</p>
<p>Videobestanden zijn groot: controleer of de leeromgeving of de website waarop u publiceert zulke grote bestanden accepteert.</p>
${h3('Zonder map: alles naast de pagina', 'medias-a-cote')}
<p>Sommige websites en uploadformulieren accepteren geen submappen. Vink in dat geval op het tabblad ‘${libelle('Autres')}’ van Instellen het vakje “${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}” aan. Bestanden die u daarna invoegt, worden rechtstreeks naast de pagina gekopieerd, en de tekst verwijst ernaar met alleen de bestandsnaam.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. Het venster ‘Instellen’',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), of de knop ‘${libelle('Configurer...')}’, opent de instellingen van de pagina van de leerling: teksten, knoppen en uiterlijk. De instellingen staan verdeeld over acht tabbladen; de knop ‘${libelle('? Aide')}’ legt het geopende tabblad uit. ${touche('Esc')} of ‘✕’ sluit het venster zonder iets toe te passen.</p>
${tableau(['Tabblad', 'Wat het instelt'], [
  [libelle('Titres/Consignes'), 'de ondertitel van de oefening en de opdracht, die bovenaan de pagina staan'],
  [libelle('Messages'), 'de teksten die de leerling tijdens de oefening ziet: goed of fout antwoord, score, verstreken tijd, tekens voor goede en foute antwoorden'],
  [libelle('Boutons'), 'de opschriften van de knoppen, de optionele knoppen (‘Hint’, ‘Klaar’…) en de knoppen om tussen oefeningen te navigeren'],
  [libelle('Apparence'), 'de stijl van de pagina, het lettertype, de tekstgrootte, de kleuren en de achtergrondafbeelding'],
  [libelle('Minuteur'), 'een aftelklok: is de tijd om, dan wordt het werk beoordeeld en de oefening vergrendeld'],
  [libelle('Autres'), 'de instellingen die bij elke tool horen (vragen door elkaar zetten, hun aantal beperken, hoofdletters laten meetellen…), de leestekst en waar media worden opgeslagen'],
  [libelle('Personnalisé'), 'de drie eigen tekenreeksen die de speciale formaten gebruiken (zie hun beschrijvingen in hoofdstuk 5) en code die in de tag <code>&lt;head&gt;</code> van de pagina wordt ingevoegd'],
  [libelle('CGI'), 'het versturen van de resultaten per e-mail met een FormMail-script, en het bijhouden van de pagina via SCORM 1.2'],
])}
${figure('config-titresconsignes.png', 'Het tabblad ‘Titels/Opdracht’', 'Venster Instellen geopend op het tabblad Titels/Opdracht', { capture: true })}
<p>Twee tabbladen verdienen wat meer uitleg. Vink op het tabblad ‘${libelle('Minuteur')}’ het vakje ‘${libelle('Inclure un minuteur')}’ aan en stel de ‘${libelle('Durée')}’ in: de leerling ziet de resterende tijd, en als die op is, wordt de oefening beoordeeld en vergrendeld. Op het tabblad ‘${libelle('Autres')}’ voegt ‘${libelle('Afficher un texte de lecture')}’ een leestekst (met titel) aan de pagina toe, bijvoorbeeld het artikel waar de vragen over gaan. Het tabblad ‘${libelle('CGI')}’ dient om de resultaten per e-mail te ontvangen via een FormMail-script op een server; voor deze functie wordt geen technische ondersteuning geboden.</p>
${h3('Stijl en kleuren kiezen', 'apparence')}
<p>Op het tabblad ‘${libelle('Apparence')}’ kiest u in de bovenste lijst de stijl van de pagina (zie hoofdstuk 8). Sommige stijlen hebben hun eigen kleurenpalet: het programma past het meteen toe, en de knop ‘${libelle('Remettre mes couleurs')}’ geeft u uw eigen kleuren terug. Een voorbeeld in het venster toont het resultaat terwijl u de instellingen aanpast; bij stijlen met een donkere modus laat ‘${libelle('Voir en mode sombre')}’ die ook zien.</p>
<p>Elke kleur kiest u met de pipet of typt u als hexadecimale code (<code>#RRGGBB</code>), die elke browser begrijpt. Wordt een tekst moeilijk leesbaar op zijn achtergrond, dan waarschuwt het venster u: ‘${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}’, gevolgd door de betreffende teksten.</p>
${figure('config-apparence.png', 'Het tabblad ‘Weergave’ met het voorbeeld', 'Tabblad Weergave met de lijst met stijlen, de kleuren en het voorbeeld', { capture: true })}
${astuce('Tip.', 'Een goed contrast helpt alle leerlingen, vooral wie op een slecht scherm of in de zon leest. Neem de contrastwaarschuwingen serieus.')}
${h3('Meerdere oefeningen aan elkaar koppelen')}
<p>Vink op het tabblad ‘${libelle('Boutons')}’ het vakje “${libelle('Inclure le bouton « Exercice suivant »')}” aan en vul het ‘${libelle('Adresse de l\'exercice suivant')}’ in; met ‘${libelle('Parcourir…')}’ kiest u de <code>.htm</code>-pagina op uw computer. Op dezelfde manier voegt “${libelle('Inclure le bouton « Sommaire »')}” een knop naar een inhoudspagina toe, en “${libelle('Inclure le bouton « Retour »')}” een knop die teruggaat naar de vorige pagina.</p>
${attention('Relatieve adressen.', 'Schrijf het adres van de volgende oefening ten opzichte van de map van de pagina (<code>oefening2.htm</code>, <code>../thema2/oefening1.htm</code>), nooit met het volledige pad op uw computer: op de website of op de computer van een leerling bestaat dat pad niet. Voor een hele reeks doet The Kozt dit werk voor u (paragraaf 5.9).')}
${figure('config-boutons.png', 'Het tabblad ‘Knoppen’: navigeren tussen oefeningen', 'Tabblad Knoppen met de vakjes Volgende oefening, Inhoud en Terug', { capture: true })}
${h3('De knoppen onderaan')}
<ul>
<li><strong>‘${libelle('📂 Charger')}’</strong> laadt de instellingen uit een <code>.cfg</code>-bestand dat u eerder hebt opgeslagen.</li>
<li><strong>‘${libelle('💾 Enregistrer')}’</strong> bewaart deze instellingen als standaard: uw volgende oefeningen met deze tool nemen ze over. Ze worden geschreven in het bestand <code>virudiv8.cfg</code> in uw instellingenmap (<code>~/.config/Quillamberton</code>).</li>
<li><strong>‘${libelle('💾 Enregistrer sous')}’</strong> doet hetzelfde en schrijft daarnaast een kopie naar een <code>.cfg</code>-bestand naar keuze, bijvoorbeeld een set instellingen per klas, om later weer te laden.</li>
<li><strong>‘${libelle('? Aide')}’</strong> legt het geopende tabblad uit; <strong>‘${libelle('OK')}’</strong> past de instellingen toe op de oefening en sluit het venster.</li>
</ul>
<p>De titel van het venster vermeldt het gebruikte configuratiebestand. De instellingen die u met ‘${libelle('OK')}’ toepast, horen bij de oefening: ze worden opgeslagen in het werkbestand.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Wat de leerlingen zien',
      corps: `<p>De pagina van de leerling opent in elke recente browser en past zich aan de schermgrootte aan, van telefoon tot digitaal schoolbord. Ze stuurt niets naar internet, tenzij u het versturen van resultaten hebt ingesteld. De pagina toont de titel, de opdracht en de oefening. De leerling antwoordt en klikt op ‘Controleren’: de pagina markeert de goede en foute antwoorden en toont feedback en de score. Afhankelijk van uw instellingen helpen of begeleiden nog andere knoppen de leerling.</p>
${figure('page-qquiz.png', 'Een QQuiz-pagina zoals de leerling haar ziet', 'QQuiz-pagina: een meerkeuzevraag en de feedback bij het antwoord')}
${tableau(['Onderdeel van de pagina', 'Wat het doet'], [
  ['Controleren', 'kijkt de gegeven antwoorden na en toont de score'],
  ['Hint', 'geeft hulp: de volgende letter van een kort antwoord, de hint bij een gat'],
  ['Klaar', 'legt de score vast, ook als niet alles af is; een waarschuwing, die u op het tabblad ‘Berichten’ schrijft, vraagt de leerling eerst om bevestiging'],
  ['Timer', 'toont de resterende tijd; aan het eind wordt het werk beoordeeld en vergrendeld'],
  ['Navigatie', 'de knoppen ‘Volgende oefening’, ‘Inhoud’ en ‘Terug’, als u ze hebt opgenomen'],
  ['Maan / zon', 'wisselt tussen de lichte en de donkere modus, bij stijlen die een donkere modus hebben'],
])}
<p>De teksten van deze knoppen en berichten (‘Goed antwoord’, de tekst van de score, het bericht als de tijd om is…) past u aan op de tabbladen ‘${libelle('Messages')}’ en ‘${libelle('Boutons')}’ van Instellen: schrijf ze in de taal en op de toon die bij uw leerlingen passen.</p>
${astuce('Tip.', 'Test de pagina altijd zelf als leerling voordat u haar uitdeelt: maak expres een paar fouten en kijk of de feedback bruikbaar is.')}
${h3('De paginastijlen', 'styles')}
<p>De stijl kiest u op het tabblad ‘${libelle('Apparence')}’ van Instellen, per oefening; sla hem op als standaardinstelling om hem op uw volgende oefeningen toe te passen. De afbeeldingen hieronder tonen dezelfde oefening in de zeven stijlen; alleen de opmaak en de kleuren veranderen.</p>
${tableau(['Stijl', 'Uiterlijk', 'Donkere modus'], [
  ['Tegels', 'kaarten en grote knoppen; de standaardstijl', 'ja'],
  ['Quillamberton', 'lichte kaarten en terracottakleur', 'ja'],
  ['Speels', 'grote letters, felle kleuren, voor de jongsten', 'ja'],
  ['Sober', 'één antwoord per regel, groter', 'ja'],
  ['Kaarten', 'sober, op kaarten', 'ja'],
  ['Kleurenquiz', 'vaste, felle kleuren', 'nee'],
  ['Klassiek', 'de oorspronkelijke opmaak van Hot Potatoes', 'nee'],
])}
${galerie(
  figure('style-tuiles.png', 'Tegels', 'Oefening met de stijl Tegels'),
  figure('style-quillamberton.png', 'Quillamberton', 'Oefening met de stijl Quillamberton'),
  figure('style-ludique.png', 'Speels', 'Oefening met de stijl Speels'),
  figure('style-sobre.png', 'Sober', 'Oefening met de stijl Sober'),
  figure('style-cartes.png', 'Kaarten', 'Oefening met de stijl Kaarten'),
  figure('style-quiz-couleurs.png', 'Kleurenquiz', 'Oefening met de stijl Kleurenquiz'),
  figure('style-classique.png', 'Klassiek', 'Oefening met de stijl Klassiek'),
  figure('style-ludique-sombre.png', 'Speels, in donkere modus', 'Oefening met de stijl Speels in donkere modus'),
)}
<p>Bij stijlen met een donkere modus kan de leerling met de knop maan / zon op de pagina wisselen tussen de lichte en de donkere modus.</p>
${h3('De taal van de leerlingen', 'langue-eleves')}
<p>De knoppen en berichten van de pagina (‘Check’, ‘Your score is…’) stelt u in op de tabbladen van Instellen. Wilt u ze in één keer in een andere taal zetten, kies die taal dan in de lijst ‘${libelle('Langue des élèves')}’ in de bovenbalk van de editor (of in het venster Instellen): het programma vervangt de teksten die de leerlingen zien (knoppen, berichten, opdrachten) door die van de gekozen taal, zonder aan uw kleuren of adressen te komen. Controleer ze op de tabbladen en klik dan op ‘${libelle('OK')}’. Wilt u ze bewaren voor uw volgende oefeningen, klik dan ook op ‘${libelle('💾 Enregistrer')}’.</p>
<p>De taal van de interface van het programma en die van de leerlingen staan los van elkaar: als u de ene verandert, blijft de andere gelijk.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Afdrukken en exporteren (papieren werkblad)',
      corps: `<p>De opdracht ‘${libelle('Fiche papier')}’, onder ‘${libelle('Autres actions')}’ (de knop ‘⋯’ van de werkbalk), zet de geopende oefening om in een document om af te drukken of te projecteren. Deze opdracht is er in alle editors behalve QSpeak. Kies de opties, bekijk het ‘${libelle('Aperçu')}’ en klik dan op ‘${libelle('Créer la fiche')}’.</p>
${tableau(['Formaat', 'Resultaat'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'het werkblad opent in uw browser; druk het af of sla het op als PDF vanuit het afdrukvenster'],
  [libelle('Document LibreOffice (.odt)'), 'een document om verder te bewerken in LibreOffice Writer of een andere tekstverwerker'],
  [libelle('Diaporama (.odp)'), 'een diavoorstelling om in de klas te projecteren'],
  [libelle('Markdown (.md)'), 'een gestructureerde tekst voor een website of uw notities'],
  [libelle('Texte (.txt)'), 'de platte tekst van de oefening'],
])}
${tableau(['Optie', 'Keuzes'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} of ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'zet bovenaan het werkblad regels voor naam, klas en datum'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} of ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} of ${libelle('Deux (A/B)')}: versie B heeft dezelfde vragen in een andere volgorde, voor twee leerlingen die naast elkaar zitten`],
  [libelle('Version dys'), 'ruimere afstanden, prettiger voor leerlingen met dyslexie'],
  [libelle('Réponses QCM :'), `in QQuiz het aantal antwoorden per regel: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} of automatisch`],
])}
<p>In QCloze drukt het vakje ‘${libelle('Banque de mots (réponses mélangées)')}’ de lijst met in te vullen woorden af. In QMatch toont het werkblad de twee kolommen, de rechter door elkaar, zodat de leerling de paren met lijnen verbindt of nummert. Het programma stelt voor het werkblad op te slaan onder de naam van de oefening gevolgd door <code>-papier</code>; de statusbalk bevestigt ‘${libelle('Fiche créée')}’.</p>
<p><strong>SCORM-pakketten.</strong> De knop ‘${libelle('📦 SCORM (.zip)…')}’ exporteert de oefening als SCORM-pakket, dat u zo in Moodle of een andere leeromgeving (LMS) kunt zetten: kies de ‘${libelle('Version SCORM :')}’ (${libelle('SCORM 1.2')} of ${libelle('SCORM 2004 (4th Edition)')}) die uw leeromgeving accepteert. De score van de leerling komt dan in het cijferoverzicht van de leeromgeving terecht. Voor een hele eenheid gebruikt u ${menu('Fichier', 'Paquet SCORM...')} in The Kozt.</p>
${astuce('Tip.', 'Twijfelt u, kies dan SCORM 1.2: die versie wordt door de meeste leeromgevingen geaccepteerd.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Vullen met AI',
      corps: `<p>De knop ‘${libelle('Remplir avec l’IA')}’ helpt u een oefening te vullen op basis van een thema: hij stelt een verzoek op (een <em>prompt</em>) dat past bij de geopende tool en voegt het antwoord van de AI in de oefening in. Vul het ‘${libelle('Thème / consigne')}’, het ‘${libelle('Niveau')}’ en het ‘${libelle('Nombre d’éléments')}’ in; u kunt ook een brontekst plakken waaruit de oefening gemaakt wordt.</p>
<p>U kunt op twee manieren werken, te kiezen in de lijst ‘${libelle('Mode')}’:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: klik op ‘${libelle('Fabriquer le prompt')}’, kopieer de prompt naar de AI-assistent van uw keuze en plak het antwoord in het vak dat daarvoor bedoeld is. Het programma maakt nergens verbinding mee.</li>
<li><strong>Rechtstreekse aanroep</strong>: kies een dienst, stel die één keer in met ‘${libelle('⚙ Réglages…')}’, en het programma roept hem zelf aan.</li>
</ul>
${tableau(['Dienst', 'Wat ervoor nodig is'], [
  [libelle('Ollama (local)'), 'Ollama, geïnstalleerd op uw computer, met minstens één model; er verlaat niets uw computer en u hebt geen sleutel nodig'],
  [libelle('Albert (API du portail)'), 'een sleutel die u aanvraagt op het portaal van Albert, dat alleen openstaat voor Franse overheidsmedewerkers'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'een persoonlijke sleutel die u op de website van de dienst aanmaakt; aan het gebruik kunnen kosten verbonden zijn, die voor uw eigen rekening komen'],
  [libelle('Autre service (adresse à saisir)'), 'een dienst die hetzelfde formaat als OpenAI accepteert: het adres, uw sleutel en de naam van het model'],
])}
<p>Het programma controleert het antwoord voordat het wordt ingevoegd: een onjuist opgebouwd antwoord wordt geweigerd, met een melding die de reden noemt. Bevat de oefening al inhoud, dan vraagt het programma eerst om bevestiging voordat die wordt vervangen. U kunt ook meerdere oefeningen tegelijk aanvragen (1 tot 5): die worden dan opgeslagen in nieuwe bestanden in de map van de geopende oefening, die zelf niet verandert. De lijst ‘${libelle('Rejouer une demande précédente')}’ bewaart uw laatste 10 aanvragen.</p>
${attention('Uw sleutel.', 'De sleutel van een dienst wordt bewaard in de sleutelbos van uw sessie, op deze computer. Is er geen sleutelbos beschikbaar, dan wordt hij opgeslagen in het bestand <code>ia.json</code> in uw instellingenmap, dat alleen u kunt lezen. Deel hem met niemand.')}
${attention('Lees altijd na.', 'Een AI vergist zich soms, en dan vol overtuiging. Lees elke vraag, elk antwoord en elke feedback na voordat u de oefening aan uw leerlingen geeft.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Uw oefeningen op een website zetten',
      corps: `<p>Een oefenpagina is gewoon een bestand: om haar voor uw leerlingen bereikbaar te maken, kopieert u haar naar een website, naar de omgeving van uw school of naar een cursus in uw leeromgeving. Kopieer alles wat de pagina gebruikt mee, en behoud daarbij de mapstructuur.</p>
${tableau(['Wat u kopieert', 'Waarom'], [
  ['de <code>.htm</code>-pagina', 'dat is de oefening die de leerling opent'],
  ['de mappen <code>images</code>, <code>sounds</code> en <code>videos</code>', 'de ingevoegde media, waarnaar de pagina met relatieve adressen verwijst'],
  ['de afbeelding van een QMap-oefening', 'die wordt naar de map van de pagina gekopieerd'],
  ['de map <code>oral</code> van een QSpeak-oefening', 'de spraakherkenningsengine, één keer per map met oefeningen'],
  ['de andere pagina’s van een reeks', 'zodat de knoppen ‘Volgende oefening’ en ‘Inhoud’ ze vinden'],
])}
<p>Het werkbestand (<code>.jmt</code>, <code>.jqz</code>…) hoeft niet op de website te staan: bewaar het op uw computer.</p>
<p>Het eenvoudigst is om op uw computer een map te maken die al op de website lijkt: een map per lessenreeks, met de pagina’s erin en de mediamappen ernaast. Open de pagina’s vanuit die map om alles te controleren en kopieer dan de hele map naar de website, via het bestandsbeheer van uw hosting of met een FTP-programma. Open de pagina’s na het kopiëren opnieuw vanaf de website, zo mogelijk op een ander apparaat: daar merkt u een verkeerd gespelde naam of een vergeten map op.</p>
<p>In een leeromgeving als Moodle kunt u de pagina en de bijbehorende mappen ook in een bron van het type ‘bestand’ of ‘map’ zetten, of, eenvoudiger, een SCORM-pakket uploaden (hoofdstuk 9): alles wat de pagina nodig heeft, zit dan in hetzelfde <code>.zip</code>-bestand.</p>
${attention('Bestandsnamen.', 'Geef uw bestanden en mappen eenvoudige namen: letters zonder accenten, cijfers en streepjes, zonder spaties. Op de meeste servers zijn <code>Images</code> en <code>images</code> twee verschillende mappen: neem de hoofdletters en kleine letters van de namen in de pagina precies over.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. De onlineversie',
      corps: `<p>Deze editie van Quillamberton heeft geen onlineversie: het programma installeert en gebruikt u op uw computer (zie hoofdstuk 2). Wat online wordt gepubliceerd, zijn de pagina’s die u maakt; die werken in elke browser, zonder dat er iets geïnstalleerd hoeft te worden.</p>
<p>Uw leerlingen hebben dus geen account en geen bijzondere software nodig. U kunt de pagina’s op verschillende manieren aan hen aanbieden: op een website of de elektronische leeromgeving van uw school, in een Moodle-cursus (bestanden of SCORM-pakket), of gewoon als kopie op de computers in het lokaal. In dat laatste geval volstaat dubbelklikken op de pagina, behalve bij QSpeak: die pagina moet op een website met https staan.</p>
${h3('De onlineversie op uw website installeren')}
<p>U hoeft niets op uw website te installeren om de oefeningen te laten werken: kopieer er de pagina’s en hun mappen naartoe zoals hoofdstuk 11 uitlegt. Het programma zelf wordt niet op een website geïnstalleerd.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Oefeningen uit Hot Potatoes 7 overnemen',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) opent uw Hot Potatoes-bestanden: elk bestand opent in de editor van de bijbehorende tool, met de inhoud en instellingen. Daarna kunt u het aanpassen, opslaan en de pagina maken met de stijlen en formaten van Quillamberton.</p>
${tableau(['Hot Potatoes-bestand', 'Gaat open in'], [
  ['<code>.jmt</code> (koppelen)', 'QMatch, of QMap voor een afbeelding met zones'],
  ['<code>.jqz</code> (vragenlijst)', 'QQuiz'],
  ['<code>.jcl</code> (gatentekst)', 'QCloze'],
  ['<code>.jmx</code> (husselzin)', 'QMix'],
  ['<code>.jcw</code> (kruiswoordpuzzel)', 'QCross'],
  ['<code>.jms</code> (Masher-eenheid)', 'The Kozt, dat de eenheid leest maar niet in dit formaat opslaat: sla haar op als <code>.qbu</code>'],
])}
<p>Een Masher-eenheid verwijst via hun pad naar haar oefeningen. Hebt u het <code>.jms</code>-bestand samen met de oefeningen verplaatst, dan vindt The Kozt ze terug in dezelfde map als het bestand en laat u dat weten; een oefening die onvindbaar is, wordt gemeld, zodat u haar uit de eenheid haalt of het bestand terugzet.</p>
<p>Wat compatibel blijft: het programma slaat deze bestanden op in hun oorspronkelijke formaat. Een bestand dat Quillamberton heeft opgeslagen, gaat dus ook weer open in Hot Potatoes. Wat alleen Quillamberton kent (het gekozen paginaformaat, de extra zinnen van QMix), staat in een commentaar dat Hot Potatoes negeert. De gemaakte pagina’s zijn die van Quillamberton: ze zijn niet gelijk aan wat Hot Potatoes zou hebben gemaakt.</p>
${astuce('Tip.', 'Maak een kopie van een oude verzameling voordat u die overneemt. Zo kunt u de oude en de nieuwe pagina’s vergelijken.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Veelgestelde vragen en problemen',
      corps: `${tableau(['Probleem', 'Probeer dit'], [
  ['Het systeem weigert het programma te starten, of er ontbreekt een bibliotheek', 'Voer in de map met de broncode <code>make run</code> uit: dat installeert de ontbrekende Debian-pakketten, bouwt het programma opnieuw en start het.'],
  ['Het geluid wordt niet afgespeeld op de pagina', 'Controleer of de map <code>sounds</code> met de pagina is meegekopieerd en of het bestand een mp3 is. Op sommige apparaten start het eerste geluid pas na een klik van de leerling.'],
  ['Een afbeelding verschijnt niet', 'Kopieer de map <code>images</code> met de pagina mee en let op de hoofdletters in de bestandsnaam (hoofdstuk 11).'],
  ['Er verschijnt een waarschuwing als ik de pagina maak', 'Het programma controleert de oefening voordat het de pagina maakt (een vraag zonder goed antwoord, een leeg adres…). Lees de melding: u kunt de oefening verbeteren of de pagina toch maken.'],
  ['De knop ‘Volgende oefening’ leidt naar een pagina die niet gevonden wordt', 'Het adres moet relatief zijn ten opzichte van de map van de pagina, en de volgende pagina moet op dezelfde plaats op de website staan (hoofdstuk 7).'],
  ['Letters met accenten of bepaalde tekens worden verkeerd weergegeven', 'Gebruik ' + menu('Insérer', 'Caractères spéciaux') + ' voor letters die niet op uw toetsenbord staan, en maak de pagina opnieuw met het programma in plaats van haar in een andere editor bij te werken.'],
  ['Ik heb afgesloten zonder op te slaan', 'Het programma vraagt altijd of u wilt opslaan voordat een gewijzigde oefening wordt gesloten. Hebt u gekozen om niet op te slaan, dan zijn de wijzigingen verloren; het bestand houdt de laatst opgeslagen versie. ' + menu('Fichier', 'Fichiers récents') + ' brengt het startvenster naar voren, waar één klik op het bestand in de lijst met recente bestanden het weer opent.'],
  ['Ik wil een pagina aanpassen die al gemaakt is', 'Open het werkbestand (niet de <code>.htm</code>-pagina), pas het aan en maak de pagina opnieuw onder dezelfde naam: de nieuwe vervangt de oude.'],
  ['Het programma start niet onder Linux', 'Start het vanuit een terminal met <code>build/quillamberton</code> om de foutmelding te lezen; het foutenlogboek staat in de map <code>Quillamberton-logs</code> in uw map voor tijdelijke bestanden.'],
])}
<p>Noteer, voordat u een probleem meldt, de precieze melding en de gebruikte tool, en bewaar zo mogelijk het betreffende werkbestand: daarmee kan het probleem worden gereproduceerd.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Sneltoetsen',
      corps: `<p>Deze sneltoetsen werken in alle editors; die van het menu ${menu('Fichier')} staan ook naast de opdrachten.</p>
${raccourcis(['Toetsen', 'Effect'], [
  ['Ctrl+N', 'nieuwe oefening'],
  ['Ctrl+O', 'een bestand openen'],
  ['Ctrl+S', 'opslaan'],
  ['Ctrl+Shift+S', 'opslaan onder een andere naam'],
  ['Ctrl+Z', 'de laatste wijziging ongedaan maken'],
  ['Ctrl+Y', 'opnieuw uitvoeren'],
  ['Ctrl+Shift+Z', 'ook opnieuw uitvoeren'],
  ['Ctrl+P', 'voorbeeld van de pagina van de leerling'],
  ['Ctrl+E', 'de pagina maken in het formaat dat in de lijst in de bovenbalk van de editor is gekozen'],
  ['Ctrl+W', 'de pagina maken in het eerste formaat van het menu Bestand'],
  ['Ctrl+D', 'de pagina maken met slepen en neerzetten (alleen QMatch en QMix)'],
  ['F8', 'Instellen openen'],
  ['Ctrl+K', 'een link invoegen'],
  ['Ctrl+B', 'vet'],
  ['Ctrl+I', 'cursief'],
  ['Ctrl+U', 'onderstreept'],
  ['Ctrl+Q', 'het venster sluiten'],
  ['F10', 'naar de menu’s gaan'],
  ['Escape', 'Instellen, het voorbeeld of een klein invoervenster sluiten'],
  ['Enter', 'in het rooster van QCross: de typrichting wisselen'],
  ['Delete', 'in QMap: de gekozen zone verwijderen'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Kleine woordenlijst',
      corps: `${tableau(null, [
  ['<strong>Werkbestand</strong>', 'het bestand dat u opslaat (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) en weer in de editor opent om de oefening aan te passen.'],
  ['<strong>Webpagina</strong>', 'het <code>.htm</code>-bestand dat uit het werkbestand wordt gemaakt en dat u aan de leerlingen geeft.'],
  ['<strong>Browser</strong>', 'het programma dat webpagina’s toont: Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Relatief adres</strong>', 'een pad dat vanuit de map van de pagina is geschreven, zoals <code>sounds/red.mp3</code> of <code>oefening2.htm</code>; het blijft kloppen als u de map ergens anders naartoe kopieert.'],
  ['<strong>Gat</strong>', 'in QCloze een woord dat uit de tekst is gehaald en dat de leerling moet terugvinden.'],
  ['<strong>Hint</strong>', 'hulp die de leerling kan vragen: de volgende letter, een omschrijving, een uitleg.'],
  ['<strong>Feedback</strong>', 'de tekst die de leerling na een antwoord te zien krijgt, om uit te leggen waarom het goed of fout is.'],
  ['<strong>Kleurcode</strong>', 'een kleur in hexadecimale schrijfwijze, <code>#RRGGBB</code>: <code>#A95732</code> is oranjebruin.'],
  ['<strong>Draagbare versie</strong>', 'een programma dat zonder installatieprogramma start. Dat geldt voor deze Linux-editie: <code>build/quillamberton</code> start vanuit de map met de broncode (alleen de Debian-bibliotheken die het nodig heeft, worden in het systeem geïnstalleerd); daarom werkt u het ook bij door het opnieuw te bouwen.'],
  ['<strong>Eenheid</strong>', 'meerdere oefeningen die The Kozt samenvoegt, met een inhoudspagina en ‘Volgende’-knoppen.'],
  ['<strong>Inhoudspagina</strong>', 'de pagina van een eenheid (bijvoorbeeld <code>index.htm</code>) die naar de oefeningen leidt en laat zien welke gemaakt zijn.'],
])}
${h3('De meegeleverde voorbeelden')}
<p>De voorbeelden staan in de map <code>manuel/exemples</code> van de broncode van het programma. Open ze met ${menu('Fichier', 'Ouvrir...')}; sla uw wijzigingen op onder een andere naam, in uw eigen map. De geluiden van de flitskaarten en van het dictee staan daar in de submap <code>sounds</code>; de afbeelding van de drie QMap-voorbeelden, <code>pomme-de-terre.png</code>, staat in dezelfde map als die voorbeelden.</p>
${tableau(['Bestand', 'Tool', 'Inhoud'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.nl]))}
`,
    },
  ],
};
