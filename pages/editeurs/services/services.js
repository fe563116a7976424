// The editor's services that join the core through its hooks
// (window.qbCrochetsEditeur): undo and redo, the previews, the Configure
// dialog, automatic backups. Installed just before the core, by the same
// call (editeur-commun.js), so that every editor page has them; they bring
// their own style sheet. The functions published as globals (annuler,
// retablir, apercuPage, basculerApercuLive) are the shell's buttons.
import { creerAnnulation } from './annuler.js';
import { creerSecours } from './secours.js';
import { creerApercus } from './apercu.js';
import { creerConfigurer } from '../configurer/configurer.js';
import { traduction } from '../noyau/fenetre.js';

export function installerServices(fenetre) {
  const T = traduction(fenetre);
  const doc = fenetre.document;
  if (!doc.querySelector('link[href="services.css"]')) {
    doc.head.append(Object.assign(doc.createElement('link'), { rel: 'stylesheet', href: 'services.css' }));
  }
  const annulation = creerAnnulation(fenetre, T);
  const secours = creerSecours(fenetre, T);
  const apercus = creerApercus(fenetre, T);
  apercus.installer();
  // no Configure for a tool without settings (QSpeak)
  const configurer = creerConfigurer(fenetre, T, { installerApercuConfig: apercus.installerApercuConfig });
  configurer?.installer();
  fenetre.qbCrochetsEditeur = {
    ...(fenetre.qbCrochetsEditeur ?? {}),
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
  Object.assign(fenetre, {
    annuler: annulation.annuler,
    retablir: annulation.retablir,
    apercuPage: apercus.apercuPage,
    basculerApercuLive: apercus.basculerApercuLive,
  });
  fenetre.qbServices = { annulation, secours, apercus, configurer };
  return fenetre.qbServices;
}
