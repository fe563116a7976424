// installer_maj: the address check (the table shared with the pages' update
// check), the modified windows, then "portable"; nothing is downloaded.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/configuration.hpp"
#include "plateforme_factice.hpp"
#include "socle/adresses.hpp"

namespace {

// {site}, {hote} and {HOTE} of the shared table.
std::string adresse_du_cas(std::string url) {
  const std::string hote(configuration::SITE_HOTE);
  std::string capitales = hote;
  for (char& c : capitales) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [motif, valeur] : {std::pair{std::string("{site}"), "https://" + hote},
                                      std::pair{std::string("{hote}"), hote},
                                      std::pair{std::string("{HOTE}"), capitales}}) {
    for (auto i = url.find(motif); i != std::string::npos; i = url.find(motif, i + valeur.size()))
      url.replace(i, motif.size(), valeur);
  }
  return url;
}

class InstallerMaj : public test::TestApplication {
 protected:
  const std::string permise = adresse_dossier_installateurs() + "Quillamberton-0.25.0.exe";
  test::Sortie installer(const std::string& url, json taille = 0) {
    return appeler("installer_maj", {{"url", url}, {"taille", taille}});
  }
  void marquer(const std::string& label, bool modifie) {
    appeler("etat_modifie", {{"modifie", modifie}}, label);
  }
};

TEST_F(InstallerMaj, AdressesDeLaTablePartagee) {
  const json cas = json_source("tests/commun/adresses-installateur.json").at("cas");
  ASSERT_FALSE(cas.empty());
  for (const auto& c : cas) {
    const std::string url = adresse_du_cas(c.at("url").get<std::string>());
    EXPECT_EQ(adresse_installateur_permise(url), c.at("natif").get<bool>()) << url;
    // a refused address is refused before the open windows are looked at
    marquer("qb-0", true);
    EXPECT_EQ(installer(url, 2000000),
              echec(c.at("natif").get<bool>() ? "modifie" : "adresse refusée"))
        << url;
  }
  EXPECT_EQ(adresse_dossier_installateurs(),
            "https://" + std::string(configuration::SITE_HOTE) + "/quillamberton/telecharger/");
}

TEST_F(InstallerMaj, FenetreModifieePuisPortable) {
  // no window ever marked: this copy does not install itself
  EXPECT_EQ(installer(permise), echec("portable"));
  // one window of several modified: the teacher saves first
  marquer("main", false);
  marquer("qb-1", false);
  marquer("qb-2", true);
  EXPECT_EQ(installer(permise, 5000000), echec("modifie"));
  // saved again: the answer comes back to the copy's kind
  marquer("qb-2", false);
  EXPECT_EQ(installer(permise), echec("portable"));
  // a poisoned lock counts as no window modified
  marquer("qb-3", true);
  a.etat.modifiees.empoisonner();
  EXPECT_EQ(installer(permise), echec("portable"));
  // nothing was written in the temporary folder
  EXPECT_FALSE(fs::exists(d.racine() / "tmp" / "Quillamberton-mise-a-jour.exe"));
}

}  // namespace
