#include "hote_gtk.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "coquille/configuration.hpp"
#include "coquille/traduction.hpp"
#include "socle/donnees.hpp"

namespace qb::hote {

using json = nlohmann::json;

struct HoteGtk::Fenetre {
  std::string label;
  std::string jeton;  // proves that a bridge message comes from the top frame
  GtkWidget* fenetre = nullptr;
  WebKitWebView* vue = nullptr;
  std::string derniere_page;  // the last page of the program it showed
  bool page_vide = false;      // an empty page was refused: its end brings the window back
  bool processus_partage = false;  // see ReglagesFenetre
};

namespace {

// The page global through which the page bridge invokes commands.
constexpr const char* NOM_GLOBAL_NATIF = "__QB_NATIF";
// Themed icon name of every window.
constexpr const char* NOM_ICONE = "quillamberton";

std::string jeton_aleatoire() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) s += hex[rd() % 16];
  return s;
}

std::string chaine_js(const std::string& s) {
  return json(s).dump();
}

// Runs `f` on a thread of its own (a dialog's callback, a background task), so
// that whatever it does never holds up the main loop. A failure there ends
// there, and leaves its line in the error log under `nom`.
template <class F>
void a_part(Systeme& systeme, std::string nom, F f) {
  std::thread([&systeme, nom = std::move(nom), f = std::function<void()>(std::move(f))] {
    executer_journalise(systeme, nom, f);
  }).detach();
}

// Paths as UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
std::string texte_chemin(const std::string& brut) {
  gchar* t = g_utf8_make_valid(brut.c_str(), static_cast<gssize>(brut.size()));
  std::string r = t;
  g_free(t);
  return r;
}

void ajouter_script(WebKitUserContentManager* ucm, const std::string& source) {
  WebKitUserScript* s =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, s);
  webkit_user_script_unref(s);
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
  WebKitUserStyleSheet* f = webkit_user_style_sheet_new(
      source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr,
      nullptr);
  webkit_user_content_manager_add_style_sheet(ucm, f);
  webkit_user_style_sheet_unref(f);
}

gboolean executer_fonction(gpointer p) {
  (*static_cast<std::function<void()>*>(p))();
  return G_SOURCE_REMOVE;
}

// "*.jqz" matched whatever the letter case: "*.[jJ][qQ][zZ]".
std::string motif_insensible(const std::string& ext) {
  if (ext == "*" || ext.empty()) return "*";
  std::string m = "*.";
  for (unsigned char c : ext) {
    if (g_ascii_isalpha(c)) {
      m += '[';
      m += static_cast<char>(g_ascii_tolower(c));
      m += static_cast<char>(g_ascii_toupper(c));
      m += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      m += '\\';
      m += static_cast<char>(c);
    } else {
      m += static_cast<char>(c);
    }
  }
  return m;
}

// The empty pages a frame of the program's pages may show (a frame emptied,
// a frame given its page as text): never a window's page.
bool page_vide(std::string_view uri) {
  return uri == "about:blank" || uri == "about:srcdoc";
}

bool adresse_du_programme(const std::string& uri) {
  const std::string origine = std::string(ORIGINE) + "/";
  return uri.rfind(origine, 0) == 0 || uri == ORIGINE || page_vide(uri);
}

// The answer of a message box as the platform reports it: the standard OK
// button answers ok; a custom button answers its label; a dismissal answers
// the cancel role (the last of two or three labels, else cancel).
ReponseBouton reponse_bouton(const std::vector<std::string>& libelles,
                             std::optional<std::size_t> bouton) {
  ReponseBouton b;
  if (libelles.empty()) {
    b.genre = bouton ? ReponseBouton::Genre::ok : ReponseBouton::Genre::annuler;
    return b;
  }
  if (bouton && *bouton < libelles.size()) {
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles[*bouton];
    return b;
  }
  if (libelles.size() >= 2) {
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles.back();
    return b;
  }
  b.genre = ReponseBouton::Genre::annuler;
  return b;
}

}  // namespace

// A handler's user data: the host and the window's label.
struct Lien {
  HoteGtk* hote;
  std::string label;
};

struct EtatDialogueFichier {
  HoteGtk* hote;
  DialogueFichier demande;
  std::function<void(ReponseDialogueFichier)> rappel;
  std::vector<GtkFileFilter*> filtres;  // borrowed: owned by the chooser
  GtkWidget* confirmation = nullptr;
};

struct EtatBoite {
  HoteGtk* hote;
  std::vector<std::string> libelles;
  std::function<void(ReponseBouton)> rappel;
};

struct ReponsePage {
  WebKitScriptMessageReply* reponse;
  JSCContext* ctx;
};

// The handlers and the main-loop work of the host.
struct Gtk {
  static void connecter(gpointer objet, const char* signal, GCallback rappel, HoteGtk* hote,
                        const std::string& label) {
    g_signal_connect_data(
        objet, signal, rappel, new Lien{hote, label},
        [](gpointer p, GClosure*) { delete static_cast<Lien*>(p); }, GConnectFlags(0));
  }

