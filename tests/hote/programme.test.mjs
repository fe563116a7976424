// The real program under Xvfb with its command router: the close protocol,
// the start-up file, windows sharing browser storage, message boxes,
// clipboard and opening addresses with the desktop's handler, and what the
// error log keeps of a death.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync, existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  programmesSousXvfb, dossiersUtilisateur, gestionnaireFactice, attendreQue, descendance, restants, attendreFin,
} from './outils-hote.mjs';
import { modeleDuBuild } from '../oral/outils-oral.mjs';

const { avecProgramme } = programmesSousXvfb();

const peinte = (label) => (e) => e.peinte && e.peinte.fenetre === label;

test('fermeture d\'une fenêtre modifiée : la boîte à trois boutons, « Annuler », « Enregistrer », puis « Ne pas enregistrer »', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    assert.deepEqual(await p.invoquer('main', 'titre', { titre: 'Mon quiz — Quillamberton' }), { valeur: null });
    assert.equal((await p.geometrie('main')).titre, 'Mon quiz — Quillamberton');
    assert.deepEqual(await p.invoquer('main', 'etat_modifie', { modifie: true }), { valeur: null });
    await p.eval('main', `window.demandes = []; window.__qbMenu = (canal) => window.demandes.push(canal); return 1;`);

    const question = async () => {
      const ouverte = p.suivant((e) => e.dialogue_ouvert);
      p.envoyer({ fermeture: 'main' });
      const d = (await ouverte).dialogue_ouvert;
      assert.deepEqual(d, {
        genre: 'boite', type: 'information', titre: 'Quillamberton',
        texte: 'L\'exercice a été modifié.\nVoulez-vous enregistrer les modifications avant de fermer ?',
        boutons: ['Enregistrer', 'Ne pas enregistrer', 'Annuler'],
      });
      const etat = await p.etatDialogue();
      assert.deepEqual(etat.boutons, ['Enregistrer', 'Ne pas enregistrer', 'Annuler']);
      assert.equal(etat.defaut, 'Enregistrer');
    };

    await question();
    let fermee = p.suivant((e) => e.dialogue_ferme);
    p.envoyer({ bouton: 'Annuler' });
    await fermee;
    assert.ok(await p.geometrie('main'), 'la fenêtre reste ouverte');

    await question();
    fermee = p.suivant((e) => e.dialogue_ferme);
    p.envoyer({ echap: true }); // Escape: the cancel role
    await fermee;
    assert.ok(await p.geometrie('main'));

    await question();
    p.envoyer({ bouton: 'Enregistrer' });
    // The page is asked to save and close itself; the window stays meanwhile.
    await attendreQue(() => p.eval('main', 'return window.demandes.length'), (n) => n > 0, 'demande de la page');
    assert.deepEqual(await p.eval('main', 'return window.demandes'), ['enregistrer-puis-fermer']);
    assert.ok(await p.geometrie('main'));

    await question();
    p.envoyer({ bouton: 'Ne pas enregistrer' });
    await p.attendre((e) => e.fenetre_fermee === 'main');
    assert.deepEqual(await p.fin, { code: 0, signal: null }); // the last window closed: the process ends
  });
});

