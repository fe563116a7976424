// Automatic backups: secours_ecrire, secours_info and secours_effacer on a
// temporary folder, through the router as the pages call them: times, kinds
// of entries at the backup's name, spellings of the exercise through links,
// and a link swapped in at the backup's name while they run.
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "course_test.hpp"
#include "coquille/fenetres.hpp"
#include "exercices/secours.hpp"
#include "plateforme_factice.hpp"
#include "socle/base64.hpp"

namespace {

// Sets a file's (or a link's own) last-write time.
void dater(const fs::path& p, std::int64_t secondes, long nanos) {
  timespec t[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(secondes), nanos}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), t, AT_SYMLINK_NOFOLLOW), 0) << p;
}

class Secours : public test::TestExercice {
 protected:
  std::string bak() const { return exercice + ".bak"; }
  test::Sortie ecrire_secours(const std::string& chemin, const std::string& b64_) {
    return appeler("secours_ecrire", {{"chemin", chemin}, {"contenuB64", b64_}});
  }
  test::Sortie info(const std::string& chemin) { return appeler("secours_info", {{"chemin", chemin}}); }
  test::Sortie effacer(const std::string& chemin) {
    return appeler("secours_effacer", {{"chemin", chemin}});
  }
  // Nothing but the exercise, its backup and files the test wrote itself:
  // no temporary file left anywhere in the folder.
  void sans_temporaire() {
    for (const auto& e : fs::recursive_directory_iterator(d.racine()))
      EXPECT_EQ(e.path().string().find(".qb-tmp"), std::string::npos) << e.path();
  }
};

TEST_F(Secours, CheminsRefuses) {
  // not chosen, a content address, a path cut by U+0000 (it would name the
  // allowed file), an allowed folder's other file
  const std::string ailleurs = (exo / "b.jqz").string();
  ecrire(ailleurs, "b");
  const std::vector<std::string> refuses = {ailleurs, "content://x/a.jqz",
                                            exercice + std::string(1, '\0') + "x"};
  for (const auto& c : refuses) {
    SCOPED_TRACE(c);
    EXPECT_EQ(ecrire_secours(c, b64("s")), (test::Sortie{true, "false"}));
    EXPECT_EQ(info(c), (test::Sortie{true, "null"}));
    EXPECT_EQ(effacer(c), (test::Sortie{true, "false"}));
  }
  EXPECT_FALSE(fs::exists(ailleurs + ".bak"));
  EXPECT_FALSE(fs::exists(bak()));
  ecrire(ailleurs + ".bak", "vieux");
  EXPECT_EQ(effacer(ailleurs), (test::Sortie{true, "false"}));
  EXPECT_EQ(lire(ailleurs + ".bak"), "vieux");
  sans_temporaire();
}

TEST_F(Secours, FermerSansEnregistrerEffaceLaSauvegarde) {
  // The close box of a modified window, answered by each of its buttons: the
  // changes given up take their backup with them; a save or a cancel keeps
  // it; a window whose page named a file not chosen deletes nothing.
  test::PlateformeFactice& p = a.plateforme;
  p.sur_demande_fermeture = [&](const std::string& l) { return surveiller_fermeture(a.app, l); };
  p.sur_fenetre_fermee = [&](const std::string& l) { oublier_fenetre(a.app, l); };
  std::string reponse;
  p.sur_boite = [&](BoiteMessage, std::function<void(ReponseBouton)> r) {
    r({ReponseBouton::Genre::libelle, reponse});
  };
  const std::string ailleurs = (exo / "b.jqz").string();
  ecrire(ailleurs, "b");
  struct Cas {
    std::string bouton;
    std::string chemin;
    bool garde;
  };
  const std::vector<Cas> cas = {{"Annuler", exercice, true},
                                {"Enregistrer", exercice, true},
                                {"Ne pas enregistrer", ailleurs, true},
                                {"Ne pas enregistrer", exercice, false}};
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.bouton + " " + c.chemin);
    const std::string fenetre = "qb-" + std::to_string(n++);
    ecrire(c.chemin + ".bak", "modifications");
    ASSERT_EQ(appeler("etat_modifie", {{"modifie", true}, {"chemin", c.chemin}}, fenetre),
              (test::Sortie{true, "null"}));
    reponse = c.bouton;
    (void)p.demander_fermeture(fenetre);
    p.attendre_taches();
    EXPECT_EQ(fs::exists(c.chemin + ".bak"), c.garde);
    fs::remove(c.chemin + ".bak");
  }
  // the file a window names is its last one: a page that went on to a new
  // exercise without a file leaves the old backup alone
  ecrire(bak(), "modifications");
  appeler("etat_modifie", {{"modifie", true}, {"chemin", exercice}}, "qb-9");
  appeler("etat_modifie", {{"modifie", true}}, "qb-9");
  reponse = "Ne pas enregistrer";
  (void)p.demander_fermeture("qb-9");
  p.attendre_taches();
  EXPECT_TRUE(fs::exists(bak()));
}