  // ---- the bridge ------------------------------------------------------------

  // The page global: `invoke(commande, args)` answers a promise of the
  // command's value, or rejects with the command's French text. The
  // arguments cross as their JSON text, read once by the router. The
  // handler's token stays inside the closure: a frame cannot read it, and a
  // message without it is refused.
  // Limit: a frame of the program's own origin shares the top page's realm
  // and can call its functions, this one included; nothing in a page or in
  // the message handler tells such a call apart. What keeps it safe is what
  // such a frame can run: the policy admits frames of the program's origin
  // only and scripts from the program's files only; previews of exercise
  // pages live in sandboxed frames of an opaque origin, which cannot reach
  // the top page (the speech-practice preview is a program page handed the
  // exercise as data).
  static std::string script_pont(const HoteGtk::Fenetre& f) {
    const std::string nom = chaine_js(NOM_GLOBAL_NATIF);
    // Only a page of the program gets the bridge: an empty page the window
    // was sent to (about:blank keeps the program's origin) gets nothing.
    return "(() => {\n"
           "  if (location.protocol !== 'qb:') return;\n"
           "  const jeton = " +
           chaine_js(f.jeton) +
           ";\n"
           "  const canal = window.webkit.messageHandlers.qb;\n"
           "  const texte = (e) => (e && typeof e === 'object' && 'message' in e) ? "
           "String(e.message) : e;\n"
           "  const invoke = (commande, args) => {\n"
           "    let corps;\n"
           "    try { corps = JSON.stringify(args === undefined ? null : args); }\n"
           "    catch (e) { return Promise.reject(texte(e)); }\n"
           "    return canal.postMessage({ jeton, commande: String(commande), args: corps })\n"
           "      .catch((e) => { throw texte(e); });\n"
           "  };\n"
           "  const pont = Object.freeze({ invoke, core: Object.freeze({ invoke }) });\n"
           "  Object.defineProperty(window, " +
           nom +
           ", { value: pont, writable: false, configurable: false, enumerable: false });\n"
           "})();\n";
  }

  static void repondre_page(ReponsePage r, bool ok, const std::string& contenu) {
    if (ok) {
      JSCValue* v = jsc_value_new_from_json(r.ctx, contenu.empty() ? "null" : contenu.c_str());
      if (!v) v = jsc_value_new_null(r.ctx);
      webkit_script_message_reply_return_value(r.reponse, v);
      g_object_unref(v);
    } else {
      webkit_script_message_reply_return_error_message(r.reponse, contenu.c_str());
    }
    webkit_script_message_reply_unref(r.reponse);
    g_object_unref(r.ctx);
  }

  // A text property of a message, or none.
  static std::optional<std::string> propriete_texte(JSCValue* objet, const char* nom) {
    JSCValue* v = jsc_value_object_get_property(objet, nom);
    std::optional<std::string> r;
    if (v && jsc_value_is_string(v)) {
      gchar* t = jsc_value_to_string(v);
      r = t;
      g_free(t);
    }
    if (v) g_object_unref(v);
    return r;
  }

  static gboolean sur_message_pont(WebKitUserContentManager*, JSCValue* valeur,
                                   WebKitScriptMessageReply* reponse, gpointer donnees) {
    auto* lien = static_cast<Lien*>(donnees);
    HoteGtk& h = *lien->hote;
    HoteGtk::Fenetre* f = h.trouver(lien->label);
    const bool objet = jsc_value_is_object(valeur);
    const auto jeton = objet ? propriete_texte(valeur, "jeton") : std::nullopt;
    const auto commande = objet ? propriete_texte(valeur, "commande") : std::nullopt;
    const auto args = objet ? propriete_texte(valeur, "args") : std::nullopt;
    if (!f || !jeton || *jeton != f->jeton || !commande || !args) {
      webkit_script_message_reply_return_error_message(reponse, TEXTE_APPEL_REFUSE.data());
      return TRUE;
    }
    ReponsePage r{webkit_script_message_reply_ref(reponse),
                  JSC_CONTEXT(g_object_ref(jsc_value_get_context(valeur)))};
    auto deja = std::make_shared<std::atomic<bool>>(false);
    Appel appel;
    appel.nom = *commande;
    appel.fenetre = lien->label;
    appel.arguments = *args;
    appel.repondre = [r, deja](bool ok, std::string contenu) {
      if (deja->exchange(true)) return;  // one reply per call
      HoteGtk::plus_tard([r, ok, contenu = std::move(contenu)] { repondre_page(r, ok, contenu); });
    };
    auto repondre = appel.repondre;
    bool reconnue = false;
    try {
      reconnue = h.crochets_.commande && h.crochets_.commande(std::move(appel));
    } catch (const std::exception& e) {
      repondre(false, e.what());  // ignored when the router already answered
      return TRUE;
    }
    if (!reconnue) repondre(false, texte_commande_introuvable(*commande));
    return TRUE;
  }

