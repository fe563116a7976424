// The QSpeak page text in node: the exercise record with its clamped
// settings, the escaped title, the engine's address, the two scripts inlined
// safely; and the command line making a page of every corpus page file.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TYPES } from '../../moteur/registre.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { exerciceOral, baseOrale, nombreBorne } from '../../outils/jspeak/moteur.mjs';
import { LISTE, textesEleves } from '../../moteur/langues.mjs';
import { PAROLE_INDISPONIBLE } from '../../oral/textes.mjs';
import { TEXTES } from '../../oral/exercice.mjs';
import { MODELES_OUTILS, DOSSIER_PAGES } from '../outils/corpus-pages.mjs';
import { RACINE } from '../outils/page-essai.mjs';

const modele = (jsk = {}, plus = {}) => {
  const m = TYPES.jspeak.modeleVide();
  Object.assign(m.jsk, jsk);
  return Object.assign(m, plus);
};

// The record as the editor's preview cuts it out of a page.
const enregistrement = (page) => JSON.parse(page.slice(page.indexOf('window.EXERCICE_ORAL = ') + 23, page.indexOf('; window.ORAL_BASE')));

describe('the exercise record', () => {
  test('number settings: the leading whole number, clamped; the default when there is none', () => {
    const cas = [
      [{ seuil: '5' }, 'seuil', 0.1], [{ seuil: '150' }, 'seuil', 1], [{ seuil: 'abc' }, 'seuil', 0.85], [{ seuil: ' 70 %' }, 'seuil', 0.7],
      [{ essais: '0' }, 'essais', 1], [{ essais: '11' }, 'essais', 10], [{ essais: '4.9' }, 'essais', 4], [{ essais: '' }, 'essais', 3],
      [{ echecs: '12' }, 'echecs', 9], [{ echecs: '-2' }, 'echecs', 1], [{ echecs: 'x' }, 'echecs', 2],
    ];
    for (const [jsk, cle, attendu] of cas) {
      const o = exerciceOral(modele(jsk)).options;
      assert.equal(cle === 'echecs' ? o.echecsAvantTexte : o[cle], attendu, JSON.stringify(jsk));
    }
    assert.equal(nombreBorne('+3', 1, 1, 10), 3);
  });

  test('level, text display, reveal and sending', () => {
    const cas = [
      [{ niveau: 'souple' }, (o) => o.options.niveau, 'souple'],
      [{ niveau: 'dure' }, (o) => o.options.niveau, 'normale'],
      [{ texte: 'apres', revelation: 'indice' }, (o) => [o.options.texteVisible, o.options.revelation], ['apres', 'indice']],
      [{ texte: 'cache', revelation: 'bouton' }, (o) => [o.options.texteVisible, o.options.revelation], [false, 'auto']],
      [{ texte: 'visible' }, (o) => o.options.texteVisible, true],
    ];
    for (const [jsk, lire, attendu] of cas) assert.deepEqual(lire(exerciceOral(modele(jsk))), attendu, JSON.stringify(jsk));
    const m = modele({ envoi: '1' });
    Object.assign(m.g, { 'formmail-url': '   ', email: 'prof@ecole.example' });
    assert.equal(exerciceOral(m).envoi, null);
    m.g['formmail-url'] = '  https://ecole.example/envoi  ';
    assert.deepEqual(exerciceOral(m).envoi, { url: 'https://ecole.example/envoi', email: 'prof@ecole.example' });
    // An address that would run code sends nothing.
    m.g['formmail-url'] = 'javascript:envoyer()';
    assert.equal(exerciceOral(m).envoi, null);
    m.g = null;
    assert.equal(exerciceOral(m).envoi, null);
  });

  test('items trimmed, blank ones left out; the engine beside the page unless a usable address is given', () => {
    assert.deepEqual(exerciceOral(modele({}, { items: ['  Hello ', '   ', '', 'Good bye'] })).items, ['Hello', 'Good bye']);
    const cas = [
      [{ moteur: 'local', moteurUrl: 'https://x.example/oral/' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: '   ' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: ' https://ecole.example/oral ' }, 'https://ecole.example/oral'],
      [{ moteur: 'adresse', moteurUrl: '../commun/oral/' }, '../commun/oral/'],
      [{ moteur: 'adresse', moteurUrl: '/commun/oral/' }, '/commun/oral/'],
      [{ moteur: 'adresse', moteurUrl: 'HTTPS://ecole.example/oral/' }, 'HTTPS://ecole.example/oral/'],
      // Only https or the page's own site: an engine from anywhere else would run unchecked code.
      [{ moteur: 'adresse', moteurUrl: 'file:///srv/oral/' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: 'http://ecole.example/oral/' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: '//ailleurs.example/oral/' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: '\\\\ailleurs.example\\oral' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: 'ftp://ecole.example/oral/' }, 'oral/'],
      // Schemes that would run code in place of the engine's files.
      [{ moteur: 'adresse', moteurUrl: 'javascript:alert(1)//' }, 'oral/'],
      [{ moteur: 'adresse', moteurUrl: ' data:text/javascript,alert(1)' }, 'oral/'],
    ];
    for (const [jsk, attendu] of cas) assert.equal(baseOrale(modele(jsk)), attendu, JSON.stringify(jsk));
  });
});

