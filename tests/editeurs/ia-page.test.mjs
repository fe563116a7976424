// Level A: the AI filling dialog in real editor pages (Chromium, the
// native stand-in): which editors have the button, the paste flow (build
// the prompt, paste the reply, insert), the service flow, refusals that
// change nothing, a series of three saved as three files beside the open
// exercise, and a table of the service's replies as the teacher meets them
// (the characters as written, hostile markup as text in the editor and in
// the student page, running nothing; accented words of a crossword; empty,
// refused and endlessly nested replies told).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { TYPES, chargerMagasin } from '../../moteur/index.mjs';
import { fabriquer } from '../../moteur/ia/index.mjs';
import { etatNatif } from '../outils/navigateur.mjs';
import { preparer } from './commun.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';

let env;
before(async () => { env = await preparer(); });
after(() => env?.fermer());

const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');
const REPONSE_QUIZ = JSON.stringify({ questions: [
  { question: 'She ___ to Paris twice.', answers: ['has been', 'have been', 'was', 'is'], feedback: 'Present perfect.' },
  { question: 'They ___ finished yet.', answers: ['haven’t', 'hasn’t'] },
] });

const cliquerMenu = async (page, id) => {
  await page.click('#t-plus');
  await page.click(id);
};
const ouvrirIa = async (page) => {
  await cliquerMenu(page, '#t-ia');
  await page.waitForFunction(() => !document.getElementById('voile-ia').hidden && document.activeElement?.id === 'ia-theme');
};
const visible = (page, s) => page.$eval(s, (e) => !e.hidden && !e.closest('[hidden]'));

test('the editors whose tool has a prompt get the button, the others none', async () => {
  // the tools whose catalogue entry names a module of prompts
  const AVEC = OUTILS_CATALOGUE.filter((t) => t.invite).map((t) => t.cle);
  assert.ok(AVEC.includes('jquiz') && !AVEC.includes('jmm'));
  for (const type of OUTILS_CATALOGUE.map((t) => t.cle)) {
    await env.avecEditeur({ page: `editeur-${type}.html` }, async (page) => {
      const b = await page.$('#t-ia');
      assert.equal(b !== null, AVEC.includes(type), type);
      if (!b) return;
      // in the "⋯" menu, the icon set's picture in place of the symbol
      assert.deepEqual(await page.$eval('#t-ia', (e) => [e.closest('#menu-plus') !== null, !!e.querySelector('svg.ico'), e.textContent.trim(), e.title]),
        [true, true, 'Remplir avec l’IA…', 'Fabrique un prompt à coller dans un assistant IA (ou appelle Ollama / Albert), puis insère le résultat dans l’exercice'], type);
    });
  }
});