TEST_F(Secours, EcrireDecrireEffacer) {
  // a bad base64 text: the decoder's words, and no backup
  EXPECT_EQ(ecrire_secours(exercice, "@@@@"), (test::Sortie{false, "Invalid symbol 64, offset 0."}));
  EXPECT_EQ(ecrire_secours(exercice, "YQ"), (test::Sortie{false, "Invalid padding"}));
  EXPECT_FALSE(fs::exists(bak()));
  // written, then replaced, with the exact bytes
  EXPECT_EQ(ecrire_secours(exercice, b64("premier")), (test::Sortie{true, "true"}));
  EXPECT_EQ(ecrire_secours(exercice, b64("<x>é</x>")), (test::Sortie{true, "true"}));
  EXPECT_EQ(lire(bak()), "<x>é</x>");
  EXPECT_EQ(lire(exercice), "<x/>");
  sans_temporaire();
  // deleted; a second deletion (no backup) still answers true
  EXPECT_EQ(effacer(exercice), (test::Sortie{true, "true"}));
  EXPECT_FALSE(fs::exists(bak()));
  EXPECT_EQ(effacer(exercice), (test::Sortie{true, "true"}));
}

TEST_F(Secours, SeulUnSecoursPlusRecentEstDecrit) {
  ecrire(bak(), "secours");
  struct Cas {
    std::string nom;
    std::int64_t s_exo;
    long ns_exo;
    std::int64_t s_bak;
    long ns_bak;
    std::optional<std::uint64_t> ms;  // none: null
  };
  const std::vector<Cas> cas = {
      {"mêmes temps", 1700000000, 123456789, 1700000000, 123456789, std::nullopt},
      {"une nanoseconde plus tard", 1700000000, 123456789, 1700000000, 123456790, 1700000000123u},
      {"une nanoseconde plus tôt", 1700000000, 123456790, 1700000000, 123456789, std::nullopt},
      {"secondes suivantes, fraction plus petite", 1700000000, 999999999, 1700000001, 0,
       1700000001000u},
      {"avant 1970", -20, 0, -10, 500000000, std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    dater(exercice, c.s_exo, c.ns_exo);
    dater(bak(), c.s_bak, c.ns_bak);
    const std::string attendu =
        c.ms ? json{{"chemin", bak()}, {"ms", *c.ms}}.dump() : std::string("null");
    EXPECT_EQ(info(exercice), (test::Sortie{true, attendu}));
  }
}

TEST_F(Secours, LeSecoursDecritRejointLaListe) {
  ecrire(bak(), "secours");
  EXPECT_EQ(appeler("lire_base64", {{"chemin", bak()}}).succes, false);
  dater(exercice, 1000, 0);
  dater(bak(), 2000, 0);
  EXPECT_TRUE(info(exercice).succes);
  EXPECT_EQ(appeler("lire_base64", {{"chemin", bak()}}), (test::Sortie{true, "\"" + b64("secours") + "\""}));
}

TEST_F(Secours, FichierAbsentOuNonOrdinaire) {
  // no backup, no exercise
  EXPECT_EQ(info(exercice), (test::Sortie{true, "null"}));
  ecrire(bak(), "secours");
  fs::remove(exercice);
  EXPECT_EQ(info(exercice), (test::Sortie{true, "null"}));
  ecrire(exercice, "<x/>");
  dater(exercice, 1000, 0);
  fs::remove(bak());

  // a link planted at the backup's name toward another file: never written
  // through, never described, and its target never joins the allow-list
  const fs::path secret = choix / "secret.txt";
  ecrire(secret, "secret");
  fs::create_symlink(secret, bak());
  dater(bak(), 5000, 0);
  EXPECT_EQ(ecrire_secours(exercice, b64("s")),
            (test::Sortie{false, "ce n'est pas un fichier ordinaire"}));
  EXPECT_EQ(info(exercice), (test::Sortie{true, "null"}));
  EXPECT_EQ(lire(secret), "secret");
  EXPECT_FALSE(chemin_autorise(a.etat, secret.string()));
  // deleting removes the link, not its target
  EXPECT_EQ(effacer(exercice), (test::Sortie{true, "true"}));
  EXPECT_FALSE(fs::is_symlink(bak()));
  EXPECT_EQ(lire(secret), "secret");

  // a folder or a named pipe at the backup's name
  fs::create_directory(bak());
  EXPECT_EQ(ecrire_secours(exercice, b64("s")),
            (test::Sortie{false, "ce n'est pas un fichier ordinaire"}));
  EXPECT_EQ(info(exercice), (test::Sortie{true, "null"}));
  EXPECT_EQ(effacer(exercice), (test::Sortie{true, "true"}));
  EXPECT_TRUE(fs::is_directory(bak()));
  fs::remove(bak());
  ASSERT_EQ(::mkfifo(bak().c_str(), 0600), 0);
  EXPECT_EQ(ecrire_secours(exercice, b64("s")),
            (test::Sortie{false, "ce n'est pas un fichier ordinaire"}));
  EXPECT_EQ(info(exercice), (test::Sortie{true, "null"}));
  sans_temporaire();
}

TEST_F(Secours, LeSecoursEstCeluiDuFichierReel) {
  // Whatever spelling of the allowed exercise the page gives (a link to the
  // file in another folder, a linked folder), the backup is the real file's
  // "<file>.bak": never "<link>.bak" in the link's folder, which nobody chose.
  const fs::path r = fs::canonical(d.racine());
  fs::create_directories(r / "ailleurs");
  fs::create_symlink(exercice, r / "ailleurs" / "lien.jqz");
  fs::create_directory_symlink(exo, r / "vers-exo");
  ecrire(r / "ailleurs" / "lien.jqz.bak", "jamais choisi");
  for (const std::string orthographe :
       {(r / "ailleurs" / "lien.jqz").string(), (r / "vers-exo" / "a.jqz").string(), exercice}) {
    SCOPED_TRACE(orthographe);
    EXPECT_EQ(ecrire_secours(orthographe, b64("s " + orthographe)), (test::Sortie{true, "true"}));
    EXPECT_EQ(lire(bak()), "s " + orthographe);
    dater(exercice, 1000, 0);
    dater(bak(), 2000, 0);
    EXPECT_EQ(info(orthographe),
              (test::Sortie{true, json{{"chemin", bak()}, {"ms", 2000000}}.dump()}));
    EXPECT_EQ(effacer(orthographe), (test::Sortie{true, "true"}));
    EXPECT_FALSE(fs::exists(bak()));
  }
  EXPECT_EQ(lire(r / "ailleurs" / "lien.jqz.bak"), "jamais choisi");
  EXPECT_FALSE(chemin_autorise(a.etat, (r / "ailleurs" / "lien.jqz.bak").string()));
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(r / "ailleurs"))
    noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"lien.jqz", "lien.jqz.bak"}));
}

