// The QSpeak editor page in Chromium (native stand-in): a file without
// settings shows every default, the old engine value, the engine choice
// remembered for new exercises only, the visibility rules, the refusal
// without any word and the warnings, no Configure and no Insert button, and
// an exercise authored, saved and reopened, its page created from it and
// shown in the browser; in a program without the speech recogniser (the
// build as shipped), its notice, the settings of speaking greyed while the
// page is for listening, a page for listening created with nothing copied
// beside it, a preview for listening, and no question about the results
// address of a sending that cannot act; the help that sentences are
// English and the warning about letters English has not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { preparer, canal, saisir, pagesCreees, surPageEleve } from './commun.mjs';
import { exerciceOral } from '../../outils/jspeak/moteur.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jspeak.html';
// a program that carries the speech recogniser says so to its windows
const AVEC = { scripts: ['window.__QB_RECONNAISSANCE = true;'] };
// a browser with a voice to read the sentences (the page shows them all in one without),
// laid in the blank document the page is then written into
const AVEC_VOIX = `Object.defineProperty(window, 'speechSynthesis', { configurable: true, get: () => ({
  getVoices: () => [{ lang: 'en-GB' }], addEventListener() {}, speak() {}, cancel() {} }) });`;
const jsk = (objet) => Buffer.from(`<!-- variante: jsk -->\n${JSON.stringify(objet, null, 2)}`).toString('base64');
const valeurs = (page) => page.$$eval('#niveau, #essais, #seuil, #texte, #echecs, #revelation, #envoi, #moteur', (es) => es.map((e) => e.value));
const moteurs = (page) => page.evaluate(() => ({
  notice: !document.querySelector('.si-sans-reconnaissance').hidden,
  local: document.querySelector('#moteur option[value="local"]').textContent,
  siteWeb: !document.querySelector('.si-site-web').hidden,
}));
// the line over the greyed settings, and the controls greyed
const grises = (page) => page.evaluate(() => ({
  ligne: !document.querySelector('.si-inactifs').hidden,
  inactifs: [...document.querySelectorAll('.oral select, .oral input')].filter((e) => e.disabled).map((e) => e.id),
}));
const PAROLE = ['niveau', 'essais', 'seuil', 'echecs', 'revelation', 'envoi', 'formmail'];
const visibles = (page) => page.$$eval('.si-echecs, .si-envoi, .si-adresse, .si-local', (es) => es.map((e) => `${e.className.split(' ').pop()}:${!e.hidden}`));

test('un fichier sans réglages : chaque valeur par défaut ; « partage » s’ouvre en adresse ; ni Configurer ni Insérer un son', async () => {
  const fs = { '/exos/nu.jsk': jsk({ titre: 'Nu', items: ['un', '', 'deux'] }), '/exos/vieux.jsk': jsk({ items: ['x'], jsk: { moteur: 'partage', moteurUrl: '/oral/' } }) };
  await env.avecEditeur({ page: PAGE, f: '/exos/nu.jsk', natifA: { fichiers: fs }, ...AVEC }, async (page) => {
    assert.deepEqual(await valeurs(page), ['normale', '3', '85', 'visible', '2', 'auto', '0', 'local']);
    assert.equal(await page.$eval('#consignes', (e) => e.value), 'Listen to each word or sentence, then repeat it.');
    assert.equal(await page.$eval('#items', (e) => e.value), 'un\n\ndeux');
    // blank lines count for nothing in the status line
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '2 élément(s) — /exos/nu.jsk');
    assert.deepEqual(await visibles(page), ['si-echecs:false', 'si-echecs:false', 'si-envoi:false', 'si-envoi:false', 'si-adresse:false', 'si-adresse:false', 'si-local:true']);
    assert.deepEqual(await moteurs(page), { notice: false, local: 'copié à côté de la page (autonome)', siteWeb: true });
    assert.deepEqual(await grises(page), { ligne: false, inactifs: [] });
    assert.deepEqual(await page.$$eval('#t-config, #t-son', (es) => es.map((e) => [e.id, e.hidden])), [['t-config', true], ['t-son', true]]);
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/exos/vieux.jsk'); });
    await canal(page, 'ouvrir');
    assert.equal(await page.$eval('#moteur', (e) => e.value), 'adresse');
    assert.equal(await page.$eval('#moteur option:checked', (e) => e.textContent), 'chargé depuis une adresse (moteur déjà installé sur un site)');
    assert.equal(await page.$eval('#moteur-url', (e) => e.value), '/oral/');
  });
});

