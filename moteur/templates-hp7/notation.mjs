// Scores and score texts of the exercise pages: pure functions of their
// arguments. Every page carries this file as it stands, the export words
// left out (the page generator inlines it), and the engine's tests import
// it as a module. Plain old script syntax: students' browsers vary.

// The percent that points make of a total, to six decimals: a share that
// falls on a whole or half percent (145 of 250, 0.29 of 1, 23 of 40) is
// that number exactly, never a binary fraction just below it. Every score
// of the pages goes through it.
function centiemes(points, total) {
	return Math.round(points * 100 / total * 1000000) / 1000000;
}

// The whole percent that points make of a total, rounded down; 0 without a total.
export function pourcent(points, total) {
	if (!(total > 0)) { return 0; }
	return Math.floor(centiemes(points, total));
}

// The same to the nearest whole percent, a half going up; 0 without a total.
export function pourcentProche(points, total) {
	if (!(total > 0)) { return 0; }
	return Math.round(centiemes(points, total));
}

// "Your score is 75%.": the settings' text, a space, the score and "%.".
export function phraseScore(texte, score) {
	return texte + ' ' + score + '%.';
}

// Matching lists and drags: right items less the penalties, to the nearest
// whole percent of the items counted, never below 0.
export function scoreAssociation(bons, penalites, total) {
	return Math.max(0, pourcentProche(bons - penalites, total));
}

// The count of a drag check. Each right card is 'juste' (on a target of its
// group), 'faux' (on another target) or 'libre' (on none); a distractor is
// 'intrus' (on a target) or 'intrus-libre'. A placed distractor takes one
// right card away and leaves the answer incomplete.
export function bilanGlisser(etats) {
	var bons = 0, total = 0, complet = true;
	for (var i = 0; i < etats.length; i++) {
		var e = etats[i];
		if (e === 'intrus') { bons--; complet = false; }
		else if (e !== 'intrus-libre') {
			total++;
			if (e === 'juste') { bons++; } else { complet = false; }
		}
	}
	return { Right: bons, Total: total, Complete: complet };
}

// After a check of a matching list or drag page: the score sentence, then
// the well-done text when everything is right, nothing more once the time
// is over, the try-again text otherwise.
export function messageAssociation(phrase, complet, tempsFini, bravo, encore) {
	if (complet) { return phrase + '<br/>' + bravo; }
	return tempsFini ? phrase : phrase + '<br />' + encore;
}

// Picture pages: each penalty costs half an item; at most 100.
export function scoreDemiPenalites(bons, penalites, total) {
	return Math.min(100, pourcent(Math.max(0, bons - 0.5 * penalites), total));
}

// After a check of a picture page: the well-done text before the score
// sentence when all is right; otherwise the try-again text after it,
// followed by what the page adds (as the count of right zones).
export function messageImage(phrase, complet, bravo, encore, suite) {
	if (complet) { return bravo + '<br />' + phrase; }
	return phrase + '<br />' + encore + (suite ? '<br />' + suite : '');
}

// The memory game: pairs found less wrong matches, out of both.
export function scoreMemoire(paires, erreurs) {
	return pourcent(Math.max(0, paires - erreurs), paires + erreurs);
}

// Flash cards: the cards known at their first judgement, out of all.
export function scoreCartes(connues, total) {
	return pourcent(connues, total);
}

// Sentences, lines, timelines, crosswords and word searches: the points
// less the penalties, as a whole percent of the total rounded down, never
// below 0.
export function scorePenalites(points, penalites, total) {
	return pourcent(Math.max(0, points - penalites), total);
}

// Several sentences: the sum of the sentence scores (0 for a sentence not
// done) over the number of sentences, rounded down.
export function scoreMoyen(scores, nombre) {
	var somme = 0;
	for (var i = 0; i < scores.length; i++) { somme += scores[i] || 0; }
	return pourcent(somme, nombre * 100);
}

// ---- Quizzes ----

// A multiple-choice question (or the list of a hybrid one) once it is done:
// its tries, with the hint penalties of its short-answer part, against the
// number of answers offered, the percents of the answers chosen adding up in
// sommePct. 0 once the hints cost a whole answer; at most 1.
export function scoreChoixMultiple(offertes, essais, penalites, sommePct) {
	if (penalites >= 1) { return 0; }
	if (offertes <= 1) { return 1; }
	var s = (offertes - (essais + penalites) * 100 / sommePct) / (offertes - 1);
	return s > 0 ? Math.min(1, s) : 0;
}

// A multi-select question right at its essais-th check.
export function scoreMultiSelection(reponses, essais) {
	if (!(reponses > 0)) { return 0; }
	return Math.max(0, (reponses - (essais - 1)) / reponses);
}

// A short answer right at last: the percents gathered over the tries and
// hint penalties; 0 once the hints cost a whole answer.
export function scoreReponseCourte(sommePct, essais, penalites) {
	if (penalites >= 1) { return 0; }
	var d = 100 * (essais + penalites);
	if (!(d > 0)) { return 0; }
	return Math.max(0, Math.min(1, sommePct / d));
}

