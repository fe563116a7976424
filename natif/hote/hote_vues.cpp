// The web views of the GTK host: a view as every window has it, equipped for
// its window (the bridge, the window's scripts, its handlers, its first
// page), the handlers of its pages (where they may go, what they may use,
// their loads, their background, a web process that ended), and the spare
// view that waits for the next window.
#include "hote_gtk_interne.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace qb::hote {

namespace {

// The empty pages a frame of the program's pages may show (a frame emptied,
// a frame given its page as text): never a window's page.
bool page_vide(std::string_view uri) {
  return uri == "about:blank" || uri == "about:srcdoc";
}

bool adresse_du_programme(const std::string& uri) {
  const std::string origine = std::string(ORIGINE) + "/";
  return uri.rfind(origine, 0) == 0 || uri == ORIGINE || page_vide(uri);
}

// Adds a document-start script of the top frame; answers it (a reference
// of the caller's own) when asked to `garder` it, else null.
WebKitUserScript* ajouter_script(WebKitUserContentManager* ucm, const std::string& source,
                                 bool garder = false) {
  WebKitUserScript* s =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, s);
  if (garder) return s;
  webkit_user_script_unref(s);
  return nullptr;
}

// The answers a window's first page gets with its bridge, as one JSON object.
std::string objet_reponses(const std::map<std::string, std::string>& reponses) {
  std::string objet;
  for (const auto& [commande, reponse] : reponses)
    objet += (objet.empty() ? "{" : ",") + nlohmann::json(commande).dump() + ":" + reponse;
  return objet.empty() ? objet : objet + "}";
}

// The style sheet naming the desktop's interface font to the pages, from
// its description in the GTK settings ("Cantarell 11"): read at each
// window's making, so that a window opened after a change follows it.
std::string feuille_police() {
  gchar* description = nullptr;
  if (GtkSettings* r = gtk_settings_get_default())
    g_object_get(r, "gtk-font-name", &description, nullptr);
  if (description == nullptr) return "";
  PangoFontDescription* police = pango_font_description_from_string(description);
  g_free(description);
  const char* familles = police ? pango_font_description_get_family(police) : nullptr;
  std::string feuille = feuille_police_bureau(familles ? familles : "");
  if (police) pango_font_description_free(police);
  return feuille;
}

void ajouter_feuille(WebKitUserContentManager* ucm, const std::string& source) {
  WebKitUserStyleSheet* f =
      webkit_user_style_sheet_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                  WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(ucm, f);
  webkit_user_style_sheet_unref(f);
}

void detruire_vue(GtkWidget* vue) {
  gtk_widget_destroy(vue);
  g_object_unref(vue);
}

// The microphone, for the speech practice, to the program's own pages only
// (the view shows a page of the program's origin: a window never navigates
// elsewhere, see sur_decision); sound only, never a camera or the screen.
// A frame reaches it only when its page lets it (its "allow" attribute;
// an opaque frame only when every origin is allowed). Everything else is
// refused.
gboolean sur_permission(WebKitWebView* vue, WebKitPermissionRequest* demande, gpointer) {
  const char* uri = webkit_web_view_get_uri(vue);
  const std::string adresse = uri ? uri : "";
  const bool page_du_programme = adresse.rfind(std::string(ORIGINE) + "/", 0) == 0;
  if (page_du_programme && WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(demande) &&
      webkit_user_media_permission_is_for_audio_device(
          WEBKIT_USER_MEDIA_PERMISSION_REQUEST(demande)) &&
      !webkit_user_media_permission_is_for_video_device(
          WEBKIT_USER_MEDIA_PERMISSION_REQUEST(demande)) &&
      !webkit_user_media_permission_is_for_display_device(
          WEBKIT_USER_MEDIA_PERMISSION_REQUEST(demande))) {
    webkit_permission_request_allow(demande);
  } else {
    webkit_permission_request_deny(demande);
  }
  return TRUE;
}

// A page of the program tells once it has loaded, painted and gone idle
// (SCRIPT_POSEE): only then is the spare view started, so that its web
// process never competes with the first paint of the window being opened.
constexpr const char* SCRIPT_POSEE =
    "(() => {\n"
    "  if (location.protocol !== 'qb:') return;\n"
    "  const dire = () => window.webkit.messageHandlers.qbPosee.postMessage(null);\n"
    "  const repos = () => window.requestIdleCallback ? requestIdleCallback(dire, { timeout: "
    "1000 }) : setTimeout(dire, 0);\n"
    "  const images = () => requestAnimationFrame(() => requestAnimationFrame(repos));\n"
    "  if (document.readyState === 'complete') images();\n"
    "  else addEventListener('load', images, { once: true });\n"
    "})();\n";

