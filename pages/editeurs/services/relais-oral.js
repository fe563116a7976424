// The relay of the QSpeak preview. The preview frame has an opaque origin:
// it can load none of the program's files (so not the recogniser) and has
// no microphone. Its speech toolbox is therefore relayed by messages to the
// editor page, which loads oral/oral.js, records, recognises and speaks
// there, and answers only its own preview frames. Each side takes messages
// from the other alone: the frame from its parent window, the editor from
// its preview frames' windows. Runs under node as well as in the pages.

/** The member that marks a relay message, its value the request's kind. */
export const CLE_RELAIS = 'qbOral';
/** The longest recording the editor recognises for a frame: one minute at 16 kHz. */
export const ECHANTILLONS_MAX = 16000 * 60;

/**
 * The frame's side, run in the previewed page before its own scripts: as
 * soon as the page sets `oralOutils`, its engine, recording and voice are
 * replaced by requests to the parent window. Self-contained: its text is
 * written into the previewed document.
 */
export function relaisCadre(fenetre) {
  const parent = fenetre.parent;
  if (!parent || parent === fenetre) return;
  const attente = new Map();
  // ids of this document only: an answer meant for the frame's former document never matches
  const prefixe = Array.from(fenetre.crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join('');
  let compteur = 0;
  const nouvelId = () => {
    compteur += 1;
    return `${prefixe}-${compteur}`;
  };
  const envoyer = (quoi, donnees) => parent.postMessage({ ...donnees, qbOral: quoi }, '*');
  function demander(quoi, id, donnees = {}) {
    return new Promise((ok, ko) => {
      attente.set(id, { ok, ko });
      envoyer(quoi, { ...donnees, id });
    });
  }
  // the page's watchers of the editor's voice
  const veilleurs = [];
  fenetre.addEventListener('message', (e) => {
    if (e.source !== fenetre.parent) return;
    const d = e.data;
    if (d && typeof d === 'object' && d.qbOral === 'voix' && typeof d.voix === 'boolean') {
      for (const f of veilleurs) f(d.voix);
      return;
    }
    if (!d || typeof d !== 'object' || d.qbOral !== 'reponse' || !attente.has(d.id)) return;
    const { ok, ko } = attente.get(d.id);
    attente.delete(d.id);
    if (d.ok) {
      ok(d.valeur);
      return;
    }
    const erreur = new Error(String(d.message ?? ''));
    erreur.name = String(d.nom ?? 'Error');
    ko(erreur);
  });

  function reconnaitre(echantillons) {
    return demander('reconnaitre', nouvelId(), { echantillons });
  }
  function moteur() {
    return demander('moteur', nouvelId()).then(() => reconnaitre);
  }
  function enregistrer(arret) {
    const id = nouvelId();
    const suivi = arret && typeof arret === 'object';
    if (suivi) {
      // the page's stop request (a second click) goes to the recording editor
      let demande = !!arret.demande;
      Object.defineProperty(arret, 'demande', {
        configurable: true,
        enumerable: true,
        get: () => demande,
        set: (v) => {
          demande = v;
          if (v) envoyer('arreter', { id });
        },
      });
    }
    const p = demander('enregistrer', id).then((v) => (v instanceof Float32Array ? v : new Float32Array(0)));
    const fin = () => {
      if (suivi) Object.defineProperty(arret, 'demande', { value: arret.demande, writable: true, configurable: true, enumerable: true });
    };
    p.then(fin, fin);
    if (suivi && arret.demande) envoyer('arreter', { id });
    return p;
  }
  function relayer(outils) {
    outils.moteur = moteur;
    outils.enregistrer = enregistrer;
    outils.lire = (texte) => envoyer('lire', { texte: String(texte) });
    outils.arreterLecture = () => envoyer('taire', {});
    // whether the editor has a voice to speak with, now and at each change
    outils.veillerVoix = (rappel) => {
      veilleurs.push(rappel);
      if (veilleurs.length === 1) envoyer('veiller', {});
    };
  }
  let outils;
  Object.defineProperty(fenetre, 'oralOutils', {
    configurable: true,
    enumerable: true,
    get: () => outils,
    set: (v) => {
      if (v && typeof v === 'object') relayer(v);
      outils = v;
    },
  });
}

/** The frame's side as the script added to the previewed page. */
export function scriptRelaisCadre() {
  return `<script>(${relaisCadre})(window);</script>`;
}

const idValide = (id) => typeof id === 'string' && id.length > 0 && id.length <= 64;

/**
 * The editor's side: answers the relay requests of the windows `cadres()`
 * lists (the preview frames'), each answer to the asking frame only, with
 * the speech toolbox `outils()` (the page's oralOutils). Answers
 * `arreter(source)`, which ends the recordings a frame asked for (its
 * document is being replaced).
 */
export function creerRelaisOral(fenetre, { cadres, outils = () => fenetre.oralOutils }) {
  // frame window -> (request id -> the recording's stop request)
  const enregistrements = new Map();
  const admis = (source) => !!source && cadres().includes(source);
  // Whether this window has a voice, watched from the first frame that
  // asks, told to each frame that asked (a frame's later documents ask
  // again) now and at each change.
  const veilleurs = new Set();
  let voix = null;
  let suivie = false;
  const direVoix = (source) => {
    if (voix !== null && admis(source)) source.postMessage({ qbOral: 'voix', voix }, '*');
  };
  function veiller(source) {
    veilleurs.add(source);
    if (suivie) {
      direVoix(source);
      return;
    }
    suivie = true;
    outils()?.veillerVoix?.((v) => {
      voix = v;
      for (const s of veilleurs) direVoix(s);
    });
  }

  function repondre(source, id, promesse) {
    Promise.resolve().then(promesse).then(
      (valeur) => ({ ok: true, valeur }),
      (e) => ({ ok: false, nom: String(e?.name ?? 'Error'), message: String(e?.message ?? e) }),
    ).then((r) => {
      // the frame may have been closed meanwhile
      if (!admis(source)) return;
      source.postMessage({ qbOral: 'reponse', id, ...r }, '*');
    });
  }

  function boite() {
    const o = outils();
    if (!o) throw new Error('speech engine unavailable in this window');
    return o;
  }

  fenetre.addEventListener('message', (e) => {
    const d = e.data;
    if (!d || typeof d !== 'object' || typeof d.qbOral !== 'string' || !admis(e.source)) return;
    const source = e.source;
    switch (d.qbOral) {
      case 'moteur':
        if (idValide(d.id)) repondre(source, d.id, () => boite().moteur().then(() => null));
        break;
      case 'reconnaitre':
        if (!idValide(d.id)) break;
        repondre(source, d.id, async () => {
          const ech = d.echantillons;
          if (!(ech instanceof fenetre.Float32Array) || ech.length > ECHANTILLONS_MAX) throw new Error('invalid recording');
          const reconnaisseur = await boite().moteur();
          const r = await reconnaisseur(ech);
          return { text: String(r?.text ?? '') };
        });
        break;
      case 'enregistrer': {
        if (!idValide(d.id)) break;
        const arret = { demande: false };
        if (!enregistrements.has(source)) enregistrements.set(source, new Map());
        const parId = enregistrements.get(source);
        parId.set(d.id, arret);
        repondre(source, d.id, () => boite().enregistrer(arret).finally(() => parId.delete(d.id)));
        break;
      }
      case 'arreter': {
        const arret = enregistrements.get(source)?.get(d.id);
        if (arret) arret.demande = true;
        break;
      }
      case 'lire':
        outils()?.lire?.(String(d.texte ?? ''));
        break;
      case 'taire':
        outils()?.arreterLecture?.();
        break;
      case 'veiller':
        veiller(source);
        break;
      default:
    }
  });

  return {
    arreter(source) {
      for (const arret of enregistrements.get(source)?.values() ?? []) arret.demande = true;
    },
  };
}
