// The paper export command: every version of a worksheet rendered in the
// chosen format and written where the user says (version B beside version A,
// answer keys beside their sheets), or version A alone written to the preview
// file of the program's private temp folder; each sheet is then opened with
// the system's default application, and one box names the pictures the
// sheets could not hold because they are missing.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"
#include "export/fiches.hpp"
#include "pont/commande.hpp"
#include "socle/chemins.hpp"
#include "socle/donnees.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

struct GenreFichier {
  std::string extension;
  std::string filtre;  // before translation
};

GenreFichier genre_fichier(const std::string& format) {
  if (format == "txt") return {"txt", "Texte (*.txt)"};
  if (format == "odt") return {"odt", "Document LibreOffice (*.odt)"};
  if (format == "odp") return {"odp", "Diaporama LibreOffice (*.odp)"};
  if (format == "markdown") return {"md", "Markdown (*.md)"};
  return {"html", "Pages Web (*.htm, *.html)"};
}

// The path without its final "." and extension when it ends with exactly
// those bytes, else the whole path.
std::string souche(const std::string& chemin, const std::string& extension) {
  const std::string fin = "." + extension;
  if (chemin.size() >= fin.size() &&
      chemin.compare(chemin.size() - fin.size(), fin.size(), fin) == 0)
    return chemin.substr(0, chemin.size() - fin.size());
  return chemin;
}

// Renders one file and writes it (atomically: a failed write leaves the
// file as it was); the error names the file. The name the user chose is
// written as any chosen file is (through a link there, to its target); a
// name derived from it (version B, the keys), which the user never saw, is
// written only as a new file or over a regular file, at its folder's real
// entry reached without following any link.
Resultat<void> ecrire_fiche(const PrintModel& modele, const PrintOptions& options, bool cle_seule,
                            const std::string& chemin, bool derive) {
  auto octets = rendre_fiche(modele, options, cle_seule);
  if (!octets) return Echec{octets.erreur()};
  Resultat<void> r;
  if (!derive) {
    r = ecrire_fichier_contenu(chemin, *octets);
  } else if (const auto place = place_reelle(chemin)) {
    VerrouEcriture verrou(place->native());
    r = ecrire_atomique_reel(verrou, *place, *octets);
  } else {
    r = Echec{std::string(std::strerror(ENOENT))};
  }
  if (!r) return Echec{nom_affiche(chemin) + " : " + r.erreur()};
  return {};
}

// The lines of the pictures the sheets name without holding them (a QMap
// picture the editor could not find beside the exercise, which it hands
// without its drawing), when they are not beside the exercise either: one
// line a picture, "{nom} : fichier introuvable ({source})".
std::vector<std::string> images_introuvables(const std::vector<PrintModel>& modeles,
                                             const std::optional<fs::path>& dossier,
                                             std::string_view langue) {
  std::vector<std::string> lignes;
  std::set<std::string> vues;
  for (const PrintModel& m : modeles) {
    for (const Item& item : m.items) {
      const auto* h = std::get_if<Hotspot>(&item);
      if (!h || h->image.fichier.empty() || (h->image.data && !h->image.data->empty())) continue;
      // the name the editor looks for beside the exercise; a name it turns
      // down (a path that leaves the folder) is not looked for anywhere
      const auto sur = nom_image_jmm(Media{{}, h->image.fichier, std::nullopt});
      const std::string nom = sur.value_or(h->image.fichier);
      if (!vues.insert(nom).second) continue;
      const std::string source = dossier && sur ? (*dossier / nom).native() : nom;
      struct stat st;
      if (dossier && sur && ::stat(source.c_str(), &st) == 0) continue;
      lignes.push_back(ligne_introuvable(langue, nom, source));
    }
  }
  return lignes;
}

}  // namespace

namespace commandes {

// export_papier {modeles, options, cheminExercice?, defautNom?}: the versions
// of a worksheet and the paper dialog's choices; the chooser starts in the
// exercise's folder (a path the user chose) and proposes `defautNom` (less
// its extension) with the format's extension.
struct ArgumentsExportPapier {
  std::vector<PrintModel> modeles;
  PrintOptions options;
  std::optional<std::string> cheminExercice;
  std::optional<std::string> defautNom;
  static constexpr auto champs() {
    return std::tuple{champ("modeles", &ArgumentsExportPapier::modeles),
                      champ("options", &ArgumentsExportPapier::options),
                      champ("cheminExercice", &ArgumentsExportPapier::cheminExercice).defaut(),
                      champ("defautNom", &ArgumentsExportPapier::defautNom).defaut()};
  }
};

Reponse export_papier(Application& app, const ArgumentsExportPapier& a) {
  const std::vector<PrintModel>& modeles = a.modeles;
  const PrintOptions& options = a.options;
  if (modeles.empty()) return Echec{"aucune version de la fiche à exporter"};
  const GenreFichier genre = genre_fichier(options.format);

  if (options.apercu) {
    // The preview lives in the program's private temp folder, one file
    // per kind, replaced by the next preview of that kind.
    auto dossier = dossier_temp_utilisateur(app.plateforme);
    if (!dossier) return Echec{dossier.erreur()};
    const std::string chemin = (*dossier / ("Quillamberton-fiche." + genre.extension)).string();
    if (auto r = ecrire_fiche(modeles.front(), options, false, chemin, false); !r)
      return Echec{r.erreur()};
    (void)app.plateforme.ouvrir_adresse(url_fichier(chemin));
    return reponse_texte(chemin);
  }

  DialogueFichier d;
  d.titre = traduire_natif(app.plateforme, "Enregistrer la fiche");
  d.filtres.push_back(
      FiltreFichiers{traduire_natif(app.plateforme, genre.filtre), {genre.extension}});
  // the page's name for the sheet (the exercise's, a file name, never a
  // path; without one, a name made from the title), then "-papier" and "-A"
  // when a version B follows
  d.nom_propose = (a.defautNom && !a.defautNom->empty() ? nom_affiche(*a.defautNom)
                                                         : nom_sur(modeles.front().title)) +
                  "-papier" + (modeles.size() >= 2 ? "-A" : "") + "." + genre.extension;
  // An exercise path the user never chose counts as none.
  const auto dossier = dossier_exercice_autorise(app.etat, a.cheminExercice);
  if (dossier && !dossier->empty()) d.dossier_depart = dossier->string();
  auto choisi = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!choisi) return reponse_nulle();

  const std::string base = souche(*choisi, genre.extension);
  std::string chemin;
  for (std::size_t k = 0; k < modeles.size(); ++k) {
    chemin = k == 0 ? *choisi : base + "-B." + genre.extension;
    if (auto r = ecrire_fiche(modeles[k], options, false, chemin, k > 0); !r)
      return Echec{r.erreur()};
    if (options.answerKey == "separateFile") {
      const std::string cle = souche(chemin, genre.extension) + "-corrige." + genre.extension;
      if (auto r = ecrire_fiche(modeles[k], options, true, cle, true); !r) return Echec{r.erreur()};
    }
    (void)app.plateforme.ouvrir_adresse(url_fichier(chemin));
  }
  // The sheets are made; what they could not hold is said.
  if (const auto lignes = images_introuvables(modeles, dossier, langue_courante(app.plateforme));
      !lignes.empty()) {
    montrer_echecs_medias(app.plateforme,
                          "La fiche est créée, mais certaines images n'ont pas pu y être mises :",
                          GenreBoite::avertissement, lignes);
  }
  return reponse_texte(chemin);
}
QB_COMMANDE(export_papier, asynchrone);

}  // namespace commandes
}  // namespace qb
