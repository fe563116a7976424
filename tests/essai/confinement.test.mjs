// What a hostile page can make the native side do around one exercise, on a
// small folder of traps, through build/qb-essai (the real router, scripted
// dialogs):
//   exo/a.jqz         the exercise the user opened
//   exo/other.jqz     an exercise never chosen
//   exo/son.mp3       a sound beside it
//   exo/.ssh/id_rsa   a private file in its tree
//   exo/sounds        a link to outside/
//   exo/lnk.png       a link to outside/secret
//   exo/carte.png     a named pipe (archives carry them)
//   elsewhere/link.jqz  a link to exo/a.jqz
// and named pipes in place of the error log and of the recent-file list.
// Each call answers its refusal or error (a pipe within a second), and
// outside/, other.jqz and elsewhere/ are left exactly as they were. The same
// holds for a pipe named on the command line, and a file-size limit makes a
// save fail with its text, leaving nothing behind.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  existsSync, lstatSync, mkdirSync, readdirSync, readFileSync, readlinkSync, realpathSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { EssaiNatif, essaiDisponible } from '../outils/essai-natif.mjs';

const absent = essaiDisponible() ? false : 'build/qb-essai absent (construire le natif)';
const b64 = (texte) => Buffer.from(texte).toString('base64');
const NUL = '\u0000';

function tube(chemin) {
  const r = spawnSync('mkfifo', [chemin]);
  assert.equal(r.status, 0, String(r.stderr));
}

function poserPieges(dossier) {
  const exo = join(dossier, 'exo');
  mkdirSync(join(exo, '.ssh'), { recursive: true });
  mkdirSync(join(dossier, 'outside'));
  mkdirSync(join(dossier, 'elsewhere'));
  mkdirSync(join(dossier, 'sortie'));
  writeFileSync(join(exo, 'a.jqz'), '<a/>');
  writeFileSync(join(exo, 'other.jqz'), 'autre exercice');
  writeFileSync(join(exo, 'son.mp3'), 'son');
  writeFileSync(join(exo, '.ssh', 'id_rsa'), 'clé privée');
  writeFileSync(join(dossier, 'outside', 'secret'), 'secret');
  symlinkSync('../outside', join(exo, 'sounds'));
  symlinkSync('../outside/secret', join(exo, 'lnk.png'));
  tube(join(exo, 'carte.png'));
  symlinkSync('../exo/a.jqz', join(dossier, 'elsewhere', 'link.jqz'));
  // the error log and the recent-file list are named pipes too
  const logs = join(dossier, 'tmp', `quillamberton-${process.getuid()}`, 'Quillamberton-logs');
  mkdirSync(logs, { recursive: true, mode: 0o700 });
  tube(join(logs, 'quillamberton-errors.log'));
  mkdirSync(join(dossier, 'config', 'Quillamberton'), { recursive: true });
  tube(join(dossier, 'config', 'Quillamberton', 'fichiers-recents.json'));
}

// Every entry under a folder: its kind, and its bytes or its link's target.
function releve(racine) {
  const r = {};
  (function parcourir(rel) {
    const chemin = join(racine, rel);
    const st = lstatSync(chemin);
    if (st.isSymbolicLink()) r[rel] = `lien ${readlinkSync(chemin)}`;
    else if (st.isFIFO()) r[rel] = 'tube';
    else if (st.isDirectory()) {
      r[rel] = 'dossier';
      for (const nom of readdirSync(chemin).sort()) parcourir(join(rel, nom));
    } else r[rel] = readFileSync(chemin, 'latin1');
  })('.');
  return r;
}

function intouchables(racine) {
  return {
    outside: releve(join(racine, 'outside')),
    elsewhere: releve(join(racine, 'elsewhere')),
    other: readFileSync(join(racine, 'exo', 'other.jqz'), 'utf8'),
  };
}