test('un fichier nommé en ligne de commande ouvre son éditeur avec __QB_FICHIER', async () => {
  const dossiers = dossiersUtilisateur();
  const d = join(dossiers.base, 'mes exercices');
  mkdirSync(d);
  const chemin = join(d, 'quiz "guillemets" \\ barre.jqz');
  writeFileSync(chemin, '<?xml version="1.0"?><hotpot-jquiz-file></hotpot-jquiz-file>');
  await avecProgramme({ dossiers, args: [chemin] }, async (p) => {
    const { fenetre_creee: f } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.label === 'qb-0');
    assert.equal(f.page, 'editeur-jquiz.html');
    assert.equal(f.titre, 'Quillamberton');
    assert.deepEqual([f.largeur, f.hauteur], [1200, 760]);
    assert.ok(f.scripts.includes(`window.__QB_FICHIER = ${JSON.stringify(chemin)};`));
    // The editor reloads itself once with the file in its address; only once
    // that load is done may the test navigate, or the two navigations race.
    const avecF = `?f=${encodeURIComponent(chemin)}`;
    await p.attendre((e) => e.chargee && e.chargee.fenetre === 'qb-0' && e.chargee.adresse.endsWith(avecF));
    assert.equal(await p.eval('qb-0', 'return window.__QB_FICHIER'), chemin);
    assert.equal(await p.eval('main', 'return typeof window.__QB_FICHIER'), 'undefined');
    // The init scripts run again on every load of the window.
    const rechargee = p.suivant((e) => e.chargee && e.chargee.fenetre === 'qb-0' && /\?f=1$/.test(e.chargee.adresse));
    await p.eval('qb-0', `location.href = location.pathname + '?f=1'; return 1;`);
    assert.match((await rechargee).chargee.adresse, /\?f=1$/);
    assert.equal(await p.eval('qb-0', 'return window.__QB_FICHIER'), chemin);
    const g = await p.geometrie('qb-0');
    assert.deepEqual([g.largeur, g.hauteur], [1200, 760]);
    assert.equal(g.agrandissable, true); // only the home window gives up maximize
    // The file joined the allow-list: the editor may read it.
    const lu = await p.invoquer('qb-0', 'lire_base64', { chemin });
    assert.equal(Buffer.from(lu.valeur, 'base64').toString(), readFileSync(chemin, 'utf8'));
  });
  dossiers.effacer();
});

test('le stockage du navigateur et son événement sont partagés entre fenêtres ; fermer_fenetre ferme sans question', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    await p.eval('main', `localStorage.setItem('qb-mode', 'sombre');
      window.changements = []; addEventListener('storage', (e) => window.changements.push([e.key, e.newValue])); return 1;`);
    assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jquiz' }), { valeur: null });
    await p.attendre((e) => e.chargee && e.chargee.fenetre === 'qb-0');
    assert.equal(await p.eval('qb-0', `return localStorage.getItem('qb-mode')`), 'sombre');
    await p.eval('qb-0', `localStorage.setItem('qb-langue', 'de'); return 1;`);
    const changements = await attendreQue(() => p.eval('main', 'return window.changements'), (c) => c.length > 0, 'changements');
    assert.deepEqual(changements, [['qb-langue', 'de']]);

    // A second editor gets the next label; the modified one closes at its own request.
    assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jmatch' }), { valeur: null });
    await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.label === 'qb-1');
    await p.invoquer('qb-0', 'etat_modifie', { modifie: true });
    const fermee = p.suivant((e) => e.fenetre_fermee);
    await p.invoquer('qb-0', 'fermer_fenetre', null).catch(() => {}); // the page goes away with its window
    assert.equal((await fermee).fenetre_fermee, 'qb-0');
    assert.equal(p.evenements.some((e) => e.dialogue_ouvert), false);
    assert.deepEqual((await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'inconnu' })), { erreur: 'type inconnu : inconnu', genre: 'string' });
    assert.ok(await p.geometrie('main'));
    assert.ok(await p.geometrie('qb-1'));
  });
});

test('info et confirmer montrent des boîtes natives et répondent à la page', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    const cas = [
      { commande: 'confirmer', args: { texte: 'Continuer ?', opts: { defautOui: true } }, boutons: ['Oui', 'Non'], action: { bouton: 'Oui' }, valeur: true },
      { commande: 'confirmer', args: { texte: 'Continuer ?', opts: { defautOui: true } }, boutons: ['Oui', 'Non'], action: { echap: true }, valeur: false },
      { commande: 'confirmer', args: { texte: 'Continuer ?', opts: null }, boutons: ['Non', 'Oui', 'Annuler'], action: { entree: true }, valeur: false },
      { commande: 'confirmer', args: { texte: 'Continuer ?', opts: { titre: '' } }, boutons: ['Non', 'Oui', 'Annuler'], action: { bouton: 'Oui' }, valeur: true, titre: '' },
      { commande: 'info', args: { texte: 'Enregistré.\nDeux lignes <b>sans balises</b>' }, boutons: [], action: { entree: true }, valeur: null },
    ];
    for (const c of cas) {
      const ouverte = p.suivant((e) => e.dialogue_ouvert);
      const reponse = p.invoquer('main', c.commande, c.args);
      const d = (await ouverte).dialogue_ouvert;
      assert.equal(d.texte, c.args.texte);
      assert.deepEqual(d.boutons, c.boutons);
      assert.equal(d.titre, c.titre ?? 'Quillamberton');
      if (c.boutons.length) assert.equal((await p.etatDialogue()).defaut, c.boutons[0]);
      p.envoyer(c.action);
      assert.deepEqual(await reponse, { valeur: c.valeur }, JSON.stringify(c));
    }
  });
});

