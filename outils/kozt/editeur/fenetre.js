// The unit window: the one unit it edits, carried through its life (new,
// open, save, save as, create the pages, SCORM package, save before
// closing), with the modified flag, the window title and the status text
// kept in step. It reaches the rest of the program only through `hp`: the
// unit calls of `hp.kozt`, the boxes, the window's flag, title and close,
// and the menu channels.
import { traductionDe } from '../../../pages/interface/traduction.js';
import { texteEchec } from '../../../pages/pont/aides.js';
import {
  nomNu, deplacer, retirer, choisirSuivi, appliquerLangue, titreFenetre, ligneEtat,
} from './regles.js';
import { languesEleves } from './textes-eleves.js';
import { creerVue } from './vue.js';
import { creerCommandes } from './commandes.js';

// The parts below share the window's record `k`: the window, its view and
// shell, the unit, its path, the modified flag, the exercises' information
// and the students' languages.

const rien = () => {};

// ------------------------------------------------------------ window state

function majEtat(k) {
  const { outil, chemin, modifie } = k;
  const titre = titreFenetre(outil.nom, chemin, modifie);
  k.doc.title = titre;
  if (titre !== k.dernierTitre) {
    k.dernierTitre = titre;
    Promise.resolve(k.hp()?.titre?.(titre)).catch(rien);
  }
  if (modifie !== k.dernierDrapeau) {
    k.dernierDrapeau = modifie;
    Promise.resolve(k.hp()?.etatModifie?.(modifie)).catch(rien);
  }
  k.coque?.etat(chemin ? nomNu(chemin) : '', modifie);
  k.doc.getElementById('etat').textContent = ligneEtat(k.M, k.infos, k.T);
}

function marquer(k) {
  k.modifie = true;
  majEtat(k);
}

// ------------------------------------------------------------ drawing

// What the list's rows do to the unit.
function actionsListe(k) {
  const changer = (fait) => {
    if (!fait) return;
    marquer(k);
    redessiner(k);
  };
  return {
    surTitreExercice(i, texte) {
      k.M.exercices[i].titre = texte;
      marquer(k);
    },
    monter(i) { changer(deplacer(k.M, k.infos, i, -1)); },
    descendre(i) { changer(deplacer(k.M, k.infos, i, 1)); },
    retirer(i) { changer(retirer(k.M, k.infos, i)); },
  };
}

function redessiner(k) {
  k.vue.dessinerListe(k.M, k.infos, k.actionsListe);
  majEtat(k);
}

// the information of the entries; a refresh that another one overtook draws nothing
async function rafraichir(k) {
  k.rafraichissement += 1;
  const n = k.rafraichissement;
  const unite = k.M;
  let liste = [];
  let racine = '';
  try {
    liste = await k.kozt().infos(unite);
  } catch {
    liste = [];
  }
  try {
    racine = await k.kozt().racine(unite);
  } catch {
    racine = '';
  }
  if (n !== k.rafraichissement || unite !== k.M) return;
  k.infos = Array.isArray(liste) ? liste : [];
  k.vue.dossier(racine);
  redessiner(k);
}

function installer(k, unite, ch, estModifie) {
  k.M = unite;
  k.chemin = ch;
  k.modifie = estModifie;
  k.infos = [];
  k.vue.remplir(k.M);
  redessiner(k);
}

// ------------------------------------------------------------ settings

function reglages(k) {
  const { vue } = k;
  return {
    surTitre(texte) { k.M.titre = texte; marquer(k); },
    surOption(cle, valeur) {
      k.M.options[cle] = valeur;
      vue.activer(k.M.options);
      marquer(k);
    },
    surSuivi(valeur) {
      choisirSuivi(k.M.options, valeur);
      vue.remplir(k.M);
      marquer(k);
    },
    surAdresse(texte) {
      k.M.g = k.M.g ?? {};
      k.M.g['formmail-url'] = texte;
      marquer(k);
    },
    surMessage(cle, texte) {
      k.M.options.textes = { ...(k.M.options.textes ?? {}), [cle]: texte };
      marquer(k);
    },
    surLangue(code) {
      const entree = k.langues.find(([c]) => c === code)?.[1];
      if (!appliquerLangue(k.M.options, code, entree)) return;
      vue.remplir(k.M);
      marquer(k);
    },
  };
}

