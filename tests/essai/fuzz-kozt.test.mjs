// Damaged and hostile unit files (.qbu, .jms) on the unit window's road,
// through build/qb-essai: each file is read by the unit builder's guard
// (kozt_lire), opened by the unit service with the existence checks answered
// natively (kozt_verifier), then its exercises' information is read, its .qbu
// content made and read back, and its pages made. Mutations of real units
// are drawn from a fixed seed, beside units built to hurt (values nested
// tens of thousands deep, ten thousand entries, names that climb out or read
// as scripts). A file is opened, or refused with a reader's text or
// the JSON or XML reader's error; nothing fails on a fault of its own
// (TypeError, RangeError: a stack overflow...) nor takes long.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, realpathSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Buffer } from 'node:buffer';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';
import { generateur, muter } from '../formats/alea.mjs';
import { creerHp } from '../../pages/pont/hp.js';
import { moteurPages } from '../../pages/pont/moteur-pages.js';
import { remplir } from '../../pages/pont/aides.js';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import { REFUS_QBU, REFUS_JMS, REFUS_DTD, REFUS_PROFONDEUR } from '../../outils/kozt/moteur/modele.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
// mutated files of each kind (QB_FUZZ_TOURS_UNITES for a longer run)
const TOURS = Number(process.env.QB_FUZZ_TOURS_UNITES ?? 1500);
// what one file may take, open to saved, on a crowded machine
const DUREE_MAX_MS = 20000;

const REFUS = new Set([REFUS_QBU, REFUS_JMS, REFUS_DTD, REFUS_PROFONDEUR]);
const ERREURS_ANALYSEUR = new Set(['SyntaxError', 'ParseError']);
const corpus = (nom) => readFileSync(new URL(`../corpus/${nom}`, import.meta.url));
const QUIZ = corpus('pages/quiz.jqz');
const CLOZE = corpus('pages/fib.jcl');

const imbrique = (n, ouvre = '[', ferme = ']') => ouvre.repeat(n) + ferme.repeat(n);
const MORCEAUX_QBU = [
  '{', '}', '[', ']', '"', ',', ':', 'null', '1e999', '-0', '"\\u0000"', '"\\ud800"', '😀', '\uFFFD',
  '"options":', '"exercices":', '"textes":', '"g":', '"fichier":', '"page":', '"titre":', '"suivi":', '"langue":',
  '"__proto__":', '"constructor":', '{"toString":1}', '"langue": "xx",', '"nomSommaire": "javascript:alert(1).htm",',
  '"fichier": "../../../etc/passwd.jqz"', '"fichier": "/etc/x.jqz"', '"page": "a/../../b.htm"',
  '<!-- variante: qbu -->', '\uFEFF', imbrique(3000), imbrique(2000, '{"a":', '}'),
];
const MORCEAUX_JMS = [
  '<', '>', '&', '</', '/>', '&amp;', '&#0;', '&#xD800;', '&#x110000;', '&e;', '<![CDATA[', ']]>', '<!--', '-->',
  '<!DOCTYPE a [<!ENTITY e "eeee">]>', '<?xml version="1.0" encoding="UTF-16"?>', '\u0000', '\uFFFD', '😀',
  '<hotpot-file>', '</hotpot-file>', '<data-file-name>', '</data-file-name>', '<output-file-name>javascript:alert(1).htm',
  '<output-folder>/</output-folder>', '<index-file-name>../../x.htm</index-file-name>', '<nav-buttons>', '<appearance>',
  '<use-masher-settings>0</use-masher-settings>', '<header-code>', '../../../etc/passwd.jqz', 'C:\\', '\\\\serveur\\partage\\',
  imbrique(2000, '<a>', '</a>'),
];

/** A unit of the test's folder `u`, as the program writes it. */
function qbuDe() {
  const u = Kozt.modeleVide();
  u.titre = 'Révisions';
  u.exercices = [{ fichier: 'a.jqz', titre: 'A' }, { fichier: 'd/b.jcl', titre: '', page: 'bee.htm' }, { fichier: 'absent.jmx', titre: '' }];
  Object.assign(u.options, { suivi: 'fait', codeEnseignant: 'prof', langue: 'fr', futur: { a: [1, { b: 2 }] } });
  return Buffer.from(Kozt.ecrire(u));
}

