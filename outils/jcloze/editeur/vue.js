// The QCloze editing view: one text whose gaps are written in it as
// [[answer|other answer||clue]], a table of the gaps for editing them, and
// the page format, drawn in the page's markup (editeur-jcloze.html) and
// edited through the core's API `editeur`. The rules it applies are
// jcloze.js's.
import * as QC from './jcloze.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

export function monter(racine, editeur) {
  const { doc, T, $id, M } = vueDe(racine, editeur);
  const FORMATS = QC.formats(T);

  // the format list and its help
  const montrerFormat = editeur.listeFormats($id('format'), $id('aide-format'), FORMATS);

  function champ(valeur, cle, nom) {
    const e = doc.createElement('input');
    e.type = 'text';
    e.value = valeur;
    e.dataset.c = cle;
    e.autocomplete = 'off';
    e.setAttribute('aria-label', nom);
    return e;
  }

  function dessinerTrous() {
    const liste = QC.trous(M().texte);
    const zone = $id('trous');
    if (liste.length === 0) {
      const p = doc.createElement('p');
      p.className = 'trous-vide';
      p.textContent = T('Aucun trou pour l\'instant.');
      zone.replaceChildren(p);
      return;
    }
    const table = doc.createElement('table');
    table.className = 'paires trous';
    const tete = table.createTHead().insertRow();
    for (const [i, t] of ['#', T('Réponses acceptées (séparées par |)'), T('Indice (facultatif)')].entries()) {
      const th = doc.createElement('th');
      th.scope = 'col';
      if (i === 0) th.className = 'num';
      th.textContent = t;
      tete.append(th);
    }
    const corps = table.createTBody();
    liste.forEach((t, i) => {
      const tr = corps.insertRow();
      tr.dataset.i = String(i);
      const num = tr.insertCell();
      num.className = 'num';
      num.textContent = String(i + 1);
      tr.insertCell().append(champ(versChamp(t.reps), 'reps', T('Réponses acceptées, trou {0}', i + 1)));
      tr.insertCell().append(champ(versChamp(t.indice), 'indice', T('Indice, trou {0}', i + 1)));
    });
    zone.replaceChildren(table);
  }

  function dessiner() {
    $id('texte').value = versChamp(M().texte);
    dessinerTrous();
    editeur.majStatut();
  }

  // The text changed in the model: the text box follows, the exercise is marked.
  function texteChange(texte, rebatir) {
    M().texte = texte;
    editeur.marquer();
    if (rebatir) dessinerTrous();
    editeur.majStatut();
  }

  const texte = $id('texte');
  texte.addEventListener('input', () => texteChange(depuisChamp(texte.value), true));

  // a cell of the table rewrites its gap; the table stays, so does the cursor
  $id('trous').addEventListener('input', (e) => {
    const tr = e.target.closest('tr[data-i]');
    if (!tr || !e.target.dataset.c) return;
    const nouveau = QC.modifierTrou(M().texte, Number(tr.dataset.i), e.target.dataset.c, depuisChamp(e.target.value));
    if (nouveau === null) return;
    texte.value = versChamp(nouveau);
    texteChange(nouveau, false);
  });

  const outil = (b) => b.addEventListener('mousedown', (e) => e.preventDefault());
  outil($id('b-trou'));
  outil($id('b-retirer'));
  $id('b-trou').addEventListener('click', () => {
    const r = QC.creerTrou(texte.value, texte.selectionStart, texte.selectionEnd);
    if (r === null) return;
    if (r.vide) {
      editeur.info(T('Sélectionnez d\'abord le mot à transformer en trou dans le texte.'));
      return;
    }
    texte.value = r.texte;
    texte.focus();
    texte.setSelectionRange(r.debut, r.fin);
    texteChange(depuisChamp(r.texte), true);
  });
  $id('b-retirer').addEventListener('click', () => {
    const r = QC.retirerTrou(texte.value, texte.selectionStart);
    if (r === null) {
      editeur.info(T('Placez le curseur dans un trou [[...]] pour le retirer.'));
      return;
    }
    texte.value = r.texte;
    texte.focus();
    texte.setSelectionRange(r.curseur, r.curseur);
    texteChange(depuisChamp(r.texte), true);
  });

  return {
    avantDessin() {
      QC.preparer(M());
      montrerFormat();
    },
    dessiner,
    apresFormat: () => montrerFormat(),
  };
}
