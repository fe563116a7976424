// The windows of the GTK host: a window made for its settings around a view
// (the spare one, one in the home window's web process, or a new one), its
// view equipped at once or once it may be, and the handlers of the window
// (its close button, its end, its focus, no maximizing where it is refused).
#include "hote_gtk_interne.hpp"

#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace qb::hote {

namespace {

std::string jeton_aleatoire() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) s += hex[rd() % 16];
  return s;
}

void sur_realisation(GtkWidget* widget, gpointer) {
  // Every function of the frame but maximize.
  gdk_window_set_functions(gtk_widget_get_window(widget),
                           static_cast<GdkWMFunction>(GDK_FUNC_ALL | GDK_FUNC_MAXIMIZE));
}

gboolean sur_etat_fenetre(GtkWidget* widget, GdkEventWindowState* e, gpointer) {
  if ((e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) &&
      (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED))
    gtk_window_unmaximize(GTK_WINDOW(widget));
  return FALSE;
}

}  // namespace

gboolean Gtk::sur_demande_fermeture(GtkWidget*, GdkEvent*, gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  bool annuler = false;
  if (lien->hote->crochets_.demande_fermeture) {
    try {
      annuler = lien->hote->crochets_.demande_fermeture(lien->label);
    } catch (...) {
      annuler = false;
    }
  }
  return annuler ? TRUE : FALSE;
}

void Gtk::sur_destruction(GtkWidget*, gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  HoteGtk& h = *lien->hote;
  const std::string label = lien->label;
  h.fenetres_.erase(label);
  if (h.crochets_.fenetre_fermee) h.crochets_.fenetre_fermee(label);
  if (h.observateur_) h.observateur_->fenetre_fermee(label);
  if (h.fenetres_.empty() && h.boucle_lancee_) gtk_main_quit();
}

gboolean Gtk::sur_focus(GtkWidget*, GdkEvent*, gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  lien->hote->dernier_actif_ = lien->label;
  return FALSE;
}

namespace {

// A window given a spare whose empty page is still loading: its view is
// equipped once that load has ended (a failed load ends with "finished"
// too) or its process has, so that nothing of the window (scripts,
// handlers, its page) ever meets that page.
// Without compositing, a window whose view has a web process running
// already (a spare's, or the home window's) is also equipped, its page
// loaded, only once that view has drawn once in its shown window, or
// after ATTENTE_DESSIN_MS if no draw has come by then. Loaded before
// that draw, the view has the draw wait for the web process's answer to
// its new size, which the process, its page's navigation begun, may
// hold until the page has its files; this loop serves them and cannot
// while the draw waits, so that the draw then waited out WebKit's half
// second: for every first editor when its view loaded before it was
// shown, for one in ten or so when it loaded as soon as shown.
constexpr guint ATTENTE_DESSIN_MS = 100;

}  // namespace

struct Gtk::AttenteVue {
  HoteGtk* hote = nullptr;
  GtkWidget* vue = nullptr;
  ReglagesFenetre reglages;
  bool dessinee = false;
  bool reserve_chargee = true;
  guint minuteur = 0;
  std::vector<gulong> signaux;
};

// Equips the view once nothing is left to wait for (or at once with
// `fini`: the window is gone).
void Gtk::avancer_attente(AttenteVue* a, bool fini) {
  if (!fini && !(a->dessinee && a->reserve_chargee)) return;
  for (gulong id : a->signaux) g_signal_handler_disconnect(a->vue, id);
  a->signaux.clear();
  if (a->minuteur) g_source_remove(a->minuteur);
  a->minuteur = 0;
  HoteGtk::plus_tard([a] {
    std::unique_ptr<AttenteVue> garde(a);
    // the window may have been closed meanwhile
    if (auto* f = a->hote->trouver(a->reglages.label); f && GTK_WIDGET(f->vue) == a->vue)
      equiper_vue(*a->hote, *f, a->reglages);
  });
}

void Gtk::attendre_vue(HoteGtk& h, GtkWidget* vue, const ReglagesFenetre& d, bool reserve_en_cours,
                       bool premier_dessin) {
  auto* a = new AttenteVue;
  a->hote = &h;
  a->vue = vue;
  a->reglages = d;
  a->reserve_chargee = !reserve_en_cours;
  a->dessinee = !premier_dessin;
  if (premier_dessin) {
    a->signaux.push_back(g_signal_connect_after(
        vue, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer p) -> gboolean {
          auto* a = static_cast<AttenteVue*>(p);
          a->dessinee = true;
          avancer_attente(a);
          return FALSE;
        }),
        a));
    a->minuteur = g_timeout_add(
        ATTENTE_DESSIN_MS,
        +[](gpointer p) -> gboolean {
          auto* a = static_cast<AttenteVue*>(p);
          a->minuteur = 0;
          a->dessinee = true;
          avancer_attente(a);
          return G_SOURCE_REMOVE;
        },
        a);
  }
  if (reserve_en_cours) {
    a->signaux.push_back(g_signal_connect(
        vue, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer p) {
          if (e != WEBKIT_LOAD_FINISHED) return;
          auto* a = static_cast<AttenteVue*>(p);
          a->reserve_chargee = true;
          avancer_attente(a);
        }),
        a));
    a->signaux.push_back(g_signal_connect(
        vue, "web-process-terminated",
        G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer p) {
          auto* a = static_cast<AttenteVue*>(p);
          a->reserve_chargee = true;
          avancer_attente(a);
        }),
        a));
  }
  // a window closed before then: nothing is left to equip
  a->signaux.push_back(g_signal_connect(vue, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer p) {
                                          avancer_attente(static_cast<AttenteVue*>(p), true);
                                        }),
                                        a));
}

