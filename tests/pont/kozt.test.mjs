// hp.kozt under node over the level-A stand-in and the test unit engine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pontFactice } from './hp-factice.mjs';

const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
const QBU = b64('qbu:{"titre":"Unité 3: verbes","exercices":[{"fichier":"/u/a.jqz"},{"fichier":"/u/b.jcl"}],"options":{"nomSommaire":"Sommaire.htm"}}');
const JMS = b64('jms:{"titre":"","exercices":[{"fichier":"/u/a.jqz"}],"options":{}}');
const AsyncFunction = (async () => {}).constructor;

/** A fresh page (fresh `uniteCourante`) at `adresse` runs `code` with hp, the engine's journal and the stand-in's state; answers result, calls, boxes. */
async function scenario(code, config = {}, adresse = undefined) {
  const pont = pontFactice(config, adresse ? { adresse } : {});
  const sortie = {};
  try {
    sortie.resultat = await new AsyncFunction('hp', 'journal', 'natif', code)(pont.hp, pont.moteur.journal, pont.etat);
  } catch (e) {
    sortie.rejet = typeof e === 'string' ? e : `Error: ${e?.message}`;
  }
  sortie.appels = pont.etat.appels.map((a) => ('args' in a ? [a.nom, a.args] : [a.nom]));
  sortie.infos = pont.etat.infos;
  sortie.courante = pont.hp.kozt.uniteCourante;
  sortie.traductions = pont.traductions;
  return sortie;
}

