// An exercise text as its field shows it. Exercise texts are markup: the
// teacher's tags (bold, links, the pictures and sounds of the Insert
// commands) pass into the page, and a "<" that is text is written "&lt;"
// there, or the page would read "<in German>" as a tag and show nothing of
// it. A field shows such a sign as the character itself, and what the
// teacher types is written back the same way: a "<" before a word that no
// page knows as a tag is text; before a tag's name ("<b>", "<img", "</i>"),
// a comment ("<!--"), or a name with "-" or ":" (a custom or namespaced
// tag), it is markup, as written. Pure: runs under node.

// The names HTML gives its elements, obsolete ones included, and the two
// roots of drawings and formulas, in lower case: the names a page reads as
// tags among its text ("<text>" or "<line>" only within a drawing).
const ELEMENTS = new Set(`
a abbr acronym address applet area article aside audio b base basefont bdi bdo bgsound big blink
blockquote body br button canvas caption center cite code col colgroup data datalist dd del details
dfn dialog dir div dl dt em embed fieldset figcaption figure font footer form frame frameset h1 h2 h3
h4 h5 h6 head header hgroup hr html i iframe image img input ins isindex kbd keygen label legend li
link listing main map mark marquee menu menuitem meta meter multicol nav nextid nobr noembed
noframes noscript object ol optgroup option output p param picture plaintext pre progress q rb rp rt
rtc ruby s samp script search section select slot small source spacer span strike strong style sub
summary sup table tbody td template textarea tfoot th thead time title tr track tt u ul var video wbr
xmp
svg math
`.split(/\s+/).filter(Boolean));

// After a "<": an optional "/" and a name that starts with a letter.
const NOM = /^\/?([A-Za-z][A-Za-z0-9:-]*)/;

// Whether the text from `i` on (just after a "<") makes that "<" a sign of
// text: a name follows that is no element's.
function signeDeTexte(s, i) {
  const m = NOM.exec(s.slice(i, i + 40));
  if (!m) return false;
  const nom = m[1].toLowerCase();
  return !ELEMENTS.has(nom) && !/[-:]/.test(nom);
}

/** The field's value of an exercise text: each "&lt;" that is a sign of text shown as "<". */
export function versChamp(texte) {
  const s = String(texte ?? '');
  return s.replace(/&lt;/g, (lt, i) => (signeDeTexte(s, i + 4) ? '<' : lt));
}

/** The exercise text of a field's value: each "<" that is a sign of text written "&lt;". */
export function depuisChamp(valeur) {
  const s = String(valeur ?? '');
  return s.replace(/</g, (lt, i) => (signeDeTexte(s, i + 1) ? '&lt;' : lt));
}
