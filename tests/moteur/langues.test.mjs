import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fsVirtuel, creerFsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { creerDefauts, Defauts, CFG_UTILISATEUR, SECTIONS_OUTILS } from '../../moteur/defauts.mjs';
import { MAGASIN_MODELES } from '../../moteur/magasin.mjs';
import {
  LISTE, ORIGINE, NOMS, CONSIGNES_ORIGINE, fichierLangue, estTexte, consigneRemplacable, textesEleves,
  consignesParDefaut, sousTitreFormat, appliquerTextes, creerLangues,
} from '../../moteur/langues.mjs';

const SIX = ['jcloze', 'jmatch', 'jcross', 'jmix', 'jquiz', 'global'];
const SECTIONS_ATTENDUES = { ar: ['jquiz', 'global'], tr: ['jquiz', 'global'], da: ['jcloze', 'jmix', 'global'] };

test('les 24 fichiers de langue : sections présentes, textes non vides, boutons cités cohérents', () => {
  assert.equal(LISTE.length, 25);
  for (const [code] of LISTE) {
    if (code === 'en') continue;
    const cfg = Defauts.lireCfg(fichierLangue(code));
    const presentes = Object.keys(cfg).filter((s) => Object.keys(cfg[s]).length > 0);
    assert.deepEqual(presentes, SECTIONS_ATTENDUES[code] || SIX, code);
    for (const s of presentes) {
      for (const [cle, v] of Object.entries(cfg[s])) assert.ok(estTexte(cle, v), `${code} ${s} ${cle}`);
    }
    // The long instructions name the buttons by their captions in the same language.
    for (const s of ['jcloze', 'jcross', 'jmix']) {
      if (!cfg[s].instructions) continue;
      assert.ok(cfg[s].instructions.includes(cfg.global['check-caption']), `${code} ${s} cites the check button`);
      assert.ok(cfg[s].instructions.includes(cfg.global['hint-caption']), `${code} ${s} cites the hint button`);
    }
  }
});

test('les fichiers fr, de, es, it, nl, pt portent les sous-titres d’origine', () => {
  for (const [type, parLangue] of Object.entries(ORIGINE)) {
    for (const [code, sousTitre] of Object.entries(parLangue)) {
      if (code === 'en') continue;
      assert.equal(Defauts.lireCfg(fichierLangue(code))[type]['exercise-subtitle'], sousTitre, `${code} ${type}`);
    }
  }
  assert.equal(Defauts.lireCfg('/moteur/english7.cfg').jcloze.instructions, CONSIGNES_ORIGINE.jcloze[0]);
  assert.equal(Defauts.lireCfg('/moteur/english7.cfg').jmix.instructions, CONSIGNES_ORIGINE.jmix[0]);
  assert.equal(Defauts.lireCfg('/moteur/english7.cfg').jcross.instructions, CONSIGNES_ORIGINE.jcross[0]);
});

test('estTexte et consigneRemplacable', () => {
  const cas = [
    ['guess-correct', 'Correct!', true], ['guess-correct', '  ', false], ['top-frame-size', '25', false],
    ['questions-to-show', ' -12.5 ', false], ['next-ex-url', 'a.htm', false], ['nav-bar-color', 'red', false],
    ['link-colour', 'red', false], ['font-face', 'Arial', false], ['user-string-1', 'un', false], ['graphic-url', 'x', false],
    ['formmail-url', 'x', false], ['frame-x', 'x', false], ['email', 'a@b.example', false], ['header-code', '<b>', false],
    ['page-look', 'tuiles', false], ['keypad-characters', 'é', false], ['separate-javascript-file', 'x', false],
    ['check-caption', '12 points', true], ['x', 1, false],
  ];
  for (const [cle, v, attendu] of cas) assert.equal(estTexte(cle, v), attendu, `${cle}=${v}`);
  assert.equal(consigneRemplacable('  ', ['a']), true);
  assert.equal(consigneRemplacable(' a ', ['a']), true);
  assert.equal(consigneRemplacable('mien', ['a']), false);
});

test('textesEleves : texte de la langue, ajouts du programme, défauts ; erreurs', () => {
  const fr = textesEleves('fr', 'jmatch');
  assert.equal(fr.sec['finish-caption'], 'Terminer');
  assert.equal(fr.sec['solution-caption'], 'Solution');
  assert.equal(fr.sec['exercise-subtitle'], "Exercice d'association");
  assert.equal(fr.g['check-caption'], 'Vérifier');
  assert.ok(!('page-look' in fr.g) && !('font-size' in fr.g));
  assert.ok(fr.defauts.includes('Match the items on the right to the items on the left.'));
  assert.ok(fr.defauts.includes('Associez les éléments de droite à ceux de gauche.'));
  assert.equal(new Set(fr.defauts).size, fr.defauts.length);
  const ar = textesEleves('ar', 'jmatch');
  assert.deepEqual(ar.sec, {});
  assert.ok(Object.keys(ar.g).length > 10);
  const de = textesEleves('de', 'jtl');
  assert.equal(de.sec.instructions, 'Lies die Zeitleiste. Lege jede Karte vor ihr Datum.');
  assert.ok(consignesParDefaut('jtl').includes('Read the timeline. Put each card in front of its date.'));
  assert.equal(textesEleves('pt-BR', 'jmix').sec['next-phrase'], 'Próxima frase!');
  assert.throws(() => textesEleves('xx', 'jmatch'), { message: 'langue inconnue : xx' });
  // A store without the Basque file.
  const fs = creerFsVirtuel({ magasin: Object.fromEntries(Object.entries(MAGASIN_MODELES).filter(([c]) => !c.endsWith('/eu.cfg'))), stockage: null });
  const L = creerLangues({ fs, Defauts: creerDefauts(fs) });
  assert.throws(() => L.textesEleves('eu', 'jmatch'), { message: 'fichier introuvable : /moteur/cfg-langues/eu.cfg' });
  assert.ok(L.textesEleves('fr', 'jmatch').defauts.length > 2, 'an unreadable language is skipped in the defaults');
});

