// The page-side engine as the bridge uses it, declared once: each member,
// what it is and, for a record, the members the bridge calls on it. The
// bridge checks the engine it is given against this list when it is built
// (creerHp, accesMoteur): a missing or mistyped member fails there, naming
// it, rather than later, when a method first calls it. The optional members
// are the features a page may go without (the unit builder, the AI
// prompts, the menu bar, the worksheets, the loaders of the parts fetched
// later, the unit engine's among them); a method that needs one answers "fonction du moteur
// indisponible : NAME" when the page lacks it.

const fonction = 'function';
const objet = 'object';

export const MEMBRES_MOTEUR = Object.freeze({
  TYPES: { genre: objet },
  Defauts: { genre: objet, membres: ['lireCfg', 'ecrireCfg'] },
  Buffer: { genre: fonction },
  fs: { genre: objet, membres: ['readFileSync', 'writeFileSync'] },
  mediasCites: { genre: fonction },
  LISTE: { genre: objet },
  textesEleves: { genre: fonction },
  harmoniserLangue: { genre: fonction },
  nomParDefaut: { genre: fonction },
  typeDuFichier: { genre: fonction },
  integrerPlayer: { genre: fonction },
  mediasPourNatif: { genre: fonction },
  imageJmmPourNatif: { genre: fonction },
  Maj: { genre: objet, membres: ['resultat', 'court', 'versionsAffichees', 'FICHIER_VERSION', 'PAGE', 'A_PROPOS'] },
});

export const MEMBRES_FACULTATIFS = Object.freeze({
  CATALOGUE: { genre: objet },
  IA: { genre: objet },
  Kozt: { genre: objet },
  Menu: { genre: objet, membres: ['construireMenu', 'champActif'] },
  Fiches: { genre: objet, membres: ['charger'] },
  chargerMagasin: { genre: fonction },
  chargerLecteurXml: { genre: fonction },
  chargerKozt: { genre: fonction },
});

/** `moteur` when it has every required member, each of its kind; otherwise an error listing what is wrong. */
export function verifierMoteur(moteur) {
  const fautes = [];
  const examiner = (membres, facultatif) => {
    for (const [nom, { genre, membres: sous = [] }] of Object.entries(membres)) {
      const v = moteur?.[nom];
      if (v === undefined || v === null) {
        if (!facultatif) fautes.push(`${nom} manquant`);
        continue;
      }
      if (typeof v !== genre) fautes.push(`${nom} n'est pas ${genre === fonction ? 'une fonction' : 'un objet'}`);
      else for (const m of sous) if (v[m] === undefined || v[m] === null) fautes.push(`${nom}.${m} manquant`);
    }
  };
  examiner(MEMBRES_MOTEUR, false);
  examiner(MEMBRES_FACULTATIFS, true);
  if (fautes.length) throw new Error(`moteur de la page incomplet : ${fautes.join(', ')}`);
  return moteur;
}
