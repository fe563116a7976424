<?xml version="1.0" encoding="ISO-8859-1"?>
<hotpot-jcloze-file>
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:dc="http://purl.org/dc/elements/1.1/">
<rdf:Description rdf:about="">
<dc:creator></dc:creator>
<dc:title>x</dc:title>
</rdf:Description>
</rdf:RDF>
<version>6</version>
<data>
<title>Le chat</title>
<reading><include-reading>0</include-reading></reading>
<gap-fill>Le <question-record><question></question><answer><text>chat</text><feedback></feedback><correct>1</correct></answer><answer><text>matou</text><correct>0</correct></answer><clue>Un animal || qui miaule</clue></question-record> dort
sur <question-record><answer><text>le</text></answer><clue></clue></question-record><![CDATA[ canapé & <coussin>]]> &amp;#x003C;b&amp;#x003E;ici&amp;#x003C;/b&amp;#x003E; <question-record><answer><text>  </text></answer><answer><text>de</text></answer><clue>  </clue></question-record>.<ignore>rien</ignore></gap-fill>
</data>
<hotpot-config-file><jcloze><include-word-list>1</include-word-list><cle-inconnue>x</cle-inconnue></jcloze><jautre/><global/></hotpot-config-file>
<!-- qcloze-mots-en-trop: 3, 2 ,, 9 -->
<!-- format-affichage: jg -->
</hotpot-jcloze-file>
