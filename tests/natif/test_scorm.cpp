// SCORM packages of one exercise: the manifest identifier, escaping and
// texts, the bridge's place in the page, and the export command (page name,
// version, media, cited files, picture, entry order, dialog, write, box).
#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "export/scorm.hpp"
#include "export/zip.hpp"
#include "plateforme_factice.hpp"
#include "socle/base64.hpp"

namespace {

// The entries of a stored archive, walked through its local records.
std::vector<std::pair<std::string, std::string>> entrees_zip(const std::string& z) {
  auto mot = [&z](std::size_t i, int n) {
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(z.at(i + k));
    return v;
  };
  std::vector<std::pair<std::string, std::string>> r;
  std::size_t i = 0;
  while (i + 30 <= z.size() && mot(i, 4) == 0x04034B50) {
    const std::size_t taille = mot(i + 18, 4), nom = mot(i + 26, 2), extra = mot(i + 28, 2);
    r.emplace_back(z.substr(i + 30, nom), z.substr(i + 30 + nom + extra, taille));
    i += 30 + nom + extra + taille;
  }
  return r;
}

// The stored archive of these entries, built in memory.
std::string archive_de(const std::vector<std::pair<std::string, std::string>>& e) {
  std::vector<EntreeZip> entrees;
  for (const auto& [nom, donnees] : e)
    entrees.push_back(
        {nom, {reinterpret_cast<const unsigned char*>(donnees.data()), donnees.size()}});
  const auto z = fabriquer_zip(entrees);
  return z ? std::string(z->begin(), z->end()) : z.erreur();
}

std::vector<std::string> noms_de(const std::vector<std::pair<std::string, std::string>>& e) {
  std::vector<std::string> n;
  for (const auto& [nom, _] : e) n.push_back(nom);
  return n;
}

TEST(Scorm, IdentifiantEtEchappement) {
  const std::vector<std::tuple<std::string, std::string, std::string>> ids = {
      {"Verbes", "verbes.htm", "QUILLAMBERTON-97402D08"},
      {"", "exercice.htm", "QUILLAMBERTON-D330C711"},
      {"Les verbes : présent?", "Les verbes _ présent_.htm", "QUILLAMBERTON-FBFAF2FC"},
      {"Titre 40", "p.htm", "QUILLAMBERTON-00E8C7FB"},  // leading zeros kept
  };
  for (const auto& [titre, page, attendu] : ids)
    EXPECT_EQ(identifiant_manifeste(titre, page), attendu) << titre;

  EXPECT_EQ(echapper_xml("Tom & \"Jerry\" <'x'>"),
            "Tom &amp; &quot;Jerry&quot; &lt;&apos;x&apos;&gt;");
  EXPECT_EQ(echapper_xml("&amp;"), "&amp;amp;");
  EXPECT_EQ(echapper_xml("é"), "é");
  // What XML cannot hold is left out (Word's line break U+000B, U+0001,
  // U+FFFE); tab, line feed and carriage return stay.
  EXPECT_EQ(echapper_xml("a\vb\x01"
                         "c\x1F\xEF\xBF\xBE\t\n\r&"),
            "abc\t\n\r&amp;");
}

TEST(Scorm, ManifestesSansCaractereInterditEnXml) {
  // A title and a medium's name holding characters XML forbids: both
  // manifests leave them out (the identifier stays that of the raw title).
  const std::string titre = "Ligne\vsuivante\x01";
  for (const std::string& m : {manifeste_scorm12(titre, "p.htm", {"images/a\x01.png"}),
                               manifeste_scorm2004(titre, "p.htm", {"images/a\x01.png"})}) {
    EXPECT_NE(m.find("<title>Lignesuivante</title>"), std::string::npos) << m;
    EXPECT_NE(m.find("<file href=\"images/a.png\"/>"), std::string::npos) << m;
    EXPECT_NE(m.find(identifiant_manifeste(titre, "p.htm")), std::string::npos);
    for (char c : m) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << m;
  }
}

TEST(Scorm, PontAvantLaDerniereFinDeCorps) {
  const std::string s = "<script>" + std::string(PONT_SCORM_2004) + "</script>";
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"<html><body>x</body></html>", "<html><body>x" + s + "</body></html>"},
      {"<BODY>x</BODY>", "<BODY>x" + s + "</BODY>"},
      {"a</body>b</Body>c", "a</body>b" + s + "</Body>c"},
      {"sans fin de corps", "sans fin de corps" + s},
      {"", s},
      // a capital dotted I lower-cases to two characters: the place does not move
      {"İİ</body>", "İİ" + s + "</body>"},
      {"</body", "</body" + s},
  };
  for (const auto& [page, attendu] : cas) EXPECT_EQ(injecter_pont_2004(page), attendu) << page;
  EXPECT_NE(PONT_SCORM_2004.find("API_1484_11"), std::string_view::npos);
}

