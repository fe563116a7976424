// The platform layer: everything the native side needs from the desktop,
// behind small interfaces with no GTK in them:
//  - `Fenetres`: windows with their pages;
//  - `Dialogues`: file dialogs and message boxes;
//  - `Systeme`: clipboard, opening an address, per-user folders, environment;
//  - `Taches`: the task runtime;
//  - `Plateforme`: all four, plus the event loop that runs the application.
// The HTTP client is a seam of its own (plateforme/http.hpp). The real host
// implements the platform over GTK/WebKitGTK (natif/hote); the scripted
// platform (natif/essai) answers from a script so that every command, dialog
// and window rule runs without a display.
//
// Threading contract, for every implementation:
//  - `executer` runs on the main thread, which becomes the event loop;
//  - window, dialog, clipboard and opener operations may be called from any
//    thread (command tasks run on worker threads); an implementation whose
//    toolkit is single-threaded hops to its loop itself;
//  - dialog operations return at once and call their callback exactly once,
//    on a thread of their own, or drop it unused when the request cannot be
//    shown (the waiting side then sees a closed channel);
//  - the command handler and the close handler are called on the event-loop
//    thread; the command handler must answer every call exactly once through
//    its `repondre` function, from any thread, possibly later.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/resultat.hpp"

namespace qb {

// ---------------------------------------------------------------- windows

// What a window is built from. The page is a path of the embedded front end
// ("editeur-jquiz.html"); the init scripts run, in order, before any page
// script, in the top-level document only (not in frames), at every load.
struct ReglagesFenetre {
  std::string label;
  std::string page;
  std::string titre;
  double largeur = 800;  // inner size, logical pixels
  double hauteur = 600;
  bool redimensionnable = true;
  bool centree = false;
  bool agrandissable = true;
  std::optional<std::uint32_t> couleur_fond;  // 0xRRGGBBAA
  std::vector<std::string> scripts_init;
  // Answers the window's first page gets with its bridge, ahead of asking:
  // command name -> the command's JSON answer, given for that page's first
  // call of the command without arguments, with no round trip to the native
  // side (the home window's recent files, which it draws before its first
  // paint). Its later calls, and the window's later pages, are answered by
  // the command itself.
  std::map<std::string, std::string> reponses_avance;
  // The page calls the program through the bridge. False for a page that
  // calls nothing (the manual): it is given no bridge, and a call from its
  // window is refused all the same. The pages that call the program draw its
  // light or dark mode: without a colour of its own, such a window shows the
  // background of the mode the pages last told the platform until its page
  // has painted (never white in the dark mode); the manual, which has one
  // look, shows the default.
  bool pont = true;
  // The window's web process also takes the next window opened while this
  // one is the only window and no spare view is ready (the home window:
  // its page holds none of the teacher's work, so a crash of the two pages'
  // process costs it only a reload).
  bool processus_partage = false;
};

class Fenetres {
 public:
  virtual ~Fenetres() = default;
  // Building may be asked from any thread; the answer comes once the window
  // exists, or carries the platform's text when it could not be built.
  virtual Resultat<void> creer_fenetre(const ReglagesFenetre& reglages) = 0;
  virtual bool fenetre_existe(const std::string& label) = 0;
  virtual Resultat<void> definir_titre(const std::string& label, const std::string& titre) = 0;
  // The same close request as the user's: it goes through the close handler.
  virtual Resultat<void> demander_fermeture(const std::string& label) = 0;
  // Brings a window back from the minimised state and gives it the focus.
  virtual Resultat<void> montrer_fenetre(const std::string& label) = 0;
  // Evaluates a script in the window's page without waiting for its result.
  // False when there is no such window.
  virtual bool evaluer_script(const std::string& label, const std::string& script) = 0;
};

// ---------------------------------------------------------------- dialogs

struct FiltreFichiers {
  std::string nom;                      // label shown to the user
  std::vector<std::string> extensions;  // without the dot; "*" for any file
};

enum class GenreDialogueFichier {
  ouvrir,            // one existing file
  ouvrir_plusieurs,  // several existing files
  enregistrer,       // a file to save to
  dossier,           // a folder
};

struct DialogueFichier {
  GenreDialogueFichier genre = GenreDialogueFichier::ouvrir;
  std::optional<std::string> titre;  // none: the toolkit's default
  std::vector<FiltreFichiers> filtres;
  std::optional<std::string> nom_propose;  // save and folder dialogs
  std::optional<std::string> dossier_depart;
};

// The chosen paths (one for the single-file and folder dialogs), or none when
// the user cancelled. Paths are UTF-8 text; what cannot be represented
// becomes U+FFFD.
using ReponseDialogueFichier = std::optional<std::vector<std::string>>;

enum class GenreBoite { information, avertissement, erreur };

// A title as windows and boxes show it: its first 1,000 characters, an
// ellipsis after a cut, invalid UTF-8 replaced. Titles come from pages, and
// the windowing system answers a very long one with an error that ends the
// program, so every title goes through here before it reaches the desktop.
std::string titre_affichable(std::string_view titre);

// The style sheet that tells the program's pages the desktop's interface
// font, from the family list of its description ("Cantarell", "Sans",
// "Noto Sans, Sans"): `:root { --qb-police-bureau: <families>; }`, the
// pages' first choice of type. Fontconfig's generic names (Sans, Serif,
// Monospace and their spellings) become the CSS generic families; any other
// name is a quoted string, escaped, so that a name cannot end the rule.
// Empty when there is no family: the pages then fall back to system-ui.
// WebKit answers system-ui with the same family, but takes its slow path
// for a name that fontconfig only matches through an alias (as "Sans" is),
// and takes it for every size and weight a page uses: about 15 ms of the
// web process at a window's first paint, where a family fontconfig has by
// that name, or a generic family, costs almost nothing.
std::string feuille_police_bureau(std::string_view familles);

// Every text of a dialog or message box (title, message, labels, filter
// names) is plain text, shown as it stands: never markup, never a format.
//
// Button sets of a message box:
//  - no label: one system OK button;
//  - two labels: custom buttons in the OK and cancel roles;
//  - three labels: custom buttons in the yes, no and cancel roles.
// Labels are shown in the given order, left to right; the first is the
// default button. Dismissing the box (Escape, close box) is the cancel role.
struct BoiteMessage {
  std::string titre;  // the callers set the product name or the page's title
  std::string texte;
  GenreBoite genre = GenreBoite::information;
  std::vector<std::string> libelles;
  std::optional<std::string> fenetre_parente;  // none: the box stands alone
};

// What a message box answers: a standard answer, or the label of the custom
// button pressed. A dismissal answers the cancel role: `annuler` for the
// system OK box, the cancel-role label for custom ones.
struct ReponseBouton {
  enum class Genre { oui, non, ok, annuler, libelle };
  Genre genre = Genre::annuler;
  std::string libelle;  // only with Genre::libelle
};

class Dialogues {
 public:
  virtual ~Dialogues() = default;
  // Return at once; the callback receives the answer once.
  virtual void dialogue_fichier(DialogueFichier dialogue,
                                std::function<void(ReponseDialogueFichier)> rappel) = 0;
  virtual void boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) = 0;
};

