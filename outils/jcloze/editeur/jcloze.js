// The QCloze editor's own rules, apart from drawing: its page formats with
// their help texts, the scan of the gaps written in the text as
// [[answer|other answer||clue]], the edits of a gap (table cell, create,
// remove), the status and the check before the page is created. Pure: runs
// under node; `T` is the interface translation.

/** The page formats the editor offers, in order: key, label and help, translated by `T`. */
export function formats(T) {
  return [
    { cle: 'standard', libelle: T('Texte à trous (zones de saisie)'),
      aide: T('Texte à trous classique : l\'élève tape les mots qui manquent. Un trou s\'écrit [[réponse|autre réponse acceptée||indice]].') },
    { cle: 'fia', libelle: T('Find-it A : cliquer sur les mots (FIa)'),
      aide: T('Chasse aux erreurs : pour chaque mot entre [[ ]], écrivez d\'abord le mot CORRECT puis le mot FAUX qui sera affiché dans le texte, par exemple [[cats|dogs]]. L\'élève clique sur les mots faux et la correction apparaît. Chaîne 1 de l\'onglet Personnalisé : mode d\'affichage (0, 1 ou 2). Un mot en trop s\'écrit sans rien avant la barre : [[|of]] (l\'élève clique dessus et il est barré).') },
    { cle: 'fib', libelle: T('Find-it B : corriger le mot trouvé (FIb)'),
      aide: T('Chasse aux erreurs : même saisie que Find-it A ([[correct|faux]]). L\'élève clique sur un mot faux, puis tape lui-même la correction. Un mot en trop s\'écrit sans rien avant la barre : [[|of]] (l\'élève clique dessus et il est barré).') },
    { cle: 'jcdd', libelle: T('Listes déroulantes dans le texte (JCdd)'),
      aide: T('Chaque trou devient une liste déroulante : écrivez d\'abord la bonne réponse, puis les autres choix proposés dans la liste, par exemple [[additive|substractive]].') },
    { cle: 'choix', libelle: T('Choix dans le texte : cliquer sur le bon mot'),
      aide: T('Les choix de chaque trou sont affichés dans le texte (is / are) et l\'élève clique sur le bon mot : écrivez d\'abord la bonne réponse, puis le ou les autres choix, par exemple [[is|are]]. Pas de case à cocher : chaque trou propose toujours ses propres choix.') },
    { cle: 'jg', libelle: T('Glossaire : définitions au clic (JGloss)'),
      aide: T('Texte à lire avec un glossaire : chaque mot entre [[ ]] est cliquable et affiche sa définition, qui se saisit comme indice : [[goal posts||poteaux de but]].') },
    { cle: 'dictee', libelle: T('Dictée : correction mot à mot'),
      aide: T('Dictée : chaque trou est une phrase entière que l\'élève écrit après l\'avoir écoutée. Mettez un son (► Insérer un son) devant chaque trou. « Check » corrige mot à mot : mots justes en vert, mots faux corrigés, mots oubliés et mots en trop ; la ponctuation et les majuscules ne comptent pas. Un bouton fait écouter toute la dictée. Chaîne 1 de l\'onglet Personnalisé : pause en secondes entre les phrases (4 par défaut).') },
    { cle: 'glisser', libelle: T('Glisser les mots dans le texte'),
      aide: T('Glisser les mots : le texte s\'affiche avec des trous vides et une banque de mots sous le texte ; l\'élève glisse chaque mot dans un trou (au doigt, à la souris ou au clavier). Écrivez les trous comme d\'habitude, par exemple [[is]]. Les bonnes réponses forment la banque de mots que l\'élève glisse dans le texte. Pour ajouter un mot en trop (un piège), écrivez [[|mot]].') },
  ];
}

const CLES = formats((t) => t).map((f) => f.cle);

