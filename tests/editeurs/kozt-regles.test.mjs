// The unit window's rules under node: the exercise list edited with its
// information, the badges (the tools' colours kept legible under white
// text), the settings that depend on each other, the student messages of a
// language, the title and status, and the messages of open, save, create
// and package.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as R from '../../outils/kozt/editeur/regles.js';
import { languesEleves } from '../../outils/kozt/editeur/textes-eleves.js';
import { Kozt } from '../../outils/kozt/moteur/index.mjs';
import { CATALOGUE } from '../../moteur/catalogue.mjs';

const T = (t, ...a) => t.replace(/\{(\d+)\}/g, (m, n) => (n < a.length ? String(a[n]) : m));
const unite = (...fichiers) => ({ ...Kozt.modeleVide(), exercices: fichiers.map((fichier) => ({ fichier, titre: '' })) });
const info = (fichier, champs = {}) => ({ fichier, titre: '', existe: true, type: 'jquiz', titreExercice: '', sousTitre: '', erreur: '', ...champs });

test('ajouter : chemins nouveaux seulement (casse ignorée), titre vide, à la fin', () => {
  const u = unite('/u/a.jqz');
  assert.equal(R.ajouterExercices(u, [{ fichier: '/u/A.JQZ', titre: '' }, { fichier: '/u/b.jcl', titre: '' }, { fichier: '/u/B.jcl', titre: '' }]), 1);
  assert.deepEqual(u.exercices, [{ fichier: '/u/a.jqz', titre: '' }, { fichier: '/u/b.jcl', titre: '' }]);
  assert.equal(R.ajouterExercices(u, ['/u/a.jqz']), 0);
});

test('monter, descendre, retirer : l’entrée et son information ensemble, bornes refusées, information plus courte tolérée', () => {
  const u = unite('/u/a.jqz', '/u/b.jcl', '/u/c.jmx');
  const infos = [info('/u/a.jqz'), info('/u/b.jcl'), info('/u/c.jmx')];
  assert.equal(R.deplacer(u, infos, 0, -1), false);
  assert.equal(R.deplacer(u, infos, 2, 1), false);
  assert.equal(R.deplacer(u, infos, 2, -1), true);
  assert.deepEqual(u.exercices.map((e) => e.fichier), ['/u/a.jqz', '/u/c.jmx', '/u/b.jcl']);
  assert.deepEqual(infos.map((i) => i.fichier), ['/u/a.jqz', '/u/c.jmx', '/u/b.jcl']);
  assert.equal(R.retirer(u, infos, 0), true);
  assert.deepEqual([u.exercices.map((e) => e.fichier), infos.map((i) => i.fichier)], [['/u/c.jmx', '/u/b.jcl'], ['/u/c.jmx', '/u/b.jcl']]);
  assert.equal(R.retirer(u, infos, 5), false);
  // information still being read: the entries move, what is known follows them
  const partielles = [info('/u/c.jmx')];
  R.deplacer(u, partielles, 0, 1);
  assert.deepEqual(partielles.map((i) => i?.fichier), [undefined, '/u/c.jmx']);
});

test('badges : « … » inconnu, « ! » erreur, sinon le nom de l’outil sur sa couleur assombrie jusqu’à un contraste de 4,5 sous du blanc', () => {
  assert.deepEqual(R.badge(undefined), { texte: '…', couleur: R.COULEUR_NEUTRE, titre: '' });
  assert.deepEqual(R.badge(info('/x.jqz', { erreur: 'illisible', type: null })), { texte: '!', couleur: R.COULEUR_ERREUR, titre: 'illisible' });
  const contraste = (hex) => {
    const l = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255).map((s) => (s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4));
    return 1.05 / (0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2] + 0.05);
  };
  for (const t of CATALOGUE.types.filter((e) => e.genre === 'outil' && e.unite)) {
    const b = R.badge(info('/x', { type: t.cle }));
    assert.equal(b.texte, t.nom, t.cle);
    assert.ok(contraste(b.couleur) >= 4.5, `${t.cle} ${b.couleur}`);
    // the same hue: every channel scaled by one factor
    const [a, c] = [t.couleur, b.couleur].map((h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16)));
    const f = c[0] / a[0];
    assert.ok(a.every((v, i) => Math.abs(v * f - c[i]) <= 1.5), `${t.cle} ${t.couleur} → ${b.couleur}`);
  }
  // a dark colour is kept as it is; an unknown key is shown unchanged
  assert.equal(R.couleurBadge('#7a4a12'), '#7a4a12');
  assert.equal(R.badge(info('/x', { type: 'autre' })).texte, 'autre');
});

