// The recent-files list: its file's form, at most ten entries newest first,
// re-adding, malformed, mistyped and deeply nested files, removing,
// clearing, and opening an entry in its editor.
#include <sys/stat.h>
#include <algorithm>
#include <thread>

#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "coquille/recents.hpp"
#include "plateforme_factice.hpp"

namespace {

class Recents : public test::TestApplication {
 protected:
  fs::path exo;

  void SetUp() override {
    exo = fs::canonical(d.racine()) / "exo";
    fs::create_directories(exo);
  }
  fs::path fichier() const { return donnees() / "fichiers-recents.json"; }
  std::string creer(const std::string& nom, const std::string& contenu = "<x/>") {
    ecrire(exo / nom, contenu);
    return (exo / nom).string();
  }
  std::vector<std::string> chemins() {
    std::vector<std::string> r;
    for (const auto& e : qb::recents_lire(a.plateforme)) r.push_back(e.chemin);
    return r;
  }
};

TEST_F(Recents, DixEntreesLesPlusRecentesDAbord) {
  std::vector<std::string> f;
  for (int i = 0; i < 11; ++i) f.push_back(creer("e" + std::to_string(i) + ".jqz"));
  for (const auto& c : f) recents_ajouter(a.plateforme, c);
  const auto liste = chemins();
  ASSERT_EQ(liste.size(), 10u);
  EXPECT_EQ(liste.front(), f[10]);
  EXPECT_EQ(liste.back(), f[1]);
  EXPECT_EQ(lire(fichier()).find(f[0]), std::string::npos);

  // re-adding moves the entry to the front with a new date; still ten
  const auto ancienne = *qb::recents_lire(a.plateforme)[5].date;
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  recents_ajouter(a.plateforme, f[5]);
  const auto l = qb::recents_lire(a.plateforme);
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0].chemin, f[5]);
  EXPECT_GT(*l[0].date, ancienne);
  int n = 0;
  for (const auto& e : l) n += e.chemin == f[5];
  EXPECT_EQ(n, 1);
}

TEST_F(Recents, FormeDuFichier) {
  const std::string c = creer("Élève \"1\".jmt", "<!-- variante-affichage: jmm -->");
  recents_ajouter(a.plateforme, (exo / "." / "Élève \"1\".jmt").string());  // stored canonical
  const auto l = qb::recents_lire(a.plateforme);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].chemin, c);
  EXPECT_EQ(l[0].nom, "Élève \"1\".jmt");
  const std::string texte = lire(fichier());
  const std::string attendu = "[\n  {\n    \"chemin\": " + json(c).dump() +
                              ",\n    \"date\": " + std::to_string(*l[0].date) +
                              ",\n    \"nom\": \"Élève \\\"1\\\".jmt\",\n    \"type\": \"" +
                              *l[0].type + "\"\n  }\n]";
  EXPECT_EQ(texte, attendu);
  EXPECT_FALSE(temporaire_restant(donnees()));
  appeler("recents_vider");
  EXPECT_EQ(lire(fichier()), "[]");
}

TEST_F(Recents, CasseDifferenteAutreFichier) {
  // on this system a.jqz and A.jqz are two files: both stay listed
  const std::string petit = creer("a.jqz");
  const std::string grand = creer("A.jqz");
  recents_ajouter(a.plateforme, petit);
  recents_ajouter(a.plateforme, grand);
  EXPECT_EQ(chemins(), (std::vector<std::string>{grand, petit}));
  // and another spelling removes neither
  ASSERT_EQ(appeler("recents_supprimer", {{"chemin", (exo / "A.JQZ").string()}}).texte, "null");
  EXPECT_EQ(chemins().size(), 2u);
}

TEST_F(Recents, ListeIllisibleLueVide) {
  for (const std::string contenu :
       {"", "{}", "[", "[{\"chemin\": \"/a.jqz\"}] x", "pas du json", "[]"}) {
    ecrire(fichier(), contenu);
    EXPECT_TRUE(qb::recents_lire(a.plateforme).empty()) << contenu;
    EXPECT_EQ(appeler("recents_lire").texte, "[]") << contenu;
  }
  // the next addition writes a fresh list
  ecrire(fichier(), "[tronqué");
  const std::string c = creer("n.jcl");
  recents_ajouter(a.plateforme, c);
  EXPECT_EQ(chemins(), std::vector<std::string>{c});
}

