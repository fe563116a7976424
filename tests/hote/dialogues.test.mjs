// The real program under Xvfb: native message boxes and file dialogs, titles
// far too long for the desktop, and the teachers' build without the test
// channel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import {
  BUILD, programmesSousXvfb, dossiersUtilisateur, envProgramme, attendreQue, accueilEnLangue, ouvrirEditeur, peinte,
} from './outils-hote.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();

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

test('un titre de 20 Mo ne fait pas tomber le programme : fenêtre et boîte le montrent raccourci', async () => {
  await avecProgramme({}, async (p) => {
    await p.attendre((e) => e.peinte);
    const appel = (commande, args) => `return window.__QB_NATIF.invoke(${JSON.stringify(commande)}, ${args})` +
      '.then((valeur) => ({ valeur }), (erreur) => ({ erreur }));';
    // 10 million two-byte characters: 20 MB of UTF-8
    assert.deepEqual(await p.eval('main', appel('titre', "{ titre: 'é'.repeat(10e6) }")), { valeur: null });
    const titre = (await p.geometrie('main')).titre;
    assert.equal(titre, 'é'.repeat(1000) + '\u2026');
    const ouverte = p.suivant((e) => e.dialogue_ouvert);
    const reponse = p.eval('main', appel('confirmer', "{ texte: 'Sûr ?', opts: { titre: 'x'.repeat(20e6), defautOui: true } }"));
    await ouverte;
    assert.equal((await p.etatDialogue()).titre, 'x'.repeat(1000) + '\u2026');
    p.envoyer({ echap: true });
    assert.deepEqual(await reponse, { valeur: false });
    assert.equal((await p.geometrie('main')).titre, titre);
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
    etat = await attendreQue(() => p.etatDialogue(), (e) => e.dossier, 'dossier du sélecteur');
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

// The interface language however it was set: chosen in the home window
// (its page stores it and writes langue.txt), or written in langue.txt
// alone before the first start of a fresh profile (the pages then take it,
// and the home window must not write its own default back over it). The
// chooser's title, buttons and filter, and the overwrite question, speak it.
test('la langue choisie dans l’accueil, ou seule dans langue.txt d’un profil neuf : le sélecteur d’un éditeur et sa question de remplacement la parlent', async () => {
  const FACONS = [
    {
      facon: 'langue.txt seul', code: 'en', fichier: 'en',
      enregistrer: ['Save the exercise', ['_Cancel', '_Save'], 'QQuiz files (*.jqz)'],
      remplacer: ['The file “deja.jqz” already exists.', 'Do you want to replace it?', ['Cancel', 'Replace']],
    },
    {
      facon: 'liste de l’accueil', code: 'de',
      enregistrer: ['Übung speichern', ['_Abbrechen', '_Speichern'], 'QQuiz-Dateien (*.jqz)'],
      remplacer: ['Die Datei „deja.jqz“ existiert bereits.', 'Möchten Sie sie ersetzen?', ['Abbrechen', 'Ersetzen']],
    },
  ];
  for (const c of FACONS) {
    const dossiers = dossiersUtilisateur();
    const donnees = join(dossiers.XDG_CONFIG_HOME, 'Quillamberton');
    if (c.fichier) {
      mkdirSync(donnees, { recursive: true });
      writeFileSync(join(donnees, 'langue.txt'), c.fichier);
    }
    try {
      await avecProgramme({ dossiers }, async (p) => {
        await p.attendre(peinte('main'));
        if (!c.fichier) {
          // as the list does: the choice stored and sent to langue.txt, then the page reloaded
          await p.eval('main', `await QB_LANGUE.choisirLangue(${JSON.stringify(c.code)}); return 1`);
          await accueilEnLangue(p, c.code);
        }
        assert.equal(await p.eval('main', 'return document.documentElement.lang'), c.code, c.facon);
        const ed = await ouvrirEditeur(p, 'jquiz');
        assert.equal(await p.eval(ed, 'return QB_LANGUE.langue()'), c.code, c.facon);
        const d = join(dossiers.base, 'exercices');
        mkdirSync(d);
        writeFileSync(join(d, 'deja.jqz'), 'x');
        const ouvert = p.suivant((e) => e.dialogue_ouvert);
        await p.eval(ed, 'document.getElementById("t-enreg").click(); return 1');
        const { dialogue_ouvert: selecteur } = await ouvert;
        const choix = await p.etatDialogue();
        assert.deepEqual([choix.titre, choix.boutons, selecteur.filtres[0].nom], c.enregistrer, c.facon);
        const confirmation = p.suivant((e) => e.dialogue_ouvert && e.dialogue_ouvert.genre === 'confirmation');
        p.envoyer({ enregistrer: { dossier: d, nom: 'deja.jqz' } });
        await confirmation;
        const q = await p.etatDialogue();
        assert.deepEqual([q.texte, q.texte_secondaire, q.boutons], c.remplacer, c.facon);
        assert.equal(q.defaut, c.remplacer[2][0]);
        let ferme = p.suivant((e) => e.dialogue_ferme);
        p.envoyer({ bouton: c.remplacer[2][0] });
        await ferme;
        ferme = p.suivant((e) => e.dialogue_ferme);
        p.envoyer({ annuler: true });
        await ferme;
        // langue.txt holds the language the pages show
        assert.equal(readFileSync(join(donnees, 'langue.txt'), 'utf8'), c.code, c.facon);
      });
    } finally {
      dossiers.effacer();
    }
  }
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
    env: envProgramme(ecran(), dossiers),
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  const fin = new Promise((ok) => enfant.on('exit', (code) => ok(code)));
  try {
    const chercher = () => spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quillamberton$'], { encoding: 'utf8', env: { ...process.env, DISPLAY: ecran() } }).stdout.trim();
    const fenetres = await attendreQue(async () => chercher(), Boolean, 'fenêtre « Quillamberton »');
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
