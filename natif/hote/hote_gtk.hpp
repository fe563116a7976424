// The desktop host on GTK 3 and WebKitGTK 4.1: the platform of the program.
// Windows with one web view each, a shared web context, the page bridge, the
// "qb" scheme, native dialogs, the clipboard and the desktop's default
// handlers, all on the platform's own types.
//
// Every operation may be called from any thread: work that touches GTK or
// WebKit is carried to the main loop. Dialog callbacks run on a thread of
// their own, never on the main loop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plateforme/plateforme.hpp"
#include "preference_sombre.hpp"
#include "ressources/ressources.hpp"

namespace qb::hote {

// Origin of every page the program serves.
inline constexpr const char* SCHEMA = "qb";
inline constexpr const char* ORIGINE = "qb://app";

// Seen by the control channel only; the program itself installs none.
class Observateur {
 public:
  virtual ~Observateur() = default;
  virtual void fenetre_creee(const ReglagesFenetre&) {}
  virtual void page_chargee(const std::string& /*label*/, const std::string& /*adresse*/) {}
  virtual void fenetre_fermee(const std::string& /*label*/) {}
  virtual void dialogue_ouvert(void* /*GtkWidget*/, const std::string& /*description_json*/) {}
  virtual void dialogue_ferme(void* /*GtkWidget*/) {}
  virtual void navigation_refusee(const std::string& /*label*/, const std::string& /*adresse*/) {}
  // A request of a window's page to the program's scheme (label empty when
  // no window holds the view yet: the spare view).
  virtual void ressource_demandee(const std::string& /*label*/, const std::string& /*adresse*/) {}
  // Extra document-start scripts for every window (top frame).
  virtual std::vector<std::string> scripts_controle() { return {}; }
  virtual void message_controle(const std::string& /*label*/, const std::string& /*json*/) {}
};

// A window as drawn, for the control channel.
struct Geometrie {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool maximisee = false;
  bool agrandissable = true;  // as the window manager is told (Motif hints)
  std::string titre;
  std::string fond;  // the view's background colour, "#rrggbb"
};

class HoteGtk : public Plateforme {
 public:
  // Answers one request of a page to the application origin; runs on worker
  // threads, possibly several at once.
  using Servir = std::function<ReponseRessource(const std::string& adresse)>;

  explicit HoteGtk(Servir servir);
  ~HoteGtk() override;
  HoteGtk(const HoteGtk&) = delete;
  HoteGtk& operator=(const HoteGtk&) = delete;

  // The control channel (never in the program teachers start); before
  // `executer`.
  void observer(Observateur* observateur) { observateur_ = observateur; }

  int executer(const ReglagesFenetre& accueil, Crochets crochets) override;
  Resultat<void> creer_fenetre(const ReglagesFenetre& reglages) override;
  bool fenetre_existe(const std::string& label) override;
  Resultat<void> definir_titre(const std::string& label, const std::string& titre) override;
  Resultat<void> demander_fermeture(const std::string& label) override;
  Resultat<void> montrer_fenetre(const std::string& label) override;
  bool evaluer_script(const std::string& label, const std::string& script) override;
  void dialogue_fichier(DialogueFichier dialogue,
                        std::function<void(ReponseDialogueFichier)> rappel) override;
  void boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) override;
  Resultat<std::string> lire_presse_papiers() override;
  Resultat<void> ouvrir_adresse(const std::string& adresse) override;
  // The XDG folders of the process environment.
  std::optional<std::filesystem::path> dossier_configuration() override;
  std::optional<std::filesystem::path> dossier_donnees_locales() override;
  std::optional<std::filesystem::path> dossier_temporaire() override;
  std::optional<std::string> variable_environnement(const std::string& nom) override;
  void lancer_tache(std::function<void()> travail) override;

  // For the control channel: evaluates a function body in the page (a
  // returned promise is awaited) and answers the JSON value or the error.
  void evaluer_resultat(const std::string& label, const std::string& corps,
                        std::function<void(Resultat<std::string>)> rappel);
  std::optional<Geometrie> geometrie(const std::string& label);
  // For the control channel: whether a spare view waits for the next
  // window: "aucune", "en_cours" (its empty page loading) or "prete".
  std::string etat_reserve();

  // Runs `f` on the main loop and waits for it (at once on the main loop).
  void sur_boucle(std::function<void()> f);
  // Runs `f` later on the main loop; returns at once.
  static void plus_tard(std::function<void()> f);

 private:
  // The GTK and WebKit handlers and the main-loop work (hote_gtk_interne.hpp).
  friend struct Gtk;
  struct Fenetre;

  bool sur_boucle_principale() const { return std::this_thread::get_id() == fil_principal_; }
  Fenetre* trouver(const std::string& label);

  Servir servir_;
  Observateur* observateur_ = nullptr;
  Crochets crochets_;
  std::thread::id fil_principal_;
  void* contexte_ = nullptr;  // WebKitWebContext
  std::map<std::string, std::unique_ptr<Fenetre>> fenetres_;
  std::string dernier_actif_;  // label of the last window that had the focus
  bool boucle_lancee_ = false;
  void* reserve_ = nullptr;  // GtkWidget (WebKitWebView): the spare view, see hote_vues.cpp
  bool reserve_prevue_ = false;
  bool reserve_chargee_ = false;
  bool reserve_utile_ = false;     // a second window was opened: the next may take a spare view
  bool sans_composition_ = false;  // the views paint without compositing
  bool memoire_prevue_ = false;    // see Gtk::rendre_memoire
  bool icone_donnee_ = false;      // the windows have the program's icon, see Gtk::donner_icone
  PreferenceSombre preference_sombre_;  // the pages' "system" mode
  // The background colour (0xRRGGBBAA) of the pages' light or dark mode, as
  // a page last told it: new windows show it until their page has painted.
  std::optional<std::uint32_t> fond_pages_;
};

}  // namespace qb::hote
