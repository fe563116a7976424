// The QMatch editing view: pairs of left and right items, fixed items, their
// order and the page format, drawn in the page's markup (editeur-jmatch.html)
// and edited through the core's API `editeur`. The rules it applies are
// jmatch.js's.
import * as QM from './jmatch.js';
import { selectionBornee } from '../../../pages/editeurs/noyau/listes.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

export function monter(racine, editeur) {
  const { doc, T, $id, M } = vueDe(racine, editeur);
  const FORMATS = QM.formats(T);
  // index of the selected pair, -1 for none
  let sel = -1;

  const lignes = () => $id('lignes');
  const ligneDe = (e) => e.closest('tr[data-i]');
  const indexDe = (e) => Number(ligneDe(e)?.dataset.i ?? -1);

  // the column headings follow the format
  function montrerEntetes(format) {
    const [g, d] = QM.entetes(format, T);
    $id('entete-g').textContent = g;
    $id('entete-d').textContent = d;
  }
  // the format list and its help
  const montrerFormat = editeur.listeFormats($id('format'), $id('aide-format'), FORMATS, { puis: montrerEntetes });

  function marquerSelection() {
    for (const tr of lignes().rows) tr.classList.toggle('sel', Number(tr.dataset.i) === sel);
  }

  function cellule(classe, enfant) {
    const td = doc.createElement('td');
    td.className = classe;
    if (enfant) td.append(enfant);
    return td;
  }

  function caseFixe(paire, cle, nom) {
    const c = doc.createElement('input');
    c.type = 'checkbox';
    c.checked = !!paire[cle];
    c.dataset.c = cle;
    c.setAttribute('aria-label', nom);
    return c;
  }

  function texte(paire, cle, nom) {
    const t = doc.createElement('textarea');
    t.value = versChamp(paire[cle]);
    t.dataset.c = cle;
    t.rows = 1;
    t.spellcheck = true;
    t.setAttribute('aria-label', nom);
    return t;
  }

  function dessiner() {
    const rangs = M().paires.map((p, i) => {
      const n = i + 1;
      const tr = doc.createElement('tr');
      tr.dataset.i = String(i);
      if (i === sel) tr.className = 'sel';
      const num = cellule('num');
      num.textContent = String(n);
      num.title = T('Choisir cette ligne');
      num.setAttribute('aria-hidden', 'true');
      tr.append(
        num,
        cellule('fx', caseFixe(p, 'gfixe', T('Gauche fixe {0}', n))),
        cellule('txt', texte(p, 'g', T('Élément de gauche {0}', n))),
        cellule('txt', texte(p, 'd', T('Élément de droite {0}', n))),
        cellule('fx', caseFixe(p, 'dfixe', T('Droite fixe {0}', n))),
      );
      return tr;
    });
    lignes().replaceChildren(...rangs);
    editeur.majStatut();
  }

  // Redraws after an edit, the focus back in the same column of the selected row.
  function apresEdition(nouvelle, colonne) {
    if (nouvelle === null) return;
    sel = nouvelle;
    editeur.marquer();
    dessiner();
    if (colonne) lignes().rows[sel]?.querySelector(`[data-c="${colonne}"]`)?.focus();
  }

  const corps = lignes();
  corps.addEventListener('input', (e) => {
    const c = e.target.dataset.c;
    const i = indexDe(e.target);
    if (!c || i < 0) return;
    M().paires[i][c] = e.target.type === 'checkbox' ? e.target.checked : depuisChamp(e.target.value);
    editeur.marquer();
  });
  corps.addEventListener('focusin', (e) => {
    const i = indexDe(e.target);
    if (i < 0 || i === sel) return;
    sel = i;
    marquerSelection();
  });
  corps.addEventListener('click', (e) => {
    const num = e.target.closest('td.num');
    if (!num) return;
    sel = indexDe(num);
    marquerSelection();
    ligneDe(num).querySelector('[data-c="g"]').focus();
  });
  corps.addEventListener('keydown', (e) => {
    if (!e.altKey || e.ctrlKey || e.metaKey || (e.key !== 'ArrowUp' && e.key !== 'ArrowDown')) return;
    const i = indexDe(e.target);
    if (i < 0) return;
    e.preventDefault();
    sel = i;
    apresEdition(QM.deplacerPaire(M(), i, e.key === 'ArrowUp' ? -1 : 1), e.target.dataset.c);
  });

  $id('o-ajout').addEventListener('click', () => apresEdition(QM.ajouterPaire(M(), sel), 'g'));
  $id('o-suppr').addEventListener('click', () => apresEdition(QM.supprimerPaire(M(), sel)));
  $id('o-haut').addEventListener('click', () => apresEdition(QM.deplacerPaire(M(), sel, -1)));
  $id('o-bas').addEventListener('click', () => apresEdition(QM.deplacerPaire(M(), sel, 1)));

  return {
    avantDessin() {
      sel = -1;
      QM.preparer(M());
      montrerFormat();
    },
    dessiner,
    apresFormat: () => montrerFormat(),
    borner() {
      sel = selectionBornee(sel, M().paires);
    },
    selection: () => sel,
  };
}
