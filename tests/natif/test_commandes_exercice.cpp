// Exercise-file and settings-file commands against a platform whose dialogs
// answer from a queue: the open dialogs' filters, saving in place or through
// the save dialog, through a link, with U+0000 in the path or a link swapped
// meanwhile (at a new file's name, in place of a linked folder), the base64
// refusals, failed writes, the settings file.
#include <sys/stat.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/recents.hpp"
#include "coquille/traduction.hpp"
#include "course_test.hpp"
#include "exercices/fichiers_choisis.hpp"
#include "plateforme_factice.hpp"
#include "qb_types_exercice.hpp"
#include "socle/base64.hpp"

namespace {

class CommandesExercice : public test::TestApplication {
 protected:
  fs::path exo;  // a folder with one chosen exercise, a.jqz

  void SetUp() override {
    exo = fs::canonical(d.racine()) / "exo";
    ecrire(exo / "a.jqz", "ancien");
    autoriser_chemin(a.etat, (exo / "a.jqz").string());
  }
  std::vector<std::string> chemins_recents() {
    std::vector<std::string> r;
    for (const auto& e : qb::recents_lire(a.plateforme)) r.push_back(e.chemin);
    return r;
  }
  test::Sortie enregistrer(std::optional<std::string> chemin, const std::string& contenu,
                           bool sous = false, const std::string& ext = "jqz") {
    return appel_ecrire(chemin, b64(contenu), "defaut." + ext, "Quiz", ext, sous);
  }
  test::Sortie appel_ecrire(std::optional<std::string> chemin, const std::string& contenuB64,
                            const std::string& defaut, const std::string& filtre,
                            const std::string& ext, bool sous) {
    json args = {{"contenuB64", contenuB64},
                 {"defautNom", defaut},
                 {"filtre", filtre},
                 {"ext", ext},
                 {"sous", sous}};
    if (chemin) args["chemin"] = *chemin;
    return appeler("ecrire_fichier", args);
  }
};

TEST_F(CommandesExercice, OuvrirDialogueFiltreSelonLeType) {
  // Each tool of the catalogue: its own extension (the one the program
  // writes); the unit builder, a key in capitals or unknown: the first
  // tool's.
  const auto premier = std::find_if(catalogue::TYPES.begin(), catalogue::TYPES.end(),
                                    [](const catalogue::Type& t) { return t.outil; });
  ASSERT_NE(premier, catalogue::TYPES.end());
  const std::string repli(premier->extension);
  std::vector<std::pair<std::string, std::string>> cas = {{"", repli}, {"inconnu", repli}};
  for (const catalogue::Type& t : catalogue::TYPES) {
    std::string capitales(t.cle);
    for (char& c : capitales) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    cas.emplace_back(t.cle, t.outil ? std::string(t.extension) : repli);
    cas.emplace_back(capitales, repli);
  }
  for (const auto& [type, ext] : cas) {
    a.plateforme.dialogues.clear();
    auto r = appeler("ouvrir_dialogue", {{"typeExo", type}});
    EXPECT_TRUE(r.succes);
    EXPECT_EQ(r.texte, "null") << type;
    ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
    const DialogueFichier& dlg = a.plateforme.dialogues[0];
    EXPECT_EQ(dlg.genre, GenreDialogueFichier::ouvrir);
    ASSERT_EQ(dlg.filtres.size(), 1u);
    EXPECT_EQ(dlg.filtres[0].nom, "Exercices Quillamberton");
    EXPECT_EQ(dlg.filtres[0].extensions, std::vector<std::string>{ext}) << type;
    // every chooser says what it is for
    EXPECT_EQ(dlg.titre, std::optional<std::string>("Ouvrir un exercice"));
    EXPECT_FALSE(dlg.nom_propose || dlg.dossier_depart);
  }
}

TEST_F(CommandesExercice, ChoisirUnExerciceLAutoriseEtLeRetient) {
  ecrire(d / "ailleurs" / "b.jcl", "<x/>");
  const std::string b = (fs::canonical(d.racine()) / "ailleurs" / "b.jcl").string();
  // cancelled: nothing allowed, nothing listed
  auto r = appeler("choisir_fichier_exercice");
  EXPECT_EQ(r.texte, "null");
  ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
  EXPECT_EQ(a.plateforme.dialogues[0].filtres[0].nom, "Exercices Hot Potatoes");
  // every extension of the catalogue's types, in its order, each once
  const json types = json_source("moteur/types-exercice.json").at("types");
  std::vector<std::string> extensions;
  for (const auto& t : types)
    for (const std::string e : t.at("extensions"))
      if (std::ranges::count(extensions, e) == 0) extensions.push_back(e);
  EXPECT_EQ(a.plateforme.dialogues[0].filtres[0].extensions, extensions);
  EXPECT_FALSE(fs::exists(donnees() / "fichiers-recents.json"));

  a.plateforme.reponses_fichiers.push_back(b);
  r = appeler("choisir_fichier_exercice");
  EXPECT_EQ(r.texte, texte_json(b));
  EXPECT_TRUE(chemin_autorise(a.etat, b));
  EXPECT_TRUE(lire_base64(a.etat, b).ok());
  EXPECT_EQ(chemins_recents(), std::vector<std::string>{b});

  // the filter label follows the interface language
  ecrire(donnees() / "langue.txt", "de\n");
  appeler("ouvrir_dialogue", {{"typeExo", "jquiz"}});
  EXPECT_EQ(a.plateforme.dialogues.back().filtres[0].nom,
            traduire_natif_en("de", "Exercices Quillamberton"));
}

TEST_F(CommandesExercice, EnregistrerEnPlaceOuParLeDialogue) {
  const std::string a_jqz = (exo / "a.jqz").string();

  // an allowed path: in place, no dialog, the same path answered
  auto r = enregistrer(a_jqz, "v2");
  EXPECT_EQ(r.texte, texte_json(a_jqz));
  EXPECT_TRUE(a.plateforme.dialogues.empty());
  EXPECT_EQ(lire(exo / "a.jqz"), "v2");
  EXPECT_EQ(chemins_recents(), std::vector<std::string>{a_jqz});

  // sous: the dialog even for an allowed path, proposing defautNom, opening in its folder
  a.plateforme.reponses_fichiers.push_back((exo / "copie.jqz").string());
  r = enregistrer(a_jqz, "v3", true);
  EXPECT_EQ(r.texte, texte_json((exo / "copie.jqz").string()));
  ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
  const DialogueFichier& dlg = a.plateforme.dialogues[0];
  EXPECT_EQ(dlg.genre, GenreDialogueFichier::enregistrer);
  EXPECT_EQ(dlg.nom_propose, std::optional<std::string>("defaut.jqz"));
  EXPECT_EQ(dlg.dossier_depart, std::optional<std::string>(exo.string()));
  EXPECT_EQ(dlg.titre, std::optional<std::string>("Enregistrer l'exercice"));
  ASSERT_EQ(dlg.filtres.size(), 1u);
  EXPECT_EQ(dlg.filtres[0].nom, "Quiz");  // as sent, not translated
  EXPECT_EQ(dlg.filtres[0].extensions, std::vector<std::string>{"jqz"});
  EXPECT_EQ(lire(exo / "a.jqz"), "v2");
  EXPECT_EQ(lire(exo / "copie.jqz"), "v3");
  EXPECT_TRUE(chemin_autorise(a.etat, (exo / "copie.jqz").string()));

  // a new file of the right extension (any letter case) beside an allowed file
  a.plateforme.dialogues.clear();
  const std::string nouveau = (exo / "NOUVEAU.JQZ").string();
  r = enregistrer(nouveau, "neuf");
  EXPECT_EQ(r.texte, texte_json(nouveau));
  EXPECT_TRUE(a.plateforme.dialogues.empty());
  EXPECT_EQ(lire(nouveau), "neuf");
  EXPECT_TRUE(chemin_autorise(a.etat, nouveau));

  // an existing file never chosen: the dialog, cancelled, leaves it alone
  ecrire(exo / "jamais.jqz", "intact");
  r = enregistrer((exo / "jamais.jqz").string(), "non");
  EXPECT_EQ(r.texte, "null");
  EXPECT_EQ(a.plateforme.dialogues.size(), 1u);
  EXPECT_FALSE(a.plateforme.dialogues.back().dossier_depart);
  EXPECT_EQ(lire(exo / "jamais.jqz"), "intact");
  EXPECT_FALSE(chemin_autorise(a.etat, (exo / "jamais.jqz").string()));

  // a new file in a folder no chosen file lies in: the dialog, which opens
  // in no folder the page named
  r = enregistrer((d.racine() / "autre" / "x.jqz").string(), "non");
  EXPECT_EQ(r.texte, "null");
  EXPECT_EQ(a.plateforme.dialogues.size(), 2u);
  EXPECT_FALSE(a.plateforme.dialogues.back().dossier_depart);

  // no path: the dialog; the typed name is used as it is, without extension
  a.plateforme.reponses_fichiers.push_back((exo / "sans-extension").string());
  r = enregistrer(std::nullopt, "brut");
  EXPECT_EQ(r.texte, texte_json((exo / "sans-extension").string()));
  EXPECT_EQ(lire(exo / "sans-extension"), "brut");
  EXPECT_EQ(a.plateforme.dialogues.size(), 3u);
}

TEST_F(CommandesExercice, NouveauFichierSansDialogueSeulementPourLesTypesDuProgramme) {
  // beside an allowed file, a new file of a foreign kind goes through the dialog
  for (const std::string ext : {"txt", "htm", "sh", ""}) {
    a.plateforme.dialogues.clear();
    const std::string cible = (exo / ("x." + ext)).string();
    auto r = enregistrer(cible, "contenu", false, ext);
    EXPECT_EQ(r.texte, "null") << ext;
    EXPECT_EQ(a.plateforme.dialogues.size(), 1u) << ext;
    EXPECT_FALSE(fs::exists(cible)) << ext;
  }
  // the program's own kinds are created in place
  for (const std::string_view e : catalogue::EXTENSIONS_ECRITES) {
    const std::string ext(e);
    a.plateforme.dialogues.clear();
    const std::string cible = (exo / ("x." + ext)).string();
    auto r = enregistrer(cible, "contenu", false, ext);
    EXPECT_EQ(r.texte, texte_json(cible)) << ext;
    EXPECT_TRUE(a.plateforme.dialogues.empty()) << ext;
  }
}

TEST_F(CommandesExercice, PaquetDUniteEnPlaceSansFichierRecent) {
  ecrire(exo / "unite.zip", "ancien");
  autoriser_chemin(a.etat, (exo / "unite.zip").string());
  auto r = appel_ecrire((exo / "unite.zip").string(), b64("PK"), "unite.zip", "zip", "zip", false);
  EXPECT_EQ(r.texte, texte_json((exo / "unite.zip").string()));
  EXPECT_EQ(lire(exo / "unite.zip"), "PK");
  EXPECT_TRUE(chemins_recents().empty());
}

TEST_F(CommandesExercice, Base64RefuseAvantToutDialogue) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Q", "Invalid input length: 1"},
      {"QUJDR", "Invalid input length: 5"},
      {"QQ", "Invalid padding"},
      {"QQ=", "Invalid padding"},
      {"QUI", "Invalid padding"},
      {"QUI==", "Invalid padding"},
      {"QU*D", "Invalid symbol 42, offset 2."},
      {"QUJD\n", "Invalid symbol 10, offset 4."},
      {"QQ==QUJD", "Invalid symbol 61, offset 2."},
      {"QR==", "Invalid last symbol 82, offset 1."},
      {"QUJ=", "Invalid last symbol 74, offset 2."},
  };
  for (const auto& [texte, message] : cas) {
    for (bool sous : {false, true}) {
      auto r = appel_ecrire((exo / "a.jqz").string(), texte, "a.jqz", "Quiz", "jqz", sous);
      EXPECT_FALSE(r.succes) << texte;
      EXPECT_EQ(r.texte, message) << texte;
    }
    auto c = appeler("cfg_ecrire", {{"contenuB64", texte}});
    EXPECT_EQ(c.texte, message);
    auto e = appeler("enregistrer_texte", {{"contenuB64", texte}, {"defautNom", "virudiv8.cfg"}});
    EXPECT_EQ(e.texte, message);
  }
  EXPECT_TRUE(a.plateforme.dialogues.empty());
  EXPECT_EQ(lire(exo / "a.jqz"), "ancien");
  EXPECT_FALSE(fs::exists(donnees()));
  // the canonical spellings pass
  EXPECT_EQ(*base64_decoder_strict("QUI="), (std::vector<unsigned char>{'A', 'B'}));
  EXPECT_TRUE(base64_decoder_strict("").ok());
}