test('cellule du fichier : nom nu (« / » et « \\ »), chemin en bulle, manquant et la raison traduite', () => {
  const cas = [
    [{ fichier: '/u/sous/a.jqz' }, undefined, { nom: 'a.jqz', titre: '/u/sous/a.jqz', manquant: false, suite: '' }],
    [{ fichier: 'C:\\cours\\b.jcl' }, info('', { existe: false, erreur: 'introuvable' }), { nom: 'b.jcl', titre: 'C:\\cours\\b.jcl', manquant: true, suite: ' — introuvable' }],
    [{ fichier: '/u/c.txt' }, info('', { erreur: 'type' }), { nom: 'c.txt', titre: '/u/c.txt', manquant: false, suite: ' — type d’exercice non reconnu' }],
    [{ fichier: '/u/d.jqz' }, info('', { erreur: 'illisible' }), { nom: 'd.jqz', titre: '/u/d.jqz', manquant: false, suite: ' — illisible' }],
  ];
  for (const [e, i, attendu] of cas) assert.deepEqual(R.celluleFichier(e, i, T), attendu, e.fichier);
});

test('réglages : ce qui est actif selon sommaire, suivi et envoi ; « Aucun suivi » décoche l’envoi et remet les essais illimités', () => {
  const o = Kozt.modeleVide().options;
  const actifs = (opts) => Object.entries(R.etatsReglages(opts)).filter(([, v]) => v).map(([k]) => k).sort();
  const toujours = ['o-memes', 'o-sommaire', 'o-suivant'];
  assert.deepEqual(actifs(o), [...toujours, 'o-code', 'o-commencer', 'o-envoi', 'o-essais', 'o-sommaire-nom', 'o-suivi'].sort());
  assert.deepEqual(actifs({ ...o, envoiNotes: true }).includes('o-url'), true);
  assert.deepEqual(actifs({ ...o, suivi: 'fait' }).includes('o-essais'), false);
  // a stored true counts as "notes"
  assert.equal(R.suiviAffiche({ suivi: true }), 'notes');
  assert.deepEqual(actifs({ ...o, suivi: true }), actifs(o));
  // the index page off: every tracking control off, their values kept
  const sans = { ...o, sommaire: false, envoiNotes: true, essais: 'un', codeEnseignant: 'x' };
  assert.deepEqual(actifs(sans), toujours);
  assert.deepEqual([sans.envoiNotes, sans.essais, sans.codeEnseignant], [true, 'un', 'x']);

  const u = { ...o, envoiNotes: true, essais: 'un' };
  R.choisirSuivi(u, 'fait');
  assert.deepEqual([u.suivi, u.envoiNotes, u.essais], ['fait', true, 'illimites']);
  u.essais = 'un';
  R.choisirSuivi(u, 'notes');
  assert.deepEqual([u.suivi, u.envoiNotes, u.essais], ['notes', true, 'un']);
  R.choisirSuivi(u, '');
  assert.deepEqual([u.suivi, u.envoiNotes, u.essais], ['', false, 'illimites']);
  assert.deepEqual(actifs(u), [...toujours, 'o-commencer', 'o-sommaire-nom', 'o-suivi'].sort());
});

test('code enseignant court : donné mais de moins de dix caractères, espaces autour ignorés', () => {
  for (const [code, court] of [['', false], ['   ', false], [null, false], ['a', true], [' 123456789 ', true],
    ['1234567890', false], ['éèêëàâäôöû', false], ['😀😀😀😀😀😀😀😀😀', true], [1234, true]]) {
    assert.equal(R.codeCourt(code), court, JSON.stringify(code));
  }
  assert.equal(R.CODE_CONSEILLE, 10);
});

test('adresse du script d’envoi : vide tant qu’elle est l’exemple des réglages livrés, sinon telle qu’écrite', () => {
  const exemple = 'https://www.school.example/cgi-bin/FormMail.pl';
  const cas = [
    [exemple, ''], [` ${exemple} `, ''], ['', ''], [undefined, ''],
    ['https://ecole.example/envoi.php', 'https://ecole.example/envoi.php'],
    [`${exemple}x`, `${exemple}x`],
  ];
  for (const [adresse, champ] of cas) assert.equal(R.adresseAffichee(adresse, exemple), champ, String(adresse));
  // without an example to leave out, the address as it is
  assert.equal(R.adresseAffichee(exemple, ''), exemple);
});

