// File access helpers: display names, whole reads, atomic writes and their
// flushes to the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "aides_test.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace {

std::vector<std::string> contenu_du_dossier(const fs::path& p) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(p)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST(Fichiers, NomAffiche) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"/a/b.txt", "b.txt"},
      {"/a/b/", "b"},
      {"/a/b/.", "b"},
      {"b.txt", "b.txt"},
      {"/a/..", "fichier"},
      {"/", "fichier"},
      {"", "fichier"},
      {".", "fichier"},
      {"//", "fichier"},
      {"/a//b//", "b"},
      {"/a/\xFF.txt", "\xEF\xBF\xBD.txt"},
  };
  for (const auto& [chemin, nom] : cas) EXPECT_EQ(nom_affiche(chemin), nom) << chemin;
}

TEST(Fichiers, LireFichier) {
  DossierTest d;
  ecrire(d / "a.jqz", std::string("x\0y", 3));
  auto r = lire_fichier((d / "a.jqz").string());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(*r, octets(std::string("x\0y", 3)));
  ecrire(d / "vide.jqz", "");
  EXPECT_TRUE(lire_fichier((d / "vide.jqz").string())->empty());

  EXPECT_EQ(lire_fichier((d / "x" / "quiz.jqz").string()).erreur(),
            "quiz.jqz : No such file or directory");
  EXPECT_EQ(lire_fichier(d.racine().string()).erreur(),
            d.racine().filename().string() + " : Is a directory");
  // A named pipe with no writer, and a device that never ends: refused at once.
  ASSERT_EQ(mkfifo((d / "tube.mp3").c_str(), 0600), 0);
  EXPECT_EQ(lire_fichier((d / "tube.mp3").string()).erreur(),
            "tube.mp3 : ce n'est pas un fichier ordinaire");
  EXPECT_EQ(lire_fichier("/dev/zero").erreur(), "zero : ce n'est pas un fichier ordinaire");
  // Opened to be streamed: the same refusals, and the size at opening.
  const auto ouvrir = [](const fs::path& p) { return ouvrir_fichier_reel(p, p.string()); };
  EXPECT_EQ(ouvrir(d / "tube.mp3").erreur(), "tube.mp3 : ce n'est pas un fichier ordinaire");
  EXPECT_EQ(ouvrir(d.racine()).erreur(), d.racine().filename().string() + " : Is a directory");
  auto ouvert = ouvrir(d / "a.jqz");
  ASSERT_TRUE(ouvert.ok());
  EXPECT_EQ(ouvert->taille, 3u);
  char lu[4];
  EXPECT_EQ(::read(ouvert->fd.fd(), lu, sizeof lu), 3);
  // Only "content://" exactly is a content address.
  EXPECT_EQ(lire_fichier("content://x/quiz.jqz").erreur(),
            "quiz.jqz : " + std::string(TEXTE_ADRESSE_CONTENU));
  EXPECT_EQ(lire_fichier((d / "content:" / "quiz.jqz").string()).erreur(),
            "quiz.jqz : No such file or directory");
  fs::create_directories(d / "Content:" / "x");
  ecrire(d / "Content:" / "x" / "q.jqz", "q");
  EXPECT_TRUE(lire_fichier((d / "Content:" / "x" / "q.jqz").string()).ok());
}

