// The QSpeak student page: the learner hears each word or sentence, repeats
// it, and sees which words were heard; a score at the end, optionally posted
// to the teacher's results script. Where speaking cannot happen (a page made
// by a program without a recogniser, a page opened from a file, an engine
// that does not load), the page is listening practice: every sentence can
// be heard and gone through to the end, which shows no score. In a browser
// with no voice to read the sentences, the page says so and shows every
// sentence, whatever the teacher chose to hide. Driven by
// window.EXERCICE_ORAL and the speech toolbox window.oralOutils; keeps
// nothing between visits. Texts are English, each replaceable through the
// record's `textes`.
import { comparer, nettoyer } from './comparaison.mjs';
import { PAROLE_INDISPONIBLE_EN, SANS_VOIX_EN } from './textes.mjs';

export const TEXTES = Object.freeze({
  ecouter: 'Listen',
  // what screen readers say of the card counter ("2 / 8")
  rang: 'Card [n] of [m]',
  parler: 'Speak',
  ecoute: 'I’m listening…',
  reflechit: 'Thinking…',
  suivant: 'Next',
  terminer: 'Finish',
  chargement: 'Loading the speech engine (first time: about 40 MB)…',
  pret: 'Ready.',
  indisponible: PAROLE_INDISPONIBLE_EN,
  voix: SANS_VOIX_EN,
  micro: 'The microphone is blocked: please allow it in your browser or device settings.',
  rien: 'I didn’t hear anything. Try again.',
  entendu: 'I heard:',
  bien: 'Well done!',
  presque: 'Almost! Try again.',
  encore: 'Try again.',
  essais: 'Tries left:',
  score: 'Your score is',
  recommencer: 'Restart',
  juste: 'Correct',
  rate: 'To practise',
  cache: 'Listen, then repeat.',
  consignes: 'Listen to each sentence, then repeat it.',
  indice: 'Hint',
  envoye: 'Your score has been sent.',
  envoyer: 'Send my score',
  popup: 'Your score could not be sent because pop-up windows are blocked. Allow pop-ups for this site, then click:',
  fichier: 'This exercise cannot run from a file opened on the computer. Please open it from a website (https). Teacher: upload this page to your website, with its “oral” folder if it was copied next to it.',
});

export const OPTIONS_DEFAUT = Object.freeze({
  niveau: 'normale', essais: 3, seuil: 0.85, texteVisible: true, echecsAvantTexte: 2, revelation: 'auto',
});

export const FENETRE_ENVOI = 'toolbar=no,location=no,directories=no,status=no,menubar=no,scrollbars=yes,resizable=no,width=400,height=300';

/** The student texts: the defaults, each replaced by the record's own when it has it. */
export function textes(ex) {
  const propres = ex && typeof ex.textes === 'object' && ex.textes ? ex.textes : {};
  const tx = {};
  for (const [cle, defaut] of Object.entries(TEXTES)) tx[cle] = Object.hasOwn(propres, cle) ? String(propres[cle]) : defaut;
  return tx;
}

/** The language of the record's own texts (a language tag), or ''. */
export function langueTextes(ex) {
  const l = ex && typeof ex.langue === 'string' ? ex.langue : '';
  return /^[a-z]{2,3}(?:-[A-Za-z0-9]{2,8})*$/.test(l) ? l : '';
}

/** The record's options over their defaults, member by member. */
export function options(ex) {
  const o = ex && typeof ex.options === 'object' && ex.options ? ex.options : {};
  const r = { ...OPTIONS_DEFAUT };
  for (const cle of Object.keys(OPTIONS_DEFAUT)) if (o[cle] !== undefined) r[cle] = o[cle];
  return r;
}

/** Display mode: "visible", "apres" (after failures) or "cache". */
export function mode(texteVisible) {
  if (texteVisible === true || texteVisible === 'visible') return 'visible';
  return texteVisible === 'apres' ? 'apres' : 'cache';
}

export const nouvelItem = () => ({ essais: 0, reussi: false, mots: null, indice: false });

export const fini = (item, o) => item.reussi || item.essais >= o.essais;

