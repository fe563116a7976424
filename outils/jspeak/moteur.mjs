// QSpeak: words or sentences the student repeats aloud; our own JSON file (.jsk).
import { modeleGlobalDefaut, lireJsonEncadre, ecrireJsonEncadre } from '../../moteur/types/socle.mjs';
import {
  estObjet, poser, poserSelonGenre, texteDe, enteteModele, sectionJson, mediasLus,
} from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import { fsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { adresseSure, echapperAttribut, jsonScript } from '../../moteur/gabarits.mjs';
import { langueDesTextes, texteAjoute } from '../../moteur/langues.mjs';
import { PAROLE_INDISPONIBLE } from '../../oral/textes.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jspeak');
export const MARQUEUR = '<!-- variante: jsk -->';
export const REFUS = "Ce fichier n'est pas un exercice QSpeak (.jsk).";

// The settings' defaults and the engine's folder live on their own, so that the editor takes them without the file code.
import { reglagesVides, baseOrale, ecouteSeule } from './reglages.mjs';

export { reglagesVides, baseOrale };

export function modeleVide() {
  return {
    ...enteteModele(),
    items: [],
    jsk: reglagesVides(),
    g: modeleGlobalDefaut(),
  };
}

export function lire(octets) {
  const fichier = lireJsonEncadre(octets, MARQUEUR, REFUS);
  const modele = poserSelonGenre(modeleVide(), fichier);
  modele.jsk = sectionJson(poser(reglagesVides(), fichier.jsk));
  modele.g = sectionJson(modele.g);
  // Not stored by our writer, but kept in memory when a file carries it: page
  // creation sends it to the media copy.
  if (Object.hasOwn(modele, 'medias')) modele.medias = mediasLus(modele.medias);
  const items = Array.isArray(fichier.items) ? fichier.items : [];
  modele.items = items.map((it) => texteDe(estObjet(it) && Object.hasOwn(it, 'texte') ? it.texte : it));
  return modele;
}

export function ecrire(modele) {
  const { titre, createur, minuteur, lecture, items, jsk, g } = modele;
  return ecrireJsonEncadre(MARQUEUR, {
    titre, createur, minuteur, lecture, items, jsk: sectionJson(jsk), g: sectionJson(g),
  });
}

// ---- The student page: a small shell around the speaking scripts ----

export const NIVEAUX = Object.freeze(['stricte', 'normale', 'souple']);
export const SCRIPTS = Object.freeze(['oral.js', 'exercice.js']);

// A number setting: the leading whole number of its text, the default when
// there is none, else clamped to its range.
export function nombreBorne(texte, defaut, min, max) {
  const m = /^\s*([+-]?\d+)/.exec(String(texte ?? ''));
  if (!m) return defaut;
  return Math.min(max, Math.max(min, parseInt(m[1], 10)));
}

// The exercise as the page carries it. `reconnaissance`: whether the
// program that makes the page carries the speech recogniser; without it, a
// page whose engine is the copy beside it is listening practice only
// (`ecouteSeule`). The page's sentence for that case comes in the language
// of its student texts (the language of its global settings) when that is
// not English.
export function exerciceOral(modele, { reconnaissance = true } = {}) {
  const jsk = { ...reglagesVides(), ...(estObjet(modele.jsk) ? modele.jsk : {}) };
  const g = estObjet(modele.g) ? modele.g : null;
  const url = g ? adresseSure(g['formmail-url']) : '';
  const langue = langueDesTextes(g ?? {});
  // (and what screen readers say of its Listen button and card counter, and
  // its sentence for a browser with no voice)
  const propres = langue && langue !== 'en' && Object.hasOwn(PAROLE_INDISPONIBLE, langue)
    ? {
      langue,
      textes: {
        indisponible: PAROLE_INDISPONIBLE[langue],
        ecouter: texteAjoute(modele, 'global', 'jspeak-listen'),
        rang: texteAjoute(modele, 'global', 'jspeak-card'),
        voix: texteAjoute(modele, 'global', 'jspeak-no-voice'),
      },
    } : {};
  return {
    titre: String(modele.titre ?? ''),
    consignes: String(jsk.instructions ?? ''),
    items: (Array.isArray(modele.items) ? modele.items : []).map((t) => String(t ?? '').trim()).filter((t) => t !== ''),
    options: {
      niveau: NIVEAUX.includes(jsk.niveau) ? jsk.niveau : 'normale',
      essais: nombreBorne(jsk.essais, 3, 1, 10),
      seuil: nombreBorne(jsk.seuil, 85, 10, 100) / 100,
      texteVisible: jsk.texte === 'cache' ? false : (jsk.texte === 'apres' ? 'apres' : true),
      echecsAvantTexte: nombreBorne(jsk.echecs, 2, 1, 9),
      revelation: jsk.revelation === 'indice' ? 'indice' : 'auto',
    },
    envoi: String(jsk.envoi) === '1' && url !== '' ? { url, email: String(g.email ?? '') } : null,
    ...(ecouteSeule(modele, reconnaissance) ? { ecouteSeule: true } : {}),
    ...propres,
  };
}


function scriptOral(nom, dossier) {
  const chemin = `${dossier}/${nom}`;
  if (!fsVirtuel.existsSync(chemin)) throw new Error(`Script QSpeak introuvable : ${nom}`);
  return String(fsVirtuel.readFileSync(chemin, 'utf8')).replace(/<\/(script)/gi, '<\\/$1');
}

// `options`: what the program offers the page ({reconnaissance}, see exerciceOral).
export function genererHtm(modele, dossier = DOSSIER_TEMPLATES, options = {}) {
  const [oral, exercice] = SCRIPTS.map((nom) => scriptOral(nom, dossier));
  return [
    '<!DOCTYPE html>',
    '<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${echapperAttribut(String(modele.titre ?? '') || 'QSpeak')}</title>`,
    "<!-- Made with QSpeak (Quillamberton) : l'élève répète des mots ou des phrases ; reconnaissance de la voix sur l'appareil, sans envoi du son -->",
    '</head><body>',
    '<div id="oral-app"></div>',
    `<script>window.EXERCICE_ORAL = ${jsonScript(exerciceOral(modele, options))}; window.ORAL_BASE = ${jsonScript(baseOrale(modele))};</script>`,
    `<script>\n${oral}\n</script>`,
    `<script>\n${exercice}\n</script>`,
    '</body></html>',
    '',
  ].join('\n');
}
