import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Buffer } from 'node:buffer';
import { creerFsVirtuel } from '../../moteur/fs-virtuel.mjs';
import { creerDefauts, AJOUTS_DEFAUT, SECTIONS, CFG_UTILISATEUR } from '../../moteur/defauts.mjs';
import { lireXml, enfant } from '../../moteur/communs.mjs';
import { OUTILS_CATALOGUE } from '../../moteur/catalogue.mjs';
import { specConfig } from '../../pages/editeurs/configurer/config-spec.js';

class Stockage {
  constructor() { this.m = new Map(); }
  getItem(k) { return this.m.has(k) ? this.m.get(k) : null; }
  setItem(k, v) { this.m.set(k, String(v)); }
}

function monde() {
  const stockage = new Stockage();
  const fs = creerFsVirtuel({ stockage });
  const D = creerDefauts(fs);
  return { stockage, fs, D };
}

const cfgUtilisateur = (corps) => Buffer.from(`<?xml version="1.0" encoding="ISO-8859-1"?>\n<hotpot-config-file>${corps}<version>6</version></hotpot-config-file>\n`, 'latin1');

test('english7.cfg : les sections, leur ordre de clés et les textes doublement échappés', () => {
  const { D } = monde();
  const cfg = D.lireCfg('/moteur/english7.cfg');
  assert.deepEqual(Object.keys(cfg), SECTIONS);
  assert.deepEqual(cfg.jtl, {});
  assert.equal(Object.keys(cfg.jcloze)[0], 'minimum-gap-size');
  assert.deepEqual(Object.keys(cfg.jmatch).slice(-2), ['instructions', 'exercise-subtitle']);
  assert.equal(cfg.global['last-q-caption'], '<=');
  assert.equal(cfg.global['next-ex-caption'], '=>');
  assert.equal(cfg.global['correct-indicator'], '\u2714');
  assert.equal(cfg.global['incorrect-indicator'], '\u2718');
  assert.equal(cfg.jmatch['guess-incorrect'], 'Sorry! Try again. ');
  assert.match(cfg.jcloze.instructions, /^Fill in all the gaps, then press "Check"/);
  assert.match(cfg.global.email, /\.example$/);
  assert.match(cfg.global['formmail-url'], /^https?:\/\/[^/]+\.example\/cgi-bin\/FormMail\.pl$/);
  assert.equal(cfg.jquiz.instructions, '');
  // the global section read whole: each of its settings is one the Configure
  // dialog shows, and the dialog's other global settings are the program's own
  const configure = new Set(OUTILS_CATALOGUE.flatMap((t) => specConfig(t.cle) ?? []).flatMap((o) => o.lignes)
    .flatMap(([source, cle, , , options]) => [...(source === 'g' ? [cle] : []), ...(options?.cap?.[0] === 'g' ? [options.cap[1]] : [])]));
  assert.deepEqual(Object.keys(cfg.global).filter((c) => !configure.has(c)), []);
  assert.deepEqual([...configure].filter((c) => !Object.hasOwn(cfg.global, c)).sort(),
    ['header-code', 'keypad-characters', 'media-a-cote', 'page-look']);
});

test('réglages d’un nouvel exercice sans fichier utilisateur', () => {
  const { D } = monde();
  D.definirCfgUtilisateur(CFG_UTILISATEUR);
  const jm = D.reglagesDefaut('jmatch');
  assert.equal(jm['include-finish'], '1');
  assert.equal(jm['finish-caption'], 'Finish');
  assert.equal(jm['guess-incorrect'], 'Sorry! Try again. ');
  assert.equal(jm['next-ex-url'], '');
  assert.deepEqual(Object.keys(jm).slice(0, Object.keys(AJOUTS_DEFAUT.jmatch).length), Object.keys(AJOUTS_DEFAUT.jmatch));
  const g = D.modeleGlobalDefaut();
  for (const k of ['include-back', 'include-contents', 'include-next-ex']) assert.equal(g[k], '0', k);
  for (const k of ['user-string-1', 'user-string-2', 'user-string-3', 'header-code']) assert.equal(g[k], '', k);
  assert.equal(g['page-look'], 'tuiles');
  assert.deepEqual(D.reglagesDefaut('jtl'), { ...AJOUTS_DEFAUT.jtl, 'next-ex-url': '' });
  assert.deepEqual(D.reglagesDefaut('jspeak'), {});
  // The defaults are copies: changing one leaves the next untouched.
  g['check-caption'] = 'X';
  assert.equal(D.modeleGlobalDefaut()['check-caption'], 'Check');
});

test('un fichier utilisateur est pris tel quel, un fichier cassé est ignoré', () => {
  const { fs, D } = monde();
  fs.writeFileSync(CFG_UTILISATEUR, cfgUtilisateur('<global><include-next-ex>1</include-next-ex><user-string-2>two</user-string-2><user-string-1>two words</user-string-1><page-look></page-look></global><jmatch><finish-caption>Fin</finish-caption></jmatch>'));
  D.definirCfgUtilisateur(CFG_UTILISATEUR);
  const g = D.modeleGlobalDefaut();
  assert.equal(g['include-next-ex'], '1');
  assert.equal(g['user-string-2'], '');
  assert.equal(g['user-string-1'], 'two words');
  assert.equal(g['page-look'], 'tuiles');
  const jm = D.reglagesDefaut('jmatch');
  assert.equal(jm['finish-caption'], 'Fin');
  assert.equal(Object.keys(jm)[1], 'finish-caption', 'a file value keeps the position of the addition');
  fs.writeFileSync(CFG_UTILISATEUR, cfgUtilisateur('<global><oops>'));
  D.definirCfgUtilisateur(CFG_UTILISATEUR);
  assert.equal(D.modeleGlobalDefaut()['include-next-ex'], '0');
});

