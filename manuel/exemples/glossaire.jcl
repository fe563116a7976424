<?xml version="1.0" encoding="ISO-8859-1"?>

<hotpot-jcloze-file>
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <rdf:Description rdf:about="">
    <dc:creator>Quillamberton</dc:creator>
    <dc:title>The football match</dc:title>
  </rdf:Description>
</rdf:RDF><version>6</version>

<data>
<title>The football match</title>

<timer><seconds>600</seconds><include-timer>0</include-timer></timer>

<reading>
<include-reading>0</include-reading>
<reading-title></reading-title>
<reading-text></reading-text>

</reading>

<gap-fill>The <question-record><question></question><answer><text>referee</text><feedback></feedback><correct>1</correct></answer><clue>l&apos;arbitre</clue></question-record> blew his <question-record><question></question><answer><text>whistle</text><feedback></feedback><correct>1</correct></answer><clue>le sifflet</clue></question-record> and the ball hit the <question-record><question></question><answer><text>goal posts</text><feedback></feedback><correct>1</correct></answer><clue>les poteaux</clue></question-record>.</gap-fill>
</data>

<hotpot-config-file>
<jcloze>
<include-finish>1</include-finish>
<finish-caption>Finish</finish-caption>
<include-mistake-counter>1</include-mistake-counter>
<mistake-counter-caption>Mistakes left:</mistake-counter-caption>
<finish-warning>[n] gap(s) not correct yet: they will count 0. Click again to finish.</finish-warning>
<minimum-gap-size>6</minimum-gap-size>
<include-keypad>0</include-keypad>
<separate-javascript-file>0</separate-javascript-file>
<top-frame-units>%</top-frame-units>
<top-frame-size>25</top-frame-size>
<send-email>0</send-email>
<next-correct-letter>The next correct letter has been added to the answer.</next-correct-letter>
<include-clues>1</include-clues>
<next-ex-url></next-ex-url>
<include-word-list>0</include-word-list>
<case-sensitive>0</case-sensitive>
<include-hint>1</include-hint>
<guesses-incorrect>Some of your answers are incorrect. Incorrect answers have been left in place for you to change.</guesses-incorrect>
<guesses-correct>Correct! Well done.</guesses-correct>
<instructions>Click on an underlined word to read its explanation.</instructions>
<exercise-subtitle>Reading</exercise-subtitle>
</jcloze>

<global>
<include-scorm-12>0</include-scorm-12>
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
<formmail-url>https://www.school.example/cgi-bin/FormMail.pl</formmail-url>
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
<graphic-url></graphic-url>
<your-score-is>Your score is </your-score-is>
<correct-first-time>Questions answered correctly first time: </correct-first-time>
<contents-url>contents.htm</contents-url>
<include-back>0</include-back>
<include-contents>0</include-contents>
<include-next-ex>0</include-next-ex>
<contents-caption>Index</contents-caption>
<back-caption>&amp;#x003C;=</back-caption>
<next-ex-caption>=&amp;#x003E;</next-ex-caption>
<check-caption>Check</check-caption>
<hint-caption>Hint</hint-caption>
<click-to-show>Click on the button to see the reading.</click-to-show>
<times-up>Your time is over!</times-up>
<show-reading-again>Show reading again</show-reading-again>
<start-reading>Start reading</start-reading>
<remaining-time>Remaining time:</remaining-time>
<header-code></header-code>
<page-look>tuiles</page-look>
</global>
</hotpot-config-file>
<!-- variante-affichage: jg -->
</hotpot-jcloze-file>
