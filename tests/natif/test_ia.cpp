// The AI settings file and the call to the AI service, through the router
// as pages call them: what ia.json reads as (and what an unreadable one
// becomes), its bytes and its mode, where the key is kept (keyring or
// file), and every check of the call made before anything is sent, on an
// HTTP client that records the requests. The exchanges on real sockets are
// in tests/ia/ (a fake service on the loopback address, through qb-essai).
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "aides_test.hpp"
#include "ia/reglages_ia.hpp"
#include "ia/service_ia.hpp"
#include "plateforme_factice.hpp"

namespace {

// Checks the AI settings and calls by comparing whole answers, file bytes, permission modes and
// recorded requests. ReglagesIa supplies the read and write commands; two fixtures build on it,
// one plugging in a fake keyring and the other writing a configuration before it makes a call.
// This constant is the answer expected whenever ia.json is absent or cannot be read, so a changed
// default or field order shows up in many tests at once.
const std::string DEFAUTS =
    R"({"mode":"","endpoint":"","modele":"","cle":"","historique":[],"cleStockage":"fichier"})";

// lstat describes the entry itself, so a link is not followed to its target. The mask drops the
// file type and keeps the nine permission bits, which can then be compared with values such as
// 0600.
mode_t mode_de(const fs::path& p) {
  struct stat st;
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

class ReglagesIa : public TestApplication {
 protected:
  fs::path fichier() const { return donnees() / "ia.json"; }
  Sortie lire_ia() { return appeler("ia_lire"); }
  // Takes any JSON value, not only an object, so that arrays and plain strings reach the router's
  // own argument checks.
  Sortie ecrire_ia(const json& cfg) { return appeler("ia_ecrire", {{"cfg", cfg}}); }
};

// ---------------------------------------------------------------- reading

TEST_F(ReglagesIa, TableDeLecture) {
  struct Cas {
    std::string nom, contenu;
    std::string attendu;  // the compact answer; DEFAUTS for an unreadable file
  };
  // A history entry left open just before the value of nombre. Each case adds the number and the
  // end of the entry, so H + 10,"date":"d"} is whole and H + 1} lacks its date.
  const std::string H = R"({"module":"jquiz","niveau":"4e","theme":"t","nombre":)";
  // The first rows show what is tolerated: unknown fields are dropped, missing ones become empty,
  // and an array fills the fields by position. nombre goes from 0 to 4294967295; one more makes
  // the file unreadable. There is no partial rescue: in the entry without a date, the valid mode
  // "ollama" is lost with the rest. cleStockage is added to the answer and is not in these files.
  const std::vector<Cas> cas = {
      {"objet complet",
       R"({"mode":"openai","endpoint":"e","modele":"m","cle":"k","historique":[)" + H +
           R"(10,"date":"2024-05-01"}]})",
       R"({"mode":"openai","endpoint":"e","modele":"m","cle":"k","historique":[)" + H +
           R"(10,"date":"2024-05-01"}],"cleStockage":"fichier"})"},
      {"blancs autour", " \t\n{\"mode\":\"ollama\"}\r\n\t ",
       R"({"mode":"ollama","endpoint":"","modele":"","cle":"","historique":[],"cleStockage":"fichier"})"},
      {"clé inconnue ignorée", R"({"mode":"ollama","inconnu":[1,{"x":null}]})",
       R"({"mode":"ollama","endpoint":"","modele":"","cle":"","historique":[],"cleStockage":"fichier"})"},
      {"tableau court", R"(["mistral","","mistral-small-latest"])",
       R"({"mode":"mistral","endpoint":"","modele":"mistral-small-latest","cle":"","historique":[],"cleStockage":"fichier"})"},
      {"nombre 0", R"({"historique":[)" + H + R"(0,"date":"d"}]})",
       R"({"mode":"","endpoint":"","modele":"","cle":"","historique":[)" + H +
           R"(0,"date":"d"}],"cleStockage":"fichier"})"},
      {"nombre 2^32-1", R"({"historique":[)" + H + R"(4294967295,"date":"d"}]})",
       R"({"mode":"","endpoint":"","modele":"","cle":"","historique":[)" + H +
           R"(4294967295,"date":"d"}],"cleStockage":"fichier"})"},
      {"clé non ASCII", R"({"cle":"clé-ñ-€-😀"})",
       R"({"mode":"","endpoint":"","modele":"","cle":"clé-ñ-€-😀","historique":[],"cleStockage":"fichier"})"},
      // unreadable: the defaults
      {"marque d'ordre", "\xEF\xBB\xBF{\"mode\":\"ollama\"}", DEFAUTS},
      {"texte après", R"({"mode":"ollama"} x)", DEFAUTS},
      {"deux valeurs", R"({"mode":"ollama"}{})", DEFAUTS},
      {"entrée sans date", R"({"mode":"ollama","historique":[)" + H + "1}]}", DEFAUTS},
      {"historique null", R"({"mode":"ollama","historique":null})", DEFAUTS},
      {"champ null", R"({"mode":null})", DEFAUTS},
      {"membre en double", R"({"mode":"ollama","mode":"openai"})", DEFAUTS},
      {"double dans une entrée", R"({"historique":[)" + H + R"(1,"date":"d","date":"e"}]})",
       DEFAUTS},
      {"nombre 2^32", R"({"historique":[)" + H + R"(4294967296,"date":"d"}]})", DEFAUTS},
      {"nombre -1", R"({"historique":[)" + H + R"(-1,"date":"d"}]})", DEFAUTS},
      {"nombre 2.5", R"({"historique":[)" + H + R"(2.5,"date":"d"}]})", DEFAUTS},
      {"nombre en texte", R"({"historique":[)" + H + R"("3","date":"d"}]})", DEFAUTS},
      {"tableau trop long", R"(["a","b","c","d",[],"f"])", DEFAUTS},
      {"pas UTF-8",
       "{\"mode\":\"oll\xFF"
       "ama\"}",
       DEFAUTS},
      {"JSON tronqué", R"({"mode":"ollama")", DEFAUTS},
      {"pas un objet", "42", DEFAUTS},
      {"vide", "", DEFAUTS},
      {"trop profond", R"({"inconnu":)" + std::string(200, '[') + std::string(200, ']') + "}",
       DEFAUTS},
  };
  for (const auto& c : cas) {
    ecrire(fichier(), c.contenu);
    // Compared as text and not as parsed JSON, so the order of the fields and the compact form
    // count too.
    EXPECT_EQ(lire_ia(), succes(c.attendu)) << c.nom;
    // reading changes nothing
    EXPECT_EQ(lire(fichier()), c.contenu) << c.nom;
  }
}

TEST_F(ReglagesIa, SansFichierNiDossier) {
  // Reading with no file gives the defaults and must not create the data folder as a side effect.
  EXPECT_EQ(lire_ia(), succes(DEFAUTS));
  EXPECT_FALSE(fs::exists(donnees()));
  // Without a configuration folder there is no place for the file. A read still answers the
  // defaults, but a write has to fail, or the page would believe its settings were kept.
  a.plateforme.configuration.reset();
  EXPECT_EQ(lire_ia(), succes(DEFAUTS));
  EXPECT_EQ(ecrire_ia(json::object()), echec("dossier de données introuvable"));
}

// ---------------------------------------------------------------- writing

TEST_F(ReglagesIa, OctetsDuFichierEtModes) {
  // The values are chosen for what JSON must escape (quotes, a backslash, a tab, a line break) and
  // for the largest nombre. texte, langue and inconnu are not part of the stored record and must
  // not reach the file.
  const json cfg = {
      {"mode", "autre"},
      {"endpoint", "https://x.example/v1"},
      {"modele", "m \"q\" \\"},
      {"cle", "clé\tà"},
      {"historique",
       {{{"module", "jcloze"},
         {"niveau", "SEGPA"},
         {"theme", "été\n« x »"},
         {"nombre", 4294967295u},
         {"date", "2024-12-31"},
         {"texte", "jamais gardé"},
         {"langue", "fr"}},
        {{"module", "jquiz"}, {"niveau", "6e"}, {"theme", ""}, {"nombre", 0}, {"date", "d"}}}},
      {"inconnu", true},
  };
  ASSERT_EQ(ecrire_ia(cfg), succes("null"));
  // The exact bytes: two spaces of indentation, accents left as they are, and no line break at the
  // end. In this raw string \t and \n are two characters each, as they stand in the file.
  EXPECT_EQ(lire(fichier()), R"({
  "mode": "autre",
  "endpoint": "https://x.example/v1",
  "modele": "m \"q\" \\",
  "cle": "clé\tà",
  "historique": [
    {
      "module": "jcloze",
      "niveau": "SEGPA",
      "theme": "été\n« x »",
      "nombre": 4294967295,
      "date": "2024-12-31"
    },
    {
      "module": "jquiz",
      "niveau": "6e",
      "theme": "",
      "nombre": 0,
      "date": "d"
    }
  ]
})");
  // the key in the file: the file for its owner only, the folder too
  EXPECT_EQ(mode_de(fichier()), 0600u);
  EXPECT_EQ(mode_de(donnees()), 0700u);
  // Once the write has answered, no temporary file may stay beside ia.json, since it would hold a
  // copy of the key.
  EXPECT_FALSE(temporaire_restant(donnees()));
  // read back as written, texte and langue gone
  auto lu = json::parse(lire_ia().texte);
  // Seven fields were sent for this entry; module, niveau, theme, nombre and date are the five
  // kept.
  EXPECT_EQ(lu["historique"][0].size(), 5u);
  EXPECT_EQ(lu["cle"], "clé\tà");

  // the defaults: an empty history on the key's line
  ASSERT_EQ(ecrire_ia(json::array({"mistral", "", "mistral-small-latest"})), succes("null"));
  // An array is accepted for writing as well as for reading. Its three values fill mode, endpoint
  // and modele, and the fields it does not reach are written empty.
  EXPECT_EQ(lire(fichier()),
            "{\n  \"mode\": \"mistral\",\n  \"endpoint\": \"\",\n  \"modele\": "
            "\"mistral-small-latest\",\n  \"cle\": \"\",\n  \"historique\": []\n}");
}

TEST_F(ReglagesIa, UnFichierOuvertAuxAutresDevientPrive) {
  // An older file and folder open to others: the file becomes 0600, and the
  // folder, which now keeps a key, 0700.
  ecrire(fichier(), "{}");
  // Set explicitly, because the mode of a newly created file depends on the umask of the process
  // running the tests.
  fs::permissions(fichier(), fs::perms(0644));
  fs::permissions(donnees(), fs::perms(0755));
  ASSERT_EQ(ecrire_ia({{"cle", "k"}}), succes("null"));
  EXPECT_EQ(mode_de(fichier()), 0600u);
  EXPECT_EQ(mode_de(donnees()), 0700u);
}

TEST_F(ReglagesIa, ArgumentRefuseFichierIntact) {
  // A valid file has to be there first, so that the loop can show that a refused argument leaves
  // its bytes alone.
  ASSERT_EQ(ecrire_ia({{"mode", "ollama"}}), succes("null"));
  const std::string avant = lire(fichier());
  const std::string debut = "arguments invalides pour la commande ia_ecrire, clé cfg : ";
  // An entry complete but for nombre. entree adds that field, and the row that uses h alone shows
  // the error for a missing one.
  const json h = {{"module", "m"}, {"niveau", "n"}, {"theme", "t"}, {"date", "d"}};
  // The number is passed as JSON so that one helper can carry a negative, a fractional and an
  // oversized value.
  auto entree = [&](json nombre) {
    json e = h;
    e["nombre"] = nombre;
    return json{{"historique", {e}}};
  };
  // Only the end of each message is listed; debut comes before it. The wording separates a number
  // out of range (-1 and 4294967296, an invalid value) from one of the wrong kind (2.5, an invalid
  // type). The array has six elements for a record of five fields.
  const std::vector<std::pair<json, std::string>> cas = {
      {entree(-1), "invalid value: integer `-1`, expected u32"},
      {entree(2.5), "invalid type: floating point `2.5`, expected u32"},
      {entree(4294967296u), "invalid value: integer `4294967296`, expected u32"},
      {{{"historique", {h}}}, "missing field `nombre`"},
      {{{"mode", nullptr}}, "invalid type: null, expected a string"},
      {json::array({"a", "b", "c", "d", json::array(), "f"}),
       "invalid length 6, expected fewer elements in array"},
      {"texte", "invalid type: string \"texte\", expected struct IaConfig"},
  };
  for (const auto& [cfg, message] : cas) {
    EXPECT_EQ(ecrire_ia(cfg), echec(debut + message)) << cfg.dump();
    EXPECT_EQ(lire(fichier()), avant);
  }
}

TEST_F(ReglagesIa, UnFichierIllisibleEstMisDeCote) {
  // One bad history line: the page sees the defaults, and the first write
  // keeps the old bytes aside instead of losing the key with them.
  const std::string mauvais =
      R"({"mode":"openai","cle":"secret","historique":[{"module":"jquiz"}]})";
  ecrire(fichier(), mauvais);
  EXPECT_EQ(lire_ia(), succes(DEFAUTS));
  ASSERT_EQ(ecrire_ia({{"mode", "coller"}}), succes("null"));
  // The bytes are kept exactly, so the key "secret" can still be recovered by hand although the
  // page saw only the defaults.
  EXPECT_EQ(lire(donnees() / "ia.json.illisible"), mauvais);
  EXPECT_EQ(json::parse(lire(fichier()))["mode"], "coller");
  // a readable file is replaced as usual; a second bad one takes the next name
  ASSERT_EQ(ecrire_ia({{"mode", "ollama"}}), succes("null"));
  // The file just replaced was readable, so nothing was set aside and the next number is still
  // free.
  EXPECT_FALSE(fs::exists(donnees() / "ia.json.illisible-2"));
  // The braces alone would be readable; the byte order mark in front makes the file unreadable.
  ecrire(fichier(), "\xEF\xBB\xBF{}");
  ASSERT_EQ(ecrire_ia({{"mode", "ollama"}}), succes("null"));
  // The first copy must survive the second one: a name already taken is passed over, not
  // overwritten.
  EXPECT_EQ(lire(donnees() / "ia.json.illisible"), mauvais);
  EXPECT_EQ(lire(donnees() / "ia.json.illisible-2"), "\xEF\xBB\xBF{}");
  // a link to an unreadable file goes aside as a link: its target stays whole
  const fs::path cible = d.racine() / "ailleurs.json";
  ecrire(cible, "pas du JSON");
  fs::remove(fichier());
  fs::create_symlink(cible, fichier());
  ASSERT_EQ(ecrire_ia({{"mode", "ollama"}}), succes("null"));
  EXPECT_TRUE(fs::is_symlink(donnees() / "ia.json.illisible-3"));
  EXPECT_EQ(lire(cible), "pas du JSON");
  // ia.json is now a plain file. Writing through the link would have changed the target instead.
  EXPECT_FALSE(fs::is_symlink(fichier()));
  // anything else in its place stays and the write is refused
  fs::remove(fichier());
  fs::create_directory(fichier());
  // A folder is not set aside like a file or a link. Only the failure is checked here, not its
  // text.
  EXPECT_FALSE(ecrire_ia({{"mode", "ollama"}}).succes);
  EXPECT_TRUE(fs::is_directory(fichier()));
}

TEST_F(ReglagesIa, DossierAbsentCree) {
  ASSERT_FALSE(fs::exists(donnees()));
  ASSERT_EQ(ecrire_ia({{"mode", "ollama"}}), succes("null"));
  // The new folder is private from the first write, even though these settings contain no key.
  EXPECT_EQ(mode_de(donnees()), 0700u);
  EXPECT_EQ(lire_ia(), succes(R"({"mode":"ollama","endpoint":"","modele":"","cle":"",)"
                              R"("historique":[],"cleStockage":"fichier"})"));
}

// ---------------------------------------------------------------- keyring

class ReglagesIaTrousseau : public ReglagesIa {
 protected:
  // The application keeps only a pointer to this fake, so the fixture owns it and holds it for the
  // whole test. Tests read its secrets and its list of calls directly, and set absent to make it
  // stop answering.
  TrousseauFactice trousseau;
  ReglagesIaTrousseau() { a.app.trousseau = &trousseau; }
};

// Follows a key through its whole life: written to the keyring, left empty in the file, put back
// into the answer of a read, sent with a call, then erased. The page gets the key in the same
// field as without a keyring; only cleStockage tells the difference.
TEST_F(ReglagesIaTrousseau, LaCleVaAuTrousseau) {
  ASSERT_EQ(ecrire_ia({{"mode", "openai"}, {"modele", "m"}, {"cle", "sk-secret"}}), succes("null"));
  EXPECT_EQ(trousseau.secrets[std::string(SECRET_CLE_IA)], "sk-secret");
  EXPECT_EQ(lire(fichier()).find("sk-secret"), std::string::npos) << lire(fichier());
  EXPECT_EQ(json::parse(lire(fichier()))["cle"], "");
  EXPECT_EQ(lire_ia(), succes(R"({"mode":"openai","endpoint":"","modele":"m","cle":"sk-secret",)"
                              R"("historique":[],"cleStockage":"trousseau"})"));
  // the call takes the keyring's key
  a.http.repondre = [](const RequeteHttp&) {
    // The smallest reply that the reader accepts, so that the call succeeds and the header it sent
    // can be examined.
    return Resultat<ReponseHttp>(
        ReponseHttp{200, {}, R"({"choices":[{"message":{"content":"ok"}}]})"});
  };
  EXPECT_EQ(appeler("ia_appeler", {{"req", {{"systeme", "s"}, {"utilisateur", "u"}}}}),
            succes_texte("ok"));
  ASSERT_EQ(a.http.requetes.size(), 1u);
  EXPECT_NE(std::find(a.http.requetes[0].entetes.begin(), a.http.requetes[0].entetes.end(),
                      std::pair<std::string, std::string>{"Authorization", "Bearer sk-secret"}),
            a.http.requetes[0].entetes.end());
  // an empty key clears it there
  ASSERT_EQ(ecrire_ia({{"mode", "openai"}}), succes("null"));
  // The secret is removed, not replaced by an empty string, so the map has no entry left.
  EXPECT_TRUE(trousseau.secrets.empty());
  EXPECT_EQ(json::parse(lire_ia().texte)["cle"], "");
}

TEST_F(ReglagesIaTrousseau, UneCleEnClairPasseAuTrousseau) {
  // An older file with its key in clear: answered as it is, then moved to
  // the keyring by the next write (the page sends back what it read).
  ecrire(fichier(), R"({"mode":"claude","modele":"c","cle":"ancienne"})");
  // cleStockage says where the key was found, not where it will go: it is "fichier" although a
  // keyring is plugged in.
  const Sortie lu = lire_ia();
  EXPECT_EQ(lu, succes(R"({"mode":"claude","endpoint":"","modele":"c","cle":"ancienne",)"
                       R"("historique":[],"cleStockage":"fichier"})"));
  // The whole answer is sent back, cleStockage included. That field is not a setting, and the
  // write accepts the record all the same.
  ASSERT_EQ(ecrire_ia(json::parse(lu.texte)), succes("null"));
  EXPECT_EQ(trousseau.secrets[std::string(SECRET_CLE_IA)], "ancienne");
  EXPECT_EQ(lire(fichier()).find("ancienne"), std::string::npos);
  EXPECT_EQ(json::parse(lire_ia().texte)["cleStockage"], "trousseau");
}

TEST_F(ReglagesIaTrousseau, SansTrousseauLaCleResteDansLeFichier) {
  // A keyring that does not answer is no reason to refuse the write. The key falls back to the
  // file, which is why its mode must be 0600, and cleStockage reports it.
  trousseau.absent = true;
  ASSERT_EQ(ecrire_ia({{"mode", "mistral"}, {"cle", "k"}}), succes("null"));
  EXPECT_EQ(json::parse(lire(fichier()))["cle"], "k");
  EXPECT_EQ(mode_de(fichier()), 0600u);
  EXPECT_EQ(json::parse(lire_ia().texte)["cleStockage"], "fichier");
  EXPECT_EQ(json::parse(lire_ia().texte)["cle"], "k");
}

TEST_F(ReglagesIaTrousseau, UnTrousseauQuiNeRepondPasGardeLaCle) {
  // The key went to the keyring; later the keyring does not answer (no
  // session bus, another session): the settings say the key is there and
  // cannot be read, no call goes without it, and nothing written meanwhile
  // takes it away.
  ASSERT_EQ(ecrire_ia({{"mode", "openai"}, {"modele", "m"}, {"cle", "sk-secret"}}), succes("null"));
  // This mark is what separates a key held by the keyring from no key at all, since cle is empty
  // in the file in both cases. Without it, a read could not answer "trousseau-injoignable" below.
  EXPECT_EQ(json::parse(lire(fichier()))["cleTrousseau"], true);
  trousseau.absent = true;
  EXPECT_EQ(lire_ia(), succes(R"({"mode":"openai","endpoint":"","modele":"m","cle":"",)"
                              R"("historique":[],"cleStockage":"trousseau-injoignable"})"));
  const json req = {{"req", {{"systeme", "s"}, {"utilisateur", "u"}}}};
  // Sending the request without the key would only bring a puzzling refusal from the service, so
  // the call stops here with the real cause.
  EXPECT_EQ(appeler("ia_appeler", req), echec(std::string(TEXTE_TROUSSEAU_INJOIGNABLE)));
  EXPECT_TRUE(a.http.requetes.empty());
  // settings changed meanwhile, and the whole record sent back with the
  // empty key it showed: the key stays in the keyring
  ASSERT_TRUE(appeler("ia_modifier", {{"modif", {{"modele", "gpt-4o-mini"}}}}).succes);
  // With a keyring that answers, an empty cle erases the secret. Here it may only be the blank
  // that the page was shown, so the mark stays and the key is not taken as cleared.
  ASSERT_EQ(ecrire_ia({{"mode", "openai"}, {"modele", "gpt-4o-mini"}, {"cle", ""}}),
            succes("null"));
  EXPECT_EQ(json::parse(lire_ia().texte)["cleStockage"], "trousseau-injoignable");
  // the local service takes no key: its call goes
  ASSERT_TRUE(appeler("ia_modifier", {{"modif", {{"mode", "ollama"}}}}).succes);
  // This test gives the HTTP client no answer, so the command fails. The single recorded request
  // is what shows that the missing key did not block the local service.
  EXPECT_FALSE(appeler("ia_appeler", req).succes);
  EXPECT_EQ(a.http.requetes.size(), 1u);
  // the keyring answers again: the key is read as before
  trousseau.absent = false;
  // ia_modifier answers with the whole record after the change, so the key and its place can be
  // checked without another read.
  const json lu = json::parse(appeler("ia_modifier", {{"modif", {{"mode", "openai"}}}}).texte);
  EXPECT_EQ(lu["cle"], "sk-secret");
  EXPECT_EQ(lu["cleStockage"], "trousseau");
  // a key typed while the keyring is away goes to the file and is used
  trousseau.absent = true;
  // A new key replaces the one the mark stood for. The mark has to go with it, or later reads
  // would look in the keyring and miss the key that is now in the file.
  const json tape = json::parse(appeler("ia_modifier", {{"modif", {{"cle", "sk-neuve"}}}}).texte);
  EXPECT_EQ(tape["cle"], "sk-neuve");
  EXPECT_EQ(tape["cleStockage"], "fichier");
  EXPECT_EQ(json::parse(lire(fichier())).contains("cleTrousseau"), false);
}

TEST_F(ReglagesIaTrousseau, UnChangementSansCleNeLaTouchePas) {
  // A window that changes a setting leaves the key where it is; a clear
  // key of an older file still moves to the keyring.
  ecrire(fichier(), R"({"mode":"claude","modele":"c","cle":"ancienne"})");
  ASSERT_TRUE(appeler("ia_modifier", {{"modif", {{"modele", "c2"}}}}).succes);
  EXPECT_EQ(trousseau.secrets[std::string(SECRET_CLE_IA)], "ancienne");
  EXPECT_EQ(lire(fichier()).find("ancienne"), std::string::npos);
  // Forgets the calls made while the old key was moved, so that the count below concerns the next
  // change alone.
  trousseau.appels.clear();
  ASSERT_TRUE(appeler("ia_modifier", {{"modif", {{"mode", "openai"}}}}).succes);
  // Counts the keyring calls whose name does not begin with "lire". Reading the key for the answer
  // is permitted; storing or erasing it is not, since the change did not mention cle.
  EXPECT_EQ(std::count_if(trousseau.appels.begin(), trousseau.appels.end(),
                          [](const std::string& a) { return !a.starts_with("lire"); }),
            0);
  EXPECT_EQ(trousseau.secrets[std::string(SECRET_CLE_IA)], "ancienne");
  // an empty key given clears it
  ASSERT_TRUE(appeler("ia_modifier", {{"modif", {{"cle", ""}}}}).succes);
  EXPECT_TRUE(trousseau.secrets.empty());
  // With the key gone the mark must go too, otherwise an empty keyring would still be announced as
  // holding one.
  EXPECT_FALSE(json::parse(lire(fichier())).contains("cleTrousseau"));
}

TEST_F(ReglagesIa, LesFichiersMisDeCoteSontPrives) {
  // With a keyring (the key not in ia.json) as without one: an unreadable
  // file that went aside, or one an older version left open to others, is
  // readable by its owner only, in a folder only its owner enters.
  for (const bool avec_trousseau : {false, true}) {
    TrousseauFactice trousseau;
    // A null pointer stands for an application with no keyring at all, which differs from one that
    // is present and does not answer.
    a.app.trousseau = avec_trousseau ? &trousseau : nullptr;
    // Each round starts from an empty folder. The link left by the round before is removed as a
    // link, and its target stays.
    fs::remove_all(donnees());
    fs::create_directories(donnees());
    fs::permissions(donnees(), fs::perms(0755));
    // This file takes the first name in advance, so the unreadable ia.json written below has to go
    // to ia.json.illisible-2.
    ecrire(donnees() / "ia.json.illisible", R"({"cle":"ancienne","mode":5})");
    fs::permissions(donnees() / "ia.json.illisible", fs::perms(0644));
    ecrire(fichier(), R"({"mode":"openai","cle":"sk-secret","historique":[{"module":"x"}]})");
    fs::permissions(fichier(), fs::perms(0644));
    // The new settings have no key, yet the old one is still in clear in the file set aside. That
    // is why its mode matters as much as that of ia.json.
    ASSERT_EQ(ecrire_ia({{"mode", "openai"}}), succes("null")) << avec_trousseau;
    EXPECT_EQ(lire(donnees() / "ia.json.illisible-2"),
              R"({"mode":"openai","cle":"sk-secret","historique":[{"module":"x"}]})");
    // Covers the file just written, the one already lying there with mode 0644 and the one set
    // aside by this write.
    for (const char* nom : {"ia.json", "ia.json.illisible", "ia.json.illisible-2"})
      EXPECT_EQ(mode_de(donnees() / nom), 0600u) << nom << " " << avec_trousseau;
    EXPECT_EQ(mode_de(donnees()), 0700u) << avec_trousseau;
    // every file kept aside, whatever gaps their numbering has
    for (const bool illisible : {false, true}) {
      // Leaves a gap: the first name and number 5 are taken, 2 is free. When illisible is false
      // nothing is set aside, yet number 5 must still become private, so the modes are corrected
      // at each write. When it is true, the new file takes 2, the first free number, and not 6.
      fs::remove(donnees() / "ia.json.illisible-2");
      ecrire(donnees() / "ia.json.illisible-5", "{}");
      fs::permissions(donnees() / "ia.json.illisible-5", fs::perms(0664));
      if (illisible) ecrire(fichier(), "pas du JSON");
      ASSERT_EQ(ecrire_ia({{"mode", "openai"}}), succes("null"));
      EXPECT_EQ(fs::exists(donnees() / "ia.json.illisible-2"), illisible);
      EXPECT_EQ(mode_de(donnees() / "ia.json.illisible-5"), 0600u) << illisible;
      fs::remove(donnees() / "ia.json.illisible-5");
    }
    // a link kept aside is not followed: its target keeps its mode
    const fs::path cible = d.racine() / "cible.json";
    ecrire(cible, "x");
    fs::permissions(cible, fs::perms(0644));
    fs::remove(fichier());
    fs::create_symlink(cible, fichier());
    ASSERT_EQ(ecrire_ia({{"mode", "openai"}}), succes("null"));
    // The last inner round left the first name and number 2 in place and removed number 5, so the
    // link gets number 3.
    EXPECT_TRUE(fs::is_symlink(donnees() / "ia.json.illisible-3"));
    EXPECT_EQ(mode_de(cible), 0644u);
  }
}

TEST_F(ReglagesIa, DeuxFenetresNeDefontRienDeLAutre) {
  // Two windows read the same settings; each changes only what it changed,
  // over the file as it is now: a mode set in one and an entry recorded in
  // the other both stay.
  ASSERT_EQ(ecrire_ia({{"mode", "coller"}, {"cle", "k"}}), succes("null"));
  // Builds an entry as a page sends it, with texte and langue, which are not stored.
  const auto entree = [](const std::string& theme) {
    return json{{"module", "jquiz"},    {"niveau", "4e"},          {"theme", theme}, {"nombre", 10},
                {"date", "2024-05-01"}, {"texte", "jamais gardé"}, {"langue", "fr"}};
  };
  const auto modifier = [&](const json& modif) {
    return appeler("ia_modifier", {{"modif", modif}});
  };
  // Each change names only its own fields. What it leaves out, such as the key "k", keeps the
  // value that the file has at that moment.
  ASSERT_TRUE(modifier({{"mode", "mistral"}}).succes);                       // window A
  ASSERT_TRUE(modifier({{"demande", entree("B1")}}).succes);                 // window B
  ASSERT_TRUE(modifier({{"modele", "mistral-small-latest"}}).succes);        // window A
  // One change may carry a new entry and a setting together; both are applied in the same write.
  const Sortie s = modifier({{"demande", entree("B2")}, {"endpoint", ""}});  // window B
  ASSERT_TRUE(s.succes) << s;
  const json lu = json::parse(s.texte);
  EXPECT_EQ(lu["mode"], "mistral");
  EXPECT_EQ(lu["modele"], "mistral-small-latest");
  EXPECT_EQ(lu["cle"], "k");
  EXPECT_EQ(lu["cleStockage"], "fichier");
  ASSERT_EQ(lu["historique"].size(), 2u);
  // The newest entry comes first, so B2 stands before B1.
  EXPECT_EQ(lu["historique"][0]["theme"], "B2");
  EXPECT_EQ(lu["historique"][1]["theme"], "B1");
  EXPECT_EQ(lu["historique"][0].size(), 5u);
  // the history keeps the 10 newest
  for (int i = 0; i < 12; ++i)
    ASSERT_TRUE(modifier({{"demande", entree(std::to_string(i))}}).succes);
  const json h = json::parse(lire_ia().texte)["historique"];
  ASSERT_EQ(h.size(), 10u);
  // Fourteen entries were recorded: B1, B2, then 0 to 11. With the newest first and ten kept, the
  // list runs from 11 down to 2, and 1, 0, B2 and B1 have dropped off the end.
  EXPECT_EQ(h[0]["theme"], "11");
  EXPECT_EQ(h[9]["theme"], "2");
  // an empty change writes the file as it is; a bad one changes nothing
  const std::string avant = lire(fichier());
  // Writing the record again must give the same bytes, or a change with nothing in it would still
  // alter the file.
  ASSERT_TRUE(modifier(json::object()).succes);
  EXPECT_EQ(lire(fichier()), avant);
  EXPECT_FALSE(modifier({{"demande", {{"module", "x"}}}}).succes);
  EXPECT_FALSE(modifier({{"mode", 5}}).succes);
  EXPECT_EQ(lire(fichier()), avant);
  a.plateforme.configuration.reset();
  EXPECT_EQ(modifier({{"mode", "x"}}), echec("dossier de données introuvable"));
}

// ---------------------------------------------------------------- the call

class AppelIa : public ReglagesIa {
 protected:
  // Writes the settings, then makes the call, so each case goes through the real file. A test that
  // needs ia.json to be absent must call the command directly, because this helper would create it
  // again.
  Sortie appeler_ia(const json& cfg, const std::string& s = "s", const std::string& u = "u") {
    EXPECT_EQ(ecrire_ia(cfg), succes("null"));
    return appeler("ia_appeler", {{"req", {{"systeme", s}, {"utilisateur", u}}}});
  }
  static Resultat<ReponseHttp> reponse(long statut, std::string corps) {
    return ReponseHttp{statut, {}, std::move(corps)};
  }
  // Names are compared exactly, case included. nullopt means that the header was not sent, which
  // is different from one sent with an empty value: Claude without a key needs that distinction.
  static std::optional<std::string> entete(const RequeteHttp& r, const std::string& nom) {
    for (const auto& [n, v] : r.entetes)
      if (n == nom) return v;
    return std::nullopt;
  }
};

const std::string COLLER =
    "Le mode « coller le prompt » n'appelle pas l'IA. Choisissez un service (Ollama, Albert, "
    "OpenAI, Claude, Gemini, Mistral ou Autre) dans les réglages.";
const std::string ADRESSE =
    "Adresse du service : elle doit commencer par https:// (exemple : "
    "https://mon-service.example/v1/chat/completions).";
const std::string MODELE =
    "Indiquez le nom du modèle dans les réglages (exemple : gpt-4o-mini pour OpenAI, "
    "mistral-small-latest pour Mistral).";
const std::string MODELE_CLAUDE =
    "Indiquez le nom du modèle dans les réglages (exemple pour Claude : claude-haiku-5-5).";

TEST_F(AppelIa, RefusAvantToutEnvoi) {
  struct Cas {
    json cfg;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {{{"mode", "Ollama"}}, COLLER},
      {{{"mode", " ollama"}}, COLLER},
      {{{"mode", "coller"}, {"modele", "m"}}, COLLER},
      {json::object(), COLLER},
      {{{"mode", "autre"}, {"endpoint", "http://localhost.evil.example/v1"}, {"modele", "m"}},
       ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "http://localhost@evil.example/v1"}, {"modele", "m"}},
       ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "http://127.0.0.1.evil.example/v1"}, {"modele", "m"}},
       ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "HTTPS://x.example/v1"}, {"modele", "m"}}, ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "http://192.168.1.20:11434/v1"}, {"modele", "m"}}, ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "ftp://x.example/v1"}, {"modele", "m"}}, ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "http://localhost:80x/v1"}, {"modele", "m"}}, ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "https://x.example/a b"}, {"modele", "m"}}, ADRESSE},
      // the address before the model
      {{{"mode", "autre"}, {"endpoint", "http://evil.example/"}}, ADRESSE},
      {{{"mode", "autre"}, {"endpoint", "https://x.example/v1"}, {"modele", "   "}}, MODELE},
      {{{"mode", "openai"}, {"modele", "   "}}, MODELE},
      {{{"mode", "mistral"}}, MODELE},
      {{{"mode", "gemini"}}, MODELE},
      {{{"mode", "claude"}, {"modele", " \t"}}, MODELE_CLAUDE},
      {{{"mode", "openai"}, {"modele", "m"}, {"cle", "k\r\nX-Autre: 1"}},
       "La clé API contient un retour à la ligne ou un caractère de contrôle : copiez-la de "
       "nouveau dans les réglages."},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(appeler_ia(c.cfg), echec(c.texte)) << c.cfg.dump();
    // The right text is not enough: the refusal must come before the client is used, or the key
    // and the prompt would already have left.
    EXPECT_TRUE(a.http.requetes.empty()) << c.cfg.dump();
    // Keeps a case that did send something from making the following cases fail as well.
    a.http.requetes.clear();
  }
  // no ia.json at all: the defaults, so the "coller" text
  fs::remove(fichier());
  // Goes straight to the command, since appeler_ia would write the file that was just removed.
  EXPECT_EQ(appeler("ia_appeler", {{"req", {{"systeme", "s"}, {"utilisateur", "u"}}}}),
            echec(COLLER));
  // a malformed request is refused by the bridge
  EXPECT_EQ(appeler("ia_appeler", {{"req", {{"systeme", "s"}}}}),
            echec("arguments invalides pour la commande ia_appeler, clé req : missing field "
                  "`utilisateur`"));
  // The two texts may come as an array, by position. Unlike the settings, where missing elements
  // get defaults, both are required here.
  EXPECT_EQ(appeler("ia_appeler", {{"req", json::array({"s"})}}),
            echec("arguments invalides pour la commande ia_appeler, clé req : invalid length 1, "
                  "expected struct IaRequete with 2 elements"));
  EXPECT_TRUE(a.http.requetes.empty());
}

