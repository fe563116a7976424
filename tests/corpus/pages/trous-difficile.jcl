<?xml version="1.0" encoding="ISO-8859-1"?>

<hotpot-jcloze-file>
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <rdf:Description rdf:about="">
    <dc:creator>Quillamberton</dc:creator>
    <dc:title>Trous « piégés » &amp;#x0026; x&amp;#x003C;y &#xD83C;&#xDF89;</dc:title>
  </rdf:Description>
</rdf:RDF><version>6</version>

<data>
<title>Trous « piégés » &amp;#x0026; x&amp;#x003C;y &#xD83C;&#xDF89;</title>

<timer><seconds>120</seconds><include-timer>1</include-timer></timer>

<reading>
<include-reading>1</include-reading>
<reading-title>À lire « d&#x2019;abord »</reading-title>
<reading-text>Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre.</reading-text>

</reading>

<gap-fill>&amp;#x003C;p&amp;#x003E;Le <question-record><question></question><answer><text>chat</text><feedback></feedback><correct>1</correct></answer><answer><text>chien</text><feedback></feedback><correct>1</correct></answer><answer><text>rat</text><feedback></feedback><correct>1</correct></answer><clue>Un petit félin « domestique » &amp;#x003C;audio data-audio=&quot;1&quot; controls&amp;#x003E;&amp;#x003C;source src=&quot;sounds/a.wav&quot; type=&quot;audio/wav&quot;&amp;#x003E;&amp;#x003C;/audio&amp;#x003E;</clue></question-record> de Tom &amp;#x0026; Jerry dort &#xD83D;&#xDC08;. x&amp;#x003C;y se lit « x <question-record><question></question><answer><text>plus petit</text><feedback></feedback><correct>1</correct></answer><answer><text>plus grand</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record> que y ».&amp;#x003C;/p&amp;#x003E;
&amp;#x003C;p&amp;#x003E;&#x6771;&#x4EAC; <question-record><question></question><answer><text>est</text><feedback></feedback><correct>1</correct></answer><answer><text>sont</text><feedback></feedback><correct>1</correct></answer><clue>Le verbe &amp;#x003C;i&amp;#x003E;être&amp;#x003C;/i&amp;#x003E;</clue></question-record> la capitale &amp;#x003C;img src=&quot;carte.png&quot; width=&quot;60&quot; height=&quot;45&quot; alt=&quot;carte&quot;&amp;#x003E;. I&amp;#x003C;3 les <question-record><question></question><answer><text>mathématiques</text><feedback></feedback><correct>1</correct></answer><answer><text>maths</text><feedback></feedback><correct>1</correct></answer><answer><text>math</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record> !&amp;#x003C;/p&amp;#x003E;
&amp;#x003C;p&amp;#x003E;Anticonstitutionnellement s&#x2019;écrit <question-record><question></question><answer><text>anticonstitutionnellement</text><feedback></feedback><correct>1</correct></answer><answer><text>anticonstitutionellement</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record> ; un chat et une souris qui se poursuivent sans fin : <question-record><question></question><answer><text>Une réponse très longue, écrite d&#x2019;un seul tenant, qui décrit « en détail » ce que l&#x2019;élève doit reconnaître parmi toutes les autres réponses proposées dans la liste &#xD83D;&#xDE00;.</text><feedback></feedback><correct>1</correct></answer><answer><text>une réponse courte</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record>. Il fait <question-record><question></question><answer><text>très</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record> beau et <question-record><question></question><answer><text>a&amp;#x003C;b</text><feedback></feedback><correct>1</correct></answer><answer><text>a&amp;#x003E;b</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record>.&amp;#x003C;/p&amp;#x003E;</gap-fill>
</data>

