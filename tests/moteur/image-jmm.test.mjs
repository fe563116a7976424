// The QMap picture keeps its own file name, which on this system may hold
// quotes, "<" or "&": the name is read back from the exercise's markup as the
// file it names, and every page attribute that carries it is escaped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { TYPES, imageJmmPourNatif } from '../../moteur/index.mjs';
import { echapperAttribut as attr } from '../../moteur/attributs.mjs';
import { htmlUnescape } from '../../moteur/encodages.mjs';
import { zonesImage } from '../../outils/jmm/moteur.mjs';

const NOMS = [
  'plan.png',
  'Plan du collège.png',
  'l\'"école" <1> & co.png',
  'a&amp;b.png', // a name that looks like a reference
];

// A QMap model whose first pair cites the picture as the QMap editor writes it.
function modele(nom, guillemet = '"') {
  const m = TYPES.jmm.modeleVide();
  const src = guillemet === '"' ? `"${attr(nom)}"` : `'${nom.replace(/&/g, '&amp;').replace(/'/g, '&#39;')}'`;
  m.paires = [
    { g: `<img src=${src} alt="${attr(nom)}" width="40" height="30" usemap="#map" />\n<map name="map">\n<area shape="rect" coords="1,2,11,12" alt="z" href="#" />\n</map>`, gfixe: true, d: '\u00a0\u00a0\u00a0', dfixe: false },
    { g: '<area shape="rect" coords="1,2,11,12" alt="z" href="#" />', gfixe: true, d: 'z', dfixe: false },
  ];
  m.jmmImage = { nom, dataUrl: 'data:image/png;base64,AAAA', w: 40, h: 30 };
  return m;
}

test('le nom de l’image QMap relu depuis la balise est celui du fichier, quel que soit le guillemet', () => {
  for (const nom of NOMS) {
    for (const g of ['"', "'"]) {
      const m = modele(nom, g);
      assert.equal(TYPES.jmm.imageJmm(m), nom, `${nom} ${g}`);
      assert.equal(zonesImage(m).image, nom);
      // the picture written beside the page takes that name
      assert.deepEqual(imageJmmPourNatif('jmm', m), { nom, source: 'AAAA' });
    }
  }
});

test('la page QMap cite l’image par un attribut échappé, sans casser le balisage', () => {
  for (const format of ['jmm', 'jhs', 'jct']) {
    for (const nom of NOMS) {
      for (const g of ['"', "'"]) {
        const m = modele(nom, g);
        m.format = format;
        const page = TYPES.jmm.genererHtm(m);
        const balise = /<img id="MapImage" src="([^"]*)" alt="([^"]*)"/.exec(page);
        assert.ok(balise, `${format} ${nom} ${g}`);
        // the address of the file beside the page; a file name is no
        // description: the exercise's title is the alternative text
        assert.equal(decodeURIComponent(htmlUnescape(balise[1])), nom);
        assert.doesNotMatch(balise[1], /[<>"]|&(?!amp;)/);
        assert.equal(htmlUnescape(balise[2]), htmlUnescape(m.titre.replace(/<[^>]*>/g, '')).replace(/\s+/g, ' ').trim());
        assert.doesNotMatch(balise[2], /[<>"]/);
      }
    }
  }
});

test('le texte de remplacement de l’image QMap : la description de l’enseignant, sinon le titre de l’exercice', () => {
  const alt = (m) => /<img id="MapImage" src="[^"]*" alt="([^"]*)"/.exec(TYPES.jmm.genererHtm(m))[1];
  const m = modele('plan.png');
  m.titre = 'Les <b>fleuves</b> & "rivières"';
  assert.equal(alt(m), 'Les fleuves &amp; &quot;rivières&quot;');
  m.paires[0].g = m.paires[0].g.replace('alt="plan.png"', 'alt="Carte de France &lt;1900&gt; &amp; &quot;ses&quot; fleuves"');
  assert.equal(zonesImage(m).description, 'Carte de France <1900> & "ses" fleuves');
  assert.equal(alt(m), 'Carte de France &lt;1900&gt; &amp; &quot;ses&quot; fleuves');
  m.titre = '';
  m.paires[0].g = m.paires[0].g.replace(/alt="[^"]*"/, 'alt=""');
  assert.equal(alt(m), '');
});