TEST_F(AppelIa, AdressesModelesEtEntetes) {
  // The two kinds of service wrap their text differently, and the reader looks only for the shape
  // that fits the mode, so the fake chooses its reply by the end of the address.
  a.http.repondre = [](const RequeteHttp& r) {
    return reponse(200, r.adresse.ends_with("/messages")
                            ? R"({"content":[{"text":"c"}]})"
                            : R"({"choices":[{"message":{"content":"o"}}]})");
  };
  struct Cas {
    json cfg;
    std::string adresse, modele;
    // No value means that the header must be absent; an empty string means that it must be sent
    // empty.
    std::optional<std::string> autorisation, cle_api;
  };
  // The endpoint is trimmed, but the key and the model go as typed: " k " gives "Bearer  k " with
  // two spaces. llama3.1 replaces a missing model for albert and ollama, while a model of two
  // blanks given to albert is sent unchanged. Ollama gets no key even when one is set. Claude
  // takes its key in x-api-key, which is sent even when empty.
  const std::vector<Cas> cas = {
      {{{"mode", "openai"}, {"modele", "gpt"}, {"cle", " k "}},
       "https://api.openai.com/v1/chat/completions",
       "gpt",
       "Bearer  k ",
       {}},
      {{{"mode", "openai"}, {"modele", "gpt"}},
       "https://api.openai.com/v1/chat/completions",
       "gpt",
       {},
       {}},
      {{{"mode", "mistral"}, {"modele", "m"}, {"cle", "k"}},
       "https://api.mistral.ai/v1/chat/completions",
       "m",
       "Bearer k",
       {}},
      {{{"mode", "gemini"}, {"modele", "g"}, {"cle", "k"}},
       "https://generativelanguage.googleapis.com/v1beta/openai/chat/completions",
       "g",
       "Bearer k",
       {}},
      {{{"mode", "albert"}, {"modele", "  "}, {"cle", "k"}},
       "https://albert.api.etalab.gouv.fr/api/v1/chat/completions",
       "  ",
       "Bearer k",
       {}},
      {{{"mode", "albert"}},
       "https://albert.api.etalab.gouv.fr/api/v1/chat/completions",
       "llama3.1",
       {},
       {}},
      {{{"mode", "ollama"}, {"cle", "jamais envoyée"}},
       "http://localhost:11434/v1/chat/completions",
       "llama3.1",
       {},
       {}},
      {{{"mode", "autre"},
        {"endpoint", "  https://x.example/v1/chat/completions  "},
        {"modele", " m "}},
       "https://x.example/v1/chat/completions",
       " m ",
       {},
       {}},
      {{{"mode", "autre"}, {"endpoint", "http://localhost:8080/v1"}, {"modele", "m"}},
       "http://localhost:8080/v1",
       "m",
       {},
       {}},
      {{{"mode", "autre"}, {"endpoint", "http://127.0.0.1/v1"}, {"modele", "m"}},
       "http://127.0.0.1/v1",
       "m",
       {},
       {}},
      {{{"mode", "autre"}, {"endpoint", "http://[::1]:9/v1"}, {"modele", "m"}},
       "http://[::1]:9/v1",
       "m",
       {},
       {}},
      {{{"mode", "autre"}, {"endpoint", "https://"}, {"modele", "m"}}, "https://", "m", {}, {}},
      {{{"mode", "claude"}, {"modele", " c "}},
       "https://api.anthropic.com/v1/messages",
       " c ",
       {},
       ""},
      {{{"mode", "claude"}, {"modele", "c"}, {"cle", "k"}},
       "https://api.anthropic.com/v1/messages",
       "c",
       {},
       "k"},
  };
  for (const auto& c : cas) {
    // The list grows with each call, so it is emptied to let the check for exactly one request
    // hold in every round.
    a.http.requetes.clear();
    const Sortie s = appeler_ia(c.cfg, "sys", "util");
    ASSERT_TRUE(s.succes) << c.cfg.dump() << s;
    ASSERT_EQ(a.http.requetes.size(), 1u);
    const RequeteHttp& r = a.http.requetes[0];
    EXPECT_EQ(r.methode, "POST");
    EXPECT_EQ(r.adresse, c.adresse) << c.cfg.dump();
    EXPECT_EQ(r.delai, std::chrono::milliseconds(60000));
    EXPECT_EQ(entete(r, "Content-Type"), "application/json");
    EXPECT_EQ(entete(r, "Authorization"), c.autorisation) << c.cfg.dump();
    EXPECT_EQ(entete(r, "x-api-key"), c.cle_api) << c.cfg.dump();
    // In this table an expected x-api-key also marks the rows that use Claude's form of request,
    // with its version header and its own body.
    if (c.cle_api) {
      EXPECT_EQ(entete(r, "anthropic-version"), "2023-06-01");
      EXPECT_EQ(r.corps, corps_messages(c.modele, {"sys", "util"}));
    } else {
      EXPECT_EQ(r.corps, corps_chat(c.modele, {"sys", "util"}));
    }
  }
}

