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
  const maintenant = hote.maintenant ?? (() => new Date());
  const info = (texte) => Promise.resolve(hp.info(texte)).catch(() => {});

  // ---------------------------------------------------------------- markup

  if (!doc.getElementById('style-ia')) doc.head.append(el('style', { id: 'style-ia' }, [STYLE]));
  const champ = (libelle, controle, large = false) => el('label', large ? { class: 'large' } : {}, [libelle, controle]);
  const niveaux = ia.NIVEAUX;
  const niveau = el('select', { id: 'ia-niveau' }, niveaux.map((n) => el('option', { value: n }, [T(n)])));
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
        bloc,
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

  const { ouvrir: montrer, fermer, ouvert } = modale(doc, voile, () => theme);

  // ---------------------------------------------------------------- settings

  let iaCfg = { mode: 'coller', endpoint: '', modele: '', cle: '', historique: [] };
  let stockageCle = 'fichier';
  let promptModifie = false;

  function majMode() {
    const c = champsDuMode(mode.value);
    champEndpoint.hidden = !c.adresse;
    champCle.hidden = !c.cle;
    cleAide.hidden = !c.cle;
    cleAide.textContent = aideCle(T, mode.value, c.site);
    modele.placeholder = c.placeholder;
    libelleCle.textContent = stockageCle !== 'fichier'
      ? T('Votre clé API personnelle (gardée dans le trousseau de votre session, sur cet ordinateur)')
      : T('Votre clé API personnelle (stockée seulement sur cet ordinateur, dans ia.json, lisible par vous seul)');
    cleEtat.hidden = !c.cle || stockageCle !== 'trousseau-injoignable';
    appeler.hidden = !c.appel;
    champSerie.hidden = appeler.hidden;
    if (mode.value !== 'ollama') ollamaAide.hidden = true;
  }

  // What ia.json holds now, as the native side answers it after a change:
  // the history of every window; where the key is kept.
  function prendre(lu) {
    if (Array.isArray(lu?.historique)) {
      iaCfg.historique = lu.historique;
      majHistorique();
    }
    if (typeof lu?.cleStockage === 'string' && lu.cleStockage !== stockageCle) {
      stockageCle = lu.cleStockage;
      majMode();
    }
  }

  // Only what this window changed goes to ia.json, read afresh there: a
  // setting or an entry another window wrote meanwhile stays. (The write
  // is not awaited: a call that follows reads the file itself.)
  function modifier(modif) {
    Promise.resolve(hp.iaModifier(modif)).then(prendre, () => {});
  }

  // The committed change of one setting.
  function sauver(champ) {
    const valeurs = { mode: mode.value, modele: modele.value, cle: cle.value, endpoint: endpoint.value.trim() };
    iaCfg[champ] = valeurs[champ];
    // a key typed here is read from here on
    if (champ === 'cle' && stockageCle === 'trousseau-injoignable' && cle.value !== '') stockageCle = 'fichier';
    majMode();
    modifier({ [champ]: valeurs[champ] });
  }

  async function verifierOllama() {
    if (mode.value !== 'ollama') {
      ollamaAide.hidden = true;
      return;
    }
    ollamaAide.hidden = false;
    ollamaAide.textContent = T('Recherche d’Ollama…');
    const r = await hp.iaOllama();
    suggestions.replaceChildren();
    if (!r?.ok) {
      ollamaAide.textContent = T('Ollama ne répond pas. Installez-le depuis {0} (gratuit), lancez-le, puis installez un modèle en tapant « ollama pull llama3.1 » dans un terminal. Ensuite, rouvrez ces réglages.', SITE_OLLAMA);
      return;
    }
    const noms = Array.isArray(r.modeles) ? r.modeles.map(String) : [];
    if (noms.length === 0) {
      ollamaAide.textContent = T('Ollama est lancé, mais aucun modèle n’est installé. Tapez « ollama pull llama3.1 » dans un terminal (téléchargement de quelques Go).');
      return;
    }
    suggestions.append(...noms.map((n) => el('option', { value: n })));
    if (modele.value === '') {
      modele.value = noms[0];
      sauver('modele');
    }
    ollamaAide.textContent = T('Ollama est prêt. Modèles installés : {0}', noms.join(', '));
  }

  function majHistorique() {
    histo.replaceChildren(el('option', { value: '' }, [T('— aucune —')]),
      ...iaCfg.historique.map((h, i) => el('option', { value: String(i) }, [ligneHistorique(h)])));
    histo.value = '';
  }

  // ---------------------------------------------------------------- request

  const demande = () => lireDemande({
    type, niveau: niveau.value, theme: theme.value, texte: source.value, nombre: nombre.value,
    langue: hote.langue?.() || 'fr', maintenant: maintenant(),
  });

  // A request needs a theme or a source text.
  function demandeComplete() {
    const d = demande();
    if (!d.theme && !d.texte) {
      theme.focus();
      return null;
    }
    return d;
  }

  function retenir() {
    const d = demande();
    iaCfg.historique = historiqueAvec(iaCfg.historique, d);
    majHistorique();
    modifier({ demande: entreeHistorique(d) });
  }

  // A refused copy leaves the text selected, to copy by hand.
  async function copier(texte) {
    prompt.focus();
    prompt.select();
    try {
      await doc.defaultView.navigator.clipboard.writeText(texte);
    } catch {
      try {
        doc.execCommand('copy');
      } catch {
        // (selected)
      }
    }
  }

  async function construirePrompt() {
    const d = demandeComplete();
    if (!d) return;
    try {
      const p = await hp.iaFabriquer(type, d);
      prompt.value = p.systeme + SEP_PROMPT + p.utilisateur;
      promptModifie = false;
      await copier(prompt.value);
    } catch (e) {
      await info(T('Impossible de fabriquer le prompt : {0}', texteEchec(e)));
    }
  }

  // While a call runs, nothing may be inserted.
  function occupe(oui, texte = T(LIBELLE_APPEL)) {
    appeler.disabled = oui;
    appeler.textContent = texte;
    inserer.disabled = oui;
  }

  // The service's reply; an empty one is said, not shown as nothing.
  async function reponseDuService(p) {
    const texte = await hp.iaAppeler(p.systeme, p.utilisateur);
    if (String(texte ?? '').trim() === '') throw new Error(T(REPONSE_VIDE));
    return texte;
  }

  async function appelerService() {
    const d = demandeComplete();
    if (!d) return;
    const n = lireSerie(serie.value);
    if (n > 1) {
      if (promptModifie) {
        await info(T('Pour une série, chaque exercice a son propre prompt : votre prompt modifié ne peut pas être utilisé. Mettez « Nombre d’exercices » à 1, ou videz le champ Prompt et précisez vos exigences dans « Thème / consigne ».'));
        return;
      }
      await genererSerie(d, n);
      return;
    }
    // the previous reply goes: the one to insert is this call's
    reponse.value = '';
    occupe(true, T('Appel en cours…'));
    let recue = false;
    try {
      let p = await hp.iaFabriquer(type, d);
      if (promptModifie) p = promptsEdites(prompt.value, p);
      reponse.value = await reponseDuService(p);
      recue = true;
    } catch (e) {
      await info(T('L’appel a échoué : {0}', texteEchec(e)));
    } finally {
      occupe(false);
    }
    if (recue) inserer.focus();
  }

  async function insererReponse() {
    const texte = reponse.value.trim();
    if (!texte) {
      reponse.focus();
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
      retenir();
      try {
        hote.avantSauvegarde?.();
      } catch {
        // the page's pending edits are not the reply's
      }
      hote.dessiner();
      hote.marquer();
      const etat = doc.getElementById('etat');
      if (etat) etat.textContent = T('{0} élément(s) inséré(s){1}', r.ajoutes, r.remplace ? T(' (contenu remplacé)') : '');
      fermer();
    } catch (e) {
      await info(T('Réponse refusée : {0}', texteEchec(e)));
    }
  }

  // ---------------------------------------------------------------- series

  async function genererSerie(d, n) {
    const premier = await hp.iaFabriquer(type, { ...d, serie: [1, n] });
    const { envoyes, recus } = estimation(premier, d.nombre, n);
    const oui = await hp.confirmer(T('Fabriquer {0} exercices ? Cela fait {0} appels à l’IA : environ {1} « tokens » envoyés et {2} reçus au total (estimation). Si votre service est payant, c’est facturé sur votre compte. Chaque exercice sera enregistré dans un fichier à part.', n, envoyes, recus), { defautOui: false });
    if (oui !== true) return;
    const ouvert = hote.chemin();
    let cible = ouvert ? cibleSerie(ouvert) : null;
    let enregistres = 0;
    reponse.value = '';
    occupe(true);
    try {
      for (let k = 1; k <= n; k++) {
        appeler.textContent = T('Exercice {0} sur {1}…', k, n);
        const p = await hp.iaFabriquer(type, { ...d, serie: [k, n] });
        const texte = await reponseDuService(p);
        const m = await hp.modeleVide(type);
        await hp.iaInserer(type, m, texte, false);
        m.titre = titreSerie(d.theme, T(TITRE_SANS_THEME), k, n);
        let ecrit;
        if (!cible) {
          ecrit = await hp.enregistrer(type, m, null, false);
          if (ecrit) cible = cibleSerie(ecrit);
        } else {
          const nom = nomDeFichier(m.titre);
          let i = 1;
          while ((await hp.existe(candidat(cible, nom, i))) === true) i++;
          ecrit = await hp.enregistrer(type, m, candidat(cible, nom, i), false);
        }
        if (!ecrit) break;
        enregistres++;
      }
    } catch (e) {
      await info(T('La série s’est arrêtée à l’exercice {0} : {1}', enregistres + 1, texteEchec(e)));
    } finally {
      occupe(false);
    }
    if (enregistres > 0) {
      retenir();
      await info(T('{0} exercice(s) enregistré(s) dans {1}. L’exercice ouvert n’a pas été modifié.', enregistres, cible.dossier));
    }
  }

  // ---------------------------------------------------------------- opening

  async function ouvrir() {
    try {
      const lu = await hp.iaLire();
      for (const k of Object.keys(iaCfg)) if (lu && Object.hasOwn(lu, k)) iaCfg[k] = lu[k];
      if (!Array.isArray(iaCfg.historique)) iaCfg.historique = [];
      if (['trousseau', 'trousseau-injoignable', 'fichier'].includes(lu?.cleStockage)) stockageCle = lu.cleStockage;
    } catch {
      // the settings held so far serve
    }
    mode.value = modeAffiche(iaCfg.mode);
    modele.value = iaCfg.modele ?? '';
    cle.value = iaCfg.cle ?? '';
    endpoint.value = iaCfg.endpoint ?? '';
    majMode();
    bloc.hidden = true;
    reglages.setAttribute('aria-expanded', 'false');
    majHistorique();
    occupe(false);
    prompt.value = '';
    reponse.value = '';
    promptModifie = false;
    montrer();
  }

  // ---------------------------------------------------------------- events

  bouton.addEventListener('click', () => { ouvrir(); });
  fermerX.addEventListener('click', fermer);
  fabriquer.addEventListener('click', construirePrompt);
  appeler.addEventListener('click', appelerService);
  inserer.addEventListener('click', insererReponse);
  prompt.addEventListener('input', () => { promptModifie = prompt.value.trim() !== ''; });
  reglages.addEventListener('click', () => {
    bloc.hidden = !bloc.hidden;
    reglages.setAttribute('aria-expanded', String(!bloc.hidden));
    if (!bloc.hidden) {
      bloc.scrollIntoView?.({ block: 'nearest' });
      mode.focus();
      verifierOllama();
    }
  });
  mode.addEventListener('change', () => {
    sauver('mode');
    verifierOllama();
  });
  modele.addEventListener('change', () => sauver('modele'));
  cle.addEventListener('change', () => sauver('cle'));
  endpoint.addEventListener('change', () => sauver('endpoint'));
  histo.addEventListener('change', () => {
    const h = iaCfg.historique[Number(histo.value)];
    if (histo.value === '' || !h) return;
    niveau.value = niveaux.includes(h.niveau) ? h.niveau : '4e';
    nombre.value = String(h.nombre ?? 10);
    theme.value = h.theme ?? '';
  });

  return { ouvrir, fermer, ouvert, inserer: insererReponse };
}