TEST_F(CommandesExercice, EcritureRefuseeGardeLAncienFichier) {
  const fs::path f = exo / "a.jqz";
  fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto r = enregistrer(f.string(), "nouveau");
  EXPECT_FALSE(r.succes);
  EXPECT_EQ(r.texte, std::strerror(EACCES));
  EXPECT_EQ(lire(f), "ancien");
  EXPECT_FALSE(temporaire_restant(exo));
  EXPECT_TRUE(chemin_autorise(a.etat, f.string()));
  EXPECT_TRUE(chemins_recents().empty());

  // a write that fails half-way (file size limit, in a child so the limit
  // stays there): the system's text, the old file kept, nothing listed
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(qb::test::dans_un_fils_a_fichiers_limites([&] {
    r = enregistrer(f.string(), std::string(5000, 'z'));
    return !r.succes && r.texte == "File too large" ? 0 : 1;
  }));
  EXPECT_EQ(lire(f), "ancien");
  EXPECT_FALSE(temporaire_restant(exo));
  EXPECT_TRUE(chemins_recents().empty());
}

TEST_F(CommandesExercice, FichierDeReglages) {
  // cfg_ecrire creates the data folder; an empty text gives an empty file
  EXPECT_TRUE(appeler("cfg_ecrire", {{"contenuB64", b64("<cfg/>")}}).succes);
  EXPECT_EQ(lire(donnees() / "virudiv8.cfg"), "<cfg/>");
  EXPECT_EQ(appeler("cfg_ecrire", {{"contenuB64", ""}}).texte, "null");
  EXPECT_TRUE(fs::exists(donnees() / "virudiv8.cfg"));
  EXPECT_EQ(fs::file_size(donnees() / "virudiv8.cfg"), 0u);
  EXPECT_FALSE(temporaire_restant(donnees()));

  // choisir_fichier_cfg: cancelled allows nothing; a chosen file is readable
  // by the page though no exercise came from its folder, and is not listed
  ecrire(d / "reglages" / "mes.cfg", "<x/>");
  const std::string cfg = (fs::canonical(d.racine()) / "reglages" / "mes.cfg").string();
  EXPECT_EQ(appeler("choisir_fichier_cfg").texte, "null");
  EXPECT_FALSE(lire_base64(a.etat, cfg).ok());
  a.plateforme.reponses_fichiers.push_back(cfg);
  EXPECT_EQ(appeler("choisir_fichier_cfg").texte, texte_json(cfg));
  EXPECT_EQ(*lire_base64(a.etat, cfg), b64("<x/>"));
  EXPECT_TRUE(chemins_recents().empty());
  EXPECT_EQ(a.plateforme.dialogues[0].filtres[0].nom, "Fichiers de configuration (*.cfg)");
  EXPECT_EQ(a.plateforme.dialogues[0].filtres[0].extensions, std::vector<std::string>{"cfg"});

  // enregistrer_texte: proposes the name, answers the full path, allows nothing
  a.plateforme.dialogues.clear();
  const std::string copie = (d.racine() / "copie.cfg").string();
  a.plateforme.reponses_fichiers.push_back(copie);
  EXPECT_EQ(
      appeler("enregistrer_texte", {{"contenuB64", b64("<y/>")}, {"defautNom", "virudiv8.cfg"}})
          .texte,
      texte_json(copie));
  EXPECT_EQ(lire(copie), "<y/>");
  EXPECT_FALSE(chemin_autorise(a.etat, copie));
  ASSERT_EQ(a.plateforme.dialogues.size(), 1u);
  EXPECT_EQ(a.plateforme.dialogues[0].genre, GenreDialogueFichier::enregistrer);
  EXPECT_EQ(a.plateforme.dialogues[0].nom_propose, std::optional<std::string>("virudiv8.cfg"));
  EXPECT_EQ(a.plateforme.dialogues[0].filtres[0].nom, "Fichier de configuration (*.cfg)");
  EXPECT_EQ(
      appeler("enregistrer_texte", {{"contenuB64", b64("<z/>")}, {"defautNom", "virudiv8.cfg"}})
          .texte,
      "null");
  EXPECT_EQ(lire(copie), "<y/>");

  // in English, both labels are translated
  ecrire(donnees() / "langue.txt", "en");
  appeler("choisir_fichier_cfg");
  appeler("enregistrer_texte", {{"contenuB64", b64("x")}, {"defautNom", "virudiv8.cfg"}});
  EXPECT_EQ(a.plateforme.dialogues[a.plateforme.dialogues.size() - 2].filtres[0].nom,
            traduire_natif_en("en", "Fichiers de configuration (*.cfg)"));
  EXPECT_EQ(a.plateforme.dialogues.back().filtres[0].nom,
            traduire_natif_en("en", "Fichier de configuration (*.cfg)"));
}