test('messages de l’élève : sept langues dans l’ordre, l’anglais pris d’une unité neuve, la langue choisie remplace les textes', () => {
  const neuve = Kozt.modeleVide();
  const langues = languesEleves(neuve.options);
  assert.deepEqual(langues.map(([c, e]) => [c, e.nom, e.commencer]), [
    ['en', 'English', 'Start'], ['fr', 'Français', 'Commencer'], ['de', 'Deutsch', 'Start'], ['es', 'Español', 'Empezar'],
    ['it', 'Italiano', 'Inizia'], ['nl', 'Nederlands', 'Beginnen'], ['pt', 'Português', 'Começar'],
  ]);
  const cles = R.MESSAGES.map(([k]) => k);
  for (const [code, e] of langues) assert.deepEqual(Object.keys(e.textes).sort(), [...cles].sort(), code);
  assert.deepEqual(langues[0][1].textes, Kozt.TEXTES);
  // the labels of the rows, in their order, through T
  assert.deepEqual(R.MESSAGES.map(([k, l]) => [k, l((t) => `«${t}»`)]).slice(0, 2), [['retour', '«Retour au sommaire»'], ['nonTermine', '«Exercice pas terminé»']]);

  const o = neuve.options;
  assert.equal(R.appliquerLangue(o, '', undefined), false);
  assert.equal(R.appliquerLangue(o, 'fr', langues[1][1]), true);
  assert.deepEqual([o.langue, o.commencer, o.textes.retour, o.textes.nonEnvoye], ['fr', 'Commencer', 'Sommaire', 'Résultats non envoyés (pas de connexion Internet ?)']);
  // a copy: editing the unit's texts leaves the table alone
  o.textes.retour = 'Menu';
  assert.equal(langues[1][1].textes.retour, 'Sommaire');
  // a language without a start caption keeps the unit's
  R.appliquerLangue(o, 'xx', { textes: {}, commencer: '' });
  assert.equal(o.commencer, 'Commencer');
});

test('titre de la fenêtre et texte d’état', () => {
  assert.equal(R.titreFenetre('The Kozt', null, false), 'The Kozt');
  assert.equal(R.titreFenetre('The Kozt', null, true), 'The Kozt *');
  assert.equal(R.titreFenetre('The Kozt', '/u/cours/unité 1.qbu', true), 'The Kozt - unité 1.qbu *');
  const u = unite('/u/a.jqz', '/u/b.jcl', '/u/c.jmx');
  assert.equal(R.ligneEtat(u, [], T), '3 exercice(s)');
  assert.equal(R.ligneEtat(u, [info('/u/a.jqz', { existe: false, erreur: 'introuvable' }), info('/u/b.jcl'), info('/u/c.jmx', { existe: false, erreur: 'introuvable' })], T),
    '3 exercice(s) — 2 introuvable(s)');
});

