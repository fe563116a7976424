// The unit window in Chromium, on the native stand-in and the program's
// unit engine: exercises added through the chooser (badges per type,
// duplicates), ordered and removed; options and student messages edited;
// the modified flag, the title and the status; save and open (a .qbu, a
// .jms given at start), the refused save; creating the pages with the
// overwrite question (Annuler, Escape, Remplacer, a new folder); the SCORM
// package; save before closing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { preparer, appelsDe, drapeaux, fichierDe, saisir, attendre } from './commun.mjs';
import { badge } from '../../outils/kozt/editeur/regles.js';
import { EXTENSIONS_UNITE, listeExtensions } from '../../moteur/catalogue.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const EXOS = {
  '/u/verbes.jqz': fichierDe('jquiz', { titre: 'Les verbes' }),
  '/u/textes/lecture.jcl': fichierDe('jcloze', { titre: 'Lecture' }),
  '/u/animaux.jmt': fichierDe('jmatch', { titre: 'Animaux' }),
};
const CHOIX = ['/u/verbes.jqz', '/u/textes/lecture.jcl', '/u/animaux.jmt'];
const texte = (b64) => Buffer.from(b64, 'base64').toString('utf8');
const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;

/** `corps(page)` on the unit window, its start over. */
async function avecKozt(options, corps) {
  return env.avecEditeur({ page: 'editeur-kozt.html', avantPret: true, ...options }, async (page, o) => {
    await page.waitForFunction(() => window.qbSonde?.pret);
    await page.evaluate(() => window.qbSonde.pret);
    try {
      return await corps(page, o);
    } finally {
      assert.deepEqual(o.erreurs, []);
    }
  });
}
const executer = (page, canal) => page.evaluate((c) => window.qbSonde.executer(c), canal);
const lancer = (page, canal) => page.evaluate((c) => { window.qbSonde.executer(c); }, canal);
const repondre = (page, ...r) => page.evaluate((liste) => { window.__qbEssai.dialogues.push(...liste); }, r);
const etat = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.qbSonde.etat())));
const lignes = (page) => page.$$eval('#kzCorps tr', (trs) => trs.map((tr) => {
  const p = tr.querySelector('.pastille-type');
  return {
    badge: [p.textContent, getComputedStyle(p).backgroundColor],
    fichier: tr.querySelector('.fichier').textContent,
    bulle: tr.querySelector('.fichier').title,
    titre: [tr.querySelector('.titre-exo input').value, tr.querySelector('.titre-exo input').placeholder],
    boutons: [...tr.querySelectorAll('.bouton button')].map((b) => b.disabled),
    manquant: tr.classList.contains('manquant'),
  };
}));
const message = (page) => page.$eval('#messages', (z) => {
  const m = z.querySelector('.message');
  return m ? { genre: m.classList[1], titre: m.querySelector('.tete').textContent, liste: [...m.querySelectorAll('li')].map((l) => l.textContent) } : null;
});
const statut = (page) => page.$eval('#etat', (e) => e.textContent);

/** The three exercises added through the chooser, the list drawn with their information. */
async function ajouterTrois(page) {
  await repondre(page, [...CHOIX, '/u/VERBES.jqz']);
  await executer(page, 'ajouter');
}

// The unit window has no preview button: its bar waited for the floating
// bar's last resort (about 4 s) when the shell had completed the header
// before the bar's script ran. On a paused clock moved 1 ms at a time, the
// bar must float without that wait.
test('la barre flottante de la fenêtre d’unité se range dès l’en-tête complet, sans le délai de secours', async () => {
  await env.avecEditeur({ page: 'editeur-kozt.html', avantPret: true, ...HORLOGE_FIGEE }, async (page) => {
    await attendre(page, () => document.querySelector('.barre')?.dataset.flottant === '1');
    assert.equal(await page.evaluate(() => document.body.dataset.entetePrete), '1');
  });
});

