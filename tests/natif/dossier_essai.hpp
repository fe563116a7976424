// A fresh temporary folder per test, removed afterwards, with helpers to
// write and read small files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace qb::essai {

// Gives a test its own scratch folder, small-file helpers and a scoped environment variable. The
// folder and the variable are tied to object lifetime: constructors set them up and destructors
// undo them, so an early return from a test still cleans up.
class DossierEssai {
public:
    DossierEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "qb-essai-XXXXXX").string();
        // mkdtemp replaces the X's in place, so modele then holds the real name.
        char* r = mkdtemp(modele.data());
        EXPECT_NE(r, nullptr);
        racine_ = std::filesystem::path(modele);
    }
    ~DossierEssai() {
        std::error_code ec;
        // A test may have withdrawn rights on the folder, which would block its removal.
        std::filesystem::permissions(racine_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(racine_, ec);
    }
    const std::filesystem::path& racine() const { return racine_; }
    std::filesystem::path operator/(const std::string& nom) const { return racine_ / nom; }

private:
    std::filesystem::path racine_;
};

inline void ecrire(const std::filesystem::path& p, const std::string& contenu) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << contenu;
}

inline std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Sets an environment variable for the life of the object.
class VariableEnv {
public:
    VariableEnv(const char* nom, const std::string& valeur) : nom_(nom) {
        // avait_ tells a variable that was set but empty from one that was unset, so each is
        // restored as it was.
        if (const char* v = std::getenv(nom)) ancienne_ = v, avait_ = true;
        setenv(nom, valeur.c_str(), 1);
    }
    ~VariableEnv() {
        if (avait_) setenv(nom_, ancienne_.c_str(), 1);
        else unsetenv(nom_);
    }

private:
    const char* nom_;
    std::string ancienne_;
    bool avait_ = false;
};

}  // namespace qb::essai