TEST(Fichiers, LectureReelleSansAucunLien) {
  // A real path is read as it stands: a link anywhere on the way, or at the
  // file itself, is not followed; pipes are refused at once.
  DossierTest d;
  const fs::path r = fs::canonical(d.racine());
  ecrire(r / "vrai" / "a.jqz", "a");
  ecrire(r / "autre" / "a.jqz", "autre");
  fs::create_directory_symlink(r / "autre", r / "lien");
  fs::create_symlink(r / "autre" / "a.jqz", r / "vrai" / "b.jqz");
  ASSERT_EQ(mkfifo((r / "vrai" / "tube.png").c_str(), 0600), 0);
  const std::string nul("\0", 1);
  struct Cas {
    fs::path reel;
    std::string attendu;  // the bytes, or the error
    bool ok;
  };
  const std::vector<Cas> cas = {
      {r / "vrai" / "a.jqz", "a", true},
      {r / "vrai" / ".." / "vrai" / "a.jqz", "a", true},
      {r / "lien" / "a.jqz", "a.jqz : Not a directory", false},
      {r / "vrai" / "b.jqz", "b.jqz : ce n'est pas un fichier ordinaire", false},
      {r / "vrai" / "tube.png", "tube.png : ce n'est pas un fichier ordinaire", false},
      {r / "vrai" / "c.jqz", "c.jqz : No such file or directory", false},
      {fs::path((r / "vrai" / "a.jqz").native() + nul + "x"),
       "a.jqz" + nul + "x : Invalid argument", false},
  };
  for (const auto& c : cas) {
    auto lu = lire_fichier_reel(c.reel, (r / "affiche" / c.reel.filename()).native());
    if (c.ok) {
      ASSERT_TRUE(lu.ok()) << c.reel;
      EXPECT_EQ(std::string(lu->begin(), lu->end()), c.attendu);
    } else {
      EXPECT_EQ(lu.erreur(), c.attendu) << c.reel;
    }
  }
  // The plain read of a path holding U+0000 stops before the system call.
  EXPECT_EQ(lire_fichier((r / "vrai" / "a.jqz").native() + nul + ".png").erreur(),
            "a.jqz" + nul + ".png : Invalid argument");
}

TEST(Fichiers, EcritureParUnLienGardeLeLien) {
  // Saving through a link to the file writes the file and keeps the link,
  // every time.
  DossierTest d;
  const fs::path r = fs::canonical(d.racine());
  ecrire(r / "exo" / "a.jqz", "v1");
  fs::create_directories(r / "ailleurs");
  fs::create_symlink(r / "exo" / "a.jqz", r / "ailleurs" / "lien.jqz");
  for (const std::string v : {"v2", "v3"}) {
    ASSERT_TRUE(ecrire_atomique((r / "ailleurs" / "lien.jqz").string(), octets(v)).ok());
    EXPECT_TRUE(fs::is_symlink(r / "ailleurs" / "lien.jqz"));
    EXPECT_EQ(lire(r / "exo" / "a.jqz"), v);
  }
  EXPECT_EQ(contenu_du_dossier(r / "ailleurs"), std::vector<std::string>{"lien.jqz"});
  EXPECT_EQ(contenu_du_dossier(r / "exo"), std::vector<std::string>{"a.jqz"});
}

TEST(Fichiers, SeulUnFichierOrdinaireEstRemplace) {
  // At a real path, a link, a pipe or a folder linked in the way stays as it
  // is, and what lies behind it too; nothing is left beside it.
  DossierTest d;
  const fs::path r = fs::canonical(d.racine());
  ecrire(r / "secret", "secret");
  ecrire(r / "dehors" / "x.png", "dehors");
  fs::create_directories(r / "exo");
  fs::create_symlink(r / "secret", r / "exo" / "lien.png");
  ASSERT_EQ(mkfifo((r / "exo" / "tube.png").c_str(), 0600), 0);
  fs::create_directory_symlink(r / "dehors", r / "exo" / "images");
  const std::string nul("\0", 1);
  struct Cas {
    fs::path reel;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {r / "exo" / "lien.png", "ce n'est pas un fichier ordinaire"},
      {r / "exo" / "tube.png", "ce n'est pas un fichier ordinaire"},
      {r / "exo" / "images" / "x.png", "Not a directory"},
      {fs::path((r / "exo" / "x.png").native() + nul + "y"), "Invalid argument"},
  };
  for (const auto& c : cas) {
    VerrouEcriture verrou(c.reel.native());
    EXPECT_EQ(ecrire_atomique_reel(verrou, c.reel, octets("pirate")).erreur(), c.erreur) << c.reel;
  }
  EXPECT_EQ(ecrire_atomique((r / "exo" / "tube.png").string(), octets("p")).erreur(),
            "ce n'est pas un fichier ordinaire");
  EXPECT_EQ(ecrire_atomique((r / "exo" / "x.png").native() + nul + "y", octets("p")).erreur(),
            "Invalid argument");
  EXPECT_EQ(lire(r / "secret"), "secret");
  EXPECT_EQ(lire(r / "dehors" / "x.png"), "dehors");
  EXPECT_TRUE(fs::is_symlink(r / "exo" / "lien.png"));
  EXPECT_TRUE(fs::is_fifo(r / "exo" / "tube.png"));
  EXPECT_EQ(contenu_du_dossier(r / "exo"),
            (std::vector<std::string>{"images", "lien.png", "tube.png"}));
}

