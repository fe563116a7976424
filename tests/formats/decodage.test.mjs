// Reading whatever the encoding: each case is built here as raw bytes and
// read by the five readers of the Hot Potatoes files (QMap included).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { TYPES } from '../../moteur/registre.mjs';
import { typeCatalogue } from '../../moteur/catalogue.mjs';
import { TYPES_XML, RACINES_XML } from './corpus.mjs';

// A minimal exercise file whose title holds the given bytes.
function fichier(type, { declaration, bom = [], titre, fin = '\n' }) {
  const decl = declaration === null ? '' : `<?xml version="1.0" encoding="${declaration}"?>${fin}`;
  const racine = RACINES_XML[type];
  // (a type that shares its format with another declares its display variant)
  const variante = typeCatalogue(type).variantes?.[1];
  const marqueur = variante ? `<!-- variante-affichage: ${variante} -->${fin}` : '';
  return Buffer.concat([
    Buffer.from(bom),
    Buffer.from(`${decl}<${racine}>${fin}<data>${fin}<title>`, 'latin1'),
    Buffer.from(titre),
    Buffer.from(`</title>${fin}</data>${fin}${marqueur}</${racine}>${fin}`, 'latin1'),
  ]);
}

const CAS = [
  ['ISO-8859-1 déclaré, octets UTF-8', { declaration: 'ISO-8859-1', titre: [0x74, 0xc3, 0xa9] }, 'té'],
  ['vrai ISO-8859-1', { declaration: 'ISO-8859-1', titre: [0x74, 0xe9, 0x20, 0xe0] }, 'té à'],
  ['guillemets CP1252 et 0x81 laissé', { declaration: 'ISO-8859-1', titre: [0x93, 0x6d, 0x94, 0x81, 0x80] }, '\u201cm\u201d\u0081€'],
  ['windows-1252 déclaré', { declaration: 'windows-1252', titre: [0x9c, 0x75, 0x76, 0x72, 0x65] }, 'œuvre'],
  ['UTF-8 déclaré, octet invalide', { declaration: 'UTF-8', titre: [0x61, 0xe9] }, 'a\ufffd'],
  ['BOM UTF-8 et déclaration ISO', { bom: [0xef, 0xbb, 0xbf], declaration: 'ISO-8859-1', titre: [0xc3, 0xa9] }, 'é'],
  ['sans déclaration', { declaration: null, titre: [0xe9, 0x74, 0xe9] }, 'été'],
  ['fins de ligne CRLF', { declaration: 'ISO-8859-1', titre: [0x61], fin: '\r\n' }, 'a'],
  ['références et doubles échappements', {
    declaration: 'ISO-8859-1',
    titre: [...Buffer.from('&#x20AC;&#xD83D;&#xDE00;&amp;#x003C;b&amp;#x003E;&#65;&amp;eacute;', 'latin1')],
  }, '€😀<b>A&eacute;'],
];

for (const type of TYPES_XML) {
  test(`décodage des octets (${type})`, () => {
    for (const [nom, parametres, titre] of CAS) {
      assert.equal(TYPES[type].lire(fichier(type, parametres)).titre, titre, nom);
    }
  });
}

test('un fichier UTF-16 à BOM n’est pas pris pour de l’UTF-16 et le lecteur le refuse proprement', () => {
  const texte = '<?xml version="1.0" encoding="UTF-16"?>\n<hotpot-jmatch-file><data><title>é</title></data></hotpot-jmatch-file>';
  const octets = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(texte, 'utf16le')]);
  const avertir = console.warn;
  console.warn = () => {};
  try {
    for (const type of TYPES_XML) {
      assert.throws(() => TYPES[type].lire(octets), (e) => e.name === 'ParseError', type);
    }
  } finally {
    console.warn = avertir;
  }
});

test('les fichiers JSON se lisent en UTF-8, BOM ôté', () => {
  const jtl = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from('<!-- variante: jtl -->\r\n{"titre": "été 😀"}\r\n')]);
  assert.equal(TYPES.jtl.lire(jtl).titre, 'été 😀');
  const jsk = Buffer.from('\n\n  <!--variante :  jsk -->\n{"titre": "œ"}');
  assert.equal(TYPES.jspeak.lire(jsk).titre, 'œ');
});
