// The unit window's rules, as far as they are pure: the exercise list
// edited (add, move, remove, kept in step with its information), the
// badges and file cells of the list, the settings that depend on each
// other, the student messages of a chosen language, the window's title
// and status, and the messages of open, save, create and package. No DOM,
// no native call: they run under node as well as in the page. `T` is the
// interface translation.
import { CATALOGUE } from '../../../moteur/catalogue.mjs';

// The student message rows, in their order: key, and its label in the
// interface language (a function of T, so that each label is written as a
// text the dictionaries are checked for).
export const MESSAGES = Object.freeze([
  ['retour', (T) => T('Retour au sommaire')],
  ['nonTermine', (T) => T('Exercice pas terminé')],
  ['dejaFait', (T) => T('Exercice déjà fait')],
  ['dejaCommence', (T) => T('Exercice déjà commencé (un seul essai)')],
  ['unSeulEssai', (T) => T('Avertissement « un seul essai »')],
  ['code', (T) => T('Libellé du code enseignant')],
  ['raz', (T) => T('Bouton d’effacement (enseignant)')],
  ['envoyer', (T) => T('Bouton « envoyer mes résultats »')],
  ['envoye', (T) => T('Résultats envoyés')],
  ['nonEnvoye', (T) => T('Résultats non envoyés')],
  ['nomSVP', (T) => T('Question du nom de l’élève')],
].map((m) => Object.freeze(m)));

// The colours of the two badges that name no tool, and of a missing file.
export const COULEUR_ERREUR = '#a3231a';
export const COULEUR_NEUTRE = '#7a7a7a';

// The reasons of the list's errors, as the row says them.
const ERREURS = Object.freeze({
  introuvable: (T) => T('introuvable'),
  type: (T) => T('type d’exercice non reconnu'),
  illisible: (T) => T('illisible'),
});

