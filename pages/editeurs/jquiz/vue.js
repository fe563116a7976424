// The QQuiz editing view: the list of questions, the selected question's
// text, clue and answers, its kind and weight with the checks in the
// properties panel, the listening document and the oral practice, drawn in
// the page's markup (editeur-jquiz.html) and edited through the core's API
// `editeur`. The rules it applies are jquiz.js's.
import * as QQ from './jquiz.js';
import { boiteEcoute } from '../ecoute/ecoute.js';
import { selectionBornee } from '../noyau/listes.js';

export function monter(racine, editeur) {
  const { T } = editeur;
  const doc = racine.ownerDocument;
  const fenetre = doc.defaultView;
  const $id = (id) => doc.getElementById(id);
  const M = () => editeur.M;
  const TYPES_Q = QQ.typesQuestion(T);
  // index of the selected question
  let sel = 0;

  const question = () => M().questions[sel];

  function entreeListe(q, i) {
    const li = doc.createElement('li');
    li.setAttribute('role', 'option');
    li.id = `q-${i}`;
    li.dataset.i = String(i);
    li.tabIndex = i === sel ? 0 : -1;
    li.setAttribute('aria-selected', String(i === sel));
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

  function dessinerListe() {
    $id('questions').replaceChildren(...M().questions.map(entreeListe));
  }

  function champReponse(r, cle, nom) {
    const t = doc.createElement('textarea');
    t.rows = 1;
    t.value = r[cle] ?? '';
    t.dataset.c = cle;
    t.setAttribute('aria-label', nom);
    return t;
  }

  function cellule(classe, ...enfants) {
    const td = doc.createElement('td');
    if (classe) td.className = classe;
    td.append(...enfants);
    return td;
  }

  function dessinerReponses() {
    const q = question();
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
    $id('rep-lignes').replaceChildren(...q.reponses.map((r, i) => {
      const n = i + 1;
      const tr = doc.createElement('tr');
      tr.dataset.i = String(i);
      const num = cellule('num');
      num.textContent = String(n);
      const juste = doc.createElement('input');
      juste.type = 'checkbox';
      juste.checked = !!r.correct;
      juste.dataset.c = 'correct';
      juste.setAttribute('aria-label', T('Juste {0}', n));
      tr.append(num, cellule('txt', champReponse(r, 'texte', T('Réponse {0}', n))),
        cellule('txt', champReponse(r, 'feedback', T('Retour {0}', n))), cellule('fx', juste));
      if (col.pct) {
        const pct = doc.createElement('input');
        pct.type = 'text';
        pct.inputMode = 'numeric';
        pct.value = r.pct ?? '';
        pct.dataset.c = 'pct';
        pct.setAttribute('aria-label', T('Pourcentage {0}', n));
        tr.append(cellule('pct', pct));
      }
      if (col.mc) {
        const mc = doc.createElement('input');
        mc.type = 'checkbox';
        mc.checked = !!r.mc;
        mc.dataset.c = 'mc';
        mc.setAttribute('aria-label', T('Proposée dans le QCM {0}', n));
        tr.append(cellule('fx', mc));
      }
      return tr;
    }));
  }

  function dessinerDetail() {
    const q = question();
    $id('q-numero').textContent = T('Question {0}', sel + 1);
    $id('q-type').value = QQ.typeConnu(q.type);
    $id('q-poids').value = q.poids ?? '';
    $id('q-texte').value = q.texte ?? '';
    $id('q-indice').value = q.indice ?? '';
    $id('aide-rep').textContent = QQ.aideReponses(q.type, T);
    dessinerReponses();
  }

  function dessiner() {
    sel = Math.max(0, Math.min(sel, M().questions.length - 1));
    dessinerListe();
    dessinerDetail();
    editeur.majStatut();
  }

  // The check list of the selected question, in the properties panel.
  function majProprietes() {
    const liste = $id('verif');
    if (!liste || !M()?.questions?.[sel]) return;
    $id('q-numero').textContent = T('Question {0}', sel + 1);
    liste.replaceChildren(...QQ.verifications(question(), T).map((v) => {
      const li = doc.createElement('li');
      li.className = v.ok ? 'ok' : 'pb';
      li.textContent = `${v.ok ? '✔' : '⚠'} ${v.texte}`;
      return li;
    }));
  }

  // Another question selected, the focus on its entry in the list.
  function choisir(i, focus = true) {
    sel = Math.max(0, Math.min(i, M().questions.length - 1));
    dessinerListe();
    dessinerDetail();
    majProprietes();
    if (focus) $id(`q-${sel}`)?.focus();
  }

  // After an edit of the list: marks, redraws, the focus on the selected entry.
  function apresEdition(nouvelle, focus = true) {
    if (nouvelle === null) return;
    sel = nouvelle;
    editeur.marquer();
    dessiner();
    if (focus) $id(`q-${sel}`)?.focus();
  }

  const type = $id('q-type');
  for (const t of TYPES_Q) {
    const o = doc.createElement('option');
    o.value = t.cle;
    o.textContent = t.libelle;
    type.append(o);
  }
  // with a properties panel: the kind, the weight and the checks go there
  const props = $id('props');
  const verif = doc.createElement('ul');
  verif.id = 'verif';
  verif.className = 'verif';
  verif.setAttribute('aria-live', 'polite');
  const titreVerif = doc.createElement('h3');
  titreVerif.textContent = T('Vérification');
  if (props) props.append($id('reglages'), titreVerif, verif);
  else $id('reglages').append(titreVerif, verif);

  const liste = $id('questions');
  liste.addEventListener('click', (e) => {
    const li = e.target.closest('li[data-i]');
    if (li) choisir(Number(li.dataset.i));
  });
  liste.addEventListener('keydown', (e) => {
    const li = e.target.closest('li[data-i]');
    if (!li || e.ctrlKey || e.metaKey) return;
    const i = Number(li.dataset.i);
    if (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
      e.preventDefault();
      sel = i;
      apresEdition(QQ.deplacerQuestion(M(), i, e.key === 'ArrowUp' ? -1 : 1));
      return;
    }
    if (e.altKey) return;
    const cible = { ArrowUp: i - 1, ArrowDown: i + 1, Home: 0, End: M().questions.length - 1 }[e.key];
    if (cible === undefined) return;
    e.preventDefault();
    choisir(cible);
  });

  type.addEventListener('change', () => {
    question().type = type.value;
    editeur.marquer();
    dessinerListe();
    dessinerDetail();
    majProprietes();
  });
  $id('q-poids').addEventListener('input', (e) => {
    question().poids = QQ.poidsSaisi(e.target.value);
    editeur.marquer();
  });
  $id('q-texte').addEventListener('input', (e) => {
    question().texte = e.target.value;
    const res = $id(`q-${sel}`)?.querySelector('.res');
    if (res) res.textContent = QQ.resume(question(), T);
    editeur.marquer();
  });
  $id('q-indice').addEventListener('input', (e) => {
    question().indice = e.target.value;
    editeur.marquer();
  });

  const lignes = $id('rep-lignes');
  const champ = (e) => {
    const tr = e.target.closest('tr[data-i]');
    return tr && e.target.dataset.c ? [question().reponses[Number(tr.dataset.i)], e.target.dataset.c, tr] : null;
  };
  lignes.addEventListener('input', (e) => {
    const c = champ(e);
    if (!c || e.target.type === 'checkbox') return;
    c[0][c[1]] = e.target.value;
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
    const i = QQ.ajouterReponse(question());
    editeur.marquer();
    dessinerReponses();
    lignes.rows[i]?.querySelector('[data-c="texte"]')?.focus();
  });
  $id('r-suppr').addEventListener('click', () => {
    if (!QQ.supprimerDerniere(question())) return;
    editeur.marquer();
    dessinerReponses();
  });

  $id('o-ajout').addEventListener('click', () => {
    apresEdition(QQ.ajouterQuestion(M(), sel), false);
    $id('q-texte').focus();
  });
  $id('o-suppr').addEventListener('click', () => apresEdition(QQ.supprimerQuestion(M(), sel)));
  $id('o-haut').addEventListener('click', () => apresEdition(QQ.deplacerQuestion(M(), sel, -1)));
  $id('o-bas').addEventListener('click', () => apresEdition(QQ.deplacerQuestion(M(), sel, 1)));

  const ecoute = boiteEcoute(editeur, { activer: T('Activer (document audio écouté avant les questions)') });
  $id('o-son').addEventListener('click', () => ecoute.ouvrir());

  // the oral practice, when the speech practice script is there and the
  // program carries the recogniser it needs
  const oral = $id('t-oral');
  if (typeof fenetre.ouvrirOral === 'function' && editeur.hp?.reconnaissanceVocale) oral.addEventListener('click', () => fenetre.ouvrirOral(QQ.phrasesOral(M())));
  else oral.hidden = true;

  return {
    avantDessin() {
      sel = 0;
      QQ.preparer(M());
    },
    dessiner,
    majProprietes,
    borner() {
      sel = selectionBornee(sel, M().questions);
    },
    selection: () => sel,
  };
}
