// The QMix editing view: one or more sentences, each as its parts in the
// right order (typed, or cut into words or letters) with other accepted
// orders; three create buttons, the format mapped to one or several
// sentences, and the capital letters asked about before the page is
// created. Drawn in the page's markup (editeur-jmix.html) and edited
// through the core's API `editeur`; the rules it applies are jmix.js's.
import * as QX from './jmix.js';
import { vueDe } from '../../../pages/editeurs/noyau/descripteur.js';
import { versChamp, depuisChamp } from '../../../pages/editeurs/noyau/textes.js';

export function monter(racine, editeur) {
  const { doc, T, $id, M } = vueDe(racine, editeur);
  // index of the sentence being edited (0: the first one)
  let courante = 0;
  // the words the teacher said keep their capital, while the window is open
  const majusculesGardees = new Set();

  const actuelle = () => QX.phrase(M(), courante);

  function dessinerApercu() {
    const parties = actuelle().segments;
    const zone = $id('apercu');
    if (parties.length === 0) {
      const v = doc.createElement('span');
      v.className = 'vide';
      v.textContent = T('Aperçu : les parties apparaîtront ici.');
      zone.replaceChildren(v);
      return;
    }
    zone.replaceChildren(...parties.map((p) => {
      const s = doc.createElement('span');
      s.className = 'partie';
      s.textContent = versChamp(p);
      return s;
    }));
  }

  function dessinerPhrases() {
    const n = QX.nombrePhrases(M());
    $id('phrase').replaceChildren(...Array.from({ length: n }, (_, i) => {
      const o = doc.createElement('option');
      o.value = String(i);
      o.textContent = versChamp(QX.libellePhrase(M(), i));
      return o;
    }));
    $id('phrase').value = String(courante);
    $id('p-suppr').disabled = n < 2;
    $id('creer-libelle').textContent = n > 1
      ? T('Créer la page ({0} phrases, cliquer sur les parties)', n)
      : T('Créer la page (cliquer sur les parties)');
  }

  function dessiner() {
    courante = Math.max(0, Math.min(courante, QX.nombrePhrases(M()) - 1));
    $id('parties').value = actuelle().segments.map(versChamp).join('\n');
    $id('alternatives').value = actuelle().alternatives.map(versChamp).join('\n');
    $id('decoupe').value = '';
    dessinerApercu();
    dessinerPhrases();
    editeur.majStatut();
  }

  // The capital questions: "Non" lowers the word everywhere; a change makes
  // the page capitalise the rebuilt sentence.
  async function verifierMajuscules() {
    let change = false;
    for (const mot of QX.motsMajuscules(M(), majusculesGardees)) {
      const r = await editeur.hp.confirmer(
        T('Le mot « {0} » doit-il toujours commencer par une majuscule, même quand il n\'est pas en début de phrase ?', mot),
        { titre: 'QMix', sansIcone: true, defautOui: true },
      );
      if (r === true) majusculesGardees.add(mot);
      else if (r === false) {
        QX.baisserMajuscule(M(), mot);
        change = true;
      }
    }
    if (!change) return;
    M().jx = M().jx ?? {};
    M().jx['capitalize-first-letter'] = '1';
    editeur.marquer();
    dessiner();
  }

  // The format to create: lines only with one sentence, the others mapped to
  // one or several sentences (an empty request maps the current format).
  async function ajusterFormat(format) {
    const r = QX.formatPour(format || M().format, QX.nombrePhrases(M()));
    if (r.refus) {
      await editeur.info(T('Les lignes à remettre dans l\'ordre n\'utilisent qu\'une seule liste : gardez une seule phrase (une partie par ligne).'));
      return null;
    }
    if (r.format !== 'lignes') await verifierMajuscules();
    return r.format;
  }

  // The parts of the current sentence replaced.
  function poserParties(parties) {
    actuelle().segments = parties;
    editeur.marquer();
    dessinerApercu();
    dessinerPhrases();
    editeur.majStatut();
  }

  $id('parties').addEventListener('input', (e) => poserParties(QX.lignes(e.target.value).map(depuisChamp)));
  $id('alternatives').addEventListener('input', (e) => {
    actuelle().alternatives = QX.lignes(e.target.value).map(depuisChamp);
    editeur.marquer();
    editeur.majStatut();
  });
  const couper = (decouper) => {
    const phrase = $id('decoupe').value;
    if (phrase.trim() === '') return;
    const parties = decouper(phrase);
    $id('parties').value = parties.join('\n');
    poserParties(parties.map(depuisChamp));
  };
  $id('b-mots').addEventListener('click', () => couper(QX.decouperMots));
  $id('b-lettres').addEventListener('click', () => couper(QX.decouperLettres));

  $id('phrase').addEventListener('change', (e) => {
    courante = Number(e.target.value);
    dessiner();
  });
  $id('p-ajout').addEventListener('click', () => {
    courante = QX.ajouterPhrase(M());
    editeur.marquer();
    dessiner();
    $id('decoupe').focus();
  });
  $id('p-suppr').addEventListener('click', async () => {
    if (QX.nombrePhrases(M()) < 2) return;
    const texte = versChamp(actuelle().segments.join(' '));
    if (texte.trim() !== '' && (await editeur.hp.confirmer(T('Supprimer la phrase {0} (« {1} ») ?', courante + 1, texte))) !== true) return;
    const nouvelle = QX.supprimerPhrase(M(), courante);
    if (nouvelle === null) return;
    courante = nouvelle;
    editeur.marquer();
    dessiner();
  });

  return {
    avantDessin() {
      QX.preparer(M());
      courante = 0;
    },
    dessiner,
    ajusterFormat,
    borner() {
      courante = QX.phraseBornee(M(), courante);
    },
    selection: () => courante,
  };
}
