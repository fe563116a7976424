// The menu bar of the editors and the unit window, as data: the menus of a
// type key, their entries with their channels or actions and their
// shortcuts, and the special-character grids. Pure: runs under node.
//
// An entry (EntreeMenu) is one of:
//   { label, canal, args, accel?, accelPage? }  sends `canal` with `args` to the page
//   { label, action, accel? }                   a fixed action of the dispatcher
//   { role, label }                             cut, copy, paste, selectAll
//   { type: 'separator' }
//   { label, submenu: [entries] }
// `accel` is "CmdOrCtrl+" and a key for a shortcut that needs Ctrl, a bare
// key name ("F8") otherwise; `accelPage` marks a shortcut the page handles
// itself, only shown in the menu.
import { typeCatalogue } from '../../../moteur/catalogue.mjs';

export const PREFIXE_CTRL = 'CmdOrCtrl+';

// The special characters: submenu label, then its characters.
const jeuxCaracteres = (T) => [
  [T('Français'), [...'àâäéèêëîïôöùûüÿçœæÀÂÉÈÊÎÔÙÛÇŒÆ']],
  [T('Espagnol, portugais, italien'), [...'áíóúñãõìòÁÉÍÓÚÑ¿¡']],
  [T('Allemand'), [...'äöüßÄÖÜ']],
  [T('Ponctuation et symboles'), [...'«»“”‘’…–—€£°×÷½']],
];
export const CARS = Object.freeze(jeuxCaracteres((t) => t));

// The page-creation entries of a tool, as its catalogue entry lists them:
// the format's name in the menu and its key (the engine's format keys), the
// first one on Ctrl+W, another on the Ctrl shortcut of its letter. None for
// a tool that makes one page.
function formatsDe(type) {
  return typeCatalogue(type)?.creer ?? null;
}

/** The format keys of a tool's page-creation entries (none for a one-page tool). */
export function formatsMenu(type) {
  return (formatsDe(type) ?? []).map((e) => e.format);
}

const SEPARATEUR = Object.freeze({ type: 'separator' });

function entreesCreer(type, T) {
  const formats = formatsDe(type);
  if (!formats) return [{ label: T('Créer la page Web'), canal: 'creer', args: [''], accel: `${PREFIXE_CTRL}W` }];
  return formats.map(({ nom, format, touche }, i) => ({
    label: T('Créer la page Web ({0})', T(nom)),
    canal: 'creer',
    args: [format],
    ...(i === 0 ? { accel: `${PREFIXE_CTRL}W` } : touche ? { accel: `${PREFIXE_CTRL}${touche}` } : {}),
  }));
}

function menuAide(T) {
  return {
    label: T('Aide'),
    submenu: [
      { label: T('Manuel de l\'utilisateur'), action: 'manuel' },
      { label: T('Rechercher une mise à jour…'), action: 'maj' },
      { label: T('À propos de Quillamberton'), action: 'apropos' },
    ],
  };
}

function roles(T) {
  return [
    { role: 'cut', label: T('Couper') },
    { role: 'copy', label: T('Copier') },
    { role: 'paste', label: T('Coller') },
    { role: 'selectAll', label: T('Tout sélectionner') },
  ];
}

function fichierDebut(T) {
  return [
    { label: T('Nouveau'), canal: 'nouveau', args: [], accel: `${PREFIXE_CTRL}N` },
    { label: T('Ouvrir...'), canal: 'ouvrir', args: [], accel: `${PREFIXE_CTRL}O` },
    { label: T('Enregistrer'), canal: 'enregistrer', args: [], accel: `${PREFIXE_CTRL}S` },
    { label: T('Enregistrer sous...'), canal: 'enregistrer-sous', args: [], accel: `${PREFIXE_CTRL}Shift+S` },
  ];
}

const FERMER = (T) => ({ label: T('Fermer'), action: 'fermer', accel: `${PREFIXE_CTRL}Q` });

/**
 * The menus of a page, in bar order, for its type key (one of the tools'
 * keys, or the unit builder's for the unit window), every label passed
 * through T.
 */
