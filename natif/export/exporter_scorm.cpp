// The single-exercise SCORM export: the student page, its media, the files
// it cites and the QMap picture are gathered into a stored archive in
// memory; then one save dialog, one atomic write, and one box for the media
// that could not be added.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "coquille/dialogues.hpp"
#include "coquille/traduction.hpp"
#include "exercices/medias.hpp"
#include "export/scorm.hpp"
#include "export/zip.hpp"
#include "pont/commande.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;

namespace qb {

namespace {

constexpr std::string_view ENTETE_ECHECS =
    "L'archive SCORM est créée, mais certains sons ou images n'ont pas pu y être ajoutés :";

std::span<const unsigned char> octets_de(std::string_view texte) {
  return {reinterpret_cast<const unsigned char*>(texte.data()), texte.size()};
}

// The launch page's name inside the package: the proposed name with its
// ending ".zip" turned into ".htm", when what is left is a bare file name;
// "index.htm" otherwise, so that no entry can climb out of the archive.
std::string nom_page(std::string_view defautNom) {
  constexpr std::string_view ZIP = ".zip";
  if (defautNom.ends_with(ZIP)) {
    const std::string_view reste = defautNom.substr(0, defautNom.size() - ZIP.size());
    if (nom_fichier_simple(reste)) return std::string(reste) + ".htm";
  }
  return "index.htm";
}

struct Fichier {
  std::string nom;  // archive name
  Octets octets;
};

// The media, the cited files and the picture, in that order, with one
// French line per medium that could not be added.
struct Collecte {
  std::vector<Fichier> fichiers;
  std::vector<std::string> echecs;
};

Collecte collecter(Etat& etat, const std::optional<fs::path>& dossier_exercice,
                   const std::vector<Media>& medias, const std::optional<Media>& imageJmm,
                   const std::optional<std::vector<std::string>>& relatifs) {
  Collecte c;
  for (const Media& m : medias) {
    const auto place = place_media(m);
    if (!place) {
      c.echecs.push_back(m.nom + std::string(TEXTE_NOM_REFUSE));
      continue;
    }
    if (!media_permis(etat, m, dossier_exercice)) {
      c.echecs.push_back(m.nom + std::string(TEXTE_MEDIA_NON_CHOISI));
      continue;
    }
    auto lu = lire_fichier(m.source);
    if (!lu) {
      c.echecs.push_back(m.nom + " : " + lu.erreur());
      continue;
    }
    c.fichiers.push_back({*place, std::move(lu).valeur()});
  }
  // Cited files and the picture are added when they can be, without a word
  // otherwise.
  if (relatifs && dossier_exercice) {
    if (auto racine = chemin_canonique(*dossier_exercice)) {
      for (const std::string& r : *relatifs) {
        const auto source = source_citee(r, *racine);
        if (!source) continue;
        auto lu = lire_fichier(source->native());
        if (lu) c.fichiers.push_back({place_citee(r), std::move(lu).valeur()});
      }
    }
  }
  if (imageJmm) {
    const auto nom = nom_image_jmm(*imageJmm);
    auto octets = base64_decoder(imageJmm->source);
    if (nom && octets) c.fichiers.push_back({*nom, std::move(*octets)});
  }
  return c;
}

}  // namespace

namespace commandes {

// exporter_scorm {titre, html, cheminExercice?, defautNom, medias, imageJmm?,
// relatifs?, version?}: the package of one exercise ("2004" for the 2004
// run-time, 1.2 otherwise), saved where the user chooses; its path, or null
// when the dialog is cancelled.
struct ArgumentsExporterScorm : ArgumentsPage {
  std::string titre;
  std::optional<std::string> version;
  static constexpr auto champs() {
    using A = ArgumentsExporterScorm;
    return std::tuple_cat(std::tuple{champ("titre", &A::titre)}, ArgumentsPage::champs(),
                          std::tuple{champ("version", &A::version)});
  }
};

Reponse exporter_scorm(Application& app, const ArgumentsExporterScorm& a) {
  // An exercise path the user never chose counts as none.
  std::optional<fs::path> dossier_exercice;
  if (a.cheminExercice && chemin_autorise(app.etat, *a.cheminExercice)) {
    dossier_exercice = fs::path(*a.cheminExercice).parent_path();
  }
  const std::string page = nom_page(a.defautNom);
  Collecte c = collecter(app.etat, dossier_exercice, a.medias, a.imageJmm, a.relatifs);

  std::vector<std::string> noms;
  for (const Fichier& f : c.fichiers) noms.push_back(f.nom);
  const bool v2004 = a.version && *a.version == "2004";
  const std::string texte_page = v2004 ? injecter_pont_2004(a.html) : a.html;
  const std::string manifeste =
      v2004 ? manifeste_scorm2004(a.titre, page, noms) : manifeste_scorm12(a.titre, page, noms);

  std::vector<EntreeZip> entrees{{"imsmanifest.xml", octets_de(manifeste)},
                                 {page, octets_de(texte_page)}};
  for (const Fichier& f : c.fichiers) entrees.push_back({f.nom, f.octets});
  auto archive = fabriquer_zip(entrees);
  if (!archive) return Echec{archive.erreur()};
  // The collected bytes are in the archive now.
  c.fichiers.clear();
  c.fichiers.shrink_to_fit();

  DialogueFichier d;
  d.filtres.push_back(
      FiltreFichiers{traduire_natif(app.plateforme, "Package SCORM (*.zip)"), {"zip"}});
  d.nom_propose = a.defautNom;
  if (dossier_exercice && !dossier_exercice->empty()) d.dossier_depart = dossier_exercice->string();
  const auto chemin = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();

  auto ecrit = ecrire_fichier_contenu(*chemin, *archive);
  if (!ecrit) return Echec{ecrit.erreur()};
  if (!c.echecs.empty()) {
    montrer_echecs_medias(app.plateforme, ENTETE_ECHECS, GenreBoite::information, c.echecs);
  }
  return reponse_texte(*chemin);
}
QB_COMMANDE(exporter_scorm, asynchrone);

}  // namespace commandes
}  // namespace qb
