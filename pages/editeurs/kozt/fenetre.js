// The unit window: the one unit it edits, carried through its life (new,
// open, save, save as, create the pages, SCORM package, save before
// closing), with the modified flag, the window title and the status text
// kept in step. It reaches the rest of the program only through `hp`: the
// unit calls of `hp.kozt`, the boxes, the window's flag, title and close,
// and the menu channels.
import { traduction } from '../noyau/fenetre.js';
import { texteEchec } from '../../pont/aides.js';
import {
  nomNu, deplacer, retirer, choisirSuivi, appliquerLangue, titreFenetre, ligneEtat,
} from './regles.js';
import { languesEleves } from './textes-eleves.js';
import { creerVue } from './vue.js';
import { creerCommandes } from './commandes.js';

/**
 * Starts the window in `fenetre` (the page's markup parsed); `outil` is the
 * unit builder's catalogue entry, `coque` the shell installed around the
 * page (its file label and save state), `icone(nom, taille)` draws the
 * program's icons. Answers the window's record (the test tools' handle):
 * `pret` (the start's promise), `executer(canal)`, `etat()`.
 */
export function demarrerKozt(fenetre, outil, { coque = null, icone: dessinerIcone = null } = {}) {
  const doc = fenetre.document;
  const T = traduction(fenetre);
  const hp = () => fenetre.hp;
  const kozt = () => hp().kozt;
  const icone = (nom, taille) => (typeof dessinerIcone === 'function' ? dessinerIcone(nom, taille) : doc.createTextNode(''));
  const vue = creerVue(fenetre, T, icone);
  const rien = () => {};

  let M = null;
  let chemin = null;
  let modifie = false;
  let infos = [];
  // the languages of the student messages, once a new unit has given the English ones
  let langues = [];

  // ------------------------------------------------------------ window state

  let dernierTitre = null;
  let dernierDrapeau = null;
  function majEtat() {
    const titre = titreFenetre(outil.nom, chemin, modifie);
    doc.title = titre;
    if (titre !== dernierTitre) {
      dernierTitre = titre;
      Promise.resolve(hp()?.titre?.(titre)).catch(rien);
    }
    if (modifie !== dernierDrapeau) {
      dernierDrapeau = modifie;
      Promise.resolve(hp()?.etatModifie?.(modifie)).catch(rien);
    }
    coque?.etat(chemin ? nomNu(chemin) : '', modifie);
    doc.getElementById('etat').textContent = ligneEtat(M, infos, T);
  }

  function marquer() {
    modifie = true;
    majEtat();
  }

  // ------------------------------------------------------------ drawing

  const actionsListe = {
    surTitreExercice(i, texte) {
      M.exercices[i].titre = texte;
      marquer();
    },
    monter(i) { if (deplacer(M, infos, i, -1)) { marquer(); redessiner(); } },
    descendre(i) { if (deplacer(M, infos, i, 1)) { marquer(); redessiner(); } },
    retirer(i) { if (retirer(M, infos, i)) { marquer(); redessiner(); } },
  };

  function redessiner() {
    vue.dessinerListe(M, infos, actionsListe);
    majEtat();
  }

  // the information of the entries; a refresh that another one overtook draws nothing
  let rafraichissement = 0;
  async function rafraichir() {
    const n = ++rafraichissement;
    const unite = M;
    let liste = [];
    let racine = '';
    try {
      liste = await kozt().infos(unite);
    } catch {
      liste = [];
    }
    try {
      racine = await kozt().racine(unite);
    } catch {
      racine = '';
    }
    if (n !== rafraichissement || unite !== M) return;
    infos = Array.isArray(liste) ? liste : [];
    vue.dossier(racine);
    redessiner();
  }

  function installer(unite, ch, estModifie) {
    M = unite;
    chemin = ch;
    modifie = estModifie;
    infos = [];
    vue.remplir(M);
    redessiner();
  }

  // ------------------------------------------------------------ settings

  vue.brancherReglages({
    surTitre(texte) { M.titre = texte; marquer(); },
    surOption(cle, valeur) {
      M.options[cle] = valeur;
      vue.activer(M.options);
      marquer();
    },
    surSuivi(valeur) {
      choisirSuivi(M.options, valeur);
      vue.remplir(M);
      marquer();
    },
    surAdresse(texte) {
      M.g = M.g ?? {};
      M.g['formmail-url'] = texte;
      marquer();
    },
    surMessage(cle, texte) {
      M.options.textes = { ...(M.options.textes ?? {}), [cle]: texte };
      marquer();
    },
    surLangue(code) {
      const entree = langues.find(([c]) => c === code)?.[1];
      if (!appliquerLangue(M.options, code, entree)) return;
      vue.remplir(M);
      marquer();
    },
  });

  // ------------------------------------------------------------ commands

  const u = {
    get M() { return M; },
    get infos() { return infos; },
    get modifie() { return modifie; },
    installer,
    marquer,
    rafraichir,
    /** Saved to `ch`: that file, nothing modified. */
    enregistre(ch) {
      chemin = ch;
      modifie = false;
    },
  };
  const { montrer, ...COMMANDES } = creerCommandes({ u, vue, hp, T });

  // One command at a time: a second one waits for the first, as the menu
  // and the buttons may ask while a box is shown.
  let file = Promise.resolve();
  function executer(canal) {
    // (a channel this window does not know does nothing, once the commands before it are over)
    const commande = Object.hasOwn(COMMANDES, canal) ? COMMANDES[canal] : () => {};
    const suite = file.then(() => commande());
    file = suite.catch((e) => { hp()?.log?.('kozt', `commande « ${canal} »`, e); });
    return suite;
  }

  for (const [id, canal] of [['t-nouveau', 'nouveau'], ['t-ouvrir', 'ouvrir'], ['t-enreg', 'enregistrer'],
    ['t-enreg-sous', 'enregistrer-sous'], ['b-creer', 'creer'], ['t-scorm', 'scorm'], ['b-ajouter', 'ajouter']]) {
    doc.getElementById(id)?.addEventListener('click', () => { executer(canal).catch(rien); });
  }

  // ------------------------------------------------------------ start

  // While modified, leaving the page asks the browser's question. The
  // window's close box is the program's own question and does not leave the
  // page this way, so one question only is ever asked.
  fenetre.addEventListener('beforeunload', (e) => {
    if (!modifie) return;
    e.preventDefault();
    e.returnValue = '';
  });

  async function demarrer() {
    hp().onMenu((canal) => { executer(canal).catch(rien); });
    const unite = await kozt().nouveau();
    langues = languesEleves(unite.options);
    vue.construireMessages(langues);
    installer(unite, null, false);
    vue.dossier('');
    const demande = await kozt().fichierDemande();
    if (demande) {
      const r = await kozt().ouvrir(demande);
      if (r) await montrer(r);
    }
  }
  const pret = demarrer().catch((e) => {
    doc.getElementById('etat').textContent = T('Erreur : {0}', texteEchec(e));
  });

  return {
    pret,
    executer,
    etat: () => ({ M, chemin, modifie, infos }),
  };
}
