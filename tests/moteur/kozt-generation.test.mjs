// The making of a unit's pages over files in memory: page names, titles,
// navigation, tracking and sending, the unit's settings over each page's,
// SCORM runs, media copied once, pages and media kept inside the output
// folder, the suggested folder and safe names, the teacher-code hash and the
// tracking block. A stand-in exercise type shows what each page generator
// is handed; the real tools make the index page and the pages of a fixture.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import vm from 'node:vm';
import { spawnSync } from 'node:child_process';
import { Kozt, masher } from '../../outils/kozt/moteur/index.mjs';
import { TYPES } from '../../moteur/registre.mjs';

const octets = (t) => new TextEncoder().encode(t);
// An archive read back by Python's zipfile (after its own check): [{nom, donnees}].
function lireZip(donnees) {
  const r = spawnSync('/usr/bin/python3', ['-c', `
import sys, zipfile, io, json, base64
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
assert z.testzip() is None
print(json.dumps([[i.filename, base64.b64encode(z.read(i)).decode()] for i in z.infolist()]))`], { input: donnees });
  if (r.status !== 0) throw new Error(r.stderr.toString());
  return JSON.parse(r.stdout).map(([nom, b]) => ({ nom, donnees: Buffer.from(b, 'base64') }));
}
const texte = (o) => new TextDecoder().decode(o);

// A stand-in tool under the QQuiz and QCloze keys: its file is the model as
// JSON; its page carries the model it was handed, and cites `media`.
const faux = {
  lire(o) {
    const m = JSON.parse(texte(o));
    if (m.casse) throw new Error('fichier abîmé');
    return m;
  },
  genererHtm(m) {
    const cites = (m.medias ?? []).map((s) => `<img src="${s}">`).join('');
    return `<html><body>${cites}<!--M${JSON.stringify(m)}M--></BODY></html>`;
  },
};
const TYPES_FAUX = { jquiz: faux, jcloze: faux, jmatch: faux };
const exo = (titre, sec = {}, extra = {}) => JSON.stringify({ titre, g: { 'page-bg-color': '#111111', ...extra.g }, jq: sec, jc: sec, ...extra });
const modeleDe = (html) => JSON.parse(/<!--M(.*)M-->/s.exec(html)[1]);
const recordDe = (html, variable) => {
  const m = new RegExp(`var ${variable} = (.*?);\\n`).exec(html);
  return m ? JSON.parse(m[1]) : null;
};

function unite(fichiers, options = {}, reste = {}) {
  const u = Kozt.modeleVide();
  u.titre = 'Verbes';
  u.exercices = fichiers.map((f) => (typeof f === 'string' ? { fichier: f, titre: '' } : f));
  Object.assign(u.options, options);
  return Object.assign(u, reste);
}
const lecteurDe = (fichiers) => (c) => (Object.hasOwn(fichiers, c) ? octets(fichiers[c]) : undefined);

test('noms des pages : extension ajoutée, nom du sommaire réservé sauf sans sommaire ou en SCORM', () => {
  const F = { 'a.jqz': exo('A'), 'a.jcl': exo('A2'), 'index.jqz': exo('I'), 'd/b.jqz': exo('B') };
  const cas = [
    [['a.jqz', 'a.jcl', 'a.jqz'], {}, false, ['a.htm', 'a-jcl.htm', 'a-jqz.htm']],
    [['a.jqz', 'a.jqz', 'a.jqz', 'a.jqz'], {}, false, ['a.htm', 'a-jqz.htm', 'a-jqz-2.htm', 'a-jqz-3.htm']],
    [['index.jqz', 'a.jqz'], {}, false, ['index-jqz.htm', 'a.htm']],
    [['index.jqz'], { sommaire: false }, false, ['index.htm']],
    [['index.jqz'], {}, true, ['index.htm']],
    [['A.jqz'.toLowerCase(), { fichier: 'd/b.jqz', titre: '', page: 'x/A.HTM' }], {}, false, ['a.htm', 'd/A.HTM']],
    [['a.jqz'], { nomSommaire: 'A.htm' }, false, ['a-jqz.htm']],
  ];
  for (const [liste, options, scorm, attendu] of cas) {
    const r = masher.construire(unite(liste, options), lecteurDe(F), { types: TYPES_FAUX, scorm });
    assert.deepEqual(r.pages.map((p) => p.nom), attendu, JSON.stringify([liste, options, scorm]));
  }
  assert.equal(masher.nomPage('d\\e/f.v2.jqz'), 'd/e/f.v2.htm');
  assert.equal(masher.nomPage('./f', ''), 'f.htm');
  // link addresses: a page name's "#", "?", "%", "'" and "&" escaped (no
  // character reference left for the HTML parser to read), and never a
  // scheme (a first segment holding ":" is written "./name")
  for (const [de, vers, adresse] of [
    ['d/a.htm', 'index.htm', '../index.htm'],
    ['index.htm', 'index.htm', 'index.htm'],
    ['a.htm', "l'été #1.htm", 'l%27%C3%A9t%C3%A9%20%231.htm'],
    ['index.htm', 'a?b.htm', 'a%3Fb.htm'],
    ['index.htm', '100%.htm', '100%25.htm'],
    ['index.htm', 'javascript:alert(1).htm', './javascript:alert(1).htm'],
    ['d/a.htm', 'javascript:alert(1).htm', '../javascript:alert(1).htm'],
    ['javascript:alert(1).htm', 'javascript:alert(1).htm', './javascript:alert(1).htm'],
    ['index.htm', 'd:x/y.htm', './d:x/y.htm'],
    ['index.htm', 'd/e:f.htm', 'd/e:f.htm'],
    ['index.htm', 'a;b&c=d+e$f@g,h.htm', 'a;b%26c=d+e$f@g,h.htm'],
    ['index.htm', 'javascript&colon;alert(1).htm', 'javascript%26colon;alert(1).htm'],
    ['d/a.htm', "x&apos;+alert(3)+&apos;.htm", '../x%26apos;+alert(3)+%26apos;.htm'],
    ['index.htm', 'a&amp;b&quot;"c".htm', 'a%26amp;b%26quot;%22c%22.htm'],
  ]) {
    assert.equal(masher.relatif(de, vers), adresse, `${de} -> ${vers}`);
    // read back as an address relative to the first page, it names the second
    const base = new URL(`http://x/u/${de.split('/').map(encodeURIComponent).join('/')}`);
    assert.equal(decodeURIComponent(new URL(adresse, base).pathname), `/u/${vers}`, adresse);
  }
});