TEST(Scorm, Manifestes) {
  const std::string m12 =
      manifeste_scorm12("Tom & \"Jerry\"", "t&j.htm", {"sounds/a.mp3", "sounds/a.mp3", "x'y.png"});
  EXPECT_EQ(m12,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<manifest identifier=\"" +
                identifiant_manifeste("Tom & \"Jerry\"", "t&j.htm") +
                "\" version=\"1.0\"\n"
                "  xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
                "  xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
                "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                "  xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 "
                "imscp_rootv1p1p2.xsd "
                "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">\n"
                "  <metadata>\n"
                "    <schema>ADL SCORM</schema>\n"
                "    <schemaversion>1.2</schemaversion>\n"
                "  </metadata>\n"
                "  <organizations default=\"ORG-1\">\n"
                "    <organization identifier=\"ORG-1\">\n"
                "      <title>Tom &amp; &quot;Jerry&quot;</title>\n"
                "      <item identifier=\"ITEM-1\" identifierref=\"RES-1\" isvisible=\"true\">\n"
                "        <title>Tom &amp; &quot;Jerry&quot;</title>\n"
                "        <adlcp:masteryscore>80</adlcp:masteryscore>\n"
                "      </item>\n"
                "    </organization>\n"
                "  </organizations>\n"
                "  <resources>\n"
                "    <resource identifier=\"RES-1\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
                "href=\"t&amp;j.htm\">\n"
                "      <file href=\"t&amp;j.htm\"/>\n"
                "      <file href=\"sounds/a.mp3\"/>\n"
                "      <file href=\"sounds/a.mp3\"/>\n"
                "      <file href=\"x&apos;y.png\"/>\n"
                "    </resource>\n"
                "  </resources>\n"
                "</manifest>\n");

  // 2004: its own namespaces, schema version and attribute spelling, no mastery score:
  // the item passes from the same score, declared as its primary objective's measure.
  const std::string m04 = manifeste_scorm2004("", "p.htm", {});
  const std::string id04 = identifiant_manifeste("", "p.htm");
  for (const std::string& attendu : std::vector<std::string>{
           "xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"",
           "xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"\n"
           "  xmlns:imsss=\"http://www.imsglobal.org/xsd/imsss\"\n",
           "imscp_v1p1.xsd http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd "
           "http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd\">",
           "<schemaversion>2004 4th Edition</schemaversion>",
           "        <title>Exercice</title>\n"
           "        <imsss:sequencing>\n"
           "          <imsss:objectives>\n"
           "            <imsss:primaryObjective objectiveID=\"PRIMARYOBJ\" "
           "satisfiedByMeasure=\"true\">\n"
           "              <imsss:minNormalizedMeasure>0.8</imsss:minNormalizedMeasure>\n"
           "            </imsss:primaryObjective>\n"
           "          </imsss:objectives>\n"
           "        </imsss:sequencing>\n"
           "      </item>\n",
           "adlcp:scormType=\"sco\" href=\"p.htm\">", "<title>Exercice</title>", id04}) {
    EXPECT_NE(m04.find(attendu), std::string::npos) << attendu;
  }
  EXPECT_EQ(m12.find("imsss"), std::string::npos);
  EXPECT_EQ(m04.find("masteryscore"), std::string::npos);
  EXPECT_EQ(m04.find("scormtype"), std::string::npos);
}

const std::string ENTETE =
    "L'archive SCORM est créée, mais certains sons ou images n'ont pas pu y être ajoutés :";
const std::string NON_CHOISI =
    " : fichier non choisi dans Quillamberton (choisissez-le de nouveau)";
const std::string PAGE = "<html><body>exercice</body></html>";