/** Whether the item's text shows. */
export function revele(item, o) {
  const m = mode(o.texteVisible);
  return m === 'visible' || item.reussi || item.essais >= o.essais
    || (m === 'apres' && item.essais >= o.echecsAvantTexte && (o.revelation !== 'indice' || item.indice));
}

/** Whether the Hint button is offered. */
export function indiceDisponible(item, o) {
  return mode(o.texteVisible) === 'apres' && o.revelation === 'indice' && item.essais >= o.echecsAvantTexte && !revele(item, o);
}

/** The gap of a hidden word: one block per letter or digit, 2 to 10. */
export function trou(mot) {
  const n = (String(mot).match(/[\p{L}\p{N}]/gu) || []).length;
  return '\u2581'.repeat(Math.min(10, Math.max(2, n)));
}

/** The score in whole percent, halves up. */
export function pourcentage(reussis, total) {
  return total ? Math.round((100 * reussis) / total) : 0;
}

/** The hidden fields of the results form, in order. */
export function champsResultats({ ex, pourcent, debut, fin, adresse }) {
  const titre = String(ex?.titre ?? '');
  return [
    ['recipient', String(ex?.envoi?.email ?? '')],
    ['subject', titre],
    ['Exercise', titre],
    ['realname', ''],
    ['Score', `${pourcent}%`],
    ['Start_Time', debut],
    ['End_Time', fin],
    ['title', 'Thanks!'],
    ['httpReferrer', adresse],
    ['sort', 'order:realname,Exercise,Score,Start_Time,End_Time,httpReferrer'],
  ];
}

/** Posts the form in a new small window; false when the browser refuses the window. */
export function envoyerScore(fenetre, url, champs) {
  let w = null;
  try {
    w = fenetre.open('', String(fenetre.Date.now()), FENETRE_ENVOI);
  } catch {
    w = null;
  }
  if (!w) return false;
  const d = w.document;
  const form = d.createElement('form');
  form.method = 'POST';
  form.action = url;
  for (const [nom, valeur] of champs) {
    const champ = d.createElement('input');
    champ.type = 'hidden';
    champ.name = nom;
    champ.value = valeur;
    form.appendChild(champ);
  }
  (d.body || d.documentElement.appendChild(d.createElement('body'))).appendChild(form);
  form.submit();
  return true;
}

export const STYLE = `
#oral-app{--fond:#f3f2ef;--carte:#fff;--texte:#1e1d1b;--pale:#6c6a66;--bord:#e3dfd8;--accent:#b7491a;--ok:#237a3f;--ko:#c0392b;--sur-accent:#fff}
@media (prefers-color-scheme: dark){#oral-app{--fond:#111827;--carte:#1f2937;--texte:#e5e7eb;--pale:#9ca3af;--bord:#374151;--accent:#e6773f;--ok:#4ade80;--ko:#f87171;--sur-accent:#111827}}
html,body{margin:0}
body{background:#f3f2ef;font:18px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif}
@media (prefers-color-scheme: dark){body{background:#111827}}
#oral-app{background:var(--fond);color:var(--texte);max-width:760px;margin:0 auto;padding:16px;box-sizing:border-box}
#oral-app h1{font-size:1.6rem;margin:.4em 0}
#oral-app .cons,#oral-app .prog,#oral-app .cache,#oral-app #o-etat,#oral-app .trou,#oral-app .petit{color:var(--pale)}
#oral-app .lecteur{position:absolute;width:1px;height:1px;margin:-1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}
#o-carte{background:var(--carte);border:1px solid var(--bord);border-radius:18px;padding:18px;margin:12px 0}
#o-phrase{font-size:1.9rem;text-align:center;overflow-wrap:anywhere;margin:12px 0;min-height:1.4em}
#oral-app .rang{display:flex;flex-wrap:wrap;gap:8px;justify-content:center}
#oral-app button{font:inherit;border-radius:999px;border:1px solid var(--bord);background:var(--carte);color:var(--texte);padding:.45em 1.1em;cursor:pointer}
#oral-app button:disabled{opacity:.5;cursor:default}
#oral-app button.primaire{background:var(--accent);border-color:var(--accent);color:var(--sur-accent);font-weight:600}
#oral-app button.enreg{background:var(--ko);border-color:var(--ko);color:var(--sur-accent);animation:o-pouls 1s infinite}
@media (prefers-reduced-motion: reduce){#oral-app button.enreg{animation:none}}
@keyframes o-pouls{50%{opacity:.7}}
#oral-app .ok{color:var(--ok);font-weight:700}
#oral-app .ko{color:var(--ko);font-weight:700;text-decoration:underline}
#oral-app .grand{font-size:2.2rem;font-weight:700;text-align:center}
#oral-app ul.bilan{list-style:none;padding:0}
#oral-app ul.bilan:first-child{margin-top:0}
#oral-app ul.bilan li{border-bottom:1px solid var(--bord);padding:6px 0}
#oral-app .petit{font-size:.85em}
#oral-app .fichier{color:var(--ko);font-size:1rem}
#o-voix{margin:8px 0}
#o-voix:empty{display:none}
#oral-app .suite{text-align:right;margin-top:10px}
`;

