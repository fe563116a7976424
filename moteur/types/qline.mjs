// QLine: a timeline of dated events; our own JSON file (.jtl).
import { modeleGlobalDefaut, lireJsonEncadre, ecrireJsonEncadre } from './socle.mjs';
import {
  estObjet, poserSelonGenre, enTexte, enteteModele, sectionJson, mediasLus, genererIndisponible,
} from './outils.mjs';
import { dossierModeles } from '../catalogue.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jtl');
export const MARQUEUR = '<!-- variante: jtl -->';
export const REFUS = "Ce fichier n'est pas une frise chronologique (.jtl).";

export function sectionVide() {
  return {
    'exercise-subtitle': '',
    instructions: 'Read the timeline. Put each card in front of its date.',
    'guess-correct': 'Correct!',
    'guess-incorrect': 'Some cards are not in front of the right date yet.',
    'finish-warning': 'Some cards are not placed: they will count 0. Click again to finish.',
    'include-finish': '1',
    'send-email': '0',
    'next-ex-url': '',
  };
}

const sonVide = () => ({ actif: false, fichier: '', ecoutes: '0' });

export function modeleVide() {
  return {
    ...enteteModele(),
    format: 'decouverte',
    son: sonVide(),
    evenements: [],
    medias: [],
    jtl: sectionVide(),
    g: modeleGlobalDefaut(),
  };
}

const fichierOuNull = (v) => (typeof v === 'string' ? v : null);

export function lire(octets) {
  const fichier = lireJsonEncadre(octets, MARQUEUR, REFUS);
  const modele = poserSelonGenre(modeleVide(), fichier);
  const evenements = Array.isArray(fichier.evenements) ? fichier.evenements : [];
  modele.evenements = evenements.map((e, i) => {
    const ev = estObjet(e) ? e : {};
    return {
      date: enTexte(ev.date), label: enTexte(ev.label),
      image: fichierOuNull(ev.image), son: fichierOuNull(ev.son), ordre: i,
    };
  });
  modele.medias = mediasLus(modele.medias);
  modele.jtl = estObjet(fichier.jtl) && Object.hasOwn(fichier.jtl, 'exercise-subtitle')
    ? sectionJson(modele.jtl) : sectionVide();
  modele.g = sectionJson(modele.g);
  return modele;
}

export function ecrire(modele) {
  const objet = {
    titre: modele.titre,
    createur: modele.createur,
    minuteur: modele.minuteur,
    lecture: modele.lecture,
    format: modele.format,
    son: modele.son ?? sonVide(),
    evenements: (modele.evenements ?? []).map((e, i) => ({
      date: e?.date ?? '', label: e?.label ?? '', image: e?.image ?? null, son: e?.son ?? null, ordre: i,
    })),
    medias: modele.medias ?? [],
    jtl: sectionJson(modele.jtl),
    g: sectionJson(modele.g),
  };
  return ecrireJsonEncadre(MARQUEUR, objet);
}

export const genererHtm = genererIndisponible;