class ExporterScorm : public test::TestExercice {
 protected:
  // One export answered with `cible` in the save dialog (none: cancelled).
  test::Sortie exporter(std::optional<std::string> cible, const std::vector<Media>& medias = {},
                        std::optional<std::string> ex = std::nullopt,
                        std::optional<Media> image = std::nullopt,
                        std::optional<std::vector<std::string>> relatifs = std::nullopt,
                        std::optional<std::string> version = std::nullopt,
                        std::string defaut = "verbes.zip") {
    a.plateforme.reponses_fichiers.push_back(cible);
    json args = arguments_page(PAGE, defaut, medias, ex, image, relatifs);
    args["titre"] = "Verbes";
    if (version) args["version"] = *version;
    return appeler("exporter_scorm", args);
  }
  std::vector<std::pair<std::string, std::string>> paquet(const std::string& nom = "p.zip") {
    return entrees_zip(lire(sortie / nom));
  }
  std::string choisi(const std::string& nom, const std::string& contenu) {
    ecrire(choix / nom, contenu);
    autoriser_chemin(a.etat, (choix / nom).string());
    return (choix / nom).string();
  }
};

TEST_F(ExporterScorm, AnnulationDialogueEtEcriture) {
  // cancelled with failures collected: null, nothing written, no box
  test::Sortie r = exporter(std::nullopt, {{"/nulle/part/x.mp3", "x.mp3", std::nullopt}});
  EXPECT_TRUE(r.succes);
  EXPECT_EQ(r.texte, "null");
  EXPECT_TRUE(fs::is_empty(sortie));
  EXPECT_TRUE(a.plateforme.boites.empty());
  test::verifier_dialogue_enregistrement(a.plateforme, "Package SCORM (*.zip)", "zip", "verbes.zip",
                                         exo.string());

  // written: the path answered, neither allowed nor opened, no box
  const std::string p = (sortie / "p.zip").string();
  r = exporter(p);
  EXPECT_EQ(r.texte, json(p).dump());
  EXPECT_EQ(noms_de(paquet()), (std::vector<std::string>{"imsmanifest.xml", "verbes.htm"}));
  EXPECT_EQ(paquet()[1].second, PAGE);
  EXPECT_FALSE(chemin_autorise(a.etat, p));
  EXPECT_TRUE(a.plateforme.adresses.empty());
  EXPECT_TRUE(a.plateforme.boites.empty());

  // an exercise path never chosen: no start folder
  a.plateforme.dialogues.clear();
  exporter(std::nullopt, {}, (d.racine() / "inconnu.jqz").string());
  EXPECT_FALSE(a.plateforme.dialogues[0].dossier_depart);

  // a failing write: the writer's text, the old file kept, no box
  ecrire(sortie / "ro.zip", "ancien");
  fs::permissions(sortie / "ro.zip", fs::perms::owner_read);
  r = exporter((sortie / "ro.zip").string(), {{"/nulle/part/x.mp3", "x.mp3", std::nullopt}});
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, std::strerror(EACCES));
  EXPECT_EQ(lire(sortie / "ro.zip"), "ancien");
  EXPECT_TRUE(a.plateforme.boites.empty());
}

TEST_F(ExporterScorm, NomDeLaPage) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"verbes.zip", "verbes.htm"},     {"Les verbes _ présent_.zip", "Les verbes _ présent_.htm"},
      {"exercice.zip", "exercice.htm"}, {"verbes.ZIP", "index.htm"},
      {"verbes", "index.htm"},          {".zip", "index.htm"},
      {"...zip", "index.htm"},          {"../../hors.zip", "index.htm"},
      {"/tmp/hors.zip", "index.htm"},   {"sous\\hors.zip", "index.htm"},
      {"C:hors.zip", "index.htm"},
  };
  for (const auto& [defaut, page] : cas) {
    exporter((sortie / "p.zip").string(), {}, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt, defaut);
    const auto e = paquet();
    ASSERT_EQ(e.size(), 2u) << defaut;
    EXPECT_EQ(e[1].first, page) << defaut;
    EXPECT_NE(e[0].second.find("href=\"" + page + "\""), std::string::npos) << defaut;
    EXPECT_EQ(a.plateforme.dialogues.back().nom_propose, std::optional<std::string>(defaut));
  }
}