Resultat<void> Gtk::creer_fenetre_ici(HoteGtk& h, const ReglagesFenetre& d) {
  if (h.trouver(d.label)) return Echec{"une fenêtre porte déjà le nom " + d.label};
  if (!h.contexte_) return Echec{"l'hôte n'est pas initialisé"};
  if (!h.fenetres_.empty()) h.reserve_utile_ = true;
  auto f = std::make_unique<HoteGtk::Fenetre>();
  f->label = d.label;
  f->jeton = jeton_aleatoire();

  // The spare view saves the start of a web process. One still loading
  // its empty page is taken too (its process is on its way; starting a
  // second one beside it would only slow both): the view is then equipped
  // once that load has ended. Without a spare, a window opened from the
  // home window alone (the first editor, most often) runs in the home
  // window's web process, started and warmed up already; the windows
  // after it, in processes of their own.
  GtkWidget* vue = nullptr;
  bool reserve_en_cours = false;
  const bool vue_de_reserve = h.reserve_ != nullptr;
  WebKitWebView* parente = nullptr;
  f->processus_partage = d.processus_partage;
  if (vue_de_reserve) {
    vue = static_cast<GtkWidget*>(h.reserve_);
    reserve_en_cours = !h.reserve_chargee_;
    h.reserve_ = nullptr;
    g_signal_handlers_disconnect_by_data(vue, &h);
  } else {
    if (h.fenetres_.size() == 1 && h.fenetres_.begin()->second->processus_partage)
      parente = h.fenetres_.begin()->second->vue;
    vue = nouvelle_vue(h, parente);
  }
  f->vue = WEBKIT_WEB_VIEW(vue);

  // The window's own colour, else that of the pages' current mode for a
  // page that calls the program (the manual's one look keeps the default).
  std::optional<GdkRGBA> fond;
  if (auto c = d.couleur_fond ? d.couleur_fond : d.pont ? h.fond_pages_ : std::nullopt) {
    fond = rgba_couleur(*c);
    webkit_web_view_set_background_color(f->vue, &*fond);
  }

  GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  f->fenetre = w;
  gtk_window_set_title(GTK_WINDOW(w), titre_affichable(d.titre).c_str());
  gtk_window_set_default_size(GTK_WINDOW(w), static_cast<int>(d.largeur + 0.5),
                              static_cast<int>(d.hauteur + 0.5));
  gtk_window_set_resizable(GTK_WINDOW(w), d.redimensionnable);
  if (d.centree) gtk_window_set_position(GTK_WINDOW(w), GTK_WIN_POS_CENTER);
  if (h.icone_donnee_) gtk_window_set_icon_name(GTK_WINDOW(w), NOM_ICONE);
  if (fond) {
    // The window's own colour, shown before the view has painted.
    GtkCssProvider* css = gtk_css_provider_new();
    char regle[128];
    std::snprintf(regle, sizeof regle, "window { background-color: rgba(%d,%d,%d,%g); }",
                  static_cast<int>(fond->red * 255 + 0.5),
                  static_cast<int>(fond->green * 255 + 0.5),
                  static_cast<int>(fond->blue * 255 + 0.5), fond->alpha);
    gtk_css_provider_load_from_data(css, regle, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
  }
  if (!d.agrandissable) {
    g_signal_connect(w, "realize", G_CALLBACK(sur_realisation), nullptr);
    g_signal_connect(w, "window-state-event", G_CALLBACK(sur_etat_fenetre), nullptr);
  }
  gtk_container_add(GTK_CONTAINER(w), vue);
  g_object_unref(vue);  // the window holds it now
  connecter(w, "delete-event", G_CALLBACK(sur_demande_fermeture), &h, d.label);
  connecter(w, "focus-in-event", G_CALLBACK(sur_focus), &h, d.label);
  connecter(w, "destroy", G_CALLBACK(sur_destruction), &h, d.label);
  HoteGtk::Fenetre& ici = *f;
  h.fenetres_[d.label] = std::move(f);

  // (A view whose process is yet to start has no first draw to wait for,
  // and loads before it is shown, so that the process starts the sooner.)
  const bool premier_dessin = h.sans_composition_ && (vue_de_reserve || parente);
  if (reserve_en_cours || premier_dessin)
    attendre_vue(h, vue, d, reserve_en_cours, premier_dessin);
  else
    equiper_vue(h, ici, d);
  gtk_widget_show_all(w);
  if (h.observateur_) h.observateur_->fenetre_creee(d);
  return {};
}

}  // namespace qb::hote
