// The real program under Xvfb: the home window, page serving under the
// policy, the page bridge and its frames, navigation, dialogs, clipboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, existsSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import {
  BUILD, avecProgrammeSur, demarrerXvfb, dossiersUtilisateur, envProgramme, capture, pixel,
} from './outils-hote.mjs';

let x;
before(async () => {
  x = await demarrerXvfb();
});
after(() => x?.arreter());

const avecProgramme = (options, corps) => avecProgrammeSur(x.display, options, corps);

test('sans argument, seule la fenêtre « main » s\'ouvre, centrée, sur sa page servie par la table', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const creees = p.fenetresCreees();
    assert.equal(creees.length, 1);
    assert.deepEqual(
      { label: creees[0].label, page: creees[0].page, titre: creees[0].titre, scripts: creees[0].scripts },
      { label: 'main', page: 'accueil.html', titre: 'Quillamberton', scripts: [] },
    );
    const g = await p.geometrie('main');
    assert.equal(g.titre, 'Quillamberton');
    assert.deepEqual([g.largeur, g.hauteur], [560, 690]);
    assert.deepEqual([g.x, g.y], [(1280 - 560) / 2, (1024 - 690) / 2]);
    const page = await p.eval('main', `
      const r = await fetch(location.href);
      return { adresse: location.href, texte: document.body.innerText, type: r.headers.get('content-type'),
               politique: r.headers.get('content-security-policy') };`);
    assert.equal(page.adresse, 'qb://app/accueil.html');
    assert.match(page.texte, /Quillamberton/);
    assert.match(page.texte, /Version 0\.24\.0 \(bêta\)/);
    assert.match(page.type, /^text\/html/);
    assert.match(page.politique, /^default-src 'self'; /);
    assert.match(page.politique, /script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'( 'sha256-[A-Za-z0-9+/=]+')+/);

    // What the teacher sees: the window on the page's background colour (the
    // light palette's).
    mkdirSync(join(BUILD, 'captures'), { recursive: true });
    const png = capture(x.display, join(BUILD, 'captures', 'accueil.png'));
    assert.equal(pixel(png, g.x + 10, g.y + 10), '#f3f2ef');
    assert.notEqual(pixel(png, 5, 5), '#f3f2ef');
    // Not maximizable, and nothing else opened meanwhile.
    assert.equal(g.maximisee, false);
    assert.equal(g.agrandissable, false);
    assert.equal(p.fenetresCreees().length, 1);
  });
});

test('une adresse inconnue de la table répond 500 en texte simple, sans politique', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const r = await p.eval('main', `
      const r = await fetch('qb://app/Accueil.html');
      return { statut: r.status, type: r.headers.get('content-type'), politique: r.headers.get('content-security-policy'), texte: await r.text() };`);
    assert.deepEqual(r, { statut: 500, type: 'text/plain', politique: null, texte: 'asset not found: Accueil.html' });
  });
});

test('la fenêtre ne quitte jamais les pages du programme', async () => {
  await avecProgramme({}, async (p, dossiers) => {
    await p.attendre((e) => e.peinte && e.peinte.fenetre === 'main');
    const refus = p.suivant((e) => e.navigation_refusee);
    await p.eval('main', `location.href = 'https://example.org/'; return 1;`);
    assert.equal((await refus).navigation_refusee.adresse, 'https://example.org/');
    // Local files and data addresses never load either; no new window opens.
    await p.eval('main', `location.href = 'file:///etc/passwd'; return 1;`);
    await p.eval('main', `location.href = 'data:text/html,x'; return 1;`);
    await p.eval('main', `window.open('qb://app/accueil.html'); window.open('https://example.org/'); return 1;`);
    // Nor does a download write anything.
    await p.eval('main', `for (const href of [URL.createObjectURL(new Blob(['x'])), 'application.js']) {
        const a = document.createElement('a'); a.download = 'fuite.txt'; a.href = href;
        document.body.append(a); a.click();
      } return 1;`);
    await new Promise((ok) => setTimeout(ok, 1500));
    const fuites = spawnSync('find', [dossiers.base, '-name', 'fuite*'], { encoding: 'utf8' }).stdout.trim();
    assert.equal(fuites, '');
    assert.equal(await p.eval('main', 'return location.href'), 'qb://app/accueil.html');
    assert.equal(p.fenetresCreees().length, 1);
  });
});