export function menusDe(type, T = (t) => t) {
  if (typeCatalogue(type)?.genre === 'unite') {
    return [
      {
        label: T('Fichier'),
        submenu: [
          ...fichierDebut(T),
          SEPARATEUR,
          { label: T('Créer l\'unité'), canal: 'creer', args: [], accel: `${PREFIXE_CTRL}W` },
          { label: T('Paquet SCORM...'), canal: 'scorm', args: [] },
          SEPARATEUR,
          FERMER(T),
        ],
      },
      { label: T('Édition'), submenu: roles(T) },
      menuAide(T),
    ];
  }
  return [
    {
      label: T('Fichier'),
      submenu: [
        ...fichierDebut(T),
        SEPARATEUR,
        { label: T('Aperçu de la page'), canal: 'apercu', args: [], accel: `${PREFIXE_CTRL}P`, accelPage: true },
        SEPARATEUR,
        ...entreesCreer(type, T),
        SEPARATEUR,
        { label: T('Fichiers récents'), action: 'fichiers-recents' },
        FERMER(T),
      ],
    },
    {
      label: T('Édition'),
      submenu: [
        // (not the "Annuler" of a dialog's cancel button: a key of its own)
        { label: T('édition\u0004Annuler'), canal: 'annuler', args: [], accel: `${PREFIXE_CTRL}Z`, accelPage: true },
        { label: T('Rétablir'), canal: 'retablir', args: [], accel: `${PREFIXE_CTRL}Y`, accelPage: true },
        SEPARATEUR,
        ...roles(T),
      ],
    },
    {
      label: T('Insérer'),
      submenu: [
        { label: T('Lien hypertexte…'), canal: 'inserer', args: ['lien'], accel: `${PREFIXE_CTRL}K` },
        { label: T('Image…'), canal: 'inserer', args: ['image'] },
        { label: T('Son…'), canal: 'inserer', args: ['son'] },
        { label: T('Vidéo…'), canal: 'inserer', args: ['video'] },
        SEPARATEUR,
        { label: T('Gras'), canal: 'inserer', args: ['gras'], accel: `${PREFIXE_CTRL}B` },
        { label: T('Italique'), canal: 'inserer', args: ['italique'], accel: `${PREFIXE_CTRL}I` },
        { label: T('Souligné'), canal: 'inserer', args: ['souligne'], accel: `${PREFIXE_CTRL}U` },
        { label: T('Saut de ligne'), canal: 'inserer', args: ['br'] },
        SEPARATEUR,
        {
          label: T('Caractères spéciaux'),
          submenu: jeuxCaracteres(T).map(([nom, cars]) => ({
            label: nom,
            submenu: cars.map((c) => ({ label: c, canal: 'inserer', args: ['car', c] })),
          })),
        },
      ],
    },
    { label: T('Options'), submenu: [{ label: T('Configurer la sortie...'), canal: 'config', args: [], accel: 'F8' }] },
    menuAide(T),
  ];
}

/** The shortcut as the menu shows it ("Ctrl+Shift+S", "F8"). */
export function texteRaccourci(accel) {
  return accel.startsWith(PREFIXE_CTRL) ? `Ctrl+${accel.slice(PREFIXE_CTRL.length)}` : accel;
}

/**
 * The key text of a key press as the shortcuts are written: "Shift+" when
 * Shift is held, then a one-character key upper-cased, or the key's name.
 */
export function texteTouche(e) {
  const k = typeof e.key === 'string' && e.key.length === 1 ? e.key.toUpperCase() : String(e.key);
  return `${e.shiftKey ? 'Shift+' : ''}${k}`;
}

/**
 * The entry a key press reaches: the first entry, depth first, whose
 * shortcut is one of `raccourcis` (written without "CmdOrCtrl+") and is not
 * the page's own, whose key text is the press's, and whose Ctrl requirement
 * matches (Ctrl or the command key held exactly when the shortcut has the
 * prefix; Alt is not looked at). Null when none.
 */
export function entreeDeTouche(menus, e, raccourcis) {
  const texte = texteTouche(e);
  const ctrl = !!(e.ctrlKey || e.metaKey);
  const chercher = (entrees) => {
    for (const n of entrees) {
      if (n.submenu) {
        const r = chercher(n.submenu);
        if (r) return r;
      } else if (n.accel && !n.accelPage) {
        const avecCtrl = n.accel.startsWith(PREFIXE_CTRL);
        const touche = avecCtrl ? n.accel.slice(PREFIXE_CTRL.length) : n.accel;
        if (raccourcis.includes(touche) && touche === texte && avecCtrl === ctrl) return n;
      }
    }
    return null;
  };
  return chercher(menus);
}

/** Whether the menu shows the entry's shortcut: a handled one, or the page's own. */
export function raccourciAffiche(entree, raccourcis) {
  if (!entree.accel) return false;
  if (entree.accelPage) return true;
  const touche = entree.accel.startsWith(PREFIXE_CTRL) ? entree.accel.slice(PREFIXE_CTRL.length) : entree.accel;
  return raccourcis.includes(touche);
}
