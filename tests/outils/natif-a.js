// Level A stand-in for the native side, installed as the page global
// before any page script (Playwright addInitScript). It keeps files in
// memory, answers dialogs from a queue and logs every call. Tests drive it
// through window.__qbEssai:
//   fichiers   { path: base64 }         files the "native side" can read
//   dialogues  [answer, ...]            answers of the next dialogs, in order
//   reponses   { command: value }       fixed answers (override the defaults)
//   echecs     { command: text }        commands that fail with that text
//   appels     [{ nom, args }]          every call, in order
//   infos      [text]                   texts shown by `info`
//   recents    [entry]                  the recent-files list
// Only the top frame gets the global, as in the program.
export function installerNatifA(config) {
  if (window !== window.top) return;
  const cfg = config || {};
  const etat = {
    fichiers: { ...(cfg.fichiers || {}) },
    dialogues: [...(cfg.dialogues || [])],
    reponses: { ...(cfg.reponses || {}) },
    echecs: { ...(cfg.echecs || {}) },
    appels: [],
    infos: [],
    recents: [...(cfg.recents || [])],
  };
  const nomDe = (c) => String(c).slice(Math.max(String(c).lastIndexOf('/'), String(c).lastIndexOf('\\')) + 1);
  const enB64 = (t) => btoa(String.fromCharCode(...new TextEncoder().encode(t)));
  const dialogue = () => (etat.dialogues.length ? etat.dialogues.shift() : null);
  const lire = (chemin) => {
    if (!Object.prototype.hasOwnProperty.call(etat.fichiers, chemin)) {
      throw `${nomDe(chemin)} : Le fichier spécifié est introuvable.`;
    }
    return etat.fichiers[chemin];
  };
  const parDefaut = {
    lire_base64: (a) => lire(a.chemin),
    kozt_lire: (a) => lire(a.chemin),
    exo_existe: (a) => Object.prototype.hasOwnProperty.call(etat.fichiers, a.chemin),
    kozt_verifier: (a) => Object.fromEntries(a.chemins.map((c) => [c, Object.prototype.hasOwnProperty.call(etat.fichiers, c)])),
    ecrire_fichier: (a) => {
      const cible = !a.sous && a.chemin ? a.chemin : dialogue();
      if (cible) etat.fichiers[cible] = a.contenuB64;
      return cible ?? null;
    },
    ecrire_page: (a) => {
      const cible = dialogue();
      if (cible) etat.fichiers[cible] = enB64(a.html);
      return cible ?? null;
    },
    kozt_ecrire: (a) => { etat.fichiers[a.chemin] = a.contenuB64; return true; },
    enregistrer_texte: (a) => {
      const cible = dialogue();
      if (cible) etat.fichiers[cible] = a.contenuB64;
      return cible ?? null;
    },
    cfg_ecrire: (a) => { etat.fichiers['<donnees>/virudiv8.cfg'] = a.contenuB64; return null; },
    info: (a) => { etat.infos.push(a.texte); return null; },
    confirmer: () => { const r = dialogue(); return r == null ? false : r; },
    recents_lire: () => etat.recents,
    recents_supprimer: (a) => {
      etat.recents = etat.recents.filter((e) => String(e.chemin).toLowerCase() !== String(a.chemin).toLowerCase());
      return null;
    },
    recents_vider: () => { etat.recents = []; return null; },
    recents_ouvrir: (a) => {
      if (!etat.recents.some((e) => String(e.chemin).toLowerCase() === String(a.chemin).toLowerCase())) {
        throw 'fichier absent de la liste des fichiers récents';
      }
      return true;
    },
    kozt_choisir_exercices: () => dialogue() || [],
    kozt_autoriser: () => true,
    essai_demander_fermeture: () => { throw 'réservé aux essais'; },
  };
  for (const nom of ['choisir_fichier_exercice', 'ouvrir_dialogue', 'choisir_fichier_cfg', 'choisir_image',
    'choisir_son', 'choisir_video', 'parcourir_page', 'exporter_scorm', 'export_papier',
    'kozt_choisir_unite', 'kozt_choisir_sortie', 'kozt_choisir_dossier']) {
    parDefaut[nom] = dialogue;
  }
  for (const nom of ['ouvrir_editeur', 'ouvrir_editeur_fichier', 'ouvrir_manuel', 'montrer_accueil',
    'choisir_langue', 'titre', 'etat_modifie', 'fermer_fenetre', 'secours_effacer', 'secours_info',
    'copier_medias', 'copier_moteur_oral', 'ia_lire', 'ia_ecrire', 'ia_appeler', 'ouvrir_url',
    'installer_maj', 'log_erreur', 'kozt_ouvrir_page', 'lire_presse_papiers']) {
    parDefaut[nom] = () => null;
  }
  parDefaut.secours_ecrire = () => true;
  parDefaut.secours_effacer = () => true;
  parDefaut.lire_presse_papiers = () => '';
  parDefaut.ia_ollama_modeles = () => { throw 'Ollama ne répond pas : connexion refusée'; };

  window.__qbEssai = etat;
  window.__QB_NATIF = {
    invoke(nom, args) {
      etat.appels.push(args === undefined ? { nom } : { nom, args: JSON.parse(JSON.stringify(args)) });
      return new Promise((resoudre, rejeter) => {
        // answer after the current task, as the real bridge does
        setTimeout(() => {
          try {
            if (Object.prototype.hasOwnProperty.call(etat.echecs, nom)) throw etat.echecs[nom];
            if (Object.prototype.hasOwnProperty.call(etat.reponses, nom)) {
              resoudre(JSON.parse(JSON.stringify(etat.reponses[nom])));
              return;
            }
            const f = parDefaut[nom];
            if (!f) throw `commande ${nom} introuvable`;
            const r = f(args || {});
            resoudre(r === undefined ? null : JSON.parse(JSON.stringify(r)));
          } catch (e) {
            rejeter(typeof e === 'string' ? e : String(e?.message ?? e));
          }
        }, 0);
      });
    },
  };
}
