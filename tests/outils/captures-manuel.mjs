// The manual's pictures. The windows are screenshots of the real program
// under Xvfb, one program per interface language: each editor on its
// example (the QMatch one with its eight Configure tabs, its Insert menu
// open and its link form), the QSpeak settings, the unit window on the
// example unit (its settings, and the question asked when its pages
// exist already), then the home window with those files in its recent
// list. The examples lie where a teacher keeps such files,
// ~/Documents/exemples, in a home folder of a neutral name (MAISON): the
// program runs in a mount namespace of its own (unshare) where the
// temporary user folder is seen there, so that no picture shows a
// temporary path (the status bars, the unit's folder, the pages that
// exist). The student pages are the examples' pages in Chromium,
// partly played, the unit's index and one of its pages, and the quiz in
// each page look. PNG files optimised without loss by optipng. Run on
// demand, its output is committed:
//   node tests/outils/captures-manuel.mjs [code...] [--sans-pages]
// (no code: the seven languages, two at a time; the student pages are made
// with French, or alone when only they are asked: `eleves`), then
// `npm run build` lays them into the embedded table.
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, writeFileSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  RACINE, CONTROLE, demarrerXvfb, dossiersUtilisateur, gestionnaireFactice, Programme, capture, attendreQue, peinte, accueilEnLangue,
} from '../hote/outils-hote.mjs';
import { LANGUES_MANUEL } from '../../manuel/source/gabarit.mjs';
import { TYPES, typeDuFichier, integrerPlayer } from '../../moteur/registre.mjs';
import { LOOKS } from '../../moteur/habillages.mjs';
import { lancerMoteur } from './moteurs.mjs';
import { servir } from './navigateur.mjs';
import { EXEMPLES_ELEVE, DOSSIER_EXEMPLES, pagesExemples, fichierPage } from './eleve-exemples.mjs';

const MANUEL = join(RACINE, 'manuel');
const TAILLE_MAX = 300 * 1024;
const parametres = process.argv.slice(2);
const sansPages = parametres.includes('--sans-pages');
const choisis = parametres.filter((a) => !a.startsWith('--'));
const langues = choisis.length ? choisis.filter((c) => c !== 'eleves') : LANGUES_MANUEL;
const avecPages = !sansPages && (!choisis.length || choisis.includes('fr') || choisis.includes('eleves'));

const dossierCaptures = (code) => join(MANUEL, code === 'fr' ? 'images' : `images-${code}`);
const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

function optimiser(chemin) {
  const r = spawnSync('optipng', ['-quiet', '-o2', '-strip', 'all', chemin], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`optipng : ${r.stderr}`);
  if (statSync(chemin).size > TAILLE_MAX) throw new Error(`${chemin} : plus de 300 Ko`);
  console.log(chemin.slice(MANUEL.length + 1), statSync(chemin).size);
}

// ------------------------------------------------------------ the program

// A rectangle of the screen (the window's own, or a part of it) cut out of
// a screenshot of the whole screen.
async function captureFenetre(p, display, label, chemin, partie = null) {
  const g = await p.geometrie(label);
  const r = partie ? { x: g.x + partie.x, y: g.y + partie.y, largeur: partie.largeur, hauteur: partie.hauteur } : g;
  const ecran = join(tmpdir(), `qb-ecran-${process.pid}-${display.slice(1)}.png`);
  capture(display, ecran);
  const d = spawnSync('convert', [ecran, '-crop', `${r.largeur}x${r.hauteur}+${r.x}+${r.y}`, '+repage', chemin]);
  rmSync(ecran, { force: true });
  if (d.status !== 0) throw new Error(`découpe impossible : ${d.stderr}`);
  optimiser(chemin);
}

// Lets a page settle: two frames drawn, its fonts and pictures loaded, and
// the caret and the pointer's hover out of the way.
const calme = (p, label) => attendreQue(() => p.eval(label, `return (document.fonts ? document.fonts.ready : Promise.resolve())
  .then(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(document.readyState
    + ([...document.images].every((i) => i.complete) ? '' : ' images'))))))`).catch(() => null),
(v) => v === 'complete', 'page prête');