test('ajouter, ordonner, retirer : badges par type, doublons ignorés, titre, drapeau, état et dossier', async () => {
  await avecKozt({ natifA: { fichiers: EXOS } }, async (page) => {
    assert.equal(await page.title(), 'The Kozt');
    assert.equal(await statut(page), '0 exercice(s)');
    assert.deepEqual(await page.$eval('#kzTable', (t) => [t.hidden, document.getElementById('kzVide').hidden]), [true, false]);
    // the extensions it names are those of the tools whose exercises may join a unit
    assert.equal(await page.$eval('#kzVide', (e) => e.textContent),
      `Aucun exercice. Cliquez sur « Ajouter des exercices… » pour choisir des fichiers ${listeExtensions(EXTENSIONS_UNITE)}.`);
    assert.ok(!EXTENSIONS_UNITE.includes('jsk') && EXTENSIONS_UNITE.includes('jqz'));
    assert.equal(await page.$eval('#dossier', (e) => e.textContent), 'Le dossier de l’unité sera celui des exercices.');
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt', modifie: false });
    assert.equal(await page.$eval('#statut .enreg', (e) => e.textContent), 'Pas encore enregistré');

    // the chooser answers nothing: nothing changes
    await executer(page, 'ajouter');
    assert.equal((await etat(page)).modifie, false);

    await ajouterTrois(page);
    assert.deepEqual((await etat(page)).M.exercices, CHOIX.map((fichier) => ({ fichier, titre: '' })));
    const l = await lignes(page);
    assert.deepEqual(l.map((x) => x.badge), [
      ['QQuiz', rgb(badge({ type: 'jquiz' }).couleur)], ['QCloze', rgb(badge({ type: 'jcloze' }).couleur)], ['QMatch', rgb(badge({ type: 'jmatch' }).couleur)],
    ]);
    assert.deepEqual(l.map((x) => [x.fichier, x.bulle, x.titre[1]]), [
      ['verbes.jqz', '/u/verbes.jqz', 'Les verbes'], ['lecture.jcl', '/u/textes/lecture.jcl', 'Lecture'], ['animaux.jmt', '/u/animaux.jmt', 'Animaux'],
    ]);
    // ▲ off on the first row, ▼ off on the last, and they look it
    assert.deepEqual(l.map((x) => x.boutons), [[true, false, false], [false, false, false], [false, true, false]]);
    const opacites = await page.$$eval('#kzCorps tr:first-child .bouton button', (bs) => bs.map((b) => Number(getComputedStyle(b).opacity)));
    assert.ok(opacites[0] <= 0.5 && opacites[1] === 1, String(opacites));
    // the "⋯" menu's tip names what the menu holds (no paper worksheet here)
    assert.equal(await page.$eval('#t-plus', (b) => b.title), 'Autres actions : nouveau, enregistrer sous…');
    assert.equal(await statut(page), '3 exercice(s)');
    assert.equal(await page.$eval('#dossier', (e) => e.textContent), 'Dossier de l’unité : /u');
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt *', modifie: true });
    assert.equal(await page.title(), 'The Kozt *');
    assert.equal(await page.$eval('#coque-fichier', (e) => e.textContent), 'sans titre — modifié');

    // the buttons of the rows: down, up, remove; the title field
    await page.click('#kzCorps tr:nth-child(1) .bouton:nth-child(6) button');
    assert.deepEqual((await lignes(page)).map((x) => x.fichier), ['lecture.jcl', 'verbes.jqz', 'animaux.jmt']);
    await page.click('#kzCorps tr:nth-child(3) .bouton:nth-child(5) button');
    assert.deepEqual((await lignes(page)).map((x) => [x.fichier, x.titre[1]]), [['lecture.jcl', 'Lecture'], ['animaux.jmt', 'Animaux'], ['verbes.jqz', 'Les verbes']]);
    await saisir(page, '#kzCorps tr:nth-child(2) .titre-exo input', 'Les animaux');
    await page.click('#kzCorps tr:nth-child(1) .bouton:nth-child(7) button');
    assert.deepEqual((await etat(page)).M.exercices, [{ fichier: '/u/animaux.jmt', titre: 'Les animaux' }, { fichier: '/u/verbes.jqz', titre: '' }]);
    assert.deepEqual((await lignes(page)).map((x) => [x.fichier, x.titre[0], x.badge[0]]), [['animaux.jmt', 'Les animaux', 'QMatch'], ['verbes.jqz', '', 'QQuiz']]);
    assert.equal(await statut(page), '2 exercice(s)');
    // the list's buttons are the program's icons, with their tooltips
    assert.deepEqual(await page.$$eval('#kzCorps tr:first-child .bouton button', (bs) => bs.map((b) => [b.title, !!b.querySelector('svg.ico'), b.textContent])),
      [['Monter', true, ''], ['Descendre', true, ''], ['Retirer de l’unité (le fichier n’est pas supprimé)', true, '']]);
  });
});