test('appliquer une langue à un exercice : consignes par défaut seulement, réglages intacts', () => {
  const D = creerDefauts(fsVirtuel);
  const jm = D.reglagesDefaut('jmatch');
  const g = { ...D.modeleGlobalDefaut(), 'user-string-1': 'moi', 'nav-bar-color': '#123456' };
  const fr = appliquerTextes(jm, g, textesEleves('fr', 'jmatch'));
  assert.equal(fr.sec.instructions, 'Associez les éléments de droite à ceux de gauche.');
  assert.equal(fr.sec['exercise-subtitle'], "Exercice d'association");
  assert.equal(fr.sec['finish-caption'], 'Terminer');
  for (const cle of Object.keys(jm)) if (!estTexte(cle, jm[cle])) assert.equal(fr.sec[cle], jm[cle], cle);
  for (const cle of Object.keys(g)) if (!estTexte(cle, g[cle])) assert.equal(fr.g[cle], g[cle], cle);
  assert.equal(fr.g['user-string-1'], 'moi');
  // Back to German: the French defaults are defaults too; a teacher's subtitle stays.
  const propre = { ...fr.sec, 'exercise-subtitle': 'Les capitales' };
  const de = appliquerTextes(propre, fr.g, textesEleves('de', 'jmatch'));
  assert.equal(de.sec.instructions, 'Ordne die Elemente rechts den Elementen links zu.');
  assert.equal(de.sec['exercise-subtitle'], 'Les capitales');
  const ar = appliquerTextes(jm, g, textesEleves('ar', 'jmatch'));
  assert.deepEqual(ar.sec, jm);
  assert.notEqual(ar.g['check-caption'], g['check-caption']);
});

test('sousTitreFormat', () => {
  const cas = [
    ['jcross', 'motsmeles', 'Mots-croisés.', 'Mots mêlés'],
    ['jcross', 'motsmeles', 'CROSSWORD', 'Word search'],
    ['jcross', 'motsmeles', '  crossword ..  ', 'Word search'],
    ['jcross', 'motsmeles', 'Ma grille', 'Ma grille'],
    ['jcloze', 'dictee', 'Lückentextübung', 'Diktat'],
    ['jmix', 'lignes', 'Construído con JMix', 'Ordena las líneas'],
    ['jmatch', 'cartes', 'paar-oefening', 'Flitskaarten'],
    ['jmatch', 'hotspot', 'Exercício de correspondência', 'Hotspot (clique na área)'],
    ['jmatch', 'inconnu', 'Matching exercise', 'Matching exercise'],
    ['jquiz', 'cartes', 'Quiz', 'Quiz'],
    ['jcross', 'motsmeles', '', ''],
  ];
  for (const [type, format, courant, attendu] of cas) assert.equal(sousTitreFormat(type, format, courant), attendu, `${type} ${format} ${courant}`);
  assert.deepEqual(Object.keys(NOMS), ['motsmeles', 'dictee', 'cartes', 'lignes', 'hotspot', 'jct']);
});

test('une langue des élèves enregistrée par défaut dans un outil vaut pour tous les outils, quel que soit l’ordre', () => {
  const fs = creerFsVirtuel({ magasin: MAGASIN_MODELES, stockage: null });
  const D = creerDefauts(fs);
  const L = creerLangues({ fs, Defauts: D });
  D.definirCfgUtilisateur(CFG_UTILISATEUR);
  // what Configure's "Enregistrer" does in the editor of section `section`, in language `code`
  const enregistrer = (section, code, changer = (sec) => sec) => {
    const t = appliquerTextes(D.reglagesDefaut(section), D.modeleGlobalDefaut(), L.textesEleves(code, section));
    D.ecrireCfg(CFG_UTILISATEUR, section, changer(t.sec), t.g, (cfg) => L.harmoniserLangue(cfg, section));
  };
  // every tool's texts of a new exercise are the language's, but the teacher's own words
  const verifier = (code, propres) => {
    const g = D.modeleGlobalDefaut();
    assert.equal(g['check-caption'], L.textesEleves(code, 'jcloze').g['check-caption']);
    for (const section of SECTIONS_OUTILS) {
      const sec = D.reglagesDefaut(section);
      for (const [cle, v] of Object.entries(L.textesEleves(code, section).sec)) {
        assert.equal(sec[cle], propres[`${section} ${cle}`] ?? v, `${code} : ${section} ${cle}`);
      }
    }
    // the long instructions name the buttons of the page they are on
    for (const section of ['jcloze', 'jcross', 'jmix']) assert.ok(D.reglagesDefaut(section).instructions.includes(g['check-caption']), `${code} ${section}`);
  };
  const propres = { 'jquiz instructions': 'Réponds à chaque question.', 'jcloze finish-caption': 'Fini !' };
  enregistrer('jquiz', 'en', (sec) => ({ ...sec, instructions: propres['jquiz instructions'] }));
  enregistrer('jcloze', 'en', (sec) => ({ ...sec, 'finish-caption': propres['jcloze finish-caption'] }));
  enregistrer('jmatch', 'fr');
  verifier('fr', propres);
  enregistrer('jcross', 'de');
  verifier('de', propres);
  enregistrer('jtl', 'fr');
  verifier('fr', propres);
});