// ------------------------------------------------------------ commands

// The window's unit as the commands work on it.
function uniteDe(k) {
  return {
    get M() { return k.M; },
    get infos() { return k.infos; },
    get modifie() { return k.modifie; },
    installer: (unite, ch, estModifie) => installer(k, unite, ch, estModifie),
    marquer: () => marquer(k),
    rafraichir: () => rafraichir(k),
    /** Saved to `ch`: that file, nothing modified. */
    enregistre(ch) {
      k.chemin = ch;
      k.modifie = false;
    },
  };
}

// One command at a time: a second one waits for the first, as the menu
// and the buttons may ask while a box is shown.
function executer(k, canal) {
  // (a channel this window does not know does nothing, once the commands before it are over)
  const commande = Object.hasOwn(k.commandes, canal) ? k.commandes[canal] : () => {};
  const suite = k.file.then(() => commande());
  k.file = suite.catch((e) => { k.hp()?.log?.('kozt', `commande « ${canal} »`, e); });
  return suite;
}

function brancherBoutons(k) {
  for (const [id, canal] of [['t-nouveau', 'nouveau'], ['t-ouvrir', 'ouvrir'], ['t-enreg', 'enregistrer'],
    ['t-enreg-sous', 'enregistrer-sous'], ['b-creer', 'creer'], ['t-scorm', 'scorm'], ['b-ajouter', 'ajouter']]) {
    k.doc.getElementById(id)?.addEventListener('click', () => { executer(k, canal).catch(rien); });
  }
}

// ------------------------------------------------------------ start

// While modified, leaving the page asks the browser's question. The
// window's close box is the program's own question and does not leave the
// page this way, so one question only is ever asked.
function retenirDepart(k) {
  k.fenetre.addEventListener('beforeunload', (e) => {
    if (!k.modifie) return;
    e.preventDefault();
    e.returnValue = '';
  });
}

async function demarrer(k) {
  const { vue } = k;
  k.hp().onMenu((canal) => { executer(k, canal).catch(rien); });
  const unite = await k.kozt().nouveau();
  vue.exemple(await k.kozt().adresseExemple?.());
  k.langues = languesEleves(unite.options);
  vue.construireMessages(k.langues);
  installer(k, unite, null, false);
  vue.dossier('');
  const demande = await k.kozt().fichierDemande();
  if (demande) {
    const r = await k.kozt().ouvrir(demande);
    if (r) await k.montrer(r);
  }
}

/**
 * Starts the window in `fenetre` (the page's markup parsed); `outil` is the
 * unit builder's catalogue entry, `coque` the shell installed around the
 * page (its file label and save state), `icone(nom, taille)` draws the
 * program's icons. Answers the window's record (the test tools' handle):
 * `pret` (the start's promise), `executer(canal)`, `etat()`.
 */
export function demarrerKozt(fenetre, outil, { coque = null, icone: dessinerIcone = null } = {}) {
  const doc = fenetre.document;
  const T = traductionDe(fenetre);
  const hp = () => fenetre.hp;
  const icone = (nom, taille) => (typeof dessinerIcone === 'function' ? dessinerIcone(nom, taille) : doc.createTextNode(''));
  const k = {
    fenetre,
    doc,
    outil,
    coque,
    T,
    hp,
    kozt: () => hp().kozt,
    vue: creerVue(fenetre, T, icone),
    M: null,
    chemin: null,
    modifie: false,
    infos: [],
    // the languages of the student messages, once a new unit has given the English ones
    langues: [],
    dernierTitre: null,
    dernierDrapeau: null,
    rafraichissement: 0,
    file: Promise.resolve(),
  };
  k.actionsListe = actionsListe(k);
  k.vue.brancherReglages(reglages(k));
  const { montrer, ...commandes } = creerCommandes({
    u: uniteDe(k), vue: k.vue, hp, T,
  });
  Object.assign(k, { montrer, commandes });
  brancherBoutons(k);
  retenirDepart(k);

  const pret = demarrer(k).catch((e) => {
    doc.getElementById('etat').textContent = T('Erreur : {0}', texteEchec(e));
  });
  return {
    pret,
    executer: (canal) => executer(k, canal),
    etat: () => ({
      M: k.M, chemin: k.chemin, modifie: k.modifie, infos: k.infos,
    }),
  };
}