// The rectangle of an element of a window's page, in the page's pixels (a
// margin around it).
const rectangle = (p, label, selecteur, marge = 8) => p.eval(label, `const e = document.querySelector(${JSON.stringify(selecteur)});
  e.scrollIntoView({ block: 'nearest' });
  const r = e.getBoundingClientRect(), m = ${marge};
  const x = Math.max(0, Math.floor(r.left - m)), y = Math.max(0, Math.floor(r.top - m));
  return { x, y, largeur: Math.min(innerWidth - x, Math.ceil(r.width + 2 * m)), hauteur: Math.min(innerHeight - y, Math.ceil(r.height + 2 * m)) }`);

// A file opened as the teacher does: the home window's "Ouvrir" button, the
// file chosen in the chooser; answers the label of the window that opens.
async function ouvrirFichier(p, chemin) {
  const ouvert = p.suivant((e) => e.dialogue_ouvert);
  const creee = p.suivant((e) => e.fenetre_creee);
  await p.eval('main', 'document.getElementById("b-ouvrir").click(); return 1');
  await ouvert;
  p.envoyer({ fichiers: [chemin] });
  const { fenetre_creee: f } = await creee;
  await p.attendre(peinte(f.label));
  if (f.page === 'editeur-kozt.html') {
    await attendreQue(() => p.eval(f.label, 'return window.qbSonde ? window.qbSonde.pret.then(() => true) : false').catch(() => false),
      Boolean, 'unité prête');
    // (each exercise's information is read after the unit is shown)
    await attendreQue(() => p.eval(f.label, 'return [...document.querySelectorAll("#kzCorps .pastille-type")].map((b) => b.textContent).join()'),
      (v) => v.split(',').length === 3 && !v.includes('…'), 'exercices de l’unité');
  } else {
    // (the page reloads itself on the file it opens: ready once the file is the one shown)
    await attendreQue(() => p.eval(f.label, 'return window.qbSonde ? window.qbSonde.pret.then(() => !!window.qbSonde.chemin) : false').catch(() => false),
      Boolean, 'éditeur prêt');
  }
  await p.eval(f.label, 'document.activeElement?.blur(); scrollTo(0, 0); return 1');
  await calme(p, f.label);
  return f.label;
}

async function fermer(p, label) {
  const fermee = p.suivant((e) => e.fenetre_fermee === label);
  p.envoyer({ fermeture: label });
  await fermee;
}

// The QMatch editor: the Configure dialog on each of its tabs, then the
// Insert menu opened from a pair's field, and its link form.
const ONGLETS = ['config-titresconsignes', 'config-messages', 'config-boutons', 'config-apparence', 'config-minuteur', 'config-autres', 'config-personnalis', 'config-cgi'];
async function configurerEtInserer(p, display, ed, sortie) {
  await p.eval(ed, 'document.getElementById("t-config").click(); return 1');
  await attendreQue(() => p.eval(ed, 'return document.querySelectorAll("#dlg [role=tab]").length'), (n) => n === ONGLETS.length, 'onglets de Configurer');
  for (const [i, nom] of ONGLETS.entries()) {
    await p.eval(ed, `document.getElementById("ong-${i}").click(); document.activeElement?.blur(); return 1`);
    await attendreQue(() => p.eval(ed, `return document.getElementById("ong-${i}").getAttribute("aria-selected")`), (v) => v === 'true', `onglet ${nom}`);
    // (the Appearance tab draws its preview of the page)
    if (nom === 'config-apparence') await pause(600);
    await calme(p, ed);
    await captureFenetre(p, display, ed, join(sortie, `${nom}.png`));
  }
  await p.eval(ed, 'document.getElementById("c-x").click(); return 1');
  await attendreQue(() => p.eval(ed, 'return !document.getElementById("dlg")?.checkVisibility?.()'), Boolean, 'Configurer fermé');

  // the first pair's right item selected, the menu opened by its button
  await p.eval(ed, 'const c = document.querySelector("#lignes tr:nth-child(1) [data-c=d]"); c.focus(); c.setSelectionRange(0, c.value.length); return 1');
  await p.eval(ed, '[...document.querySelectorAll("#qb-menu .qb-mb")].find((b) => b.textContent === T("Insérer")).click(); return 1');
  await attendreQue(() => p.eval(ed, 'return document.querySelectorAll("#qb-menu > .qb-m.ouvert").length'), (n) => n === 1, 'menu Insérer');
  await calme(p, ed);
  await captureFenetre(p, display, ed, join(sortie, 'menu-inserer.png'));
  await p.eval(ed, `[...document.querySelectorAll("#qb-menu > .qb-m.ouvert [role=menuitem]")].find((b) => b.textContent.startsWith(T("Lien hypertexte…"))).click(); return 1`);
  await attendreQue(() => p.eval(ed, 'return qbSonde.inserer.formulaireOuvert()'), Boolean, 'formulaire de lien');
  await p.eval(ed, `const u = document.querySelector("#voile2 input[type=text]"); u.focus(); u.value = "https://fr.wikipedia.org/wiki/Rouge"; u.dispatchEvent(new Event("input", { bubbles: true })); return 1`);
  await calme(p, ed);
  await captureFenetre(p, display, ed, join(sortie, 'inserer-lien.png'));
  await p.eval(ed, 'document.getElementById("d2-annul").click(); return 1');
  await attendreQue(() => p.eval(ed, 'return qbSonde.inserer.formulaireOuvert()'), (o) => !o, 'formulaire fermé');
}