// ---------------------------------------------------------------- system

class Systeme {
 public:
  virtual ~Systeme() = default;
  // Clipboard text (Unicode), or the clipboard's error text.
  virtual Resultat<std::string> lire_presse_papiers() = 0;
  // Hands an address (web address or file address) to the system's default
  // handler, without any shell or command line built from it.
  virtual Resultat<void> ouvrir_adresse(const std::string& adresse) = 0;
  // Per-user folders: the roaming configuration folder (application data),
  // the local data folder, the temporary folder. None when unknown.
  virtual std::optional<std::filesystem::path> dossier_configuration() = 0;
  virtual std::optional<std::filesystem::path> dossier_donnees_locales() = 0;
  virtual std::optional<std::filesystem::path> dossier_temporaire() = 0;
  virtual std::optional<std::string> variable_environnement(const std::string& nom) = 0;
};

// The per-user folders as the XDG rules give them, read from an environment:
// a variable counts only when it holds an absolute path; else the home folder
// (HOME, else the account's) joined with the usual sub-folder; the temporary
// folder is TMPDIR (absolute), else /tmp. Shared by the platforms.
struct DossiersXdg {
  std::optional<std::filesystem::path> configuration;
  std::optional<std::filesystem::path> donnees_locales;
  std::filesystem::path temporaire;
};
DossiersXdg dossiers_xdg(
    const std::function<std::optional<std::string>(const std::string&)>& environnement);

