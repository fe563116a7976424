// The QMap editor page in Chromium (native stand-in): the picture chosen and
// shown at scale, three zones drawn with the pointer, a click that draws
// nothing, moves that stop at the edges, the resize handle, the keyboard on
// a zone, the zone list, the checks before creating the page, a picture
// whose name holds markup signs, a picture of another size, an exercise
// saved and reopened with its picture beside it or missing, and its page
// created in each mode and answered once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { etatNatif } from '../outils/navigateur.mjs';
import { imagePng } from '../outils/pages-jmatch.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { preparer, canal, saisir, pagesCreees, surPageEleve } from './commun.mjs';
import { demarrerServeur } from '../outils/page-eleve.mjs';
import { glisser as glisserCarte, message } from '../outils/eleve-jmatch.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const PAGE = 'editeur-jmm.html';
const PLAN = '/img/plan.png';
const b64 = (octets) => Buffer.from(octets).toString('base64');
const zones = (page) => page.evaluate(() => qbSonde.M.zones.map(({ x1, y1, x2, y2, label }) => [x1, y1, x2, y2, label]));
const infos = async (page) => (await etatNatif(page)).infos;

// A drag on the picture from (x1, y1) to (x2, y2), in picture pixels at the page's scale.
async function glisser(page, [x1, y1], [x2, y2], etapes = 4) {
  const { left, top, e } = await page.evaluate(() => {
    const r = document.getElementById('calque').getBoundingClientRect();
    // the display scale: the picture's width on the page over its width in pixels
    return { left: r.left, top: r.top, e: document.getElementById('image').getBoundingClientRect().width / qbSonde.M.jmmImage.w };
  });
  await page.mouse.move(left + x1 * e, top + y1 * e);
  await page.mouse.down();
  await page.mouse.move(left + x2 * e, top + y2 * e, { steps: etapes });
  await page.mouse.up();
}

async function choisirImage(page, chemin) {
  await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, chemin);
  await page.$eval('#b-image', (b) => b.click());
  await page.waitForFunction((c) => qbSonde.M.jmmImage?.source === c && document.getElementById('image').complete, chemin);
}

test('image choisie puis trois zones tracées au pointeur, un simple clic ne trace rien ; liste et statut suivent', async () => {
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { [PLAN]: b64(imagePng(400, 300)) } } }, async (page) => {
    assert.equal(await page.$eval('#vide-image', (e) => e.hidden), false);
    assert.equal(await page.$eval('#liste-zones', (e) => e.textContent), 'Aucune zone pour l\'instant.');
    // no picture yet: the add button asks for one
    await page.click('#z-ajout');
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual(await infos(page), ["Choisissez d'abord une image."]);

    await choisirImage(page, PLAN);
    await page.selectOption('#zoom', '0.5');
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.jmmImage.nom, qbSonde.M.jmmImage.w, qbSonde.M.jmmImage.h,
      document.getElementById('image').getBoundingClientRect().width / qbSonde.M.jmmImage.w]), ['plan.png', 400, 300, 0.5]);
    assert.equal(await page.$eval('#taille-image', (e) => e.textContent), '400 × 300 px');
    assert.deepEqual(await page.$eval('#image', (e) => [e.clientWidth, e.clientHeight]), [200, 150]);

    await glisser(page, [20, 30], [120, 90]);
    // drawn from bottom right to top left: the corners come out ordered
    await glisser(page, [300, 250], [200, 150]);
    await glisser(page, [350, 20], [390, 60]);
    // the last zone drawn is selected, its label field focused
    assert.equal(await page.evaluate(() => [window.qbSonde.vue.selection(), document.activeElement.getAttribute('aria-label')].join()), '2,Étiquette de la zone 3');
    await page.keyboard.insertText('Nord & "sud"');
    // a click, and a drag of 3 pixels: nothing
    await glisser(page, [150, 200], [150, 200], 1);
    await glisser(page, [150, 200], [153, 260]);
    assert.deepEqual(await zones(page), [[20, 30, 120, 90, ''], [200, 150, 300, 250, ''], [350, 20, 390, 60, 'Nord & "sud"']]);
    await saisir(page, '[aria-label="Étiquette de la zone 1"]', 'Paris');
    assert.deepEqual(await page.$$eval('#calque .zone span', (s) => s.map((e) => e.textContent)), ['1 · Paris', '2', '3 · Nord & "sud"']);
    assert.deepEqual(await page.$$eval('#liste-zones .ligne-zone:nth-child(2) [aria-label]', (es) => es.map((e) => e.getAttribute('aria-label'))),
      ['Étiquette de la zone 2', 'Supprimer la zone 2', 'Zone 2 : x1', 'Zone 2 : y1', 'Zone 2 : x2', 'Zone 2 : y2']);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '3 zone(s) — image plan.png');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);

    // the checks before creating the page: blank labels counted
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'creer', '');
    const confirmer = (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer').map((a) => a.args.texte);
    assert.deepEqual(confirmer, ['1 zone(s) sans étiquette. Créer la page quand même ?']);
    // a coordinate typed in the list moves the zone, rounded; an empty one is 0
    await page.fill('[aria-label="Zone 2 : x1"]', '180.6');
    await page.fill('[aria-label="Zone 2 : y1"]', '');
    assert.deepEqual((await zones(page))[1], [181, 0, 300, 250, '']);
    // "✕" removes its zone
    await page.click('[aria-label="Supprimer la zone 2"]');
    assert.deepEqual((await zones(page)).map((z) => z[4]), ['Paris', 'Nord & "sud"']);
  });
});

