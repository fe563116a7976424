// The practice dialog "Oral : répéter les phrases" over an editor page: the
// teacher hears the sentences one by one, repeats them and sees which words
// were heard, at a strictness kept in the shared browser storage. Built once
// at its first opening, hidden between openings.
import { NIVEAUX, nettoyer } from './comparaison.mjs';
import { MODELE_ABSENT } from './moteur.mjs';
import { traductionDe } from '../pages/interface/traduction.js';

/** Browser-storage key of the chosen level. */
export const CLE_NIVEAU = 'qb-oral-niveau';

/** The stored level, "normale" when missing, unknown or unreadable. */
export function niveauGarde(stockage) {
  try {
    const v = stockage?.getItem(CLE_NIVEAU);
    return NIVEAUX.includes(v) ? v : 'normale';
  } catch {
    return 'normale';
  }
}

/** The sentences of a list: each as text, trimmed, empty ones dropped. */
export function phrasesDe(liste) {
  return (Array.isArray(liste) ? liste : []).map((p) => String(p ?? '').trim()).filter((p) => p !== '');
}

/** The lines of the paste area (LF or CR LF), trimmed, empty ones dropped. */
export function lignesCollees(texte) {
  return phrasesDe(String(texte ?? '').split(/\r?\n/));
}

/** The error part of a log line: the stack, else the message, else the text. */
export function texteErreur(e) {
  return String(e?.stack || e?.message || e);
}

const COULEURS = {
  fond: 'var(--qb-surface, var(--haut, var(--strExBGColor, #fff)))',
  texte: 'var(--qb-text, var(--strTextColor, #1e1d1b))',
  bord: 'var(--qb-border, var(--bord, var(--strNavLightColor, #ccc)))',
  fond2: 'var(--qb-surface-2, var(--haut, var(--strExBGColor, #fff)))',
};

const STYLE = `
#voile-oral{position:fixed;inset:0;background:rgba(0,0,0,.45);z-index:70;padding:16px;display:flex;align-items:center;justify-content:center;box-sizing:border-box}
#voile-oral[hidden]{display:none}
#voile-oral .boite-oral{background:${COULEURS.fond};color:${COULEURS.texte};border:1px solid ${COULEURS.bord};border-radius:16px;padding:20px 24px;max-width:640px;width:100%;max-height:90vh;overflow:auto;box-shadow:0 12px 40px rgba(0,0,0,.25);box-sizing:border-box}
#voile-oral h3{margin:0 0 8px}
#oral-phrase{font-size:1.5em;margin:12px 0;overflow-wrap:anywhere}
#voile-oral .rang-oral{display:flex;flex-wrap:wrap;gap:8px;align-items:center;margin:8px 0}
#voile-oral button{font:inherit;padding:6px 14px;border-radius:8px;border:1px solid ${COULEURS.bord};background:${COULEURS.fond2};color:${COULEURS.texte};cursor:pointer}
#voile-oral button:disabled{opacity:.55;cursor:default}
#oral-micro:enabled{background:linear-gradient(#E6773F,#D2602B);color:#fff;font-weight:600;border-color:#D2602B}
#oral-micro.enreg{background:#c0392b;color:#fff;border-color:#c0392b}
#voile-oral .ok{color:#2f8f4e;font-weight:700}
#voile-oral .ko{color:#c0392b;font-weight:700;text-decoration:underline}
#oral-texte{width:100%;box-sizing:border-box;font:inherit}
#oral-coller[hidden]{display:none}
#voile-oral svg.ico{vertical-align:-3px;margin-right:.35em}
`;

// The symbols of the dialog's texts and the interface icons that stand for
// them in a page that has the program's icon set (`window.icone`); elsewhere
// the texts keep their symbols.
export const ICONES_SYMBOLES = Object.freeze({
  '🎤': 'mic', '🔊': 'volume-2', '⏹': 'square', '⏳': 'hourglass', '✅': 'circle-check', '🙂': 'smile', '🔁': 'repeat',
});
const SYMBOLE = new RegExp(`(${Object.keys(ICONES_SYMBOLES).join('|')})\\s?`, 'u');

