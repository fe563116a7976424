// Media copying: records, identical targets, failures, names and sources
// that are no media, links out of the exercise's or the page's folder, the
// QMap picture, and every writer of one file under one lock.
#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/etat.hpp"
#include "exercices/medias.hpp"
#include "socle/base64.hpp"
#include "socle/fichiers.hpp"
#include "socle/texte_utf8.hpp"

namespace {

class Medias : public ::testing::Test {
 protected:
  DossierTest d;
  Etat etat;
  fs::path exo, choix;
  std::vector<std::string> echecs;
  std::string langue = "fr";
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
    copier_media(m, exo, echecs, etat, racine, langue);
  }
  void relatifs(const std::vector<std::string>& cites, const fs::path& page,
                const std::set<std::string>& dites = {}) {
    copier_relatifs(cites, exo, page, dites, echecs, langue);
  }
};

TEST(ExtensionsMedias, CellesQueLesPagesCitent) {
  // The native side copies beside a page exactly the media the page side
  // cites (moteur/chemins.mjs), in any letter case; a picture chosen in the
  // editor may also be a bitmap.
  const std::string source = lire(fichier_source("moteur/chemins.mjs"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(source, m, std::regex("EXTENSIONS_MEDIAS = '([a-z0-9|]+)'")));
  std::vector<std::string> citees;
  std::stringstream liste(m[1].str());
  for (std::string e; std::getline(liste, e, '|');) citees.push_back(e);
  ASSERT_EQ(citees.size(), 12u);
  for (const auto& e : citees) {
    EXPECT_TRUE(extension_citee("a/x." + e)) << e;
    EXPECT_TRUE(extension_media("x." + utf8::majuscules(e))) << e;
  }
  EXPECT_TRUE(extension_media("x.bmp"));
  EXPECT_FALSE(extension_citee("x.bmp"));
  for (const std::string autre : {"x.txt", "x.jqz", "x.png.txt", ".png", "png", "x.desktop"})
    EXPECT_FALSE(extension_media(autre)) << autre;
}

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

TEST_F(Medias, LignesDansLaLangueDeLInterface) {
  // The same lines, the name first, the rest in the interface language.
  fs::remove(choix / "x.mp3");
  const std::vector<std::tuple<std::string, Media, std::string>> cas = {
      {"en", {"/s", "../x.mp3", std::nullopt}, "../x.mp3 : file name refused"},
      {"nl",
       {(d / "ailleurs.mp3").string(), "y.mp3", std::nullopt},
       "y.mp3 : bestand niet gekozen in Quillamberton (kies het opnieuw)"},
      {"es",
       {(choix / "x.mp3").string(), "x.mp3", std::nullopt},
       "x.mp3 : archivo no encontrado (" + (choix / "x.mp3").string() + ")"},
      {"fr",
       {(choix / "x.mp3").string(), "x.mp3", std::nullopt},
       "x.mp3 : fichier introuvable (" + (choix / "x.mp3").string() + ")"},
  };
  for (const auto& [code, m, texte] : cas) {
    echecs.clear();
    langue = code;
    copier(m);
    EXPECT_EQ(echecs, std::vector<std::string>{texte}) << code;
  }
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
  EXPECT_FALSE(temporaire_restant(exo / "images"));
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
  relatifs({"media/a.png", "sons\\c.mp3", "../secret.txt", "/x.png", "lien/b.png", "raccourci.txt",
            "absent.png", "sons\\..\\..\\secret.txt", "../absent.png", ".cache/absent.png",
            "absent.txt"},
           page);
  // A cited medium gone from the exercise's folder is said; what would be
  // refused anyway (outside the folder, hidden, no medium) is not looked for.
  EXPECT_EQ(echecs, std::vector<std::string>{"absent.png : fichier introuvable (" +
                                             (exo / "absent.png").string() + ")"});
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
  autoriser_chemin(etat, (choix / "b.png").string());
  const fs::path par_detour = vrai / ".." / "page";
  std::atomic<int> rates{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < 3; ++i) {
    fils.emplace_back([&] {
      for (int k = 0; k < 40; ++k)
        if (!ecrire_atomique((d.racine() / "lien" / "carte.png").string(),
                             std::span(reinterpret_cast<const unsigned char*>(a.data()), a.size())))
          ++rates;
    });
    fils.emplace_back([&] {
      for (int k = 0; k < 40; ++k) {
        std::vector<std::string> lignes;
        copier_media({(choix / "b.png").string(), "carte.png", std::string("")},
                     d.racine() / "lien", lignes, etat, std::nullopt, "fr");
        rates += static_cast<int>(lignes.size());
      }
    });
    fils.emplace_back([&] {
      const Media image{b64(c), "carte.png", std::nullopt};
      for (int k = 0; k < 40; ++k) ecrire_image_jmm(image, par_detour);
    });
  }
  for (auto& t : fils) t.join();
  EXPECT_EQ(rates, 0);
  const std::string fin = lire(vrai / "carte.png");
  EXPECT_TRUE(fin == a || fin == b || fin == c) << fin.size();
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(vrai)) noms.push_back(e.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"carte.png"});
}

