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