TEST_F(Secours, LienEchangeAuNomDuSecoursPendantLesAppels) {
  // A student with write access to the folder keeps swapping "a.jqz.bak"
  // between a link to a file outside and a regular file while the editor
  // writes and describes its backup: each write lands in a regular file at
  // the backup's name or is refused, and the file outside is never written,
  // described nor allowed.
  const fs::path victime = fs::canonical(d.racine()) / "dehors" / "victime.txt";
  ecrire(victime, "intacte");
  dater(exercice, 1000, 0);
  test::SansSynchronisation rapide;
  test::Course course(bak(), {test::lien_vers(victime), test::fichier_ordinaire("leurre")});
  int ecrits = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto e = ecrire_secours(exercice, b64("secours"));
    if (e.succes) {
      ++ecrits;
    } else {
      ASSERT_EQ(e.texte, "ce n'est pas un fichier ordinaire");
    }
    const auto decrit = info(exercice);
    ASSERT_TRUE(decrit.texte == "null" || json::parse(decrit.texte)["chemin"] == bak()) << decrit;
    ASSERT_EQ(lire(victime), "intacte") << "appel " << i;
  }
  course.arreter();
  EXPECT_GT(ecrits, 0);
  EXPECT_GT(course.tours(), 0);
  EXPECT_EQ(lire(victime), "intacte");
  EXPECT_FALSE(chemin_autorise(a.etat, victime.string()));
  sans_temporaire();
}

TEST_F(Secours, DossierEnLectureSeuleTexteDuSysteme) {
  if (::geteuid() == 0) GTEST_SKIP() << "l'administrateur écrit partout";
  fs::permissions(exo, fs::perms::owner_read | fs::perms::owner_exec);
  auto r = ecrire_secours(exercice, b64("s"));
  fs::permissions(exo, fs::perms::owner_all);
  EXPECT_EQ(r, (test::Sortie{false, "Permission denied"}));
  EXPECT_FALSE(fs::exists(bak()));
  sans_temporaire();
}

}  // namespace