TEST_F(CommandesExercice, EnregistrerDeuxFoisParUnLien) {
  // An exercise opened through a link elsewhere: each save writes the real
  // file in place, without a dialog, and the link stays a link.
  fs::create_directories(d / "ailleurs");
  const std::string lien = (fs::canonical(d.racine()) / "ailleurs" / "lien.jqz").string();
  fs::create_symlink(exo / "a.jqz", lien);
  for (const std::string v : {"v2", "v3"}) {
    auto r = enregistrer(lien, v);
    EXPECT_EQ(r.texte, texte_json(lien));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(lire(exo / "a.jqz"), v);
  }
  EXPECT_TRUE(a.plateforme.dialogues.empty());
  EXPECT_EQ(chemins_recents(), std::vector<std::string>{(exo / "a.jqz").string()});
}

TEST_F(CommandesExercice, CaractereNulDansLeChemin) {
  // ".profile\0.jqz" beside an allowed file, and an allowed path with
  // U+0000 and more after it: neither is written without the dialog
  // (cancelled here), nor read.
  ecrire(exo / "profil", "à garder");
  const std::string nul("\0", 1);
  for (const std::string chemin :
       {(exo / "profil").string() + nul + ".jqz", (exo / ".profile").string() + nul + ".jqz",
        (exo / "a.jqz").string() + nul + ".jqz"}) {
    a.plateforme.dialogues.clear();
    EXPECT_EQ(enregistrer(chemin, "pirate").texte, "null");
    EXPECT_EQ(a.plateforme.dialogues.size(), 1u);
    EXPECT_EQ(appeler("lire_base64", {{"chemin", chemin}}).texte,
              "fichier non choisi dans Quillamberton");
    EXPECT_EQ(appeler("exo_existe", {{"chemin", chemin}}).texte, "null");
  }
  EXPECT_EQ(lire(exo / "profil"), "à garder");
  EXPECT_EQ(lire(exo / "a.jqz"), "ancien");
  EXPECT_FALSE(fs::exists(exo / ".profile"));
}