test('presse-papiers : le texte est lu ; vide, une erreur en clair', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    const vide = await p.invoquer('main', 'lire_presse_papiers', null);
    assert.equal(vide.genre, 'string');
    assert.match(vide.erreur, /presse-papiers/);
    const ecrit = p.suivant((e) => e.presse_papiers_ecrit);
    p.envoyer({ ecrire_presse_papiers: 'Ligne 1\nLigne « 2 »' });
    await ecrit;
    assert.deepEqual(await p.invoquer('main', 'lire_presse_papiers', null), { valeur: 'Ligne 1\nLigne « 2 »' });
  });
});

test('ouvrir_url passe l\'adresse telle quelle au gestionnaire du bureau, sans interpréteur de commandes', async () => {
  const dossiers = dossiersUtilisateur();
  // A fake default browser that writes down the arguments it receives.
  const ouvertures = gestionnaireFactice(dossiers, ['x-scheme-handler/http', 'x-scheme-handler/https']);
  const piege = join(dossiers.base, 'piege');
  const adresses = [
    'http://localhost:8080/page?a=1&b=2#fin',
    `http://localhost/x;touch\${IFS}${piege};$(touch${'${IFS}'}${piege})\`touch ${piege}\``,
  ];
  await avecProgramme({ dossiers }, async (p) => {
    await p.attendre(peinte('main'));
    for (const url of adresses) assert.deepEqual(await p.invoquer('main', 'ouvrir_url', { url }), { valeur: null }, url);
    assert.deepEqual(await p.invoquer('main', 'ouvrir_url', { url: 'http://example.org/' }), { erreur: 'adresse refusée', genre: 'string' });
    const lignes = await attendreQue(async () => ouvertures(), (l) => l.length >= adresses.length, 'adresses ouvertes');
    assert.deepEqual(lignes.sort(), [...adresses].sort());
    assert.equal(existsSync(piege), false);
    assert.deepEqual(readdirSync(dossiers.base).filter((n) => n.startsWith('piege')), []);
  });
  dossiers.effacer();
});

// A window's page loaded (an expression, for p.eval).
const PAGE_CHARGEE = "new Promise((ok) => document.readyState === 'complete' ? ok() : addEventListener('load', ok, { once: true }))";

// Each file a window's page needs is asked for once, its page loaded: its
// preload links and its parser's look-ahead feed its module scripts and
// stylesheets (asking again would also bring its imports one level at a
// time, each level one more round trip before the page runs). Answers the
// addresses asked for.
async function demandesUniques(p, label, attendus) {
  await p.eval(label, `return ${PAGE_CHARGEE}.then(() => 1)`);
  const adresses = p.evenements.filter((e) => e.ressource && e.ressource.fenetre === label).map((e) => e.ressource.adresse);
  for (const f of attendus) assert.ok(adresses.includes(`qb://app/${f}`), `${label} : ${f} demandé (${adresses.join(', ')})`);
  assert.deepEqual(adresses.filter((a, i) => adresses.indexOf(a) !== i), [], `${label} : fichiers demandés deux fois`);
  return adresses;
}

// Files of the home page that an editor's page uses too: a page in the home
// window's web process finds them in that process's memory cache. The
// stylesheets the pages link are written into them: no window asks for one
// (the editors' scripts still add two sheets of their own).
const COMMUNS_ACCUEIL = ['langue.js', 'mode.js'];
const FEUILLES_LIEES = ['style.css', 'theme.css', 'modern.css', 'editeur.css', 'coque.css', 'flottant.css'];
const sansFeuille = (label, adresses) => assert.deepEqual(FEUILLES_LIEES.filter((f) => adresses.includes(`qb://app/${f}`)), [], `${label} : feuilles de style demandées`);

