// copier_moteur_oral with a small table of its own: the first copy, the
// second that writes nothing, a truncated file written again; the pages it
// refuses; an engine without its model, which copies nothing and tells the
// windows; hostile file-list entries skipped; links under "oral" never
// followed.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "oral/moteur_oral.hpp"
#include "plateforme_factice.hpp"
#include "ressources/ressources.hpp"

namespace {

const std::vector<std::string> ENTREES = {
    "lib/ort-wasm-simd-threaded.jsep.mjs",
    "lib/ort-wasm-simd-threaded.jsep.wasm",
    "lib/ort.bundle.min.mjs",
    "lib/transformers.web.min.js",
    "modeles/Xenova/whisper-tiny.en/config.json",
    "modeles/Xenova/whisper-tiny.en/generation_config.json",
    "modeles/Xenova/whisper-tiny.en/onnx/decoder_model_merged_quantized.onnx",
    "modeles/Xenova/whisper-tiny.en/onnx/encoder_model_quantized.onnx",
    "modeles/Xenova/whisper-tiny.en/preprocessor_config.json",
    "modeles/Xenova/whisper-tiny.en/tokenizer.json",
    "modeles/Xenova/whisper-tiny.en/tokenizer_config.json",
};

// The bytes of an engine file in the test table: its name, repeated.
std::string contenu(const std::string& entree) {
  return entree + ":" + entree;
}

TableRessources table(const json& manifeste, const std::vector<std::string>& fichiers = ENTREES) {
  std::vector<TableRessources::Fichier> f;
  f.push_back({"/oral/manifeste.json", octets(manifeste.dump())});
  for (const auto& e : fichiers) f.push_back({"/oral/" + e, octets(contenu(e))});
  return TableRessources::construire(std::move(f), 1);
}

class MoteurOral : public test::TestExercice {
 protected:
  std::optional<TableRessources> t;

