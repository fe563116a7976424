// Settings migration at start-up: an older settings file is copied into the
// data folder once, and a copy cut short leaves nothing behind, so that the
// next start tries again.
#include <gtest/gtest.h>

#include "aides_test.hpp"
#include "coquille/application.hpp"
#include "coquille/demarrage.hpp"
#include "coquille/etat.hpp"
#include "plateforme_factice.hpp"

namespace {

TEST(Migration, CopieInterrompueNeLaissePasDeFichierPartiel) {
  DossierTest d;
  qb::test::ApplicationFactice a;
  a.plateforme.configuration = d / "config";
  const std::string ancien(5000, 'c');
  ecrire(d / "config" / "sFernbrackle-8" / "virudiv8.cfg", ancien);
  const fs::path cible = d / "config" / "Quillamberton" / "virudiv8.cfg";

  // The copy fails half-way (file size limit, in a child so the limit stays
  // there): no settings file, partial or not, is left in the data folder.
  ASSERT_TRUE(qb::test::dans_un_fils_a_fichiers_limites([&] {
    qb::migrer_configuration(a.app);
    return 0;
  }));
  EXPECT_FALSE(fs::exists(cible));
  EXPECT_FALSE(temporaire_restant(cible.parent_path()));

  // The next start copies the whole file; an existing file is then kept.
  qb::migrer_configuration(a.app);
  EXPECT_EQ(lire(cible), ancien);
  ecrire(d / "config" / "sFernbrackle-8" / "virudiv8.cfg", "plus récent");
  qb::migrer_configuration(a.app);
  EXPECT_EQ(lire(cible), ancien);
}

}  // namespace
