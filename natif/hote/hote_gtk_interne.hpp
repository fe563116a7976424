// What the parts of the GTK host share (hote_gtk.cpp and the hote_*.cpp
// beside it): a window as the host keeps it, the user data of its handlers,
// and `Gtk`, the handlers and the main-loop work that reach the host's own
// state, each defined in the file of its part.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "hote_gtk.hpp"
#include "socle/donnees.hpp"

namespace qb::hote {

struct HoteGtk::Fenetre {
  std::string label;
  std::string jeton;  // proves that a bridge message comes from the top frame
  GtkWidget* fenetre = nullptr;
  WebKitWebView* vue = nullptr;
  std::string derniere_page;       // the last page of the program it showed
  bool page_vide = false;          // an empty page was refused: its end brings the window back
  bool processus_partage = false;  // see ReglagesFenetre
  // The answers its first page gets with its bridge (ReglagesFenetre), as a
  // JSON object, and that bridge's script, replaced by one without them
  // once that page has loaded (Gtk::retirer_reponses_avance).
  std::string reponses_avance;
  WebKitUserScript* script_pont = nullptr;

  ~Fenetre() {
    if (script_pont) webkit_user_script_unref(script_pont);
  }
};

// Themed icon name of every window.
constexpr const char* NOM_ICONE = "quillamberton";

// Runs `f` on a thread of its own (a dialog's callback, a background task), so
// that whatever it does never holds up the main loop. A failure there ends
// there, and leaves its line in the error log under `nom`.
template <class F>
void a_part(Systeme& systeme, std::string nom, F f) {
  std::thread([&systeme, nom = std::move(nom), f = std::function<void()>(std::move(f))] {
    executer_journalise(systeme, nom, f);
  }).detach();
}

// 0xRRGGBBAA, as the window settings give a colour, and back.
inline std::uint32_t couleur_rgba(const GdkRGBA& c) {
  const auto octet = [](double x) {
    return static_cast<std::uint32_t>(std::clamp(x, 0.0, 1.0) * 255 + 0.5);
  };
  return (octet(c.red) << 24) | (octet(c.green) << 16) | (octet(c.blue) << 8) | octet(c.alpha);
}
inline GdkRGBA rgba_couleur(std::uint32_t c) {
  return GdkRGBA{((c >> 24) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                 (c & 0xff) / 255.0};
}

// A handler's user data: the host and the window's label.
struct Lien {
  HoteGtk* hote;
  std::string label;
};

// A file chooser's state, from its opening to its answer (hote_dialogues.cpp).
struct EtatDialogueFichier;

// The handlers and the main-loop work of the host.
struct Gtk {
  static void connecter(gpointer objet, const char* signal, GCallback rappel, HoteGtk* hote,
                        const std::string& label) {
    g_signal_connect_data(
        objet, signal, rappel, new Lien{hote, label},
        [](gpointer p, GClosure*) { delete static_cast<Lien*>(p); }, GConnectFlags(0));
  }

  // the page bridge (hote_pont.cpp)
  static std::string script_pont(const HoteGtk::Fenetre& f);
  static void retirer_reponses_avance(HoteGtk::Fenetre& f);
  static gboolean sur_message_pont(WebKitUserContentManager*, JSCValue* valeur,
                                   WebKitScriptMessageReply* reponse, gpointer donnees);
  static void sur_message_controle(WebKitUserContentManager*, WebKitJavascriptResult* resultat,
                                   gpointer donnees);

  // the "qb" scheme (hote_schema.cpp)
  static void sur_requete_qb(WebKitURISchemeRequest* requete, gpointer donnees);

  // web views, their pages and the spare view (hote_vues.cpp)
  static gboolean sur_decision(WebKitWebView*, WebKitPolicyDecision* decision,
                               WebKitPolicyDecisionType type, gpointer donnees);
  static void sur_chargement(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees);
  static void sur_fond_page(WebKitUserContentManager*, WebKitJavascriptResult* resultat,
                            gpointer p);
  static GtkWidget* nouvelle_vue(HoteGtk& h, WebKitWebView* parente = nullptr);
  static void equiper_vue(HoteGtk& h, HoteGtk::Fenetre& f, const ReglagesFenetre& d);
  static void preparer_reserve(HoteGtk& h);
  static void sur_reserve_chargee(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer p);
  static void sur_fin_reserve(WebKitWebView* vue, WebKitWebProcessTerminationReason, gpointer p);
  static void liberer_reserve(HoteGtk& h);

  // windows (hote_fenetres.cpp)
  static gboolean sur_demande_fermeture(GtkWidget*, GdkEvent*, gpointer donnees);
  static void sur_destruction(GtkWidget*, gpointer donnees);
  static gboolean sur_focus(GtkWidget*, GdkEvent*, gpointer donnees);
  struct AttenteVue;
  static void avancer_attente(AttenteVue* a, bool fini = false);
  static void attendre_vue(HoteGtk& h, GtkWidget* vue, const ReglagesFenetre& d,
                           bool reserve_en_cours, bool premier_dessin);
  static Resultat<void> creer_fenetre_ici(HoteGtk& h, const ReglagesFenetre& d);

  // file choosers and message boxes (hote_dialogues.cpp)
  static GtkWindow* fenetre_active(HoteGtk& h);
  static void terminer_fichier(GtkWidget* dlg, EtatDialogueFichier* e,
                               std::vector<std::string> choix);
  static void sur_reponse_confirmation(GtkDialog* boite, gint reponse, gpointer donnees);
  static void sur_reponse_fichier(GtkDialog* dlg, gint reponse, gpointer);
  static void dialogue_fichier_ici(HoteGtk& h, DialogueFichier d,
                                   std::function<void(ReponseDialogueFichier)> rappel);
  static void sur_reponse_boite(GtkDialog* dlg, gint reponse, gpointer);
  static void boite_message_ici(HoteGtk& h, BoiteMessage d,
                                std::function<void(ReponseBouton)> rappel);

  // start-up (hote_demarrage.cpp)
  static void initialiser(HoteGtk& h);
  static void donner_icone(HoteGtk& h);
  static void rendre_memoire(HoteGtk& h);
};

}  // namespace qb::hote