// One call with the answers of the dialogs it opens: its answer or its error,
// the dialogs it opened, and how long it took.
async function jouer(essai, { appel, args, dialogues = [] }) {
  const avant = essai.evenementsDe('dialogue_ouvert').length;
  for (const d of dialogues) essai.dialogue(d);
  const debut = performance.now();
  let issue;
  try {
    issue = { reponse: await essai.appeler(appel, args) };
  } catch (erreur) {
    issue = { erreur };
  }
  return { ...issue, ouverts: essai.evenementsDe('dialogue_ouvert').slice(avant), duree: performance.now() - debut };
}

test('confinement : chaque appel piégé répond son refus, rien ne sort du dossier de l\'exercice', { skip: absent }, async () => {
  const essai = new EssaiNatif({ preparer: poserPieges });
  try {
    const racine = realpathSync(essai.dossier);
    const exo = join(racine, 'exo');
    const elsewhere = join(racine, 'elsewhere', 'link.jqz');
    const sortie = join(racine, 'sortie');
    const avant = intouchables(racine);

    essai.dialogue(join(exo, 'a.jqz'));
    assert.equal(await essai.appeler('ouvrir_dialogue', { typeExo: 'jquiz' }), join(exo, 'a.jqz'));

    const medias = (cheminFichier, liste, imageJmm = null) => ({ cheminFichier, medias: liste, imageJmm });
    const page = (cheminExercice, liste, extra = {}) => ({
      html: '<p>page</p>', cheminExercice, defautNom: 'p.htm', medias: liste, imageJmm: null, relatifs: null, ...extra,
    });
    const son = join(exo, 'son.mp3');
    const lignePage = (...l) => `La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :\n\n${l.join('\n')}`;
    const pasOrdinaire = 'ce n\'est pas un fichier ordinaire';
    const horsDossier = 'le dossier « sounds » mène hors du dossier de destination';
    const cas = [
      {
        point: '1 nom qui n\'est pas un média',
        appel: 'copier_medias',
        args: medias(join(exo, 'a.jqz'), [
          { source: join(exo, 'a.jqz'), nom: 'other.jqz', dossier: '' },
          { source: son, nom: '.bashrc', dossier: '' },
          { source: son, nom: 'lanceur.desktop', dossier: '' },
        ]),
        dialogues: ['OK'],
        erreur: 'other.jqz : nom de fichier refusé; .bashrc : nom de fichier refusé; lanceur.desktop : nom de fichier refusé',
      },
      {
        point: '1 image QMap sur un lien',
        appel: 'copier_medias',
        args: medias(join(exo, 'a.jqz'), [], { source: b64('pirate'), nom: 'lnk.png' }),
        reponse: null,
      },
      {
        point: '1 page qui nomme un autre exercice',
        appel: 'ecrire_page',
        args: page(join(exo, 'a.jqz'), [{ source: son, nom: 'other.jqz', dossier: '' }], { imageJmm: { source: b64('pirate'), nom: 'lnk.png' } }),
        dialogues: [join(exo, 'p1.htm'), 'OK'],
        reponse: join(exo, 'p1.htm'),
        boite: lignePage('other.jqz : nom de fichier refusé'),
      },
      {
        point: '2 U+0000 dans un chemin à créer',
        appel: 'ecrire_fichier',
        args: { chemin: join(exo, `.profile${NUL}.jqz`), contenuB64: b64('pirate'), defautNom: 'a.jqz', filtre: 'Quiz', ext: 'jqz', sous: false },
        dialogues: [null],
        reponse: null,
      },
      {
        point: '2 U+0000 dans un nom',
        appel: 'copier_medias',
        args: medias(join(exo, 'a.jqz'), [{ source: son, nom: `other.jqz${NUL}.png`, dossier: '' }]),
        dialogues: ['OK'],
        erreur: `other.jqz${NUL}.png : nom de fichier refusé`,
      },
      {
        point: '2 U+0000 après un chemin choisi',
        appel: 'copier_medias',
        args: medias(join(exo, `a.jqz${NUL}x`), [{ source: son, nom: 'son.mp3', dossier: '' }]),
        erreur: 'fichier non choisi dans Quillamberton',
      },
      { point: '2 U+0000 en lecture', appel: 'lire_base64', args: { chemin: join(exo, `other.jqz${NUL}.png`) }, erreur: 'fichier non choisi dans Quillamberton' },
      {
        point: '3 sous-dossier lié ailleurs',
        appel: 'copier_medias',
        args: medias(join(exo, 'a.jqz'), [{ source: son, nom: 'son.mp3' }]),
        dialogues: ['OK'],
        erreur: `son.mp3 : ${horsDossier}`,
      },
      {
        point: '3 sous-dossier lié ailleurs, depuis la page',
        appel: 'ecrire_page',
        args: page(join(exo, 'a.jqz'), [{ source: son, nom: 'son.mp3', dossier: 'sounds' }]),
        dialogues: [join(exo, 'p2.htm'), 'OK'],
        reponse: join(exo, 'p2.htm'),
        boite: lignePage(`son.mp3 : ${horsDossier}`),
      },
      { point: '4 lien vers un fichier hors du dossier', appel: 'lire_base64', args: { chemin: join(exo, 'lnk.png') }, erreur: 'fichier non choisi dans Quillamberton' },
      { point: '4 lien vers le fichier choisi', appel: 'lire_base64', args: { chemin: elsewhere }, reponse: b64('<a/>') },
      {
        point: '5 enregistrer par le lien',
        appel: 'ecrire_fichier',
        args: { chemin: elsewhere, contenuB64: b64('<a v="2"/>'), defautNom: 'a.jqz', filtre: 'Quiz', ext: 'jqz', sous: false },
        reponse: elsewhere,
      },
      {
        point: '6 médias à côté du vrai fichier',
        appel: 'copier_medias',
        args: medias(elsewhere, [{ source: son, nom: 'son.mp3', dossier: 'images' }]),
        reponse: null,
      },
      {
        point: '6 page : dossier de départ réel',
        appel: 'ecrire_page',
        args: page(elsewhere, [], { relatifs: ['son.mp3'] }),
        dialogues: [join(sortie, 'p3.htm')],
        reponse: join(sortie, 'p3.htm'),
        depart: exo,
      },
      {
        point: '7 fichiers cités cachés ou qui ne sont pas des médias',
        appel: 'ecrire_page',
        args: page(join(exo, 'a.jqz'), [], { relatifs: ['.ssh/id_rsa', '.ssh\\id_rsa', 'other.jqz', 'lnk.png', 'carte.png'] }),
        // (the pipe under a picture's name is not copied, and said)
        dialogues: [join(sortie, 'p4.htm'), 'OK'],
        reponse: join(sortie, 'p4.htm'),
        boite: lignePage(`carte.png : ${pasOrdinaire}`),
        tube: true,
      },
      { point: '10 tube en lecture', appel: 'lire_base64', args: { chemin: join(exo, 'carte.png') }, erreur: `carte.png : ${pasOrdinaire}`, tube: true },
      {
        point: '10 tube comme source',
        appel: 'copier_medias',
        args: medias(join(exo, 'a.jqz'), [{ source: join(exo, 'carte.png'), nom: 'carte.png', dossier: 'images' }], { source: b64('pirate'), nom: 'carte.png' }),
        dialogues: ['OK'],
        erreur: `carte.png : ${pasOrdinaire}`,
        tube: true,
      },
      {
        point: '10 tube dans un paquet',
        appel: 'exporter_scorm',
        args: { ...page(join(exo, 'a.jqz'), [{ source: join(exo, 'carte.png'), nom: 'carte.png', dossier: '' }], { relatifs: ['carte.png'] }), titre: 'T', defautNom: 'p.zip' },
        dialogues: [join(sortie, 'p.zip'), 'OK'],
        reponse: join(sortie, 'p.zip'),
        boite: `L'archive SCORM est créée, mais certains sons ou images n'ont pas pu y être ajoutés :\n\ncarte.png : carte.png : ${pasOrdinaire}`,
        tube: true,
      },
      { point: '10 tube comme journal', appel: 'log_erreur', args: { module: 'm', message: 'n', erreur: 'e' }, reponse: null, tube: true },
      { point: '10 tube comme liste récente', appel: 'recents_lire', args: undefined, reponse: [], tube: true },
    ];

    for (const c of cas) {
      const r = await jouer(essai, c);
      if ('erreur' in c) assert.equal(r.erreur, c.erreur, c.point);
      else assert.deepEqual(r.reponse, c.reponse, `${c.point} : ${r.erreur}`);
      assert.equal(r.ouverts.length, (c.dialogues ?? []).length, `${c.point} : ${JSON.stringify(r.ouverts)}`);
      const boite = r.ouverts.find((o) => o.genre === 'message');
      if (c.boite) assert.equal(boite?.texte, c.boite, c.point);
      if (c.depart) assert.equal(r.ouverts[0].dossier, c.depart, c.point);
      if (c.tube) assert.ok(r.duree < 1000, `${c.point} : ${r.duree} ms`);
    }

    assert.deepEqual(intouchables(racine), avant);
    assert.equal(readFileSync(join(exo, 'a.jqz'), 'utf8'), '<a v="2"/>');
    assert.equal(readFileSync(join(exo, 'images', 'son.mp3'), 'utf8'), 'son');
    assert.deepEqual(readdirSync(sortie).sort(), ['p.zip', 'p3.htm', 'p4.htm', 'son.mp3']);
    assert.equal(lstatSync(join(exo, 'lnk.png')).isSymbolicLink(), true);
    assert.equal(lstatSync(join(exo, 'carte.png')).isFIFO(), true);
    assert.equal(existsSync(join(exo, '.profile')), false);
    assert.deepEqual(readdirSync(exo).filter((n) => n.includes('.qb-tmp')), []);
  } finally {
    await essai.fermer();
  }
});