void sur_page_posee(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer p) {
  auto& h = *static_cast<HoteGtk*>(p);
  Gtk::donner_icone(h);
  Gtk::rendre_memoire(h);
  Gtk::preparer_reserve(h);
}

// A page of the program tells the background colour of its light or dark
// mode (its palette's --qb-background) once it has settled, and again at
// each change of mode (SCRIPT_FOND): a window opened next shows that
// colour until its page has painted, never a white window in the dark
// mode.
constexpr const char* SCRIPT_FOND =
    "(() => {\n"
    "  if (location.protocol !== 'qb:') return;\n"
    "  let dit = '';\n"
    "  const dire = () => {\n"
    "    const fond = getComputedStyle(document.documentElement)"
    ".getPropertyValue('--qb-background').trim();\n"
    "    if (!fond || fond === dit) return;\n"
    "    dit = fond;\n"
    "    window.webkit.messageHandlers.qbFond.postMessage(fond);\n"
    "  };\n"
    "  const suivre = () => {\n"
    "    new MutationObserver(dire).observe(document.documentElement, "
    "{ attributes: true, attributeFilter: ['data-mode'] });\n"
    "    window.requestIdleCallback ? requestIdleCallback(dire, { timeout: 1000 }) : "
    "setTimeout(dire, 0);\n"
    "  };\n"
    "  if (document.readyState === 'complete') suivre();\n"
    "  else addEventListener('load', suivre, { once: true });\n"
    "})();\n";

// A web process that crashed leaves its window blank: the page is loaded
// again, a few times at most.
void sur_fin_processus(WebKitWebView* vue, WebKitWebProcessTerminationReason raison,
                       gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  if (raison == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  int n = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(vue), "qb-relances"));
  std::fprintf(stderr, "[qb] la page de la fenêtre %s s'est arrêtée\n", lien->label.c_str());
  if (n >= 3) return;
  g_object_set_data(G_OBJECT(vue), "qb-relances", GINT_TO_POINTER(n + 1));
  webkit_web_view_reload(vue);
}

}  // namespace

gboolean Gtk::sur_decision(WebKitWebView*, WebKitPolicyDecision* decision,
                           WebKitPolicyDecisionType type, gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // A window opened on the spare view has its empty first page behind
    // its own in the history: going back there would blank the window.
    const bool retour_a_vide =
        uri && page_vide(uri) &&
        webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD;
    if (!uri || !adresse_du_programme(uri) || retour_a_vide) {
      if (lien->hote->observateur_)
        lien->hote->observateur_->navigation_refusee(lien->label, uri ? uri : "");
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
  }
  return FALSE;
}

void Gtk::sur_chargement(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  HoteGtk& h = *lien->hote;
  const char* uri = webkit_web_view_get_uri(vue);
  // A page of the program that sends its window to an empty page (the
  // policy lets about:blank and about:srcdoc through for frames, which it
  // cannot tell from the window itself): that page gets neither the bridge
  // nor the window's values, the refusal is told, and the window goes back
  // to the last page of the program it showed. (The spare view's own empty first page is
  // loaded before any of this is connected.)
  // The way back starts once the empty page has finished loading: started
  // earlier, that load's end would be told as the way back's (the view
  // already names the page it goes to) and the window would be left empty.
  if (evenement == WEBKIT_LOAD_COMMITTED && uri && page_vide(uri)) {
    if (h.observateur_) h.observateur_->navigation_refusee(lien->label, uri);
    if (HoteGtk::Fenetre* f = h.trouver(lien->label)) f->page_vide = true;
    return;
  }
  if (evenement == WEBKIT_LOAD_FINISHED) {
    HoteGtk::Fenetre* f = h.trouver(lien->label);
    if (f && f->page_vide) {
      f->page_vide = false;
      HoteGtk::plus_tard([&h, label = lien->label] {
        if (HoteGtk::Fenetre* g = h.trouver(label))
          webkit_web_view_load_uri(g->vue, g->derniere_page.c_str());
      });
      return;
    }
  }
  if (evenement == WEBKIT_LOAD_FINISHED && uri &&
      std::string_view(uri).starts_with(std::string(ORIGINE) + "/"))
    if (HoteGtk::Fenetre* f = h.trouver(lien->label)) {
      f->derniere_page = uri;
      retirer_reponses_avance(*f);
    }
  if (evenement != WEBKIT_LOAD_FINISHED) return;
  if (lien->hote->observateur_)
    lien->hote->observateur_->page_chargee(lien->label, webkit_web_view_get_uri(vue));
}