// The editors, each on its example: the file, the picture, what else it shows.
const EDITEURS = [
  ['couleurs.jmt', 'qmatch-editeur', configurerEtInserer],
  ['animaux.jqz', 'qquiz-editeur'],
  ['maison.jcl', 'qcloze-editeur'],
  ['phrase.jmx', 'qmix-editeur'],
  ['mots-croises.jcw', 'qcross-editeur'],
  ['pomme-de-terre.jmt', 'qmm-editeur'],
  ['repeter.jsk', 'qspeak-editeur', async (p, display, ed, sortie) => {
    await captureFenetre(p, display, ed, join(sortie, 'qspeak-reglages.png'), await rectangle(p, ed, 'fieldset'));
  }],
];

// The unit window on the example unit: the window, its settings, then its
// pages created and created again: the question about the pages that exist.
async function unite(p, display, dossier, sortie) {
  const k = await ouvrirFichier(p, join(dossier, 'unite-exemple.qbu'));
  await captureFenetre(p, display, k, join(sortie, 'kozt-ecran.png'));
  await p.eval(k, '[...document.querySelectorAll("h2")].find((h) => h.nextElementSibling?.classList.contains("grille-reglages")).scrollIntoView({ block: "start" }); return 1');
  await calme(p, k);
  await captureFenetre(p, display, k, join(sortie, 'kozt-reglages.png'));
  await p.eval(k, 'scrollTo(0, 0); document.getElementById("b-creer").click(); return 1');
  await attendreQue(() => p.eval(k, 'return document.querySelector("#messages .message")?.textContent ?? ""'), (m) => m !== '', 'unité créée');
  await p.eval(k, 'document.getElementById("b-creer").click(); return 1');
  await attendreQue(() => p.eval(k, 'return !document.getElementById("voile-kozt").hidden'), Boolean, 'question des pages existantes');
  await p.eval(k, 'document.activeElement?.blur(); return 1');
  await calme(p, k);
  await captureFenetre(p, display, k, join(sortie, 'kozt-pages-existantes.png'));
  await p.eval(k, 'document.getElementById("ec-annuler").click(); return 1');
  await fermer(p, k);
}

// The home folder the program sees: the temporary user folder, bound there
// in the program's own mount namespace (over an empty /home).
const MAISON = '/home/enseignant';
const MONTER = 'mount -t tmpfs -o mode=755 tmpfs /home && mkdir -p "$2" && mount --bind "$1" "$2" && exec "$3"';

