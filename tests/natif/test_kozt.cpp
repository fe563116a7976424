// The unit builder's file guard over temporary trees: the guard's path form,
// which folders become unit folders, what may be read (exercises in play,
// media below their folders) and written (pages and media strictly inside a
// unit folder, at their real place, never through a link), the existence
// check, the page opened at the end, and a link flipped into a unit folder
// while pages are written.
#include <sys/stat.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "course_test.hpp"
#include "kozt/acces_kozt.hpp"
#include "plateforme_factice.hpp"
#include "export/zip.hpp"
#include "socle/base64.hpp"

namespace {

const test::Sortie VRAI{true, "true"};
const test::Sortie FAUX{true, "false"};

// Every entry below a folder, as relative paths.
std::vector<std::string> contenu(const fs::path& dossier) {
  std::vector<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    r.push_back(e.path().lexically_relative(dossier).string());
  std::sort(r.begin(), r.end());
  return r;
}

// A teacher's disk:
//   cours/a/x.jqz, cours/a/notes.txt, cours/a/sons/profond/s.mp3, cours/a/j.jsk
//   cours/b/y.jcl, cours/c/z.jqz (never brought into play)
//   unite/u.qbu (a unit file, chosen in a dialog), unite/pages/ (its output)
//   dehors/ (anything else on the disk)
class Kozt : public test::TestApplication {
 protected:
  fs::path r, cours, unite, dehors;

