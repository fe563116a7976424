// The paper worksheet dialog of the editors: one implementation for the
// seven tools that print (QSpeak does not). The teacher chooses the format,
// where the key goes, one or two versions, the name / class / date header,
// the text size and the dys layout (and in QQuiz how many choices stand on a
// line); "Aperçu" writes a temporary sheet and opens it, "Créer la fiche"
// writes the sheets where the teacher chooses. The choices are kept in
// browser storage under `qb-papier`, shared by every editor window.
//
// What differs from one tool to another is the tool's: the flags and texts
// of its catalogue entry (`papier`), and its builder with its check before a
// sheet is made (fiche.js in the tool's folder, over the helpers of
// fiches/commun.js), read by the one dialog below. The builders work over
// the engine and travel with it in the bridge's bundle: the host hands
// their registry over (qbMoteur.Fiches in the pages, fiches/index.js). The
// editor's services install the dialog in every editor page.
import { typeCatalogue } from '../../moteur/catalogue.mjs';
import { fabrique } from './noyau/fenetre.js';
import { modale } from './noyau/modale.js';
import { informer, texteEchec } from '../pont/aides.js';

export const CLE_PAPIER = 'qb-papier';

/** The browser's drawing tools for the QMap builder: load a picture, make a canvas. */
export function dessinDocument(doc) {
  return {
    charger: (url) => new Promise((ok) => {
      const img = doc.createElement('img');
      img.onload = () => ok(img);
      img.onerror = () => ok(null);
      img.src = url;
    }),
    canevas(w, h) {
      const c = doc.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    },
  };
}

/**
 * The worksheet of tool `type` as the dialog uses it (null for a tool that
 * prints none): its catalogue entry's flags — `remplacer`: storing replaces
 * the stored object with this dialog's keys (otherwise they are written into
 * it, its other keys kept); `qcm`: the "Réponses QCM" list;
 * `enteteSiStocke`: the header box starts ticked only when the stored
 * choice says so (otherwise unless it says not); `cacherAvant`: "Créer la
 * fiche" hides the dialog before the export (otherwise once the export has
 * answered); `cases`: the tool's own boxes, [key, label, ticked at first],
 * whose values its builder gets as `options` — and its texts translated (`deux`, the second version's label;
 * `conseil`, the button's tip; `vide`, the empty-exercise message).
 */
export function papierDe(type, T) {
  const papier = typeCatalogue(type)?.papier;
  if (!papier) return null;
  return {
    ...papier,
    deux: papier.deux ? T(papier.deux) : T('Deux (A/B)'),
    conseil: papier.conseil ? T(papier.conseil) : T('Fiche imprimable à partir de cet exercice'),
    vide: papier.vide ? T(papier.vide) : T("L'exercice est vide : il n'y a rien à imprimer."),
  };
}

// The lists of the dialog: id, stored key, label, [value, label] (the first is
// the default, except for the size: normal).
function listes(outil, T) {
  const l = [
    ['p-format', 'format', T('Format :'), [
      ['pdf', T('Fiche PDF (imprimer via le navigateur)')], ['markdown', T('Markdown (.md)')], ['txt', T('Texte (.txt)')],
      ['odt', T('Document LibreOffice (.odt)')], ['odp', T('Diaporama (.odp)')]]],
    ['p-corrige', 'answerKey', T('Corrigé :'), [
      ['lastPage', T('Inclus (dernière page)')], ['separateFile', T('Fichier séparé')], ['none', T('Aucun')]]],
    ['p-versions', 'versions', T('Versions :'), [['1', T('Une')], ['2', outil.deux]]],
  ];
  if (outil.qcm) {
    l.push(['p-qcm', 'optionsParLigne', T('Réponses QCM :'), [
      ['auto', T('Auto (1 par ligne si longues, 2 si moyennes, sinon 4)')], ['1', T('Une par ligne')],
      ['2', T('2 par ligne')], ['4', T('4 par ligne')]]]);
  }
  l.push(['p-taille', 'fontSize', T('Taille :'), [['compact', T('Compacte')], ['normal', T('Normale')], ['large', T('Large')]]]);
  return l;
}

const STYLE = `
#voile-papier { position: fixed; inset: 0; display: flex; align-items: center; justify-content: center;
  background: rgba(0, 0, 0, 0.35); z-index: 1000; }
#voile-papier[hidden] { display: none; }
#voile-papier .boite { background: var(--qb-surface, #fff); color: var(--qb-text, #222); border: 1px solid var(--qb-border, #ccc);
  border-radius: 8px; padding: 16px 20px; min-width: 380px; max-width: 90vw; box-shadow: 0 8px 30px rgba(0, 0, 0, 0.25); }
#voile-papier h2 { margin: 0 0 12px; font-size: 1.15em; }
#voile-papier .ligne { display: flex; align-items: center; gap: 8px; margin: 8px 0; }
#voile-papier .ligne > label:first-child { min-width: 110px; }
#voile-papier select { flex: 1; }
#voile-papier .boutons { display: flex; justify-content: flex-end; gap: 8px; margin-top: 16px; }
#voile-papier #p-creer { font-weight: bold; }
`;