TEST(Fichiers, EcritureAtomiqueReussie) {
  DossierTest d;
  const fs::path cible = d / "x.jqz";
  ASSERT_TRUE(ecrire_atomique(cible.string(), octets("nouveau")).ok());
  EXPECT_EQ(lire(cible), "nouveau");
  // Replacing keeps the old file's permission bits, and a stale temporary
  // file (even a link planted in its place) is replaced, never followed.
  fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ecrire(d / "victime", "intacte");
  fs::create_symlink(d / "victime", d / "x.jqz.qb-tmp");
  ASSERT_TRUE(ecrire_atomique(cible.string(), octets("deuxième")).ok());
  EXPECT_EQ(lire(cible), "deuxième");
  EXPECT_EQ(lire(d / "victime"), "intacte");
  EXPECT_EQ(fs::status(cible).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(contenu_du_dossier(d.racine()), (std::vector<std::string>{"victime", "x.jqz"}));
  // An empty byte sequence writes an empty file.
  ASSERT_TRUE(ecrire_fichier_contenu(cible.string(), Octets{}).ok());
  EXPECT_EQ(fs::file_size(cible), 0u);
}

TEST(Fichiers, FichierEnLectureSeuleJamaisRemplace) {
  // A file marked read-only stays whole whoever writes (the write bits
  // are checked even where the system would let the rename through).
  DossierTest d;
  const fs::path cible = d / "x.jqz";
  for (fs::perms droits : {fs::perms::owner_read, fs::perms::owner_read | fs::perms::group_read |
                                                      fs::perms::others_read}) {
    ecrire(cible, "ancien");
    fs::permissions(cible, droits);
    auto r = ecrire_atomique(cible.string(), octets("nouveau"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.erreur(), std::strerror(EACCES));
    EXPECT_EQ(lire(cible), "ancien");
    EXPECT_EQ(contenu_du_dossier(d.racine()), (std::vector<std::string>{"x.jqz"}));
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(Fichiers, EcritureDansUnDossierAbsent) {
  DossierTest d;
  auto r = ecrire_atomique((d / "absent" / "x.jqz").string(), octets("a"));
  EXPECT_EQ(r.erreur(), "No such file or directory");
  EXPECT_FALSE(fs::exists(d / "absent"));
}

TEST(Fichiers, RenommageEchoue) {
  // The target is a folder that cannot be replaced: the old contents stay,
  // the temporary file goes, the rename's text is answered.
  DossierTest d;
  ecrire(d / "x.jqz" / "dedans", "ancien");
  auto r = ecrire_atomique((d / "x.jqz").string(), octets("nouveau"));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.erreur(), "Is a directory");
  EXPECT_EQ(lire(d / "x.jqz" / "dedans"), "ancien");
  EXPECT_EQ(contenu_du_dossier(d.racine()), (std::vector<std::string>{"x.jqz"}));
}

TEST(Fichiers, EcritureEchoueEnCours) {
  // A write that fails half-way (file size limit): the old file is intact
  // and no temporary file is left. Run in a child so the limit stays there.
  DossierTest d;
  const fs::path cible = d / "x.jqz";
  ecrire(cible, "ancien contenu");
  EXPECT_TRUE(qb::test::dans_un_fils_a_fichiers_limites([&] {
    auto r = ecrire_atomique(cible.string(), Octets(5000, 'z'));
    return !r.ok() && r.erreur() == "File too large" ? 0 : 1;
  }));
  EXPECT_EQ(lire(cible), "ancien contenu");
  EXPECT_EQ(contenu_du_dossier(d.racine()), (std::vector<std::string>{"x.jqz"}));
}

TEST(Fichiers, DeuxEcrituresDuMemeCheminNeSeMelentPas) {
  DossierTest d;
  const fs::path cible = d / "x.jqz";
  const std::string a(300000, 'a'), b(200000, 'b');
  std::vector<std::thread> fils;
  std::atomic<int> echecs{0};
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&, i] {
      for (int k = 0; k < 10; ++k)
        if (!ecrire_atomique(cible.string(), octets(i % 2 ? a : b)).ok()) ++echecs;
    });
  for (auto& t : fils) t.join();
  EXPECT_EQ(echecs, 0);
  std::string fin = lire(cible);
  EXPECT_TRUE(fin == a || fin == b);
  EXPECT_EQ(contenu_du_dossier(d.racine()), (std::vector<std::string>{"x.jqz"}));
}

// Runs `travail` in `n` child processes at once; true when each ended
// normally and answered 0.
bool dans_des_fils(int n, const std::function<int(int)>& travail) {
  std::vector<pid_t> fils;
  for (int i = 0; i < n; ++i) {
    const pid_t pid = fork();
    if (pid == 0) _exit(travail(i));
    fils.push_back(pid);
  }
  bool ok = true;
  for (const pid_t pid : fils) {
    int statut = 0;
    ok = ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0 && ok;
  }
  return ok;
}

// The two ways of making temporary files: unnamed until flushed, and named
// from the start (a file system without unnamed files).
class Temporaires : public ::testing::TestWithParam<bool> {
 protected:
  DossierTest d;
  fs::path dossier;
  bool avant = temporaires_sans_nom;
  void SetUp() override {
    dossier = fs::canonical(d.racine());
    temporaires_sans_nom = GetParam();
  }
  void TearDown() override { temporaires_sans_nom = avant; }
};
std::string nom_des_temporaires(const ::testing::TestParamInfo<bool>& p) {
  return p.param ? "SansNom" : "Nommes";
}
INSTANTIATE_TEST_SUITE_P(Fichiers, Temporaires, ::testing::Values(true, false),
                         nom_des_temporaires);

TEST_P(Temporaires, DeuxProgrammesEcrivantLeMemeFichierNeSeMelentPas) {
  // Two running copies of the program write one file over and over, each
  // with its own lock only: every write succeeds, the file ends as one whole
  // write, and no temporary file is left.
  const fs::path cible = dossier / "x.jqz";
  const std::string a(300000, 'a'), b(200000, 'b');
  EXPECT_TRUE(dans_des_fils(2, [&](int i) {
    int echecs = 0;
    for (int k = 0; k < 15; ++k)
      echecs += ecrire_atomique(cible.string(), octets(i % 2 ? a : b)).ok() ? 0 : 1;
    return echecs;
  }));
  const std::string fin = lire(cible);
  EXPECT_TRUE(fin == a || fin == b);
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"x.jqz"}));
}

