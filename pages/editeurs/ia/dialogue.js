// The AI filling dialog of the editors: the bar button "✨ Remplir avec
// l’IA…" opens it over a veil. The teacher gives a level, a count, a theme
// or a source text; "Fabriquer le prompt" builds the prompt and copies it
// (to paste into any assistant: no network), "Appeler l’IA" sends it to the
// service of the settings; the reply, pasted or received, is checked whole
// and merged into the exercise only on "Insérer dans l’exercice". With the
// service, "Nombre d’exercices" above 1 makes a series of new exercise
// files instead, the open exercise untouched. Settings and history are
// kept natively (ia.json, the key in the desktop keyring) through the
// bridge's AI methods (iaLire, iaEcrire, iaAppeler…).
//
// Offered in the editors whose tool has a prompt: the list comes from the
// engine's table of prompts (the same list hp.iaModules answers), the one
// place that says which tools an AI service can fill. The editor's services
// install it with the other dialogs, before the shell arranges the bar.
import { fabrique } from '../noyau/fenetre.js';
import { modale } from '../noyau/modale.js';
import { texteEchec } from '../../pont/aides.js';
import {
  SEP_PROMPT, MODES, champsDuMode, modeAffiche, lireSerie, lireDemande, promptsEdites, historiqueAvec,
  entreeHistorique, ligneHistorique, estimation, titreSerie, nomDeFichier, cibleSerie, candidat,
} from './regles.js';

const STYLE = `
#voile-ia { position: fixed; inset: 0; z-index: 60; display: flex; align-items: center; justify-content: center;
  padding: 12px; box-sizing: border-box; background: rgba(0, 0, 0, 0.45); }
#voile-ia[hidden] { display: none; }
#ia-boite { display: flex; flex-direction: column; width: 720px; max-width: 100%; max-height: 100%;
  box-sizing: border-box; overflow: hidden; border-radius: 12px;
  background: var(--qb-surface, #fff); color: var(--qb-text, #1e1d1b); box-shadow: 0 12px 40px rgba(0, 0, 0, 0.35); }
#ia-tete, #ia-fin { flex: none; display: flex; align-items: center; gap: 8px; padding: 10px 16px; }
#ia-tete { justify-content: space-between; border-bottom: 1px solid var(--qb-border, #d6d3cc); }
#ia-titre { display: inline-flex; align-items: center; gap: 8px; font-size: 16px; }
#ia-corps { flex: 1 1 auto; min-height: 0; overflow: auto; display: flex; flex-direction: column; gap: 10px;
  padding: 12px 16px; }
#ia-fin { justify-content: flex-end; border-top: 1px solid var(--qb-border, #d6d3cc); }
#ia-grille { display: grid; grid-template-columns: repeat(auto-fit, minmax(180px, 1fr)); gap: 8px 12px; }
#voile-ia label { display: flex; flex-direction: column; gap: 3px; font-size: 13px; min-width: 0; }
#voile-ia label.large { grid-column: 1 / -1; }
#voile-ia textarea, #voile-ia input, #voile-ia select { width: 100%; box-sizing: border-box; }
#ia-prompt, #ia-reponse { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: 12px; }
#ia-boutons { display: flex; flex-wrap: wrap; gap: 8px; }
#voile-ia button { display: inline-flex; align-items: center; gap: 6px; }
#voile-ia button:not(.principal) { border: 1.5px solid var(--qb-border-ctl, #c9c5bd);
  background: var(--qb-surface-2, #f7f5f1); }
#voile-ia button:not(.principal):hover:not(:disabled) { border-color: var(--qb-primary, #d8622f); }
#voile-ia button:disabled { opacity: 0.6; cursor: progress; }
#ia-inserer { font-weight: bold; }
#ia-reglages-bloc { display: flex; flex-direction: column; gap: 8px; padding: 10px; border-radius: 8px;
  border: 1px solid var(--qb-border, #d6d3cc); }
#ia-reglages-bloc[hidden], #voile-ia [hidden] { display: none; }
.ia-aide { margin: 0; font-size: 12px; opacity: 0.85; overflow-wrap: anywhere; }
#ia-cle-etat { margin: 0; font-size: 12px; overflow-wrap: anywhere; padding: 6px 8px; border-radius: 6px;
  border: 1px solid var(--qb-warning, #a35a00); }
`;

