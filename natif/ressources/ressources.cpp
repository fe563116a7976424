// Lookup of the embedded files and the page server: every window request and
// every native read of an embedded file goes through `resoudre_ressource`.
#include "ressources/ressources.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>

#include "coquille/configuration.hpp"
#include "socle/texte_utf8.hpp"

namespace qb {

namespace {

// The size test comes first because the subtraction would wrap around for a suffix longer than the
// text.
bool finit_par(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// The value is 0 to 15, or -1 for a character that is no hex digit, which lets decoder_pourcent
// test both digits before it uses them.
int valeur_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%" and two hex digits become that byte; any other "%" stays.
std::string decoder_pourcent(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie inside the text, so a final "%4" is copied as it stands. "%41" gives 4
    // * 16 + 1 = 65, the letter A. Decoded bytes are not looked at again: "%2541" becomes "%41",
    // not "A".
    if (s[i] == '%' && i + 2 < s.size() && valeur_hex(s[i + 1]) >= 0 && valeur_hex(s[i + 2]) >= 0) {
      r.push_back(static_cast<char>(valeur_hex(s[i + 1]) * 16 + valeur_hex(s[i + 2])));
      i += 2;
    } else {
      r.push_back(s[i]);
    }
  }
  return r;
}

std::optional<std::vector<std::uint8_t>> decompresser(std::span<const std::uint8_t> flux) {
  BrotliDecoderState* etat = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!etat) return std::nullopt;
  // A first guess at the decoded size. The floor of 4096 also keeps the size above zero, without
  // which the doubling below would never grow the buffer.
  std::vector<std::uint8_t> sortie(std::max<std::size_t>(flux.size() * 4, 4096));
  std::size_t entree_restante = flux.size();
  const std::uint8_t* entree = flux.data();
  std::size_t produit = 0;
  BrotliDecoderResult res;
  for (;;) {
    // The write position is worked out anew on each turn, since resizing may move the buffer. The
    // input pointer and its count are advanced by the decoder and must carry over between turns.
    std::size_t sortie_restante = sortie.size() - produit;
    std::uint8_t* ecriture = sortie.data() + produit;
    res = BrotliDecoderDecompressStream(etat, &entree_restante, &entree, &sortie_restante,
                                        &ecriture, nullptr);
    produit = sortie.size() - sortie_restante;
    // Only a full output buffer leads to another turn. The whole stream was handed over at once,
    // so a request for more input means that it was cut short, and the loop ends.
    if (res == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      sortie.resize(sortie.size() * 2);
      continue;
    }
    break;
  }
  // The decoder is released before the result is judged, so that both returns below are covered.
  BrotliDecoderDestroyInstance(etat);
  // A stream that stops short, fails, or has bytes after its end does not decode.
  if (res != BROTLI_DECODER_RESULT_SUCCESS || entree_restante != 0) return std::nullopt;
  // Cuts off the part of the buffer that the decoder never filled.
  sortie.resize(produit);
  return sortie;
}

const EntreeFichier* chercher_fichier(const RessourcesEmbarquees& t, std::string_view cle) {
  // emplacement needs at least one key, so an empty table is answered here.
  if (t.fichiers.empty() || t.index_fichiers.paires.empty()) return nullptr;
  const EntreeFichier& e = t.fichiers[emplacement(t.index_fichiers, t.fichiers.size(), cle)];
  // The index yields a slot for an unknown key too; only this full comparison tells whether the
  // file is present.
  return e.cle == cle ? &e : nullptr;
}

const EntreePage* chercher_page(const RessourcesEmbarquees& t, std::string_view cle) {
  if (t.pages.empty() || t.index_pages.paires.empty()) return nullptr;
  const EntreePage& e = t.pages[emplacement(t.index_pages, t.pages.size(), cle)];
  return e.cle == cle ? &e : nullptr;
}

// Adds `ajouts` to directive `nom` (created when missing), "'self'" first.
void ajouter_sources(std::vector<configuration::DirectiveCsp>& directives, const std::string& nom,
                     const std::vector<std::string>& ajouts) {
  // With nothing to add, a missing directive must stay missing: creating it would stop default-src
  // from applying to that kind of source.
  if (ajouts.empty()) return;
  auto it = std::find_if(directives.begin(), directives.end(),
                         [&](const configuration::DirectiveCsp& d) { return d.nom == nom; });
  if (it == directives.end()) {
    directives.push_back({nom, {}});
    // push_back may have moved the elements, so the iterator is taken again.
    it = directives.end() - 1;
  }
  // A script-src or style-src directive replaces default-src instead of adding to it, so one
  // created here without 'self' would block the application's own files.
  if (std::find(it->sources.begin(), it->sources.end(), "'self'") == it->sources.end())
    it->sources.push_back("'self'");
  it->sources.insert(it->sources.end(), ajouts.begin(), ajouts.end());
}

// Starts from the configured policy and adds the page's hash sources to each directive that is not
// exempt. `cle` must be in key form, as it is compared with a key and looked up in the page index.
std::string politique_page(const RessourcesEmbarquees& table, std::string_view cle) {
  auto directives = configuration::politique_configuree();
  auto exemptees = configuration::directives_exemptees();
  // Captures the list by reference, so the entry added below for the preview page counts in the
  // later tests.
  auto exemptee = [&](std::string_view d) {
    return std::find(exemptees.begin(), exemptees.end(), d) != exemptees.end();
  };
  // the preview frames' page admits the inline scripts of the page it shows
  if (cle == cle_ressource(configuration::PAGE_APERCU)) exemptees.emplace_back("script-src");
  const auto empreintes = empreintes_scripts(table, cle);
  // empreintes_scripts returns only script entries, so the style turn collects nothing and leaves
  // style-src as configured.
  for (auto [nom, genre] : {std::pair{"script-src", GenreEmpreinte::script},
                            std::pair{"style-src", GenreEmpreinte::style}}) {
    // Browsers ignore 'unsafe-inline' in a directive that holds a hash, so an exempt directive
    // must receive none to keep the effect of its configured sources.
    if (exemptee(nom)) continue;
    std::vector<std::string> sources;
    for (const auto& e : empreintes)
      if (e.genre == genre) sources.push_back(e.source);
    ajouter_sources(directives, nom, sources);
  }
  return configuration::texte_politique(directives);
}

bool commence_par(std::span<const std::uint8_t> o, std::string_view motif,
                  std::size_t decalage = 0) {
  if (o.size() < decalage + motif.size()) return false;
  // The cast matters where char is signed: '\x89' would be negative there and never equal the byte
  // 0x89.
  return std::equal(motif.begin(), motif.end(), o.begin() + static_cast<std::ptrdiff_t>(decalage),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Type recognised from the leading bytes, or "" when none is.
std::string_view par_signature(std::span<const std::uint8_t> o) {
  using namespace std::string_view_literals;
  if (commence_par(o, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (commence_par(o, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (commence_par(o, "GIF87a"sv) || commence_par(o, "GIF89a"sv)) return "image/gif";
  // Bytes 4 to 7 of a RIFF file hold its size, so the name of the format is read at offset 8.
  if (commence_par(o, "RIFF"sv) && commence_par(o, "WEBP"sv, 8)) return "image/webp";
  if (commence_par(o, "RIFF"sv) && commence_par(o, "WAVE"sv, 8)) return "audio/wav";
  // The sv suffix keeps the zero bytes. A plain literal would end at the first one, giving an
  // empty pattern that matches every input.
  if (commence_par(o, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
  // The literal is split because a hex escape takes in every hex digit that follows: in one piece,
  // the "a" of "asm" would become part of it.
  if (commence_par(o,
                   "\x00"
                   "asm"sv))
    return "application/wasm";
  if (commence_par(o, "ID3"sv)) return "audio/mpeg";
  // MP3 data without an ID3 tag: eleven set bits, then the layer field, where 1 means Layer III.
  // For FF FB, 0xFB >> 1 is 0x7D and its low two bits are 1. AAC frames starting FF F1 have 0
  // there and are passed over.
  if (o.size() >= 2 && o[0] == 0xFF && (o[1] & 0xE0) == 0xE0 && ((o[1] >> 1) & 3) == 1)
    return "audio/mpeg";
  if (commence_par(o, "OggS"sv)) return "audio/ogg";
  if (commence_par(o, "fLaC"sv)) return "audio/flac";
  // The first four bytes hold the length of the box, so "ftyp" sits at offset 4 and the brand at
  // 8.
  if (commence_par(o, "ftyp"sv, 4)) return commence_par(o, "M4A"sv, 8) ? "audio/mp4" : "video/mp4";
  if (commence_par(o, "\x1A\x45\xDF\xA3"sv)) return "video/webm";
  if (commence_par(o, "%PDF-"sv)) return "application/pdf";
  if (commence_par(o, "wOFF"sv)) return "font/woff";
  if (commence_par(o, "wOF2"sv)) return "font/woff2";
  if (commence_par(o, "\x00\x01\x00\x00\x00"sv)) return "font/ttf";
  if (commence_par(o, "OTTO"sv)) return "font/otf";
  if (commence_par(o, "PK\x03\x04"sv)) return "application/zip";
  if (commence_par(o, "\x1F\x8B"sv)) return "application/gzip";
  // Markup: after a byte-order mark and white space.
  std::size_t i = commence_par(o, "\xEF\xBB\xBF"sv) ? 3 : 0;
  while (i < o.size() &&
         (o[i] == ' ' || o[i] == '\t' || o[i] == '\n' || o[i] == '\r' || o[i] == '\f'))
    ++i;
  // Entries must be in lower case, because only the input is folded before the comparison.
  static constexpr std::array<std::string_view, 17> balises = {"<!doctype html",
                                                               "<html",
                                                               "<head",
                                                               "<script",
                                                               "<iframe",
                                                               "<h1",
                                                               "<div",
                                                               "<font",
                                                               "<table",
                                                               "<a",
                                                               "<style",
                                                               "<title",
                                                               "<b",
                                                               "<body",
                                                               "<br",
                                                               "<p",
                                                               "<!--"};
  for (std::string_view b : balises) {
    // The extra byte is the one that must follow the tag, so data ending right after "<p" is not
    // recognised.
    if (o.size() < i + b.size() + 1) continue;
    bool egal = true;
    for (std::size_t k = 0; k < b.size() && egal; ++k) {
      char c = static_cast<char>(o[i + k]);
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      egal = c == b[k];
    }
    // The byte after the name separates tags with a common start: "<body>" does not match "<b",
    // whose next byte would be "o". The order of the list therefore does not matter.
    std::uint8_t suite = o[i + b.size()];
    if (egal && (suite == ' ' || suite == '>')) return "text/html";
  }
  if (commence_par(o.subspan(i), "<?xml"sv)) return "text/xml";
  return "";
}

}  // namespace

// The pointer leads into `entetes` and is valid only until that list changes or the answer is
// destroyed. The first match wins.
const std::string* ReponseRessource::entete(std::string_view nom) const {
  for (const auto& [n, v] : entetes)
    if (n == nom) return &v;
  return nullptr;
}

std::string cle_ressource(std::string_view chemin) {
  std::string cle;
  std::size_t i = 0;
  // The bound includes the end of the text so that the last segment is handled; i then becomes
  // size + 1 and the loop stops. "a//b/./c" gives "/a/b/c".
  while (i <= chemin.size()) {
    std::size_t j = chemin.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = chemin.size();
    std::string_view segment = chemin.substr(i, j - i);
    if (!segment.empty() && segment != ".") {
      cle += '/';
      cle += segment;
    }
    i = j + 1;
  }
  // A path that is empty or made only of separators and "." segments has no segment left and
  // becomes "/".
  return cle.empty() ? "/" : cle;
}

bool contient_ressource(const RessourcesEmbarquees& table, std::string_view cle) {
  return chercher_fichier(table, cle) != nullptr;
}

std::optional<std::vector<std::uint8_t>> lire_ressource(const RessourcesEmbarquees& table,
                                                        std::string_view cle) {
  const EntreeFichier* e = chercher_fichier(table, cle);
  // Written as a subtraction because debut + longueur could overflow; the test before it keeps the
  // subtraction from wrapping. With a flux of 100 bytes, a start of 90 and a length of 20 fail, as
  // 20 > 10.
  if (!e || e->debut > table.flux.size() || e->longueur > table.flux.size() - e->debut)
    return std::nullopt;
  return decompresser(table.flux.subspan(e->debut, e->longueur));
}

std::vector<EmpreinteCsp> empreintes_scripts(const RessourcesEmbarquees& table,
                                             std::string_view cle_page) {
  std::vector<EmpreinteCsp> r;
  for (std::string_view s : table.empreintes_fichiers)
    r.push_back({GenreEmpreinte::script, std::string(s)});
  // A key that is not a page keeps just the script files' hashes. The second loop condition stops
  // a range that would run past the end of sources_pages.
  if (const EntreePage* p = chercher_page(table, cle_page))
    for (std::uint32_t k = 0; k < p->nombre && p->premiere + k < table.sources_pages.size(); ++k)
      r.push_back({GenreEmpreinte::script, std::string(table.sources_pages[p->premiere + k])});
  return r;
}

RessourceServie resoudre_ressource(const RessourcesEmbarquees& table, std::string_view chemin) {
  // "aide/" is looked up as "aide", and "/" becomes empty, which leads to index.html below.
  if (finit_par(chemin, "/")) chemin.remove_suffix(1);
  // The text goes through assainir after decoding, not before, since an escape such as "%FF" can
  // bring in bytes that are not valid UTF-8.
  std::string p = utf8::assainir(decoder_pourcent(chemin));
  if (p.empty())
    p = "index.html";
  else if (p.front() == '/')
    p.erase(0, 1);

  // Tried in order: "aide" gives "/aide", "/aide.html", "/aide/index.html", then "/index.html". An
  // unknown path thus receives the index page, not an error, so success does not prove that the
  // file asked for exists; contient_ressource tells that.
  const std::string candidats[] = {cle_ressource(p), cle_ressource(p + ".html"),
                                   cle_ressource(p + "/index.html"), cle_ressource("index.html")};
  for (const std::string& cle : candidats) {
    auto octets = lire_ressource(table, cle);
    // A file whose stream does not decode is passed over like an absent one.
    if (!octets) continue;
    RessourceServie r;
    // Tests the key that was found, not the path asked for, so "aide" served from "/aide.html"
    // still gets its policy.
    if (finit_par(cle, ".html")) {
      std::string texte =
          utf8::assainir({reinterpret_cast<const char*>(octets->data()), octets->size()});
      r.octets.assign(texte.begin(), texte.end());
      r.politique = politique_page(table, cle);
    } else {
      r.octets = std::move(*octets);
    }
    // The extension comes from the requested path. For "aide" there is none, and type_contenu
    // falls back to text/html when the bytes are not recognised.
    r.type_mime = type_contenu(r.octets, p);
    return r;
  }
  throw ErreurRessource("asset not found: " + p);
}

ReponseRessource servir_ressource(const RessourcesEmbarquees& table, std::string_view adresse,
                                  std::string_view origine) {
  std::size_t coupe = adresse.find_first_of("?#");
  if (coupe != std::string_view::npos) adresse = adresse.substr(0, coupe);
  std::string_view chemin;
  if (adresse.substr(0, origine.size()) == origine) chemin = adresse.substr(origine.size());

  ReponseRessource rep;
  // Added before the lookup so that the failure answer carries it too.
  rep.entetes.emplace_back("Access-Control-Allow-Origin", std::string(origine));
  try {
    RessourceServie r = resoudre_ressource(table, chemin);
    rep.statut = 200;
    rep.entetes.emplace_back("Content-Type", r.type_mime);
    if (r.politique) rep.entetes.emplace_back("Content-Security-Policy", *r.politique);
    rep.corps = std::move(r.octets);
  } catch (const std::exception& e) {
    // A failed lookup becomes an ordinary answer here, so callers check the status and need not
    // catch ErreurRessource.
    rep.statut = 500;
    rep.entetes.emplace_back("Content-Type", "text/plain");
    std::string_view texte = e.what();
    rep.corps.assign(texte.begin(), texte.end());
  }
  return rep;
}

std::string type_contenu(std::span<const std::uint8_t> octets, std::string_view chemin) {
  // An SVG file often starts with "<?xml" or a comment, which the signature test would report as
  // text/xml or text/html, so its extension decides.
  if (!finit_par(chemin, ".svg")) {
    std::string_view t = par_signature(octets);
    if (!t.empty() && t != "text/plain") return std::string(t);
  }
  std::size_t point = chemin.rfind('.');
  std::string ext =
      point == std::string_view::npos ? std::string() : std::string(chemin.substr(point + 1));
  // Folds ASCII letters only, so the result does not depend on the locale.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  static constexpr std::pair<std::string_view, std::string_view> types[] = {
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"bin", "application/octet-stream"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"}};
  for (const auto& [e, t] : types)
    if (ext == e) return std::string(t);
  // Also the answer for a path without an extension. A new file type that has no signature above
  // needs an entry in the list, or it is served as HTML.
  return "text/html";
}

}  // namespace qb
