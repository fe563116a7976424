// A small page-side engine for the bridge's tests: the registry with the
// catalogue's keys, extensions and filters, files as JSON text, a one-file store.
import { Buffer } from 'buffer';
import { nomParDefaut, mediasPourNatif, typeDuFichier, estJmm } from '../../../moteur/registre.mjs';
import { OUTILS_CATALOGUE } from '../../../moteur/catalogue.mjs';

const dossier = (c) => c.slice(0, Math.max(c.lastIndexOf('/'), c.lastIndexOf('\\')));
const texteDe = (octets) => new TextDecoder().decode(octets);

export function creerMoteurFactice() {
  const journal = [];
  const magasin = new Map([['/moteur/templates/player4.js', Buffer.from('function lecteur(){}')]]);
  const fs = {
    readFileSync(chemin, codage) {
      if (!magasin.has(chemin)) {
        const e = new Error(`ENOENT: ${chemin}`);
        e.code = 'ENOENT';
        throw e;
      }
      const b = magasin.get(chemin);
      return codage ? b.toString(codage) : b;
    },
    writeFileSync(chemin, donnees) {
      journal.push(['ecrire', chemin]);
      magasin.set(chemin, Buffer.from(donnees));
    },
  };
  const outil = ({ cle: type, nom, extensions, filtre, page, templates }) => ({
    nom, ext: extensions[0], filtre, page, templates,
    modeleVide: () => ({ titre: '', type }),
    lire(octets) {
      const t = texteDe(octets);
      if (!t.startsWith(`${type}:`)) throw new Error(`Ce fichier n'est pas un fichier ${nom}.`);
      return JSON.parse(t.slice(type.length + 1));
    },
    ecrire: (m) => `${type}:${JSON.stringify({ titre: m.titre })}`,
    // (a page made by a program that carries the speech recogniser says so in its title)
    genererHtm: (m, d, o) => `<html><title>${m.titre}${o?.reconnaissance ? ' (reconnaissance)' : ''}</title><script src="player4.js"></script><img src="images/a.png"></html>`,
  });
  const TYPES = Object.fromEntries(OUTILS_CATALOGUE.map((t) => [t.cle, outil(t)]));
  TYPES.jmm.estJmm = estJmm;
  TYPES.jmm.imageJmm = (m) => m.paires?.[0]?.g?.match(/<img[^>]*src=["']([^"']+)/i)?.[1] ?? null;

  const Defauts = {
    definirCfgUtilisateur: (c) => journal.push(['definirCfgUtilisateur', c]),
    lireCfg(chemin) {
      const t = fs.readFileSync(chemin, 'utf8');
      if (!t.startsWith('cfg:')) throw new Error('racine hotpot-config-file attendue');
      return JSON.parse(t.slice(4));
    },
    ecrireCfg(chemin, section, valeurs, globales, completer) {
      let base = {};
      try { base = Defauts.lireCfg(chemin); } catch { /* defaults */ }
      base[section] = { ...valeurs };
      base.global = { ...globales };
      completer?.(base);
      fs.writeFileSync(chemin, `cfg:${JSON.stringify(base)}`);
    },
  };
  const invite = (type) => ({
    vide: (m) => !(m.items?.length),
    depuisJson(t) {
      const o = JSON.parse(t);
      if (!Array.isArray(o.items)) throw new Error('Réponse sans « items ».');
      return o;
    },
    // (merging is asynchronous, as the engine's; a refusal carries its
    // French text and values, as the engine's do)
    async appliquer(m, f, remplacer) {
      await null;
      if (f.refus) throw Object.assign(new Error(f.refus), { cle: f.refus, valeurs: [f.items.length] });
      const avant = m.items?.length ?? 0;
      m.items = remplacer || !avant ? [...f.items] : [...m.items, ...f.items];
      return { ajoutes: f.items.length, remplace: remplacer || !avant, type };
    },
  });
  const PROMPTS = { jquiz: invite('jquiz'), jcloze: invite('jcloze'), jmatch: invite('jmatch') };
  const IA = {
    PROMPTS, NIVEAUX: ['6e', '5e', '4e', '3e', 'SEGPA'], LANGUES: [], sansBalises: (t) => t, parseJson: JSON.parse,
    fabriquer(type, p) {
      if (!PROMPTS[type]) throw new Error('module sans prompt IA');
      return { systeme: `sys-${type}`, utilisateur: `theme:${p.theme}` };
    },
  };
  const Kozt = {
    modeleVide: () => ({ titre: '', exercices: [], options: { nomSommaire: 'index.htm' } }),
    racineDe(u) {
      if (/\.qbu$/i.test(u.chemin || '')) return dossier(u.chemin);
      const d = (u.exercices || []).map((e) => dossier(e.fichier));
      return d.length && d.every((x) => x === d[0]) ? d[0] : '';
    },
    async ouvrir(chemin, outils) {
      const t = texteDe(await outils.lire(chemin));
      const jms = /\.jms$/i.test(chemin);
      if (!t.startsWith(jms ? 'jms:' : 'qbu:')) {
        throw new Error(jms ? "Ce fichier n'est pas une unité du Masher de Hot Potatoes (.jms)."
          : "Ce fichier n'est pas une unité Quillamberton (.qbu).");
      }
      const unite = { ...JSON.parse(t.slice(4)), chemin };
      return { unite, racine: Kozt.racineDe(unite), source: jms ? 'jms' : 'qbu', deplaces: [], introuvables: [], avertissements: [] };
    },
    async infos(exercices, outils, chemin) {
      const existe = await outils.verifier(chemin, exercices.map((e) => e.fichier));
      return exercices.map((e) => ({ fichier: e.fichier, existe: existe[e.fichier], unite: chemin }));
    },
    contenuQbu(u, cible) {
      const d = dossier(cible);
      const refuses = u.exercices.filter((e) => dossier(e.fichier) !== d).map((e) => ({ fichier: e.fichier, raison: 'hors-dossier' }));
      if (refuses.length) return { donnees: null, refuses };
      return { donnees: `qbu:${JSON.stringify({ titre: u.titre, exercices: u.exercices, options: u.options })}`, refuses: [] };
    },
    async creer(u, racine, outils, opts) {
      journal.push(['creer', racine, opts]);
      if (opts.simulation) return { plan: u.exercices.map((e) => e.fichier), ecraseront: [], dossierSuggere: racine, avertissements: [] };
      const sortie = opts.dossierSortie || racine;
      const ecrits = [];
      for (const [i] of u.exercices.entries()) {
        const c = `${sortie}/ex${i + 1}.htm`;
        await outils.ecrire(c, outils.integrerPlayer('<p>ex</p><script src="player4.js"></script>'));
        ecrits.push(c);
      }
      const index = `${sortie}/${(u.options?.nomSommaire || 'index.htm').toUpperCase()}`;
      await outils.ecrire(index, '<p>index</p>');
      ecrits.push(index);
      if (opts.dossierSortie) await outils.ecrireOctets(`${sortie}/images/a.png`, new Uint8Array([1, 2, 3]));
      return { ecrits, ecrases: [], medias: opts.dossierSortie ? 1 : 0, avertissements: [] };
    },
    async scorm(u, racine, outils, version) {
      journal.push(['scorm', racine, version]);
      // an access that streams packages gets the entries, media by their files
      if (outils.paquetDiffere === true && u.titre === 'flux') {
        return {
          nom: 'flux.zip', donnees: null, medias: 2, avertissements: ['a'],
          entrees: [{ nom: 'imsmanifest.xml', donnees: '<m/>' }, { nom: 'p.htm', donnees: '<p>é</p>' },
            { nom: 's/a.mp3', source: `${racine}/s/a.mp3` }, { nom: 's/b.mp3', source: `${racine}/s/b.mp3` }],
        };
      }
      return { nom: 'unite', donnees: new Uint8Array([80, 75, version === '2004' ? 4 : 1]), medias: 2, avertissements: ['a'] };
    },
    async dossierSuggere(u, racine, outils) {
      journal.push(['dossierSuggere', racine]);
      const c = `${racine} (pages)`;
      return (await outils.verifier(null, [c]))[c] ? `${c} 2` : c;
    },
    nomSur: (t) => String(t).replace(/[/:]/g, ' ').trim(),
  };
  const Maj = {
    FICHIER_VERSION: 'http://127.0.0.1:1/version.json',
    PAGE: 'https://produit.example/telecharger/',
    A_PROPOS: 'Outil auteur.',
    court: (v) => (String(v).match(/^\d+\.\d+\.\d+/) || [String(v)])[0],
    versionsAffichees: (a, b) => [Maj.court(a), Maj.court(b)],
    resultat(installee, json) {
      if (!json.version) throw new Error('fichier de version incomplet');
      const publiee = json.version;
      return { etat: publiee > installee ? 'nouvelle' : 'a-jour', installee, publiee, page: json.page || Maj.PAGE, installeur: null };
    },
  };
  // the registry's helpers over this registry and store
  const BALISE = '<script src="player4.js"></script>';
  const integrerPlayer = (html) => (html.includes(BALISE)
    ? html.split(BALISE).join(`<script>\n${fs.readFileSync('/moteur/templates/player4.js', 'utf8')}\n</script>`) : html);
  const imageJmmPourNatif = (type, m) => {
    if (type !== 'jmm' || !m?.jmmImage?.dataUrl) return null;
    return { nom: TYPES.jmm.imageJmm(m) || m.jmmImage.nom, source: m.jmmImage.dataUrl.slice(m.jmmImage.dataUrl.indexOf(',') + 1) };
  };
  return {
    TYPES, Defauts, Buffer, IA, fs, Kozt, Maj, journal,
    nomParDefaut, mediasPourNatif, typeDuFichier, integrerPlayer, imageJmmPourNatif,
    mediasCites: (html) => [...new Set([...html.matchAll(/src="([^"?#:)]+\.(?:png|mp3))"/gi)].map((m) => m[1]))],
    LISTE: [['fr', 'Français'], ['en', 'English']],
    textesEleves: (code, section) => {
      if (!['fr', 'en'].includes(code)) throw new Error(`langue inconnue : ${code}`);
      return { sec: { section }, g: { code }, defauts: {} };
    },
    // the other sections follow a global section that names its language
    harmoniserLangue: (cfg, gardee) => {
      for (const s of ['jquiz', 'jmatch']) if (s !== gardee && cfg.global?.code && cfg[s]) cfg[s].code = cfg.global.code;
      return cfg;
    },
  };
}