TEST_P(Temporaires, NomsDesTemporaires) {
  // While it is filled, the temporary file is unnamed, or has a name of its
  // own that says which file it is for and which process writes it (cut to
  // a name's length on a character's boundary); a writer that dies then
  // leaves nothing, or that name.
  const std::vector<std::string> noms = {"x.jqz", std::string(251, 'n') + ".jqz", [] {
                                           std::string e;
                                           for (int i = 0; i < 125; ++i) e += "é";
                                           return e + ".jqz";
                                         }()};
  for (const std::string& nom : noms) {
    const fs::path cible = dossier / nom;
    ecrire(cible, "ancien");
    const auto temporaires = [&] {
      std::vector<std::string> t = contenu_du_dossier(dossier);
      std::erase(t, nom);
      return t;
    };
    // (the expected temporary names of a process: its number after the target's name, cut)
    const auto attendus = [&](pid_t pid, const std::vector<std::string>& vus) {
      if (GetParam()) return vus.empty();
      const std::string suite = ".qb-tmp-" + std::to_string(pid) + "-";
      return vus.size() == 1 && vus[0].size() <= NAME_MAX && utf8::valide(vus[0]) &&
             vus[0].find(suite) != std::string::npos &&
             nom.starts_with(vus[0].substr(0, vus[0].find(suite)));
    };
    std::vector<std::string> pendant;
    auto r = ecrire_fichier_flux(cible.string(), [&](int fd) {
      pendant = temporaires();
      return ecrire_tout(fd, octets("nouveau"));
    });
    ASSERT_TRUE(r.ok()) << r.erreur();
    EXPECT_EQ(lire(cible), "nouveau");
    EXPECT_TRUE(attendus(::getpid(), pendant))
        << nom.size() << " " << ::testing::PrintToString(pendant);
    EXPECT_TRUE(temporaires().empty());

    EXPECT_FALSE(dans_des_fils(1, [&](int) {
      (void)ecrire_fichier_flux(cible.string(), [&](int fd) -> Resultat<void> {
        (void)ecrire_tout(fd, octets("moit"));
        _exit(3);
      });
      return 0;
    }));
    EXPECT_EQ(lire(cible), "nouveau");
    const auto restes = temporaires();
    if (GetParam()) {
      EXPECT_TRUE(restes.empty()) << ::testing::PrintToString(restes);
    } else {
      ASSERT_EQ(restes.size(), 1u);
      EXPECT_NE(restes[0].find(".qb-tmp-"), std::string::npos) << restes[0];
    }
    for (const auto& t : restes) fs::remove(dossier / t);
    fs::remove(cible);
  }
}

