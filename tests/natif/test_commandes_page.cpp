// The student-page writer and the media copy after a save: the save dialog,
// the media layout, the copy rule's cases, one box for all failures, the
// cited files and the QMap picture, and where media may come from.
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "plateforme_factice.hpp"
#include "socle/base64.hpp"
#include "socle/chemins.hpp"

namespace {

const std::string ENTETE_PAGE =
    "La page est créée, mais certains sons ou images n'ont pas pu être copiés à côté :";
const std::string ENTETE_EXERCICE =
    "L'exercice est enregistré, mais certains sons ou images n'ont pas pu être copiés à côté :";

class CommandesPage : public test::TestExercice {
 protected:
  test::Sortie page(const std::vector<Media>& medias, std::optional<std::string> chemin_page,
                    std::optional<std::string> ex = std::nullopt,
                    std::optional<Media> image = std::nullopt,
                    std::optional<std::vector<std::string>> relatifs = std::nullopt) {
    a.plateforme.reponses_fichiers.push_back(chemin_page);
    return appeler("ecrire_page",
                   arguments_page("<html>é</html>", "a.htm", medias, ex, image, relatifs));
  }
  test::Sortie apres_enregistrement(const std::vector<Media>& medias,
                                    std::optional<Media> image = std::nullopt,
                                    std::optional<std::string> fichier = std::nullopt) {
    json args = {{"cheminFichier", fichier.value_or(exercice)}, {"medias", liste(medias)}};
    if (image) args["imageJmm"] = objet(*image);
    return appeler("copier_medias", args);
  }
};

TEST_F(CommandesPage, PageEcriteOuverteEtDialogue) {
  // cancelled: null, nothing written, nothing opened
  auto r = page({}, std::nullopt);
  EXPECT_EQ(r.texte, "null");
  EXPECT_TRUE(fs::is_empty(sortie));
  EXPECT_TRUE(a.plateforme.adresses.empty());
  test::verifier_dialogue_enregistrement(a.plateforme, "Page Web (*.htm)", "htm", "a.htm",
                                         exo.string());

  // written as UTF-8, opened by its file address, neither allowed nor listed
  const std::string p = (sortie / "a.htm").string();
  r = page({}, p);
  EXPECT_EQ(r.texte, texte_json(p));
  EXPECT_EQ(lire(p), "<html>é</html>");
  EXPECT_EQ(a.plateforme.adresses, std::vector<std::string>{url_fichier(p)});
  EXPECT_FALSE(chemin_autorise(a.etat, p));
  EXPECT_TRUE(a.plateforme.boites.empty());

  // a page that cannot be opened is still written and answered
  a.plateforme.echec_ouverture = "aucun navigateur";
  r = page({}, (sortie / "b.htm").string());
  EXPECT_EQ(r.texte, texte_json((sortie / "b.htm").string()));

  // an exercise path never chosen is dropped: no start folder
  a.plateforme.dialogues.clear();
  r = page({}, std::nullopt, (d.racine() / "inconnu.jqz").string());
  EXPECT_FALSE(a.plateforme.dialogues[0].dossier_depart);
}

TEST_F(CommandesPage, PageNonEcriteRienNEstCopie) {
  ecrire(choix / "x.mp3", "son");
  autoriser_chemin(a.etat, (choix / "x.mp3").string());
  ecrire(sortie / "a.htm", "ancienne");
  fs::permissions(sortie / "a.htm", fs::perms::owner_read);
  auto r = page({{(choix / "x.mp3").string(), "x.mp3", std::nullopt}}, (sortie / "a.htm").string());
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, std::strerror(EACCES));
  EXPECT_EQ(lire(sortie / "a.htm"), "ancienne");
  EXPECT_FALSE(fs::exists(sortie / "sounds"));
  EXPECT_TRUE(a.plateforme.adresses.empty());
}

TEST_F(CommandesPage, PageBesideMediaAlreadyInSoundsCopiesNothing) {
  ecrire(exo / "sounds" / "s.mp3", "son");
  ecrire(exo / "images" / "i.png", "img");
  const auto avant = fs::last_write_time(exo / "sounds" / "s.mp3");
  auto r = page({{(exo / "sounds" / "s.mp3").string(), "s.mp3", std::nullopt},
                 {(exo / "images" / "i.png").string(), "i.png", "images"}},
                (exo / "a.htm").string());
  EXPECT_EQ(r.texte, texte_json((exo / "a.htm").string()));
  EXPECT_TRUE(a.plateforme.boites.empty());
  EXPECT_EQ(fs::last_write_time(exo / "sounds" / "s.mp3"), avant);
  EXPECT_EQ(lire(exo / "sounds" / "s.mp3"), "son");
  EXPECT_FALSE(temporaire_restant(exo / "sounds"));
}

