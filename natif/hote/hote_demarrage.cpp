// The start of the GTK host: GTK and its icons, the web context that every
// view shares (its storage, its cache, the "qb" scheme), and the deaths the
// host can tell, which it leaves in the error log.
#include "hote_gtk_interne.hpp"

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <string>

#include "coquille/configuration.hpp"

namespace qb::hote {

namespace {

// ---- deaths the host can tell ---------------------------------------------------
// A GLib message made fatal (g_error, GDK's for an X error, a critical
// under G_DEBUG=fatal-criticals) ends the program at once with SIGTRAP,
// its text on a standard error no teacher sees; a crash ends it with a
// signal and nothing at all. The error log gets both: each critical or
// error message (the first ones of a run), and then the signal. Other
// messages go only where GLib sends them.
constexpr int MESSAGES_JOURNALISES = 20;

GLogWriterOutput ecrire_message(GLogLevelFlags niveau, const GLogField* champs, gsize n,
                                gpointer donnees) {
  static std::atomic<int> deja{0};
  const bool grave = (niveau & (G_LOG_FLAG_FATAL | G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) != 0;
  if (grave && deja.fetch_add(1) < MESSAGES_JOURNALISES) {
    std::string domaine = "GLib", message;
    for (gsize i = 0; i < n; ++i) {
      const std::string_view cle = champs[i].key;
      if (!champs[i].value || champs[i].length < -1) continue;
      const auto* v = static_cast<const char*>(champs[i].value);
      const std::string texte =
          champs[i].length < 0 ? std::string(v) : std::string(v, champs[i].length);
      if (cle == "GLIB_DOMAIN")
        domaine = texte;
      else if (cle == "MESSAGE")
        message = texte;
    }
    const char* genre = (niveau & G_LOG_LEVEL_ERROR)      ? "ERROR"
                        : (niveau & G_LOG_LEVEL_CRITICAL) ? "CRITICAL"
                                                          : "FATAL";
    log_erreur(*static_cast<HoteGtk*>(donnees), "hote", domaine + "-" + genre, message);
  }
  return g_log_writer_default(niveau, champs, n, nullptr);
}

void sur_signal_fatal(int numero) {
  journaliser_signal(numero);
  // the signal's own end, once this handler returns
  std::signal(numero, SIG_DFL);
  std::raise(numero);
}

// The writer and the handlers, installed once; a signal that something
// else already handles keeps its handler.
void surveiller_fins(HoteGtk& h) {
  static bool installe = false;
  if (installe) return;
  installe = true;
  g_log_set_writer_func(ecrire_message, &h, nullptr);
  preparer_journal_signal(h);
  for (int s : {SIGTRAP, SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) {
    struct sigaction avant {};
    if (sigaction(s, nullptr, &avant) != 0 || (avant.sa_flags & SA_SIGINFO) ||
        avant.sa_handler != SIG_DFL)
      continue;
    struct sigaction action {};
    action.sa_handler = sur_signal_fatal;
    sigemptyset(&action.sa_mask);
    sigaction(s, &action, nullptr);
  }
}

// The windows' icon without a page that settles (see donner_icone).
constexpr guint ATTENTE_ICONE_MS = 2000;

}  // namespace

// The program's icon for every window, from the icon theme (installed icons;
// run from the build folder, the icons laid out beside the program): the
// windows already shown take it then, those opened later as they are made. Its
// lookup (the theme's folders and caches read, the picture loaded at each
// size) took about 25 ms of the main loop: done as the first window is
// shown, it put off the first page's navigation as much; it waits instead
// until a page has settled (loaded, painted, idle).
void Gtk::donner_icone(HoteGtk& h) {
  if (h.icone_donnee_) return;
  h.icone_donnee_ = true;
  if (gchar* exe = g_file_read_link("/proc/self/exe", nullptr)) {
    gchar* dossier = g_path_get_dirname(exe);
    gchar* icones = g_build_filename(dossier, "share", "icons", nullptr);
    if (g_file_test(icones, G_FILE_TEST_IS_DIR))
      gtk_icon_theme_append_search_path(gtk_icon_theme_get_default(), icones);
    g_free(icones);
    g_free(dossier);
    g_free(exe);
  }
  gtk_window_set_default_icon_name(NOM_ICONE);
  for (const auto& [label, f] : h.fenetres_)
    gtk_window_set_icon_name(GTK_WINDOW(f->fenetre), NOM_ICONE);
}

void Gtk::initialiser(HoteGtk& h) {
  surveiller_fins(h);
  g_set_prgname(NOM_ICONE);
  // Read by the web processes, which inherit the program's environment.
  const auto environnement = [&h](const std::string& n) { return h.variable_environnement(n); };
  if (peinture_processeur(environnement))
    for (const auto& [nom, valeur] : variables_peinture_processeur())
      g_setenv(nom.c_str(), valeur.c_str(), FALSE);
  h.sans_composition_ = sans_composition(environnement);
  if (!gtk_init_check(nullptr, nullptr))
    throw std::runtime_error("impossible d'ouvrir l'affichage");
  // The windows' icon comes once the first page has settled (donner_icone),
  // or after ATTENTE_ICONE_MS if none has by then.
  g_timeout_add(
      ATTENTE_ICONE_MS,
      +[](gpointer p) -> gboolean {
        donner_icone(*static_cast<HoteGtk*>(p));
        return G_SOURCE_REMOVE;
      },
      &h);

  // The browser storage that all windows share, and the web cache, under
  // the application identifier.
  const std::string identifiant(configuration::IDENTIFIANT);
  const std::string donnees =
      (h.dossier_donnees_locales().value_or(g_get_user_data_dir()) / identifiant).string();
  const std::string cache = std::string(g_get_user_cache_dir()) + "/" + identifiant;
  WebKitWebsiteDataManager* gestionnaire = webkit_website_data_manager_new(
      "base-data-directory", donnees.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* contexte = webkit_web_context_new_with_website_data_manager(gestionnaire);
  g_object_unref(gestionnaire);
  h.contexte_ = contexte;
  // The memory cache is what lets a page's module scripts and stylesheets
  // come from the requests its preload links and its parser's look-ahead
  // already made: without it (the document-viewer model) each file is
  // asked for again, and a page's module graph arrives one level of
  // imports at a time (about 50 ms more before an editor runs). The
  // back-forward cache that comes with this model stays off (see
  // nouvelle_vue): a window's page never comes back frozen.
  webkit_web_context_set_cache_model(contexte, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  webkit_web_context_register_uri_scheme(contexte, SCHEMA, sur_requete_qb, &h, nullptr);
  // Files reach the disk only through the program's own commands.
  g_signal_connect(contexte, "download-started",
                   G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* t, gpointer) {
                     webkit_download_cancel(t);
                   }),
                   nullptr);
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte);
  webkit_security_manager_register_uri_scheme_as_secure(securite, SCHEMA);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, SCHEMA);
  h.preference_sombre_.suivre();
}

}  // namespace qb::hote