test('réglages et messages de l’élève : dépendances, langue choisie, frappe', async () => {
  await avecKozt({ natifA: { fichiers: EXOS } }, async (page) => {
    const actifs = () => page.$$eval('.grille-reglages input, .grille-reglages select', (cs) => cs.filter((c) => !c.disabled).map((c) => c.id).sort());
    const tous = ['o-code', 'o-commencer', 'o-envoi', 'o-essais', 'o-memes', 'o-sommaire', 'o-sommaire-nom', 'o-suivant', 'o-suivi'];
    const note = () => page.$eval('#note-envoi', (e) => e.textContent);
    assert.deepEqual(await actifs(), tous);
    assert.equal(await note(), 'Gardé dans le navigateur de l\'élève : rien n\'est envoyé.');
    await page.check('#o-envoi');
    assert.deepEqual(await actifs(), [...tous, 'o-url'].sort());
    // the note under the tracking follows the e-mail box
    assert.equal(await note(), 'Gardé dans le navigateur de l\'élève ; son bilan est aussi envoyé au script d\'envoi ci-dessous.');
    await page.selectOption('#o-essais', 'un');
    // a short teacher code brings the advice of a longer one; ten signs, or none, do not
    const court = () => page.$eval('#code-court', (e) => (e.hidden ? null : e.textContent));
    assert.equal(await court(), null);
    await page.fill('#o-code', ' 123456789 ');
    assert.equal(await court(), 'Ce code est court : il se retrouve à partir de la page en moins d’une seconde. Prenez-en un d’au moins 10 caractères.');
    await page.fill('#o-code', '  1234567890 ');
    assert.equal(await court(), null);
    await page.fill('#o-code', '   ');
    assert.equal(await court(), null);
    await page.fill('#o-code', '');
    await saisir(page, '#o-code', '  1234 ');
    assert.notEqual(await court(), null);
    // the settings' example address is no value: the field is empty, the
    // placeholder shows the kind of address, and the address typed after a
    // click is the whole address
    assert.deepEqual(await page.$eval('#o-url', (c) => [c.value, c.placeholder]), ['', 'https://…/resultats-par-mail.php']);
    await page.click('#o-url');
    await page.keyboard.type('https://ecole.example/envoi.php');
    // "Aucun suivi": no code, no sending, unlimited attempts
    await page.selectOption('#o-suivi', '');
    assert.deepEqual(await actifs(), ['o-commencer', 'o-memes', 'o-sommaire', 'o-sommaire-nom', 'o-suivant', 'o-suivi']);
    // (a code no page uses needs no advice)
    assert.equal(await court(), null);
    assert.deepEqual(await page.$eval('#o-envoi', (c) => c.checked), false);
    assert.equal(await note(), 'Gardé dans le navigateur de l\'élève : rien n\'est envoyé.');
    assert.equal(await page.$eval('#o-essais', (c) => c.value), 'illimites');
    let { M, modifie } = await etat(page);
    assert.equal(modifie, true);
    assert.deepEqual([M.options.suivi, M.options.envoiNotes, M.options.essais, M.options.codeEnseignant, M.g['formmail-url']],
      ['', false, 'illimites', '  1234 ', 'https://ecole.example/envoi.php']);
    // (filled again from the unit, the field shows the teacher's address)
    assert.equal(await page.$eval('#o-url', (c) => c.value), 'https://ecole.example/envoi.php');
    // the index page off: every tracking control off, the values kept
    await page.selectOption('#o-suivi', 'fait');
    await page.uncheck('#o-sommaire');
    assert.deepEqual(await actifs(), ['o-memes', 'o-sommaire', 'o-suivant']);
    ({ M } = await etat(page));
    assert.deepEqual([M.options.sommaire, M.options.suivi, M.options.codeEnseignant], [false, 'fait', '  1234 ']);

    // the student messages: eleven rows (the name question last), English at first; a language replaces them
    await page.click('details.messages-eleve summary');
    const champs = () => page.$$eval('.grille-messages input', (cs) => cs.map((c) => [c.id, c.value]));
    assert.deepEqual((await champs()).map(([id]) => id), ['m-retour', 'm-nonTermine', 'm-dejaFait', 'm-dejaCommence', 'm-unSeulEssai', 'm-code', 'm-raz', 'm-envoyer', 'm-envoye', 'm-nonEnvoye', 'm-nomSVP']);
    assert.equal((await champs())[10][1], 'Please enter your name:');
    assert.equal((await champs())[0][1], 'Index');
    assert.deepEqual(await page.$$eval('#o-langue option', (os) => os.map((o) => o.textContent)),
      ['(choisir une langue)', 'English', 'Français', 'Deutsch', 'Español', 'Italiano', 'Nederlands', 'Português']);
    await page.selectOption('#o-langue', 'de');
    assert.equal((await champs())[0][1], 'Inhaltsverzeichnis');
    assert.equal(await page.$eval('#o-commencer', (c) => c.value), 'Start');
    await page.selectOption('#o-langue', 'fr');
    assert.deepEqual((await champs()).slice(0, 2).map(([, v]) => v), ['Sommaire', 'pas terminé']);
    assert.equal((await champs())[10][1], 'Écris ton nom :');
    assert.equal(await page.$eval('#o-commencer', (c) => c.value), 'Commencer');
    await page.fill('#m-retour', 'Menu');
    ({ M } = await etat(page));
    assert.deepEqual([M.options.langue, M.options.commencer, M.options.textes.retour, M.options.textes.dejaFait],
      ['fr', 'Commencer', 'Menu', 'Tu as déjà fait cet exercice.']);
    // the notes say what the teacher code and the tracking are worth
    assert.match(await page.$eval('#note-code', (e) => e.textContent), /jamais écrit en clair.*commodité, pas une protection/s);
    assert.match(await page.$eval('#note-suivi', (e) => e.textContent), /rien n'est envoyé.*n'est pas une preuve/s);
  });
});

