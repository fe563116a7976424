// Letter grids: the characters of a typed word, the column landmarks, and
// the word search (its size, the hidden words, the filling letters, the
// lines a student selects). Pure functions of their arguments; randomness
// comes from the function given (the pages give the browser's). The pages
// carry this file as it stands, the export words left out, the page
// generator and the engine's tests import it as a module. Plain old script
// syntax: students' browsers vary.

// Combining marks that stay with the character before them in a typed word.
export function marqueSaisie(code) {
	return (code >= 0x0300 && code <= 0x0370) || (code >= 0x20D0 && code <= 0x20FF)
		|| (code >= 0x3099 && code <= 0x309A) || (code >= 0xFE20 && code <= 0xFE23);
}

// Combining marks that stay with their letter in a word-search word.
export function marqueMotsMeles(code) {
	return code >= 0x0300 && code <= 0x036F;
}

// The perceived characters of a text: each character (a pair of surrogates
// counting as one) with the combining marks (estMarque) that follow it.
export function caracteres(texte, estMarque) {
	var s = String(texte), r = [];
	for (var i = 0; i < s.length;) {
		var code = s.codePointAt(i);
		var c = String.fromCodePoint(code);
		if (r.length > 0 && estMarque(code)) { r[r.length - 1] += c; } else { r.push(c); }
		i += c.length;
	}
	return r;
}

// Column landmarks: A to Z, then AA, AB... (column k counted from 1).
export function lettresColonne(k) {
	var r = '';
	while (k > 0) {
		var m = (k - 1) % 26;
		r = String.fromCharCode(65 + m) + r;
		k = (k - m - 1) / 26;
	}
	return r;
}

// The side of a word-search grid: the largest of 8, the longest word and
// the square root of 2.2 times all the letters, rounded up (in whole
// numbers: the smallest c with 10 c^2 >= 22 x letters).
export function tailleMotsMeles(mots) {
	var n = 8, total = 0;
	for (var i = 0; i < mots.length; i++) {
		n = Math.max(n, mots[i].length);
		total += mots[i].length;
	}
	var c = 0;
	while (10 * c * c < 22 * total) { c++; }
	return Math.max(n, c);
}

// Right, down, down-right; with all directions also left, up and the three
// other diagonals. Each is [row step, column step].
export function directionsMotsMeles(toutes) {
	var d = [[0, 1], [1, 0], [1, 1]];
	return toutes ? d.concat([[0, -1], [-1, 0], [-1, -1], [-1, 1], [1, -1]]) : d;
}

function grilleVide(n) {
	var g = [];
	for (var r = 0; r < n; r++) {
		g.push([]);
		for (var c = 0; c < n; c++) { g[r].push(''); }
	}
	return g;
}

function poser(grille, lettres, r, c, d) {
	var n = grille.length, k;
	for (k = 0; k < lettres.length; k++) {
		var rr = r + k * d[0], cc = c + k * d[1];
		if (rr < 0 || cc < 0 || rr >= n || cc >= n) { return false; }
		if (grille[rr][cc] !== '' && grille[rr][cc] !== lettres[k]) { return false; }
	}
	for (k = 0; k < lettres.length; k++) { grille[r + k * d[0]][c + k * d[1]] = lettres[k]; }
	return true;
}

// Hides the words (each a list of letters) in a grid of side n: up to 60
// attempts, the side growing by 1 before attempts 12, 24, 36 and 48; an
// attempt places the words longest first (equal lengths in their order),
// each with up to 300 random tries of a direction and a start cell, a cell
// taking a letter when it is empty or holds that letter already. The first
// attempt that places every word is kept, else the last one with the words
// it placed. Answers {n, grille, positions}: a position {r, c, dr, dc} per
// word, null for a word left out. alea: a function answering [0, 1).
export function cacherMots(mots, n, directions, alea) {
	var ordre = [], i;
	for (i = 0; i < mots.length; i++) { ordre.push(i); }
	ordre.sort(function (a, b) { return (mots[b].length - mots[a].length) || (a - b); });
	var tirage = function (k) { return Math.min(k - 1, Math.floor(alea() * k)); };
	var resultat = null;
	for (var essai = 0; essai < 60; essai++) {
		if (essai > 0 && essai % 12 === 0) { n++; }
		var grille = grilleVide(n), positions = [], complet = true;
		for (i = 0; i < mots.length; i++) { positions.push(null); }
		for (i = 0; i < ordre.length; i++) {
			var w = ordre[i];
			for (var t = 0; t < 300 && positions[w] === null; t++) {
				var d = directions[tirage(directions.length)];
				var r = tirage(n), c = tirage(n);
				if (poser(grille, mots[w], r, c, d)) { positions[w] = { r: r, c: c, dr: d[0], dc: d[1] }; }
			}
			if (positions[w] === null) { complet = false; }
		}
		resultat = { n: n, grille: grille, positions: positions };
		if (complet) { break; }
	}
	return resultat || { n: n, grille: grilleVide(n), positions: [] };
}

// Fills every empty cell with a letter drawn from the common letters
// followed by every letter of every word.
export function remplirGrille(grille, mots, alea) {
	var reserve = 'ABCDEFGHIJKLMNOPRSTUVWY'.split('');
	for (var i = 0; i < mots.length; i++) { reserve = reserve.concat(mots[i]); }
	for (var r = 0; r < grille.length; r++) {
		for (var c = 0; c < grille[r].length; c++) {
			if (grille[r][c] === '') { grille[r][c] = reserve[Math.min(reserve.length - 1, Math.floor(alea() * reserve.length))]; }
		}
	}
	return grille;
}

// The cells from a to b ({r, c}) when the line is straight (horizontal,
// vertical or diagonal), else null; a alone when b is a.
export function ligneDroite(a, b) {
	var dr = b.r - a.r, dc = b.c - a.c;
	if (dr !== 0 && dc !== 0 && Math.abs(dr) !== Math.abs(dc)) { return null; }
	var pas = Math.max(Math.abs(dr), Math.abs(dc));
	var sr = dr === 0 ? 0 : dr / Math.abs(dr), sc = dc === 0 ? 0 : dc / Math.abs(dc);
	var cases = [];
	for (var k = 0; k <= pas; k++) { cases.push({ r: a.r + k * sr, c: a.c + k * sc }); }
	return cases;
}

// The word that a selected line spells, in its order or the reverse: the
// index of the first word not yet found that equals either, else -1.
export function motDeLigne(lettres, mots, trouves) {
	if (lettres.length < 2) { return -1; }
	var endroit = lettres.join(''), envers = lettres.slice().reverse().join('');
	for (var i = 0; i < mots.length; i++) {
		if (trouves[i]) { continue; }
		var m = mots[i].join('');
		if (m === endroit || m === envers) { return i; }
	}
	return -1;
}