// "Exercice d’après un texte": the title of a series with no theme.
const TITRE_SANS_THEME = 'Exercice d’après un texte';
const LIBELLE_APPEL = 'Appeler l’IA';
const REPONSE_VIDE = 'Le service a renvoyé une réponse vide : le modèle n’a rien écrit (réessayez, ou choisissez un autre modèle dans les réglages).';
const SITE_OLLAMA = 'https://ollama.com/download';

// The labels of the service modes, and the help under the key field.
function libellesModes(T) {
  return {
    coller: T('Coller le prompt (aucun réseau)'),
    ollama: T('Ollama (local)'),
    albert: T('Albert (API du portail)'),
    openai: T('OpenAI'),
    claude: T('Claude (Anthropic)'),
    gemini: T('Gemini (Google)'),
    mistral: T('Mistral'),
    autre: T('Autre service (adresse à saisir)'),
  };
}

function aideCle(T, mode, site) {
  switch (mode) {
    case 'albert': return T('Clé à demander sur le portail Albert (réservé aux agents publics).');
    case 'openai':
    case 'claude': return T('Clé à créer sur {0} (menu « API keys »). L’utilisation est payante, à votre charge.', site);
    case 'gemini': return T('Clé à créer sur {0} (menu « Get API key »). Une offre gratuite limitée existe.', site);
    case 'mistral': return T('Clé à créer sur {0} (menu « API keys »).', site);
    case 'autre': return T('Pour tout service qui accepte le même format qu’OpenAI : indiquez son adresse, votre clé et le nom du modèle.');
    default: return '';
  }
}

// ---------------------------------------------------------------- markup

// The settings block: the service's mode, its model, its address and the key.
function blocReglages(d) {
  const { el, T } = d;
  const champ = (libelle, controle) => el('label', {}, [libelle, controle]);
  const libelles = libellesModes(T);
  const mode = el('select', { id: 'ia-mode' }, MODES.map((v) => el('option', { value: v }, [libelles[v]])));
  const modele = el('input', { id: 'ia-modele', type: 'text', list: 'ia-modeles', autocomplete: 'off', spellcheck: 'false' });
  const suggestions = el('datalist', { id: 'ia-modeles' });
  const ollamaAide = el('p', { id: 'ia-ollama-aide', class: 'ia-aide', hidden: true });
  const endpoint = el('input', { id: 'ia-endpoint', type: 'url', placeholder: 'https://mon-service.example/v1/chat/completions', spellcheck: 'false' });
  const champEndpoint = champ(T('Adresse du service (https://…/v1/chat/completions)'), endpoint);
  const cle = el('input', { id: 'ia-cle', type: 'password', autocomplete: 'off', spellcheck: 'false' });
  const libelleCle = el('span', { id: 'ia-cle-libelle' });
  const champCle = el('label', {}, [libelleCle, cle]);
  const cleAide = el('p', { id: 'ia-cle-aide', class: 'ia-aide' });
  const cleEtat = el('p', { id: 'ia-cle-etat', role: 'status', hidden: true }, [
    T('Le trousseau de votre session ne répond pas : votre clé y reste gardée, mais ne peut pas être lue. Rouvrez votre session, ou tapez la clé ici (elle sera alors gardée dans ia.json, lisible par vous seul).'),
  ]);
  const bloc = el('div', { id: 'ia-reglages-bloc', hidden: true }, [
    champ(T('Mode'), mode), champ(T('Modèle'), modele), suggestions, ollamaAide, champEndpoint, champCle, cleEtat, cleAide,
  ]);
  return {
    mode, modele, suggestions, ollamaAide, endpoint, champEndpoint, cle, libelleCle, champCle, cleAide, cleEtat, bloc,
  };
}

