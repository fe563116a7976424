/*
 * Converts between UTF-8 bytes and code points, and handles letter case and white space. Decoding
 * goes through one step function that consumes at least one byte per call; the validity check and
 * the full decoder both loop over it. Encoding goes through a single append function. Case work
 * beyond ASCII relies on a C.UTF-8 locale created on first use and then shared, so the program's
 * own locale has no effect on it.
 */
#include "socle/texte_utf8.hpp"

#include <locale.h>
#include <wctype.h>
#include <clocale>
#include <cwctype>

namespace qb::utf8 {

namespace {

// Decodes one character at i; advances i past it, or past the maximal
// invalid subpart (answered as U+FFFD).
char32_t suivant(std::string_view t, std::size_t& i) {
  // The cast keeps bytes from 0x80 up positive where char is signed; the range tests below depend
  // on it.
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  unsigned char c = o(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n;
  char32_t cp;
  // Bounds of the next continuation byte. Some lead bytes narrow them for the first one: E0 and F0
  // to refuse overlong forms, ED to refuse surrogates, F4 to refuse values past U+10FFFF.
  unsigned char bas = 0x80, haut = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 2;
    cp = c & 0x0F;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 3;
    cp = c & 0x07;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    ++i;
    return REMPLACEMENT;
  }
  ++i;
  for (int k = 0; k < n; ++k) {
    if (i >= t.size()) return REMPLACEMENT;
    unsigned char s = o(i);
    // The offending byte is not consumed, so it starts the next character: E2 82 41 gives U+FFFD,
    // then "A".
    if (s < bas || s > haut) return REMPLACEMENT;
    bas = 0x80;
    haut = 0xBF;
    cp = (cp << 6) | (s & 0x3F);
    ++i;
  }
  return cp;
}

locale_t locale_utf8() {
  // A failed creation is kept as null, so callers test for it.
  static locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return l;
}

}  // namespace

std::vector<char32_t> decoder(std::string_view texte) {
  std::vector<char32_t> r;
  // Enough room in every case, since a character takes at least one byte.
  r.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) r.push_back(suivant(texte, i));
  return r;
}

bool valide(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t debut = i;
    char32_t c = suivant(texte, i);
    // A real U+FFFD in the text is valid, so the bytes are compared; length alone would not do, as
    // a cut F0 9F 98 also spans three.
    if (c == REMPLACEMENT && !(i - debut == 3 && texte.substr(debut, 3) == "\xEF\xBF\xBD"))
      return false;
  }
  return true;
}

void ajouter(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes: U+20AC gives E2 (top 4 bits), then 82 and AC (6 bits each).
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string encoder(const std::vector<char32_t>& points) {
  std::string s;
  s.reserve(points.size());
  for (char32_t c : points) ajouter(s, c);
  return s;
}

std::string assainir(std::string_view texte) {
  if (valide(texte)) return std::string(texte);
  return encoder(decoder(texte));
}

char32_t minuscule(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c == 0x0130) return 0;  // "i" followed by U+0307: two characters
  locale_t l = locale_utf8();
  if (l == static_cast<locale_t>(0)) return c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
}

bool est_majuscule(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  locale_t l = locale_utf8();
  if (l == static_cast<locale_t>(0)) return false;
  return iswupper_l(static_cast<wint_t>(c), l) != 0;
}

namespace {

// The unconditional upper-case mappings to several characters.
struct Expansion {
  char32_t c;
  const char32_t* majuscules;
};
constexpr Expansion EXPANSIONS[] = {
    {0x00DF, U"SS"},
    {0x0149, U"\u02BCN"},
    {0x01F0, U"J\u030C"},
    {0x0390, U"\u0399\u0308\u0301"},
    {0x03B0, U"\u03A5\u0308\u0301"},
    {0x0587, U"\u0535\u0552"},
    {0x1E96, U"H\u0331"},
    {0x1E97, U"T\u0308"},
    {0x1E98, U"W\u030A"},
    {0x1E99, U"Y\u030A"},
    {0x1E9A, U"A\u02BE"},
    {0xFB00, U"FF"},
    {0xFB01, U"FI"},
    {0xFB02, U"FL"},
    {0xFB03, U"FFI"},
    {0xFB04, U"FFL"},
    {0xFB05, U"ST"},
    {0xFB06, U"ST"},
};

}  // namespace

std::string majuscules(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  locale_t l = locale_utf8();
  for (char32_t c : decoder(texte)) {
    if (c < 0x80) {
      ajouter(r, (c >= 'a' && c <= 'z') ? c - 32 : c);
      continue;
    }
    bool fait = false;
    for (const Expansion& e : EXPANSIONS) {
      if (e.c != c) continue;
      for (const char32_t* p = e.majuscules; *p; ++p) ajouter(r, *p);
      fait = true;
      break;
    }
    if (fait) continue;
    if (l == static_cast<locale_t>(0))
      ajouter(r, c);
    else
      ajouter(r, static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l)));
  }
  return r;
}

bool est_espace_blanc(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace qb::utf8
