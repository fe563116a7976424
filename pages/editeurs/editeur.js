// The editor of a tool, started by the tool's page module
// (outils/<key>/editeur/page.js) with the tool's descriptor. It builds the
// editor's parts and hands each the others it works with: the icons, the
// shell (around the page's markup), the Insert commands, then the core
// with its services (undo and redo, the previews, Configure, automatic
// backups, the worksheet, SCORM and AI dialogs), which join the core
// through its hooks; the shell's header offers the services' actions. A
// descriptor that is not one fails here, before anything is drawn.
//
// The parts meet nowhere else: the window keeps only what crosses to other
// scripts (the bridge's, the interface language's, the icons that oral.js
// draws with) and the one handle of the test tools (exposerSonde); the
// tool's view has the icons, as the rest, from the core's API.
import { installerIcones } from '../interface/icones.js';
import { installerCoque } from './coque/coque.js';
import { installerInserer } from './inserer/inserer.js';
import { installerServices } from './services/services.js';
import { installerEditeur } from './noyau/base.js';
import { verifierDescripteur } from './noyau/descripteur.js';
import { exposerSonde } from './noyau/fenetre.js';

/**
 * What the test tools reach of an editor window (`qbSonde`): the core's
 * record (pret, executer, crochets, suivi, outil, editeur, vue,
 * enregistrer, creer), the exercise (M, chemin, modifie, cfgChemin) and
 * majStatut, and the parts: inserer (the Insert commands), services, coque.
 */
function sondeEditeur(coeur, { inserer, services, coque }) {
  const { editeur } = coeur;
  return {
    pret: coeur.pret,
    executer: coeur.executer,
    crochets: coeur.crochets,
    suivi: coeur.suivi,
    outil: coeur.outil,
    editeur,
    get vue() { return coeur.vue; },
    enregistrer: coeur.enregistrer,
    creer: coeur.creer,
    get M() { return editeur.M; },
    get chemin() { return editeur.chemin; },
    get modifie() { return editeur.modifie; },
    get cfgChemin() { return editeur.cfgChemin; },
    majStatut: editeur.majStatut,
    inserer,
    services,
    coque,
  };
}

export function demarrerEditeur(fenetre, descripteur) {
  const outil = verifierDescripteur(descripteur);
  const icone = installerIcones(fenetre);
  let services = null;
  const coque = installerCoque(fenetre, outil, { icone, actions: () => services?.actions ?? {} });
  let api = null;
  const inserer = installerInserer(fenetre, () => api);
  // cut, copy, paste and select all of the menu bar work on the Insert
  // commands' field when no text field has the focus
  fenetre.hp?.champMenu?.(inserer.champCible);
  const coeur = installerEditeur(fenetre, outil, {
    coque,
    inserer,
    icone,
    installerServices: (editeur) => {
      api = editeur;
      services = installerServices(fenetre, editeur);
      return services.crochets;
    },
  });
  exposerSonde(fenetre, sondeEditeur(coeur, { inserer, services, coque }));
  return coeur;
}