test('titres : le sous-titre départage les titres propres répétés ; un titre donné dans l’unité reste', () => {
  const F = {
    'a.jqz': exo('Verbes', { 'exercise-subtitle': ' Présent ' }),
    'b.jqz': exo('verbes', { 'exercise-subtitle': 'Passé' }),
    'c.jqz': exo('Verbes', { 'exercise-subtitle': 'VERBES' }),
    'd.jqz': exo('Verbes', { 'exercise-subtitle': 'Futur' }),
    'e.jqz': exo('  ', {}),
  };
  const u = unite(['a.jqz', 'b.jqz', 'c.jqz', { fichier: 'd.jqz', titre: ' Verbes ' }, 'e.jqz']);
  const r = masher.construire(u, lecteurDe(F), { types: TYPES_FAUX });
  assert.deepEqual(r.pages.map((p) => p.titre), ['Verbes — Présent', 'verbes — Passé', 'Verbes', 'Verbes', 'e']);
});

test('avertissements : introuvable, type, illisible (avec le message), le reste est fait', () => {
  const F = { 'a.jqz': exo('A'), 'b.jqz': JSON.stringify({ casse: true }) };
  const u = unite(['a.jqz', 'absent.jqz', 'notes.txt', 'b.jqz', '']);
  const r = masher.construire(u, lecteurDe({ ...F, 'notes.txt': 'x' }), { types: TYPES_FAUX });
  assert.deepEqual(r.avertissements, [
    { fichier: 'absent.jqz', raison: 'introuvable' },
    { fichier: 'notes.txt', raison: 'type' },
    { fichier: 'b.jqz', raison: 'illisible', detail: 'fichier abîmé' },
  ]);
  assert.deepEqual(r.pages.map((p) => p.nom), ['a.htm']);
});

test('navigation : suivant × sommaire, la dernière page mène au sommaire ou nulle part', () => {
  const F = { 'a.jqz': exo('A'), 'd/b.jqz': exo('B') };
  for (const suivant of [true, false]) {
    for (const sommaire of [true, false]) {
      const r = masher.construire(unite(['a.jqz', 'd/b.jqz'], { suivant, sommaire, suivi: '' }), lecteurDe(F), { types: TYPES_FAUX });
      const [a, b] = r.pages.map((p) => modeleDe(p.html));
      const nav = (m) => [m.g['include-contents'], m.g['contents-url'], m.g['include-next-ex'], m.jq['next-ex-url']];
      const cle = `suivant=${suivant} sommaire=${sommaire}`;
      assert.deepEqual(nav(a), [sommaire ? '1' : '0', sommaire ? 'index.htm' : '', suivant ? '1' : '0', suivant ? 'd/b.htm' : ''], cle);
      const dernier = suivant && sommaire;
      assert.deepEqual(nav(b), [sommaire ? '1' : '0', sommaire ? '../index.htm' : '', dernier ? '1' : '0', dernier ? '../index.htm' : ''], cle);
      assert.equal(r.sommaire?.nom ?? null, sommaire ? 'index.htm' : null, cle);
    }
  }
});

