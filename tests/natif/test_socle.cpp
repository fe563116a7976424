/*
 * Links against the library and expects qb::noyau_present() to return 1.
 */
#include <gtest/gtest.h>

namespace qb { int noyau_present(); }

TEST(Socle, LaBibliothequeSeLie) { EXPECT_EQ(qb::noyau_present(), 1); }