TEST_F(Medias, NomsQuiNeSontPasDesMedias) {
  // A page names the files it writes: only a sound's, picture's or video's
  // name is taken, and what already stands there is replaced only when it
  // is a regular file (a link, a pipe stay, and what they lead to too).
  ecrire(exo / "autre.jqz", "jamais choisi");
  ecrire(exo / ".bashrc", "profil");
  ecrire(d / "secret", "secret");
  fs::create_symlink(d / "secret", exo / "lien.png");
  ASSERT_EQ(mkfifo((exo / "tube.png").c_str(), 0600), 0);
  const std::string nul("\0", 1);
  const std::string source = (choix / "chat.png").string();
  struct Cas {
    std::string nom;
    std::string ligne;
  };
  const std::vector<Cas> cas = {
      {"autre.jqz", "autre.jqz : nom de fichier refusé"},
      {".bashrc", ".bashrc : nom de fichier refusé"},
      {"lanceur.desktop", "lanceur.desktop : nom de fichier refusé"},
      {"autre.jqz" + nul + ".png", "autre.jqz" + nul + ".png : nom de fichier refusé"},
      {".png", ".png : nom de fichier refusé"},
      {"lien.png", "lien.png : ce n'est pas un fichier ordinaire"},
      {"tube.png", "tube.png : ce n'est pas un fichier ordinaire"},
      {"Photo.PNG", ""},
  };
  for (const auto& c : cas) {
    echecs.clear();
    copier({source, c.nom, std::string("")});
    if (c.ligne.empty())
      EXPECT_TRUE(echecs.empty()) << c.nom;
    else
      EXPECT_EQ(echecs, std::vector<std::string>{c.ligne}) << c.nom;
  }
  // The QMap picture under those names: nothing written either.
  const std::string b64 = base64_encoder(std::vector<unsigned char>{'P', 'N', 'G'});
  for (const std::string& nom :
       std::vector<std::string>{"lien.png", "tube.png", "autre.jqz", "autre.jqz" + nul + ".png"})
    ecrire_image_jmm({b64, nom, std::nullopt}, exo);
  EXPECT_EQ(lire(exo / "autre.jqz"), "jamais choisi");
  EXPECT_EQ(lire(exo / ".bashrc"), "profil");
  EXPECT_EQ(lire(d / "secret"), "secret");
  EXPECT_TRUE(fs::is_symlink(exo / "lien.png"));
  EXPECT_TRUE(fs::is_fifo(exo / "tube.png"));
  EXPECT_EQ(lire(exo / "Photo.PNG"), "image");
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(exo)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{".bashrc", "Photo.PNG", "autre.jqz", "lien.png",
                                            "tube.png"}));
}

TEST_F(Medias, SousDossierLieHorsDeLaDestination) {
  // "sounds" linked elsewhere: refused, nothing lands there; a link that
  // stays inside the destination is followed.
  ecrire(exo / "s.mp3", "son");
  fs::create_directories(d / "dehors");
  fs::create_directory_symlink(d / "dehors", exo / "sounds");
  fs::create_directories(exo / "audio");
  fs::create_directory_symlink(exo / "audio", exo / "images");
  copier({(exo / "s.mp3").string(), "s.mp3", std::nullopt}, exo);
  EXPECT_EQ(echecs, std::vector<std::string>{
                        "s.mp3 : le dossier « sounds » mène hors du dossier de destination"});
  echecs.clear();
  copier({(choix / "chat.png").string(), "chat.png", std::string("images")});
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(lire(exo / "audio" / "chat.png"), "image");
  // The same for the folders of cited files beside a page.
  const fs::path page = fs::canonical(d.racine()) / "page";
  fs::create_directories(page);
  fs::create_directory_symlink(d / "dehors", page / "media");
  ecrire(exo / "media" / "a.png", "a");
  echecs.clear();
  relatifs({"media/a.png"}, page);
  EXPECT_TRUE(fs::is_empty(d / "dehors"));
  EXPECT_EQ(echecs, std::vector<std::string>{
                        "a.png : le dossier « media » mène hors du dossier de destination"});
}

