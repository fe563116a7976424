// Data folder, private temp folder and the error log.
#include <sys/stat.h>
#include <algorithm>
#include <sstream>

#include "dossier_essai.hpp"
#include "socle/donnees.hpp"

namespace fs = std::filesystem;
using namespace qb;
using qb::essai::DossierEssai;
using qb::essai::ecrire;
using qb::essai::lire;
using qb::essai::VariableEnv;

namespace {

TEST(Donnees, DossierDonneesSansRienCreer) {
  DossierEssai d;
  {
    VariableEnv x("XDG_CONFIG_HOME", (d / "cfg").string());
    EXPECT_EQ(dossier_donnees(), d / "cfg" / "Quillamberton");
  }
  {
    VariableEnv x("XDG_CONFIG_HOME", "relatif/ignore");
    VariableEnv h("HOME", (d / "maison").string());
    EXPECT_EQ(dossier_donnees(), d / "maison" / ".config" / "Quillamberton");
  }
  EXPECT_TRUE(fs::is_empty(d.racine()));
}

class Journal : public ::testing::Test {
 protected:
  DossierEssai d;
  VariableEnv tmp{"TMPDIR", d.racine().string()};
  fs::path dossier() {
    return d / ("quillamberton-" + std::to_string(getuid())) / "Quillamberton-logs";
  }
  fs::path journal() { return dossier() / "quillamberton-errors.log"; }
  fs::path ancien() { return dossier() / "quillamberton-errors.old.log"; }
};

TEST_F(Journal, UneLigneParRapport) {
  log_erreur("accueil", "stockage refusé", "QuotaExceededError");
  log_erreur("m", "", "");
  std::string texte = lire(journal());
  std::istringstream lignes(texte);
  std::string l1, l2;
  std::getline(lignes, l1);
  std::getline(lignes, l2);
  EXPECT_TRUE(l1.starts_with("[")) << l1;
  EXPECT_TRUE(l1.ends_with("s] [page:accueil] stockage refusé: QuotaExceededError")) << l1;
  long long s = std::stoll(l1.substr(1));
  EXPECT_NEAR(static_cast<double>(s), static_cast<double>(time(nullptr)), 5.0);
  EXPECT_TRUE(l2.ends_with("s] [page:m] : ")) << l2;
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 2);
  EXPECT_TRUE(texte.ends_with("\n"));
  // The private folder is ours alone.
  struct stat st;
  ASSERT_EQ(stat(dossier().parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Journal, NettoyageDesChamps) {
  struct Cas {
    std::string entree;
    std::string attendu;
  };
  const std::string e500 = [] {
    std::string s;
    for (int i = 0; i < 500; ++i) s += "é";
    return s;
  }();
  const std::vector<Cas> cas = {
      {std::string(600, 'a'), std::string(500, 'a')},
      {"a\nb\rc\td", "a b c d"},
      {std::string("x\0y", 3), "x y"},
      {"\x7F"
       "\xC2\x85"
       "\xC2\x9F"
       "\xC2\xA0",
       "   \xC2\xA0"},  // U+0085 becomes a space, U+00A0 stays
      {"\u2028", "\u2028"},
      {e500, e500},  // 500 characters, 1,000 bytes: kept whole
      {e500 + "z", e500},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(nettoyer_champ_journal(c.entree), c.attendu);
  log_erreur("a\nb", "m\r\n", "pile\n  at f()");
  EXPECT_TRUE(lire(journal()).ends_with("s] [page:a b] m  : pile   at f()\n"));
}

TEST_F(Journal, RotationAuDelaDUnMillionDOctets) {
  log_erreur("x", "y", "z");  // creates the folders
  ecrire(journal(), std::string(1000000, 'a'));
  log_erreur("m", "garde", "e");
  EXPECT_FALSE(fs::exists(ancien()));
  EXPECT_GT(fs::file_size(journal()), 1000000u);
  EXPECT_TRUE(lire(journal()).ends_with("] garde: e\n"));

  ecrire(ancien(), "plus ancien");
  ecrire(journal(), std::string(1000001, 'b'));
  log_erreur("m", "tourne", "e");
  EXPECT_EQ(fs::file_size(ancien()), 1000001u);
  std::string nouveau = lire(journal());
  EXPECT_TRUE(nouveau.starts_with("[") && nouveau.ends_with("] tourne: e\n")) << nouveau;
  EXPECT_EQ(std::count(nouveau.begin(), nouveau.end(), '\n'), 1);
}

TEST_F(Journal, EchecsSilencieux) {
  // A link planted in place of the log is not followed.
  log_erreur("x", "y", "z");
  ecrire(d / "cible", "intacte");
  fs::remove(journal());
  fs::create_symlink(d / "cible", journal());
  log_erreur("m", "n", "o");
  EXPECT_EQ(lire(d / "cible"), "intacte");
}

TEST(JournalDossierTemp, DossierPartageRefuse) {
  DossierEssai d;
  VariableEnv tmp("TMPDIR", d.racine().string());
  // Someone else's folder under the expected name (here: open to all) is refused.
  fs::path prive = d / ("quillamberton-" + std::to_string(getuid()));
  fs::create_directories(prive);
  fs::permissions(prive, fs::perms::all);
  EXPECT_FALSE(dossier_temp_utilisateur().ok());
  log_erreur("m", "n", "o");
  EXPECT_FALSE(fs::exists(prive / "Quillamberton-logs"));
  // A link in its place is refused too.
  fs::remove(prive);
  fs::create_directories(d / "autre");
  fs::permissions(d / "autre", fs::perms::owner_all);
  fs::create_directory_symlink(d / "autre", prive);
  EXPECT_FALSE(dossier_temp_utilisateur().ok());
  // A temp base that cannot be created: nothing, no error.
  VariableEnv impossible("TMPDIR", "/proc/self/non/creable");
  EXPECT_FALSE(dossier_temp_utilisateur().ok());
  log_erreur("m", "n", "o");
}

}  // namespace
