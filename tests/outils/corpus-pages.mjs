// Writes the exercise files of the student-page tests (tests/corpus/pages/)
// from the models below, with our own writer. Run after a deliberate change
// of the models or of the writer, then review the difference.
//   node tests/outils/corpus-pages.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { TYPES } from '../../moteur/registre.mjs';
import { typeCatalogue } from '../../moteur/catalogue.mjs';

export const DOSSIER_PAGES = fileURLToPath(new URL('../corpus/pages/', import.meta.url));

const paire = (g, d, gfixe = false, dfixe = false) => ({ g, gfixe, d, dfixe });

function jmatch(format, titre, paires, jm = {}, g = {}) {
  const m = TYPES.jmatch.modeleVide();
  m.titre = titre;
  m.format = format;
  m.paires = paires;
  Object.assign(m.jm, { 'include-finish': '1', ...jm });
  Object.assign(m.g, g);
  return m;
}

// A picture of w x h pixels and its rectangular zones [x1, y1, x2, y2, label].
function jmm(format, titre, image, w, h, zones, jm = {}, g = {}) {
  const m = TYPES.jmm.modeleVide();
  m.titre = titre;
  m.format = format;
  const aires = zones.map(([x1, y1, x2, y2, label]) =>
    `<area shape="rect" coords="${x1},${y1},${x2},${y2}" alt="${label.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;')}" href="#" />`);
  m.paires = [
    paire(`<img src="${image}" alt="${image}" width="${w}" height="${h}" usemap="#map" /><br /><map name="map">${aires.join('\n')}</map>`, '\u00a0\u00a0\u00a0', true, false),
    ...zones.map((z, i) => paire(aires[i], z[4], true, false)),
  ];
  Object.assign(m.jm, jm);
  Object.assign(m.g, g);
  return m;
}

const LIEN_SON = '<a href="javascript:void(0);" onclick="play(\'sounds/a.wav\');">&#9658;</a>';
const capitales = [
  paire('France', 'Paris'), paire('Italie', 'Rome'), paire('Espagne', 'Madrid'), paire('Portugal', 'Lisbonne'),
];
const tri = [
  paire('Fruits', 'Pomme'), paire('Fruits', 'Poire', true, true), paire('Fruits', 'Cerise'),
  paire('Légumes', 'Carotte'), paire('Légumes', 'Poireau'), paire('', 'Caillou'),
];