test('enregistrer puis rouvrir : même unité ; vide refusé ; perte demandée ; hors du dossier refusé', async () => {
  await avecKozt({ natifA: { fichiers: { ...EXOS, '/v/ailleurs.jqz': fichierDe('jquiz') } } }, async (page) => {
    await executer(page, 'enregistrer');
    assert.deepEqual((await etatNatif(page)).infos, ['L’unité est vide : ajoutez au moins un exercice avant de l’enregistrer.']);

    await ajouterTrois(page);
    await saisir(page, '#titre', 'Unité 3 : verbes');
    await page.click('details.messages-eleve summary');
    await page.selectOption('#o-langue', 'es');
    await saisir(page, '#kzCorps tr:nth-child(2) .titre-exo input', 'Texte');
    // the save chooser is cancelled: nothing changes
    await executer(page, 'enregistrer');
    assert.deepEqual(await appelsDe(page, 'kozt_choisir_sortie'), [{ defautNom: 'Unité 3 _ verbes.qbu', dossier: '/u', ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' }]);
    assert.equal((await etat(page)).modifie, true);
    await repondre(page, '/u/unite.qbu');
    await executer(page, 'enregistrer');
    const fichier = texte((await etatNatif(page)).fichiers['/u/unite.qbu']);
    assert.match(fichier, /^<!-- variante: qbu -->\n/);
    assert.deepEqual(JSON.parse(fichier.slice(fichier.indexOf('{'))).exercices,
      [{ fichier: 'verbes.jqz', titre: '' }, { fichier: 'textes/lecture.jcl', titre: 'Texte' }, { fichier: 'animaux.jmt', titre: '' }]);
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt - unite.qbu', modifie: false });
    assert.deepEqual(await message(page), { genre: 'bien', titre: 'Unité enregistrée : unite.qbu', liste: [] });
    assert.equal(await page.$eval('#statut .enreg', (e) => e.textContent), 'Enregistré');
    // saved again in place, no chooser
    await saisir(page, '#titre', '!');
    await executer(page, 'enregistrer');
    assert.equal((await appelsDe(page, 'kozt_choisir_sortie')).length, 2);

    // new: nothing to lose, no question; then open the saved unit
    await executer(page, 'nouveau');
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt', modifie: false });
    assert.equal(await page.$eval('#titre', (c) => c.value), '');
    await repondre(page, '/u/unite.qbu');
    await executer(page, 'ouvrir');
    const { M, chemin, modifie } = await etat(page);
    assert.deepEqual([chemin, modifie, M.titre, M.options.langue, M.options.textes.retour], ['/u/unite.qbu', false, 'Unité 3 : verbes!', 'es', 'Índice']);
    assert.deepEqual(M.exercices.map((e) => [e.fichier, e.titre]), [['/u/verbes.jqz', ''], ['/u/textes/lecture.jcl', 'Texte'], ['/u/animaux.jmt', '']]);
    assert.deepEqual((await lignes(page)).map((x) => x.badge[0]), ['QQuiz', 'QCloze', 'QMatch']);
    assert.equal(await page.$eval('#o-langue', (c) => c.value), 'es');
    assert.equal(await message(page), null);

    // a change, then New: the question; "no" keeps the unit
    await saisir(page, '#titre', '?');
    await repondre(page, false);
    await executer(page, 'nouveau');
    assert.deepEqual((await appelsDe(page, 'confirmer')).map((a) => a.texte), ['Les modifications non enregistrées seront perdues. Continuer ?']);
    assert.equal((await etat(page)).M.titre, 'Unité 3 : verbes!?');

    // an exercise from another folder: the save is refused, nothing written
    const avant = (await etatNatif(page)).fichiers['/u/unite.qbu'];
    await repondre(page, ['/v/ailleurs.jqz']);
    await executer(page, 'ajouter');
    await executer(page, 'enregistrer');
    assert.deepEqual(await message(page), {
      genre: 'avert',
      titre: 'Enregistrement refusé : copiez ces exercices dans le dossier de l’unité, puis ajoutez-les de nouveau.',
      liste: ['ailleurs.jqz — hors du dossier de l’unité'],
    });
    assert.equal((await etatNatif(page)).fichiers['/u/unite.qbu'], avant);
    assert.equal((await etat(page)).modifie, true);
  });
});

test('créer l’unité : pages et sommaire, sommaire ouvert ; la seconde fois la question (Annuler, Échap, Remplacer, nouveau dossier)', async () => {
  await avecKozt({ natifA: { fichiers: EXOS } }, async (page) => {
    await executer(page, 'creer');
    assert.deepEqual((await etatNatif(page)).infos, ['L’unité est vide : ajoutez au moins un exercice.']);
    await ajouterTrois(page);
    await page.fill('#o-code', ' s3cret-42 ');
    await repondre(page, '/u/unite.qbu');
    await executer(page, 'enregistrer');

    await executer(page, 'creer');
    const pages = ['/u/verbes.htm', '/u/textes/lecture.htm', '/u/animaux.htm', '/u/index.htm'];
    // a run's pages go out together (kozt_ecrire_pages), a single page by kozt_ecrire
    const ecrites = async () => [
      ...(await appelsDe(page, 'kozt_ecrire')).map((a) => a.chemin),
      ...(await appelsDe(page, 'kozt_ecrire_pages')).flatMap((a) => a.pages.map((p) => p.chemin)),
    ];
    assert.deepEqual(await ecrites(), pages);
    assert.deepEqual(await appelsDe(page, 'kozt_ouvrir_page'), [{ chemin: '/u/index.htm' }]);
    assert.deepEqual(await message(page), { genre: 'bien', titre: 'Unité créée : 4 fichier(s) écrit(s).', liste: [] });
    assert.match(texte((await etatNatif(page)).fichiers['/u/index.htm']), /verbes\.htm/);
    // the teacher code stays in the unit file, never in a page
    const ecrits = (await etatNatif(page)).fichiers;
    assert.match(texte(ecrits['/u/unite.qbu']), /s3cret-42/);
    for (const p of pages) assert.doesNotMatch(texte(ecrits[p]), /s3cret/, p);
    assert.equal((await etat(page)).modifie, false);

    const dialogue = () => page.$eval('#voile-kozt', (v) => (v.hidden ? null : {
      texte: document.getElementById('ec-texte').textContent,
      liste: [...document.querySelectorAll('#ec-liste li')].map((l) => l.textContent),
      dossier: document.getElementById('ec-dossier').value,
      focus: document.activeElement.id,
    }));
    const ouvrirDialogue = async () => {
      await lancer(page, 'creer');
      await page.waitForSelector('#voile-kozt:not([hidden])');
      return dialogue();
    };
    assert.deepEqual(await ouvrirDialogue(), {
      texte: '4 page(s) existent déjà et seraient remplacées par de nouvelles :', liste: pages, dossier: '/u (pages)', focus: 'ec-nouveau',
    });
    // the first run's outcome no longer shows beside the question
    assert.equal(await message(page), null);
    // the buttons look like buttons, and the focused one shows its focus
    assert.deepEqual(await page.$$eval('#voile-kozt .boutons button', (bs) => bs.map((b) => {
      const s = getComputedStyle(b);
      return [b.id, parseFloat(s.borderTopWidth) > 0 && s.borderTopStyle === 'solid', s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2];
    })), [['ec-annuler', true, false], ['ec-nouveau', true, true], ['ec-remplacer', true, false]]);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => [document.activeElement.id, getComputedStyle(document.activeElement).outlineStyle].join()), 'ec-remplacer,solid');
    await page.click('#ec-annuler');
    await page.evaluate(() => window.qbSonde.executer('attendre'));
    assert.equal(await dialogue(), null);
    assert.equal((await ecrites()).length, 4);
    // Escape acts as Annuler, and leaves no earlier outcome shown
    await ouvrirDialogue();
    await page.keyboard.press('Escape');
    await page.evaluate(() => window.qbSonde.executer('attendre'));
    assert.equal((await ecrites()).length, 4);
    assert.equal(await message(page), null);

    // Remplacer: the same pages written over, said in the message
    await ouvrirDialogue();
    await page.click('#ec-remplacer');
    await page.waitForFunction(() => /remplacée/.test(document.getElementById('messages').textContent));
    assert.deepEqual((await ecrites()).slice(4), pages);
    assert.equal((await message(page)).titre, 'Unité créée : 4 fichier(s) écrit(s). 4 page(s) remplacée(s).');

    // a new folder: the chooser gets the suggestion, the pages go there
    await ouvrirDialogue();
    await repondre(page, '/');
    await page.click('#ec-nouveau');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'kozt_ouvrir_page').length === 3);
    assert.deepEqual(await appelsDe(page, 'kozt_choisir_dossier'), [{ suggestion: '/u (pages)' }]);
    assert.deepEqual((await ecrites()).slice(8), pages.map((p) => p.replace('/u/', '/u (pages)/')));
    assert.equal((await message(page)).genre, 'bien');
  });
});

