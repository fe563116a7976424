// The markup that the Insert commands put into an exercise text, and the
// replacement of a text field's selection. Every attribute is written with
// its value in double quotes. Pure: runs under node.
import { echapperAttribut as attr, adresseSure } from '../../../moteur/attributs.mjs';

export { attr };

/** A width typed by the teacher: its whole number when above 0, else `defaut`. */
export function largeur(texte, defaut = 0) {
  const n = Number.parseInt(String(texte ?? '').trim(), 10);
  return Number.isFinite(n) && n > 0 ? n : defaut;
}

/** An address left empty or at its "https://" start: nothing was typed. */
export function adresseVide(texte) {
  const t = String(texte ?? '').trim();
  return t === '' || t === 'https://';
}

/**
 * The selection of a text field replaced by avant + milieu + apres (milieu:
 * the given text, else the selected one). Answers the new value and the
 * caret: after `avant` when nothing lies between the two parts and `apres`
 * is not empty (bold with nothing selected), else after the insertion.
 */
export function remplacerSelection(valeur, debut, fin, avant, apres, milieu) {
  const v = String(valeur ?? '');
  const a = Number.isInteger(debut) ? Math.min(Math.max(debut, 0), v.length) : v.length;
  const b = Number.isInteger(fin) ? Math.min(Math.max(fin, a), v.length) : a;
  const m = milieu ?? v.slice(a, b);
  const texte = v.slice(0, a) + avant + m + apres + v.slice(b);
  const curseur = m === '' && apres !== '' ? a + avant.length : a + avant.length + m.length + apres.length;
  return { valeur: texte, curseur };
}

/**
 * A link: href the trimmed address, target _blank on request, the text or
 * else the address. Null for an address the pages may not follow (the
 * settings' rule: http, https, file or relative; never javascript: or data:).
 */
export function baliseLien({ url, texte, nouvelleFenetre }) {
  const adresse = String(url ?? '').trim();
  if (adresseSure(adresse) === '') return null;
  const cible = nouvelleFenetre ? ' target="_blank"' : '';
  const contenu = String(texte ?? '') === '' ? adresse : String(texte);
  return [`<a href="${attr(adresse)}"${cible}>`, contenu, '</a>'];
}

/** A picture in the self-closing form: src, alt, then width when above 0. */
export function baliseImage({ src, alt, larg }) {
  const l = largeur(larg);
  return `<img src="${attr(src)}" alt="${attr(alt)}"${l > 0 ? ` width="${l}"` : ''} />`;
}

/** A link for the student page's audio player, which plays the file at `adresse`. */
export function baliseSon(adresse) {
  const js = String(adresse).replace(/\\/g, '\\\\').replace(/'/g, "\\'");
  return `<a href="javascript:void(0);" onclick="${attr(`play('${js}');`)}">&#9658;</a>`;
}

// YouTube's addresses: the main and privacy-enhanced domains (with an
// optional "www." or "m.") and the short-link domain.
const YOUTUBE = /^https?:\/\/(?:(?:www\.|m\.)?(?:youtube\.com|youtube-nocookie\.com)\/(?:watch\?(?:[^#]*?&)?v=|(?:shorts|embed|live)\/)|youtu\.be\/)([A-Za-z0-9_-]{11})/i;
const EMBED_YOUTUBE = 'https://www.youtube-nocookie.com/embed/';

/** The identifier of a YouTube video address, or null. */
export function idYoutube(adresse) {
  const m = YOUTUBE.exec(String(adresse ?? '').trim());
  return m ? m[1] : null;
}

/** A web address of an mp4 or webm file (any case), with an optional query. */
export function estVideoWeb(adresse) {
  return /^https?:\/\/\S+\.(?:mp4|webm)(?:\?\S*)?$/i.test(String(adresse ?? '').trim());
}

/** A web address of a picture: http or https, without spaces. */
export function estImageWeb(adresse) {
  return /^https?:\/\/\S+$/i.test(String(adresse ?? '').trim());
}

/** A video player element for a file or a web address. */
export function baliseVideo(src, larg) {
  return `<video controls="controls" width="${largeur(larg, 560)}" src="${attr(src)}"></video>`;
}

/** The privacy-enhanced player of a YouTube video, 16:9. */
export function baliseYoutube(id, larg) {
  const l = largeur(larg, 560);
  return `<iframe width="${l}" height="${Math.round((l * 9) / 16)}" src="${attr(EMBED_YOUTUBE + id)}" `
    + 'title="YouTube" allow="fullscreen; picture-in-picture" allowfullscreen="allowfullscreen"></iframe>';
}

/**
 * The markup of the video dialog's answer: a chosen file (when the field
 * still holds exactly its name), a YouTube address or a web video; null for
 * an address that is none of these.
 *   choisi: { nom, adresse } of the file picked with "Parcourir…", or null
 */
export function baliseVideoDe(url, larg, choisi) {
  const u = String(url ?? '').trim();
  if (choisi && u === choisi.nom) return { html: baliseVideo(choisi.adresse, larg), fichier: true };
  const id = idYoutube(u);
  if (id) return { html: baliseYoutube(id, larg), fichier: false };
  if (estVideoWeb(u)) return { html: baliseVideo(u, larg), fichier: false };
  return null;
}