/** A Masher unit naming the exercises of `u` (absolute, moved, missing). */
function jmsDe(u) {
  return Buffer.from(`<?xml version="1.0" encoding="UTF-8"?>
<hotpot-masher-file><version>6</version><unit-title>Unité &amp; co</unit-title>
<output-folder>${u}</output-folder><index-file-name>Sommaire.htm</index-file-name>
<hotpot-file-list>
<hotpot-file><data-file-name>${u}/a.jqz</data-file-name><output-file-name>a.htm</output-file-name></hotpot-file>
<hotpot-file><data-file-name>/ailleurs/d/b.jcl</data-file-name><output-file-name>bee.htm</output-file-name></hotpot-file>
<hotpot-file><data-file-name>C:\\Unite\\perdu.jcw</data-file-name></hotpot-file>
</hotpot-file-list>
<nav-buttons><include-next-ex>1</include-next-ex><next-ex-caption>=&gt;</next-ex-caption></nav-buttons>
<appearance><use-masher-settings>0</use-masher-settings><page-bg-color>#eeeeee</page-bg-color></appearance>
</hotpot-masher-file>
`);
}

/** Units built to hurt the readers, each as its bytes. */
function hostiles(u) {
  const qbu = (corps) => Buffer.from(`<!-- variante: qbu -->\n${corps}`);
  const fichiers = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');
  return {
    qbu: [
      qbu(`{"options": {"x": ${imbrique(200000)}}}`),
      qbu(`{"options": {"x": ${imbrique(100000, '{"a":', '}')}}}`),
      qbu(`{"options": {"textes": ${imbrique(100000, '{"a":', '}')}}}`),
      qbu(`{"g": {"x": ${imbrique(100000)}}, "exercices": ${imbrique(100000)}}`),
      qbu(`{"titre": ${imbrique(100000)}, "exercices": [{"fichier": ${imbrique(100000)}}]}`),
      qbu(imbrique(300000, '{"a":', '}')),
      qbu(`{"exercices": [${fichiers(10000, (i) => `${i ? ',' : ''}{"fichier": "e${i}.jqz"}`)}]}`),
      qbu(`{"titre": "${'t'.repeat(2000000)}"}`),
      qbu(`{"exercices": [{"fichier": "../../../etc/passwd.jqz"}, {"fichier": "/etc/x.jqz"}, {"fichier": "javascript:alert(1).jqz"},
        {"fichier": "a.jqz", "page": "javascript:alert(1).htm"}], "options": {"nomSommaire": "javascript:alert(2).htm", "langue": "xx"}}`),
      Buffer.from(`\uFEFF<!-- variante: qbu -->\n{}`, 'utf16le'),
    ],
    jms: [
      Buffer.from(`<hotpot-masher-file><unit-title>${imbrique(50000, '<a>', '</a>')}</unit-title><hotpot-file-list><hotpot-file><data-file-name>${imbrique(50000, '<b>', '</b>')}</data-file-name></hotpot-file></hotpot-file-list></hotpot-masher-file>`),
      Buffer.from(imbrique(50000, '<hotpot-masher-file>', '</hotpot-masher-file>')),
      Buffer.from(`<hotpot-masher-file><hotpot-file-list>${fichiers(10000, (i) => `<hotpot-file><data-file-name>${u}/e${i}.jqz</data-file-name></hotpot-file>`)}</hotpot-file-list></hotpot-masher-file>`),
      Buffer.from(`<!DOCTYPE a [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]><hotpot-masher-file><unit-title>&b;</unit-title></hotpot-masher-file>`),
      Buffer.from(`<hotpot-masher-file><output-folder>/</output-folder><index-file-name>javascript:alert(1).htm</index-file-name><hotpot-file-list>
        <hotpot-file><data-file-name>/../../etc/passwd.jqz</data-file-name><output-file-name>javascript:alert(2).htm</output-file-name></hotpot-file>
        <hotpot-file><data-file-name>${u}/a.jqz</data-file-name><output-file-name>../../x.htm</output-file-name></hotpot-file>
        </hotpot-file-list></hotpot-masher-file>`),
      Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('<hotpot-masher-file><unit-title>é</unit-title></hotpot-masher-file>', 'utf16le')]),
    ],
  };
}

/** Whether an error is one a damaged file may give. */
function admise(e) {
  return e instanceof Error && (REFUS.has(e.message) || ERREURS_ANALYSEUR.has(e.name) || e.message.startsWith('langue inconnue : '));
}

