// The QSpeak student page: the learner hears each word or sentence, repeats
// it, and sees which words were heard; a score at the end, optionally posted
// to the teacher's results script. Where speaking cannot happen (a page made
// by a program without a recogniser, a page opened from a file, an engine
// that does not load), the page is listening practice: every sentence can
// be heard and gone through to the end, which shows no score. Driven by
// window.EXERCICE_ORAL and the speech toolbox window.oralOutils; keeps
// nothing between visits. Texts are English, each replaceable through the
// record's `textes`.
import { comparer, nettoyer } from './comparaison.mjs';
import { PAROLE_INDISPONIBLE_EN } from './textes.mjs';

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
#oral-app .suite{text-align:right;margin-top:10px}
`;

/**
 * Runs the exercise in the page: `ex` the record (EXERCICE_ORAL), `outils`
 * the speech toolbox (oralOutils). Answers an object for the page's tests.
 */
export function demarrerExercice(fenetre, ex0 = fenetre.EXERCICE_ORAL, outils = fenetre.oralOutils) {
  const doc = fenetre.document;
  const ex = ex0 && typeof ex0 === 'object' ? ex0 : { titre: 'Repeat', items: [] };
  const TX = textes(ex);
  const o = options(ex);
  const debut = new fenetre.Date().toLocaleString();
  const el = (tag, props = {}, enfants = []) => {
    const e = doc.createElement(tag);
    for (const [k, v] of Object.entries(props)) {
      if (k === 'texte') e.textContent = v;
      else if (k === 'classe') e.className = v;
      else e.setAttribute(k, v);
    }
    for (const x of enfants) e.append(x);
    return e;
  };

  const style = doc.createElement('style');
  style.textContent = STYLE;
  (doc.head || doc.documentElement).appendChild(style);
  let app = doc.getElementById('oral-app');
  if (!app) {
    app = el('div', { id: 'oral-app' });
    doc.body.appendChild(app);
  }
  doc.title = String(ex.titre ?? '') || 'Oral';

  const items = (Array.isArray(ex.items) ? ex.items : []).map((t) => String(t ?? '').trim()).filter((t) => t !== '');
  let etats = items.map(nouvelItem);
  let courant = 0;
  let reconnaisseur = null;
  let occupe = false;
  // a page opened from a file cannot load its engine: browsers refuse it
  const depuisFichier = fenetre.location.protocol === 'file:';
  // listening practice only: no recogniser can run on this page
  let ecoute = ex.ecouteSeule === true || depuisFichier;
  // the microphone was refused: the learner may move on without an attempt
  let microRefuse = false;
  const arret = { demande: false };

  const carte = el('div', { id: 'o-carte' });
  const ligneEtat = el('div', { id: 'o-etat', role: 'status', 'aria-live': 'polite', dir: 'auto' });
  app.replaceChildren(
    el('h1', { texte: String(ex.titre ?? '') }),
    el('p', { classe: 'cons', texte: ex.consignes ? String(ex.consignes) : TX.consignes }),
    carte,
    ligneEtat,
  );

  const etat = (texte, classe = '', langue = '') => {
    ligneEtat.textContent = texte;
    ligneEtat.className = classe;
    if (langue) ligneEtat.setAttribute('lang', langue);
    else ligneEtat.removeAttribute('lang');
  };
  // the sentence of a page without speaking, in the language of the record's texts
  const direIndisponible = () => etat(TX.indisponible, '', Object.hasOwn(ex.textes ?? {}, 'indisponible') ? langueTextes(ex) : '');

  // The card's parts, made anew for each item.
  let ui = null;

  function dessinerPhrase() {
    const item = etats[courant];
    const zone = ui.phrase;
    zone.replaceChildren();
    const montre = revele(item, o);
    if (!item.mots) {
      if (montre) zone.textContent = items[courant];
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

  function majBoutons() {
    const item = etats[courant];
    ui.micro.hidden = ecoute;
    ui.micro.disabled = !reconnaisseur || fini(item, o);
    ui.suivant.disabled = !(ecoute || microRefuse || item.essais > 0 || item.reussi);
    ui.indice.hidden = ecoute || !indiceDisponible(item, o);
    ui.restants.hidden = ecoute;
    ui.restants.textContent = `${TX.essais} ${Math.max(0, o.essais - item.essais)}`;
  }

  /** From now on, listening practice, with `dire()` saying why. */
  function passerEnEcoute(dire) {
    ecoute = true;
    dire();
    if (ui && !occupe) majBoutons();
  }

  // After a move that redraws the card: the focus, when it was in the card,
  // goes to the new card's first control (Listen, or Restart at the end).
  function redessiner(dessin) {
    const focus = carte.contains(doc.activeElement);
    dessin();
    if (focus) (ui ? ui.ecouter : carte.querySelector('button'))?.focus();
  }

  function dessinerCarte() {
    const dernier = courant === items.length - 1;
    ui = {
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
    ui.indice.hidden = true;
    carte.replaceChildren(
      // the counter shows "2 / 8"; screen readers are told "Card 2 of 8"
      el('span', { classe: 'lecteur', texte: TX.rang.split('[n]').join(String(courant + 1)).split('[m]').join(String(items.length)) }),
      el('div', { classe: 'prog', 'aria-hidden': 'true', texte: `${courant + 1} / ${items.length}` }),
      ui.phrase,
      el('div', { classe: 'rang' }, [ui.ecouter, ui.micro, ui.indice]),
      ui.entendu,
      ui.verdict,
      ui.restants,
      el('div', { classe: 'suite' }, [ui.suivant]),
    );
    ui.ecouter.addEventListener('click', () => outils?.lire?.(items[courant]));
    ui.micro.addEventListener('click', parler);
    ui.indice.addEventListener('click', () => {
      etats[courant].indice = true;
      dessinerPhrase();
      ui.indice.hidden = true;
    });
    ui.suivant.addEventListener('click', suivant);
    dessinerPhrase();
    majBoutons();
  }

  async function parler() {
    if (occupe) {
      arret.demande = true;
      return;
    }
    const u = ui;
    const item = etats[courant];
    outils.arreterLecture();
    u.ecouter.disabled = true;
    occupe = true;
    arret.demande = false;
    u.micro.classList.add('enreg');
    u.micro.textContent = `⏹ ${TX.ecoute}`;
    try {
      const echantillons = await outils.enregistrer(arret);
      u.micro.classList.remove('enreg');
      u.micro.textContent = `⏳ ${TX.reflechit}`;
      u.micro.disabled = true;
      const texte = echantillons.length ? nettoyer((await reconnaisseur(echantillons))?.text) : '';
      u.entendu.textContent = '';
      if (!texte) {
        u.verdict.textContent = TX.rien;
      } else {
        item.essais += 1;
        const c = comparer(items[courant], texte, o.niveau);
        item.mots = c.mots;
        if (c.score >= o.seuil) item.reussi = true;
        if (u === ui) dessinerPhrase();
        u.entendu.textContent = `${TX.entendu} « ${texte} »`;
        if (item.reussi) u.verdict.textContent = `✅ ${TX.bien}`;
        else if (c.score >= 0.6) u.verdict.textContent = `🙂 ${TX.presque}`;
        else u.verdict.textContent = `🔁 ${TX.encore}`;
      }
    } catch (e) {
      const refuse = !!e && e.name === 'NotAllowedError';
      if (refuse) microRefuse = true;
      u.verdict.textContent = refuse ? TX.micro : String(e && e.message ? e.message : e);
    } finally {
      occupe = false;
      u.micro.classList.remove('enreg');
      u.micro.textContent = `🎤 ${TX.parler}`;
      u.ecouter.disabled = false;
      if (u === ui) majBoutons();
    }
  }

  function suivant() {
    if (occupe) return;
    redessiner(() => {
      if (courant < items.length - 1) {
        courant += 1;
        dessinerCarte();
      } else {
        fin();
      }
    });
  }

  // The end of listening practice: the sentences, no score, nothing sent.
  function finEcoute(recommencer) {
    carte.replaceChildren(
      el('ul', { classe: 'bilan' }, items.map((t) => el('li', { texte: t }))),
      el('div', { classe: 'suite' }, [recommencer]),
    );
  }

  function fin() {
    ui = null;
    const recommencer = el('button', { type: 'button', classe: 'primaire o-recommencer', texte: `↻ ${TX.recommencer}` });
    recommencer.addEventListener('click', () => redessiner(() => {
      etats = items.map(nouvelItem);
      courant = 0;
      dessinerCarte();
    }));
    if (ecoute) {
      finEcoute(recommencer);
      return;
    }
    const reussis = etats.filter((e) => e.reussi).length;
    const pourcent = pourcentage(reussis, items.length);
    const envoi = el('div', { classe: 'o-envoi', 'aria-live': 'polite' });
    carte.replaceChildren(
      el('div', { classe: 'grand', texte: `${TX.score} ${pourcent} %` }),
      envoi,
      el('ul', { classe: 'bilan' }, items.map((t, i) => el('li', {}, [
        `${etats[i].reussi ? '✔' : '✘'} ${t} `,
        el('span', { classe: 'petit', texte: `— ${etats[i].reussi ? TX.juste : TX.rate}` }),
      ]))),
      el('div', { classe: 'suite' }, [recommencer]),
    );
    const url = ex.envoi && typeof ex.envoi === 'object' ? String(ex.envoi.url ?? '') : '';
    if (!url) return;
    const essayer = () => {
      const champs = champsResultats({
        ex, pourcent, debut, fin: new fenetre.Date().toLocaleString(), adresse: String(fenetre.location.href),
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

  const page = { items, etats: () => etats, arret };
  if (items.length === 0) {
    carte.textContent = '—';
    return page;
  }
  dessinerCarte();
  if (ecoute) {
    // made without a recogniser: the plain sentence, wherever the page is opened
    if (ex.ecouteSeule === true) direIndisponible();
    else etat(TX.fichier, 'fichier');
    return page;
  }
  etat(TX.chargement);
  const t0 = fenetre.Date.now();
  Promise.resolve()
    .then(() => outils.moteur())
    .then((r) => {
      reconnaisseur = r;
      etat(`${TX.pret} (${((fenetre.Date.now() - t0) / 1000).toFixed(1)} s)`);
      if (!occupe && ui) dessinerCarte();
    }, (e) => {
      // the learner reads one plain sentence; the reason is for the teacher's console
      fenetre.console?.warn?.(e);
      passerEnEcoute(direIndisponible);
    });
  return page;
}