test('règles d’affichage et champs : échecs, envoi, moteur ; l’adresse et le choix retenus pour un nouvel exercice', async () => {
  await env.avecEditeur({ page: PAGE, ...AVEC }, async (page) => {
    await page.selectOption('#texte', 'apres');
    await page.selectOption('#envoi', '1');
    await page.selectOption('#moteur', 'adresse');
    assert.deepEqual(await visibles(page), ['si-echecs:true', 'si-echecs:true', 'si-envoi:true', 'si-envoi:true', 'si-adresse:true', 'si-adresse:true', 'si-local:false']);
    await saisir(page, '#moteur-url', '  https://ecole.example/oral/  ');
    assert.equal(await page.$eval('#formmail', (e) => e.value), 'https://www.school.example/cgi-bin/FormMail.pl');
    await page.fill('#formmail', ' https://lycee.example/r.php ');
    await saisir(page, '#consignes', ' Répétez ');
    await page.selectOption('#echecs', '3');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.jsk.moteurUrl, qbSonde.M.g['formmail-url'], qbSonde.M.jsk.instructions, qbSonde.M.jsk.echecs, qbSonde.M.jsk.texte]),
      ['https://ecole.example/oral/', 'https://lycee.example/r.php', 'Listen to each word or sentence, then repeat it. Répétez ', '3', 'apres']);
    assert.deepEqual(await page.evaluate(() => [localStorage.getItem('qb-qspeak-moteur-url'), localStorage.getItem('qb-qspeak-moteur-mode')]),
      ['https://ecole.example/oral/', 'adresse']);
    // a new exercise takes them; the one opened below keeps its own
    await page.evaluate(() => { window.__qbEssai.dialogues.push(true); });
    await canal(page, 'nouveau');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.jsk.moteur, qbSonde.M.jsk.moteurUrl]), ['adresse', 'https://ecole.example/oral/']);
    assert.equal(await page.$eval('#moteur-url', (e) => e.value), 'https://ecole.example/oral/');
  });
});

test('créer la page : refusée sans mot (rien n’est créé) ; adresse vide ou de l’exemple : confirmation', async () => {
  // (a program with the recogniser: sending the score acts there whatever the engine's address)
  await env.avecEditeur({ page: PAGE, ...AVEC }, async (page) => {
    await saisir(page, '#items', '\n  \n');
    await canal(page, 'creer', '');
    assert.deepEqual((await etatNatif(page)).infos, ['Aucun mot ni aucune phrase : ajoutez-en au moins un avant de créer la page.']);
    await saisir(page, '#items', 'Bonjour');
    await page.selectOption('#moteur', 'adresse');
    await page.selectOption('#envoi', '1');
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false, false); });
    await canal(page, 'creer', '');
    await saisir(page, '#moteur-url', '/oral/');
    await canal(page, 'creer', '');
    const confirmer = (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer').map((a) => a.args.texte);
    assert.deepEqual(confirmer, ['L’adresse du moteur de reconnaissance est vide. Créer la page quand même ?',
      'L’adresse du script qui reçoit le score est vide. Créer la page quand même ?']);
    assert.deepEqual((await etatNatif(page)).appels.filter((a) => a.nom === 'ecrire_page'), []);
  });
});

test('aller-retour : composé, enregistré, rouvert : même modèle, lignes vides comprises ; sa page créée montre titre et phrases', async () => {
  const f = '/exos/oral.jsk';
  let fichiers;
  let html;
  await env.avecEditeur({ page: PAGE, ...AVEC }, async (page) => {
    await page.fill('#titre', 'Oral « 1 » & co');
    await saisir(page, '#items', 'Bonjour\n\nAu revoir <3');
    await page.selectOption('#niveau', 'souple');
    await page.selectOption('#essais', '5');
    await page.selectOption('#seuil', '70');
    await page.selectOption('#texte', 'cache');
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, f);
    await canal(page, 'enregistrer');
    fichiers = (await etatNatif(page)).fichiers;
  });
  const ecrit = TYPES.jspeak.lire(Buffer.from(fichiers[f], 'base64'));
  assert.deepEqual(ecrit.items, ['Bonjour', '', 'Au revoir <3']);
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers }, ...AVEC }, async (page) => {
    const m = await page.evaluate(() => qbSonde.M);
    for (const cle of ['titre', 'items', 'jsk']) assert.deepEqual(m[cle], ecrit[cle], cle);
    assert.deepEqual(await valeurs(page), ['souple', '5', '70', 'cache', '2', 'auto', '0', 'local']);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    ({ '': html } = await pagesCreees(page, [''], '/exos/oral.htm'));
  });
  // the page of the reopened exercise: its record is the engine's, its texts shown as written
  assert.deepEqual(JSON.parse(html.match(/window\.EXERCICE_ORAL = (.*?); window\.ORAL_BASE/)[1]), JSON.parse(JSON.stringify(exerciceOral(ecrit))));
  await surPageEleve(env.navigateur, html, async (page) => {
    // the text is hidden in this exercise: the first of its two sentences is heard, not shown
    assert.deepEqual(await page.$$eval('#oral-app h1, #oral-app .prog, #o-phrase', (es) => es.map((e) => e.textContent)), ['Oral « 1 » & co', '1 / 2', '🎧 Listen, then repeat.']);
  }, { url: 'about:blank', scripts: [AVEC_VOIX] });
});

