// The QQuiz editing view: the list of questions, the selected question's
// text, clue and answers, its kind and weight with the checks in the
// properties panel, the listening document and the oral practice, drawn in
// the page's markup (editeur-jquiz.html) and edited through the core's API
// `editeur`. The rules it applies are jquiz.js's.
import * as QQ from './jquiz.js';
import { boiteEcoute } from '../../../pages/editeurs/ecoute/ecoute.js';
import { selectionBornee } from '../../../pages/editeurs/noyau/listes.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

// The parts below share the view's record `v`: the document, the core's
// API, the selected question's index.

const question = (v) => v.M().questions[v.sel];

function entreeListe(v, q, i) {
  const { doc, T } = v;
  const li = doc.createElement('li');
  li.setAttribute('role', 'option');
  li.id = `q-${i}`;
  li.dataset.i = String(i);
  li.tabIndex = i === v.sel ? 0 : -1;
  li.setAttribute('aria-selected', String(i === v.sel));
  const n = doc.createElement('span');
  n.className = 'n';
  n.textContent = String(i + 1);
  const res = doc.createElement('span');
  res.className = 'res';
  res.textContent = QQ.resume(q, T);
  const ty = doc.createElement('span');
  ty.className = 'ty';
  ty.textContent = QQ.typeCourt(q.type, T);
  li.append(n, ' ', res, ' ', ty);
  return li;
}

function dessinerListe(v) {
  v.$id('questions').replaceChildren(...v.M().questions.map((q, i) => entreeListe(v, q, i)));
}

function champReponse(v, r, cle, nom) {
  const t = v.doc.createElement('textarea');
  t.rows = 1;
  t.value = versChamp(r[cle]);
  t.dataset.c = cle;
  t.setAttribute('aria-label', nom);
  return t;
}

function cellule(v, classe, ...enfants) {
  const td = v.doc.createElement('td');
  if (classe) td.className = classe;
  td.append(...enfants);
  return td;
}

// A check box of an answer's row.
function caseReponse(v, coche, cle, nom) {
  const c = v.doc.createElement('input');
  c.type = 'checkbox';
  c.checked = !!coche;
  c.dataset.c = cle;
  c.setAttribute('aria-label', nom);
  return c;
}

// An answer's row: its text, feedback, correct box, and the percentage and
// multiple-choice columns of the kinds that have them.
function ligneReponse(v, r, i, col) {
  const { doc, T } = v;
  const n = i + 1;
  const tr = doc.createElement('tr');
  tr.dataset.i = String(i);
  const num = cellule(v, 'num');
  num.textContent = String(n);
  tr.append(num, cellule(v, 'txt', champReponse(v, r, 'texte', T('Réponse {0}', n))),
    cellule(v, 'txt', champReponse(v, r, 'feedback', T('Retour {0}', n))), cellule(v, 'fx', caseReponse(v, r.correct, 'correct', T('Juste {0}', n))));
  if (col.pct) {
    const pct = doc.createElement('input');
    pct.type = 'text';
    pct.inputMode = 'numeric';
    pct.value = r.pct ?? '';
    pct.dataset.c = 'pct';
    pct.setAttribute('aria-label', T('Pourcentage {0}', n));
    tr.append(cellule(v, 'pct', pct));
  }
  if (col.mc) tr.append(cellule(v, 'fx', caseReponse(v, r.mc, 'mc', T('Proposée dans le QCM {0}', n))));
  return tr;
}

function dessinerReponses(v) {
  const { doc, T, $id } = v;
  const q = question(v);
  const col = QQ.colonnes(q.type);
  const titres = ['#', T('Réponse'), T('Retour (feedback)'), T('Juste')];
  if (col.pct) titres.push('%');
  if (col.mc) titres.push(T('QCM'));
  $id('rep-tete').replaceChildren(...titres.map((t, k) => {
    const th = doc.createElement('th');
    th.scope = 'col';
    if (k === 0) th.className = 'num';
    if (k >= 3) th.className = 'fx';
    th.textContent = t;
    return th;
  }));
  $id('rep-lignes').replaceChildren(...q.reponses.map((r, i) => ligneReponse(v, r, i, col)));
}

