// The QCross editing view: a letter grid typed by hand or built from a list
// of words, and the definitions of the words it holds, drawn in the page's
// markup (editeur-jcross.html) and edited through the core's API `editeur`.
// The rules it applies (the keys of the grid among them) are jcross.js's.
import * as QC from './jcross.js';

export function monter(racine, editeur) {
  const { T } = editeur;
  const doc = racine.ownerDocument;
  const fenetre = doc.defaultView;
  const $id = (id) => doc.getElementById(id);
  const M = () => editeur.M;
  const FORMATS = QC.formats(T);
  // typing direction: 'h' to the right, 'v' down
  let sens = 'h';
  let attenteDefinitions = null;

  const corpsGrille = () => doc.querySelector('#grille tbody');
  const caseEn = (r, c) => corpsGrille().rows[r]?.cells[c]?.firstElementChild ?? null;

  // the format list and its help
  const montrerFormat = editeur.listeFormats($id('format'), $id('aide-format'), FORMATS);

  function montrerSens() {
    $id('g-sens').textContent = T('Sens de saisie : {0}', sens === 'h' ? '→' : '↓');
  }

  function dessinerGrille() {
    const rangs = M().grille.map((ligne, r) => {
      const tr = doc.createElement('tr');
      ligne.forEach((l, c) => {
        const td = doc.createElement('td');
        const e = doc.createElement('input');
        e.type = 'text';
        e.value = l;
        e.className = l ? 'pleine' : '';
        e.dataset.r = String(r);
        e.dataset.c = String(c);
        e.autocomplete = 'off';
        e.spellcheck = false;
        e.setAttribute('aria-label', T('Ligne {0}, colonne {1}', r + 1, c + 1));
        td.append(e);
        tr.append(td);
      });
      return tr;
    });
    corpsGrille().replaceChildren(...rangs);
  }

  function dessinerDefinitions() {
    fenetre.clearTimeout(attenteDefinitions);
    attenteDefinitions = null;
    const zone = $id('definitions');
    const { horiz, vert } = QC.analyserGrille(M().grille);
    if (!horiz.length && !vert.length) {
      const p = doc.createElement('p');
      p.className = 'vide';
      p.textContent = T('Aucun mot dans la grille.');
      zone.replaceChildren(p);
      return;
    }
    const blocs = [];
    for (const [titre, mots] of [[T('Horizontalement'), horiz], [T('Verticalement'), vert]]) {
      if (!mots.length) continue;
      const h = doc.createElement('h3');
      h.textContent = titre;
      blocs.push(h);
      for (const { n, mot } of mots) {
        const ligne = doc.createElement('div');
        ligne.className = 'def';
        const nom = doc.createElement('span');
        nom.textContent = `${n}. ${mot}`;
        const champ = doc.createElement('input');
        champ.type = 'text';
        champ.value = M().indices[mot] ?? '';
        champ.dataset.mot = mot;
        champ.setAttribute('aria-label', T('Définition {0} {1} ({2})', n, titre, mot));
        ligne.append(nom, champ);
        blocs.push(ligne);
      }
    }
    zone.replaceChildren(...blocs);
  }

  function dessiner() {
    $id('lignes').value = String(M().grille.length);
    $id('colonnes').value = String(M().grille[0]?.length ?? 0);
    dessinerGrille();
    dessinerDefinitions();
    editeur.majStatut();
  }

  // A grid change: the status now, the definitions 200 ms after the last one.
  function apresCase() {
    editeur.marquer();
    editeur.majStatut();
    fenetre.clearTimeout(attenteDefinitions);
    attenteDefinitions = fenetre.setTimeout(dessinerDefinitions, 200);
  }

  function aller([r, c]) {
    const e = caseEn(r, c);
    if (e) e.focus();
  }

  function poserLettre(e, lettre) {
    const r = Number(e.dataset.r);
    const c = Number(e.dataset.c);
    M().grille[r][c] = lettre;
    e.value = lettre;
    e.classList.toggle('pleine', !!lettre);
  }

  function basculerSens() {
    sens = sens === 'h' ? 'v' : 'h';
    montrerSens();
  }

  async function generer() {
    const { mots, definitions } = QC.lireMots($id('mots').value);
    if (new Set(mots).size < 2) {
      await editeur.info(T('Saisissez au moins deux mots (un par ligne).'));
      return;
    }
    if (M().grille.some((l) => l.some(Boolean)) && (await editeur.hp.confirmer(T('La grille actuelle sera remplacée. Continuer ?'))) !== true) return;
    const message = QC.appliquerConstruction(M(), QC.meilleureGrille(mots), definitions, T);
    editeur.marquer();
    dessiner();
    if (message) await editeur.info(message);
  }

  $id('reperes').addEventListener('change', (e) => {
    M().reperes = e.target.checked;
    editeur.marquer();
  });
  montrerSens();

  const grille = corpsGrille();
  grille.addEventListener('focusin', (e) => { if (e.target.dataset.r) e.target.select(); });
  grille.addEventListener('input', (e) => {
    const cas = e.target;
    if (!cas.dataset.r) return;
    const lettre = QC.lettreSaisie(cas.value);
    poserLettre(cas, lettre);
    apresCase();
    if (lettre) aller(QC.caseSuivante(Number(cas.dataset.r), Number(cas.dataset.c), sens));
  });
  grille.addEventListener('keydown', (e) => {
    const cas = e.target;
    if (!cas.dataset.r || e.ctrlKey || e.metaKey || e.altKey) return;
    const action = QC.toucheGrille(e.key, Number(cas.dataset.r), Number(cas.dataset.c), sens, !cas.value);
    if (!action) return;
    if (action.basculer) basculerSens();
    if (action.effacer) {
      poserLettre(cas, '');
      apresCase();
    }
    if (action.aller) aller(action.aller);
    e.preventDefault();
  });

  $id('definitions').addEventListener('input', (e) => {
    const mot = e.target.dataset.mot;
    if (!mot) return;
    M().indices[mot] = e.target.value;
    editeur.marquer();
  });

  $id('g-sens').addEventListener('click', basculerSens);
  $id('g-taille').addEventListener('click', () => {
    const lignes = QC.taille($id('lignes').value);
    const colonnes = QC.taille($id('colonnes').value);
    M().grille = QC.redimensionner(M().grille, lignes, colonnes);
    editeur.marquer();
    dessiner();
  });
  $id('g-vider').addEventListener('click', async () => {
    if ((await editeur.hp.confirmer(T('Vider toute la grille ?'))) !== true) return;
    M().grille = QC.grilleVide(M().grille.length, M().grille[0]?.length ?? 0);
    M().horsGrille = [];
    editeur.marquer();
    dessiner();
  });
  $id('g-generer').addEventListener('click', () => generer().catch(editeur.echec));

  return {
    avantDessin() {
      QC.preparer(M());
      montrerFormat();
      $id('reperes').checked = M().reperes;
      $id('mots').value = QC.texteMots(M());
    },
    dessiner,
    refuserApercu: () => QC.refuserApercu(M(), T),
    apresFormat: () => montrerFormat(),
  };
}
