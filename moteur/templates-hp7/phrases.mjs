// Sentences rebuilt from their segments: the text of a guess and its
// judgement against the accepted orders. Pure functions of their arguments;
// the sentence pages carry this file as it stands, the export words left
// out, and the engine's tests import it as a module. Plain old script
// syntax: students' browsers vary.

// Leading tags of a segment's HTML are no letters of the sentence.
function debutTexte(t, i) {
	while (t.charAt(i) === '<') {
		var fin = t.indexOf('>', i);
		if (fin < 0) { break; }
		i = fin + 1;
	}
	return i;
}

// The first and last visible characters of a segment, tags aside.
function bordsSegment(t) {
	var s = String(t).replace(/<[^>]*>/g, '').replace(/^\s+|\s+$/g, '');
	return { premier: s.charAt(0), dernier: s.charAt(s.length - 1) };
}

// The sentence of the segment texts in order: one space between two texts,
// none after a text ending with an opener nor before a text starting with a
// closer. With majuscule, the first letter is upper-cased, past at most two
// leading openers or spaces.
export function textePhrase(textes, fermants, ouvrants, majuscule) {
	var r = '';
	for (var i = 0; i < textes.length; i++) {
		var t = String(textes[i]);
		if (i > 0) {
			var avant = bordsSegment(textes[i - 1]).dernier;
			var debut = bordsSegment(t).premier;
			var colle = (avant !== '' && ouvrants.indexOf(avant) > -1) || (debut !== '' && fermants.indexOf(debut) > -1);
			if (!colle) { r += ' '; }
		}
		r += t;
	}
	if (majuscule) {
		var k = debutTexte(r, 0);
		for (var saut = 0; saut < 2; saut++) {
			var c = r.charAt(k);
			if (c === ' ' || (c !== '' && ouvrants.indexOf(c) > -1)) { k = debutTexte(r, k + 1); } else { break; }
		}
		r = r.substring(0, k) + r.charAt(k).toUpperCase() + r.substring(k + 1);
	}
	return r;
}

// A guess with its identical segments (the same text) renumbered in their
// own order, as the accepted orders take them: the student cannot tell two
// identical segments apart. textes: the segment texts by number - 1.
export function rangerJumeaux(essai, textes) {
	var pris = {}, r = [];
	for (var i = 0; i < essai.length; i++) {
		var t = String(textes[essai[i] - 1]).replace(/^\s+|\s+$/g, '');
		var k = pris[t] || 0;
		var n = 0, vu = -1;
		for (var j = 0; j < textes.length; j++) {
			if (String(textes[j]).replace(/^\s+|\s+$/g, '') === t && ++vu === k) { n = j + 1; break; }
		}
		pris[t] = k + 1;
		r.push(n > 0 ? n : essai[i]);
	}
	return r;
}

// A guess (segment numbers) against the accepted orders: Juste when it is one
// of them in full (Ordre: the first such); otherwise the longest right
// beginning over all orders (Partie, the first order on a tie) and the
// segment that comes next in that order (Indice; segment 1 when no
// beginning is right).
export function jugerPhrase(essai, ordres) {
	var meilleur = -1, partie = -1;
	for (var k = 0; k < ordres.length; k++) {
		var o = ordres[k], n = 0;
		while (n < essai.length && n < o.length && essai[n] === o[n]) { n++; }
		if (n === essai.length && n === o.length) {
			return { Juste: true, Ordre: k, Partie: n, Indice: null };
		}
		if (n > partie) { partie = n; meilleur = k; }
	}
	if (meilleur < 0) { return { Juste: false, Ordre: -1, Partie: 0, Indice: 1 }; }
	var suite = ordres[meilleur][partie];
	return { Juste: false, Ordre: meilleur, Partie: partie, Indice: partie > 0 && suite !== undefined ? suite : 1 };
}