test('suivi : modes, un seul essai, envoi, et rien sans sommaire', () => {
  const F = { 'a.jqz': exo('A') };
  const URL_PROF = 'https://prof.example.org/resultats.php';
  const cas = [
    // options -> [send-email, mode, unSeul, envoi, url] (null: no block)
    [{ suivi: 'notes', essais: 'un' }, ['1', 'notes', true, false, '']],
    [{ suivi: true, essais: 'illimites' }, ['1', 'notes', false, false, '']],
    [{ suivi: 'fait', essais: 'un' }, ['1', 'fait', false, false, '']],
    [{ suivi: '', envoiNotes: false }, ['0', null]],
    [{ suivi: '', envoiNotes: true }, ['1', '', false, true, URL_PROF]],
    [{ suivi: 'notes', envoiNotes: true, sommaire: false }, ['0', null]],
  ];
  for (const [options, [sendEmail, mode, unSeul, envoi, url]] of cas) {
    const u = unite(['a.jqz'], options, { g: { 'formmail-url': URL_PROF } });
    const r = masher.construire(u, lecteurDe(F), { types: TYPES_FAUX });
    const page = r.pages[0].html;
    assert.equal(modeleDe(page).jq['send-email'], sendEmail, JSON.stringify(options));
    const R = recordDe(page, 'QBU');
    if (mode === null) {
      assert.equal(R, null);
      assert.ok(!/QBS/.test(r.sommaire?.html ?? ''));
      continue;
    }
    assert.deepEqual([R.mode, R.unSeul, R.envoi, R.url], [mode, unSeul, envoi, url], JSON.stringify(options));
    assert.deepEqual(Object.keys(R), ['pages', 'unite', 'mode', 'unSeul', 'envoi', 'url', 'nomSVP', 'textes', 'sommaire', 'page']);
    assert.deepEqual([R.sommaire, R.page, R.unite], ['index.htm', 'a.htm', 'Verbes']);
    // the block stands right before the page's last end of body
    assert.match(page, /<\/script>\n<\/BODY><\/html>$/);
    const S = recordDe(r.sommaire.html, 'QBS');
    assert.deepEqual([S.sommaire, S.page, S.code], ['index.htm', '', '']);
  }
});

test('adresse d’envoi : vide, d’exemple ou pas une adresse web (alors absente des pages) : un avertissement, les pages faites quand même', () => {
  const F = { 'a.jqz': exo('A') };
  const cas = [
    ['', ''], ['https://www.SCHOOL.example/cgi-bin/FormMail.pl', 'https://www.SCHOOL.example/cgi-bin/FormMail.pl'],
    [' https://prof.example.org/r ', null], ['http://10.0.0.2/r.php', null],
    // never anything but a web address in a page
    ['javascript:alert(1)', ''], ['file:///etc/passwd', ''], ['/cgi-bin/r.pl', ''], ['ftp://prof.example.org/', ''],
  ];
  for (const [url, dansPage] of cas) {
    const r = masher.construire(unite(['a.jqz'], { envoiNotes: true }, { g: { 'formmail-url': url } }), lecteurDe(F), { types: TYPES_FAUX });
    assert.equal(r.pages.length, 1);
    assert.deepEqual(r.avertissements, dansPage === null ? [] : [{ fichier: '', raison: 'adresse-envoi' }], url);
    assert.equal(recordDe(r.pages[0].html, 'QBU').url, dansPage ?? url.trim(), url);
  }
  // the shipped defaults' address is the placeholder too
  const r = masher.construire(unite(['a.jqz'], { envoiNotes: true }), lecteurDe(F), { types: TYPES_FAUX });
  assert.deepEqual(r.avertissements, [{ fichier: '', raison: 'adresse-envoi' }]);
});

test('mêmes réglages : couleurs de l’unité sauf chaînes propres ; sans eux la page garde les siennes, la navigation reste à l’unité', () => {
  const F = { 'a.jqz': exo('A', {}, { g: { 'page-bg-color': '#111111', 'user-string-1': 'moi', 'include-scorm-12': '1' } }) };
  const g = { 'page-bg-color': '#222222', 'user-string-1': 'unité', 'include-next-ex': '0', 'include-scorm-12': '1' };
  const avec = modeleDe(masher.construire(unite(['a.jqz'], {}, { g }), lecteurDe(F), { types: TYPES_FAUX }).pages[0].html);
  assert.deepEqual([avec.g['page-bg-color'], avec.g['user-string-1'], avec.g['include-next-ex'], avec.g['include-scorm-12']],
    ['#222222', 'moi', '1', '1']);
  const sans = modeleDe(masher.construire(unite(['a.jqz'], { memesReglages: false }, { g }), lecteurDe(F), { types: TYPES_FAUX }).pages[0].html);
  assert.deepEqual([sans.g['page-bg-color'], sans.g['include-contents'], sans.g['include-next-ex'], sans.jq['send-email']],
    ['#111111', '1', '1', '1']);
  // the file's own model is not changed by a run
  const lu = faux.lire(octets(F['a.jqz']));
  assert.equal(lu.g['page-bg-color'], '#111111');
});