TEST_F(CommandesExercice, LienEchangePendantLesAppels) {
  // A folder link that flips between the allowed folder and another one
  // while reads and in-place saves go through it: every read answers the
  // allowed file or the refusal, every save writes the allowed file or asks
  // (cancelled here); the other folder's file is never read nor written.
  const fs::path r = fs::canonical(d.racine());
  ecrire(r / "autre" / "a.jqz", "AUTRE");
  fs::create_directory_symlink(exo, r / "vers-exo");
  fs::create_directory_symlink(r / "autre", r / "vers-autre");
  fs::create_directory_symlink(exo, r / "lien");
  const std::string par_lien = (r / "lien" / "a.jqz").string();
  std::atomic<bool> fini{false};
  std::thread bascule([&] {
    // Each turn puts a fresh link in place of "lien" with one rename.
    for (int i = 0; !fini; ++i) {
      const fs::path nouveau = r / "lien-neuf";
      fs::create_directory_symlink(i % 2 ? exo : r / "autre", nouveau);
      fs::rename(nouveau, r / "lien");
    }
  });
  const std::string attendu = texte_json(b64("ancien"));
  int lus = 0, ecrits = 0;
  for (int i = 0; i < 4000; ++i) {
    auto lu = appeler("lire_base64", {{"chemin", par_lien}});
    if (lu.succes) {
      ASSERT_EQ(lu.texte, attendu);
      ++lus;
    } else {
      ASSERT_EQ(lu.texte, "fichier non choisi dans Quillamberton");
    }
    if (i % 8 == 0) {
      auto e = enregistrer(par_lien, "ancien");
      ecrits += e.texte != "null";
      ASSERT_EQ(lire(r / "autre" / "a.jqz"), "AUTRE");
    }
  }
  fini = true;
  bascule.join();
  EXPECT_GT(lus + ecrits, 0);
  EXPECT_EQ(lire(r / "autre" / "a.jqz"), "AUTRE");
  EXPECT_EQ(lire(exo / "a.jqz"), "ancien");
}