TEST_F(AppelIa, CorpsDesRequetes) {
  // The texts mix line breaks, quotes, a backslash, a control character and an emoji, to show that
  // they are escaped where JSON needs it and otherwise left as UTF-8.
  const IaRequete r{"Règles :\n- « x »", "Thème : \"q\" \\ \u0001 😀"};
  // The members come in alphabetical order, because nlohmann::json sorts the keys of an object by
  // default. The comparison is on bytes, so a change of container would show here.
  EXPECT_EQ(corps_chat("m", r),
            R"({"messages":[{"content":"Règles :\n- « x »","role":"system"},)"
            R"({"content":"Thème : \"q\" \\ \u0001 😀","role":"user"}],"model":"m",)"
            R"("stream":false,"temperature":0.4})");
  // Here the system text leaves the messages and becomes a member of its own, and max_tokens is
  // given in place of stream and temperature.
  EXPECT_EQ(corps_messages("c", r),
            R"({"max_tokens":4096,"messages":[{"content":"Thème : \"q\" \\ \u0001 😀",)"
            R"("role":"user"}],"model":"c","system":"Règles :\n- « x »"})");
}

// Only the beginning of the error. The JSON reader's own words follow the last colon, so tests
// compare this text as a prefix.
const std::string PAGE_WEB =
    "le service n’a pas répondu en JSON : l’adresse appelée est sans doute celle d’une page web, "
    "pas celle de l’API du service (vérifiez l’adresse dans les réglages). Détail : Failed to read "
    "JSON: ";