// The dialog over its veil, its controls kept in `d`; then the bar button.
function balisage(d, barre, config) {
  const { el, T, hote, doc } = d;
  const champ = (libelle, controle, large = false) => el('label', large ? { class: 'large' } : {}, [libelle, controle]);
  const niveau = el('select', { id: 'ia-niveau' }, d.niveaux.map((n) => el('option', { value: n }, [T(n)])));
  niveau.value = '4e';
  const nombre = el('input', { id: 'ia-nombre', type: 'number', min: '2', max: '30', value: '10' });
  const serie = el('input', {
    id: 'ia-serie', type: 'number', min: '1', max: '5', value: '1',
    title: T('Nombre d’exercices (1 = un seul, dans l’exercice ouvert ; plus = une série enregistrée en fichiers)'),
  });
  const champSerie = champ(T('Nombre d’exercices (1 à 5)'), serie);
  const theme = el('textarea', { id: 'ia-theme', rows: '2' });
  const source = el('textarea', { id: 'ia-texte', rows: '4' });
  const histo = el('select', { id: 'ia-histo' }, [el('option', { value: '' }, [T('— aucune —')])]);
  const fabriquer = el('button', { type: 'button', id: 'ia-fabriquer' }, [T('Fabriquer le prompt')]);
  const appeler = el('button', { type: 'button', id: 'ia-appeler' }, [T(LIBELLE_APPEL)]);
  const reglages = el('button', { type: 'button', id: 'ia-reglages', 'aria-expanded': 'false' }, [T('⚙ Réglages…')]);
  const prompt = el('textarea', { id: 'ia-prompt', rows: '6', spellcheck: 'false' });
  const r = blocReglages(d);
  const reponse = el('textarea', { id: 'ia-reponse', rows: '8', spellcheck: 'false' });
  const inserer = el('button', { type: 'button', id: 'ia-inserer', class: 'principal' }, [T('Insérer dans l’exercice')]);
  const fermerX = el('button', { type: 'button', id: 'ia-fermer', title: T('Fermer (Échap)') }, [T('Fermer')]);
  const voile = el('div', { id: 'voile-ia', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'ia-titre', hidden: true }, [
    el('div', { id: 'ia-boite' }, [
      // the title and the way out stay in sight, the insertion too; the fields between them scroll
      el('div', { id: 'ia-tete' }, [el('b', { id: 'ia-titre' }, [T('Remplir avec l’IA')]), fermerX]),
      el('div', { id: 'ia-corps' }, [
        // the prompts ask for English content whatever the interface's language
        el('p', { id: 'ia-langue-contenu', class: 'ia-aide' }, [
          T('L’IA écrit les exercices en anglais (questions, réponses, textes) ; seules les explications des réponses sont en français.'),
        ]),
        el('div', { id: 'ia-grille' }, [
          champ(T('Niveau'), niveau),
          champ(T('Nombre d’éléments'), nombre),
          champSerie,
          champ(T('Thème / consigne'), theme, true),
          champ(T('Texte source (facultatif) : collez un article ou un passage, l’exercice sera fait à partir de lui'), source, true),
          champ(T('Rejouer une demande précédente'), histo, true),
        ]),
        el('div', { id: 'ia-boutons' }, [fabriquer, appeler, reglages]),
        r.bloc,
        champ(T('Prompt suggéré (modifiable : copiez-le dans votre assistant en mode « coller » ; si vous le modifiez, « Appeler l’IA » utilise votre version)'), prompt, true),
        champ(T('Réponse de l’IA (collez-la ici, ou laissez « Appeler l’IA » la remplir)'), reponse, true),
      ]),
      el('div', { id: 'ia-fin' }, [inserer]),
    ]),
  ]);
  doc.body.append(voile);
  // the settings button's gear drawn from the icon set
  if (typeof hote.icone === 'function') {
    reglages.firstChild.nodeValue = reglages.firstChild.nodeValue.replace(/^[^\p{L}]+/u, '');
    reglages.prepend(hote.icone('settings', 16));
    doc.getElementById('ia-titre')?.prepend(hote.icone('sparkles', 18));
  }
  hote.traduirePage?.(voile);

  const bouton = el('button', {
    type: 'button', id: 't-ia',
    title: T('Fabrique un prompt à coller dans un assistant IA (ou appelle Ollama / Albert), puis insère le résultat dans l’exercice'),
  }, [T('✨ Remplir avec l’IA…')]);
  barre.insertBefore(bouton, config);
  Object.assign(d, r, {
    niveau, nombre, serie, champSerie, theme, source, histo, fabriquer, appeler, reglages, prompt, reponse, inserer, fermerX, voile, bouton,
  });
}