// "Ajusté à la fenêtre" fits the whole picture in the view, its height too: a
// square picture at the editors' size shows entire, its zones with it, and
// the view does not scroll; a taller window draws it larger.
test('ajusté à la fenêtre : une image 512 × 512 tient entière dans la vue, zones comprises, et suit la fenêtre', async () => {
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { [PLAN]: b64(imagePng(512, 512)) } } }, async (page) => {
    await choisirImage(page, PLAN);
    assert.equal(await page.$eval('#zoom', (s) => s.value), '0');
    await page.evaluate(() => {
      qbSonde.M.zones.push({ x1: 0, y1: 0, x2: 100, y2: 100, label: 'nord-ouest' }, { x1: 400, y1: 430, x2: 512, y2: 512, label: 'sud-est' });
      window.qbSonde.vue.dessiner();
    });
    const vue = () => page.evaluate(() => {
      const v = document.getElementById('vue');
      const dedans = (e) => {
        const r = e.getBoundingClientRect();
        const b = v.getBoundingClientRect();
        return r.left >= b.left && r.top >= b.top && r.right <= b.right && r.bottom <= b.bottom;
      };
      return {
        defile: v.scrollHeight > v.clientHeight || v.scrollWidth > v.clientWidth,
        entiere: dedans(document.getElementById('image')) && [...document.querySelectorAll('#calque .zone')].every(dedans),
        cote: Math.round(document.getElementById('image').getBoundingClientRect().height),
        hauteurVue: v.clientHeight,
      };
    });
    const avant = await vue();
    assert.deepEqual([avant.defile, avant.entiere], [false, true], JSON.stringify(avant));
    assert.ok(avant.cote < 512 && avant.cote >= avant.hauteurVue - 30, JSON.stringify(avant));
    await page.setViewportSize({ width: 1200, height: 900 });
    await page.waitForFunction((c) => document.getElementById('image').getBoundingClientRect().height > c, avant.cote);
    const apres = await vue();
    assert.deepEqual([apres.defile, apres.entiere], [false, true], JSON.stringify(apres));
  });
});

test('déplacer, agrandir par la poignée, clavier, Suppr ; bords de l’image', async () => {
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { [PLAN]: b64(imagePng(400, 300)) } } }, async (page) => {
    await choisirImage(page, PLAN);
    await page.selectOption('#zoom', '1');
    await glisser(page, [100, 100], [200, 150]);
    // dragged past the right edge: its right side stops on the edge
    await glisser(page, [150, 120], [600, 130]);
    assert.deepEqual(await zones(page), [[300, 110, 400, 160, '']]);
    // the handle: the lower-right corner follows, at least 4 pixels from the other
    const poignee = await page.$eval('#calque .poignee', (p) => { const r = p.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
    await page.mouse.move(...poignee);
    await page.mouse.down();
    await page.mouse.move(poignee[0] - 300, poignee[1] - 300, { steps: 3 });
    await page.mouse.up();
    assert.deepEqual(await zones(page), [[300, 110, 304, 114, '']]);
    // a click on a zone selects it without changing anything
    await page.evaluate(() => { window.qbEssaiAvant = window.__qbEssai.appels.length; });
    await page.click('#calque');
    assert.deepEqual(await zones(page), [[300, 110, 304, 114, '']]);

    // keyboard: the selected zone focused, arrows move it, Ctrl+arrows resize it, Shift by ten
    await page.focus('#calque .zone');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Shift+ArrowDown');
    await page.keyboard.press('Control+Shift+ArrowRight');
    await page.keyboard.press('Control+ArrowDown');
    assert.deepEqual(await zones(page), [[299, 120, 313, 125, '']]);
    assert.deepEqual(await page.$$eval('#liste-zones input[type=number]', (es) => es.map((e) => e.value)), ['299', '120', '313', '125']);
    assert.equal(await page.evaluate(() => document.activeElement.classList.contains('zone')), true);
    // "+ Ajouter une zone": a quarter of the picture, centred, label focused
    await page.click('#z-ajout');
    assert.deepEqual((await zones(page))[1], [150, 113, 250, 188, '']);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Étiquette de la zone 2');
    // Delete in a text field types; on the picture it removes the selected zone
    await page.keyboard.press('Delete');
    assert.equal((await zones(page)).length, 2);
    await page.focus('#calque .zone[data-i="1"]');
    await page.keyboard.press('Delete');
    assert.deepEqual(await zones(page), [[299, 120, 313, 125, '']]);
  });
});