TEST_F(ExporterScorm, ChoixDeLaVersion) {
  const std::vector<std::pair<std::optional<std::string>, bool>> cas = {
      {"2004", true}, {"2004 ", false}, {"SCORM 2004", false}, {"2004.4", false},
      {"1.2", false}, {"", false},      {std::nullopt, false},
  };
  for (const auto& [version, v2004] : cas) {
    exporter((sortie / "p.zip").string(), {}, std::nullopt, std::nullopt, std::nullopt, version);
    const auto e = paquet();
    const std::string nom = version.value_or("(aucune)");
    EXPECT_EQ(e[0].second, v2004 ? manifeste_scorm2004("Verbes", "verbes.htm", {})
                                 : manifeste_scorm12("Verbes", "verbes.htm", {}))
        << nom;
    EXPECT_EQ(e[1].second, v2004 ? injecter_pont_2004(PAGE) : PAGE) << nom;
  }
}

TEST_F(ExporterScorm, MediasNomsEtEchecs) {
  const std::string son = choisi("son.mp3", "SON");
  const std::string carte = choisi("carte.png", "PNG");
  const std::string efface = choisi("efface.mp3", "x");
  fs::remove(efface);
  ASSERT_EQ(mkfifo((choix / "tube.mp3").c_str(), 0600), 0);
  autoriser_chemin(a.etat, (choix / "tube.mp3").string());
  ecrire(exo / "medias" / "dedans.ogg", "OGG");  // in the exercise's tree, never chosen
  ecrire(exo / "notes.txt", "privé");            // in the tree, but no medium
  ecrire(d / "secret" / "cle.mp3", "secret");
  fs::create_symlink(fs::canonical(d.racine()) / "secret" / "cle.mp3", exo / "lien.mp3");
  ecrire(d / "ailleurs.mp3", "jamais choisi");
  struct Cas {
    Media media;
    std::string place;  // archive name, or empty when refused
    std::string ligne;  // failure line, or empty
  };
  const std::vector<Cas> cas = {
      {{son, "son.mp3", std::nullopt}, "sounds/son.mp3", ""},
      {{carte, "carte.png", "images"}, "images/carte.png", ""},
      {{carte, "carte.png", ""}, "carte.png", ""},
      {{son, "v.mp3", "videos"}, "videos/v.mp3", ""},
      {{(exo / "medias" / "dedans.ogg").string(), "dedans.ogg", std::nullopt},
       "sounds/dedans.ogg",
       ""},
      {{carte, "carte.png", "docs"}, "", "carte.png : nom de fichier refusé"},
      {{carte, "a/carte.png", ""}, "", "a/carte.png : nom de fichier refusé"},
      {{carte, "..\\carte.png", ""}, "", "..\\carte.png : nom de fichier refusé"},
      {{carte, "c:carte.png", ""}, "", "c:carte.png : nom de fichier refusé"},
      {{carte, "..", ""}, "", ".. : nom de fichier refusé"},
      {{carte, "a\vb.png", ""}, "", "a\vb.png : nom de fichier refusé"},
      {{(d / "ailleurs.mp3").string(), "ailleurs.mp3", std::nullopt},
       "",
       "ailleurs.mp3" + NON_CHOISI},
      {{(exo / "notes.txt").string(), "notes.png", ""}, "", "notes.png" + NON_CHOISI},
      {{(exo / "lien.mp3").string(), "lien.mp3", std::nullopt}, "", "lien.mp3" + NON_CHOISI},
      // gone, chosen or from the exercise's folder: missing, as page creation says
      {{efface, "efface.mp3", std::nullopt},
       "",
       "efface.mp3 : fichier introuvable (" + efface + ")"},
      {{(exo / "medias" / "parti.ogg").string(), "parti.ogg", std::nullopt},
       "",
       "parti.ogg : fichier introuvable (" + (exo / "medias" / "parti.ogg").string() + ")"},
      {{(choix / "tube.mp3").string(), "tube.mp3", std::nullopt},
       "",
       "tube.mp3 : tube.mp3 : ce n'est pas un fichier ordinaire"},
  };
  std::vector<Media> medias;
  std::vector<std::string> places, lignes;
  for (const Cas& c : cas) {
    medias.push_back(c.media);
    if (!c.place.empty()) places.push_back(c.place);
    if (!c.ligne.empty()) lignes.push_back(c.ligne);
  }
  test::Sortie r = exporter((sortie / "p.zip").string(), medias);
  EXPECT_TRUE(r.succes);
  const auto e = paquet();
  std::vector<std::string> attendus = {"imsmanifest.xml", "verbes.htm"};
  attendus.insert(attendus.end(), places.begin(), places.end());
  EXPECT_EQ(noms_de(e), attendus);
  EXPECT_EQ(e[0].second, manifeste_scorm12("Verbes", "verbes.htm", places));
  EXPECT_EQ(e[2].second, "SON");
  EXPECT_EQ(e[6].second, "OGG");

  // one box, information kind, titled, the heading, an empty line, the lines in order
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  const BoiteMessage& b = a.plateforme.boites[0];
  EXPECT_EQ(b.titre, "Quillamberton");
  EXPECT_EQ(b.genre, GenreBoite::information);
  EXPECT_TRUE(b.libelles.empty());
  std::string texte = ENTETE + "\n\n";
  for (std::size_t i = 0; i < lignes.size(); ++i) texte += (i ? "\n" : "") + lignes[i];
  EXPECT_EQ(b.texte, texte);

  // without an allowed exercise, nothing is taken from its folder
  a.plateforme.boites.clear();
  exporter((sortie / "p.zip").string(), {cas[4].media}, (d.racine() / "inconnu.jqz").string());
  EXPECT_EQ(noms_de(paquet()), (std::vector<std::string>{"imsmanifest.xml", "verbes.htm"}));
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].texte, ENTETE + "\n\ndedans.ogg" + NON_CHOISI);
}

