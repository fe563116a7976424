// The editors' menu-bar dispatcher and the native side's menu entry point.
import { VERSION_PROGRAMME } from './aides.js';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { enumerer } from '../interface/langue.js';

/** Calls every listener in registration order with the same arguments, awaiting none. */
export function appelerEcouteurs(ecouteursMenu, canal, args) {
  for (const ecouteur of [...ecouteursMenu]) {
    try {
      const r = ecouteur(canal, ...args);
      if (r && typeof r.catch === 'function') r.catch(() => {});
    } catch (e) {
      // one listener's failure does not keep the others from the entry
      setTimeout(() => { throw e; }, 0);
    }
  }
}

/** The page's text field for editing roles when the menu module offers none. */
function champParDefaut(doc) {
  const el = doc.activeElement;
  if (el?.tagName === 'TEXTAREA') return el;
  if (el?.tagName === 'INPUT' && ['text', 'search', 'url', 'email', 'tel', ''].includes(el.type)) return el;
  return null;
}

/**
 * The dispatcher of the menu bar's entries in `fenetre`; `champMenu.champ`,
 * when the page gave one (hp.champMenu), answers the text field the editing
 * roles work on when none has the focus.
 */
export function creerDeclencher({ hp, invoquer, moteur, T, fenetre, ecouteursMenu, champMenu = {} }) {
  const doc = fenetre.document;
  const champActif = () => (typeof moteur.Menu?.champActif === 'function' ? moteur.Menu.champActif(fenetre, champMenu.champ) : champParDefaut(doc));

  async function role(nom) {
    const champ = champActif();
    if (champ) champ.focus();
    if (nom === 'selectAll') {
      if (champ) champ.select();
      return;
    }
    if (nom === 'paste') {
      if (!champ) return;
      let texte;
      try {
        texte = await invoquer('lire_presse_papiers');
      } catch {
        return;
      }
      champ.focus();
      if (!texte) return;
      if (!doc.execCommand('insertText', false, texte)) {
        const debut = champ.selectionStart ?? champ.value.length;
        const fin = champ.selectionEnd ?? debut;
        champ.setRangeText(texte, debut, fin, 'end');
      }
      return;
    }
    doc.execCommand(nom);
  }

  return async function declencher(entree) {
    if (!entree) return;
    if (entree.role) return role(entree.role);
    const maj = moteur.Maj;
    switch (entree.action) {
      // as the window's close button: a modified document is asked about first
      case 'fermer': return invoquer('demander_fermeture');
      // the recent files are in the home window
      case 'fichiers-recents': return hp.accueil();
      case 'manuel': return hp.manuel();
      case 'apropos': {
        const { A_PROPOS } = maj;
        const outils = enumerer(OUTILS_CATALOGUE.map((t) => t.nom), T);
        await hp.info(`Quillamberton ${maj.court(VERSION_PROGRAMME)}\n\n${T(A_PROPOS, outils)}\n\n`
          + `${T('Numéro complet : {0}', VERSION_PROGRAMME)}\n${T('Page de téléchargement : {0}', maj.PAGE)}`);
        return;
      }
      case 'maj': {
        const r = await hp.verifierMaj();
        let texte;
        if (r.etat === 'nouvelle') {
          const [publiee, installee] = maj.versionsAffichees(r.publiee, r.installee);
          texte = `${T('Une nouvelle version est disponible : {0} (vous avez la {1}).', publiee, installee)}\n`
            + T('Page de téléchargement : {0}', r.page);
        } else if (r.etat === 'a-jour') {
          texte = T('Quillamberton est à jour (version {0}).', maj.court(r.installee));
        } else {
          texte = `${T('Impossible de vérifier pour le moment.')}\n${r.message ?? ''}`;
        }
        await hp.info(texte);
        return;
      }
      default:
        appelerEcouteurs(ecouteursMenu, entree.canal, Array.isArray(entree.args) ? entree.args : []);
    }
  };
}