<hotpot-config-file>
<jcloze>
<include-finish>1</include-finish>
<finish-caption>Finish</finish-caption>
<include-mistake-counter>1</include-mistake-counter>
<mistake-counter-caption>Mistakes left:</mistake-counter-caption>
<finish-warning>[n] gap(s) not correct yet: they will count 0. Click again to finish.</finish-warning>
<minimum-gap-size>6</minimum-gap-size>
<include-keypad>1</include-keypad>
<separate-javascript-file>0</separate-javascript-file>
<top-frame-units>%</top-frame-units>
<top-frame-size>25</top-frame-size>
<send-email>1</send-email>
<next-correct-letter>The next correct letter has been added to the answer.</next-correct-letter>
<include-clues>1</include-clues>
<next-ex-url>suite.htm&quot; autofocus onfocus=&quot;window.__pirate=2</next-ex-url>
<include-word-list>0</include-word-list>
<case-sensitive>0</case-sensitive>
<include-hint>1</include-hint>
<guesses-incorrect>Pas encore &amp;#x0026; pas tout.</guesses-incorrect>
<guesses-correct>Bravo « x&amp;#x003C;y » !##Fini !</guesses-correct>
<instructions>Complétez le texte « piégé », puis vérifiez.</instructions>
<exercise-subtitle>Gap-fill exercise</exercise-subtitle>
</jcloze>

<global>
<include-scorm-12>1</include-scorm-12>
<font-size>medium</font-size>
<exercise-completed>You have completed the exercise.</exercise-completed>
<completed-so-far>Questions completed so far: </completed-so-far>
<show-one-by-one-caption>Show questions one by one</show-one-by-one-caption>
<show-all-questions-caption>Show all questions</show-all-questions-caption>
<last-q-caption>&amp;#x003C;=</last-q-caption>
<next-q-caption>=&amp;#x003E;</next-q-caption>
<process-for-rtl>0</process-for-rtl>
<user-string-3></user-string-3>
<user-string-2></user-string-2>
<user-string-1></user-string-1>
<show-also-correct>1</show-also-correct>
<ok-caption>OK</ok-caption>
<email>teacher@school.example</email>
<formmail-url>/formmail</formmail-url>
<name-please>Please enter your name:</name-please>
<clue-caption>[?]</clue-caption>
<incorrect-indicator>&#x2718;</incorrect-indicator>
<correct-indicator>&#x2714;</correct-indicator>
<restart-caption>Restart</restart-caption>
<undo-caption>Undo</undo-caption>
<nav-bar-color>#000000</nav-bar-color>
<vlink-color>#0000CC</vlink-color>
<link-color>#0000FF</link-color>
<text-color>#000000</text-color>
<ex-bg-color>#FFFFFF</ex-bg-color>
<title-color>#000000</title-color>
<page-bg-color>#C0C0C0</page-bg-color>
<font-face>Geneva,Arial,sans-serif</font-face>
<graphic-url>x.png); } &amp;#x003C;/style&amp;#x003E;&amp;#x003C;script&amp;#x003E;window.__pirate=3&amp;#x003C;/script&amp;#x003E;&amp;#x003C;style&amp;#x003E;a{b:url(y.png</graphic-url>
<your-score-is>Score :</your-score-is>
<correct-first-time>Questions answered correctly first time: </correct-first-time>
<contents-url>javascript:window.__pirate=1</contents-url>
<include-back>0</include-back>
<include-contents>1</include-contents>
<include-next-ex>1</include-next-ex>
<contents-caption>Index</contents-caption>
<back-caption>&amp;#x003C;=</back-caption>
<next-ex-caption>=&amp;#x003E;</next-ex-caption>
<check-caption>Vérifier « tout »</check-caption>
<hint-caption>Indice</hint-caption>
<click-to-show>Click on the button to see the reading.</click-to-show>
<times-up>Your time is over!</times-up>
<show-reading-again>Show reading again</show-reading-again>
<start-reading>Start reading</start-reading>
<remaining-time>Remaining time:</remaining-time>
<header-code></header-code>
<page-look>tuiles</page-look>
<keypad-characters>é à &amp;#x003C; &amp;#x0026; »</keypad-characters>
</global>
</hotpot-config-file>
<!-- variante-affichage: standard -->
<!-- qcloze-mots-en-trop: 7 -->
</hotpot-jcloze-file>