test('a program without the recogniser: a page with the engine beside it is for listening only, its sentence in the language of its texts', () => {
  const cles = (o) => Object.keys(o).filter((k) => !['titre', 'consignes', 'items', 'options', 'envoi'].includes(k));
  const sans = { reconnaissance: false };
  const cas = [
    // [settings, what the program offers, members beyond the Part's]
    [{}, undefined, []],
    [{}, { reconnaissance: true }, []],
    [{}, sans, ['ecouteSeule']],
    // an engine at an address of the teacher's: it may well run there
    [{ moteur: 'adresse', moteurUrl: 'https://ecole.example/oral/' }, sans, []],
    // an address the page may not load from: the copy beside it, which there is not
    [{ moteur: 'adresse', moteurUrl: 'http://ecole.example/oral/' }, sans, ['ecouteSeule']],
  ];
  for (const [jsk, offre, attendu] of cas) {
    const e = exerciceOral(modele(jsk), offre);
    assert.deepEqual(cles(e), attendu, JSON.stringify([jsk, offre]));
    if (attendu.length) assert.equal(e.ecouteSeule, true);
  }
  // pages in French: the sentence in French, and its language
  const fr = modele({}, { g: { ...modele().g, ...textesEleves('fr', 'jquiz').g } });
  const page = enregistrement(TYPES.jspeak.genererHtm(fr, undefined, sans));
  // (with what screen readers say of Listen and of the card counter, and the sentence for a browser with no voice)
  assert.deepEqual([page.ecouteSeule, page.langue, page.textes], [true, 'fr', {
    indisponible: 'L’entraînement à l’oral n’est pas disponible sur cette page.', ecouter: 'Écouter', rang: 'Carte [n] sur [m]',
    voix: 'Ce navigateur n’a pas de voix pour lire les phrases.',
  }]);
  // the sentence in every language of the student pages, English the page's own
  assert.deepEqual(Object.keys(PAROLE_INDISPONIBLE), LISTE.map(([code]) => code));
  for (const [code, texte] of Object.entries(PAROLE_INDISPONIBLE)) assert.match(texte, /\S.*[.。]$/u, code);
  assert.equal(new Set(Object.values(PAROLE_INDISPONIBLE)).size, LISTE.length - 1); // pt and pt-BR say it alike
  assert.equal(PAROLE_INDISPONIBLE.en, TEXTES.indisponible);
});