const std::string ILLISIBLE =
    "la réponse du service n’a pas pu être lue : ce n’est pas du JSON valide. Détail : Failed to "
    "read JSON: ";
// Begins with the separator because it is added straight after the status number.
const std::string STATUT_ADRESSE =
    " : l’adresse appelée n’est sans doute pas celle de l’API du service, ou le modèle n’y est pas "
    "connu (vérifiez l’adresse dans les réglages, puis le modèle)";

TEST_F(AppelIa, TableDesIssues) {
  struct Cas {
    std::string mode;
    Resultat<ReponseHttp> reponse;
    Sortie attendu;
  };
  const std::string panne(HTTP_CONNEXION_REFUSEE);
  const std::string certificat =
      "certificat du serveur refusé : il n’est pas reconnu par ce système, ou pas établi pour ce "
      "nom";
  // Takes the headers as an argument so that rows can give a usable location, an awkward one or
  // none.
  const auto redirection = [](std::vector<std::pair<std::string, std::string>> entetes) {
    return Resultat<ReponseHttp>(ReponseHttp{307, std::move(entetes), ""});
  };
  // One hundred thousand levels, far past the limit of 64. It must end in an ordinary error and
  // not exhaust the stack.
  const std::string imbrique = std::string(100000, '[') + std::string(100000, ']');
  // The question whether the service is running is added only when no server was reached, and not
  // for Claude. In a redirection's address the line break becomes two spaces, one for each
  // character, and 300 letters are cut to 200. An error body is not repeated to the user. Empty
  // content is a valid answer, whereas null or a number is not. Sixty arrays inside the outer
  // object make 61 levels, within the limit.
  const std::vector<Cas> cas = {
      // no server reached: it may not be running
      {"openai", Echec{panne},
       echec("appel impossible : " + panne + " (le service est-il lancé ?)")},
      {"openai", Echec{std::string(HTTP_NOM_INCONNU)},
       echec("appel impossible : " + std::string(HTTP_NOM_INCONNU) +
             " (le service est-il lancé ?)")},
      {"openai", Echec{"délai de réponse dépassé (60000 ms)"},
       echec("appel impossible : délai de réponse dépassé (60000 ms) (le service est-il lancé ?)")},
      {"claude", Echec{panne}, echec("appel impossible : " + panne)},
      // a server answered, and what it answered was refused
      {"openai", Echec{certificat}, echec("appel impossible : " + certificat)},
      {"openai", Echec{"réponse HTTP trop longue (plus de 16777216 octets)"},
       echec("appel impossible : réponse HTTP trop longue (plus de 16777216 octets)")},
      {"autre", redirection({{"location", "https://ailleurs.example/v1\r\nX: y"}}),
       echec("le service a répondu par une redirection vers « https://ailleurs.example/v1  X: y », "
             "qui n’est pas suivie (votre clé n’y est pas envoyée) : vérifiez l’adresse du "
             "service.")},
      {"openai", redirection({{"location", std::string(300, 'x') + "é"}}),
       echec("le service a répondu par une redirection vers « " + std::string(200, 'x') +
             " », qui n’est pas suivie (votre clé n’y est pas envoyée) : vérifiez l’adresse du "
             "service.")},
      {"openai", redirection({}),
       echec("le service a répondu par une redirection vers ?, qui n’est pas suivie (votre clé "
             "n’y est pas envoyée) : vérifiez l’adresse du service.")},
      {"openai", reponse(200, imbrique),
       echec("réponse du service refusée : plus de 64 niveaux d’imbrication")},
      {"openai", reponse(401, R"({"error":"k"})"),
       echec("le service a répondu 401 (vérifiez le modèle et la clé)")},
      {"openai", reponse(403, ""),
       echec("le service a répondu 403 (vérifiez le modèle et la clé)")},
      // an address that leads to no such service: said first
      {"autre", reponse(404, "<html>Not Found</html>"),
       echec("le service a répondu 404" + STATUT_ADRESSE)},
      {"openai", reponse(404, R"({"error":{"code":"model_not_found"}})"),
       echec("le service a répondu 404" + STATUT_ADRESSE)},
      {"autre", reponse(405, ""), echec("le service a répondu 405" + STATUT_ADRESSE)},
      {"claude", reponse(501, ""), echec("le service a répondu 501" + STATUT_ADRESSE)},
      {"claude", reponse(529, ""),
       echec("le service a répondu 529 (vérifiez le modèle et la clé)")},
      {"openai", reponse(200, R"({"choices":[]})"), echec("réponse du service vide ou inattendue")},
      {"openai", reponse(200, R"({"choices":[{"message":{"content":null}}]})"),
       echec("réponse du service vide ou inattendue")},
      {"openai", reponse(200, R"({"choices":[{"message":{"content":5}}]})"),
       echec("réponse du service vide ou inattendue")},
      {"openai", reponse(200, R"([1])"), echec("réponse du service vide ou inattendue")},
      {"openai", reponse(200, R"({"choices":[{"message":{"content":""}}]})"), succes_texte("")},
      {"openai", reponse(200, R"({"choices":[{"message":{"content":"  {\"a\":1}\n"}}]})"),
       succes_texte("  {\"a\":1}\n")},
      {"claude", reponse(200, R"({"content":[{"type":"text","text":"t"}]})"), succes_texte("t")},
      {"claude", reponse(200, R"({"content":[]})"), echec("réponse du service vide ou inattendue")},
      // JSON as deep as a reply may be
      {"openai",
       reponse(200, R"({"choices":[{"message":{"content":"ok"}}],"x":)" + std::string(60, '[') +
                        std::string(60, ']') + "}"),
       succes_texte("ok")},
  };
  for (const auto& c : cas) {
    // The lambda refers to the current case. It is used only during this round and replaced at the
    // next one.
    a.http.repondre = [&](const RequeteHttp&) { return c.reponse; };
    // The same settings serve each row. The endpoint matters only to "autre", which needs a
    // permitted one to get as far as the client.
    const Sortie s = appeler_ia({{"mode", c.mode},
                                 {"modele", "m"},
                                 {"cle", "SECRET"},
                                 {"endpoint", "https://x.example/v1"}});
    EXPECT_EQ(s, c.attendu) << c.mode;
    // Whatever the outcome, the key must not appear in the text given to the page, not even
    // through an error quoted from elsewhere.
    EXPECT_EQ(s.texte.find("SECRET"), std::string::npos);
  }
  // Not JSON: a web page (by its content type, or a body of HTML markup)
  // points at the address; anything else could not be read. Then the
  // reader's own words.
  struct PasJson {
    std::string type;  // the content type ("": none)
    std::string corps;
    // A reference to one of the constants above, which outlive the table.
    const std::string& attendu;
  };
  // The content type is read without regard to case or surrounding blanks. The body is examined
  // past a byte order mark, blanks and an XML declaration, and must then open with HTML markup. A
  // tag in the middle of broken JSON, or the word html inside another element, is not enough to
  // call it a web page.
  const std::vector<PasJson> pas_json = {
      {"text/html; charset=utf-8", "Bonjour", PAGE_WEB},
      {" Application/XHTML+xml", "x", PAGE_WEB},
      {"", "<!doctype html><p>Bonjour</p>", PAGE_WEB},
      {"application/json", "\xEF\xBB\xBF\n  <HTML lang=\"fr\"><body>Bonjour</body>", PAGE_WEB},
      {"application/json", "<?xml version=\"1.0\"?><html xmlns=\"x\">", PAGE_WEB},
      {"application/json", R"({"choices":[{"message":{"content":"a"}}],)", ILLISIBLE},
      {"application/json", R"({"choices": <b>[]})", ILLISIBLE},
      {"text/plain", "Bonjour", ILLISIBLE},
      {"", "<erreur>html</erreur>", ILLISIBLE},
      {"", "", ILLISIBLE},
  };
  for (const auto& c : pas_json) {
    a.http.repondre = [&](const RequeteHttp&) -> Resultat<ReponseHttp> {
      // The status has to be 200: with an error status the text would be about the status, and the
      // body would not decide it.
      ReponseHttp r{200, {}, c.corps};
      if (!c.type.empty()) r.entetes.emplace_back("content-type", c.type);
      return r;
    };
    const Sortie s = appeler_ia({{"mode", "openai"}, {"modele", "m"}});
    EXPECT_FALSE(s.succes);
    // The length check requires something after the fixed beginning, so an error that lost the
    // reader's detail would fail.
    EXPECT_TRUE(s.texte.starts_with(c.attendu) && s.texte.size() > c.attendu.size())
        << c.type << " " << c.corps << " : " << s;
  }
}

