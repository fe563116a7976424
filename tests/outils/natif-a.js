// Level A stand-in for the native side: files in memory, dialogs answered
// from a queue, every call logged, and the program's own answers and texts
// (the contract test, tests/pont/contrat.test.mjs, runs one table of cases
// through it and through build/qb-essai and fails where they differ).
//
// `creerNatifA(config)` is plain logic that runs in node as well; in a page,
// `scriptNatifA(config)` is the init script (Playwright addInitScript) that
// installs it as the page global before any page script, in the top frame
// only, as the program does. Tests drive it through its state
// (window.__qbEssai in a page):
//   fichiers     { path: base64 }     the files on disk
//   autorises    [path]               the allow-list: paths the user chose (a
//                                     dialog's answer, a file written, a recent
//                                     file opened); the files given at start
//                                     count as chosen, files added later do not
//   dialogues    [answer, ...]        answers of the next file dialogs and
//                                     confirmation boxes, in order (a path, a
//                                     list of paths, null for cancel; for
//                                     `confirmer` true/false or a button label)
//   reponses     { command: value }   fixed answers (override the defaults)
//   echecs       { command: text }    commands that fail with that text
//   appels       [{ nom, args }]      every call, in order
//   infos        [text]               texts of the message boxes shown (no answer needed)
//   recents      [entry]              the recent-files list
//   pressePapiers  text or null       the clipboard's text
//   fenetres     [{ page, chemin }]   editor windows opened
//   ia           the AI settings written (null: none yet)
//   iaReponses   [text]             the replies of the next AI service calls
//   dates        { path: ms }       last-write times (a file absent here dates
//                                     from 0; a write takes the page's clock)
//   modifie      the page's document is modified (its last etat_modifie)
// config.site: the maker's site host, for `ouvrir_url`; config.langues: the
// interface language codes `choisir_langue` takes (both the program's own
// unless given).
//
// Paths are this system's: "/" alone separates components and letter case
// counts. The function must stay self-contained: its source text is the init
// script.
import { SITE_HOTE } from '../../moteur/application.mjs';
import { LANGUES } from '../../pages/interface/langue.js';
import { CATALOGUE, EXTENSIONS_UNITE } from '../../moteur/catalogue.mjs';

// What the stand-in takes from the program's own sources: its site, its
// interface languages, and the tables the native side makes of the
// catalogue of types (the extensions it writes, the type of an extension
// and of a display variant, the editor pages, the unit's extensions).
const PROGRAMME = {
  site: SITE_HOTE,
  langues: LANGUES.map(([code]) => code),
  types: {
    ecrites: [...new Set(CATALOGUE.types.map((t) => t.extensions[0]))],
    parExtension: Object.fromEntries(CATALOGUE.types.filter((t) => !t.variantes).flatMap((t) => t.extensions.map((e) => [e, t.cle]))),
    parVariante: CATALOGUE.types.filter((t) => t.variantes).map((t) => [t.extensions, t.variantes, t.cle]),
    marqueurs: CATALOGUE.marqueursAffichage,
    pages: CATALOGUE.types.map((t) => t.cle),
    unite: EXTENSIONS_UNITE,
  },
};