/**
 * The pieces of `texte` for a page with icons: text, and { icone } for each
 * symbol of the table (the space after it dropped: the icon has its margin).
 */
export function morceaux(texte) {
  return String(texte).split(SYMBOLE).map((m, i) => (i % 2 ? { icone: ICONES_SYMBOLES[m] } : m)).filter((m) => m !== '');
}

// The parts below share the dialog's record `d`: the window, its
// translation and log, the speech toolbox, the dialog's controls once
// built, and the practice of the latest opening (`etat`: its sentences,
// the current one, the recogniser, the recording's stop request).

const fabrique = (doc) => (tag, props = {}, enfants = []) => {
  const e = doc.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'texte') e.textContent = v;
    else e.setAttribute(k, v);
  }
  for (const x of enfants) e.append(x);
  return e;
};

// a text of the dialog, its symbols drawn as the program's icons when the page has them
function ecrire(d, noeud, texte) {
  const { fenetre } = d;
  if (typeof fenetre.icone !== 'function') {
    noeud.textContent = texte;
    return;
  }
  noeud.replaceChildren(...morceaux(texte).map((m) => {
    if (typeof m === 'string') return m;
    const icone = fenetre.icone(m.icone, 16);
    icone.setAttribute('data-icone', m.icone);
    return icone;
  }));
}

function construire(d) {
  const { doc, el, T } = d;
  const style = doc.createElement('style');
  style.textContent = STYLE;
  doc.head.appendChild(style);
  const b = (id, texte) => {
    const bouton = el('button', { type: 'button', id });
    ecrire(d, bouton, texte);
    return bouton;
  };
  // each level labelled with its own word, translated
  const NOMS_NIVEAUX = { stricte: () => T('stricte'), normale: () => T('normale'), souple: () => T('souple') };
  const ui = {
    etat: el('p', { id: 'oral-etat', 'aria-live': 'polite' }),
    phrase: el('div', { id: 'oral-phrase' }),
    ecoute: b('oral-ecoute', `🔊 ${T('Écouter')}`),
    micro: b('oral-micro', `🎤 ${T('Parler')}`),
    entendu: el('p', { id: 'oral-entendu', 'aria-live': 'polite' }),
    verdict: el('p', { id: 'oral-verdict', 'aria-live': 'polite' }),
    texte: el('textarea', { id: 'oral-texte', rows: '5', placeholder: T('Une phrase par ligne') }),
    utiliser: b('oral-utiliser', T('Utiliser ces phrases')),
    prec: b('oral-prec', `◀ ${T('Phrase précédente')}`),
    num: el('span', { id: 'oral-num' }),
    suiv: b('oral-suiv', `${T('Phrase suivante')} ▶`),
    niveau: el('select', { id: 'oral-niveau' }, NIVEAUX.map((n) => el('option', { value: n, texte: NOMS_NIVEAUX[n]() }))),
    mes: b('oral-mes', T('Mes phrases…')),
    fermer: b('oral-fermer', T('Fermer')),
  };
  ui.micro.disabled = true;
  ui.coller = el('div', { id: 'oral-coller' }, [ui.texte, ui.utiliser]);
  ui.coller.hidden = true;
  const titre = el('h3', { id: 'oral-titre' });
  ecrire(d, titre, `🎤 ${T('Oral : répéter les phrases')}`);
  ui.voile = el('div', { id: 'voile-oral', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'oral-titre' }, [
    el('div', { class: 'boite-oral' }, [
      titre,
      ui.etat,
      ui.phrase,
      el('div', { class: 'rang-oral' }, [ui.ecoute, ui.micro]),
      ui.entendu,
      ui.verdict,
      ui.coller,
      el('div', { class: 'rang-oral' }, [ui.prec, ui.num, ui.suiv]),
      el('div', { class: 'rang-oral' }, [
        el('label', { for: 'oral-niveau', texte: T('Exigence :') }), ui.niveau, ui.mes, ui.fermer,
      ]),
    ]),
  ]);
  ui.voile.hidden = true;
  doc.body.appendChild(ui.voile);
  d.ui = ui;
}