TEST_F(AppelIa, ModelesOllama) {
  // Entries that are not objects with a text under "name" are skipped one by one, so a single odd
  // entry does not hide the models around it.
  EXPECT_EQ(noms_modeles_ollama(json::parse(
                R"([{"name":"llama3.1"},{"model":"x"},{"name":5},"z",null,{"name":"qwen:7b"}])")),
            (std::vector<std::string>{"llama3.1", "qwen:7b"}));
  EXPECT_TRUE(noms_modeles_ollama(json::parse(R"({"name":"x"})")).empty());
  struct Cas {
    Resultat<ReponseHttp> reponse;
    Sortie attendu;
  };
  // A 200 reply of an unexpected shape means no models and gives an empty list. A bad status or a
  // failed connection is an error, so the page can tell an idle Ollama from an absent one.
  const std::vector<Cas> cas = {
      {reponse(200, R"({"models":[{"name":"a"},{"name":1},{"name":"b"}]})"),
       succes(R"(["a","b"])")},
      {reponse(200, R"({"autre":[]})"), succes("[]")},
      {reponse(200, R"({"models":{"name":"a"}})"), succes("[]")},
      {reponse(200, R"([])"), succes("[]")},
      {reponse(404, "absent"), echec("Ollama ne répond pas : statut HTTP 404")},
      {Echec{std::string(HTTP_CONNEXION_REFUSEE)},
       echec("Ollama ne répond pas : " + std::string(HTTP_CONNEXION_REFUSEE))},
  };
  for (const auto& c : cas) {
    a.http.requetes.clear();
    a.http.repondre = [&](const RequeteHttp&) { return c.reponse; };
    EXPECT_EQ(appeler("ia_ollama_modeles"), c.attendu);
    ASSERT_EQ(a.http.requetes.size(), 1u);
    EXPECT_EQ(a.http.requetes[0].methode, "GET");
    EXPECT_EQ(a.http.requetes[0].adresse, "http://localhost:11434/api/tags");
    // Three seconds, against sixty for a call: listing the models involves no generation, and the
    // page should not wait long for a service that may not be running.
    EXPECT_EQ(a.http.requetes[0].delai, std::chrono::milliseconds(3000));
  }
  a.http.repondre = [](const RequeteHttp&) { return reponse(200, "pas du JSON"); };
  const Sortie s = appeler("ia_ollama_modeles");
  // A reply that is not JSON gets the same text as in a call, without the prefix saying that
  // Ollama does not answer, because it did.
  EXPECT_TRUE(!s.succes && s.texte.starts_with(ILLISIBLE)) << s;
}

