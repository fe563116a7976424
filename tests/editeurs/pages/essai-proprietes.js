// A tool of the editor contract with a list column and a properties panel
// (the QQuiz key, a view of its own), for the shell's tests: the panel's
// problems are as many as its data-pb says.
import { demarrerEditeur } from '../../../pages/editeurs/editeur.js';
import { descripteurOutil } from '../../../pages/editeurs/noyau/descripteur.js';

const descripteur = descripteurOutil('jquiz', {
  statut: (modele) => String(modele.questions.length),
  verifier: () => null,
  monter(racine) {
    const doc = racine.ownerDocument;
    return {
      dessiner() {},
      majProprietes() {
        const props = doc.getElementById('props');
        const n = Number(props.dataset.pb || 0);
        props.innerHTML = '<label>Points <input id="p-points" type="text"></label><ul class="verif">'
          + Array.from({ length: n }, () => '<li class="pb">?</li>').join('') + '</ul>';
      },
    };
  },
});

demarrerEditeur(window, descripteur);
