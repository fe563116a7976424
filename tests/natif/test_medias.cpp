// Media copying: records, identical targets, failures, links out of the
// exercise's folder, the QMap picture, and every writer of one file under
// one lock.
#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <thread>

#include "coquille/etat.hpp"
#include "dossier_test.hpp"
#include "exercices/medias.hpp"
#include "socle/base64.hpp"
#include "socle/fichiers.hpp"

namespace fs = std::filesystem;
using namespace qb;
using qb::test::DossierTest;
using qb::test::ecrire;
using qb::test::lire;

namespace {

class Medias : public ::testing::Test {
 protected:
  DossierTest d;
  Etat etat;
  fs::path exo, choix;
  std::vector<std::string> echecs;
  void SetUp() override {
    exo = fs::canonical(d.racine()) / "exo";
    choix = fs::canonical(d.racine()) / "choix";
    fs::create_directories(exo);
    ecrire(choix / "x.mp3", "son");
    ecrire(choix / "chat.png", "image");
    autoriser_chemin(etat, (choix / "x.mp3").string());
    autoriser_chemin(etat, (choix / "chat.png").string());
  }
  void copier(const Media& m, std::optional<fs::path> racine = std::nullopt) {
    copier_media(m, exo, echecs, etat, racine);
  }
};

TEST_F(Medias, DestinationSelonLeSousDossier) {
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});           // default: sounds, created
  copier({(choix / "chat.png").string(), "chat.png", std::string("")});  // beside the file
  copier({(choix / "chat.png").string(), "c.png", std::string("images")});
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(lire(exo / "sounds" / "x.mp3"), "son");
  EXPECT_EQ(lire(exo / "chat.png"), "image");
  EXPECT_EQ(lire(exo / "images" / "c.png"), "image");
}

TEST_F(Medias, CopieIdentiqueNonRecopiee) {
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});
  struct stat avant, apres;
  ASSERT_EQ(stat((exo / "sounds" / "x.mp3").c_str(), &avant), 0);
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});
  ASSERT_EQ(stat((exo / "sounds" / "x.mp3").c_str(), &apres), 0);
  EXPECT_EQ(avant.st_ino, apres.st_ino);  // not rewritten
  EXPECT_TRUE(echecs.empty());
  // The target is the source itself.
  EXPECT_EQ(copier_fichier_media(choix / "x.mp3", choix / "x.mp3").valeur(), true);
  EXPECT_EQ(lire(choix / "x.mp3"), "son");
}

TEST_F(Medias, TextesDEchec) {
  ecrire(exo / "images" / "ancien.png", "déjà là");
  const std::vector<std::pair<Media, std::string>> cas = {
      {{"/s", "../x.mp3", std::nullopt}, "../x.mp3 : nom de fichier refusé"},
      {{"/s", "x.mp3", std::string("Images")}, "x.mp3 : nom de fichier refusé"},
      {{(d / "ailleurs.mp3").string(), "y.mp3", std::nullopt},
       "y.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau)"},
      // Not allowed, but the earlier copy is there: nothing to say, the copy stays.
      {{(d / "ailleurs.png").string(), "ancien.png", std::string("images")}, ""},
  };
  for (const auto& [m, texte] : cas) {
    echecs.clear();
    copier(m);
    if (texte.empty())
      EXPECT_TRUE(echecs.empty()) << m.nom;
    else
      EXPECT_EQ(echecs, std::vector<std::string>{texte});
  }
  EXPECT_EQ(lire(exo / "images" / "ancien.png"), "déjà là");
  EXPECT_FALSE(fs::exists(d / "x.mp3"));

  // An allowed source that was deleted.
  fs::remove(choix / "x.mp3");
  echecs.clear();
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});
  EXPECT_EQ(echecs, std::vector<std::string>{"x.mp3 : fichier introuvable (" +
                                             (choix / "x.mp3").string() + ")"});
  // ... with its copy already in place: nothing.
  ecrire(exo / "sounds" / "x.mp3", "copie");
  echecs.clear();
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(lire(exo / "sounds" / "x.mp3"), "copie");
}

TEST_F(Medias, SourceDansLeDossierRacine) {
  ecrire(exo / "media" / "bruit.ogg", "ogg");
  copier({(exo / "media" / "bruit.ogg").string(), "bruit.ogg", std::nullopt}, exo);
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(lire(exo / "sounds" / "bruit.ogg"), "ogg");
  // A link inside the root that leads out of it is not inside.
  ecrire(d / "secret" / "s.ogg", "secret");
  fs::create_directory_symlink(d / "secret", exo / "lien");
  copier({(exo / "lien" / "s.ogg").string(), "s.ogg", std::nullopt}, exo);
  EXPECT_EQ(echecs,
            std::vector<std::string>{
                "s.ogg : fichier non choisi dans Quillamberton (choisissez-le de nouveau)"});
  EXPECT_FALSE(fs::exists(exo / "sounds" / "s.ogg"));
}

TEST_F(Medias, CopieEchoueeGardeLAncienneCopie) {
  // The target's folder cannot receive a file (a file stands where the
  // folder should be): the copy fails with the system text.
  ecrire(exo / "sounds", "un fichier");
  copier({(choix / "x.mp3").string(), "x.mp3", std::nullopt});
  EXPECT_EQ(echecs, std::vector<std::string>{"x.mp3 : Not a directory"});
  // A source that cannot be read (a folder) leaves the earlier good copy whole.
  ecrire(exo / "images" / "v.png", "bonne copie");
  fs::create_directories(d / "dossier.png");
  auto r = copier_fichier_media(d / "dossier.png", exo / "images" / "v.png");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(lire(exo / "images" / "v.png"), "bonne copie");
  EXPECT_FALSE(fs::exists(exo / "images" / "v.png.qb-tmp"));
  // Same size, other bytes: copied.
  ecrire(exo / "images" / "w.png", "IMAGE");
  EXPECT_EQ(copier_fichier_media(choix / "chat.png", exo / "images" / "w.png").valeur(), true);
  EXPECT_EQ(lire(exo / "images" / "w.png"), "image");
  EXPECT_EQ(copier_fichier_media(choix / "absent.png", exo / "images" / "w.png").valeur(), false);
}