/** The bare file name of a path ("/" and "\" both separate). */
export function nomNu(chemin) {
  const s = String(chemin ?? '');
  return s.slice(Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\')) + 1);
}

// ------------------------------------------------------------ the list

/**
 * Appends the chosen paths that the unit does not hold yet (letter case
 * ignored), each with an empty title; answers how many were added. The
 * information list is left as it is: the window refreshes it.
 */
export function ajouterExercices(unite, chemins) {
  const deja = new Set(unite.exercices.map((e) => String(e.fichier).toLowerCase()));
  let ajoutes = 0;
  for (const c of chemins) {
    const cle = String(c?.fichier ?? c).toLowerCase();
    if (deja.has(cle)) continue;
    deja.add(cle);
    unite.exercices.push({ fichier: String(c?.fichier ?? c), titre: '' });
    ajoutes += 1;
  }
  return ajoutes;
}

/** Swaps entry i and its neighbour (sens -1: up, +1: down), information included; false when there is none. */
export function deplacer(unite, infos, i, sens) {
  const j = i + sens;
  const liste = unite.exercices;
  if (i < 0 || j < 0 || i >= liste.length || j >= liste.length) return false;
  [liste[i], liste[j]] = [liste[j], liste[i]];
  // the information may be shorter while it is being read: swap what is known
  if (i < infos.length || j < infos.length) [infos[i], infos[j]] = [infos[j], infos[i]];
  return true;
}

/** Removes entry i and its information. */
export function retirer(unite, infos, i) {
  if (i < 0 || i >= unite.exercices.length) return false;
  unite.exercices.splice(i, 1);
  if (i < infos.length) infos.splice(i, 1);
  return true;
}

/**
 * The badge of one entry's type: { texte, couleur, titre } — "…" while
 * nothing is known, "!" with the error's code, else the tool's name on the
 * tool's colour.
 */
export function badge(info) {
  if (!info) return { texte: '…', couleur: COULEUR_NEUTRE, titre: '' };
  if (info.erreur) return { texte: '!', couleur: COULEUR_ERREUR, titre: String(info.erreur) };
  const t = CATALOGUE.types.find((e) => e.cle === info.type);
  if (!t) return { texte: String(info.type ?? ''), couleur: COULEUR_NEUTRE, titre: '' };
  return { texte: t.nom, couleur: couleurBadge(t.couleur), titre: '' };
}

/**
 * The tool's colour made dark enough for white bold text (a contrast of
 * 4.5 to 1 at least): its channels scaled down together, so the hue stays.
 */
export function couleurBadge(hex) {
  const rgb = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const lum = (c) => {
    const l = c.map((v) => {
      const s = v / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  };
  let f = 1;
  let c = rgb;
  while (1.05 / (lum(c) + 0.05) < 4.5 && f > 0) {
    f -= 0.02;
    c = rgb.map((v) => Math.round(v * f));
  }
  return `#${c.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
}

/**
 * The file cell of an entry: { nom, titre, manquant, suite } — the bare
 * name, the whole path as tooltip, whether the file is missing, and the
 * error said after it (" — introuvable"...), translated.
 */
export function celluleFichier(entree, info, T) {
  const erreur = info?.erreur && Object.hasOwn(ERREURS, info.erreur) ? ERREURS[info.erreur](T) : '';
  return {
    nom: nomNu(entree.fichier),
    titre: String(entree.fichier),
    manquant: !!info && info.existe === false,
    suite: erreur ? ` — ${erreur}` : '',
  };
}

/** The entries known to be missing. */
export function manquants(unite, infos) {
  return unite.exercices.filter((_, i) => infos[i] && infos[i].existe === false);
}

// ------------------------------------------------------------ settings

/** The tracking value as the list shows it (a stored true is "notes"). */
export function suiviAffiche(options) {
  const s = options?.suivi;
  if (s === true) return 'notes';
  return typeof s === 'string' ? s : '';
}

/** Which settings controls are enabled, by control id. */
export function etatsReglages(options) {
  const sommaire = !!options.sommaire;
  const suivi = suiviAffiche(options);
  return {
    'o-sommaire-nom': sommaire,
    'o-sommaire': true,
    'o-suivant': true,
    'o-memes': true,
    'o-suivi': sommaire,
    'o-essais': sommaire && suivi === 'notes',
    'o-code': sommaire && suivi !== '',
    'o-commencer': sommaire,
    'o-envoi': sommaire && suivi !== '',
    'o-url': sommaire && !!options.envoiNotes && suivi !== '',
  };
}

// The teacher code's advised length: the index page holds its hash, from
// which a shorter code is found by trying them all in under a second.
export const CODE_CONSEILLE = 10;

/** Whether the teacher code, once trimmed, is given but shorter than advised (in characters). */
export function codeCourt(code) {
  const t = String(code ?? '').trim();
  return t !== '' && [...t].length < CODE_CONSEILLE;
}

/** The note under the tracking list: where the progress goes, the e-mail box included. */
export function noteSuivi(options, T) {
  return etatsReglages(options)['o-url']
    ? T('Gardé dans le navigateur de l\'élève ; son bilan est aussi envoyé au script d\'envoi ci-dessous.')
    : T('Gardé dans le navigateur de l\'élève : rien n\'est envoyé.');
}

/**
 * The results address as its field shows it: empty while it is the shipped
 * settings' example `exemple` (the field's placeholder then shows the kind
 * of address to give), so that what the teacher types is never added to
 * the example.
 */
export function adresseAffichee(adresse, exemple) {
  const a = String(adresse ?? '');
  return exemple && a.trim() === exemple.trim() ? '' : a;
}

/** A tracking value chosen: no tracking sends nothing; only "notes" keeps one attempt. */
export function choisirSuivi(options, valeur) {
  options.suivi = valeur;
  if (valeur === '') options.envoiNotes = false;
  if (valeur !== 'notes') options.essais = 'illimites';
}

/**
 * The student messages of a language chosen in the list (`entree`: its
 * record { nom, commencer, textes }): its ten texts, its start caption when
 * it has one, and its code. False for no language (nothing changes).
 */
export function appliquerLangue(options, code, entree) {
  if (!code || !entree) return false;
  options.textes = { ...entree.textes };
  if (entree.commencer) options.commencer = entree.commencer;
  options.langue = code;
  return true;
}

// ------------------------------------------------------------ title and status

/** The window's title: the builder's name, then the file name and " *" when modified. */
export function titreFenetre(nom, chemin, modifie) {
  const fichier = chemin ? ` - ${nomNu(chemin)}` : '';
  return `${nom}${fichier}${modifie ? ' *' : ''}`;
}

/** The status text: the number of exercises, then the number of missing files. */
export function ligneEtat(unite, infos, T) {
  const n = manquants(unite, infos).length;
  const base = T('{0} exercice(s)', unite.exercices.length);
  return n ? `${base} — ${T('{0} introuvable(s)', n)}` : base;
}

// ------------------------------------------------------------ messages
// A message of the zone: { genre: 'avert' | 'bien', titre, liste }.

/** What an opened unit tells: missing exercises (avert), else notes (bien), else nothing. */
export function messageOuverture(r, T) {
  const notes = [];
  if (r.deplaces?.length) notes.push(T('{0} exercice(s) retrouvé(s) à côté du fichier ouvert.', r.deplaces.length));
  const liste = [
    ...(r.introuvables ?? []).map(nomNu),
    ...(r.avertissements ?? []).map((a) => ligneAvertissement(a, T)),
  ];
  if (r.introuvables?.length) {
    return {
      genre: 'avert',
      titre: T('{0} exercice(s) introuvable(s) : retirez-les ou remettez les fichiers à leur place.', r.introuvables.length),
      liste,
    };
  }
  if (notes.length || liste.length) return { genre: 'bien', titre: notes.join(' '), liste };
  return null;
}

/** A refused entry as the lists say it: its bare name and why. */
export function ligneRefus(a, T) {
  return `${nomNu(a.fichier)} — ${a.raison === 'autre-disque' ? T('sur un autre disque') : T('hors du dossier de l’unité')}`;
}

/** The save refused for exercises outside the unit's folder. */
export function messageRefusEnregistrement(refuses, T) {
  return {
    genre: 'avert',
    titre: T('Enregistrement refusé : copiez ces exercices dans le dossier de l’unité, puis ajoutez-les de nouveau.'),
    liste: refuses.map((a) => ligneRefus(a, T)),
  };
}

/** What stops creating or packing: an empty unit, or files known to be missing; null when nothing does. */
export function problemeAvantCreation(unite, infos, T) {
  if (!unite.exercices.length) return T('L’unité est vide : ajoutez au moins un exercice.');
  const absents = manquants(unite, infos);
  if (absents.length) {
    return T('Exercice(s) introuvable(s) : {0}. Retirez-les ou remettez les fichiers à leur place.', absents.map((e) => nomNu(e.fichier)).join(', '));
  }
  return null;
}

const REFUS = ['hors-dossier', 'autre-disque'];

/**
 * The simulation's exercises left outside the unit's folder, as a message
 * (nothing is then created at all); null when there are none.
 */
export function messageHorsDossier(avertissements, T) {
  const refuses = (avertissements ?? []).filter((a) => REFUS.includes(a.raison));
  if (!refuses.length) return null;
  return {
    genre: 'avert',
    titre: T('Rien n’a été créé : ces exercices sont hors du dossier de l’unité. Copiez-les dans ce dossier, puis ajoutez-les de nouveau.'),
    liste: refuses.map((a) => ligneRefus(a, T)),
  };
}

// What each warning of a run says after the file it names.
const RAISONS = Object.freeze({
  ...ERREURS,
  'hors-dossier': (T) => T('hors du dossier de l’unité'),
  'autre-disque': (T) => T('sur un autre disque'),
  'adresse-envoi': (T) => T('adresse du script d’envoi vide ou d’exemple : les résultats ne seront reçus par personne'),
  'media-hors-dossier': (T) => T('image ou son hors du dossier de l’unité, non copié'),
  'media-existant': (T) => T('image ou son déjà présent, laissé tel quel'),
});

/**
 * One warning of a run as its list says it: its message, else its file's
 * name and its reason; a medium gone from its place as page creation and a
 * single exercise's package say it ("son.mp3 : fichier introuvable (…)").
 */
export function ligneAvertissement(a, T) {
  if (a.message) return String(a.message);
  if (a.raison === 'media-introuvable') return `${nomNu(a.fichier ?? '')} : ${T('fichier introuvable ({0})', String(a.fichier ?? ''))}`;
  const raison = Object.hasOwn(RAISONS, a.raison) ? RAISONS[a.raison](T) : String(a.raison ?? '');
  const nom = a.fichier ? nomNu(a.fichier) : '';
  return [nom, raison].filter(Boolean).join(' — ');
}

/** The outcome of a real run of the creation. */
export function messageCreation(r, T) {
  const avert = r.avertissements ?? [];
  let titre = T('Unité créée : {0} fichier(s) écrit(s).', r.ecrits?.length ?? 0);
  if (r.ecrases?.length) titre += ` ${T('{0} page(s) remplacée(s).', r.ecrases.length)}`;
  if (r.medias) titre += ` ${T('{0} image(s) ou son(s) copié(s).', r.medias)}`;
  return { genre: avert.length ? 'avert' : 'bien', titre, liste: avert.map((a) => ligneAvertissement(a, T)) };
}

/** The outcome of a package saved. */
export function messageScorm(r, T) {
  const avert = r.avertissements ?? [];
  return {
    genre: avert.length ? 'avert' : 'bien',
    titre: T('Paquet SCORM créé : {0}', r.chemin ? nomNu(r.chemin) : r.nom),
    liste: avert.map((a) => ligneAvertissement(a, T)),
  };
}
