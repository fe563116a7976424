// Page looks: a block of style sheets (and, for the looks with a dark mode,
// a small light/dark script) inserted into the head of a student page.
// The dark mode rewrites the sheets' colour-scheme media rules into rules
// that depend on the class qb-sombre of the page's root element.
import { echapperAttribut } from './attributs.mjs';
import { lire } from './gabarits.mjs';
import { langueDesTextes } from './langues.mjs';
import { brancherHabillage } from './registre.mjs';

export const LOOKS = Object.freeze({
  tuiles: Object.freeze({ feuilles: ['base.css', 'style-B-tuiles.css', 'sombre-auto.css'], sombre: true }),
  cartes: Object.freeze({ feuilles: ['base.css', 'style-A-cartes.css', 'sombre-auto.css'], sombre: true }),
  'quiz-couleurs': Object.freeze({ feuilles: ['base.css', 'style-C-quiz-couleurs.css'], sombre: false }),
  quillamberton: Object.freeze({ feuilles: ['base.css', 'style-B-tuiles.css', 'style-D-quillamberton.css', 'sombre-auto.css'], sombre: true }),
  ludique: Object.freeze({ feuilles: ['base.css', 'style-B-tuiles.css', 'style-E-ludique.css', 'sombre-auto.css'], sombre: true }),
  sobre: Object.freeze({ feuilles: ['base.css', 'style-B-tuiles.css', 'style-F-sobre.css', 'sombre-auto.css'], sombre: true }),
  classique: null,
});

export const DEFAUT = 'tuiles';

// Folder of the look sheets in the template store.
export const DOSSIER_HABILLAGES = '/moteur/templates/habillages';

const SOMBRE = 'html.qb-sombre';
const CLAIR = 'html:not(.qb-sombre)';

// At-rules whose bodies are not lists of style rules: never rewritten.
const AT_INTACTS = new Set(['@keyframes', '@-webkit-keyframes', '@font-face', '@page', '@counter-style', '@property']);

const RE_SCHEMA = /\(\s*prefers-color-scheme\s*:\s*(dark|light)\s*\)/i;

// The words of the light/dark button in the student languages: its name,
// then its tooltip in the light state (it turns the page dark) and in the
// dark state. A page whose texts are in none of them gets the English ones.
export const TEXTES_THEME = Object.freeze({
  af: ['Donker / ligte modus', 'Donker modus', 'Ligte modus'],
  ca: ['Mode fosc / clar', 'Mode fosc', 'Mode clar'],
  da: ['Mørk / lys tilstand', 'Mørk tilstand', 'Lys tilstand'],
  de: ['Dunkler / heller Modus', 'Dunkler Modus', 'Heller Modus'],
  et: ['Tume / hele režiim', 'Tume režiim', 'Hele režiim'],
  en: ['Dark / light mode', 'Dark mode', 'Light mode'],
  es: ['Modo oscuro / claro', 'Modo oscuro', 'Modo claro'],
  eu: ['Modu iluna / argia', 'Modu iluna', 'Modu argia'],
  fr: ['Mode sombre / clair', 'Mode sombre', 'Mode clair'],
  ga: ['Mód dorcha / geal', 'Mód dorcha', 'Mód geal'],
  hr: ['Tamni / svijetli način', 'Tamni način', 'Svijetli način'],
  it: ['Modalità scura / chiara', 'Modalità scura', 'Modalità chiara'],
  hu: ['Sötét / világos mód', 'Sötét mód', 'Világos mód'],
  nl: ['Donkere / lichte modus', 'Donkere modus', 'Lichte modus'],
  nb: ['Mørk / lys modus', 'Mørk modus', 'Lys modus'],
  pt: ['Modo escuro / claro', 'Modo escuro', 'Modo claro'],
  'pt-BR': ['Modo escuro / claro', 'Modo escuro', 'Modo claro'],
  sq: ['Modaliteti i errët / i çelët', 'Modaliteti i errët', 'Modaliteti i çelët'],
  sl: ['Temni / svetli način', 'Temni način', 'Svetli način'],
  fi: ['Tumma / vaalea tila', 'Tumma tila', 'Vaalea tila'],
  sv: ['Mörkt / ljust läge', 'Mörkt läge', 'Ljust läge'],
  tr: ['Koyu / açık mod', 'Koyu mod', 'Açık mod'],
  el: ['Σκοτεινή / φωτεινή λειτουργία', 'Σκοτεινή λειτουργία', 'Φωτεινή λειτουργία'],
  ar: ['الوضع الداكن / الفاتح', 'الوضع الداكن', 'الوضع الفاتح'],
  ko: ['다크 / 라이트 모드', '다크 모드', '라이트 모드'],
});