test('un attribut onclick ne s\'exécute pas sous la politique ; le même gestionnaire posé par script fonctionne', async () => {
  await avecProgramme({ fixtures: true }, async (p) => {
    await p.attendre((e) => e.peinte);
    await p.eval('main', `location.href = 'essai-onclick.html'; return 1;`);
    await p.attendre((e) => e.peinte && e.peinte.adresse.endsWith('essai-onclick.html'));
    const r = await p.eval('main', `
      document.getElementById('attribut').click();
      document.getElementById('script').click();
      document.getElementById('lien').click();
      await new Promise((ok) => setTimeout(ok, 200));
      return { attribut: window.parAttribut ?? null, script: window.parScript ?? null, lien: window.parLien ?? null };`);
    assert.deepEqual(r, { attribut: null, script: true, lien: null });
  });
});

test('un cadre ne peut pas appeler de commande ; le haut de la page le peut', async () => {
  await avecProgramme({ fixtures: true }, async (p) => {
    await p.attendre((e) => e.peinte);
    await p.eval('main', `location.href = 'essai-cadres.html'; return 1;`);
    await p.attendre((e) => e.peinte && e.peinte.adresse.endsWith('essai-cadres.html'));
    const rapports = await p.eval('main', `
      for (let i = 0; i < 100 && window.rapports.length < 2; i++) await new Promise((ok) => setTimeout(ok, 50));
      await new Promise((ok) => setTimeout(ok, 500));
      return window.rapports.sort((a, b) => a.origine.localeCompare(b.origine));`);
    assert.equal(rapports.length, 2);
    const [isole, meme] = rapports; // "null" sorts before "qb://app"
    // (A frame of the program's own origin can call its parent's functions, as
    // any document of one origin can: only the program's files run there.)
    assert.equal(isole.origine, 'null');
    assert.equal(meme.origine, 'qb://app');
    for (const r of rapports) {
      assert.equal(r.globale, 'undefined'); // no bridge of its own
      assert.equal(r.direct, 'refuse : appel refusé'); // the raw handler refuses
      assert.equal(r.jeton, 'refuse : appel refusé'); // and a guessed token
    }
    assert.equal(isole.parent, 'refuse : SecurityError'); // a sandboxed frame cannot reach the page's
    // A preview written into a frame runs no script at all: it inherits the
    // page's policy, so it neither reported nor renamed the window.
    assert.equal(rapports.some((r) => r.origine === 'apercu'), false);
    assert.notEqual((await p.geometrie('main')).titre, 'pirate');
    // The page itself reaches the native side.
    assert.deepEqual(await p.invoquer('main', 'titre', { titre: 'Cadres' }), { valeur: null });
    assert.equal((await p.geometrie('main')).titre, 'Cadres');
    const inconnue = await p.invoquer('main', 'commande_qui_n_existe_pas', {});
    assert.deepEqual(inconnue, { erreur: 'commande introuvable : commande_qui_n_existe_pas', genre: 'string' });
  });
});

test('le stockage du navigateur est gardé d\'une exécution à l\'autre', async () => {
  const dossiers = dossiersUtilisateur();
  try {
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre((e) => e.peinte);
      await p.eval('main', `localStorage.setItem('qb-essai', 'gardé'); return 1;`);
      p.envoyer({ fermeture: 'main' });
      assert.equal((await p.fin).code, 0);
    });
    await avecProgramme({ dossiers }, async (p) => {
      await p.attendre((e) => e.peinte);
      assert.equal(await p.eval('main', `return localStorage.getItem('qb-essai')`), 'gardé');
    });
    assert.ok(existsSync(join(dossiers.XDG_DATA_HOME, 'fr.tessivandorn.quillamberton')));
  } finally {
    dossiers.effacer();
  }
});