/** Before the first drawing: a text, and a format the editor offers ("standard" otherwise). */
export function preparer(modele) {
  if (typeof modele.texte !== 'string') modele.texte = String(modele.texte ?? '');
  if (!CLES.includes(modele.format)) modele.format = 'standard';
  return modele;
}

/**
 * The gaps of a text, in order: { debut (the first "["), fin (just after the
 * last "]"), reps (the answers, up to the first "||"), indice (everything
 * after it, later "||" included) }.
 */
export function trous(texte) {
  const liste = [];
  const motif = /\[\[([\s\S]*?)\]\]/g;
  for (let m = motif.exec(String(texte ?? '')); m; m = motif.exec(String(texte ?? ''))) {
    const dedans = m[1];
    const sep = dedans.indexOf('||');
    liste.push({
      debut: m.index,
      fin: m.index + m[0].length,
      reps: sep < 0 ? dedans : dedans.slice(0, sep),
      indice: sep < 0 ? '' : dedans.slice(sep + 2),
    });
  }
  return liste;
}

/**
 * A gap written back: its answers, then "||" and the clue when there is one,
 * so that it reads back as these two fields. What the notation cannot hold
 * is left out: a run of "|" in the answers is one "|" (two would start the
 * clue), answers followed by a clue lose a last "|" (it would join the "||"
 * and go into the clue), and no "]]" stands inside the brackets nor a "]"
 * just before them (either would close the gap early).
 */
export function bloc(reps, indice) {
  const crochets = (t) => String(t).replace(/\]{2,}/g, ']');
  const i = crochets(indice).replace(/\]$/, '');
  const r = crochets(reps).replace(/\|{2,}/g, '|');
  if (i === '') return `[[${r.replace(/\]$/, '')}]]`;
  return `[[${r.replace(/\|$/, '')}||${i}]]`;
}

/**
 * The text once the i-th gap's answers (`champ` "reps") or clue ("indice")
 * read `valeur`; null when the text has no such gap any more.
 */
export function modifierTrou(texte, i, champ, valeur) {
  const t = trous(texte)[i];
  if (!t) return null;
  const nouveau = { ...t, [champ]: String(valeur ?? '') };
  return texte.slice(0, t.debut) + bloc(nouveau.reps, nouveau.indice) + texte.slice(t.fin);
}

/**
 * "Créer un trou" on the selection [debut, fin): { texte, debut, fin } with
 * the selection on the word inside the brackets; { vide: true } without a
 * selection; null when the selection holds "[[" or "]]".
 */
export function creerTrou(texte, debut, fin) {
  if (!(fin > debut)) return { vide: true };
  const choisi = texte.slice(debut, fin);
  if (choisi.includes('[[') || choisi.includes(']]')) return null;
  return { texte: `${texte.slice(0, debut)}[[${choisi}]]${texte.slice(fin)}`, debut: debut + 2, fin: fin + 2 };
}

/**
 * "Retirer le trou" at the cursor: the gap around it (from its first "[" to
 * just after its last "]") becomes its first accepted answer; answers
 * { texte, curseur } or null when the cursor is in no gap.
 */
export function retirerTrou(texte, position) {
  const t = trous(texte).find((x) => position >= x.debut && position <= x.fin);
  if (!t) return null;
  const premiere = t.reps.split('|')[0];
  return { texte: texte.slice(0, t.debut) + premiere + texte.slice(t.fin), curseur: t.debut + premiere.length };
}

/** The status text: the number of gaps. */
export function statut(modele, T) {
  return T('{0} trou(s)', trous(modele?.texte).length);
}

/** The warning to confirm before the page is created, or null. */
export function verifier(modele, T) {
  const liste = trous(modele?.texte);
  if (liste.length === 0) return T('Le texte ne contient aucun trou. Créer la page quand même ?');
  const sans = liste.filter((t) => t.reps.split('|').every((r) => r.trim() === '')).length;
  return sans ? T('{0} trou(s) sans réponse. Créer la page quand même ?', sans) : null;
}