TEST_F(ExporterScorm, FichiersCitesImageEtOrdreDesEntrees) {
  // The sound was copied beside the saved exercise and is chosen again, the
  // QMap picture was saved beside it too: each goes in once, from its source
  // (the medium chosen, the picture as the editor holds it), never again from
  // the copy the page cites.
  const std::string son = choisi("cloche.mp3", "CHOISI");
  ecrire(exo / "sounds" / "cloche.mp3", "COPIE");
  ecrire(exo / "carte.PNG", "ANCIENNE");
  ecrire(exo / "images" / "fond.png", "FOND");
  ecrire(d / "dehors.mp3", "dehors");
  ecrire(d / "secret" / "s.png", "secret");
  fs::create_directory_symlink(fs::canonical(d.racine()) / "secret", exo / "lien");
  const std::string png = base64_encoder(std::vector<unsigned char>{0x89, 'P', 'N', 'G'});
  const std::vector<std::string> relatifs = {
      "sounds\\cloche.mp3", "images/fond.png",   "../dehors.mp3",
      "/etc/passwd",        "C:x.mp3",           "lien/s.png",
      "sounds/absent.mp3",  "images/./fond.png", "carte.PNG",
      "images/fond.png"};
  test::Sortie r =
      exporter((sortie / "p.zip").string(),
               {{son, "cloche.mp3", std::nullopt}, {son, "cloche.mp3", std::nullopt}}, std::nullopt,
               Media{png, "C:\\img\\carte.PNG", std::nullopt}, relatifs, "2004");
  EXPECT_TRUE(r.succes);
  const auto e = paquet();
  EXPECT_EQ(noms_de(e),
            (std::vector<std::string>{"imsmanifest.xml", "verbes.htm", "sounds/cloche.mp3",
                                      "carte.PNG", "images/fond.png"}));
  EXPECT_EQ(e[2].second, "CHOISI");
  EXPECT_EQ(e[3].second, "\x89PNG");
  EXPECT_EQ(e[4].second, "FOND");
  EXPECT_EQ(e[0].second,
            manifeste_scorm2004("Verbes", "verbes.htm",
                                {"sounds/cloche.mp3", "carte.PNG", "images/fond.png"}));
  // the cited file gone from the exercise's folder is said, the package made all the same
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].texte, ENTETE + "\n\nabsent.mp3 : fichier introuvable (" +
                                              (exo / "sounds" / "absent.mp3").string() + ")");
  a.plateforme.boites.clear();
  // The files were streamed into the package: it is, checksums included, the
  // archive the writer builds in memory from the same entries.
  EXPECT_EQ(lire(sortie / "p.zip"), archive_de(e));

  // a picture that does not decode, or that names no picture, is left out without a word;
  // cited files need an allowed exercise
  for (const Media& image : {Media{"pas du base64!", "carte.png", std::nullopt},
                             Media{png, "carte.tiff", std::nullopt}}) {
    exporter((sortie / "p.zip").string(), {}, (d.racine() / "inconnu.jqz").string(), image,
             relatifs);
    EXPECT_EQ(noms_de(paquet()), (std::vector<std::string>{"imsmanifest.xml", "verbes.htm"}))
        << image.nom;
  }
  EXPECT_TRUE(a.plateforme.boites.empty());
}

