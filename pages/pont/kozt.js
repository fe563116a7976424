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

// The parts below share the record `k`: the bridge's means (invoquer, the
// page-side engine, T, info...), the unit file being edited, and the unit
// engine's loading.

// The unit engine: the page's, or fetched the first time a call needs it
// (one load for the calls made meanwhile; another after a failed one).
async function moteurUnite(k) {
  const { moteur } = k;
  if (!moteur.Kozt && typeof moteur.chargerKozt === 'function') {
    k.chargement ??= Promise.resolve().then(() => moteur.chargerKozt()).finally(() => { k.chargement = null; });
    await k.chargement;
  }
  return exiger(moteur, 'Kozt');
}

// A run's pages in calls of a few hundred kilobytes each (a longer page
// goes alone).
function lotsDePages(pages) {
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
  return lots;
}

// What the unit engine reads and writes through: the unit builder's guarded commands.
function outilsUnite({ invoquer, integrer }) {
  return {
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
      const issues = await Promise.allSettled(lotsDePages(pages).map((lot) => invoquer('kozt_ecrire_pages', { pages: lot })));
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
}

// The unit with the path of the unit file being edited (none for a new one).
function avecChemin(k, unite) {
  const copie = { ...(unite || {}) };
  if (k.uniteCourante == null) delete copie.chemin;
  else copie.chemin = k.uniteCourante;
  return copie;
}

// the exercise rule for file names, with "unite" for a title that gives no name
function nomUnite(k, unite, ext) {
  const titre = String(unite?.titre ?? '');
  const nom = k.moteur.nomParDefaut(titre);
  // letters always survive, so "exercice" from a title without that word is the empty-name fallback
  return `${nom === 'exercice' && !titre.includes('exercice') ? 'unite' : nom}.${ext}`;
}

async function autoriserUnite(k, unite) {
  const racine = exiger(await moteurUnite(k), 'racineDe')(unite);
  await k.invoquer('kozt_autoriser', {
    racine,
    cheminUnite: unite.chemin ?? null,
    exercices: (Array.isArray(unite.exercices) ? unite.exercices : []).map((e) => e?.fichier),
  });
  return racine;
}

// What a run of pages or a package needs first: the templates, the XML
// reader and the user's settings.
async function pretsPourPages(k) {
  await k.modelesPrets();
  await k.lecteurPret();
  await k.acces?.reglagesPrets?.();
}

async function ouvrirUnite(k, chemin) {
  try {
    const c = chemin || (await k.invoquer('kozt_choisir_unite'));
    if (!c) return null;
    await k.lecteurPret();
    const r = await exiger(await moteurUnite(k), 'ouvrir')(c, k.outils);
    k.uniteCourante = c;
    return r;
  } catch (e) {
    // (the engine's refusals of a file are French texts of the
    // dictionaries: shown in the interface language)
    try { await k.info(k.T(texteEchec(e))); } catch { /* the box itself failed: nothing more to show */ }
    return null;
  }
}

async function enregistrerUnite(k, unite, sous) {
  const { invoquer, T } = k;
  const u = avecChemin(k, unite);
  let cible = null;
  if (!sous && typeof k.uniteCourante === 'string' && FICHIER_UNITE.test(k.uniteCourante)) {
    cible = k.uniteCourante;
  } else {
    const racine = exiger(await moteurUnite(k), 'racineDe')(u);
    cible = await invoquer('kozt_choisir_sortie', {
      defautNom: nomUnite(k, u, EXT_UNITE), dossier: racine || null, ext: EXT_UNITE, filtre: T(UNITE.filtre),
    });
    if (!cible) return null;
  }
  const r = exiger(await moteurUnite(k), 'contenuQbu')(u, cible);
  if (r?.donnees == null) return { refuses: r?.refuses ?? [] };
  const ecrit = await invoquer('ecrire_fichier', {
    chemin: cible, contenuB64: versBase64(r.donnees), defautNom: nomBase(cible),
    filtre: EXT_UNITE, ext: EXT_UNITE, sous: false,
  });
  // Only a file really written becomes the current unit.
  if (!ecrit) return null;
  k.uniteCourante = ecrit;
  return { chemin: ecrit };
}

async function creerPages(k, unite, options) {
  const u = avecChemin(k, unite);
  const o = options || {};
  const racine = await autoriserUnite(k, u);
  const opts = { simulation: !!o.simulation };
  if (o.dossierSortie) opts.dossierSortie = o.dossierSortie;
  // the pages are made from the templates and the user's settings, of
  // exercises read as XML
  await pretsPourPages(k);
  const r = await exiger(await moteurUnite(k), 'creer')(u, racine, k.outils, opts);
  if (!opts.simulation) {
    const sommaire = String(u.options?.nomSommaire || 'index.htm').toLowerCase();
    const page = (Array.isArray(r?.ecrits) ? r.ecrits : []).find((c) => nomBase(c).toLowerCase() === sommaire);
    if (page) {
      try { await k.invoquer('kozt_ouvrir_page', { chemin: page }); } catch { /* the pages are written */ }
    }
  }
  return r;
}

// The package's entries streamed into the archive (kozt_ecrire_paquet); a
// medium that could no longer be opened is left out and said so.
async function ecrirePaquet(k, r, cible) {
  const e = await k.invoquer('kozt_ecrire_paquet', {
    chemin: cible,
    entrees: r.entrees.map((x) => (x.source !== undefined ? { nom: x.nom, source: x.source } : { nom: x.nom, texte: texteBienForme(x.donnees) })),
  });
  const echecs = Array.isArray(e?.echecs) ? e.echecs : [];
  return {
    nom: r.nom, chemin: e?.chemin ?? cible, medias: r.medias - echecs.length,
    avertissements: [...r.avertissements, ...echecs.map((fichier) => ({ fichier, raison: 'media-introuvable' }))],
  };
}

async function paquetScorm(k, unite, version) {
  const { invoquer, T } = k;
  const u = avecChemin(k, unite);
  const racine = await autoriserUnite(k, u);
  await pretsPourPages(k);
  const r = await exiger(await moteurUnite(k), 'scorm')(u, racine, k.outils, String(version) === '2004' ? '2004' : '1.2');
  const cible = await invoquer('kozt_choisir_sortie', {
    defautNom: nomUnite(k, u, 'zip'), dossier: racine || null, ext: 'zip', filtre: T('Package SCORM (*.zip)'),
  });
  if (!cible) return null;
  if (Array.isArray(r.entrees)) return ecrirePaquet(k, r, cible);
  const ecrit = await invoquer('ecrire_fichier', {
    chemin: cible, contenuB64: versBase64(r.donnees), defautNom: nomBase(cible),
    filtre: 'zip', ext: 'zip', sous: false,
  });
  if (!ecrit) return null;
  return { nom: r.nom, chemin: ecrit, medias: r.medias, avertissements: r.avertissements };
}

export function creerKozt({
  invoquer, moteur, acces, T, fenetre, info, integrer, modelesPrets = async () => {}, lecteurPret = async () => {},
}) {
  const k = {
    invoquer, moteur, acces, T, info, integrer, modelesPrets, lecteurPret,
    uniteCourante: null,
    chargement: null,
  };
  k.outils = outilsUnite(k);
  const K = () => moteurUnite(k);

  return {
    outils: k.outils,
    get uniteCourante() { return k.uniteCourante; },

    async nouveau() {
      // a new unit takes the user's settings, which may need the XML reader
      await acces?.reglagesPrets?.();
      const unite = exiger(await K(), 'modeleVide')();
      k.uniteCourante = null;
      return unite;
    },
    async fichierDemande() {
      return new URLSearchParams(fenetre.location.search).get('f');
    },
    ouvrir: (chemin) => ouvrirUnite(k, chemin),
    async choisirExercices() {
      const liste = await invoquer('kozt_choisir_exercices');
      return (Array.isArray(liste) ? liste : []).map((fichier) => ({ fichier, titre: '' }));
    },
    async infos(unite) {
      await lecteurPret();
      return exiger(await K(), 'infos')(unite?.exercices, k.outils, k.uniteCourante);
    },
    async racine(unite) {
      return exiger(await K(), 'racineDe')(avecChemin(k, unite));
    },
    enregistrer: (unite, sous) => enregistrerUnite(k, unite, sous),
    async choisirDossier(suggestion) {
      return invoquer('kozt_choisir_dossier', { suggestion: enTexte(suggestion) });
    },
    creer: (unite, options) => creerPages(k, unite, options),
    // A new folder beside the unit folder for its pages, and a title made
    // safe as a file or folder name.
    async dossierSuggere(unite) {
      const u = avecChemin(k, unite);
      return exiger(await K(), 'dossierSuggere')(u, exiger(await K(), 'racineDe')(u), k.outils);
    },
    async nomSur(texte) {
      return exiger(await K(), 'nomSur')(texte);
    },
    scorm: (unite, version) => paquetScorm(k, unite, version),
    // The results address of the shipped settings: an example that no
    // teacher set ('' when the engine has none to give).
    async adresseExemple() {
      try {
        return enTexte(moteur.Defauts.cfgParDefaut().global['formmail-url'] ?? '');
      } catch {
        return '';
      }
    },
  };
}
