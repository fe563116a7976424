// The desktop keyring for real, run by avec-trousseau.sh inside a session
// bus of its own with a GNOME keyring daemon: the secret kept, replaced and
// forgotten through libsecret; the AI key kept there by ia_ecrire, ia.json
// holding none, ia_lire answering it; a keyring that stops answering while
// it keeps the key (said so, no call without it, the key left there); and
// without a session bus, the key in ia.json for its owner only.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../plateforme_factice.hpp"
#include "ia/reglages_ia.hpp"
#include "ia/service_ia.hpp"
#include "plateforme/trousseau.hpp"

using namespace qb;
using namespace qb::test;
using nlohmann::json;

namespace {

// Outside its session the test fails: it must never pass by not running.
bool session_prete() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus != nullptr && *bus != '\0') return true;
  ADD_FAILURE() << "à lancer par tests/natif/trousseau/avec-trousseau.sh (bus de session privé)";
  return false;
}

TEST(TrousseauSecret, GardeRemplaceOublie) {
  if (!session_prete()) return;
  TrousseauSecret t;
  const std::string nom = "essai-" + std::to_string(::getpid());
  auto lu = t.lire(nom);
  ASSERT_TRUE(lu.ok()) << lu.erreur();
  EXPECT_FALSE(lu->has_value());
  ASSERT_TRUE(t.ecrire(nom, "Essai", "clé-ñ-€-😀 \"x\"").ok());
  lu = t.lire(nom);
  ASSERT_TRUE(lu.ok()) << lu.erreur();
  EXPECT_EQ(lu->value_or(""), "clé-ñ-€-😀 \"x\"");
  ASSERT_TRUE(t.ecrire(nom, "Essai", "seconde").ok());
  EXPECT_EQ(t.lire(nom)->value_or(""), "seconde");
  // another name is another secret
  EXPECT_FALSE(t.lire(nom + "-autre")->has_value());
  ASSERT_TRUE(t.effacer(nom).ok());
  EXPECT_FALSE(t.lire(nom)->has_value());
  EXPECT_TRUE(t.effacer(nom).ok());
  // a secret holding U+0000 is refused rather than cut
  EXPECT_FALSE(t.ecrire(nom, "Essai", std::string("a\0b", 3)).ok());
  EXPECT_FALSE(t.lire(nom)->has_value());
}

class CleIaTrousseau : public TestApplication {
 protected:
  TrousseauSecret trousseau;
  CleIaTrousseau() { a.app.trousseau = &trousseau; }
  void TearDown() override { trousseau.effacer(SECRET_CLE_IA); }
  std::string fichier() const { return lire(donnees() / "ia.json"); }
};

TEST_F(CleIaTrousseau, LaCleEstAuTrousseauPasDansLeFichier) {
  if (!session_prete()) return;
  ASSERT_EQ(
      appeler("ia_ecrire", {{"cfg", {{"mode", "openai"}, {"modele", "m"}, {"cle", "sk-vraie"}}}}),
      succes("null"));
  EXPECT_EQ(fichier().find("sk-vraie"), std::string::npos) << fichier();
  EXPECT_EQ(json::parse(fichier())["cle"], "");
  EXPECT_EQ(trousseau.lire(SECRET_CLE_IA)->value_or(""), "sk-vraie");
  EXPECT_EQ(appeler("ia_lire"),
            succes(R"({"mode":"openai","endpoint":"","modele":"m","cle":"sk-vraie",)"
                   R"("historique":[],"cleStockage":"trousseau"})"));
  // an older file's clear key moves to the keyring at the next write
  ecrire(donnees() / "ia.json", R"({"mode":"mistral","cle":"ancienne"})");
  const Sortie lu = appeler("ia_lire");
  EXPECT_EQ(json::parse(lu.texte)["cle"], "ancienne");
  ASSERT_EQ(appeler("ia_ecrire", {{"cfg", json::parse(lu.texte)}}), succes("null"));
  EXPECT_EQ(fichier().find("ancienne"), std::string::npos);
  EXPECT_EQ(trousseau.lire(SECRET_CLE_IA)->value_or(""), "ancienne");
  // an empty key forgets it
  ASSERT_EQ(appeler("ia_ecrire", {{"cfg", {{"mode", "mistral"}}}}), succes("null"));
  EXPECT_FALSE(trousseau.lire(SECRET_CLE_IA)->has_value());
  EXPECT_EQ(json::parse(appeler("ia_lire").texte)["cle"], "");
}

// Runs `corps` as if the session had no bus (the keyring does not answer).
template <class F>
void sans_bus(F corps) {
  const std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* execution = std::getenv("XDG_RUNTIME_DIR");
  const std::string dossier_execution = execution ? execution : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("XDG_RUNTIME_DIR");
  corps();
  ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (!dossier_execution.empty()) ::setenv("XDG_RUNTIME_DIR", dossier_execution.c_str(), 1);
}

TEST_F(CleIaTrousseau, UnTrousseauQuiNeRepondPlusGardeLaCle) {
  if (!session_prete()) return;
  ASSERT_EQ(
      appeler("ia_ecrire", {{"cfg", {{"mode", "openai"}, {"modele", "m"}, {"cle", "sk-gardee"}}}}),
      succes("null"));
  Sortie lu, appel, modifie;
  sans_bus([&] {
    lu = appeler("ia_lire");
    appel = appeler("ia_appeler", {{"req", {{"systeme", "s"}, {"utilisateur", "u"}}}});
    modifie = appeler("ia_modifier", {{"modif", {{"modele", "gpt-4o-mini"}}}});
  });
  EXPECT_EQ(lu, succes(R"({"mode":"openai","endpoint":"","modele":"m","cle":"",)"
                       R"("historique":[],"cleStockage":"trousseau-injoignable"})"));
  EXPECT_EQ(appel, echec(std::string(TEXTE_TROUSSEAU_INJOIGNABLE)));
  EXPECT_TRUE(a.http.requetes.empty());
  EXPECT_EQ(json::parse(modifie.texte)["cleStockage"], "trousseau-injoignable");
  // back in the session: the key, where it was
  EXPECT_EQ(trousseau.lire(SECRET_CLE_IA)->value_or(""), "sk-gardee");
  EXPECT_EQ(appeler("ia_lire"),
            succes(R"({"mode":"openai","endpoint":"","modele":"gpt-4o-mini","cle":"sk-gardee",)"
                   R"("historique":[],"cleStockage":"trousseau"})"));
}

TEST_F(CleIaTrousseau, SansBusLaCleResteDansLeFichierPrive) {
  if (!session_prete()) return;
  const std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* execution = std::getenv("XDG_RUNTIME_DIR");
  const std::string dossier_execution = execution ? execution : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(trousseau.lire(SECRET_CLE_IA).erreur(), "aucun trousseau : pas de bus de session");
  const Sortie ecrit = appeler("ia_ecrire", {{"cfg", {{"mode", "claude"}, {"cle", "sk-fichier"}}}});
  const Sortie lu = appeler("ia_lire");
  ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (!dossier_execution.empty()) ::setenv("XDG_RUNTIME_DIR", dossier_execution.c_str(), 1);
  ASSERT_EQ(ecrit, succes("null"));
  EXPECT_EQ(json::parse(fichier())["cle"], "sk-fichier");
  struct stat st;
  ASSERT_EQ(::stat((donnees() / "ia.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(donnees().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(json::parse(lu.texte)["cleStockage"], "fichier");
  EXPECT_EQ(json::parse(lu.texte)["cle"], "sk-fichier");
}

}  // namespace
