// The listening-document box ("🎧 Compréhension orale") of the editors whose
// students may hear an audio document first: on or off, the file chosen
// with the sound picker, the number of listenings allowed. It edits the
// model's `son` record {actif, fichier, ecoutes}; `apresChoix` (optional,
// awaited) lets a tool settle what the choice collides with.
import { traduction, fabrique } from '../noyau/fenetre.js';

/**
 * Builds the box once in the page; answers `ouvrir()`, which shows it for
 * the current model and resolves when it closes (true after "OK").
 *   activer: the tick box's text, translated
 */
export function boiteEcoute(fenetre, { activer, apresChoix = async () => {} }) {
  const doc = fenetre.document;
  const T = traduction(fenetre);
  const el = fabrique(doc);
  const id = (n) => doc.getElementById(n);
  const ECOUTES = [['0', T('Illimité (entraînement)')], ['1', T('1 écoute')], ['2', T('2 écoutes')], ['3', T('3 écoutes')]];
  const boite = el('dialog', { id: 'dlg-son', 'aria-labelledby': 'son-titre' }, [
    el('h2', { id: 'son-titre' }, [T('🎧 Compréhension orale')]),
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
  const M = () => fenetre.M;
  const son = () => {
    M().son = { actif: false, fichier: '', ecoutes: '0', ...(M().son ?? {}) };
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

  id('son-choisir').addEventListener('click', async () => {
    const choisi = await fenetre.hp.sonChoisir();
    if (!choisi) return;
    const dossier = fenetre.dossierMedia('sounds');
    fenetre.ajouterMedia(dossier, choisi);
    const s = son();
    s.fichier = fenetre.adresseMedia('sounds', choisi.nom);
    s.actif = true;
    id('son-fichier').value = s.fichier;
    id('son-actif').checked = true;
    fenetre.marquer();
    await apresChoix();
    id('son-actif').checked = !!son().actif;
  });
  id('son-annuler').addEventListener('click', () => fermer(false));
  id('son-ok').addEventListener('click', async () => {
    const s = son();
    s.actif = id('son-actif').checked;
    s.ecoutes = id('son-ecoutes').value;
    await apresChoix();
    fermer(true);
    fenetre.marquer();
    fenetre.majStatut();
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