// The parts below share the dialog's record `f`: the host's means, the
// tool's worksheet texts and flags, its boxes, the dialog's lists.

// The dialog's markup over its veil, and the bar button (the page's own when
// it has one).
function balisage(f) {
  const { doc, T, outil, hote } = f;
  if (!doc.getElementById('style-papier')) {
    const style = doc.createElement('style');
    style.id = 'style-papier';
    style.textContent = STYLE;
    doc.head.appendChild(style);
  }
  const el = fabrique(doc);
  const lignes = f.LISTES.map(([id, , label, options]) => el('div', { class: 'ligne' }, [
    el('label', { for: id }, [label]),
    el('select', { id }, options.map(([valeur, texte]) => el('option', { value: valeur }, [texte]))),
  ]));
  const case_ = (id, texte) => el('div', { class: 'ligne' }, [el('label', {}, [el('input', { type: 'checkbox', id }), ` ${texte}`])]);
  lignes.splice(f.LISTES.findIndex(([id]) => id === 'p-taille'), 0, case_('p-entete', T('En-tête nom / classe / date')));
  lignes.push(case_('p-dys', T('Version dys')));
  for (const c of f.CASES) lignes.push(case_(c.id, c.texte));
  const voile = el('div', { id: 'voile-papier', hidden: true }, [
    el('div', { class: 'boite', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'p-titre' }, [
      el('h2', { id: 'p-titre' }, [hote.icone?.('printer', 18) ?? '', ' ', T('Fiche papier')]),
      ...lignes,
      el('div', { class: 'boutons' }, [
        el('button', { type: 'button', id: 'p-annuler' }, [T('Annuler')]),
        el('button', { type: 'button', id: 'p-apercu' }, [T('Aperçu')]),
        el('button', { type: 'button', id: 'p-creer' }, [T('Créer la fiche')]),
      ]),
    ]),
  ]);
  doc.body.appendChild(voile);
  f.$('p-taille').value = 'normal';
  f.$('p-entete').checked = true;

  let bouton = f.$('t-papier');
  if (!bouton) {
    bouton = el('button', { type: 'button', id: 't-papier', title: outil.conseil }, [T('🖨 Fiche papier…')]);
    const barre = doc.querySelector('.barre');
    const config = barre?.querySelector('#t-config');
    if (config) config.before(bouton);
    else if (barre) barre.appendChild(bouton);
  }
  return { voile, bouton };
}

// ---- stored choices

const lireStocke = (f) => {
  try {
    const v = JSON.parse(f.stockage?.getItem(CLE_PAPIER) ?? '{}');
    return v !== null && typeof v === 'object' && !Array.isArray(v) ? v : {};
  } catch {
    return {};
  }
};

// The stored choices in the dialog; a stored value that is not one of the
// list's is left aside: the list keeps its default.
function restaurerChoix(f) {
  const { $, outil } = f;
  const restaurer = (id, valeur) => {
    const liste = $(id);
    if (valeur === undefined || valeur === null || valeur === '' || !liste) return;
    if ([...liste.options].some((o) => o.value === String(valeur))) liste.value = String(valeur);
  };
  const stocke = lireStocke(f);
  for (const [id, cle] of f.LISTES) restaurer(id, stocke[cle]);
  $('p-entete').checked = outil.enteteSiStocke ? stocke.header === true : stocke.header !== false;
  $('p-dys').checked = stocke.dys === true;
  for (const c of f.CASES) $(c.id).checked = typeof stocke[c.cle] === 'boolean' ? stocke[c.cle] : c.coche;
}

const nombreVersions = (f) => (Number(f.$('p-versions').value) === 2 ? 2 : 1);

function choix(f) {
  const { $ } = f;
  const c = {
    format: $('p-format').value,
    answerKey: $('p-corrige').value,
    versions: nombreVersions(f),
    header: $('p-entete').checked,
    fontSize: $('p-taille').value,
    dys: $('p-dys').checked,
  };
  if (f.outil.qcm) c.optionsParLigne = $('p-qcm').value;
  for (const k of f.CASES) c[k.cle] = $(k.id).checked;
  return c;
}

function stocker(f) {
  try {
    f.stockage?.setItem(CLE_PAPIER, JSON.stringify(f.outil.remplacer ? choix(f) : { ...lireStocke(f), ...choix(f) }));
  } catch {
    // storage refused: the choices last as long as the dialog
  }
}

/** The options record of the export. */
const papierOptions = (f, apercu) => ({ ...choix(f), apercu: !!apercu });

// the tool's builder and its check, fetched the first time a sheet is made
async function ficheOutil(f) {
  f.fiche ??= await f.constructeurs.charger(f.type);
  if (!f.fiche) throw new Error(f.T('Fiche papier indisponible pour cet outil.'));
  return f.fiche;
}

