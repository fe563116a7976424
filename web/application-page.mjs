// Entry of the page bundle application.js: the program's identity for pages.
export { PRODUIT, VERSION, IDENTIFIANT, SITE_ORIGINE } from './application.mjs';
