// `hp.kozt`: the unit window's access to the native side. The unit engine
// reads and writes through `outilsKozt`, i.e. through the unit builder's
// guarded commands; the path of the unit file being edited is kept here.
import { nomBase, versBase64, depuisBase64, texteEchec, exiger, enTexte, texteBienForme } from './aides.js';
import { typeCatalogue } from '../../moteur/catalogue.mjs';

// The unit file's extension (written) and its save-dialog filter.
const UNITE = typeCatalogue('kozt');
const EXT_UNITE = UNITE.extensions[0];
const FICHIER_UNITE = new RegExp(`\\.${EXT_UNITE}$`, 'i');
// The text one kozt_ecrire_pages call carries at most, in UTF-16 code units
// (a longer page goes alone).
const LOT_PAGES = 256 * 1024;

export function creerKozt({
  invoquer, moteur, acces, T, fenetre, info, integrer, modelesPrets = async () => {}, lecteurPret = async () => {},
}) {
  let uniteCourante = null;
  // The unit engine: the page's, or fetched the first time a call needs it
  // (one load for the calls made meanwhile; another after a failed one).
  let chargement = null;
  const K = async () => {
    if (!moteur.Kozt && typeof moteur.chargerKozt === 'function') {
      chargement ??= Promise.resolve().then(() => moteur.chargerKozt()).finally(() => { chargement = null; });
      await chargement;
    }
    return exiger(moteur, 'Kozt');
  };

  const outilsKozt = {
    async lire(chemin) { return depuisBase64(await invoquer('kozt_lire', { chemin })); },
    async verifier(_cheminUnite, chemins) { return invoquer('kozt_verifier', { chemins }); },
    async ecrire(chemin, texte) {
      return invoquer('kozt_ecrire', { chemin, contenuB64: versBase64(enTexte(texte)), media: false });
    },
    // The pages of a run, made durable together by calls of a few hundred
    // kilobytes each (a message is read whole before it is handled), all
    // sent at once; answers once every call has answered. A page crosses as
    // its text (the native side writes it as UTF-8): no base64 to make and
    // undo for a few megabytes of pages.
    async ecrirePages(pages) {
      const lots = [];
      let taille = Infinity;
      for (const { chemin, texte } of pages) {
        const page = { chemin, texte: texteBienForme(texte) };
        if (taille + page.texte.length > LOT_PAGES) {
          lots.push([]);
          taille = 0;
        }
        lots.at(-1).push(page);
        taille += page.texte.length;
      }
      const issues = await Promise.allSettled(lots.map((lot) => invoquer('kozt_ecrire_pages', { pages: lot })));
      const echec = issues.find((i) => i.status === 'rejected');
      if (echec) throw echec.reason;
      return true;
    },
    // true when the medium was written; false when one was there already,
    // left untouched (not a copy)
    async ecrireOctets(chemin, octets) {
      return invoquer('kozt_ecrire', { chemin, contenuB64: versBase64(octets), media: true });
    },
    // a medium copied natively, never through the page (false: one was
    // there already, left untouched)
    async copier(source, chemin) {
      return invoquer('kozt_copier', { source, chemin });
    },
    // a unit package names its media by their files: they are streamed
    // into the archive when it is written (kozt_ecrire_paquet)
    paquetDiffere: true,
    integrerPlayer: (html) => integrer(html),
  };

  const avecChemin = (unite) => {
    const copie = { ...(unite || {}) };
    if (uniteCourante == null) delete copie.chemin;
    else copie.chemin = uniteCourante;
    return copie;
  };
  // the exercise rule for file names, with "unite" for a title that gives no name
  const nomUnite = (unite, ext) => {
    const titre = String(unite?.titre ?? '');
    const nom = moteur.nomParDefaut(titre);
    // letters always survive, so "exercice" from a title without that word is the empty-name fallback
    return `${nom === 'exercice' && !titre.includes('exercice') ? 'unite' : nom}.${ext}`;
  };

  async function autoriserUnite(unite) {
    const racine = exiger(await K(), 'racineDe')(unite);
    await invoquer('kozt_autoriser', {
      racine,
      cheminUnite: unite.chemin ?? null,
      exercices: (Array.isArray(unite.exercices) ? unite.exercices : []).map((e) => e?.fichier),
    });
    return racine;
  }

  return {
    outils: outilsKozt,
    get uniteCourante() { return uniteCourante; },

    async nouveau() {
      // a new unit takes the user's settings, which may need the XML reader
      await acces?.reglagesPrets?.();
      const unite = exiger(await K(), 'modeleVide')();
      uniteCourante = null;
      return unite;
    },
    async fichierDemande() {
      return new URLSearchParams(fenetre.location.search).get('f');
    },
    async ouvrir(chemin) {
      try {
        const c = chemin || (await invoquer('kozt_choisir_unite'));
        if (!c) return null;
        await lecteurPret();
        const r = await exiger(await K(), 'ouvrir')(c, outilsKozt);
        uniteCourante = c;
        return r;
      } catch (e) {
        // (the engine's refusals of a file are French texts of the
        // dictionaries: shown in the interface language)
        try { await info(T(texteEchec(e))); } catch { /* the box itself failed: nothing more to show */ }
        return null;
      }
    },
    async choisirExercices() {
      const liste = await invoquer('kozt_choisir_exercices');
      return (Array.isArray(liste) ? liste : []).map((fichier) => ({ fichier, titre: '' }));
    },
    async infos(unite) {
      await lecteurPret();
      return exiger(await K(), 'infos')(unite?.exercices, outilsKozt, uniteCourante);
    },
    async racine(unite) {
      return exiger(await K(), 'racineDe')(avecChemin(unite));
    },
    async enregistrer(unite, sous) {
      const u = avecChemin(unite);
      let cible = null;
      if (!sous && typeof uniteCourante === 'string' && FICHIER_UNITE.test(uniteCourante)) {
        cible = uniteCourante;
      } else {
        const racine = exiger(await K(), 'racineDe')(u);
        cible = await invoquer('kozt_choisir_sortie', {
          defautNom: nomUnite(u, EXT_UNITE), dossier: racine || null, ext: EXT_UNITE, filtre: T(UNITE.filtre),
        });
        if (!cible) return null;
      }
      const r = exiger(await K(), 'contenuQbu')(u, cible);
      if (r?.donnees == null) return { refuses: r?.refuses ?? [] };
      const ecrit = await invoquer('ecrire_fichier', {
        chemin: cible, contenuB64: versBase64(r.donnees), defautNom: nomBase(cible),
        filtre: EXT_UNITE, ext: EXT_UNITE, sous: false,
      });
      // Only a file really written becomes the current unit.
      if (!ecrit) return null;
      uniteCourante = ecrit;
      return { chemin: ecrit };
    },
    async choisirDossier(suggestion) {
      return invoquer('kozt_choisir_dossier', { suggestion: enTexte(suggestion) });
    },
    async creer(unite, options) {
      const u = avecChemin(unite);
      const o = options || {};
      const racine = await autoriserUnite(u);
      const opts = { simulation: !!o.simulation };
      if (o.dossierSortie) opts.dossierSortie = o.dossierSortie;
      // the pages are made from the templates and the user's settings, of
      // exercises read as XML
      await modelesPrets();
      await lecteurPret();
      await acces?.reglagesPrets?.();
      const r = await exiger(await K(), 'creer')(u, racine, outilsKozt, opts);
      if (!opts.simulation) {
        const sommaire = String(u.options?.nomSommaire || 'index.htm').toLowerCase();
        const page = (Array.isArray(r?.ecrits) ? r.ecrits : []).find((c) => nomBase(c).toLowerCase() === sommaire);
        if (page) {
          try { await invoquer('kozt_ouvrir_page', { chemin: page }); } catch { /* the pages are written */ }
        }
      }
      return r;
    },
    // A new folder beside the unit folder for its pages, and a title made
    // safe as a file or folder name.
    async dossierSuggere(unite) {
      const u = avecChemin(unite);
      return exiger(await K(), 'dossierSuggere')(u, exiger(await K(), 'racineDe')(u), outilsKozt);
    },
    async nomSur(texte) {
      return exiger(await K(), 'nomSur')(texte);
    },
    async scorm(unite, version) {
      const u = avecChemin(unite);
      const racine = await autoriserUnite(u);
      await modelesPrets();
      await lecteurPret();
      await acces?.reglagesPrets?.();
      const r = await exiger(await K(), 'scorm')(u, racine, outilsKozt, String(version) === '2004' ? '2004' : '1.2');
      const cible = await invoquer('kozt_choisir_sortie', {
        defautNom: nomUnite(u, 'zip'), dossier: racine || null, ext: 'zip', filtre: T('Package SCORM (*.zip)'),
      });
      if (!cible) return null;
      if (Array.isArray(r.entrees)) {
        const e = await invoquer('kozt_ecrire_paquet', {
          chemin: cible,
          entrees: r.entrees.map((x) => (x.source !== undefined ? { nom: x.nom, source: x.source } : { nom: x.nom, texte: texteBienForme(x.donnees) })),
        });
        // a medium that could no longer be opened is left out and said so
        const echecs = Array.isArray(e?.echecs) ? e.echecs : [];
        return {
          nom: r.nom, chemin: e?.chemin ?? cible, medias: r.medias - echecs.length,
          avertissements: [...r.avertissements, ...echecs.map((fichier) => ({ fichier, raison: 'media-introuvable' }))],
        };
      }
      const ecrit = await invoquer('ecrire_fichier', {
        chemin: cible, contenuB64: versBase64(r.donnees), defautNom: nomBase(cible),
        filtre: 'zip', ext: 'zip', sous: false,
      });
      if (!ecrit) return null;
      return { nom: r.nom, chemin: ecrit, medias: r.medias, avertissements: r.avertissements };
    },
  };
}
