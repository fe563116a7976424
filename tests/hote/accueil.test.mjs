// The real home window under Xvfb: its size, light and dark, in French and
// in German (screenshots kept in build/captures/), a real click on a tile,
// the system's dark preference, and "Accueil" once the window was closed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { spawn, spawnSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import {
  BUILD, RACINE, avecProgrammeSur, demarrerXvfb, dossiersUtilisateur, capture, pixel, attendreQue, accueilEnLangue,
} from './outils-hote.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

let x;
before(async () => {
  x = await demarrerXvfb();
  mkdirSync(join(BUILD, 'captures'), { recursive: true });
});
after(() => x?.arreter());

const peinte = (label) => (e) => e.peinte && e.peinte.fenetre === label;

// Waits until the home page has drawn its tiles and its version line.
async function pageDessinee(p, label = 'main') {
  await attendreQue(() => p.eval(label, `return !!document.getElementById('b-jspeak')
      && /0\\.24\\.0/.test(document.getElementById('version').textContent)`).catch(() => false),
  Boolean, 'la page d\'accueil ne se dessine pas');
}

// Waits until the window has painted the given mode.
async function modeApplique(p, mode) {
  for (let i = 0; i < 100; i++) {
    const m = await p.eval('main', `return new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(
      () => ok(document.documentElement.dataset.mode))))`);
    if (m === mode) return;
  }
  throw new Error(`mode ${mode} jamais appliqué`);
}

// A pixel's colour as painted, within a unit per channel of the palette's colour.
function couleurProche(png, point, attendue) {
  const lue = pixel(png, ...point);
  const canaux = (c) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));
  const ecart = Math.max(...canaux(lue).map((v, i) => Math.abs(v - canaux(attendue)[i])));
  assert.ok(ecart <= 1, `${lue} au lieu de ${attendue} en ${point}`);
}

// Whether the visible window titled "Quillamberton" carries its icon for the
// desktop (_NET_WM_ICON).
function iconeDonnee() {
  const env = { ...process.env, DISPLAY: x.display };
  const id = spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quillamberton$'], { env, encoding: 'utf8' }).stdout.trim().split('\n')[0];
  return Boolean(id) && /Icon \(\d+ x \d+\)/.test(spawnSync('xprop', ['-id', id, '_NET_WM_ICON'], { env, encoding: 'utf8' }).stdout);
}

function photographier(nom) {
  return capture(x.display, join(BUILD, 'captures', `accueil-${nom}.png`));
}