// The cases of the copy rule, through copier_medias.
TEST_F(CommandesPage, RegleDeCopie) {
  ecrire(choix / "x.mp3", "son choisi");
  autoriser_chemin(a.etat, (choix / "x.mp3").string());
  autoriser_chemin(a.etat, (choix / "parti.mp3").string());  // chosen, then deleted
  ecrire(d / "hors" / "y.mp3", "jamais choisi");
  const std::string hors = (fs::canonical(d.racine()) / "hors" / "y.mp3").string();
  struct Cas {
    const char* nom_cas;
    Media media;
    std::optional<std::string> cible_avant;  // a file already at the target
    std::string ligne;                       // the expected failure line, or empty
    std::optional<std::string> cible_apres;  // the target's content afterwards
  };
  const std::vector<Cas> cas = {
      {"nom refusé",
       {(choix / "x.mp3").string(), "..\\x.mp3", std::nullopt},
       {},
       "..\\x.mp3 : nom de fichier refusé",
       {}},
      {"introuvable",
       {(choix / "parti.mp3").string(), "parti.mp3", std::nullopt},
       {},
       "parti.mp3 : fichier introuvable (" + (choix / "parti.mp3").string() + ")",
       {}},
      {"introuvable, cible gardée",
       {(choix / "parti.mp3").string(), "parti.mp3", std::nullopt},
       "garde",
       "",
       "garde"},
      {"même fichier",
       {(exo / "sounds" / "m.mp3").string(), "m.mp3", std::nullopt},
       "lui-même",
       "",
       "lui-même"},
      {"copie identique",
       {(choix / "x.mp3").string(), "x.mp3", std::nullopt},
       "son choisi",
       "",
       "son choisi"},
      {"copie", {(choix / "x.mp3").string(), "x.mp3", std::nullopt}, "autre", "", "son choisi"},
      {"non choisi",
       {hors, "y.mp3", std::nullopt},
       {},
       "y.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau)",
       {}},
      {"non choisi, cible gardée", {hors, "y.mp3", std::nullopt}, "garde", "", "garde"},
      // a medium of the exercise's folder (read from its file, chosen in an
      // earlier session) that is gone: missing, not unchosen
      {"disparu du dossier de l'exercice",
       {(exo / "medias" / "parti.mp3").string(), "parti.mp3", std::nullopt},
       {},
       "parti.mp3 : fichier introuvable (" + (exo / "medias" / "parti.mp3").string() + ")",
       {}},
  };
  for (const Cas& c : cas) {
    fs::remove_all(exo / "sounds");
    const fs::path cible = exo / "sounds" / c.media.nom;
    if (c.cible_avant) ecrire(cible, *c.cible_avant);
    a.plateforme.boites.clear();
    auto r = apres_enregistrement({c.media});
    if (c.ligne.empty()) {
      EXPECT_TRUE(r.succes) << c.nom_cas;
      EXPECT_TRUE(a.plateforme.boites.empty()) << c.nom_cas;
    } else {
      EXPECT_FALSE(r.succes) << c.nom_cas;
      EXPECT_EQ(r.texte, c.ligne) << c.nom_cas;
      ASSERT_EQ(a.plateforme.boites.size(), 1u) << c.nom_cas;
      EXPECT_EQ(a.plateforme.boites[0].texte, ENTETE_EXERCICE + "\n\n" + c.ligne) << c.nom_cas;
    }
    if (c.cible_apres)
      EXPECT_EQ(lire(cible), *c.cible_apres) << c.nom_cas;
    else if (c.nom_cas != std::string("nom refusé"))
      EXPECT_FALSE(fs::exists(cible)) << c.nom_cas;
  }
}