// The parts below share the page's record `x`: the window, the record and
// its texts and options, the card and the status line, the items' states,
// the current item, the recogniser once loaded, and the card's controls.

// An element: `texte` its text, `classe` its class, other props attributes.
const fabrique = (doc) => (tag, props = {}, enfants = []) => {
  const e = doc.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'texte') e.textContent = v;
    else if (k === 'classe') e.className = v;
    else e.setAttribute(k, v);
  }
  for (const c of enfants) e.append(c);
  return e;
};

// The page's frame: its style, the title, the instructions, the card and
// the status line.
function monterPage(x) {
  const { doc, el, ex, TX } = x;
  const style = doc.createElement('style');
  style.textContent = STYLE;
  (doc.head || doc.documentElement).appendChild(style);
  let app = doc.getElementById('oral-app');
  if (!app) {
    app = el('div', { id: 'oral-app' });
    doc.body.appendChild(app);
  }
  doc.title = String(ex.titre ?? '') || 'Oral';
  x.carte = el('div', { id: 'o-carte' });
  x.ligneEtat = el('div', { id: 'o-etat', role: 'status', 'aria-live': 'polite', dir: 'auto' });
  x.ligneVoix = el('p', { id: 'o-voix', role: 'status', 'aria-live': 'polite', dir: 'auto' });
  app.replaceChildren(
    el('h1', { texte: String(ex.titre ?? '') }),
    el('p', { classe: 'cons', texte: ex.consignes ? String(ex.consignes) : TX.consignes }),
    x.carte,
    x.ligneVoix,
    x.ligneEtat,
  );
}

// A line's text, in the language of the record's texts when the record gives that text.
function ecrireLigne(x, ligne, texte, cle, classe = '') {
  ligne.textContent = texte;
  ligne.className = classe;
  const langue = texte && Object.hasOwn(x.ex.textes ?? {}, cle) ? langueTextes(x.ex) : '';
  if (langue) ligne.setAttribute('lang', langue);
  else ligne.removeAttribute('lang');
}

const etat = (x, texte, classe = '') => ecrireLigne(x, x.ligneEtat, texte, '', classe);

// the sentence of a page without speaking
const direIndisponible = (x) => ecrireLigne(x, x.ligneEtat, x.TX.indisponible, 'indisponible');

// The options as the card applies them: with no voice to hear the
// sentences by, each is shown.
const vues = (x) => (x.sansVoix ? { ...x.o, texteVisible: true } : x.o);

// Whether the browser has a voice: without one, the line that says so, and
// the sentence shown.
function majVoix(x, voix) {
  if (x.sansVoix === !voix) return;
  x.sansVoix = !voix;
  ecrireLigne(x, x.ligneVoix, x.sansVoix ? x.TX.voix : '', 'voix');
  if (x.ui) {
    dessinerPhrase(x);
    if (!x.occupe) majBoutons(x);
  }
}

