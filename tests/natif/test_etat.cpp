// Allow-list: normalisation, the six operations, and the poisoned lock.
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "aides_test.hpp"
#include "coquille/etat.hpp"

namespace {

class ListeAutorisee : public test::TestCours {
 protected:
  void SetUp() override {
    TestCours::SetUp();
    fs::create_directories(cours / "images");
    ecrire(cours / "a.jqz", "a");
  }
};

TEST_F(ListeAutorisee, NormalisationSelonCeQuiExiste) {
  // Existing file: its real path, links and "." / ".." resolved.
  fs::create_directory_symlink(cours, d / "lien");
  EXPECT_EQ(normaliser_chemin(s(d / "lien" / "images" / ".." / "a.jqz")), cours / "a.jqz");
  // Missing file in an existing folder: canonical folder + name as given.
  EXPECT_EQ(normaliser_chemin(s(d / "lien" / "Nouveau.JQZ")), cours / "Nouveau.JQZ");
  // Missing folder: the path stays as given.
  EXPECT_EQ(normaliser_chemin("/nulle/part/y.jqz"), fs::path("/nulle/part/y.jqz"));
  // A relative path is resolved against the current folder when it exists;
  // a missing bare name has no folder to resolve and stays as given.
  fs::current_path(cours);
  EXPECT_EQ(normaliser_chemin("a.jqz"), cours / "a.jqz");
  EXPECT_EQ(normaliser_chemin("./images/../libre.jqz"), cours / "libre.jqz");
  EXPECT_EQ(normaliser_chemin("libre.jqz"), fs::path("libre.jqz"));
  EXPECT_EQ(normaliser_chemin(""), fs::path(""));
  EXPECT_EQ(normaliser_chemin(s(cours / "images" / "..")), cours);
  EXPECT_EQ(normaliser_chemin("/nulle/part/.."), fs::path("/nulle/part/.."));
  fs::current_path("/");
}

TEST_F(ListeAutorisee, ComparaisonParComposantsEtCasse) {
  autoriser_chemin(etat, "/nulle/part/y.jqz");
  EXPECT_TRUE(chemin_autorise(etat, "/nulle//part/y.jqz"));   // repeated separator
  EXPECT_TRUE(chemin_autorise(etat, "/nulle/./part/y.jqz"));  // "." component
  EXPECT_FALSE(chemin_autorise(etat, "/Nulle/part/y.jqz"));   // letter case counts
  EXPECT_FALSE(chemin_autorise(etat, "/nulle/part/Y.jqz"));
}

TEST_F(ListeAutorisee, CheminAutoriseAvantQueLeFichierExiste) {
  // Authorised while only its folder exists, then created: still allowed,
  // through a link to the folder too.
  autoriser_chemin(etat, s(cours / "nouveau.jqz"));
  ecrire(cours / "nouveau.jqz", "x");
  fs::create_directory_symlink(cours, d / "raccourci");
  EXPECT_TRUE(chemin_autorise(etat, s(d / "raccourci" / "nouveau.jqz")));
  EXPECT_FALSE(chemin_autorise(etat, s(cours / "Nouveau.jqz")));

  // Authorised while its folder was missing: stored as given; once the
  // folder exists under a link, the canonical form no longer matches.
  fs::path plus_tard = d / "plus-tard";
  autoriser_chemin(etat, s(d / "alias" / "z.jqz"));
  fs::create_directories(plus_tard);
  fs::create_directory_symlink(plus_tard, d / "alias");
  ecrire(plus_tard / "z.jqz", "z");
  EXPECT_FALSE(chemin_autorise(etat, s(d / "alias" / "z.jqz")));
}

TEST_F(ListeAutorisee, MemeDossierAutorise) {
  autoriser_chemin(etat, s(cours / "a.jqz"));
  struct Cas {
    fs::path chemin;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {cours / "b.jqz", true},  // missing, same folder
      {cours / "a.jqz", true},
      {cours / "images" / "b.png", false},     // a sub-folder never matches
      {cours.parent_path() / "b.jqz", false},  // the folder above
      {fs::path("/"), false},                  // a root has no parent
      {fs::path("/nulle/part/b.jqz"), false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(meme_dossier_autorise(etat, s(c.chemin)), c.attendu) << c.chemin;
}

TEST_F(ListeAutorisee, CheminPermisSous) {
  ecrire(cours / "images" / "chat.png", "png");
  autoriser_chemin(etat, s(d / "ailleurs" / "choisi.mp3"));  // allowed but missing
  fs::create_directory_symlink(d / "ailleurs", cours / "vers-dehors");
  ecrire(d / "ailleurs" / "secret.mp3", "s");
  EXPECT_TRUE(chemin_permis_sous(etat, s(cours / "images" / "chat.png"), cours));
  EXPECT_TRUE(chemin_permis_sous(etat, s(cours / "images"), cours));  // inside counts
  EXPECT_TRUE(chemin_permis_sous(etat, s(cours), cours));             // the root itself
  EXPECT_FALSE(chemin_permis_sous(etat, s(cours / "images" / "absent.png"), cours));
  EXPECT_FALSE(chemin_permis_sous(etat, s(cours / "images" / "chat.png"), d / "pas-de-dossier"));
  EXPECT_FALSE(chemin_permis_sous(etat, s(cours / "images" / "chat.png"), std::nullopt));
  EXPECT_FALSE(
      chemin_permis_sous(etat, s(cours / "vers-dehors" / "secret.mp3"), cours));  // link out
  EXPECT_TRUE(
      chemin_permis_sous(etat, s(d / "ailleurs" / "choisi.mp3"), std::nullopt));  // allowed path
  // "Cours2" is not inside "Cours": the comparison is by component.
  fs::create_directories(cours.string() + "2");
  ecrire(fs::path(cours.string() + "2") / "x.mp3", "x");
  EXPECT_FALSE(chemin_permis_sous(etat, cours.string() + "2/x.mp3", cours));
}

TEST_F(ListeAutorisee, NouveauFichierPermis) {
  autoriser_chemin(etat, s(cours / "a.jqz"));
  struct Cas {
    std::string chemin;
    std::string ext;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {s(cours / "Serie-2.JQZ"), "jqz", true},
      {s(cours / "Serie-2.jqz"), "JQZ", true},
      {s(cours / "Serie-2.jqz"), ".jqz", false},  // the extension is given without its dot
      {s(cours / ".jqz"), "jqz", false},          // a leading dot alone: no extension
      {s(cours / "sans-point"), "jqz", false},
      {s(cours / "a.jqz"), "jqz", false},  // exists already
      {s(cours / "images"), "jqz", false},
      {s(cours / "images" / "b.jqz"), "jqz", false},  // not the folder of an allowed file
      {s(cours / "b.htm"), "jqz", false},
      {"content://x/" + s(cours / "b.jqz"), "jqz", false},
      {s(cours / "test.js\u212A"), "jsk", true},  // Kelvin sign lower-cases to "k"
  };
  for (const auto& c : cas)
    EXPECT_EQ(nouveau_fichier_permis(etat, c.chemin, c.ext).has_value(), c.attendu)
        << c.chemin << " " << c.ext;
  // The answer is where the file must be written: the allowed folder, as
  // real, with the name as given, whatever spelling led there.
  fs::create_directory_symlink(cours, d / "lien");
  EXPECT_EQ(nouveau_fichier_permis(etat, s(d / "lien" / "images" / ".." / "n.jqz"), "jqz"),
            std::optional<fs::path>(cours / "n.jqz"));
  // A dangling link under that name is something there.
  fs::create_symlink(d / "absent", cours / "pendant.jqz");
  EXPECT_FALSE(nouveau_fichier_permis(etat, s(cours / "pendant.jqz"), "jqz"));
}

TEST_F(ListeAutorisee, CaractereNulJamaisAutorise) {
  // The system stops a path at U+0000: "a.jqz\0x" would test one file and
  // touch another. Such a path is never allowed, added, or given a folder.
  ecrire(cours / "profil", "à garder");
  autoriser_chemin(etat, s(cours / "a.jqz"));
  const std::string nul("\0", 1);
  for (const std::string& chemin :
       {s(cours / "a.jqz") + nul + ".png", s(cours / "profil") + nul + ".jqz",
        s(cours / "neuf") + nul + ".jqz", s(cours) + nul + "/a.jqz"}) {
    EXPECT_FALSE(chemin_autorise(etat, chemin)) << chemin;
    EXPECT_FALSE(meme_dossier_autorise(etat, chemin)) << chemin;
    EXPECT_FALSE(nouveau_fichier_permis(etat, chemin, "jqz")) << chemin;
    EXPECT_FALSE(chemin_permis_sous(etat, chemin, cours)) << chemin;
    autoriser_chemin(etat, chemin);
  }
  EXPECT_EQ(etat.chemins_autorises.acceder([](EnsembleChemins& e) { return e.size(); }),
            std::optional<std::size_t>(1));
  EXPECT_FALSE(chemin_autorise(etat, s(cours / "profil")));
}

TEST_F(ListeAutorisee, VerrouEmpoisonneNAccordeRien) {
  autoriser_chemin(etat, s(cours / "a.jqz"));
  ecrire(cours / "images" / "chat.png", "png");
  // A failing operation under the lock poisons it.
  EXPECT_THROW(
      etat.chemins_autorises.acceder([](EnsembleChemins&) { throw std::runtime_error("panne"); }),
      std::runtime_error);
  EXPECT_TRUE(etat.chemins_autorises.empoisonne());
  EXPECT_FALSE(chemin_autorise(etat, s(cours / "a.jqz")));
  EXPECT_FALSE(meme_dossier_autorise(etat, s(cours / "b.jqz")));
  EXPECT_FALSE(nouveau_fichier_permis(etat, s(cours / "b.jqz"), "jqz"));
  // The root test still decides for chemin_permis_sous.
  EXPECT_TRUE(chemin_permis_sous(etat, s(cours / "images" / "chat.png"), cours));
  EXPECT_FALSE(chemin_permis_sous(etat, s(cours / "a.jqz"), std::nullopt));
  // Inserts add nothing, and raise no error.
  autoriser_chemin(etat, s(cours / "c.jqz"));
  EXPECT_FALSE(
      etat.chemins_autorises.acceder([](EnsembleChemins& e) { return e.size(); }).has_value());

  // The other locks are independent.
  etat.modifiees.acceder([](auto& m) { m["qb-0"] = true; });
  etat.acces_kozt.empoisonner();
  EXPECT_EQ(etat.modifiees.acceder([](auto& m) { return m.at("qb-0"); }),
            std::optional<bool>(true));
  EXPECT_FALSE(etat.acces_kozt.acceder([](AccesKozt&) {}).has_value());
}

TEST(Etat, CompteurDeFenetresDistinctEntreFils) {
  Etat etat;
  std::vector<std::uint64_t> pris(800);
  std::vector<std::thread> fils;
  for (int f = 0; f < 8; ++f)
    fils.emplace_back([&, f] {
      for (int i = 0; i < 100; ++i) pris[f * 100 + i] = etat.compteur_fenetres.fetch_add(1);
    });
  for (auto& t : fils) t.join();
  std::sort(pris.begin(), pris.end());
  for (std::uint64_t i = 0; i < pris.size(); ++i) EXPECT_EQ(pris[i], i);
}

}  // namespace