test('langue de l’unité : textes des élèves posés, consigne propre gardée, consigne par défaut remplacée', () => {
  const F = {
    'a.jqz': JSON.stringify({ ...TYPES.jquiz.modeleVide(), titre: 'A' }),
  };
  const u = unite(['a.jqz'], { langue: 'fr' });
  const lecteur = (c) => (c === 'a.jqz' ? octets(F['a.jqz']) : undefined);
  const types = { jquiz: { lire: (o) => JSON.parse(texte(o)), genererHtm: (m) => `<body><!--M${JSON.stringify(m)}M--></body>` } };
  const m = modeleDe(masher.construire(u, lecteur, { types }).pages[0].html);
  const vide = TYPES.jquiz.modeleVide();
  assert.equal(vide.jq['exercise-subtitle'], 'Quiz');
  assert.deepEqual([m.g['check-caption'], m.jq['exercise-subtitle']], ['Vérifier', 'Questionnaire']);
  const propre = { ...vide, jq: { ...vide.jq, 'exercise-subtitle': 'Mes verbes' }, g: { ...vide.g, 'user-string-1': 'moi' } };
  const p = modeleDe(masher.construire(u, () => octets(JSON.stringify(propre)), { types }).pages[0].html);
  assert.deepEqual([p.jq['exercise-subtitle'], p.g['user-string-1'], p.g['check-caption']], ['Mes verbes', 'moi', 'Vérifier']);
  assert.throws(() => masher.construire(unite(['a.jqz'], { langue: 'zz' }), lecteur, { types }), /langue inconnue : zz/);
});

test('exécution SCORM : page SCORM 1.2, ni navigation, ni suivi, ni sommaire', () => {
  const F = { 'a.jqz': exo('A'), 'b.jqz': exo('B') };
  const r = masher.construire(unite(['a.jqz', 'b.jqz'], { envoiNotes: true, suivi: 'notes' }), lecteurDe(F), { types: TYPES_FAUX, scorm: true });
  assert.equal(r.sommaire, null);
  for (const p of r.pages) {
    const m = modeleDe(p.html);
    assert.deepEqual([m.g['include-scorm-12'], m.g['include-contents'], m.g['contents-url'], m.g['include-next-ex'], m.jq['next-ex-url'], m.jq['send-email']],
      ['1', '0', '', '0', '', '0']);
    assert.equal(recordDe(p.html, 'QBU'), null);
  }
  assert.deepEqual(r.avertissements, []);
});

test('empreinte : FNV-1a 32 bits du préfixe et du code, selon une écriture indépendante', () => {
  const reference = (code) => {
    let h = 2166136261n;
    for (const u of `Brontelquisad:${code}`.split('')) h = ((h ^ BigInt(u.charCodeAt(0))) * 16777619n) % 4294967296n;
    return h.toString(16).padStart(8, '0');
  };
  for (const code of ['', ' ', 'abc', 'Prof-2024', 'été 🍐', '\u0000x', 'x'.repeat(500)]) {
    assert.equal(masher.empreinte(code), reference(code), JSON.stringify(code));
    assert.match(masher.empreinte(code), /^[0-9a-f]{8}$/);
  }
});

test('bloc de suivi : un titre avec </script>, U+2028 et U+2029 ne ferme pas le script et revient intact', () => {
  const titre = 'Fin </script><script>alert(1)</script> \u2028 \u2029 <!--';
  const bloc = masher.scriptSuivi('suivi-page.js_', 'QBU', { pages: [{ page: 'a.htm', titre }], unite: titre });
  assert.equal(bloc.indexOf('</script>'), bloc.length - '</script>'.length);
  assert.ok(!/[\u2028\u2029]/.test(bloc.split('\n')[1]));
  const ligne = bloc.split('\n')[1];
  const ctx = {};
  vm.runInNewContext(ligne, ctx);
  assert.equal(ctx.QBU.unite, titre);
  assert.equal(ctx.QBU.pages[0].titre, titre);
});

