// What a screen reader is given, read from the browser's accessibility tree
// (Playwright's aria snapshot): one page form of each tool, each in another
// students' language (the names are the page's language's), then the home
// window and an editor. The names a student needs: the answers of a quiz,
// the gaps by their place, a card picked by the keyboard (pressed, and said
// through the page's status region), the drop targets, the picture's zones
// and labels, the move buttons, the flash cards' buttons; the feedback box
// as a dialog with a name; the editor's status line as a status region.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, demarrerServeur, erreursDe, wavSinus } from '../outils/page-eleve.mjs';
import { avecPage, servirPages, HORLOGE_FIGEE } from '../outils/navigateur.mjs';
import { pageDe, imagePng } from '../outils/pages-jmatch.mjs';
import { RESSOURCES_OUTILS } from '../outils/mise-en-page-outils.mjs';
import { textesEleves, appliquerTextes } from '../../moteur/langues.mjs';
import { TYPES } from '../../moteur/registre.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

let nav;
let srv;
let pages;
before(async () => {
  nav = await lancerNavigateur();
  srv = await demarrerServeur();
  pages = await servirPages({ '/': 'web/genere' });
  srv.publier('/carte.png', imagePng(120, 90));
  srv.publier('/plan#2.png', imagePng());
  // long enough to be still playing when a test reads the page
  srv.publier('/sounds/a.wav', wavSinus(30));
  for (const [adresse, contenu] of Object.entries(RESSOURCES_OUTILS)) srv.publier(adresse, contenu);
});
after(async () => {
  await srv?.fermer();
  await pages?.fermer();
  await nav?.close();
});

// A corpus exercise's page with its students' texts in language `code`, as
// Configure's language list leaves them.
const SECTIONS = Object.fromEntries(OUTILS_CATALOGUE.filter((t) => t.reglages).map((t) => [t.reglages, t.section]));
function pageEn(nom, code) {
  return pageDe(nom, {
    modifier(modele) {
      const cle = Object.keys(SECTIONS).find((c) => modele[c]);
      const t = appliquerTextes(modele[cle], modele.g, textesEleves(code, SECTIONS[cle]));
      modele[cle] = t.sec;
      modele.g = t.g;
    },
  });
}

// `corps(page)` on the page of `html`, its clock standing still; then no error.
async function avecEleve(nom, html, pret, corps) {
  srv.publier(`/${nom}.htm`, html);
  await avecPage(nav, { contexte: { viewport: { width: 1000, height: 800 } }, ...HORLOGE_FIGEE }, async ({ page }) => {
    const erreurs = erreursDe(page);
    await page.goto(srv.url(`/${nom}.htm`));
    await page.clock.runFor(400);
    assert.equal(await page.evaluate(pret), true, 'the page has set itself up');
    await corps(page);
    assert.deepEqual(erreurs, []);
  });
}

// The lines of a part of the tree.
const arbre = async (page, selecteur = 'body') => (await page.locator(selecteur).ariaSnapshot()).split('\n').map((l) => l.trim());
// What the page's status region says (a status region is not in the snapshot's text).
const annonce = (page) => page.locator('#Announcer[role="status"]').textContent();

// Enter on the element, focused as the keyboard would.
async function presser(page, selecteur) {
  await page.focus(selecteur);
  await page.keyboard.press('Enter');
  await page.clock.runFor(100);
}

