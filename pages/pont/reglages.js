// `hp`, the settings of generated pages: the user's defaults file, loading
// another settings file, the student languages and their texts.
import { CFG_UTILISATEUR } from '../../moteur/defauts.mjs';
import { sectionCfg, versBase64, depuisBase64 } from './aides.js';

const CFG_CHARGE = '/tmp/charge.cfg';
const CFG_AFFICHE = 'Votre ordinateur (virudiv8.cfg)';

export function creerReglages({ invoquer, moteur, acces }) {
  const defauts = () => moteur.Defauts;
  const fs = () => moteur.fs;
  return {
    async cfgChemin() { return CFG_AFFICHE; },
    async cfgCharger(type) {
      const chemin = await invoquer('choisir_fichier_cfg');
      if (!chemin) return null;
      const octets = depuisBase64(await invoquer('lire_base64', { chemin }));
      await acces.lecteurPret();
      fs().writeFileSync(CFG_CHARGE, octets);
      const cfg = defauts().lireCfg(CFG_CHARGE);
      return { chemin, sec: cfg[sectionCfg(type)], g: cfg.global };
    },
    async cfgLangues() { return moteur.LISTE; },
    async cfgLangue(type, code) {
      await acces.modelesPrets();
      return moteur.textesEleves(code, sectionCfg(type));
    },
    async cfgEnregistrer(type, sec, g, _affiche, sous) {
      // the file in place is read first: its other sections are kept
      await acces.lecteurPret();
      // the other tools' untouched student texts follow a student language saved here
      const section = sectionCfg(type);
      defauts().ecrireCfg(CFG_UTILISATEUR, section, sec, g, (cfg) => moteur.harmoniserLangue(cfg, section));
      const contenuB64 = versBase64(fs().readFileSync(CFG_UTILISATEUR));
      await invoquer('cfg_ecrire', { contenuB64 });
      if (!sous) return CFG_AFFICHE;
      return (await invoquer('enregistrer_texte', { contenuB64, defautNom: 'virudiv8.cfg' })) || 'virudiv8.cfg';
    },
  };
}
