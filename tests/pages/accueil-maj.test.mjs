// The home window's update check against a loopback version.json server:
// the quiet check at start and its banner, the on-demand link and its
// messages, the 8 s time-out on the test's clock. The pages run the test
// build of the bridge (the check asks the loopback address); the program's
// own bundle is shown to ignore that address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerNavigateur, servirPages, servir, avecPage, etatNatif } from '../outils/navigateur.mjs';
import { dossierPontEssai } from '../outils/pont-essai.mjs';
import { SITE_HOTE } from '../../moteur/application.mjs';

const SITE = `https://${SITE_HOTE}/quillamberton/`;
const INSTALLATEUR = `${SITE}telecharger/Quillamberton-0.25.0.exe`;

let nav;
let pages;
let site;
// What the fake site answers for version.json, request after request (the
// last one for every further request): { statut, corps } or 'jamais'; the
// addresses asked, in order.
let reponses;
let demandes;
let nouvelleDemande = () => {};
// Resolves once the site has been asked n times.
const demandesRecues = (n) => new Promise((ok) => {
  nouvelleDemande = () => { if (demandes.length >= n) ok(); };
  nouvelleDemande();
});
before(async () => {
  nav = await lancerNavigateur();
  pages = await servirPages({ '/': ['web/genere', await dossierPontEssai()] });
  site = await servir({}, {
    '/quillamberton/version.json': (req, res) => {
      demandes.push(req.url);
      nouvelleDemande();
      const reponse = reponses.length > 1 ? reponses.shift() : reponses[0];
      if (reponse === 'jamais') return;
      res.writeHead(reponse.statut, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
      res.end(typeof reponse.corps === 'string' ? reponse.corps : JSON.stringify(reponse.corps));
    },
  });
});
after(async () => {
  await nav?.close();
  await pages?.fermer();
  await site?.fermer();
});

// The home page with the stand-in, its check pointed at the fake site.
function avecAccueil(r, options, corps) {
  reponses = [r].flat();
  demandes = [];
  return avecPage(nav, {
    url: `${(options.serveur ?? pages).url}accueil.html`, natif: 'A', majUrl: `${site.url}quillamberton/version.json`, ...options,
  }, async (o) => {
    await o.page.waitForSelector('#b-jspeak');
    await corps(o.page, o);
  });
}

// Clicks the link and answers the text of the box it shows.
async function verifier(page) {
  const avant = (await etatNatif(page)).infos.length;
  await page.click('#b-maj');
  await page.waitForFunction((n) => window.__qbEssai.infos.length > n, avant);
  return (await etatNatif(page)).infos.at(-1);
}

const banniere = (page) => page.evaluate(() => ({
  visible: !document.getElementById('maj').hidden,
  version: document.getElementById('maj-v').textContent,
  bouton: document.getElementById('maj-b').textContent,
  ligne: getComputedStyle(document.querySelector('.ligne-version')).display !== 'none',
}));

const INJOIGNABLE = 'Impossible de vérifier pour le moment (pas de connexion ?).\n';
const NOUVELLE = (a, b) => `Une nouvelle version est disponible : ${a} (vous avez la ${b}).\nCliquez sur « Télécharger » en bas de la fenêtre d'accueil.`;

test('au départ et sur demande : plus récente, identique, pré-versions, erreurs du site', async () => {
  // [case, answer of the site, version in the banner (null: none), the link's message]
  const CAS = [
    ['plus récente', { statut: 200, corps: { version: '0.24.1', page: `${SITE}nouveautes.html` } }, '0.24.1', NOUVELLE('0.24.1', '0.24.0')],
    // the release of the installed beta is offered, both named in full
    ['la version de la bêta', { statut: 200, corps: { version: '0.24.0' } }, '0.24.0', NOUVELLE('0.24.0', '0.24.0-beta-1')],
    ['une bêta plus récente', { statut: 200, corps: { version: '0.24.0-beta-2' } }, '0.24.0-beta-2', NOUVELLE('0.24.0-beta-2', '0.24.0-beta-1')],
    ['identique', { statut: 200, corps: { version: '0.24.0-beta-1' } }, null, 'Quillamberton est à jour (version 0.24.0).'],
    ['pré-version plus ancienne', { statut: 200, corps: { version: '0.24.0-alpha-7' } }, null, 'Quillamberton est à jour (version 0.24.0).'],
    ['plus ancienne', { statut: 200, corps: { version: '0.23.9' } }, null, 'Quillamberton est à jour (version 0.24.0).'],
    ['introuvable', { statut: 404, corps: 'absent' }, null, `${INJOIGNABLE}le site a répondu 404`],
    ['erreur du site', { statut: 503, corps: '' }, null, `${INJOIGNABLE}le site a répondu 503`],
    ['fichier incomplet', { statut: 200, corps: { page: SITE, date: '2025-03-01' } }, null, `${INJOIGNABLE}fichier de version incomplet`],
    ['version vide', { statut: 200, corps: { version: '' } }, null, `${INJOIGNABLE}fichier de version incomplet`],
  ];
  for (const [nom, r, version, message] of CAS) {
    // the quiet check at start: the banner only for a newer version, which
    // hides the version line and its link
    await avecAccueil(r, {}, async (page, o) => {
      await demandesRecues(1);
      if (version !== null) {
        await page.waitForSelector('#maj:not([hidden])');
        assert.deepEqual(await banniere(page), { visible: true, version, bouton: 'Télécharger', ligne: false }, nom);
      } else {
        assert.equal(await verifier(page), message, nom);
        assert.deepEqual(await banniere(page), { visible: false, version: '', bouton: 'Télécharger', ligne: true }, nom);
      }
      assert.deepEqual(o.erreurs, [], nom);
    });
    if (version === null) continue;
    // on demand after a failed check at start: the message, then the banner
    await avecAccueil([{ statut: 500, corps: '' }, r], {}, async (page) => {
      await demandesRecues(1);
      assert.equal(await verifier(page), message, nom);
      assert.deepEqual(await banniere(page), { visible: true, version, bouton: 'Télécharger', ligne: false }, nom);
      // each check asks afresh
      assert.equal(demandes.length, 2, nom);
      assert.ok(demandes.every((d) => /^\/quillamberton\/version\.json\?t=\d+$/.test(d)), `${nom} ${demandes}`);
    });
  }
});

test('une réponse qui n’est pas du JSON : dite dans les mots du programme, pas dans ceux de l’analyseur', async () => {
  await avecAccueil({ statut: 200, corps: '<html>maintenance</html>' }, {}, async (page) => {
    assert.equal(await verifier(page), 'Impossible de vérifier pour le moment (pas de connexion ?).\nle fichier de version est illisible');
  });
});

test('la bannière ouvre la page de téléchargement, même quand le fichier nomme un installateur', async () => {
  const corps = { version: '0.25.0', page: `${SITE}telecharger.html`, installeur: { url: INSTALLATEUR, taille: 40000000 } };
  await avecAccueil({ statut: 200, corps }, {}, async (page) => {
    await page.waitForSelector('#maj:not([hidden])');
    assert.deepEqual(await banniere(page), { visible: true, version: '0.25.0', bouton: 'Télécharger', ligne: false });
    await page.click('#maj-b');
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'ouvrir_url'));
    const { appels } = await etatNatif(page);
    assert.deepEqual(appels.filter((a) => a.nom === 'ouvrir_url').map((a) => a.args), [{ url: `${SITE}telecharger.html` }]);
    // this copy does not install itself: nothing asks for the installer
    assert.equal(appels.some((a) => a.nom === 'installer_maj'), false);
  });
});