function dessiner(d) {
  const { ui } = d;
  const { phrases, index } = d.etat;
  ui.phrase.textContent = phrases[index] ?? '';
  ui.entendu.textContent = '';
  ui.verdict.textContent = '';
  ui.num.textContent = phrases.length ? d.T('Phrase {0} sur {1}', index + 1, phrases.length) : '';
  ui.prec.disabled = index <= 0;
  ui.suiv.disabled = index >= phrases.length - 1;
}

function boutons(d) {
  const avec = d.etat.phrases.length > 0;
  d.ui.ecoute.disabled = !avec;
  d.ui.micro.disabled = !(avec && d.etat.reconnaisseur);
}

function fermer(d) {
  if (!d.etat) return;
  d.etat.arret.demande = true;
  d.outils.arreterLecture();
  d.ui.voile.hidden = true;
  if (d.surTouche) d.doc.removeEventListener('keydown', d.surTouche, true);
  d.surTouche = null;
}

// The sentence with the words heard and missed marked, and the verdict.
function montrerComparaison(d, c) {
  const { ui, el, T } = d;
  ui.phrase.replaceChildren();
  c.mots.forEach((m, i) => {
    if (i) ui.phrase.append(' ');
    ui.phrase.append(m.ok === null ? m.mot : el('span', { class: m.ok ? 'ok' : 'ko', texte: m.mot }));
  });
  if (c.score === 1) ecrire(d, ui.verdict, `✅ ${T('Bien !')}`);
  else if (c.score >= 0.6) ecrire(d, ui.verdict, `🙂 ${T('Presque ! Essayez encore.')}`);
  else ecrire(d, ui.verdict, `🔁 ${T('Essayez encore.')}`);
}

// Speak, in the practice `e`: a recording (a second press stops it), then
// its recognition; an opening made since takes over the dialog.
async function parler(d, e) {
  const { ui, T, outils, fenetre } = d;
  if (e.busy) {
    e.arret.demande = true;
    return;
  }
  outils.arreterLecture();
  ui.ecoute.disabled = true;
  e.busy = true;
  e.arret.demande = false;
  ui.micro.classList.add('enreg');
  ecrire(d, ui.micro, `⏹ ${T('Je vous écoute…')}`);
  const phrase = e.phrases[e.index];
  try {
    const echantillons = await outils.enregistrer(e.arret);
    ui.micro.classList.remove('enreg');
    ecrire(d, ui.micro, `⏳ ${T('Je réfléchis…')}`);
    ui.micro.disabled = true;
    const t0 = fenetre.Date.now();
    const texte = echantillons.length ? nettoyer((await e.reconnaisseur(echantillons))?.text) : '';
    if (e !== d.etat) return;
    if (!texte) {
      ui.verdict.textContent = T('Je n’ai rien entendu. Essayez encore.');
      return;
    }
    const c = outils.comparer(phrase, texte, ui.niveau.value);
    ui.entendu.textContent = T('J’ai entendu : « {0} » ({1} s)', texte, ((fenetre.Date.now() - t0) / 1000).toFixed(1));
    montrerComparaison(d, c);
  } catch (err) {
    if (e === d.etat) {
      ui.verdict.textContent = err?.name === 'NotAllowedError'
        ? T('Le micro est refusé : autorisez-le dans les réglages de votre appareil.')
        : T('Problème : {0}', String(err?.message ?? err));
    }
    d.log('erreur', err);
  } finally {
    e.busy = false;
    if (e === d.etat) {
      ui.micro.classList.remove('enreg');
      ecrire(d, ui.micro, `🎤 ${T('Parler')}`);
      boutons(d);
    }
  }
}

// Escape closes the dialog, before the page's own keys.
function ecouterEchap(d) {
  const { doc } = d;
  if (d.surTouche) doc.removeEventListener('keydown', d.surTouche, true);
  d.surTouche = (ev) => {
    if (ev.key === 'Escape' && !d.ui.voile.hidden) {
      ev.preventDefault();
      ev.stopPropagation();
      fermer(d);
    }
  };
  doc.addEventListener('keydown', d.surTouche, true);
}