test('paste flow: prompt built and copied, reply pasted and inserted, history kept', async () => {
  await env.avecEditeur({ page: 'editeur-jquiz.html', contexte: { permissions: ['clipboard-read', 'clipboard-write'] } }, async (page) => {
    await ouvrirIa(page);
    // "coller" (no settings yet): no call button, no series field, nothing reaches the native call
    assert.deepEqual([await visible(page, '#ia-appeler'), await visible(page, '#ia-serie')], [false, false]);
    assert.equal(await page.$eval('#ia-niveau', (e) => e.value), '4e');
    // no theme, no source: the theme field takes the focus, nothing built
    await page.click('#ia-fabriquer');
    assert.equal(await page.$eval('#ia-prompt', (e) => e.value), '');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ia-theme');

    await page.fill('#ia-theme', '  present perfect ');
    await page.fill('#ia-nombre', '0');
    await page.click('#ia-fabriquer');
    await page.waitForFunction(() => document.getElementById('ia-prompt').value !== '');
    const attendu = fabriquer('jquiz', { niveau: '4e', theme: 'present perfect', texte: '', nombre: 10, langue: 'fr' });
    assert.equal(await page.$eval('#ia-prompt', (e) => e.value), `${attendu.systeme}\n\n---\n\n${attendu.utilisateur}`);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${attendu.systeme}\n\n---\n\n${attendu.utilisateur}`);

    // an empty reply: the reply field takes the focus
    await page.click('#ia-inserer');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ia-reponse');
    await page.fill('#ia-reponse', `Voici :\n\`\`\`json\n${REPONSE_QUIZ}\n\`\`\``);
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '2 élément(s) inséré(s)');
    const m = await page.evaluate(() => window.qbSonde.M);
    assert.deepEqual(m.questions.map((q) => q.texte), ['She ___ to Paris twice.', 'They ___ finished yet.']);
    assert.deepEqual(m.questions[0].reponses.map((r) => [r.texte, r.correct]), [['has been', true], ['have been', false], ['was', false], ['is', false]]);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), true);
    // the editor shows the first new question, its four answers below it, in a field that keeps its lines
    assert.equal(await page.$eval('#q-texte', (e) => e.value), 'She ___ to Paris twice.');
    const [hauteur, ligne] = await page.$eval('#q-texte', (e) => [e.clientHeight, parseFloat(getComputedStyle(e).lineHeight)]);
    assert.ok(hauteur >= 2 * ligne, `champ de la question : ${hauteur} px pour des lignes de ${ligne} px`);
    const etat = await etatNatif(page);
    assert.deepEqual(etat.ia.historique, [{ module: 'jquiz', niveau: '4e', theme: 'present perfect', nombre: 10, date: etat.ia.historique[0].date }]);
    assert.match(etat.ia.historique[0].date, /^\d{4}-\d{2}-\d{2}$/);
    assert.ok(!etat.appels.some((a) => a.nom === 'ia_appeler'));

    // reopened: prompt and reply cleared, theme kept; the history entry replays
    await ouvrirIa(page);
    assert.deepEqual(await page.evaluate(() => ['ia-prompt', 'ia-reponse', 'ia-theme'].map((id) => document.getElementById(id).value)),
      ['', '', '  present perfect ']);
    await page.fill('#ia-theme', 'autre');
    await page.selectOption('#ia-histo', '0');
    assert.equal(await page.$eval('#ia-theme', (e) => e.value), 'present perfect');
    assert.match(await page.$eval('#ia-histo option[value="0"]', (e) => e.textContent), /^\d{4}-\d{2}-\d{2} · 4e · present perfect · 10$/);

    // a second reply into the exercise with content: asked, "Non" appends
    await page.evaluate(() => { window.__qbEssai.dialogues.push(false); });
    await page.fill('#ia-reponse', JSON.stringify({ questions: [{ question: 'Third?', answers: ['a', 'b'] }] }));
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
    assert.deepEqual((await page.evaluate(() => window.qbSonde.M)).questions.map((q) => q.texte), ['She ___ to Paris twice.', 'They ___ finished yet.', 'Third?']);
    const confirmer = (await etatNatif(page)).appels.filter((a) => a.nom === 'confirmer');
    assert.deepEqual(confirmer.map((a) => a.args), [{ texte: 'L’exercice contient déjà du contenu. Le remplacer par le résultat de l’IA ?', opts: { defautOui: false } }]);
  });
});