// The home window once loaded, two frames drawn and the page idle: what
// the host waits for before it may prepare a spare view.
const ACCUEIL_AU_REPOS =
  `return ${PAGE_CHARGEE}` +
  '.then(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))))' +
  '.then(() => new Promise((ok) => (window.requestIdleCallback || setTimeout)(() => ok())))' +
  '.then(() => 1);';

// A first editor opened from the home window alone, which has no spare
// view: the editor opens on a view of its own, in the home window's web
// process.
async function premierEditeur(p) {
  await p.eval('main', ACCUEIL_AU_REPOS);
  assert.equal(await p.reserve(), 'aucune', 'aucune vue prête d\'avance pour la fenêtre d\'accueil seule');
  assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jquiz' }), { valeur: null });
  const { peinte: e } = await p.attendre(peinte('qb-0'));
  // Painted without compositing, as here, a view shown once its page had
  // begun to load held the program's loop for WebKit's half-second wait for
  // its first image, and its page (whose files the loop serves) with it: the
  // commit came 500 ms after the navigation began, against a few ms. A
  // loaded machine slows every commit alike: the home window's own, measured
  // the same way, is the allowance for it (a few tens of ms on a quiet one).
  const { peinte: accueil } = await p.attendre(peinte('main'));
  assert.ok(e.validee < 450 + accueil.validee,
    `page de qb-0 validée ${e.validee.toFixed(0)} ms après le début de sa navigation (accueil : ${accueil.validee.toFixed(0)} ms)`);
}