test('nom d’image avec " < & : échappé dans le fichier, intact à la relecture ; autre taille : un avertissement', async () => {
  const bizarre = '/img/a"b<i>&c d.png';
  const fs = { [PLAN]: b64(imagePng(400, 300)), [bizarre]: b64(imagePng(400, 300)), '/img/grand.png': b64(imagePng(500, 300)) };
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: fs } }, async (page) => {
    await choisirImage(page, bizarre);
    assert.equal(await page.$$eval('#scene *', (es) => es.length), 2);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '0 zone(s) — image a"b<i>&c d.png');
    await page.selectOption('#zoom', '1');
    await glisser(page, [10, 10], [60, 60]);
    await page.keyboard.insertText('z');
    // the same size: nothing to say; another size: the zones stay, one warning
    await choisirImage(page, PLAN);
    assert.deepEqual(await infos(page), []);
    await choisirImage(page, bizarre);
    await choisirImage(page, '/img/grand.png');
    assert.deepEqual(await infos(page), ["La nouvelle image n'a pas la même taille que l'ancienne : vérifiez la position des zones."]);
    assert.deepEqual(await zones(page), [[10, 10, 60, 60, 'z']]);
    await choisirImage(page, bizarre);
    await page.evaluate(() => { window.__qbEssai.dialogues.push('/img/carte.jmt'); });
    await canal(page, 'enregistrer');
    const etat = await etatNatif(page);
    const lu = TYPES.jmm.lire(Buffer.from(etat.fichiers['/img/carte.jmt'], 'base64'));
    assert.match(lu.paires[0].g, /^<img src="a&quot;b&lt;i&gt;&amp;c d\.png" alt="" width="400" height="300" usemap="#map" \/>/);
    assert.equal(TYPES.jmm.imageJmm(lu), 'a"b<i>&c d.png');
  });
});

test('aller-retour : enregistré, rouvert avec l’image à côté (même modèle) ou sans elle (message, zones gardées)', async () => {
  let fichiers;
  const exo = '/exos/carte.jmt';
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { '/exos/plan.png': b64(imagePng(400, 300)) } } }, async (page) => {
    await choisirImage(page, '/exos/plan.png');
    await page.fill('#titre', 'Europe');
    await page.selectOption('#mode', 'jct');
    assert.match(await page.$eval('#aide-mode', (e) => e.textContent), /^Mode clavier/);
    await page.selectOption('#zoom', '1');
    await glisser(page, [10, 20], [110, 90]);
    await page.keyboard.insertText('Rhin & Rhône');
    await glisser(page, [200, 200], [260, 280]);
    await page.keyboard.insertText('<Alpes>');
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, exo);
    await canal(page, 'enregistrer');
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    fichiers = (await etatNatif(page)).fichiers;
  });
  // (a "<" typed as text is kept as text: "&lt;" in the exercise's markup)
  const lu = TYPES.jmm.lire(Buffer.from(fichiers[exo], 'base64'));
  assert.deepEqual(lu.paires.slice(1).map((p) => p.d), ['Rhin & Rhône', '&lt;Alpes>']);
  assert.equal(lu.format, 'jct');
  await env.avecEditeur({ page: PAGE, f: exo, natifA: { fichiers } }, async (page) => {
    await page.waitForFunction(() => qbSonde.M.jmmImage?.dataUrl && document.getElementById('image').complete);
    assert.deepEqual(await zones(page), [[10, 20, 110, 90, 'Rhin & Rhône'], [200, 200, 260, 280, '&lt;Alpes>']]);
    assert.deepEqual(await page.$$eval('.ligne-zone input[data-c="label"]', (l) => l.map((e) => e.value)), ['Rhin & Rhône', '<Alpes>']);
    assert.deepEqual(await page.evaluate(() => [qbSonde.M.titre, qbSonde.M.format, qbSonde.M.jmmImage.nom, qbSonde.M.jmmImage.w, qbSonde.M.jmmImage.h, window.qbSonde.modifie]),
      ['Europe', 'jct', 'plan.png', 400, 300, false]);
    assert.equal(await page.$eval('#mode', (e) => e.value), 'jct');
    assert.equal(await page.$eval('#etat', (e) => e.textContent), `2 zone(s) — image plan.png — clavier (taper) — ${exo}`);
    assert.deepEqual(await infos(page), []);
    // a zone deleted, then undone and redone: the picture read beside the file stays shown
    const montree = () => page.evaluate(() => [!!qbSonde.M.jmmImage?.dataUrl, document.getElementById('vide-image').hidden,
      document.getElementById('scene').hidden]);
    await page.click('[aria-label="Supprimer la zone 2"]');
    assert.equal((await zones(page)).length, 1);
    for (const [canalHist, n] of [['annuler', 2], ['retablir', 1], ['annuler', 2]]) {
      await canal(page, canalHist);
      assert.equal((await zones(page)).length, n, canalHist);
      assert.deepEqual(await montree(), [true, true, false], canalHist);
    }
    assert.deepEqual(await infos(page), []);
  });
  const { '/exos/plan.png': _, ...sansImage } = fichiers;
  await env.avecEditeur({ page: PAGE, f: exo, natifA: { fichiers: sansImage } }, async (page) => {
    await page.waitForFunction(() => window.__qbEssai.infos.length === 1);
    assert.deepEqual(await infos(page), ["L'image « plan.png » est introuvable à côté du fichier.\nUtilisez « Choisir l'image… » pour la remplacer."]);
    assert.equal((await zones(page)).length, 2);
    assert.equal(await page.$eval('#vide-image', (e) => e.hidden), false);
    // the pairs are built again from the zones: the same file
    await canal(page, 'enregistrer');
    assert.deepEqual(TYPES.jmm.lire(Buffer.from((await etatNatif(page)).fichiers[exo], 'base64')).paires, lu.paires);
  });
});