// The score of a quiz: the questions done, each weighing its weight; 100
// when the weights add up to 0.
export function scoreQuiz(poids, scores) {
	var total = 0, points = 0;
	for (var i = 0; i < poids.length; i++) {
		total += poids[i];
		points += poids[i] * scores[i];
	}
	if (total === 0) { return 100; }
	return Math.max(0, Math.min(100, pourcent(points, total)));
}

// What a platform is told of one question: done after at least one try,
// its score in whole percent; otherwise (never tried, or tried and not done
// yet) incomplete with 0, never a negative or unknown score.
export function rapportQuestion(essais, score) {
	if (essais > 0 && score >= 0) { return { Status: 'completed', Raw: pourcent(score, 1) }; }
	return { Status: 'incomplete', Raw: 0 };
}

// "Questions completed so far: 2/5." or, all done, the completed text.
export function ligneAvancement(faites, total, termine, enCours) {
	return faites >= total ? termine : enCours + ' ' + faites + '/' + total + '.';
}

// Signs left out of short answers when punctuation does not count.
var PONCTUATION = /[.,;:!?'"\u2019\u00ab\u00bb()\-]/g;

function formeComparee(texte, ponctuation) {
	var s = String(texte);
	if (ponctuation) { s = s.replace(PONCTUATION, '').replace(/\s+/g, ' ').replace(/^ | $/g, ''); }
	return s;
}

// A typed answer against one expected answer. Match: 100 for the same text;
// otherwise the share of the expected letters found at both ends. Start and
// End: the typed letters that agree at each end, Middle the ones between
// ("_" when none); Hint: the next expected letter; Penalty: what a hint costs.
export function comparerReponse(tape, attendue, casse, ponctuation) {
	var g = formeComparee(tape, ponctuation), a = formeComparee(attendue, ponctuation);
	var gc = casse ? g : g.toLowerCase(), ac = casse ? a : a.toLowerCase();
	// Shown in the student's own letters where lower case kept the length.
	if (gc.length !== g.length) { g = gc; }
	if (ac.length !== a.length) { a = ac; }
	if (gc === ac) { return { Match: 100, Start: g, Middle: '', End: '', Hint: '', Penalty: 0 }; }
	var i = 0;
	while (i < gc.length && i < ac.length && gc.charAt(i) === ac.charAt(i)) { i++; }
	var accord = i, fin = gc.length;
	if (gc.length > i) {
		var j = gc.length - 1, k = ac.length - 1;
		while (j >= i && k >= 0 && accord + 1 < ac.length && gc.charAt(j) === ac.charAt(k)) { accord++; j--; k--; }
		fin = j + 1;
	}
	var milieu = g.substring(i, fin);
	if (milieu.replace(/\s/g, '') === '') { milieu = '_'; }
	return {
		Match: accord < ac.length ? 100 * accord / ac.length : Math.floor(100 * accord / gc.length),
		Start: g.substring(0, i), Middle: milieu, End: g.substring(fin),
		Hint: a.charAt(i), Penalty: ac.length ? 1 / ac.length : 0,
	};
}

// ---- Gap texts ----

// A gap right at last: its letters less the hints and wrong checks, halved
// when its clue was opened, never below 0.
export function scoreTrou(longueur, penalites, indice) {
	if (!(longueur > 0)) { return 0; }
	var s = (longueur - penalites) / longueur;
	if (indice) { s = s / 2; }
	return s > 0 ? s : 0;
}

// The score of a gap text: the gaps' scores out of the number of gaps; a
// text without gaps scores 0.
export function scoreTrous(scores) {
	var somme = 0;
	for (var i = 0; i < scores.length; i++) { somme += scores[i]; }
	return pourcent(somme, scores.length);
}

// A gap to choose (from a list, buttons or a word bank), right after
// essais wrong checks among n choices; halved with the clue.
export function scoreChoixTrou(essais, n, indice) {
	var s = (n > 0 && essais < n) ? 1 - essais / n : 0;
	if (indice) { s = s / 2; }
	return s > 0 ? s : 0;
}

// The letters a hint gives: the longest beginning that the typed value
// shares with an answer, one letter more (two when that one is a space);
// the first answer wins a tie.
export function indiceTrou(valeur, reponses, casse) {
	var v = String(valeur), meilleure = '', longueur = -1;
	for (var i = 0; i < reponses.length; i++) {
		var r = String(reponses[i]), n = 0;
		var pareil = function (x, y) { return casse ? x === y : x.toUpperCase() === y.toUpperCase(); };
		while (n < v.length && n < r.length && pareil(v.charAt(n), r.charAt(n))) { n++; }
		var l = Math.min(n + 1, r.length);
		if (l > longueur) { longueur = l; meilleure = r; }
	}
	if (longueur < 0) { return v; }
	if (meilleure.charAt(longueur - 1) === ' ' && longueur < meilleure.length) { longueur++; }
	return meilleure.substring(0, longueur);
}

// After a check of typed gaps: the well-done text when all is right, the
// score sentence, then the try-again text when some gap is wrong.
export function messageTrous(toutJuste, phrase, bravo, encore) {
	return (toutJuste ? bravo + '<br />' : '') + phrase + '<br />' + (toutJuste ? '' : encore);
}

// After a check of chosen gaps: the same, the try-again text a line lower.
export function messageChoix(toutJuste, phrase, bravo, encore) {
	return (toutJuste ? bravo + '<br />' : '') + phrase + '<br />' + (toutJuste ? '' : '<br />' + encore);
}

// Finding the mistakes by clicking: the mistakes found against the clicks
// on words that were right.
export function scoreFia(trouves, erreurs) {
	return pourcent(trouves, trouves + erreurs);
}

// Finding and correcting the mistakes: the corrections' scores out of the
// gaps and the clicks on words that were right.
export function scoreFib(somme, trous, erreurs) {
	return Math.max(0, pourcent(somme, trous + erreurs));
}

// A settings text holding several messages separated by "##": the parts
// that are not blank, trimmed.
export function partiesMessage(texte) {
	var parties = String(texte).split('##'), r = [];
	for (var i = 0; i < parties.length; i++) {
		var p = parties[i].replace(/^\s+|\s+$/g, '');
		if (p !== '') { r.push(p); }
	}
	return r;
}

// ---- Dictation ----

// The letters of a dictation word: digits, Latin letters with their accented
// forms, Greek and Cyrillic.
var LETTRE_DICTEE = /[0-9A-Za-z\u00c0-\u024f\u0370-\u03ff\u0400-\u04ff]/;

// The words of a sentence: pieces between blanks without the signs around
// them; Cle compares (lower case unless case counts), Forme is as typed.
export function motsDictee(texte, casse) {
	var pieces = String(texte).replace(/[\u2019\u02bc]/g, "'").split(/\s+/), mots = [];
	for (var i = 0; i < pieces.length; i++) {
		var p = pieces[i], d = 0, f = p.length;
		while (d < f && !LETTRE_DICTEE.test(p.charAt(d))) { d++; }
		while (f > d && !LETTRE_DICTEE.test(p.charAt(f - 1))) { f--; }
		if (f > d) {
			var m = p.substring(d, f);
			mots.push({ Cle: casse ? m : m.toLowerCase(), Forme: p });
		}
	}
	return mots;
}

// The expected words A against the typed words G, in text order: 'ok',
// 'faux' (a typed word in place of an expected one), 'manque' (an expected
// word not typed) and 'trop' (a typed word too many), by the least number
// of changes.
export function alignerDictee(A, G) {
	var n = A.length, m = G.length, D = [], i, j;
	var cout = function (x, y) { return A[x].Cle === G[y].Cle ? 0 : 1; };
	for (i = 0; i <= n; i++) {
		D[i] = [];
		for (j = 0; j <= m; j++) {
			if (i === 0 || j === 0) { D[i][j] = i + j; }
			else { D[i][j] = Math.min(D[i - 1][j - 1] + cout(i - 1, j - 1), D[i - 1][j] + 1, D[i][j - 1] + 1); }
		}
	}
	var r = [];
	i = n; j = m;
	while (i > 0 || j > 0) {
		if (i > 0 && j > 0 && D[i][j] === D[i - 1][j - 1] + cout(i - 1, j - 1)) {
			r.push({ Type: cout(i - 1, j - 1) === 0 ? 'ok' : 'faux', Attendu: A[i - 1], Tape: G[j - 1] });
			i--; j--;
		} else if (i > 0 && D[i][j] === D[i - 1][j] + 1) {
			r.push({ Type: 'manque', Attendu: A[i - 1] });
			i--;
		} else {
			r.push({ Type: 'trop', Tape: G[j - 1] });
			j--;
		}
	}
	return r.reverse();
}

// A typed sentence against its accepted answers (as plain text): the
// answer that gives the best share of right words (the first on a tie),
// with its word-by-word correction, Right words out of Total (its words and
// the words too many).
export function corrigerDictee(tape, reponses, casse) {
	var G = motsDictee(tape, casse), meilleur = null;
	for (var i = 0; i < reponses.length; i++) {
		var modele = String(reponses[i]);
		var A = motsDictee(modele, casse);
		var paires = alignerDictee(A, G), justes = 0, trop = 0;
		for (var k = 0; k < paires.length; k++) {
			if (paires[k].Type === 'ok') { justes++; }
			if (paires[k].Type === 'trop') { trop++; }
		}
		var c = { Right: justes, Total: Math.max(1, A.length + trop), Paires: paires, Modele: modele };
		if (meilleur === null || c.Right / c.Total > meilleur.Right / meilleur.Total) { meilleur = c; }
	}
	return meilleur || { Right: 0, Total: 1, Paires: [], Modele: '' };
}

// The score of a dictation: the right words of all sentences out of their
// totals.
export function scoreDictee(justes, totaux) {
	var j = 0, t = 0;
	for (var i = 0; i < justes.length; i++) { j += justes[i]; t += totaux[i]; }
	return pourcent(j, t);
}