function dessinerDetail(v) {
  const { T, $id } = v;
  const q = question(v);
  $id('q-numero').textContent = T('Question {0}', v.sel + 1);
  $id('q-type').value = QQ.typeConnu(q.type);
  $id('q-poids').value = q.poids ?? '';
  $id('q-texte').value = versChamp(q.texte);
  $id('q-indice').value = versChamp(q.indice);
  $id('aide-rep').textContent = QQ.aideReponses(q.type, T);
  dessinerReponses(v);
}

function dessiner(v) {
  v.sel = Math.max(0, Math.min(v.sel, v.M().questions.length - 1));
  dessinerListe(v);
  dessinerDetail(v);
  v.editeur.majStatut();
}

// The check list of the selected question, in the properties panel.
function majProprietes(v) {
  const { doc, T, $id } = v;
  const liste = $id('verif');
  if (!liste || !v.M()?.questions?.[v.sel]) return;
  $id('q-numero').textContent = T('Question {0}', v.sel + 1);
  liste.replaceChildren(...QQ.verifications(question(v), T).map((c) => {
    const li = doc.createElement('li');
    li.className = c.ok ? 'ok' : 'pb';
    li.textContent = `${c.ok ? '✔' : '⚠'} ${c.texte}`;
    return li;
  }));
}

// Another question selected, the focus on its entry in the list.
function choisir(v, i, focus = true) {
  v.sel = Math.max(0, Math.min(i, v.M().questions.length - 1));
  dessinerListe(v);
  dessinerDetail(v);
  majProprietes(v);
  if (focus) v.$id(`q-${v.sel}`)?.focus();
}

// After an edit of the list: marks, redraws, the focus on the selected entry.
function apresEdition(v, nouvelle, focus = true) {
  if (nouvelle === null) return;
  v.sel = nouvelle;
  v.editeur.marquer();
  dessiner(v);
  if (focus) v.$id(`q-${v.sel}`)?.focus();
}

// The kinds of question; with a properties panel, the kind, the weight and
// the checks go there.
function installerReglages(v) {
  const { doc, T, $id } = v;
  const type = $id('q-type');
  for (const t of QQ.typesQuestion(T)) {
    const o = doc.createElement('option');
    o.value = t.cle;
    o.textContent = t.libelle;
    type.append(o);
  }
  const props = $id('props');
  const verif = doc.createElement('ul');
  verif.id = 'verif';
  verif.className = 'verif';
  verif.setAttribute('aria-live', 'polite');
  const titreVerif = doc.createElement('h3');
  titreVerif.textContent = T('Vérification');
  if (props) props.append($id('reglages'), titreVerif, verif);
  else $id('reglages').append(titreVerif, verif);
}

// The list: a click or the arrows select, Alt with an arrow moves the question.
function brancherListe(v) {
  const liste = v.$id('questions');
  liste.addEventListener('click', (e) => {
    const li = e.target.closest('li[data-i]');
    if (li) choisir(v, Number(li.dataset.i));
  });
  liste.addEventListener('keydown', (e) => {
    const li = e.target.closest('li[data-i]');
    if (!li || e.ctrlKey || e.metaKey) return;
    const i = Number(li.dataset.i);
    if (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
      e.preventDefault();
      v.sel = i;
      apresEdition(v, QQ.deplacerQuestion(v.M(), i, e.key === 'ArrowUp' ? -1 : 1));
      return;
    }
    if (e.altKey) return;
    const cible = { ArrowUp: i - 1, ArrowDown: i + 1, Home: 0, End: v.M().questions.length - 1 }[e.key];
    if (cible === undefined) return;
    e.preventDefault();
    choisir(v, cible);
  });
}