test('sommaire d’une unité : liste, liens encodés, titres échappés, bouton, suivi avec l’empreinte et jamais le code', () => {
  const corpus = (c) => readFileSync(new URL(`../corpus/${c}`, import.meta.url));
  const F = { "sous dossier/l'été.jqz": corpus('jquiz/quatre-types.jqz'), 'b.jcl': corpus('jcloze/trous.jcl') };
  const u = unite(["sous dossier/l'été.jqz", { fichier: 'b.jcl', titre: 'Trous <b>& co</b>' }],
    { codeEnseignant: '  Secret42 ', essais: 'un', commencer: 'Commencer' },
    { titre: 'Unité </script> 1', sousTitre: 'Révisions', consignes: '' });
  const r = masher.construire(u, (c) => F[c]);
  const h = r.sommaire.html;
  assert.match(h, /<li class="MasherExercice" data-page="sous dossier\/l'été.htm"><a href="sous%20dossier\/l%27%C3%A9t%C3%A9.htm"><span class="MasherNumero">1<\/span> Quatre sortes<\/a><\/li>\n<li class="MasherExercice" data-page="b.htm"><a href="b.htm"><span class="MasherNumero">2<\/span> Trous &lt;b&gt;&amp; co&lt;\/b&gt;<\/a><\/li>/);
  assert.match(h, /<title>Unité &lt;\/script&gt; 1<\/title>/);
  assert.match(h, /<h3 class="ExerciseSubtitle">Révisions<\/h3>/);
  assert.ok(!h.includes('<div id="InstructionsDiv"'));
  assert.match(h, /<button type="button" class="FuncButton" data-adresse="sous%20dossier\/l%27%C3%A9t%C3%A9.htm" onclick="[^"]*">&#160;Commencer&#160;<\/button>/);
  assert.ok(!h.includes('Secret42'));
  const S = recordDe(h, 'QBS');
  assert.equal(S.code, masher.empreinte('Secret42'));
  assert.deepEqual([S.unSeul, S.sommaire, S.unite], [true, 'index.htm', 'Unité </script> 1']);
  // the whole block is there, the title closed nothing inside it
  assert.ok(h.slice(h.indexOf('<script>\nvar QBS')).startsWith(masher.scriptSuivi('suivi-sommaire.js_', 'QBS', S)));
  // a code of spaces hashes the empty code; no code, no hash
  const espaces = masher.construire({ ...u, options: { ...u.options, codeEnseignant: '   ' } }, (c) => F[c]);
  assert.equal(recordDe(espaces.sommaire.html, 'QBS').code, masher.empreinte(''));
  const aucun = masher.construire({ ...u, options: { ...u.options, codeEnseignant: '' } }, (c) => F[c]);
  assert.equal(recordDe(aucun.sommaire.html, 'QBS').code, '');
  // real pages: send-email on, the block before the end
  for (const p of r.pages) assert.match(p.html, /var QBU = [^\n]*;\n[\s\S]*<\/script>\n<\/body>\s*<\/html>\s*$/i);
});

// ------------------------------------------------------------------ the service

/**
 * The unit window's access over files in memory (absolute path -> text or
 * bytes): folders exist when a file lies below them; writes are journaled.
 */
function acces(fichiers, { copie = true, differe = false } = {}) {
  const journal = [];
  const present = (c) => Object.hasOwn(fichiers, c);
  const o = {
    journal,
    fichiers,
    async lire(c) {
      journal.push(['lire', c]);
      if (!present(c)) throw `${c.split('/').pop()} : No such file or directory`;
      return typeof fichiers[c] === 'string' ? octets(fichiers[c]) : fichiers[c];
    },
    async verifier(_u, liste) {
      journal.push(['verifier', liste]);
      return Object.fromEntries(liste.map((c) => [c, present(c) || Object.keys(fichiers).some((f) => f.startsWith(`${c}/`))]));
    },
    async ecrire(c, t) {
      journal.push(['ecrire', c]);
      if (c.includes('refus')) throw 'écriture non autorisée : refus';
      fichiers[c] = t;
    },
    async ecrireOctets(c, b) {
      journal.push(['ecrireOctets', c]);
      if (present(c)) return false;
      fichiers[c] = b;
      return true;
    },
    integrerPlayer: (h) => h.replace('<html>', '<html data-player>'),
  };
  if (copie) {
    o.copier = async (s, c) => {
      journal.push(['copier', s, c]);
      if (!present(s)) throw `${s.split('/').pop()} : No such file or directory`;
      if (present(c)) return false;
      fichiers[c] = fichiers[s];
      return true;
    };
  }
  if (differe) o.paquetDiffere = true;
  return o;
}

const MEDIAS_FIXTURE = () => ({
  '/t/u/a.jqz': exo('A', {}, { medias: ['sons/s.mp3', 'img/x.png', '../x.mp3', 'http://ailleurs/y.mp3', 'absent.ogg'] }),
  '/t/u/d/b.jqz': exo('B', {}, { medias: ['../SONS/S.MP3', '../img/x.png', 'z.jpg'] }),
  '/t/u/sons/s.mp3': 'son', '/t/u/SONS/S.MP3': 'SON', '/t/u/img/x.png': 'png', '/t/u/d/z.jpg': 'jpg',
  '/t/v/c.jqz': exo('C'),
});