export function creerNatifA(config) {
  const cfg = config || {};
  const etat = {
    fichiers: { ...(cfg.fichiers || {}) },
    autorises: [...Object.keys(cfg.fichiers || {}), ...(cfg.autorises || [])],
    dialogues: [...(cfg.dialogues || [])],
    reponses: { ...(cfg.reponses || {}) },
    echecs: { ...(cfg.echecs || {}) },
    appels: [],
    infos: [],
    recents: [...(cfg.recents || [])],
    pressePapiers: cfg.pressePapiers ?? null,
    fenetres: [],
    ia: null,
    iaReponses: [...(cfg.iaReponses || [])],
    dates: { ...(cfg.dates || {}) },
    modifie: false,
    // the pages written in this session, beside which the speech engine may be copied
    pagesEcrites: [],
  };
  // The program's speech engine files (path under oral/ -> text), the file list
  // "manifeste.json" among them; none: the program carries no engine.
  const moteurOral = cfg.moteurOral ?? null;
  const NON_CHOISI = 'fichier non choisi dans Quillamberton';
  const MAX_RECENTS = 10;
  const a = Object.prototype.hasOwnProperty;
  const present = (c) => a.call(etat.fichiers, c);
  const nomDe = (c) => String(c).split('/').filter((m) => m !== '' && m !== '.').pop() ?? '';
  const dossierDe = (c) => {
    const i = String(c).lastIndexOf('/');
    return i < 0 ? null : String(c).slice(0, i);
  };
  const extension = (c) => {
    const n = nomDe(c);
    const i = n.lastIndexOf('.');
    return i <= 0 ? '' : n.slice(i + 1).toLowerCase();
  };
  const enB64 = (t) => {
    let binaire = '';
    for (const octet of new TextEncoder().encode(t)) binaire += String.fromCharCode(octet);
    return btoa(binaire);
  };
  const texteDe = (b64) => atob(b64);
  // The AI settings with their five fields, each history entry with its five.
  // (a record may come as the array of its fields, in order)
  const iaNormale = (r) => {
    const c = Array.isArray(r) ? { mode: r[0], endpoint: r[1], modele: r[2], cle: r[3], historique: r[4] } : r;
    const texte = (v) => (typeof v === 'string' ? v : '');
    const entrees = Array.isArray(c?.historique) ? c.historique : [];
    return {
      mode: texte(c?.mode), endpoint: texte(c?.endpoint), modele: texte(c?.modele), cle: texte(c?.cle),
      historique: entrees.map((h) => ({ module: h.module, niveau: h.niveau, theme: h.theme, nombre: h.nombre, date: h.date })),
    };
  };
  const dialogue = () => (etat.dialogues.length ? etat.dialogues.shift() : null);
  const ecrireFichier = (c, b64) => {
    etat.fichiers[c] = b64;
    etat.dates[c] = Date.now();
  };
  // The program's strict base64 decoding: its refusal in the decoder's words, or null.
  const refusBase64 = (t) => {
    const valeur = (c) => 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'.indexOf(c);
    let symboles = t.length;
    while (symboles > 0 && t[symboles - 1] === '=') symboles -= 1;
    for (let i = 0; i < symboles; i++) {
      if (valeur(t[i]) < 0) return `Invalid symbol ${new TextEncoder().encode(t[i])[0]}, offset ${i}.`;
    }
    if (symboles % 4 === 1) return `Invalid input length: ${symboles}`;
    if (t.length - symboles !== (4 - (symboles % 4)) % 4) return 'Invalid padding';
    if (symboles % 4 && valeur(t[symboles - 1]) & (symboles % 4 === 2 ? 0x0f : 0x03)) {
      return `Invalid last symbol ${t.charCodeAt(symboles - 1)}, offset ${symboles - 1}.`;
    }
    return null;
  };

  // the allow-list
  const autorise = (c) => etat.autorises.includes(c);
  const autoriser = (c) => { if (!autorise(c)) etat.autorises.push(c); };
  const dossierAutorise = (c) => {
    const d = dossierDe(c);
    return d !== null && etat.autorises.some((p) => dossierDe(p) === d);
  };
  const IMAGES = ['png', 'jpg', 'jpeg', 'gif', 'bmp', 'svg', 'webp'];
  const MEDIAS = ['mp3', 'ogg', 'wav', 'm4a', 'mp4', 'webm', ...IMAGES];
  const PROPRES = config.types.ecrites;
  const introuvable = (c) => `${nomDe(c)} : No such file or directory`;
  const lire = (c) => {
    if (!autorise(c) && !(IMAGES.includes(extension(c)) && dossierAutorise(c))) throw NON_CHOISI;
    if (!present(c)) throw introuvable(c);
    return etat.fichiers[c];
  };

  // exercise types, as the native side finds them
  const TYPES = config.types.parExtension;
  const PAGES = config.types.pages;
  const typeDe = (c) => {
    const ext = extension(c);
    const sansBlancs = () => (present(c) ? texteDe(etat.fichiers[c]).replace(/[\t\n\f\r ]/g, '') : '');
    for (const [extensions, variantes, cle] of config.types.parVariante) {
      const marque = `<!--(${config.types.marqueurs.join('|')}):(${variantes.join('|')})-->`;
      if (extensions.includes(ext) && new RegExp(marque).test(sansBlancs())) return cle;
    }
    return a.call(TYPES, ext) ? TYPES[ext] : null;
  };

  const recentsAjouter = (c) => {
    const type = typeDe(c);
    if (!type || !present(c)) return;
    etat.recents = [{ chemin: c, nom: nomDe(c), type, date: Date.now() }, ...etat.recents.filter((e) => e.chemin !== c)]
      .slice(0, MAX_RECENTS);
  };
  const ouvrirEditeur = (type, chemin) => {
    if (!PAGES.includes(type)) throw `type inconnu : ${type}`;
    etat.fenetres.push(chemin === undefined ? { page: `editeur-${type}.html` } : { page: `editeur-${type}.html`, chemin });
    return null;
  };
  const choisirExercice = () => {
    const c = dialogue();
    if (!c) return null;
    autoriser(c);
    recentsAjouter(c);
    return c;
  };
  const choisirChemin = () => {
    const c = dialogue();
    if (c) autoriser(c);
    return c ?? null;
  };
  // the media copy beside a file: the failures, one line each. A source not
  // chosen is taken only when it is a media file lying under `racine`; one
  // there that is gone is missing.
  // A name is a medium's (a sound, a picture, a video), without U+0000.
  const nomSur = (m) => m.nom !== '' && m.nom !== '.' && m.nom !== '..' && !/[/:\\\u0000]/.test(m.nom)
    && MEDIAS.includes(extension(m.nom))
    && (m.dossier == null || ['', 'sounds', 'images', 'videos'].includes(m.dossier));
  const copierMedias = (medias, dossier, racine) => {
    const echecs = [];
    for (const m of medias || []) {
      const media = Array.isArray(m) ? { source: m[0], nom: m[1], dossier: m[2] } : m;
      if (!nomSur(media)) {
        echecs.push(`${media.nom} : nom de fichier refusé`);
        continue;
      }
      const sous = media.dossier ?? 'sounds';
      const cible = `${dossier}/${sous ? `${sous}/` : ''}${media.nom}`;
      const sousRacine = racine !== null && MEDIAS.includes(extension(media.source)) && present(media.source)
        && String(media.source).startsWith(`${racine}/`);
      if (autorise(media.source) || sousRacine) {
        if (present(media.source)) etat.fichiers[cible] = etat.fichiers[media.source];
        else if (!present(cible)) echecs.push(`${media.nom} : fichier introuvable (${media.source})`);
      } else if (!present(cible)) {
        // a medium of the exercise's folder that is gone is missing
        const disparu = racine !== null && String(media.source).startsWith(`${racine}/`)
          && !String(media.source).slice(racine.length).split('/').some((c) => c.startsWith('.')) && !present(media.source);
        echecs.push(disparu ? `${media.nom} : fichier introuvable (${media.source})` : `${media.nom} : ${NON_CHOISI} (choisissez-le de nouveau)`);
      }
    }
    return echecs;
  };
  // files that a page cites by a relative path ("\" read as "/"), copied from
  // the exercise's folder: media that pages cite, nothing hidden; one gone
  // from there, with nothing at its place beside the page, is missing (once
  // a place, and never for a place in `dites`)
  const CITES = MEDIAS.filter((e) => e !== 'bmp');
  const copierRelatifs = (relatifs, depuis, vers, dites) => {
    const echecs = [];
    const vues = new Set(dites);
    for (const r of relatifs || []) {
      const sur = r !== '' && !/[:\u0000]/.test(r) && !/^[/\\]/.test(r) && !r.split(/[/\\]/).some((m) => m === '.' || m === '..');
      const place = r.replaceAll('\\', '/');
      const cite = CITES.includes(extension(place)) && !place.split('/').some((m) => m.startsWith('.'));
      if (!sur || !cite) continue;
      if (present(`${depuis}/${place}`)) etat.fichiers[`${vers}/${place}`] = etat.fichiers[`${depuis}/${place}`];
      else if (!vues.has(place) && !present(`${vers}/${place}`)) echecs.push(`${nomDe(place)} : fichier introuvable (${depuis}/${place})`);
      vues.add(place);
    }
    return echecs;
  };
  // the places of the records a line is about, and that of the QMap picture
  const placesDites = (x, echecs) => {
    const places = new Set();
    for (const m of x.medias || []) {
      const media = Array.isArray(m) ? { nom: m[1], dossier: m[2] } : m;
      const sous = media.dossier ?? 'sounds';
      if (echecs.some((l) => l.startsWith(`${media.nom} : `))) places.add(sous ? `${sous}/${media.nom}` : media.nom);
    }
    if (x.imageJmm?.nom) places.add(nomDe(String(x.imageJmm.nom).replaceAll('\\', '/')));
    return places;
  };
  // the pickers: the chosen file joins the allow-list; the exercise cites its
  // safe name (the QMap picture keeps its own), a picture comes with its data
  const nomFichierSur = (nom) => {
    let r = '';
    let autre = false;
    for (const c of nom.normalize('NFD').replace(/[\u0300-\u036f]/g, '')) {
      if (/[A-Za-z0-9._-]/.test(c)) {
        r += c;
        autre = false;
      } else {
        if (!autre) r += '_';
        autre = true;
      }
    }
    return r || 'fichier';
  };
  const TYPES_IMAGES = { jpg: 'image/jpeg', jpeg: 'image/jpeg', gif: 'image/gif', bmp: 'image/bmp', webp: 'image/webp', svg: 'image/svg+xml' };
  const choisirMedia = (nomBrut, image) => {
    const c = dialogue();
    if (!c) return null;
    autoriser(c);
    const r = { nom: nomBrut ? nomDe(c) : nomFichierSur(nomDe(c)), source: c };
    if (image) r.dataUrl = present(c) ? `data:${TYPES_IMAGES[extension(c)] ?? 'image/png'};base64,${etat.fichiers[c]}` : '';
    return r;
  };
  // "/" separated components from a folder to a file, ".." for each folder to climb
  const relatif = (dossier, cible) => {
    const b = dossier.split('/').filter(Boolean);
    const c = cible.split('/').filter(Boolean);
    let k = 0;
    while (k < b.length && k < c.length && b[k] === c[k]) k += 1;
    return [...b.slice(k).map(() => '..'), ...c.slice(k)].join('/');
  };
  const adresseOuvrable = (url) => {
    if (cfg.site && url.startsWith(`https://${cfg.site}/`)) return true;
    if (!url.startsWith('http://')) return false;
    const autorite = url.slice(7).split(/[/?#]/)[0];
    return !autorite.includes('@') && (autorite === 'localhost' || autorite.startsWith('localhost:'));
  };

  // the unit builder's guard: exercise files in play, their folders, the
  // accepted unit folders (paths absolute, without ".." nor empty or "."
  // components; this disk has no links)
  const kozt = { fichiers: [], dossiers: [], unites: [] };
  const KOZT_EXERCICES = config.types.unite;
  const KOZT_MEDIAS = ['mp3', 'ogg', 'wav', 'm4a', 'mp4', 'jpg', 'png', 'gif', 'svg', 'webm', 'jpeg', 'webp'];
  const estDossier = (c) => {
    const d = String(c).replace(/\/+$/, '');
    return d === '' || Object.keys(etat.fichiers).some((f) => f.startsWith(`${d}/`));
  };
  const koztNormaliser = (c) => {
    if (typeof c !== 'string' || !c.startsWith('/') || c.includes('\0')) return null;
    const noms = c.split('/').filter((m) => m !== '' && m !== '.');
    return noms.includes('..') ? null : `/${noms.join('/')}`;
  };
  const koztSous = (c, d) => c === d || c.startsWith(d === '/' ? '/' : `${d}/`);
  const koztAncetre = (liste) => {
    const dossiers = liste.filter((c) => c !== null && c !== '/').map((c) => c.split('/').slice(1, -1));
    if (!dossiers.length) return null;
    let prefixe = dossiers[0];
    for (const d of dossiers.slice(1)) {
      let k = 0;
      while (k < prefixe.length && k < d.length && prefixe[k] === d[k]) k += 1;
      prefixe = prefixe.slice(0, k);
    }
    return `/${prefixe.join('/')}`;
  };
  const koztAutoriserExercice = (c) => {
    const n = koztNormaliser(c);
    if (!KOZT_EXERCICES.includes(extension(c)) || n === null || !present(n)) return;
    if (!kozt.fichiers.includes(n)) kozt.fichiers.push(n);
    const d = dossierDe(n) || '/';
    if (!kozt.dossiers.includes(d)) kozt.dossiers.push(d);
  };

  // a name holding a hidden file or folder (".cache/x", "a/.b")
  const koztCache = (relatif) => relatif.split('/').some((m) => m.startsWith('.'));
  // below the folder, through no hidden name below it
  const koztSousVisible = (n, d) => koztSous(n, d) && !koztCache(n.slice(d === '/' ? 1 : d.length + 1));
  // a medium below the folder of an exercise in play, through no hidden name
  const koztMediaEnJeu = (n) => n !== null && present(n) && kozt.dossiers.some((d) => koztSousVisible(n, d));
  // a medium the guard lets out: chosen, or below the folder of an exercise in play
  const koztSourceMedia = (c) => {
    const n = koztNormaliser(c);
    const permis = KOZT_MEDIAS.includes(extension(c)) && (autorise(c) || koztMediaEnJeu(n));
    if (!permis) throw `fichier non autorisé : ${nomDe(c)}`;
    return n ?? c;
  };
  // unit files (.qbu, .jms) of the allow-list, and their folders (never a root)
  const koztUnite = (c) => ['qbu', 'jms'].includes(extension(c));
  const koztDossiersUnites = () => etat.autorises.filter(koztUnite).map((c) => dossierDe(c))
    .filter((d) => d !== null && d !== '' && d !== '/');
  // what kozt_verifier answers for: below a chosen unit file's folder, an
  // exercise's folder or a unit folder ('dedans'), or beside a unit folder
  const koztPlace = (n) => {
    if (n === null) return null;
    if ([...koztDossiersUnites(), ...kozt.dossiers, ...kozt.unites].some((d) => koztSous(n, d))) return 'dedans';
    return n !== '/' && kozt.unites.some((d) => d !== '/' && dossierDe(d) === dossierDe(n)) ? 'a-cote' : null;
  };
  const koztCible = (c, media) => {
    const n = koztNormaliser(c);
    if (n === null) throw 'chemin refusé';
    const ext = extension(c);
    const permise = media ? KOZT_MEDIAS.includes(ext) : ['htm', 'html'].includes(ext);
    if (!permise || !kozt.unites.some((d) => d !== n && koztSousVisible(n, d))) throw `écriture non autorisée : ${nomDe(c)}`;
    return n;
  };
  // The stored ZIP archive of the program (entries [{nom, octets}], dated
  // 1980-01-01, names in UTF-8, made on Unix with the modes rw-r--r-- and,
  // for a name ending in "/", rwxr-xr-x), as a binary string.
  const zipStocke = (entrees) => {
    const crc = (o) => {
      let c = 0xffffffff;
      for (const x of o) {
        c ^= x;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      }
      return (c ^ 0xffffffff) >>> 0;
    };
    const m16 = (v) => String.fromCharCode(v & 0xff, (v >>> 8) & 0xff);
    const m32 = (v) => m16(v & 0xffff) + m16(v >>> 16);
    const bin = (o) => { let t = ''; for (const x of o) t += String.fromCharCode(x); return t; };
    let locaux = '';
    let central = '';
    for (const { nom, octets } of entrees) {
      const n = new TextEncoder().encode(nom);
      const communs = m16(20) + m16(0x0800) + m16(0) + m16(0) + m16(33) + m32(crc(octets)) + m32(octets.length) + m32(octets.length) + m16(n.length) + m16(0);
      const attributs = nom.endsWith('/') ? 0o040755 * 0x10000 + 0x10 : 0o100644 * 0x10000;
      central += m32(0x02014b50) + m16((3 << 8) | 20) + communs + m16(0) + m16(0) + m16(0) + m32(attributs) + m32(locaux.length) + bin(n);
      locaux += m32(0x04034b50) + communs + bin(n) + bin(octets);
    }
    return locaux + central + m32(0x06054b50) + m16(0) + m16(0) + m16(entrees.length) + m16(entrees.length)
      + m32(central.length) + m32(locaux.length) + m16(0);
  };
  const octetsB64 = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));

  const parDefaut = {
    lire_base64: (x) => lire(x.chemin),
    exo_existe: (x) => {
      if (/^content:/i.test(x.chemin) || !dossierAutorise(x.chemin)) return null;
      return present(x.chemin);
    },
    choisir_fichier_exercice: choisirExercice,
    ouvrir_dialogue: choisirExercice,
    choisir_fichier_cfg: choisirChemin,
    ecrire_fichier: (x) => {
      let cible = null;
      if (!x.sous && x.chemin) {
        const nouveau = PROPRES.includes(String(x.ext).toLowerCase()) && extension(x.chemin) === String(x.ext).toLowerCase()
          && dossierAutorise(x.chemin) && !present(x.chemin);
        if (autorise(x.chemin) || nouveau) cible = x.chemin;
      }
      if (!cible) cible = dialogue();
      if (!cible) return null;
      autoriser(cible);
      ecrireFichier(cible, x.contenuB64);
      recentsAjouter(cible);
      return cible;
    },
    copier_medias: (x) => {
      if (!autorise(x.cheminFichier)) throw NON_CHOISI;
      const echecs = copierMedias(x.medias, dossierDe(x.cheminFichier), dossierDe(x.cheminFichier));
      if (!echecs.length) return null;
      etat.infos.push(`L'exercice est enregistré, mais certains sons ou images n'ont pas pu être copiés à côté :\n\n${echecs.join('\n')}`);
      throw echecs.join('; ');
    },
    ecrire_page: (x) => {
      const cible = dialogue();
      if (!cible) return null;
      etat.fichiers[cible] = enB64(x.html);
      etat.pagesEcrites.push(cible);
      const exercice = x.cheminExercice && autorise(x.cheminExercice) ? dossierDe(x.cheminExercice) : null;
      const echecs = copierMedias(x.medias, dossierDe(cible), exercice);
      if (exercice !== null) echecs.push(...copierRelatifs(x.relatifs, exercice, dossierDe(cible), placesDites(x, echecs)));
      if (echecs.length) {
        etat.infos.push(`La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :\n\n${echecs.join('\n')}`);
      }
      return cible;
    },
    enregistrer_texte: (x) => {
      const cible = dialogue();
      if (cible) etat.fichiers[cible] = x.contenuB64;
      return cible ?? null;
    },
    cfg_ecrire: (x) => { etat.fichiers['<donnees>/virudiv8.cfg'] = x.contenuB64; return null; },
    info: (x) => { etat.infos.push(x.texte); return null; },
    confirmer: (x) => {
      const r = dialogue();
      if (typeof r === 'boolean') return r;
      return r === 'Oui';
    },
    // only the four fields, and only entries whose fields have their types
    recents_lire: () => etat.recents
      .filter((e) => e && typeof e === 'object' && !Array.isArray(e) && typeof e.chemin === 'string' && !e.chemin.includes('\u0000')
        && ['nom', 'type'].every((k) => e[k] === undefined || typeof e[k] === 'string')
        && (e.date === undefined || (Number.isSafeInteger(e.date) && e.date >= 0)))
      .map(({ chemin, nom, type, date }) => ({ chemin, nom, type, date })),
    recents_supprimer: (x) => { etat.recents = etat.recents.filter((e) => e.chemin !== x.chemin); return null; },
    recents_vider: () => { etat.recents = []; return null; },
    recents_contenu: (x) => {
      const entree = etat.recents.find((e) => e.chemin === x.chemin);
      if (!entree) throw 'fichier absent de la liste des fichiers récents';
      if (!present(entree.chemin)) {
        etat.recents = etat.recents.filter((e) => e.chemin !== entree.chemin);
        return null;
      }
      return etat.fichiers[entree.chemin];
    },
    recents_ouvrir: (x) => {
      const entree = etat.recents.find((e) => e.chemin === x.chemin);
      if (!entree) throw 'fichier absent de la liste des fichiers récents';
      const type = typeDe(entree.chemin);
      if (!type) return false;
      if (!present(entree.chemin)) {
        etat.recents = etat.recents.filter((e) => e.chemin !== entree.chemin);
        return false;
      }
      autoriser(entree.chemin);
      recentsAjouter(entree.chemin);
      ouvrirEditeur(type, entree.chemin);
      return true;
    },
    ouvrir_editeur: (x) => ouvrirEditeur(x.typeExo),
    ouvrir_editeur_fichier: (x) => {
      if (!PAGES.includes(x.typeExo)) throw `type inconnu : ${x.typeExo}`;
      if (!autorise(x.chemin)) throw NON_CHOISI;
      return ouvrirEditeur(x.typeExo, x.chemin);
    },
    ouvrir_url: (x) => {
      if (!adresseOuvrable(String(x.url))) throw 'adresse refusée';
      return null;
    },
    etat_modifie: (x) => { etat.modifie = x.modifie === true; return null; },
    // this copy does not install itself: the address, the open document, then "portable"
    installer_maj: (x) => {
      const dossier = `https://${cfg.site}/quillamberton/telecharger/`;
      const url = String(x.url);
      if (!cfg.site || !url.startsWith(dossier) || !url.endsWith('.exe') || /\.\.|[%#?]/.test(url)) throw 'adresse refusée';
      throw etat.modifie ? 'modifie' : 'portable';
    },
    lire_presse_papiers: () => {
      if (etat.pressePapiers == null) throw 'le presse-papiers ne contient pas de texte';
      return etat.pressePapiers;
    },
    essai_demander_fermeture: () => { throw 'réservé aux essais'; },
    choisir_langue: (x) => {
      if (!(cfg.langues || []).includes(x.code)) throw 'langue inconnue';
      return null;
    },
    // editors: backups and pickers
    secours_ecrire: (x) => {
      const c = String(x.chemin);
      if (c.includes('\0') || c.startsWith('content://') || !autorise(c)) return false;
      const refus = refusBase64(String(x.contenuB64));
      if (refus) throw refus;
      ecrireFichier(`${c}.bak`, x.contenuB64);
      return true;
    },
    secours_effacer: (x) => {
      const c = String(x.chemin);
      if (c.includes('\0') || !autorise(c)) return false;
      if (!c.startsWith('content://')) {
        delete etat.fichiers[`${c}.bak`];
        delete etat.dates[`${c}.bak`];
      }
      return true;
    },
    secours_info: (x) => {
      const c = String(x.chemin);
      const bak = `${c}.bak`;
      if (c.includes('\0') || c.startsWith('content://') || !autorise(c) || !present(bak) || !present(c)) return null;
      const date = (f) => etat.dates[f] ?? 0;
      if (!(date(bak) > date(c))) return null;
      autoriser(bak);
      return { chemin: bak, ms: Math.floor(date(bak)) };
    },
    choisir_image: (x) => choisirMedia(x.pourJmm, true),
    choisir_son: () => choisirMedia(false, false),
    choisir_video: () => choisirMedia(false, false),
    parcourir_page: (x) => {
      const c = dialogue();
      if (!c) return null;
      const d = x.cheminExercice ? dossierDe(x.cheminExercice) : null;
      return d ? relatif(d, c) : nomDe(c);
    },
    // exports
    exporter_scorm: dialogue,
    export_papier: (x) => {
      if (!Array.isArray(x.modeles) || x.modeles.length === 0) throw 'aucune version de la fiche à exporter';
      return dialogue();
    },
    copier_moteur_oral: (x) => {
      const c = String(x.cheminPage);
      const introuvablePage = 'page QSpeak introuvable';
      if (!['htm', 'html'].includes(extension(c)) || !present(c)) throw introuvablePage;
      if (!autorise(c) && !etat.pagesEcrites.includes(c)) throw NON_CHOISI;
      if (!texteDe(etat.fichiers[c]).includes('EXERCICE_ORAL')) throw introuvablePage;
      if (!moteurOral || !a.call(moteurOral, 'manifeste.json')) throw 'moteur de reconnaissance absent du programme';
      // entries that could lead out of the engine folder are skipped
      const sure = (e) => !/[\\:\0]/.test(e) && e.split('/').every((m) => m !== '' && m !== '..');
      let ecrits = 0;
      for (const e of JSON.parse(moteurOral['manifeste.json'])) {
        if (!sure(e)) continue;
        if (!a.call(moteurOral, e)) throw `fichier du moteur absent : ${e}`;
        const cible = `${dossierDe(c)}/oral/${e}`;
        const b64 = enB64(moteurOral[e]);
        if (present(cible) && atob(etat.fichiers[cible]).length === atob(b64).length) continue;
        ecrireFichier(cible, b64);
        ecrits += 1;
      }
      return ecrits;
    },
    // AI: the settings as ia.json keeps them (no keyring here: the key
    // stays in the file); a call answers the next of `iaReponses` (else an
    // empty text) once a service is chosen; no local model service.
    ia_lire: () => ({ ...iaNormale(etat.ia ?? {}), cleStockage: 'fichier' }),
    ia_ecrire: (x) => { etat.ia = iaNormale(x.cfg); return null; },
    // only what the window changed, over what the settings hold now
    ia_modifier: ({ modif }) => {
      const ia = iaNormale(etat.ia ?? {});
      for (const k of ['mode', 'endpoint', 'modele', 'cle']) if (typeof modif?.[k] === 'string') ia[k] = modif[k];
      if (modif?.demande) ia.historique = iaNormale({ historique: [modif.demande, ...ia.historique] }).historique.slice(0, 10);
      etat.ia = ia;
      return { ...ia, cleStockage: 'fichier' };
    },
    ia_appeler: () => {
      if (!['ollama', 'albert', 'openai', 'claude', 'gemini', 'mistral', 'autre'].includes(etat.ia?.mode)) {
        throw 'Le mode « coller le prompt » n\'appelle pas l\'IA. Choisissez un service (Ollama, Albert, OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.';
      }
      return etat.iaReponses.length ? etat.iaReponses.shift() : '';
    },
    ia_ollama_modeles: () => { throw 'Ollama ne répond pas : requête HTTP impossible : connexion refusée'; },
    // unit builder: its own sets, on the guard's form of the paths
    kozt_verifier: (x) => {
      const r = {};
      for (const c of x.chemins) {
        const place = koztPlace(koztNormaliser(c));
        r[c] = place !== null && (present(c) || estDossier(c));
        if (r[c] && place === 'dedans') koztAutoriserExercice(c);
      }
      return r;
    },
    kozt_lire: (x) => {
      const c = String(x.chemin);
      const n = koztNormaliser(c);
      const ext = extension(c);
      const permis = (KOZT_EXERCICES.includes(ext) && n !== null && kozt.fichiers.includes(n))
        || autorise(c)
        || (KOZT_MEDIAS.includes(ext) && koztMediaEnJeu(n));
      if (!permis) throw `fichier non autorisé : ${nomDe(c)}`;
      if (!present(n ?? c)) throw introuvable(c);
      return etat.fichiers[n ?? c];
    },
    kozt_ecrire: (x) => {
      const n = koztCible(String(x.chemin), x.media);
      if (x.media && present(n)) return false;
      const refus = refusBase64(String(x.contenuB64));
      if (refus) throw refus;
      etat.fichiers[n] = x.contenuB64;
      return true;
    },
    // every page checked before any is written; a page is its text, as UTF-8
    kozt_ecrire_pages: (x) => {
      const faites = [];
      for (const p of x.pages) {
        const n = koztCible(String(p.chemin), false);
        if (faites.some((f) => f.n === n)) throw `page en double : ${nomDe(String(p.chemin))}`;
        faites.push({ n, contenu: enB64(String(p.texte)) });
      }
      for (const { n, contenu } of faites) etat.fichiers[n] = contenu;
      return true;
    },
    kozt_copier: (x) => {
      const n = koztCible(String(x.chemin), true);
      const source = koztSourceMedia(String(x.source));
      if (present(n)) return false;
      if (!present(source)) throw introuvable(source);
      ecrireFichier(n, etat.fichiers[source]);
      return true;
    },
    kozt_ecrire_paquet: (x) => {
      const c = String(x.chemin);
      if (!autorise(c) || extension(c) !== 'zip') throw `écriture non autorisée : ${nomDe(c)}`;
      const entrees = [];
      const echecs = [];
      for (const e of x.entrees) {
        const sur = e.nom !== '' && !e.nom.startsWith('/') && !/[\\:\u0000-\u001f]/.test(e.nom)
          && e.nom.split('/').every((m) => m !== '' && m !== '.' && m !== '..');
        if (!sur || (e.texte !== undefined) === (e.source !== undefined)) throw `nom refusé dans le package SCORM : ${e.nom}`;
        // a page into a hidden folder is refused, a medium left out
        if (e.texte !== undefined) {
          if (koztCache(e.nom)) throw `nom refusé dans le package SCORM : ${e.nom}`;
          entrees.push({ nom: e.nom, octets: new TextEncoder().encode(e.texte) });
          continue;
        }
        let source;
        try {
          source = koztSourceMedia(e.source);
        } catch {
          source = null;
        }
        if (source === null || koztCache(e.nom)) {
          echecs.push(e.source);
          continue;
        }
        if (!present(source)) echecs.push(e.source);
        else entrees.push({ nom: e.nom, octets: octetsB64(etat.fichiers[source]) });
      }
      ecrireFichier(c, btoa(zipStocke(entrees)));
      return { chemin: c, echecs };
    },
    kozt_autoriser: (x) => {
      const racine = String(x.racine);
      if (racine === '' || racine.startsWith('content://')) throw "dossier d'unité inconnu";
      const n = koztNormaliser(racine);
      const candidat = n !== null && n !== '/';
      const unite = x.cheminUnite == null ? null : koztNormaliser(x.cheminUnite);
      const parUnite = candidat && unite !== null && koztUnite(unite) && autorise(x.cheminUnite) && dossierDe(unite) === n;
      const exercices = x.exercices.map(koztNormaliser);
      const parExercices = candidat && exercices.length > 0 && exercices.every((e) => e !== null && kozt.fichiers.includes(e))
        && koztAncetre(exercices) === n;
      // (existence told only of a folder that may be one)
      if (!parUnite && !parExercices) throw "dossier d'unité non autorisé";
      if (!estDossier(racine)) throw "dossier d'unité inconnu";
      if (!kozt.unites.includes(n)) kozt.unites.push(n);
      return true;
    },
    kozt_ouvrir_page: (x) => {
      const n = koztNormaliser(String(x.chemin));
      if (n === null) throw 'chemin refusé';
      if (!['htm', 'html'].includes(extension(n)) || !present(n) || !kozt.unites.some((d) => koztSous(n, d))) {
        throw 'page non autorisée';
      }
      return null;
    },
    kozt_choisir_unite: choisirExercice,
    kozt_choisir_exercices: () => {
      const choisis = dialogue();
      const gardes = (Array.isArray(choisis) ? choisis : []).filter((c) => KOZT_EXERCICES.includes(extension(c)));
      for (const c of gardes) koztAutoriserExercice(c);
      return gardes;
    },
    kozt_choisir_sortie: (x) => {
      if (x.ext !== 'qbu' && x.ext !== 'zip') throw 'extension non permise';
      return choisirChemin();
    },
    kozt_choisir_dossier: (x) => {
      const derniers = String(x.suggestion).split('/').filter((m) => m !== '');
      let nom = (derniers.pop() ?? '').replace(/[\u0000-\u001f\u007f]/g, '_');
      if (nom === '' || nom === '.' || nom === '..') nom = 'unite';
      const choisi = dialogue();
      if (!choisi) return null;
      let candidat = `${choisi}/${nom}`;
      for (let i = 2; present(candidat) || estDossier(candidat); i++) candidat = `${choisi}/${nom} ${i}`;
      const n = koztNormaliser(candidat);
      if (n === null) throw 'dossier refusé';
      if (!kozt.unites.includes(n)) kozt.unites.push(n);
      return candidat;
    },
  };
  // commands that answer nothing
  for (const nom of ['montrer_accueil', 'ouvrir_manuel', 'titre', 'fermer_fenetre', 'demander_fermeture',
    'log_erreur']) {
    parDefaut[nom] = () => null;
  }

  function invoke(nom, args) {
    etat.appels.push(args === undefined ? { nom } : { nom, args: JSON.parse(JSON.stringify(args)) });
    return new Promise((resoudre, rejeter) => {
      // answer after the current task, as the real bridge does
      setTimeout(() => {
        try {
          if (a.call(etat.echecs, nom)) throw etat.echecs[nom];
          if (a.call(etat.reponses, nom)) {
            resoudre(JSON.parse(JSON.stringify(etat.reponses[nom])));
            return;
          }
          if (!a.call(parDefaut, nom)) throw `commande introuvable : ${nom}`;
          const r = parDefaut[nom](args || {});
          resoudre(r === undefined ? null : JSON.parse(JSON.stringify(r)));
        } catch (e) {
          rejeter(typeof e === 'string' ? e : String(e?.message ?? e));
        }
      }, 0);
    });
  }
  return { etat, invoke };
}

/** The stand-in with the program's site host and languages, for node. */
export function natifA(config) {
  return creerNatifA({ ...PROGRAMME, ...config });
}

/** The init script that installs the stand-in as the page global (top frame only). */
export function scriptNatifA(config, nomGlobal) {
  return `if (window === window.top) {
  const natif = (${creerNatifA.toString()})(${JSON.stringify({ ...PROGRAMME, ...config })});
  window.__qbEssai = natif.etat;
  window[${JSON.stringify(nomGlobal)}] = { invoke: natif.invoke };
}`;
}