test('sans reconnaissance vocale (le programme tel que livré) : l’avis, une page pour écouter créée sans rien copier, un aperçu pour écouter', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    // said before the teacher works, in the engine's box; no copy of about 63 MB offered
    assert.deepEqual(await moteurs(page), { notice: true, local: 'aucun (écoute seulement)', siteWeb: false });
    assert.deepEqual(await visibles(page), ['si-echecs:false', 'si-echecs:false', 'si-envoi:false', 'si-envoi:false', 'si-adresse:false', 'si-adresse:false', 'si-local:false']);
    assert.match(await page.textContent('.si-sans-reconnaissance'), /^Cette version du programme n’a pas de moteur de reconnaissance vocale : /);
    // the settings of speaking greyed under one line, their values kept
    assert.deepEqual(await grises(page), { ligne: true, inactifs: PAROLE });
    assert.equal(await page.textContent('.si-inactifs'),
      'Les réglages grisés n’ont pas d’effet : sans moteur de reconnaissance vocale, la page sert seulement à écouter les phrases.');
    assert.deepEqual(await valeurs(page), ['normale', '3', '85', 'visible', '2', 'auto', '0', 'local']);
    // an engine at an address of the teacher's stays possible, and needs a website;
    // the settings act once the address is one a page may load its engine from
    await page.selectOption('#moteur', 'adresse');
    assert.deepEqual(await moteurs(page), { notice: true, local: 'aucun (écoute seulement)', siteWeb: true });
    assert.deepEqual(await grises(page), { ligne: true, inactifs: PAROLE });
    await saisir(page, '#moteur-url', 'https://ecole.example/oral/');
    assert.deepEqual(await grises(page), { ligne: false, inactifs: [] });
    await page.selectOption('#moteur', 'local');
    assert.deepEqual(await grises(page), { ligne: true, inactifs: PAROLE });
    // the page: created, nothing copied beside it, no box; for listening
    await saisir(page, '#items', 'Good morning\nHow are you?');
    const { '': html } = await pagesCreees(page, [''], '/exos/ecoute.htm');
    const etat = await etatNatif(page);
    assert.deepEqual(etat.appels.filter((a) => a.nom === 'copier_moteur_oral' || a.nom === 'info'), []);
    assert.equal(await page.textContent('#etat'), 'Page créée : /exos/ecoute.htm');
    assert.equal(JSON.parse(html.match(/window\.EXERCICE_ORAL = (.*?); window\.ORAL_BASE/)[1]).ecouteSeule, true);
    // the preview shows the same page for listening
    await canal(page, 'apercu');
    const cadre = page.frameLocator('#apercu-cadre');
    await cadre.locator('#o-etat').filter({ hasText: 'Speaking practice is not available on this page.' }).waitFor();
    assert.equal(await cadre.locator('#o-micro').isHidden(), true);
    assert.equal(await cadre.locator('.o-suivant').isEnabled(), true);
  });
});

test('sans reconnaissance vocale, l’envoi du score resté activé sans adresse : grisé, il ne demande rien à la création ; une adresse de moteur permise le fait agir, et la question revient', async () => {
  const f = '/exos/envoi.jsk';
  const fichiers = { [f]: jsk({ titre: 'Envoi', items: ['Good morning'], jsk: { envoi: '1' }, g: { 'formmail-url': '' } }) };
  const questions = async (page) => (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer').map((a) => a.args.texte);
  await env.avecEditeur({ page: PAGE, f, natifA: { fichiers } }, async (page) => {
    assert.deepEqual(await grises(page), { ligne: true, inactifs: PAROLE });
    assert.equal(await page.$eval('#envoi', (e) => e.value), '1');
    await pagesCreees(page, [''], '/exos/envoi.htm');
    assert.deepEqual(await questions(page), []);
    assert.equal(await page.textContent('#etat'), 'Page créée : /exos/envoi.htm');
    await page.selectOption('#moteur', 'adresse');
    await saisir(page, '#moteur-url', 'https://ecole.example/oral/');
    assert.deepEqual(await grises(page), { ligne: false, inactifs: [] });
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'creer', '');
    assert.deepEqual(await questions(page), ['L’adresse du script qui reçoit le score est vide. Créer la page quand même ?']);
  });
});

test('des phrases en anglais : l’aide le dit, un avertissement nomme les lettres qui ne sont pas de l’anglais', async () => {
  await env.avecEditeur({ page: PAGE }, async (page) => {
    const avertissement = () => page.$eval('#lettres-hors-anglais', (e) => [e.textContent, getComputedStyle(e).display !== 'none']);
    assert.ok(await page.$$eval('.oral .aide', (es) => es.some((e) => e.textContent.startsWith('Écrivez les phrases en anglais'))));
    assert.deepEqual(await avertissement(), ['', false]);
    await saisir(page, '#items', 'I get up at 7.\nJe suis allé à la plage');
    assert.deepEqual(await avertissement(), ['Lettres qui ne sont pas de l’anglais : ligne 2 (é à). Les phrases sont lues et reconnues en anglais.', true]);
    await page.fill('#items', 'I get up at 7.');
    assert.deepEqual(await avertissement(), ['', false]);
  });
});