/** The program on `dossiers`, seeing their base folder as MAISON. */
function lancerChezEnseignant(display, dossiers) {
  const vu = (c) => join(MAISON, c.slice(dossiers.base.length));
  const env = Object.fromEntries(['XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'TMPDIR'].map((k) => [k, vu(dossiers[k])]));
  // (root makes the namespace itself; anyone else through a user namespace)
  const args = [...(process.getuid() === 0 ? [] : ['--map-root-user']), '--mount', '--propagation', 'private', '--',
    'sh', '-c', MONTER, 'sh', dossiers.base, MAISON, CONTROLE];
  return Programme.lancer({ display, dossiers, binaire: 'unshare', args, env: { ...env, HOME: MAISON } });
}

async function capturesDe(display, code) {
  const sortie = dossierCaptures(code);
  mkdirSync(sortie, { recursive: true });
  const dossiers = dossiersUtilisateur();
  // the desktop's browser: a stand-in that only writes down what it is given
  gestionnaireFactice(dossiers, ['text/html', 'application/xhtml+xml']);
  cpSync(DOSSIER_EXEMPLES, join(dossiers.base, 'Documents', 'exemples'), { recursive: true });
  // (where the program sees them)
  const exemples = join(MAISON, 'Documents', 'exemples');
  mkdirSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton'), { recursive: true });
  writeFileSync(join(dossiers.XDG_CONFIG_HOME, 'Quillamberton', 'langue.txt'), code);
  const p = lancerChezEnseignant(display, dossiers);
  try {
    await p.attendre(peinte('main'));
    // the home window in the language chosen there (the pages keep it)
    await accueilEnLangue(p, code, '!!document.getElementById("b-ouvrir")');
    for (const [fichier, nom, ensuite] of EDITEURS) {
      const ed = await ouvrirFichier(p, join(exemples, fichier));
      await captureFenetre(p, display, ed, join(sortie, `${nom}.png`));
      if (ensuite) await ensuite(p, display, ed, sortie);
      await fermer(p, ed);
    }
    await unite(p, display, exemples, sortie);
    // the home window as a teacher finds it once at work: the files just
    // opened in its recent list (read again as the page loads)
    await accueilEnLangue(p, code, `document.querySelectorAll("#liste-fichiers-recents .fichier-recent").length > ${EDITEURS.length}`);
    await p.eval('main', 'document.activeElement?.blur(); return 1');
    await calme(p, 'main');
    await captureFenetre(p, display, 'main', join(sortie, 'accueil.png'));
  } finally {
    await p.arreter();
    dossiers.effacer();
  }
}

// ------------------------------------------------------------ student pages

// The student pages shared by every language: picture, row of the examples,
// window width and height, played in part.
const PAGES = [
  ['page-qmatch-glisser', 'couleurs.jmt|glisser', 900, 640, true],
  ['page-qmatch-liste', 'couleurs.jmt', 900, 560, true],
  ['page-jmh', 'capitales.jmt', 900, 560, true],
  ['page-jms', 'categories.jmt', 900, 640, true],
  ['page-jmsv', 'categories.jmt|jmsv', 900, 820, true],
  ['page-jmem', 'memoire.jmt', 900, 640, true],
  ['page-cartes', 'cartes.jmt', 900, 700, false],
  ['page-qmm', 'pomme-de-terre.jmt', 900, 760, true],
  ['page-qquiz', 'animaux.jqz', 900, 900, true],
  ['page-qcloze', 'maison.jcl', 900, 520, true],
  ['page-fia', 'chasse-aux-erreurs.jcl', 900, 520, true],
  ['page-fib', 'chasse-aux-erreurs.jcl|fib', 900, 520, true],
  ['page-jcdd', 'listes-deroulantes.jcl', 900, 520, true],
  ['page-choix', 'choix-dans-le-texte.jcl', 900, 520, true],
  ['page-jgloss', 'glossaire.jcl', 900, 520, true],
  ['page-dictee', 'dictee.jcl', 900, 560, true],
  ['page-qmix', 'phrase.jmx', 900, 520, true],
  ['page-lignes', 'dialogue.jmx', 900, 720, true],
  ['page-qcross', 'mots-croises.jcw', 900, 780, true],
  ['page-motsmeles', 'mots-meles.jcw', 900, 720, true],
  ['kozt-sommaire', 'unite/index.htm', 700, 620, false],
  ['kozt-exercice', 'unite/capitales.htm', 700, 620, false],
];

// The page looks shown in the manual, by the key of the look in the engine.
const STYLES = [
  ['style-tuiles', 'tuiles'], ['style-quillamberton', 'quillamberton'], ['style-ludique', 'ludique'], ['style-sobre', 'sobre'],
  ['style-cartes', 'cartes'], ['style-quiz-couleurs', 'quiz-couleurs'], ['style-classique', 'classique'], ['style-ludique-sombre', 'ludique', true],
];

// The page at rest: at its top, its transitions over (a card turned is
// caught face up), two frames drawn. (The focus stays where the student
// left it: a glossary word's explanation shows while it has it.)
async function poser(o) {
  await o.evaluer(() => { scrollTo(0, 0); });
  await o.attendre(() => document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getComputedTiming().iterations === Infinity));
  await o.evaluer(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok(true)))));
}