export const MODELES = {
  liste: jmatch('liste', 'Capitales', capitales),
  // (a card with a sound beside its word, dragged by that word)
  glisser: jmatch('glisser', 'Capitales à glisser', [paire('Chien', `aboie ${LIEN_SON}`), paire('Chat', 'miaule'), paire('Vache', 'meugle'), paire('', 'chante')]),
  jmh: jmatch('jmh', 'Couleurs', [paire('rouge', 'red', true, true), paire('vert', 'green'), paire('bleu', 'blue'), paire('', 'pink')]),
  jms: jmatch('jms', 'Fruits et légumes', tri),
  jmsv: jmatch('jmsv', 'Fruits et légumes en lignes', tri),
  jmem: jmatch('jmem', 'Mémoire des nombres', [paire('un', '1'), paire('deux', '2'), paire('trois', '3')],
    { 'solution-caption': 'Solution' }),
  cartes: jmatch('cartes', 'Cartes des mots', [paire('chat', 'cat'), paire('chien', 'dog'), paire('oiseau', 'bird'), paire('poisson', 'fish'), paire('cheval', 'horse'), paire(' ', '')]),
  // Sound links as the editors' Insert menu writes them: beside a word on
  // both faces, alone on a face, on the back only.
  'cartes-sons': jmatch('cartes', 'Couleurs à écouter', [
    paire(`${LIEN_SON} rouge`, `red ${LIEN_SON}`), paire(LIEN_SON, 'blue'), paire('vert', `green ${LIEN_SON}`),
  ]),
  jmm: jmm('jmm', 'Carte des régions', 'carte.png', 400, 300,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest'], [390, 290, 290, 210, 'Sud']]),
  jhs: jmm('jhs', 'Trouvez les zones', 'carte.png', 0, 0,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest']]),
  jct: jmm('jct', 'Nommez les zones', 'carte.png', 400, 300,
    [[10, 10, 110, 80, 'Nord'], [290, 10, 390, 80, 'Est'], [10, 210, 110, 290, 'Ouest'], [290, 210, 390, 290, 'Sud']]),
};

// A model of another tool: its empty model with the given keys laid over
// it, settings sections merged key by key.
function outil(type, cles) {
  const m = TYPES[type].modeleVide();
  for (const [cle, v] of Object.entries(cles)) {
    if (v && typeof v === 'object' && !Array.isArray(v) && m[cle] && typeof m[cle] === 'object') Object.assign(m[cle], v);
    else m[cle] = v;
  }
  return m;
}

const chat = ['the', 'cat', 'sleeps', 'on', 'the', 'sofa', '.'];
const phrases = (format) => outil('jmix', {
  titre: 'Trois phrases', format,
  segments: ['I', 'like', 'chess', '.'],
  phrasesSuivantes: [{ segments: ['¿', 'Qué', 'tal', '?'], alternatives: [] }, { segments: ['we', 'play', 'now', '.'], alternatives: [] }],
  jx: { 'capitalize-first-letter': '1' },
});
const animaux = (format, lignes, hors, indices, reperes = false) => {
  const grille = Array.from({ length: lignes.length }, (_, r) => [...lignes[r].padEnd(6, ' ')].map((c) => (c === ' ' ? '' : c)));
  return outil('jcross', { titre: 'Animaux', format, grille, horsGrille: hors, indices, reperes, jw: { 'include-clue-list': '1' } });
};
const evenement = (date, label, image = null, son = null) => ({ date, label, image, son });
const evenementsEmpire = [evenement('1789', 'Révolution'), evenement('1804', 'Empire', null, 'aigle.wav'), evenement('1815', 'Waterloo', 'plaine.png')];

// The pages of the other tools, by file name: [type key, model].
export const MODELES_OUTILS = {
  'jmix-standard': ['jmix', outil('jmix', { titre: 'Le chat', segments: chat, alternatives: ['On the sofa the cat sleeps.'], jx: { 'capitalize-first-letter': '1' } })],
  'jmix-glisser': ['jmix', outil('jmix', { titre: 'Le chat à glisser', format: 'glisser', segments: chat, alternatives: ['On the sofa the cat sleeps.'], jx: { 'capitalize-first-letter': '1' } })],
  'jmix-plusieurs': ['jmix', phrases('plusieurs')],
  'jmix-glisserplusieurs': ['jmix', phrases('glisserplusieurs')],
  'jmix-lignes': ['jmix', outil('jmix', {
    titre: 'Le dialogue', format: 'lignes',
    segments: ['— Bonjour !', '— Bonjour, comment vas-tu ?', '— Très bien, merci.', '— Et toi ?', '— Bien aussi.', '— Au revoir !'],
  })],
  'jcross-standard': ['jcross', animaux('standard', ['MOUSE', '    A', '  DOG', '    L', 'HORSE', '', 'ZÈBRE'], [],
    { MOUSE: 'A small <b>rodent</b>', EAGLE: 'A bird of prey', DOG: 'It barks', HORSE: 'It neighs', ZÈBRE: 'Un cheval rayé' })],
  'jcross-motsmeles': ['jcross', animaux('motsmeles', ['CAT', '', 'DOG'], ['ELEPHANT'], {})],
  'jcross-motsmelesdef': ['jcross', animaux('motsmelesdef', ['CAT', '', 'DOG'], ['ELEPHANT', 'LION', 'BEE'], { CAT: 'It purrs', DOG: 'It barks', ELEPHANT: 'It has a trunk' }, true)],
  'jtl-decouverte': ['jtl', outil('jtl', { titre: "L'Empire", format: 'decouverte', evenements: evenementsEmpire })],
  'jtl-exercice': ['jtl', outil('jtl', {
    titre: "L'Empire en désordre", format: 'exercice', evenements: evenementsEmpire,
    son: { actif: true, fichier: 'sounds/recit.wav', ecoutes: '2' },
    lecture: { actif: true, titre: 'Lecture', texte: 'Cachée par le document à écouter.' },
  })],
  jspeak: ['jspeak', outil('jspeak', { titre: 'Répéter', items: ['Good morning', 'How are you?'] })],
};

// Awkward content, one exercise per page form: accents, « », emoji, CJK,
// quotes, "&", stray "<", long texts, pictures and sounds in items (beside
// words, or alone, in the cards a student presses or drags and in a list's
// options), many pairs and categories, empty fields, a reading text, a
// timer, SCORM, results sending, and settings addresses that try to run
// script.
export const avec = (m, { secondes, lecture } = {}) => {
  if (secondes) m.minuteur = { actif: true, secondes: String(secondes) };
  if (lecture) m.lecture = { actif: true, titre: 'À lire « d’abord »', texte: lecture };
  return m;
};
export const LONG = [
  'celui qui travaille avec soin tous les jours.',
  'la capitale du Japon, au bord de sa grande baie',
  'une déclaration d’amour aux nombres premiers.',
  'un chat et une souris qui se poursuivent sans fin',
  'il a accepté la proposition sans hésiter du tout',
];
export const TRES_LONG = 'Une réponse très longue, écrite d’un seul tenant, qui décrit « en détail » ce que l’élève doit reconnaître '
  + 'parmi toutes les autres réponses proposées dans la liste 😀.';
export const PIEGES = {
  'include-contents': '1', 'contents-url': 'javascript:window.__pirate=1',
  'include-next-ex': '1', 'graphic-url': 'x.png); } </style><script>window.__pirate=3</script><style>a{b:url(y.png',
};
export const SUIVANT_PIEGE = { 'next-ex-url': 'suite.htm" autofocus onfocus="window.__pirate=2' };
export const LECTURE = 'Un texte à lire assez long pour occuper sa colonne : les élèves le lisent avant de répondre. '.repeat(6).trim();
export const SON = '<audio data-audio="1" controls><source src="sounds/a.wav" type="audio/wav"></audio>';
export const IMAGE = '<img src="carte.png" width="60" height="45" alt="carte">';

export const DIFFICILES = {
  liste: avec(jmatch('liste', 'Associer <i>les</i> mots & « expressions » 🎉', [
    paire('Élève « appliqué »', LONG[0]), paire('東京', LONG[1]), paire('I<3 les maths 🎉', LONG[2]),
    paire('Tom & Jerry', LONG[3]), paire('Il a dit "oui"', LONG[4]), paire('Anticonstitutionnellement', TRES_LONG),
    paire('x<y', 'x est plus petit que y'), paire('a<b', 'a<b se lit « a plus petit que b »'),
    paire('', 'une réponse de trop, qui ne va avec rien'), paire('Vide à droite', ''),
    ...Array.from({ length: 10 }, (_, i) => paire(`mot ${i + 11}`, `réponse ${i + 11}`)),
    paire('Une cloche', `ding ${LIEN_SON}`), paire('Un son seul', LIEN_SON),
  ], { instructions: '', 'send-email': '1', ...SUIVANT_PIEGE },
  { 'include-scorm-12': '1', 'formmail-url': '/formmail', ...PIEGES }), { secondes: 120, lecture: LECTURE }),
  glisser: avec(jmatch('glisser', 'Glisser « les » réponses', [
    paire(`Une carte ${IMAGE}`, LONG[0]), paire('東京 🗼', LONG[1]), paire(`a<b ${SON}`, 'a est plus petit que b'),
    paire('Tom & Jerry', LONG[3], true, true), paire('Il a dit "oui"', TRES_LONG), paire('Été', 'la saison chaude'),
    paire('', 'une réponse de trop'), paire(`Une cloche ${LIEN_SON}`, LIEN_SON), paire('Un chien', `aboie ${LIEN_SON}`),
  ], { instructions: 'Glissez chaque réponse à droite de son mot, puis cliquez sur « Vérifier ».', ...SUIVANT_PIEGE }, PIEGES),
  { secondes: 90 }),
  jmh: avec(jmatch('jmh', 'Horizontal « x<y »', [
    paire('x<y', 'plus petit'), paire('I<3', 'j’aime'), paire('a<b', 'a avant b'), paire('東京', 'Tokyo'),
    paire('Élève 🎒', 'pupil'), paire('« guillemets »', 'quotes'), paire('Tom & Jerry', 'un chat et une souris', true, true),
    paire('Anticonstitutionnellement', TRES_LONG), paire('', 'de trop'), paire(LIEN_SON, `une cloche ${LIEN_SON}`),
  ]), { secondes: 60 }),
  jms: avec(jmatch('jms', 'Six catégories', [
    ['Fruits à noyau', ['Pêche', 'Cerise', 'Abricot']], ['Légumes racines', ['Carotte', 'Navet', 'Radis']],
    ['Céréales & graines', ['Blé', 'Avoine', 'Quinoa']], ['Épices « fortes »', ['Piment', 'Poivre', 'Gingembre']],
    ['乳製品', ['牛乳', 'チーズ', 'ヨーグルト']], ['Boissons 🍵', [`Thé ${LIEN_SON}`, 'Café', LIEN_SON]],
  ].flatMap(([cat, mots]) => mots.map((mot, i) => paire(cat, mot, false, cat === 'Fruits à noyau' && i === 0)))
    .concat([paire('', 'Caillou')])), { lecture: LECTURE }),
  jmsv: jmatch('jmsv', 'Catégories en lignes', [
    paire('Mammifères', 'Le dauphin, qui respire à la surface', false, true), paire('Mammifères', 'La chauve-souris'),
    paire('Oiseaux', 'Le manchot, qui ne vole pas'), paire('Oiseaux', `L’autruche ${LIEN_SON}`),
    paire('Poissons', 'Le saumon « sauvage »'), paire('Reptiles & amphibiens', 'La tortue 🐢'), paire('', 'Le caillou'),
  ]),
  jmem: jmatch('jmem', 'Mémoire « difficile »', [
    paire('a<b', 'plus petit'), paire('東京', 'Tokyo'), paire('🎉', 'fête'), paire('Il a dit "oui"', 'accord'),
    paire('Tom & Jerry', 'chat et souris'), paire(`Été ${LIEN_SON}`, LIEN_SON), paire('Anticonstitutionnellement', 'un mot long'),
    paire('x<y', 'x avant y'), paire('« »', 'guillemets'), paire('I<3', 'j’aime'),
  ], { 'solution-caption': 'Solution' }, { 'include-scorm-12': '1' }),
  cartes: jmatch('cartes', 'Cartes « piégées »', [
    paire('Le commentaire <!--<script ne casse rien', 'recto piégé'), paire('a<b', 'a est plus petit que b'),
    paire(`Écoutez ${'<a href="javascript:void(0);" onclick="play(\'sounds/absent.mp3\');">&#9658;</a>'}`, 'un son qui manque'),
    paire('東京 🗼', TRES_LONG), paire('Tom & Jerry', 'un chat et une souris'),
  ], {}, { 'include-scorm-12': '1' }),
  jmm: avec(jmm('jmm', 'Plan « piégé »', 'plan#2.png', 400, 300, [
    [10, 10, 110, 80, 'Le <!--<script ici'], [290, 10, 390, 80, 'a<b'], [10, 210, 110, 290, `Tom & Jerry ${LIEN_SON}`],
    [290, 210, 390, 290, 'Une étiquette assez longue pour sa zone'],
  ]), { secondes: 120 }),
  jhs: jmm('jhs', 'Zones « piégées »', 'plan#2.png', 400, 300, [
    [10, 10, 110, 80, 'Le <!--<script ici'], [290, 10, 390, 80, 'a<b'], [10, 210, 110, 290, `Tom & Jerry ${LIEN_SON}`],
  ]),
  jct: jmm('jct', 'Étiquettes « piégées »', 'plan#2.png', 400, 300, [
    [10, 10, 110, 80, 'a<b'], [290, 10, 390, 80, 'Été'], [10, 210, 110, 290, 'Tom & Jerry'], [290, 210, 390, 290, '東京'],
  ]),
};

// The same kind of content for the pages of the other tools, by form:
// [type key, model], written as <form>-difficile.<ext>.
// Hostile addresses, SCORM and results sending, no instructions.
const G_PIEGES = { ...PIEGES, 'include-scorm-12': '1' };
const SECTION_PIEGES = { ...SUIVANT_PIEGE, instructions: '', 'send-email': '1' };
const melange = (format, titre, segments, suite = []) => avec(outil('jmix', {
  titre, format, segments, g: G_PIEGES,
  phrasesSuivantes: suite.map((s) => ({ segments: s, alternatives: [] })),
  jx: { ...SECTION_PIEGES, 'capitalize-first-letter': '1' },
}), { secondes: 120, lecture: format === 'lignes' ? LECTURE : undefined });
const SEGMENTS = ['l’élève « appliqué »', 'a écrit', 'x<y', '&', 'I<3', `sous ${IMAGE}`, 'anticonstitutionnellement', `à ${LIEN_SON}`, '東京 🗼', '.'];
const SUITE = [['¿', 'Tom & Jerry', 'a<b', '?'], ['il a dit', '"oui"', 'sans hésiter', 'du tout', '!']];
// Rows of letters, "." for a blank cell.
const grilleDe = (lignes) => lignes.map((l) => [...l].map((c) => (c === '.' ? '' : c)));
const MOTS_CROISES = grilleDe([
  'ÉLECTRICIENNE', 'T..H........S', 'É..A........T', '...TOKYO.....',
]);
const INDICES = {
  ÉLECTRICIENNE: 'Elle pose « les » fils & les prises, x<y',
  ÉTÉ: 'La saison chaude 🌞', CHAT: 'Il dit <i>miaou</i> et I<3 les souris', EST: 'Le soleil s’y lève',
  TOKYO: `東京, en lettres latines : ${TRES_LONG}`,
  ANTICONSTITUTIONNELLEMENT: 'Un mot très long, a<b',
};
const croisement = (format, titre, hors = []) => avec(outil('jcross', {
  titre, format, grille: MOTS_CROISES, horsGrille: hors, indices: INDICES, reperes: format === 'motsmelesdef', g: G_PIEGES,
  jw: { ...SECTION_PIEGES, 'include-clue-list': '1', 'include-keypad': '1' },
}), { secondes: 300 });
const EVENEMENTS = [
  evenement('-52 av. J.-C.', 'Alésia « la bataille »', 'plan#2.png'), evenement('x<y', 'Une date qui n’en est pas une'),
  evenement('1789', TRES_LONG, null, 'l’aigle #1.wav'), evenement('14 juillet 1790', 'Fête de la Fédération & a<b'),
  evenement('1804', 'Anticonstitutionnellement'), evenement('1868', '明治維新 🏯'),
  evenement('1900', 'Exposition universelle', 'plan#2.png'), evenement('1969', 'Il a dit "un petit pas"'),
];
const evenementsDifficiles = (format, titre, plus = {}) => avec(outil('jtl', {
  titre, format, evenements: EVENEMENTS, g: G_PIEGES, jtl: SECTION_PIEGES, ...plus,
}), { secondes: format === 'exercice' ? 300 : undefined });

export const DIFFICILES_OUTILS = {
  'jmix-standard': ['jmix', melange('standard', 'Phrase « piégée » x<y', SEGMENTS)],
  'jmix-glisser': ['jmix', melange('glisser', 'Phrase « piégée » à glisser', SEGMENTS)],
  'jmix-plusieurs': ['jmix', melange('plusieurs', 'Trois phrases « piégées »', SEGMENTS, SUITE)],
  'jmix-glisserplusieurs': ['jmix', melange('glisserplusieurs', 'Trois phrases « piégées » à glisser', SEGMENTS, SUITE)],
  'jmix-lignes': ['jmix', melange('lignes', 'Lignes « piégées »', [
    '— Bonjour « maître » !', 'x<y se lit « x plus petit que y »', TRES_LONG, `Une image ${IMAGE}`, '東京 🗼', 'Tom & Jerry',
    'Anticonstitutionnellement, dit-il.', 'Fin.',
  ])],
  'jcross-standard': ['jcross', croisement('standard', 'Mots croisés « piégés »')],
  'jcross-motsmeles': ['jcross', croisement('motsmeles', 'Mots mêlés « piégés »', ['ANTICONSTITUTIONNELLEMENT'])],
  'jcross-motsmelesdef': ['jcross', croisement('motsmelesdef', 'Définitions « piégées »', ['ANTICONSTITUTIONNELLEMENT'])],
  'jtl-decouverte': ['jtl', evenementsDifficiles('decouverte', 'Frise « piégée »')],
  'jtl-exercice': ['jtl', evenementsDifficiles('exercice', 'Frise « piégée » en désordre', {
    son: { actif: true, fichier: 'sounds/récit #1.wav', ecoutes: '2' },
  })],
};

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  mkdirSync(DOSSIER_PAGES, { recursive: true });
  for (const [nom, modele] of Object.entries(MODELES)) {
    const type = typeCatalogue('jmm').variantes.includes(modele.format) ? 'jmm' : 'jmatch';
    writeFileSync(`${DOSSIER_PAGES}${nom}.jmt`, TYPES[type].ecrire(modele));
  }
  for (const [nom, modele] of Object.entries(DIFFICILES)) {
    const type = ['jmm', 'jhs', 'jct'].includes(modele.format) ? 'jmm' : 'jmatch';
    writeFileSync(`${DOSSIER_PAGES}${nom}-difficile.jmt`, TYPES[type].ecrire(modele));
  }
  for (const [nom, [type, modele]] of Object.entries(MODELES_OUTILS)) {
    writeFileSync(`${DOSSIER_PAGES}${nom}.${TYPES[type].ext}`, TYPES[type].ecrire(modele));
  }
  for (const [nom, [type, modele]] of Object.entries(DIFFICILES_OUTILS)) {
    writeFileSync(`${DOSSIER_PAGES}${nom}-difficile.${TYPES[type].ext}`, TYPES[type].ecrire(modele));
  }
}
