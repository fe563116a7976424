// The unit window's drawing: the exercise list, the settings and student
// messages filled from the unit, the message zone and the overwrite dialog.
// It shows what it is given and reports the teacher's edits through the
// handlers it is given; the window (fenetre.js) holds the unit.
import { fabrique } from '../../../pages/editeurs/noyau/fenetre.js';
import { EXTENSIONS_UNITE, listeExtensions } from '../../../moteur/catalogue.mjs';
import { modale } from '../../../pages/editeurs/noyau/modale.js';
import { dialogueScorm } from '../../../pages/editeurs/paquet-scorm.js';
import {
  MESSAGES, CODE_CONSEILLE, adresseAffichee, badge, celluleFichier, codeCourt, etatsReglages, noteSuivi, suiviAffiche,
} from './regles.js';

// The settings controls and the option each one holds.
const CASES = Object.freeze([['o-sommaire', 'sommaire'], ['o-suivant', 'suivant'], ['o-memes', 'memesReglages'], ['o-envoi', 'envoiNotes']]);
const TEXTES = Object.freeze([['o-sommaire-nom', 'nomSommaire'], ['o-code', 'codeEnseignant'], ['o-commencer', 'commencer']]);

/**
 * The window's view in `fenetre`. `icone(nom, taille)` draws an icon of the
 * program's set; `T` translates. Answers the drawing functions.
 */