test('la vraie fenêtre d\'accueil : 560 × 690, claire et sombre, en français et en allemand ; un clic sur une tuile ouvre l\'éditeur', async () => {
  // three recent files, as the list keeps them
  const dossiers = dossiersUtilisateur();
  mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton'));
  const recents = join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'fichiers-recents.json');
  const liste = [
    { chemin: '/cours/verbes irréguliers.jqz', nom: 'verbes irréguliers.jqz', type: 'jquiz', date: 3 },
    { chemin: '/cours/révolution.jtl', nom: 'révolution.jtl', type: 'jtl', date: 2 },
    { chemin: '/cours/unité 4.qbu', nom: 'unité 4.qbu', type: 'kozt', date: 1 },
  ];
  writeFileSync(recents, JSON.stringify(liste));
  const nomsAffiches = 'return [...document.querySelectorAll(".fichier-recent .nom")].map((n) => n.textContent)';
  await avecProgrammeSur(x.display, { dossiers }, async (p) => {
    // the list comes with the window's first page, drawn before its first
    // paint rather than once a call has been answered
    const { fenetre_creee: fenetre } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.label === 'main');
    assert.deepEqual(fenetre.reponses_avance, { recents_lire: liste });
    await p.attendre(peinte('main'));
    assert.deepEqual(await p.eval('main', nomsAffiches), liste.map((f) => f.nom));
    await pageDessinee(p);
    const g = await p.geometrie('main');
    assert.deepEqual([g.largeur, g.hauteur], [560, 690]);
    // the page fits the window: nothing scrolls
    assert.deepEqual(await p.eval('main', 'return [document.documentElement.scrollHeight <= innerHeight, innerWidth, innerHeight]'),
      [true, 560, 690]);
    assert.equal(await p.eval('main', 'return document.getElementById("version").textContent'),
      `Version 0.24.0 (bêta) — ${OUTILS_CATALOGUE.map((t) => t.nom).join(', ')}`);
    // the window's icon, given once its page has settled rather than as the window starts
    await attendreQue(iconeDonnee, Boolean, 'icône de la fenêtre d\'accueil');

    // what the teacher sees, light then dark: the palette's background and tiles
    const tuile = await p.eval('main', `const r = document.getElementById('b-jmatch').getBoundingClientRect();
      return { x: Math.round(r.x), y: Math.round(r.y), l: Math.round(r.width), h: Math.round(r.height) }`);
    const fond = [g.x + 4, g.y + 300];
    const dansTuile = [g.x + tuile.x + tuile.l - 12, g.y + tuile.y + tuile.h - 8];
    let png = photographier('clair-fr');
    couleurProche(png, fond, '#f3f2ef');
    couleurProche(png, dansTuile, '#ffffff');
    await p.eval('main', 'document.getElementById("b-mode").click(); return 1');
    await modeApplique(p, 'sombre');
    png = photographier('sombre-fr');
    couleurProche(png, fond, '#0f1012');
    couleurProche(png, dansTuile, '#17181b');

    // German: the page reloads in German and langue.txt follows; the
    // reloaded page asks for the list as it is now (a file opened meanwhile)
    liste.unshift({ chemin: '/cours/accords.jcl', nom: 'accords.jcl', type: 'jcloze', date: 4 });
    writeFileSync(recents, JSON.stringify(liste));
    const rechargee = p.suivant((e) => e.chargee && e.chargee.fenetre === 'main');
    await p.eval('main', `const s = document.getElementById('langue'); s.value = 'de';
      s.dispatchEvent(new Event('change')); return 1`);
    await rechargee;
    await pageDessinee(p);
    await attendreQue(() => p.eval('main', nomsAffiches), (noms) => noms.length > 0, 'fichiers récents après le rechargement');
    assert.deepEqual(await p.eval('main', nomsAffiches), liste.map((f) => f.nom));
    await modeApplique(p, 'sombre');
    assert.equal(await p.eval('main', 'return document.querySelector("#b-jcloze small").textContent'), 'Lückentext');
    assert.equal(readFileSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'langue.txt'), 'utf8'), 'de');
    photographier('sombre-de');
    await p.eval('main', 'qbMode.choisir("clair"); return 1');
    await modeApplique(p, 'clair');
    photographier('clair-de');

    // a real click on a tile opens its editor window
    const cible = await p.eval('main', `const r = document.getElementById('b-jquiz').getBoundingClientRect();
      return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]`);
    const creee = p.suivant((e) => e.fenetre_creee);
    const clic = spawnSync('xdotool', ['mousemove', '--sync', String(g.x + cible[0]), String(g.y + cible[1]), 'click', '1'],
      { env: { ...process.env, DISPLAY: x.display }, encoding: 'utf8' });
    assert.equal(clic.status, 0, clic.stderr);
    const { fenetre_creee: editeur } = await creee;
    assert.equal(editeur.page, 'editeur-jquiz.html');
    assert.equal(editeur.label, 'qb-0');
  });
  dossiers.effacer();
});

// An editor opened from the home window, German and dark: its window shows
// the mode's background from its creation (the host has it from the pages),
// never white, then its page, translated; back in the light mode (chosen in
// that editor), the next window shows the light background.
test('un éditeur ouvert depuis l’accueil, en allemand et en sombre : le fond sombre dès sa création, puis sa page traduite ; revenu au clair, le fond clair', async () => {
  await avecProgrammeSur(x.display, {}, async (p) => {
    await p.attendre(peinte('main'));
    await accueilEnLangue(p, 'de', "!!document.getElementById('b-jquiz')");
    await p.eval('main', 'qbMode.choisir("sombre"); return 1');
    await modeApplique(p, 'sombre');
    const ouvrir = async (bouton) => {
      const creee = p.suivant((e) => e.fenetre_creee);
      await p.eval('main', `document.getElementById("b-${bouton}").click(); return 1`);
      const { fenetre_creee: f } = await creee;
      return { label: f.label, g: await p.geometrie(f.label) };
    };
    // (the view's background: what the window shows until its page has painted)
    const sombre = await ouvrir('jmatch');
    assert.equal(sombre.g.fond, '#0f1012');
    await p.attendre(peinte(sombre.label));
    await p.eval(sombre.label, 'return window.qbSonde.pret.then(() => 1)');
    capture(x.display, join(BUILD, 'captures', 'editeur-sombre-de.png'));
    assert.deepEqual(await p.eval(sombre.label, `return [document.documentElement.lang, getComputedStyle(document.body).visibility,
      document.getElementById('t-enreg').title]`), ['de', 'visible', 'Speichern (Strg+S)']);
    // the manual has one look of its own: not the mode's background
    assert.equal((await ouvrir('manuel')).g.fond, '#ffffff');

    await p.eval(sombre.label, 'qbMode.choisir("clair"); return 1');
    await modeApplique(p, 'clair');
    const clair = await ouvrir('jquiz');
    assert.equal(clair.g.fond, '#f3f2ef');
    await p.attendre(peinte(clair.label));
  });
});

