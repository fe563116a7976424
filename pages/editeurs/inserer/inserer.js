// The Insert commands of the editors: a link, a picture, a sound for the
// page's audio player, a video, bold, italic, underlining, a line break or a
// special character, put into the text field where the caret last was;
// pictures, sounds and videos chosen on the computer join the model's media
// list. Also the small modal form of the Insert dialogs (`demander`).
//
// Installed by the editor (../editeur.js) after the shell, with the way to
// the core's API (installed next): the model, its path, marquer. The parts
// below share the record `p` of the window, the core's way and each other.
import {
  attr, adresseVide, remplacerSelection, baliseLien, baliseImage, baliseSon, baliseVideoDe,
  idYoutube, estVideoWeb, estImageWeb,
} from './balises.js';
import { dossierMedia, adresseMedia, ajouterMedia } from './medias.js';
import { fabrique } from '../noyau/fenetre.js';
import { traductionDe } from '../../interface/traduction.js';
import { informer, direEchec } from '../../pont/aides.js';

export const DELAI_APERCU_MS = 400;

// ---------------------------------------------------------------- target field

/** The text field where the caret last was, and the insertion into a field. */
function creerCible(p) {
  const { fenetre, doc } = p;
  let champCible = null;
  const estChampTexte = (e) => e instanceof fenetre.HTMLTextAreaElement
    || (e instanceof fenetre.HTMLInputElement && (e.type === 'text' || e.getAttribute('type') === null));
  doc.addEventListener('focusin', (e) => {
    const c = e.target;
    if (estChampTexte(c) && !c.closest('#dlg2')) champCible = c;
  });
  const cible = () => (champCible && champCible.isConnected ? champCible : null);

  /** Replaces the field's selection by avant + milieu + apres, then tells the page and the core. */
  function insererDans(champ, avant, apres = '', milieu = undefined) {
    const r = remplacerSelection(champ.value, champ.selectionStart, champ.selectionEnd, avant, apres, milieu);
    champ.value = r.valeur;
    champ.focus({ preventScroll: false });
    champ.setSelectionRange(r.curseur, r.curseur);
    champ.dispatchEvent(new fenetre.Event('input', { bubbles: true }));
    p.editeur()?.marquer();
  }
  return { cible, insererDans };
}

// ---------------------------------------------------------------- the form

// A text row of the form: its field, a "Parcourir…" button (c.parcourir:
// true for a page, or a function answering the value) and a preview zone
// (c.apercu, drawing a preview of the value into the zone).
function ligneTexte(p, c, id, ligne) {
  const { fenetre, el, T } = p;
  const champ = el('input', { type: 'text', id, spellcheck: 'false', autocomplete: 'off' });
  champ.value = c.valeur ?? '';
  const rang = el('div', { class: 'd2-champ' }, [champ]);
  ligne.append(el('label', { for: id }, [T(c.label)]), rang);
  if (c.parcourir) {
    const parcourir = el('button', { type: 'button', class: 'd2-parcourir', title: T('Choisir un fichier sur votre ordinateur') }, [T('Parcourir…')]);
    parcourir.addEventListener('click', async () => {
      let v = null;
      try {
        v = typeof c.parcourir === 'function' ? await c.parcourir() : await p.hp().parcourirPage(p.editeur()?.chemin ?? null);
      } catch (e) {
        direEchec(p.hp(), e);
      }
      if (v) {
        champ.value = v;
        champ.dispatchEvent(new fenetre.Event('input', { bubbles: true }));
      }
    });
    rang.append(parcourir);
  }
  if (typeof c.apercu === 'function') {
    const zone = el('div', { class: 'd2-apercu', 'aria-live': 'polite' });
    ligne.append(zone);
    let minuterie = null;
    const dessiner = () => { zone.replaceChildren(); c.apercu(champ.value, zone); };
    champ.addEventListener('input', () => {
      fenetre.clearTimeout(minuterie);
      minuterie = fenetre.setTimeout(dessiner, DELAI_APERCU_MS);
    });
    dessiner();
  }
  return champ;
}