test('a refused reply is told and changes nothing; QCross will not append; Escape closes', async () => {
  await env.avecEditeur({ page: 'editeur-jcross.html' }, async (page) => {
    await ouvrirIa(page);
    const mots = { words: [{ word: 'CAT', clue: 'a pet', row: 1, col: 1, dir: 'across' }, { word: 'CAR', clue: 'it drives', row: 1, col: 1, dir: 'down' }] };
    await page.fill('#ia-reponse', JSON.stringify(mots));
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
    const avant = await page.evaluate(() => JSON.stringify(window.qbSonde.M));
    assert.deepEqual(Object.keys(JSON.parse(avant).indices), ['CAT', 'CAR']);

    await ouvrirIa(page);
    for (const [reponse, dialogues, message] of [
      ['pas du JSON', [], 'Réponse refusée : La réponse n\'est pas du JSON valide.'],
      [JSON.stringify({ words: [{ word: 'DOG', clue: 'd', row: 15, col: 14 }] }), [false], 'Réponse refusée : Le mot "DOG" dépasse la grille 15x15.'],
      [JSON.stringify(mots), [false], 'Réponse refusée : La grille contient déjà des mots : insertion refusée sans remplacement (rien n\'a été modifié).'],
    ]) {
      await page.evaluate((d) => { window.__qbEssai.dialogues.push(...d); window.__qbEssai.infos.length = 0; }, dialogues);
      await page.fill('#ia-reponse', reponse);
      await page.click('#ia-inserer');
      await page.waitForFunction(() => window.__qbEssai.infos.length > 0);
      assert.deepEqual((await etatNatif(page)).infos, [message]);
      assert.equal(await page.evaluate(() => JSON.stringify(window.qbSonde.M)), avant);
      assert.equal(await visible(page, '#voile-ia'), true);
    }
    await page.keyboard.press('Escape');
    assert.equal(await visible(page, '#voile-ia'), false);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 't-plus');
  });
});

test('service flow: settings saved as they change, the reply of the call, then inserted', async () => {
  const natifA = { iaReponses: [JSON.stringify({ text: 'The cat [[sat]] on the [[mat|rug]].' })] };
  await env.avecEditeur({ page: 'editeur-jcloze.html', natifA }, async (page) => {
    await ouvrirIa(page);
    await page.click('#ia-reglages');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ia-mode');
    await page.selectOption('#ia-mode', 'openai');
    assert.deepEqual([await visible(page, '#ia-cle'), await visible(page, '#ia-endpoint'), await visible(page, '#ia-appeler'), await visible(page, '#ia-serie')],
      [true, false, true, true]);
    assert.equal(await page.$eval('#ia-modele', (e) => e.placeholder), 'gpt-4o-mini');
    assert.match(await page.$eval('#ia-cle-aide', (e) => e.textContent), /^Clé à créer sur https:\/\/\S+ \(menu « API keys »\)\. L’utilisation est payante, à votre charge\.$/);
    assert.equal(await page.$eval('#ia-cle-libelle', (e) => e.textContent), 'Votre clé API personnelle (stockée seulement sur cet ordinateur, dans ia.json, lisible par vous seul)');
    await page.fill('#ia-modele', 'gpt-4o-mini');
    await page.press('#ia-modele', 'Enter');
    await page.fill('#ia-cle', 'sk-1');
    await page.press('#ia-cle', 'Tab');
    await page.waitForFunction(() => window.__qbEssai.ia?.cle === 'sk-1');
    assert.deepEqual((await etatNatif(page)).ia, { mode: 'openai', endpoint: '', modele: 'gpt-4o-mini', cle: 'sk-1', historique: [] });

    await page.fill('#ia-theme', 'animals');
    await page.click('#ia-appeler');
    await page.waitForFunction(() => document.getElementById('ia-reponse').value !== '');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ia-inserer');
    const appel = (await etatNatif(page)).appels.find((a) => a.nom === 'ia_appeler');
    const attendu = fabriquer('jcloze', { niveau: '4e', theme: 'animals', texte: '', nombre: 10, langue: 'fr' });
    assert.deepEqual(appel.args, { req: attendu });
    assert.deepEqual(await page.$eval('#ia-appeler', (e) => [e.disabled, e.textContent]), [false, 'Appeler l’IA']);
    // nothing inserted until the teacher asks
    assert.equal((await page.evaluate(() => window.qbSonde.M)).texte, '');
    await page.click('#ia-inserer');
    await page.waitForFunction(() => document.getElementById('voile-ia').hidden);
    assert.equal((await page.evaluate(() => window.qbSonde.M)).texte, 'The cat [[sat]] on the [[mat|rug]].');
    assert.equal(await page.$eval('#etat', (e) => e.textContent), '2 élément(s) inséré(s)');

    // a hand-edited prompt without the separator goes whole as the user prompt
    await ouvrirIa(page);
    await page.fill('#ia-prompt', 'Just my own words');
    await page.click('#ia-appeler');
    await page.waitForFunction(() => window.__qbEssai.appels.filter((a) => a.nom === 'ia_appeler').length === 2);
    const second = (await etatNatif(page)).appels.filter((a) => a.nom === 'ia_appeler')[1];
    assert.deepEqual(second.args, { req: { systeme: attendu.systeme, utilisateur: 'Just my own words' } });
    // and a series refuses it
    await page.fill('#ia-serie', '3');
    await page.click('#ia-appeler');
    await page.waitForFunction(() => window.__qbEssai.infos.length > 0);
    assert.match((await etatNatif(page)).infos.at(-1), /^Pour une série, chaque exercice a son propre prompt/);
  });
});