TEST_F(CommandesPage, DispositionDesMedias) {
  ecrire(choix / "x.mp3", "son");
  autoriser_chemin(a.etat, (choix / "x.mp3").string());
  const std::string x = (choix / "x.mp3").string();
  auto r = page({{x, "absent.mp3", std::nullopt},
                 {x, "vide.mp3", ""},
                 {x, "s.mp3", "sounds"},
                 {x, "i.mp3", "images"},
                 {x, "v.mp3", "videos"},
                 {x, "a.mp3", "audio"},
                 {x, "b/c.mp3", ""}},
                (sortie / "p.htm").string());
  EXPECT_TRUE(r.succes);
  EXPECT_EQ(lire(sortie / "sounds" / "absent.mp3"), "son");
  EXPECT_EQ(lire(sortie / "vide.mp3"), "son");
  EXPECT_EQ(lire(sortie / "sounds" / "s.mp3"), "son");
  EXPECT_EQ(lire(sortie / "images" / "i.mp3"), "son");
  EXPECT_EQ(lire(sortie / "videos" / "v.mp3"), "son");
  EXPECT_FALSE(fs::exists(sortie / "audio"));
  EXPECT_FALSE(fs::exists(sortie / "b"));
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].genre, GenreBoite::avertissement);
  EXPECT_EQ(a.plateforme.boites[0].titre, "Quillamberton");
  EXPECT_TRUE(a.plateforme.boites[0].libelles.empty());
  EXPECT_EQ(a.plateforme.boites[0].texte,
            ENTETE_PAGE + "\n\na.mp3 : nom de fichier refusé\nb/c.mp3 : nom de fichier refusé");
  // the page is still opened after the box
  EXPECT_EQ(a.plateforme.adresses.size(), 1u);
}

TEST_F(CommandesPage, DeuxEchecsUneBoiteEtUnTexte) {
  const std::vector<Media> medias = {{"/nulle/part/a.mp3", "a.mp3", std::nullopt},
                                     {"/nulle/part/b.png", "b.png", "images"}};
  auto r = apres_enregistrement(medias);
  const std::string a_l =
      "a.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau)";
  const std::string b_l =
      "b.png : fichier non choisi dans Quillamberton (choisissez-le de nouveau)";
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, a_l + "; " + b_l);
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].genre, GenreBoite::information);
  EXPECT_EQ(a.plateforme.boites[0].texte, ENTETE_EXERCICE + "\n\n" + a_l + "\n" + b_l);

  // copier_medias refuses a file never chosen, and a content address does nothing
  auto n = apres_enregistrement(medias, std::nullopt, (sortie / "x.jqz").string());
  EXPECT_EQ(n.texte, "fichier non choisi dans Quillamberton");
  EXPECT_EQ(a.plateforme.boites.size(), 1u);
}

TEST_F(CommandesPage, MediasDuDossierDeLExerciceSeulement) {
  // a sound in the exercise's tree needs no choosing
  ecrire(exo / "medias" / "s.mp3", "son");
  // a non-media file in the tree, and a link in the tree to a file outside it
  ecrire(exo / "notes.txt", "privé");
  ecrire(d / "secret" / "cle.mp3", "secret");
  fs::create_symlink(fs::canonical(d.racine()) / "secret" / "cle.mp3", exo / "lien.mp3");
  auto r = apres_enregistrement(
      {{(exo / "medias" / "s.mp3").string(), "s.mp3", std::nullopt},
       {(exo / "notes.txt").string(), "notes.png", std::nullopt},
       {(exo / "lien.mp3").string(), "lien.mp3", std::nullopt},
       {(exo / "medias" / ".." / ".." / "secret" / "cle.mp3").string(), "cle.mp3", std::nullopt}});
  EXPECT_EQ(lire(exo / "sounds" / "s.mp3"), "son");
  EXPECT_FALSE(fs::exists(exo / "sounds" / "notes.png"));
  EXPECT_FALSE(fs::exists(exo / "sounds" / "lien.mp3"));
  EXPECT_FALSE(fs::exists(exo / "sounds" / "cle.mp3"));
  EXPECT_EQ(r.texte,
            "notes.png : fichier non choisi dans Quillamberton (choisissez-le de nouveau); "
            "lien.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau); "
            "cle.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau)");

  // a page elsewhere takes the exercise's sound, not the others
  r = page({{(exo / "medias" / "s.mp3").string(), "s.mp3", std::nullopt},
            {(exo / "notes.txt").string(), "notes.png", ""}},
           (sortie / "p.htm").string());
  EXPECT_EQ(lire(sortie / "sounds" / "s.mp3"), "son");
  EXPECT_FALSE(fs::exists(sortie / "notes.png"));
  // without an allowed exercise, nothing of its folder is taken
  r = page({{(exo / "medias" / "s.mp3").string(), "t.mp3", std::nullopt}},
           (sortie / "q.htm").string(), (d.racine() / "inconnu.jqz").string());
  EXPECT_FALSE(fs::exists(sortie / "sounds" / "t.mp3"));
}