test('créer : exercice manquant ou hors du dossier arrêté avant toute écriture ; adresse d’envoi d’exemple en avertissement', async () => {
  const qbu = `<!-- variante: qbu -->\n${JSON.stringify({ titre: 'U', exercices: [{ fichier: 'verbes.jqz' }, { fichier: 'parti.jqz' }] })}`;
  await avecKozt({ natifA: { fichiers: { ...EXOS, '/u/u.qbu': b64(qbu), '/v/b.jqz': fichierDe('jquiz') } } }, async (page) => {
    await repondre(page, '/u/u.qbu');
    await executer(page, 'ouvrir');
    assert.deepEqual(await message(page), {
      genre: 'avert', titre: '1 exercice(s) introuvable(s) : retirez-les ou remettez les fichiers à leur place.', liste: ['parti.jqz'],
    });
    const l = await lignes(page);
    assert.deepEqual(l.map((x) => [x.badge[0], x.fichier, x.manquant]), [['QQuiz', 'verbes.jqz', false], ['!', 'parti.jqz — introuvable', true]]);
    assert.equal(await page.$eval('#kzCorps tr.manquant .fichier', (e) => [getComputedStyle(e).color, e.querySelector('svg.ico') !== null].join()), 'rgb(163, 35, 26),true');
    assert.equal(await statut(page), '2 exercice(s) — 1 introuvable(s)');
    await executer(page, 'creer');
    await executer(page, 'scorm');
    assert.deepEqual((await etatNatif(page)).infos, Array(2).fill('Exercice(s) introuvable(s) : parti.jqz. Retirez-les ou remettez les fichiers à leur place.'));

    // removed; an exercise of another folder: the simulation refuses it, nothing is written
    await page.click('#kzCorps tr:nth-child(2) .bouton:nth-child(7) button');
    await repondre(page, ['/v/b.jqz']);
    await executer(page, 'ajouter');
    await executer(page, 'creer');
    assert.deepEqual(await message(page), {
      genre: 'avert',
      titre: 'Rien n’a été créé : ces exercices sont hors du dossier de l’unité. Copiez-les dans ce dossier, puis ajoutez-les de nouveau.',
      liste: ['b.jqz — hors du dossier de l’unité'],
    });
    assert.deepEqual(await appelsDe(page, 'kozt_ecrire'), []);
    assert.deepEqual(await appelsDe(page, 'kozt_ecrire_pages'), []);

    // sending on with the settings' example address (an empty field): created, in the warning kind
    await page.click('#kzCorps tr:nth-child(2) .bouton:nth-child(7) button');
    await page.check('#o-envoi');
    assert.equal(await page.$eval('#o-url', (c) => c.value), '');
    await executer(page, 'creer');
    const m = await message(page);
    assert.equal(m.genre, 'avert');
    assert.equal(m.titre, 'Unité créée : 2 fichier(s) écrit(s).');
    assert.deepEqual(m.liste, ['adresse du script d’envoi vide ou d’exemple : les résultats ne seront reçus par personne']);
  });
});