test('a series of three beside the open exercise: counted names, a name taken, the open exercise untouched', async () => {
  const ouvert = '/profs/cours/verbes.jqz';
  const m = TYPES.jquiz.modeleVide();
  m.titre = 'Mes verbes';
  m.questions[0].texte = 'Ma question';
  const reponses = [1, 2, 3].map((k) => JSON.stringify({ questions: [{ question: `Q${k}?`, answers: ['a', 'b'] }] }));
  const natifA = {
    fichiers: { [ouvert]: Buffer.from(TYPES.jquiz.ecrire(m)).toString('base64'), '/profs/cours/Les-animaux-2-3.jqz': b64('déjà là') },
    iaReponses: reponses,
  };
  await env.avecEditeur({ page: 'editeur-jquiz.html', f: ouvert, natifA }, async (page) => {
    await page.evaluate(() => { window.__qbEssai.ia = { mode: 'mistral', endpoint: '', modele: 'm', cle: '', historique: [] }; });
    const avant = await page.evaluate(() => JSON.stringify(window.qbSonde.M));
    await ouvrirIa(page);
    await page.fill('#ia-theme', 'Les animaux');
    await page.fill('#ia-serie', '3');
    await page.evaluate(() => { window.__qbEssai.dialogues.push(true); });
    await page.click('#ia-appeler');
    await page.waitForFunction(() => window.__qbEssai.infos.length > 0, null, { timeout: 20000 });
    const etat = await etatNatif(page);
    assert.deepEqual(etat.infos, ['3 exercice(s) enregistré(s) dans /profs/cours. L’exercice ouvert n’a pas été modifié.']);
    // the estimate asked first
    const q = etat.appels.find((a) => a.nom === 'confirmer').args;
    const p1 = fabriquer('jquiz', { niveau: '4e', theme: 'Les animaux', texte: '', nombre: 10, langue: 'fr', serie: [1, 3] });
    const envoyes = Math.round((p1.systeme.length + p1.utilisateur.length) / 4) * 3;
    assert.equal(q.texte, `Fabriquer 3 exercices ? Cela fait 3 appels à l’IA : environ ${envoyes} « tokens » envoyés et 2400 reçus au total (estimation). Si votre service est payant, c’est facturé sur votre compte. Chaque exercice sera enregistré dans un fichier à part.`);
    // each call with its place in the series
    const appels = etat.appels.filter((a) => a.nom === 'ia_appeler');
    assert.equal(appels.length, 3);
    assert.ok(appels[1].args.req.utilisateur.endsWith('Cet exercice est le n° 2 d\'une série de 3 sur le même thème : traite un aspect différent de celui des autres exercices (ne répète pas les mêmes éléments).'));
    const ecrits = etat.appels.filter((a) => a.nom === 'ecrire_fichier').map((a) => a.args.chemin);
    assert.deepEqual(ecrits, ['/profs/cours/Les-animaux-1-3.jqz', '/profs/cours/Les-animaux-2-3-2.jqz', '/profs/cours/Les-animaux-3-3.jqz']);
    assert.equal(Buffer.from(etat.fichiers['/profs/cours/Les-animaux-2-3.jqz'], 'base64').toString(), 'déjà là');
    await chargerMagasin();
    for (const [i, chemin] of ecrits.entries()) {
      const lu = TYPES.jquiz.lire(Buffer.from(etat.fichiers[chemin], 'base64'));
      assert.equal(lu.titre, `Les animaux (${i + 1}/3)`);
      assert.deepEqual(lu.questions.map((x) => x.texte), [`Q${i + 1}?`]);
    }
    // the open exercise: the same model, not modified; the dialog still open, one history entry
    assert.equal(await page.evaluate(() => JSON.stringify(window.qbSonde.M)), avant);
    assert.equal(await page.evaluate(() => window.qbSonde.modifie), false);
    assert.equal(await visible(page, '#voile-ia'), true);
    assert.equal(etat.ia.historique.length, 1);
    assert.deepEqual(await page.$eval('#ia-appeler', (e) => [e.disabled, e.textContent]), [false, 'Appeler l’IA']);
  });
});

