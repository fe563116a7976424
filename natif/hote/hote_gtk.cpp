// The platform of the GTK host: the operations of `HoteGtk`, each carried to
// the main loop when it touches GTK or WebKit, over the parts beside it
// (hote_gtk_interne.hpp).
#include "hote_gtk.hpp"

#include <cstdio>
#include <future>
#include <stdexcept>

#include "hote_gtk_interne.hpp"

namespace qb::hote {

namespace {

// Runs the host's operations on the GTK main loop, whichever thread asks. Those that owe their
// caller a result go through `sur_boucle`, which blocks until the loop has run them; those that
// answer by callback are posted with `plus_tard` and return at once. Windows are looked up by
// label inside that carried work. `executer` comes first, since it records which thread counts as
// the main loop's. The environment and folder lookups run directly on the calling thread.
gboolean executer_fonction(gpointer p) {
  (*static_cast<std::function<void()>*>(p))();
  return G_SOURCE_REMOVE;
}

}  // namespace

HoteGtk::HoteGtk(Servir servir) : servir_(std::move(servir)) {}

// Defined here because destroying `fenetres_` needs the complete `Fenetre`, which the public
// header only declares.
HoteGtk::~HoteGtk() = default;

// The map keeps ownership: use the pointer within the same piece of main-loop work, and look the
// label up again in a later one.
HoteGtk::Fenetre* HoteGtk::trouver(const std::string& label) {
  auto it = fenetres_.find(label);
  return it == fenetres_.end() ? nullptr : it->second.get();
}

int HoteGtk::executer(const ReglagesFenetre& accueil, Crochets crochets) {
  // Set before any window is created: otherwise `sur_boucle` would take this thread for another
  // one and wait on a loop that has not started.
  fil_principal_ = std::this_thread::get_id();
  crochets_ = std::move(crochets);
  Gtk::initialiser(*this);
  if (auto cree = creer_fenetre(accueil); !cree) throw std::runtime_error(cree.erreur());
  if (crochets_.preparation) plus_tard(crochets_.preparation);
  if (fenetres_.empty()) return 0;
  boucle_lancee_ = true;
  gtk_main();
  boucle_lancee_ = false;
  Gtk::liberer_reserve(*this);
  return 0;
}

void HoteGtk::plus_tard(std::function<void()> f) {
  // The source owns the heap copy, and its destroy notification deletes it even if the source is
  // removed without having run. The priority is above that of ordinary idle work, so posted work
  // does not wait behind redraws.
  g_idle_add_full(G_PRIORITY_DEFAULT, executer_fonction, new std::function<void()>(std::move(f)),
                  [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

void HoteGtk::sur_boucle(std::function<void()> f) {
  // Posting and waiting from the main loop itself would deadlock, as the loop could not turn to
  // run `f`.
  if (sur_boucle_principale()) {
    f();
    return;
  }
  std::promise<void> fait;
  auto futur = fait.get_future();
  // Capturing by reference holds because this frame stays blocked in `wait` until `set_value`.
  plus_tard([&] {
    // An exception must not cross GTK's C frames, nor skip `set_value`, which would leave the
    // caller waiting forever. It is dropped here, so the caller's result keeps its initial value;
    // on the direct path above it reaches the caller.
    try {
      f();
    } catch (...) {}
    fait.set_value();
  });
  futur.wait();
}

Resultat<void> HoteGtk::creer_fenetre(const ReglagesFenetre& reglages) {
  Resultat<void> r;
  sur_boucle([&] { r = Gtk::creer_fenetre_ici(*this, reglages); });
  return r;
}

std::string HoteGtk::etat_reserve() {
  std::string r;
  sur_boucle([&] { r = !reserve_ ? "aucune" : reserve_chargee_ ? "prete" : "en_cours"; });
  return r;
}

bool HoteGtk::fenetre_existe(const std::string& label) {
  bool r = false;
  sur_boucle([&] { r = trouver(label) != nullptr; });
  return r;
}

Resultat<void> HoteGtk::definir_titre(const std::string& label, const std::string& titre) {
  Resultat<void> r;
  sur_boucle([&] {
    if (Fenetre* f = trouver(label))
      gtk_window_set_title(GTK_WINDOW(f->fenetre), titre_affichable(titre).c_str());
    else
      r = Echec{"fenêtre introuvable : " + label};
  });
  return r;
}

Resultat<void> HoteGtk::demander_fermeture(const std::string& label) {
  // Checked at once so that the caller gets an error for an unknown label. Success means only that
  // the request was posted; the window may go in between, hence the second lookup.
  if (!fenetre_existe(label)) return Echec{"fenêtre introuvable : " + label};
  // The same request as the window's close button: through the close handler.
  plus_tard([this, label] {
    if (Fenetre* f = trouver(label)) gtk_window_close(GTK_WINDOW(f->fenetre));
  });
  return {};
}

Resultat<void> HoteGtk::montrer_fenetre(const std::string& label) {
  Resultat<void> r;
  sur_boucle([&] {
    if (Fenetre* f = trouver(label)) {
      gtk_window_deiconify(GTK_WINDOW(f->fenetre));
      gtk_window_present(GTK_WINDOW(f->fenetre));
    } else {
      r = Echec{"fenêtre introuvable : " + label};
    }
  });
  return r;
}

bool HoteGtk::evaluer_script(const std::string& label, const std::string& script) {
  bool r = false;
  sur_boucle([&] {
    Fenetre* f = trouver(label);
    if (!f) return;
    // No completion callback is given: the script's value or error is discarded, and true says
    // only that the window existed and the script was handed over.
    webkit_web_view_evaluate_javascript(f->vue, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
    r = true;
  });
  return r;
}

void HoteGtk::dialogue_fichier(DialogueFichier dialogue,
                               std::function<void(ReponseDialogueFichier)> rappel) {
  // `mutable` lets the captured dialog and callback be moved on rather than copied.
  plus_tard([this, d = std::move(dialogue), rappel = std::move(rappel)]() mutable {
    Gtk::dialogue_fichier_ici(*this, std::move(d), std::move(rappel));
  });
}

void HoteGtk::boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) {
  plus_tard([this, b = std::move(boite), rappel = std::move(rappel)]() mutable {
    Gtk::boite_message_ici(*this, std::move(b), std::move(rappel));
  });
}

Resultat<std::string> HoteGtk::lire_presse_papiers() {
  // The failure stands unless text arrives; an empty text still counts as text.
  Resultat<std::string> r = Echec{"le presse-papiers ne contient pas de texte"};
  // Waits for the clipboard's owner (a nested main loop on the main loop).
  sur_boucle([&] {
    gchar* texte = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (texte) r = std::string(texte);
    g_free(texte);
  });
  return r;
}

Resultat<void> HoteGtk::ouvrir_adresse(const std::string& adresse) {
  Resultat<void> r;
  sur_boucle([&] {
    GError* erreur = nullptr;
    GdkAppLaunchContext* ctx = gdk_display_get_app_launch_context(gdk_display_get_default());
    if (!g_app_info_launch_default_for_uri(adresse.c_str(), G_APP_LAUNCH_CONTEXT(ctx), &erreur)) {
      r = Echec{erreur ? erreur->message : "ouverture impossible"};
      if (erreur) g_error_free(erreur);
    }
    // The launch context belongs to this call and is released whether or not the launch succeeded.
    g_object_unref(ctx);
  });
  return r;
}

std::optional<std::filesystem::path> HoteGtk::dossier_configuration() {
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .configuration;
}

std::optional<std::filesystem::path> HoteGtk::dossier_donnees_locales() {
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .donnees_locales;
}

std::optional<std::filesystem::path> HoteGtk::dossier_temporaire() {
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .temporaire;
}

std::optional<std::string> HoteGtk::variable_environnement(const std::string& nom) {
  const char* v = g_getenv(nom.c_str());
  // A variable set to nothing gives an empty string; only an unset one gives no value.
  if (!v) return std::nullopt;
  return std::string(v);
}

void HoteGtk::lancer_tache(std::function<void()> travail) {
  // The thread is detached and keeps a reference to the host, which must therefore outlive the
  // task.
  a_part(*this, "tâche", std::move(travail));
}

void HoteGtk::evaluer_resultat(const std::string& label, const std::string& corps,
                               std::function<void(Resultat<std::string>)> rappel) {
  plus_tard([this, label, corps, rappel = std::move(rappel)]() mutable {
    Fenetre* f = trouver(label);
    if (!f) {
      // This answer, like those below, is given on the main loop, so `rappel` must not block.
      rappel(Echec{"fenêtre introuvable : " + label});
      return;
    }
    // WebKit carries only a plain pointer to its completion handler, so the callback lives on the
    // heap until that handler has called it once and deleted it.
    auto* r = new std::function<void(Resultat<std::string>)>(std::move(rappel));
    webkit_web_view_call_async_javascript_function(
        f->vue, corps.c_str(), static_cast<gssize>(corps.size()), nullptr, nullptr, nullptr,
        nullptr,
        [](GObject* objet, GAsyncResult* res, gpointer d) {
          auto* rp = static_cast<std::function<void(Resultat<std::string>)>*>(d);
          GError* erreur = nullptr;
          JSCValue* v = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(objet), res, &erreur);
          if (!v) {
            (*rp)(Echec{erreur ? erreur->message : "erreur"});
            if (erreur) g_error_free(erreur);
          } else {
            // `undefined` has no JSON form, so it is answered as "null".
            gchar* j = jsc_value_is_undefined(v) ? nullptr : jsc_value_to_json(v, 0);
            (*rp)(std::string(j ? j : "null"));
            g_free(j);
            g_object_unref(v);
          }
          delete rp;
        },
        r);
  });
}

std::optional<Geometrie> HoteGtk::geometrie(const std::string& label) {
  std::optional<Geometrie> r;
  sur_boucle([&] {
    Fenetre* f = trouver(label);
    if (!f) return;
    Geometrie g;
    gtk_window_get_position(GTK_WINDOW(f->fenetre), &g.x, &g.y);
    gtk_window_get_size(GTK_WINDOW(f->fenetre), &g.largeur, &g.hauteur);
    g.maximisee = gtk_window_is_maximized(GTK_WINDOW(f->fenetre));
    GdkAtom type;
    gint format = 0, longueur = 0;
    guchar* donnees = nullptr;
    // If the property is missing or too short, `agrandissable` keeps its default, true. Items of
    // format 32 arrive as C longs, so the two needed take 16 bytes where a long has 8.
    if (GdkWindow* gw = gtk_widget_get_window(f->fenetre);
        gw &&
        gdk_property_get(gw, gdk_atom_intern("_MOTIF_WM_HINTS", FALSE), GDK_NONE, 0, 5, FALSE,
                         &type, &format, &longueur, &donnees) &&
        format == 32 && longueur >= static_cast<gint>(2 * sizeof(long))) {
      const long* v = reinterpret_cast<const long*>(donnees);
      constexpr long FONCTIONS = 1, TOUTES = 1, AGRANDIR = 16;
      // With the "all" bit set, the other bits list exceptions: 1 allows maximizing and 17 (1 +
      // 16) forbids it. Without that bit they list what is allowed: 16 permits it, 4 does not.
      if (v[0] & FONCTIONS)
        g.agrandissable = (v[1] & TOUTES) ? !(v[1] & AGRANDIR) : (v[1] & AGRANDIR) != 0;
    }
    g_free(donnees);
    const char* t = gtk_window_get_title(GTK_WINDOW(f->fenetre));
    g.titre = t ? t : "";
    GdkRGBA fond;
    webkit_web_view_get_background_color(f->vue, &fond);
    char hex[8];
    // The shift drops the alpha byte: 0x1A2B3CFF becomes "#1a2b3c", seven characters that fill
    // `hex` with the terminating zero.
    std::snprintf(hex, sizeof hex, "#%06x", couleur_rgba(fond) >> 8);
    g.fond = hex;
    r = g;
  });
  return r;
}

}  // namespace qb::hote
