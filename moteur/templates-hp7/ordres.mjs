// Cards or lines put back in order (the lines page and the timeline): the
// shuffled start, the places that a check finds right, the moves that skip
// the fixed places. Pure functions of their arguments; the pages carry this
// file as it stands, the export words left out, and the engine's tests
// import it as a module. Plain old script syntax: students' browsers vary.

// Whether the displayed order (card numbers by place) is one of the
// accepted orders in full; with fewer than 2 cards no order counts.
export function ordreAccepte(affiche, ordres) {
	if (affiche.length < 2) { return false; }
	for (var k = 0; k < ordres.length; k++) {
		var o = ordres[k];
		if (o.length !== affiche.length) { continue; }
		var i = 0;
		while (i < o.length && o[i] === affiche[i]) { i++; }
		if (i === o.length) { return true; }
	}
	return false;
}

// The starting order of n cards: 0, 1, ..., shuffled (melanger, in place)
// up to 20 times until no accepted order matches it in full.
export function ordreDeDepart(n, ordres, melanger) {
	var affiche = [];
	for (var i = 0; i < n; i++) { affiche.push(i); }
	for (var essai = 0; essai < 20; essai++) {
		melanger(affiche);
		if (!ordreAccepte(affiche, ordres)) { break; }
	}
	return affiche;
}

// The right places of a displayed order: of the accepted orders, the one
// with the most places whose card has the same HTML as the card shown there
// (the first on a tie); a place is right when its card's HTML is that
// order's. Two cards of the same HTML are thus interchangeable.
export function placesJustes(affiche, ordres, cartes) {
	var meilleur = null, plus = -1;
	for (var k = 0; k < ordres.length; k++) {
		var justes = [], n = 0;
		for (var p = 0; p < affiche.length; p++) {
			var j = ordres[k][p] !== undefined && cartes[ordres[k][p]] === cartes[affiche[p]];
			justes.push(j);
			if (j) { n++; }
		}
		if (n > plus) { plus = n; meilleur = justes; }
	}
	if (meilleur === null) {
		meilleur = [];
		for (var q = 0; q < affiche.length; q++) { meilleur.push(false); }
	}
	return meilleur;
}

// The nearest place from p in the direction sens (-1 before, +1 after)
// that is not fixed; -1 when there is none.
export function placeLibre(fixes, p, sens) {
	for (var q = p + sens; q >= 0 && q < fixes.length; q += sens) {
		if (!fixes[q]) { return q; }
	}
	return -1;
}

// The card at place p swapped with the nearest free place in the direction
// sens: the new order, or null when nothing moves (p fixed, or no free place).
export function deplacer(affiche, fixes, p, sens) {
	if (p < 0 || p >= affiche.length || fixes[p]) { return null; }
	var q = placeLibre(fixes, p, sens);
	if (q < 0) { return null; }
	var r = affiche.slice();
	var t = r[p]; r[p] = r[q]; r[q] = t;
	return r;
}

// Scrolling while a card is dragged near an end of the scrolling box: the
// pointer at position (pixels along the axis) in a box from debut to fin
// scrolls it by ceil(depth into the 48-pixel margin / 3), at least 4 and at
// most 24, towards that end (negative towards the start); 0 elsewhere.
export function pasDefilement(position, debut, fin) {
	var marge = 48;
	var pas = function (profondeur) { return Math.max(4, Math.min(24, Math.ceil(profondeur / 3))); };
	if (position < debut + marge) { return -pas(debut + marge - position); }
	if (position > fin - marge) { return pas(position - (fin - marge)); }
	return 0;
}
