// The manual in Italian.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'it',
  titre: 'Quillamberton – Manuale dell\'utente',
  titreManuel: 'Manuale dell\'utente',
  sousTitre: 'Versione beta – creare esercizi interattivi per il Web',
  sommaire: 'In questo manuale',
  fin: ['Quillamberton beta – Manuale dell\'utente', 'Questo manuale accompagna il programma ed è distribuito alle stesse condizioni.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. A che cosa serve Quillamberton?',
      corps: `<p>Quillamberton vi aiuta a preparare esercizi interattivi per i vostri studenti: inserite il contenuto in un editor e il programma crea una pagina web che si corregge da sola. La pagina funziona in qualsiasi browser, senza connessione a Internet e senza installare nulla sul computer dello studente. Il programma apre anche i vostri vecchi file di Hot Potatoes (vedi il <a href="#hp7">capitolo 13</a>).</p>
${h3('Gli otto strumenti')}
${tableau(['Strumento', 'Che cosa fa lo studente', 'File'], [
  ['QMatch', 'abbina elementi a coppie (menu a tendina, trascinamento, smistamento, memory, flashcard)', '<code>.jmt</code>'],
  ['QQuiz', 'risponde a domande (scelta singola, risposta breve, scelta multipla, mista)', '<code>.jqz</code>'],
  ['QCloze', 'completa un testo con spazi vuoti', '<code>.jcl</code>'],
  ['QMix', 'rimette in ordine le parti di una frase', '<code>.jmx</code>'],
  ['QCross', 'risolve un cruciverba o un crucipuzzle', '<code>.jcw</code>'],
  ['QMap', 'colloca etichette su un\'immagine', '<code>.jmt</code>'],
  ['QLine', 'rimette in ordine eventi su una linea del tempo', '<code>.jtl</code>'],
  ['QSpeak', 'ripete frasi ad alta voce', '<code>.jsk</code>'],
])}
<p>The Kozt, il nono pulsante della finestra iniziale, riunisce più esercizi in un\'unità con una pagina indice (file <code>.qbu</code>).</p>
${h3('Due tipi di file')}
<p>Non confondete il <strong>file di lavoro</strong> (<code>.jmt</code>, <code>.jqz</code>…), che conservate per modificare l'esercizio in seguito, con la <strong>pagina web</strong> (<code>.htm</code>) che date agli studenti. Solo il file di lavoro si riapre nell'editor.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Installare il programma',
      corps: `<p>Questa edizione di Quillamberton funziona su Linux (Debian 12 e distribuzioni affini) e si compila a partire dai sorgenti.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>Nella cartella dei sorgenti, il comando <code>make run</code> installa i pacchetti Debian mancanti (tramite <code>sudo</code>), compila il programma e lo avvia. In seguito, <code>build/quillamberton</code> avvia direttamente il programma; <code>cmake --install build</code> aggiunge il suo avviatore e le sue icone al menu del desktop.</p>
<p>Le vostre impostazioni si trovano nella cartella <code>~/.config/Quillamberton</code>: la lingua dell'interfaccia (<code>langue.txt</code>), le impostazioni predefinite delle pagine (<code>virudiv8.cfg</code>), l'elenco dei file recenti e le impostazioni dell'IA. La cartella viene creata solo al primo salvataggio.</p>
${attention('Aggiornamenti.', `Per questo sistema non esiste un programma di installazione: ${menu('Aide', 'Rechercher une mise à jour…')} vi segnala una nuova versione e il pulsante «${libelle('Télécharger')}» apre la pagina di download nel browser. Ricompilate poi il programma con <code>make run</code>.`)}
${h3('Che cosa non fa questa edizione')}
<p>Il modello di riconoscimento vocale di QSpeak non è incluso: senza di esso, la pagina di esercitazione orale indica che il motore non è stato caricato. Non esiste nemmeno una <a href="#version-en-ligne">versione online</a> del programma stesso.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primi passi: un esercizio in 5 minuti',
      corps: `<p>Rifacciamo l'esempio <code>couleurs.jmt</code>: cinque colori in inglese da abbinare al loro nome francese.</p>
${h3('Passo 1 – Scegliere lo strumento')}
<p>Nella finestra iniziale, fate clic sul riquadro QMatch. L'editor si apre in una nuova finestra.</p>
${figure('accueil.png', 'La finestra iniziale', 'Finestra iniziale con i riquadri degli strumenti', { capture: true, classe: 'moyenne' })}
${h3('Passo 2 – Inserire l\'esercizio')}
<p>Scrivete <em>red</em> a sinistra e <em>rouge</em> a destra, poi continuate con <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> e <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'L\'editor di QMatch', 'Editor di QMatch con cinque coppie di colori', { capture: true })}
${h3('Passo 3 – Scrivere la consegna')}
<p>Date un titolo («Colours») e, in ${menu('Options', 'Configurer la sortie...')}, una consegna per gli studenti.</p>
${h3('Passo 4 – Salvare il file di lavoro')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) propone il nome <code>couleurs.jmt</code>. Conservate questo file: è quello che riaprirete per correggere l'esercizio.</p>
${h3('Passo 5 – Creare la pagina web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} – oppure ${touche('Ctrl+W')} – scrive la pagina <code>.htm</code> accanto al file di lavoro. Apritela nel browser e provatela come farebbe uno studente.</p>
${figure('page-qmatch-glisser.png', 'La pagina dello studente (trascinamento)', 'Pagina studente di QMatch con etichette da trascinare')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La finestra di un editor',
      corps: `<p>Tutti gli editor sono organizzati allo stesso modo.</p>
${figure('qquiz-editeur.png', 'L\'editor di QQuiz', 'Editor di QQuiz con tre domande', { capture: true })}
${tableau(['Parte', 'Funzione'], [
  ['Barra laterale', `«${libelle('Accueil')}», gli strumenti, «${libelle('Manuel')}» e «${libelle('Ouvrir un exercice…')}»`],
  ['Menu', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} e ${menu('Aide')}; ${touche('F10')} li apre dalla tastiera`],
  ['Titolo della finestra', 'il nome del file; un asterisco segnala modifiche non salvate'],
  ['Anteprima', `${menu('Fichier', 'Aperçu de la page')} mostra la pagina dello studente senza scrivere nulla`],
  ['Configura', `${menu('Options', 'Configurer la sortie...')} regola i testi e l'aspetto della pagina`],
])}
${astuce('Suggerimento:', 'quando chiudete una finestra modificata, il programma chiede se salvare le modifiche.')}
`,
    },
    {
      id: 'outils',
      titre: '5. Gli otto strumenti (e The Kozt)',
      corps: `<p>Ogni strumento ha il proprio editor; diversi propongono vari formati di pagina nel menu ${menu('Fichier')}.</p>
${h3('5.1 QMatch – abbinare', 'qmatch')}
<p>Inserite le coppie riga per riga. Una casella «fissa» lascia l'elemento di sinistra al suo posto. Un elemento di sinistra vuoto crea un distrattore.</p>
${h4('Scheda – Lo smistamento per categorie (JMS e JMSV)', 'fiche-jms')}
<p>Scrivete la categoria a sinistra e una parola a destra; lo studente smista le parole nelle caselle. Da provare: <code>categories.jmt</code>.</p>
${h4('Scheda – Le flashcard', 'fiche-cartes')}
<p>Ogni carta mostra una parola; lo studente la gira. I suoni delle parole sono nella cartella <code>sounds</code> degli esempi. Da provare: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – domande', 'qquiz')}
<p>Ogni domanda ha il suo tipo: scelta singola, risposta breve, scelta multipla o mista. Ogni risposta può avere il proprio commento.</p>
${h3('5.3 QCloze – testo con spazi vuoti', 'qcloze')}
<p>Selezionate una parola del testo e trasformatela in uno spazio vuoto; aggiungete le risposte accettate e un indizio.</p>
${h4('Scheda – Il dettato', 'fiche-dictee')}
<p>Ogni spazio vuoto è una frase intera, preceduta da un pulsante che ne riproduce l'audio. Da provare: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – rimettere in ordine', 'qmix')}
<p>Scrivete una parte per riga; lo studente le rimette in ordine. Da provare: <code>trois-questions.jmx</code> e <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – cruciverba', 'qcross')}
<p>Inserite le parole e le loro definizioni. Nella griglia, ${touche('Invio')} cambia la direzione di scrittura. Da provare: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – immagine con zone', 'qmm')}
<p>Scegliete un'immagine, disegnate le zone e date a ciascuna un'etichetta; ${touche('Canc')} elimina la zona selezionata. Da provare: <code>carte-hotspot.jmt</code> e <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – linea del tempo', 'timeline')}
<p>Inserite eventi datati; lo studente li rimette in ordine sulla linea del tempo.</p>
${h3('5.8 QSpeak – ripetere ad alta voce', 'qspeak')}
<p>Inserite le frasi da ripetere. La pagina deve essere pubblicata su un sito web per poter usare il microfono. Da provare: <code>repeter.jsk</code>.</p>
${attention('Attenzione:', 'questa edizione non include il modello di riconoscimento vocale; senza di esso, la pagina indica che il motore non è stato caricato.')}
${h3('5.9 The Kozt – riunire più esercizi in un\'unità', 'kozt')}
<p>Aggiungete gli esercizi nell'ordine voluto; poi ${menu('Fichier', 'Créer l\'unité')} scrive una pagina indice e le pagine degli esercizi, oppure ${menu('Fichier', 'Paquet SCORM...')} li impacchetta per una piattaforma di apprendimento. Da provare: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. Il menu «Inserisci»: collegamenti, immagini, suoni, video',
      corps: `<p>Posizionate il cursore in un campo, poi scegliete un comando del menu ${menu('Insérer')}.</p>
${tableau(['Comando', 'Effetto'], [
  [menu('Insérer', 'Lien hypertexte…'), `un collegamento a un indirizzo (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'un\'immagine, copiata accanto all\'esercizio'],
  [menu('Insérer', 'Son…'), 'un pulsante che riproduce un suono'],
  [menu('Insérer', 'Vidéo…'), 'un video'],
  [menu('Insérer', 'Gras'), 'testo in grassetto'],
])}
${h3('I suoni')}
<p>I suoni vengono copiati in una cartella <code>sounds</code> accanto alla pagina; copiate questa cartella insieme alla pagina.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La finestra «Configura»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) regola la pagina dello studente in otto schede: titoli e consegne, messaggi, pulsanti, aspetto, timer, altro, personalizzato e invio dei risultati.</p>
${h3('Scegliere lo stile e i colori', 'apparence')}
<p>La scheda Aspetto sceglie lo stile della pagina e i suoi colori; la scelta più sicura sono i codici esadecimali (<code>#RRGGBB</code>).</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Che cosa vedono gli studenti',
      corps: `<p>Lo studente risponde, verifica, chiede un indizio se è previsto e vede il suo punteggio.</p>
${h3('Gli stili di pagina', 'styles')}
<p>Ci sono sette stili: Riquadri (predefinito), Quillamberton, Ludico, Sobrio, Schede, Quiz a colori e Classico. Tutti tranne Quiz a colori e Classico seguono la modalità scura.</p>
${h3('La lingua degli studenti', 'langue-eleves')}
<p>I testi della pagina (pulsanti, messaggi) si impostano nella finestra Configura.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Stampare ed esportare (scheda cartacea)',
      corps: `<p>La scheda cartacea trasforma l'esercizio in un documento da stampare: PDF tramite il browser, Markdown, testo, documento LibreOffice (<code>.odt</code>) o presentazione (<code>.odp</code>), con le soluzioni e, se volete, una versione B.</p>
<p>I pacchetti SCORM 1.2 e 2004 si creano con ${menu('Fichier', 'Paquet SCORM...')} in The Kozt e dagli editor che lo prevedono.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Compilare con l\'IA',
      corps: `<p>«${libelle('Remplir avec l’IA')}» prepara una richiesta da incollare in un servizio di IA, oppure chiama direttamente il servizio configurato. Il programma controlla la risposta e chiede conferma prima di sostituire il contenuto. La chiave del servizio è conservata nel portachiavi del desktop, quando esiste.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Pubblicare gli esercizi su un sito',
      corps: `<p>Copiate sul sito la pagina <code>.htm</code> e le sue cartelle di contenuti multimediali. Usate nomi di file semplici, senza spazi né accenti, e rispettate maiuscole e minuscole: i server le distinguono.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La versione online',
      corps: `<p>Questa edizione non comprende una versione del programma da installare su un sito web. Le pagine che crea, invece, funzionano in qualsiasi browser.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Riutilizzare esercizi di Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} accetta i file di Hot Potatoes (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); The Kozt legge le unità Masher (<code>.jms</code>) senza riscriverle.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Domande frequenti e problemi',
      corps: `${tableau(['Problema', 'Che cosa provare'], [
  ['Il suono non parte', 'Verificate che la cartella <code>sounds</code> sia stata copiata con la pagina.'],
  ['L\'immagine non compare', 'Copiate la cartella dell\'immagine con la pagina; rispettate le maiuscole del nome.'],
  ['Il programma non si avvia', 'Eseguite <code>make run</code> nella cartella dei sorgenti per installare ciò che manca.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Scorciatoie da tastiera',
      corps: raccourcis(['Tasti', 'Effetto'], [
  ['Ctrl+N', 'nuovo esercizio'],
  ['Ctrl+O', 'aprire un file'],
  ['Ctrl+S', 'salvare'],
  ['Ctrl+Shift+S', 'salvare con un altro nome'],
  ['Ctrl+Z', 'annullare'],
  ['Ctrl+Y', 'ripristinare'],
  ['Ctrl+Shift+Z', 'ripristinare anche così'],
  ['Ctrl+P', 'anteprima della pagina dello studente'],
  ['Ctrl+E', 'creare la pagina nel formato scelto nell\'elenco'],
  ['Ctrl+W', 'creare la pagina nel primo formato del menu File'],
  ['Ctrl+D', 'creare la pagina con trascinamento (QMatch e QMix)'],
  ['F8', 'Configura'],
  ['Ctrl+K', 'inserire un collegamento'],
  ['Ctrl+B', 'grassetto'],
  ['Ctrl+I', 'corsivo'],
  ['Ctrl+U', 'sottolineato'],
  ['Ctrl+Q', 'chiudere la finestra'],
  ['F10', 'entrare nei menu'],
  ['Escape', 'chiudere l\'anteprima o una piccola finestra di inserimento'],
  ['Enter', 'in QCross: cambiare la direzione di scrittura'],
  ['Delete', 'in QMap: eliminare la zona selezionata'],
], { Escape: 'Esc', Enter: 'Invio', Delete: 'Canc' }),
    },
    {
      id: 'glossaire',
      titre: '16. Piccolo glossario',
      corps: `${tableau(null, [
  ['<strong>File di lavoro</strong>', 'il file che salvate e riaprite nell\'editor.'],
  ['<strong>Pagina web</strong>', 'il file <code>.htm</code> che date agli studenti.'],
  ['<strong>Browser</strong>', 'il programma che mostra le pagine web (Firefox, Chromium…).'],
  ['<strong>Indirizzo relativo</strong>', 'un percorso scritto a partire dalla cartella della pagina, come <code>sounds/red.mp3</code>.'],
  ['<strong>Spazio vuoto</strong>', 'una parola tolta dal testo che lo studente deve ritrovare.'],
  ['<strong>Indizio</strong>', 'un aiuto che lo studente può chiedere.'],
  ['<strong>Commento</strong>', 'il testo mostrato dopo una risposta.'],
  ['<strong>Codice colore</strong>', 'un colore scritto <code>#RRGGBB</code>.'],
  ['<strong>Unità</strong>', 'più esercizi riuniti con The Kozt.'],
  ['<strong>Pagina indice</strong>', 'la pagina di un\'unità che porta ai suoi esercizi.'],
])}
${h3('Gli esempi forniti')}
<p>Gli esempi si trovano nella cartella <code>manuel/exemples</code> dei sorgenti del programma; apriteli con ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['File', 'Strumento', 'Contenuto'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.it]))}
`,
    },
  ],
};