// What a descriptor flushed is: a folder by its path, a file other than
// the target as "temporaire dans {its folder}".
std::string flushe(int fd, const fs::path& cible) {
  char lien[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), lien, sizeof lien);
  if (n <= 0) return "?";
  const fs::path chemin(std::string(lien, static_cast<std::size_t>(n)));
  struct stat st, st_cible;
  if (::fstat(fd, &st) != 0) return "?";
  if (S_ISDIR(st.st_mode)) return chemin.string();
  if (::stat(cible.c_str(), &st_cible) == 0 && st_cible.st_ino == st.st_ino) return "la cible";
  return "temporaire dans " + chemin.parent_path().string();
}

// Records each flush of an atomic write: which file or folder, and what the
// target held at that moment.
struct Flushes {
  static inline fs::path cible;
  static inline std::vector<std::pair<std::string, std::string>> vus;  // what, target's bytes
  static inline int echec = 0;             // errno to fail every flush with
  static inline std::size_t echec_au = 0;  // when set, only that flush fails (1 the first), EIO
  static int enregistrer(int fd) {
    vus.emplace_back(flushe(fd, cible), lire(cible));
    if (echec || (echec_au != 0 && vus.size() == echec_au)) {
      errno = echec ? echec : EIO;
      return -1;
    }
    return 0;
  }
};

// (both ways of making temporary files)
class Synchronisation : public Temporaires {
 protected:
  void SetUp() override {
    Temporaires::SetUp();
    Flushes::cible = dossier / "x.jqz";
    Flushes::vus.clear();
    Flushes::echec = 0;
    Flushes::echec_au = 0;
    synchroniser_descripteur = &Flushes::enregistrer;
  }
  void TearDown() override {
    synchroniser_descripteur = ::fsync;
    Temporaires::TearDown();
  }
};
INSTANTIATE_TEST_SUITE_P(Fichiers, Synchronisation, ::testing::Values(true, false),
                         nom_des_temporaires);