test('boîtes de message : libellés dans l\'ordre, le premier par défaut, Échap dans le rôle d\'annulation', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte);
    const cas = [
      { libelles: ['Enregistrer', 'Ne pas enregistrer', 'Annuler'], action: { bouton: 'Ne pas enregistrer' }, attendu: { genre: 'libelle', libelle: 'Ne pas enregistrer' } },
      { libelles: ['Enregistrer', 'Ne pas enregistrer', 'Annuler'], action: { echap: true }, attendu: { genre: 'libelle', libelle: 'Annuler' } },
      { libelles: ['Oui', 'Non'], action: { echap: true }, attendu: { genre: 'libelle', libelle: 'Non' } },
      { libelles: ['Oui', 'Non'], action: { entree: true }, attendu: { genre: 'libelle', libelle: 'Oui' } },
      { libelles: ['Non', 'Oui', 'Annuler'], action: { entree: true }, attendu: { genre: 'libelle', libelle: 'Non' } },
      { libelles: ['Un_souligné', 'Autre'], action: { bouton: 'Un_souligné' }, attendu: { genre: 'libelle', libelle: 'Un_souligné' } },
      { libelles: [], action: { entree: true }, attendu: { genre: 'ok', libelle: '' } },
      { libelles: [], action: { echap: true }, attendu: { genre: 'annuler', libelle: '' } },
    ];
    for (const c of cas) {
      const ouverte = p.suivant((e) => e.dialogue_ouvert);
      p.envoyer({ boite: { titre: 'Quillamberton', texte: 'Une question ?', libelles: c.libelles } });
      await ouverte;
      const etat = await p.etatDialogue();
      assert.equal(etat.titre, 'Quillamberton');
      if (c.libelles.length) {
        assert.deepEqual(etat.boutons, c.libelles);
        assert.equal(etat.defaut, c.libelles[0]);
      }
      const reponse = p.suivant((e) => e.bouton_choisi);
      p.envoyer(c.action);
      assert.deepEqual((await reponse).bouton_choisi, c.attendu, JSON.stringify(c));
    }
  });
});

test('deux boîtes ouvertes à la fois reçoivent chacune leur réponse', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte);
    p.envoyer({ boite: { texte: 'première', libelles: ['A1', 'B1'] } });
    await p.attendre((e) => e.dialogue_ouvert && e.dialogue_ouvert.texte === 'première');
    p.envoyer({ boite: { texte: 'seconde', libelles: ['A2', 'B2'] } });
    await p.attendre((e) => e.dialogue_ouvert && e.dialogue_ouvert.texte === 'seconde');
    const r1 = p.suivant((e) => e.bouton_choisi);
    p.envoyer({ bouton: 'A2' }); // the newest box first
    assert.equal((await r1).bouton_choisi.libelle, 'A2');
    const r2 = p.suivant((e) => e.bouton_choisi);
    p.envoyer({ bouton: 'B1' });
    assert.equal((await r2).bouton_choisi.libelle, 'B1');
  });
});

