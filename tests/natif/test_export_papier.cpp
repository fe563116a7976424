// The paper export command: the files it writes for each number of versions,
// key placement and typed name, its save dialog, the preview in the private
// temp folder, its failures (nothing lost, a clear text), and the names it
// derives from the chosen one, which are never written through a link.
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "course_test.hpp"
#include "exercices/fichiers_choisis.hpp"
#include "fiches_test.hpp"
#include "plateforme_factice.hpp"
#include "socle/chemins.hpp"

namespace {

// One version of the sheet, as a page sends it.
json version(const std::string& titre) {
  // The title is the marker that later checks look for in a written file, and the question and
  // answer are built from it, so two versions with different titles share no whole text. A change
  // of title here or in TROIS must be carried into the expected contents below.
  return {{"title", titre},
          {"items",
           {{{"kind", "shortAnswer"},
             {"number", 1},
             {"question", "Question de " + titre},
             {"reponses", {"réponse " + titre}}}}}};
}

// Order matters: exporter() sends the first n entries, so index 0 is version A, 1 is B and 2 is C.
// The accent and the space in the first title are what the proposed names turn into "Les_Etats".
const std::vector<json> TROIS = {version("Les États"), version("Version B"), version("Version C")};

// Field by field copy of the options under the keys the command reads. The number of sheets in
// these tests comes from the length of the modeles list; no helper here adjusts o.versions to
// match it.
json en_json(const PrintOptions& o) {
  return {{"format", o.format}, {"answerKey", o.answerKey},
          {"header", o.header}, {"fontSize", o.fontSize},
          {"dys", o.dys},       {"optionsParLigne", o.optionsParLigne},
          {"apercu", o.apercu}, {"versions", o.versions}};
}

// Every test goes through the command by name with JSON arguments, then looks at three results:
// the answer, the files on disk and what the fake platform recorded (dialogs, boxes, opened
// addresses).
class ExportPapier : public test::TestApplication {
 protected:
  fs::path sortie, temp;

  void SetUp() override {
    // The root is made canonical because answers and dialog folders are compared as strings: with
    // a link left in the path, the same folder could be spelled in two ways and the comparison
    // would fail. fs::canonical throws if the root does not exist yet.
    sortie = fs::canonical(d.racine()) / "sortie";
    temp = fs::canonical(d.racine()) / "tmp";
    fs::create_directories(sortie);
    fs::create_directories(temp);
  }

  // Queues no dialog answer, so it suits the exports that must not open a dialog, and the race
  // test, which installs its own dialog handler.
  test::Sortie exporter_modeles(const std::vector<json>& modeles, const PrintOptions& o) {
    return appeler("export_papier", {{"modeles", modeles}, {"options", en_json(o)}});
  }
  // versions must not exceed the three entries of TROIS, since the range is cut with begin() +
  // versions and nothing checks it. A reponse_dialogue of nullopt plays the user cancelling the
  // dialog.
  test::Sortie exporter(std::size_t versions, const PrintOptions& o,
                        std::optional<std::string> reponse_dialogue) {
    // The answer is added to a queue before the call. An export that opens no dialog, such as a
    // preview, does not use it up, and it would then be waiting for a later export in the same
    // test.
    a.plateforme.reponses_fichiers.push_back(reponse_dialogue);
    return exporter_modeles(std::vector<json>(TROIS.begin(), TROIS.begin() + versions), o);
  }

  // Names of the direct entries only, folders and links included, without going down into them.
  // The set makes the comparison independent of directory order, and an unexpected extra file
  // makes it fail. A missing folder throws.
  std::set<std::string> fichiers(const fs::path& dossier) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(dossier)) r.insert(e.path().filename().string());
    return r;
  }

  // A vector, not a set, because the order of opening and a sheet opened twice both count. The
  // part after the last slash is kept as it stands in the address, with no percent-decoding, so it
  // equals the file name only for names that need no encoding.
  std::vector<std::string> ouverts() {
    std::vector<std::string> r;
    for (const auto& adresse : a.plateforme.adresses)
      r.push_back(adresse.substr(adresse.rfind('/') + 1));
    return r;
  }
};

