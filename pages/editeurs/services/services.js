// The editor's services that join the core through its hooks: undo and
// redo, the previews, the Configure dialog, automatic backups. The editor
// (../editeur.js) installs them over the core's API before the core starts,
// so that every editor page has them; they bring their own style sheet.
// The functions published on the window (annuler, retablir, apercuPage,
// basculerApercuLive) are the shell's buttons.
import { creerAnnulation } from './annuler.js';
import { creerSecours } from './secours.js';
import { creerApercus } from './apercu.js';
import { creerConfigurer } from '../configurer/configurer.js';

/** Installs the services of the editor whose core's API is `editeur`; answers the core's hooks. */
export function installerServices(fenetre, editeur) {
  const doc = fenetre.document;
  if (!doc.querySelector('link[href="services.css"]')) {
    doc.head.append(Object.assign(doc.createElement('link'), { rel: 'stylesheet', href: 'services.css' }));
  }
  const annulation = creerAnnulation(fenetre, editeur);
  const secours = creerSecours(fenetre, editeur);
  const apercus = creerApercus(fenetre, editeur);
  apercus.installer();
  // no Configure for a tool without settings (QSpeak)
  const configurer = creerConfigurer(fenetre, editeur, { installerApercuConfig: apercus.installerApercuConfig });
  configurer?.installer();
  Object.assign(fenetre, {
    annuler: annulation.annuler,
    retablir: annulation.retablir,
    apercuPage: apercus.apercuPage,
    basculerApercuLive: apercus.basculerApercuLive,
  });
  fenetre.qbServices = { annulation, secours, apercus, configurer };
  return {
    histDepart: annulation.histDepart,
    histNoter: annulation.histNoter,
    annuler: annulation.annuler,
    retablir: annulation.retablir,
    secoursPlanifier: secours.secoursPlanifier,
    secoursAnnuler: secours.secoursAnnuler,
    secoursProposer: secours.secoursProposer,
    apercuPage: apercus.apercuPage,
    fermerApercu: apercus.fermerApercu,
    apercuOuvert: apercus.apercuOuvert,
    majApercuLive: apercus.majApercuLive,
    demarrer: apercus.demarrer,
    ...(configurer ? { ouvrirConfig: configurer.ouvrirConfig, configOuverte: configurer.configOuverte } : {}),
  };
}