async function pagesEleves() {
  const sortie = join(MANUEL, 'images');
  mkdirSync(sortie, { recursive: true });
  const pages = await pagesExemples({ sonde: true });
  // the quiz in each look, beside the other pages
  const quiz = readFileSync(join(DOSSIER_EXEMPLES, 'animaux.jqz'));
  for (const [, cle] of STYLES) {
    if (!Object.hasOwn(LOOKS, cle)) throw new Error(`pas d’habillage ${cle}`);
    const m = TYPES[typeDuFichier('animaux.jqz', quiz)].lire(quiz);
    m.g['page-look'] = cle;
    writeFileSync(join(pages.dossier, `style-${cle}.htm`), integrerPlayer(TYPES.jquiz.genererHtm(m)));
  }
  const serveur = await servir({ '/': pages.dossier });
  const moteur = await lancerMoteur('chromium');
  const adresse = (f) => serveur.url + f.split('/').map(encodeURIComponent).join('/');
  try {
    for (const [nom, ligne, largeur, hauteur, jouer] of PAGES) {
      const o = await moteur.onglet({ largeur, hauteur });
      try {
        await o.aller(adresse(fichierPage(ligne)));
        await EXEMPLES_ELEVE[ligne].pret(o);
        if (jouer && EXEMPLES_ELEVE[ligne].partiel) await EXEMPLES_ELEVE[ligne].partiel(o);
        await poser(o);
        const erreurs = (await o.erreurs()).filter((e) => e !== 'pas de sonde dans la page');
        if (erreurs.length) throw new Error(`${nom} : ${erreurs.join(' ; ')}`);
        await o.capture(join(sortie, `${nom}.png`));
        optimiser(join(sortie, `${nom}.png`));
      } finally {
        await o.fermer();
      }
    }
    for (const [nom, cle, sombre] of STYLES) {
      const o = await moteur.onglet({ largeur: 900, hauteur: 640, sombre });
      try {
        await o.aller(adresse(`style-${cle}.htm`));
        await EXEMPLES_ELEVE['animaux.jqz'].pret(o);
        await EXEMPLES_ELEVE['animaux.jqz'].partiel(o);
        await poser(o);
        await o.capture(join(sortie, `${nom}.png`));
        optimiser(join(sortie, `${nom}.png`));
      } finally {
        await o.fermer();
      }
    }
  } finally {
    await moteur.fermer();
    await serveur.fermer();
    pages.effacer();
  }
}

// Two languages at a time, each on its own X server (the machine is shared).
async function parLangue(code) {
  const x = await demarrerXvfb();
  try {
    await capturesDe(x.display, code);
  } finally {
    x.arreter();
  }
}
const file = [...langues];
await Promise.all([0, 1].map(async () => {
  while (file.length) await parLangue(file.shift());
}));
if (avecPages) await pagesEleves();