TEST_P(Synchronisation, FichierAvantLeRenommageDossierApres) {
  ecrire(Flushes::cible, "ancien");
  ASSERT_TRUE(ecrire_atomique(Flushes::cible.string(), octets("nouveau")).ok());
  // The new bytes are flushed while the name still shows the old file; the
  // folder (the rename) once the name shows the new one.
  ASSERT_EQ(Flushes::vus.size(), 2u);
  EXPECT_EQ(Flushes::vus[0],
            std::make_pair("temporaire dans " + dossier.string(), std::string("ancien")));
  EXPECT_EQ(Flushes::vus[1], std::make_pair(dossier.string(), std::string("nouveau")));
}

TEST_P(Synchronisation, EcritureEnFlux) {
  // Streamed in pieces, flushed as a whole write is.
  ecrire(Flushes::cible, "ancien");
  auto r = ecrire_fichier_flux(Flushes::cible.string(), [](int fd) -> Resultat<void> {
    if (auto e = ecrire_tout(fd, octets("nou")); !e) return e;
    return ecrire_tout(fd, octets("veau"));
  });
  ASSERT_TRUE(r.ok()) << r.erreur();
  ASSERT_EQ(Flushes::vus.size(), 2u);
  EXPECT_EQ(Flushes::vus[0],
            std::make_pair("temporaire dans " + dossier.string(), std::string("ancien")));
  EXPECT_EQ(Flushes::vus[1], std::make_pair(dossier.string(), std::string("nouveau")));

  // A stream that fails half-way: its own text, the old file whole, nothing
  // left, nothing flushed.
  Flushes::vus.clear();
  r = ecrire_fichier_flux(Flushes::cible.string(), [](int fd) -> Resultat<void> {
    if (auto e = ecrire_tout(fd, octets("moitié")); !e) return e;
    return Echec{"son.mp3 : le fichier a changé"};
  });
  EXPECT_EQ(r.erreur(), "son.mp3 : le fichier a changé");
  EXPECT_EQ(lire(Flushes::cible), "nouveau");
  EXPECT_TRUE(Flushes::vus.empty());
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"x.jqz"}));
}

TEST_P(Synchronisation, FlushEchoueAncienFichierGarde) {
  ecrire(Flushes::cible, "ancien");
  Flushes::echec = EIO;
  auto r = ecrire_atomique(Flushes::cible.string(), octets("nouveau"));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.erreur(), std::strerror(EIO));
  EXPECT_EQ(lire(Flushes::cible), "ancien");
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"x.jqz"}));
}

// A batch: x.jqz replaced, sous/y.htm and z.htm new.
struct Lot {
  std::vector<fs::path> chemins;
  std::vector<Octets> contenus;
  std::vector<FichierLot> fichiers;
  explicit Lot(const fs::path& dossier) {
    fs::create_directory(dossier / "sous");
    chemins = {dossier / "x.jqz", dossier / "sous" / "y.htm", dossier / "z.htm"};
    for (const char* t : {"nouveau", "y", "z"}) contenus.push_back(octets(t));
    for (std::size_t i = 0; i < chemins.size(); ++i) fichiers.push_back({chemins[i], contenus[i]});
  }
  Resultat<void> ecrire() {
    VerrousEcriture verrous(chemins);
    return ecrire_lot_reel(verrous, fichiers);
  }
};

TEST_P(Synchronisation, LotFichiersPuisChaqueDossierUneFois) {
  ecrire(Flushes::cible, "ancien");
  Lot lot(dossier);
  ASSERT_TRUE(lot.ecrire().ok());
  // Every new file flushed while the old one still has its name, then each
  // folder once, after the renames.
  const std::string t = "temporaire dans " + dossier.string();
  EXPECT_EQ(Flushes::vus, (std::vector<std::pair<std::string, std::string>>{
                              {t, "ancien"},
                              {"temporaire dans " + (dossier / "sous").string(), "ancien"},
                              {t, "ancien"},
                              {dossier.string(), "nouveau"},
                              {(dossier / "sous").string(), "nouveau"}}));
  EXPECT_EQ(lire(dossier / "sous" / "y.htm"), "y");
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"sous", "x.jqz", "z.htm"}));
}

