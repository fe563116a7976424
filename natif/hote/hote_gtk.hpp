// The desktop host on GTK 3 and WebKitGTK 4.1: windows with one web view
// each, a shared web context, the page bridge, the "qb" scheme, native
// dialogs, the clipboard and the desktop's default handlers.
//
// Every public function may be called from any thread: work that touches
// GTK or WebKit is carried to the main loop. Functions with a callback return
// at once; the callback runs once, on the main loop, with the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qb::hote {

// Origin of every page the program serves.
inline constexpr const char* SCHEMA = "qb";
inline constexpr const char* ORIGINE = "qb://app";

struct Couleur {
  double r = 1, g = 1, b = 1, a = 1;
};

struct DemandeFenetre {
  std::string label;
  std::string page;  // path under the application origin, e.g. "accueil.html"
  std::string titre;
  double largeur = 800, hauteur = 600;
  bool redimensionnable = true;
  bool centree = false;
  bool maximisable = true;
  std::optional<Couleur> fond;
  std::vector<std::string> scripts_init;  // top frame, document start, in order
};

// One answer of the page server.
struct ReponseServie {
  int statut = 200;
  std::vector<std::pair<std::string, std::string>> entetes;
  std::string corps;
};

struct FiltreFichier {
  std::string nom;
  std::vector<std::string> extensions;  // without the dot; "*" for every file
};

enum class GenreDialogueFichier { ouvrir, enregistrer, plusieurs, dossier };

struct DemandeFichier {
  GenreDialogueFichier genre = GenreDialogueFichier::ouvrir;
  std::string titre;
  std::vector<FiltreFichier> filtres;
  std::string nom_defaut;
  std::string dossier_defaut;
  std::string libelle_accepter;  // empty: GTK's own
  std::string libelle_annuler;
};

enum class GenreBoite { information, avertissement, erreur };

struct DemandeBoite {
  std::string titre;
  std::string texte;
  GenreBoite genre = GenreBoite::information;
  // Custom labels, shown left to right, the first one the default button.
  // Empty: one system OK button.
  std::vector<std::string> boutons;
  std::optional<std::string> parent;  // label of the owner window; none: stands alone
};

// The answer of a message box: the index of the pressed button (0 for the
// system OK button), or nothing when the box was dismissed (Escape, the
// window's close button, a failure to open).
using ReponseBoite = std::optional<std::size_t>;

// What the host hands to its owner.
struct Rappels {
  // A page called a command. `repondre(true, json)` resolves the page's
  // promise with the JSON value; `repondre(false, texte)` rejects it with the
  // text. May be called from any thread, exactly once.
  std::function<void(const std::string& label, const std::string& commande,
                     const std::string& args_json, std::function<void(bool, std::string)> repondre)>
      commande;
  // A close request reached a window; answer true to let it close.
  std::function<bool(const std::string& label)> fermeture;
  // One request of a page to the application origin (full address). Runs on
  // a worker thread.
  std::function<ReponseServie(const std::string& adresse)> servir;
};

// Seen by the test channel only; the program itself installs none.
struct Observateur {
  virtual ~Observateur() = default;
  virtual void fenetre_creee(const DemandeFenetre&) {}
  virtual void page_chargee(const std::string& /*label*/, const std::string& /*adresse*/) {}
  virtual void fenetre_fermee(const std::string& /*label*/) {}
  virtual void dialogue_ouvert(void* /*GtkWidget*/, const std::string& /*description_json*/) {}
  virtual void dialogue_ferme(void* /*GtkWidget*/) {}
  virtual void navigation_refusee(const std::string& /*label*/, const std::string& /*adresse*/) {}
  // Extra document-start scripts for every window (top frame).
  virtual std::vector<std::string> scripts_essai() { return {}; }
  virtual void message_essai(const std::string& /*label*/, const std::string& /*json*/) {}
};

struct Options {
  std::string identifiant;          // names the folder of the browser data
  std::string dossier_donnees_web;  // empty: XDG data home + identifiant
  std::string dossier_cache_web;    // empty: XDG cache home + identifiant
  std::string nom_global_pont;      // the page global that carries `invoke`
  std::string nom_icone;            // themed icon name of every window
  bool automatisation = false;
};

// Call once, on the thread that will run the main loop, before anything else.
// False when the display cannot be opened.
bool initialiser(int* argc, char*** argv, Options options, Rappels rappels);
void observer(Observateur* obs);  // test channel only

// Runs the main loop until the last window has closed.
void executer();

// Runs `f` on the main loop and waits for it (runs it at once when called
// from the main loop).
void sur_boucle(std::function<void()> f);
// Runs `f` later on the main loop; returns at once.
void plus_tard(std::function<void()> f);
bool sur_boucle_principale();

// Windows. Answers an error text when the window could not be built.
std::optional<std::string> creer_fenetre(const DemandeFenetre& d);
bool fenetre_existe(const std::string& label);
std::optional<std::string> changer_titre(const std::string& label, const std::string& titre);
std::optional<std::string> titre_fenetre(const std::string& label);
// The same request as the window's close button: goes through `fermeture`.
void demander_fermeture(const std::string& label);
// Brings the window back from the minimised state and gives it the focus.
std::optional<std::string> montrer(const std::string& label);
// Evaluates a script in the window's page; false when there is no such page.
bool evaluer(const std::string& label, const std::string& script);
std::vector<std::string> labels();

// For the test channel: evaluates a function body in the page (a returned
// promise is awaited) and answers {true, JSON value} or {false, error text}.
void evaluer_resultat(const std::string& label, const std::string& corps,
                      std::function<void(bool, std::string)> rappel);
struct Geometrie {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool maximisee = false;
  bool agrandissable = true;  // as the window manager is told (Motif hints)
  std::string titre;
};
std::optional<Geometrie> geometrie(const std::string& label);

// Dialogs: the callback gets the answer once, on the main loop.
void dialogue_fichier(DemandeFichier d, std::function<void(std::vector<std::string>)> rappel);
void boite_message(DemandeBoite d, std::function<void(ReponseBoite)> rappel);

// Clipboard: {true, text} or {false, error text}. Waits for the clipboard's
// owner (a nested main loop when called on the main loop).
std::pair<bool, std::string> lire_presse_papiers();

// The desktop's default handler for an address (through GIO, no shell).
std::optional<std::string> ouvrir_adresse(const std::string& adresse);

// Folders of the web data.
std::string dossier_donnees_web();

}  // namespace qb::hote