// What a teacher meets with each reply of the service, called from the
// dialog: what the fields show, what the exercise holds, what is said, and
// whether the replace question came (never before a reply that is then
// refused). One page per tool, its rows in order (the exercise has content
// after the first insertion).
const PIEGE = '<img src=x onerror="window.__pirate=1"><script>window.__pirate=2</script>';
const VIDE = 'L’appel a échoué : Le service a renvoyé une réponse vide : le modèle n’a rien écrit (réessayez, ou choisissez un autre modèle dans les réglages).';
const REPONSES = [
  { type: 'jquiz', nom: '"&", "<", ">" et les balises simples tels qu’écrits, du code en texte',
    reponse: JSON.stringify({ questions: [{ question: 'sel & poivre <en anglais>, tombe <i>du ciel</i>', answers: ['3 < 5 > 2', PIEGE], feedback: 'a &amp; b' }] }),
    inserer: true, infos: [], questions: 0,
    champs: { '#q-texte': 'sel & poivre <en anglais>, tombe <i>du ciel</i>', '#rep-lignes [data-c="texte"]': ['3 < 5 > 2', '&lt;img src=x onerror="window.__pirate=1">&lt;script>window.__pirate=2&lt;/script>'],
      '#rep-lignes [data-c="feedback"]': ['a &amp; b', ''] },
    eleve: ['sel & poivre <en anglais>, tombe du ciel', '3 < 5 > 2', PIEGE],
    page: async (eleve) => assert.equal(await eleve.evaluate(() => document.querySelector('.QuestionText i')?.textContent), 'du ciel') },
  { type: 'jquiz', nom: 'un contenu vide : dit, rien à insérer', reponse: '', infos: [VIDE], reponseAffichee: '' },
  { type: 'jquiz', nom: 'des blancs seulement : dit de même', reponse: ' \n ', infos: [VIDE], reponseAffichee: '' },
  { type: 'jquiz', nom: 'refusée : dit avant toute question de remplacement',
    reponse: JSON.stringify({ questions: [{ question: 'Q?', answers: ['a'] }] }), inserer: true, questions: 0,
    infos: ['Réponse refusée : Une question est incomplète (il faut "question" et au moins 2 "answers" non vides).'] },
  { type: 'jquiz', nom: 'imbriquée sans fin : refusée sans être lue', reponse: `${'['.repeat(200000)}${']'.repeat(200000)}`, inserer: true, questions: 0,
    infos: ['Réponse refusée : La réponse est imbriquée sur plus de 32 niveaux : ce n’est pas une réponse d’exercice.'] },
  { type: 'jquiz', nom: 'acceptée, le contenu déjà là : la question vient, puis l’ajout',
    reponse: JSON.stringify({ questions: [{ question: 'Two?', answers: ['a', 'b'] }] }), inserer: true, repondre: [false], questions: 1, infos: [],
    modele: (m) => assert.deepEqual(m.questions.map((q) => q.texte), ['sel & poivre &lt;en anglais>, tombe <i>du ciel</i>', 'Two?']) },
  { type: 'jcross', nom: 'une lettre hors de A à Z : le mot refusé, dit',
    reponse: JSON.stringify({ words: [{ word: 'OK', clue: 'fine', row: 1, col: 1 }, { word: 'Ωmega', clue: 'last', row: 3, col: 1 }] }), inserer: true, questions: 0,
    infos: ['Réponse refusée : Le mot "Ωmega" contient « Ω », qui ne s’écrit pas avec les lettres A à Z de la grille : écrivez-le autrement.'],
    modele: (m) => assert.deepEqual(m.indices, {}) },
  { type: 'jcross', nom: 'des lettres accentuées : ramenées à leur lettre de base',
    reponse: JSON.stringify({ words: [
      { word: 'océan', clue: 'sea', row: 1, col: 1, dir: 'across' }, { word: 'Œuvre', clue: 'work', row: 1, col: 1, dir: 'down' },
      { word: 'Straße', clue: 'street', row: 3, col: 3, dir: 'across' }] }),
    inserer: true, questions: 0, infos: [],
    modele: (m) => {
      assert.deepEqual(Object.keys(m.indices), ['OCEAN', 'OEUVRE', 'STRASSE']);
      assert.deepEqual([m.grille[0].slice(0, 5).join(''), m.grille.slice(0, 6).map((l) => l[0]).join(''), m.grille[2].slice(2, 9).join('')], ['OCEAN', 'OEUVRE', 'STRASSE']);
    } },
  // A text with "<…>" and "&" in each tool's fields: shown as the service
  // wrote it, kept in the exercise with its "<" as text, and so on the page;
  // a key typed in the field keeps it so.
  ...[
    { type: 'jmatch', reponse: { pairs: [{ left: 'A street <in German>', right: 'Fish & chips' }] },
      champs: { 'textarea[data-c="g"]': ['A street <in German>'], 'textarea[data-c="d"]': ['Fish & chips'] },
      modele: (m) => assert.deepEqual(m.paires.map((p) => [p.g, p.d]), [['A street &lt;in German>', 'Fish & chips']]),
      eleve: ['A street <in German>'] },
    { type: 'jcloze', reponse: { text: 'A [[street]] <in German> & more.' },
      champs: { '#texte': 'A [[street]] <in German> & more.' },
      modele: (m) => assert.equal(m.texte, 'A [[street]] &lt;in German> & more.'),
      eleve: ['<in German> & more.'] },
    { type: 'jmix', reponse: { segments: ['Retreat', 'from Russia', '<winter>', '& cold'] },
      champs: { '#parties': 'Retreat\nfrom Russia\n<winter>\n& cold' },
      modele: (m) => assert.deepEqual(m.segments, ['Retreat', 'from Russia', '&lt;winter>', '& cold']),
      eleve: ['<winter>', '& cold'] },
    // (the grid already holds words: it is replaced)
    { type: 'jcross', reponse: { words: [{ word: 'STREET', clue: 'A street <in German> & more', row: 1, col: 1, dir: 'across' }] }, repondre: [true], questions: 1,
      champs: { '#definitions input': ['A street <in German> & more'] },
      modele: (m) => assert.equal(m.indices.STREET, 'A street &lt;in German> & more'),
      // (the clue shows once its number is clicked)
      eleve: [],
      page: async (eleve) => assert.equal(await eleve.$eval('#Clue_A_1', (e) => e.textContent), 'A street <in German> & more'),
      saisie: ['#definitions input', (m) => assert.equal(m.indices.STREET, 'A street &lt;in German> & more!')] },
    { type: 'jtl', reponse: { events: [{ date: '1812 <winter>', label: 'Retreat from Russia <winter> & cold' }] },
      champs: { '[data-c="date"]': ['1812 <winter>'], '[data-c="label"]': ['Retreat from Russia <winter> & cold'] },
      modele: (m) => assert.deepEqual(m.evenements.map((e) => [e.date, e.label]), [['1812 &lt;winter>', 'Retreat from Russia &lt;winter> & cold']]),
      eleve: ['Retreat from Russia <winter> & cold'],
      saisie: ['[data-c="label"]', (m) => assert.equal(m.evenements[0].label, 'Retreat from Russia &lt;winter> & cold!')] },
  ].map((r) => ({ nom: '« < » et « & » tels qu’écrits', inserer: true, infos: [], questions: 0, ...r, reponse: JSON.stringify(r.reponse) })),
];

