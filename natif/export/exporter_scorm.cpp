// The single-exercise SCORM export: the student page, its media, the files
// it cites and the QMap picture are gathered (the files opened, not read);
// then one save dialog, the archive streamed into one atomic write, and one
// box for the media and cited files that could not be added.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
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

// A file of the package: an open file, streamed when the archive is
// written, or bytes (the QMap picture).
struct Fichier {
  std::string nom;  // archive name
  std::optional<FichierOuvert> ouvert;
  Octets octets;

  std::uint64_t taille() const { return ouvert ? ouvert->taille : octets.size(); }
};

// The media, the QMap picture and the cited files, in that order, one
// entry per archive name, with one French line per medium that could not
// be added.
struct Collecte {
  std::vector<Fichier> fichiers;
  std::vector<std::string> echecs;

  bool pris(std::string_view nom) const {
    for (const Fichier& f : fichiers)
      if (f.nom == nom) return true;
    return false;
  }
};

Collecte collecter(Etat& etat, const std::optional<fs::path>& dossier_exercice,
                   const std::vector<Media>& medias, const std::optional<Media>& imageJmm,
                   const std::optional<std::vector<std::string>>& relatifs,
                   std::string_view langue) {
  Collecte c;
  // the places of the media whose line is said: a file the page cites
  // there is not said again
  std::set<std::string> dites;
  for (const Media& m : medias) {
    const auto place = place_media(m);
    if (!place) {
      c.echecs.push_back(ligne_nom_refuse(langue, m.nom));
      continue;
    }
    // (the same lines as the page's media copy for the same fault)
    const auto source = source_media(etat, m, dossier_exercice);
    if (!source) {
      c.echecs.push_back(ligne_source_refusee(langue, m, dossier_exercice));
      dites.insert(*place);
      continue;
    }
    auto ouvert = ouvrir_fichier_reel(*source, m.source);
    if (!ouvert) {
      struct stat st;
      const bool parti = ::stat(source->c_str(), &st) != 0 && errno == ENOENT;
      c.echecs.push_back(parti ? ligne_introuvable(langue, m.nom, m.source)
                               : ligne_erreur(m.nom, ouvert.erreur()));
      dites.insert(*place);
      continue;
    }
    // A medium chosen twice under one name goes in once.
    if (!c.pris(*place)) c.fichiers.push_back({*place, std::move(ouvert).valeur(), {}});
  }
  // The picture is added when it can be, without a word otherwise (the
  // editor holds it, or has said it could not find it). A file the page
  // cites that is already in (the copy of a medium or of the picture saved
  // beside the exercise) is not added again: an archive holds one entry per
  // name. A cited file gone from the exercise's folder, or that cannot be
  // opened, is said.
  if (imageJmm) {
    const auto nom = nom_image_jmm(*imageJmm);
    auto octets = base64_decoder(imageJmm->source);
    if (nom && octets && !c.pris(*nom))
      c.fichiers.push_back({*nom, std::nullopt, std::move(*octets)});
  }
  if (relatifs && dossier_exercice) {
    if (auto racine = chemin_canonique(*dossier_exercice)) {
      for (const std::string& r : *relatifs) {
        const std::string place = place_citee(r);
        if (c.pris(place) || dites.count(place)) continue;
        const auto source = source_citee(r, *racine);
        if (!source) {
          if (citee_disparue(r, *racine)) {
            c.echecs.push_back(ligne_citee_introuvable(langue, r, *racine));
            dites.insert(place);
          }
          continue;
        }
        auto ouvert = ouvrir_fichier_reel(*source, r);
        if (ouvert) {
          c.fichiers.push_back({place, std::move(ouvert).valeur(), {}});
        } else {
          c.echecs.push_back(ligne_erreur(fs::path(place).filename().native(), ouvert.erreur()));
          dites.insert(place);
        }
      }
    }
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
  // An exercise path the user never chose counts as none; the exercise's
  // folder is that of the real file it stands for.
  const auto dossier_exercice = dossier_exercice_autorise(app.etat, a.cheminExercice);
  const std::string page = nom_page(a.defautNom);
  Collecte c = collecter(app.etat, dossier_exercice, a.medias, a.imageJmm, a.relatifs,
                         langue_courante(app.plateforme));

  std::vector<std::string> noms;
  for (const Fichier& f : c.fichiers) noms.push_back(f.nom);
  const bool v2004 = a.version && *a.version == "2004";
  const std::string texte_page = v2004 ? injecter_pont_2004(a.html) : a.html;
  const std::string manifeste =
      v2004 ? manifeste_scorm2004(a.titre, page, noms) : manifeste_scorm12(a.titre, page, noms);

  // What the format cannot hold is refused before the dialog.
  std::vector<TailleZip> tailles{{"imsmanifest.xml", manifeste.size()}, {page, texte_page.size()}};
  for (const Fichier& f : c.fichiers) tailles.push_back({f.nom, f.taille()});
  if (auto v = verifier_zip(tailles); !v) return Echec{v.erreur()};

  DialogueFichier d;
  d.filtres.push_back(
      FiltreFichiers{traduire_natif(app.plateforme, "Package SCORM (*.zip)"), {"zip"}});
  d.titre = traduire_natif(app.plateforme, "Enregistrer le package SCORM");
  d.nom_propose = a.defautNom;
  if (dossier_exercice && !dossier_exercice->empty()) d.dossier_depart = dossier_exercice->string();
  const auto chemin = demander_chemin_enregistrement(app.plateforme, std::move(d));
  if (!chemin) return reponse_nulle();

  auto ecrit = ecrire_fichier_flux(*chemin, [&](int fd) -> Resultat<void> {
    EcrivainZip z(fd);
    if (auto r = z.ajouter("imsmanifest.xml", octets_de(manifeste)); !r) return r;
    if (auto r = z.ajouter(page, octets_de(texte_page)); !r) return r;
    for (const Fichier& f : c.fichiers) {
      auto r = f.ouvert ? z.ajouter(f.nom, f.ouvert->fd.fd(), f.ouvert->taille)
                        : z.ajouter(f.nom, f.octets);
      if (!r) return r;
    }
    return z.terminer();
  });
  if (!ecrit) return Echec{ecrit.erreur()};
  if (!c.echecs.empty()) {
    montrer_echecs_medias(app.plateforme, ENTETE_ECHECS, GenreBoite::information, c.echecs);
  }
  return reponse_texte(*chemin);
}
QB_COMMANDE(exporter_scorm, asynchrone);

}  // namespace commandes
}  // namespace qb