// ---------------------------------------------------------------- settings

function majMode(d) {
  const { T, mode } = d;
  const c = champsDuMode(mode.value);
  d.champEndpoint.hidden = !c.adresse;
  d.champCle.hidden = !c.cle;
  d.cleAide.hidden = !c.cle;
  d.cleAide.textContent = aideCle(T, mode.value, c.site);
  d.modele.placeholder = c.placeholder;
  d.libelleCle.textContent = d.stockageCle !== 'fichier'
    ? T('Votre clé API personnelle (gardée dans le trousseau de votre session, sur cet ordinateur)')
    : T('Votre clé API personnelle (stockée seulement sur cet ordinateur, dans ia.json, lisible par vous seul)');
  d.cleEtat.hidden = !c.cle || d.stockageCle !== 'trousseau-injoignable';
  d.appeler.hidden = !c.appel;
  d.champSerie.hidden = d.appeler.hidden;
  if (mode.value !== 'ollama') d.ollamaAide.hidden = true;
}

function majHistorique(d) {
  const { el, T } = d;
  d.histo.replaceChildren(el('option', { value: '' }, [T('— aucune —')]),
    ...d.iaCfg.historique.map((h, i) => el('option', { value: String(i) }, [ligneHistorique(h)])));
  d.histo.value = '';
}

// What ia.json holds now, as the native side answers it after a change:
// the history of every window; where the key is kept.
function prendre(d, lu) {
  if (Array.isArray(lu?.historique)) {
    d.iaCfg.historique = lu.historique;
    majHistorique(d);
  }
  if (typeof lu?.cleStockage === 'string' && lu.cleStockage !== d.stockageCle) {
    d.stockageCle = lu.cleStockage;
    majMode(d);
  }
}

// Only what this window changed goes to ia.json, read afresh there: a
// setting or an entry another window wrote meanwhile stays. (The write
// is not awaited: a call that follows reads the file itself.)
function modifier(d, modif) {
  Promise.resolve(d.hp.iaModifier(modif)).then((lu) => prendre(d, lu), () => {});
}

// The committed change of one setting.
function sauver(d, champ) {
  const valeurs = { mode: d.mode.value, modele: d.modele.value, cle: d.cle.value, endpoint: d.endpoint.value.trim() };
  d.iaCfg[champ] = valeurs[champ];
  // a key typed here is read from here on
  if (champ === 'cle' && d.stockageCle === 'trousseau-injoignable' && d.cle.value !== '') d.stockageCle = 'fichier';
  majMode(d);
  modifier(d, { [champ]: valeurs[champ] });
}

async function verifierOllama(d) {
  const { T, ollamaAide, modele } = d;
  if (d.mode.value !== 'ollama') {
    ollamaAide.hidden = true;
    return;
  }
  ollamaAide.hidden = false;
  ollamaAide.textContent = T('Recherche d’Ollama…');
  const r = await d.hp.iaOllama();
  d.suggestions.replaceChildren();
  if (!r?.ok) {
    ollamaAide.textContent = T('Ollama ne répond pas. Installez-le depuis {0} (gratuit), lancez-le, puis installez un modèle en tapant « ollama pull llama3.1 » dans un terminal. Ensuite, rouvrez ces réglages.', SITE_OLLAMA);
    return;
  }
  const noms = Array.isArray(r.modeles) ? r.modeles.map(String) : [];
  if (noms.length === 0) {
    ollamaAide.textContent = T('Ollama est lancé, mais aucun modèle n’est installé. Tapez « ollama pull llama3.1 » dans un terminal (téléchargement de quelques Go).');
    return;
  }
  d.suggestions.append(...noms.map((n) => d.el('option', { value: n })));
  if (modele.value === '') {
    modele.value = noms[0];
    sauver(d, 'modele');
  }
  ollamaAide.textContent = T('Ollama est prêt. Modèles installés : {0}', noms.join(', '));
}