test('vérifications avant de créer : sans image, sans zone', async () => {
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { [PLAN]: b64(imagePng(40, 30)) } } }, async (page) => {
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'creer', '');
    await choisirImage(page, PLAN);
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await canal(page, 'creer', '');
    const confirmer = (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer').map((a) => a.args.texte);
    assert.deepEqual(confirmer, ["Aucune image n'a été choisie. Créer la page quand même ?", "Aucune zone n'a été tracée. Créer la page quand même ?"]);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '0 zone(s) — image plan.png');
  });
});

// A student answering the page of each mode right: labels dragged onto
// their zones, the zone named clicked, labels typed.
const REPONDRE = {
  async jmm(page, labels) {
    for (let i = 0; i < labels.length; i++) await glisserCarte(page, `#Card_${i}`, `#Zone_${i}`);
    await page.click('#CheckButton1');
  },
  async jhs(page, labels) {
    const faits = [];
    for (let i = 0; i < labels.length; i++) {
      // the next label asked once the last answer is judged
      const h = await page.waitForFunction((f) => {
        const t = document.getElementById('Consigne').textContent;
        return t !== '' && !f.includes(t) && t;
      }, faits);
      faits.push(await h.jsonValue());
      await page.click(`#Zone_${labels.indexOf(faits.at(-1))}`);
    }
  },
  async jct(page, labels) {
    for (let i = 0; i < labels.length; i++) await page.fill(`#Jct_${i}`, labels[i]);
    await page.click('#CheckButton1');
  },
};

test('la page de chaque mode, créée depuis l’éditeur avec son image, réussie une fois', async () => {
  // labels are the pairs' texts, markup in the page as in every QMatch text
  const labels = ['Rhin & Rhône', 'Alpes', 'Jura'];
  const image = imagePng(400, 300);
  const pages = {};
  await env.avecEditeur({ page: PAGE, natifA: { fichiers: { '/exos/plan.png': b64(image) } } }, async (page) => {
    await choisirImage(page, '/exos/plan.png');
    await page.fill('#titre', 'Europe');
    await page.selectOption('#zoom', '1');
    for (const [i, label] of labels.entries()) {
      await glisser(page, [10 + 120 * i, 20], [110 + 120 * i, 120]);
      await page.keyboard.insertText(label);
    }
    for (const mode of Object.keys(REPONDRE)) {
      await page.selectOption('#mode', mode);
      ({ '': pages[mode] } = await pagesCreees(page, [''], '/exos/europe.htm'));
    }
  });
  const srv = await demarrerServeur();
  try {
    srv.publier('/plan.png', image);
    for (const [mode, html] of Object.entries(pages)) {
      srv.publier(`/${mode}.htm`, html);
      await surPageEleve(env.navigateur, new URL(srv.url(`/${mode}.htm`)), async (page) => {
        await page.waitForFunction(() => window.Zones?.length > 0 && document.getElementById('Zone_0').style.width !== '');
        assert.equal(await page.title(), 'Europe');
        await REPONDRE[mode](page, labels);
        assert.match(await message(page), /100\s?%/, mode);
      });
    }
  } finally {
    await srv.fermer();
  }
});