void Gtk::sur_fond_page(WebKitUserContentManager*, WebKitJavascriptResult* resultat, gpointer p) {
  auto& h = *static_cast<HoteGtk*>(p);
  JSCValue* v = webkit_javascript_result_get_js_value(resultat);
  if (!jsc_value_is_string(v)) return;
  gchar* texte = jsc_value_to_string(v);
  GdkRGBA c;
  if (texte && gdk_rgba_parse(&c, texte)) {
    c.alpha = 1;
    h.fond_pages_ = couleur_rgba(c);
  }
  g_free(texte);
}

// A web view as every window has it, owned by the caller (a reference
// of its own, not a floating one), with no script and no handler yet: the
// window that takes it adds its own. With `parente`, the view's pages run
// in that view's web process (each view keeps its own scripts, handlers
// and settings).
GtkWidget* Gtk::nouvelle_vue(HoteGtk& h, WebKitWebView* parente) {
  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  WebKitSettings* reglages = webkit_settings_new();
  g_object_set(reglages, "enable-media-stream", TRUE, "enable-webaudio", TRUE,
               "media-playback-requires-user-gesture", FALSE,
               "javascript-can-open-windows-automatically", FALSE, "enable-developer-extras", FALSE,
               "allow-file-access-from-file-urls", FALSE, "allow-universal-access-from-file-urls",
               FALSE, "enable-page-cache", FALSE, "enable-write-console-messages-to-stdout",
               h.observateur_ != nullptr, nullptr);
  // Tests of the control build may give the pages WebKit's mock microphone.
  if (h.observateur_ && std::getenv("QB_CONTROLE_MICRO_FACTICE"))
    g_object_set(reglages, "enable-mock-capture-devices", TRUE, nullptr);
  WebKitWebsitePolicies* politiques =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  // (a related view takes its web context from `parente`, and may not be given one)
  GtkWidget* vue = GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, parente ? "related-view" : "web-context",
      parente ? static_cast<gpointer>(parente) : static_cast<gpointer>(h.contexte_),
      "user-content-manager", ucm, "settings", reglages, "website-policies", politiques, nullptr));
  g_object_ref_sink(vue);
  g_object_unref(ucm);
  g_object_unref(reglages);
  g_object_unref(politiques);
  return vue;
}

// The window's own side of its view: the bridge and its token (for a page
// that calls the program), the init and control scripts, the handlers and
// policy, then its first page.
void Gtk::equiper_vue(HoteGtk& h, HoteGtk::Fenetre& f, const ReglagesFenetre& d) {
  GtkWidget* vue = GTK_WIDGET(f.vue);
  WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(f.vue);
  // (a page that calls nothing, the manual, gets no bridge at all)
  if (d.pont) {
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "qb", nullptr);
    connecter(ucm, "script-message-with-reply-received::qb", G_CALLBACK(sur_message_pont), &h,
              d.label);
    f.reponses_avance = objet_reponses(d.reponses_avance);
    f.script_pont = ajouter_script(ucm, script_pont(f), !f.reponses_avance.empty());
  }
  webkit_user_content_manager_register_script_message_handler(ucm, "qbPosee");
  g_signal_connect(ucm, "script-message-received::qbPosee", G_CALLBACK(sur_page_posee), &h);
  ajouter_script(ucm, SCRIPT_POSEE);
  // (the pages that call the program draw its light or dark mode)
  if (d.pont) {
    webkit_user_content_manager_register_script_message_handler(ucm, "qbFond");
    g_signal_connect(ucm, "script-message-received::qbFond", G_CALLBACK(sur_fond_page), &h);
    ajouter_script(ucm, SCRIPT_FOND);
  }
  if (std::string feuille = feuille_police(); !feuille.empty()) ajouter_feuille(ucm, feuille);
  // The window's own values reach its pages only, never an empty page.
  for (const auto& s : d.scripts_init)
    ajouter_script(ucm, "if (location.protocol === 'qb:') {\n" + s + "\n}");
  if (h.observateur_) {
    webkit_user_content_manager_register_script_message_handler(ucm, "qbControle");
    connecter(ucm, "script-message-received::qbControle", G_CALLBACK(sur_message_controle), &h,
              d.label);
    for (const auto& s : h.observateur_->scripts_controle()) ajouter_script(ucm, s);
  }
  connecter(vue, "decide-policy", G_CALLBACK(sur_decision), &h, d.label);
  g_signal_connect(vue, "permission-request", G_CALLBACK(sur_permission), nullptr);
  connecter(vue, "load-changed", G_CALLBACK(sur_chargement), &h, d.label);
  connecter(vue, "web-process-terminated", G_CALLBACK(sur_fin_processus), &h, d.label);

  std::string page = d.page;
  while (!page.empty() && page[0] == '/') page.erase(0, 1);
  f.derniere_page = std::string(ORIGINE) + "/" + page;
  webkit_web_view_load_uri(f.vue, f.derniere_page.c_str());
}

