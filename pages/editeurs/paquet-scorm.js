// The SCORM dialog: it asks for the SCORM version (1.2 or 2004). In the
// editors, the bar button "📦 SCORM (.zip)…" opens it and exports the
// exercise being edited as a package for a learning platform, through
// hp.exporterScorm (the editor of every tool whose catalogue entry says
// `scorm` has it; the editor's services install it); the unit window asks
// with it the version of a unit's package.
import { fabrique } from './noyau/fenetre.js';
import { modale } from './noyau/modale.js';
import { informer, texteEchec } from '../pont/aides.js';
import { nomFichier } from './noyau/document.js';

const STYLE = `
#voile-scorm { position: fixed; inset: 0; z-index: 60; display: flex; align-items: center; justify-content: center;
  padding: 16px; background: rgba(0, 0, 0, 0.45); }
#voile-scorm[hidden] { display: none; }
#scorm-boite { display: flex; flex-direction: column; gap: 10px; width: 420px; max-width: 96%; box-sizing: border-box;
  padding: 14px 16px; border-radius: 10px; background: var(--qb-surface, #fff); color: var(--qb-text, #1e1d1b);
  box-shadow: 0 12px 40px rgba(0, 0, 0, 0.35); }
#scorm-tete { display: flex; align-items: center; justify-content: space-between; gap: 8px; }
#voile-scorm label.pleine { display: flex; flex-direction: column; gap: 3px; font-size: 13px; }
#voile-scorm label.pleine select { width: 100%; }
#scorm-note { margin: 0; font-size: 12px; line-height: 1.4; color: var(--qb-muted, #5b5750); }
#scorm-boutons { display: flex; justify-content: flex-end; gap: 8px; }
#scorm-ok { font-weight: bold; }
`;

/**
 * The model handed to the export: a deep copy that always reports its
 * results to the platform (the editor's model keeps its own setting).
 */
export function copiePourScorm(modele) {
  const copie = JSON.parse(JSON.stringify(modele ?? {}));
  if (!copie.g || typeof copie.g !== 'object' || Array.isArray(copie.g)) copie.g = {};
  copie.g['include-scorm-12'] = '1';
  return copie;
}

/**
 * The SCORM dialog of a page, added to its body once: over a veil, the
 * version list ("SCORM 1.2" first, "SCORM 2004 (4th Edition)"), OK,
 * Annuler and Fermer; `note`, a sentence under the list. The list keeps its
 * last choice for as long as the page lives. Answers { demander (a promise
 * of the version chosen with OK, or null when the dialog is closed
 * otherwise: Fermer, Annuler, Escape), ouvert, fermer }.
 */
export function dialogueScorm(doc, T, { note = null } = {}) {
  const el = fabrique(doc);
  if (!doc.getElementById('style-scorm')) doc.head.append(el('style', { id: 'style-scorm' }, [STYLE]));
  const fermerX = el('button', { type: 'button', id: 'scorm-x', title: T('Fermer') }, [T('Fermer')]);
  const liste = el('select', { id: 'scorm-version' }, [
    el('option', { value: '1.2' }, [T('SCORM 1.2')]),
    el('option', { value: '2004' }, [T('SCORM 2004 (4th Edition)')]),
  ]);
  const ok = el('button', { type: 'button', id: 'scorm-ok' }, [T('OK')]);
  const annuler = el('button', { type: 'button', id: 'scorm-annuler' }, [T('Annuler')]);
  const voile = el('div', { id: 'voile-scorm', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'scorm-titre', hidden: true }, [
    el('div', { id: 'scorm-boite' }, [
      el('div', { id: 'scorm-tete' }, [el('b', { id: 'scorm-titre' }, [T('Exporter en SCORM')]), fermerX]),
      el('label', { class: 'pleine' }, [T('Version SCORM :'), liste]),
      ...(note ? [el('p', { id: 'scorm-note' }, [note])] : []),
      el('div', { id: 'scorm-boutons' }, [ok, annuler]),
    ]),
  ]);
  if (note) liste.setAttribute('aria-describedby', 'scorm-note');
  doc.body.append(voile);

  const fenetreModale = modale(doc, voile, () => liste);
  let reponse = null;
  const repondre = (version) => {
    const suite = reponse;
    reponse = null;
    fenetreModale.fermer();
    suite?.(version);
  };
  ok.addEventListener('click', () => repondre(liste.value));
  fermerX.addEventListener('click', () => repondre(null));
  annuler.addEventListener('click', () => repondre(null));
  // Escape hides the veil (the modal's own handler): that is Annuler
  new doc.defaultView.MutationObserver(() => { if (voile.hidden && reponse) repondre(null); })
    .observe(voile, { attributes: true, attributeFilter: ['hidden'] });

  function demander() {
    if (reponse) return Promise.resolve(null);
    return new Promise((r) => {
      reponse = r;
      fenetreModale.ouvrir();
    });
  }
  return { demander, ouvert: fenetreModale.ouvert, fermer: () => repondre(null) };
}

/**
 * Sets up the dialog in an editor page. `hote`: { document, outil (the
 * tool's descriptor), T, hp, modele (function answering the model being
 * edited), chemin (function answering the exercise's path, or null),
 * avantSauvegarde (optional) }. Nothing is added without a tool bar
 * (.barre), without hp.exporterScorm, or for a tool that makes no package.
 * Answers { ouvrir, fermer, ouvert, exporter } or null.
 */
export function installerPaquetScorm(hote) {
  const { document: doc, outil, T, hp } = hote;
  const barre = doc.querySelector('.barre');
  if (!barre || typeof hp?.exporterScorm !== 'function' || !outil?.scorm) return null;
  const el = fabrique(doc);
  const dialogue = dialogueScorm(doc, T);

  const bouton = el('button', {
    type: 'button', id: 't-scorm', title: T('Exporter un package SCORM (.zip) pour Moodle ou tout autre LMS (1.2 ou 2004)'),
  }, [T('📦 SCORM (.zip)…')]);
  barre.insertBefore(bouton, barre.querySelector('[data-creer]'));

  async function exporter(version) {
    try {
      hote.avantSauvegarde?.();
      const ecrit = await hp.exporterScorm(outil.cle, copiePourScorm(hote.modele()), hote.chemin() ?? null, version);
      if (typeof ecrit === 'string' && ecrit !== '') {
        const etat = doc.getElementById('etat');
        if (etat) etat.textContent = T('Package SCORM créé : {0}', nomFichier(ecrit));
      }
    } catch (e) {
      await informer(hp, T("L'exportation SCORM a échoué : {0}", texteEchec(e)));
    }
  }

  async function ouvrir() {
    const version = await dialogue.demander();
    if (version) await exporter(version);
  }

  bouton.addEventListener('click', () => { ouvrir(); });
  return { ouvrir, fermer: dialogue.fermer, ouvert: dialogue.ouvert, exporter };
}