test('une fenêtre ouverte sur la vue prête d\'avance : ses scripts, son pont, sa politique, rien de la précédente ; la vue prête n\'est pas une fenêtre', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    const cfg = Buffer.from('[reglages]\nessai=1\n').toString('base64');
    assert.deepEqual(await p.invoquer('main', 'cfg_ecrire', { contenuB64: cfg }), { valeur: null });
    await premierEditeur(p);
    sansFeuille('main', await demandesUniques(p, 'main', ['accueil.html', 'accueil.js', ...COMMUNS_ACCUEIL]));
    const deQb0 = await demandesUniques(p, 'qb-0', ['editeur-jquiz.html', 'pont-editeur.js', 'editeur-jquiz.js']);
    sansFeuille('qb-0', deQb0);
    // in the home window's process: what the home page has is not asked for again
    assert.deepEqual(COMMUNS_ACCUEIL.filter((f) => deQb0.includes(`qb://app/${f}`)), [], 'qb-0 : fichiers de l\'accueil demandés de nouveau');
    const ouvrir = async (label) => {
      await attendreQue(() => p.reserve(), (e) => e === 'prete', 'vue prête');
      assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jcloze' }), { valeur: null });
      assert.equal(await p.reserve(), 'aucune'); // taken; the next one waits for a page to load
      const { fenetre_creee: f } = await p.attendre((e) => e.fenetre_creee && e.fenetre_creee.label === label);
      await p.attendre(peinte(label)); // the control scripts of the window run too
      return f;
    };
    const f = await ouvrir('qb-1');
    // on the spare, a process of its own: it asks for every file of its page
    sansFeuille('qb-1', await demandesUniques(p, 'qb-1', ['editeur-jcloze.html', 'pont-editeur.js', 'editeur-jcloze.js', ...COMMUNS_ACCUEIL]));
    // the user's settings, the language of langue.txt (written by the home window as it started),
    // and whether the program carries the speech recogniser (as it was built)
    assert.deepEqual(f.scripts, [`window.__QB_CFG_B64 = "${cfg}";`, 'window.__QB_LANGUE_NATIVE = "fr";',
      `window.__QB_RECONNAISSANCE = ${modeleDuBuild() !== null};`]);
    assert.equal(await p.eval('qb-1', 'return window.__QB_CFG_B64'), cfg);
    assert.deepEqual(await p.invoquer('qb-1', 'titre', { titre: 'Prête' }), { valeur: null });
    assert.equal((await p.geometrie('qb-1')).titre, 'Prête');
    assert.deepEqual([(await p.geometrie('qb-1')).largeur, (await p.geometrie('qb-1')).hauteur], [f.largeur, f.hauteur]);
    const refus = p.suivant((e) => e.navigation_refusee);
    await p.eval('qb-1', `location.href = 'https://example.org/'; return 1;`);
    assert.deepEqual((await refus).navigation_refusee, { fenetre: 'qb-1', adresse: 'https://example.org/' });
    // The spare's empty start page is never gone back to.
    const retour = p.suivant((e) => e.navigation_refusee);
    await p.eval('qb-1', `history.back(); return 1;`);
    assert.deepEqual((await retour).navigation_refusee, { fenetre: 'qb-1', adresse: 'about:blank' });
    assert.equal(await p.eval('qb-1', 'return location.href'), 'qb://app/editeur-jcloze.html');
    await p.eval('qb-1', `window.trace = 1; sessionStorage.setItem('trace', '1'); return 1;`);
    // The next spare is prepared once this window's page has settled (loaded,
    // drawn, idle): closed before that, it would leave none, and a crowded
    // machine can get here first.
    await attendreQue(() => p.reserve(), (e) => e === 'prete', 'vue prête après qb-1');
    const fermee = p.suivant((e) => e.fenetre_fermee === 'qb-1');
    await p.invoquer('qb-1', 'fermer_fenetre', null).catch(() => {});
    await fermee;

    // The next window starts clean on a spare of its own.
    await ouvrir('qb-2');
    assert.deepEqual(await p.eval('qb-2', `return [typeof window.trace, sessionStorage.length]`), ['undefined', 0]);
    // Three windows, as many as were created; the spare ready again is none,
    // and the last real window closing ends the program.
    await attendreQue(() => p.reserve(), (e) => e === 'prete', 'nouvelle vue prête');
    assert.deepEqual(p.fenetresCreees().map((c) => c.label), ['main', 'qb-0', 'qb-1', 'qb-2']);
    assert.equal(p.evenements.filter((e) => e.peinte).every((e) => ['main', 'qb-0', 'qb-1', 'qb-2'].includes(e.peinte.fenetre)), true);
    for (const label of ['qb-0', 'qb-2']) await p.invoquer(label, 'fermer_fenetre', null).catch(() => {});
    p.envoyer({ fermeture: 'main' });
    assert.deepEqual(await p.fin, { code: 0, signal: null });
  });
});

test('une fenêtre demandée pendant que la vue prête d\'avance démarre encore : elle la prend, et rien de sa page vide ne lui parvient', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    await premierEditeur(p);
    // the spare starts once the first editor's page has loaded and the program is idle
    let etat;
    while ((etat = await p.reserve()) === 'aucune');
    assert.equal(etat, 'en_cours', 'la vue prête d\'avance démarrait encore');
    assert.deepEqual(await p.invoquer('main', 'ouvrir_editeur', { typeExo: 'jmatch' }), { valeur: null });
    assert.equal(await p.reserve(), 'aucune', 'prise par la fenêtre');
    await p.attendre(peinte('qb-1'));
    assert.equal(await p.eval('qb-1', 'return location.href'), 'qb://app/editeur-jmatch.html');
    // its bridge answers with this window's token
    assert.deepEqual(await p.invoquer('qb-1', 'titre', { titre: 'Sur la vue en cours' }), { valeur: null });
    assert.equal((await p.geometrie('qb-1')).titre, 'Sur la vue en cours');
    await p.attendre((e) => e.chargee?.fenetre === 'qb-1');
    const deQb1 = p.evenements.filter((e) => (e.peinte ?? e.chargee)?.fenetre === 'qb-1');
    assert.deepEqual(deQb1.map((e) => (e.peinte ? 'peinte' : e.chargee.adresse)).sort(), ['peinte', 'qb://app/editeur-jmatch.html']);
    // and one more spare is made ready for the next window
    await attendreQue(() => p.reserve(), (e) => e === 'prete', 'nouvelle vue prête');
  });
});

