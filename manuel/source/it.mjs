// The manual in Italian.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'it',
  titre: 'Quillamberton – Manuale dell\'utente',
  titreManuel: 'Manuale dell\'utente',
  sousTitre: 'Versione beta – creare esercizi interattivi per il Web',
  sommaire: 'In questo manuale',
  icone: 'Icona di Quillamberton',
  retourSommaire: 'Indice',
  fin: ['Quillamberton beta – Manuale dell\'utente', 'Questo manuale accompagna il programma ed è distribuito alle sue stesse condizioni.'],
  chapitres: ({ T, figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. A che cosa serve Quillamberton?',
      corps: `<p>Quillamberton la aiuta a preparare esercizi interattivi per i suoi studenti. Basta inserire il contenuto in un editor (coppie di parole, domande, un testo con spazi vuoti…) e il programma crea una <strong>pagina web</strong> che si corregge da sola: lo studente risponde, verifica e vede il suo punteggio. La pagina funziona in qualsiasi browser recente, su computer, tablet o telefono, anche senza connessione a Internet e senza installare nulla sul dispositivo dello studente.</p>
<p>Il programma legge e scrive i file di Hot Potatoes: i suoi vecchi esercizi si riaprono così come sono (vedi il capitolo 13).</p>
${h3('Gli otto strumenti')}
<p>La finestra iniziale presenta un pulsante per ogni strumento. Ciascuno apre il proprio editor in una nuova finestra; può tenerne aperti diversi contemporaneamente.</p>
${tableau(['Strumento', 'Che cosa fa lo studente', 'File di lavoro'], [
  ['QMatch', 'abbina elementi a coppie: elenchi a discesa, trascinamento, smistamento per categorie, gioco di memoria, flashcard', '<code>.jmt</code>'],
  ['QQuiz', 'risponde a domande: scelta multipla, risposta breve, domanda ibrida, selezione multipla', '<code>.jqz</code>'],
  ['QCloze', 'completa un testo con spazi vuoti, scrivendo, scegliendo da un elenco o cliccando sulla parola giusta; cerca errori; fa un dettato', '<code>.jcl</code>'],
  ['QMix', 'rimette in ordine le parti di una frase o le righe di un testo', '<code>.jmx</code>'],
  ['QCross', 'compila un cruciverba o trova parole in un crucipuzzle', '<code>.jcw</code>'],
  ['QMap', 'colloca etichette su un\'immagine, clicca sulla zona giusta o scrive il nome di ogni zona', '<code>.jmt</code>'],
  ['QLine', 'esplora una linea del tempo o rimette le sue carte nell\'ordine delle date', '<code>.jtl</code>'],
  ['QSpeak', 'ascolta parole o frasi e le ripete al microfono', '<code>.jsk</code>'],
])}
<p>Un nono pulsante, <strong>The Kozt</strong>, non è uno strumento per creare esercizi: riunisce più esercizi già pronti in un'<em>unità</em>, con una pagina indice, pulsanti «Avanti» e, se lo desidera, il monitoraggio dei voti degli studenti. Un'unità si salva in un file <code>.qbu</code> (vedi la sezione 5.9).</p>
<p>Quillamberton si adatta a tutte le materie e a tutti i livelli: lessico delle lingue straniere, date di storia, didascalie di uno schema di scienze, regole grammaticali, calcolo mentale. Gli esempi forniti con il programma (vedi il capitolo 16) sono esercizi di inglese per studenti francofoni; li apra per vedere che cosa produce ogni strumento prima di creare i suoi.</p>
${h3('Due tipi di file')}
<p>Non confonda questi due file:</p>
<ul>
<li>il <strong>file di lavoro</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) contiene il suo esercizio e le relative impostazioni. Lo conservi: è quello che riaprirà nell'editor per correggere o completare l'esercizio;</li>
<li>la <strong>pagina web</strong> (<code>.htm</code>) è ciò che dà agli studenti. Viene generata dal file di lavoro e non si riapre nell'editor.</li>
</ul>
${astuce('Suggerimento.', 'Tenga il file di lavoro e la pagina web nella stessa cartella, insieme alle immagini e ai suoni dell\'esercizio. Quando modifica l\'esercizio, basta creare di nuovo la pagina: sostituirà quella precedente.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Installare il programma',
      corps: `<p>Questa edizione di Quillamberton è quella per Linux. Si compila a partire dai sorgenti e non fornisce pacchetti per altri sistemi. Le sezioni seguenti indicano, per ogni sistema, che cosa vale.</p>
${h3('Windows')}
<p>Questa edizione non fornisce un programma di installazione per Windows. Le <strong>pagine create</strong>, invece, si aprono senza problemi nei browser di Windows (Edge, Firefox, Chrome): i suoi studenti non devono installare nulla.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>Nella cartella dei sorgenti, il comando <code>make run</code> installa i pacchetti Debian mancanti (chiede la sua password per <code>sudo</code>), compila il programma e lo avvia. In seguito, <code>build/quillamberton</code> avvia direttamente il programma; il comando <code>cmake --install build</code> aggiunge il collegamento e le icone del programma al menu del desktop.</p>
<p>Per aprire subito un esercizio all'avvio, ne indichi il percorso: <code>make run ARGS=/percorso/di/esercizio.jqz</code>. Al primo avvio l'interfaccia è in francese; l'elenco delle lingue della finestra iniziale la imposta in una delle sette lingue del programma (francese, inglese, italiano, olandese, portoghese, spagnolo e tedesco).</p>
<p>Le sue impostazioni si trovano nella cartella <code>~/.config/Quillamberton</code> (oppure in <code>$XDG_CONFIG_HOME/Quillamberton</code> se questa variabile è definita): la lingua dell'interfaccia (<code>langue.txt</code>), le impostazioni predefinite delle pagine (<code>virudiv8.cfg</code>), l'elenco dei file recenti e le impostazioni dell'IA. La cartella viene creata solo al primo salvataggio.</p>
${attention('Aggiornamenti.', `Per questo sistema non esiste un programma di installazione da scaricare. ${menu('Aide', 'Rechercher une mise à jour…')} (o il collegamento «${libelle('Rechercher une mise à jour')}» della finestra iniziale) le segnala una nuova versione; il pulsante «${libelle('Télécharger')}» apre allora la pagina di download nel browser. Scarichi i nuovi sorgenti e ricompili il programma con <code>make run</code>.`)}
<p>Il modello di riconoscimento vocale di QSpeak non è fornito con questa edizione (vedi la sezione 5.8); gli altri strumenti non ne hanno bisogno.</p>
${h3('macOS (Mac)')}
<p>Questa edizione non fornisce un programma per macOS. Le pagine create funzionano in Safari, Firefox e Chrome su Mac.</p>
${h3('Android (telefono, tablet)')}
<p>Non esiste un'app per Android. Gli esercizi si preparano sul computer; i suoi studenti aprono poi le pagine nel browser del loro telefono o tablet, dove si adattano agli schermi piccoli.</p>
${h3('In un browser (senza installazione)')}
<p>Il programma stesso non si usa in un browser: non esiste una <a href="#version-en-ligne">versione online</a> di questa edizione. Si aprono in un browser solo le pagine degli esercizi che crea.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primi passi: un esercizio in 5 minuti',
      corps: `<p>Rifaremo l'esempio fornito <code>couleurs.jmt</code>: cinque colori in inglese che lo studente abbina al loro nome francese.</p>
${h3('Passo 1 – Scegliere lo strumento')}
<p>Nella finestra iniziale, clicchi sul pulsante <strong>QMatch</strong>. L'editor si apre in una nuova finestra, con un esercizio vuoto.</p>
<p>La finestra iniziale dà accesso anche ai «${libelle('Fichiers récents')}», al pulsante «${libelle('Ouvrir un exercice ou une unité…')}», a questo manuale e alla ricerca degli aggiornamenti. L'elenco delle lingue cambia la lingua dell'interfaccia del programma; le finestre aperte in seguito compaiono in quella lingua, e così anche questo manuale.</p>
${figure('accueil.png', 'La finestra iniziale: un pulsante per strumento e, in fondo, The Kozt', 'Finestra iniziale di Quillamberton con i pulsanti degli strumenti', { capture: true, classe: 'moyenne' })}
${h3('Passo 2 – Inserire l\'esercizio')}
<p>Nel campo «${libelle('Titre :')}» scriva <em>Colours</em>. Ogni riga dell'editor è una coppia: scriva <em>red</em> a sinistra e <em>rouge</em> a destra. Clicchi su «${libelle('+ Ajouter une paire')}» e continui con <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> e <em>black / noir</em>.</p>
<p>La casella «${libelle('Fixe')}» di una riga tiene fermo l'elemento di sinistra quando la pagina mescola gli elementi. I pulsanti «${libelle('▲ Monter')}» e «${libelle('▼ Descendre')}» cambiano l'ordine delle righe.</p>
${figure('qmatch-editeur.png', 'L\'editor di QMatch con le cinque coppie di colori', 'Editor di QMatch con cinque coppie di colori', { capture: true })}
${h3('Passo 3 – Scrivere la consegna')}
<p>Apra ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). Nella scheda «${libelle('Titres/Consignes')}» scriva la consegna che vedranno gli studenti, per esempio <em>Match each colour with its French name.</em> Clicchi su «${libelle('OK')}». Il capitolo 7 presenta le altre schede.</p>
${h3('Passo 4 – Salvare il file di lavoro')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) apre la prima volta la finestra di salvataggio: chiami il file <code>couleurs.jmt</code> e ne scelga la cartella. Finché restano modifiche non salvate, nel titolo della finestra compare un asterisco.</p>
${h3('Passo 5 – Creare la pagina web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) crea la pagina con gli elenchi a discesa; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) crea una pagina in cui lo studente trascina le parole francesi accanto a quelle inglesi. Il programma le chiede dove salvare la pagina <code>.htm</code>; la barra di stato conferma poi che la pagina è stata creata. Apra la pagina nel browser e svolga l'esercizio come farebbe uno studente.</p>
${figure('page-qmatch-glisser.png', 'La pagina dello studente, con il trascinamento', 'Pagina dello studente: etichette francesi da trascinare accanto ai colori inglesi')}
<p>E poi? Il capitolo 4 presenta le parti della finestra che ha appena usato, il capitolo 5 gli altri strumenti e i loro formati di pagina, il capitolo 7 le impostazioni della pagina e il capitolo 11 il modo di mettere la pagina a disposizione dei suoi studenti.</p>
${astuce('Suggerimento.', `Prima di salvare la pagina, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) mostra la pagina dello studente senza scrivere nulla sul disco.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La finestra di un editor',
      corps: `<p>Tutti gli editor sono costruiti allo stesso modo: una barra laterale a sinistra, una fascia in alto (titolo, anteprime, creazione della pagina), l'area di inserimento al centro, il pannello delle proprietà a destra e una barra degli strumenti mobile in basso. In cima, sopra tutto il resto, la barra dei menu.</p>
${figure('qquiz-editeur.png', 'L\'editor di QQuiz: le parti comuni a tutti gli editor', 'Editor di QQuiz con tre domande sugli animali', { capture: true })}
${tableau(['Parte', 'A che cosa serve'], [
  ['Barra laterale', `«${libelle('Accueil')}» torna alla finestra iniziale; i pulsanti degli strumenti aprono un altro editor in una nuova finestra; «${libelle('Manuel')}» apre questo manuale; «${libelle('Ouvrir un exercice…')}» apre un file di qualsiasi strumento. «${libelle('Réduire')}» la richiude.`],
  ['Barra degli strumenti', `In fondo all'area di inserimento: «${libelle('Enregistrer')}», «${libelle('Ouvrir')}», «${libelle('Configurer...')}»; il pulsante «⋯» («${libelle('Autres actions')}») offre «${libelle('Nouveau')}», «${libelle('Enregistrer sous')}», la scheda cartacea e gli altri comandi dello strumento.`],
  ['Annulla e ripristina', `Le due frecce all'inizio della barra degli strumenti, «${libelle('Annuler (Ctrl+Z)')}» e «${libelle('Rétablir (Ctrl+Y)')}», annullano e ripristinano le ultime modifiche.`],
  ['Suono', `«${libelle('🔊 Insérer un son…')}» inserisce un pulsante di riproduzione nel punto in cui si trova il cursore (vedi il capitolo 6).`],
  ['Configura', `«${libelle('Configurer...')}» apre la finestra delle impostazioni della pagina (vedi il capitolo 7).`],
  ['Anteprime', `In alto a destra, «${libelle('Aperçu')}» (l'occhio) mostra la pagina dello studente senza salvarla; «${libelle('Aperçu live')}» la mostra accanto all'editor e la aggiorna a ogni modifica.`],
  ['Creazione della pagina', `«${libelle('Créer la page')}» scrive la pagina web. Negli strumenti che hanno più formati, l'elenco «${libelle('Format de la page :')}» sceglie quello usato da questo pulsante.`],
  ['Scheda cartacea e IA', `«${libelle('Fiche papier')}» prepara una versione da stampare (vedi il capitolo 9); «${libelle('Remplir avec l’IA')}» riempie l'esercizio (vedi il capitolo 10).`],
  ['SCORM', 'Il pulsante SCORM impacchetta l\'esercizio in un file <code>.zip</code> per Moodle o un\'altra piattaforma (vedi il capitolo 9).'],
  ['Titolo', `Il campo «${libelle('Titre :')}» dà il titolo dell'esercizio, mostrato in cima alla pagina dello studente.`],
  ['Pannello delle proprietà', `Il pulsante «${libelle('Propriétés')}» apre il pannello di destra: impostazioni dell'elemento selezionato e controllo dell'esercizio. Il numero di problemi trovati compare sul pulsante.`],
  ['Menu', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} e ${menu('Aide')}; ${touche('F10')} entra nei menu da tastiera.`],
  ['Barra di stato', `Indica «${libelle('Enregistré')}», «${libelle('Modifications non enregistrées')}» o «${libelle('Pas encore enregistré')}» e conferma la creazione delle pagine.`],
])}
<p>Finché l'esercizio ha modifiche non salvate, nel titolo della finestra compare un <strong>asterisco</strong>. Se chiude la finestra in quel momento, il programma le chiede se vuole salvare.</p>
<p>Tutto si può fare anche da tastiera: ${touche('Tab')} passa da un campo all'altro, ${touche('F10')} apre i menu e le frecce permettono di spostarsi al loro interno. Le scorciatoie sono raccolte nel capitolo 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. Gli otto strumenti (e The Kozt)',
      corps: `<p>Ogni strumento ha il proprio editor. Diversi strumenti offrono, oltre alla loro pagina abituale, formati di pagina speciali: si scelgono nel menu ${menu('Fichier')} (un comando di creazione della pagina per ogni formato) o nell'elenco «${libelle('Format de la page :')}» della fascia superiore dell'editor. Il file di lavoro ricorda l'ultimo formato scelto.</p>
<p>Molti di questi formati derivano da moduli aggiuntivi che insegnanti e sviluppatori della comunità di Hot Potatoes avevano creato per quel programma, e sono stati adattati a Quillamberton. Ringraziamo i loro autori per averli condivisi. Ogni formato speciale ha qui sotto la propria <strong>scheda</strong>: a che cosa serve, come prepararlo, che cosa vede lo studente, quali stringhe da 1 a 3 della scheda «${libelle('Personnalisé')}» usa e quale esempio fornito può provare.</p>
${h3('5.1 QMatch – abbinare', 'qmatch')}
<p>Inserisca le coppie riga per riga: l'elemento di sinistra, che lo studente vede, e l'elemento di destra, che deve abbinargli. La casella «${libelle('Fixe')}» tiene fermo l'elemento di sinistra quando la pagina mescola gli elementi. Un elemento di sinistra lasciato vuoto crea un <em>distrattore</em>: un elemento di destra che non corrisponde a nessun elemento di sinistra. Gli elementi possono contenere immagini e suoni (menu ${menu('Insérer')}).</p>
${h4('I formati di pagina')}
${tableau([`Comando del menu ${menu('Fichier')}`, 'Che cosa fa lo studente'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'sceglie, accanto a ogni elemento di sinistra, la risposta giusta da un elenco a discesa'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'trascina ogni elemento di destra accanto all\'elemento di sinistra (vedi il capitolo 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'trascina delle carte sotto elementi disposti in fila'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'sistema parole in caselle, una per categoria, affiancate'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'sistema parole in caselle disposte una sotto l\'altra'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'gira le carte a due a due per ritrovare le coppie'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'ripassa con carte che gira una alla volta'],
])}
${figure('page-qmatch-liste.png', 'QMatch con gli elenchi a discesa', 'Pagina dello studente: un elenco a discesa accanto a ogni colore')}
${h4('Scheda – Il trascinamento orizzontale (JMH)', 'fiche-jmh')}
<p><strong>A che cosa serve:</strong> abbinare elementi brevi (paesi e capitali, parole e immagini) su un'unica riga, che si vede bene su una lavagna interattiva. <strong>Preparazione:</strong> inserisca le coppie come al solito; gli elementi di sinistra formano la riga in alto, quelli di destra diventano carte mescolate. <strong>Che cosa vede lo studente:</strong> trascina ogni carta sotto l'elemento corrispondente, poi verifica. <strong>Stringhe personalizzate:</strong> la stringa 1 regola la spaziatura delle carte, la stringa 2 la dimensione del loro testo (per esempio <code>1.2em</code>), la stringa 3 l'evidenziazione automatica delle risposte giuste (<code>1</code> = sì, <code>0</code> = no). <strong>Da provare:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Il trascinamento orizzontale (JMH)', 'Pagina JMH: le capitali da trascinare sotto il loro paese')}
${h4('Scheda – Lo smistamento per categorie (JMS e JMSV)', 'fiche-jms')}
<p><strong>A che cosa serve:</strong> classificare parole in categorie (frutta e verdura, nomi e verbi…). <strong>Preparazione:</strong> scriva la categoria a sinistra e una parola a destra, una riga per parola: tre righe «Fruit» danno tre frutti da mettere nella stessa casella. Una riga con la parte sinistra vuota dà una parola che non appartiene a nessuna casella. <strong>Che cosa vede lo studente:</strong> una casella per categoria e parole da sistemarvi; JMS mette le caselle una accanto all'altra, JMSV una sotto l'altra, il che si adatta agli schermi stretti. <strong>Stringhe personalizzate:</strong> la stringa 1 aggiunge altezza alle categorie, la stringa 2 regola la dimensione del testo, la stringa 3 l'evidenziazione automatica. <strong>Da provare:</strong> <code>categories.jmt</code>, con l'uno o l'altro formato.</p>
${figure('page-jms.png', 'Lo smistamento per categorie (JMS)', 'Pagina JMS: parole da sistemare nelle caselle Fruit e Vegetables')}
${figure('page-jmsv.png', 'Lo smistamento per categorie verticale (JMSV)', 'Pagina JMSV: le caselle delle categorie una sotto l\'altra', { classe: 'moyenne' })}
${h4('Scheda – Il gioco di memoria (JMem)', 'fiche-jmem')}
<p><strong>A che cosa serve:</strong> memorizzare il lessico giocando. <strong>Preparazione:</strong> inserisca le coppie; ogni elemento diventa una carta coperta. Si limiti a poche coppie (da quattro a otto). <strong>Che cosa vede lo studente:</strong> gira due carte; se formano una coppia restano scoperte, altrimenti si coprono di nuovo. Il pulsante «Soluzione», la cui etichetta si imposta nella scheda «${libelle('Boutons')}», mostra tutte le coppie. Questo formato non ha il pulsante «Termina». <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'Il gioco di memoria (JMem)', 'Pagina JMem: carte girate a due a due', { classe: 'moyenne' })}
${h4('Scheda – Le flashcard', 'fiche-cartes')}
<p><strong>A che cosa serve:</strong> ripassare da soli, senza voto: ogni carta mostra un elemento di sinistra, lo studente pensa alla risposta e poi gira la carta. <strong>Preparazione:</strong> inserisca le coppie; se vuole, aggiunga un suono davanti a ogni parola con «${libelle('🔊 Insérer un son…')}», perché lo studente senta la pronuncia. <strong>Che cosa vede lo studente:</strong> una carta alla volta, con sotto il pulsante di riproduzione del suono della faccia visibile. La gira con un clic (o con la barra spaziatrice), poi indica se sapeva la risposta (✓) o se deve ripassarla (✗); un pulsante permette di ricominciare il mazzo. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>cartes.jmt</code>; i suoni che utilizza sono nella cartella <code>sounds</code> degli esempi, da copiare insieme alla pagina.</p>
${figure('page-cartes.png', 'Le flashcard', 'Pagina delle flashcard: una carta con una parola inglese e il suo pulsante di riproduzione', { classe: 'moyenne' })}
${h3('5.2 QQuiz – domande', 'qquiz')}
<p>Un questionario può combinare i quattro tipi di domande. Clicchi su «${libelle('+ Question')}» per aggiungere una domanda, ne scelga il tipo, scriva la domanda e poi le risposte con «${libelle('+ Réponse')}». Ogni risposta è segnata come giusta o sbagliata e può avere un proprio riscontro, che lo studente legge dopo averla scelta. Il campo «${libelle('Indice (clue)')}» resta nel file di lavoro: gli studenti non lo vedono. Il «${libelle('Poids (points)')}» di una domanda conta nel punteggio.</p>
${h4('I quattro tipi di domande')}
${tableau(['Tipo', 'Che cosa fa lo studente'], [
  [libelle('Choix multiple'), 'sceglie una risposta tra diverse; compare il riscontro della risposta scelta'],
  [libelle('Réponse courte'), 'scrive la sua risposta; sono accettate tutte le risposte giuste che ha inserito, e il pulsante «Suggerimento» può dargli la lettera successiva'],
  [libelle('Hybride (courte puis choix multiple)'), 'prima scrive la sua risposta; dopo alcuni tentativi, la domanda diventa a scelta multipla'],
  [libelle('Sélection multiple'), 'spunta tutte le risposte giuste, e solo quelle'],
])}
${figure('qquiz-editeur.png', 'L\'editor di QQuiz', 'Editor di QQuiz: una domanda a scelta multipla e le sue risposte', { capture: true })}
<p>Curi i riscontri: uno studente che sbaglia impara di più da «No: <em>a dog</em> says <em>woof</em>.» che da un semplice «Sbagliato». L'esempio <code>animaux.jqz</code> mostra una domanda di ogni tipo comune, con un riscontro per ogni risposta.</p>
<p>Nella scheda «${libelle('Autres')}» di Configura può mescolare le domande e le risposte, mostrare solo una parte delle domande, distinguere o no le maiuscole nelle risposte brevi e aggiungere una tastiera di caratteri speciali.</p>
${h3('5.3 QCloze – testo con spazi vuoti', 'qcloze')}
<p>Scriva o incolli il suo testo, selezioni una parola e clicchi su «${libelle('Créer un trou')}». Nel testo, uno spazio vuoto si scrive <code>[[risposta|altra risposta||indizio]]</code>: può anche digitarlo direttamente. Le risposte separate da una barra sono tutte accettate; ciò che segue le due barre è l'indizio. «${libelle('Retirer le trou')}» rimette la parola nel testo.</p>
${figure('qcloze-editeur.png', 'L\'editor di QCloze', 'Editor di QCloze: un testo con tre spazi vuoti', { capture: true })}
${h4('I formati di pagina')}
${tableau([`Comando del menu ${menu('Fichier')}`, 'Che cosa fa lo studente'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'scrive la parola mancante in ogni spazio'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'clicca sulle parole sbagliate del testo'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'clicca sulle parole sbagliate, poi scrive la correzione'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'sceglie la parola di ogni spazio da un elenco a discesa'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'clicca sulla parola giusta tra quelle proposte nel testo'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'legge un testo in cui alcune parole si spiegano quando le si tocca'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'ascolta e scrive frasi intere'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'trascina le parole di una banca negli spazi'],
])}
<p>La scheda «${libelle('Autres')}» di Configura completa questi formati: «${libelle('Listes déroulantes au lieu de zones de saisie')}», «${libelle('Respecter les majuscules')}», «${libelle('Inclure la liste des mots à placer')}» (una banca di parole) o la «${libelle('Taille minimale des zones de saisie')}», perché la lunghezza di una casella non tradisca la risposta. Nella scheda «${libelle('Boutons')}», «${libelle('Inclure un bouton d\'aide pour chaque trou')}» mette un piccolo pulsante di suggerimento accanto a ogni spazio.</p>
${figure('page-qcloze.png', 'QCloze con le caselle di testo', 'Pagina QCloze: un testo con caselle da compilare')}
${h4('Scheda – La caccia agli errori (Find-it A)', 'fiche-fia')}
<p><strong>A che cosa serve:</strong> individuare errori in un testo (concordanze, coniugazioni, ortografia). <strong>Preparazione:</strong> ogni spazio contiene prima la parola giusta, poi quella sbagliata come risposta alternativa: <code>[[has|have]]</code>. La pagina mostra la parola sbagliata. <strong>Che cosa vede lo studente:</strong> un testo continuo; clicca sulle parole che ritiene sbagliate, e un contatore indica quanti errori restano da trovare. <strong>Stringhe personalizzate:</strong> la stringa 1 sceglie che cosa mostrare dopo un clic su un errore (<code>0</code> = la correzione, <code>1</code> = la parola barrata seguita dalla correzione, <code>2</code> = la parola barrata); la stringa 2 è il testo del contatore (per esempio <em>Mistakes left:</em>). <strong>Da provare:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'La caccia agli errori (Find-it A)', 'Pagina Find-it A: due errori trovati, barrati e corretti', { classe: 'moyenne' })}
${h4('Scheda – La caccia agli errori con correzione (Find-it B)', 'fiche-fib')}
<p><strong>A che cosa serve:</strong> andare oltre Find-it A: lo studente deve anche correggere. <strong>Preparazione:</strong> la stessa di Find-it A (prima la parola giusta, poi quella sbagliata). <strong>Che cosa vede lo studente:</strong> quando clicca su una parola sbagliata, si apre una casella in cui scrive la correzione; la pagina controlla ciò che ha scritto. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>chasse-aux-erreurs.jcl</code>, scegliendo questo formato.</p>
${figure('page-fib.png', 'La caccia agli errori con correzione (Find-it B)', 'Pagina Find-it B: una casella di correzione aperta sotto una parola sbagliata', { classe: 'moyenne' })}
${h4('Scheda – Gli elenchi a discesa nel testo (JCdd)', 'fiche-jcdd')}
<p><strong>A che cosa serve:</strong> un testo con spazi vuoti più facile, in cui lo studente sceglie invece di scrivere. <strong>Preparazione:</strong> dia a ogni spazio la risposta giusta e quelle sbagliate come risposte alternative, con la parola giusta per prima: <code>[[is|are|am]]</code>. Nell'esempio è spuntata la casella «${libelle('Inclure la liste des mots à placer')}» della scheda «${libelle('Autres')}»: così ogni elenco propone le proprie scelte. <strong>Che cosa vede lo studente:</strong> un elenco a discesa al posto di ogni spazio. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Gli elenchi a discesa nel testo (JCdd)', 'Pagina JCdd: un elenco a discesa aperto in una frase', { classe: 'moyenne' })}
${h4('Scheda – La scelta nel testo (cliccare sulla parola giusta)', 'fiche-choix')}
<p><strong>A che cosa serve:</strong> scegliere tra due o tre forme (<em>play</em> o <em>plays</em>) senza interrompere la lettura. <strong>Preparazione:</strong> come per JCdd, la parola giusta per prima, poi le altre. <strong>Che cosa vede lo studente:</strong> le parole proposte affiancate nella frase; clicca su quella giusta. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'La scelta nel testo', 'Pagina di scelta nel testo: due parole proposte in ogni frase', { classe: 'moyenne' })}
${h4('Scheda – Il glossario (JGloss)', 'fiche-jgloss')}
<p><strong>A che cosa serve:</strong> un testo di lettura con spiegazioni lessicali, senza esercizio valutato. <strong>Preparazione:</strong> trasformi in spazio ogni parola da spiegare e scriva la spiegazione come indizio: <code>[[referee||l'arbitro]]</code>. <strong>Che cosa vede lo studente:</strong> il testo completo, con le parole spiegate in grassetto e sottolineate a puntini; un clic su una di esse apre un fumetto con la spiegazione. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'Il glossario (JGloss)', 'Pagina JGloss: la spiegazione di una parola mostrata sopra il testo', { classe: 'moyenne' })}
${h4('Scheda – Il dettato', 'fiche-dictee')}
<p><strong>A che cosa serve:</strong> un dettato che lo studente svolge da solo, con i suoi tempi. <strong>Preparazione:</strong> ogni spazio è una frase intera; metta davanti a ciascuno un suono («${libelle('🔊 Insérer un son…')}») in cui la frase viene letta. <strong>Che cosa vede lo studente:</strong> un pulsante di riproduzione e una casella per frase; la correzione avviene parola per parola e mostra le parole giuste e quelle sbagliate. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>dictee.jcl</code>; i tre suoni che utilizza sono nella cartella <code>sounds</code> degli esempi.</p>
${figure('page-dictee.png', 'Il dettato', 'Pagina del dettato: tre pulsanti di riproduzione e le loro caselle', { classe: 'moyenne' })}
${attention('Attenzione.', 'In uno spazio l\'ordine conta: la prima risposta è quella che la pagina considera giusta (o, per Find-it, la parola giusta). Lo controlli prima di creare la pagina.')}
${h3('5.4 QMix – rimettere in ordine', 'qmix')}
<p>Scriva la frase in «${libelle('Phrase à découper (facultatif)')}» e clicchi su «${libelle('Découper en mots')}» o «${libelle('Découper en lettres')}», oppure scriva direttamente una parte per riga in «${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}». La punteggiatura può formare una parte a sé. Se un'altra frase con le stesse parti è corretta, la scriva in «${libelle('Autres phrases acceptées (une par ligne, facultatif)')}».</p>
<p>Nella scheda «${libelle('Boutons')}» di Configura può aggiungere un pulsante «Ricomincia», che rimescola tutte le parti, e un pulsante «Annulla», che toglie l'ultima parte collocata.</p>
${figure('qmix-editeur.png', 'L\'editor di QMix', 'Editor di QMix: una frase divisa in sette parti', { capture: true })}
${figure('page-qmix.png', 'QMix: le parti da rimettere in ordine', 'Pagina QMix: parole su cui cliccare per ricostruire la frase', { classe: 'moyenne' })}
${h4('Più frasi nello stesso esercizio')}
<p>«${libelle('+ Ajouter une phrase')}» aggiunge un'altra frase allo stesso esercizio. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} le presenta allora una alla volta, con parole su cui cliccare, e dà un solo voto alla fine. Da provare: <code>trois-questions.jmx</code>.</p>
${h4('Scheda – Le righe da rimettere in ordine', 'fiche-lignes')}
<p><strong>A che cosa serve:</strong> rimettere in ordine le battute di un dialogo, i passaggi di una ricetta, i versi di una poesia. <strong>Preparazione:</strong> una riga intera per parte, nell'ordine giusto. <strong>Che cosa vede lo studente:</strong> le righe mescolate, una sotto l'altra, che sposta fino all'ordine giusto prima di verificare. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>dialogue.jmx</code>, con ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Le righe da rimettere in ordine', 'Pagina delle righe: le sei battute di un dialogo da ordinare', { classe: 'moyenne' })}
${h3('5.5 QCross – cruciverba', 'qcross')}
${tableau([`Comando del menu ${menu('Fichier')}`, 'Che cosa fa lo studente'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'compila la griglia aiutandosi con le definizioni, in orizzontale e in verticale'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'cerca in una griglia di lettere le parole dell\'elenco'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'cerca le parole nella griglia partendo solo dalle loro definizioni'],
])}
<p>Ci sono due modi per costruire la griglia.</p>
${h4('A. Generare la griglia automaticamente')}
<p>In «${libelle('Mots à placer')}» scriva una riga per parola: la parola, un punto e virgola e poi la sua definizione (<code>LION;The king of the animals.</code>). Clicchi su «${libelle('Générer la grille automatiquement')}»: il programma colloca le parole incrociandole.</p>
${h4('B. Compilare la griglia a mano')}
<p>Imposti il numero di «${libelle('Lignes')}» e di «${libelle('Colonnes')}», clicchi su «${libelle('Appliquer la taille')}» e digiti le lettere direttamente nella griglia. ${touche('Invio')} cambia la direzione di scrittura (orizzontale o verticale). Scriva poi le «${libelle('Définitions')}» di ogni parola. «${libelle('Vider la grille')}» riparte da una griglia vuota.</p>
<p>La casella «${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}» mostra dei riferimenti intorno alla griglia, utili per parlarne in classe o su una scheda cartacea. Nella scheda «${libelle('Autres')}» di Configura, «${libelle('Inclure la liste des définitions')}» mostra tutte le definizioni accanto alla griglia e «${libelle('Navigation au clavier dans la grille')}» permette allo studente di spostarsi con le frecce.</p>
${figure('qcross-editeur.png', 'L\'editor di QCross', 'Editor di QCross: una griglia di sei animali e le loro definizioni', { capture: true })}
${figure('page-qcross.png', 'Il cruciverba visto dallo studente', 'Pagina QCross: una griglia da compilare e le sue definizioni', { classe: 'moyenne' })}
${h4('Scheda – Il crucipuzzle', 'fiche-motsmeles')}
<p><strong>A che cosa serve:</strong> ritrovare parole nascoste in una griglia di lettere. <strong>Preparazione:</strong> inserisca le parole e le loro definizioni come per un cruciverba, poi scelga ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (lo studente vede l'elenco delle parole) o ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (vede solo le definizioni, per esempio parole in italiano da ritrovare in inglese). Il programma completa la griglia con lettere casuali. <strong>Che cosa vede lo studente:</strong> la griglia di lettere e, secondo il formato, l'elenco delle parole o le loro definizioni; individua ogni parola nella griglia. <strong>Stringhe personalizzate:</strong> nessuna. <strong>Da provare:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'Il crucipuzzle', 'Pagina del crucipuzzle: una griglia di lettere con le definizioni accanto', { classe: 'moyenne' })}
${h3('5.6 QMap – immagine con zone', 'qmm')}
<p>Clicchi su «${libelle('🖼 Choisir l\'image…')}» (una carta geografica, uno schema, una pianta, una fotografia). Tracci poi con il mouse dei rettangoli sull'immagine, uno per zona, e dia a ogni zona la sua etichetta nell'elenco «${libelle('Zones et étiquettes')}». Clicchi su una zona per selezionarla; la sposti con il mouse o la ingrandisca trascinandone l'angolo; ${touche('Canc')} elimina la zona selezionata. L'elenco «${libelle('Affichage')}» regola la dimensione dell'immagine sullo schermo.</p>
${tableau(['Modalità', 'Che cosa fa lo studente'], [
  [libelle('Glisser-déposer'), 'trascina ogni etichetta sulla zona giusta dell\'immagine'],
  [libelle('Clic sur les zones (hotspot)'), 'clicca sulla zona che corrisponde all\'etichetta mostrata sotto l\'immagine'],
  [libelle('Taper les étiquettes (JCT)'), 'scrive l\'etichetta di ogni zona numerata nelle caselle sotto l\'immagine'],
])}
${figure('qmm-editeur.png', 'L\'editor di QMap', 'Editor di QMap: l\'immagine di una patata con due zone', { capture: true })}
${figure('page-qmm.png', 'QMap: le etichette da collocare sull\'immagine', 'Pagina QMap: due etichette da trascinare sull\'immagine', { classe: 'moyenne' })}
<p>QMap usa le impostazioni di QMatch nella finestra Configura. Nella scheda «${libelle('Personnalisé')}», la stringa 1 regola la trasparenza delle zone, la stringa 2 la dimensione del testo delle etichette (per esempio <code>1em</code>) e la stringa 3 l'evidenziazione automatica delle risposte giuste (<code>1</code> = sì, <code>0</code> = no).</p>
<p>Da provare: <code>carte-hotspot.jmt</code> (clic sulle zone) e <code>carte-jct.jmt</code> (etichette da scrivere). Usano l'immagine <code>pomme-de-terre.png</code>, fornita nella stessa cartella.</p>
${attention('Attenzione.', 'Quando crea la pagina, l\'immagine viene copiata accanto a essa. Se sposta la pagina, sposti anche l\'immagine.')}
${h3('5.7 QLine – linea del tempo', 'timeline')}
<p>Sotto «${libelle('Événements, dans l\'ordre chronologique')}», clicchi su «${libelle('+ Ajouter un événement')}» e dia a ciascun evento una data (<em>1969</em>, <em>July 1969</em>…), il testo della sua carta e, se vuole, un'immagine e un suono.</p>
${tableau([`Comando del menu ${menu('Fichier')}`, 'Che cosa fa lo studente'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'percorre la linea del tempo, con gli eventi nell\'ordine delle date'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'rimette le carte mescolate in ordine cronologico'],
])}
<p>Scriva le date come vuole che compaiano; disponga gli eventi in ordine cronologico nell'editor, perché è questo l'ordine che la pagina verifica. Una linea del tempo si presta anche a una scheda cartacea, con le carte da rimettere in ordine.</p>
${h3('5.8 QSpeak – ripetere ad alta voce', 'qspeak')}
<p>Scriva in «${libelle('Mots ou phrases à répéter (un par ligne)')}» ciò che gli studenti devono dire. Sulla pagina, ogni studente ascolta la parola o la frase e la ripete al microfono; la pagina confronta ciò che sente con il testo atteso. L'audio resta sul dispositivo dello studente: nulla viene inviato su Internet. Se il browser dello studente non ha una voce per leggere le frasi, la pagina lo dice e mostra ogni frase, anche se nascosta.</p>
${figure('qspeak-editeur.png', 'L\'editor di QSpeak', 'Editor di QSpeak: cinque frasi da ripetere', { capture: true })}
${tableau(['Impostazione', 'Scelte'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} o ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'il numero di tentativi prima di passare all\'elemento successivo'],
  [libelle('Réussite à partir de :'), 'la quota di parole che devono essere riconosciute: 100, 85, 70 o 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} o ${libelle('caché, puis montré après des échecs')} (automaticamente o con un pulsante «Hint»)`],
  [libelle('Envoyer le score à la fin :'), 'no, oppure sì all\'indirizzo di uno script che riceve il punteggio'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')} o ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'Le impostazioni di QSpeak', 'Impostazioni di QSpeak: rigore, tentativi, testo mostrato e motore', { capture: true, classe: 'moyenne' })}
<p>Scelga frasi brevi e parole ben distinte: il riconoscimento è più affidabile e lo studente si concentra sulla pronuncia. Il livello «normale» va bene per la maggior parte delle classi; riservi «rigoroso» agli studenti avanzati e «tollerante» ai principianti o ai più piccoli. Il confronto non tiene conto degli accenti né di lettere come œ, æ o ß («encyclopædia» sentito come «encyclopaedia» è giusto), e un numero detto a parole vale le sue cifre («twelve thousand» per 12,000).</p>
<p>Quando il motore viene copiato accanto alla pagina, accanto a essa si crea una cartella <code>oral</code> (circa 63 MB): la carichi sul suo sito insieme all'esercizio, una sola volta per ogni cartella di esercizi. Da provare: <code>repeter.jsk</code>.</p>
${attention('Pubblichi la pagina su un sito.', 'La pagina di QSpeak deve essere aperta da un sito web in https: non basta un doppio clic sul file, perché in quel caso i browser bloccano il microfono e il caricamento del motore.')}
${attention('Motore assente in questa edizione.', 'Il modello di riconoscimento vocale non è fornito con questa edizione per Linux. Senza di esso, la pagina QSpeak creata serve all\'ascolto: ogni frase si può ascoltare, lo studente arriva fino alla fine e la pagina indica che l\'esercizio di pronuncia non vi è disponibile. Chi compila il programma può aggiungervi questo modello (vedi il file README dei sorgenti). Nell\'editor, le impostazioni che servono solo a parlare (rigore, tentativi, soglia di riuscita, errori prima di mostrare il testo, invio del punteggio) sono allora in grigio.')}
${h3('5.9 The Kozt – riunire più esercizi in un\'unità', 'kozt')}
<p>The Kozt riunisce più esercizi già salvati in un'<strong>unità</strong>: una pagina indice che porta a ogni esercizio, un pulsante «Avanti» in ogni esercizio e, se lo desidera, il monitoraggio degli studenti. Clicchi su «${libelle('+ Ajouter des exercices…')}» e scelga file <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> o <code>.jtl</code>. «${libelle('Monter')}» e «${libelle('Descendre')}» ne stabiliscono l'ordine; la colonna «${libelle('Titre affiché')}», se la compila, sostituisce il titolo dell'esercizio.</p>
${figure('kozt-ecran.png', 'La finestra di The Kozt', 'Finestra di The Kozt con tre esercizi in ordine', { capture: true })}
${attention('Una sola cartella.', 'Ogni esercizio deve trovarsi nella cartella dell\'unità o in una delle relative sottocartelle: la pagina di ogni esercizio viene scritta accanto a esso, con le immagini e i suoni che usa. Un esercizio che si trova altrove viene rifiutato.')}
${tableau(['Impostazione dell\'unità', 'Effetto'], [
  [libelle('Nom du sommaire :'), 'il nome della pagina indice, per esempio <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'ogni pagina di esercizio porta all\'esercizio successivo'],
  [libelle('Mêmes réglages pour tous les exercices'), 'tutte le pagine vengono create con le stesse impostazioni di pagina; senza questa casella, ogni esercizio mantiene le sue'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} o ${libelle('Aucun suivi')}; il monitoraggio resta nel browser dello studente, nulla viene inviato`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} o ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'controlla il pulsante ↺ dell\'indice, che cancella il monitoraggio'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'invia il riepilogo all\'indirizzo dello script di invio che indica'],
  [libelle('Messages vus par l\'élève'), 'i testi dell\'indice, da tradurre con un clic nella lingua degli studenti'],
])}
${figure('kozt-reglages.png', 'Le impostazioni dell\'unità', 'Impostazioni dell\'unità: indice, monitoraggio, tentativi, codice dell\'insegnante', { capture: true, classe: 'moyenne' })}
${attention('Il codice dell\'insegnante non è una password.', 'Non è mai scritto in chiaro nella pagina, ma la sua impronta sì, e uno studente curioso può risalirvi: è una comodità, non una protezione. Non usi una vera password. Scelga un codice di almeno 10 caratteri: uno più corto si trova in meno di un secondo, e la finestra lo segnala.')}
<p>Con il monitoraggio, il browser di ogni studente ricorda gli esercizi svolti e, secondo la sua scelta, il voto. Con «${libelle('Illimités (meilleure note)')}» lo studente può rifare un esercizio e l'indice conserva il voto migliore; con «${libelle('Un seul essai')}» un esercizio già iniziato non può essere ripreso. Poiché il monitoraggio resta nel browser, non segue lo studente da un dispositivo all'altro: per raccogliere i risultati, usi l'invio del riepilogo per e-mail o un pacchetto SCORM. Questo monitoraggio non è una prova: lo studente, o un'altra pagina dello stesso sito, può modificarlo nel browser.</p>
<p>${menu('Fichier', 'Créer l\'unité')} scrive la pagina indice e le pagine degli esercizi. L'indice mostra allo studente gli esercizi svolti e, secondo il monitoraggio scelto, il voto.</p>
${galerie(
  figure('kozt-sommaire.png', 'La pagina indice', 'Pagina indice di un\'unità con tre esercizi'),
  figure('kozt-exercice.png', 'Un esercizio dell\'unità', 'Esercizio di un\'unità con il suo pulsante Avanti'),
)}
<p>Se esistono già pagine con i nomi da scrivere, The Kozt gliele mostra prima di proseguire: può sostituirle, creare l'unità in una nuova cartella o annullare.</p>
${figure('kozt-pages-existantes.png', 'Alcune pagine esistono già', 'Finestra delle pagine già esistenti con le sue tre scelte', { capture: true, classe: 'petite' })}
<p>The Kozt apre anche le unità di Masher, il modulo di assemblaggio di Hot Potatoes (<code>.jms</code>): le salvi poi in formato <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} impacchetta l'intera unità in un pacchetto SCORM per una piattaforma come Moodle. Da provare: <code>unite-exemple.qbu</code>, accanto ai tre esercizi che contiene.</p>
`,
    },
    {
      id: 'inserer',
      titre: `6. Il menu «${T('Insérer')}»: collegamenti, immagini, suoni, video`,
      corps: `<p>Posizioni il cursore in un campo dell'esercizio (una domanda, una risposta, il testo di un QCloze…), poi scelga un comando del menu ${menu('Insérer')}. Il comando scrive in quel punto il codice dell'elemento; la pagina dello studente lo mostra.</p>
${figure('menu-inserer.png', `Il menu ${T('Insérer')}`, `Menu ${T('Insérer')} aperto con i suoi comandi`, { capture: true, classe: 'petite' })}
${tableau(['Comando', 'Che cosa inserisce'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, `un collegamento a un indirizzo web (<code>https://…</code>) o a un file scelto con «${libelle('Parcourir…')}», per esempio un altro esercizio; il collegamento può aprirsi in una nuova finestra`],
  [menu('Insérer', 'Image…'), 'un\'immagine dal suo computer o da un indirizzo web, con il testo alternativo e, se vuole, la larghezza in pixel'],
  [menu('Insérer', 'Son…'), 'un pulsante che riproduce un file audio (mp3, ogg o wav)'],
  [menu('Insérer', 'Vidéo…'), 'un video di YouTube (ne incolli l\'indirizzo) o un file video <code>.mp4</code>'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `la formattazione del testo selezionato (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'un a capo nel testo dello studente'],
  [menu('Insérer', 'Caractères spéciaux'), 'una lettera accentata o un segno che non c\'è sulla tastiera (francese; spagnolo, portoghese, italiano; tedesco; punteggiatura e simboli)'],
])}
${figure('inserer-lien.png', `La finestra «${libelle('Insérer un lien')}»`, `Finestra ${T('Insérer un lien')} con l'indirizzo e il testo mostrato`, { capture: true, classe: 'moyenne' })}
<p>Quando sceglie un file dal suo computer, il programma lo copia accanto all'esercizio (al salvataggio e alla creazione della pagina), in una cartella che dipende dal tipo: <code>images</code> per le immagini, <code>sounds</code> per i suoni, <code>videos</code> per i video. Il testo dell'esercizio cita il file con un indirizzo relativo (<code>sounds/red.mp3</code>): la pagina lo ritrova finché la cartella resta accanto a essa. Se un suono o un'immagine citati dall'esercizio non sono più al loro posto (spostati o eliminati), la pagina, il pacchetto SCORM, la scheda o l'unità vengono creati comunque, e un messaggio indica ogni file non trovato e il punto in cui era atteso: rimetta il file al suo posto o lo scelga di nuovo, poi li crei di nuovo.</p>
${attention('Indirizzi rifiutati.', 'Un collegamento può portare solo a un indirizzo <code>http://</code>, <code>https://</code> o <code>file://</code>, oppure a un file accanto all\'esercizio. Qualsiasi altro indirizzo viene rifiutato con un messaggio, perché la pagina dello studente non avvii nulla di inatteso.')}
${h3('I suoni')}
<p>Il pulsante «${libelle('🔊 Insérer un son…')}» degli editor e il comando ${menu('Insérer', 'Son…')} hanno lo stesso effetto. Preferisca il formato mp3, che tutti i browser riproducono. Sulla pagina, lo studente clicca sul pulsante di riproduzione per ascoltare il suono, tutte le volte che vuole; durante l'ascolto il pulsante mostra il segno di pausa e un nuovo clic ferma il suono. Un lettore di schermo lo annuncia come «Ascolta il suono», poi «Pausa», nella lingua dei testi della pagina. Gli esempi <code>cartes.jmt</code> e <code>dictee.jcl</code> mostrano suoni posti davanti a parole e frasi.</p>
${astuce('Suggerimento.', 'Suoni brevi e leggeri si caricano in fretta, anche su un telefono. Li registri in mono: per la voce non serve lo stereo.')}
${h3('I video')}
<p>Per un video di YouTube basta incollarne l'indirizzo: il programma lo riconosce («${libelle('Vidéo YouTube reconnue')}») e la pagina lo mostra in un lettore. Un video di YouTube richiede una connessione a Internet nel momento in cui lo studente lo guarda. Un file <code>.mp4</code> scelto sul suo computer viene copiato nella cartella <code>videos</code> e funziona senza connessione.</p>
<p>I file video sono pesanti: verifichi che la piattaforma o il sito su cui pubblica ne accetti le dimensioni.</p>
${h3('Senza cartelle: tutto accanto alla pagina', 'medias-a-cote')}
<p>Alcuni siti e moduli di invio non accettano sottocartelle. In questo caso, nella scheda «${libelle('Autres')}» di Configura spunti la casella “${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}”. I file che inserisce da quel momento vengono copiati direttamente accanto alla pagina, e il testo li cita solo con il loro nome.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La finestra «Configura»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), o il pulsante «${libelle('Configurer...')}», apre le impostazioni della pagina dello studente: i testi, i pulsanti, l'aspetto. Le impostazioni sono suddivise in otto schede; il pulsante «${libelle('? Aide')}» spiega la scheda aperta. ${touche('Esc')} o «✕» chiude la finestra senza applicare nulla.</p>
${tableau(['Scheda', 'Che cosa imposta'], [
  [libelle('Titres/Consignes'), 'il sottotitolo dell\'esercizio e la consegna, mostrati in cima alla pagina'],
  [libelle('Messages'), 'i testi che lo studente vede durante l\'esercizio: risposta giusta o sbagliata, punteggio, tempo scaduto, simboli delle risposte giuste e sbagliate'],
  [libelle('Boutons'), 'le etichette dei pulsanti, i pulsanti facoltativi («Suggerimento», «Termina»…) e i pulsanti di navigazione tra gli esercizi'],
  [libelle('Apparence'), 'lo stile della pagina, il carattere, la dimensione del testo, i colori e l\'immagine di sfondo'],
  [libelle('Minuteur'), 'un conto alla rovescia: allo scadere del tempo, il lavoro viene valutato e l\'esercizio bloccato'],
  [libelle('Autres'), 'le impostazioni proprie di ogni strumento (mescolare le domande, limitarne il numero, distinguere le maiuscole…), il testo di lettura e la collocazione dei file multimediali'],
  [libelle('Personnalisé'), 'le tre stringhe personalizzate usate dai formati speciali (vedi le schede dei formati nel capitolo 5) e un codice da inserire nel tag <code>&lt;head&gt;</code> della pagina'],
  [libelle('CGI'), 'l\'invio dei risultati per e-mail con uno script FormMail e il tracciamento SCORM 1.2 della pagina'],
])}
${figure('config-titresconsignes.png', `La scheda «${libelle('Titres/Consignes')}»`, `Finestra Configura aperta sulla scheda ${T('Titres/Consignes')}`, { capture: true })}
<p>Due schede meritano una parola in più. In «${libelle('Minuteur')}», spunti «${libelle('Inclure un minuteur')}» e fissi la «${libelle('Durée')}»: lo studente vede il tempo rimanente, e allo scadere l'esercizio viene valutato e bloccato. In «${libelle('Autres')}», «${libelle('Afficher un texte de lecture')}» aggiunge alla pagina un testo da leggere (con il relativo titolo), per esempio l'articolo su cui vertono le domande. La scheda «${libelle('CGI')}» serve a ricevere i risultati per e-mail tramite uno script FormMail installato su un server; per questa funzione non viene fornita assistenza tecnica.</p>
${h3('Scegliere lo stile e i colori', 'apparence')}
<p>Nella scheda «${libelle('Apparence')}», l'elenco in alto sceglie lo stile della pagina (vedi il capitolo 8). Alcuni stili portano con sé una propria tavolozza di colori: il programma la applica subito, e il pulsante «${libelle('Remettre mes couleurs')}» le restituisce quelli che aveva scelto. Un'anteprima nella finestra mostra il risultato mentre modifica le impostazioni; per gli stili che hanno una modalità scura, «${libelle('Voir en mode sombre')}» mostra anche quella.</p>
<p>Ogni colore si sceglie con il contagocce o si digita in codice esadecimale (<code>#RRGGBB</code>), che tutti i browser capiscono. Se un testo diventa difficile da leggere sullo sfondo, la finestra la avvisa: «${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}», seguito dai testi interessati.</p>
${figure('config-apparence.png', `La scheda «${libelle('Apparence')}» e la sua anteprima`, `Scheda ${T('Apparence')} con l'elenco degli stili, i colori e l'anteprima`, { capture: true })}
${astuce('Suggerimento.', 'Un buon contrasto aiuta tutti gli studenti, in particolare chi legge su uno schermo di scarsa qualità o sotto il sole. Tenga conto degli avvisi sul contrasto.')}
${h3('Concatenare più esercizi')}
<p>Nella scheda «${libelle('Boutons')}», spunti “${libelle('Inclure le bouton « Exercice suivant »')}” e indichi l'«${libelle('Adresse de l\'exercice suivant')}»; «${libelle('Parcourir…')}» le permette di scegliere la pagina <code>.htm</code> sul suo computer. Allo stesso modo, “${libelle('Inclure le bouton « Sommaire »')}” porta a una pagina indice e “${libelle('Inclure le bouton « Retour »')}” torna alla pagina precedente.</p>
${attention('Indirizzi relativi.', 'Scriva l\'indirizzo dell\'esercizio successivo rispetto alla cartella della pagina (<code>esercizio2.htm</code>, <code>../tema2/esercizio1.htm</code>), mai con il percorso completo del suo computer: sul sito o sul computer di uno studente quel percorso non esiste. Per un\'intera serie, The Kozt fa questo lavoro al posto suo (sezione 5.9).')}
${figure('config-boutons.png', `La scheda «${libelle('Boutons')}»: la navigazione tra gli esercizi`, `Scheda ${T('Boutons')} con le caselle Esercizio successivo, Indice e Indietro`, { capture: true })}
${h3('I pulsanti in basso')}
<ul>
<li><strong>«${libelle('📂 Charger')}»</strong> legge le impostazioni da un file <code>.cfg</code> che ha salvato in precedenza.</li>
<li><strong>«${libelle('💾 Enregistrer')}»</strong> conserva queste impostazioni come predefinite: i prossimi esercizi di questo strumento le useranno. Vengono scritte nel file <code>virudiv8.cfg</code> della sua cartella delle impostazioni (<code>~/.config/Quillamberton</code>).</li>
<li><strong>«${libelle('💾 Enregistrer sous')}»</strong> fa lo stesso e ne scrive inoltre una copia in un file <code>.cfg</code> a sua scelta, per esempio un insieme di impostazioni per classe, da ricaricare in seguito.</li>
<li><strong>«${libelle('? Aide')}»</strong> spiega la scheda aperta; <strong>«${libelle('OK')}»</strong> applica le impostazioni all'esercizio e chiude la finestra.</li>
</ul>
<p>Il titolo della finestra indica il file di configurazione in uso. Le impostazioni applicate con «${libelle('OK')}» fanno parte dell'esercizio: vengono salvate con il relativo file di lavoro.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Che cosa vedono gli studenti',
      corps: `<p>La pagina dello studente si apre in qualsiasi browser recente e si adatta alle dimensioni dello schermo, dal telefono alla lavagna interattiva. Non invia nulla su Internet, a meno che non abbia impostato un invio dei risultati. La pagina mostra il titolo, la consegna e l'esercizio. Lo studente risponde, poi clicca su «Verifica»: la pagina segna le risposte giuste e quelle sbagliate, mostra un riscontro e il punteggio. Secondo le sue impostazioni, altri pulsanti lo aiutano o lo guidano.</p>
${figure('page-qquiz.png', 'Una pagina QQuiz vista dallo studente', 'Pagina QQuiz: una domanda a scelta multipla e il riscontro della risposta')}
${tableau(['Elemento della pagina', 'Che cosa fa'], [
  ['Verifica', 'corregge le risposte date e mostra il punteggio'],
  ['Suggerimento', 'dà un aiuto: la lettera successiva di una risposta breve, l\'indizio di uno spazio'],
  ['Termina', `registra il voto anche se non è tutto svolto; prima un avviso, che lei scrive nella scheda «${libelle('Messages')}», chiede conferma allo studente`],
  ['Timer', 'mostra il tempo rimanente; allo scadere, il lavoro viene valutato e bloccato'],
  ['Navigazione', 'i pulsanti «Esercizio successivo», «Indice» e «Indietro», se li ha inclusi'],
  ['Luna / sole', 'passa dalla modalità chiara a quella scura, negli stili che la prevedono'],
])}
<p>I testi di questi pulsanti e dei messaggi («Risposta giusta», il testo del punteggio, il messaggio di tempo scaduto…) si modificano nelle schede «${libelle('Messages')}» e «${libelle('Boutons')}» di Configura: li scriva nella lingua e con il tono adatti ai suoi studenti.</p>
${astuce('Suggerimento.', 'Provi sempre la pagina come uno studente prima di distribuirla: faccia apposta qualche errore e controlli che i riscontri siano utili.')}
${h3('Gli stili di pagina', 'styles')}
<p>Lo stile si sceglie nella scheda «${libelle('Apparence')}» di Configura, esercizio per esercizio; lo salvi come impostazione predefinita per applicarlo ai suoi prossimi esercizi. I sette stili presentano lo stesso esercizio; cambiano solo l'impaginazione e i colori.</p>
${tableau(['Stile', 'Aspetto', 'Modalità scura'], [
  ['Riquadri', 'schede e pulsanti grandi; lo stile predefinito', 'sì'],
  ['Quillamberton', 'schede chiare e colore terracotta', 'sì'],
  ['Ludico', 'testo grande, colori vivaci, per i più piccoli', 'sì'],
  ['Sobrio', 'una risposta per riga, in grande', 'sì'],
  ['Schede', 'sobrio, a schede', 'sì'],
  ['Quiz a colori', 'colori fissi e vivaci', 'no'],
  ['Classico', 'la presentazione originale di Hot Potatoes', 'no'],
])}
${galerie(
  figure('style-tuiles.png', 'Riquadri', 'Esercizio con lo stile Riquadri'),
  figure('style-quillamberton.png', 'Quillamberton', 'Esercizio con lo stile Quillamberton'),
  figure('style-ludique.png', 'Ludico', 'Esercizio con lo stile Ludico'),
  figure('style-sobre.png', 'Sobrio', 'Esercizio con lo stile Sobrio'),
  figure('style-cartes.png', 'Schede', 'Esercizio con lo stile Schede'),
  figure('style-quiz-couleurs.png', 'Quiz a colori', 'Esercizio con lo stile Quiz a colori'),
  figure('style-classique.png', 'Classico', 'Esercizio con lo stile Classico'),
  figure('style-ludique-sombre.png', 'Ludico, in modalità scura', 'Esercizio con lo stile Ludico in modalità scura'),
)}
<p>Con gli stili che hanno una modalità scura, il pulsante luna / sole della pagina permette allo studente di passare dalla modalità chiara a quella scura.</p>
${h3('La lingua degli studenti', 'langue-eleves')}
<p>I pulsanti e i messaggi della pagina («Check», «Your score is…») si impostano nelle schede di Configura. Per metterli tutti insieme in un'altra lingua, la scelga nell'elenco «${libelle('Langue des élèves')}» della fascia superiore dell'editor (o nella finestra Configura): il programma sostituisce i testi visti dagli studenti (pulsanti, messaggi, consegne) con quelli di quella lingua, senza toccare i suoi colori né i suoi indirizzi. Li controlli nelle schede, poi clicchi su «${libelle('OK')}». Per conservarli nei prossimi esercizi, clicchi anche su «${libelle('💾 Enregistrer')}».</p>
<p>La lingua dell'interfaccia del programma e quella degli studenti sono indipendenti: cambiare l'una non cambia l'altra.</p>
`,
    },
    {
      id: 'papier',
      titre: `9. Stampare ed esportare (${libelle('Fiche papier')})`,
      corps: `<p>Il comando «${libelle('Fiche papier')}», tra le «${libelle('Autres actions')}» (il pulsante «⋯» della barra degli strumenti), trasforma l'esercizio aperto in un documento da stampare o da proiettare. È presente in tutti gli editor tranne QSpeak. Scelga le opzioni, guardi l'«${libelle('Aperçu')}» e clicchi su «${libelle('Créer la fiche')}».</p>
${tableau(['Formato', 'Risultato'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'la scheda si apre nel browser; la stampi o la salvi in PDF dalla finestra di stampa'],
  [libelle('Document LibreOffice (.odt)'), 'un documento da ritoccare in LibreOffice Writer o in un altro programma di videoscrittura'],
  [libelle('Diaporama (.odp)'), 'una presentazione da proiettare in classe'],
  [libelle('Markdown (.md)'), 'un testo strutturato, per un sito o un blocco note'],
  [libelle('Texte (.txt)'), 'il testo semplice dell\'esercizio'],
])}
${tableau(['Opzione', 'Scelte'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} o ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'aggiunge in cima alla scheda delle righe per il nome, la classe e la data'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} o ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} o ${libelle('Deux (A/B)')}: la versione B presenta le stesse domande in un altro ordine, per due compagni di banco`],
  [libelle('Version dys'), 'spaziature più ampie, più comode per gli studenti con dislessia'],
  [libelle('Réponses QCM :'), `in QQuiz, il numero di risposte per riga: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} o automatico`],
])}
<p>In QCloze, la casella «${libelle('Banque de mots (réponses mélangées)')}» stampa l'elenco delle parole da collocare. In QMatch, la scheda presenta le due colonne, quella di destra mescolata, perché lo studente colleghi o numeri le coppie. Il programma propone di salvare la scheda con il nome dell'esercizio seguito da <code>-papier</code>; la barra di stato conferma «${libelle('Fiche créée')}».</p>
<p><strong>Pacchetti SCORM.</strong> Il pulsante «${libelle('📦 SCORM (.zip)…')}» esporta l'esercizio come pacchetto SCORM, da caricare così com'è in Moodle o in un'altra piattaforma di apprendimento (LMS): scelga la «${libelle('Version SCORM :')}» (${libelle('SCORM 1.2')} o ${libelle('SCORM 2004 (4th Edition)')}) secondo ciò che accetta la sua piattaforma. Il voto dello studente arriva così nel registro dei voti della piattaforma. Per un'intera unità, usi ${menu('Fichier', 'Paquet SCORM...')} in The Kozt.</p>
${astuce('Suggerimento.', 'Nel dubbio, scelga SCORM 1.2: è la versione accettata dal maggior numero di piattaforme.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Riempire con l\'IA',
      corps: `<p>Il pulsante «${libelle('Remplir avec l’IA')}» la aiuta a riempire un esercizio a partire da un argomento: prepara una richiesta (un <em>prompt</em>) adatta allo strumento aperto, poi inserisce la risposta dell'IA nell'esercizio. Indichi il «${libelle('Thème / consigne')}», il «${libelle('Niveau')}» e il «${libelle('Nombre d’éléments')}»; può anche incollare un testo di partenza, da cui verrà ricavato l'esercizio.</p>
<p>Ci sono due modi di lavorare, da scegliere nell'elenco «${libelle('Mode')}»:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: clicchi su «${libelle('Fabriquer le prompt')}», copi il prompt nell'assistente IA che preferisce, poi incolli la risposta ottenuta nella casella prevista. Il programma non si collega a nulla.</li>
<li><strong>Chiamata diretta</strong>: scelga un servizio, lo configuri una volta con «${libelle('⚙ Réglages…')}» e il programma lo interrogherà direttamente.</li>
</ul>
${tableau(['Servizio', 'Che cosa richiede'], [
  [libelle('Ollama (local)'), 'Ollama installato sul suo computer, con almeno un modello; nulla lascia il suo computer e non serve alcuna chiave'],
  [libelle('Albert (API du portail)'), 'una chiave richiesta sul portale Albert, riservato ai dipendenti pubblici francesi'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'una chiave personale creata sul sito del servizio; l\'uso può essere a pagamento, a suo carico'],
  [libelle('Autre service (adresse à saisir)'), 'un servizio che accetta lo stesso formato di OpenAI: l\'indirizzo del servizio, la sua chiave e il nome del modello'],
])}
<p>Il programma controlla la risposta prima di inserirla: una risposta malformata viene rifiutata con un messaggio che ne spiega il motivo. Se l'esercizio ha già un contenuto, le chiede conferma prima di sostituirlo. Può anche chiedere più esercizi alla volta (da 1 a 5): vengono allora salvati in nuovi file accanto all'esercizio aperto, che non viene modificato. L'elenco «${libelle('Rejouer une demande précédente')}» conserva le sue ultime 10 richieste.</p>
${attention('La sua chiave.', 'La chiave di un servizio è conservata nel portachiavi della sua sessione, su questo computer. Quando non è disponibile alcun portachiavi, viene salvata nel file <code>ia.json</code> della sua cartella delle impostazioni, leggibile solo da lei. Non la comunichi a nessuno.')}
${attention('Rilegga sempre.', 'Un\'IA a volte sbaglia, e lo fa con grande sicurezza. Rilegga ogni domanda, ogni risposta e ogni riscontro prima di dare l\'esercizio ai suoi studenti.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Pubblicare gli esercizi su un sito',
      corps: `<p>Una pagina di esercizio è un semplice file: per renderla accessibile ai suoi studenti, la copi su un sito web, nello spazio della sua scuola o in un corso della sua piattaforma. Copi con essa tutto ciò che usa, mantenendo la stessa organizzazione delle cartelle.</p>
${tableau(['Da copiare', 'Perché'], [
  ['la pagina <code>.htm</code>', 'è l\'esercizio che lo studente apre'],
  ['le cartelle <code>images</code>, <code>sounds</code> e <code>videos</code>', 'i file multimediali inseriti, che la pagina cita con indirizzi relativi'],
  ['l\'immagine di un esercizio QMap', 'viene copiata accanto alla pagina'],
  ['la cartella <code>oral</code> di un esercizio QSpeak', 'il motore di riconoscimento, una volta per cartella di esercizi'],
  ['le altre pagine di una serie', 'perché i pulsanti «Esercizio successivo» e «Indice» le trovino'],
])}
<p>Il file di lavoro (<code>.jmt</code>, <code>.jqz</code>…) non ha bisogno di stare sul sito: lo tenga sul suo computer.</p>
<p>La cosa più semplice è preparare sul suo computer una cartella che somigli già al sito: una cartella per unità didattica, le pagine al suo interno, le cartelle dei file multimediali accanto a esse. Apra le pagine da quella cartella per controllare tutto, poi copi l'intera cartella sul sito, con il gestore di file del suo hosting o con un programma di trasferimento. Dopo la copia, riapra le pagine dal sito, se possibile da un altro dispositivo: è lì che si nota un nome scritto male o una cartella dimenticata.</p>
<p>In una piattaforma come Moodle può anche caricare la pagina e le relative cartelle in una risorsa di tipo «file» o «cartella» oppure, più semplicemente, caricare un pacchetto SCORM (capitolo 9): tutto ciò che serve alla pagina si trova allora nello stesso file <code>.zip</code>.</p>
${attention('Nomi dei file.', 'Dia ai suoi file e alle sue cartelle nomi semplici: lettere senza accenti, cifre e trattini, senza spazi. Sulla maggior parte dei server <code>Images</code> e <code>images</code> sono due cartelle diverse: rispetti esattamente le maiuscole e le minuscole dei nomi citati dalla pagina.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La versione online',
      corps: `<p>Questa edizione di Quillamberton non ha una versione online: il programma si installa e si usa sul suo computer (vedi il capitolo 2). Ciò che si pubblica online sono le pagine che crea, che funzionano in qualsiasi browser senza installare nulla.</p>
<p>I suoi studenti quindi non hanno bisogno di alcun account né di alcun programma particolare. Può dare loro le pagine in diversi modi: su un sito web o sulla piattaforma della sua scuola, in un corso Moodle (file o pacchetto SCORM), o semplicemente copiate sui computer dell'aula. In quest'ultimo caso basta un doppio clic sulla pagina, tranne che per QSpeak, che richiede una pagina pubblicata su un sito in https.</p>
${h3('Per installare la versione online sul proprio sito')}
<p>Non c'è nulla da installare sul suo sito per far funzionare gli esercizi: vi copi le pagine e le loro cartelle come spiega il capitolo 11. Il programma vero e proprio non va messo su un sito.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Riprendere esercizi di Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) apre i suoi file di Hot Potatoes: ogni file si apre nell'editor dello strumento corrispondente, con il contenuto e le impostazioni. Può poi modificarlo, salvarlo e crearne la pagina con gli stili e i formati di Quillamberton.</p>
${tableau(['File di Hot Potatoes', 'Si apre in'], [
  ['<code>.jmt</code> (abbinamenti)', 'QMatch, o QMap per un\'immagine con zone'],
  ['<code>.jqz</code> (questionario)', 'QQuiz'],
  ['<code>.jcl</code> (testo con spazi vuoti)', 'QCloze'],
  ['<code>.jmx</code> (frase mescolata)', 'QMix'],
  ['<code>.jcw</code> (cruciverba)', 'QCross'],
  ['<code>.jms</code> (unità di Masher)', 'The Kozt, che la legge ma non la riscrive: la salvi in formato <code>.qbu</code>'],
])}
<p>Un'unità di Masher cita i suoi esercizi con il loro percorso. Se ha spostato il file <code>.jms</code> insieme ai suoi esercizi, The Kozt li ritrova accanto a esso e glielo segnala; un esercizio introvabile viene indicato, perché lo tolga dall'unità o rimetta il file al suo posto.</p>
<p>Che cosa resta compatibile: il programma salva questi file nel loro formato originale, quindi un file salvato da Quillamberton si riapre in Hot Potatoes. Le aggiunte proprie di Quillamberton (il formato di pagina scelto, le frasi supplementari di QMix) sono conservate in un commento che Hot Potatoes ignora. Le pagine create, invece, sono quelle di Quillamberton: non sono identiche a quelle che avrebbe creato Hot Potatoes.</p>
${astuce('Suggerimento.', 'Prima di riprendere una vecchia raccolta, ne faccia una copia. Potrà così confrontare le pagine vecchie con quelle nuove.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Domande frequenti e problemi',
      corps: `${tableau(['Problema', 'Che cosa provare'], [
  ['Il sistema si rifiuta di avviare il programma, o manca una libreria', 'Nella cartella dei sorgenti esegua <code>make run</code>: installa i pacchetti Debian mancanti, ricompila il programma e lo avvia.'],
  ['Il suono non parte sulla pagina', 'Controlli che la cartella <code>sounds</code> sia stata copiata con la pagina e che il file sia in mp3. Su alcuni dispositivi il primo suono parte solo dopo un clic dello studente.'],
  ['Un\'immagine non compare', 'Copi la cartella <code>images</code> con la pagina e rispetti le maiuscole del nome del file (capitolo 11).'],
  ['Compare un avviso quando creo la pagina', 'Il programma controlla l\'esercizio prima di creare la pagina (una domanda senza risposta giusta, un indirizzo vuoto…). Legga il messaggio: può correggere o creare comunque la pagina.'],
  ['Il pulsante «Esercizio successivo» porta a una pagina inesistente', 'L\'indirizzo deve essere relativo alla cartella della pagina, e la pagina successiva deve essere copiata nello stesso posto sul sito (capitolo 7).'],
  ['Gli accenti o alcuni caratteri si vedono male', `Usi ${menu('Insérer', 'Caractères spéciaux')} per le lettere che mancano sulla sua tastiera, e ricrei la pagina con il programma invece di ritoccarla in un altro editor.`],
  ['Ho chiuso senza salvare', `Il programma chiede sempre conferma prima di chiudere un esercizio modificato. Se ha risposto di non salvare, le modifiche sono andate perse; il file conserva l'ultima versione salvata. ${menu('Fichier', 'Fichiers récents')} porta in primo piano la finestra iniziale, dove un clic sul file nell'elenco dei file recenti lo riapre.`],
  ['Voglio modificare una pagina già creata', 'Riapra il file di lavoro (non la pagina <code>.htm</code>), lo modifichi, poi ricrei la pagina con lo stesso nome: sostituirà quella precedente.'],
  ['Il programma non parte su Linux', 'Lo avvii da un terminale con <code>build/quillamberton</code> per leggere il messaggio di errore; il registro degli errori si trova nella cartella <code>Quillamberton-logs</code> della sua cartella temporanea.'],
])}
<p>Prima di segnalare un problema, annoti il messaggio esatto e lo strumento usato e, se possibile, conservi il file di lavoro interessato: servono a riprodurre il problema.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Scorciatoie da tastiera',
      corps: `<p>Queste scorciatoie funzionano in tutti gli editor; quelle del menu ${menu('Fichier')} compaiono anche accanto ai comandi.</p>
${raccourcis(['Tasti', 'Effetto'], [
  ['Ctrl+N', 'nuovo esercizio'],
  ['Ctrl+O', 'aprire un file'],
  ['Ctrl+S', 'salvare'],
  ['Ctrl+Shift+S', 'salvare con un altro nome'],
  ['Ctrl+Z', 'annullare l\'ultima modifica'],
  ['Ctrl+Y', 'ripristinare'],
  ['Ctrl+Shift+Z', 'ripristinare (seconda combinazione)'],
  ['Ctrl+P', 'anteprima della pagina dello studente'],
  ['Ctrl+E', 'creare la pagina nel formato scelto nell\'elenco della fascia superiore dell\'editor'],
  ['Ctrl+W', `creare la pagina nel primo formato del menu ${menu('Fichier')}`],
  ['Ctrl+D', 'creare la pagina con il trascinamento (solo QMatch e QMix)'],
  ['F8', 'aprire Configura'],
  ['Ctrl+K', 'inserire un collegamento'],
  ['Ctrl+B', 'grassetto'],
  ['Ctrl+I', 'corsivo'],
  ['Ctrl+U', 'sottolineato'],
  ['Ctrl+Q', 'chiudere la finestra'],
  ['F10', 'entrare nei menu'],
  ['Escape', 'chiudere Configura, l\'anteprima o una piccola finestra di inserimento'],
  ['Enter', 'nella griglia di QCross: cambiare la direzione di scrittura'],
  ['Delete', 'in QMap: eliminare la zona selezionata'],
], { Escape: 'Esc', Enter: 'Invio', Delete: 'Canc' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Piccolo glossario',
      corps: `${tableau(null, [
  ['<strong>File di lavoro</strong>', 'il file che salva (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) e che riapre nell\'editor per modificare l\'esercizio.'],
  ['<strong>Pagina web</strong>', 'il file <code>.htm</code> creato a partire dal file di lavoro, che si dà agli studenti.'],
  ['<strong>Browser</strong>', 'il programma che mostra le pagine web: Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Indirizzo relativo</strong>', 'un percorso scritto a partire dalla cartella della pagina, come <code>sounds/red.mp3</code> o <code>esercizio2.htm</code>; resta valido quando si copia la cartella altrove.'],
  ['<strong>Spazio vuoto</strong>', 'in QCloze, una parola tolta dal testo che lo studente deve ritrovare.'],
  ['<strong>Indizio</strong>', 'un aiuto che lo studente può chiedere: la lettera successiva, una definizione, una spiegazione.'],
  ['<strong>Riscontro (feedback)</strong>', 'il testo mostrato allo studente dopo una risposta, per spiegargli perché è giusta o sbagliata.'],
  ['<strong>Codice colore</strong>', 'un colore scritto in esadecimale, <code>#RRGGBB</code>: <code>#A95732</code> è un marrone aranciato.'],
  ['<strong>Versione portatile</strong>', 'un programma che si avvia senza programma di installazione. È il caso di questa edizione per Linux: <code>build/quillamberton</code> si avvia dalla cartella dei sorgenti (nel sistema vengono installate solo le librerie Debian di cui ha bisogno); per lo stesso motivo gli aggiornamenti consistono nel ricompilare il programma.'],
  ['<strong>Unità</strong>', 'più esercizi riuniti da The Kozt, con una pagina indice e pulsanti «Avanti».'],
  ['<strong>Pagina indice</strong>', 'la pagina di un\'unità (per esempio <code>index.htm</code>) che porta ai suoi esercizi e mostra quelli svolti.'],
])}
${h3('Gli esempi forniti')}
<p>Gli esempi si trovano nella cartella <code>manuel/exemples</code> dei sorgenti del programma. Li apra con ${menu('Fichier', 'Ouvrir...')} e salvi le sue modifiche con un altro nome, in una cartella personale. I suoni delle flashcard e del dettato sono nella sottocartella <code>sounds</code>; l'immagine dei tre esempi di QMap, <code>pomme-de-terre.png</code>, si trova accanto a essi.</p>
${tableau(['File', 'Strumento', 'Contenuto'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.it]))}
`,
    },
  ],
};