TEST_F(Medias, SourcesEtCitationsQuiNeSontPasDesMedias) {
  // Taken from the exercise's folder without having been chosen: only a
  // medium, under its name and its real one, never a hidden file.
  ecrire(exo / "autre.jqz", "exercice");
  ecrire(exo / ".ssh" / "id.png", "clé");
  ecrire(exo / "images" / "a.png", "a");
  fs::create_symlink(exo / "autre.jqz", exo / "lien.png");
  for (const std::string source : {"autre.jqz", "lien.png"}) {
    echecs.clear();
    copier({(exo / source).string(), "copie.png", std::string("")}, exo);
    EXPECT_EQ(echecs,
              std::vector<std::string>{
                  "copie.png : fichier non choisi dans Quillamberton (choisissez-le de "
                  "nouveau)"})
        << source;
  }
  const fs::path page = fs::canonical(d.racine()) / "page";
  fs::create_directories(page);
  relatifs(
      {"lien.png", ".ssh/id.png", ".ssh\\id.png", "autre.jqz", "images/.././a.png", "images/a.png"},
      page);
  std::vector<std::string> present;
  for (const auto& e : fs::recursive_directory_iterator(page))
    present.push_back(fs::relative(e.path(), page).string());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, (std::vector<std::string>{"images", "images/a.png"}));
}

TEST_F(Medias, SourcesCacheesOuDUnAutreGenre) {
  // From the exercise's tree, a source with a component beginning with "."
  // below the exercise's folder (as written, or in its real place) is never
  // taken; and a copy keeps its source's kind: a picture's name never
  // brings in a sound, whether the source was chosen or not.
  ecrire(exo / ".cache" / "vignette.png", "cache");
  ecrire(exo / "images" / ".cachee.png", "cachée");
  ecrire(exo / "images" / "b.png", "b");
  ecrire(exo / "sons" / "a.mp3", "son");
  fs::create_symlink(exo / ".cache" / "vignette.png", exo / "vue.png");
  fs::create_directory_symlink(exo / "images", exo / ".raccourci");
  const std::string refus = " : fichier non choisi dans Quillamberton (choisissez-le de nouveau)";
  struct Cas {
    fs::path source;
    std::string nom;
    bool pris;
  };
  const std::vector<Cas> cas = {
      {exo / ".cache" / "vignette.png", "vignette.png", false},
      {exo / "images" / ".cachee.png", "c1.png", false},
      {exo / "vue.png", "c2.png", false},
      {exo / ".raccourci" / "b.png", "c3.png", false},
      {exo / "sons" / "a.mp3", "c4.png", false},
      {exo / "images" / "b.png", "c5.mp4", false},
      {choix / "x.mp3", "c6.png", false},
      {choix / "chat.png", "c7.ogg", false},
      {exo / "images" / "b.png", "c8.JPG", true},
      {exo / "sons" / "a.mp3", "c9.ogg", true},
      {choix / "chat.png", "c10.webp", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.source.string() + " → " + c.nom);
    echecs.clear();
    copier({c.source.string(), c.nom, std::string("")}, exo);
    if (c.pris) {
      EXPECT_TRUE(echecs.empty());
      EXPECT_TRUE(fs::is_regular_file(exo / c.nom));
    } else {
      EXPECT_EQ(echecs, std::vector<std::string>{c.nom + refus});
      EXPECT_FALSE(fs::exists(exo / c.nom));
    }
  }
}

TEST_F(Medias, NomAvecUnCaractereDeControle) {
  // A control character in a medium's name (Word's line break U+000B,
  // U+0001, DEL, U+0085) is refused: no file name a page cites, nor a
  // package's manifest, may carry one.
  for (const std::string n : {"a\vb.png", "\x01.png", "a\x7F.png", "a\xC2\x85.png", "a\tb.png"}) {
    const std::string nom = nlohmann::json(n).dump();
    echecs.clear();
    copier({(choix / "chat.png").string(), n, std::string("")});
    EXPECT_EQ(echecs, std::vector<std::string>{n + " : nom de fichier refusé"}) << nom;
    EXPECT_FALSE(place_media({(choix / "chat.png").string(), n, std::string("")})) << nom;
  }
  EXPECT_TRUE(fs::is_empty(exo));
}

}  // namespace
