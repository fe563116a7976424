// The platform layer of the program on GTK 3 and WebKitGTK 4.1.
#pragma once

#include <functional>
#include <string>

#include "hote_gtk.hpp"
#include "plateforme/plateforme.hpp"

namespace qb::hote {

class PlateformeGtk : public Plateforme {
 public:
  // `servir` answers one request of a page to the application origin; it
  // runs on worker threads, possibly several at once.
  explicit PlateformeGtk(std::function<ReponseServie(const std::string& adresse)> servir,
                         Observateur* observateur = nullptr);

  // The test channel (never in the program teachers start).
  void definir_observateur(Observateur* o) { observateur_ = o; }

  QB_OPERATIONS_PLATEFORME

 private:
  std::function<ReponseServie(const std::string&)> servir_;
  Observateur* observateur_;
};

// Window settings of the platform as the window layer takes them.
DemandeFenetre demande_fenetre(const ReglagesFenetre& r);
// The answer of a message box as the platform reports it: the standard OK
// button answers ok; a custom button answers its label; a dismissal answers
// the cancel role (the last of two or three labels, else cancel).
ReponseBouton reponse_bouton(const std::vector<std::string>& libelles, ReponseBoite r);

}  // namespace qb::hote