  void SetUp() override {
    test::TestExercice::SetUp();
    poser(json(ENTREES));
  }
  void poser(const json& manifeste, const std::vector<std::string>& fichiers = ENTREES) {
    t.emplace(table(manifeste, fichiers));
    a.app.ressources = &t->vue();
  }
  // A page written by the program, as "Créer la page" writes it.
  std::string page(const std::string& nom, const std::string& html = "<script>window.EXERCICE_ORAL = {};</script>") {
    const std::string p = (sortie / nom).string();
    a.plateforme.reponses_fichiers.push_back(p);
    auto r = appeler("ecrire_page", arguments_page(html, "p.htm", {}, exercice, std::nullopt, std::nullopt));
    EXPECT_TRUE(r.succes) << r;
    return p;
  }
  test::Sortie copier(const std::string& chemin) {
    return appeler("copier_moteur_oral", {{"cheminPage", chemin}});
  }
  fs::path moteur() const { return sortie / "oral"; }
};

TEST_F(MoteurOral, PremiereCopieSecondeEtFichierTronque) {
  const std::string p = page("p.htm");
  EXPECT_EQ(copier(p), (test::Sortie{true, "11"}));
  for (const auto& e : ENTREES) EXPECT_EQ(lire(moteur() / e), contenu(e)) << e;
  EXPECT_TRUE(fs::is_directory(moteur() / "lib"));
  EXPECT_TRUE(fs::is_directory(moteur() / "modeles/Xenova/whisper-tiny.en/onnx"));
  // another page in the same folder: everything is there already
  EXPECT_EQ(copier(page("q.HTM")), (test::Sortie{true, "0"}));
  // one file cut short by hand is written again, alone
  ecrire(moteur() / ENTREES[2], "court");
  EXPECT_EQ(copier(p), (test::Sortie{true, "1"}));
  EXPECT_EQ(lire(moteur() / ENTREES[2]), contenu(ENTREES[2]));
  // no temporary file is left behind
  for (const auto& f : fs::recursive_directory_iterator(moteur()))
    EXPECT_EQ(f.path().native().find(".qb-tmp"), std::string::npos) << f.path();
}

TEST_F(MoteurOral, PagesRefusees) {
  const test::Sortie introuvable{false, "page QSpeak introuvable"};
  // written by the program, but not pages of the right kind
  EXPECT_EQ(copier(page("p.txt")), introuvable);
  EXPECT_EQ(copier(page(".html")), introuvable);
  EXPECT_EQ(copier(page("sans-marque.htm", "<html>rien</html>")), introuvable);
  fs::create_directories(sortie / "dossier.html");
  EXPECT_EQ(copier((sortie / "dossier.html").string()), introuvable);
  EXPECT_EQ(copier((sortie / "absente.htm").string()), introuvable);
  EXPECT_FALSE(fs::exists(moteur()));
  // a QSpeak page the program neither wrote in this session nor was given
  const fs::path ailleurs = d.racine() / "ailleurs" / "p.htm";
  ecrire(ailleurs, "window.EXERCICE_ORAL = {};");
  EXPECT_EQ(copier(ailleurs.string()), (test::Sortie{false, "fichier non choisi dans Quillamberton"}));
  EXPECT_FALSE(fs::exists(ailleurs.parent_path() / "oral"));
  // ... unless the user chose it
  autoriser_chemin(a.etat, ailleurs.string());
  EXPECT_EQ(copier(ailleurs.string()), (test::Sortie{true, "11"}));
  // not UTF-8 (a page the user chose)
  const fs::path latin = sortie / "latin.htm";
  ecrire(latin, "EXERCICE_ORAL \xe9t\xe9");
  autoriser_chemin(a.etat, latin.string());
  EXPECT_EQ(copier(latin.string()),
            (test::Sortie{false, "latin.htm : le fichier n'est pas un texte UTF-8 valide"}));
}

TEST_F(MoteurOral, ProgrammeSansMoteur) {
  const std::string p = page("p.htm");
  EXPECT_TRUE(moteur_oral_complet(a.app.ressources));
  a.app.ressources = nullptr;
  EXPECT_FALSE(moteur_oral_complet(nullptr));
  EXPECT_EQ(copier(p), (test::Sortie{false, "moteur de reconnaissance absent du programme"}));
  // the model not embedded (the build as shipped): nothing is copied, not
  // even the runtime, which could never run without it
  poser(json(ENTREES), {ENTREES.begin(), ENTREES.begin() + 4});
  EXPECT_FALSE(moteur_oral_complet(a.app.ressources));
  EXPECT_EQ(copier(p), (test::Sortie{false, "fichier du moteur absent : " + ENTREES[4]}));
  EXPECT_FALSE(fs::exists(moteur()));
  // a file list that is not a list of texts, or an empty one
  poser(json{{"lib", 1}});
  EXPECT_FALSE(moteur_oral_complet(a.app.ressources));
  const auto r = copier(p);
  EXPECT_FALSE(r.succes);
  EXPECT_FALSE(r.texte.empty());
  poser(json::array(), {});
  EXPECT_FALSE(moteur_oral_complet(a.app.ressources));
  // hostile entries are not looked for: the engine is whole without them
  poser(json{"../hors.js", ENTREES[0]}, {ENTREES[0]});
  EXPECT_TRUE(moteur_oral_complet(a.app.ressources));
}

TEST_F(MoteurOral, FenetresInformeesDuModele) {
  // each window the program opens is told whether it carries the recogniser
  const auto script = [&](bool avec) {
    a.app.reconnaissance_vocale = avec;
    EXPECT_TRUE(appeler("ouvrir_editeur", {{"typeExo", "jspeak"}}).succes);
    const auto& s = a.plateforme.fenetres.back().scripts_init;
    return std::count(s.begin(), s.end(), std::string("window.__QB_RECONNAISSANCE = ") + (avec ? "true" : "false") + ";");
  };
  EXPECT_EQ(script(false), 1);
  EXPECT_EQ(script(true), 1);
}

TEST_F(MoteurOral, EntreesHostilesIgnorees) {
  const std::vector<std::string> bonnes = {"lib/a.js", "lib/sous/b.js"};
  const std::vector<std::string> hostiles = {
      "../hors.js", "lib/../../hors.js", "lib//x.js", "/absolu.js", "lib/", "",
      "c:hors.js", "lib\\..\\..\\hors.js", std::string("lib/nul\0.js", 11)};
  json liste = json::array();
  for (const auto& e : hostiles) liste.push_back(e);
  for (const auto& e : bonnes) liste.push_back(e);
  // skipped without being looked up: none of them is in the table
  poser(liste, bonnes);
  EXPECT_EQ(copier(page("p.htm")), (test::Sortie{true, "2"}));
  EXPECT_FALSE(fs::exists(sortie / "hors.js"));
  EXPECT_FALSE(fs::exists(d.racine() / "hors.js"));
  std::vector<std::string> ecrits;
  for (const auto& f : fs::recursive_directory_iterator(moteur()))
    if (f.is_regular_file()) ecrits.push_back(f.path().lexically_relative(moteur()).string());
  std::sort(ecrits.begin(), ecrits.end());
  EXPECT_EQ(ecrits, bonnes);
  for (const auto& e : hostiles) EXPECT_FALSE(entree_moteur_sure(e)) << e;
  for (const auto& e : bonnes) EXPECT_TRUE(entree_moteur_sure(e)) << e;
}

TEST_F(MoteurOral, LiensSousOralJamaisSuivis) {
  const std::string p = page("p.htm");
  const fs::path dehors = d.racine() / "dehors";
  fs::create_directories(dehors);
  // a folder of the engine linked elsewhere
  fs::create_directories(moteur());
  fs::create_directory_symlink(dehors, moteur() / "lib");
  auto r = copier(p);
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, "le dossier « oral/lib » mène hors du dossier de destination");
  EXPECT_TRUE(fs::is_empty(dehors));
  // a file of the engine linked to one elsewhere: never written through
  fs::remove(moteur() / "lib");
  fs::create_directories(moteur() / "lib");
  ecrire(dehors / "cible.mjs", "à garder");
  fs::create_symlink(dehors / "cible.mjs", moteur() / ENTREES[0]);
  r = copier(p);
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(lire(dehors / "cible.mjs"), "à garder");
  EXPECT_TRUE(fs::is_symlink(moteur() / ENTREES[0]));
  // the whole "oral" folder linked elsewhere
  fs::remove_all(moteur());
  fs::create_directory_symlink(dehors, moteur());
  r = copier(p);
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(lire(dehors / "cible.mjs"), "à garder");
  EXPECT_FALSE(fs::exists(dehors / "lib"));
}

}  // namespace