/** A unit file on the whole road; { ok, raison, duree }. */
async function essayer(chemin, outils) {
  const debut = performance.now();
  const fin = (ok, raison) => ({ ok, raison, duree: performance.now() - debut });
  let r;
  try {
    r = await Kozt.ouvrir(chemin, outils);
  } catch (e) {
    return admise(e) ? fin(true) : fin(false, `ouverture : ${e?.name}: ${e?.message ?? e}`);
  }
  try {
    assert.ok(r.unite && Array.isArray(r.unite.exercices) && typeof r.racine === 'string');
    // the list the window shows
    const infos = await Kozt.infos(r.unite.exercices.slice(0, 50), outils, chemin);
    assert.equal(infos.length, Math.min(50, r.unite.exercices.length));
    // saved as a .qbu beside it, and read back the same
    const { donnees } = Kozt.contenuQbu(r.unite, chemin.replace(/\.jms$/, '.qbu'));
    if (donnees) {
      const relu = Kozt.lire(donnees);
      assert.deepEqual(relu.options, r.unite.options);
      assert.deepEqual(relu.g, r.unite.g);
    }
  } catch (e) {
    return fin(false, `ouverte, puis : ${e?.name}: ${e?.message ?? e}`);
  }
  try {
    // its pages (its first exercises, each read as a quiz or a cloze)
    const unite = { ...r.unite, exercices: r.unite.exercices.slice(0, 2).map((e, i) => ({ ...e, fichier: `x${i}.${i ? 'jcl' : 'jqz'}` })) };
    Kozt.masher.construire(unite, (rel) => (rel.endsWith('jcl') ? CLOZE : QUIZ));
  } catch (e) {
    if (!admise(e)) return fin(false, `pages : ${e?.name}: ${e?.message ?? e}`);
  }
  return fin(true);
}

test('unités abîmées ou hostiles, par le garde natif : ouvertes ou refusées, jamais de plantage ni d’attente', { skip: absent, timeout: 900000 }, async () => {
  let u;
  const essai = new EssaiNatif({
    preparer(dossier) {
      u = join(realpathSync(dossier), 'u');
      mkdirSync(join(u, 'd'), { recursive: true });
      writeFileSync(join(u, 'a.jqz'), QUIZ);
      writeFileSync(join(u, 'd', 'b.jcl'), CLOZE);
    },
  });
  const avertir = console.warn;
  const erreur = console.error;
  console.warn = () => {};
  console.error = () => {};
  try {
    const hp = creerHp({
      invoquer: (nom, args) => essai.appeler(nom, args, 'main', 120000), moteur: moteurPages, T: (t, ...a) => remplir(t, a), fenetre: {},
    });
    const outils = hp.kozt.outils;
    const chemins = { qbu: join(u, 'u.qbu'), jms: join(u, 'u.jms') };
    // the two unit files, chosen as the teacher chooses them
    for (const chemin of Object.values(chemins)) {
      writeFileSync(chemin, '');
      essai.dialogue(chemin);
      assert.equal(await essai.appeler('kozt_choisir_unite'), chemin);
    }
    const graines = {
      qbu: [qbuDe(), corpus('kozt/proto.qbu')],
      jms: [jmsDe(u), corpus('kozt/deplace.jms'), corpus('kozt/freres.jms'), corpus('kozt/apparence.jms')],
    };
    const morceaux = { qbu: MORCEAUX_QBU, jms: MORCEAUX_JMS };
    const echecs = [];
    const ouvertes = { qbu: 0, jms: 0 };
    let lectures = 0;
    const jouer = async (sorte, octets, etiquette) => {
      writeFileSync(chemins[sorte], octets);
      lectures += 1;
      const r = await essayer(chemins[sorte], outils);
      if (!r.ok || r.duree > DUREE_MAX_MS) echecs.push(`${etiquette} : ${r.raison ?? `${Math.round(r.duree)} ms`}`);
    };
    const h = hostiles(u);
    for (const sorte of ['qbu', 'jms']) {
      for (const [i, octets] of h[sorte].entries()) await jouer(sorte, octets, `${sorte} hostile ${i}`);
      // the seeds themselves open
      for (const [i, octets] of graines[sorte].entries()) {
        writeFileSync(chemins[sorte], octets);
        await Kozt.ouvrir(chemins[sorte], outils).then(() => { ouvertes[sorte] += 1; }, (e) => echecs.push(`${sorte} graine ${i} : ${e.message}`));
      }
      const alea = generateur(sorte === 'qbu' ? 0x9b0 : 0x3e5);
      for (let tour = 0; tour < TOURS; tour += 1) {
        const graine = graines[sorte][tour % graines[sorte].length];
        // one to three mutations on top of each other
        let octets = graine;
        for (let k = 1 + Math.floor(alea() * 3); k > 0; k -= 1) octets = muter(octets, alea, morceaux[sorte]);
        await jouer(sorte, octets, `${sorte} tour ${tour}`);
      }
    }
    assert.deepEqual(ouvertes, { qbu: 2, jms: 4 });
    assert.ok(lectures >= 2 * TOURS);
    assert.deepEqual(echecs.slice(0, 20), []);
  } finally {
    console.warn = avertir;
    console.error = erreur;
    await essai.fermer();
  }
});