/** One worksheet model per version, version A first; none when the exercise has nothing to print. */
async function printVersions(f, nb) {
  const { hote } = f;
  try {
    hote.avantSauvegarde?.();
  } catch {
    // the model as it stands
  }
  const { printVersions: versions } = await ficheOutil(f);
  const options = Object.fromEntries(f.CASES.map((c) => [c.cle, f.$(c.id).checked]));
  return versions(hote.modele(), nb, { T: f.T, aleatoire: hote.aleatoire, dessin: dessinDocument(f.doc), options });
}

// ---- the exports

const montrer = (f, texte) => informer(f.hp, texte);

// One export at a time: the two buttons wait for the one running.
async function occupe(f, travail) {
  const { $ } = f;
  if (f.enCours) return;
  f.enCours = true;
  $('p-apercu').disabled = true;
  $('p-creer').disabled = true;
  try {
    await travail();
  } finally {
    f.enCours = false;
    $('p-apercu').disabled = false;
    $('p-creer').disabled = false;
  }
}

const apercu = (f) => occupe(f, async () => {
  stocker(f);
  try {
    const modeles = await printVersions(f, nombreVersions(f));
    if (modeles.length === 0) { await montrer(f, f.outil.vide); return; }
    await f.hp.exportPapier(modeles, papierOptions(f, true));
  } catch (e) {
    await montrer(f, texteEchec(e));
  }
});

// The sheets where the teacher chooses; "Fiche créée" in the status line.
async function ecrireFiches(f, modeles) {
  const { hote, outil, T } = f;
  if (outil.cacherAvant) f.fermer();
  let erreur = null;
  let chemin = null;
  try {
    // the chooser starts beside the exercise and proposes its name
    chemin = await f.hp.exportPapier(modeles, papierOptions(f, false), { chemin: hote.chemin?.() ?? null, titre: hote.modele()?.titre });
  } catch (e) {
    erreur = e;
  }
  if (!outil.cacherAvant) f.fermer();
  if (erreur) await montrer(f, texteEchec(erreur));
  // every tool tells it in its status line (what the line said before, such as a package made, is past)
  else if (typeof chemin === 'string' && chemin !== '') f.statut(T('Fiche créée'));
}

const creer = (f) => occupe(f, async () => {
  stocker(f);
  let modeles;
  try {
    const refus = (await ficheOutil(f)).verifier?.(f.hote.modele(), f.T);
    if (refus) { f.fermer(); await montrer(f, refus); return; }
    modeles = await printVersions(f, nombreVersions(f));
  } catch (e) {
    await montrer(f, texteEchec(e));
    return;
  }
  if (modeles.length === 0) { await montrer(f, f.outil.vide); return; }
  await ecrireFiches(f, modeles);
});

/**
 * Sets up the dialog in a page. `hote`: { document, type (the tool's key),
 * T, hp, constructeurs (the builders' registry, fiches/index.js), modele
 * (function answering the model being edited), avantSauvegarde (optional,
 * brings the model up to date), statut (optional, writes the status line;
 * #etat by default), stockage (browser storage, may be missing or refuse),
 * aleatoire (optional, Math.random by default), icone (optional, draws the
 * program's icons) }. Adds the bar button "🖨 Fiche papier…" (#t-papier,
 * before #t-config in .barre) and the hidden dialog #voile-papier. Answers
 * the dialog's functions, or null for a tool without a worksheet (or a
 * bridge without the builders or the paper export).
 */
export function installerFichePapier(hote) {
  const { document: doc, type, T, hp } = hote;
  const outil = papierDe(type, T);
  const { constructeurs } = hote;
  if (!outil || typeof constructeurs?.charger !== 'function' || typeof hp?.exportPapier !== 'function') return null;
  const f = {
    hote, doc, type, T, hp, outil, constructeurs,
    stockage: hote.stockage ?? null,
    $: (id) => doc.getElementById(id),
    LISTES: listes(outil, T),
    // the tool's own boxes, whose values its builder reads (ctx.options)
    CASES: (outil.cases ?? []).map(([cle, texte, coche]) => ({ id: `p-case-${cle}`, cle, texte: T(texte), coche })),
    fiche: null,
    enCours: false,
  };
  const { voile, bouton } = balisage(f);
  restaurerChoix(f);
  const { ouvrir, fermer, ouvert } = modale(doc, voile, () => f.$('p-format'));
  f.fermer = fermer;
  f.statut = (texte) => {
    if (hote.statut) hote.statut(texte);
    else { const etat = f.$('etat'); if (etat) etat.textContent = texte; }
  };

  bouton.addEventListener('click', ouvrir);
  f.$('p-annuler').addEventListener('click', fermer);
  f.$('p-apercu').addEventListener('click', () => apercu(f));
  f.$('p-creer').addEventListener('click', () => creer(f));

  return {
    ouvrir,
    fermer,
    ouvert,
    papierOptions: (a) => papierOptions(f, a),
    printVersions: (nb) => printVersions(f, nb),
    apercu: () => apercu(f),
    creer: () => creer(f),
    bouton,
    voile,
  };
}
