// Embedded front end: table building, perfect hash, lookup, page server,
// content types and the configured policy.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "aides_test.hpp"
#include "coquille/configuration.hpp"
#include "ressources/ressources.hpp"

namespace {

// Builds the string from the iterator range, so zero bytes are kept. The PNG, WASM and ONNX
// fixtures contain some, and going through a C string would cut them short.
std::string texte(const Octets& o) {
  return std::string(o.begin(), o.end());
}

// The length is given because the literal holds zero bytes: built from the bare pointer, the
// string would stop after the first 8 bytes. 26 ends the text just after \6, leaving out the zeros
// that follow it.
const std::string PNG = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\10\6\0\0\0", 26);
// Starts with a zero byte, so without the explicit length of 8 this would be an empty string and
// the signature checks would have nothing to recognise.
const std::string WASM = std::string("\0asm\1\0\0\0", 8);

// Mixes the cases the hashing has to handle: a script with a src, which adds no inline hash, and
// an inline script whose text starts with CR LF. The file is served with its CR LF intact, but the
// script is hashed as "\nalert(1)".
const std::string ACCUEIL =
    "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><script "
    "src=\"pont-api.js\"></script></head>\r\n"
    "<body><p style=\"color:red\">Accueil</p>\r\n<script>\r\nalert(1)</script></body></html>\r\n";
const std::string JMATCH =
    "<!doctype html><html><body><script>window.x = 1;</script></body></html>";

// The fixture front end: a few pages, scripts, pictures and the odd files
// that the page server must treat by their content or their name.
std::vector<TableRessources::Fichier> fixture() {
  // Several tests count on the make-up of this list: 23 files, seven keys ending in .html, three
  // script files (.js or .mjs), and exactly one pair with the same content, the two accueil.png.
  // Adding a file may mean changing those counts.
  return {
      {"/accueil.html", octets(ACCUEIL)},
      {"/editeur-jmatch.html", octets(JMATCH)},
      {"/editeur-jcloze.html.bak", octets("<!DOCTYPE html><html><script>ancien()</script></html>")},
      {"/pont-api.js", octets("export const a = 1;\r\n")},
      {"/langue.js", octets("var b = 2;\n")},
      {"/style.css", octets("body{}")},
      {"/donnees.json", octets("{}")},
      {"/icone.svg", octets("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>")},
      {"/icone-bouton.png", octets(PNG)},
      {"/nom avec espace.txt", octets("espace")},
      {"/100%.txt", octets("pour cent")},
      {"/\xC3\xA9t\xC3\xA9.txt", octets("été")},
      {"/aide/index.html", octets("<html><body>aide</body></html>")},
      {"/manuel/fr.html", octets("<html><body><p>manuel</p></body></html>")},
      {"/manuel/images-de/accueil.png", octets(PNG + "meme")},
      {"/manuel/images-nl/accueil.png", octets(PNG + "meme")},
      {"/manuel/exemples/sounds/son.mp3", octets(std::string("ID3\3\0\0\0\0\0\0", 10))},
      {"/oral/apercu.html",
       octets("<!DOCTYPE html><html><script src=\"oral.js\"></script></html>")},
      {"/apercu.html", octets("<!DOCTYPE html><html><script>parent.postMessage(1, \"*\")</script></html>")},
      {"/oral/lib/ort-wasm-simd-threaded.jsep.wasm", octets(WASM)},
      {"/oral/lib/ort.bundle.min.mjs", octets("export default 1;")},
      {"/oral/modeles/onnx/encoder.onnx", octets(std::string("\x08\x07\x12\x00", 4))},
      {"/mauvais.html", octets("<html><body>caf\xE9 \xF0\x9F\x98</body></html>")},
  };
}

// Built on the first call and kept until the program ends, so compression is paid for once. Tests
// hold views and pointers into it, which stay valid for that reason; a test that needs a damaged
// table must work on its own copy.
const TableRessources& table_fixture() {
  static const TableRessources t = TableRessources::construire(fixture());
  return t;
}

// Gives the policy text a page should carry: the configured directives with the given hashes
// added, in order, at the end of script-src. It uses the same texte_politique as the program, so
// comparisons with it check which sources are added; the wording itself is checked in
// TexteDeLaPolitique.
std::string politique_attendue(const std::vector<std::string>& ajouts) {
  auto d = qb::configuration::politique_configuree();
  for (auto& directive : d)
    if (directive.nom == "script-src")
      directive.sources.insert(directive.sources.end(), ajouts.begin(), ajouts.end());
  return qb::configuration::texte_politique(d);
}

TEST(EmpreintesScripts, Sha256EnBase64ApresFinsDeLigneLf) {
  EXPECT_EQ(qb::empreinte_script(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(qb::empreinte_script("alert(1)"),
            "'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='");
  // CR LF and lone CR both count as LF.
  const std::string lf = "'sha256-iAVT/Kj86pTjJe4s+0jlqYXMeX85oUzG087ez+sq5NI='";
  EXPECT_EQ(qb::empreinte_script("a\nb\nc\n"), lf);
  // CR LF must become one line feed, not two: "a\r\nb\rc\r\n" gives "a\nb\nc\n". Replacing each CR
  // on its own would give "a\n\nb\nc\n\n" and another hash.
  EXPECT_EQ(qb::empreinte_script("a\r\nb\rc\r\n"), lf);
  // 32 bytes of SHA-256 make 44 base64 characters with padding; "sha256-" adds 7 and the two
  // quotes 2, hence 53.
  EXPECT_EQ(qb::empreinte_script("alert(1)").size(), 53u);
}

TEST(EmpreintesScripts, ScriptsEnLigneDUnePage) {
  struct Cas {
    std::string html;
    std::vector<std::string> attendus;
  };
  // Each case pairs a page with the script texts expected from it, in page order and with their
  // line breaks untouched. Tags inside comments, style or textarea are not scripts, a quoted ">"
  // does not end the opening tag, and "</scrip" does not close the element. Scripts with a src and
  // empty ones give no entry.
  const Cas cas[] = {
      {"<script src=\"a.js\"></script><script>un()</script>", {"un()"}},
      {"<SCRIPT type=\"module\">deux()</SCRIPT >", {"deux()"}},
      {"<!-- <script>commentaire()</script> --><script>vrai()</script>", {"vrai()"}},
      {"<style>p::before{content:'<script>x()</script>'}</style>", {}},
      {"<textarea><script>pas()</script></textarea><script>oui()</script>", {"oui()"}},
      {"<script data-x=\"a>b\">if (a > b && c < d) f('</scrip');</script>",
       {"if (a > b && c < d) f('</scrip');"}},
      {"<script>a()</script><p>texte</p><script>\n b()\n</script>", {"a()", "\n b()\n"}},
      {"<scripts>rien</scripts><p>sans script</p>", {}},
      {"<script></script>", {}},
      {"<script>var s = \"<!-- pas un commentaire -->\";</script>",
       {"var s = \"<!-- pas un commentaire -->\";"}},
  };
  for (const auto& c : cas) EXPECT_EQ(qb::scripts_en_ligne(c.html), c.attendus) << c.html;
}

TEST(TableRessources, HachagesDesFichiersEtDesPages) {
  const auto& t = table_fixture().vue();
  // Script files: .js and .mjs only, text with LF line ends, sorted by byte order.
  std::vector<std::string> attendus = {qb::empreinte_script("export const a = 1;\n"),
                                       qb::empreinte_script("var b = 2;\n"),
                                       qb::empreinte_script("export default 1;")};
  // The order is that of the finished hash strings, not of the file names, so the expected list
  // has to be sorted after hashing.
  std::sort(attendus.begin(), attendus.end());
  std::vector<std::string> fichiers(t.empreintes_fichiers.begin(), t.empreintes_fichiers.end());
  EXPECT_EQ(fichiers, attendus);

  // A page: the file hashes, then its own inline script's.
  auto e = qb::empreintes_scripts(t, "/accueil.html");
  // Three file hashes plus one for the inline script; the page's other script element has a src
  // and adds nothing.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e.back().source, qb::empreinte_script("\nalert(1)"));
  for (const auto& x : e) EXPECT_EQ(x.genre, qb::GenreEmpreinte::script);
  // A page without an inline script, a file that is not a page, an absent key: file hashes only.
  for (std::string_view cle : {"/oral/apercu.html", "/editeur-jcloze.html.bak", "/absente.html"})
    EXPECT_EQ(qb::empreintes_scripts(t, cle).size(), 3u) << cle;
  // Every .html key has its entry (the .bak has none).
  EXPECT_EQ(t.pages.size(), 7u);
}

TEST(TableRessources, FichiersIdentiquesPartagentUnFlux) {
  const auto& t = table_fixture().vue();
  const qb::EntreeFichier *de = nullptr, *nl = nullptr;
  // Holds the distinct (start, length) ranges. Two files with the same content must show up here
  // as a single range.
  std::set<std::pair<std::uint64_t, std::uint64_t>> plages;
  std::uint64_t total = 0;
  for (const auto& f : t.fichiers) {
    if (f.cle == "/manuel/images-de/accueil.png") de = &f;
    if (f.cle == "/manuel/images-nl/accueil.png") nl = &f;
    // insert reports true only the first time a range is seen, so a shared stream adds its length
    // to the total once. The total can then equal the size of the stored bytes only if nothing is
    // stored twice and no gap is left.
    if (plages.insert({f.debut, f.longueur}).second) total += f.longueur;
  }
  ASSERT_TRUE(de && nl);
  EXPECT_EQ(de->debut, nl->debut);
  EXPECT_EQ(de->longueur, nl->longueur);
  // One less than the number of files, because the fixture has a single pair of identical files.
  EXPECT_EQ(plages.size(), t.fichiers.size() - 1);
  EXPECT_EQ(total, t.flux.size());  // each shared stream is stored once
  auto a = qb::lire_ressource(t, "/manuel/images-de/accueil.png");
  auto b = qb::lire_ressource(t, "/manuel/images-nl/accueil.png");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(texte(*a), PNG + "meme");
}

TEST(TableRessources, ChaqueFluxEstUnFluxBrotliComplet) {
  const auto& t = table_fixture().vue();
  // Compares with a freshly built fixture rather than with anything held by the table, so a fault
  // in building cannot hide itself.
  for (const auto& f : fixture()) {
    auto o = qb::lire_ressource(t, f.cle);
    ASSERT_TRUE(o) << f.cle;
    EXPECT_EQ(*o, f.octets) << f.cle;
  }
  // Keys are exact: no normalisation, no case folding at this level.
  for (std::string_view cle : {"accueil.html", "/Accueil.html", "/accueil.html/", "/accueil", ""})
    EXPECT_FALSE(qb::lire_ressource(t, cle)) << cle;
}

TEST(TableRessources, FluxIllisibleCompteCommeAbsent) {
  const auto& vraie = table_fixture().vue();
  std::vector<std::uint8_t> flux(vraie.flux.begin(), vraie.flux.end());
  std::vector<qb::EntreeFichier> fichiers(vraie.fichiers.begin(), vraie.fichiers.end());
  // Copies the view, then points its streams and file entries at the local vectors, while the
  // rest, such as the index, still refers to the shared table. The damage below is done after this
  // assignment, so the test relies on t viewing the vectors, and they must not be resized from
  // here on.
  qb::RessourcesEmbarquees t = vraie;
  t.flux = flux;
  t.fichiers = fichiers;
  // Damages three entries in three ways without touching keys or their order, so that each file is
  // still found by the index and fails only when its stream is read.
  for (auto& f : fichiers) {
    if (f.cle == "/accueil.html") {
      // Truncated stream.
      f.longueur -= 3;
    } else if (f.cle == "/editeur-jmatch.html") {
      // Garbage in place of the stream.
      std::fill(flux.begin() + static_cast<std::ptrdiff_t>(f.debut),
                flux.begin() + static_cast<std::ptrdiff_t>(f.debut + f.longueur), 0xFF);
    } else if (f.cle == "/style.css") {
      // A range outside the stored bytes.
      f.debut = flux.size() + 10;
    }
  }
  EXPECT_FALSE(qb::lire_ressource(t, "/accueil.html"));
  EXPECT_FALSE(qb::lire_ressource(t, "/editeur-jmatch.html"));
  EXPECT_FALSE(qb::lire_ressource(t, "/style.css"));
  // An undamaged neighbour still reads: one bad stream does not spoil the table.
  EXPECT_TRUE(qb::lire_ressource(t, "/langue.js"));
  try {
    qb::resoudre_ressource(t, "editeur-jmatch");
    FAIL();
  } catch (const qb::ErreurRessource& e) {
    // The message is the one for a missing file, and it names the path as asked, without the .html
    // that the lookup had to add.
    EXPECT_STREQ(e.what(), "asset not found: editeur-jmatch");
  }
}

TEST(TableRessources, TableVide) {
  const auto t = TableRessources::construire({});
  EXPECT_FALSE(qb::lire_ressource(t.vue(), "/accueil.html"));
  // Failures are answered with status 500, an empty table included; no exception reaches the
  // caller.
  EXPECT_EQ(qb::servir_ressource(t.vue(), "qb://app/accueil.html").statut, 500);
}

TEST(TableRessources, DepuisUnDossier) {
  // The process number keeps two runs at the same time apart, and the removal that follows clears
  // what an earlier process with the same number may have left.
  const fs::path d = fs::temp_directory_path() / ("qb-table-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "manuel" / "images");
  std::ofstream(d / "accueil.html") << JMATCH;
  std::ofstream(d / "manuel" / "images" / "vue 1.png", std::ios::binary) << PNG;
  // Opening the stream and letting it close at once creates an empty file.
  std::ofstream(d / "vide.txt");
  const auto t = TableRessources::depuis_dossier(d);
  // Removed before anything is read back: the table must hold its own bytes and not go back to the
  // folder. The last check of this test also needs the folder gone, to see the exception.
  fs::remove_all(d);
  ASSERT_EQ(t.vue().fichiers.size(), 3u);
  EXPECT_EQ(texte(*qb::lire_ressource(t.vue(), "/manuel/images/vue 1.png")), PNG);
  // An empty file is found and gives zero bytes, which is different from the empty optional
  // returned for an absent key.
  EXPECT_EQ(qb::lire_ressource(t.vue(), "/vide.txt"), Octets{});
  EXPECT_EQ(qb::resoudre_ressource(t.vue(), "manuel/images/vue%201.png").type_mime, "image/png");
  EXPECT_THROW(TableRessources::depuis_dossier(d), std::runtime_error);
}

TEST(TableRessources, CacheDesFluxParContenu) {
  const fs::path cache = fs::temp_directory_path() / ("qb-cache-" + std::to_string(::getpid()));
  fs::remove_all(cache);
  const auto premiere = TableRessources::construire(fixture(), 9, cache);
  std::size_t n = 0;
  for (const auto& e : fs::directory_iterator(cache)) {
    (void)e;
    ++n;
  }
  // 23 files with one repeated content give 22 entries. Any temporary file left in the cache would
  // break this count too.
  EXPECT_EQ(n, fixture().size() - 1);  // one stream per distinct content
  // A damaged or foreign entry is not trusted: the file is compressed anew.
  for (const auto& e : fs::directory_iterator(cache)) {
    // Only one entry is overwritten, whichever the directory listing gives first; the order is
    // unspecified, so the test must hold for any of them.
    std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << "pas un flux";
    break;
  }
  const auto seconde = TableRessources::construire(fixture(), 9, cache);
  fs::remove_all(cache);
  const auto& a = premiere.vue();
  const auto& b = seconde.vue();
  // The whole stream area is compared, not just the decoded files: the entry compressed anew must
  // give the same bytes at the same place as in the first build.
  EXPECT_TRUE(std::equal(a.flux.begin(), a.flux.end(), b.flux.begin(), b.flux.end()));
  for (const auto& f : fixture()) EXPECT_EQ(*qb::lire_ressource(b, f.cle), f.octets) << f.cle;
}

TEST(IndexParfait, TrouveChaqueCleEtAucuneAutre) {
  std::mt19937_64 alea(42);
  // The sizes sit around the group size of five keys per pair: 5 keys need one pair, 6 need two,
  // 18 need four, 4000 need 800. The generator's fixed seed gives the same keys on each run.
  for (std::size_t n : {1u, 2u, 5u, 6u, 18u, 285u, 4000u}) {
    std::set<std::string> uniques;
    // Draws until there are n different keys, since repeats are dropped by the set. There are 50 ×
    // 100,000 possible keys, far above the largest n, so the loop ends quickly.
    while (uniques.size() < n) {
      std::string c = "/dossier-" + std::to_string(alea() % 50) + "/fichier-" +
                      std::to_string(alea() % 100000) + ".png";
      uniques.insert(c);
    }
    std::vector<std::string> cles(uniques.begin(), uniques.end());
    const auto index = qb::construire_index(cles);
    ASSERT_EQ(index.paires.size(), (n + 4) / 5) << n;
    ASSERT_EQ(index.ordre.size(), n);
    const qb::IndexParfait vue{index.graine, index.paires};
    std::vector<bool> vu(n, false);
    for (std::size_t k = 0; k < n; ++k) {
      // For each key, emplacement gives a slot, and ordre at that slot must give back the key's
      // number. With n keys, n slots and no slot seen twice, the mapping is one to one with no
      // hole. The range is asserted first because the slot is then used as an index.
      std::uint32_t e = qb::emplacement(vue, n, cles[k]);
      ASSERT_LT(e, n);
      EXPECT_EQ(index.ordre[e], k) << cles[k];
      EXPECT_FALSE(vu[e]);
      vu[e] = true;
    }
    // Same keys, same index: the seed is fixed by the build, not drawn.
    const auto encore = qb::construire_index(cles);
    EXPECT_EQ(encore.graine, index.graine);
    EXPECT_EQ(encore.ordre, index.ordre);
  }
  // Two equal keys would need the same slot whatever the seed, so building refuses them with an
  // exception.
  EXPECT_THROW(qb::TableRessources::construire({{"/a", {}}, {"/a", {1}}}), std::runtime_error);
}

// The qualities the project builds with (the quickest for tables made at a
// program's start, 9 for the program's own) and one between read back each
// file byte for byte, an incompressible one (whose worst-case stream is
// longer than itself) and an empty one included.
TEST(TableRessources, ChaqueQualiteRendLesMemesOctets) {
  auto fichiers = fixture();
  std::mt19937 alea(7);
  // 300 KiB of random bytes, which compression cannot shorten; this covers a stream buffer sized
  // too tightly from the input length.
  std::vector<std::uint8_t> bruit(300 * 1024);
  for (auto& o : bruit) o = static_cast<std::uint8_t>(alea());
  fichiers.push_back({"/bruit.bin", bruit});
  fichiers.push_back({"/vide.txt", {}});
  // The opposite extreme: 2 MiB of one letter shrinks to a tiny stream, so reading back cannot
  // judge the output size from the stream's length.
  fichiers.push_back({"/repete.txt", std::vector<std::uint8_t>(2 * 1024 * 1024, 'a')});
  for (int qualite : {qb::QUALITE_BROTLI_RAPIDE, 1, 9}) {
    const auto t = TableRessources::construire(fichiers, qualite);
    for (const auto& f : fichiers) {
      auto o = qb::lire_ressource(t.vue(), f.cle);
      ASSERT_TRUE(o) << f.cle << " q" << qualite;
      EXPECT_EQ(*o, f.octets) << f.cle << " q" << qualite;
    }
  }
}

TEST(IndexParfait, TableDeQuelquesMilliersDeFichiers) {
  std::vector<TableRessources::Fichier> fichiers;
  for (int k = 0; k < 3000; ++k)
    fichiers.push_back(
        {"/manuel/images-" + std::to_string(k % 7) + "/capture-" + std::to_string(k) + ".png",
         octets("contenu " + std::to_string(k % 1000))});
  // The contents repeat every 1000 files, so files 5, 1005 and 2005 share one stream while keeping
  // three keys. The low quality keeps the build short.
  const auto t = TableRessources::construire(fichiers, 1);
  const auto& v = t.vue();
  ASSERT_EQ(v.fichiers.size(), 3000u);
  // 3000 keys at five per pair.
  EXPECT_EQ(v.index_fichiers.paires.size(), 600u);
  for (const auto& f : fichiers) {
    auto o = qb::lire_ressource(v, f.cle);
    ASSERT_TRUE(o) << f.cle;
    EXPECT_EQ(*o, f.octets);
  }
  // Keys of the same shape as the stored ones but with numbers that are not in the table. A
  // perfect hash is only exact for the keys it was built from, so these must be turned away by
  // comparing the key itself.
  for (int k = 3000; k < 6000; ++k)
    EXPECT_FALSE(qb::lire_ressource(
        v, "/manuel/images-" + std::to_string(k % 7) + "/capture-" + std::to_string(k) + ".png"));
  EXPECT_FALSE(qb::lire_ressource(v, "/manuel/images-0/capture-0.PNG"));
}

TEST(Resolution, CleDeRessource) {
  // Backslashes become slashes, empty and "." segments go, and one leading slash is put back:
  // "./a//b/./c/" gives "/a/b/c". A ".." segment is kept as it is, not resolved, so it simply
  // becomes part of a key that has to match literally.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"accueil.html", "/accueil.html"},
      {"/oral/manifeste.json", "/oral/manifeste.json"},
      {"oral\\lib\\ort.mjs", "/oral/lib/ort.mjs"},
      {"./a//b/./c/", "/a/b/c"},
      {"a/../b", "/a/../b"},
      {"", "/"},
  };
  for (auto [chemin, cle] : cas) EXPECT_EQ(qb::cle_ressource(chemin), cle) << chemin;
}

// A path is looked up as it stands, then with ".html", then with "/index.html": "accueil" finds
// /accueil.html and "aide" finds /aide/index.html. An empty path stands for index.html, which this
// fixture does not have.
TEST(Resolution, TableDesChemins) {
  const auto& t = table_fixture().vue();
  struct Cas {
    std::string chemin;
    std::string contenu;  // expected bytes, or the failure text
    std::string type;     // "" = failure
    bool page = false;
  };
  // Percent signs are decoded when two hex digits follow and kept otherwise, so "100%.txt" and
  // "100%25.txt" reach the same file and "%2" stays "%2". Decoded bytes that are not UTF-8 become
  // U+FFFD. Failure texts show the decoded path without its outer slashes.
  const Cas cas[] = {
      {"", "asset not found: index.html", ""},
      {"/", "asset not found: index.html", ""},
      {"manuel/", "asset not found: manuel", ""},
      {"Accueil.html", "asset not found: Accueil.html", ""},
      {"accueil.html", ACCUEIL, "text/html", true},
      {"/accueil.html", ACCUEIL, "text/html", true},
      {"accueil", ACCUEIL, "text/html", true},
      {"editeur-jmatch", JMATCH, "text/html", true},
      {"aide", "<html><body>aide</body></html>", "text/html", true},
      {"aide/", "<html><body>aide</body></html>", "text/html", true},
      {"manuel\\fr.html", "<html><body><p>manuel</p></body></html>", "text/html", true},
      {"nom%20avec%20espace.txt", "espace", "text/plain"},
      {"nom avec espace.txt", "espace", "text/plain"},
      {"100%.txt", "pour cent", "text/plain"},
      {"100%25.txt", "pour cent", "text/plain"},
      {"%C3%A9t%C3%A9.txt", "été", "text/plain"},
      {"%FF.txt", "asset not found: \xEF\xBF\xBD.txt", ""},
      {"%2", "asset not found: %2", ""},
      {"/../accueil.html", "asset not found: ../accueil.html", ""},
      {"editeur-jcloze.html.bak", "<!DOCTYPE html><html><script>ancien()</script></html>",
       "text/html"},
      {"oral/lib/ort-wasm-simd-threaded.jsep.wasm", WASM, "application/wasm"},
      {"oral/lib/ort.bundle.min.mjs", "export default 1;", "text/javascript"},
      {"pont-api.js", "export const a = 1;\r\n", "text/javascript"},
      {"style.css", "body{}", "text/css"},
      {"donnees.json", "{}", "application/json"},
      {"icone.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", "image/svg+xml"},
      {"icone-bouton.png", PNG, "image/png"},
      {"manuel/exemples/sounds/son.mp3", std::string("ID3\3\0\0\0\0\0\0", 10), "audio/mpeg"},
      {"oral/modeles/onnx/encoder.onnx", std::string("\x08\x07\x12\x00", 4), "text/html"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin);
    // An empty type marks a case that must throw; contenu then holds the message, so the checks on
    // bytes and type further down must be skipped.
    if (c.type.empty()) {
      try {
        qb::resoudre_ressource(t, c.chemin);
        ADD_FAILURE() << "trouvé";
      } catch (const qb::ErreurRessource& e) {
        EXPECT_EQ(std::string(e.what()), c.contenu);
      }
      continue;
    }
    auto r = qb::resoudre_ressource(t, c.chemin);
    EXPECT_EQ(texte(r.octets), c.contenu);
    EXPECT_EQ(r.type_mime, c.type);
    // The policy goes with the .html key, not with the content type: the .bak file is served as
    // text/html and still gets none.
    EXPECT_EQ(r.politique.has_value(), c.page);
  }
}

TEST(Resolution, PolitiqueDesPages) {
  const auto& t = table_fixture().vue();
  std::vector<std::string> fichiers(t.empreintes_fichiers.begin(), t.empreintes_fichiers.end());

  auto accueil = qb::resoudre_ressource(t, "accueil.html");
  auto avec_page = fichiers;
  avec_page.push_back(qb::empreinte_script("\nalert(1)"));
  EXPECT_EQ(*accueil.politique, politique_attendue(avec_page));
  // The semicolon right after 'unsafe-inline' shows that no hash was added to style-src. Browsers
  // ignore 'unsafe-inline' once a hash is in the same list, so one hash there would block the
  // pages' style attributes.
  EXPECT_NE(accueil.politique->find("style-src 'self' 'unsafe-inline'; img-src"),
            std::string::npos);

  // A page without an inline script (the preview, the manual) gets the file hashes only.
  EXPECT_EQ(*qb::resoudre_ressource(t, "oral/apercu.html").politique, politique_attendue(fichiers));
  EXPECT_EQ(*qb::resoudre_ressource(t, "manuel/fr.html").politique, politique_attendue(fichiers));
  // The preview frames' page lists no hash: the student page it is given runs its inline scripts.
  EXPECT_EQ(*qb::resoudre_ressource(t, "apercu.html").politique, politique_attendue({}));
  // Here too the semicolon proves the list ends without a hash. Even the hashes of the script
  // files would make browsers ignore 'unsafe-inline' and stop the inline scripts of the page being
  // previewed.
  EXPECT_NE(politique_attendue({}).find("script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval';"),
            std::string::npos);
}

TEST(Resolution, PageEnUtf8Invalide) {
  auto r = qb::resoudre_ressource(table_fixture().vue(), "mauvais.html");
  // The lone byte E9 gives one U+FFFD, and the cut sequence F0 9F 98 gives one as well, not three.
  EXPECT_EQ(texte(r.octets), "<html><body>caf\xEF\xBF\xBD \xEF\xBF\xBD</body></html>");
}

TEST(Service, ReponsesDuServeur) {
  const auto& t = table_fixture().vue();
  auto r = qb::servir_ressource(t, "qb://app/editeur-jmatch");
  EXPECT_EQ(r.statut, 200);
  // entete returns a pointer, null when the header is absent, so presence is asserted before the
  // value is read.
  ASSERT_TRUE(r.entete("Access-Control-Allow-Origin"));
  EXPECT_EQ(*r.entete("Access-Control-Allow-Origin"), "qb://app");
  EXPECT_EQ(*r.entete("Content-Type"), "text/html");
  ASSERT_TRUE(r.entete("Content-Security-Policy"));
  EXPECT_EQ(texte(r.corps), JMATCH);

  // The preview asks with a counter and the exercise after "#".
  r = qb::servir_ressource(t, "qb://app/oral/apercu.html?n=12#%7B%22titre%22%7D");
  EXPECT_EQ(r.statut, 200);
  EXPECT_NE(texte(r.corps).find("oral.js"), std::string::npos);

  r = qb::servir_ressource(t, "qb://app/editeur-jcloze.html.bak");
  EXPECT_EQ(r.statut, 200);
  EXPECT_EQ(r.entete("Content-Security-Policy"), nullptr);

  // An address of another origin is answered like an empty path: its "/accueil.html" is not looked
  // up although the table has that page.
  for (std::string_view adresse :
       {"qb://app", "qb://app/", "qb://app/?x=1", "https://ailleurs.example/accueil.html"}) {
    r = qb::servir_ressource(t, adresse);
    EXPECT_EQ(r.statut, 500) << adresse;
    EXPECT_EQ(*r.entete("Content-Type"), "text/plain");
    EXPECT_EQ(*r.entete("Access-Control-Allow-Origin"), "qb://app");
    EXPECT_EQ(r.entete("Content-Security-Policy"), nullptr);
    EXPECT_EQ(texte(r.corps), "asset not found: index.html");
  }
  r = qb::servir_ressource(t, "qb://app/manuel/");
  EXPECT_EQ(texte(r.corps), "asset not found: manuel");

  // Another origin (the loopback test server's).
  r = qb::servir_ressource(t, "http://127.0.0.1:8123/style.css", "http://127.0.0.1:8123");
  EXPECT_EQ(r.statut, 200);
  EXPECT_EQ(*r.entete("Access-Control-Allow-Origin"), "http://127.0.0.1:8123");
  EXPECT_EQ(*r.entete("Content-Type"), "text/css");
}

TEST(TypeContenu, SignatureDAbordPuisExtension) {
  struct Cas {
    std::string octets, chemin, type;
  };
  // Content wins over the name, even after leading spaces: "  <html lang=fr>" in page.txt is
  // text/html. Without a known signature the extension decides, whatever its case, and an unknown
  // or missing extension falls back to text/html.
  const Cas cas[] = {
      {PNG, "image", "image/png"},
      {"<!DOCTYPE html><p>", "editeur-jmatch", "text/html"},
      {"  <html lang=fr>", "page.txt", "text/html"},
      {"<svg></svg>", "a.svg", "image/svg+xml"},
      {"<!DOCTYPE html> ", "a.svg", "image/svg+xml"},  // no sniffing for .svg
      {WASM, "module.bin", "application/wasm"},
      {"ID3\3", "son", "audio/mpeg"},
      {"\xFF\xFB\x90\x00", "son.mp3", "audio/mpeg"},
      {"\xFF\xD8\xFF\xE0", "photo.jpg", "image/jpeg"},
      {"body{}", "a.CSS", "text/css"},
      {"x", "a.less", "text/css"},
      {"x", "a.csv", "text/csv"},
      {"x", "favicon.ico", "image/vnd.microsoft.icon"},
      {"x", "a.js", "text/javascript"},
      {"x", "a.mjs", "text/javascript"},
      {"{}", "a.json", "application/json"},
      {"{}", "a.jsonld", "application/ld+json"},
      {"x", "a.mp4", "video/mp4"},
      {"x", "a.bin", "application/octet-stream"},
      {"x", "a.rtf", "application/rtf"},
      {"x", "a.txt", "text/plain"},
      {"x", "a.onnx", "text/html"},
      {"x", "sans-extension", "text/html"},
      {"<?xml version=\"1.0\"?><hotpot-jquiz-file/>", "exemple.jqz", "text/xml"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(qb::type_contenu(octets(c.octets), c.chemin), c.type) << c.chemin;
}

TEST(Configuration, IdentiteEtFenetreDAccueil) {
  using namespace qb::configuration;
  EXPECT_EQ(PRODUIT, "Quillamberton");
  EXPECT_EQ(VERSION, "0.24.0-beta-1");
  EXPECT_EQ(NOM_INTERNE, "quillamberton");
  // Reverse-domain identifier: country, maker, product in lower case.
  const std::string id(IDENTIFIANT);
  ASSERT_EQ(std::count(id.begin(), id.end(), '.'), 2);
  EXPECT_EQ(id.find('.'), 2u);
  // The middle part runs from just after the first dot, at index 2, to the last one. In
  // "xx.maker.name" the last dot is at 8, so substr(3, 5) gives "maker".
  EXPECT_EQ(id.substr(3, id.rfind('.') - 3), FABRICANT);
  EXPECT_EQ(id.substr(id.rfind('.') + 1), NOM_INTERNE);
  EXPECT_TRUE(std::none_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  // The maker's site is a setting; its default is a reserved placeholder host.
  EXPECT_TRUE(std::string_view(SITE_HOTE).ends_with(".example"));

  const auto c = qb::construire_contexte(table_fixture().vue());
  ASSERT_EQ(c.fenetres.size(), 1u);
  const auto& f = c.fenetres[0];
  EXPECT_EQ(f.label, "main");
  EXPECT_EQ(f.url, "accueil.html");
  EXPECT_EQ(f.titre, "Quillamberton");
  EXPECT_EQ(f.largeur, 560);
  EXPECT_EQ(f.hauteur, 690);
  EXPECT_TRUE(f.centree && f.creer && f.redimensionnable);
  EXPECT_FALSE(f.maximisable);
  EXPECT_EQ((std::array<int, 4>{f.fond.r, f.fond.g, f.fond.b, f.fond.a}),
            (std::array<int, 4>{0xE8, 0xE4, 0xD8, 255}));
  EXPECT_EQ(c.paquet.nom, c.produit);
  EXPECT_EQ(c.paquet.nom_interne, "quillamberton");
  EXPECT_EQ(c.paquet.auteurs, "Quillamberton");
  EXPECT_TRUE(c.paquet.description.starts_with("Quillamberton"));
  EXPECT_EQ(c.paquet.version.majeure, 0u);
  EXPECT_EQ(c.paquet.version.mineure, 24u);
  EXPECT_EQ(c.paquet.version.correctif, 0u);
  // Only the first hyphen separates the pre-release part, so "0.24.0-beta-1" keeps "beta-1" whole.
  EXPECT_EQ(c.paquet.version.pre_publication, "beta-1");
  EXPECT_EQ(c.paquet.version.construction, "");
  // The context keeps the address of the table's view and not a copy, so the table must outlive
  // the context.
  EXPECT_EQ(c.ressources, &table_fixture().vue());
  // The directive that gets no hashes; PolitiqueDesPages checks the effect on a served page.
  EXPECT_EQ(c.directives_exemptees, std::vector<std::string>{"style-src"});
}

TEST(Configuration, VersionsSemantiques) {
  auto v = qb::configuration::lire_version("1.2.3-rc.1+build.5");
  EXPECT_EQ(v.majeure, 1u);
  EXPECT_EQ(v.pre_publication, "rc.1");
  EXPECT_EQ(v.construction, "build.5");
  // Refused are missing or extra numbers, leading zeros (also in a numeric pre-release part, as in
  // "1.2.3-01"), empty parts after "-", "+" or between dots, a "v" prefix, and characters outside
  // ASCII.
  for (std::string_view faux : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.3-", "1.2.3-01",
                                "1.2.3-a..b", "v1.2.3", "1.2.3+", "1.2.x", "1.2.3-é"})
    EXPECT_THROW(qb::configuration::lire_version(faux), std::invalid_argument) << faux;
}

TEST(Configuration, TexteDeLaPolitique) {
  // Without an argument the text is that of the configured policy, before any page adds its
  // hashes. Checking the start and the end pins the order of the directives and shows that no
  // semicolon follows the last one.
  const std::string p = qb::configuration::texte_politique();
  EXPECT_TRUE(
      p.starts_with("default-src 'self'; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; "
                    "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: https:;"));
  EXPECT_TRUE(
      p.ends_with("http://127.0.0.1:* http://localhost:*; frame-src 'self'; object-src 'none'; "
                  "base-uri 'self'"));
  // The host is taken from the setting, so changing the site does not break this check.
  EXPECT_NE(p.find("connect-src 'self' ipc: http://ipc.localhost https://" +
                   std::string(qb::configuration::SITE_HOTE) + " http://127.0.0.1:*"),
            std::string::npos);
  EXPECT_NE(p.find("media-src 'self' data: blob: https:; font-src 'self' data:; connect-src"),
            std::string::npos);
}

}  // namespace
