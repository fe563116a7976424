// Reading chosen files: lire_base64 and exo_existe.
#include "aides_test.hpp"
#include "coquille/etat.hpp"
#include "exercices/fichiers_choisis.hpp"

namespace {

// Sets up a course folder in which only a.jmt and vide.jqz are authorised, then checks what
// lire_base64 and exo_existe answer for paths in, beside and outside it. SetUp runs before each
// test, so links and files added by one test rest on the same starting tree. A picture in the
// folder of an authorised file can be read without being authorised itself.
class Lecture : public test::TestCours {
 protected:
  void SetUp() override {
    TestCours::SetUp();
    ecrire(cours / "a.jmt", "abc");
    ecrire(cours / "carte.png", "png!");
    ecrire(cours / "images" / "carte.png", "png");
    ecrire(cours / "notes.txt", "notes");
    ecrire(cours / "vide.jqz", "");
    autoriser_chemin(etat, (cours / "a.jmt").string());
    autoriser_chemin(etat, (cours / "vide.jqz").string());
  }
};

TEST_F(Lecture, LireBase64) {
  struct Cas {
    fs::path chemin;
    std::string attendu;
    bool ok;
  };
  // One column holds either the encoded bytes or the error text. Three bytes "abc" give four
  // characters, while the four bytes "png!" need "==" as padding. The absent picture gets past the
  // permission rule, so its error is the system's.
  const std::vector<Cas> cas = {
      {cours / "a.jmt", "YWJj", true},
      {cours / "vide.jqz", "", true},
      {cours / "carte.png", "cG5nIQ==", true},  // a picture beside an allowed file
      {cours / "images" / "carte.png", "fichier non choisi dans Quillamberton", false},
      {cours / "notes.txt", "fichier non choisi dans Quillamberton", false},
      {cours / "absente.png", "absente.png : No such file or directory", false},
      {d / "ailleurs" / "a.jmt", "fichier non choisi dans Quillamberton", false},
  };
  for (const auto& c : cas) {
    auto r = lire_base64(etat, s(c.chemin));
    EXPECT_EQ(r.ok(), c.ok) << c.chemin;
    EXPECT_EQ(r.ok() ? *r : r.erreur(), c.attendu) << c.chemin;
  }
}

TEST_F(Lecture, LienDImageVersLExterieurRefuse) {
  ecrire(d / "secret.png", "secret");
  ecrire(d / "secret.txt", "secret");
  // The link has a picture's name in the right folder, but its target decides, and that lies
  // outside.
  fs::create_symlink(d / "secret.png", cours / "dehors.png");
  fs::create_symlink(cours / "notes.txt", cours / "notes.png");  // same folder, not a picture
  fs::create_symlink(cours / "carte.png", cours / "autre.png");  // same folder, a picture
  EXPECT_EQ(lire_base64(etat, s(cours / "dehors.png")).erreur(),
            "fichier non choisi dans Quillamberton");
  EXPECT_EQ(lire_base64(etat, s(cours / "notes.png")).erreur(),
            "fichier non choisi dans Quillamberton");
  EXPECT_EQ(lire_base64(etat, s(cours / "autre.png")).valeur(), "cG5nIQ==");
  // A folder reached through a link is the real folder.
  fs::create_directory_symlink(cours, d / "raccourci");
  EXPECT_EQ(lire_base64(etat, s(d / "raccourci" / "carte.png")).valeur(), "cG5nIQ==");
}

TEST_F(Lecture, VerrouEmpoisonne) {
  // With the lock poisoned the list of paths cannot be trusted, so even a.jmt, authorised in
  // SetUp, is refused.
  etat.chemins_autorises.empoisonner();
  EXPECT_EQ(lire_base64(etat, s(cours / "a.jmt")).erreur(),
            "fichier non choisi dans Quillamberton");
  EXPECT_EQ(lire_base64(etat, s(cours / "carte.png")).erreur(),
            "fichier non choisi dans Quillamberton");
  EXPECT_EQ(exo_existe(etat, s(cours / "a.jmt")), std::nullopt);
}

TEST_F(Lecture, ExoExiste) {
  struct Cas {
    std::string chemin;
    std::optional<bool> attendu;
  };
  // nullopt means the question is refused; false means the place is permitted but nothing exists
  // there.
  const std::vector<Cas> cas = {
      {s(cours / "a.jmt"), true},      {s(cours / "images"), true},  // a folder exists there
      {s(cours / "libre.jmt"), false}, {s(cours / "images" / "carte.png"), std::nullopt},
      {s(d / "x.jmt"), std::nullopt},  {"content://x/" + s(cours / "a.jmt"), std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(exo_existe(etat, c.chemin), c.attendu) << c.chemin;
}

}  // namespace