// A file the page cites that is gone from the exercise's folder (a
// reopened exercise whose sound or picture moved away): the page and the
// package are made without it, and each says it in one line among the
// media's, in the interface language, unless the QMap picture or a
// medium's own line already stands for that place.
TEST_F(ExporterScorm, FichierCiteDisparuDitParLaPageEtLePaquet) {
  const std::string ENTETE_PAGE =
      "La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :";
  const std::string parti =
      "parti.mp3 : fichier introuvable (" + dans_exo("sounds/parti.mp3") + ")";
  // (the package's entries after the page, then the lines)
  struct Cas {
    const char* nom_cas;
    std::vector<Media> medias;
    std::optional<Media> image;
    std::vector<std::string> relatifs;
    std::string langue;
    std::vector<std::string> noms, lignes;
  };
  const std::vector<Cas> cas = {
      {"son cité disparu", {}, {}, {"sounds/parti.mp3"}, "fr", {}, {parti}},
      {"image citée disparue, dans la langue de l'interface",
       {},
       {},
       {"carte.png"},
       "it",
       {},
       {"carte.png : file non trovato (" + dans_exo("carte.png") + ")"}},
      {"cité deux fois, sous deux écritures",
       {},
       {},
       {"sounds\\parti.mp3", "sounds/parti.mp3"},
       "fr",
       {},
       {parti}},
      {"l'image de QMap que l'éditeur tient",
       {},
       Media{png_b64(), "carte.png", std::nullopt},
       {"carte.png"},
       "fr",
       {"carte.png"},
       {}},
      {"un média dont la ligne est dite",
       {{dans_exo("sounds/parti.mp3"), "parti.mp3", std::nullopt}},
       {},
       {"sounds/parti.mp3"},
       "fr",
       {},
       {parti}},
  };
  const auto boite = [&](const std::string& entete, const Cas& c) {
    if (c.lignes.empty()) {
      EXPECT_TRUE(a.plateforme.boites.empty()) << c.nom_cas;
    } else {
      ASSERT_EQ(a.plateforme.boites.size(), 1u) << c.nom_cas;
      EXPECT_EQ(a.plateforme.boites[0].texte, boite_medias(c.langue, entete, c.lignes))
          << c.nom_cas;
    }
    a.plateforme.boites.clear();
  };
  for (const Cas& c : cas) {
    ecrire(donnees() / "langue.txt", c.langue);
    a.plateforme.boites.clear();
    // the page, in a folder of its own
    const fs::path pages = sortie / "pages";
    fs::remove_all(pages);
    fs::create_directories(pages);
    a.plateforme.reponses_fichiers.push_back((pages / "p.htm").string());
    test::Sortie r = appeler(
        "ecrire_page", arguments_page(PAGE, "p.htm", c.medias, std::nullopt, c.image, c.relatifs));
    EXPECT_EQ(r.texte, texte_json((pages / "p.htm").string())) << c.nom_cas;
    if (c.image) EXPECT_EQ(lire(pages / "carte.png"), "\x89PNG") << c.nom_cas;
    boite(ENTETE_PAGE, c);
    // the package
    r = exporter((sortie / "p.zip").string(), c.medias, std::nullopt, c.image, c.relatifs);
    EXPECT_EQ(r.texte, texte_json((sortie / "p.zip").string())) << c.nom_cas;
    std::vector<std::string> noms = {"imsmanifest.xml", "verbes.htm"};
    noms.insert(noms.end(), c.noms.begin(), c.noms.end());
    EXPECT_EQ(noms_de(paquet()), noms) << c.nom_cas;
    boite(ENTETE, c);
  }
}