  static void sur_message_controle(WebKitUserContentManager*, WebKitJavascriptResult* resultat,
                                   gpointer donnees) {
    auto* lien = static_cast<Lien*>(donnees);
    if (!lien->hote->observateur_) return;
    gchar* brut = jsc_value_to_json(webkit_javascript_result_get_js_value(resultat), 0);
    lien->hote->observateur_->message_controle(lien->label, brut ? brut : "null");
    g_free(brut);
  }

  // ---- the "qb" scheme ---------------------------------------------------------

  static void finir_requete(WebKitURISchemeRequest* requete, const ReponseRessource& rep) {
    GBytes* octets = g_bytes_new(rep.corps.data(), rep.corps.size());
    GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
    WebKitURISchemeResponse* r =
        webkit_uri_scheme_response_new(flux, static_cast<gint64>(rep.corps.size()));
    webkit_uri_scheme_response_set_status(r, static_cast<guint>(rep.statut), nullptr);
    // The content type must be among the headers as well: set alone, it is
    // lost once custom headers are given.
    SoupMessageHeaders* entetes = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [nom, valeur] : rep.entetes) {
      soup_message_headers_append(entetes, nom.c_str(), valeur.c_str());
      if (g_ascii_strcasecmp(nom.c_str(), "Content-Type") == 0)
        webkit_uri_scheme_response_set_content_type(r, valeur.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(r, entetes);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(requete, r);
    g_object_unref(r);
    g_object_unref(flux);
    g_bytes_unref(octets);
  }

  static ReponseRessource reponse_texte(int statut, std::string texte) {
    ReponseRessource r;
    r.statut = statut;
    r.entetes = {{"Content-Type", "text/plain"}};
    r.corps.assign(texte.begin(), texte.end());
    return r;
  }

  static void sur_requete_qb(WebKitURISchemeRequest* requete, gpointer donnees) {
    auto* h = static_cast<HoteGtk*>(donnees);
    std::string adresse = webkit_uri_scheme_request_get_uri(requete);
    if (h->observateur_) {
      WebKitWebView* vue = webkit_uri_scheme_request_get_web_view(requete);
      std::string label;
      for (const auto& [l, f] : h->fenetres_)
        if (f->vue == vue) label = l;
      h->observateur_->ressource_demandee(label, adresse);
    }
    g_object_ref(requete);
    // Decompressing a file can take a while: it runs beside the main loop.
    std::thread([h, requete, adresse] {
      ReponseRessource rep;
      try {
        rep = h->servir_ ? h->servir_(adresse) : reponse_texte(500, "asset not found: " + adresse);
      } catch (const std::exception& e) {
        rep = reponse_texte(500, e.what());
      }
      HoteGtk::plus_tard([requete, rep = std::move(rep)] {
        finir_requete(requete, rep);
        g_object_unref(requete);
      });
    }).detach();
  }

  // ---- windows -------------------------------------------------------------------

  static gboolean sur_decision(WebKitWebView*, WebKitPolicyDecision* decision,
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
      const bool retour_a_vide = uri && page_vide(uri) &&
                                 webkit_navigation_action_get_navigation_type(action) ==
                                     WEBKIT_NAVIGATION_TYPE_BACK_FORWARD;
      if (!uri || !adresse_du_programme(uri) || retour_a_vide) {
        if (lien->hote->observateur_)
          lien->hote->observateur_->navigation_refusee(lien->label, uri ? uri : "");
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
    }
    return FALSE;
  }

  // The microphone, for the speech practice, to the program's own pages only
  // (the view shows a page of the program's origin: a window never navigates
  // elsewhere, see sur_decision); sound only, never a camera or the screen.
  // A frame reaches it only when its page lets it (its "allow" attribute;
  // an opaque frame only when every origin is allowed). Everything else is
  // refused.
  static gboolean sur_permission(WebKitWebView* vue, WebKitPermissionRequest* demande, gpointer) {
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

  static void sur_chargement(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees) {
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
      if (HoteGtk::Fenetre* f = h.trouver(lien->label)) f->derniere_page = uri;
    if (evenement != WEBKIT_LOAD_FINISHED) return;
    if (lien->hote->observateur_)
      lien->hote->observateur_->page_chargee(lien->label, webkit_web_view_get_uri(vue));
  }

  // A page of the program tells once it has loaded, painted and gone idle
  // (SCRIPT_POSEE): only then is the spare view started, so that its web
  // process never competes with the first paint of the window being opened.
  static constexpr const char* SCRIPT_POSEE =
      "(() => {\n"
      "  if (location.protocol !== 'qb:') return;\n"
      "  const dire = () => window.webkit.messageHandlers.qbPosee.postMessage(null);\n"
      "  const repos = () => window.requestIdleCallback ? requestIdleCallback(dire, { timeout: "
      "1000 }) : setTimeout(dire, 0);\n"
      "  const images = () => requestAnimationFrame(() => requestAnimationFrame(repos));\n"
      "  if (document.readyState === 'complete') images();\n"
      "  else addEventListener('load', images, { once: true });\n"
      "})();\n";

  static void sur_page_posee(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer p) {
    preparer_reserve(*static_cast<HoteGtk*>(p));
  }

  // A page of the program tells the background colour of its light or dark
  // mode (its palette's --qb-background) once it has settled, and again at
  // each change of mode (SCRIPT_FOND): a window opened next shows that
  // colour until its page has painted, never a white window in the dark
  // mode.
  static constexpr const char* SCRIPT_FOND =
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

  // 0xRRGGBBAA, as the window settings give a colour, and back.
  static std::uint32_t couleur_rgba(const GdkRGBA& c) {
    const auto octet = [](double x) {
      return static_cast<std::uint32_t>(std::clamp(x, 0.0, 1.0) * 255 + 0.5);
    };
    return (octet(c.red) << 24) | (octet(c.green) << 16) | (octet(c.blue) << 8) | octet(c.alpha);
  }
  static GdkRGBA rgba_couleur(std::uint32_t c) {
    return GdkRGBA{((c >> 24) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0,
                   ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
  }

  static void sur_fond_page(WebKitUserContentManager*, WebKitJavascriptResult* resultat,
                            gpointer p) {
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

  // A web process that crashed leaves its window blank: the page is loaded
  // again, a few times at most.
  static void sur_fin_processus(WebKitWebView* vue, WebKitWebProcessTerminationReason raison,
                                gpointer donnees) {
    auto* lien = static_cast<Lien*>(donnees);
    if (raison == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    int n = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(vue), "qb-relances"));
    std::fprintf(stderr, "[qb] la page de la fenêtre %s s'est arrêtée\n", lien->label.c_str());
    if (n >= 3) return;
    g_object_set_data(G_OBJECT(vue), "qb-relances", GINT_TO_POINTER(n + 1));
    webkit_web_view_reload(vue);
  }

  static gboolean sur_demande_fermeture(GtkWidget*, GdkEvent*, gpointer donnees) {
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

  static void sur_destruction(GtkWidget*, gpointer donnees) {
    auto* lien = static_cast<Lien*>(donnees);
    HoteGtk& h = *lien->hote;
    const std::string label = lien->label;
    h.fenetres_.erase(label);
    if (h.crochets_.fenetre_fermee) h.crochets_.fenetre_fermee(label);
    if (h.observateur_) h.observateur_->fenetre_fermee(label);
    if (h.fenetres_.empty() && h.boucle_lancee_) gtk_main_quit();
  }

  static gboolean sur_focus(GtkWidget*, GdkEvent*, gpointer donnees) {
    auto* lien = static_cast<Lien*>(donnees);
    lien->hote->dernier_actif_ = lien->label;
    return FALSE;
  }

  static void sur_realisation(GtkWidget* widget, gpointer) {
    // Every function of the frame but maximize.
    gdk_window_set_functions(gtk_widget_get_window(widget),
                             static_cast<GdkWMFunction>(GDK_FUNC_ALL | GDK_FUNC_MAXIMIZE));
  }

  static gboolean sur_etat_fenetre(GtkWidget* widget, GdkEventWindowState* e, gpointer) {
    if ((e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) &&
        (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED))
      gtk_window_unmaximize(GTK_WINDOW(widget));
    return FALSE;
  }

  // A web view as every window has it, owned by the caller (a reference
  // of its own, not a floating one), with no script and no handler yet: the
  // window that takes it adds its own. With `parente`, the view's pages run
  // in that view's web process (each view keeps its own scripts, handlers
  // and settings).
  static GtkWidget* nouvelle_vue(HoteGtk& h, WebKitWebView* parente = nullptr) {
    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    WebKitSettings* reglages = webkit_settings_new();
    g_object_set(reglages, "enable-media-stream", TRUE, "enable-webaudio", TRUE,
                 "media-playback-requires-user-gesture", FALSE,
                 "javascript-can-open-windows-automatically", FALSE, "enable-developer-extras",
                 FALSE, "allow-file-access-from-file-urls", FALSE,
                 "allow-universal-access-from-file-urls", FALSE, "enable-page-cache", FALSE,
                 "enable-write-console-messages-to-stdout", h.observateur_ != nullptr, nullptr);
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

  static void preparer_reserve(HoteGtk& h) {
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
  // then waits for that load to end (attendre_vue below).
  static void sur_reserve_chargee(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer p) {
    auto& h = *static_cast<HoteGtk*>(p);
    if (evenement == WEBKIT_LOAD_FINISHED && h.reserve_ == vue) h.reserve_chargee_ = true;
  }

  // A spare whose web process ended is dropped (outside the signal being
  // emitted); the next page loaded prepares another.
  static void sur_fin_reserve(WebKitWebView* vue, WebKitWebProcessTerminationReason, gpointer p) {
    auto& h = *static_cast<HoteGtk*>(p);
    if (h.reserve_ != vue) return;
    h.reserve_ = nullptr;
    HoteGtk::plus_tard([vue] { detruire_vue(GTK_WIDGET(vue)); });
  }

  static void liberer_reserve(HoteGtk& h) {
    if (!h.reserve_) return;
    detruire_vue(static_cast<GtkWidget*>(h.reserve_));
    h.reserve_ = nullptr;
  }

  static void detruire_vue(GtkWidget* vue) {
    gtk_widget_destroy(vue);
    g_object_unref(vue);
  }

  // The window's own side of its view: the bridge and its token (for a page
  // that calls the program), the init and control scripts, the handlers and
  // policy, then its first page.
  static void equiper_vue(HoteGtk& h, HoteGtk::Fenetre& f, const ReglagesFenetre& d) {
    GtkWidget* vue = GTK_WIDGET(f.vue);
    WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(f.vue);
    // (a page that calls nothing, the manual, gets no bridge at all)
    if (d.pont) {
      webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "qb", nullptr);
      connecter(ucm, "script-message-with-reply-received::qb", G_CALLBACK(sur_message_pont), &h,
                d.label);
      ajouter_script(ucm, script_pont(f));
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
  static constexpr guint ATTENTE_DESSIN_MS = 100;

  struct AttenteVue {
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
  static void avancer_attente(AttenteVue* a, bool fini = false) {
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

  static void attendre_vue(HoteGtk& h, GtkWidget* vue, const ReglagesFenetre& d,
                           bool reserve_en_cours, bool premier_dessin) {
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
      a->minuteur = g_timeout_add(ATTENTE_DESSIN_MS, +[](gpointer p) -> gboolean {
        auto* a = static_cast<AttenteVue*>(p);
        a->minuteur = 0;
        a->dessinee = true;
        avancer_attente(a);
        return G_SOURCE_REMOVE;
      }, a);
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

  static Resultat<void> creer_fenetre_ici(HoteGtk& h, const ReglagesFenetre& d) {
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
    gtk_window_set_icon_name(GTK_WINDOW(w), NOM_ICONE);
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

  // ---- dialogs ---------------------------------------------------------------------

  static GtkWindow* fenetre_active(HoteGtk& h) {
    if (HoteGtk::Fenetre* f = h.trouver(h.dernier_actif_)) return GTK_WINDOW(f->fenetre);
    return nullptr;
  }

  static void terminer_fichier(GtkWidget* dlg, EtatDialogueFichier* e,
                               std::vector<std::string> choix) {
    auto rappel = std::move(e->rappel);
    HoteGtk& h = *e->hote;
    if (h.observateur_) h.observateur_->dialogue_ferme(dlg);
    gtk_widget_destroy(dlg);  // frees e
    ReponseDialogueFichier r;
    if (!choix.empty()) {
      r.emplace();
      for (const auto& c : choix) r->push_back(texte_chemin(c));
    }
    if (rappel) a_part(h, "dialogue de fichiers", [rappel, r = std::move(r)] { rappel(r); });
  }

  // The extension of the chosen filter, added when the typed name has none.
  static std::string avec_extension(GtkFileChooser* fc, EtatDialogueFichier* e,
                                    std::string chemin) {
    gchar* base = g_path_get_basename(chemin.c_str());
    std::string nom = base;
    g_free(base);
    auto point = nom.find_last_of('.');
    if (point != std::string::npos && point > 0 && point + 1 < nom.size()) return chemin;
    GtkFileFilter* choisi = gtk_file_chooser_get_filter(fc);
    for (std::size_t i = 0; i < e->filtres.size() && i < e->demande.filtres.size(); ++i) {
      if (e->filtres[i] != choisi) continue;
      for (const auto& ext : e->demande.filtres[i].extensions) {
        if (ext.empty() || ext == "*") continue;
        if (!chemin.empty() && chemin.back() == '.') chemin.pop_back();
        return chemin + "." + ext;
      }
    }
    return chemin;
  }

  static void sur_reponse_confirmation(GtkDialog* boite, gint reponse, gpointer donnees) {
    auto* dlg = GTK_WIDGET(donnees);
    auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
    std::string chemin = static_cast<const char*>(g_object_get_data(G_OBJECT(boite), "qb-chemin"));
    e->confirmation = nullptr;
    if (e->hote->observateur_) e->hote->observateur_->dialogue_ferme(boite);
    gtk_widget_destroy(GTK_WIDGET(boite));
    if (reponse == GTK_RESPONSE_ACCEPT) terminer_fichier(dlg, e, {chemin});
    // Otherwise the chooser stays open for another name.
  }

  static void sur_reponse_fichier(GtkDialog* dlg, gint reponse, gpointer) {
    auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
    if (!e || e->confirmation) return;
    HoteGtk& h = *e->hote;
    GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
    std::vector<std::string> choix;
    if (reponse == GTK_RESPONSE_ACCEPT) {
      GSList* liste = gtk_file_chooser_get_filenames(fc);
      for (GSList* l = liste; l; l = l->next) {
        choix.emplace_back(static_cast<char*>(l->data));
        g_free(l->data);
      }
      g_slist_free(liste);
    }
    if (reponse == GTK_RESPONSE_ACCEPT && e->demande.genre == GenreDialogueFichier::enregistrer &&
        !choix.empty()) {
      std::string chemin = avec_extension(fc, e, choix.front());
      if (g_file_test(chemin.c_str(), G_FILE_TEST_IS_DIR)) return;
      if (g_file_test(chemin.c_str(), G_FILE_TEST_EXISTS)) {
        gchar* base = g_filename_display_basename(chemin.c_str());
        std::string question = traduire_natif(h, "Le fichier « {} » existe déjà.");
        if (auto p = question.find("{}"); p != std::string::npos) question.replace(p, 2, base);
        g_free(base);
        GtkWidget* boite =
            gtk_message_dialog_new(GTK_WINDOW(dlg), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                   GTK_BUTTONS_NONE, "%s", question.c_str());
        gtk_message_dialog_format_secondary_text(
            GTK_MESSAGE_DIALOG(boite), "%s",
            traduire_natif(h, "Voulez-vous le remplacer ?").c_str());
        gtk_window_set_title(GTK_WINDOW(boite), std::string(configuration::PRODUIT).c_str());
        const std::string annuler = traduire_natif(h, "Annuler"),
                          remplacer = traduire_natif(h, "Remplacer");
        for (auto [libelle, r] : {std::pair{annuler.c_str(), GTK_RESPONSE_CANCEL},
                                  std::pair{remplacer.c_str(), GTK_RESPONSE_ACCEPT}}) {
          GtkWidget* b = gtk_button_new_with_label(libelle);
          gtk_widget_set_can_default(b, TRUE);
          gtk_dialog_add_action_widget(GTK_DIALOG(boite), b, r);
        }
        gtk_dialog_set_default_response(GTK_DIALOG(boite), GTK_RESPONSE_CANCEL);
        g_object_set_data_full(G_OBJECT(boite), "qb-chemin", g_strdup(chemin.c_str()), g_free);
        g_signal_connect(boite, "response", G_CALLBACK(sur_reponse_confirmation), dlg);
        e->confirmation = boite;
        gtk_widget_show_all(boite);
        if (h.observateur_)
          h.observateur_->dialogue_ouvert(
              boite,
              json{{"genre", "confirmation"}, {"chemin", chemin}, {"boutons", {annuler, remplacer}}}
                  .dump());
        return;
      }
      choix = {chemin};
    }
    terminer_fichier(GTK_WIDGET(dlg), e, std::move(choix));
  }

  static void dialogue_fichier_ici(HoteGtk& h, DialogueFichier d,
                                   std::function<void(ReponseDialogueFichier)> rappel) {
    // Button labels in the interface language, with their access key.
    GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
    std::string lib_accepter = "_" + traduire_natif(h, "Ouvrir");
    switch (d.genre) {
      case GenreDialogueFichier::ouvrir:
      case GenreDialogueFichier::ouvrir_plusieurs: break;
      case GenreDialogueFichier::enregistrer:
        action = GTK_FILE_CHOOSER_ACTION_SAVE;
        lib_accepter = "_" + traduire_natif(h, "Enregistrer");
        break;
      case GenreDialogueFichier::dossier:
        action = GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
        lib_accepter = "_" + traduire_natif(h, "Choisir");
        break;
    }
    const std::string lib_annuler = "_" + traduire_natif(h, "Annuler");
    const std::string titre = titre_affichable(d.titre.value_or(""));
    GtkWidget* dlg = gtk_file_chooser_dialog_new(
        titre.c_str(), fenetre_active(h), action, lib_annuler.c_str(), GTK_RESPONSE_CANCEL,
        lib_accepter.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dlg), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
    gtk_file_chooser_set_local_only(fc, TRUE);
    gtk_file_chooser_set_select_multiple(fc, d.genre == GenreDialogueFichier::ouvrir_plusieurs);
    // Overwriting is confirmed here, after the extension has been added.
    gtk_file_chooser_set_do_overwrite_confirmation(fc, FALSE);

    auto* e = new EtatDialogueFichier{&h, d, std::move(rappel), {}, nullptr};
    for (const auto& f : d.filtres) {
      GtkFileFilter* filtre = gtk_file_filter_new();
      gtk_file_filter_set_name(filtre, f.nom.c_str());
      for (const auto& ext : f.extensions)
        gtk_file_filter_add_pattern(filtre, motif_insensible(ext).c_str());
      if (f.extensions.empty()) gtk_file_filter_add_pattern(filtre, "*");
      gtk_file_chooser_add_filter(fc, filtre);
      e->filtres.push_back(filtre);
    }
    if (!e->filtres.empty()) gtk_file_chooser_set_filter(fc, e->filtres.front());

    std::string dossier = d.dossier_depart.value_or("");
    std::string nom = d.nom_propose.value_or("");
    if (!nom.empty() && g_path_is_absolute(nom.c_str())) {
      gchar* dir = g_path_get_dirname(nom.c_str());
      gchar* base = g_path_get_basename(nom.c_str());
      if (dossier.empty()) dossier = dir;
      nom = base;
      g_free(dir);
      g_free(base);
    }
    // The chooser is told its folder once: an existing file to open selects
    // itself and its folder together. Two moves in a row leave the first
    // one's path-bar queries in flight, and GTK aborts when one of them
    // answers after the second move.
    std::string existant;
    if (!nom.empty() && !dossier.empty() && d.genre != GenreDialogueFichier::enregistrer) {
      gchar* plein = g_build_filename(dossier.c_str(), nom.c_str(), nullptr);
      if (g_file_test(plein, G_FILE_TEST_EXISTS)) existant = plein;
      g_free(plein);
    }
    if (!existant.empty())
      gtk_file_chooser_set_filename(fc, existant.c_str());
    else if (!dossier.empty() && g_file_test(dossier.c_str(), G_FILE_TEST_IS_DIR))
      gtk_file_chooser_set_current_folder(fc, dossier.c_str());
    if (!nom.empty() && d.genre == GenreDialogueFichier::enregistrer)
      gtk_file_chooser_set_current_name(fc, nom.c_str());
    g_object_set_data_full(G_OBJECT(dlg), "qb-etat", e,
                           [](gpointer p) { delete static_cast<EtatDialogueFichier*>(p); });
    g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_fichier), nullptr);
    gtk_widget_show_all(dlg);
    if (h.observateur_) {
      static const char* genres[] = {"ouvrir", "plusieurs", "enregistrer", "dossier"};
      json filtres = json::array();
      for (const auto& f : d.filtres)
        filtres.push_back({{"nom", f.nom}, {"extensions", f.extensions}});
      h.observateur_->dialogue_ouvert(dlg, json{{"genre", genres[static_cast<int>(d.genre)]},
                                                {"titre", titre},
                                                {"filtres", filtres},
                                                {"nom", d.nom_propose.value_or("")},
                                                {"dossier", d.dossier_depart.value_or("")}}
                                               .dump());
    }
  }

  static void sur_reponse_boite(GtkDialog* dlg, gint reponse, gpointer) {
    auto* e = static_cast<EtatBoite*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
    std::optional<std::size_t> bouton;
    if (e->libelles.empty()) {
      if (reponse == GTK_RESPONSE_OK) bouton = 0;
    } else if (reponse >= 0 && static_cast<std::size_t>(reponse) < e->libelles.size()) {
      bouton = static_cast<std::size_t>(reponse);
    }
    ReponseBouton r = reponse_bouton(e->libelles, bouton);
    auto rappel = std::move(e->rappel);
    HoteGtk& h = *e->hote;
    if (h.observateur_) h.observateur_->dialogue_ferme(dlg);
    gtk_widget_destroy(GTK_WIDGET(dlg));  // frees e
    if (rappel) a_part(h, "boîte de message", [rappel, r] { rappel(r); });
  }

  static void boite_message_ici(HoteGtk& h, BoiteMessage d,
                                std::function<void(ReponseBouton)> rappel) {
    GtkMessageType type = d.genre == GenreBoite::erreur          ? GTK_MESSAGE_ERROR
                          : d.genre == GenreBoite::avertissement ? GTK_MESSAGE_WARNING
                                                                 : GTK_MESSAGE_INFO;
    GtkWindow* parent = nullptr;
    if (d.fenetre_parente)
      if (HoteGtk::Fenetre* f = h.trouver(*d.fenetre_parente)) parent = GTK_WINDOW(f->fenetre);
    GtkWidget* dlg = gtk_message_dialog_new(parent, GtkDialogFlags(0), type,
                                            d.libelles.empty() ? GTK_BUTTONS_OK : GTK_BUTTONS_NONE,
                                            "%s", d.texte.c_str());
    gtk_window_set_title(GTK_WINDOW(dlg), titre_affichable(d.titre).c_str());
    gtk_window_set_position(GTK_WINDOW(dlg),
                            parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    gtk_window_set_icon_name(GTK_WINDOW(dlg), NOM_ICONE);
    // Labels as given (no mnemonic), left to right; the first is the default.
    GtkWidget* premier = nullptr;
    for (std::size_t i = 0; i < d.libelles.size(); ++i) {
      GtkWidget* b = gtk_button_new_with_label(d.libelles[i].c_str());
      gtk_widget_set_can_default(b, TRUE);
      gtk_dialog_add_action_widget(GTK_DIALOG(dlg), b, static_cast<gint>(i));
      if (i == 0) premier = b;
    }
    gtk_dialog_set_default_response(GTK_DIALOG(dlg), d.libelles.empty() ? GTK_RESPONSE_OK : 0);
    g_object_set_data_full(G_OBJECT(dlg), "qb-etat",
                           new EtatBoite{&h, d.libelles, std::move(rappel)},
                           [](gpointer p) { delete static_cast<EtatBoite*>(p); });
    g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_boite), nullptr);
    gtk_widget_show_all(dlg);
    if (premier) gtk_widget_grab_focus(premier);
    if (h.observateur_) {
      static const char* genres[] = {"information", "avertissement", "erreur"};
      h.observateur_->dialogue_ouvert(dlg, json{{"genre", "boite"},
                                                {"type", genres[static_cast<int>(d.genre)]},
                                                {"titre", titre_affichable(d.titre)},
                                                {"texte", d.texte},
                                                {"boutons", d.libelles}}
                                               .dump());
    }
  }

  // ---- deaths the host can tell ---------------------------------------------------
  // A GLib message made fatal (g_error, GDK's for an X error, a critical
  // under G_DEBUG=fatal-criticals) ends the program at once with SIGTRAP,
  // its text on a standard error no teacher sees; a crash ends it with a
  // signal and nothing at all. The error log gets both: each critical or
  // error message (the first ones of a run), and then the signal. Other
  // messages go only where GLib sends them.
  static constexpr int MESSAGES_JOURNALISES = 20;

  static GLogWriterOutput ecrire_message(GLogLevelFlags niveau, const GLogField* champs, gsize n,
                                         gpointer donnees) {
    static std::atomic<int> deja{0};
    const bool grave =
        (niveau & (G_LOG_FLAG_FATAL | G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) != 0;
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

  static void sur_signal_fatal(int numero) {
    journaliser_signal(numero);
    // the signal's own end, once this handler returns
    std::signal(numero, SIG_DFL);
    std::raise(numero);
  }

  // The writer and the handlers, installed once; a signal that something
  // else already handles keeps its handler.
  static void surveiller_fins(HoteGtk& h) {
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

  static void initialiser(HoteGtk& h) {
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
    // Installed icons come from the theme; run from the build folder, the
    // icons laid out beside the program serve.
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
};

// ---- the platform ----------------------------------------------------------------

HoteGtk::HoteGtk(Servir servir) : servir_(std::move(servir)) {}

HoteGtk::~HoteGtk() = default;

HoteGtk::Fenetre* HoteGtk::trouver(const std::string& label) {
  auto it = fenetres_.find(label);
  return it == fenetres_.end() ? nullptr : it->second.get();
}

int HoteGtk::executer(const ReglagesFenetre& accueil, Crochets crochets) {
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
  g_idle_add_full(G_PRIORITY_DEFAULT, executer_fonction, new std::function<void()>(std::move(f)),
                  [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

void HoteGtk::sur_boucle(std::function<void()> f) {
  if (sur_boucle_principale()) {
    f();
    return;
  }
  std::promise<void> fait;
  auto futur = fait.get_future();
  plus_tard([&] {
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
    webkit_web_view_evaluate_javascript(f->vue, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
    r = true;
  });
  return r;
}

void HoteGtk::dialogue_fichier(DialogueFichier dialogue,
                               std::function<void(ReponseDialogueFichier)> rappel) {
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
  if (!v) return std::nullopt;
  return std::string(v);
}

void HoteGtk::lancer_tache(std::function<void()> travail) {
  a_part(*this, "tâche", std::move(travail));
}

void HoteGtk::evaluer_resultat(const std::string& label, const std::string& corps,
                               std::function<void(Resultat<std::string>)> rappel) {
  plus_tard([this, label, corps, rappel = std::move(rappel)]() mutable {
    Fenetre* f = trouver(label);
    if (!f) {
      rappel(Echec{"fenêtre introuvable : " + label});
      return;
    }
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
    if (GdkWindow* gw = gtk_widget_get_window(f->fenetre);
        gw &&
        gdk_property_get(gw, gdk_atom_intern("_MOTIF_WM_HINTS", FALSE), GDK_NONE, 0, 5, FALSE,
                         &type, &format, &longueur, &donnees) &&
        format == 32 && longueur >= static_cast<gint>(2 * sizeof(long))) {
      const long* v = reinterpret_cast<const long*>(donnees);
      constexpr long FONCTIONS = 1, TOUTES = 1, AGRANDIR = 16;
      if (v[0] & FONCTIONS)
        g.agrandissable = (v[1] & TOUTES) ? !(v[1] & AGRANDIR) : (v[1] & AGRANDIR) != 0;
    }
    g_free(donnees);
    const char* t = gtk_window_get_title(GTK_WINDOW(f->fenetre));
    g.titre = t ? t : "";
    GdkRGBA fond;
    webkit_web_view_get_background_color(f->vue, &fond);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", Gtk::couleur_rgba(fond) >> 8);
    g.fond = hex;
    r = g;
  });
  return r;
}

}  // namespace qb::hote