test('sans réponse du site en 8 s (horloge du test) : injoignable, le lien revient', async () => {
  await avecAccueil('jamais', { horloge: new Date('2025-03-01T10:00:00Z'), figee: true }, async (page) => {
    await page.waitForFunction(() => !document.getElementById('b-maj').hidden);
    await demandesRecues(1);
    await page.click('#b-maj');
    assert.equal(await page.isDisabled('#b-maj'), true);
    // both checks are waiting on the site
    await demandesRecues(2);
    // (the stand-in answers on a timer of the page, which stands still: the
    // box is seen in its call)
    const boites = async () => (await etatNatif(page)).appels.filter((a) => a.nom === 'info').map((a) => a.args.texte);
    await page.clock.runFor(7999);
    assert.equal(await page.isDisabled('#b-maj'), true);
    assert.deepEqual(await boites(), []);
    await page.clock.runFor(1);
    await page.waitForFunction(() => window.__qbEssai.appels.some((a) => a.nom === 'info'));
    assert.deepEqual(await boites(), [`${INJOIGNABLE}délai dépassé`]);
    assert.equal(await page.isDisabled('#b-maj'), false);
    assert.equal((await banniere(page)).visible, false);
  });
});

test('le bundle du programme ne lit pas l’adresse de test : il interroge le site du fabricant', async () => {
  const programme = await servirPages({ '/': 'web/genere' });
  try {
    await avecAccueil({ statut: 200, corps: { version: '9.0.0' } }, { serveur: programme }, async (page) => {
      // the maker's site cannot be reached from the tests: the link says so
      const texte = await verifier(page);
      assert.ok(texte.startsWith(INJOIGNABLE), texte);
      assert.deepEqual(demandes, []);
      assert.equal((await banniere(page)).visible, false);
    });
  } finally {
    await programme.fermer();
  }
});