// The button's two signs, drawn (no emoji font is needed) in the button's
// text colour: a crescent moon in the light state, a sun in the dark one.
const LUNE = '<svg class="qbLune" viewBox="0 0 24 24" width="20" height="20" aria-hidden="true"><path fill="currentColor" d="M20.5 14.6A8.6 8.6 0 0 1 9.4 3.5a8.6 8.6 0 1 0 11.1 11.1z"/></svg>';
const SOLEIL = '<svg class="qbSoleil" viewBox="0 0 24 24" width="20" height="20" aria-hidden="true"><circle cx="12" cy="12" r="4.4" fill="currentColor"/>'
  + '<path stroke="currentColor" stroke-width="2" stroke-linecap="round" d="M12 2.5v2.3M12 19.2v2.3M2.5 12h2.3M19.2 12h2.3M5.3 5.3l1.6 1.6M17.1 17.1l1.6 1.6M5.3 18.7l1.6-1.6M17.1 6.9l1.6-1.6"/></svg>';

// The light/dark button as the page writes it, at the end of its body, in
// the light state (the script turns it to the dark one when the page is
// dark): made by the parser, it costs the page's start nothing.
export function boutonMode(langue = 'en') {
  const [nom, sombre] = TEXTES_THEME[langue] || TEXTES_THEME.en;
  return `<button type="button" id="qbTheme" aria-label="${echapperAttribut(nom)}" title="${echapperAttribut(sombre)}">${LUNE}</button>`;
}

// The light/dark script, run where it stands in the head, with the words
// of one language. At DOMContentLoaded it takes the button the page wrote
// (or makes it, in a page without one) and draws its sign again only when
// the page is dark.
export function scriptMode(langue = 'en') {
  const [nom, sombre, clair] = TEXTES_THEME[langue] || TEXTES_THEME.en;
  const chaine = (t) => JSON.stringify(t).replace(/</g, '\\u003c');
  return `(function(){
  var CLE = 'qb-theme';
  var racine = document.documentElement;
  var choix = null;
  try { choix = window.localStorage.getItem(CLE); } catch (e) { choix = null; }
  var requete = null;
  try { if (window.matchMedia) { requete = window.matchMedia('(prefers-color-scheme: dark)'); } } catch (e) { requete = null; }
  var bouton = null;
  var signe = null;
  function rafraichir() {
    if (!bouton) { return; }
    var sombre = racine.classList.contains('qb-sombre');
    if (signe !== sombre) {
      bouton.innerHTML = sombre ? ${chaine(SOLEIL)} : ${chaine(LUNE)};
      signe = sombre;
    }
    bouton.title = sombre ? ${chaine(clair)} : ${chaine(sombre)};
  }
  function etat(sombre) {
    racine.classList.toggle('qb-sombre', !!sombre);
    racine.classList.toggle('qb-clair', !sombre);
    rafraichir();
  }
  etat(choix === 'sombre' || (choix !== 'clair' && !!(requete && requete.matches)));
  if (requete) {
    var suivre = function (ev) { if (choix !== 'sombre' && choix !== 'clair') { etat(ev.matches); } };
    if (requete.addEventListener) { requete.addEventListener('change', suivre); }
    else if (requete.addListener) { requete.addListener(suivre); }
  }
  function poser() {
    if (bouton || !document.body) { return; }
    bouton = document.getElementById('qbTheme');
    if (bouton) { signe = false; }
    else {
      bouton = document.createElement('button');
      bouton.id = 'qbTheme';
      bouton.type = 'button';
      bouton.setAttribute('aria-label', ${chaine(nom)});
      document.body.appendChild(bouton);
    }
    bouton.addEventListener('click', function () {
      var sombre = !racine.classList.contains('qb-sombre');
      choix = sombre ? 'sombre' : 'clair';
      etat(sombre);
      try { window.localStorage.setItem(CLE, choix); } catch (e) { }
    });
    rafraichir();
  }
  if (document.readyState === 'loading') { document.addEventListener('DOMContentLoaded', poser); }
  else { poser(); }
})();`;
}