test('« comme le système » suit la préférence sombre du bureau', async () => {
  const dossiers = dossiersUtilisateur();
  mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'gtk-3.0'), { recursive: true });
  writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-application-prefer-dark-theme=1\n');
  try {
    await avecProgrammeSur(x.display, { dossiers }, async (p) => {
      await p.attendre(peinte('main'));
      await pageDessinee(p);
      await modeApplique(p, 'clair');
      await p.eval('main', 'qbMode.choisir("systeme"); return 1');
      await modeApplique(p, 'sombre');
      assert.equal(await p.eval('main', 'return document.getElementById("b-mode").title'),
        'Thème comme le système — cliquer pour changer');
      const g = await p.geometrie('main');
      couleurProche(photographier('systeme-sombre'), [g.x + 4, g.y + 300], '#0f1012');
    });
  } finally {
    dossiers.effacer();
  }
});

// A private session bus and the settings portal's stand-in on it, answering
// `preference` at first; `annoncer(n)` changes it.
async function portailFactice(preference) {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const adresse = await new Promise((ok) => createInterface({ input: bus.stdout }).once('line', (l) => ok(l.trim())));
  const portail = spawn('/usr/bin/python3', [join(RACINE, 'tests', 'hote', 'portail-factice.py'), String(preference)], {
    stdio: ['pipe', 'pipe', 'inherit'], env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: adresse },
  });
  const lignes = [];
  const attentes = [];
  createInterface({ input: portail.stdout }).on('line', (l) => {
    lignes.push(l);
    for (const a of attentes.splice(0)) a();
  });
  const attendre = async (l) => { while (!lignes.includes(l)) await new Promise((ok) => attentes.push(ok)); };
  await attendre('pret');
  return {
    adresse,
    async annoncer(n) {
      portail.stdin.write(`${n}\n`);
      await attendre(`annonce ${n}`);
    },
    arreter() {
      portail.kill();
      bus.kill();
    },
  };
}

test('« comme le système » suit la préférence que le bureau publie par son portail, et ses changements', async () => {
  const portail = await portailFactice(1);
  try {
    await avecProgrammeSur(x.display, { env: { DBUS_SESSION_BUS_ADDRESS: portail.adresse } }, async (p) => {
      await p.attendre(peinte('main'));
      await pageDessinee(p);
      await p.eval('main', 'qbMode.choisir("systeme"); return 1');
      await modeApplique(p, 'sombre');
      // the desktop turns light, then has no preference (GTK's own, light here), then dark again
      for (const [preference, mode] of [[2, 'clair'], [0, 'clair'], [1, 'sombre']]) {
        await portail.annoncer(preference);
        await modeApplique(p, mode);
      }
      // a page whose choice is light stays light
      await p.eval('main', 'qbMode.choisir("clair"); return 1');
      await modeApplique(p, 'clair');
    });
  } finally {
    portail.arreter();
  }
});

test('« Accueil » une fois la fenêtre fermée : une seule nouvelle fenêtre d\'accueil, ramenée ensuite', async () => {
  await avecProgrammeSur(x.display, {}, async (p) => {
    await p.attendre(peinte('main'));
    assert.deepEqual(await p.invoquer('main', 'montrer_accueil'), { valeur: null });
    assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jmix' }), { valeur: null });
    await p.attendre((e) => e.chargee && e.chargee.fenetre === 'qb-0');
    const fermee = p.suivant((e) => e.fenetre_fermee === 'main');
    p.envoyer({ fermeture: 'main' });
    await fermee;
    assert.deepEqual(await p.invoquer('qb-0', 'montrer_accueil'), { valeur: null });
    const { fenetre_creee: accueil } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.page === 'accueil.html'
      && e.fenetre_creee.label !== 'main');
    assert.equal(accueil.label, 'qb-1');
    await p.attendre(peinte('qb-1'));
    const avant = p.fenetresCreees().length;
    assert.deepEqual(await p.invoquer('qb-0', 'montrer_accueil'), { valeur: null });
    assert.deepEqual(await p.invoquer('qb-0', 'montrer_accueil'), { valeur: null });
    assert.equal(p.fenetresCreees().length, avant);
    const g = await p.geometrie('qb-1');
    assert.deepEqual([g.largeur, g.hauteur, g.titre], [560, 690, 'Quillamberton']);
    await pageDessinee(p, 'qb-1');
  });
});