test('messages : ouverture, refus d’enregistrement, problèmes avant création, hors dossier, création, paquet', () => {
  // opening: missing files first (avert), else notes (bien), else nothing
  assert.equal(R.messageOuverture({ deplaces: [], introuvables: [], avertissements: [] }, T), null);
  assert.deepEqual(R.messageOuverture({ deplaces: [{ fichier: '/n/a.jqz', ancien: '/v/a.jqz' }], introuvables: [], avertissements: [] }, T),
    { genre: 'bien', titre: '1 exercice(s) retrouvé(s) à côté du fichier ouvert.', liste: [] });
  assert.deepEqual(R.messageOuverture({
    deplaces: [{}], introuvables: ['/u/x.jqz', 'C:\\y.jcl'], avertissements: [{ fichier: '../z.jmx', raison: 'hors-dossier' }],
  }, T), {
    genre: 'avert',
    titre: '2 exercice(s) introuvable(s) : retirez-les ou remettez les fichiers à leur place.',
    liste: ['x.jqz', 'y.jcl', 'z.jmx — hors du dossier de l’unité'],
  });

  assert.deepEqual(R.messageRefusEnregistrement([{ fichier: '/v/b.jqz', raison: 'hors-dossier' }, { fichier: 'D:\\c.jcl', raison: 'autre-disque' }], T), {
    genre: 'avert',
    titre: 'Enregistrement refusé : copiez ces exercices dans le dossier de l’unité, puis ajoutez-les de nouveau.',
    liste: ['b.jqz — hors du dossier de l’unité', 'c.jcl — sur un autre disque'],
  });

  assert.equal(R.problemeAvantCreation(unite(), [], T), 'L’unité est vide : ajoutez au moins un exercice.');
  const u = unite('/u/a.jqz', '/u/b.jcl', '/u/c.jmx');
  assert.equal(R.problemeAvantCreation(u, [], T), null);
  assert.equal(R.problemeAvantCreation(u, [info('/u/a.jqz', { existe: false }), info('/u/b.jcl'), info('/u/c.jmx', { existe: false })], T),
    'Exercice(s) introuvable(s) : a.jqz, c.jmx. Retirez-les ou remettez les fichiers à leur place.');

  assert.equal(R.messageHorsDossier([{ fichier: '', raison: 'adresse-envoi' }], T), null);
  assert.deepEqual(R.messageHorsDossier([{ fichier: '/v/b.jqz', raison: 'hors-dossier' }, { fichier: '', raison: 'adresse-envoi' }], T).liste,
    ['b.jqz — hors du dossier de l’unité']);

  assert.deepEqual(R.messageCreation({ ecrits: ['/u/a.htm', '/u/index.htm'], ecrases: [], medias: 0, avertissements: [] }, T),
    { genre: 'bien', titre: 'Unité créée : 2 fichier(s) écrit(s).', liste: [] });
  assert.deepEqual(R.messageCreation({
    ecrits: ['/u/a.htm', '/u/b.htm', '/u/index.htm'], ecrases: ['/u/a.htm'], medias: 3,
    avertissements: [{ fichier: '', raison: 'adresse-envoi' }, { fichier: '/u/x.jqz', raison: 'illisible', detail: 'XML' }],
  }, T), {
    genre: 'avert',
    titre: 'Unité créée : 3 fichier(s) écrit(s). 1 page(s) remplacée(s). 3 image(s) ou son(s) copié(s).',
    liste: ['adresse du script d’envoi vide ou d’exemple : les résultats ne seront reçus par personne', 'x.jqz — illisible'],
  });

  assert.deepEqual(R.messageScorm({ nom: 'Unité.zip', chemin: '/u/paquets/verbes.zip', medias: 0, avertissements: [] }, T),
    { genre: 'bien', titre: 'Paquet SCORM créé : verbes.zip', liste: [] });
  // a medium gone: the words of page creation and of a single exercise's package
  assert.deepEqual(R.messageScorm({ nom: 'Unité.zip', avertissements: [{ fichier: '/u/sons/a.mp3', raison: 'media-introuvable' }] }, T),
    { genre: 'avert', titre: 'Paquet SCORM créé : Unité.zip', liste: ['a.mp3 : fichier introuvable (/u/sons/a.mp3)'] });
  assert.deepEqual(R.messageCreation({ ecrits: ['/u/a.htm'], medias: 0, avertissements: [{ fichier: '/u/sons/a.mp3', raison: 'media-introuvable' }] }, T).liste,
    ['a.mp3 : fichier introuvable (/u/sons/a.mp3)']);
});

test('textes de la fenêtre : ce que disent le refus hors du dossier, la note du suivi et la question du nom', () => {
  const o = Kozt.modeleVide().options;
  const langues = Object.fromEntries(languesEleves(o));
  const hors = [{ fichier: '/v/b.jqz', raison: 'hors-dossier' }];
  const cas = [
    // what, text shown, text expected
    ['refus hors du dossier : rien n’est créé', R.messageHorsDossier(hors, T).titre,
      'Rien n’a été créé : ces exercices sont hors du dossier de l’unité. Copiez-les dans ce dossier, puis ajoutez-les de nouveau.'],
    ['suivi sans envoi', R.noteSuivi(o, T), 'Gardé dans le navigateur de l\'élève : rien n\'est envoyé.'],
    ['suivi avec envoi', R.noteSuivi({ ...o, envoiNotes: true }, T),
      'Gardé dans le navigateur de l\'élève ; son bilan est aussi envoyé au script d\'envoi ci-dessous.'],
    ['envoi coché, sans suivi', R.noteSuivi({ ...o, envoiNotes: true, suivi: '' }, T), 'Gardé dans le navigateur de l\'élève : rien n\'est envoyé.'],
    ['envoi coché, sans sommaire', R.noteSuivi({ ...o, envoiNotes: true, sommaire: false }, T), 'Gardé dans le navigateur de l\'élève : rien n\'est envoyé.'],
    ['ligne de la question du nom', R.MESSAGES.at(-1)[1](T), 'Question du nom de l’élève'],
    ['question du nom d’une unité neuve', o.textes.nomSVP, 'Please enter your name:'],
    ['question du nom en français', langues.fr.textes.nomSVP, 'Écris ton nom :'],
    ['question du nom en allemand', langues.de.textes.nomSVP, 'Gib deinen Namen ein:'],
  ];
  for (const [quoi, vu, attendu] of cas) assert.equal(vu, attendu, quoi);
});