// Whether the web views should paint on the processor rather than through
// OpenGL. Without a GPU render node (no renderD* in `dri`), or with
// LIBGL_ALWAYS_SOFTWARE set, OpenGL is emulated on the processor and painting
// through it makes every new window wait long for its first image. A value of
// WEBKIT_SKIA_ENABLE_CPU_RENDERING already in the environment is the user's
// choice: the answer is then false (nothing to set).
bool peinture_processeur(
    const std::function<std::optional<std::string>(const std::string&)>& environnement,
    const std::filesystem::path& dri = "/dev/dri");

// The variables (name, value) that make WebKit paint on the processor, to
// be set before the first web view when peinture_processeur() says so,
// without replacing a value already there: Skia paints on the processor,
// and the pages are drawn without compositing. Composited through emulated
// OpenGL, every process starts OpenGL (the program before it can start its
// first web process) and compiles shaders on the processor: the home
// window painted about 120 ms later, and its web process took 40 MB more
// (190 MB more with four editors open).
std::vector<std::pair<std::string, std::string>> variables_peinture_processeur();

// Whether WebKit's views paint without compositing, as WebKit reads its
// variable: WEBKIT_DISABLE_COMPOSITING_MODE set to anything but "0".
bool sans_composition(
    const std::function<std::optional<std::string>(const std::string&)>& environnement);

// ---------------------------------------------------------------- tasks

class Taches {
 public:
  virtual ~Taches() = default;
  // Runs the work on a worker of its own; never waits for it. A task may
  // block (on a dialog, the network) without holding up other tasks or the
  // event loop. A task that throws is logged, never silently lost.
  virtual void lancer_tache(std::function<void()> travail) = 0;
};

// ---------------------------------------------------------------- calls

// One command call from a page, as the platform delivers it.
struct Appel {
  std::string nom;          // command name, byte for byte
  std::string fenetre;      // label of the calling window
  std::string arguments;    // the JSON text of the argument object
  bool corps_brut = false;  // the call carried raw bytes, not JSON
  // Answers the call. succes: `valeur` is the JSON text of the result.
  // Failure: `valeur` is the plain error text, which the page receives as the
  // rejection value (a string). Called exactly once, from any thread.
  std::function<void(bool succes, std::string valeur)> repondre;
};

// The text of a call refused before any command (a message without the
// window's token, a window given no bridge).
inline constexpr std::string_view TEXTE_APPEL_REFUSE = "appel refusé";

// The framework's own text for a command name nobody recognised.
inline std::string texte_commande_introuvable(const std::string& nom) {
  return "commande introuvable : " + nom;
}

// What the application installs in the platform before running it.
struct Crochets {
  // Called once on the event-loop thread after the home window exists.
  std::function<void()> preparation;
  // Every page call. Answers false when the name is not recognised; the
  // platform then fails the call with `texte_commande_introuvable`.
  std::function<bool(Appel)> commande;
  // Every close request of every window (user's or program's). Answers true
  // to cancel the close.
  std::function<bool(const std::string& label)> demande_fermeture;
  // A window has closed for good (its label is never used again).
  std::function<void(const std::string& label)> fenetre_fermee;
};

// ---------------------------------------------------------------- platform

class Plateforme : public Fenetres, public Dialogues, public Systeme, public Taches {
 public:
  // Runs the application: creates the home window, calls
  // `crochets.preparation`, then delivers calls and events until the last
  // window has closed. Answers the exit status; throws std::runtime_error
  // with the platform's text when it cannot start.
  virtual int executer(const ReglagesFenetre& accueil, Crochets crochets) = 0;
};

}  // namespace qb