// Rules of the round light/dark button.
export const REGLES_BOUTON = `#qbTheme{position:fixed;top:8px;left:8px;z-index:60;width:2.4em;height:2.4em;padding:0;line-height:1;font-size:16px;display:inline-flex;align-items:center;justify-content:center;color:var(--strTextColor,#1e293b);border-radius:50%;cursor:pointer;border:2px solid var(--strNavBarColor,#64748b);background:var(--strExBGColor,#ffffff);box-shadow:0 2px 6px rgba(0,0,0,.2);transition:transform .15s}
#qbTheme svg{display:block}
#qbTheme:hover{transform:scale(1.08)}
@media print{#qbTheme{display:none}}
body{padding-top:48px !important}`;

// Look blocks already built, by look key (the sheets do not change while the engine runs).
const blocs = new Map();

export function habillageDe(section) {
  const brut = valeurReglage(section, 'page-look');
  const cle = typeof brut === 'string' ? brut.trim() : '';
  return cle !== '' && Object.prototype.hasOwnProperty.call(LOOKS, cle) ? cle : DEFAUT;
}

function valeurReglage(section, cle) {
  if (!section) return undefined;
  if (section instanceof Map) return section.get(cle);
  return typeof section === 'object' ? section[cle] : undefined;
}

function nettoyerFeuille(texte) {
  let t = String(texte).replace(/^\uFEFF/, '');
  if (/^@charset/i.test(t)) {
    const fin = t.indexOf(';');
    t = fin < 0 ? '' : t.slice(fin + 1);
  }
  return t.replace(/\/\*[\s\S]*?(\*\/|$)/g, '');
}

// The block of a look, its button in the words of a student language.
export function blocHabillage(cle, langue = 'en') {
  const nom = `${cle}|${langue}`;
  if (blocs.has(nom)) return blocs.get(nom);
  const entree = LOOKS[cle];
  let bloc = '';
  if (entree) {
    const feuilles = entree.feuilles.map((f) => transformer(nettoyerFeuille(lire(DOSSIER_HABILLAGES, f))));
    bloc = '<!-- Habillage Quillamberton : ' + cle + ' -->\n';
    if (entree.sombre) bloc += '<script>\n' + scriptMode(langue) + '\n</script>\n';
    bloc += '<style>\n' + feuilles.join('\n') + '\n' + (entree.sombre ? REGLES_BOUTON : '') + '\n</style>\n';
  }
  blocs.set(nom, bloc);
  return bloc;
}

export function habiller(page, section) {
  const cle = habillageDe(section);
  const langue = langueDesTextes(section instanceof Map ? Object.fromEntries(section) : section) || 'en';
  const bloc = LOOKS[cle] ? blocHabillage(cle, langue) : '';
  if (bloc === '') return page;
  const finTete = page.lastIndexOf('</head>');
  if (finTete < 0) return page;
  let point = finTete;
  const brut = valeurReglage(section, 'header-code');
  const entete = typeof brut === 'string' ? brut.trim() : '';
  if (entete !== '') {
    const posEntete = page.lastIndexOf(entete, finTete);
    const posStyle = page.indexOf('</style>');
    if (posEntete >= 0 && posStyle >= 0 && posEntete >= posStyle + '</style>'.length) point = posEntete;
  }
  let fin = page.slice(point);
  if (LOOKS[cle].sombre) {
    const finCorps = fin.lastIndexOf('</body>');
    if (finCorps >= 0) fin = fin.slice(0, finCorps) + boutonMode(langue) + '\n' + fin.slice(finCorps);
  }
  return page.slice(0, point) + bloc + fin;
}