function dessinerPhrase(x) {
  const { el, TX } = x;
  const item = x.etats[x.courant];
  const zone = x.ui.phrase;
  zone.replaceChildren();
  const montre = revele(item, vues(x));
  if (!item.mots) {
    if (montre) zone.textContent = x.items[x.courant];
    else zone.append(el('span', { classe: 'cache', texte: `🎧 ${TX.cache}` }));
    return;
  }
  item.mots.forEach((m, i) => {
    if (i) zone.append(' ');
    if (m.ok === null) zone.append(m.mot);
    else if (montre) zone.append(el('span', { classe: m.ok ? 'ok' : 'ko', texte: m.mot }));
    else if (m.ok) zone.append(el('span', { classe: 'ok', texte: m.mot }));
    else zone.append(el('span', { classe: 'trou', texte: trou(m.mot) }));
  });
}

function majBoutons(x) {
  const { ui, o, ecoute } = x;
  const item = x.etats[x.courant];
  ui.micro.hidden = ecoute;
  ui.micro.disabled = !x.reconnaisseur || fini(item, o);
  ui.suivant.disabled = !(ecoute || x.microRefuse || item.essais > 0 || item.reussi);
  ui.indice.hidden = ecoute || !indiceDisponible(item, vues(x));
  ui.restants.hidden = ecoute;
  ui.restants.textContent = `${x.TX.essais} ${Math.max(0, o.essais - item.essais)}`;
}

/** From now on, listening practice, with `dire()` saying why. */
function passerEnEcoute(x, dire) {
  x.ecoute = true;
  dire();
  if (x.ui && !x.occupe) majBoutons(x);
}

// After a move that redraws the card: the focus, when it was in the card,
// goes to the new card's first control (Listen, or Restart at the end).
function redessiner(x, dessin) {
  const focus = x.carte.contains(x.doc.activeElement);
  dessin();
  if (focus) (x.ui ? x.ui.ecouter : x.carte.querySelector('button'))?.focus();
}

function dessinerCarte(x) {
  const { el, TX, items } = x;
  const dernier = x.courant === items.length - 1;
  const ui = {
    phrase: el('div', { id: 'o-phrase' }),
    // named by its word, the symbol aside
    ecouter: el('button', { type: 'button', classe: 'o-ecouter', 'aria-label': TX.ecouter, texte: `🔊 ${TX.ecouter}` }),
    micro: el('button', { type: 'button', id: 'o-micro', classe: 'primaire', texte: `🎤 ${TX.parler}` }),
    indice: el('button', { type: 'button', classe: 'o-indice', texte: `💡 ${TX.indice}` }),
    entendu: el('div', { classe: 'o-entendu' }),
    verdict: el('div', { classe: 'o-verdict', 'aria-live': 'polite' }),
    restants: el('div', { classe: 'o-essais petit' }),
    suivant: el('button', { type: 'button', classe: 'o-suivant', texte: `${dernier ? TX.terminer : TX.suivant} ▶` }),
  };
  x.ui = ui;
  ui.indice.hidden = true;
  x.carte.replaceChildren(
    // the counter shows "2 / 8"; screen readers are told "Card 2 of 8"
    el('span', { classe: 'lecteur', texte: TX.rang.split('[n]').join(String(x.courant + 1)).split('[m]').join(String(items.length)) }),
    el('div', { classe: 'prog', 'aria-hidden': 'true', texte: `${x.courant + 1} / ${items.length}` }),
    ui.phrase,
    el('div', { classe: 'rang' }, [ui.ecouter, ui.micro, ui.indice]),
    ui.entendu,
    ui.verdict,
    ui.restants,
    el('div', { classe: 'suite' }, [ui.suivant]),
  );
  ui.ecouter.addEventListener('click', () => x.outils?.lire?.(items[x.courant]));
  ui.micro.addEventListener('click', () => parler(x));
  ui.indice.addEventListener('click', () => {
    x.etats[x.courant].indice = true;
    dessinerPhrase(x);
    ui.indice.hidden = true;
  });
  ui.suivant.addEventListener('click', () => suivant(x));
  dessinerPhrase(x);
  majBoutons(x);
}