test('lireCfg : limite de 1 048 576 octets, racine, absence', () => {
  const { fs, D } = monde();
  const tete = '<?xml version="1.0" encoding="ISO-8859-1"?><hotpot-config-file><global><a>x</a></global>';
  const fin = '</hotpot-config-file>';
  const juste = Buffer.from(tete + ' '.repeat(1048576 - tete.length - fin.length) + fin, 'latin1');
  assert.equal(juste.length, 1048576);
  fs.writeFileSync('/tmp/juste.cfg', juste);
  assert.equal(D.lireCfg('/tmp/juste.cfg').global.a, 'x');
  fs.writeFileSync('/tmp/trop.cfg', Buffer.concat([juste, Buffer.from(' ')]));
  assert.throws(() => D.lireCfg('/tmp/trop.cfg'), { message: 'Fichier de configuration trop volumineux (max: 1Mo)' });
  assert.deepEqual(D.lireCfgSur('/tmp/trop.cfg'), { erreur: 'Fichier de configuration trop volumineux (max: 1Mo)' });
  fs.writeFileSync('/tmp/ex.cfg', '<?xml version="1.0"?><hotpot-jmatch-file><data/></hotpot-jmatch-file>');
  assert.throws(() => D.lireCfg('/tmp/ex.cfg'), { message: "Fichier invalide: racine attendue 'hotpot-config-file', trouve 'hotpot-jmatch-file'" });
  assert.throws(() => D.lireCfg('/tmp/absent.cfg'), { message: 'ENOENT: /tmp/absent.cfg', code: 'ENOENT' });
  fs.writeFileSync('/tmp/cassé.cfg', '<hotpot-config-file><global>');
  assert.ok(D.lireCfgSur('/tmp/cassé.cfg').erreur);
});

test('ecrireCfg : les sections dans l’ordre, autres outils gardés, stockage du navigateur', () => {
  const { fs, stockage, D } = monde();
  D.definirCfgUtilisateur(CFG_UTILISATEUR);
  D.ecrireCfg(CFG_UTILISATEUR, 'jmix', { ...D.reglagesDefaut('jmix'), 'finish-caption': 'Fin <mix>' }, { ...D.modeleGlobalDefaut(), 'correct-indicator': '&#x2714;' });
  D.ecrireCfg(CFG_UTILISATEUR, 'jquiz', { 'finish-caption': 'Fin quiz €' }, D.modeleGlobalDefaut());
  D.ecrireCfg(CFG_UTILISATEUR, 'jspeak', { x: '1' }, D.modeleGlobalDefaut());
  const octets = fs.readFileSync(CFG_UTILISATEUR);
  assert.ok(stockage.getItem('qb-fichier:' + CFG_UTILISATEUR), 'copied into browser storage');
  const t = octets.toString('latin1');
  assert.ok(t.startsWith('<?xml version="1.0" encoding="ISO-8859-1"?>\n\n<hotpot-config-file><jcloze>'));
  assert.ok(t.endsWith('</global><version>6</version></hotpot-config-file>\n'));
  // a tool without a section in the shipped file: after those that have one, its navigation off
  assert.match(t, /<\/jquiz><jtl><next-ex-url><\/next-ex-url><\/jtl></);
  assert.ok(!t.includes('jspeak'));
  assert.match(t, /Fin quiz &#x20AC;/);
  assert.match(t, /<correct-indicator>&#x2714;<\/correct-indicator>/);
  const racine = lireXml(octets).doc.documentElement;
  assert.deepEqual(
    Array.from(racine.childNodes).filter((n) => n.nodeType === 1).map((n) => n.nodeName),
    [...SECTIONS, 'version']);
  assert.ok(enfant(racine, 'jtl'));
  const cfg = D.lireCfg(CFG_UTILISATEUR);
  assert.equal(cfg.jmix['finish-caption'], 'Fin <mix>');
  assert.equal(cfg.jquiz['finish-caption'], 'Fin quiz €');
  assert.equal(cfg.global['correct-indicator'], '\u2714');
  assert.equal(cfg.jcloze['next-ex-url'], '', 'other sections come from the defaults with navigation off');
  // The cache was dropped: new exercises now see the saved defaults.
  assert.equal(D.reglagesDefaut('jquiz')['finish-caption'], 'Fin quiz €');
});

test('ecrireCfg repart des défauts quand le fichier existant est cassé', () => {
  const { fs, D } = monde();
  fs.writeFileSync('/user/x.cfg', 'pas du XML');
  D.ecrireCfg('/user/x.cfg', 'jmatch', { a: '1' }, {});
  const cfg = D.lireCfg('/user/x.cfg');
  assert.deepEqual(cfg.jmatch, { a: '1' });
  assert.equal(cfg.jcloze['minimum-gap-size'], '6');
});