// The form's keys: Enter validates (a button keeps its own), Escape cancels,
// Tab keeps the focus in the dialog.
function clavierFormulaire(p, boite, ok, valider, annuler) {
  const { fenetre, doc } = p;
  return (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      e.stopImmediatePropagation();
      // a button keeps its own Enter (Parcourir…, Annuler)
      if (e.target instanceof fenetre.HTMLButtonElement && e.target !== ok) e.target.click();
      else valider();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      e.stopImmediatePropagation();
      annuler();
    } else if (e.key === 'Tab') {
      // the focus stays in the dialog
      const tour = [...boite.querySelectorAll('input, button')].filter((x) => !x.disabled);
      const i = tour.indexOf(doc.activeElement);
      const j = e.shiftKey ? (i <= 0 ? tour.length - 1 : i - 1) : (i + 1) % tour.length;
      e.preventDefault();
      tour[j]?.focus();
    }
  };
}

/** The small modal form, one at a time: { demander, ouvert }. */
function creerFormulaire(p) {
  const { doc, el, T } = p;
  let formulaire = null; // { voile, clavier, inertes, focus, finir }

  // the form off the page; answered (`finir`) unless an earlier form gives way to a new one
  function retirer(f, { rendreFocus = true } = {}) {
    doc.removeEventListener('keydown', f.clavier, true);
    f.voile.remove();
    for (const e of f.inertes) e.inert = false;
    if (rendreFocus && f.focus?.isConnected) f.focus.focus({ preventScroll: true });
  }

  function retirerFormulaire(reponse) {
    const f = formulaire;
    if (!f) return;
    formulaire = null;
    retirer(f);
    f.finir(reponse);
  }

  /**
   * Answers {id: text or check box state} on OK, null on cancel. Fields:
   * {id, label, valeur, type ('case' or text), parcourir (true: a page; or a
   * function answering the value), apercu (a function drawing a preview of
   * the value into a zone)}.
   */
  function demander(titre, champs) {
    // an earlier form still shown goes away unanswered
    if (formulaire) {
      const ancien = formulaire;
      formulaire = null;
      retirer(ancien, { rendreFocus: false });
    }
    return new Promise((finir) => {
      const idTitre = 'd2-titre';
      const boite = el('div', { id: 'dlg2', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': idTitre });
      boite.append(el('h2', { id: idTitre }, [T(titre)]));
      const controles = [];
      for (const c of champs) {
        const id = `d2-${c.id}`;
        const ligne = el('div', { class: `d2-ligne${c.type === 'case' ? ' d2-case' : ''}` });
        if (c.type === 'case') {
          const caseACocher = el('input', { type: 'checkbox', id, checked: !!c.valeur });
          ligne.append(el('label', {}, [caseACocher, ` ${T(c.label)}`]));
          controles.push([c, caseACocher]);
        } else {
          controles.push([c, ligneTexte(p, c, id, ligne)]);
        }
        boite.append(ligne);
      }
      const ok = el('button', { type: 'button', id: 'd2-ok', class: 'principal' }, [T('OK')]);
      const annuler = el('button', { type: 'button', id: 'd2-annul' }, [T('Annuler')]);
      boite.append(el('div', { class: 'd2-boutons' }, [ok, annuler]));
      const voile = el('div', { id: 'voile2' }, [boite]);

      const valider = () => retirerFormulaire(Object.fromEntries(controles.map(([c, e]) => [c.id, c.type === 'case' ? e.checked : e.value])));
      ok.addEventListener('click', valider);
      annuler.addEventListener('click', () => retirerFormulaire(null));
      const clavier = clavierFormulaire(p, boite, ok, valider, () => retirerFormulaire(null));
      const inertes = [...doc.body.children].filter((e) => e.tagName !== 'SCRIPT' && !e.inert);
      formulaire = { voile, clavier, inertes, focus: doc.activeElement, finir };
      for (const e of inertes) e.inert = true;
      doc.body.append(voile);
      doc.addEventListener('keydown', clavier, true);
      const premier = controles.find(([c]) => c.type !== 'case');
      if (premier) {
        premier[1].focus();
        premier[1].select();
      } else {
        ok.focus();
      }
    });
  }
  return { demander, ouvert: () => formulaire !== null };
}

// ---------------------------------------------------------------- media

/** The model's media list, as the Insert commands add to it and cite it. */
function mediasDuModele(p) {
  const modeleMedia = () => {
    const m = p.editeur()?.M;
    return m && typeof m === 'object' ? m : {};
  };
  return {
    dossier: (d) => dossierMedia(modeleMedia(), d),
    adresse: (d, nom) => adresseMedia(modeleMedia(), d, nom),
    ajouter: (d, choisi) => ajouterMedia(modeleMedia(), d, choisi),
  };
}

// ---------------------------------------------------------------- the kinds

async function insererSon(p) {
  const { T, medias } = p;
  const champ = p.cible();
  if (!champ) {
    await p.info(T("Cliquez d'abord dans le texte où le son doit apparaître (question, réponse, étiquette, définition…), puis cliquez sur « Insérer un son »."));
    return;
  }
  const choisi = await p.hp().sonChoisir();
  if (!choisi) return;
  medias.ajouter(medias.dossier('sounds'), choisi);
  p.insererDans(champ, baliseSon(medias.adresse('sounds', choisi.nom)), '', '');
}

async function insererLien(p, champ) {
  const { T } = p;
  const selection = champ.value.slice(champ.selectionStart ?? 0, champ.selectionEnd ?? 0);
  const r = await p.demander(T('Insérer un lien'), [
    { id: 'url', label: T('Adresse du lien (https://…) ou fichier / exercice (Parcourir)'), valeur: 'https://', parcourir: true },
    { id: 'texte', label: T('Texte affiché'), valeur: selection },
    { id: 'nf', label: T('Ouvrir dans une nouvelle fenêtre'), type: 'case', valeur: false },
  ]);
  if (!r || adresseVide(r.url)) return;
  const lien = baliseLien({ url: r.url, texte: r.texte, nouvelleFenetre: r.nf });
  if (!lien) {
    await p.info(T("Adresse refusée : un lien mène à une adresse http://, https:// ou file://, ou à un fichier à côté de l'exercice."));
    return;
  }
  const [avant, milieu, apres] = lien;
  p.insererDans(champ, avant, apres, milieu);
}

function apercuImage(p, valeur, zone) {
  const v = String(valeur).trim();
  if (!estImageWeb(v)) return;
  const image = p.el('img', { src: v, alt: '' });
  image.addEventListener('error', () => { zone.replaceChildren(p.T('Image introuvable à cette adresse')); });
  zone.append(image);
}

async function insererImage(p, champ) {
  const { T, medias } = p;
  const r1 = await p.demander(T('Insérer une image'), [
    { id: 'url', label: T("Adresse Web de l'image (https://…) — ou laissez vide pour choisir un fichier de l'ordinateur"), valeur: '', apercu: (v, zone) => apercuImage(p, v, zone) },
  ]);
  if (!r1) return;
  let src;
  let choisi = null;
  if (!adresseVide(r1.url)) {
    const u = r1.url.trim();
    if (!/^https?:\/\//i.test(u)) {
      await p.info(T("L'adresse doit commencer par http:// ou https://"));
      return;
    }
    src = u;
  } else {
    choisi = await p.hp().imageChoisir();
    if (!choisi) return;
    src = medias.adresse('images', choisi.nom);
  }
  const r2 = await p.demander(T('Insérer une image'), [
    { id: 'alt', label: T("Texte alternatif (décrit l'image)"), valeur: choisi ? choisi.nom.replace(/\.[^.]*$/, '') : '' },
    { id: 'larg', label: T('Largeur en pixels (facultatif)'), valeur: '' },
  ]);
  if (!r2) return;
  if (choisi) medias.ajouter(medias.dossier('images'), choisi);
  p.insererDans(champ, baliseImage({ src, alt: r2.alt, larg: r2.larg }), '', '');
}

function apercuVideo(p, valeur, zone) {
  const { T } = p;
  const v = String(valeur).trim();
  if (adresseVide(v)) return;
  if (idYoutube(v)) {
    zone.append(T('Vidéo YouTube reconnue'));
  } else if (estVideoWeb(v)) {
    const video = p.el('video', { controls: true, preload: 'metadata', src: v });
    video.addEventListener('error', () => { zone.replaceChildren(T('Vidéo introuvable à cette adresse')); });
    zone.append(video);
  } else if (!/^http/i.test(v)) {
    zone.append(`${T('Fichier choisi :')} ${v}`);
  }
}

async function insererVideo(p, champ) {
  const { T, medias } = p;
  let choisi = null;
  const r = await p.demander(T('Insérer une vidéo'), [
    {
      id: 'url',
      label: T('Adresse YouTube ou adresse d\'un fichier mp4 (https://…) — ou Parcourir pour choisir un fichier mp4 de l\'ordinateur'),
      valeur: 'https://',
      apercu: (v, zone) => apercuVideo(p, v, zone),
      parcourir: async () => {
        const c = await p.hp().videoChoisir();
        if (!c) return null;
        choisi = c;
        return c.nom;
      },
    },
    { id: 'larg', label: T('Largeur en pixels'), valeur: '560' },
  ]);
  if (!r || adresseVide(r.url)) return;
  const fichier = choisi ? { nom: choisi.nom, adresse: medias.adresse('videos', choisi.nom) } : null;
  const b = baliseVideoDe(r.url, r.larg, fichier);
  if (!b) {
    await p.info(T('Adresse non reconnue : collez une adresse YouTube ou une adresse web qui se termine par .mp4, ou utilisez Parcourir.'));
    return;
  }
  if (b.fichier) medias.ajouter(medias.dossier('videos'), choisi);
  p.insererDans(champ, b.html, '', '');
}

const BALISES = { gras: ['<strong>', '</strong>'], italique: ['<em>', '</em>'], souligne: ['<u>', '</u>'] };

/** The dispatcher of the menu channel `inserer` (kind, argument). */
async function inserer(p, genre, argument) {
  if (genre === 'son') return insererSon(p);
  const champ = p.cible();
  if (!champ) {
    await p.info(p.T("Cliquez d'abord dans le texte où l'élément doit apparaître (question, réponse, étiquette, définition, consignes…), puis recommencez."));
    return undefined;
  }
  switch (genre) {
    case 'lien': return insererLien(p, champ);
    case 'image': return insererImage(p, champ);
    case 'video': return insererVideo(p, champ);
    case 'br': return p.insererDans(champ, '<br />', '', '');
    case 'car': return p.insererDans(champ, String(argument ?? ''), '', '');
    default:
      if (BALISES[genre]) return p.insererDans(champ, BALISES[genre][0], BALISES[genre][1]);
      return undefined;
  }
}

/** The toolbar's "Insérer un son…" button, before "Configurer". */
function ajouterBoutonSon(p) {
  const { doc, el, T } = p;
  if (doc.getElementById('t-son')) return;
  const config = doc.getElementById('t-config');
  const barre = config?.parentElement ?? doc.querySelector('.barre');
  if (!barre) return;
  const b = el('button', { type: 'button', id: 't-son', title: T('Insère un lien vers un fichier son (mp3, ogg, wav) à l\'endroit du curseur') }, [T('🔊 Insérer un son…')]);
  // pressing it leaves the focus in the text field
  b.addEventListener('mousedown', (e) => e.preventDefault());
  b.addEventListener('click', () => { insererSon(p).catch((e) => direEchec(p.hp(), e)); });
  barre.insertBefore(b, config && config.parentElement === barre ? config : null);
}

/**
 * Installs the Insert commands in `fenetre`; `editeur()` answers the core's
 * API once it is installed (null before). Answers their API: inserer (the
 * channel's dispatcher), demander, insererDans, insererSon,
 * ajouterBoutonSon, attr, ajouterMedia, dossierMedia, adresseMedia,
 * champCible (the text field where the caret last was, still in the page,
 * or null), formulaireOuvert.
 */
export function installerInserer(fenetre, editeur = () => null) {
  const doc = fenetre.document;
  const hp = () => fenetre.hp;
  const p = {
    fenetre, doc, editeur, hp, T: traductionDe(fenetre), el: fabrique(doc), info: (texte) => informer(hp(), texte),
  };
  const { cible, insererDans } = creerCible(p);
  const formulaire = creerFormulaire(p);
  const medias = mediasDuModele(p);
  Object.assign(p, { cible, insererDans, demander: formulaire.demander, medias });
  return {
    inserer: (genre, argument) => inserer(p, genre, argument),
    demander: formulaire.demander,
    insererDans,
    insererSon: () => insererSon(p),
    ajouterBoutonSon: () => ajouterBoutonSon(p),
    attr,
    ajouterMedia: medias.ajouter,
    dossierMedia: medias.dossier,
    adresseMedia: medias.adresse,
    champCible: cible,
    formulaireOuvert: formulaire.ouvert,
  };
}