// ---------------------------------------------------------------- request

const demande = (d) => lireDemande({
  type: d.type, niveau: d.niveau.value, theme: d.theme.value, texte: d.source.value, nombre: d.nombre.value,
  langue: d.hote.langue?.() || 'fr', maintenant: d.maintenant(),
});

// A request needs a theme or a source text.
function demandeComplete(d) {
  const r = demande(d);
  if (!r.theme && !r.texte) {
    d.theme.focus();
    return null;
  }
  return r;
}

function retenir(d) {
  const r = demande(d);
  d.iaCfg.historique = historiqueAvec(d.iaCfg.historique, r);
  majHistorique(d);
  modifier(d, { demande: entreeHistorique(r) });
}

// A refused copy leaves the text selected, to copy by hand.
async function copier(d, texte) {
  d.prompt.focus();
  d.prompt.select();
  try {
    await d.doc.defaultView.navigator.clipboard.writeText(texte);
  } catch {
    try {
      d.doc.execCommand('copy');
    } catch {
      // (selected)
    }
  }
}

async function construirePrompt(d) {
  const r = demandeComplete(d);
  if (!r) return;
  try {
    const p = await d.hp.iaFabriquer(d.type, r);
    d.prompt.value = p.systeme + SEP_PROMPT + p.utilisateur;
    d.promptModifie = false;
    await copier(d, d.prompt.value);
  } catch (e) {
    await d.info(d.T('Impossible de fabriquer le prompt : {0}', texteEchec(e)));
  }
}

// While a call runs, nothing may be inserted.
function occupe(d, oui, texte = d.T(LIBELLE_APPEL)) {
  d.appeler.disabled = oui;
  d.appeler.textContent = texte;
  d.inserer.disabled = oui;
}

// The service's reply; an empty one is said, not shown as nothing.
async function reponseDuService(d, p) {
  const texte = await d.hp.iaAppeler(p.systeme, p.utilisateur);
  if (String(texte ?? '').trim() === '') throw new Error(d.T(REPONSE_VIDE));
  return texte;
}

async function appelerService(d) {
  const { T } = d;
  const r = demandeComplete(d);
  if (!r) return;
  const n = lireSerie(d.serie.value);
  if (n > 1) {
    if (d.promptModifie) {
      await d.info(T('Pour une série, chaque exercice a son propre prompt : votre prompt modifié ne peut pas être utilisé. Mettez « Nombre d’exercices » à 1, ou videz le champ Prompt et précisez vos exigences dans « Thème / consigne ».'));
      return;
    }
    await genererSerie(d, r, n);
    return;
  }
  // the previous reply goes: the one to insert is this call's
  d.reponse.value = '';
  occupe(d, true, T('Appel en cours…'));
  let recue = false;
  try {
    let p = await d.hp.iaFabriquer(d.type, r);
    if (d.promptModifie) p = promptsEdites(d.prompt.value, p);
    d.reponse.value = await reponseDuService(d, p);
    recue = true;
  } catch (e) {
    await d.info(T('L’appel a échoué : {0}', texteEchec(e)));
  } finally {
    occupe(d, false);
  }
  if (recue) d.inserer.focus();
}