export function creerVue(fenetre, T, icone) {
  const doc = fenetre.document;
  const $ = (id) => doc.getElementById(id);
  const el = fabrique(doc);
  // the shipped settings' results address, which the address field leaves out
  let adresseExemple = '';

  // ------------------------------------------------------------ student messages

  /** The message rows and, when there are languages, the language list. */
  function construireMessages(langues) {
    const grille = $('grille-messages');
    for (const [cle, libelle] of MESSAGES) {
      grille.append(
        el('label', { for: `m-${cle}` }, [libelle(T)]),
        el('input', { id: `m-${cle}`, type: 'text', autocomplete: 'off', 'data-cle': cle }),
      );
    }
    const liste = $('o-langue');
    if (!langues.length) {
      for (const e of grille.querySelectorAll('.ligne-langue')) e.hidden = true;
      return;
    }
    for (const [code, { nom }] of langues) liste.append(el('option', { value: code, translate: 'no' }, [nom]));
  }

  // ------------------------------------------------------------ settings

  /** Every control filled from the unit, then enabled or not. */
  function remplir(M) {
    const o = M.options;
    $('titre').value = M.titre ?? '';
    $('o-langue').value = o.langue ?? '';
    if ($('o-langue').selectedIndex < 0) $('o-langue').value = '';
    for (const [id, cle] of CASES) $(id).checked = !!o[cle];
    for (const [id, cle] of TEXTES) $(id).value = o[cle] ?? '';
    $('o-suivi').value = suiviAffiche(o);
    $('o-essais').value = o.essais === 'un' ? 'un' : 'illimites';
    $('o-url').value = adresseAffichee(M.g?.['formmail-url'], adresseExemple);
    for (const [cle] of MESSAGES) $(`m-${cle}`).value = o.textes?.[cle] ?? '';
    activer(o);
  }

  /** The controls enabled as the options allow, the tracking's note that goes with them and the advice on a short teacher code in use. */
  function activer(options) {
    const etats = etatsReglages(options);
    for (const [id, oui] of Object.entries(etats)) $(id).disabled = !oui;
    const court = $('code-court');
    court.hidden = !(etats['o-code'] && codeCourt(options.codeEnseignant));
    if (!court.hidden) {
      court.textContent = T('Ce code est court : il se retrouve à partir de la page en moins d’une seconde. Prenez-en un d’au moins {0} caractères.', CODE_CONSEILLE);
    }
    $('note-envoi').textContent = noteSuivi(options, T);
  }

  /**
   * The settings' edits: `surOption(cle, valeur)` for an option,
   * `surSuivi(valeur)`, `surAdresse(texte)`, `surMessage(cle, texte)`,
   * `surLangue(code)`, `surTitre(texte)`.
   */
  function brancherReglages(h) {
    $('titre').addEventListener('input', (e) => h.surTitre(e.target.value));
    for (const [id, cle] of CASES) $(id).addEventListener('change', (e) => h.surOption(cle, e.target.checked));
    for (const [id, cle] of TEXTES) $(id).addEventListener('input', (e) => h.surOption(cle, e.target.value));
    $('o-essais').addEventListener('change', (e) => h.surOption('essais', e.target.value));
    $('o-suivi').addEventListener('change', (e) => h.surSuivi(e.target.value));
    $('o-url').addEventListener('input', (e) => h.surAdresse(e.target.value));
    $('o-langue').addEventListener('change', (e) => h.surLangue(e.target.value));
    $('grille-messages').addEventListener('input', (e) => {
      const cle = e.target.dataset?.cle;
      if (cle) h.surMessage(cle, e.target.value);
    });
  }

  // ------------------------------------------------------------ the list

  const bouton = (nom, titre, inactif, action) => {
    const b = el('button', { type: 'button', title: titre, 'aria-label': titre, disabled: inactif }, [icone(nom, 16)]);
    b.addEventListener('click', action);
    return b;
  };

  /**
   * The exercise list drawn: one row per entry with its number, badge, file,
   * title field and buttons; `h`: surTitreExercice(i, texte), monter(i),
   * descendre(i), retirer(i).
   */
  function dessinerListe(M, infos, h) {
    const corps = $('kzCorps');
    const n = M.exercices.length;
    corps.replaceChildren(...M.exercices.map((entree, i) => {
      const info = infos[i];
      const b = badge(info);
      const f = celluleFichier(entree, info, T);
      const pastille = el('span', { class: 'pastille-type', title: b.titre || null, translate: 'no' }, [b.texte]);
      pastille.style.background = b.couleur;
      const fichier = el('td', { class: 'fichier', title: f.titre }, [
        ...(f.manquant ? [icone('triangle-alert', 14)] : []), el('span', { translate: 'no' }, [f.nom]), f.suite,
      ]);
      const titre = el('input', { type: 'text', autocomplete: 'off', placeholder: info?.titreExercice ?? '', 'aria-label': T('Titre affiché') });
      titre.value = entree.titre ?? '';
      titre.addEventListener('input', () => h.surTitreExercice(i, titre.value));
      const ligne = el('tr', { class: f.manquant ? 'manquant' : null }, [
        el('td', { class: 'num' }, [String(i + 1)]),
        el('td', {}, [pastille]),
        fichier,
        el('td', { class: 'titre-exo' }, [titre]),
        el('td', { class: 'bouton' }, [bouton('arrow-up', T('Monter'), i === 0, () => h.monter(i))]),
        el('td', { class: 'bouton' }, [bouton('arrow-down', T('Descendre'), i === n - 1, () => h.descendre(i))]),
        el('td', { class: 'bouton' }, [bouton('x', T('Retirer de l’unité (le fichier n’est pas supprimé)'), false, () => h.retirer(i))]),
      ]);
      return ligne;
    }));
    $('kzTable').hidden = n === 0;
    $('kzVide').hidden = n !== 0;
    if (n === 0) {
      $('kzVide').textContent = T('Aucun exercice. Cliquez sur « Ajouter des exercices… » pour choisir des fichiers {0}.',
        listeExtensions(EXTENSIONS_UNITE));
    }
  }

  /** The folder line. */
  function dossier(racine) {
    $('dossier').textContent = racine ? T('Dossier de l’unité : {0}', racine) : T('Le dossier de l’unité sera celui des exercices.');
  }

  // ------------------------------------------------------------ messages

  /** A message shown ({ genre, titre, liste }) in place of the last one; none clears the zone. */
  function message(m) {
    const zone = $('messages');
    zone.replaceChildren();
    if (!m || !m.titre) return;
    const liste = (m.liste ?? []);
    zone.append(el('div', { class: `message ${m.genre}`, role: m.genre === 'avert' ? 'alert' : 'status' }, [
      el('div', { class: 'tete' }, [icone(m.genre === 'avert' ? 'triangle-alert' : 'circle-check', 16), el('span', {}, [m.titre])]),
      ...(liste.length ? [el('ul', {}, liste.map((l) => el('li', {}, [l])))] : []),
    ]));
  }

  // ------------------------------------------------------------ overwrite dialog

  const voile = $('voile-kozt');
  const fenetreModale = modale(doc, voile, () => $('ec-nouveau'));
  let reponse = null;
  const repondre = (r) => {
    const suite = reponse;
    reponse = null;
    fenetreModale.fermer();
    suite?.(r);
  };
  $('ec-annuler').addEventListener('click', () => repondre('annuler'));
  $('ec-nouveau').addEventListener('click', () => repondre('nouveau'));
  $('ec-remplacer').addEventListener('click', () => repondre('remplacer'));
  // Escape closes the dialog (the veil's own handler): that is Annuler
  new fenetre.MutationObserver(() => { if (voile.hidden && reponse) repondre('annuler'); })
    .observe(voile, { attributes: true, attributeFilter: ['hidden'] });

  /** Asks about the pages that exist; answers 'annuler', 'nouveau' or 'remplacer'. */
  function demanderEcrasement(ecraseront, suggestion) {
    $('ec-texte').textContent = T('{0} page(s) existent déjà et seraient remplacées par de nouvelles :', ecraseront.length);
    $('ec-liste').replaceChildren(...ecraseront.map((c) => el('li', { translate: 'no' }, [String(c)])));
    $('ec-dossier').value = suggestion ?? '';
    return new Promise((ok) => {
      reponse = ok;
      fenetreModale.ouvrir();
    });
  }

  // ------------------------------------------------------------ SCORM version

  // The editors' SCORM dialog, with what a unit's package has of its own:
  // several pages, which some players follow only in part.
  const scorm = dialogueScorm(doc, T, {
    note: T('Le lecteur de certaines plateformes ne suit que la première page d’un paquet SCORM 2004 à plusieurs pages : SCORM 1.2 est alors le choix sûr pour une unité.'),
  });

  return {
    construireMessages, remplir, activer, brancherReglages, dessinerListe, dossier, message, demanderEcrasement,
    /** The results address that the field shows empty (see adresseAffichee). */
    exemple(adresse) { adresseExemple = String(adresse ?? ''); },
    /** The SCORM version of the package, "1.2" or "2004"; null when the teacher closes the dialog. */
    demanderVersionScorm: scorm.demander,
    dialogueOuvert: () => fenetreModale.ouvert() || scorm.ouvert(),
  };
}