TEST_F(ExportPapier, FichiersEcritsSelonVersionsCorrigeEtNom) {
  // One row gives the export to run and all its visible effects. choisi is what the user types,
  // propose what the dialog offers; reponse is the file named in the answer, which is the last
  // version's sheet and not its key.
  struct Cas {
    std::string nom;
    std::size_t versions;
    PrintOptions options;
    std::string choisi;  // relative to the output folder; empty: the proposed name
    std::string propose;
    std::vector<std::pair<std::string, std::string>> fichiers;  // name, title it holds
    std::string reponse;
    std::vector<std::string> ouverts;
  };
  // Heading suffix of a key in the HTML and Markdown sheets. The text format puts its title in
  // capitals, so its row spells out "— CORRIGÉ" instead.
  const std::string corrige = " — Corrigé";
  // Derived names insert "-B" and "-corrige" before the extension when the chosen name ends with
  // exactly that extension: "Les_Etats-papier-A.html" gives "Les_Etats-papier-A-B-corrige.html".
  // Otherwise the whole name is the stem: "fiche" gives "fiche-B.html", and "Fiche.HTML", whose
  // case differs, gives "Fiche.HTML-B.html". The chosen name itself is used as typed. A third
  // version takes the "-B" name again, so that address is opened twice while one file remains.
  const std::vector<Cas> cas = {
      {"une version",
       1,
       options_fiche("pdf", "lastPage"),
       "",
       "Les_Etats-papier.html",
       {{"Les_Etats-papier.html", "Les États"}},
       "Les_Etats-papier.html",
       {"Les_Etats-papier.html"}},
      {"une version et son corrigé",
       1,
       options_fiche("txt", "separateFile"),
       "",
       "Les_Etats-papier.txt",
       {{"Les_Etats-papier.txt", "LES ÉTATS"},
        {"Les_Etats-papier-corrige.txt", "LES ÉTATS — CORRIGÉ"}},
       "Les_Etats-papier.txt",
       {"Les_Etats-papier.txt"}},
      {"deux versions",
       2,
       options_fiche("markdown", "none"),
       "",
       "Les_Etats-papier-A.md",
       {{"Les_Etats-papier-A.md", "# Les États"}, {"Les_Etats-papier-A-B.md", "# Version B"}},
       "Les_Etats-papier-A-B.md",
       {"Les_Etats-papier-A.md", "Les_Etats-papier-A-B.md"}},
      {"deux versions et leurs corrigés",
       2,
       options_fiche("pdf", "separateFile"),
       "",
       "Les_Etats-papier-A.html",
       {{"Les_Etats-papier-A.html", "<h1>Les États</h1>"},
        {"Les_Etats-papier-A-corrige.html", "<h1>Les États" + corrige},
        {"Les_Etats-papier-A-B.html", "<h1>Version B</h1>"},
        {"Les_Etats-papier-A-B-corrige.html", "<h1>Version B" + corrige}},
       "Les_Etats-papier-A-B.html",
       {"Les_Etats-papier-A.html", "Les_Etats-papier-A-B.html"}},
      {"nom tapé sans extension",
       2,
       options_fiche("pdf", "separateFile"),
       "fiche",
       "Les_Etats-papier-A.html",
       {{"fiche", "<h1>Les États</h1>"},
        {"fiche-corrige.html", "<h1>Les États" + corrige},
        {"fiche-B.html", "<h1>Version B</h1>"},
        {"fiche-B-corrige.html", "<h1>Version B" + corrige}},
       "fiche-B.html",
       {"fiche", "fiche-B.html"}},
      {"extension d'une autre casse",
       2,
       options_fiche("pdf", "separateFile"),
       "Fiche.HTML",
       "Les_Etats-papier-A.html",
       {{"Fiche.HTML", "<h1>Les États</h1>"},
        {"Fiche.HTML-corrige.html", "<h1>Les États" + corrige},
        {"Fiche.HTML-B.html", "<h1>Version B</h1>"},
        {"Fiche.HTML-B-corrige.html", "<h1>Version B" + corrige}},
       "Fiche.HTML-B.html",
       {"Fiche.HTML", "Fiche.HTML-B.html"}},
      {"trois versions : la troisième remplace la deuxième",
       3,
       options_fiche("markdown", "separateFile"),
       "",
       "Les_Etats-papier-A.md",
       {{"Les_Etats-papier-A.md", "# Les États"},
        {"Les_Etats-papier-A-corrige.md", "# Les États" + corrige},
        {"Les_Etats-papier-A-B.md", "# Version C"},
        {"Les_Etats-papier-A-B-corrige.md", "# Version C" + corrige}},
       "Les_Etats-papier-A-B.md",
       {"Les_Etats-papier-A.md", "Les_Etats-papier-A-B.md", "Les_Etats-papier-A-B.md"}},
      {"clé d'une autre casse : aucun corrigé",
       1,
       options_fiche("txt", "SeparateFile"),
       "",
       "Les_Etats-papier.txt",
       {{"Les_Etats-papier.txt", "LES ÉTATS"}},
       "Les_Etats-papier.txt",
       {"Les_Etats-papier.txt"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The folder is emptied and the platform's records are cleared before each row, because the
    // checks below compare the full list of files, exactly one dialog and the full list of
    // addresses.
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    a.plateforme.dialogues.clear();
    a.plateforme.adresses.clear();
    const std::string choisi = (sortie / (c.choisi.empty() ? c.propose : c.choisi)).string();
    test::Sortie r = exporter(c.versions, c.options, choisi);
    ASSERT_TRUE(r.succes) << r.texte;
    // The command answers in JSON, so the expected path goes through dump(), which adds the quotes
    // and any escapes.
    EXPECT_EQ(r.texte, nlohmann::json((sortie / c.reponse).string()).dump());
    ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
    EXPECT_EQ(a.plateforme.dialogues[0].genre, GenreDialogueFichier::enregistrer);
    EXPECT_EQ(a.plateforme.dialogues[0].nom_propose, c.propose);
    EXPECT_EQ(a.plateforme.dialogues[0].titre, std::optional<std::string>("Enregistrer la fiche"));
    // No exercise path is sent by exporter(), so the dialog gets no starting folder; the next test
    // covers the case where there is one.
    EXPECT_FALSE(a.plateforme.dialogues[0].dossier_depart.has_value());
    std::set<std::string> attendus;
    // The rows with keys search for "<h1>Les États</h1>" with its closing tag in the sheet and
    // "<h1>Les États — Corrigé" in the key, so a sheet and a key written under each other's names
    // would be noticed.
    for (const auto& [nom, titre] : c.fichiers) {
      attendus.insert(nom);
      EXPECT_NE(lire(sortie / nom).find(titre), std::string::npos) << nom;
    }
    EXPECT_EQ(fichiers(sortie), attendus);
    EXPECT_EQ(ouverts(), c.ouverts);
    // rfind with position 0 can match only at the start, which makes this a prefix test: a sheet
    // is opened by a file address, not by a bare path.
    for (const auto& adresse : a.plateforme.adresses)
      EXPECT_EQ(adresse.rfind("file:///", 0), 0u) << adresse;
  }
}

TEST_F(ExportPapier, LeSelecteurPartDuDossierDeLExerciceSousSonNom) {
  const fs::path exo = fs::canonical(d.racine()) / "cours";
  fs::create_directories(exo);
  ecrire(exo / "Les verbes.jqz", "x");
  // The exercise has to be on the allow-list for its folder to be offered. The third row below
  // uses a path that was never added, and gets no starting folder.
  autoriser_chemin(a.etat, (exo / "Les verbes.jqz").string());
  struct Cas {
    json exercice;
    std::string defaut_nom;
    std::optional<std::string> dossier;
    std::string propose;
  };
  // The proposed name keeps the last component of defautNom and adds "-papier": "../../etc/Les
  // verbes" becomes "Les verbes-papier.odt", in the exercise's own folder. The space stays, unlike
  // in a name made from the sheet's title, where "Les États" becomes "Les_Etats".
  const std::vector<Cas> cas = {
      {(exo / "Les verbes.jqz").string(), "Les verbes", exo.string(), "Les verbes-papier.odt"},
      // a name is never a path; a file the user never chose gives no folder
      {(exo / "Les verbes.jqz").string(), "../../etc/Les verbes", exo.string(),
       "Les verbes-papier.odt"},
      {(sortie / "jamais.jqz").string(), "jamais", std::nullopt, "jamais-papier.odt"},
      {nullptr, "Verbes", std::nullopt, "Verbes-papier.odt"},
  };
  for (const auto& c : cas) {
    a.plateforme.dialogues.clear();
    // The dialog is cancelled on purpose: what it was asked to show is the whole subject here, and
    // no sheet gets written.
    a.plateforme.reponses_fichiers.push_back(std::nullopt);
    test::Sortie r = appeler("export_papier", {{"modeles", {TROIS[0]}},
                                               {"options", en_json(options_fiche("odt"))},
                                               {"cheminExercice", c.exercice},
                                               {"defautNom", c.defaut_nom}});
    ASSERT_TRUE(r.succes) << r.texte;
    ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
    EXPECT_EQ(a.plateforme.dialogues[0].dossier_depart, c.dossier) << c.defaut_nom;
    EXPECT_EQ(a.plateforme.dialogues[0].nom_propose, std::optional<std::string>(c.propose));
    EXPECT_EQ(a.plateforme.dialogues[0].titre, std::optional<std::string>("Enregistrer la fiche"));
  }
}

// A QMap sheet whose picture the editor could not find comes without its
// drawing: the sheets are written all the same, and one box says which
// picture is missing and where it was looked for, in the interface
// language; a picture drawn in, or lying beside the exercise, says nothing.
TEST_F(ExportPapier, ImageIntrouvableDite) {
  const fs::path exo = fs::canonical(d.racine()) / "cours";
  fs::create_directories(exo);
  // carte.jmt stands for the exercise and plan.png for a picture lying beside it. No carte.png is
  // ever created, which is what makes that picture the missing one.
  ecrire(exo / "carte.jmt", "x");
  ecrire(exo / "plan.png", "png");
  autoriser_chemin(a.etat, (exo / "carte.jmt").string());
  const auto qmap = [](const std::string& titre, const std::string& fichier, json data) {
    // The "data" key is left out altogether when data is null, as for a picture that was not
    // found; it is not sent as a JSON null.
    json image = {{"fichier", fichier}, {"w", 40}, {"h", 30}};
    if (!data.is_null()) image["data"] = data;
    return json{{"title", titre},
                {"items",
                 {{{"kind", "hotspot"},
                   {"image", image},
                   {"zones", {{{"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}, {"label", "A"}}}}}}}};
  };
  const std::string DONNEES = "data:image/png;base64,iVBORw0KGgo=";
  struct Cas {
    const char* nom_cas;
    std::vector<json> modeles;
    json exercice;
    std::string langue;
    // Lines expected in the warning box; an empty list means that no box may appear at all.
    std::vector<std::string> lignes;
  };
  const std::string carte = (exo / "carte.png").string();
  // A Windows path is cut down to its file name before the search, so "C:\img\carte.png" and
  // "carte.png" are the same missing picture and give one line for two versions. With an exercise
  // the line shows the full path tried in its folder; without one there is no folder, and the bare
  // name is shown.
  const std::vector<Cas> cas = {
      {"image introuvable",
       {qmap("A", "carte.png", nullptr)},
       (exo / "carte.jmt").string(),
       "fr",
       {"carte.png : fichier introuvable (" + carte + ")"}},
      {"deux versions, dans la langue de l'interface",
       {qmap("A", "C:\\img\\carte.png", nullptr), qmap("B", "carte.png", nullptr)},
       (exo / "carte.jmt").string(),
       "pt",
       {"carte.png : ficheiro não encontrado (" + carte + ")"}},
      {"sans exercice",
       {qmap("A", "carte.png", nullptr)},
       nullptr,
       "fr",
       {"carte.png : fichier introuvable (carte.png)"}},
      {"image dessinée", {qmap("A", "carte.png", DONNEES)}, (exo / "carte.jmt").string(), "fr", {}},
      {"image à côté de l'exercice",
       {qmap("A", "plan.png", nullptr)},
       (exo / "carte.jmt").string(),
       "fr",
       {}},
  };
  for (const Cas& c : cas) {
    // The language is written to the data folder before the call, since the box must follow the
    // interface language in force when the export runs.
    ecrire(donnees() / "langue.txt", c.langue);
    a.plateforme.boites.clear();
    a.plateforme.reponses_fichiers.push_back((sortie / "carte.odt").string());
    PrintOptions o = options_fiche("odt");
    // With a separate key, two files come from the chosen name, carte.odt and carte-corrige.odt.
    // The missing picture must stop neither of them.
    o.answerKey = "separateFile";
    test::Sortie r =
        appeler("export_papier",
                {{"modeles", c.modeles}, {"options", en_json(o)}, {"cheminExercice", c.exercice}});
    ASSERT_TRUE(r.succes) << c.nom_cas << " " << r.texte;
    EXPECT_TRUE(fs::exists(sortie / "carte-corrige.odt")) << c.nom_cas;
    if (c.lignes.empty()) {
      EXPECT_TRUE(a.plateforme.boites.empty()) << c.nom_cas;
      continue;
    }
    ASSERT_EQ(a.plateforme.boites.size(), 1u) << c.nom_cas;
    EXPECT_EQ(a.plateforme.boites[0].genre, GenreBoite::avertissement);
    // The expected text is built with the helper for the same language and lines, so this test
    // fixes the sentence and the lines while the layout of the box comes from the helper.
    EXPECT_EQ(a.plateforme.boites[0].texte,
              boite_medias(c.langue,
                           "La fiche est créée, mais certaines images n'ont pas pu y être mises :",
                           c.lignes))
        << c.nom_cas;
  }
}

TEST_F(ExportPapier, FiltreDuDialogueSelonLeFormat) {
  // Format names are matched with their exact case: "PDF" and "Markdown" fall back to the web
  // page, as "pdf" does, while "markdown" gives a .md file. Filter, extension and proposed name
  // must agree in each row.
  const std::vector<std::tuple<std::string, std::string, std::string>> cas = {
      {"pdf", "Pages Web (*.htm, *.html)", "html"},
      {"PDF", "Pages Web (*.htm, *.html)", "html"},
      {"Markdown", "Pages Web (*.htm, *.html)", "html"},
      {"markdown", "Markdown (*.md)", "md"},
      {"txt", "Texte (*.txt)", "txt"},
      {"odt", "Document LibreOffice (*.odt)", "odt"},
      {"odp", "Diaporama LibreOffice (*.odp)", "odp"},
  };
  for (const auto& [format, filtre, ext] : cas) {
    a.plateforme.dialogues.clear();
    test::Sortie r = exporter(1, options_fiche(format), std::nullopt);
    ASSERT_TRUE(r.succes) << r.texte;
    EXPECT_EQ(r.texte, "null") << format;  // cancelled
    ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
    const auto& f = a.plateforme.dialogues[0].filtres;
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].nom, filtre) << format;
    EXPECT_EQ(f[0].extensions, std::vector<std::string>{ext}) << format;
    EXPECT_EQ(a.plateforme.dialogues[0].nom_propose, "Les_Etats-papier." + ext) << format;
  }
  // Checked after the loop, so it covers all the cancelled dialogs at once: none left a file or
  // opened anything.
  EXPECT_TRUE(fichiers(sortie).empty());
  EXPECT_TRUE(a.plateforme.adresses.empty());
}

TEST_F(ExportPapier, ApercuDansLeDossierTemporairePrive) {
  // The folder name carries the numeric user id, so two users sharing one temp folder get
  // different preview folders.
  const fs::path prive = temp / ("quillamberton-" + std::to_string(getuid()));
  for (const auto& [format, ext] :
       std::vector<std::pair<std::string, std::string>>{{"pdf", "html"}, {"odt", "odt"}}) {
    // Two versions and a separate key are requested on purpose: a preview must ignore both and
    // write a single file.
    PrintOptions o = options_fiche(format, "separateFile");
    o.apercu = true;
    test::Sortie r = exporter(2, o, std::nullopt);
    ASSERT_TRUE(r.succes) << r.texte;
    const fs::path apercu = prive / ("Quillamberton-fiche." + ext);
    EXPECT_EQ(r.texte, nlohmann::json(apercu.string()).dump());
    // An HTML preview is recognised by version A's heading. An .odt is a ZIP archive, so its "PK"
    // signature is looked for instead.
    EXPECT_NE(lire(apercu).find(format == "pdf" ? "<h1>Les États</h1>" : "PK"), std::string::npos);
    EXPECT_EQ(a.plateforme.adresses.back(), url_fichier(apercu.string()));
  }
  // No dialog, version A only, no key file, nothing outside the private folder.
  EXPECT_TRUE(a.plateforme.dialogues.empty());
  EXPECT_EQ(fichiers(prive),
            (std::set<std::string>{"Quillamberton-fiche.html", "Quillamberton-fiche.odt"}));
  EXPECT_EQ(fichiers(temp), std::set<std::string>{prive.filename().string()});
  // The mask keeps the nine permission bits, which must be exactly 0700: nobody but the owner can
  // list, enter or change the folder.
  EXPECT_EQ(fs::status(prive).permissions() & fs::perms::all, fs::perms::owner_all);

  // The next preview of a kind replaces the file.
  PrintOptions o = options_fiche("pdf");
  o.apercu = true;
  // The two previews above opened no dialog, so the answers queued by exporter() are still there;
  // they are dropped before going on.
  a.plateforme.reponses_fichiers.clear();
  ASSERT_TRUE(exporter_modeles({version("Autre titre")}, o).succes);
  EXPECT_NE(lire(prive / "Quillamberton-fiche.html").find("Autre titre"), std::string::npos);
}

TEST_F(ExportPapier, ApercuRefuseQuandLeDossierPriveEstUnLien) {
  const fs::path ailleurs = d.racine() / "ailleurs";
  fs::create_directories(ailleurs);
  // The private folder's name can be worked out in advance, so something may already be there. A
  // link at that name must make the preview fail, with nothing written in the folder it leads to.
  fs::create_directory_symlink(ailleurs, temp / ("quillamberton-" + std::to_string(getuid())));
  PrintOptions o = options_fiche("pdf");
  o.apercu = true;
  test::Sortie r = exporter(1, o, std::nullopt);
  EXPECT_FALSE(r.succes);
  EXPECT_NE(r.texte.find("dossier temporaire refusé"), std::string::npos) << r.texte;
  EXPECT_TRUE(fichiers(ailleurs).empty());
  EXPECT_TRUE(a.plateforme.adresses.empty());
}

TEST_F(ExportPapier, SansVersionAnnuleOuOuvertureImpossible) {
  // No model: a clear text, no dialog, nothing written.
  for (bool apercu : {false, true}) {
    // Run once as an export and once as a preview, since both paths must refuse an empty list with
    // the same text. That no dialog was recorded shows the refusal comes before the user is asked
    // for a name.
    PrintOptions o = options_fiche("pdf");
    o.apercu = apercu;
    test::Sortie r = exporter_modeles({}, o);
    EXPECT_FALSE(r.succes);
    EXPECT_EQ(r.texte, "aucune version de la fiche à exporter");
  }
  EXPECT_TRUE(a.plateforme.dialogues.empty());

  // Cancelled: null, nothing written or opened.
  test::Sortie annule = exporter(2, options_fiche("pdf", "separateFile"), std::nullopt);
  EXPECT_TRUE(annule.succes);
  EXPECT_EQ(annule.texte, "null");
  EXPECT_TRUE(fichiers(sortie).empty());
  EXPECT_TRUE(a.plateforme.adresses.empty());

  // A sheet that cannot be opened is still written and answered.
  a.plateforme.echec_ouverture = "aucune application";
  test::Sortie r = exporter(1, options_fiche("txt"), (sortie / "f.txt").string());
  ASSERT_TRUE(r.succes) << r.texte;
  EXPECT_EQ(r.texte, nlohmann::json((sortie / "f.txt").string()).dump());
  EXPECT_TRUE(fs::exists(sortie / "f.txt"));
}

TEST_F(ExportPapier, EcritureImpossibleDeLaVersionB) {
  // Version B's file exists and may not be written: A and its key stay
  // written and A is opened; B's file keeps its content.
  ecrire(sortie / "S-papier-A-B.html", "ancienne fiche");
  // Read-only for its owner, so opening it for writing fails with EACCES. Permission bits do not
  // stop root, so this test needs an ordinary user.
  fs::permissions(sortie / "S-papier-A-B.html", fs::perms::owner_read);
  test::Sortie r =
      exporter(2, options_fiche("pdf", "separateFile"), (sortie / "S-papier-A.html").string());
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, "S-papier-A-B.html : " + std::string(std::strerror(EACCES)));
  // The files are written in the order A, A's key, B, B's key, and the first failure stops the
  // export: B's key is therefore missing from the list.
  EXPECT_EQ(fichiers(sortie), (std::set<std::string>{"S-papier-A.html", "S-papier-A-corrige.html",
                                                     "S-papier-A-B.html"}));
  EXPECT_EQ(lire(sortie / "S-papier-A-B.html"), "ancienne fiche");
  EXPECT_EQ(ouverts(), std::vector<std::string>{"S-papier-A.html"});
}

TEST_F(ExportPapier, NomsDerivesJamaisEcritsParUnLien) {
  // Version B and the keys take names the user never saw: a link planted
  // at one of them is never written through ("ce n'est pas un fichier
  // ordinaire"), and the file it leads to stays whole. The chosen name
  // itself is the user's: a link there is written through to its target.
  const fs::path victime = fs::canonical(d.racine()) / "dehors" / "victime.txt";
  // With two versions and separate keys, f.txt gives exactly these three derived names. Each takes
  // its turn as the link, in a fresh folder, so the refusal is tested at each step of the writing.
  for (const std::string derive : {"f-corrige.txt", "f-B.txt", "f-B-corrige.txt"}) {
    SCOPED_TRACE(derive);
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    ecrire(victime, "intacte");
    fs::create_symlink(victime, sortie / derive);
    test::Sortie r = exporter(2, options_fiche("txt", "separateFile"), (sortie / "f.txt").string());
    EXPECT_EQ(r, (test::Sortie{false, derive + " : ce n'est pas un fichier ordinaire"}));
    EXPECT_EQ(lire(victime), "intacte");
    // The link must also still be there: a refused name is neither followed nor replaced.
    EXPECT_TRUE(fs::is_symlink(sortie / derive));
  }
  fs::remove_all(sortie);
  fs::create_directories(sortie);
  fs::create_symlink(victime, sortie / "f.txt");
  ASSERT_TRUE(exporter(1, options_fiche("txt"), (sortie / "f.txt").string()).succes);
  EXPECT_NE(lire(victime).find("LES ÉTATS"), std::string::npos);
  // The chosen name stays a link after the export, so the text was written into the target and the
  // link was not replaced by a new file.
  EXPECT_TRUE(fs::is_symlink(sortie / "f.txt"));
}

TEST_F(ExportPapier, NomDeriveEchangeAvecUnLienPendantLesExports) {
  // A racer keeps swapping version B's name between a link to a file
  // outside and a regular file while worksheets are exported: each export
  // writes a regular file there or is refused; the file outside is never
  // touched.
  const fs::path victime = fs::canonical(d.racine()) / "dehors" / "victime.txt";
  ecrire(victime, "intacte");
  const std::string choisi = (sortie / "f.txt").string();
  // The handler answers at once with the same path, which saves queuing 2000 answers and keeps the
  // whole export inside the call to appeler().
  a.plateforme.sur_fichier = [&](DialogueFichier, std::function<void(ReponseDialogueFichier)> r) {
    r(std::vector<std::string>{choisi});
  };
  test::SansSynchronisation rapide;
  // The swapping runs alongside the loop below, so the name can change between any check and the
  // write that follows it. A writer that tested the name first and opened it afterwards could land
  // in the victim.
  test::Course course(sortie / "f-B.txt",
                      {test::lien_vers(victime), test::fichier_ordinaire("leurre")});
  int ecrits = 0;
  for (int i = 0; i < 2000; ++i) {
    const test::Sortie r = exporter_modeles({TROIS[0], TROIS[1]}, options_fiche("txt"));
    if (r.succes) {
      ++ecrits;
    } else {
      // A refusal is a correct outcome when the link was in place, but this is the only error
      // accepted; any other text ends the test.
      ASSERT_EQ(r.texte, "f-B.txt : ce n'est pas un fichier ordinaire");
    }
    ASSERT_EQ(lire(victime), "intacte") << "export " << i;
  }
  // The racer is stopped before its count and the victim are read for the last time. The two
  // counts keep the test from passing for nothing: at least one export must have succeeded and at
  // least one swap must have taken place.
  course.arreter();
  EXPECT_GT(ecrits, 0);
  EXPECT_GT(course.tours(), 0);
  EXPECT_EQ(lire(victime), "intacte");
}

}  // namespace
