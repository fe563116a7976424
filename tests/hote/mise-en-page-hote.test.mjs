// The program's windows in the real program at their window sizes: the
// page's menu bar and the shell share the window's height, so nothing runs
// past its bottom and the side bar's last item ("Réduire") shows whole; the
// home window with nine recent files fits without scrolling; and in every
// window nothing is cut, out of reach or under the floating bar as the web
// engine of the program draws it (tests/outils/controle-fenetres.mjs). A
// screenshot of each window is kept in build/captures/hote/ for looking at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { CATALOGUE, OUTILS_CATALOGUE, typeDuFichier } from '../../moteur/catalogue.mjs';
import { FAUTES_MISE_EN_PAGE } from '../outils/controle-fenetres.mjs';
import {
  programmesSousXvfb, ouvrirEditeur, capture, dossiersUtilisateur, avecProgrammeSur, peinte, attendreQue, accueilEnLangue,
} from './outils-hote.mjs';
import { RACINE } from '../outils/navigateur.mjs';

const { avecProgramme, ecran } = programmesSousXvfb();
const dossier = join(RACINE, 'build', 'captures', 'hote');

// The unit window, opened from its tile, its start over: its label.
async function ouvrirUnite(p) {
  await attendreQue(() => p.eval('main', 'return !!document.getElementById("b-kozt")'), Boolean, 'tuiles');
  const creee = p.suivant((e) => e.fenetre_creee);
  await p.eval('main', 'document.getElementById("b-kozt").click(); return 1');
  const { fenetre_creee: f } = await creee;
  await p.attendre(peinte(f.label));
  await attendreQue(() => p.eval(f.label, 'return !!window.qbSonde'), Boolean, 'fenêtre de l’unité');
  await p.eval(f.label, 'return window.qbSonde.pret.then(() => 1)');
  return f.label;
}

// The floating bar takes its place once the shell has arranged the header.
const arrangee = (p, l) => attendreQue(() => p.eval(l, `return !!document.querySelector('.barre.flottante')`), Boolean, 'barre flottante');

test('chaque éditeur et la fenêtre de l’unité tiennent dans leur fenêtre : rien sous le bas, « Réduire » visible, rien de coupé', async () => {
  mkdirSync(dossier, { recursive: true });
  await avecProgramme({}, async (p) => {
    await p.attendre(peinte('main'));
    for (const t of CATALOGUE.types) {
      const l = t.genre === 'outil' ? await ouvrirEditeur(p, t.cle) : await ouvrirUnite(p);
      await arrangee(p, l);
      // measured once the window has its size and the side bar its place (a
      // loaded machine may show the page a moment before both)
      const mesure = () => p.eval(l, `const d = document.documentElement; const r = document.getElementById('b-reduire').getBoundingClientRect();
        return { deborde: d.scrollHeight - d.clientHeight, reduire: r.bottom <= innerHeight && r.top >= 0, hauteur: innerHeight, bas: r.bottom };`);
      const m = await attendreQue(mesure, (x) => x.deborde === 0 && x.reduire, `${t.cle} : tout tient dans la fenêtre`).catch(mesure);
      assert.deepEqual({ deborde: m.deborde, reduire: m.reduire }, { deborde: 0, reduire: true }, `${t.cle} ${JSON.stringify(m)}`);
      assert.deepEqual(await p.eval(l, FAUTES_MISE_EN_PAGE), [], t.cle);
      capture(ecran(), join(dossier, `${t.cle}.png`));
      await p.eval(l, 'window.close(); return 1').catch(() => {});
    }
  });
  assert.equal(OUTILS_CATALOGUE.length + 1, CATALOGUE.types.length);
});

test('la fenêtre d’accueil avec neuf fichiers récents, en français et en néerlandais : sans défilement, rien de coupé', async () => {
  const dossiers = dossiersUtilisateur();
  const donnees = join(dossiers.XDG_CONFIG_HOME, 'Quillamberton');
  mkdirSync(donnees, { recursive: true });
  const noms = ['verbes irréguliers anglais.jqz', 'la Révolution française.jtl', 'unité 4 — les volcans.qbu',
    'vocabulaire de la cuisine.jmt', 'textes à trous — Maupassant.jcl', 'phrases à remettre en ordre.jmx',
    'mots croisés des capitales.jcw', 'carte des fleuves d’Europe.jmt', 'prononciation des nombres.jsk'];
  writeFileSync(join(donnees, 'fichiers-recents.json'), JSON.stringify(noms.map((nom, i) => ({
    chemin: `/home/prof/cours/${nom}`, nom, type: typeDuFichier(nom), date: 9 - i,
  }))));
  try {
    for (const code of ['fr', 'nl']) {
      writeFileSync(join(donnees, 'langue.txt'), code);
      await avecProgrammeSur(ecran(), { dossiers }, async (p) => {
        await p.attendre(peinte('main'));
        await accueilEnLangue(p, code, "document.querySelectorAll('.fichier-recent').length === 9 && document.fonts.status === 'loaded'");
        assert.deepEqual(await p.eval('main', FAUTES_MISE_EN_PAGE), [], code);
        capture(ecran(), join(dossier, `accueil-${code}.png`));
      });
    }
  } finally {
    dossiers.effacer();
  }
});
