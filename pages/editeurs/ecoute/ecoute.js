// The listening-document box ("Compréhension orale") of the editors whose
// students may hear an audio document first: on or off, the file chosen
// with the sound picker, the number of listenings allowed. It edits the
// model's `son` record {actif, fichier, ecoutes}. A chosen file is kept even
// when the box is cancelled; the tick box and the count are stored by "OK".
import { fabrique } from '../noyau/fenetre.js';

/** The `son` record made whole: the defaults under what the model holds (nothing when it is not a record). */
export function sonComplet(son) {
  return { actif: false, fichier: '', ecoutes: '0', ...(son && typeof son === 'object' ? son : {}) };
}

/**
 * Builds the box once in the page of the editor whose core's API is
 * `editeur`; answers `ouvrir()`, which shows it for the current model and
 * resolves when it closes (true after "OK").
 *   activer: the tick box's text, translated
 *   auChoix: awaited after a file is chosen, for a tool that applies the
 *     choice at once (the tick box then shows `son.actif`)
 *   apresOk: awaited once "OK" has stored the box, before it closes
 */
export function boiteEcoute(editeur, { activer, auChoix = null, apresOk = async () => {} }) {
  const { document: doc, T } = editeur;
  const el = fabrique(doc);
  const id = (n) => doc.getElementById(n);
  const ECOUTES = [['0', T('Illimité (entraînement)')], ['1', T('1 écoute')], ['2', T('2 écoutes')], ['3', T('3 écoutes')]];
  const boite = el('dialog', { id: 'dlg-son', 'aria-labelledby': 'son-titre' }, [
    el('h2', { id: 'son-titre' }, [editeur.icone?.('headphones', 18) ?? '', ' ', T('Compréhension orale')]),
    el('div', { class: 'ligne' }, [el('label', {}, [el('input', { id: 'son-actif', type: 'checkbox' }), ` ${activer}`])]),
    el('div', { class: 'ligne' }, [
      el('label', { for: 'son-fichier' }, [T('Document audio :')]),
      el('input', { id: 'son-fichier', type: 'text', readonly: true }),
      el('button', { id: 'son-choisir', type: 'button' }, [T('Choisir un son…')]),
    ]),
    el('div', { class: 'ligne' }, [
      el('label', { for: 'son-ecoutes' }, [T('Écoutes autorisées :')]),
      el('select', { id: 'son-ecoutes' }, ECOUTES.map(([v, t]) => el('option', { value: v }, [t]))),
    ]),
    el('div', { class: 'd2-boutons' }, [
      el('button', { id: 'son-annuler', type: 'button' }, [T('Annuler')]),
      el('button', { id: 'son-ok', type: 'button', class: 'principal' }, [T('OK')]),
    ]),
  ]);
  doc.body.append(boite);
  const M = () => editeur.M;
  const son = () => {
    M().son = sonComplet(M().son);
    return M().son;
  };
  let fin = null;
  const fermer = (ok) => {
    if (boite.open) boite.close();
    fin?.(ok);
    fin = null;
  };
  // Escape closes the box as "Annuler" does
  boite.addEventListener('close', () => fermer(false));

  async function choisir() {
    const choisi = await editeur.hp.sonChoisir();
    if (!choisi) return;
    editeur.medias.ajouter(editeur.medias.dossier('sounds'), choisi);
    const s = son();
    s.fichier = editeur.medias.adresse('sounds', choisi.nom);
    id('son-fichier').value = s.fichier;
    id('son-actif').checked = true;
    if (auChoix) {
      await auChoix();
      id('son-actif').checked = !!son().actif;
    }
  }
  id('son-choisir').addEventListener('click', () => {
    choisir().catch(editeur.echec);
  });
  id('son-annuler').addEventListener('click', () => fermer(false));
  id('son-ok').addEventListener('click', async () => {
    const s = son();
    s.actif = id('son-actif').checked;
    s.ecoutes = id('son-ecoutes').value;
    await apresOk();
    fermer(true);
    editeur.marquer();
    editeur.majStatut();
  });

  return {
    ouvrir() {
      const s = son();
      id('son-actif').checked = !!s.actif;
      id('son-fichier').value = s.fichier ?? '';
      id('son-ecoutes').value = ECOUTES.some(([v]) => v === String(s.ecoutes)) ? String(s.ecoutes) : '0';
      return new Promise((resoudre) => {
        fin = resoudre;
        boite.showModal();
        id('son-actif').focus();
      });
    },
  };
}