TEST_F(Recents, SeulesLesEntreesBienTypeesSontGardees) {
  // Only the four fields are read back: other keys go, and an entry with a
  // field of the wrong type is skipped whole.
  const std::string c = creer("b.jmx");
  ecrire(fichier(),
         json::array({{{"chemin", "/x/garde.jqz"}, {"couleur", "bleu"}, {"nom", "garde.jqz"}},
                      {{"nom", "sans-chemin"}},
                      {{"chemin", 7}},
                      {{"chemin", "/x/nom-nombre.jqz"}, {"nom", 3}},
                      {{"chemin", "/x/type-objet.jqz"}, {"type", {{"a", 1}}}},
                      {{"chemin", "/x/date-texte.jqz"}, {"date", "hier"}},
                      {{"chemin", "/x/date-negative.jqz"}, {"date", -5}},
                      {{"chemin", "/x/date-decimale.jqz"}, {"date", 1.5}},
                      {{"chemin", std::string("/x/a.jqz\0.png", 13)}},
                      "texte",
                      json::array({"/x/tableau.jqz"}),
                      {{"chemin", "/x/complet.jcl"},
                       {"date", 12},
                       {"nom", "complet.jcl"},
                       {"type", "jcloze"}}})
             .dump());
  EXPECT_EQ(qb::recents_lire(a.plateforme),
            (std::vector<FichierRecent>{{"/x/garde.jqz", "garde.jqz", std::nullopt, std::nullopt},
                                        {"/x/complet.jcl", "complet.jcl", "jcloze", 12}}));
  recents_ajouter(a.plateforme, c);
  EXPECT_EQ(chemins(), (std::vector<std::string>{c, "/x/garde.jqz", "/x/complet.jcl"}));
  const std::string texte = lire(fichier());
  for (const char* parti : {"couleur", "sans-chemin", "nom-nombre", "date-texte", "tableau"})
    EXPECT_EQ(texte.find(parti), std::string::npos) << parti;
  EXPECT_EQ(json::parse(appeler("recents_lire").texte), json::parse(texte));
}

TEST_F(Recents, ImbricationProfondeSansDommage) {
  // An entry nested 70,000 levels deep, beside it and inside a kept entry:
  // reading, adding, listing and opening go on, and the deep values are
  // gone from the file after the next write.
  const std::string q = creer("q.jqz");
  const std::string profond = std::string(70000, '[') + std::string(70000, ']');
  const std::string objets = [] {
    std::string t;
    for (int i = 0; i < 70000; ++i) t += "{\"a\":";
    t += "1";
    for (int i = 0; i < 70000; ++i) t += "}";
    return t;
  }();
  ecrire(fichier(), "[" + profond + ", {\"chemin\": " + json(q).dump() + ", \"x\": " + objets +
                        "}, {\"chemin\": \"/x/y.jqz\", \"nom\": " + profond + "}]");
  EXPECT_EQ(chemins(), std::vector<std::string>{q});
  EXPECT_EQ(json::parse(appeler("recents_lire").texte),
            json::parse("[{\"chemin\":" + json(q).dump() + "}]"));
  EXPECT_EQ(appeler("recents_ouvrir", {{"chemin", q}}).texte, "true");
  const std::string autre = creer("r.jcw");
  recents_ajouter(a.plateforme, autre);
  EXPECT_EQ(chemins(), (std::vector<std::string>{autre, q}));
  EXPECT_LT(lire(fichier()).size(), 1000u);
}

TEST_F(Recents, TubeNommeLuVideSansAttendre) {
  // A named pipe in place of the list, with no writer ever coming: read at
  // once as an empty list.
  fs::create_directories(donnees());
  ASSERT_EQ(mkfifo(fichier().c_str(), 0600), 0);
  EXPECT_TRUE(qb::recents_lire(a.plateforme).empty());
  EXPECT_EQ(appeler("recents_lire").texte, "[]");
}

TEST_F(Recents, SeulsLesFichiersConnusExistantsSontAjoutes) {
  ecrire(fichier(), "[ ]");
  creer("notes.txt");
  fs::create_directories(exo / "dossier.jqz");
  for (const fs::path p :
       {exo / "notes.txt", exo / "dossier.jqz", exo / "absent.jqz", fs::path("")}) {
    recents_ajouter(a.plateforme, p.string());
    EXPECT_EQ(lire(fichier()), "[ ]") << p;  // not even rewritten
  }
}

TEST_F(Recents, Supprimer) {
  const std::string a1 = creer("a.jqz"), b1 = creer("b.jqz");
  recents_ajouter(a.plateforme, a1);
  recents_ajouter(a.plateforme, b1);
  const std::string avant = lire(fichier());
  EXPECT_EQ(appeler("recents_supprimer", {{"chemin", "/pas/liste.jqz"}}).texte, "null");
  EXPECT_EQ(lire(fichier()), avant);
  EXPECT_EQ(appeler("recents_supprimer", {{"chemin", a1}}).texte, "null");
  EXPECT_EQ(chemins(), std::vector<std::string>{b1});
}

