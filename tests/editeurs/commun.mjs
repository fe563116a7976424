// Shared set-up of the editor page tests: the front end served under the
// program's policy, one browser, and the QMatch editor opened on the
// native stand-in (level A) or on qb-essai (level B).
import { Buffer } from 'node:buffer';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { lancerNavigateur, servirPages, avecPage, etatNatif, RACINE } from '../outils/navigateur.mjs';
import { TYPES } from '../../moteur/index.mjs';
import { EssaiNatif } from '../outils/essai-natif.mjs';
import { construireEditeurs } from '../../web/construire.mjs';

// The test tools of the editor contract (tests/editeurs/pages/<name>.js),
// built as the program's editor modules, served beside their pages.
const ESSAIS = ['essai-proprietes', 'essai-sans-dessin'];

/**
 * `essais`: the test pages of tests/editeurs/pages are served with their
 * modules built (under /essai/); `lancer`: the browser's launcher (one with
 * a fake microphone, say).
 */
export async function preparer({ essais = false, lancer = lancerNavigateur } = {}) {
  const gen = essais ? mkdtempSync(join(tmpdir(), 'qb-essais-')) : null;
  if (gen) await construireEditeurs(ESSAIS.map((nom) => ({ nom, entree: join('tests', 'editeurs', 'pages', `${nom}.js`) })), RACINE, gen);
  const serveur = await servirPages({ '/': 'web/genere', '/essai/': ['tests/editeurs/pages', ...(gen ? [gen] : [])] });
  const navigateur = await lancer();
  return {
    serveur,
    navigateur,
    /**
     * `corps(page, o)` on the QMatch editor in a new context, its exercise
     * loaded; options of avecPage, plus `f` (the file the window is opened
     * for), `largeur` (the window's width, 760 px high), `page` (another
     * page of the editor contract, under the server's root) and `avantPret`
     * (the body runs without waiting for the start to end).
     */
    async avecEditeur(options, corps) {
      const requete = options.f ? `?f=${encodeURIComponent(options.f)}` : '';
      const contexte = { viewport: { width: options.largeur ?? 1200, height: 760 }, ...(options.contexte ?? {}) };
      return avecPage(navigateur, { natif: 'A', ...options, contexte, url: `${serveur.url}${options.page ?? 'editeur-jmatch.html'}${requete}` }, async (o) => {
        if (options.avantPret) {
          // the start waits on what the test does first (a message box to answer)
        } else if (options.figee) {
          // the stand-in answers on the paused page clock: move it until the start is over
          await attendre(o.page, () => {
            window.qbSonde?.pret?.then(() => { window.__qbPret = true; });
            return window.__qbPret === true;
          });
        } else {
          await o.page.waitForFunction(() => window.qbSonde?.pret);
          await o.page.evaluate(() => window.qbSonde.pret);
        }
        return corps(o.page, o);
      });
    },
    /**
     * Level B: `corps(page, essai, fenetre, o)` on the editor of `typeExo`
     * as a window the program opened (so that closing it does not end the
     * program), every call going to a fresh qb-essai.
     */
    async avecEssai(typeExo, options, corps) {
      const essai = new EssaiNatif();
      try {
        await essai.appeler('ouvrir_editeur', { typeExo }, 'main');
        const { label, page } = await essai.attendreEvenement('fenetre_creee', (f) => f.page === `editeur-${typeExo}.html`);
        return await this.avecEditeur({ ...options, page, natif: 'B', essai, fenetre: label }, (p, o) => corps(p, essai, label, o));
      } finally {
        await essai.fermer();
      }
    },
    async fermer() {
      await navigateur.close();
      await serveur.fermer();
      if (gen) rmSync(gen, { recursive: true, force: true });
    },
  };
}

/**
 * Moves a paused page clock by steps of 1 ms (the stand-in answers on it)
 * until `predicat` (run in the page with `arg`) holds.
 */
export async function attendre(page, predicat, arg) {
  for (let i = 0; i < 500; i++) {
    if (await page.evaluate(predicat, arg)) return;
    await page.clock.runFor(1);
  }
  throw new Error(`jamais vrai : ${predicat}`);
}

/** A QMatch file's base64, from pairs [left, right] and model fields. */
export function fichierJmt(paires, champs = {}) {
  const m = TYPES.jmatch.modeleVide();
  m.paires = paires.map(([g, d]) => ({ g, gfixe: true, d, dfixe: false }));
  Object.assign(m, champs);
  return Buffer.from(TYPES.jmatch.ecrire(m)).toString('base64');
}

/** The model a base64 QMatch file holds. */
export function lireJmt(b64) {
  return TYPES.jmatch.lire(Buffer.from(b64, 'base64'));
}

/** An exercise file's base64: the type's empty model with `champs` over it. */
export function fichierDe(type, champs = {}) {
  return Buffer.from(TYPES[type].ecrire({ ...TYPES[type].modeleVide(), ...champs })).toString('base64');
}

/** The model a base64 exercise file of that type holds. */
export function lireDe(type, b64) {
  return TYPES[type].lire(Buffer.from(b64, 'base64'));
}

/** The stand-in's calls of one command, their arguments in order. */
export async function appelsDe(page, nom) {
  return (await etatNatif(page)).appels.filter((a) => a.nom === nom).map((a) => a.args);
}

/** The window title and the modified flag the native side last heard. */
export async function drapeaux(page) {
  const { appels } = await etatNatif(page);
  const dernier = (nom) => appels.filter((a) => a.nom === nom).at(-1)?.args;
  return { titre: dernier('titre')?.titre, modifie: dernier('etat_modifie')?.modifie };
}

/** A channel run as the menu bar sends it, awaited. */
export function canal(page, nom, ...args) {
  return page.evaluate(([c, a]) => window.qbSonde.executer(c, a), [nom, args]);
}

/** A channel started as the menu bar sends it, not awaited (on a paused clock its native calls wait for the test). */
export function lancer(page, nom, ...args) {
  return page.evaluate(([c, a]) => { window.qbSonde.executer(c, a); }, [nom, args]);
}

/** Types into a field as the keyboard does. */
export async function saisir(page, selecteur, texte) {
  await page.focus(selecteur);
  await page.keyboard.insertText(texte);
}

/** The student page of each format, created from the editor as the menu does: { format: html }. */
export async function pagesCreees(page, formats, chemin) {
  const pages = {};
  for (const f of formats) {
    await page.evaluate((c) => { window.__qbEssai.dialogues.push(c); }, chemin);
    await canal(page, 'creer', f);
    pages[f] = (await appelsDe(page, 'ecrire_page')).at(-1).html;
  }
  return pages;
}

/**
 * `corps(page)` on a student page in a fresh context of `navigateur`: its
 * text, or its address (a URL) when it cites files served beside it; the page
 * must log no error.
 */
export function surPageEleve(navigateur, source, corps, options = {}) {
  return avecPage(navigateur, options, async ({ page, erreurs }) => {
    if (source instanceof URL) await page.goto(source.href);
    else await page.setContent(source);
    await page.waitForFunction(() => document.readyState === 'complete');
    const r = await corps(page);
    assert.deepEqual(erreurs, []);
    return r;
  });
}