TEST_F(CommandesPage, FichiersCitesEtImageJmm) {
  ecrire(exo / "sons" / "c.mp3", "cité");
  ecrire(d / "dehors.mp3", "dehors");
  const std::string png = base64_encoder(std::vector<unsigned char>{0x89, 'P', 'N', 'G'});
  auto r = page(
      {}, (sortie / "p.htm").string(), std::nullopt, Media{png, "carte.PNG", std::nullopt},
      std::vector<std::string>{"sons/c.mp3", "../dehors.mp3", "/etc/passwd", "sons/absent.mp3"});
  EXPECT_TRUE(r.succes);
  EXPECT_EQ(lire(sortie / "sons" / "c.mp3"), "cité");
  std::set<std::string> noms;
  for (const auto& e : fs::recursive_directory_iterator(sortie))
    noms.insert(fs::relative(e.path(), sortie).string());
  EXPECT_EQ(noms, (std::set<std::string>{"p.htm", "sons", "sons/c.mp3", "carte.PNG"}));
  EXPECT_EQ(fs::file_size(sortie / "carte.PNG"), 4u);
  // the cited file gone from the exercise's folder is said, the page made all the same
  ASSERT_EQ(a.plateforme.boites.size(), 1u);
  EXPECT_EQ(a.plateforme.boites[0].texte, ENTETE_PAGE + "\n\nabsent.mp3 : fichier introuvable (" +
                                              (exo / "sons" / "absent.mp3").string() + ")");
  a.plateforme.boites.clear();
  // ... not when a copy of it stands beside the page already
  ecrire(sortie / "sons" / "absent.mp3", "copie d'avant");
  page({}, (sortie / "p.htm").string(), std::nullopt, std::nullopt,
       std::vector<std::string>{"sons/absent.mp3"});
  EXPECT_TRUE(a.plateforme.boites.empty());
  fs::remove(sortie / "sons" / "absent.mp3");

  // a TIFF picture is neither written nor reported; nor are relatifs without an allowed exercise
  r = page({}, (sortie / "q.htm").string(), (d.racine() / "inconnu.jqz").string(),
           Media{png, "carte.tiff", std::nullopt}, std::vector<std::string>{"sons/c.mp3"});
  EXPECT_FALSE(fs::exists(sortie / "carte.tiff"));
  EXPECT_TRUE(a.plateforme.boites.empty());

  // copier_medias writes the picture beside the exercise
  EXPECT_EQ(apres_enregistrement({}, Media{png, "carte.png", std::nullopt}).texte, "null");
  EXPECT_EQ(fs::file_size(exo / "carte.png"), 4u);
}

TEST_F(CommandesPage, ExerciceParUnLienAilleurs) {
  // The exercise named through a link in another folder: its folder is the
  // real one. Media land beside the real file, only its tree is taken from,
  // and the page's start folder and cited files are the real folder's.
  const fs::path ailleurs = fs::canonical(d.racine()) / "ailleurs";
  fs::create_directories(ailleurs);
  fs::create_symlink(exo / "a.jqz", ailleurs / "lien.jqz");
  ecrire(exo / "medias" / "s.mp3", "son");
  ecrire(exo / "sons" / "c.mp3", "cité");
  ecrire(ailleurs / "pris.mp3", "d'ailleurs");
  ecrire(ailleurs / "sons" / "c.mp3", "d'ailleurs");
  const std::string lien = (ailleurs / "lien.jqz").string();
  auto r = apres_enregistrement({{(exo / "medias" / "s.mp3").string(), "s.mp3", std::nullopt},
                                 {(ailleurs / "pris.mp3").string(), "pris.mp3", std::nullopt}},
                                std::nullopt, lien);
  EXPECT_EQ(r.texte, "pris.mp3 : fichier non choisi dans Quillamberton (choisissez-le de nouveau)");
  EXPECT_EQ(lire(exo / "sounds" / "s.mp3"), "son");
  a.plateforme.dialogues.clear();
  r = page({}, (sortie / "p.htm").string(), lien, std::nullopt,
           std::vector<std::string>{"sons/c.mp3"});
  EXPECT_TRUE(r.succes);
  EXPECT_EQ(a.plateforme.dialogues[0].dossier_depart, std::optional<std::string>(exo.string()));
  EXPECT_EQ(lire(sortie / "sons" / "c.mp3"), "cité");
  std::set<std::string> noms;
  for (const auto& e : fs::recursive_directory_iterator(ailleurs))
    noms.insert(e.path().lexically_relative(ailleurs).string());
  EXPECT_EQ(noms, (std::set<std::string>{"lien.jqz", "pris.mp3", "sons", "sons/c.mp3"}));
}

}  // namespace