// Each file a page asks for is read on a thread of its own (sur_requete_qb),
// whose allocator keeps the pages it freed (the decompressed files) in its
// own arena: once a page has settled, and the main loop has nothing else to
// do, the freed pages of every arena go back to the system (about 1 MB of
// the program's own memory with the home window alone). Once at a time.
void Gtk::rendre_memoire(HoteGtk& h) {
  if (h.memoire_prevue_) return;
  h.memoire_prevue_ = true;
  g_idle_add_full(
      G_PRIORITY_LOW,
      +[](gpointer p) -> gboolean {
        static_cast<HoteGtk*>(p)->memoire_prevue_ = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        return G_SOURCE_REMOVE;
      },
      &h, nullptr);
}

// ---- the spare view ------------------------------------------------------------
// Once a second window has been opened (the teacher works in several:
// the next one will open fast), and a page has loaded, painted and gone
// idle, and the main loop is idle too, one web view waits, its web
// process started, outside any window, for the next window to open; it
// is no window: never shown, never counted, never named to the pages or
// the control channel. The first window alone (the home window, most
// often) has none: its web process would double the memory of a program
// that may open no editor at all, and a spare started at the first
// window's paint is seldom ready when its first tile is pressed. The
// home window's own process takes that first editor instead
// (creer_fenetre_ici).

void Gtk::preparer_reserve(HoteGtk& h) {
  if (h.reserve_ || h.reserve_prevue_ || !h.boucle_lancee_ || !h.reserve_utile_) return;
  h.reserve_prevue_ = true;
  g_idle_add_full(
      G_PRIORITY_LOW,
      +[](gpointer p) -> gboolean {
        auto& h = *static_cast<HoteGtk*>(p);
        h.reserve_prevue_ = false;
        if (!h.reserve_ && h.boucle_lancee_ && !h.fenetres_.empty()) {
          GtkWidget* vue = nouvelle_vue(h);
          g_signal_connect(vue, "web-process-terminated", G_CALLBACK(sur_fin_reserve), &h);
          g_signal_connect(vue, "load-changed", G_CALLBACK(sur_reserve_chargee), &h);
          // A view starts its web process with its first load; the empty
          // page leaves it free for the next page, which it keeps.
          webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vue), "about:blank");
          h.reserve_ = vue;
          h.reserve_chargee_ = false;
        }
        return G_SOURCE_REMOVE;
      },
      &h, nullptr);
}

// Whether the spare's empty page has loaded: a window that takes it before
// then waits for that load to end (Gtk::attendre_vue).
void Gtk::sur_reserve_chargee(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer p) {
  auto& h = *static_cast<HoteGtk*>(p);
  if (evenement == WEBKIT_LOAD_FINISHED && h.reserve_ == vue) h.reserve_chargee_ = true;
}

// A spare whose web process ended is dropped (outside the signal being
// emitted); the next page loaded prepares another.
void Gtk::sur_fin_reserve(WebKitWebView* vue, WebKitWebProcessTerminationReason, gpointer p) {
  auto& h = *static_cast<HoteGtk*>(p);
  if (h.reserve_ != vue) return;
  h.reserve_ = nullptr;
  HoteGtk::plus_tard([vue] { detruire_vue(GTK_WIDGET(vue)); });
}

void Gtk::liberer_reserve(HoteGtk& h) {
  if (!h.reserve_) return;
  detruire_vue(static_cast<GtkWidget*>(h.reserve_));
  h.reserve_ = nullptr;
}

}  // namespace qb::hote