TEST_F(CommandesExercice, NouveauFichierEtLienPoseEntreTemps) {
  // A new file beside the exercise (no dialog) while a racer keeps putting
  // a link to a file outside at that name, a regular file, and nothing: the
  // page's bytes land only in a file the save created there (or in that
  // regular file once the save has allowed it), never through the link; the
  // file outside never joins the allow-list and never reads back.
  const fs::path victime = fs::canonical(d.racine()) / "dehors" / "victime.txt";
  ecrire(victime, "intacte");
  const fs::path nouveau = exo / "nouveau.jqz";
  test::SansSynchronisation rapide;
  test::Course course(nouveau, {test::rien(), test::lien_vers(victime), test::rien(),
                                test::fichier_ordinaire("leurre")});
  int ecrits = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto r = enregistrer(nouveau.string(), "page");
    if (r.succes && r.texte != "null") {
      ASSERT_EQ(r.texte, texte_json(nouveau.string()));
      ++ecrits;
    } else if (!r.succes) {
      // the name taken, or changed, between the look and the rename
      ASSERT_TRUE(r.texte == std::strerror(EEXIST) || r.texte == std::strerror(ENOENT) ||
                  r.texte == "ce n'est pas un fichier ordinaire")
          << r;
    }
    ASSERT_EQ(lire(victime), "intacte") << "appel " << i;
  }
  course.arreter();
  EXPECT_GT(ecrits, 0);
  EXPECT_GT(course.tours(), 0);
  EXPECT_EQ(lire(victime), "intacte");
  EXPECT_FALSE(chemin_autorise(a.etat, victime.string()));
  EXPECT_EQ(appeler("lire_base64", {{"chemin", victime.string()}}).texte,
            "fichier non choisi dans Quillamberton");
}

