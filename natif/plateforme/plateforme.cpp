#include "plateforme/plateforme.hpp"

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qb {

DossiersXdg dossiers_xdg(
    const std::function<std::optional<std::string>(const std::string&)>& environnement) {
  // Unset, empty or relative: ignored.
  auto absolue = [&](const char* nom) -> std::optional<fs::path> {
    auto v = environnement(nom);
    if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
    return fs::path(*v);
  };
  std::optional<fs::path> maison = absolue("HOME");
  if (!maison) {
    std::vector<char> tampon(16384);
    struct passwd pw, *res = nullptr;
    if (getpwuid_r(getuid(), &pw, tampon.data(), tampon.size(), &res) == 0 && res != nullptr &&
        res->pw_dir != nullptr && res->pw_dir[0] == '/')
      maison = fs::path(res->pw_dir);
  }
  DossiersXdg d;
  d.configuration = absolue("XDG_CONFIG_HOME");
  if (!d.configuration && maison) d.configuration = *maison / ".config";
  d.donnees_locales = absolue("XDG_DATA_HOME");
  if (!d.donnees_locales && maison) d.donnees_locales = *maison / ".local" / "share";
  d.temporaire = absolue("TMPDIR").value_or("/tmp");
  return d;
}

}  // namespace qb
