// The editor's services, which join the core through its hooks: undo and
// redo, the previews, the Configure dialog, automatic backups, and the
// dialogs every editor has over the model being edited (the paper
// worksheet, the SCORM package, the AI filling). The editor (../editeur.js)
// installs them over the core's API before the core starts, so that every
// editor page has them; they bring their own style sheet.
import { creerAnnulation } from './annuler.js';
import { creerSecours } from './secours.js';
import { creerApercus } from './apercu.js';
import { creerConfigurer } from '../configurer/configurer.js';
import { installerFichePapier } from '../fiche-papier.js';
import { installerPaquetScorm } from '../paquet-scorm.js';
import { installerRemplissageIa } from '../ia/dialogue.js';

/**
 * The paper worksheet, the SCORM package and the AI filling of the editor
 * whose core's API is `editeur`: their bar buttons and dialogs. Answers
 * { papier, scorm, ia }, each null where the tool has none.
 */
function installerDialogues(fenetre, editeur) {
  const { icone } = editeur;
  const vue = () => editeur.vue;
  const hote = {
    document: fenetre.document,
    outil: editeur.outil,
    T: editeur.T,
    hp: editeur.hp,
    modele: () => editeur.M,
    chemin: () => editeur.chemin,
    avantSauvegarde: () => vue().avantSauvegarde?.(),
  };
  const type = editeur.outil.cle;
  let stockage = null;
  try {
    stockage = fenetre.localStorage;
  } catch {
    // no storage: the paper choices last for the window's life
  }
  const papier = installerFichePapier({ ...hote, type, constructeurs: editeur.moteur?.Fiches, stockage, icone });
  const scorm = installerPaquetScorm(hote);
  // The AI filling, in the editors whose tool has a prompt (its catalogue entry
  // names the prompts' module).
  const ia = installerRemplissageIa({
    ...hote,
    type,
    ia: editeur.outil.invite ? editeur.moteur?.IA : null,
    langue: () => fenetre.QB_LANGUE?.langue?.() ?? 'fr',
    definirModele: (m) => { editeur.M = m; },
    // redrawn as a loaded exercise is: the page's views of the model start afresh
    dessiner: () => {
      vue().avantDessin?.();
      vue().dessiner?.();
    },
    marquer: () => editeur.marquer(),
    icone,
    traduirePage: fenetre.traduirePage,
  });
  return { papier, scorm, ia };
}

/**
 * Installs the services of the editor whose core's API is `editeur`.
 * Answers the services (annulation,
 * secours, apercus, configurer, papier, scorm, ia), the core's hooks they
 * answer (`crochets`) and the actions the shell's header offers as buttons
 * (`actions`: annuler, retablir, apercuPage, basculerApercuLive).
 */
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
  const dialogues = installerDialogues(fenetre, editeur);
  return {
    annulation,
    secours,
    apercus,
    configurer,
    ...dialogues,
    crochets: {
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
    },
    actions: {
      annuler: annulation.annuler,
      retablir: annulation.retablir,
      apercuPage: apercus.apercuPage,
      basculerApercuLive: apercus.basculerApercuLive,
    },
  };
}
