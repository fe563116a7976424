// The native export writers through build/qb-export (a test-only program),
// and the outside tools that check what they write: LibreOffice converts
// OpenDocument files to PDF, poppler-utils reads the PDFs.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// (not taken from the browser harness: these tests need no browser)
const RACINE = fileURLToPath(new URL('../..', import.meta.url));

export const QB_EXPORT = join(RACINE, process.env.QB_BUILD ?? 'build', 'qb-export');
export const exportDisponible = () => existsSync(QB_EXPORT);
export const outilPresent = (outil, ...args) => spawnSync(outil, args.length ? args : ['--version']).status === 0;

function lancer(args, entree) {
  const r = spawnSync(QB_EXPORT, args, { input: JSON.stringify(entree), maxBuffer: 1 << 30 });
  if (r.status !== 0) throw new Error(r.stderr.toString().trim() || `qb-export ${args.join(' ')} : ${r.status}`);
  return r.stdout;
}

/** The native archive of [{nom, donnees}] (donnees: bytes). */
export function zipNatif(entrees) {
  return lancer(['zip'], entrees.map(({ nom, donnees }) => [nom, Buffer.from(donnees).toString('base64')]));
}

/** The native worksheet file of one model (the key alone with `corrige`). */
export function ficheNatif(modele, options, { corrige = false } = {}) {
  return lancer(corrige ? ['fiche', '--corrige'] : ['fiche'], { modele, options });
}

/**
 * Converts OpenDocument files to PDF (or to another format LibreOffice
 * writes: 'pptx'...) in one LibreOffice run, with a profile of its own;
 * answers the converted files' paths (beside the files, same base names). A
 * busy machine can make LibreOffice slow: it gets ten minutes.
 */
export function versPdf(fichiers, dossier, format = 'pdf') {
  const profil = mkdtempSync(join(tmpdir(), 'qb-lo-'));
  try {
    const r = spawnSync('soffice', [`-env:UserInstallation=${pathToFileURL(profil).href}`, '--headless', '--norestore',
      '--convert-to', format, '--outdir', dossier, ...fichiers], { encoding: 'utf8', timeout: 600000 });
    if (r.status !== 0) throw new Error(`soffice : ${r.status} ${r.stderr}`);
  } finally {
    rmSync(profil, { recursive: true, force: true });
  }
  return fichiers.map((f) => join(dossier, basename(f).replace(/\.[^.]+$/, `.${format}`)));
}

/** Page count and size (points, rounded) of a PDF, through pdfinfo. */
export function infosPdf(pdf) {
  const r = spawnSync('pdfinfo', [pdf], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
  const pages = Number(/^Pages:\s+(\d+)/m.exec(r.stdout)[1]);
  const [, l, h] = /^Page size:\s+([\d.]+) x ([\d.]+)/m.exec(r.stdout);
  return { pages, largeur: Math.round(Number(l)), hauteur: Math.round(Number(h)) };
}

/** The text of a PDF (pages separated by form feeds), through pdftotext. */
export function textePdf(pdf) {
  const r = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
  return r.stdout;
}

/** The pictures of a PDF, [{page, largeur, hauteur}], through pdfimages. */
export function imagesPdf(pdf) {
  const r = spawnSync('pdfimages', ['-list', pdf], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
  return r.stdout.split('\n').slice(2).filter((l) => l.trim()).map((l) => {
    const c = l.trim().split(/\s+/);
    return { page: Number(c[0]), largeur: Number(c[3]), hauteur: Number(c[4]) };
  });
}

/** The first page of a PDF as a PNG picture (pdftoppm), for looking at. */
export function capturePremierePage(pdf, sortieSansExtension, resolution = 60) {
  const r = spawnSync('pdftoppm', ['-png', '-r', String(resolution), '-f', '1', '-l', '1', '-singlefile', pdf, sortieSansExtension]);
  if (r.status !== 0) throw new Error(r.stderr.toString());
  return `${sortieSansExtension}.png`;
}

/**
 * The native texts of single-exercise packages, for each {titre, page,
 * medias, html}: [{manifeste12, manifeste2004, page2004}], in one run.
 */
export function scormNatif(exercices) {
  return JSON.parse(lancer(['scorm'], exercices).toString('utf8'));
}