test('each reply of the service as the teacher meets it: fields, exercise, messages, questions', async () => {
  for (const type of [...new Set(REPONSES.map((r) => r.type))]) {
    await env.avecEditeur({ page: `editeur-${type}.html` }, async (page) => {
      await page.evaluate(() => { window.__qbEssai.ia = { mode: 'mistral', endpoint: '', modele: 'm', cle: '', historique: [] }; });
      await ouvrirIa(page);
      await page.fill('#ia-theme', 'cooking');
      for (const r of REPONSES.filter((x) => x.type === type)) {
        const avant = await etatNatif(page);
        const confirmer = () => avant.appels.filter((a) => a.nom === 'confirmer').length;
        await page.evaluate(({ reponse, repondre }) => {
          window.__qbEssai.iaReponses.push(reponse);
          window.__qbEssai.dialogues.push(...repondre);
        }, { reponse: r.reponse, repondre: r.repondre ?? [] });
        if (await page.$eval('#voile-ia', (e) => e.hidden)) await ouvrirIa(page);
        const n = avant.appels.filter((a) => a.nom === 'ia_appeler').length;
        await page.click('#ia-appeler');
        await page.waitForFunction((k) => window.__qbEssai.appels.filter((a) => a.nom === 'ia_appeler').length > k
          && !document.getElementById('ia-appeler').disabled, n);
        if ('reponseAffichee' in r) assert.equal(await page.$eval('#ia-reponse', (e) => e.value), r.reponseAffichee, r.nom);
        if (r.inserer) {
          await page.click('#ia-inserer');
          await page.waitForFunction((k) => document.getElementById('voile-ia').hidden || window.__qbEssai.infos.length > k, avant.infos.length);
        }
        const apres = await etatNatif(page);
        assert.deepEqual(apres.infos.slice(avant.infos.length), r.infos, r.nom);
        assert.equal(apres.appels.filter((a) => a.nom === 'confirmer').length - confirmer(), r.questions ?? 0, r.nom);
        const m = await page.evaluate(() => window.qbSonde.M);
        r.modele?.(m);
        for (const [selecteur, attendu] of Object.entries(r.champs ?? {})) {
          const valeurs = await page.$$eval(selecteur, (l) => l.map((e) => e.value));
          assert.deepEqual(Array.isArray(attendu) ? valeurs : valeurs[0], attendu, `${r.nom} ${selecteur}`);
        }
        if (r.champs) {
          // the page the teacher would publish: the characters as written, the simple tags as formatting, nothing run
          assert.equal(await page.evaluate(() => window.__pirate), undefined);
          await chargerMagasin();
          const eleve = await page.context().newPage();
          try {
            await eleve.setContent(TYPES[type].genererHtm(m), { waitUntil: 'load' });
            const texte = await eleve.evaluate(() => document.body.innerText);
            for (const t of r.eleve) assert.ok(texte.includes(t), `${r.nom} ${t} : ${texte.slice(0, 400)}`);
            await r.page?.(eleve);
            assert.equal(await eleve.evaluate(() => [window.__pirate, document.querySelectorAll('img[src="x"]').length].join()), ',0');
          } finally {
            await eleve.close();
          }
        }
        if (r.saisie) {
          const [champ, apres] = r.saisie;
          await page.focus(champ);
          await page.keyboard.press('End');
          await page.keyboard.type('!');
          apres(await page.evaluate(() => window.qbSonde.M));
        }
      }
    });
  }
});