test('après ouvrir d’un .qbu, enregistrer écrit sur place ; après nouveau, il demande la cible', async () => {
  const r = await scenario(`
    const o = await hp.kozt.ouvrir('/u/cours.QBU');
    const u = { ...o.unite, chemin: '/ailleurs/faux.qbu' };
    const e1 = await hp.kozt.enregistrer(u, false);
    await hp.kozt.nouveau();
    const e2 = await hp.kozt.enregistrer({ ...u, chemin: '/u/cours.QBU' }, false);
    return [o.source, e1, e2];`, { fichiers: { '/u/cours.QBU': QBU } });
  assert.equal(r.rejet, undefined);
  assert.deepEqual(r.resultat, ['qbu', { chemin: '/u/cours.QBU' }, null]);
  const contenu = b64('qbu:{"titre":"Unité 3: verbes","exercices":[{"fichier":"/u/a.jqz"},{"fichier":"/u/b.jcl"}],"options":{"nomSommaire":"Sommaire.htm"}}');
  assert.deepEqual(r.appels, [
    ['kozt_lire', { chemin: '/u/cours.QBU' }],
    ['ecrire_fichier', { chemin: '/u/cours.QBU', contenuB64: contenu, defautNom: 'cours.QBU', filtre: 'qbu', ext: 'qbu', sous: false }],
    // after nouveau the page's own chemin is not taken: the root comes from the exercises
    ['kozt_choisir_sortie', { defautNom: 'Unité 3_ verbes.qbu', dossier: '/u', ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' }],
  ]);
  assert.equal(r.courante, null);
});

test('après ouvrir d’un .jms, le premier enregistrer demande une cible .qbu', async () => {
  const r = await scenario(`
    const o = await hp.kozt.ouvrir('/u/vieux.jms');
    const e = await hp.kozt.enregistrer(o.unite, false);
    return [o.source, e, hp.kozt.uniteCourante];`, { fichiers: { '/u/vieux.jms': JMS }, dialogues: ['/u/vieux.qbu'] });
  assert.deepEqual(r.resultat, ['jms', { chemin: '/u/vieux.qbu' }, '/u/vieux.qbu']);
  assert.deepEqual(r.appels.map((a) => a[0]), ['kozt_lire', 'kozt_choisir_sortie', 'ecrire_fichier']);
  assert.deepEqual(r.appels[1][1], { defautNom: 'unite.qbu', dossier: '/u', ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' });
  assert.equal(r.appels[2][1].chemin, '/u/vieux.qbu');
});

test('enregistrer : exercices hors du dossier refusés, rien d’écrit ; dialogue annulé → null ; sous force le dialogue', async () => {
  const r = await scenario(`
    const u = { titre: '', exercices: [{ fichier: '/u/a.jqz' }, { fichier: '/v/b.jqz' }] };
    return [await hp.kozt.enregistrer(u, false), await hp.kozt.enregistrer(u, true)];`, { dialogues: ['/u/x.qbu'] });
  assert.deepEqual(r.resultat, [{ refuses: [{ fichier: '/v/b.jqz', raison: 'hors-dossier' }] }, null]);
  assert.deepEqual(r.appels, [
    ['kozt_choisir_sortie', { defautNom: 'unite.qbu', dossier: null, ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' }],
    ['kozt_choisir_sortie', { defautNom: 'unite.qbu', dossier: null, ext: 'qbu', filtre: 'Unité The Kozt (*.qbu)' }],
  ]);
  assert.equal(r.courante, null);
});

test('enregistrer : une écriture refusée rejette et ne change pas l’unité courante', async () => {
  const r = await scenario(`
    await hp.kozt.ouvrir('/u/cours.qbu');
    try { await hp.kozt.enregistrer({ titre: 't', exercices: [] }, true); } catch (e) { return [e, hp.kozt.uniteCourante]; }`,
  { fichiers: { '/u/cours.qbu': QBU }, dialogues: ['/u/autre.qbu'], echecs: { ecrire_fichier: 'Accès refusé.' } });
  assert.deepEqual(r.resultat, ['Accès refusé.', '/u/cours.qbu']);
});

test('ouvrir : échec montré dans la boîte, null, unité courante inchangée ; sans chemin, le dialogue', async () => {
  const r = await scenario(`
    await hp.kozt.ouvrir('/u/cours.qbu');
    const a = await hp.kozt.ouvrir('/u/faux.qbu');
    const b = await hp.kozt.ouvrir('/u/absent.qbu');
    const c = await hp.kozt.ouvrir();
    const d = await hp.kozt.ouvrir();
    return [a, b, c, d?.source, hp.kozt.uniteCourante];`,
  // (a unit file named on the command line or in the recent files is on the allow-list, present or not)
  { fichiers: { '/u/cours.qbu': QBU, '/u/faux.qbu': b64('<autre/>'), '/u/c.qbu': QBU }, autorises: ['/u/absent.qbu'], dialogues: [null, '/u/c.qbu'] });
  assert.deepEqual(r.resultat, [null, null, null, 'qbu', '/u/c.qbu']);
  assert.deepEqual(r.infos, ["Ce fichier n'est pas une unité Quillamberton (.qbu).", 'absent.qbu : No such file or directory']);
  // (each shown in the interface language: the engine's refusal is a text of the dictionaries)
  assert.ok(r.traductions.includes("Ce fichier n'est pas une unité Quillamberton (.qbu)."));
  assert.deepEqual(r.appels.filter((a) => a[0] === 'kozt_choisir_unite').length, 2);
});

test('scorm : version 2004 en nombre ou en texte, sinon 1.2 ; noms proposés ; annulé → null', async () => {
  const r = await scenario(`
    const u = { titre: 'Unité 3: verbes', exercices: [{ fichier: '/u/a.jqz' }], options: {} };
    const res = [];
    for (const v of [2004, '2004', '1.2', undefined, 'x']) res.push(await hp.kozt.scorm(u, v));
    res.push(await hp.kozt.scorm({ titre: '  ', exercices: [{ fichier: '/u/a.jqz' }] }, 2004));
    return [res, journal.filter((j) => j[0] === 'scorm').map((j) => j[2])];`,
  // (the guard's own answers are the contract test's: here the folder is taken as accepted)
  { dialogues: ['/u/p1.zip', '/u/p2.zip', '/u/p3.zip', '/u/p4.zip', null, '/u/p6.zip'], reponses: { kozt_autoriser: true } });
  assert.equal(r.rejet, undefined);
  const [res, versions] = r.resultat;
  assert.deepEqual(versions, ['2004', '2004', '1.2', '1.2', '1.2', '2004']);
  assert.deepEqual(res[0], { nom: 'unite', chemin: '/u/p1.zip', medias: 2, avertissements: ['a'] });
  assert.equal(res[4], null);
  const sorties = r.appels.filter((a) => a[0] === 'kozt_choisir_sortie').map((a) => a[1]);
  assert.deepEqual(sorties[0], { defautNom: 'Unité 3_ verbes.zip', dossier: '/u', ext: 'zip', filtre: 'Package SCORM (*.zip)' });
  assert.equal(sorties[5].defautNom, 'unite.zip');
  const ecrits = r.appels.filter((a) => a[0] === 'ecrire_fichier').map((a) => a[1]);
  assert.equal(ecrits.length, 5);
  assert.deepEqual(ecrits[0], { chemin: '/u/p1.zip', contenuB64: Buffer.from([80, 75, 4]).toString('base64'), defautNom: 'p1.zip', filtre: 'zip', ext: 'zip', sous: false });
  assert.equal(ecrits[2].contenuB64, Buffer.from([80, 75, 1]).toString('base64'));
  // the folder is authorised before the engine reads anything
  assert.deepEqual(r.appels[0], ['kozt_autoriser', { racine: '/u', cheminUnite: null, exercices: ['/u/a.jqz'] }]);
});

test('creer : ouvre le sommaire nommé dans les options, quelle que soit la casse ; la simulation n’écrit ni n’ouvre rien', async () => {
  const r = await scenario(`
    const o = await hp.kozt.ouvrir('/u/cours.qbu');
    const simu = await hp.kozt.creer(o.unite, { simulation: 1, dossierSortie: '' });
    const apresSimu = natif.appels.length;
    const vrai = await hp.kozt.creer(o.unite);
    return [simu.plan, apresSimu, vrai.ecrits, journal.filter((j) => j[0] === 'creer')];`,
  { fichiers: { '/u/cours.qbu': QBU } });
  assert.equal(r.rejet, undefined);
  const [plan, apresSimu, ecrits, creations] = r.resultat;
  assert.deepEqual(plan, ['/u/a.jqz', '/u/b.jcl']);
  assert.deepEqual(r.appels.slice(1, apresSimu), [['kozt_autoriser', { racine: '/u', cheminUnite: '/u/cours.qbu', exercices: ['/u/a.jqz', '/u/b.jcl'] }]]);
  assert.deepEqual(creations, [['creer', '/u', { simulation: true }], ['creer', '/u', { simulation: false }]]);
  assert.deepEqual(ecrits, ['/u/ex1.htm', '/u/ex2.htm', '/u/SOMMAIRE.HTM']);
  const suite = r.appels.slice(apresSimu);
  assert.deepEqual(suite.map((a) => a[0]), ['kozt_autoriser', 'kozt_ecrire', 'kozt_ecrire', 'kozt_ecrire', 'kozt_ouvrir_page']);
  assert.deepEqual(suite.at(-1), ['kozt_ouvrir_page', { chemin: '/u/SOMMAIRE.HTM' }]);
  // exercise pages go through the player inlining; pages are written as text, not media
  const page1 = suite[1][1];
  assert.equal(page1.media, false);
  assert.equal(Buffer.from(page1.contenuB64, 'base64').toString(), '<p>ex</p><script>\nfunction lecteur(){}\n</script>');
});

test('creer : dossier de sortie, médias en octets, échec d’ouverture du sommaire ignoré', async () => {
  const r = await scenario(`
    return hp.kozt.creer({ titre: 'x', exercices: [{ fichier: '/u/a.jqz' }], options: { nomSommaire: '' } }, { dossierSortie: '/sortie' });`,
  { echecs: { kozt_ouvrir_page: 'page non autorisée' }, reponses: { kozt_autoriser: true, kozt_ecrire: true } });
  assert.equal(r.rejet, undefined);
  assert.deepEqual(r.resultat.ecrits, ['/sortie/ex1.htm', '/sortie/INDEX.HTM']);
  assert.deepEqual(r.appels.map((a) => a[0]), ['kozt_autoriser', 'kozt_ecrire', 'kozt_ecrire', 'kozt_ecrire', 'kozt_ouvrir_page']);
  assert.deepEqual(r.appels[3][1], { chemin: '/sortie/images/a.png', contenuB64: 'AQID', media: true });
});

test('scorm en flux : textes et fichiers des médias à kozt_ecrire_paquet, médias perdus en route signalés', async () => {
  const r = await scenario(`
    return hp.kozt.scorm({ titre: 'flux', exercices: [{ fichier: '/u/a.jqz' }] }, '2004');`,
  { dialogues: ['/u/flux.zip'], reponses: { kozt_autoriser: true, kozt_ecrire_paquet: { chemin: '/u/flux.zip', echecs: ['/u/s/b.mp3'] } } });
  assert.equal(r.rejet, undefined);
  assert.deepEqual(r.resultat, {
    nom: 'flux.zip', chemin: '/u/flux.zip', medias: 1,
    avertissements: ['a', { fichier: '/u/s/b.mp3', raison: 'media-introuvable' }],
  });
  assert.deepEqual(r.appels.map((a) => a[0]), ['kozt_autoriser', 'kozt_choisir_sortie', 'kozt_ecrire_paquet']);
  assert.deepEqual(r.appels[2][1], { chemin: '/u/flux.zip', entrees: [
    { nom: 'imsmanifest.xml', texte: '<m/>' }, { nom: 'p.htm', texte: '<p>é</p>' },
    { nom: 's/a.mp3', source: '/u/s/a.mp3' }, { nom: 's/b.mp3', source: '/u/s/b.mp3' }] });
});

test('dossierSuggere et nomSur passent au service de l’unité', async () => {
  // (the unit folder accepted first, as before every generation: the guard
  // then answers whether a name beside it is taken)
  const r = await scenario(`
    const unite = { titre: 'x', exercices: await hp.kozt.choisirExercices() };
    await hp.kozt.creer(unite, { simulation: true });
    return [await hp.kozt.dossierSuggere(unite), await hp.kozt.nomSur(' a/b ')];`,
  { fichiers: { '/t/u/a.jqz': 'a', '/t/u (pages)/index.htm': 'x' }, dialogues: [['/t/u/a.jqz']] });
  assert.equal(r.rejet, undefined);
  assert.deepEqual(r.resultat, ['/t/u (pages) 2', 'a b']);
  assert.deepEqual(r.appels.map((a) => a[0]), ['kozt_choisir_exercices', 'kozt_autoriser', 'kozt_verifier']);
});

test('creer et scorm rejettent quand le dossier de l’unité est refusé', async () => {
  const r = await scenario(`
    const u = { titre: 'x', exercices: [{ fichier: '/u/a.jqz' }] };
    return [await hp.kozt.creer(u).catch((e) => e), await hp.kozt.scorm(u).catch((e) => e), journal.length];`,
  { echecs: { kozt_autoriser: "dossier d'unité non autorisé" } });
  assert.deepEqual(r.resultat, ["dossier d'unité non autorisé", "dossier d'unité non autorisé", 1]);
});

test('choisirExercices, choisirDossier, infos, racine, fichierDemande', async () => {
  const r = await scenario(`
    const a = await hp.kozt.choisirExercices();
    const b = await hp.kozt.choisirExercices();
    const c = await hp.kozt.choisirDossier();
    await hp.kozt.ouvrir('/u/cours.qbu');
    const d = await hp.kozt.infos({ exercices: [{ fichier: '/u/a.jqz' }, { fichier: '/u/z.jqz' }] });
    const e = await hp.kozt.racine({ chemin: '/autre/x.qbu', exercices: [] });
    return [a, b, c, d, e, await hp.kozt.fichierDemande()];`,
  // (the folder dialog chooses where the new folder goes; the answer names it inside)
  { dialogues: [null, ['/u/a.jqz', '/u/b.jcl'], '/choisi'], fichiers: { '/u/cours.qbu': QBU, '/u/a.jqz': '' } },
  `qb://app/editeur-kozt.html?f=${encodeURIComponent('/u/cours.qbu')}&x=1`);
  assert.deepEqual(r.resultat, [
    [],
    [{ fichier: '/u/a.jqz', titre: '' }, { fichier: '/u/b.jcl', titre: '' }],
    '/choisi/unite',
    [{ fichier: '/u/a.jqz', existe: true, unite: '/u/cours.qbu' }, { fichier: '/u/z.jqz', existe: false, unite: '/u/cours.qbu' }],
    '/u',
    '/u/cours.qbu',
  ]);
  assert.deepEqual(r.appels.filter((a) => a[0] === 'kozt_choisir_dossier'), [['kozt_choisir_dossier', { suggestion: '' }]]);
  assert.deepEqual(r.appels.filter((a) => a[0] === 'kozt_verifier'), [['kozt_verifier', { chemins: ['/u/a.jqz', '/u/z.jqz'] }]]);
  const sans = await scenario('return hp.kozt.fichierDemande()');
  assert.equal(sans.resultat, null);
});

test('pages d’une création : kozt_ecrire_pages par lots de 256 Ki signes de texte au plus, un échec dit une fois tous les lots répondus', async () => {
  const { creerKozt } = await import('../../pages/pont/kozt.js');
  const page = (n, c, fin = '') => ({ chemin: `/p/${n}.htm`, texte: c.repeat(80_000 - fin.length) + fin });
  // (a lone surrogate has no UTF-8 form: it goes as U+FFFD, as the encoder makes it)
  const pages = [page('a', 'a'), page('b', 'b'), page('c', 'c'), page('d', 'é', '😀'), page('e', 'e', '\ud800')];
  for (const refus of [null, '/p/a.htm']) {
    const appels = [];
    let enCours = 0;
    let auPlus = 0;
    const invoquer = async (nom, args) => {
      appels.push([nom, args.pages.map((p) => [p.chemin, p.texte])]);
      auPlus = Math.max(auPlus, ++enCours);
      await new Promise((r) => setImmediate(r));
      enCours--;
      if (args.pages.some((p) => p.chemin === refus)) throw 'écriture non autorisée : a.htm';
      return true;
    };
    const outils = creerKozt({ invoquer, moteur: {}, T: (t) => t }).outils;
    const issue = outils.ecrirePages(pages).then((v) => ({ v }), (e) => ({ e }));
    // 80 000 signs a page, whatever their UTF-8 length: three, then two
    const r = await issue;
    assert.deepEqual(appels.map(([nom, lot]) => [nom, lot.map(([c]) => c)]), [
      ['kozt_ecrire_pages', ['/p/a.htm', '/p/b.htm', '/p/c.htm']],
      ['kozt_ecrire_pages', ['/p/d.htm', '/p/e.htm']]]);
    assert.equal(appels[1][1][0][1], `${'é'.repeat(79_998)}😀`);
    assert.equal(appels[1][1][1][1], `${'e'.repeat(79_999)}\ufffd`);
    assert.equal(auPlus, 2, 'les lots partent ensemble');
    assert.deepEqual(r, refus ? { e: 'écriture non autorisée : a.htm' } : { v: true });
  }
});