TEST_F(CommandesExercice, EnregistrementParUnDossierLieQuiChange) {
  // The exercise opened as "lien/a.jqz", "lien" a link to its real folder,
  // saved in place while a racer keeps swapping "lien" between that folder
  // and an unrelated one: each save writes the real exercise or asks where
  // to save (cancelled here); nothing is ever created in the other folder.
  const fs::path r = fs::canonical(d.racine());
  fs::create_directories(r / "autre");
  fs::create_directory_symlink(exo, r / "lien");
  const std::string par_lien = (r / "lien" / "a.jqz").string();
  ASSERT_TRUE(chemin_autorise(a.etat, par_lien));
  test::SansSynchronisation rapide;
  test::Course course(r / "lien",
                      {test::lien_dossier_vers(exo), test::lien_dossier_vers(r / "autre")});
  int ecrits = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string v = "v" + std::to_string(i);
    const auto e = enregistrer(par_lien, v);
    ASSERT_TRUE(e.succes) << e;
    if (e.texte != "null") {
      ASSERT_EQ(lire(exo / "a.jqz"), v);
      ++ecrits;
    }
    ASSERT_FALSE(fs::exists(r / "autre" / "a.jqz")) << "appel " << i;
  }
  course.arreter();
  EXPECT_GT(ecrits, 0);
  EXPECT_GT(course.tours(), 0);
  EXPECT_TRUE(fs::is_empty(r / "autre"));
}

}  // namespace