TEST(RegleAdresse, Table) {
  for (const char* oui :
       {"https://x.example/v1/chat/completions", "https://", "http://localhost",
        "http://localhost/v1", "http://localhost:11434/v1/chat/completions",
        "http://127.0.0.1:8080", "http://127.0.0.1?x", "http://[::1]/v1", "http://[::1]:65535/v1"})
    EXPECT_TRUE(adresse_autre_permise(oui)) << oui;
  // Near misses of the local names: a longer host name, a user name before or after them, a
  // neighbouring address, an unclosed bracket and capitals. A port that is empty, has six digits
  // or contains a letter is refused as well. The backslash row matters because some URL readers
  // treat that character as a slash and would see another host.
  for (const char* non :
       {"http://localhost.evil.example/v1", "http://localhostx/", "http://localhost@evil.example/",
        "http://user@localhost/", "http://127.0.0.1.nip.io/", "http://127.0.0.2/", "http://[::2]/",
        "http://[::1/", "http://localhost:/", "http://localhost:123456/", "http://localhost:8a/",
        "http://LOCALHOST/", "Https://x", "https://x.example/\r\n", "https://x .example", "",
        "file:///etc/passwd", "localhost:11434", "http://localhost\\@evil.example/"})
    EXPECT_FALSE(adresse_autre_permise(non)) << non;
}

}  // namespace
