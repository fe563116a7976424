// Building the table of embedded files: Brotli streams, script hashes and the
// perfect-hash indexes. The build step (natif/ressources/) and the tests use
// the same code, so the static table and an in-memory one are alike.
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "ressources/ressources.hpp"
#include "socle/base64.hpp"

namespace qb {

namespace {

// Turns a set of keyed files into a read-only lookup table of Brotli streams, script hashes and
// two perfect-hash indexes, one for files and one for `.html` pages. `depuis_dossier` reads and
// sorts the files, then `construire` compresses distinct contents in threads, joins the streams,
// lays entries out in slot order and takes views last, because those views point into storage that
// must no longer move. `construire_index` draws seeds until `placer` finds displacements without
// collision. Lookups go through `hacher_cle` and `emplacement`, whose arithmetic must stay
// identical to the one used while building.
std::uint64_t melanger(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// Advances `etat` in place, so repeated calls walk through a fixed sequence of candidate seeds.
std::uint64_t suivante(std::uint64_t& etat) {  // splitmix64
  std::uint64_t z = (etat += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Keys per displacement pair.
constexpr std::size_t CLES_PAR_PAIRE = 5;
// Start of the seed sequence: the same keys always give the same index.
constexpr std::uint64_t GRAINE_INITIALE = 0x51b7a3c0de2f4e11ULL;

// Finds, for each non-empty bucket, a pair (d1, d2) sending its keys to distinct free slots. Fills
// `r.ordre` (slot to key number) and `r.paires` (bucket to pair); false means this seed failed and
// `r` is only partly filled.
bool placer(const std::vector<HachageCle>& h, const std::vector<std::vector<std::size_t>>& seaux,
            std::size_t n, IndexConstruit& r) {
  const std::size_t nb = seaux.size();
  std::vector<std::size_t> ordre_seaux(nb);
  std::iota(ordre_seaux.begin(), ordre_seaux.end(), 0);
  // Large buckets go first, while many slots are free, since their keys must all fit at once. The
  // stable sort keeps ties in bucket order, so the result is reproducible.
  std::stable_sort(ordre_seaux.begin(), ordre_seaux.end(),
                   [&](std::size_t a, std::size_t b) { return seaux[a].size() > seaux[b].size(); });
  // Full reset: `construire_index` passes the same `r` again after a failed seed. SIZE_MAX marks a
  // free slot.
  r.paires.assign(nb, PaireDeplacement{0, 0});
  r.ordre.assign(n, SIZE_MAX);
  std::vector<std::uint64_t> tente(n, 0);  // generation mark of a slot tried for the current pair
  std::uint64_t generation = 0;
  std::vector<std::uint32_t> places;
  const auto N = static_cast<std::uint32_t>(n);
  for (std::size_t s : ordre_seaux) {
    const auto& seau = seaux[s];
    if (seau.empty()) continue;
    bool trouve = false;
    for (std::uint32_t d1 = 0; d1 < N && !trouve; ++d1) {
      for (std::uint32_t d2 = 0; d2 < N && !trouve; ++d2) {
        // A new number per pair makes the old marks in `tente` stale without clearing the array.
        // It starts at 1, so the initial 0 means "not tried".
        ++generation;
        places.clear();
        bool libre = true;
        for (std::size_t k : seau) {
          // Same formula as `emplacement`; changing one alone sends lookups to wrong slots. With N
          // = 7, f1 = 3, f2 = 5, d1 = 1, d2 = 2: (2 + 3 + 5) % 7 = slot 3.
          std::uint32_t e = (d2 + h[k].f1 * d1 + h[k].f2) % N;
          // The first test finds a slot held by an earlier bucket, the second a clash between two
          // keys of this same bucket.
          if (r.ordre[e] != SIZE_MAX || tente[e] == generation) {
            libre = false;
            break;
          }
          tente[e] = generation;
          places.push_back(e);
        }
        if (!libre) continue;
        // Slots are taken only once the whole bucket fits, so a rejected pair leaves nothing to
        // undo.
        for (std::size_t i = 0; i < seau.size(); ++i) r.ordre[places[i]] = seau[i];
        r.paires[s] = {d1, d2};
        trouve = true;
      }
    }
    if (!trouve) return false;
  }
  return true;
}

bool finit_par(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// The raw 32 bytes of the SHA-256 digest.
std::string condensat_sha256(std::span<const std::uint8_t> o) {
  GChecksum* somme = g_checksum_new(G_CHECKSUM_SHA256);
  if (!somme) throw std::runtime_error("SHA-256 indisponible");
  g_checksum_update(somme, o.data(), static_cast<gssize>(o.size()));
  guint8 c[32];
  // The length goes in as the buffer's capacity and comes back as the number of digest bytes
  // written.
  gsize l = sizeof c;
  g_checksum_get_digest(somme, c, &l);
  g_checksum_free(somme);
  return std::string(reinterpret_cast<char*>(c), l);
}

std::string hexa(std::string_view s) {
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string r;
  // `unsigned char` keeps the shift from giving a negative index for bytes above 127. Byte 0xa5
  // gives "a5", high half first.
  for (unsigned char c : s) {
    r += chiffres[c >> 4];
    r += chiffres[c & 15];
  }
  return r;
}

std::vector<std::uint8_t> compresser(const std::vector<std::uint8_t>& octets, int qualite) {
  std::size_t taille = BrotliEncoderMaxCompressedSize(octets.size());
  // The bound is 0 when it can't be expressed in a `size_t`; this fallback then sizes the buffer,
  // and a stream that does not fit ends in the exception below.
  if (taille == 0) taille = octets.size() + 1024;
  // Room for the worst case, left uninitialised: the stream is most often
  // much shorter, and the pages it does not reach are never touched.
  auto sortie = std::make_unique_for_overwrite<std::uint8_t[]>(taille);
  // `taille` is the capacity on entry and the stream's length on return. The window size 22 also
  // appears in the cache file names.
  if (!BrotliEncoderCompress(qualite, 22, BROTLI_MODE_GENERIC, octets.size(), octets.data(),
                             &taille, sortie.get()))
    throw std::runtime_error("compression Brotli impossible");
  return std::vector<std::uint8_t>(sortie.get(), sortie.get() + taille);
}

// A stream from the cache when it is there and decodes to these very bytes;
// otherwise compressed anew and kept in the cache (written whole, then renamed).
std::vector<std::uint8_t> compresser_avec_cache(const std::vector<std::uint8_t>& octets,
                                                const std::string& condensat, int qualite,
                                                const std::filesystem::path& cache) {
  namespace fs = std::filesystem;
  // An empty path turns the cache off.
  if (cache.empty()) return compresser(octets, qualite);
  // The name carries what determines the stream: content digest, quality and window. If the window
  // changes in `compresser`, the "-w22" suffix must change too, or streams made with the old
  // setting would still be accepted.
  const fs::path chemin = cache / (hexa(condensat) + "-q" + std::to_string(qualite) + "-w22.br");
  std::error_code ec;
  if (fs::is_regular_file(chemin, ec)) {
    std::ifstream f(chemin, std::ios::binary);
    std::vector<std::uint8_t> flux(static_cast<std::size_t>(fs::file_size(chemin, ec)));
    if (!ec &&
        f.read(reinterpret_cast<char*>(flux.data()), static_cast<std::streamsize>(flux.size()))) {
      // The decoder gets exactly the expected size as capacity, so a stream that decodes to more
      // bytes fails instead of passing as a match.
      std::size_t taille = octets.size();
      // One spare byte gives the decoder a real buffer even when the content is empty.
      std::vector<std::uint8_t> verif(taille + 1);
      if (BrotliDecoderDecompress(flux.size(), flux.data(), &taille, verif.data()) ==
              BROTLI_DECODER_RESULT_SUCCESS &&
          taille == octets.size() && std::equal(octets.begin(), octets.end(), verif.begin()))
        return flux;
    }
  }
  std::vector<std::uint8_t> flux = compresser(octets, qualite);
  // The error is not tested here: if the folder can't be made, writing the temporary file fails
  // and the stream is returned uncached.
  fs::create_directories(cache, ec);
  fs::path temp = chemin;
  temp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    // The inner block closes the file before the rename, so buffered bytes are flushed under the
    // temporary name.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(flux.data()), static_cast<std::streamsize>(flux.size()));
    if (!f) {
      fs::remove(temp, ec);
      return flux;  // the cache is only a help
    }
  }
  fs::rename(temp, chemin, ec);
  if (ec) fs::remove(temp, ec);
  return flux;
}

// ASCII letters only, whatever the locale, as HTML tag names require.
char minuscule(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `s` is folded, so `motif` must already be in lower case. `i` must not exceed `s.size()`, or
// the unsigned subtraction wraps round.
bool commence_sans_casse(std::string_view s, std::size_t i, std::string_view motif) {
  if (s.size() - i < motif.size()) return false;
  for (std::size_t k = 0; k < motif.size(); ++k)
    if (minuscule(s[i + k]) != motif[k]) return false;
  return true;
}

// Position of the closing tag "</nom" (followed by a space, "/" or ">") from `i`.
std::size_t fin_texte_brut(std::string_view html, std::size_t i, std::string_view nom) {
  while (i < html.size()) {
    std::size_t p = html.find("</", i);
    if (p == std::string_view::npos) return html.size();
    if (commence_sans_casse(html, p + 2, nom)) {
      // The character after the name decides: "</script >" closes a script, but "</scripts>" is
      // still part of its text. A name cut off by the end of the document counts as closing.
      std::size_t q = p + 2 + nom.size();
      if (q >= html.size() || html[q] == '>' || html[q] == '/' || html[q] == ' ' ||
          html[q] == '\t' || html[q] == '\n' || html[q] == '\r' || html[q] == '\f')
        return p;
    }
    i = p + 2;
  }
  // Without a closing tag, the raw text runs to the end of the document.
  return html.size();
}

// End (just past ">") of a start tag whose name ends at `i`; quoted values may hold ">".
std::size_t fin_balise(std::string_view html, std::size_t i) {
  char guillemet = 0;
  for (; i < html.size(); ++i) {
    char c = html[i];
    if (guillemet) {
      if (c == guillemet) guillemet = 0;
    } else if (c == '"' || c == '\'') {
      // A quote opens a value only after "=" (possibly with spaces).
      std::size_t k = i;
      // Steps back over spaces to look for "=". In `<p title = "a>b">` the quote opens a value and
      // the inner ">" is skipped; in `<p it's>` it follows a letter and is ignored.
      while (k > 0 && (html[k - 1] == ' ' || html[k - 1] == '\t' || html[k - 1] == '\n' ||
                       html[k - 1] == '\r'))
        --k;
      if (k > 0 && html[k - 1] == '=') guillemet = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return html.size();
}

}  // namespace

// Derives three 32-bit values from a key and a seed: the first picks the bucket or the slot terms
// according to the fields of `HachageCle`. Stored indexes depend on each constant here, so a
// change requires rebuilding them.
HachageCle hacher_cle(std::string_view cle, std::uint64_t graine) {
  std::uint64_t h = graine ^ (static_cast<std::uint64_t>(cle.size()) * 0x9e3779b97f4a7c15ULL);
  std::size_t i = 0;
  auto octet = [&](std::size_t k) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(cle[k]));
  };
  for (; i + 8 <= cle.size(); i += 8) {
    std::uint64_t m = 0;
    // Assembles eight bytes with the first one lowest, whatever the machine's byte order, so an
    // index built on one machine is valid on another.
    for (int k = 7; k >= 0; --k) m = (m << 8) | octet(i + static_cast<std::size_t>(k));
    h = melanger(h ^ m) + 0x2545f4914f6cdd1dULL;
  }
  std::uint64_t reste = 0;
  for (std::size_t k = cle.size(); k > i; --k) reste = (reste << 8) | octet(k - 1);
  // The 0 to 7 leftover bytes fill at most bits 0 to 55, and their count sits in bits 59 to 61, so
  // the two can't overlap. A 10-byte key has one full block, then 2 bytes and the count 2.
  h = melanger(h ^ reste ^ (static_cast<std::uint64_t>(cle.size() - i) << 59));
  // `h` has only enough bits for two of the values; a second mix supplies the third.
  std::uint64_t h2 = melanger(h ^ 0x632be59bd9b4e019ULL);
  return {static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(h),
          static_cast<std::uint32_t>(h2 >> 16)};
}

// Gives a slot for absent keys too, so a caller must compare the key stored there. Both `n` and
// the number of pairs must be non-zero, which an index of no keys does not satisfy.
std::uint32_t emplacement(const IndexParfait& index, std::size_t n, std::string_view cle) {
  HachageCle h = hacher_cle(cle, index.graine);
  const PaireDeplacement& p = index.paires[h.g % index.paires.size()];
  return (p.d2 + h.f1 * p.d1 + h.f2) % static_cast<std::uint32_t>(n);
}

IndexConstruit construire_index(std::span<const std::string> cles) {
  IndexConstruit r;
  const std::size_t n = cles.size();
  if (n == 0) return r;
  if (n > UINT32_MAX / 2) throw std::runtime_error("trop de fichiers pour la table");
  // Rounds up: 12 keys give (12 + 4) / 5 = 3 buckets.
  const std::size_t nb = (n + CLES_PAR_PAIRE - 1) / CLES_PAR_PAIRE;
  std::uint64_t etat = GRAINE_INITIALE;
  std::vector<HachageCle> h(n);
  // Each failure draws a new seed, which reshuffles buckets and slots. Equal keys collide under
  // every seed and would exhaust the attempts, hence the earlier duplicate check in `construire`.
  for (int tentative = 0; tentative < 1000; ++tentative) {
    r.graine = suivante(etat);
    std::vector<std::vector<std::size_t>> seaux(nb);
    for (std::size_t k = 0; k < n; ++k) {
      h[k] = hacher_cle(cles[k], r.graine);
      seaux[h[k].g % nb].push_back(k);
    }
    if (placer(h, seaux, n, r)) return r;
  }
  throw std::runtime_error("aucun index parfait trouvé (clés en double ?)");
}

// Line ends are reduced to "\n" first, because an HTML parser does so before an inline script is
// hashed: "a\r\nb\rc" is hashed as "a\nb\nc". The result, quotes included, has the form of a CSP
// source.
std::string empreinte_script(std::string_view texte) {
  std::string norme;
  norme.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r') {
      norme.push_back('\n');
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      norme.push_back(texte[i]);
    }
  }
  const std::string condensat =
      condensat_sha256({reinterpret_cast<const std::uint8_t*>(norme.data()), norme.size()});
  return "'sha256-" +
         base64_encoder(
             {reinterpret_cast<const unsigned char*>(condensat.data()), condensat.size()}) +
         "'";
}

// Walks the tags once and collects non-empty script bodies in document order. Attributes are not
// examined, so a `src` or a data `type` does not exclude a body. In `<script>a</script>`, `debut`
// is 8 and `fin` is 9, giving "a".
std::vector<std::string> scripts_en_ligne(std::string_view html) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < html.size()) {
    std::size_t p = html.find('<', i);
    if (p == std::string_view::npos) break;
    // Must precede the "<!" case below, which stops at the first ">" and would expose a script
    // placed inside a comment.
    if (html.substr(p, 4) == "<!--") {
      std::size_t f = html.find("-->", p + 4);
      i = f == std::string_view::npos ? html.size() : f + 3;
      continue;
    }
    if (p + 1 < html.size() && (html[p + 1] == '!' || html[p + 1] == '?' || html[p + 1] == '/')) {
      std::size_t f = html.find('>', p + 1);
      i = f == std::string_view::npos ? html.size() : f + 1;
      continue;
    }
    std::size_t q = p + 1;
    std::string nom;
    while (q < html.size() && (std::isalnum(static_cast<unsigned char>(html[q])) || html[q] == '-'))
      nom.push_back(minuscule(html[q++]));
    // A "<" with no name after it, as in "a < b", is plain text: move on by one character.
    if (nom.empty()) {
      i = p + 1;
      continue;
    }
    std::size_t debut = fin_balise(html, q);
    // The content of these elements is text, so a "<script>" written inside one is not a script.
    static constexpr std::string_view bruts[] = {"style",  "textarea", "title",    "xmp",
                                                 "iframe", "noembed",  "noframes", "noscript"};
    if (nom == "script") {
      std::size_t fin = fin_texte_brut(html, debut, "script");
      if (fin > debut) r.emplace_back(html.substr(debut, fin - debut));
      // Resumes on the closing tag itself, which the "</" case then skips.
      i = fin;
    } else if (std::find(std::begin(bruts), std::end(bruts), nom) != std::end(bruts)) {
      i = fin_texte_brut(html, debut, nom);
    } else {
      i = debut;
    }
  }
  return r;
}

// Owns the storage behind `vue_`. It lives on the heap, so moving a `TableRessources` leaves its
// address, and the views into it, unchanged.
struct TableRessources::Donnees {
  std::vector<std::string> cles_fichiers;  // slot order
  std::vector<EntreeFichier> fichiers;
  std::vector<PaireDeplacement> paires_fichiers;
  // The distinct streams end to end; file entries refer to them by start and length.
  std::vector<std::uint8_t> flux;
  std::vector<std::string> empreintes;
  std::vector<std::string_view> vues_empreintes;
  std::vector<std::string> cles_pages;  // slot order
  std::vector<EntreePage> pages;
  std::vector<PaireDeplacement> paires_pages;
  // Script hashes of the pages in one flat list; each page entry holds its start and count.
  std::vector<std::string> sources_pages;
  std::vector<std::string_view> vues_sources_pages;
};

TableRessources::TableRessources() : d_(std::make_unique<Donnees>()) {}
// Defined here because destroying the `unique_ptr` needs the complete `Donnees` type.
TableRessources::~TableRessources() = default;
TableRessources::TableRessources(TableRessources&&) noexcept = default;
TableRessources& TableRessources::operator=(TableRessources&&) noexcept = default;

TableRessources TableRessources::construire(std::vector<Fichier> fichiers, int qualite_brotli,
                                            const std::filesystem::path& cache) {
  TableRessources t;
  Donnees& d = *t.d_;
  const std::size_t n = fichiers.size();
  std::vector<std::string> cles(n);
  for (std::size_t k = 0; k < n; ++k) cles[k] = fichiers[k].cle;
  {
    // Sorts a copy: the steps below rely on `cles[k]` and `fichiers[k]` sharing the same number.
    std::vector<std::string> triees = cles;
    std::sort(triees.begin(), triees.end());
    if (std::adjacent_find(triees.begin(), triees.end()) != triees.end())
      throw std::runtime_error("clé en double dans la table : " +
                               *std::adjacent_find(triees.begin(), triees.end()));
  }

  // Identical files share one stream: compress each distinct content once.
  std::map<std::string, std::vector<std::size_t>> par_condensat;  // SHA-256 -> distinct contents
  // Number of the first file with the same bytes. If files 0 and 2 are equal, `groupe` is {0, 1,
  // 0} and `uniques` is {0, 1}.
  std::vector<std::size_t> groupe(n);
  std::vector<std::string> condensats(n);
  std::vector<std::size_t> uniques;
  for (std::size_t k = 0; k < n; ++k) {
    const auto& o = fichiers[k].octets;
    condensats[k] = condensat_sha256(o);
    auto& candidats = par_condensat[condensats[k]];
    groupe[k] = k;
    for (std::size_t j : candidats)
      if (fichiers[j].octets == o) {
        groupe[k] = j;
        break;
      }
    if (groupe[k] == k) {
      candidats.push_back(k);
      uniques.push_back(k);
    }
  }
  std::vector<std::vector<std::uint8_t>> flux(n);
  std::atomic<std::size_t> suivant{0};
  std::exception_ptr erreur;
  std::mutex verrou;
  auto ouvrier = [&] {
    // The atomic counter gives each content to one worker, which writes only its own `flux[k]`;
    // that needs no lock, unlike the shared `erreur`.
    for (std::size_t u; (u = suivant++) < uniques.size();) {
      try {
        const std::size_t k = uniques[u];
        flux[k] = compresser_avec_cache(fichiers[k].octets, condensats[k], qualite_brotli, cache);
      } catch (...) {
        // An exception leaving a thread would end the program, so it is kept and rethrown after
        // the joins. If several occur, the last one stored is reported.
        std::lock_guard<std::mutex> g(verrou);
        erreur = std::current_exception();
      }
    }
  };
  std::vector<std::thread> fils;
  // The reported number of processors may be 0; at least one worker must run.
  unsigned nb_fils = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  for (unsigned f = 0; f < nb_fils; ++f) fils.emplace_back(ouvrier);
  for (auto& f : fils) f.join();
  if (erreur) std::rethrow_exception(erreur);

  std::vector<std::pair<std::uint64_t, std::uint64_t>> plage(
      n);  // per file: start, length in d.flux
  std::size_t total = 0;
  for (std::size_t k : uniques) total += flux[k].size();
  d.flux.reserve(total);
  // Joins in file order, not in the order workers finished, so the layout is reproducible. Streams
  // of 100 and 40 bytes get {0, 100} and {100, 40}.
  for (std::size_t k : uniques) {
    plage[k] = {d.flux.size(), flux[k].size()};
    d.flux.insert(d.flux.end(), flux[k].begin(), flux[k].end());
  }

  IndexConstruit index = construire_index(cles);
  d.paires_fichiers = index.paires;
  d.cles_fichiers.resize(n);
  for (std::size_t e = 0; e < n; ++e) d.cles_fichiers[e] = cles[index.ordre[e]];

  // Script files and pages.
  std::vector<std::size_t> pages;
  for (std::size_t k = 0; k < n; ++k) {
    const std::string& c = cles[k];
    // Extensions are compared with case, so "/A.JS" gets no script hash.
    if (finit_par(c, ".js") || finit_par(c, ".mjs")) {
      const auto& o = fichiers[k].octets;
      d.empreintes.push_back(empreinte_script({reinterpret_cast<const char*>(o.data()), o.size()}));
    }
    if (finit_par(c, ".html")) pages.push_back(k);
  }
  // Makes the list independent of file names.
  std::sort(d.empreintes.begin(), d.empreintes.end());

  std::vector<std::string> cles_pages;
  for (std::size_t k : pages) cles_pages.push_back(cles[k]);
  IndexConstruit index_pages = construire_index(cles_pages);
  d.paires_pages = index_pages.paires;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> plages_pages;
  for (std::size_t e = 0; e < pages.size(); ++e) {
    // This index numbers the pages alone, so its result goes through `pages` to reach the file
    // number.
    std::size_t k = pages[index_pages.ordre[e]];
    const auto& o = fichiers[k].octets;
    auto scripts = scripts_en_ligne({reinterpret_cast<const char*>(o.data()), o.size()});
    // The start is noted before this page's hashes are added. One script, then none, gives {0, 1}
    // and {1, 0}.
    plages_pages.emplace_back(static_cast<std::uint32_t>(d.sources_pages.size()),
                              static_cast<std::uint32_t>(scripts.size()));
    for (const auto& s : scripts) d.sources_pages.push_back(empreinte_script(s));
    d.cles_pages.push_back(cles[k]);
  }

  // Views, once every owning vector has its final size.
  for (std::size_t e = 0; e < n; ++e) {
    // Goes from slot to file to the holder of its stream; `plage` is filled only for holders.
    std::size_t k = groupe[index.ordre[e]];
    d.fichiers.push_back({d.cles_fichiers[e], plage[k].first, plage[k].second});
  }
  for (const auto& s : d.empreintes) d.vues_empreintes.push_back(s);
  for (std::size_t e = 0; e < d.cles_pages.size(); ++e)
    d.pages.push_back({d.cles_pages[e], plages_pages[e].first, plages_pages[e].second});
  for (const auto& s : d.sources_pages) d.vues_sources_pages.push_back(s);

  // Taken last: growing one of these vectors afterwards could move its storage and leave the view
  // dangling.
  t.vue_ = RessourcesEmbarquees{d.fichiers,
                                {index.graine, d.paires_fichiers},
                                d.flux,
                                d.vues_empreintes,
                                d.pages,
                                {index_pages.graine, d.paires_pages},
                                d.vues_sources_pages};
  return t;
}

TableRessources TableRessources::depuis_dossier(const std::filesystem::path& dossier,
                                                int qualite_brotli,
                                                const std::filesystem::path& cache,
                                                const std::vector<Ajout>& ajouts) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(dossier))
    throw std::runtime_error("dossier introuvable : " + dossier.string());
  auto lire = [](const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::error_code ec;
    const auto taille = fs::file_size(chemin, ec);
    // Sized beforehand so one read suffices; an empty file asks for 0 bytes and succeeds.
    std::vector<std::uint8_t> octets(ec ? 0 : static_cast<std::size_t>(taille));
    if (ec || !f ||
        !f.read(reinterpret_cast<char*>(octets.data()),
                static_cast<std::streamsize>(octets.size())))
      throw std::runtime_error("lecture impossible : " + chemin.string());
    return octets;
  };
  std::vector<Fichier> fichiers;
  for (auto it = fs::recursive_directory_iterator(dossier,
                                                  fs::directory_options::follow_directory_symlink);
       it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    std::string cle;
    // Joins the path's segments with "/", so `sous/a.js` in the folder becomes the key
    // "/sous/a.js".
    for (const auto& segment : fs::relative(it->path(), dossier)) cle += "/" + segment.string();
    fichiers.push_back({std::move(cle), lire(it->path())});
  }
  for (const Ajout& a : ajouts) {
    // `fichiers` grows with each addition, so a key repeated among the additions is caught as
    // well.
    for (const Fichier& f : fichiers)
      if (f.cle == a.cle) throw std::runtime_error("fichier en double dans la table : " + a.cle);
    fichiers.push_back({a.cle, lire(a.source)});
  }
  // Directory order is unspecified; sorting by key makes the table the same from run to run.
  std::sort(fichiers.begin(), fichiers.end(),
            [](const Fichier& a, const Fichier& b) { return a.cle < b.cle; });
  return construire(std::move(fichiers), qualite_brotli, cache);
}

TableRessources::Ajout TableRessources::lire_ajout(std::string_view texte) {
  // Splits at the first "=", so the path may contain one but the key can't: "/a=b=c" gives "/a"
  // and "b=c". "=x", "/a=" and "a=x" are refused.
  const std::size_t egal = texte.find('=');
  if (egal == std::string_view::npos || egal == 0 || egal + 1 == texte.size() || texte[0] != '/')
    throw std::runtime_error("ajout à la table mal écrit (CLE=FICHIER) : " + std::string(texte));
  return {std::string(texte.substr(0, egal)),
          std::filesystem::path(std::string(texte.substr(egal + 1)))};
}

}  // namespace qb