async function insererReponse(d) {
  const { T, hp, hote, type } = d;
  const texte = d.reponse.value.trim();
  if (!texte) {
    d.reponse.focus();
    return;
  }
  try {
    // a reply that would be refused is told before anything is asked
    await hp.iaVerifier(type, texte);
    const remplacer = (await hp.iaPlein(type, hote.modele()))
      ? (await hp.confirmer(T('L’exercice contient déjà du contenu. Le remplacer par le résultat de l’IA ?'), { defautOui: false })) === true
      : false;
    const r = await hp.iaInserer(type, hote.modele(), texte, remplacer);
    hote.definirModele(r.m);
    retenir(d);
    try {
      hote.avantSauvegarde?.();
    } catch {
      // the page's pending edits are not the reply's
    }
    hote.dessiner();
    hote.marquer();
    const etat = d.doc.getElementById('etat');
    if (etat) etat.textContent = T('{0} élément(s) inséré(s){1}', r.ajoutes, r.remplace ? T(' (contenu remplacé)') : '');
    d.fermer();
  } catch (e) {
    await d.info(T('Réponse refusée : {0}', texteEchec(e)));
  }
}

// ---------------------------------------------------------------- series

// One exercise of a series, written beside the open exercise (or where the
// first save chooses); answers the file written, or null when none was.
async function exerciceDeSerie(d, r, k, n, cible) {
  const { hp, type, T } = d;
  d.appeler.textContent = T('Exercice {0} sur {1}…', k, n);
  const p = await hp.iaFabriquer(type, { ...r, serie: [k, n] });
  const texte = await reponseDuService(d, p);
  const m = await hp.modeleVide(type);
  await hp.iaInserer(type, m, texte, false);
  m.titre = titreSerie(r.theme, T(TITRE_SANS_THEME), k, n);
  if (!cible) return hp.enregistrer(type, m, null, false);
  const nom = nomDeFichier(m.titre);
  let i = 1;
  while ((await hp.existe(candidat(cible, nom, i))) === true) i++;
  return hp.enregistrer(type, m, candidat(cible, nom, i), false);
}

async function genererSerie(d, r, n) {
  const { hp, type, T } = d;
  const premier = await hp.iaFabriquer(type, { ...r, serie: [1, n] });
  const { envoyes, recus } = estimation(premier, r.nombre, n);
  const oui = await hp.confirmer(T('Fabriquer {0} exercices ? Cela fait {0} appels à l’IA : environ {1} « tokens » envoyés et {2} reçus au total (estimation). Si votre service est payant, c’est facturé sur votre compte. Chaque exercice sera enregistré dans un fichier à part.', n, envoyes, recus), { defautOui: false });
  if (oui !== true) return;
  const ouvert = d.hote.chemin();
  let cible = ouvert ? cibleSerie(ouvert) : null;
  let enregistres = 0;
  d.reponse.value = '';
  occupe(d, true);
  try {
    for (let k = 1; k <= n; k++) {
      const ecrit = await exerciceDeSerie(d, r, k, n, cible);
      if (!cible && ecrit) cible = cibleSerie(ecrit);
      if (!ecrit) break;
      enregistres++;
    }
  } catch (e) {
    await d.info(T('La série s’est arrêtée à l’exercice {0} : {1}', enregistres + 1, texteEchec(e)));
  } finally {
    occupe(d, false);
  }
  if (enregistres > 0) {
    retenir(d);
    await d.info(T('{0} exercice(s) enregistré(s) dans {1}. L’exercice ouvert n’a pas été modifié.', enregistres, cible.dossier));
  }
}

// ---------------------------------------------------------------- opening

async function ouvrir(d) {
  const { iaCfg } = d;
  try {
    const lu = await d.hp.iaLire();
    for (const k of Object.keys(iaCfg)) if (lu && Object.hasOwn(lu, k)) iaCfg[k] = lu[k];
    if (!Array.isArray(iaCfg.historique)) iaCfg.historique = [];
    if (['trousseau', 'trousseau-injoignable', 'fichier'].includes(lu?.cleStockage)) d.stockageCle = lu.cleStockage;
  } catch {
    // the settings held so far serve
  }
  d.mode.value = modeAffiche(iaCfg.mode);
  d.modele.value = iaCfg.modele ?? '';
  d.cle.value = iaCfg.cle ?? '';
  d.endpoint.value = iaCfg.endpoint ?? '';
  majMode(d);
  d.bloc.hidden = true;
  d.reglages.setAttribute('aria-expanded', 'false');
  majHistorique(d);
  occupe(d, false);
  d.prompt.value = '';
  d.reponse.value = '';
  d.promptModifie = false;
  d.montrer();
}

