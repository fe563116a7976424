// The manual in Dutch.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'nl',
  titre: 'Quillamberton – Gebruikershandleiding',
  titreManuel: 'Gebruikershandleiding',
  sousTitre: 'Bètaversie – interactieve oefeningen maken voor het web',
  sommaire: 'In deze handleiding',
  fin: ['Quillamberton bèta – Gebruikershandleiding', 'Deze handleiding hoort bij het programma en wordt onder dezelfde voorwaarden verspreid.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Waarvoor dient Quillamberton?',
      corps: `<p>Met Quillamberton maakt u interactieve oefeningen voor uw leerlingen: u typt de inhoud in een editor en het programma maakt er een webpagina van die zichzelf nakijkt. De pagina werkt in elke browser, zonder internetverbinding en zonder dat de leerling iets hoeft te installeren. Het programma opent ook uw oude Hot Potatoes-bestanden (zie <a href="#hp7">hoofdstuk 13</a>).</p>
${h3('De acht hulpmiddelen')}
${tableau(['Hulpmiddel', 'Wat de leerling doet', 'Bestand'], [
  ['QMatch', 'koppelt elementen twee aan twee (keuzelijsten, slepen en neerzetten, sorteren, memory, flitskaarten)', '<code>.jmt</code>'],
  ['QQuiz', 'beantwoordt vragen (één antwoord, kort antwoord, meerdere antwoorden, gemengd)', '<code>.jqz</code>'],
  ['QCloze', 'vult een gatentekst in', '<code>.jcl</code>'],
  ['QMix', 'zet de stukken van een zin weer in de goede volgorde', '<code>.jmx</code>'],
  ['QCross', 'vult een kruiswoordpuzzel of een woordzoeker in', '<code>.jcw</code>'],
  ['QMap', 'plaatst labels op een afbeelding', '<code>.jmt</code>'],
  ['QLine', 'zet gebeurtenissen in volgorde op een tijdlijn', '<code>.jtl</code>'],
  ['QSpeak', 'zegt zinnen hardop na', '<code>.jsk</code>'],
])}
<p>The Kozt, de negende knop van het startvenster, bundelt meerdere oefeningen tot een eenheid met een inhoudspagina (bestand <code>.qbu</code>).</p>
${h3('Twee soorten bestanden')}
<p>Verwar het <strong>werkbestand</strong> (<code>.jmt</code>, <code>.jqz</code>…), dat u bewaart om de oefening later aan te passen, niet met de <strong>webpagina</strong> (<code>.htm</code>) die u aan uw leerlingen geeft. Alleen het werkbestand gaat weer open in de editor.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Het programma installeren',
      corps: `<p>Deze uitgave van Quillamberton draait op Linux (Debian 12 en verwante distributies) en wordt vanuit de broncode gebouwd.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>In de bronmap installeert <code>make run</code> de ontbrekende Debian-pakketten (via <code>sudo</code>), bouwt het programma en start het. Daarna start <code>build/quillamberton</code> het programma rechtstreeks; <code>cmake --install build</code> zet de starter en de pictogrammen in het menu van het bureaublad.</p>
<p>Uw instellingen staan in de map <code>~/.config/Quillamberton</code>: de taal van de interface (<code>langue.txt</code>), de standaardinstellingen van de pagina's (<code>virudiv8.cfg</code>), de lijst met recente bestanden en de AI-instellingen. De map wordt pas aangemaakt wanneer er voor het eerst iets wordt opgeslagen.</p>
${attention('Updates.', `Voor dit systeem is er geen installatieprogramma: ${menu('Aide', 'Rechercher une mise à jour…')} meldt een nieuwe versie, en de knop ‘${libelle('Télécharger')}’ opent de downloadpagina in uw browser. Bouw het programma daarna opnieuw met <code>make run</code>.`)}
${h3('Wat deze uitgave niet doet')}
<p>Het spraakherkenningsmodel van QSpeak wordt niet meegeleverd: zonder dat model meldt de spreekoefening dat de herkenning niet is geladen. Er bestaat ook geen <a href="#version-en-ligne">onlineversie</a> van het programma zelf.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Eerste stappen: een oefening in 5 minuten',
      corps: `<p>We maken het voorbeeld <code>couleurs.jmt</code> na: vijf Engelse kleuren die bij hun Franse naam horen.</p>
${h3('Stap 1 – Het hulpmiddel kiezen')}
<p>Klik in het startvenster op de tegel QMatch. De editor opent in een nieuw venster.</p>
${figure('accueil.png', 'Het startvenster', 'Startvenster met de tegels van de hulpmiddelen', { capture: true, classe: 'moyenne' })}
${h3('Stap 2 – De oefening invoeren')}
<p>Typ links <em>red</em> en rechts <em>rouge</em>, en ga verder met <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> en <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'De editor van QMatch', 'QMatch-editor met vijf kleurparen', { capture: true })}
${h3('Stap 3 – De opdracht schrijven')}
<p>Geef een titel op (‘Colours’) en, via ${menu('Options', 'Configurer la sortie...')}, een opdracht voor de leerlingen.</p>
${h3('Stap 4 – Het werkbestand opslaan')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) stelt de naam <code>couleurs.jmt</code> voor. Bewaar dit bestand: dit is het bestand dat u opnieuw opent om de oefening te verbeteren.</p>
${h3('Stap 5 – De webpagina maken')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – of ${touche('Ctrl+W')} – schrijft de pagina <code>.htm</code> naast het werkbestand. Open haar in uw browser en probeer haar uit zoals een leerling dat zou doen.</p>
${figure('page-qmatch-glisser.png', 'De pagina van de leerling (slepen en neerzetten)', 'QMatch-leerlingpagina met labels om te slepen')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. Het venster van een editor',
      corps: `<p>Alle editors zijn op dezelfde manier ingedeeld.</p>
${figure('qquiz-editeur.png', 'De editor van QQuiz', 'QQuiz-editor met drie vragen', { capture: true })}
${tableau(['Onderdeel', 'Functie'], [
  ['Zijbalk', `‘${libelle('Accueil')}’, de hulpmiddelen, ‘${libelle('Manuel')}’ en ‘${libelle('Ouvrir un exercice…')}’`],
  ['Menu\'s', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} en ${menu('Aide')}; met ${touche('F10')} opent u ze via het toetsenbord`],
  ['Venstertitel', 'de bestandsnaam; een sterretje betekent dat er niet-opgeslagen wijzigingen zijn'],
  ['Voorbeeld', `${menu('Fichier', 'Aperçu de la page')} toont de leerlingpagina zonder iets weg te schrijven`],
  ['Configureren', `${menu('Options', 'Configurer la sortie...')} stelt de teksten en het uiterlijk van de pagina in`],
])}
${astuce('Tip:', 'wanneer u een gewijzigd venster sluit, vraagt het programma of de wijzigingen moeten worden opgeslagen.')}
`,
    },
    {
      id: 'outils',
      titre: '5. De acht hulpmiddelen (en The Kozt)',
      corps: `<p>Elk hulpmiddel heeft een eigen editor; verschillende bieden in het menu ${menu('Fichier')} meerdere paginaformaten aan.</p>
${h3('5.1 QMatch – koppelen', 'qmatch')}
<p>Voer de paren regel voor regel in. Een ‘vast’ vakje houdt het linkerelement op zijn plaats. Een leeg linkerelement maakt een afleider.</p>
${h4('Fiche – Sorteren in categorieën (JMS en JMSV)', 'fiche-jms')}
<p>Schrijf links de categorie en rechts een woord; de leerling sorteert de woorden in vakken. Om uit te proberen: <code>categories.jmt</code>.</p>
${h4('Fiche – Flitskaarten (flash cards)', 'fiche-cartes')}
<p>Elke kaart toont een woord; de leerling draait haar om. De geluiden van de woorden staan in de map <code>sounds</code> van de voorbeelden. Om uit te proberen: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – vragen', 'qquiz')}
<p>Elke vraag heeft een eigen soort: één antwoord, kort antwoord, meerdere antwoorden of gemengd. Elk antwoord kan eigen feedback krijgen.</p>
${h3('5.3 QCloze – gatentekst', 'qcloze')}
<p>Selecteer een woord in de tekst en maak er een gat van; voeg goedgekeurde antwoorden en een hint toe.</p>
${h4('Fiche – Het dictee', 'fiche-dictee')}
<p>Elk gat is een hele zin, voorafgegaan door een knop die het geluid ervan afspeelt. Om uit te proberen: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – in de goede volgorde zetten', 'qmix')}
<p>Schrijf één deel per regel; de leerling zet de delen weer in de goede volgorde. Om uit te proberen: <code>trois-questions.jmx</code> en <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – kruiswoordpuzzels', 'qcross')}
<p>Voer de woorden en hun omschrijvingen in. In het rooster wisselt ${touche('Enter')} de schrijfrichting. Om uit te proberen: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – afbeelding met gebieden', 'qmm')}
<p>Kies een afbeelding, teken gebieden en geef elk gebied een label; ${touche('Delete')} verwijdert het gekozen gebied. Om uit te proberen: <code>carte-hotspot.jmt</code> en <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – tijdlijn', 'timeline')}
<p>Voer gedateerde gebeurtenissen in; de leerling zet ze in volgorde op de tijdlijn.</p>
${h3('5.8 QSpeak – hardop nazeggen', 'qspeak')}
<p>Voer de zinnen in die moeten worden nagezegd. De pagina moet op een website staan om de microfoon te kunnen gebruiken. Om uit te proberen: <code>repeter.jsk</code>.</p>
${attention('Let op:', 'deze uitgave levert het spraakherkenningsmodel niet mee; zonder dat model meldt de pagina dat de herkenning niet is geladen.')}
${h3('5.9 The Kozt – meerdere oefeningen bundelen tot een eenheid', 'kozt')}
<p>Voeg de oefeningen toe in de gewenste volgorde; daarna schrijft ${menu('Fichier', 'Créer l\'unité')} een inhoudspagina en de pagina's van de oefeningen, of verpakt ${menu('Fichier', 'Paquet SCORM...')} ze voor een leerplatform. Om uit te proberen: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Het menu ‘Invoegen’: koppelingen, afbeeldingen, geluiden, video\'s',
      corps: `<p>Zet de cursor in een veld en kies een opdracht uit het menu ${menu('Insérer')}.</p>
${tableau(['Opdracht', 'Effect'], [
  [menu('Insérer', 'Lien hypertexte…'), `een koppeling naar een adres (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'een afbeelding, gekopieerd naast de oefening'],
  [menu('Insérer', 'Son…'), 'een knop die een geluid afspeelt'],
  [menu('Insérer', 'Vidéo…'), 'een video'],
  [menu('Insérer', 'Gras'), 'vetgedrukte tekst'],
])}
${h3('Geluiden')}
<p>Geluiden worden gekopieerd naar een map <code>sounds</code> naast de pagina; kopieer die map samen met de pagina.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. Het venster ‘Configureren’',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) stelt de leerlingpagina in op acht tabbladen: titels en opdrachten, berichten, knoppen, uiterlijk, timer, overige, aangepast en resultaten versturen.</p>
${h3('Stijl en kleuren kiezen', 'apparence')}
<p>Het tabblad Uiterlijk kiest de stijl van de pagina en de kleuren; hexadecimale codes (<code>#RRGGBB</code>) zijn het veiligst.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Wat de leerlingen zien',
      corps: `<p>De leerling antwoordt, controleert, vraagt een hint als die wordt aangeboden en ziet de score.</p>
${h3('De paginastijlen', 'styles')}
<p>Er zijn zeven stijlen: Tegels (standaard), Quillamberton, Speels, Sober, Kaarten, Kleurenquiz en Klassiek. Alle behalve Kleurenquiz en Klassiek volgen de donkere modus.</p>
${h3('De taal van de leerlingen', 'langue-eleves')}
<p>De teksten van de pagina (knoppen, berichten) stelt u in het venster Configureren in.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Afdrukken en exporteren (werkblad)',
      corps: `<p>Het werkblad maakt van de oefening een document om af te drukken: pdf via de browser, Markdown, platte tekst, LibreOffice-document (<code>.odt</code>) of presentatie (<code>.odp</code>), met antwoordblad en desgewenst een versie B.</p>
<p>SCORM-pakketten 1.2 en 2004 maakt u met ${menu('Fichier', 'Paquet SCORM...')} in The Kozt, en vanuit de editors die dat aanbieden.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Invullen met AI',
      corps: `<p>‘${libelle('Remplir avec l’IA')}’ stelt een vraag op om in een AI-dienst te plakken, of roept de ingestelde dienst rechtstreeks aan. Het programma controleert het antwoord en vraagt om bevestiging voordat de inhoud wordt vervangen. De sleutel van de dienst wordt in de sleutelbos van het bureaublad bewaard als die er is.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Uw oefeningen op een website zetten',
      corps: `<p>Kopieer de pagina <code>.htm</code> en haar mediamappen naar de website. Gebruik eenvoudige bestandsnamen, zonder spaties of accenten, en let op hoofdletters en kleine letters: webservers maken daar onderscheid in.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. De onlineversie',
      corps: `<p>Bij deze uitgave hoort geen versie van het programma om op een website te installeren. De pagina's die het maakt, werken wel in elke browser.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Oefeningen uit Hot Potatoes 7 hergebruiken',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} opent Hot Potatoes-bestanden (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); The Kozt leest Masher-eenheden (<code>.jms</code>) zonder ze te overschrijven.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Veelgestelde vragen en problemen',
      corps: `${tableau(['Probleem', 'Wat u kunt proberen'], [
  ['Het geluid speelt niet af', 'Controleer of de map <code>sounds</code> met de pagina is meegekopieerd.'],
  ['De afbeelding verschijnt niet', 'Kopieer de map van de afbeelding met de pagina; let op de hoofdletters in de naam.'],
  ['Het programma start niet', 'Voer <code>make run</code> uit in de bronmap om te installeren wat ontbreekt.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Sneltoetsen',
      corps: raccourcis(['Toetsen', 'Effect'], [
  ['Ctrl+N', 'nieuwe oefening'],
  ['Ctrl+O', 'een bestand openen'],
  ['Ctrl+S', 'opslaan'],
  ['Ctrl+Shift+S', 'opslaan onder een andere naam'],
  ['Ctrl+Z', 'ongedaan maken'],
  ['Ctrl+Y', 'opnieuw uitvoeren'],
  ['Ctrl+Shift+Z', 'ook opnieuw uitvoeren'],
  ['Ctrl+P', 'voorbeeld van de leerlingpagina'],
  ['Ctrl+E', 'de pagina maken in het formaat dat in de lijst is gekozen'],
  ['Ctrl+W', 'de pagina maken in het eerste formaat van het menu Bestand'],
  ['Ctrl+D', 'de pagina voor slepen en neerzetten maken (QMatch en QMix)'],
  ['F8', 'Configureren'],
  ['Ctrl+K', 'een koppeling invoegen'],
  ['Ctrl+B', 'vet'],
  ['Ctrl+I', 'cursief'],
  ['Ctrl+U', 'onderstreept'],
  ['Ctrl+Q', 'het venster sluiten'],
  ['F10', 'naar de menu\'s gaan'],
  ['Escape', 'het voorbeeld of een klein invoervenster sluiten'],
  ['Enter', 'in QCross: de schrijfrichting wisselen'],
  ['Delete', 'in QMap: het gekozen gebied verwijderen'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' }),
    },
    {
      id: 'glossaire',
      titre: '16. Korte woordenlijst',
      corps: `${tableau(null, [
  ['<strong>Werkbestand</strong>', 'het bestand dat u opslaat en weer in de editor opent.'],
  ['<strong>Webpagina</strong>', 'het bestand <code>.htm</code> dat u aan uw leerlingen geeft.'],
  ['<strong>Browser</strong>', 'het programma dat webpagina\'s toont (Firefox, Chromium…).'],
  ['<strong>Relatief adres</strong>', 'een pad vanaf de map van de pagina, zoals <code>sounds/red.mp3</code>.'],
  ['<strong>Gat</strong>', 'een woord dat uit de tekst is gehaald en dat de leerling moet terugvinden.'],
  ['<strong>Hint</strong>', 'hulp waar de leerling om kan vragen.'],
  ['<strong>Feedback</strong>', 'de tekst die na een antwoord verschijnt.'],
  ['<strong>Kleurcode</strong>', 'een kleur geschreven als <code>#RRGGBB</code>.'],
  ['<strong>Eenheid</strong>', 'meerdere oefeningen die met The Kozt zijn gebundeld.'],
  ['<strong>Inhoudspagina</strong>', 'de pagina van een eenheid die naar haar oefeningen leidt.'],
])}
${h3('De meegeleverde voorbeelden')}
<p>De voorbeelden staan in de map <code>manuel/exemples</code> van de broncode van het programma; open ze met ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['Bestand', 'Hulpmiddel', 'Inhoud'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.nl]))}
`,
    },
  ],
};