test('QQuiz (italien) : chaque réponse est nommée par son texte, chaque réponse courte par sa question ; la boîte de réponse est un dialogue nommé', async () => {
  await avecEleve('quiz', await pageEn('quiz.jqz', 'it'), () => State.length === I.length, async (page) => {
    const reponses = await page.$$eval('#Q_0 .MCAnswers > li', (ls) => ls.map((l) => l.querySelector('span').textContent.trim()));
    for (const r of reponses) assert.equal(await page.locator('#Q_0').getByRole('button', { name: r, exact: true }).count(), 1, r);
    // said once: the answer's text is the button's name, not a line of its own
    const textes = (await arbre(page, '#Q_0 .MCAnswers')).filter((l) => /^- ['"]?text:/.test(l));
    assert.deepEqual(textes, []);
    await presser(page, '#Q_0_1_Btn');
    const dialogue = await arbre(page, '#FeedbackDialog');
    assert.equal(dialogue[0], '- dialog "Messaggio":');
    assert.equal(await page.$eval('#FeedbackDialog', (d) => d.getAttribute('aria-describedby')), 'FeedbackContent');
    await page.keyboard.press('Enter');
    await page.clock.runFor(200);
    // once tried, the button is named by its answer and its verdict
    const verdict = await page.$eval('#Q_0_1_Btn', (b) => b.textContent.trim());
    assert.equal(await page.getByRole('button', { name: `${reponses[1]} ${verdict}`, exact: true }).count(), 1);
    // a short answer's box is named by its question's place on the page, as a gap is
    const boites = await page.$$eval('input.ShortAnswerBox', (bs) => bs.map((b) => [b.getAttribute('aria-label'), QList.indexOf(Number(b.id.split('_')[1])) + 1]));
    assert.ok(boites.length > 1);
    assert.deepEqual(boites.map(([nom]) => nom), boites.map(([, n]) => `Risposta alla domanda ${n}`));
  });
});

test('QCloze (allemand) : chaque trou est « Lücke n von m » ; le score de « Prüfen » passe par la zone de statut', async () => {
  const html = await pageEn('trous.jcl', 'de');
  await avecEleve('trous', html, () => State.length === I.length, async (page) => {
    const n = await page.evaluate(() => I.length);
    const texte = page.locator('#ClozeBody');
    for (let k = 1; k <= n; k++) assert.equal(await texte.getByRole('textbox', { name: `Lücke ${k} von ${n}`, exact: true }).count(), 1, String(k));
    assert.equal(await page.getAttribute('html', 'lang'), 'de');
    await page.fill('#Gap0', 'chat');
    await page.click('#CheckButton1');
    await page.clock.runFor(200);
    assert.equal(await page.locator('#FeedbackDialog[open]').count(), 0, 'no box: the instructions show the score');
    const dit = await annonce(page);
    assert.ok(dit.length > 0 && dit === (await page.locator('#InstructionsDiv').textContent()).trim().replace(/\s+/g, ' '), dit);
  });
});

test('QMatch glisser (français) : une carte choisie au clavier est pressée et annoncée ; les cibles sont des boutons', async () => {
  await avecEleve('glisser', await pageEn('glisser', 'fr'), () => window.MatchEx.Ready === true, async (page) => {
    const carte = await page.$eval('#R_1', (c) => c.textContent.trim());
    const cible = await page.$eval('#L_1', (c) => c.textContent.trim());
    assert.equal((await arbre(page, '#L_1'))[0], `- button "${cible}"`);
    assert.equal((await arbre(page, '#R_1'))[0], `- button "${carte}"`);
    await presser(page, '#R_1');
    assert.equal((await arbre(page, '#R_1'))[0], `- button "${carte}" [pressed]`);
    assert.equal(await annonce(page), `${carte} pris ; choisissez une place`);
    await presser(page, '#L_1');
    assert.equal((await arbre(page, '#R_1'))[0], `- button "${carte}"`);
  });
});

test('QMatch cartes-éclair (espagnol) : les boutons sont nommés, leurs symboles cachés ; le son de la face est à côté de la carte, « Pausa » pendant qu’il joue', async () => {
  await avecEleve('cartes', await pageEn('cartes-sons', 'es'), () => Paquet.length > 0, async (page) => {
    const lignes = await arbre(page, '.CartesBoutons');
    assert.deepEqual(lignes.filter((l) => l.startsWith('- button')), [
      '- button "Volver a verla más tarde" [disabled]', '- button "Dar la vuelta a la tarjeta"', '- button "Lo sabía" [disabled]',
    ]);
    // a button holds no other control: the card's sound is its sibling
    assert.deepEqual(await arbre(page, '#Carte'), ['- button "rouge"']);
    const sons = page.locator('#CarteSons');
    assert.equal((await arbre(page, '#CarteSons'))[0], '- link "Escuchar el sonido":');
    await sons.getByRole('link').click();
    assert.equal(await sons.getByRole('link', { name: 'Pausa', exact: true }).count(), 1);
  });
});

test('QMap (portugais) : zones nommées, étiquettes en groupe nommé, une étiquette choisie pressée et annoncée', async () => {
  await avecEleve('jmm', await pageEn('jmm', 'pt'), () => Zones.length > 0 && document.getElementById('Zone_0').style.width !== '', async (page) => {
    const n = await page.evaluate(() => Zones.length);
    const carte = await page.$eval('#Card_0', (c) => c.textContent.trim());
    const lignes = await arbre(page, '.ExerciseContainer');
    for (let k = 1; k <= n; k++) assert.ok(lignes.includes(`- button "Zona ${k}"`), lignes.join('\n'));
    assert.ok((await arbre(page, '#Tray'))[0].startsWith('- group "Etiquetas"'));
    await presser(page, '#Card_0');
    assert.ok((await arbre(page, '#Card_0'))[0].startsWith(`- button "${carte}" [pressed]`));
    assert.equal(await annonce(page), `${carte} escolhido; escolhe um lugar`);
  });
});

test('QMix lignes (néerlandais) : boutons de déplacement nommés, une ligne choisie annoncée', async () => {
  await avecEleve('lignes', await pageEn('jmix-lignes-difficile', 'nl'), () => window.Ready === true, async (page) => {
    const liste = page.locator('#OrderList');
    const n = await page.evaluate(() => Cards.length);
    // each line's two buttons, the first line's first one and the last one's second disabled
    assert.equal(await liste.getByRole('button', { name: 'Naar voren verplaatsen', exact: true }).count(), n);
    assert.equal(await liste.getByRole('button', { name: 'Naar achteren verplaatsen', exact: true }).count(), n);
    // (the lines are shuffled: a picture in the first one is said by its alternative text)
    const texte = await page.$eval('#OrderList li[data-place="0"] .Contenu', (c) => {
      const k = c.cloneNode(true);
      for (const i of k.querySelectorAll('img')) i.replaceWith(` ${i.alt} `);
      return k.textContent.replace(/\s+/g, ' ').trim();
    });
    await presser(page, '#OrderList li[data-place="0"]');
    assert.equal(await annonce(page), `${texte} gekozen; kies een plaats`);
  });
});

test('QLine (suédois) : boutons de déplacement nommés dans la langue de la page', async () => {
  await avecEleve('jtl', await pageEn('jtl-exercice-difficile', 'sv'), () => window.Ready === true, async (page) => {
    const liste = page.locator('#OrderList');
    assert.ok(await liste.getByRole('button', { name: 'Flytta tidigare', exact: true }).count() > 0);
    assert.ok(await liste.getByRole('button', { name: 'Flytta senare', exact: true }).count() > 0);
  });
});

test('QCross (anglais) : chaque case de saisie est nommée par son numéro et sa définition', async () => {
  await avecEleve('grille', await pageDe('jcross-standard-difficile'), () => window.Ready === true, async (page) => {
    await page.locator('a.GridNum').first().click();
    const [nom] = await page.$$eval('#ClueEntry input.ClueBox', (l) => l.map((b) => b.getAttribute('aria-labelledby').split(' ')
      .map((id) => document.getElementById(id).textContent.trim()).join(' ')));
    assert.equal(await page.locator('#ClueEntry').getByRole('textbox', { name: nom, exact: true }).count(), 1, nom);
  });
});

test('QSpeak (français) : « Écouter » nommé par son mot, le compteur de cartes dit « Carte 1 sur 2 »', async () => {
  const m = TYPES.jspeak.modeleVide();
  Object.assign(m, { titre: 'Repeat', items: ['Good morning', 'Thank you'] });
  Object.assign(m.g, textesEleves('fr', 'jquiz').g);
  srv.publier('/oral.htm', TYPES.jspeak.genererHtm(m));
  await avecPage(nav, { url: srv.url('/oral.htm') }, async ({ page }) => {
    await page.waitForSelector('.o-ecouter');
    assert.equal(await page.getByRole('button', { name: 'Écouter', exact: true }).count(), 1);
    const carte = await arbre(page, '#o-carte');
    assert.match(carte[0], /^- text: Carte 1 sur 2 /);
    assert.ok(!carte.some((l) => l.includes('1 / 2')), carte.join('\n'));
  });
});

test('la fenêtre d’accueil : liste des langues, tuiles, fichiers récents nommés par leur fichier', async () => {
  const recents = [{ chemin: '/home/prof/verbes.jqz', nom: 'verbes.jqz', type: 'jquiz', date: 1 }];
  await avecPage(nav, { url: `${pages.url}accueil.html`, natif: 'A', natifA: { recents } }, async ({ page, erreurs }) => {
    await page.waitForSelector('.fichier-recent');
    const lignes = await arbre(page);
    // a recent file's button says its tool by name, then the file
    for (const attendue of ['- combobox "Langue / Language"', '- button "QQuiz verbes.jqz"', '- button "Supprimer « verbes.jqz » des fichiers récents": ×']) {
      assert.ok(lignes.some((l) => l.startsWith(attendue)), `${attendue}\n${lignes.join('\n')}`);
    }
    assert.ok(lignes.some((l) => /^- button "QMatch Associer, ordonner"/.test(l)), lignes.join('\n'));
    assert.deepEqual(erreurs, []);
  });
});

test('un éditeur : la barre latérale nomme ses boutons par leur libellé, la ligne d’état est une zone de statut', async () => {
  await avecPage(nav, { url: `${pages.url}editeur-jmatch.html`, natif: 'A', contexte: { viewport: { width: 1200, height: 760 } } }, async ({ page, erreurs }) => {
    await page.waitForFunction(() => window.qbSonde?.pret);
    await page.evaluate(() => window.qbSonde.pret);
    const barre = await arbre(page, '#nav');
    for (const nom of ['Accueil', 'QMatch', 'QQuiz', 'The Kozt', 'Manuel']) assert.ok(barre.some((l) => l.startsWith(`- button "${nom}"`)), `${nom}\n${barre.join('\n')}`);
    const statut = await arbre(page, '#statut');
    assert.ok(statut.some((l) => /^- status: \d+ paire/.test(l)), statut.join('\n'));
    assert.deepEqual(erreurs, []);
  });
});
