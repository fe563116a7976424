// Point of comparison for the benchmark: a bare WebKitGTK window that loads
// one static page from a custom scheme, with nothing of the program around
// it. Prints {"peinte": ms, "page": {...}} once the page has painted (two
// animation frames after parsing, as the test channel measures the program),
// the page's own figures taken on its clock (its commit, the end of its
// scripts and the paint, counted from the start of its navigation); then
// {"posee": ms, "page": {...}} once it has settled (loaded, its fonts ready,
// two more frames drawn). Each line read on standard input then opens one
// more such window in the same web context, as the program opens an editor
// beside its home window, and prints the same again, counted from the line.
// Ends when standard input closes. It paints the way the program does (on
// the processor and without compositing where the program chooses to), so
// that the two are compared like for like.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>

#include "plateforme/plateforme.hpp"

static const char PAGE[] =
    "<!doctype html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Banc</title>"
    "<style>body{background:#e8e4d8;font-family:sans-serif;margin:2em}</style></head>"
    "<body><h1>Page statique</h1><p>Une page servie par un schéma propre.</p></body></html>";

static gint64 g_debut;
static WebKitWebContext* g_contexte;
static WebKitUserContentManager* g_contenus;

static void servir(WebKitURISchemeRequest* requete, gpointer) {
  GInputStream* flux = g_memory_input_stream_new_from_data(PAGE, sizeof PAGE - 1, nullptr);
  webkit_uri_scheme_request_finish(requete, flux, sizeof PAGE - 1, "text/html");
  g_object_unref(flux);
}

// The page posts {"peinte"|"posee": its clock, ...} as text (JSON).
static void peinte(WebKitUserContentManager*, WebKitJavascriptResult* r, gpointer) {
  const double ms = (g_get_monotonic_time() - g_debut) / 1000.0;
  gchar* page = jsc_value_to_string(webkit_javascript_result_get_js_value(r));
  std::printf("{\"ms\": %.1f, \"page\": %s}\n", ms, page);
  std::fflush(stdout);
  g_free(page);
}

static const char SCRIPT_MESURES[] =
    "(() => {\n"
    "  const validee = performance.now();\n"
    "  const dire = (m) => webkit.messageHandlers.banc.postMessage(JSON.stringify(m));\n"
    "  const images = (f) => requestAnimationFrame(() => requestAnimationFrame(f));\n"
    "  const nav = () => performance.getEntriesByType('navigation')[0] || {};\n"
    "  document.addEventListener('DOMContentLoaded', () => images(() => dire({ peinte: "
    "performance.now(), validee, scripts: "
    "nav().domContentLoadedEventEnd })));\n"
    "  addEventListener('load', () => document.fonts.ready.then(() => images(() => dire({ "
    "posee: performance.now() }))));\n"
    "})();\n";

static void ouvrir_fenetre(int largeur, int hauteur) {
  GtkWidget* vue = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", g_contexte,
                                           "user-content-manager", g_contenus, nullptr));
  GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(w), largeur, hauteur);
  gtk_container_add(GTK_CONTAINER(w), vue);
  g_signal_connect(w, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vue), "banc://app/index.html");
  gtk_widget_show_all(w);
}

static gboolean entree(GIOChannel* canal, GIOCondition, gpointer) {
  gchar* ligne = nullptr;
  if (g_io_channel_read_line(canal, &ligne, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }
  g_free(ligne);
  g_debut = g_get_monotonic_time();
  ouvrir_fenetre(1200, 760);  // the size of an editor window
  return G_SOURCE_CONTINUE;
}

int main(int argc, char** argv) {
  g_debut = g_get_monotonic_time();
  auto environnement = [](const std::string& n) -> std::optional<std::string> {
    const char* v = std::getenv(n.c_str());
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  if (qb::peinture_processeur(environnement))
    for (const auto& [nom, valeur] : qb::variables_peinture_processeur())
      g_setenv(nom.c_str(), valeur.c_str(), FALSE);
  gtk_init(&argc, &argv);
  g_contexte = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(g_contexte, "banc", servir, nullptr, nullptr);
  g_contenus = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(g_contenus, "banc");
  g_signal_connect(g_contenus, "script-message-received::banc", G_CALLBACK(peinte), nullptr);
  WebKitUserScript* s =
      webkit_user_script_new(SCRIPT_MESURES, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(g_contenus, s);
  webkit_user_script_unref(s);
  ouvrir_fenetre(560, 690);  // the size of the home window
  GIOChannel* c = g_io_channel_unix_new(0);
  g_io_add_watch(c, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), entree, nullptr);
  gtk_main();
  return 0;
}
