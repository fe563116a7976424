// The editor of a tool, started by the tool's page module
// (pages/editeurs/<key>/page.js) with the tool's descriptor, which it hands
// on explicitly: the icons, the shell (around the page's markup), the
// Insert commands, then the core with its services (undo and redo, the
// previews, Configure, automatic backups), which join the core through its
// hooks. A descriptor that is not one fails here, before anything is drawn.
import { installerIcones } from '../interface/icones.js';
import { installerCoque } from './coque/coque.js';
import { installerInserer } from './inserer/inserer.js';
import { installerServices } from './services/services.js';
import { installerEditeur } from './noyau/base.js';
import { verifierDescripteur } from './noyau/descripteur.js';

export function demarrerEditeur(fenetre, descripteur) {
  const outil = verifierDescripteur(descripteur);
  let editeur = null;
  installerIcones(fenetre);
  installerCoque(fenetre, outil);
  installerInserer(fenetre, () => editeur);
  return installerEditeur(fenetre, outil, (api) => {
    editeur = api;
    return installerServices(fenetre, api);
  });
}
