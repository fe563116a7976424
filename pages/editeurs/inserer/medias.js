// The media files of an exercise: where the exercise text finds a chosen
// picture, sound or video, and the model's list of files that saving and
// creating the page copy beside the file. Pure: runs under node.

/** The sub-folder of inserted media: none when the settings put them beside the page. */
export function dossierMedia(modele, dossier) {
  return String(modele?.g?.['media-a-cote'] ?? '') === '1' ? '' : dossier;
}

/** The address by which the exercise text cites a file of that folder. */
export function adresseMedia(modele, dossier, nom) {
  const d = dossierMedia(modele, dossier);
  return d ? `${d}/${nom}` : String(nom);
}

/**
 * Records a chosen file ({nom, source}) in `modele.medias` under `dossier`:
 * an earlier entry of the same folder and name gives way to it, at the end.
 */
export function ajouterMedia(modele, dossier, choisi) {
  const liste = Array.isArray(modele.medias) ? modele.medias : [];
  modele.medias = liste.filter((m) => !(m?.dossier === dossier && m?.nom === choisi.nom));
  modele.medias.push({ dossier, nom: choisi.nom, source: choisi.source });
  return modele.medias;
}