// The desktop opens a written page with the handler of the type GIO finds
// in it (from its bytes as well as its name): a web page, never XHTML.
const gio = spawnSync('gio', ['version']).status === 0;
test('pages et sommaire écrits : GIO y voit du text/html', { skip: !gio && 'gio absent' }, () => {
  const corpus = (c) => readFileSync(new URL(`../corpus/${c}`, import.meta.url));
  const F = { 'a.jqz': corpus('jquiz/quatre-types.jqz'), 'b.jcl': corpus('jcloze/trous.jcl') };
  const r = masher.construire(unite(['a.jqz', 'b.jcl'], { suivi: 'notes' }), (c) => F[c]);
  const d = mkdtempSync(join(tmpdir(), 'qb-gio-'));
  try {
    const types = [...r.pages, r.sommaire].map((p) => {
      writeFileSync(join(d, p.nom), p.html);
      const info = spawnSync('gio', ['info', '-a', 'standard::content-type', join(d, p.nom)], { encoding: 'utf8' });
      return [p.nom, /standard::content-type: (\S+)/.exec(info.stdout)?.[1]];
    });
    assert.deepEqual(types, [['a.htm', 'text/html'], ['b.htm', 'text/html'], ['index.htm', 'text/html']]);
  } finally {
    rmSync(d, { recursive: true, force: true });
  }
});

test('créer : simulation (plan, pages qui seraient remplacées, dossier proposé), rien d’écrit', async () => {
  const f = { ...MEDIAS_FIXTURE(), '/t/u/index.htm': 'ancien' };
  const o = acces(f);
  const u = unite(['/t/u/a.jqz', 'd/b.jqz', '/t/v/c.jqz', '/t/u/absent.jqz']);
  const r = await Kozt.creer(u, '/t/u', o, { simulation: true, types: TYPES_FAUX });
  assert.deepEqual(r.plan, [
    { nom: 'a.htm', destination: '/t/u/a.htm', existe: false, sommaire: false },
    { nom: 'd/b.htm', destination: '/t/u/d/b.htm', existe: false, sommaire: false },
    { nom: 'index.htm', destination: '/t/u/index.htm', existe: true, sommaire: true },
  ]);
  assert.deepEqual(r.ecraseront, ['/t/u/index.htm']);
  assert.equal(r.dossierSuggere, '/t/Verbes (pages)');
  assert.deepEqual(r.avertissements, [
    { fichier: 'absent.jqz', raison: 'introuvable' },
    { fichier: '/t/v/c.jqz', raison: 'hors-dossier' },
  ]);
  assert.ok(!o.journal.some(([q]) => q.startsWith('ecrire') || q === 'copier'));
});

test('créer dans un nouveau dossier : pages, sommaire, chaque média une fois, ../x.mp3 hors du dossier, média manquant', async () => {
  for (const copie of [true, false]) {
    const f = { ...MEDIAS_FIXTURE(), '/t/p/img/x.png': 'déjà là' };
    const o = acces(f, { copie });
    const u = unite(['a.jqz', 'd/b.jqz']);
    const r = await Kozt.creer(u, '/t/u', o, { dossierSortie: '/t/p/', types: TYPES_FAUX });
    assert.deepEqual(r.ecrits, ['/t/p/a.htm', '/t/p/d/b.htm', '/t/p/index.htm']);
    assert.deepEqual(r.ecrases, []);
    assert.equal(r.medias, 2, `copie=${copie}`);
    assert.deepEqual(r.avertissements, [
      { fichier: '/t/p/img/x.png', raison: 'media-existant' },
      { fichier: '../x.mp3', raison: 'media-hors-dossier' },
      { fichier: '/t/u/absent.ogg', raison: 'media-introuvable' },
    ]);
    const vu = (c) => (typeof f[c] === 'string' ? f[c] : texte(f[c]));
    assert.deepEqual([vu('/t/p/sons/s.mp3'), vu('/t/p/d/z.jpg')], ['son', 'jpg']);
    assert.equal(f['/t/p/img/x.png'], 'déjà là');
    // exercise pages get the player inline, the index page does not
    assert.match(f['/t/p/a.htm'], /^<html data-player>/);
    assert.ok(!f['/t/p/index.htm'].includes('data-player'));
    // media cited twice (in any case) are handled once
    const copies = o.journal.filter(([q]) => q === 'copier' || q === 'ecrireOctets').map((j) => j.at(-1).toLowerCase());
    assert.equal(new Set(copies).size, copies.length);
  }
});

