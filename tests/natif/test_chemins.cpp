// Path, name and address helpers: tables of cases.
#include "aides_test.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"

namespace {

// Base and target are compared component by component: each base component left after the shared
// start gives one "..", then the rest of the target follows. From /Cours/Anglais to
// /Cours/Pages/p1.htm, only Anglais is left, hence ../Pages/p1.htm. An empty base, a target equal
// to the base or a mix of absolute and relative gives no path.
TEST(Chemins, CheminRelatif) {
  struct Cas {
    const char* base;
    const char* cible;
    std::optional<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"/Cours/Anglais", "/Cours/Pages/p1.htm", "../Pages/p1.htm"},
      {"/Cours", "/Cours/sub/P.htm", "sub/P.htm"},
      {"/Cours/", "/Cours//sub/./P.htm", "sub/P.htm"},
      {"/a/../b", "/x.htm", "../../../x.htm"},               // ".." is a component like any other
      {"/Cours", "/cours/sub/P.htm", "../cours/sub/P.htm"},  // letter case counts here
      {"/Cours", "/Cours", std::nullopt},
      {"/Cours", "Cours/p.htm", std::nullopt},  // one absolute, one relative
      {"", "/p.htm", std::nullopt},
      {"cours", "cours/p.htm", "p.htm"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(chemin_relatif(c.base, c.cible), c.attendu) << c.base << " -> " << c.cible;
}

// Both slashes separate components. Empty components inside or at the end pass, a leading
// separator does not, and a component is refused only when it is exactly "." or "..", so "c..d"
// passes.
TEST(Chemins, CheminRelatifSur) {
  for (const char* oui : {"images/chat.png", "images\\chat.png", "a//b", "a/", "x.png", "a b/c..d"})
    EXPECT_TRUE(chemin_relatif_sur(oui)) << oui;
  for (const char* non : {"", "../x.png", "./x.png", "a/./b", "a/../b", "a\\..\\b", "C:x.png",
                          "/x.png", "\\x.png", "..", "."})
    EXPECT_FALSE(chemin_relatif_sur(non)) << non;
}

TEST(Chemins, NomSur) {
  // A run of other characters gives a single underscore, while an underscore already in the name
  // is kept: in "a _b" the space adds one beside it. The \xFF literal is split because the b after
  // it is a hex digit and would join the escape.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Élève n°1.mp3", "Eleve_n_1.mp3"},
      {"a _b", "a__b"},
      {"  ", "_"},
      {"", "fichier"},
      {"ŁÓDŹ", "_ODZ"},
      {"Ÿvette Řeka", "Yvette_Reka"},
      {"çà ñ ů ž", "ca_n_u_z"},
      {"İstanbul", "_stanbul"},  // lower-cases to two characters: other
      {"œuvre-ß.mp3", "_uvre-_.mp3"},
      {"日本語.png", "_.png"},
      {"-x-.", "-x-."},  // nothing trimmed
      {"ABC", "ABC"},
      {"a\xFF"
       "b",
       "a_b"},  // invalid byte: one other character
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(nom_sur(texte), attendu) << texte;
}

// An absent folder and an empty one are equivalent; otherwise the folder must match images, sounds
// or videos exactly, case included.
TEST(Chemins, NomSimpleSur) {
  struct Cas {
    std::string nom;
    std::optional<std::string> dossier;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"x.png", std::nullopt, true},    {"x.png", "", true},
      {"x.mp3", "sounds", true},        {"x.png", "images", true},
      {"x.mp4", "videos", true},        {"..", std::nullopt, false},
      {".", std::nullopt, false},       {"", std::nullopt, false},
      {"a/b.png", std::nullopt, false}, {"C:x.png", std::nullopt, false},
      {"x.png\\", std::nullopt, false}, {"..\\x.mp3", std::nullopt, false},
      {"x.png/", std::nullopt, false},  {"x.png", "Sounds", false},
      {"x.png", "docs", false},         {"x.png", "images/x", false},
      {"x.png", "..", false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(nom_simple_sur(Media{"/s", c.nom, c.dossier}), c.attendu)
        << c.nom << " / " << c.dossier.value_or("(absent)");
}

TEST(Chemins, EstImageEtExtension) {
  for (const char* oui :
       {"photo.PNG", "logo.Svg", "/a/b.jpeg", "x.webp", "x.GIF", "x.bmp", "a.b.jpg", "/d/x.png/"})
    EXPECT_TRUE(est_image(oui)) << oui;
  for (const char* non :
       {".png", "photo.png.", "photo.tiff", "archive.png.zip", "png", "/a/..", "", "x.pn"})
    EXPECT_FALSE(est_image(non)) << non;
  // A final dot gives an empty extension, whereas a name whose only dot comes first has none.
  EXPECT_EQ(extension_fichier("a/.b.c"), "c");
  EXPECT_EQ(extension_fichier("photo."), "");
  EXPECT_EQ(extension_fichier(".bashrc"), std::nullopt);
  EXPECT_EQ(minuscules("ÉTÉ İ"), "été i\u0307");
}

TEST(Chemins, UrlFichier) {
  DossierTest d;
  ecrire(d / "Mon exercice.htm", "x");
  // The link points back to its own folder, so the same file has a second path; the address must
  // show the resolved one.
  fs::create_directory_symlink(d.racine(), d / "lien");
  const std::string canon = fs::canonical(d.racine()).string();
  EXPECT_EQ(url_fichier((d / "lien" / "Mon exercice.htm").string()),
            "file://" + canon + "/Mon%20exercice.htm");
  EXPECT_EQ(url_fichier("/x/é #1.htm"), "file:///x/%C3%A9%20%231.htm");
  // The percent sign is itself encoded, so an existing "%" cannot be mistaken for an escape.
  EXPECT_EQ(url_fichier("/x/a%b~c:d\\e"), "file:///x/a%25b~c:d%5Ce");
  EXPECT_EQ(url_fichier("//x//y.htm"), "file:///x//y.htm");
}

TEST(Chemins, UrlDonneesImage) {
  DossierTest d;
  struct Cas {
    const char* nom;
    const char* type;
  };
  for (const Cas& c : std::vector<Cas>{{"photo.JPG", "image/jpeg"},
                                       {"a.jpeg", "image/jpeg"},
                                       {"a.webp", "image/webp"},
                                       {"a.gif", "image/gif"},
                                       {"a.bmp", "image/bmp"},
                                       {"a.svg", "image/svg+xml"},
                                       {"picture.tiff", "image/png"},
                                       {"sans", "image/png"}}) {
    // The same three bytes go into each file, so only the extension can decide the type.
    ecrire(d / c.nom, "abc");
    auto r = url_donnees_image((d / c.nom).string());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, std::string("data:") + c.type + ";base64,YWJj") << c.nom;
  }
  EXPECT_EQ(url_donnees_image((d / "absente.png").string()).erreur(),
            "absente.png : No such file or directory");
}

TEST(Base64, AllerRetourEtRigueur) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}};
  for (const auto& [brut, code] : cas) {
    EXPECT_EQ(base64_encoder(std::vector<unsigned char>(brut.begin(), brut.end())), code);
    auto r = base64_decoder(code);
    ASSERT_TRUE(r.has_value()) << code;
    EXPECT_EQ(std::string(r->begin(), r->end()), brut);
  }
  // Decoding is strict: "Zh==" is refused because h leaves a non-zero bit after the single byte,
  // where "Zg==" leaves none.
  for (const char* mauvais :
       {"Zg", "Zg=", "Zh==", "Zm9v\n", " Zm9v", "Zm=v", "Zm9v====", "Z!==", "-_8="})
    EXPECT_FALSE(base64_decoder(mauvais).has_value()) << mauvais;
  // A long input comes back unchanged.
  std::vector<unsigned char> grand(10 * 1024 * 1024 + 7);
  // 31 is odd, so each run of 256 bytes holds every byte value.
  for (std::size_t i = 0; i < grand.size(); ++i) grand[i] = static_cast<unsigned char>(i * 31);
  auto code = base64_encoder(grand);
  // Integer division rounds up to whole groups of three: 10485767 bytes make 3495256 groups, hence
  // 13981024 characters, padding included.
  EXPECT_EQ(code.size(), (grand.size() + 2) / 3 * 4);
  EXPECT_EQ(base64_decoder(code), grand);
}

}  // namespace
