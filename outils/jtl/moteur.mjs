// QLine: a timeline of dated events; our own JSON file (.jtl).
import { modeleGlobalDefaut, lireJsonEncadre, ecrireJsonEncadre } from '../../moteur/types/socle.mjs';
import { SECTIONS_NEUVES } from '../../moteur/defauts.mjs';
import {
  estObjet, poserSelonGenre, enTexte, enteteModele, sectionJson, mediasLus,
} from '../../moteur/types/outils.mjs';
import { dossierModeles } from '../../moteur/catalogue.mjs';
import {
  lire as lireGabarit, lireModule, chaine, remplirScript, valeursCadre, pageCadre, vuePage, reglage, jsonScript, titreHtml,
  titreAttribut, adresseFichier, ecoute,
} from '../../moteur/gabarits.mjs';

export const DOSSIER_TEMPLATES = dossierModeles('jtl');
export const MARQUEUR = '<!-- variante: jtl -->';
export const REFUS = "Ce fichier n'est pas une frise chronologique (.jtl).";

export function sectionVide() {
  return { ...SECTIONS_NEUVES.jtl };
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

// ---- The student page ----

// A media file's address beside the page, fit for an attribute; an
// apostrophe escaped too, so that it stands as it is in a script string.
const adresse = (dossier, nom) => adresseFichier(`${dossier}/${nom}`).replace(/'/g, '%27');

// The card of an event: its picture, its label and its sound link.
export function carteEvenement(e) {
  const label = String(e.label ?? '');
  let carte = '';
  if (e.image) carte += `<img src="${adresse('images', e.image)}" alt="${titreAttribut(label) || titreAttribut(e.date)}">`;
  carte += `<span class="TlLabel">${titreHtml(label)}</span>`;
  if (e.son) carte += ` <a href="javascript:void(0);" onclick="play('${adresse('sounds', e.son)}');">&#9658;</a>`;
  return carte;
}

export function genererHtm(modele, dossier = DOSSIER_TEMPLATES) {
  // A key the file lacks takes the new timeline's text: one set of defaults.
  const section = { ...sectionVide(), ...(estObjet(modele.jtl) ? modele.jtl : {}) };
  const vue = vuePage(modele.g, section);
  const dossiers = chaine(dossier);
  const evenements = (modele.evenements ?? []).filter((e) => String(e?.date ?? '').trim() !== '' || String(e?.label ?? '').trim() !== '');
  const co = ecoute(dossiers, modele, section);
  const script = remplirScript([lireModule(dossiers, 'ordres.mjs'), lireGabarit(dossiers, 'hp7card.js_'), lireGabarit(dossiers, 'hp7ordre.js_'),
    co.script, lireGabarit(dossiers, 'tl7.js_')].join('\n'), {
    bruts: {
      '[strCartesArray]': jsonScript(evenements.map(carteEvenement)),
      '[strDatesArray]': jsonScript(evenements.map((e) => titreHtml(e.date))),
      '[strOrdresArray]': jsonScript([evenements.map((_, i) => i)]),
    },
    booleens: { MelangerAuDepart: modele.format === 'exercice' },
  });
  const cadre = valeursCadre(modele, section, vue, reglage(section, 'exercise-subtitle'), dossiers);
  return pageCadre(dossiers, cadre, {
    valeurs: {
      JSExercise: script,
      StyleSheet: lireGabarit(dossiers, 'hp7.cs_') + '\n' + lireGabarit(dossiers, 'extra.cs_'),
      ExerciseArea: lireGabarit(dossiers, 'tl7.ht_'),
      ...co.valeurs,
    },
    drapeaux: {
      // The listening document wins over the reading text.
      Reading: !!modele.lecture?.actif && !co.actif,
      Finish: reglage(section, 'include-finish') === '1',
      CO: co.actif,
    },
  });
}