TEST_P(Synchronisation, LotFlushEchoueRienNeChange) {
  // A file's flush fails: its text, every old file as it was, no new file
  // and no temporary file left.
  for (std::size_t rang : {1u, 2u, 3u}) {
    ecrire(Flushes::cible, "ancien");
    Lot lot(dossier);
    Flushes::vus.clear();
    Flushes::echec_au = rang;
    auto r = lot.ecrire();
    EXPECT_EQ(r.erreur(), std::strerror(EIO)) << rang;
    EXPECT_EQ(lire(Flushes::cible), "ancien") << rang;
    EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"sous", "x.jqz"})) << rang;
    EXPECT_TRUE(contenu_du_dossier(dossier / "sous").empty()) << rang;
  }
  // A folder's flush fails: the failure is told (the files are whole).
  Lot lot(dossier);
  Flushes::vus.clear();
  Flushes::echec_au = 4;
  EXPECT_EQ(lot.ecrire().erreur(), std::strerror(EIO));
  EXPECT_EQ(lire(Flushes::cible), "nouveau");
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"sous", "x.jqz", "z.htm"}));
}

// Folder flushes asked at once by many writers, with every third flush
// failing: each writer's answer must be that of a flush of its own folder
// that began after its change and ended before its answer (a success only
// from a flush that succeeded), however the flushes are shared.
struct FlushesPartages {
  struct Flush {
    ino_t dossier;
    int changements_au_debut;  // the changes made when it began
    int fin = 0;               // when it ended, on the shared clock
    bool echec;
  };
  static inline std::atomic<int> changements{0};
  static inline std::atomic<int> horloge{0};
  static inline std::mutex verrou;
  static inline std::vector<Flush> faits;
  static int enregistrer(int fd) {
    struct stat st;
    ::fstat(fd, &st);
    std::size_t i;
    {
      std::lock_guard l(verrou);
      i = faits.size();
      faits.push_back({st.st_ino, changements.load(), 0, faits.size() % 3 == 2});
    }
    std::this_thread::yield();
    std::lock_guard l(verrou);
    faits[i].fin = ++horloge;
    if (!faits[i].echec) return 0;
    errno = EIO;
    return -1;
  }
};

TEST(Fichiers, FlushesDeDossierPartagesChacunCouvertParUnFlushApresSonChangement) {
  DossierTest d;
  const fs::path racine = fs::canonical(d.racine());
  fs::create_directory(racine / "a");
  fs::create_directory(racine / "b");
  FlushesPartages::faits.clear();
  synchroniser_descripteur = &FlushesPartages::enregistrer;
  struct Appel {
    ino_t dossier;
    int changement;
    int reponse;
    int err;
    int retour;
  };
  std::vector<Appel> appels(48);
  std::vector<std::thread> fils;
  for (std::size_t k = 0; k < appels.size(); ++k) {
    fils.emplace_back([&, k] {
      // each with its own descriptor of one of the two folders
      const int fd = ::open((racine / (k % 3 == 0 ? "b" : "a")).c_str(), O_RDONLY | O_DIRECTORY);
      struct stat st;
      ::fstat(fd, &st);
      Appel& a = appels[k];
      a.dossier = st.st_ino;
      a.changement = ++FlushesPartages::changements;
      a.reponse = synchroniser_dossier(fd);
      a.err = errno;
      a.retour = ++FlushesPartages::horloge;
      ::close(fd);
    });
  }
  for (auto& f : fils) f.join();
  synchroniser_descripteur = ::fsync;
  for (const Appel& a : appels) {
    const auto couvre = [&](const FlushesPartages::Flush& f) {
      return f.dossier == a.dossier && f.changements_au_debut >= a.changement && f.fin != 0 &&
             f.fin < a.retour;
    };
    const auto& F = FlushesPartages::faits;
    if (a.reponse == 0) {
      EXPECT_TRUE(std::any_of(F.begin(), F.end(), [&](const auto& f) {
        return couvre(f) && !f.echec;
      })) << a.changement;
    } else {
      EXPECT_EQ(a.reponse, -1);
      EXPECT_EQ(a.err, EIO);
      EXPECT_TRUE(std::any_of(F.begin(), F.end(), [&](const auto& f) {
        return couvre(f) && f.echec;
      })) << a.changement;
    }
  }
  EXPECT_LE(FlushesPartages::faits.size(), appels.size());
}

