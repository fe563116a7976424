// What every editor page installs last (in editeur-commun.js, after the icons,
// the shell and the Insert commands): the services (undo and redo, the
// previews, Configure, automatic backups) join the core through its hooks, so
// they are installed first; then the core. An editor page thus gets every
// service from its one shared script line.
import { installerServices } from './services/services.js';
import { installerEditeur } from './noyau/base.js';

export function installerEditeurEtServices(fenetre) {
  installerServices(fenetre);
  return installerEditeur(fenetre);
}
