// The QSpeak editing view: the words or sentences students hear and repeat,
// how strictly their speech is compared, how the text is shown, the sending
// of the score and where the page finds the speech engine, drawn in the
// page's markup (editeur-jspeak.html) and edited through the core's API
// `editeur`. No Configure dialog and no Insert use. The rules it applies
// are jspeak.js's.
import * as QS from './jspeak.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';

export function monter(racine, editeur) {
  const { doc, fenetre, T, $id, M } = vueDe(racine, editeur);
  const stockage = () => fenetre.localStorage;

  // The engine choice remembered for new exercises, in the storage all windows share.
  function memoire() {
    try {
      return { url: stockage().getItem(QS.CLE_URL) ?? '', mode: stockage().getItem(QS.CLE_MODE) ?? '' };
    } catch {
      return {};
    }
  }
  function retenir(cle, valeur) {
    try {
      stockage().setItem(cle, valeur);
    } catch (e) {
      Promise.resolve(editeur.hp?.log?.('jspeak', 'stockage local refusé, choix du moteur non gardé', String(e))).catch(() => {});
    }
  }

  function appliquerVisibilite() {
    const v = QS.visibilite(M(), !!editeur.hp?.copierMoteurOral, !!editeur.hp?.reconnaissanceVocale);
    const montrer = (classe, oui) => {
      for (const e of doc.querySelectorAll(classe)) e.hidden = !oui;
    };
    montrer('.si-echecs', v.echecs);
    montrer('.si-envoi', v.envoi);
    montrer('.si-adresse', v.adresseMoteur);
    montrer('.si-local', v.copieLocale);
    montrer('.si-site-web', v.siteWeb);
    montrer('.si-sans-reconnaissance', v.sansReconnaissance);
    // greyed, values kept: the settings a page for listening only cannot act on
    montrer('.si-inactifs', v.inactifs);
    for (const e of doc.querySelectorAll('.parole')) e.disabled = v.inactifs;
    const local = $id('moteur').querySelector('option[value="local"]');
    local.hidden = !v.optionLocale;
    local.disabled = !v.optionLocale;
    // without a recogniser, nothing is copied beside the page: it is for listening only
    local.textContent = v.sansReconnaissance ? T('aucun (écoute seulement)') : T('copié à côté de la page (autonome)');
    $id('moteur').value = M().jsk.moteur;
  }

  function majLettres() {
    $id('lettres-hors-anglais').textContent = QS.avertissementLettres(M(), T);
  }

  function dessiner() {
    $id('items').value = M().items.join('\n');
    for (const e of doc.querySelectorAll('[data-jsk]')) e.value = String(M().jsk[e.dataset.jsk] ?? '');
    $id('formmail').value = M().g?.['formmail-url'] ?? '';
    $id('moteur-url').value = M().jsk.moteurUrl ?? '';
    appliquerVisibilite();
    majLettres();
    editeur.majStatut();
  }

  // no Insert use here: the sound button of the shared toolbar stays hidden
  const son = $id('t-son');
  if (son) son.hidden = true;
  $id('items').addEventListener('input', (e) => {
    M().items = QS.lignes(e.target.value);
    editeur.marquer();
    editeur.majStatut();
    majLettres();
  });
  for (const e of doc.querySelectorAll('[data-jsk]')) {
    e.addEventListener(e.tagName === 'SELECT' ? 'change' : 'input', () => {
      M().jsk[e.dataset.jsk] = e.value;
      editeur.marquer();
      if (e.tagName === 'SELECT') appliquerVisibilite();
    });
  }
  $id('moteur-url').addEventListener('input', (e) => {
    M().jsk.moteurUrl = e.target.value.trim();
    if (M().jsk.moteurUrl) retenir(QS.CLE_URL, M().jsk.moteurUrl);
    editeur.marquer();
    // an address a page may load its engine from makes the settings of speaking act
    appliquerVisibilite();
  });
  $id('formmail').addEventListener('input', (e) => {
    M().g = M().g && typeof M().g === 'object' ? M().g : {};
    M().g['formmail-url'] = e.target.value.trim();
    editeur.marquer();
  });
  $id('moteur').addEventListener('change', (e) => {
    M().jsk.moteur = e.target.value;
    retenir(QS.CLE_MODE, M().jsk.moteur);
    editeur.marquer();
    appliquerVisibilite();
  });

  return {
    avantDessin() {
      QS.preparer(M(), { chemin: editeur.chemin, memoire: memoire() });
    },
    dessiner,
  };
}
