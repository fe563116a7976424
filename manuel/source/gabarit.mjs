// The manual's pages: one skeleton (style, cover, contents, closing lines)
// and, per language, the chapters written in that language with the helpers
// below. Menu labels and shortcuts are not typed in the chapters: they are
// taken from the program's own menus and dictionaries, so the manual always
// names what the program shows. Pure: runs under node (the front-end build
// writes the pages, the checker reads them).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { remplir, enFrancais } from '../../pages/interface/traduction.js';

const RACINE = fileURLToPath(new URL('../..', import.meta.url));

/** The manual's languages, French first (the reference page). */
export const LANGUES_MANUEL = Object.freeze(['fr', 'de', 'en', 'es', 'it', 'nl', 'pt']);

/** The page's file name inside manuel/. */
export const fichierManuel = (code) => (code === 'fr' ? 'manuel-utilisateur.html' : `manuel-utilisateur-${code}.html`);

/** The program's translation of a French interface text, as the pages show it. */
export function traducteur(code) {
  const dico = code === 'fr' ? {} : JSON.parse(readFileSync(join(RACINE, 'pages', 'interface', 'dictionnaires', `${code}.json`), 'utf8'));
  return (texte) => (Object.prototype.hasOwnProperty.call(dico, texte) ? dico[texte] : enFrancais(texte));
}

const echapper = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The one style element, the same in every language.
const STYLE = `
:root{--accent:#A95732;--fond:#F7F5F0;--filet:#E5E1DA;--texte:#292B2E;--second:#62666B;--entete:#F1EDE6}
html{background:var(--fond)}
body{margin:0 auto;max-width:190mm;padding:16px 24px 40px;color:var(--texte);background:var(--fond);font:11.5pt/1.5 "Segoe UI",Arial,sans-serif}
.couverture{text-align:center;padding:24px 0 18px;border-bottom:3px solid #C76D42;margin-bottom:24px}
.couverture img{width:120px;height:auto;border:0;box-shadow:none}
h1{font-size:26pt;margin:8px 0 4px}
.titre-manuel{font-size:16pt;margin:0}
.sous-titre{color:var(--second);margin:6px 0 0}
h2{font-size:17pt;color:var(--accent);border-bottom:2px solid var(--filet);padding-bottom:4px;margin-top:36px}
.retour{margin:-6px 0 0;text-align:right;font-size:9.5pt}
.retour a{text-decoration:none}
h3{font-size:13pt;margin-top:24px}
h4{font-size:11.5pt;margin-top:18px}
a{color:var(--accent)}
nav.sommaire ol{columns:2;column-gap:32px}
nav.sommaire li{margin:2px 0}
nav.sommaire a{display:block;padding:3px 0}
figure{margin:18px auto;text-align:center}
figure img{max-width:100%;height:auto;border:1px solid var(--filet);border-radius:8px;box-shadow:0 2px 8px rgba(0,0,0,.08)}
figure.moyenne img{max-width:82%}
figure.petite img{max-width:60%}
figcaption{font-size:9.5pt;color:var(--second);margin-top:6px}
.galerie{display:grid;grid-template-columns:1fr 1fr;gap:12px}
table{border-collapse:collapse;width:100%;font-size:10.5pt;margin:12px 0}
th,td{border:1px solid var(--filet);padding:5px 8px;text-align:left;vertical-align:top}
th{background:var(--entete)}
code,kbd{font:10pt Consolas,"Courier New",monospace;background:var(--entete);padding:0 3px;border-radius:3px}
.menu{font-weight:600}
.astuce,.attention{border-left:4px solid var(--accent);background:#FBEEE7;padding:8px 12px;margin:14px 0;border-radius:4px}
.astuce>strong:first-child{color:var(--accent)}
.attention{border-left-color:#b3392b;background:#fde8e4}
.attention>strong:first-child{color:#b3392b}
.fin{text-align:center;color:var(--second);font-size:9.5pt;margin-top:40px}
.fin+.fin{font-size:8.5pt;margin-top:4px}
@media screen and (max-width:600px){
th,td{padding:4px 5px;min-width:5.5em;overflow-wrap:anywhere;hyphens:auto}
}
@page{size:A4;margin:18mm 16mm 20mm}
@media print{
html,body{background:#fff}
body{max-width:none;padding:0}
h2,h3,h4{break-after:avoid;page-break-after:avoid}
h2{break-before:page}
figure,table,.astuce,.attention,nav.sommaire{break-inside:avoid;page-break-inside:avoid}
p,li{orphans:3;widows:3}
a{color:inherit;text-decoration:none}
.retour{display:none}
}
`;

/**
 * The helpers a language's chapters are written with, for language `code`.
 * Pictures: `capture` names a screenshot of the program's windows, taken in
 * each interface language (images-<code>/, French in images/); other
 * pictures are shared. Every figure is written, so that the pages keep the
 * same structure while pictures are being made; the checker reports any
 * picture that does not resolve.
 */