test('créer dans le dossier de l’unité : pas de copie de médias, pages remplacées comptées ; une écriture refusée arrête', async () => {
  const f = { ...MEDIAS_FIXTURE(), '/t/u/a.htm': 'vieux' };
  const o = acces(f);
  const r = await Kozt.creer(unite(['a.jqz', 'd/b.jqz']), '/t/u', o, { types: TYPES_FAUX });
  assert.deepEqual([r.ecrits, r.ecrases, r.medias], [['/t/u/a.htm', '/t/u/d/b.htm', '/t/u/index.htm'], ['/t/u/a.htm'], 0]);
  assert.ok(!o.journal.some(([q]) => q === 'copier'));
  // the media where the pages cite them, asked once each (in any case): the
  // one that is not there is said as a copy without a source is; one outside
  // the unit folder is where the exercise cites it too, and is not asked for
  assert.deepEqual(r.avertissements, [{ fichier: '/t/u/absent.ogg', raison: 'media-introuvable' }]);
  assert.deepEqual(o.journal.filter(([q]) => q === 'verifier').at(-1), ['verifier', ['/t/u/sons/s.mp3', '/t/u/img/x.png', '/t/u/absent.ogg', '/t/u/d/z.jpg']]);
  // a question that fails says nothing it does not know; the pages are written
  const sansReponse = { ...acces({ ...MEDIAS_FIXTURE() }) };
  sansReponse.verifier = async (_u, liste) => {
    if (liste.some((c) => c.endsWith('.ogg'))) throw 'refus';
    return Object.fromEntries(liste.map((c) => [c, false]));
  };
  const r2 = await Kozt.creer(unite(['a.jqz']), '/t/u', sansReponse, { types: TYPES_FAUX });
  assert.deepEqual([r2.ecrits, r2.avertissements], [['/t/u/a.htm', '/t/u/index.htm'], []]);
  const f2 = { '/t/u/a.jqz': exo('A'), '/t/u/refus.jqz': exo('R'), '/t/u/z.jqz': exo('Z') };
  await assert.rejects(Kozt.creer(unite(['a.jqz', 'refus.jqz', 'z.jqz']), '/t/u', acces(f2), { types: TYPES_FAUX }), /écriture non autorisée/);
  assert.ok(Object.hasOwn(f2, '/t/u/a.htm') && !Object.hasOwn(f2, '/t/u/z.htm'));
});

test('créer : une page nommée hors du dossier de sortie est laissée de côté', async () => {
  const f = { '/t/u/a.jqz': exo('A') };
  const r = await Kozt.creer(unite(['a.jqz'], { nomSommaire: '../ailleurs.htm' }), '/t/u', acces(f), { simulation: true, types: TYPES_FAUX });
  assert.deepEqual(r.plan.map((p) => p.nom), ['a.htm']);
  assert.deepEqual(r.avertissements, [{ fichier: '../ailleurs.htm', raison: 'hors-dossier' }]);
});

test('paquet SCORM : en mémoire ou en flux, les mêmes entrées ; médias une fois ; hors dossier et manquants signalés', async () => {
  const u = unite(['a.jqz', 'd/b.jqz', '/t/v/c.jqz'], {}, { titre: ' A/B: unité ' });
  const r = await Kozt.scorm(u, '/t/u', acces(MEDIAS_FIXTURE()), '2004', { types: TYPES_FAUX });
  assert.equal(r.nom, 'A B unité.zip');
  assert.equal(r.medias, 3);
  assert.deepEqual(r.avertissements, [
    { fichier: '/t/v/c.jqz', raison: 'hors-dossier' },
    { fichier: '../x.mp3', raison: 'media-hors-dossier' },
    { fichier: '/t/u/absent.ogg', raison: 'media-introuvable' },
  ]);
  const zip = lireZip(r.donnees);
  assert.deepEqual(zip.map((e) => e.nom), ['imsmanifest.xml', 'a.htm', 'd/b.htm', 'sons/s.mp3', 'img/x.png', 'd/z.jpg']);
  const manifeste = texte(zip[0].donnees);
  assert.match(manifeste, /<title>A\/B: unité<\/title>/);
  for (const p of zip.slice(1, 3)) {
    const html = texte(p.donnees);
    assert.ok(html.includes('<html data-player>'));
    assert.equal(modeleDe(html).g['include-scorm-12'], '1');
  }
  const d = await Kozt.scorm(u, '/t/u', acces(MEDIAS_FIXTURE(), { differe: true }), '2004', { types: TYPES_FAUX });
  assert.equal(d.donnees, null);
  assert.deepEqual([d.nom, d.medias, d.avertissements], [r.nom, r.medias, r.avertissements]);
  assert.deepEqual(d.entrees.map((e) => [e.nom, e.source ?? null]), [
    ['imsmanifest.xml', null], ['a.htm', null], ['d/b.htm', null],
    ['sons/s.mp3', '/t/u/sons/s.mp3'], ['img/x.png', '/t/u/img/x.png'], ['d/z.jpg', '/t/u/d/z.jpg']]);
  zip.slice(0, 3).forEach((e, i) => assert.equal(d.entrees[i].donnees, texte(e.donnees)));
  // a unit and a folder without a usable name
  const sans = await Kozt.scorm(unite(['a.jqz'], {}, { titre: '///' }), '/t/u', acces(MEDIAS_FIXTURE()), '1.2', { types: TYPES_FAUX });
  assert.equal(sans.nom, 'u.zip');
});