TEST(Fichiers, LotEntreeQuiNEstPasUnFichierRienNeChange) {
  // A link in the place of the second file: refused before anything is
  // written, the first file still the old one.
  DossierTest d;
  const fs::path dossier = fs::canonical(d.racine());
  ecrire(dossier / "a.htm", "ancien");
  fs::create_symlink(dossier / "ailleurs", dossier / "b.htm");
  const auto a = octets("nouveau"), b = octets("b");
  const std::vector<fs::path> chemins{dossier / "a.htm", dossier / "b.htm"};
  const std::vector<FichierLot> lot{{chemins[0], a}, {chemins[1], b}};
  VerrousEcriture verrous(chemins);
  EXPECT_EQ(ecrire_lot_reel(verrous, lot).erreur(), TEXTE_PAS_UN_FICHIER);
  EXPECT_EQ(lire(dossier / "a.htm"), "ancien");
  EXPECT_EQ(contenu_du_dossier(dossier), (std::vector<std::string>{"a.htm", "b.htm"}));
  EXPECT_FALSE(fs::exists(dossier / "ailleurs"));
}

TEST(Fichiers, AdresseDeContenuNeCreeRien) {
  DossierTest d;
  fs::current_path(d.racine());
  auto r = ecrire_fichier_contenu("content://fournisseur/doc.jqz", octets("a"));
  EXPECT_EQ(r.erreur(), TEXTE_ADRESSE_CONTENU);
  bool appele = false;
  r = ecrire_fichier_flux("content://fournisseur/doc.jqz", [&](int) -> Resultat<void> {
    appele = true;
    return {};
  });
  EXPECT_EQ(r.erreur(), TEXTE_ADRESSE_CONTENU);
  EXPECT_FALSE(appele);
  fs::current_path("/");
  EXPECT_TRUE(contenu_du_dossier(d.racine()).empty());
  // "content:/" (one slash) is an ordinary path.
  fs::create_directories(d / "content:");
  EXPECT_TRUE(ecrire_fichier_contenu((d / "content:" / "doc.jqz").string(), octets("a")).ok());
}

TEST(Fichiers, DossiersCreesSansSuivreDeLien) {
  // Each missing folder is made inside the real folder above it; a link or
  // a file on the way stops the walk with the system's text, and nothing is
  // made through the link.
  DossierTest d;
  const fs::path r = fs::canonical(d.racine());
  fs::create_directories(r / "ailleurs");
  fs::create_directory_symlink(r / "ailleurs", r / "lien");
  ecrire(r / "fichier", "f");
  struct Cas {
    fs::path dossier;
    std::string erreur;  // empty: made
  };
  const std::vector<Cas> cas = {
      {r / "a" / "b" / "c", ""},
      {r / "a" / "b", ""},
      {r, ""},
      {r / "lien" / "x", "Not a directory"},
      {r / "a" / "d" / "y", ""},
      {r / "fichier" / "z", "Not a directory"},
      {"relatif/x", "Invalid argument"},
      {r / "a" / ".." / "b", "Invalid argument"},
  };
  for (const auto& c : cas) {
    auto resultat = creer_dossiers_sans_lien(c.dossier);
    EXPECT_EQ(resultat.erreur(), c.erreur) << c.dossier;
    if (c.erreur.empty()) EXPECT_TRUE(fs::is_directory(fs::symlink_status(c.dossier))) << c.dossier;
  }
  EXPECT_TRUE(fs::is_empty(r / "ailleurs"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "relatif"));
}

}  // namespace