TEST_F(ExporterScorm, MediaQuiChangePendantLeDialogue) {
  // The media are opened before the dialog: what was checked is what goes in.
  // A medium swapped for a link to a file never chosen while the dialog is
  // open: the package carries the file that was chosen.
  const std::string son = choisi("son.mp3", "CHOISI");
  ecrire(d / "secret.mp3", "secret");
  a.plateforme.sur_fichier = [&](DialogueFichier, std::function<void(ReponseDialogueFichier)> r) {
    fs::remove(son);
    fs::create_symlink(d / "secret.mp3", son);
    r(std::vector<std::string>{(sortie / "p.zip").string()});
  };
  test::Sortie r = exporter(std::nullopt, {{son, "son.mp3", std::nullopt}});
  ASSERT_TRUE(r.succes) << r.texte;
  EXPECT_EQ(paquet(),
            (std::vector<std::pair<std::string, std::string>>{
                {"imsmanifest.xml", manifeste_scorm12("Verbes", "verbes.htm", {"sounds/son.mp3"})},
                {"verbes.htm", PAGE},
                {"sounds/son.mp3", "CHOISI"}}));

  // A medium that grows or shrinks meanwhile: the export fails with its
  // text, the old package stays whole, nothing else is left, no box.
  for (const std::string& nouveau : {std::string("CHOISI et plus"), std::string("CH")}) {
    ecrire(sortie / "p.zip", "ancien");
    const std::string autre = choisi("autre.mp3", "CHOISI");
    a.plateforme.sur_fichier = [&](DialogueFichier,
                                   std::function<void(ReponseDialogueFichier)> rep) {
      ecrire(autre, nouveau);
      rep(std::vector<std::string>{(sortie / "p.zip").string()});
    };
    r = exporter(std::nullopt, {{autre, "autre.mp3", std::nullopt}});
    EXPECT_FALSE(r.succes) << nouveau;
    EXPECT_EQ(r.texte, "sounds/autre.mp3 : le fichier a changé pendant la création de l'archive");
    EXPECT_EQ(lire(sortie / "p.zip"), "ancien");
    EXPECT_EQ(std::distance(fs::directory_iterator(sortie), fs::directory_iterator()), 1);
    EXPECT_TRUE(a.plateforme.boites.empty());
  }
}

TEST_F(ExporterScorm, MemeConfinementQueLaCopieDesMedias) {
  // The exercise named through a link elsewhere stands for its real folder;
  // names that are no media, U+0000, hidden or non-media cited files, a
  // pipe and the other folder's files stay out of the package.
  const fs::path ailleurs = fs::canonical(d.racine()) / "ailleurs";
  fs::create_directories(ailleurs);
  fs::create_symlink(exo / "a.jqz", ailleurs / "lien.jqz");
  ecrire(exo / "sounds" / "s.mp3", "SON");
  ecrire(exo / "autre.jqz", "EXERCICE");
  ecrire(exo / ".ssh" / "id.png", "CLE");
  fs::create_symlink(exo / "autre.jqz", exo / "lien.png");
  ASSERT_EQ(mkfifo((exo / "tube.png").c_str(), 0600), 0);
  ecrire(ailleurs / "sounds" / "s.mp3", "D'AILLEURS");
  ecrire(ailleurs / "x.mp3", "D'AILLEURS");
  const std::string nul("\0", 1);
  const std::string s_mp3 = (exo / "sounds" / "s.mp3").string();
  test::Sortie r = exporter(
      (sortie / "p.zip").string(),
      {{s_mp3, "s.mp3", std::nullopt},
       {s_mp3, "autre.jqz", ""},
       {s_mp3, "s.mp3" + nul + ".png", ""},
       {(ailleurs / "x.mp3").string(), "x.mp3", std::nullopt},
       {(exo / "tube.png").string(), "tube.png", ""}},
      (ailleurs / "lien.jqz").string(), std::nullopt,
      std::vector<std::string>{"sounds/s.mp3", ".ssh/id.png", "lien.png", "autre.jqz", "tube.png"});
  EXPECT_TRUE(r.succes);
  const auto e = paquet();
  // (the medium, the page cites it too: one entry)
  EXPECT_EQ(noms_de(e),
            (std::vector<std::string>{"imsmanifest.xml", "verbes.htm", "sounds/s.mp3"}));
  EXPECT_EQ(e[2].second, "SON");
  EXPECT_EQ(a.plateforme.dialogues.back().dossier_depart, std::optional<std::string>(exo.string()));
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].texte,
            ENTETE + "\n\nautre.jqz : nom de fichier refusé\ns.mp3" + nul +
                ".png : nom de fichier refusé\nx.mp3" + NON_CHOISI +
                "\ntube.png : tube.png : ce n'est pas un fichier ordinaire");
}

}  // namespace