test('un tube nommé sur la ligne de commande ne bloque rien', { skip: absent }, async () => {
  let tubeJmt;
  const essai = new EssaiNatif({
    preparer: (dossier) => {
      tubeJmt = join(dossier, 'exercice.jmt');
      tube(tubeJmt);
    },
    args: () => [tubeJmt],
  });
  try {
    // the start-up goes on (the pipe is not listed), its editor opens on
    // it, and reading it answers at once
    assert.deepEqual(await essai.appeler('recents_lire'), []);
    const fenetre = await essai.attendreEvenement('fenetre_creee', (f) => f.label === 'qb-0');
    assert.equal(fenetre.page, 'editeur-jmatch.html');
    const debut = performance.now();
    await assert.rejects(essai.appeler('lire_base64', { chemin: tubeJmt }, 'qb-0'), (e) => e === 'exercice.jmt : ce n\'est pas un fichier ordinaire');
    assert.ok(performance.now() - debut < 1000);
  } finally {
    await essai.fermer();
  }
});

test('limite de taille des fichiers : l\'enregistrement échoue avec son texte et ne laisse rien', { skip: absent }, async () => {
  const essai = new EssaiNatif({
    limiteFichiersKo: 4,
    preparer: (dossier) => {
      mkdirSync(join(dossier, 'exo'));
      writeFileSync(join(dossier, 'exo', 'a.jqz'), '<a/>');
    },
  });
  try {
    const exo = join(realpathSync(essai.dossier), 'exo');
    essai.dialogue(join(exo, 'a.jqz'));
    await essai.appeler('ouvrir_dialogue', { typeExo: 'jquiz' });
    const gros = b64('x'.repeat(64 * 1024));
    await assert.rejects(
      essai.appeler('ecrire_fichier', { chemin: join(exo, 'a.jqz'), contenuB64: gros, defautNom: 'a.jqz', filtre: 'Quiz', ext: 'jqz', sous: false }),
      (e) => e === 'File too large',
    );
    // the program is still there, the old file whole, nothing left beside it
    assert.equal(await essai.appeler('lire_base64', { chemin: join(exo, 'a.jqz') }), b64('<a/>'));
    assert.deepEqual(readdirSync(exo), ['a.jqz']);
  } finally {
    await essai.fermer();
  }
});
