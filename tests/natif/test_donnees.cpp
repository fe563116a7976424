// Per-user folders, data folder, private temp folder, the error log and
// the failures of background tasks that reach it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "aides_test.hpp"
#include "coquille/application.hpp"
#include "plateforme_factice.hpp"
#include "socle/donnees.hpp"

namespace {

TEST(Donnees, DossiersXdgDepuisLEnvironnement) {
  struct Cas {
    std::map<std::string, std::string> env;
    std::optional<fs::path> configuration, donnees;
    fs::path temporaire;
  };
  const std::vector<Cas> cas = {
      {{{"HOME", "/m"}}, "/m/.config", "/m/.local/share", "/tmp"},
      {{{"HOME", "/m"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}, {"TMPDIR", "/t"}},
       "/c",
       "/d",
       "/t"},
      // relative or empty values are ignored
      {{{"HOME", "/m"}, {"XDG_CONFIG_HOME", "relatif"}, {"XDG_DATA_HOME", ""}, {"TMPDIR", "t"}},
       "/m/.config",
       "/m/.local/share",
       "/tmp"},
  };
  for (const auto& c : cas) {
    auto d = dossiers_xdg([&](const std::string& n) -> std::optional<std::string> {
      auto it = c.env.find(n);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    });
    EXPECT_EQ(d.configuration, c.configuration);
    EXPECT_EQ(d.donnees_locales, c.donnees);
    EXPECT_EQ(d.temporaire, c.temporaire);
  }
  // Without HOME, the account's home folder.
  auto sans = dossiers_xdg([](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(sans.configuration);
  EXPECT_TRUE(sans.configuration->is_absolute());
}

TEST(Donnees, PeintureSurLeProcesseurQuandOpenGlEstLogiciel) {
  DossierTest d;
  fs::create_directories(d / "avec-gpu");
  ecrire(d / "avec-gpu" / "card0", "");
  ecrire(d / "avec-gpu" / "renderD128", "");
  fs::create_directories(d / "sans-rendu");
  ecrire(d / "sans-rendu" / "card0", "");
  struct Cas {
    std::map<std::string, std::string> env;
    fs::path dri;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {{}, d / "avec-gpu", false},
      {{}, d / "sans-rendu", true},
      {{}, d / "absent", true},
      {{{"LIBGL_ALWAYS_SOFTWARE", "1"}}, d / "avec-gpu", true},
      {{{"LIBGL_ALWAYS_SOFTWARE", "0"}}, d / "avec-gpu", false},
      // the user's own choice stands, either way
      {{{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "0"}}, d / "absent", false},
      {{{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}, d / "absent", false},
  };
  for (const auto& c : cas) {
    auto env = [&](const std::string& n) -> std::optional<std::string> {
      auto it = c.env.find(n);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(peinture_processeur(env, c.dri), c.attendu) << c.dri << " " << c.env.size();
  }
}

TEST(Donnees, DossierDonneesSansRienCreer) {
  DossierTest d;
  PlateformeFactice p;
  p.configuration = d / "cfg";
  EXPECT_EQ(dossier_donnees(p), d / "cfg" / "Quillamberton");
  p.configuration.reset();
  EXPECT_EQ(dossier_donnees(p), std::nullopt);
  EXPECT_TRUE(fs::is_empty(d.racine()));
}

class Journal : public ::testing::Test {
 protected:
  DossierTest d;
  PlateformeFactice p;
  void SetUp() override { p.temporaire = d.racine(); }
  fs::path dossier() {
    return d / ("quillamberton-" + std::to_string(getuid())) / "Quillamberton-logs";
  }
  fs::path journal() { return dossier() / "quillamberton-errors.log"; }
  fs::path ancien() { return dossier() / "quillamberton-errors.old.log"; }
};

TEST_F(Journal, UneLigneParRapport) {
  log_erreur(p, "accueil", "stockage refusé", "QuotaExceededError");
  log_erreur(p, "m", "", "");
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
  log_erreur(p, "a\nb", "m\r\n", "pile\n  at f()");
  EXPECT_TRUE(lire(journal()).ends_with("s] [page:a b] m  : pile   at f()\n"));
}

TEST_F(Journal, RotationAuDelaDUnMillionDOctets) {
  log_erreur(p, "x", "y", "z");  // creates the folders
  ecrire(journal(), std::string(1000000, 'a'));
  log_erreur(p, "m", "garde", "e");
  EXPECT_FALSE(fs::exists(ancien()));
  EXPECT_GT(fs::file_size(journal()), 1000000u);
  EXPECT_TRUE(lire(journal()).ends_with("] garde: e\n"));

  ecrire(ancien(), "plus ancien");
  ecrire(journal(), std::string(1000001, 'b'));
  log_erreur(p, "m", "tourne", "e");
  EXPECT_EQ(fs::file_size(ancien()), 1000001u);
  std::string nouveau = lire(journal());
  EXPECT_TRUE(nouveau.starts_with("[") && nouveau.ends_with("] tourne: e\n")) << nouveau;
  EXPECT_EQ(std::count(nouveau.begin(), nouveau.end(), '\n'), 1);
}

TEST_F(Journal, EchecsSilencieux) {
  // A link planted in place of the log is not followed.
  log_erreur(p, "x", "y", "z");
  ecrire(d / "cible", "intacte");
  fs::remove(journal());
  fs::create_symlink(d / "cible", journal());
  log_erreur(p, "m", "n", "o");
  EXPECT_EQ(lire(d / "cible"), "intacte");
}

TEST_F(Journal, TubeNommeALaPlaceDuJournal) {
  // A named pipe in place of the log: with no reader the report returns at
  // once; with a reader waiting, nothing is written into the pipe.
  log_erreur(p, "x", "y", "z");
  fs::remove(journal());
  ASSERT_EQ(mkfifo(journal().c_str(), 0600), 0);
  log_erreur(p, "m", "sans lecteur", "e");
  const int lecteur = ::open(journal().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lecteur, 0);
  log_erreur(p, "m", "avec lecteur", "e");
  char tampon[64];
  EXPECT_LE(::read(lecteur, tampon, sizeof tampon), 0);
  ::close(lecteur);
  EXPECT_TRUE(fs::is_fifo(journal()));
}

TEST(Plateforme, TitresBornes) {
  // Titles reach the windowing system at most 1,000 characters long.
  const std::string e1000 = [] {
    std::string s;
    for (int i = 0; i < 1000; ++i) s += "é";
    return s;
  }();
  struct Cas {
    std::string titre;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"Quillamberton - Quiz", "Quillamberton - Quiz"},
      {e1000, e1000},
      {e1000 + "z", e1000 + "\u2026"},
      {std::string(16 * 1024 * 1024, 'x'), std::string(1000, 'x') + "\u2026"},
      {"a\xFF"
       "b",
       "a\uFFFD"
       "b"},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(titre_affichable(c.titre), c.attendu) << c.titre.size();
}

TEST(Plateforme, PoliceDuBureauPourLesPages) {
  // The desktop's interface font as the pages' style sheet names it.
  struct Cas {
    std::string familles;
    std::string valeur;  // of --qb-police-bureau; empty: no sheet
  };
  const std::vector<Cas> cas = {
      {"Cantarell", "\"Cantarell\""},
      {"Sans", "sans-serif"},
      {"sans-serif", "sans-serif"},
      {"Sans Serif", "sans-serif"},
      {"SERIF", "serif"},
      {"Monospace", "monospace"},
      {" Noto Sans ,Sans, ", "\"Noto Sans\", sans-serif"},
      {"Adwaita Sans", "\"Adwaita Sans\""},
      // a name cannot end the string, nor the rule
      {"A\"b\\c;}", "\"A\\\"b\\\\c;}\""},
      {"a\nb", "\"a\\a b\""},
      {"a\xFF", "\"a\uFFFD\""},
      {"", ""},
      {" , ,", ""},
  };
  for (const auto& c : cas) {
    const std::string attendu =
        c.valeur.empty() ? "" : ":root { --qb-police-bureau: " + c.valeur + "; }\n";
    EXPECT_EQ(feuille_police_bureau(c.familles), attendu) << c.familles;
  }
}

TEST_F(Journal, DossierPartageRefuse) {
  // Someone else's folder under the expected name (here: open to all) is refused.
  fs::path prive = d / ("quillamberton-" + std::to_string(getuid()));
  fs::create_directories(prive);
  fs::permissions(prive, fs::perms::all);
  EXPECT_FALSE(dossier_temp_utilisateur(p).ok());
  log_erreur(p, "m", "n", "o");
  EXPECT_FALSE(fs::exists(prive / "Quillamberton-logs"));
  // A link in its place is refused too.
  fs::remove(prive);
  fs::create_directories(d / "autre");
  fs::permissions(d / "autre", fs::perms::owner_all);
  fs::create_directory_symlink(d / "autre", prive);
  EXPECT_FALSE(dossier_temp_utilisateur(p).ok());
  // A temp base that cannot be created: nothing, no error.
  p.temporaire = "/proc/self/non/creable";
  EXPECT_FALSE(dossier_temp_utilisateur(p).ok());
  log_erreur(p, "m", "n", "o");
}

TEST_F(Journal, UneTacheQuiEchoueLaisseUneLigne) {
  // Tasks started by the program: one that throws leaves its name and its
  // failure in the log; one that ends well leaves nothing.
  Etat etat;
  test::ClientHttpFactice http;
  Application app{p, etat, http};
  lancer_tache(app, "copie des médias", [] { throw std::runtime_error("disque plein"); });
  lancer_tache(app, "rien", [] {});
  lancer_tache(app, "autre", [] { throw 7; });
  const std::string texte = lire(journal());
  EXPECT_NE(texte.find("] [page:tache] copie des médias: disque plein\n"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("] [page:tache] autre: erreur inconnue\n"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("rien"), std::string::npos);
}

TEST_F(Journal, UnRappelDeDialogueQuiEchoueLaisseUneLigne) {
  // What the desktop host runs beside its main loop (a dialog's callback, a
  // task) goes through the same wrapper: a failure stops there and leaves
  // its line, nothing is thrown further.
  EXPECT_NO_THROW(executer_journalise(p, "dialogue de fichiers",
                                      [] { throw std::logic_error("promesse déjà tenue"); }));
  EXPECT_NO_THROW(executer_journalise(p, "boîte de message", [] { throw 3; }));
  bool fait = false;
  executer_journalise(p, "rien", [&] { fait = true; });
  EXPECT_TRUE(fait);
  const std::string texte = lire(journal());
  EXPECT_NE(texte.find("] [page:tache] dialogue de fichiers: promesse déjà tenue\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("] [page:tache] boîte de message: erreur inconnue\n"), std::string::npos)
      << texte;
  EXPECT_EQ(texte.find("rien"), std::string::npos);
}

TEST_F(Journal, FinParSignal) {
  // Nothing before the folder is prepared; then one line per signal, in the
  // log's own form, with the system's name of the signal.
  journaliser_signal(SIGTRAP);
  EXPECT_FALSE(fs::exists(journal()));
  preparer_journal_signal(p);
  journaliser_signal(SIGTRAP);
  journaliser_signal(SIGSEGV);
  const std::string t = lire(journal());
  EXPECT_TRUE(std::regex_match(
      t, std::regex(R"(\[\d+s\] \[page:hote\] arrêt du programme: signal 5 \(SIGTRAP\)\n)"
                    R"(\[\d+s\] \[page:hote\] arrêt du programme: signal 11 \(SIGSEGV\)\n)")))
      << t;
  // a link planted in place of the log is not followed
  ecrire(d / "cible", "intacte");
  fs::remove(journal());
  fs::create_symlink(d / "cible", journal());
  journaliser_signal(SIGABRT);
  EXPECT_EQ(lire(d / "cible"), "intacte");
}

}  // namespace