export function outils(code) {
  const T = traducteur(code);
  const dossierCaptures = code === 'fr' ? 'images' : `images-${code}`;
  const figure = (nom, legende, alt, { capture = false, classe = '' } = {}) => {
    const chemin = `${capture ? dossierCaptures : 'images'}/${nom}`;
    return `<figure${classe ? ` class="${classe}"` : ''}><img src="${chemin}" alt="${echapper(alt)}"><figcaption>${legende}</figcaption></figure>\n`;
  };
  return {
    T,
    figure,
    galerie: (...figures) => {
      const f = figures.filter(Boolean);
      return f.length ? `<div class="galerie">\n${f.join('')}</div>\n` : '';
    },
    /**
     * A menu path (French keys; an entry with arguments as [key, ...French
     * arguments]), shown as the program's menus name it.
     */
    menu: (...chemin) => `<span class="menu">${chemin
      .map((c) => echapper(Array.isArray(c) ? remplir(T(c[0]), c.slice(1).map(T)) : T(c)))
      .join(' › ')}</span>`,
    /**
     * A label of the program (a French key), in quotes of the language;
     * without the leading symbol that the program draws as an icon.
     */
    libelle: (cle) => echapper(T(cle).replace(/^(?!✔)\p{Extended_Pictographic}\uFE0F?\s+/u, '')),
    touche: (t) => `<kbd>${echapper(t)}</kbd>`,
    astuce: (mot, texte) => `<div class="astuce"><strong>${mot}</strong> ${texte}</div>\n`,
    attention: (mot, texte) => `<div class="attention"><strong>${mot}</strong> ${texte}</div>\n`,
    tableau: (entetes, lignes) => `<table>\n${entetes ? `<thead><tr>${entetes.map((e) => `<th>${e}</th>`).join('')}</tr></thead>\n` : ''}<tbody>\n${lignes.map((l) => `<tr>${l.map((c) => `<td>${c}</td>`).join('')}</tr>`).join('\n')}\n</tbody></table>\n`,
    /**
     * The shortcuts table: [shortcut as the program writes it, or a key name
     * of `noms`; what it does]. Each row carries the program's key text in
     * data-touche (read by the checker).
     */
    raccourcis: (entetes, lignes, noms = {}) => `<table class="raccourcis">\n<thead><tr>${entetes.map((e) => `<th>${e}</th>`).join('')}</tr></thead>\n<tbody>\n${lignes
      .map(([cle, texte]) => `<tr data-touche="${echapper(cle)}"><td><kbd>${echapper(noms[cle] ?? cle)}</kbd></td><td>${texte}</td></tr>`)
      .join('\n')}\n</tbody></table>\n`,
  };
}

/** A chapter heading with its anchor; a section with or without one. */
export const h2 = (id, titre) => `<h2 id="${id}">${titre}</h2>\n`;

/** The way back to the contents, under each chapter heading (not printed). */
const retour = (texte) => `<p class="retour"><a href="#sommaire">↑ ${echapper(texte)}</a></p>\n`;
export const h3 = (titre, id) => `<h3${id ? ` id="${id}"` : ''}>${titre}</h3>\n`;
export const h4 = (titre, id) => `<h4${id ? ` id="${id}"` : ''}>${titre}</h4>\n`;

/**
 * The whole page of a language module: { code, titre, titreManuel,
 * sousTitre, sommaire, icone (the cover picture's text), retourSommaire
 * (the way back to the contents), fin: [line 1, line 2], chapitres(outils)
 * → [{ id, titre, corps }] }.
 */
export function pageManuel(langue) {
  const o = outils(langue.code);
  const chapitres = langue.chapitres(o);
  const corps = chapitres.map((c) => h2(c.id, c.titre) + retour(langue.retourSommaire) + c.corps).join('\n');
  return `<!DOCTYPE html>
<html lang="${langue.code}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${echapper(langue.titre)}</title>
<style>${STYLE}</style>
</head>
<body>
<header class="couverture">
<img src="images/icone.png" alt="${echapper(langue.icone)}" width="120">
<h1>Quillamberton</h1>
<p class="titre-manuel">${langue.titreManuel}</p>
<p class="sous-titre">${langue.sousTitre}</p>
</header>
<nav class="sommaire" id="sommaire">
<p><strong>${langue.sommaire}</strong></p>
<ol>
${chapitres.map((c) => `<li><a href="#${c.id}">${c.titre.replace(/^\d+\.\s*/, '')}</a></li>`).join('\n')}
</ol>
</nav>
<main>
${corps}
</main>
<p class="fin">${langue.fin[0]}</p>
<p class="fin">${langue.fin[1]}</p>
</body>
</html>
`;
}

/** Every page, by file name. */
export async function pagesManuel() {
  const pages = {};
  for (const code of LANGUES_MANUEL) {
    const { default: langue } = await import(`./${code}.mjs`);
    pages[fichierManuel(code)] = pageManuel(langue);
  }
  return pages;
}
