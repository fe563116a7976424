// Embedded front end: the read-only table of the files that every window is
// served from, its lookup and the page server.
//
// The table (`ressources_embarquees()`) is static data produced at build time
// from web/genere/ by natif/ressources/; a host links `qb_table_ressources`
// to get it. The functions below work on any table of the same shape, among
// them one built in memory from a folder (`TableRessources`), which is what
// the tests and the loopback test server use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

// Origin of the application's custom scheme: every window's pages live under it.
inline constexpr std::string_view ORIGINE_APPLICATION = "qb://app";

// One hash source of a content-security policy, as "'sha256-...'".
enum class GenreEmpreinte { script, style };
struct EmpreinteCsp {
  GenreEmpreinte genre = GenreEmpreinte::script;
  std::string source;
  bool operator==(const EmpreinteCsp&) const = default;
};

// Answer of the lookup.
struct RessourceServie {
  std::vector<std::uint8_t> octets;      // the file's bytes (for a page: its text as UTF-8)
  std::string type_mime;                 // content type
  std::optional<std::string> politique;  // Content-Security-Policy, pages only
};

// "asset not found: {path}"
class ErreurRessource : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Answer of the page server to one request of a window.
struct ReponseRessource {
  int statut = 200;
  std::vector<std::pair<std::string, std::string>> entetes;  // name, value (in order)
  std::vector<std::uint8_t> corps;
  // Value of a header (exact name), or nullptr.
  const std::string* entete(std::string_view nom) const;
};

// ---- Shape of a table (static or built in memory) ----

// Perfect hash with displacement pairs: a key hashes (with `graine`) to a
// bucket, whose pair places it in exactly one slot; the slot's key is then
// compared in full.
struct PaireDeplacement {
  std::uint32_t d1;
  std::uint32_t d2;
};
struct IndexParfait {
  std::uint64_t graine = 0;
  std::span<const PaireDeplacement> paires;
};

// One file, in slot order of the index: key and its Brotli stream, given as
// a range of `RessourcesEmbarquees::flux` (identical files share one range).
struct EntreeFichier {
  std::string_view cle;
  std::uint64_t debut;
  std::uint64_t longueur;
};

// One page (key ending in ".html"), in slot order of its own index: its
// inline-script hash sources are `sources_pages[premiere .. premiere+nombre)`.
struct EntreePage {
  std::string_view cle;
  std::uint32_t premiere;
  std::uint32_t nombre;
};

struct RessourcesEmbarquees {
  std::span<const EntreeFichier> fichiers;
  IndexParfait index_fichiers;
  std::span<const std::uint8_t> flux;                     // every stored stream, end to end
  std::span<const std::string_view> empreintes_fichiers;  // hash sources of .js/.mjs files, sorted
  std::span<const EntreePage> pages;
  IndexParfait index_pages;
  std::span<const std::string_view> sources_pages;
};

// The program's own table (defined by the qb_table_ressources library).
const RessourcesEmbarquees& ressources_embarquees();

// ---- Lookup and serving ----

// Key form of a path: segments split on "/" and "\", empty and "." segments
// dropped, ".." kept, joined with "/" behind a leading "/".
std::string cle_ressource(std::string_view chemin);

// Whether the table holds a file whose key is exactly `cle` (nothing is
// decompressed).
bool contient_ressource(const RessourcesEmbarquees& table, std::string_view cle);

// Decompressed bytes of the file whose key is exactly `cle`, or nothing when
// it is absent or its stream does not decode.
std::optional<std::vector<std::uint8_t>> lire_ressource(const RessourcesEmbarquees& table,
                                                        std::string_view cle);

// Hash sources for a page: every script file's, then the page's own.
std::vector<EmpreinteCsp> empreintes_scripts(const RessourcesEmbarquees& table,
                                             std::string_view cle_page);

// The one lookup behind every window request and every native read of an
// embedded file (e.g. "oral/manifeste.json", with or without a leading "/").
// Throws ErreurRessource("asset not found: ...").
RessourceServie resoudre_ressource(const RessourcesEmbarquees& table, std::string_view chemin);

// Serves one request of a window: `adresse` is the full request address
// (e.g. "qb://app/accueil.html?x=1"), `origine` the application origin.
// Status 200 with Access-Control-Allow-Origin, Content-Type and, for pages,
// Content-Security-Policy; status 500 text/plain with the failure's text.
ReponseRessource servir_ressource(const RessourcesEmbarquees& table, std::string_view adresse,
                                  std::string_view origine = ORIGINE_APPLICATION);

// Content type from the leading bytes, else from the path's extension.
std::string type_contenu(std::span<const std::uint8_t> octets, std::string_view chemin);

// ---- Building a table ----

// The quickest Brotli quality, for a table built from a folder as a program
// starts (the test servers, the test builds' folder tables): the bytes read
// back are the same at every quality, and the start takes a fraction of the
// time. The program's own table is built once, at quality 9.
inline constexpr int QUALITE_BROTLI_RAPIDE = 0;

// A table built in memory, with the same rules as the build step: every file
// compressed (Brotli, 22-bit window), identical files sharing one stream,
// script and page hashes, both perfect-hash indexes.
class TableRessources {
 public:
  struct Fichier {
    std::string cle;  // "/..." key form
    std::vector<std::uint8_t> octets;
  };
  // Throws std::runtime_error on a failed compression. With a `cache`
  // folder, streams are kept there by content and reused by later builds.
  static TableRessources construire(std::vector<Fichier> fichiers, int qualite_brotli = 9,
                                    const std::filesystem::path& cache = {});
  // A file laid into the table from outside the folder: its key ("/..."
  // form) and the file it is read from.
  struct Ajout {
    std::string cle;
    std::filesystem::path source;
  };
  // Every file under `dossier`, in all its sub-folders, and the `ajouts`.
  // Throws on a read error.
  static TableRessources depuis_dossier(const std::filesystem::path& dossier,
                                        int qualite_brotli = 9,
                                        const std::filesystem::path& cache = {},
                                        const std::vector<Ajout>& ajouts = {});
  // An addition written "KEY=FILE" on a command line; throws when it is not.
  static Ajout lire_ajout(std::string_view texte);

  const RessourcesEmbarquees& vue() const { return vue_; }

  TableRessources(TableRessources&&) noexcept;
  TableRessources& operator=(TableRessources&&) noexcept;
  ~TableRessources();

 private:
  TableRessources();
  struct Donnees;
  std::unique_ptr<Donnees> d_;
  RessourcesEmbarquees vue_;
};

// Hash sources ("'sha256-...'") of a script's text, after CR LF and lone CR
// became LF.
std::string empreinte_script(std::string_view texte);

// Text of every non-empty script element of an HTML page, in document order.
std::vector<std::string> scripts_en_ligne(std::string_view html);

// Perfect-hash building blocks, shared by the build step and the lookup.
struct HachageCle {
  std::uint32_t g, f1, f2;
};
HachageCle hacher_cle(std::string_view cle, std::uint64_t graine);
// Slot of `cle` in an index over `n` keys (n > 0).
std::uint32_t emplacement(const IndexParfait& index, std::size_t n, std::string_view cle);
// Builds an index over `cles` (distinct): the pairs, the seed, and for each
// slot the position in `cles` of the key stored there.
struct IndexConstruit {
  std::uint64_t graine = 0;
  std::vector<PaireDeplacement> paires;
  std::vector<std::size_t> ordre;  // slot -> index in cles
};
IndexConstruit construire_index(std::span<const std::string> cles);

}  // namespace qb
