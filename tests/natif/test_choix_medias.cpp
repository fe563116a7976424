// The editors' pickers against a platform whose dialogs answer from a queue:
// the filters of each dialog, the names and addresses answered, what joins
// the allow-list, cancelled dialogs, pictures that cannot be read.
#include <sys/stat.h>

#include <map>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/traduction.hpp"
#include "exercices/fichiers_choisis.hpp"
#include "plateforme_factice.hpp"
#include "socle/base64.hpp"

namespace {

class ChoixMedias : public test::TestApplication {
 protected:
  fs::path racine;
  void SetUp() override { racine = fs::canonical(d.racine()); }
  // Answers the next dialog with `chemin` (none: cancelled), calls the
  // command, and gives its JSON answer.
  json choisir(const std::string& commande, std::optional<std::string> chemin,
               const json& args = json::object()) {
    a.plateforme.reponses_fichiers.push_back(std::move(chemin));
    auto r = appeler(commande, args);
    EXPECT_TRUE(r.succes) << r.texte;
    return json::parse(r.texte);
  }
  const DialogueFichier& dernier_dialogue() { return a.plateforme.dialogues.back(); }
};

using Filtres = std::vector<std::pair<std::string, std::vector<std::string>>>;

Filtres filtres_de(const DialogueFichier& d) {
  Filtres r;
  for (const auto& f : d.filtres) r.emplace_back(f.nom, f.extensions);
  return r;
}

TEST_F(ChoixMedias, ChaqueSelecteurMontreSesFiltresSansDossierNiTitre) {
  struct Cas {
    std::string commande;
    json args;
    Filtres filtres;
  };
  const std::vector<Cas> cas = {
      {"choisir_image",
       {{"pourJmm", false}},
       {{"Images", {"png", "jpg", "jpeg", "gif", "bmp", "webp", "svg"}}}},
      {"choisir_image",
       {{"pourJmm", true}},
       {{"Images", {"png", "jpg", "jpeg", "gif", "bmp", "webp", "svg"}}}},
      {"choisir_son", json::object(), {{"Sons (mp3, ogg, wav)", {"mp3", "ogg", "wav"}}}},
      {"choisir_video", json::object(), {{"Vidéos (mp4, webm)", {"mp4", "webm"}}}},
      {"parcourir_page",
       {{"cheminExercice", nullptr}},
       {{"Pages Web (*.htm, *.html)", {"htm", "html"}}, {"Tous les fichiers", {"*"}}}},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(choisir(c.commande, std::nullopt, c.args).is_null()) << c.commande;
    const DialogueFichier& dlg = dernier_dialogue();
    EXPECT_EQ(dlg.genre, GenreDialogueFichier::ouvrir) << c.commande;
    EXPECT_EQ(filtres_de(dlg), c.filtres) << c.commande;
    EXPECT_FALSE(dlg.nom_propose || dlg.dossier_depart) << c.commande;
    // every chooser says what it is for
    const std::map<std::string, std::string> titres = {{"choisir_image", "Choisir une image"},
                                                       {"choisir_son", "Choisir un son"},
                                                       {"choisir_video", "Choisir une vidéo"},
                                                       {"parcourir_page", "Choisir une page"}};
    EXPECT_EQ(dlg.titre, std::optional<std::string>(titres.at(c.commande))) << c.commande;
  }
  // the sound filter follows the interface language; "Images" never changes
  ecrire(donnees() / "langue.txt", "en");
  choisir("choisir_son", std::nullopt);
  EXPECT_EQ(dernier_dialogue().filtres[0].nom, traduire_natif_en("en", "Sons (mp3, ogg, wav)"));
  EXPECT_NE(dernier_dialogue().filtres[0].nom, "Sons (mp3, ogg, wav)");
  choisir("choisir_image", std::nullopt, {{"pourJmm", false}});
  EXPECT_EQ(dernier_dialogue().filtres[0].nom, "Images");
}

TEST_F(ChoixMedias, LeSonEtLaVideoRendentUnNomSurEtLeCheminQuiEntreDansLaListe) {
  struct Cas {
    std::string commande;
    std::string fichier;
    std::string nom;
  };
  const std::vector<Cas> cas = {
      {"choisir_son", "Élève été.mp3", "Eleve_ete.mp3"},
      {"choisir_son", "A.MP3", "A.MP3"},
      {"choisir_son", "chant (1) «bis».ogg", "chant_1_bis_.ogg"},
      {"choisir_video", "Ça tourne !.webm", "Ca_tourne_.webm"},
  };
  for (const auto& c : cas) {
    const std::string chemin = (racine / "médias" / c.fichier).string();
    ecrire(chemin, "son");
    EXPECT_FALSE(chemin_autorise(a.etat, chemin));
    const json r = choisir(c.commande, chemin);
    // the keys in this order, no picture data
    EXPECT_EQ(r.dump(), json({{"nom", c.nom}, {"source", chemin}}).dump()) << c.fichier;
    EXPECT_EQ(r.dump().find("\"nom\""), 1u);
    EXPECT_TRUE(chemin_autorise(a.etat, chemin)) << c.fichier;
  }
}

TEST_F(ChoixMedias, LImageVientAvecSonAdresseDeDonnees) {
  const std::string png = (racine / "Plan du quartier.PNG").string();
  const std::string jpg = (racine / "photo.JPG").string();
  const std::string autre = (racine / "dessin.tiff").string();
  ecrire(png, "\x89PNG");
  ecrire(jpg, "jpeg!");
  ecrire(autre, "tiff");
  const auto donnees = [](const std::string& type, std::string_view octets) {
    return "data:" + type + ";base64," + b64(octets);
  };

  json r = choisir("choisir_image", png, {{"pourJmm", false}});
  EXPECT_EQ(r.dump(), json({{"nom", "Plan_du_quartier.PNG"},
                            {"source", png},
                            {"dataUrl", donnees("image/png", "\x89PNG")}})
                          .dump());
  EXPECT_TRUE(chemin_autorise(a.etat, png));

  // QMap keeps the picture's own name, spaces and all
  r = choisir("choisir_image", png, {{"pourJmm", true}});
  EXPECT_EQ(r["nom"], "Plan du quartier.PNG");

  EXPECT_EQ(choisir("choisir_image", jpg, {{"pourJmm", false}})["dataUrl"],
            donnees("image/jpeg", "jpeg!"));
  // an extension outside the list is read as a PNG
  EXPECT_EQ(choisir("choisir_image", autre, {{"pourJmm", false}})["dataUrl"],
            donnees("image/png", "tiff"));
}

TEST_F(ChoixMedias, UneImageIllisibleRevientAvecUneAdresseVide) {
  // gone since the dialog, a folder, a pipe: the record still comes, without data
  const std::string absente = (racine / "partie.png").string();
  const std::string dossier = (racine / "dossier.png").string();
  const std::string tube = (racine / "tube.png").string();
  fs::create_directories(dossier);
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  for (const std::string& chemin : {absente, dossier, tube}) {
    const json r = choisir("choisir_image", chemin, {{"pourJmm", false}});
    EXPECT_EQ(r["dataUrl"], "") << chemin;
    EXPECT_EQ(r["source"], chemin);
    EXPECT_TRUE(chemin_autorise(a.etat, chemin));
  }
}

TEST_F(ChoixMedias, ParcourirUnePageRendUneAdresseRelativeAuDossierDeLExercice) {
  const std::string exo = (racine / "a" / "b" / "x.jqz").string();
  struct Cas {
    std::optional<std::string> exercice;
    std::string page;
    std::string adresse;
    std::optional<std::string> dossier_depart;
  };
  const std::string a_b = (racine / "a" / "b").string();
  const std::vector<Cas> cas = {
      {exo, (racine / "a" / "c" / "p.htm").string(), "../c/p.htm", a_b},
      {exo, (racine / "a" / "b" / "Suite 2.html").string(), "Suite 2.html", a_b},
      {exo, (racine / "a" / "b" / "s" / "t.htm").string(), "s/t.htm", a_b},
      // no drives here: anywhere else is still reached from the exercise's folder
      {exo, "/ailleurs/p.htm",
       [&] {
         std::string r;
         for (const auto& composant : fs::path(a_b))
           if (composant != "/") r += "../";
         return r + "ailleurs/p.htm";
       }(),
       a_b},
      // without an exercise path, or a path without a folder: the bare name
      {std::nullopt, (racine / "a" / "c" / "p.htm").string(), "p.htm", std::nullopt},
      {"", (racine / "p.htm").string(), "p.htm", std::nullopt},
      {"x.jqz", (racine / "p.htm").string(), "p.htm", std::nullopt},
  };
  for (const auto& c : cas) {
    json args = {{"cheminExercice", c.exercice ? json(*c.exercice) : json(nullptr)}};
    EXPECT_EQ(choisir("parcourir_page", c.page, args), c.adresse) << c.page;
    EXPECT_EQ(dernier_dialogue().dossier_depart, c.dossier_depart) << c.page;
    // the page is only text for the teacher's field: it is not allowed
    EXPECT_FALSE(chemin_autorise(a.etat, c.page)) << c.page;
  }
  // the exercise path may be left out
  a.plateforme.reponses_fichiers.push_back((racine / "q.htm").string());
  EXPECT_EQ(appeler("parcourir_page", json::object()), test::succes_texte("q.htm"));
}

}  // namespace