// The controls, over the practice `e` of this opening.
function brancher(d, e) {
  const { ui, T } = d;
  ui.niveau.value = niveauGarde(d.stockage());
  ui.niveau.onchange = () => {
    try {
      d.stockage()?.setItem(CLE_NIVEAU, ui.niveau.value);
    } catch { /* the choice is not kept */ }
  };
  ui.prec.onclick = () => {
    if (e.index > 0) e.index -= 1;
    dessiner(d);
  };
  ui.suiv.onclick = () => {
    if (e.index < e.phrases.length - 1) e.index += 1;
    dessiner(d);
  };
  ui.ecoute.onclick = () => d.outils.lire(e.phrases[e.index] ?? '');
  ui.micro.onclick = () => parler(d, e);
  ui.mes.onclick = () => {
    ui.coller.hidden = !ui.coller.hidden;
    if (!ui.coller.hidden) ui.texte.focus();
  };
  ui.utiliser.onclick = () => {
    const lignes = lignesCollees(ui.texte.value);
    if (!lignes.length) return;
    e.phrases = lignes;
    e.index = 0;
    ui.coller.hidden = true;
    if (e.reconnaisseur) ecrire(d, ui.etat, T('Cliquez sur 🎤 et dites la phrase.'));
    dessiner(d);
    boutons(d);
  };
  ui.fermer.onclick = () => fermer(d);
}

// The recogniser of the practice `e`; one that does not load is said in
// one sentence (the reason goes to the log).
function chargerMoteur(d, e) {
  const { ui, T, fenetre } = d;
  const t0 = fenetre.Date.now();
  Promise.resolve().then(() => d.outils.moteur()).then((r) => {
    e.reconnaisseur = r;
    if (e !== d.etat) return;
    boutons(d);
    if (e.phrases.length) ecrire(d, ui.etat, T('Prêt ({0} s). Cliquez sur 🎤 et dites la phrase.', ((fenetre.Date.now() - t0) / 1000).toFixed(1)));
  }, (err) => {
    if (e === d.etat) {
      // no model in the program: one plain sentence (the model and its address are for the log)
      ui.etat.textContent = err?.name === MODELE_ABSENT
        ? T('Cette version du programme n’a pas de moteur de reconnaissance vocale : l’entraînement oral n’est pas disponible.')
        : T('Le moteur ne s’est pas chargé : {0}', String(err?.message ?? err));
    }
    d.log('moteur', err);
  });
}

function ouvrirOral(d, phrases) {
  if (!d.ui) construire(d);
  const { ui, T } = d;
  if (d.etat) d.etat.arret.demande = true;
  const e = { phrases: phrasesDe(phrases), index: 0, busy: false, arret: { demande: false }, reconnaisseur: null };
  d.etat = e;
  ecouterEchap(d);
  brancher(d, e);
  ui.texte.value = '';
  ui.coller.hidden = true;
  ui.micro.classList.remove('enreg');
  ecrire(d, ui.micro, `🎤 ${T('Parler')}`);
  ui.voile.hidden = false;
  dessiner(d);
  if (e.phrases.length) {
    ui.etat.textContent = T('Chargement du moteur de reconnaissance (quelques secondes)…');
  } else {
    ui.etat.textContent = `${T('Aucune phrase à répéter dans cet exercice.')} ${T('Cliquez sur « Mes phrases… » pour écrire les vôtres.')}`;
    ui.coller.hidden = false;
    ui.texte.focus();
  }
  boutons(d);
  chargerMoteur(d, e);
  if (e.phrases.length) ui.ecoute.focus();
}

/** `ouvrirOral(phrases)` for a page, over the speech toolbox `outils`. */
export function creerDialogue(fenetre, outils) {
  const d = {
    fenetre,
    doc: fenetre.document,
    outils,
    el: fabrique(fenetre.document),
    T: traductionDe(fenetre),
    log: (message, e) => {
      try {
        Promise.resolve(fenetre.hp?.log?.('oral', message, texteErreur(e))).catch(() => {});
      } catch { /* logging never fails the dialog */ }
    },
    stockage: () => {
      try {
        return fenetre.localStorage;
      } catch {
        return null;
      }
    },
    ui: null,
    etat: null,
    surTouche: null,
  };
  return (phrases) => ouvrirOral(d, phrases);
}