describe('the page text', () => {
  test('its lines, the escaped title, the record and the address as script data, the scripts inlined', () => {
    const m = modele({ moteur: 'adresse', moteurUrl: 'https://ecole.example/</script>\u2028' }, {
      titre: 'Répète <b>"ça"</b> & </script>', items: ['one </script><!--', 'two\u2029three'],
    });
    const page = TYPES.jspeak.genererHtm(m);
    const lignes = page.split('\n');
    assert.deepEqual(lignes.slice(0, 6), [
      '<!DOCTYPE html>',
      '<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">',
      '<title>Répète &lt;b&gt;&quot;ça&quot;&lt;/b&gt; &amp; &lt;/script&gt;</title>',
      "<!-- Made with QSpeak (Quillamberton) : l'élève répète des mots ou des phrases ; reconnaissance de la voix sur l'appareil, sans envoi du son -->",
      '</head><body>',
      '<div id="oral-app"></div>',
    ]);
    assert.match(lignes[6], /^<script>window\.EXERCICE_ORAL = \{.*\}; window\.ORAL_BASE = ".*";<\/script>$/);
    assert.doesNotMatch(lignes[6].slice(8, -9), /<|\u2028|\u2029/);
    assert.deepEqual(enregistrement(page).items, ['one </script><!--', 'two\u2029three']);
    assert.equal(enregistrement(page).titre, 'Répète <b>"ça"</b> & </script>');
    assert.ok(page.endsWith('</body></html>\n'));
    // The title "QSpeak" when there is none; the scripts in their order.
    const vide = TYPES.jspeak.genererHtm(modele());
    assert.match(vide, /<title>QSpeak<\/title>/);
    const oral = fsVirtuel.readFileSync('/moteur/templates/speak/oral.js', 'utf8');
    const exercice = fsVirtuel.readFileSync('/moteur/templates/speak/exercice.js', 'utf8');
    assert.ok(vide.includes(`<script>\n${oral}\n</script>\n<script>\n${exercice}\n</script>\n</body></html>\n`));
  });

  test('a script holding the end of a script element is inlined safely; a missing one fails with its name', () => {
    fsVirtuel.writeFileSync('/moteur/essai-speak/oral.js', 'var a = "</SCRIPT>";');
    fsVirtuel.writeFileSync('/moteur/essai-speak/exercice.js', 'var b = 1;');
    assert.match(TYPES.jspeak.genererHtm(modele(), '/moteur/essai-speak'), /var a = "<\\\/SCRIPT>";/);
    assert.throws(() => TYPES.jspeak.genererHtm(modele(), '/moteur/essai-vide'), { message: 'Script QSpeak introuvable : oral.js' });
  });
});

test('command line: a page for every corpus page file of QMix, QCross, QLine and QSpeak', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'qb-pages-'));
  try {
    const fichiers = readdirSync(DOSSIER_PAGES).filter((f) => Object.hasOwn(MODELES_OUTILS, f.slice(0, f.lastIndexOf('.'))));
    assert.equal(fichiers.length, Object.keys(MODELES_OUTILS).length);
    const marques = { jmx: 'class="ExerciseContainer', jcw: 'class="ExerciseContainer', jtl: 'id="OrderList"', jsk: 'window.EXERCICE_ORAL' };
    const sortie = (f) => join(dossier, `${f}.htm`);
    // one run of the command for every file (the engine loaded once)
    execFileSync(process.execPath, [join(RACINE, 'tests/outils/moteur.mjs'), 'page', ...fichiers.flatMap((f) => [join(DOSSIER_PAGES, f), sortie(f)])]);
    for (const f of fichiers) {
      const page = readFileSync(sortie(f), 'utf8');
      assert.match(page, /^<!DOCTYPE html>/, f);
      assert.ok(page.includes(marques[f.slice(f.lastIndexOf('.') + 1)]), f);
      assert.doesNotMatch(page.replace(/\[str(ClueNum|Clue|BoxId|EditSize|MaxLength|Params)\]/g, ''), /\[(?:str|incl|bool)[A-Za-z]/, f);
    }
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
});
