// The page API object `hp`: every page action that needs the native side.
//
// Built from a command wrapper, the page-side engine and the translation
// function, so that it runs the same in the pages and in tests:
//   moteur = { TYPES, Defauts, IA, fs, mediasCites, LISTE, textesEleves,
//              nomParDefaut, typeDuFichier, integrerPlayer, mediasPourNatif,
//              imageJmmPourNatif, Kozt, Maj }   (see moteur-pages.js)
import {
  VERSION_PROGRAMME, nomBase, dossierDe, sansExtension, sectionCfg, versBase64, depuisBase64,
  typeMimeImage, texteEchec, exiger, aUnEditeur, TEXTE_NON_RECONNU,
} from './aides.js';
import { creerKozt } from './kozt.js';

export const CFG_UTILISATEUR = '/user/virudiv8.cfg';
const CFG_CHARGE = '/tmp/charge.cfg';
const CFG_AFFICHE = 'Votre ordinateur (virudiv8.cfg)';
const DELAI_MAJ_MS = 8000;

export function creerHp({ invoquer, moteur = {}, T, fenetre, ecouteursMenu = [] }) {
  const M = moteur;
  const types = () => exiger(M, 'TYPES');
  const entree = (type) => {
    const TYPES = types();
    if (!Object.prototype.hasOwnProperty.call(TYPES, type)) throw new Error(`type d'exercice inconnu : ${type}`);
    return TYPES[type];
  };
  // the registry's helpers
  const nomParDefaut = (titre) => exiger(M, 'nomParDefaut')(titre);
  const typeDuFichier = (chemin, octets) => exiger(M, 'typeDuFichier')(chemin, octets);
  const player = (html) => exiger(M, 'integrerPlayer')(html);
  const mediasNatifs = (modele) => exiger(M, 'mediasPourNatif')(modele);
  const imageDe = (type, modele) => exiger(M, 'imageJmmPourNatif')(type, modele);
  const pageDe = (type, modele) => player(entree(type).genererHtm(modele));
  const cites = (html) => exiger(M, 'mediasCites')(html);
  const baseDe = (modele, chemin) => (chemin ? nomBase(sansExtension(chemin)) : nomParDefaut(modele?.titre));
  const texte = (v) => (v == null ? '' : String(v));
  const ia = () => exiger(M, 'IA');

  const hp = {
    // Home, windows and language
    async ouvrirEditeur(type) {
      if (!aUnEditeur(type)) return;
      await invoquer('ouvrir_editeur', { typeExo: type });
    },
    async manuel() { await invoquer('ouvrir_manuel'); },
    async accueil() { await invoquer('montrer_accueil'); },
    async choisirLangue(code) { await invoquer('choisir_langue', { code: texte(code) }); },
    async ouvrirFichier() {
      const chemin = await invoquer('choisir_fichier_exercice');
      if (!chemin) return;
      const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
      const type = typeDuFichier(chemin, octets);
      if (!type) {
        await hp.info(T(TEXTE_NON_RECONNU));
        return;
      }
      await invoquer('ouvrir_editeur_fichier', { typeExo: type, chemin });
    },
    async titre(t) { await invoquer('titre', { titre: t }); },
    async etatModifie(v) { await invoquer('etat_modifie', { modifie: !!v }); },
    async fermer() { await invoquer('fermer_fenetre'); },

    // Recent files
    async fichiersRecentsObtenirListe() { return invoquer('recents_lire'); },
    async fichiersRecentsSupprimer(chemin) {
      await invoquer('recents_supprimer', { chemin: texte(chemin) });
      return true;
    },
    async fichiersRecentsVider() { await invoquer('recents_vider'); return true; },
    async fichiersRecentsOuvrir(chemin) {
      try {
        return (await invoquer('recents_ouvrir', { chemin: texte(chemin) })) ? true : null;
      } catch {
        return null;
      }
    },

    // Exercise files
    async modeleVide(type) { return entree(type).modeleVide(); },
    async lire(type, chemin) {
      try {
        const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
        return { modele: entree(type).lire(octets), chemin };
      } catch (e) {
        return { erreur: T("Impossible d'ouvrir « {0} » : {1}", nomBase(chemin), texteEchec(e)) };
      }
    },
    async existe(chemin) { return invoquer('exo_existe', { chemin }); },
    async ouvrir(type) {
      const chemin = await invoquer('ouvrir_dialogue', { typeExo: type });
      if (!chemin) return null;
      return hp.lire(type, chemin);
    },
    async enregistrer(type, modele, chemin, sous) {
      const e = entree(type);
      const contenuB64 = versBase64(e.ecrire(modele));
      const defautNom = chemin ? nomBase(chemin) : `${nomParDefaut(modele?.titre)}.${e.ext}`;
      const ecrit = await invoquer('ecrire_fichier', {
        chemin: chemin || null, contenuB64, defautNom, filtre: e.filtre, ext: e.ext, sous: !!sous,
      });
      if (!ecrit) return null;
      try {
        await invoquer('copier_medias', {
          cheminFichier: ecrit, medias: mediasNatifs(modele), imageJmm: imageDe(type, modele),
        });
      } catch {
        // the native side has already told the user which media failed
      }
      return ecrit;
    },
    async secoursEcrire(type, modele, chemin) {
      await invoquer('secours_ecrire', { chemin, contenuB64: versBase64(entree(type).ecrire(modele)) });
    },
    async secoursEffacer(chemin) { await invoquer('secours_effacer', { chemin }); },
    async secoursInfo(chemin) {
      const r = await invoquer('secours_info', { chemin });
      if (r == null) return null;
      return { chemin: r.chemin, date: new Date(r.ms).toLocaleString() };
    },

    // Pages and exports
    async apercuHtml(type, modele) { return pageDe(type, modele); },
    async creerPage(type, modele, chemin) {
      const html = pageDe(type, modele);
      const page = await invoquer('ecrire_page', {
        html,
        cheminExercice: chemin || null,
        defautNom: `${baseDe(modele, chemin)}.htm`,
        medias: mediasNatifs(modele),
        imageJmm: imageDe(type, modele),
        relatifs: cites(html),
      });
      if (!page) return null;
      if (type === 'jspeak' && modele?.jsk?.moteur === 'local') {
        try {
          await invoquer('copier_moteur_oral', { cheminPage: page });
        } catch (e) {
          await hp.info(T('La page est créée, mais le moteur de reconnaissance n’a pas pu être copié à côté : {0}', texteEchec(e)));
        }
      }
      return page;
    },
    async exporterScorm(type, modele, chemin, version) {
      const html = pageDe(type, modele);
      return invoquer('exporter_scorm', {
        titre: texte(modele?.titre),
        html,
        cheminExercice: chemin || null,
        defautNom: `${baseDe(modele, chemin)}.zip`,
        medias: mediasNatifs(modele),
        imageJmm: imageDe(type, modele),
        version: version == null || version === '' ? '1.2' : String(version),
        relatifs: cites(html),
      });
    },
    async exportPapier(modeles, options) { return invoquer('export_papier', { modeles, options }); },
    copierMoteurOral: true,

    // Media pickers
    async jmmChoisirImage() { return invoquer('choisir_image', { pourJmm: true }); },
    async imageChoisir() { return invoquer('choisir_image', { pourJmm: false }); },
    async sonChoisir() { return invoquer('choisir_son'); },
    async videoChoisir() { return invoquer('choisir_video'); },
    async parcourirPage(chemin) { return invoquer('parcourir_page', { cheminExercice: chemin || null }); },
    async jmmChargerImage(chemin, nom) {
      try {
        if (!chemin || !nom || /^content:/i.test(String(chemin))) return null;
        const c = String(chemin);
        const source = dossierDe(c) + (c.includes('\\') ? '\\' : '/') + nomBase(nom);
        const b64 = await invoquer('lire_base64', { chemin: source });
        if (typeof b64 !== 'string') return null;
        return { nom: nomBase(nom), source, dataUrl: `data:${typeMimeImage(nom)};base64,${b64}` };
      } catch {
        return null;
      }
    },

    // AI-assisted filling
    async iaModules() { return Object.keys(exiger(ia(), 'PROMPTS')); },
    async iaLire() { return invoquer('ia_lire'); },
    async iaEcrire(cfg) { await invoquer('ia_ecrire', { cfg }); },
    async iaOllama() {
      try {
        return { ok: true, modeles: await invoquer('ia_ollama_modeles') };
      } catch {
        return { ok: false, modeles: [] };
      }
    },
    async iaAppeler(systeme, utilisateur) { return invoquer('ia_appeler', { req: { systeme, utilisateur } }); },
    async iaFabriquer(type, params) { return exiger(ia(), 'fabriquer')(type, params); },
    async iaPlein(type, modele) {
      const p = exiger(ia(), 'PROMPTS')[type];
      if (!p) return false;
      return !p.vide(modele);
    },
    async iaInserer(type, modele, texteIa, remplacer) {
      const p = exiger(ia(), 'PROMPTS')[type];
      if (!p) throw new Error('module sans prompt IA');
      const fragment = p.depuisJson(texteIa);
      const r = p.appliquer(modele, fragment, !!remplacer);
      return { m: modele, ajoutes: r?.ajoutes, remplace: r?.remplace };
    },

    // Settings of generated pages
    async cfgChemin() { return CFG_AFFICHE; },
    async cfgCharger(type) {
      const chemin = await invoquer('choisir_fichier_cfg');
      if (!chemin) return null;
      const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
      exiger(M, 'fs').writeFileSync(CFG_CHARGE, octets);
      const cfg = exiger(M, 'Defauts').lireCfg(CFG_CHARGE);
      return { chemin, sec: cfg[sectionCfg(type)], g: cfg.global };
    },
    async cfgLangues() { return exiger(M, 'LISTE'); },
    async cfgLangue(type, code) { return exiger(M, 'textesEleves')(code, sectionCfg(type)); },
    async cfgEnregistrer(type, sec, g, _affiche, sous) {
      exiger(M, 'Defauts').ecrireCfg(CFG_UTILISATEUR, sectionCfg(type), sec, g);
      const contenuB64 = versBase64(exiger(M, 'fs').readFileSync(CFG_UTILISATEUR));
      await invoquer('cfg_ecrire', { contenuB64 });
      if (!sous) return CFG_AFFICHE;
      return (await invoquer('enregistrer_texte', { contenuB64, defautNom: 'virudiv8.cfg' })) || 'virudiv8.cfg';
    },

    // Version and updates
    async version() { return VERSION_PROGRAMME; },
    async verifierMaj() {
      const m = M.Maj;
      try {
        const base = fenetre.__QB_MAJ_URL || exiger(m, 'FICHIER_VERSION');
        const arret = new AbortController();
        const minuterie = setTimeout(() => arret.abort(new Error('délai dépassé')), DELAI_MAJ_MS);
        try {
          const r = await fenetre.fetch(`${base}?t=${Date.now()}`, { cache: 'no-store', signal: arret.signal });
          if (!r.ok) throw new Error(`le site a répondu ${r.status}`);
          const json = await r.json();
          return exiger(m, 'resultat')(VERSION_PROGRAMME, json);
        } finally {
          clearTimeout(minuterie);
        }
      } catch (e) {
        return { etat: 'injoignable', installee: VERSION_PROGRAMME, page: m?.PAGE ?? '', message: texteEchec(e) };
      }
    },
    async ouvrirPageMaj(url) { await invoquer('ouvrir_url', { url: texte(url) }); },
    async installerMaj(rec) {
      const t = rec?.installeur?.taille;
      await invoquer('installer_maj', {
        url: texte(rec?.installeur?.url),
        taille: typeof t === 'number' && !Number.isNaN(t) ? t : 0,
      });
    },

    // Messages, log and menu
    async info(t) { await invoquer('info', { texte: t }); return true; },
    async confirmer(t, opts) { return invoquer('confirmer', { texte: t, opts: opts ?? null }); },
    log(module, message, erreur) {
      const mod = texte(module) || 'page';
      const msg = texte(message);
      let err = '';
      if (erreur && typeof erreur === 'object' && 'message' in erreur) err = String(erreur.message);
      else if (erreur != null) err = String(erreur);
      try {
        const p = invoquer('log_erreur', { module: mod, message: msg, erreur: err });
        if (p && typeof p.catch === 'function') p.catch(() => {});
      } catch {
        fenetre.console?.warn(`[qb:${mod}]`, message, erreur);
      }
    },
    onMenu(ecouteur) { ecouteursMenu.push(ecouteur); },
  };

  hp.kozt = creerKozt({ invoquer, moteur: M, T, fenetre, info: (t) => hp.info(t), integrer: player });
  return hp;
}