// The package's version asked in the editors' SCORM dialog; "OK" with a
// version, else nothing (Escape, Annuler).
async function versionScorm(page, version) {
  await page.locator('#voile-scorm').waitFor();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'scorm-version');
  if (version === null) {
    await page.keyboard.press('Escape');
  } else {
    await page.selectOption('#scorm-version', version);
    await page.click('#scorm-ok');
  }
  await page.locator('#voile-scorm').waitFor({ state: 'hidden' });
}
const scorm = (page, version) => Promise.all([executer(page, 'scorm'), versionScorm(page, version)]);

test('paquet SCORM : version demandée comme dans les éditeurs, 1.2 ou 2004 ; fermé sans rien, choix annulé sans fichier, puis écrit ; un .jms donné au départ est modifié et sans nom', async () => {
  const jms = '<?xml version="1.0"?><hotpot-masher-file><unit-title>Vieux</unit-title><hotpot-file-list>'
    + '<hotpot-file><data-file-name>/u/verbes.jqz</data-file-name></hotpot-file></hotpot-file-list></hotpot-masher-file>';
  await avecKozt({ f: '/u/vieux.jms', natifA: { fichiers: { ...EXOS, '/u/vieux.jms': b64(jms) } } }, async (page) => {
    const { M, chemin, modifie } = await etat(page);
    assert.deepEqual([M.titre, chemin, modifie, M.exercices.map((e) => e.fichier)], ['Vieux', null, true, ['/u/verbes.jqz']]);
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt *', modifie: true });

    // the dialog of the editors, with its note on 2004 packages of several pages
    const vu = page.evaluate(() => window.qbSonde.executer('scorm'));
    await page.locator('#voile-scorm').waitFor();
    assert.deepEqual(await page.$$eval('#scorm-version option', (o) => o.map((x) => [x.value, x.textContent])),
      [['1.2', 'SCORM 1.2'], ['2004', 'SCORM 2004 (4th Edition)']]);
    assert.equal(await page.$eval('#scorm-version', (s) => s.value), '1.2');
    assert.equal(await page.textContent('#scorm-note'),
      'Le lecteur de certaines plateformes ne suit que la première page d’un paquet SCORM 2004 à plusieurs pages : SCORM 1.2 est alors le choix sûr pour une unité.');
    await page.click('#scorm-annuler');
    await vu;
    await scorm(page, null);
    assert.deepEqual(await appelsDe(page, 'kozt_choisir_sortie'), []);

    await scorm(page, '1.2');
    assert.deepEqual(await appelsDe(page, 'kozt_choisir_sortie'), [{ defautNom: 'Vieux.zip', dossier: '/u', ext: 'zip', filtre: 'Package SCORM (*.zip)' }]);
    assert.deepEqual(await appelsDe(page, 'kozt_ecrire_paquet'), []);
    assert.equal(await message(page), null);
    for (const [version, forme] of [['1.2', /<schemaversion>1\.2<\/schemaversion>/], ['2004', /<schemaversion>2004 4th Edition<\/schemaversion>/]]) {
      await repondre(page, '/u/paquet.zip');
      await scorm(page, version);
      const paquet = (await appelsDe(page, 'kozt_ecrire_paquet')).at(-1);
      assert.match(paquet.entrees.find((e) => e.nom === 'imsmanifest.xml').texte, forme);
      assert.equal(paquet.entrees.find((e) => e.nom === 'verbes.htm').texte.includes('API_1484_11'), version === '2004');
      assert.deepEqual(await message(page), { genre: 'bien', titre: 'Paquet SCORM créé : paquet.zip', liste: [] });
    }

    // the close box's "Enregistrer": a .jms is saved through the chooser as a .qbu, then the window closes
    await repondre(page, '/u/vieux.qbu');
    await page.evaluate(() => window.__qbMenu('enregistrer-puis-fermer'));
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'fermer_fenetre'));
    assert.deepEqual(await appelsDe(page, 'kozt_choisir_sortie').then((a) => a.at(-1)), { defautNom: 'Vieux.qbu', dossier: '/u', ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' });
    assert.deepEqual(await drapeaux(page), { titre: 'The Kozt - vieux.qbu', modifie: false });
  });
});

test('« enregistrer-puis-fermer » annulé : la fenêtre reste modifiée et ouverte', async () => {
  await avecKozt({ natifA: { fichiers: EXOS } }, async (page) => {
    await ajouterTrois(page);
    await executer(page, 'enregistrer-puis-fermer');
    assert.deepEqual(await appelsDe(page, 'fermer_fenetre'), []);
    assert.equal((await etat(page)).modifie, true);
  });
});