// Splits a sheet (or a block's body) into its top-level blocks.
function decouper(texte) {
  const blocsTrouves = [];
  let pos = 0;
  let reste = '';
  while (pos < texte.length) {
    const ouvre = texte.indexOf('{', pos);
    if (ouvre < 0) {
      reste = texte.slice(pos).trim();
      break;
    }
    let profondeur = 1;
    let i = ouvre + 1;
    for (; i < texte.length && profondeur > 0; i++) {
      if (texte[i] === '{') profondeur++;
      else if (texte[i] === '}') profondeur--;
    }
    const fin = profondeur === 0 ? i - 1 : texte.length;
    blocsTrouves.push({ tete: texte.slice(pos, ouvre).trim(), corps: texte.slice(ouvre + 1, fin) });
    pos = profondeur === 0 ? i : texte.length;
  }
  return { blocs: blocsTrouves, reste };
}

// Splits at commas that stand outside parentheses and brackets.
function virgulesHautes(texte) {
  const parts = [];
  let profondeur = 0;
  let debut = 0;
  for (let i = 0; i < texte.length; i++) {
    const c = texte[i];
    if (c === '(' || c === '[') profondeur++;
    else if ((c === ')' || c === ']') && profondeur > 0) profondeur--;
    else if (c === ',' && profondeur === 0) {
      parts.push(texte.slice(debut, i));
      debut = i + 1;
    }
  }
  parts.push(texte.slice(debut));
  return parts.map((p) => p.trim());
}

function motAt(tete) {
  const m = /^@[A-Za-z-]+/.exec(tete);
  return m ? m[0].toLowerCase() : '';
}

// A media query list made only of queries on one colour scheme:
// {prefixe, reste}; otherwise null.
function requeteSchema(requete) {
  const items = virgulesHautes(requete);
  let schema = null;
  const restes = [];
  for (const item of items) {
    const m = RE_SCHEMA.exec(item);
    if (!m) return null;
    const s = m[1].toLowerCase();
    if (schema !== null && s !== schema) return null;
    schema = s;
    let r = (item.slice(0, m.index) + item.slice(m.index + m[0].length)).trim();
    if (/^and\s/i.test(r)) r = r.replace(/^and\s+/i, '');
    else if (/\sand$/i.test(r)) r = r.replace(/\s+and$/i, '');
    r = r.replace(/\band\s+and\b/i, 'and').trim();
    restes.push(r);
  }
  return {
    prefixe: schema === 'dark' ? SOMBRE : CLAIR,
    reste: restes.some((r) => r === '') ? '' : restes.join(', '),
  };
}

function prefixerRegles(corps, prefixe) {
  const sortie = [];
  for (const { tete, corps: interieur } of decouper(corps).blocs) {
    if (tete.startsWith('@')) {
      if (AT_INTACTS.has(motAt(tete))) sortie.push(tete + '{' + interieur + '}');
      else sortie.push(tete + '{\n' + prefixerRegles(interieur, prefixe) + '\n}');
    } else {
      sortie.push(virgulesHautes(tete).map((s) => prefixer(s, prefixe)).join(', ') + '{' + interieur + '}');
    }
  }
  return sortie.join('\n');
}

export function transformer(feuille) {
  const { blocs: liste, reste } = decouper(String(feuille));
  const sortie = [];
  for (const { tete, corps } of liste) {
    const at = motAt(tete);
    if (at === '@media') {
      const q = requeteSchema(tete.slice('@media'.length).trim());
      if (q) {
        const regles = prefixerRegles(corps, q.prefixe);
        sortie.push(q.reste === '' ? regles : '@media ' + q.reste + '{\n' + regles + '\n}');
        continue;
      }
    }
    if (at !== '' && !AT_INTACTS.has(at) && RE_SCHEMA.test(corps)) {
      sortie.push(tete + '{\n' + transformer(corps) + '\n}');
      continue;
    }
    sortie.push(tete + '{' + corps + '}');
  }
  if (reste !== '') sortie.push(reste);
  return sortie.join('\n');
}

export function prefixer(selecteur, prefixe = SOMBRE) {
  const s = String(selecteur);
  const m = /^(:root|html)(?![A-Za-z0-9_-])/.exec(s);
  if (m) return prefixe + s.slice(m[0].length);
  return prefixe + ' ' + s;
}

// Every page of the registry's generators goes through the look.
brancherHabillage(habiller);
