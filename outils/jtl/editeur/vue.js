// The QLine editing view: dated events in chronological order, each with an
// optional picture and sound, shown as a timeline or shuffled as an
// exercise; a listening document that excludes the reading text. Drawn in
// the page's markup (editeur-jtl.html) and edited through the core's API
// `editeur`; the rules it applies are jtl.js's.
import * as QL from './jtl.js';
import { boiteEcoute } from '../../../pages/editeurs/ecoute/ecoute.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

export function monter(racine, editeur) {
  const { doc, fenetre, T, $id, M } = vueDe(racine, editeur);

  // the program's icons (nothing in a page without them)
  const icone = (nom) => editeur.icone?.(nom, 16) ?? doc.createTextNode('');

  function celluleMedia(nom, symbole, titre, i, genre) {
    const td = doc.createElement('td');
    td.className = 'media';
    const s = doc.createElement('span');
    if (nom) s.append(icone(symbole), ` ${nom}`);
    else s.textContent = '—';
    const b = doc.createElement('button');
    b.type = 'button';
    b.append(icone('folder-open'));
    b.title = titre;
    b.setAttribute('aria-label', `${titre} ${i + 1}`);
    b.dataset.action = genre;
    td.append(s, ' ', b);
    return td;
  }

  function dessiner() {
    const n = M().evenements.length;
    $id('lignes').replaceChildren(...M().evenements.map((e, i) => {
      const tr = doc.createElement('tr');
      tr.dataset.i = String(i);
      const num = doc.createElement('td');
      num.className = 'num';
      num.textContent = String(i + 1);
      const champ = (cle, nom) => {
        const td = doc.createElement('td');
        td.className = cle;
        const c = doc.createElement('input');
        c.type = 'text';
        c.value = versChamp(e[cle]);
        c.dataset.c = cle;
        c.setAttribute('aria-label', `${nom} ${i + 1}`);
        td.append(c);
        return td;
      };
      const fleche = (texte, action, inactif) => {
        const td = doc.createElement('td');
        td.className = 'fl';
        const b = doc.createElement('button');
        b.type = 'button';
        b.textContent = texte;
        b.dataset.action = action;
        b.disabled = inactif;
        b.setAttribute('aria-label', `${action === 'haut' ? T('Monter') : T('Descendre')} ${i + 1}`);
        td.append(b);
        return td;
      };
      tr.append(
        num,
        champ('date', T('Date')),
        champ('label', T('Texte de la carte')),
        celluleMedia(e.image, 'image', T('Choisir une image'), i, 'image'),
        celluleMedia(e.son, 'volume-2', T('Choisir un son'), i, 'son'),
        fleche('▲', 'haut', i === 0),
        fleche('▼', 'bas', i === n - 1),
      );
      return tr;
    }));
    editeur.majStatut();
  }

  // The listening document and the reading text exclude each other: the teacher chooses.
  async function choisirAudioOuTexte() {
    if (!QL.deuxSupports(M())) return;
    const audio = await editeur.hp.confirmer(T('Un texte de lecture est actif. Travailler avec l’audio ? (le texte de lecture sera désactivé)'),
      { titre: 'QLine', sansIcone: true, defautOui: true });
    if (audio === true) M().lecture.actif = false;
    else M().son.actif = false;
  }

  async function choisirMediaEvenement(i, genre) {
    const choisi = genre === 'image' ? await editeur.hp.imageChoisir() : await editeur.hp.sonChoisir();
    if (!choisi) return;
    // the timeline page cites them in these folders whatever the settings say
    editeur.medias.ajouter(genre === 'image' ? 'images' : 'sounds', choisi);
    M().evenements[i][genre] = choisi.nom;
    editeur.marquer();
    dessiner();
  }

  // the choice turns the document on at once, then settles it against the reading text
  const auChoix = async () => {
    M().son.actif = true;
    editeur.marquer();
    await choisirAudioOuTexte();
  };
  const ecoute = boiteEcoute(editeur, { activer: T('Activer (document audio écouté avant les cartes)'), auChoix, apresOk: choisirAudioOuTexte });
  $id('o-son').addEventListener('click', () => ecoute.ouvrir());
  // The other way round: the reading text ticked in Configure while the
  // listening document is on.
  doc.addEventListener('change', async (e) => {
    const caseLecture = e.target;
    if (caseLecture.id !== 'f-m-lecture_actif' || !caseLecture.checked || !M().son?.actif) return;
    const texte = await editeur.hp.confirmer(T('Un document audio est actif. Travailler avec le texte de lecture ? (l’audio sera désactivé)'),
      { titre: 'QLine', sansIcone: true });
    if (texte === true) {
      M().son.actif = false;
      editeur.marquer();
      editeur.majStatut();
    } else {
      caseLecture.checked = false;
      caseLecture.dispatchEvent(new fenetre.Event('change', { bubbles: true }));
    }
  });
  const lignes = $id('lignes');
  lignes.addEventListener('input', (e) => {
    const c = e.target.dataset.c;
    const i = Number(e.target.closest('tr')?.dataset.i);
    if (!c || !(i >= 0)) return;
    M().evenements[i][c] = depuisChamp(e.target.value);
    editeur.marquer();
  });
  lignes.addEventListener('click', (e) => {
    const b = e.target.closest('button[data-action]');
    if (!b) return;
    const i = Number(b.closest('tr').dataset.i);
    const action = b.dataset.action;
    if (action === 'image' || action === 'son') {
      choisirMediaEvenement(i, action).catch(editeur.echec);
      return;
    }
    if (QL.deplacerEvenement(M(), i, action === 'haut' ? -1 : 1) === null) return;
    editeur.marquer();
    dessiner();
  });
  $id('e-ajout').addEventListener('click', () => {
    M().evenements.push(QL.nouvelEvenement());
    editeur.marquer();
    dessiner();
    doc.querySelector('#lignes tr:last-child [data-c="date"]')?.focus();
  });

  return {
    avantDessin() {
      QL.preparer(M());
    },
    dessiner,
    avantSauvegarde() {
      QL.garderAudio(M());
    },
  };
}