// The selected question's kind, weight, text and clue.
function brancherQuestion(v) {
  const { T, $id, editeur } = v;
  const type = $id('q-type');
  type.addEventListener('change', () => {
    question(v).type = type.value;
    editeur.marquer();
    dessinerListe(v);
    dessinerDetail(v);
    majProprietes(v);
  });
  $id('q-poids').addEventListener('input', (e) => {
    question(v).poids = QQ.poidsSaisi(e.target.value);
    editeur.marquer();
  });
  $id('q-texte').addEventListener('input', (e) => {
    question(v).texte = depuisChamp(e.target.value);
    const res = $id(`q-${v.sel}`)?.querySelector('.res');
    if (res) res.textContent = QQ.resume(question(v), T);
    editeur.marquer();
  });
  $id('q-indice').addEventListener('input', (e) => {
    question(v).indice = depuisChamp(e.target.value);
    editeur.marquer();
  });
}

// The answers' table, and its add and remove buttons.
function brancherReponses(v) {
  const { $id, editeur } = v;
  const lignes = $id('rep-lignes');
  const champ = (e) => {
    const tr = e.target.closest('tr[data-i]');
    return tr && e.target.dataset.c ? [question(v).reponses[Number(tr.dataset.i)], e.target.dataset.c, tr] : null;
  };
  lignes.addEventListener('input', (e) => {
    const c = champ(e);
    if (!c || e.target.type === 'checkbox') return;
    c[0][c[1]] = c[1] === 'pct' ? e.target.value : depuisChamp(e.target.value);
    editeur.marquer();
  });
  lignes.addEventListener('change', (e) => {
    const c = champ(e);
    if (!c || e.target.type !== 'checkbox') return;
    const [r, cle, tr] = c;
    if (cle === 'correct') {
      QQ.cocherJuste(r, e.target.checked);
      const pct = tr.querySelector('[data-c="pct"]');
      if (pct) pct.value = r.pct;
    } else {
      r[cle] = e.target.checked;
    }
    editeur.marquer();
  });
  $id('r-ajout').addEventListener('click', () => {
    const i = QQ.ajouterReponse(question(v));
    editeur.marquer();
    dessinerReponses(v);
    lignes.rows[i]?.querySelector('[data-c="texte"]')?.focus();
  });
  $id('r-suppr').addEventListener('click', () => {
    if (!QQ.supprimerDerniere(question(v))) return;
    editeur.marquer();
    dessinerReponses(v);
  });
}

// The list's buttons, the listening document and the oral practice.
function brancherOutils(v) {
  const { T, $id, editeur, fenetre } = v;
  $id('o-ajout').addEventListener('click', () => {
    apresEdition(v, QQ.ajouterQuestion(v.M(), v.sel), false);
    $id('q-texte').focus();
  });
  $id('o-suppr').addEventListener('click', () => apresEdition(v, QQ.supprimerQuestion(v.M(), v.sel)));
  $id('o-haut').addEventListener('click', () => apresEdition(v, QQ.deplacerQuestion(v.M(), v.sel, -1)));
  $id('o-bas').addEventListener('click', () => apresEdition(v, QQ.deplacerQuestion(v.M(), v.sel, 1)));

  const ecoute = boiteEcoute(editeur, { activer: T('Activer (document audio écouté avant les questions)') });
  $id('o-son').addEventListener('click', () => ecoute.ouvrir());

  // the oral practice, when the speech practice script is there and the
  // program carries the recogniser it needs
  const oral = $id('t-oral');
  if (typeof fenetre.ouvrirOral === 'function' && editeur.hp?.reconnaissanceVocale) oral.addEventListener('click', () => fenetre.ouvrirOral(QQ.phrasesOral(v.M())));
  else oral.hidden = true;
}

export function monter(racine, editeur) {
  const v = vueDe(racine, editeur, {
    // index of the selected question
    sel: 0,
  });
  installerReglages(v);
  brancherListe(v);
  brancherQuestion(v);
  brancherReponses(v);
  brancherOutils(v);

  return {
    avantDessin() {
      v.sel = 0;
      QQ.preparer(v.M());
    },
    dessiner: () => dessiner(v),
    majProprietes: () => majProprietes(v),
    borner() {
      v.sel = selectionBornee(v.sel, v.M().questions);
    },
    selection: () => v.sel,
  };
}