// What was heard, compared with the item: the words marked, the verdict.
function juger(x, u, item, texte) {
  const { TX } = x;
  u.entendu.textContent = '';
  if (!texte) {
    u.verdict.textContent = TX.rien;
    return;
  }
  item.essais += 1;
  const c = comparer(x.items[x.courant], texte, x.o.niveau);
  item.mots = c.mots;
  if (c.score >= x.o.seuil) item.reussi = true;
  if (u === x.ui) dessinerPhrase(x);
  u.entendu.textContent = `${TX.entendu} « ${texte} »`;
  if (item.reussi) u.verdict.textContent = `✅ ${TX.bien}`;
  else if (c.score >= 0.6) u.verdict.textContent = `🙂 ${TX.presque}`;
  else u.verdict.textContent = `🔁 ${TX.encore}`;
}

// Speak: a recording (a second press stops it), then its recognition.
async function parler(x) {
  const { TX, outils, arret } = x;
  if (x.occupe) {
    arret.demande = true;
    return;
  }
  const u = x.ui;
  const item = x.etats[x.courant];
  outils.arreterLecture();
  u.ecouter.disabled = true;
  x.occupe = true;
  arret.demande = false;
  u.micro.classList.add('enreg');
  u.micro.textContent = `⏹ ${TX.ecoute}`;
  try {
    const echantillons = await outils.enregistrer(arret);
    u.micro.classList.remove('enreg');
    u.micro.textContent = `⏳ ${TX.reflechit}`;
    u.micro.disabled = true;
    const texte = echantillons.length ? nettoyer((await x.reconnaisseur(echantillons))?.text) : '';
    juger(x, u, item, texte);
  } catch (e) {
    const refuse = !!e && e.name === 'NotAllowedError';
    if (refuse) x.microRefuse = true;
    u.verdict.textContent = refuse ? TX.micro : String(e && e.message ? e.message : e);
  } finally {
    x.occupe = false;
    u.micro.classList.remove('enreg');
    u.micro.textContent = `🎤 ${TX.parler}`;
    u.ecouter.disabled = false;
    if (u === x.ui) majBoutons(x);
  }
}

function suivant(x) {
  if (x.occupe) return;
  redessiner(x, () => {
    if (x.courant < x.items.length - 1) {
      x.courant += 1;
      dessinerCarte(x);
    } else {
      fin(x);
    }
  });
}

// The end of listening practice: the sentences, no score, nothing sent.
function finEcoute(x, recommencer) {
  const { el } = x;
  x.carte.replaceChildren(
    el('ul', { classe: 'bilan' }, x.items.map((t) => el('li', { texte: t }))),
    el('div', { classe: 'suite' }, [recommencer]),
  );
}

// The score to the teacher's results script, when the record gives one;
// a refused window offers a button to try again.
function envoyerResultats(x, envoi, pourcent) {
  const { ex, el, TX, fenetre } = x;
  const url = ex.envoi && typeof ex.envoi === 'object' ? String(ex.envoi.url ?? '') : '';
  if (!url) return;
  const essayer = () => {
    const champs = champsResultats({
      ex, pourcent, debut: x.debut.toLocaleString(), fin: new fenetre.Date().toLocaleString(), adresse: String(fenetre.location.href),
    });
    if (envoyerScore(fenetre, url, champs)) {
      envoi.replaceChildren(TX.envoye);
      return;
    }
    const bouton = el('button', { type: 'button', classe: 'o-envoyer', texte: TX.envoyer });
    bouton.addEventListener('click', essayer);
    envoi.replaceChildren(`${TX.popup} `, bouton);
  };
  essayer();
}

