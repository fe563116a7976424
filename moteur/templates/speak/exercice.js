// The speaking exercise as the page carries it (window.EXERCICE_ORAL): its
// title, instructions and the words or sentences to repeat, shown as text
// while the page has no speech layer (window.oralOutils).
(function () {
	var ex = window.EXERCICE_ORAL || {titre: 'Repeat', consignes: '', items: []};
	var app = document.getElementById('oral-app');
	if (!app) { return; }
	var add = function (tag, text, parent) {
		var e = document.createElement(tag);
		e.textContent = text;
		(parent || app).appendChild(e);
		return e;
	};
	document.title = ex.titre || document.title;
	add('h1', ex.titre || 'Repeat');
	if (ex.consignes) { add('p', ex.consignes); }
	var list = add('ol', '');
	var items = ex.items || [];
	for (var i = 0; i < items.length; i++) { add('li', items[i], list); }
	if (!window.oralOutils) { add('p', 'Speaking practice is not available in this page.').className = 'oral-indisponible'; }
})();