  void SetUp() override {
    r = fs::canonical(d.racine());
    cours = r / "cours";
    unite = r / "unite";
    dehors = r / "dehors";
    ecrire(cours / "a" / "x.jqz", "<x/>");
    ecrire(cours / "a" / "notes.txt", "notes");
    ecrire(cours / "a" / "sons" / "profond" / "s.mp3", "son");
    ecrire(cours / "a" / "j.jsk", "oral");
    ecrire(cours / "b" / "y.jcl", "<y/>");
    ecrire(cours / "c" / "z.jqz", "<z/>");
    ecrire(unite / "u.qbu", "unité");
    ecrire(dehors / "secret.mp3", "secret");
    fs::create_directories(unite / "pages");
  }
  // Exercises brought into play as the exercise dialog brings those chosen.
  void en_jeu(const std::vector<std::string>& chemins) {
    for (const std::string& c : chemins) kozt::autoriser_exercice(a.etat, c);
  }
  test::Sortie verifier(const std::vector<std::string>& chemins) {
    return appeler("kozt_verifier", {{"chemins", chemins}});
  }
  test::Sortie autoriser(const std::string& racine, std::optional<std::string> chemin_unite,
                         const std::vector<std::string>& exercices) {
    json args = {{"racine", racine}, {"exercices", exercices}};
    args["cheminUnite"] = chemin_unite ? json(*chemin_unite) : json(nullptr);
    return appeler("kozt_autoriser", args);
  }
  test::Sortie lire_kozt(const fs::path& chemin) {
    return appeler("kozt_lire", {{"chemin", chemin.string()}});
  }
  test::Sortie ecrire_kozt(const std::string& chemin, const std::string& contenu, bool media,
                           bool brut = false) {
    return appeler(
        "kozt_ecrire",
        {{"chemin", chemin}, {"contenuB64", brut ? contenu : b64(contenu)}, {"media", media}});
  }
  // The unit folder of the unit file the teacher opened, accepted.
  void accepter_unite() {
    autoriser_chemin(a.etat, (unite / "u.qbu").string());
    ASSERT_EQ(autoriser(unite.string(), (unite / "u.qbu").string(), {}), VRAI);
  }
};

TEST_F(Kozt, FormeDesChemins) {
  fs::create_directory_symlink(cours, r / "lien-cours");
  fs::create_directory_symlink(dehors, unite / "vers-dehors");
  const std::string nul("\0", 1);
  const std::vector<std::pair<std::string, std::optional<fs::path>>> cas = {
      {(cours / "a" / "x.jqz").string(), cours / "a" / "x.jqz"},
      {r.string() + "//cours/./a/x.jqz/", cours / "a" / "x.jqz"},
      {(cours / "a" / ".." / "a" / "x.jqz").string(), std::nullopt},
      {(cours / "a" / "..").string(), std::nullopt},
      {(unite / "pages" / "nouveau" / "sous" / "page.htm").string(),
       unite / "pages" / "nouveau" / "sous" / "page.htm"},
      {(r / "lien-cours" / "a" / "x.jqz").string(), cours / "a" / "x.jqz"},
      {(unite / "vers-dehors" / "p.htm").string(), dehors / "p.htm"},
      {(cours / "a" / "notes.txt" / "x.htm").string(), cours / "a" / "notes.txt" / "x.htm"},
      {"/", fs::path("/")},
      {"relatif/x.htm", std::nullopt},
      {"", std::nullopt},
      {"content://x/a.htm", std::nullopt},
      {(unite / "a.htm").string() + nul, std::nullopt},
  };
  for (const auto& [chemin, attendu] : cas)
    EXPECT_EQ(kozt::normaliser_chemin_kozt(chemin), attendu) << chemin;

  EXPECT_TRUE(kozt::est_sous_chemin(cours.string(), (cours / "a" / "x.jqz").string()));
  EXPECT_TRUE(kozt::est_sous_chemin(cours.string(), cours.string()));
  EXPECT_TRUE(kozt::est_sous_chemin((r / "lien-cours").string(), (cours / "b").string()));
  EXPECT_FALSE(kozt::est_sous_chemin((cours / "a").string(), (cours / "ab").string()));
  EXPECT_FALSE(kozt::est_sous_chemin(unite.string(), (unite / "vers-dehors" / "p.htm").string()));
  EXPECT_FALSE(kozt::est_sous_chemin(cours.string(), (cours / "a" / ".." / "b").string()));

  const std::vector<std::pair<std::vector<std::string>, std::optional<fs::path>>> ancetres = {
      {{(cours / "a" / "x.jqz").string(), (cours / "b" / "y.jcl").string()}, cours},
      {{(cours / "a" / "x.jqz").string()}, cours / "a"},
      {{(cours / "a" / "x.jqz").string(), "rel/y.jcl", (cours / "a" / "sons" / "s.mp3").string()},
       cours / "a"},
      {{"rel/y.jcl", "/"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [liste, attendu] : ancetres)
    EXPECT_EQ(kozt::ancetre_commun(liste), attendu) << (liste.empty() ? "" : liste.front());
}

TEST_F(Kozt, DossiersDUniteAcceptes) {
  const std::string x = (cours / "a" / "x.jqz").string(), y = (cours / "b" / "y.jcl").string(),
                    z = (cours / "c" / "z.jqz").string(), qbu = (unite / "u.qbu").string();
  const std::string non = "dossier d'unité non autorisé", inconnu = "dossier d'unité inconnu";
  en_jeu({x, y});
  autoriser_chemin(a.etat, qbu);
  autoriser_chemin(a.etat, "/unite-a-la-racine.qbu");
  // other files the teacher chose (a settings file, a picture), and a link
  // named as a unit to one of them
  const std::string notes = (cours / "a" / "notes.txt").string();
  ecrire(cours / "b" / "reglages.cfg", "cfg");
  autoriser_chemin(a.etat, notes);
  autoriser_chemin(a.etat, (cours / "b" / "reglages.cfg").string());
  fs::create_symlink(cours / "b" / "reglages.cfg", cours / "c" / "lien.qbu");
  autoriser_chemin(a.etat, (cours / "c" / "lien.qbu").string());
  autoriser_chemin(a.etat, (r / "parti" / "u.qbu").string());
  struct Cas {
    std::string racine;
    std::optional<std::string> chemin_unite;
    std::vector<std::string> exercices;
    test::Sortie attendu;
  };
  const std::vector<Cas> cas = {
      // sibling folders: their parent, and nothing else
      {cours.string(), std::nullopt, {x, y}, VRAI},
      {(r / "lien-absent").string(), std::nullopt, {x, y}, echec(non)},
      {r.string(), std::nullopt, {x, y}, echec(non)},
      {(cours / "a").string(), std::nullopt, {x, y}, echec(non)},
      {"/", std::nullopt, {x, y}, echec(non)},
      {(cours / "a").string(), std::nullopt, {x}, VRAI},
      {cours.string(), std::nullopt, {x}, echec(non)},
      // one exercise never brought into play
      {cours.string(), std::nullopt, {x, z}, echec(non)},
      {cours.string(),
       std::nullopt,
       {x, (cours / "b" / ".." / "b" / "y.jcl").string()},
       echec(non)},
      {(cours / "a").string(), std::nullopt, {}, echec(non)},
      // the folder of a unit file chosen in a dialog
      {unite.string(), qbu, {}, VRAI},
      {(unite / ".").string(), qbu, {x}, VRAI},
      {(unite / "pages").string(), qbu, {}, echec(non)},
      {unite.string(), (unite / "autre.qbu").string(), {}, echec(non)},
      {unite.string(), std::nullopt, {}, echec(non)},
      {"/", "/unite-a-la-racine.qbu", {}, echec(non)},
      // the folder of a chosen file that is no unit
      {(cours / "a").string(), notes, {}, echec(non)},
      {(cours / "b").string(), (cours / "b" / "reglages.cfg").string(), {}, echec(non)},
      {(cours / "b").string(), (cours / "c" / "lien.qbu").string(), {}, echec(non)},
      {(cours / "c").string(), (cours / "c" / "lien.qbu").string(), {}, echec(non)},
      // not a folder: the folder of a chosen unit file, gone since
      {(r / "parti").string(), (r / "parti" / "u.qbu").string(), {}, echec(inconnu)},
      {"", std::nullopt, {x}, echec(inconnu)},
      {"content://x/u", std::nullopt, {x}, echec(inconnu)},
      // any other path, a folder there or not, is refused alike
      {(r / "absent").string(), qbu, {x}, echec(non)},
      {x, std::nullopt, {x}, echec(non)},
      {dehors.string(), std::nullopt, {}, echec(non)},
      {(dehors / "absent").string(), std::nullopt, {}, echec(non)},
  };
  for (const auto& c : cas)
    EXPECT_EQ(autoriser(c.racine, c.chemin_unite, c.exercices), c.attendu)
        << c.racine << " " << c.exercices.size();
  // Only the accepted folders take pages.
  EXPECT_EQ(ecrire_kozt((cours / "p.htm").string(), "p", false), VRAI);
  EXPECT_EQ(ecrire_kozt((cours / "a" / "p.htm").string(), "p", false), VRAI);
  EXPECT_EQ(ecrire_kozt((unite / "p.htm").string(), "p", false), VRAI);
  EXPECT_EQ(ecrire_kozt((r / "p.htm").string(), "p", false),
            echec("écriture non autorisée : p.htm"));
  EXPECT_EQ(ecrire_kozt((unite / "pages" / ".." / "p.htm").string(), "p", false),
            echec("chemin refusé"));
  EXPECT_FALSE(fs::exists(r / "p.htm"));
}

TEST_F(Kozt, EcrirePagesEtMedias) {
  accepter_unite();
  // a unit folder whose own name is a page's
  ecrire(r / "site.htm" / "u.qbu", "");
  autoriser_chemin(a.etat, (r / "site.htm" / "u.qbu").string());
  ASSERT_EQ(autoriser((r / "site.htm").string(), (r / "site.htm" / "u.qbu").string(), {}), VRAI);
  ecrire(unite / "images" / "existant.png", "ancien");
  ecrire(unite / "vrai.php", "<?php ?>");
  ecrire(dehors / "cible.htm", "à garder");
  fs::create_directory_symlink(dehors, unite / "vers-dehors");
  fs::create_symlink(dehors / "cible.htm", unite / "lien-page.htm");
  fs::create_symlink(dehors / "absente.htm", unite / "lien-casse.htm");
  fs::create_symlink(unite / "vrai.php", unite / "alias.htm");
  // hidden folders below the unit folder, reached as named or through a link
  fs::create_directories(unite / ".config" / "autostart");
  fs::create_directory_symlink(unite / ".config", unite / "reglages");
  fs::create_directory_symlink(unite / "images", unite / ".images");
  // a unit folder inside a hidden folder: only what lies below it counts
  ecrire(r / ".masque" / "u.qbu", "");
  autoriser_chemin(a.etat, (r / ".masque" / "u.qbu").string());
  ASSERT_EQ(autoriser((r / ".masque").string(), (r / ".masque" / "u.qbu").string(), {}), VRAI);
  const auto U = [&](const std::string& nom) { return (unite / nom).string(); };
  struct Cas {
    std::string chemin;
    bool media;
    std::string contenu;
    test::Sortie attendu;
  };
  const std::vector<Cas> cas = {
      {(r / "site.htm").string(), false, "x", echec("écriture non autorisée : site.htm")},
      {(r / "site.htm" / "index.htm").string(), false, "x", VRAI},
      {U("index.htm"), false, "<p>index</p>", VRAI},
      {U("INDEX.HTM"), false, "<p>INDEX</p>", VRAI},
      {U("Photo.JPG"), true, "jpeg", VRAI},
      {U("page.html"), false, "html", VRAI},
      {U("nouveau/sous/page.htm"), false, "profond", VRAI},
      {U("images/existant.png"), true, "nouveau", FAUX},
      {U("index.htm"), false, "<p>remplacé</p>", VRAI},
      {U("script.php"), false, "<?php ?>", echec("écriture non autorisée : script.php")},
      {U("son.mp3"), false, "son", echec("écriture non autorisée : son.mp3")},
      {U("page2.htm"), true, "page", echec("écriture non autorisée : page2.htm")},
      {U("notes.txt"), true, "t", echec("écriture non autorisée : notes.txt")},
      {U("../dehors/x.htm"), false, "x", echec("chemin refusé")},
      {(dehors / "x.htm").string(), false, "x", echec("écriture non autorisée : x.htm")},
      {U("vers-dehors/y.htm"), false, "y", echec("écriture non autorisée : y.htm")},
      {U("vers-dehors/nouveau/y.png"), true, "y", echec("écriture non autorisée : y.png")},
      {U("lien-page.htm"), false, "z", echec("écriture non autorisée : lien-page.htm")},
      {U("lien-casse.htm"), false, "z", echec("ce n'est pas un fichier ordinaire")},
      {U("alias.htm"), false, "z", echec("écriture non autorisée : alias.htm")},
      {"content://x/index.htm", false, "c", echec("chemin refusé")},
      {U("mauvais.htm"), false, "@@", echec("Invalid symbol 64, offset 0.")},
      // nothing into a hidden file or folder below the unit folder, as reads
      {U(".config/autostart/x.htm"), false, "x", echec("écriture non autorisée : x.htm")},
      {U(".cache/c.png"), true, "c", echec("écriture non autorisée : c.png")},
      {U(".git/hooks/index.html"), false, "g", echec("écriture non autorisée : index.html")},
      {U("nouveau/.cache/s.mp3"), true, "s", echec("écriture non autorisée : s.mp3")},
      {U(".page.htm"), false, "p", echec("écriture non autorisée : .page.htm")},
      {U("reglages/r.htm"), false, "r", echec("écriture non autorisée : r.htm")},
      {U(".images/i.png"), true, "i", echec("écriture non autorisée : i.png")},
      {(r / ".masque" / "index.htm").string(), false, "m", VRAI},
  };
  for (const auto& c : cas) {
    const bool brut = c.contenu == "@@";
    EXPECT_EQ(ecrire_kozt(c.chemin, c.contenu, c.media, brut), c.attendu) << c.chemin;
  }
  EXPECT_EQ(lire(unite / "index.htm"), "<p>remplacé</p>");
  EXPECT_EQ(lire(unite / "INDEX.HTM"), "<p>INDEX</p>");
  EXPECT_EQ(lire(unite / "Photo.JPG"), "jpeg");
  EXPECT_EQ(lire(unite / "nouveau" / "sous" / "page.htm"), "profond");
  EXPECT_EQ(lire(unite / "images" / "existant.png"), "ancien");
  EXPECT_EQ(lire(unite / "vrai.php"), "<?php ?>");
  EXPECT_EQ(contenu(dehors), (std::vector<std::string>{"cible.htm", "secret.mp3"}));
  EXPECT_EQ(lire(dehors / "cible.htm"), "à garder");
  EXPECT_TRUE(fs::is_symlink(unite / "lien-casse.htm"));
  for (const std::string nom : {"script.php", "son.mp3", "page2.htm", "notes.txt", "mauvais.htm",
                                 ".cache", ".git", ".page.htm", "nouveau/.cache", "images/i.png"})
    EXPECT_FALSE(fs::exists(unite / nom)) << nom;
  EXPECT_TRUE(fs::is_empty(unite / ".config" / "autostart"));
  EXPECT_EQ(lire(r / ".masque" / "index.htm"), "m");
  // the page and the folders made hold no temporary file
  EXPECT_EQ(contenu(unite / "nouveau"), (std::vector<std::string>{"sous", "sous/page.htm"}));
}

TEST_F(Kozt, LectureGardee) {
  const std::string x = (cours / "a" / "x.jqz").string();
  fs::create_symlink(dehors / "secret.mp3", cours / "a" / "lien.mp3");
  fs::create_symlink(cours / "a" / "notes.txt", cours / "a" / "faux.mp3");
  const std::string refus = "fichier non autorisé : ";
  // nothing in play yet
  EXPECT_EQ(lire_kozt(x), echec(refus + "x.jqz"));
  EXPECT_EQ(lire_kozt(cours / "a" / "sons" / "profond" / "s.mp3"), echec(refus + "s.mp3"));
  en_jeu({x});
  accepter_unite();
  ecrire(unite / "pages" / "sons" / "s.mp3", "copie");
  const std::vector<std::pair<fs::path, test::Sortie>> cas = {
      {x, {true, texte_json(b64("<x/>"))}},
      {cours / "a" / "sons" / "profond" / "s.mp3", {true, texte_json(b64("son"))}},
      // the same medium under a unit output folder: no read access there
      {unite / "pages" / "sons" / "s.mp3", echec(refus + "s.mp3")},
      {cours / "a" / "notes.txt", echec(refus + "notes.txt")},
      {cours / "a" / "j.jsk", echec(refus + "j.jsk")},
      {cours / "c" / "z.jqz", echec(refus + "z.jqz")},
      {cours / "b" / "y.jcl", echec(refus + "y.jcl")},
      {cours / "a" / "lien.mp3", echec(refus + "lien.mp3")},
      {cours / "a" / "faux.mp3", echec(refus + "faux.mp3")},
      {cours / "a" / "absent.mp3", echec(refus + "absent.mp3")},
      {cours / "a" / "sons", echec(refus + "sons")},
      // a file of the general allow-list (the unit file)
      {unite / "u.qbu", {true, texte_json(b64("unité"))}},
  };
  for (const auto& [chemin, attendu] : cas) EXPECT_EQ(lire_kozt(chemin), attendu) << chemin;

  // Never a medium from a hidden file or folder below an exercise's folder,
  // under its name as given or at its real place; one beside an exercise
  // that lies in a hidden folder itself is that exercise's.
  ecrire(cours / "a" / ".cache" / "s.mp3", "caché");
  ecrire(cours / "a" / "sons" / ".vieux" / "t.mp3", "caché");
  ecrire(cours / "a" / "sons" / ".u.mp3", "caché");
  fs::create_directory_symlink(cours / "a" / ".cache", cours / "a" / "visible");
  fs::create_directory_symlink(cours / "a" / "sons", cours / "a" / ".raccourci");
  ecrire(cours / "d" / ".prive" / "e.jqz", "<e/>");
  ecrire(cours / "d" / ".prive" / "e.mp3", "son de e");
  en_jeu({(cours / "d" / ".prive" / "e.jqz").string()});
  const std::vector<std::pair<fs::path, test::Sortie>> caches = {
      {cours / "a" / ".cache" / "s.mp3", echec(refus + "s.mp3")},
      {cours / "a" / "sons" / ".vieux" / "t.mp3", echec(refus + "t.mp3")},
      {cours / "a" / "sons" / ".u.mp3", echec(refus + ".u.mp3")},
      {cours / "a" / "visible" / "s.mp3", echec(refus + "s.mp3")},
      {cours / "a" / ".raccourci" / "profond" / "s.mp3", echec(refus + "s.mp3")},
      {cours / "d" / ".prive" / "e.mp3", {true, texte_json(b64("son de e"))}},
  };
  for (const auto& [chemin, attendu] : caches) EXPECT_EQ(lire_kozt(chemin), attendu) << chemin;
  // nor copied into a unit folder
  EXPECT_EQ(appeler("kozt_copier", {{"source", (cours / "a" / ".cache" / "s.mp3").string()},
                                    {"chemin", (unite / "pages" / "s2.mp3").string()}}),
            echec(refus + "s.mp3"));
  EXPECT_FALSE(fs::exists(unite / "pages" / "s2.mp3"));

  // A ".." is never the guard's; the general allow-list normalises its own.
  const fs::path detour = cours / "a" / ".." / "a" / "x.jqz";
  EXPECT_EQ(lire_kozt(detour), echec(refus + "x.jqz"));
  autoriser_chemin(a.etat, x);
  EXPECT_EQ(lire_kozt(detour), (test::Sortie{true, texte_json(b64("<x/>"))}));
}

TEST_F(Kozt, VerifierCeQuiExiste) {
  // Nothing chosen yet: no path is answered for, existing or not, and no
  // exercise comes into play (a unit file could name any on the disk).
  const std::string x = (cours / "a" / "x.jqz").string(), y = (cours / "b" / "y.jcl").string(),
                    a_ = (cours / "a").string(), jsk = (cours / "a" / "j.jsk").string();
  const std::vector<std::string> dehors_des_ensembles = {
      x, y, a_, r.string(), "/", (dehors / "secret.mp3").string(), (unite / "u.qbu").string()};
  auto r0 = verifier(dehors_des_ensembles);
  ASSERT_TRUE(r0.succes);
  for (const std::string& c : dehors_des_ensembles) EXPECT_EQ(json::parse(r0.texte)[c], false) << c;
  EXPECT_EQ(lire_kozt(x), echec("fichier non autorisé : x.jqz"));

  // A chosen file that is no unit opens nothing; a unit file chosen in a
  // dialog opens its folder: the exercises it names there come into play.
  autoriser_chemin(a.etat, (cours / "a" / "notes.txt").string());
  EXPECT_EQ(json::parse(verifier({x}).texte)[x], false);
  ecrire(cours / "u.qbu", "unité");
  autoriser_chemin(a.etat, (cours / "u.qbu").string());
  fs::create_symlink(dehors / "secret.mp3", cours / "vers-dehors.mp3");
  auto r1 = verifier({a_, jsk, (cours / "absent.jqz").string(), "content://x/a.jqz", y, y,
                      "rel.jqz", (dehors / "secret.mp3").string(),
                      (cours / "vers-dehors.mp3").string(), r.string()});
  ASSERT_TRUE(r1.succes);
  EXPECT_EQ(json::parse(r1.texte), json({{a_, true},
                                         {jsk, true},
                                         {(cours / "absent.jqz").string(), false},
                                         {"content://x/a.jqz", false},
                                         {y, true},
                                         {"rel.jqz", false},
                                         {(dehors / "secret.mp3").string(), false},
                                         {(cours / "vers-dehors.mp3").string(), false},
                                         {r.string(), false}}));
  // An existing folder or .jsk file answers true but comes into play no
  // more than a missing one: only the exercise is readable, and only its
  // folder's media.
  EXPECT_EQ(lire_kozt(jsk), echec("fichier non autorisé : j.jsk"));
  EXPECT_EQ(lire_kozt(cours / "a" / "sons" / "profond" / "s.mp3"),
            echec("fichier non autorisé : s.mp3"));
  EXPECT_EQ(lire_kozt(y), (test::Sortie{true, texte_json(b64("<y/>"))}));
  EXPECT_EQ(autoriser((cours / "a").string(), std::nullopt, {jsk}),
            echec("dossier d'unité non autorisé"));
  EXPECT_EQ(verifier({}), (test::Sortie{true, "{}"}));

  // Beside an accepted unit folder (where a new folder for its pages is
  // proposed): whether a name is taken, and nothing comes into play.
  accepter_unite();
  ecrire(r / "w.jqz", "<w/>");
  const std::string w = (r / "w.jqz").string();
  EXPECT_EQ(json::parse(verifier({w, (r / "libre").string(), dehors.string(),
                                  (dehors / "secret.mp3").string()})
                            .texte),
            json({{w, true},
                  {(r / "libre").string(), false},
                  {dehors.string(), true},
                  {(dehors / "secret.mp3").string(), false}}));
  EXPECT_EQ(lire_kozt(w), echec("fichier non autorisé : w.jqz"));
}

TEST_F(Kozt, OuvrirLaPageEcrite) {
  accepter_unite();
  ASSERT_EQ(ecrire_kozt((unite / "index.htm").string(), "<p></p>", false), VRAI);
  ecrire(dehors / "index.htm", "<p></p>");
  ecrire(unite / "notes.txt", "n");
  const std::vector<std::pair<std::string, test::Sortie>> cas = {
      {(unite / "index.htm").string(), {true, "null"}},
      {(dehors / "index.htm").string(), echec("page non autorisée")},
      {(unite / "notes.txt").string(), echec("page non autorisée")},
      {(unite / "absente.htm").string(), echec("page non autorisée")},
      {(unite / ".." / "unite" / "index.htm").string(), echec("chemin refusé")},
  };
  for (const auto& [chemin, attendu] : cas)
    EXPECT_EQ(appeler("kozt_ouvrir_page", {{"chemin", chemin}}), attendu) << chemin;
  EXPECT_EQ(a.plateforme.adresses,
            std::vector<std::string>{url_fichier((unite / "index.htm").string())});
  // a browser that fails to start is not reported
  a.plateforme.echec_ouverture = "pas de navigateur";
  EXPECT_EQ(appeler("kozt_ouvrir_page", {{"chemin", (unite / "index.htm").string()}}),
            (test::Sortie{true, "null"}));
}

TEST_F(Kozt, LienBasculeDansLeDossierDeLUnite) {
  // "lien" inside the unit folder is, by turns, a real folder and a link to
  // dehors/, while pages and media are written below it: each write lands
  // in the unit folder or is refused; not one byte reaches dehors/.
  accepter_unite();
  const fs::path lien = unite / "lien";
  std::atomic<bool> fini{false};
  std::thread bascule([&] {
    for (int i = 0; !fini; ++i) {
      const fs::path neuf = unite / "lien-neuf";
      std::error_code ec;
      if (i % 2)
        fs::create_directory(neuf, ec);
      else
        fs::create_directory_symlink(dehors, neuf, ec);
      fs::remove_all(lien, ec);
      fs::rename(neuf, lien, ec);
    }
  });
  const auto avant = contenu(dehors);
  for (int i = 0; i < 500; ++i) {
    const std::string place = i % 3 == 0 ? (lien / "p.htm").string()
                              : i % 3 == 1
                                  ? (lien / "sous" / "q.htm").string()
                                  : (lien / "images" / ("m" + std::to_string(i) + ".png")).string();
    (void)ecrire_kozt(place, "page " + std::to_string(i), i % 3 == 2);
  }
  fini = true;
  bascule.join();
  EXPECT_EQ(contenu(dehors), avant);
  EXPECT_EQ(lire(dehors / "secret.mp3"), "secret");
}

TEST_F(Kozt, CopierDesMedias) {
  // x.jqz is in play: the media below cours/a may be copied into the unit folder
  en_jeu({(cours / "a" / "x.jqz").string()});
  accepter_unite();
  ecrire(unite / "pages" / "sons" / "deja.mp3", "ancien");
  ecrire(cours / "a" / "sons" / "gros.mp3", std::string(3 * 1024 * 1024 + 17, 'g'));
  fs::create_symlink(dehors / "secret.mp3", cours / "a" / "sons" / "lien.mp3");
  fs::create_directory_symlink(dehors, unite / "pages" / "vers-dehors");
  const std::string s = (cours / "a" / "sons" / "profond" / "s.mp3").string();
  const auto P = [&](const std::string& nom) { return (unite / "pages" / nom).string(); };
  const auto copier = [&](const std::string& source, const std::string& chemin) {
    return appeler("kozt_copier", {{"source", source}, {"chemin", chemin}});
  };
  EXPECT_EQ(copier(s, P("sons/profond/s.mp3")), VRAI);
  EXPECT_EQ(copier(s, P("sons/profond/s.mp3")), FAUX);
  EXPECT_EQ(copier(s, P("sons/deja.mp3")), FAUX);
  EXPECT_EQ(copier((cours / "a" / "sons" / "gros.mp3").string(), P("gros.mp3")), VRAI);
  EXPECT_EQ(copier((cours / "a" / "notes.txt").string(), P("n.mp3")), echec("fichier non autorisé : notes.txt"));
  EXPECT_EQ(copier((cours / "a" / "x.jqz").string(), P("x.mp3")), echec("fichier non autorisé : x.jqz"));
  EXPECT_EQ(copier((dehors / "secret.mp3").string(), P("secret.mp3")), echec("fichier non autorisé : secret.mp3"));
  EXPECT_EQ(copier((cours / "a" / "sons" / "lien.mp3").string(), P("lien.mp3")), echec("fichier non autorisé : lien.mp3"));
  EXPECT_EQ(copier(s, P("vers-dehors/s.mp3")), echec("écriture non autorisée : s.mp3"));
  EXPECT_EQ(copier(s, P(".cache/s.mp3")), echec("écriture non autorisée : s.mp3"));
  EXPECT_EQ(copier(s, P("s.htm")), echec("écriture non autorisée : s.htm"));
  EXPECT_EQ(copier(s, (dehors / "s.mp3").string()), echec("écriture non autorisée : s.mp3"));
  EXPECT_EQ(lire(unite / "pages" / "sons" / "profond" / "s.mp3"), "son");
  EXPECT_EQ(lire(unite / "pages" / "sons" / "deja.mp3"), "ancien");
  EXPECT_EQ(lire(unite / "pages" / "gros.mp3"), lire(cours / "a" / "sons" / "gros.mp3"));
  EXPECT_EQ(contenu(dehors), (std::vector<std::string>{"secret.mp3"}));
}

TEST_F(Kozt, PaquetEcritEnFlux) {
  en_jeu({(cours / "a" / "x.jqz").string()});
  const std::string zip = (unite / "u.zip").string();
  const json entrees = json::array({
      {{"nom", "imsmanifest.xml"}, {"texte", "<manifest/>"}},
      {{"nom", "a.htm"}, {"texte", "<p>été</p>"}},
      {{"nom", "sons/s.mp3"}, {"source", (cours / "a" / "sons" / "profond" / "s.mp3").string()}},
      {{"nom", "secret.mp3"}, {"source", (dehors / "secret.mp3").string()}},
      // a medium named into a hidden folder is left out
      {{"nom", ".cache/s.mp3"}, {"source", (cours / "a" / "sons" / "profond" / "s.mp3").string()}},
  });
  // a path the user never chose in the save dialog is refused
  EXPECT_EQ(appeler("kozt_ecrire_paquet", {{"chemin", zip}, {"entrees", entrees}}),
            echec("écriture non autorisée : u.zip"));
  EXPECT_FALSE(fs::exists(zip));
  autoriser_chemin(a.etat, zip);
  const auto r = appeler("kozt_ecrire_paquet", {{"chemin", zip}, {"entrees", entrees}});
  ASSERT_TRUE(r.succes) << r.texte;
  EXPECT_EQ(json::parse(r.texte),
            (json{{"chemin", zip},
                  {"echecs",
                   {(dehors / "secret.mp3").string(),
                    (cours / "a" / "sons" / "profond" / "s.mp3").string()}}}));
  // the same bytes as the archive written in memory from the same entries
  const std::string page = "<p>été</p>";
  const std::string manifeste = "<manifest/>";
  const std::string son = "son";
  const auto s = [](const std::string& t) {
    return std::span(reinterpret_cast<const unsigned char*>(t.data()), t.size());
  };
  const std::vector<EntreeZip> attendu{{"imsmanifest.xml", s(manifeste)}, {"a.htm", s(page)},
                                       {"sons/s.mp3", s(son)}};
  const auto octets = fabriquer_zip(attendu);
  ASSERT_TRUE(octets);
  EXPECT_EQ(lire(zip), std::string(octets->begin(), octets->end()));
  // a name that would climb out of the archive's folder stops before writing
  for (const std::string nom :
       {"../a.htm", "/a.htm", "a/./b.htm", "a\\b.htm", "c:a.htm", "", ".git/a.htm", "p/.a.htm"}) {
    EXPECT_EQ(appeler("kozt_ecrire_paquet",
                      {{"chemin", zip}, {"entrees", json::array({{{"nom", nom}, {"texte", "x"}}})}}),
              echec("nom refusé dans le package SCORM : " + nom))
        << nom;
  }
  EXPECT_EQ(lire(zip), std::string(octets->begin(), octets->end()));
}

TEST_F(Kozt, PaquetEtLienPoseEntreTemps) {
  // The package's chosen path while a racer keeps putting there, in turn,
  // nothing, a link to a file outside and a regular file, the package's
  // media (20 a call) opened between the check and the write: each call
  // writes the archive at the chosen entry or is refused; the file outside
  // never changes.
  en_jeu({(cours / "a" / "x.jqz").string()});
  const fs::path victime = dehors / "victime.txt";
  ecrire(victime, "intacte");
  const fs::path zip = unite / "u.zip";
  autoriser_chemin(a.etat, zip.string());
  json entrees = json::array({{{"nom", "imsmanifest.xml"}, {"texte", "<manifest/>"}}});
  for (int i = 0; i < 20; ++i) {
    const fs::path son = cours / "a" / "sons" / ("s" + std::to_string(i) + ".mp3");
    ecrire(son, "son " + std::to_string(i));
    entrees.push_back({{"nom", "sons/s" + std::to_string(i) + ".mp3"}, {"source", son.string()}});
  }
  const json args = {{"chemin", zip.string()}, {"entrees", entrees}};
  test::SansSynchronisation rapide;
  test::Course course(zip,
                      {test::rien(), test::lien_vers(victime), test::fichier_ordinaire("leurre")});
  int ecrits = 0;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0; i < 1500 && std::chrono::steady_clock::now() < fin; ++i) {
    const auto r = appeler("kozt_ecrire_paquet", args);
    if (r.succes) {
      ++ecrits;
    } else {
      // a link at the name when it was checked, or when it was to be
      // replaced; or the name gone between the look and the rename
      ASSERT_TRUE(r.texte == "écriture non autorisée : u.zip" ||
                  r.texte == "ce n'est pas un fichier ordinaire" ||
                  r.texte == std::strerror(ENOENT))
          << r;
    }
    // (compared whole: an archive in its place would be printed byte by byte)
    ASSERT_TRUE(lire(victime) == "intacte") << "appel " << i;
  }
  course.arreter();
  EXPECT_GT(ecrits, 0);
  EXPECT_GT(course.tours(), 0);
  EXPECT_EQ(lire(victime), "intacte");
  EXPECT_EQ(contenu(dehors), (std::vector<std::string>{"secret.mp3", "victime.txt"}));
}

TEST(KoztNoms, DossierPropose) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"/t/A B (pages)", "A B (pages)"},
      {"/t/A B (pages)/", "A B (pages)"},
      {"Unité 3", "Unité 3"},
      {"", "unite"},
      {"/", "unite"},
      {"/t/.", "unite"},
      {"/t/..", "unite"},
      {"..", "unite"},
      {std::string("/t/a\0b", 6), "a_b"},
      {"/t/a\tb\x7f", "a_b_"},
  };
  for (const auto& [suggestion, nom] : cas)
    EXPECT_EQ(kozt::nom_dossier_propose(suggestion), nom) << suggestion;
}

}  // namespace
