// The QVrai editing view: one row per sentence, its text and whether it
// is true, drawn in the page's markup (editeur-jvrai.html) and edited
// through the core's API `editeur`; the rules it applies are regles.js's.
import * as QV from './regles.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';

export function monter(racine, editeur) {
  const { doc, T, $id, M } = vueDe(racine, editeur);
  // the program's icons (nothing in a page without them)
  const icone = (nom) => editeur.icone?.(nom, 16) ?? doc.createTextNode('');

  function dessiner() {
    $id('lignes').replaceChildren(...M().affirmations.map((a, i) => {
      const tr = doc.createElement('tr');
      tr.dataset.i = String(i);
      const num = doc.createElement('td');
      num.className = 'num';
      num.textContent = String(i + 1);
      const texte = doc.createElement('input');
      texte.type = 'text';
      texte.value = a.texte ?? '';
      texte.dataset.c = 'texte';
      texte.setAttribute('aria-label', `${T('Phrase')} ${i + 1}`);
      const vrai = doc.createElement('input');
      vrai.type = 'checkbox';
      vrai.checked = !!a.vrai;
      vrai.dataset.c = 'vrai';
      vrai.setAttribute('aria-label', `${T('Vraie')} ${i + 1}`);
      const suppr = doc.createElement('button');
      suppr.type = 'button';
      suppr.append(icone('trash-2'));
      suppr.dataset.action = 'supprimer';
      suppr.setAttribute('aria-label', `${T('Supprimer')} ${i + 1}`);
      tr.append(num, ...[texte, vrai, suppr].map((e) => {
        const td = doc.createElement('td');
        td.append(e);
        return td;
      }));
      return tr;
    }));
    editeur.majStatut();
  }

  const lignes = $id('lignes');
  lignes.addEventListener('input', (e) => {
    const c = e.target.dataset.c;
    const i = Number(e.target.closest('tr')?.dataset.i);
    if (!c || !(i >= 0)) return;
    M().affirmations[i][c] = c === 'vrai' ? e.target.checked : e.target.value;
    editeur.marquer();
  });
  lignes.addEventListener('click', (e) => {
    const b = e.target.closest('button[data-action="supprimer"]');
    if (!b) return;
    M().affirmations.splice(Number(b.closest('tr').dataset.i), 1);
    QV.preparer(M());
    editeur.marquer();
    dessiner();
  });
  $id('a-ajout').addEventListener('click', () => {
    M().affirmations.push(QV.nouvelleAffirmation());
    editeur.marquer();
    dessiner();
    doc.querySelector('#lignes tr:last-child [data-c="texte"]')?.focus();
  });

  return {
    avantDessin() {
      QV.preparer(M());
    },
    dessiner,
  };
}