// ---------------------------------------------------------------- events

function brancher(d) {
  d.bouton.addEventListener('click', () => { ouvrir(d); });
  d.fermerX.addEventListener('click', d.fermer);
  d.fabriquer.addEventListener('click', () => construirePrompt(d));
  d.appeler.addEventListener('click', () => appelerService(d));
  d.inserer.addEventListener('click', () => insererReponse(d));
  d.prompt.addEventListener('input', () => { d.promptModifie = d.prompt.value.trim() !== ''; });
  d.reglages.addEventListener('click', () => {
    d.bloc.hidden = !d.bloc.hidden;
    d.reglages.setAttribute('aria-expanded', String(!d.bloc.hidden));
    if (!d.bloc.hidden) {
      d.bloc.scrollIntoView?.({ block: 'nearest' });
      d.mode.focus();
      verifierOllama(d);
    }
  });
  d.mode.addEventListener('change', () => {
    sauver(d, 'mode');
    verifierOllama(d);
  });
  d.modele.addEventListener('change', () => sauver(d, 'modele'));
  d.cle.addEventListener('change', () => sauver(d, 'cle'));
  d.endpoint.addEventListener('change', () => sauver(d, 'endpoint'));
  d.histo.addEventListener('change', () => {
    const h = d.iaCfg.historique[Number(d.histo.value)];
    if (d.histo.value === '' || !h) return;
    d.niveau.value = d.niveaux.includes(h.niveau) ? h.niveau : '4e';
    d.nombre.value = String(h.nombre ?? 10);
    d.theme.value = h.theme ?? '';
  });
}

/**
 * Sets up the button and the dialog in an editor page. `hote`: { document,
 * type, T, hp, ia (the engine's AI module: PROMPTS, NIVEAUX), langue
 * (function answering the interface language), modele (function answering
 * the model), definirModele (the model returned by an insertion), chemin
 * (function answering the exercise's path or null), avantSauvegarde,
 * dessiner, marquer, icone and traduirePage (the page's, optional),
 * maintenant (function answering the date; optional) }. Answers
 * { ouvrir, fermer, ouvert, inserer } or null when the page gets no AI
 * button (no tool bar, no Configure button, no bridge, or a tool without
 * prompt).
 */
export function installerRemplissageIa(hote) {
  const { document: doc, type, T, hp, ia } = hote;
  const barre = doc.querySelector('.barre');
  const config = doc.getElementById('t-config');
  const prompts = ia?.PROMPTS;
  if (!barre || !config || !hp || !prompts || !Object.hasOwn(prompts, type)) return null;

  const el = fabrique(doc);
  if (!doc.getElementById('style-ia')) doc.head.append(el('style', { id: 'style-ia' }, [STYLE]));
  // the dialog's record: the page, its controls (balisage), the settings held, the open dialog
  const d = {
    doc, type, T, hp, hote, el,
    niveaux: ia.NIVEAUX,
    maintenant: hote.maintenant ?? (() => new Date()),
    info: (texte) => Promise.resolve(hp.info(texte)).catch(() => {}),
    iaCfg: { mode: 'coller', endpoint: '', modele: '', cle: '', historique: [] },
    stockageCle: 'fichier',
    promptModifie: false,
  };
  balisage(d, barre, config);
  const { ouvrir: montrer, fermer, ouvert } = modale(doc, d.voile, () => d.theme);
  Object.assign(d, { montrer, fermer });
  brancher(d);
  return {
    ouvrir: () => ouvrir(d), fermer, ouvert, inserer: () => insererReponse(d),
  };
}
