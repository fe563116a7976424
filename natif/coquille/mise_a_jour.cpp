// Updates: the one-click installation of a newer version. This build runs
// as a copy that does not install itself (no per-user installer exists for
// this platform): the command checks what the home window sends and the
// open windows, then answers "portable", and the home window sends the
// teacher to the download page.
#include "pont/commande.hpp"
#include "socle/adresses.hpp"

namespace qb {

std::string adresse_dossier_installateurs() {
  return adresse_site_editeur() + "quillamberton/telecharger/";
}

bool adresse_installateur_permise(std::string_view url) {
  if (!url.starts_with(adresse_dossier_installateurs()) || !url.ends_with(".exe")) return false;
  for (std::string_view interdit : {"..", "%", "#", "?"})
    if (url.find(interdit) != std::string_view::npos) return false;
  return true;
}

namespace commandes {

// installer_maj {url, taille}: "adresse refusée" for an address outside the
// installers' folder; "modifie" while a window holds unsaved changes (the
// teacher saves first); otherwise "portable". Nothing is downloaded or
// started.
struct ArgumentsInstallerMaj {
  std::string url;
  std::uint64_t taille = 0;
  static constexpr auto champs() {
    return std::tuple{champ("url", &ArgumentsInstallerMaj::url),
                      champ("taille", &ArgumentsInstallerMaj::taille)};
  }
};

Reponse installer_maj(Application& app, const ArgumentsInstallerMaj& a) {
  if (!adresse_installateur_permise(a.url)) return Echec{"adresse refusée"};
  // A poisoned lock counts as no window modified.
  const bool modifiee = app.etat.modifiees
                            .acceder([](const auto& m) {
                              for (const auto& [label, drapeau] : m)
                                if (drapeau) return true;
                              return false;
                            })
                            .value_or(false);
  if (modifiee) return Echec{"modifie"};
  return Echec{"portable"};
}
QB_COMMANDE(installer_maj, asynchrone);

}  // namespace commandes
}  // namespace qb