TEST_F(Medias, CopierRelatifs) {
  const fs::path page = fs::canonical(d.racine()) / "page";
  fs::create_directories(page);
  ecrire(exo / "media" / "a.png", "a");
  ecrire(exo / "sons" / "c.mp3", "c");
  ecrire(d / "secret.txt", "secret");
  ecrire(d / "dehors" / "b.png", "b");
  fs::create_directory_symlink(d / "dehors", exo / "lien");
  fs::create_symlink(d / "secret.txt", exo / "raccourci.txt");
  // A path written with "\" by a page made elsewhere is read, and copied, with "/".
  copier_relatifs({"media/a.png", "sons\\c.mp3", "../secret.txt", "/x.png", "lien/b.png",
                   "raccourci.txt", "absent.png", "sons\\..\\..\\secret.txt"},
                  exo, page);
  EXPECT_EQ(lire(page / "media" / "a.png"), "a");
  EXPECT_EQ(lire(page / "sons" / "c.mp3"), "c");
  std::vector<std::string> present;
  for (const auto& e : fs::recursive_directory_iterator(page))
    present.push_back(fs::relative(e.path(), page).string());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, (std::vector<std::string>{"media", "media/a.png", "sons", "sons/c.mp3"}));
}

TEST_F(Medias, EcrireImageJmm) {
  const std::string b64 = base64_encoder(std::vector<unsigned char>{'P', 'N', 'G'});
  ecrire_image_jmm({b64, "/img/carte.png", std::string("images")}, exo);
  EXPECT_EQ(lire(exo / "carte.png"), "PNG");
  ecrire_image_jmm({b64, "C:\\img\\plan.png", std::nullopt}, exo);
  EXPECT_EQ(lire(exo / "plan.png"), "PNG");
  ecrire_image_jmm({b64, "notes.txt", std::nullopt}, exo);
  ecrire_image_jmm({"pas du base64!", "faux.png", std::nullopt}, exo);
  ecrire_image_jmm({b64, "x.png", std::nullopt}, exo / "absent");
  EXPECT_FALSE(fs::exists(exo / "notes.txt"));
  EXPECT_FALSE(fs::exists(exo / "faux.png"));
  EXPECT_FALSE(fs::exists(exo / "absent"));
}

TEST_F(Medias, EcrireImageJmmEchoueSansAbimerLAncienne) {
  // A new picture whose write fails half-way (file size limit, in a child
  // so that the limit stays there): the earlier picture is still whole and
  // nothing else is left in the folder.
  ecrire(exo / "carte.png", "ancienne image");
  const std::string b64 = base64_encoder(std::vector<unsigned char>(5000, 'z'));
  ASSERT_TRUE(qb::test::dans_un_fils_a_fichiers_limites([&] {
    ecrire_image_jmm({b64, "carte.png", std::nullopt}, exo);
    return 0;
  }));
  EXPECT_EQ(lire(exo / "carte.png"), "ancienne image");
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(exo)) noms.push_back(e.path().filename().string());
  EXPECT_EQ(noms, (std::vector<std::string>{"carte.png"}));
}

}  // namespace

namespace {

TEST_F(Medias, TousLesEcrivainsDUnFichierSousUnSeulVerrou) {
  // The page writer, the media copy and the QMap picture write one file at
  // the same time, each naming it its own way (a linked folder, "x/../x"):
  // every write succeeds and the file ends as one whole write.
  const fs::path vrai = fs::canonical(d.racine()) / "page";
  fs::create_directories(vrai);
  fs::create_directory_symlink(vrai, d.racine() / "lien");
  const std::string a(150000, 'a'), b(100000, 'b'), c(120000, 'c');
  ecrire(choix / "b.png", b);
  const fs::path par_lien = d.racine() / "lien" / "carte.png";
  const fs::path par_detour = vrai / ".." / "page" / "carte.png";
  std::atomic<int> echecs{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < 3; ++i) {
    fils.emplace_back([&] {
      for (int k = 0; k < 40; ++k)
        if (!ecrire_atomique((vrai / "carte.png").string(),
                             std::span(reinterpret_cast<const unsigned char*>(a.data()), a.size())))
          ++echecs;
    });
    fils.emplace_back([&] {
      for (int k = 0; k < 40; ++k)
        if (!copier_fichier_media(choix / "b.png", par_lien)) ++echecs;
    });
    fils.emplace_back([&] {
      const Media image{
          base64_encoder(std::span(reinterpret_cast<const unsigned char*>(c.data()), c.size())),
          "carte.png", std::nullopt};
      for (int k = 0; k < 40; ++k) ecrire_image_jmm(image, par_detour.parent_path());
    });
  }
  for (auto& t : fils) t.join();
  EXPECT_EQ(echecs, 0);
  const std::string fin = lire(vrai / "carte.png");
  EXPECT_TRUE(fin == a || fin == b || fin == c) << fin.size();
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(vrai)) noms.push_back(e.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"carte.png"});
}

}  // namespace