test('dossier proposé et noms sûrs', async () => {
  const cas = [
    ['A/B', '/t/u', {}, '/t/A B (pages)'],
    ['A/B', '/t/u', { '/t/A B (pages)/x': '' }, '/t/A B (pages) 2'],
    ['A/B', '/t/u', { '/t/A B (pages)/x': '', '/t/A B (pages) 2': '' }, '/t/A B (pages) 3'],
    ['***', '/t/u', {}, '/t/u (pages)'],
    ['', '/', {}, '/unité (pages)'],
  ];
  for (const [titre, racine, f, attendu] of cas) {
    assert.equal(await Kozt.dossierSuggere({ titre }, racine, acces(f)), attendu, titre);
  }
  const pleins = Object.fromEntries(Array.from({ length: 99 }, (_, i) => [`/t/X (pages)${i ? ` ${i + 1}` : ''}`, '']));
  assert.match(await Kozt.dossierSuggere({ titre: 'X' }, '/t/u', acces(pleins)), /^\/t\/X \(pages\) \d{13}$/);
  const noms = [
    ['  Unité 3 : verbes ', 'Unité 3 verbes'],
    ['a\\b/c:d*e?f"g<h>i|j', 'a b c d e f g h i j'],
    ['\u0001\t ..tab.. .', 'tab'],
    ['/:*?"<>|', ''],
    ['é'.repeat(100), 'é'.repeat(80)],
    [`${'x'.repeat(79)} y`, 'x'.repeat(79)],
  ];
  for (const [t, attendu] of noms) assert.equal(Kozt.nomSur(t), attendu, JSON.stringify(t));
});

test('unité en français : sous-titres tels que les pages les montrent, question du nom parmi les messages, sommaire en français', () => {
  const fichier = (type, champs) => TYPES[type].ecrire({ ...TYPES[type].modeleVide(), ...champs });
  // two exercises of one title, each with its tool's English subtitle ("Quiz", "Gap-fill exercise")
  const F = {
    'a.jqz': fichier('jquiz', { titre: 'Révisions' }),
    'b.jcl': fichier('jcloze', { titre: 'Révisions', format: 'dictee', texte: 'The [[cat]] sleeps.' }),
  };
  const envoi = { envoiNotes: true };
  const g = { 'formmail-url': 'https://prof.example.org/r.php' };
  const lecteur = (c) => F[c];
  const titres = (r) => r.pages.map((p) => p.titre);
  const sommaireDe = (r) => [...r.sommaire.html.matchAll(/<span class="MasherNumero">\d+<\/span> ([^<]*)<\/a>/g)].map((m) => m[1]);
  const sousTitrePage = (html) => /<h3 class="ExerciseSubtitle">([^<]*)<\/h3>/.exec(html)?.[1];

  // the language chosen in the unit window: its messages, the name question among them
  const fr = unite(['a.jqz', 'b.jcl'], { ...envoi, langue: 'fr', textes: { ...Kozt.modeleVide().options.textes, nomSVP: 'Écris ton nom :' } }, { g });
  const r = masher.construire(fr, lecteur);
  assert.deepEqual(r.pages.map((p) => sousTitrePage(p.html)), ['Questionnaire', 'Dictée']);
  assert.deepEqual(titres(r), ['Révisions — Questionnaire', 'Révisions — Dictée']);
  assert.deepEqual(sommaireDe(r), titres(r));
  assert.deepEqual(recordDe(r.pages[0].html, 'QBU').pages.map((p) => p.titre), titres(r));
  assert.equal(recordDe(r.pages[1].html, 'QBU').nomSVP, 'Écris ton nom :');
  assert.equal(recordDe(r.sommaire.html, 'QBS').nomSVP, 'Écris ton nom :');
  assert.match(r.sommaire.html, /<html lang="fr">/);

  // a French unit saved before the question was a message: its language's question
  const ancienne = unite(['a.jqz'], { ...envoi, langue: 'fr', textes: { retour: 'Sommaire' } }, { g });
  assert.equal(recordDe(masher.construire(ancienne, lecteur).pages[0].html, 'QBU').nomSVP, 'Veuillez saisir votre nom :');
  // no language: English, as before
  const anglaise = masher.construire(unite(['a.jqz', 'b.jcl'], envoi, { g }), lecteur);
  assert.deepEqual(titres(anglaise), ['Révisions — Quiz', 'Révisions — Dictation']);
  assert.equal(recordDe(anglaise.pages[0].html, 'QBU').nomSVP, 'Please enter your name:');
  assert.match(anglaise.sommaire.html, /<html lang="en">/);
});