test('sélecteurs de fichiers : filtres sans casse, nom et dossier proposés, extension ajoutée, remplacement confirmé', async () => {
  await avecProgramme({}, async (p, dossiers) => {
    await p.attendre((e) => e.peinte);
    const d = join(dossiers.base, 'exercices');
    mkdirSync(d);
    writeFileSync(join(d, 'Existant.JQZ'), 'x');
    writeFileSync(join(d, 'deja.jqz'), 'x');
    const filtres = [{ nom: 'Exercice QQuiz', extensions: ['jqz'] }, { nom: 'Tous les fichiers', extensions: ['*'] }];

    // Open: the filter lets any letter case through, and nothing else.
    let ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'ouvrir', titre: 'Ouvrir', filtres, dossier: d } });
    await ouvert;
    let etat = await p.etatDialogue();
    assert.equal(etat.titre, 'Ouvrir');
    assert.deepEqual(etat.filtres, ['Exercice QQuiz', 'Tous les fichiers']);
    for (const [nom, accepte] of [['a.jqz', true], ['B.JQZ', true], ['c.JqZ', true], ['d.jqz.bak', false], ['e.jcl', false]]) {
      const r = p.suivant((e) => e.filtre_accepte);
      p.envoyer({ filtre_accepte: nom });
      assert.equal((await r).filtre_accepte.accepte, accepte, nom);
    }
    let choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ fichiers: [join(d, 'Existant.JQZ')] });
    assert.deepEqual((await choix).fichiers_choisis, [join(d, 'Existant.JQZ')]);

    // Cancel answers nothing.
    ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'ouvrir', filtres } });
    await ouvert;
    choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ annuler: true });
    assert.equal((await choix).fichiers_choisis, null);

    // Save: proposed name and folder; a typed name without extension gets the filter's.
    ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'enregistrer', titre: 'Enregistrer', filtres, nom: 'Mon quiz.jqz', dossier: d } });
    await ouvert;
    // The chooser settles on its folder on the main loop.
    for (let i = 0; i < 50 && !(etat = await p.etatDialogue()).dossier; i++) await new Promise((ok) => setTimeout(ok, 100));
    assert.equal(etat.nom, 'Mon quiz.jqz');
    assert.equal(etat.dossier, d);
    choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ enregistrer: { nom: 'nouveau' } });
    assert.deepEqual((await choix).fichiers_choisis, [join(d, 'nouveau.jqz')]);

    // Save over an existing file: asked first; "Annuler" keeps the chooser open.
    ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'enregistrer', filtres, dossier: d } });
    await ouvert;
    let confirmation = p.suivant((e) => e.dialogue_ouvert && e.dialogue_ouvert.genre === 'confirmation');
    p.envoyer({ enregistrer: { nom: 'deja' } });
    assert.equal((await confirmation).dialogue_ouvert.chemin, join(d, 'deja.jqz'));
    const ferme = p.suivant((e) => e.dialogue_ferme);
    p.envoyer({ bouton: 'Annuler' });
    await ferme;
    assert.equal(p.evenements.some((e) => 'fichiers_choisis' in e && e.fichiers_choisis?.[0]?.endsWith('deja.jqz')), false);
    confirmation = p.suivant((e) => e.dialogue_ouvert && e.dialogue_ouvert.genre === 'confirmation');
    p.envoyer({ enregistrer: { nom: 'deja.jqz' } });
    await confirmation;
    choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ bouton: 'Remplacer' });
    assert.deepEqual((await choix).fichiers_choisis, [join(d, 'deja.jqz')]);

    // Several files; a folder.
    ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'plusieurs', filtres, dossier: d } });
    await ouvert;
    writeFileSync(join(d, 'autre.jcl'), 'x');
    choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ tout_choisir: true }); // Ctrl+A: every file the filter shows
    assert.deepEqual((await choix).fichiers_choisis.sort(), [join(d, 'Existant.JQZ'), join(d, 'deja.jqz')]);
    ouvert = p.suivant((e) => e.dialogue_ouvert);
    p.envoyer({ dialogue_fichier: { genre: 'dossier', dossier: dossiers.base } });
    await ouvert;
    choix = p.suivant((e) => 'fichiers_choisis' in e);
    p.envoyer({ fichiers: [d] });
    assert.deepEqual((await choix).fichiers_choisis, [d]);
  });
});

test('le programme des enseignants ne contient pas le canal de contrôle', async () => {
  const { spawn } = await import('node:child_process');
  const programme = join(BUILD, 'quillamberton');
  const symboles = spawnSync('nm', ['-C', programme], { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(symboles.status, 0);
  assert.doesNotMatch(symboles.stdout, /canal_controle/);
  assert.match(symboles.stdout, /HoteGtk/);

  // It starts on its home window and ignores orders on its standard input.
  const dossiers = dossiersUtilisateur();
  const enfant = spawn(programme, [], {
    env: envProgramme(x.display, dossiers),
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  const fin = new Promise((ok) => enfant.on('exit', (code) => ok(code)));
  try {
    const chercher = () => spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quillamberton$'], { encoding: 'utf8', env: { ...process.env, DISPLAY: x.display } }).stdout.trim();
    let fenetres = '';
    for (let i = 0; i < 300 && !fenetres; i++) {
      fenetres = chercher();
      if (!fenetres) await new Promise((ok) => setTimeout(ok, 100));
    }
    assert.equal(fenetres.split('\n').filter(Boolean).length, 1);
    enfant.stdin.write(JSON.stringify({ fermeture: 'main' }) + '\n');
    enfant.stdin.end();
    await new Promise((ok) => setTimeout(ok, 1500));
    assert.equal(enfant.exitCode, null);
    assert.equal(chercher().split('\n').filter(Boolean).length, 1);
  } finally {
    enfant.kill('SIGTERM');
    await fin;
    dossiers.effacer();
  }
});