TEST_F(Recents, Ouvrir) {
  const std::string q = creer("q.jqz"), u = creer("u.qbu"), parti = creer("parti.jcl"),
                    autre = creer("z.jcw");
  for (const auto& c : {parti, u, q, autre}) recents_ajouter(a.plateforme, c);

  // not listed: refused, nothing allowed
  auto r = appeler("recents_ouvrir", {{"chemin", (exo / "pas-liste.jqz").string()}});
  EXPECT_EQ(r.texte, "fichier absent de la liste des fichiers récents");
  r = appeler("recents_ouvrir", {{"chemin", (exo / "Q.JQZ").string()}});
  EXPECT_EQ(r.texte, "fichier absent de la liste des fichiers récents");
  EXPECT_FALSE(chemin_autorise(a.etat, q));

  // listed: allowed, moved to the front, its editor opened on it
  r = appeler("recents_ouvrir", {{"chemin", q}});
  EXPECT_EQ(r.texte, "true");
  EXPECT_TRUE(chemin_autorise(a.etat, q));
  EXPECT_EQ(chemins().front(), q);
  ASSERT_EQ(a.plateforme.fenetres.size(), 1u);
  EXPECT_EQ(a.plateforme.fenetres[0].page, "editeur-jquiz.html");
  EXPECT_EQ(a.plateforme.fenetres[0].titre, "Quillamberton");
  EXPECT_EQ(a.plateforme.fenetres[0].largeur, 1200);
  EXPECT_EQ(a.plateforme.fenetres[0].hauteur, 760);
  EXPECT_EQ(a.plateforme.fenetres[0].scripts_init.back(),
            "window.__QB_FICHIER = " + json(q).dump() + ";");

  // a unit opens the unit window
  EXPECT_EQ(appeler("recents_ouvrir", {{"chemin", u}}).texte, "true");
  EXPECT_EQ(a.plateforme.fenetres.back().page, "editeur-kozt.html");

  // vanished: removed from the list, false
  fs::remove(parti);
  EXPECT_EQ(appeler("recents_ouvrir", {{"chemin", parti}}).texte, "false");
  EXPECT_EQ(chemins().size(), 3u);
  EXPECT_FALSE(chemin_autorise(a.etat, parti));

  // a window that cannot be built: its text
  a.plateforme.echec_fenetre = "plus de mémoire";
  EXPECT_EQ(appeler("recents_ouvrir", {{"chemin", autre}}).texte, "plus de mémoire");
}

TEST_F(Recents, ChangementsParallelesSansPerte) {
  // Tasks that open, save and remove files at the same time: every change
  // lands, none is lost to another task's read-change-write.
  std::vector<std::string> f;
  for (int i = 0; i < 8; ++i) f.push_back(creer("p" + std::to_string(i) + ".jcl"));
  const std::string retire = creer("retire.jqz");
  recents_ajouter(a.plateforme, retire);
  for (int tour = 0; tour < 5; ++tour) {
    std::vector<std::thread> fils;
    for (const auto& c : f) fils.emplace_back([&, c] { recents_ajouter(a.plateforme, c); });
    fils.emplace_back([&] { appeler("recents_supprimer", {{"chemin", retire}}); });
    for (auto& t : fils) t.join();
    auto liste = chemins();
    std::sort(liste.begin(), liste.end());
    auto attendu = f;
    std::sort(attendu.begin(), attendu.end());
    ASSERT_EQ(liste, attendu) << "tour " << tour;
    recents_ajouter(a.plateforme, retire);
  }
}

}  // namespace

TEST_F(Recents, ContenuDUnFichierListeSeulementSansAttendreUnTube) {
  const std::string fichier = creer("q.jqz", "abc");
  const std::string tube = creer("tube.jqz");
  const std::string parti = creer("parti.jqz");
  for (const auto& c : {parti, tube, fichier}) recents_ajouter(a.plateforme, c);
  fs::remove(parti);
  // a listed file that became a named pipe with no writer
  fs::remove(tube);
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  // a listed file: its bytes, for the page to read before a window opens
  EXPECT_EQ(appeler("recents_contenu", {{"chemin", fichier}}).texte, json("YWJj").dump());
  // a pipe: refused at once, never waited on; it stays listed
  auto r = appeler("recents_contenu", {{"chemin", tube}});
  EXPECT_FALSE(r.succes);
  EXPECT_NE(r.texte.find("ce n'est pas un fichier ordinaire"), std::string::npos) << r.texte;
  // a file gone: null, and off the list; a path not listed: refused
  EXPECT_EQ(appeler("recents_contenu", {{"chemin", parti}}).texte, "null");
  EXPECT_FALSE(appeler("recents_contenu", {{"chemin", (exo / "autre.jqz").string()}}).succes);
  EXPECT_EQ(chemins(), (std::vector<std::string>{fichier, tube}));
}