// The end: the score and each item's outcome (none in listening practice),
// and Restart.
function fin(x) {
  const { el, TX, items } = x;
  x.ui = null;
  const recommencer = el('button', { type: 'button', classe: 'primaire o-recommencer', texte: `↻ ${TX.recommencer}` });
  recommencer.addEventListener('click', () => redessiner(x, () => {
    x.etats = items.map(nouvelItem);
    x.courant = 0;
    dessinerCarte(x);
  }));
  if (x.ecoute) {
    finEcoute(x, recommencer);
    return;
  }
  const { etats } = x;
  const reussis = etats.filter((e) => e.reussi).length;
  const pourcent = pourcentage(reussis, items.length);
  const envoi = el('div', { classe: 'o-envoi', 'aria-live': 'polite' });
  x.carte.replaceChildren(
    el('div', { classe: 'grand', texte: `${TX.score} ${pourcent} %` }),
    envoi,
    el('ul', { classe: 'bilan' }, items.map((t, i) => el('li', {}, [
      `${etats[i].reussi ? '✔' : '✘'} ${t} `,
      el('span', { classe: 'petit', texte: `— ${etats[i].reussi ? TX.juste : TX.rate}` }),
    ]))),
    el('div', { classe: 'suite' }, [recommencer]),
  );
  envoyerResultats(x, envoi, pourcent);
}

// The recogniser loaded; one that does not load leaves listening practice.
function chargerMoteur(x) {
  const { fenetre, TX } = x;
  etat(x, TX.chargement);
  const t0 = fenetre.Date.now();
  Promise.resolve()
    .then(() => x.outils.moteur())
    .then((r) => {
      x.reconnaisseur = r;
      etat(x, `${TX.pret} (${((fenetre.Date.now() - t0) / 1000).toFixed(1)} s)`);
      if (!x.occupe && x.ui) dessinerCarte(x);
    }, (e) => {
      // the learner reads one plain sentence; the reason is for the teacher's console
      fenetre.console?.warn?.(e);
      passerEnEcoute(x, () => direIndisponible(x));
    });
}

/**
 * The page's script: the exercise is drawn at the page's load event (at
 * once in a page already loaded). Drawn as the body is parsed, its card
 * was laid out, the colour emoji's font loaded and the page drawn before
 * the load event, which a phone then had a tenth of a second and more
 * later; after the load, the card is laid out once and drawn at the next
 * frame, as soon as before.
 */
export function demarrerPage(fenetre) {
  if (fenetre.document.readyState === 'complete') demarrerExercice(fenetre);
  else fenetre.addEventListener('load', () => demarrerExercice(fenetre), { once: true });
}

/**
 * Runs the exercise in the page: `ex` the record (EXERCICE_ORAL), `outils`
 * the speech toolbox (oralOutils). Answers an object for the page's tests.
 */
export function demarrerExercice(fenetre, ex0 = fenetre.EXERCICE_ORAL, outils = fenetre.oralOutils) {
  const ex = ex0 && typeof ex0 === 'object' ? ex0 : { titre: 'Repeat', items: [] };
  const items = (Array.isArray(ex.items) ? ex.items : []).map((t) => String(t ?? '').trim()).filter((t) => t !== '');
  // a page opened from a file cannot load its engine: browsers refuse it
  const depuisFichier = fenetre.location.protocol === 'file:';
  const x = {
    fenetre,
    doc: fenetre.document,
    el: fabrique(fenetre.document),
    ex,
    outils,
    TX: textes(ex),
    o: options(ex),
    // written as a local date-time text when the results are sent: a browser
    // loads its date formats at the first date it writes, a good part of a
    // tenth of a second on a phone, which the page's start need not pay
    debut: new fenetre.Date(),
    items,
    etats: items.map(nouvelItem),
    courant: 0,
    reconnaisseur: null,
    occupe: false,
    // listening practice only: no recogniser can run on this page
    ecoute: ex.ecouteSeule === true || depuisFichier,
    // the microphone was refused: the learner may move on without an attempt
    microRefuse: false,
    // the browser has no voice to read the sentences
    sansVoix: false,
    arret: { demande: false },
    // the card's parts, made anew for each item
    ui: null,
  };
  monterPage(x);

  const page = { items, etats: () => x.etats, arret: x.arret };
  if (items.length === 0) {
    x.carte.textContent = '—';
    return page;
  }
  dessinerCarte(x);
  outils?.veillerVoix?.((voix) => majVoix(x, voix));
  if (x.ecoute) {
    // made without a recogniser: the plain sentence, wherever the page is opened
    if (ex.ecouteSeule === true) direIndisponible(x);
    else etat(x, x.TX.fichier, 'fichier');
    return page;
  }
  chargerMoteur(x);
  return page;
}