// The web processes the program has started (WebKit's, under it), the
// oldest first.
const processusWeb = (racine) => descendance(racine).filter((p) => p.nom.startsWith('WebKitWebProces'))
  .sort((a, b) => a.debut - b.debut).map((p) => p.pid);

test('le premier éditeur dans le processus web de l\'accueil : s\'il s\'arrête, les deux pages reviennent, chacune avec son pont ; à l\'arrêt, plus aucun de ses processus, ses dossiers effacés', async () => {
  const dossiers = dossiersUtilisateur();
  let famille;
  await avecProgramme({ dossiers }, async (p) => {
    await p.attendre(peinte('main'));
    await premierEditeur(p);
    await p.eval('qb-0', 'return window.qbSonde.pret.then(() => 1)');
    // two processes then: the home window's, and the spare's prepared since
    // (a process killed while it starts would take the program down with it)
    await attendreQue(() => p.reserve(), (e) => e === 'prete', 'vue prête');
    const web = processusWeb(p.enfant.pid);
    assert.equal(web.length, 2, 'le premier éditeur n\'a pas de processus à lui');
    const depuis = p.evenements.length;
    process.kill(web[0], 'SIGKILL');
    for (const label of ['main', 'qb-0']) await p.attendre(peinte(label), { depuis });
    await p.eval('qb-0', 'return window.qbSonde.pret.then(() => 1)');
    assert.equal(await p.eval('main', "return document.querySelectorAll('.type').length > 0"), true);
    assert.deepEqual(await p.invoquer('qb-0', 'titre', { titre: 'Revenue' }), { valeur: null });
    assert.equal((await p.geometrie('qb-0')).titre, 'Revenue');
    assert.notEqual((await p.geometrie('main')).titre, 'Revenue');
    famille = descendance(p.enfant.pid).slice(1);
    assert.ok(famille.length >= 3, JSON.stringify(famille)); // two web processes and the network's at least
  });
  // the harness's stop waits for them: nothing writes to the folders it then removes
  assert.deepEqual(restants(famille), []);
  dossiers.effacer();
  assert.equal(existsSync(dossiers.base), false);
});

test('une fin brutale laisse sa trace dans le journal d’erreurs : le message GLib, puis le signal (SIGTRAP d’un message fatal)', async () => {
  const dossiers = dossiersUtilisateur();
  const uid = process.getuid();
  const journal = join(dossiers.TMPDIR, `quillamberton-${uid}`, 'Quillamberton-logs', 'quillamberton-errors.log');
  const lignes = () => (existsSync(journal) ? readFileSync(journal, 'utf8').split('\n').filter(Boolean) : []);
  let famille = [];
  try {
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre(peinte('main'));
      // a critical message: written down, the program goes on
      const ecrit = p.suivant((e) => e.message_glib_ecrit);
      p.envoyer({ message_glib: { domaine: 'Gtk', niveau: 'critique', texte: 'gtk_widget_show: assertion \'GTK_IS_WIDGET (widget)\' failed' } });
      await ecrit;
      assert.match(lignes().at(-1), /^\[\d+s\] \[page:hote\] Gtk-CRITICAL: gtk_widget_show: assertion 'GTK_IS_WIDGET \(widget\)' failed$/);
      assert.equal(await p.eval('main', 'return 1'), 1);
      // a fatal one, as GDK's for an X error: the program ends by SIGTRAP, both said
      famille = descendance(p.enfant.pid).slice(1);
      p.envoyer({ message_glib: { domaine: 'Gdk', niveau: 'erreur', texte: 'The program \'quillamberton\' received an X Window System error.' } });
      assert.deepEqual(await p.fin, { code: null, signal: 'SIGTRAP' });
      assert.match(lignes().at(-2), /\[page:hote\] Gdk-ERROR: The program 'quillamberton' received an X Window System error\.$/);
      assert.match(lignes().at(-1), /^\[\d+s\] \[page:hote\] arrêt du programme: signal 5 \(SIGTRAP\)$/);
    });
  } finally {
    await attendreFin(famille);
    dossiers.effacer();
  }
});
