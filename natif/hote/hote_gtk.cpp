// The desktop host on GTK 3 and WebKitGTK 4.1.
#include "hote_gtk.hpp"
#include "preference_sombre.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include "coquille/traduction.hpp"

#include <cstdio>
#include <future>
#include <map>
#include <random>
#include <thread>

namespace qb::hote {
namespace {

using json = nlohmann::json;

struct Fenetre {
  std::string label;
  std::string jeton;  // proves that a bridge message comes from the top frame
  GtkWidget* fenetre = nullptr;
  WebKitWebView* vue = nullptr;
  bool maximisable = true;
};

// Main-loop state.
Options g_options;
Rappels g_rappels;
Observateur* g_obs = nullptr;
std::thread::id g_fil_principal;
WebKitWebContext* g_contexte = nullptr;
std::map<std::string, Fenetre*> g_fenetres;
std::string g_dernier_actif;  // label of the last window that had the focus
bool g_boucle_lancee = false;

std::string jeton_aleatoire() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) s += hex[rd() % 16];
  return s;
}

std::string chaine_js(const std::string& s) { return json(s).dump(); }

// Connects a handler whose user data is its own copy of the window's label.
void connecter(gpointer objet, const char* signal, GCallback rappel, const std::string& label) {
  g_signal_connect_data(objet, signal, rappel, g_strdup(label.c_str()), [](gpointer p, GClosure*) { g_free(p); },
                        GConnectFlags(0));
}

// The page global: `invoke(commande, args)` answers a promise of the
// command's value, or rejects with the command's French text. The handler's
// token stays inside the closure: a frame cannot read it, and a message
// without it is refused.
// Limit: a frame of the program's own origin shares the top page's realm and
// can call its functions, this one included; nothing in a page or in the
// message handler tells such a call apart. What keeps it safe is what such a
// frame can run: the policy admits frames of the program's origin only and
// scripts from the program's files only; previews of exercise pages live in
// sandboxed frames of an opaque origin, which cannot reach the top page (the
// speech-practice preview is a program page handed the exercise as data).
std::string script_pont(const Fenetre& f) {
  std::string nom = chaine_js(g_options.nom_global_pont);
  return "(() => {\n"
         "  const jeton = " + chaine_js(f.jeton) + ";\n"
         "  const canal = window.webkit.messageHandlers.qb;\n"
         "  const texte = (e) => (e && typeof e === 'object' && 'message' in e) ? String(e.message) : e;\n"
         "  const invoke = (commande, args) =>\n"
         "    canal.postMessage({ jeton, commande: String(commande), args: args === undefined ? null : args })\n"
         "      .catch((e) => { throw texte(e); });\n"
         "  const pont = Object.freeze({ invoke, core: Object.freeze({ invoke }) });\n"
         "  Object.defineProperty(window, " + nom + ", { value: pont, writable: false, configurable: false, enumerable: false });\n"
         "})();\n";
}

Fenetre* trouver(const std::string& label) {
  auto it = g_fenetres.find(label);
  return it == g_fenetres.end() ? nullptr : it->second;
}

void ajouter_script(WebKitUserContentManager* ucm, const std::string& source) {
  WebKitUserScript* s = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, s);
  webkit_user_script_unref(s);
}

// ---- the bridge ------------------------------------------------------------

struct Reponse {
  WebKitScriptMessageReply* reponse;
  JSCContext* ctx;
};

void repondre_page(Reponse r, bool ok, const std::string& contenu) {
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

gboolean sur_message_pont(WebKitUserContentManager*, JSCValue* valeur, WebKitScriptMessageReply* reponse,
                          gpointer donnees) {
  const std::string label = static_cast<const char*>(donnees);
  Fenetre* f = trouver(label);
  gchar* brut = jsc_value_to_json(valeur, 0);
  json message = json::parse(brut ? brut : "null", nullptr, false);
  g_free(brut);
  if (!f || !message.is_object() || !message.contains("jeton") || message["jeton"] != f->jeton ||
      !message.contains("commande") || !message["commande"].is_string()) {
    webkit_script_message_reply_return_error_message(reponse, "appel refusé");
    return TRUE;
  }
  Reponse r{webkit_script_message_reply_ref(reponse), JSC_CONTEXT(g_object_ref(jsc_value_get_context(valeur)))};
  std::string commande = message["commande"];
  std::string args = message.contains("args") ? message["args"].dump() : "null";
  if (!g_rappels.commande) {
    repondre_page(r, false, "commande non disponible : " + commande);
    return TRUE;
  }
  auto deja = std::make_shared<std::atomic<bool>>(false);
  g_rappels.commande(label, commande, args, [r, deja](bool ok, std::string contenu) {
    if (deja->exchange(true)) return;  // one reply per call
    plus_tard([r, ok, contenu = std::move(contenu)] { repondre_page(r, ok, contenu); });
  });
  return TRUE;
}

void sur_message_essai(WebKitUserContentManager*, WebKitJavascriptResult* resultat, gpointer donnees) {
  if (!g_obs) return;
  gchar* brut = jsc_value_to_json(webkit_javascript_result_get_js_value(resultat), 0);
  g_obs->message_essai(static_cast<const char*>(donnees), brut ? brut : "null");
  g_free(brut);
}

// ---- the "qb" scheme ---------------------------------------------------------

void finir_requete(WebKitURISchemeRequest* requete, const ReponseServie& rep) {
  GBytes* octets = g_bytes_new(rep.corps.data(), rep.corps.size());
  GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
  WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(flux, static_cast<gint64>(rep.corps.size()));
  webkit_uri_scheme_response_set_status(r, static_cast<guint>(rep.statut), nullptr);
  // The content type must be among the headers as well: set alone, it is lost
  // once custom headers are given.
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

void sur_requete_qb(WebKitURISchemeRequest* requete, gpointer) {
  std::string adresse = webkit_uri_scheme_request_get_uri(requete);
  g_object_ref(requete);
  // Decompressing a file can take a while: it runs beside the main loop.
  std::thread([requete, adresse] {
    ReponseServie rep;
    try {
      if (g_rappels.servir) {
        rep = g_rappels.servir(adresse);
      } else {
        rep.statut = 500;
        rep.entetes = {{"Content-Type", "text/plain"}};
        rep.corps = "asset not found: " + adresse;
      }
    } catch (const std::exception& e) {
      rep = ReponseServie{500, {{"Content-Type", "text/plain"}}, e.what()};
    }
    plus_tard([requete, rep = std::move(rep)] {
      finir_requete(requete, rep);
      g_object_unref(requete);
    });
  }).detach();
}

// ---- windows -------------------------------------------------------------------

bool adresse_du_programme(const std::string& uri) {
  const std::string origine = std::string(ORIGINE) + "/";
  return uri.rfind(origine, 0) == 0 || uri == ORIGINE || uri == "about:blank" || uri == "about:srcdoc";
}

gboolean sur_decision(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                      gpointer donnees) {
  const char* label = static_cast<const char*>(donnees);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!uri || !adresse_du_programme(uri)) {
      if (g_obs) g_obs->navigation_refusee(label, uri ? uri : "");
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
  }
  return FALSE;
}

gboolean sur_permission(WebKitWebView*, WebKitPermissionRequest* demande, gpointer) {
  // The speech practice records the microphone; nothing else is granted.
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(demande) &&
      webkit_user_media_permission_is_for_audio_device(WEBKIT_USER_MEDIA_PERMISSION_REQUEST(demande)) &&
      !webkit_user_media_permission_is_for_video_device(WEBKIT_USER_MEDIA_PERMISSION_REQUEST(demande))) {
    webkit_permission_request_allow(demande);
  } else {
    webkit_permission_request_deny(demande);
  }
  return TRUE;
}

void sur_chargement(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees) {
  if (evenement == WEBKIT_LOAD_FINISHED && g_obs)
    g_obs->page_chargee(static_cast<const char*>(donnees), webkit_web_view_get_uri(vue));
}

// A web process that crashed leaves its window blank: the page is loaded
// again, a few times at most.
void sur_fin_processus(WebKitWebView* vue, WebKitWebProcessTerminationReason raison, gpointer donnees) {
  const char* label = static_cast<const char*>(donnees);
  if (raison == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  int n = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(vue), "qb-relances"));
  std::fprintf(stderr, "[qb] la page de la fenêtre %s s'est arrêtée\n", label);
  if (n >= 3) return;
  g_object_set_data(G_OBJECT(vue), "qb-relances", GINT_TO_POINTER(n + 1));
  webkit_web_view_reload(vue);
}

gboolean sur_demande_fermeture(GtkWidget*, GdkEvent*, gpointer donnees) {
  const std::string label = static_cast<const char*>(donnees);
  bool laisser = true;
  if (g_rappels.fermeture) {
    try {
      laisser = g_rappels.fermeture(label);
    } catch (...) {
      laisser = true;
    }
  }
  return laisser ? FALSE : TRUE;
}

void sur_destruction(GtkWidget*, gpointer donnees) {
  const std::string label = static_cast<const char*>(donnees);
  auto it = g_fenetres.find(label);
  if (it != g_fenetres.end()) {
    delete it->second;
    g_fenetres.erase(it);
  }
  if (g_obs) g_obs->fenetre_fermee(label);
  if (g_fenetres.empty() && g_boucle_lancee) gtk_main_quit();
}

gboolean sur_focus(GtkWidget*, GdkEvent*, gpointer donnees) {
  g_dernier_actif = static_cast<const char*>(donnees);
  return FALSE;
}

void sur_realisation(GtkWidget* widget, gpointer) {
  // Every function of the frame but maximize.
  gdk_window_set_functions(gtk_widget_get_window(widget),
                           static_cast<GdkWMFunction>(GDK_FUNC_ALL | GDK_FUNC_MAXIMIZE));
}

gboolean sur_etat_fenetre(GtkWidget* widget, GdkEventWindowState* e, gpointer) {
  if ((e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) && (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED))
    gtk_window_unmaximize(GTK_WINDOW(widget));
  return FALSE;
}

std::optional<std::string> creer_fenetre_ici(const DemandeFenetre& d) {
  if (trouver(d.label)) return "une fenêtre porte déjà le nom " + d.label;
  if (!g_contexte) return std::string("l'hôte n'est pas initialisé");
  auto* f = new Fenetre{d.label, jeton_aleatoire(), nullptr, nullptr, d.maximisable};

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "qb", nullptr);
  connecter(ucm, "script-message-with-reply-received::qb", G_CALLBACK(sur_message_pont), d.label);
  ajouter_script(ucm, script_pont(*f));
  for (const auto& s : d.scripts_init) ajouter_script(ucm, s);
  if (g_obs) {
    webkit_user_content_manager_register_script_message_handler(ucm, "qbEssai");
    connecter(ucm, "script-message-received::qbEssai", G_CALLBACK(sur_message_essai), d.label);
    for (const auto& s : g_obs->scripts_essai()) ajouter_script(ucm, s);
  }

  WebKitSettings* reglages = webkit_settings_new();
  g_object_set(reglages, "enable-media-stream", TRUE, "enable-webaudio", TRUE, "media-playback-requires-user-gesture",
               FALSE, "javascript-can-open-windows-automatically", FALSE, "enable-developer-extras", FALSE,
               "allow-file-access-from-file-urls", FALSE, "allow-universal-access-from-file-urls", FALSE,
               "enable-write-console-messages-to-stdout", g_obs != nullptr, nullptr);
  WebKitWebsitePolicies* politiques = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  GtkWidget* vue = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", g_contexte, "user-content-manager", ucm,
                                           "settings", reglages, "website-policies", politiques, nullptr));
  g_object_unref(ucm);
  g_object_unref(reglages);
  g_object_unref(politiques);
  f->vue = WEBKIT_WEB_VIEW(vue);
  if (d.fond) {
    GdkRGBA c{d.fond->r, d.fond->g, d.fond->b, d.fond->a};
    webkit_web_view_set_background_color(f->vue, &c);
  }
  connecter(vue, "decide-policy", G_CALLBACK(sur_decision), d.label);
  g_signal_connect(vue, "permission-request", G_CALLBACK(sur_permission), nullptr);
  connecter(vue, "load-changed", G_CALLBACK(sur_chargement), d.label);
  connecter(vue, "web-process-terminated", G_CALLBACK(sur_fin_processus), d.label);

  GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  f->fenetre = w;
  gtk_window_set_title(GTK_WINDOW(w), d.titre.c_str());
  gtk_window_set_default_size(GTK_WINDOW(w), static_cast<int>(d.largeur + 0.5), static_cast<int>(d.hauteur + 0.5));
  gtk_window_set_resizable(GTK_WINDOW(w), d.redimensionnable);
  if (d.centree) gtk_window_set_position(GTK_WINDOW(w), GTK_WIN_POS_CENTER);
  if (!g_options.nom_icone.empty()) gtk_window_set_icon_name(GTK_WINDOW(w), g_options.nom_icone.c_str());
  if (d.fond) {
    // The window's own colour, shown before the view has painted.
    GtkCssProvider* css = gtk_css_provider_new();
    char regle[128];
    std::snprintf(regle, sizeof regle, "window { background-color: rgba(%d,%d,%d,%g); }",
                  static_cast<int>(d.fond->r * 255 + 0.5), static_cast<int>(d.fond->g * 255 + 0.5),
                  static_cast<int>(d.fond->b * 255 + 0.5), d.fond->a);
    gtk_css_provider_load_from_data(css, regle, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
  }
  if (!d.maximisable) {
    g_signal_connect(w, "realize", G_CALLBACK(sur_realisation), nullptr);
    g_signal_connect(w, "window-state-event", G_CALLBACK(sur_etat_fenetre), nullptr);
  }
  gtk_container_add(GTK_CONTAINER(w), vue);
  connecter(w, "delete-event", G_CALLBACK(sur_demande_fermeture), d.label);
  connecter(w, "focus-in-event", G_CALLBACK(sur_focus), d.label);
  connecter(w, "destroy", G_CALLBACK(sur_destruction), d.label);
  g_fenetres[d.label] = f;

  std::string page = d.page;
  while (!page.empty() && page[0] == '/') page.erase(0, 1);
  webkit_web_view_load_uri(f->vue, (std::string(ORIGINE) + "/" + page).c_str());
  gtk_widget_show_all(w);
  if (g_obs) g_obs->fenetre_creee(d);
  return std::nullopt;
}

// ---- dialogs ---------------------------------------------------------------------

GtkWindow* fenetre_active() {
  if (Fenetre* f = trouver(g_dernier_actif)) return GTK_WINDOW(f->fenetre);
  return nullptr;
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

struct EtatDialogueFichier {
  DemandeFichier demande;
  std::function<void(std::vector<std::string>)> rappel;
  std::vector<GtkFileFilter*> filtres;  // borrowed: owned by the chooser
  GtkWidget* confirmation = nullptr;
};

void terminer_fichier(GtkWidget* dlg, EtatDialogueFichier* e, std::vector<std::string> choix) {
  auto rappel = std::move(e->rappel);
  if (g_obs) g_obs->dialogue_ferme(dlg);
  gtk_widget_destroy(dlg);  // frees e
  if (rappel) rappel(std::move(choix));
}

// The extension of the chosen filter, added when the typed name has none.
std::string avec_extension(GtkFileChooser* fc, EtatDialogueFichier* e, std::string chemin) {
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

void sur_reponse_fichier(GtkDialog* dlg, gint reponse, gpointer donnees);

void sur_reponse_confirmation(GtkDialog* boite, gint reponse, gpointer donnees) {
  auto* dlg = GTK_WIDGET(donnees);
  auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  std::string chemin = static_cast<const char*>(g_object_get_data(G_OBJECT(boite), "qb-chemin"));
  e->confirmation = nullptr;
  if (g_obs) g_obs->dialogue_ferme(boite);
  gtk_widget_destroy(GTK_WIDGET(boite));
  if (reponse == GTK_RESPONSE_ACCEPT) terminer_fichier(dlg, e, {chemin});
  // Otherwise the chooser stays open for another name.
}

void sur_reponse_fichier(GtkDialog* dlg, gint reponse, gpointer) {
  auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  if (!e || e->confirmation) return;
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
  if (reponse == GTK_RESPONSE_ACCEPT && e->demande.genre == GenreDialogueFichier::enregistrer && !choix.empty()) {
    std::string chemin = avec_extension(fc, e, choix.front());
    if (g_file_test(chemin.c_str(), G_FILE_TEST_IS_DIR)) return;
    if (g_file_test(chemin.c_str(), G_FILE_TEST_EXISTS)) {
      gchar* base = g_filename_display_basename(chemin.c_str());
      std::string question = qb::traduire_natif("Le fichier « {} » existe déjà.");
      if (auto p = question.find("{}"); p != std::string::npos) question.replace(p, 2, base);
      g_free(base);
      GtkWidget* boite = gtk_message_dialog_new(GTK_WINDOW(dlg), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                                GTK_BUTTONS_NONE, "%s", question.c_str());
      gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(boite), "%s",
                                               qb::traduire_natif("Voulez-vous le remplacer ?").c_str());
      gtk_window_set_title(GTK_WINDOW(boite), "Quillamberton");
      const std::string annuler = qb::traduire_natif("Annuler"), remplacer = qb::traduire_natif("Remplacer");
      for (auto [libelle, reponse] : {std::pair{annuler.c_str(), GTK_RESPONSE_CANCEL},
                                      std::pair{remplacer.c_str(), GTK_RESPONSE_ACCEPT}}) {
        GtkWidget* b = gtk_button_new_with_label(libelle);
        gtk_widget_set_can_default(b, TRUE);
        gtk_dialog_add_action_widget(GTK_DIALOG(boite), b, reponse);
      }
      gtk_dialog_set_default_response(GTK_DIALOG(boite), GTK_RESPONSE_CANCEL);
      g_object_set_data_full(G_OBJECT(boite), "qb-chemin", g_strdup(chemin.c_str()), g_free);
      g_signal_connect(boite, "response", G_CALLBACK(sur_reponse_confirmation), dlg);
      e->confirmation = boite;
      gtk_widget_show_all(boite);
      if (g_obs)
        g_obs->dialogue_ouvert(boite, json{{"genre", "confirmation"}, {"chemin", chemin},
                                           {"boutons", {annuler, remplacer}}}.dump());
      return;
    }
    choix = {chemin};
  }
  terminer_fichier(GTK_WIDGET(dlg), e, std::move(choix));
}

void dialogue_fichier_ici(DemandeFichier d, std::function<void(std::vector<std::string>)> rappel) {
  GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
  const char* accepter = "Ouvrir";
  switch (d.genre) {
    case GenreDialogueFichier::ouvrir:
    case GenreDialogueFichier::plusieurs: break;
    case GenreDialogueFichier::enregistrer:
      action = GTK_FILE_CHOOSER_ACTION_SAVE;
      accepter = "Enregistrer";
      break;
    case GenreDialogueFichier::dossier:
      action = GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
      accepter = "Choisir";
      break;
  }
  // Button labels in the interface language, with their access key.
  std::string lib_accepter = d.libelle_accepter.empty() ? "_" + qb::traduire_natif(accepter) : d.libelle_accepter;
  std::string lib_annuler = d.libelle_annuler.empty() ? "_" + qb::traduire_natif("Annuler") : d.libelle_annuler;
  GtkWidget* dlg = gtk_file_chooser_dialog_new(d.titre.c_str(), fenetre_active(), action, lib_annuler.c_str(),
                                               GTK_RESPONSE_CANCEL, lib_accepter.c_str(), GTK_RESPONSE_ACCEPT,
                                               nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), GTK_RESPONSE_ACCEPT);
  GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
  gtk_file_chooser_set_local_only(fc, TRUE);
  gtk_file_chooser_set_select_multiple(fc, d.genre == GenreDialogueFichier::plusieurs);
  // Overwriting is confirmed here, after the extension has been added.
  gtk_file_chooser_set_do_overwrite_confirmation(fc, FALSE);

  auto* e = new EtatDialogueFichier{d, std::move(rappel), {}, nullptr};
  for (const auto& f : d.filtres) {
    GtkFileFilter* filtre = gtk_file_filter_new();
    gtk_file_filter_set_name(filtre, f.nom.c_str());
    for (const auto& ext : f.extensions) gtk_file_filter_add_pattern(filtre, motif_insensible(ext).c_str());
    if (f.extensions.empty()) gtk_file_filter_add_pattern(filtre, "*");
    gtk_file_chooser_add_filter(fc, filtre);
    e->filtres.push_back(filtre);
  }
  if (!e->filtres.empty()) gtk_file_chooser_set_filter(fc, e->filtres.front());

  std::string dossier = d.dossier_defaut;
  std::string nom = d.nom_defaut;
  if (!nom.empty() && g_path_is_absolute(nom.c_str())) {
    gchar* dir = g_path_get_dirname(nom.c_str());
    gchar* base = g_path_get_basename(nom.c_str());
    if (dossier.empty()) dossier = dir;
    nom = base;
    g_free(dir);
    g_free(base);
  }
  if (!dossier.empty() && g_file_test(dossier.c_str(), G_FILE_TEST_IS_DIR))
    gtk_file_chooser_set_current_folder(fc, dossier.c_str());
  if (!nom.empty()) {
    if (d.genre == GenreDialogueFichier::enregistrer) {
      gtk_file_chooser_set_current_name(fc, nom.c_str());
    } else if (!dossier.empty()) {
      gchar* plein = g_build_filename(dossier.c_str(), nom.c_str(), nullptr);
      if (g_file_test(plein, G_FILE_TEST_EXISTS)) gtk_file_chooser_set_filename(fc, plein);
      g_free(plein);
    }
  }
  g_object_set_data_full(G_OBJECT(dlg), "qb-etat", e, [](gpointer p) { delete static_cast<EtatDialogueFichier*>(p); });
  g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_fichier), nullptr);
  gtk_widget_show_all(dlg);
  if (g_obs) {
    static const char* genres[] = {"ouvrir", "enregistrer", "plusieurs", "dossier"};
    json filtres = json::array();
    for (const auto& f : d.filtres) filtres.push_back({{"nom", f.nom}, {"extensions", f.extensions}});
    g_obs->dialogue_ouvert(dlg, json{{"genre", genres[static_cast<int>(d.genre)]},
                                     {"titre", d.titre},
                                     {"filtres", filtres},
                                     {"nom", d.nom_defaut},
                                     {"dossier", d.dossier_defaut}}
                                    .dump());
  }
}

struct EtatBoite {
  std::function<void(ReponseBoite)> rappel;
  std::size_t nb_boutons;
};

void sur_reponse_boite(GtkDialog* dlg, gint reponse, gpointer) {
  auto* e = static_cast<EtatBoite*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  ReponseBoite r;
  if (e->nb_boutons == 0) {
    if (reponse == GTK_RESPONSE_OK) r = 0;
  } else if (reponse >= 0 && static_cast<std::size_t>(reponse) < e->nb_boutons) {
    r = static_cast<std::size_t>(reponse);
  }
  auto rappel = std::move(e->rappel);
  if (g_obs) g_obs->dialogue_ferme(dlg);
  gtk_widget_destroy(GTK_WIDGET(dlg));
  if (rappel) rappel(r);
}

void boite_message_ici(DemandeBoite d, std::function<void(ReponseBoite)> rappel) {
  GtkMessageType type = d.genre == GenreBoite::erreur          ? GTK_MESSAGE_ERROR
                        : d.genre == GenreBoite::avertissement ? GTK_MESSAGE_WARNING
                                                               : GTK_MESSAGE_INFO;
  GtkWindow* parent = nullptr;
  if (d.parent)
    if (Fenetre* f = trouver(*d.parent)) parent = GTK_WINDOW(f->fenetre);
  GtkWidget* dlg = gtk_message_dialog_new(parent, GtkDialogFlags(0), type,
                                          d.boutons.empty() ? GTK_BUTTONS_OK : GTK_BUTTONS_NONE, "%s", d.texte.c_str());
  gtk_window_set_title(GTK_WINDOW(dlg), d.titre.c_str());
  gtk_window_set_position(GTK_WINDOW(dlg), parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  if (!g_options.nom_icone.empty()) gtk_window_set_icon_name(GTK_WINDOW(dlg), g_options.nom_icone.c_str());
  // Labels as given (no mnemonic), left to right; the first is the default.
  GtkWidget* premier = nullptr;
  for (std::size_t i = 0; i < d.boutons.size(); ++i) {
    GtkWidget* b = gtk_button_new_with_label(d.boutons[i].c_str());
    gtk_widget_set_can_default(b, TRUE);
    gtk_dialog_add_action_widget(GTK_DIALOG(dlg), b, static_cast<gint>(i));
    if (i == 0) premier = b;
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), d.boutons.empty() ? GTK_RESPONSE_OK : 0);
  g_object_set_data_full(G_OBJECT(dlg), "qb-etat", new EtatBoite{std::move(rappel), d.boutons.size()},
                         [](gpointer p) { delete static_cast<EtatBoite*>(p); });
  g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_boite), nullptr);
  gtk_widget_show_all(dlg);
  if (premier) gtk_widget_grab_focus(premier);
  if (g_obs) {
    static const char* genres[] = {"information", "avertissement", "erreur"};
    g_obs->dialogue_ouvert(dlg, json{{"genre", "boite"},
                                     {"type", genres[static_cast<int>(d.genre)]},
                                     {"titre", d.titre},
                                     {"texte", d.texte},
                                     {"boutons", d.boutons}}
                                    .dump());
  }
}

gboolean executer_fonction(gpointer p) {
  (*static_cast<std::function<void()>*>(p))();
  return G_SOURCE_REMOVE;
}

}  // namespace

// ---- public entry points -------------------------------------------------------

bool initialiser(int* argc, char*** argv, Options options, Rappels rappels) {
  g_fil_principal = std::this_thread::get_id();
  g_options = std::move(options);
  g_rappels = std::move(rappels);
  g_set_prgname(g_options.nom_icone.empty() ? "quillamberton" : g_options.nom_icone.c_str());
  if (!gtk_init_check(argc, argv)) return false;
  if (!g_options.nom_icone.empty()) {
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
    gtk_window_set_default_icon_name(g_options.nom_icone.c_str());
  }

  std::string donnees = dossier_donnees_web();
  std::string cache = g_options.dossier_cache_web.empty()
                          ? std::string(g_get_user_cache_dir()) + "/" + g_options.identifiant
                          : g_options.dossier_cache_web;
  WebKitWebsiteDataManager* gestionnaire = webkit_website_data_manager_new(
      "base-data-directory", donnees.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  g_contexte = webkit_web_context_new_with_website_data_manager(gestionnaire);
  g_object_unref(gestionnaire);
  webkit_web_context_set_cache_model(g_contexte, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(g_contexte, SCHEMA, sur_requete_qb, nullptr, nullptr);
  // Files reach the disk only through the program's own commands.
  g_signal_connect(g_contexte, "download-started",
                   G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* t, gpointer) { webkit_download_cancel(t); }),
                   nullptr);
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(g_contexte);
  webkit_security_manager_register_uri_scheme_as_secure(securite, SCHEMA);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, SCHEMA);
  suivre_preference_sombre();
  return true;
}

void observer(Observateur* obs) { g_obs = obs; }

void executer() {
  if (g_fenetres.empty()) return;
  g_boucle_lancee = true;
  gtk_main();
  g_boucle_lancee = false;
}

bool sur_boucle_principale() { return std::this_thread::get_id() == g_fil_principal; }

void plus_tard(std::function<void()> f) {
  g_idle_add_full(G_PRIORITY_DEFAULT, executer_fonction, new std::function<void()>(std::move(f)),
                  [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

void sur_boucle(std::function<void()> f) {
  if (sur_boucle_principale()) {
    f();
    return;
  }
  std::promise<void> fait;
  auto futur = fait.get_future();
  plus_tard([&] {
    try {
      f();
    } catch (...) {
    }
    fait.set_value();
  });
  futur.wait();
}

std::optional<std::string> creer_fenetre(const DemandeFenetre& d) {
  std::optional<std::string> r;
  sur_boucle([&] { r = creer_fenetre_ici(d); });
  return r;
}

bool fenetre_existe(const std::string& label) {
  bool r = false;
  sur_boucle([&] { r = trouver(label) != nullptr; });
  return r;
}

std::optional<std::string> changer_titre(const std::string& label, const std::string& titre) {
  std::optional<std::string> r;
  sur_boucle([&] {
    if (Fenetre* f = trouver(label))
      gtk_window_set_title(GTK_WINDOW(f->fenetre), titre.c_str());
    else
      r = "fenêtre introuvable : " + label;
  });
  return r;
}

std::optional<std::string> titre_fenetre(const std::string& label) {
  std::optional<std::string> r;
  sur_boucle([&] {
    if (Fenetre* f = trouver(label)) {
      const char* t = gtk_window_get_title(GTK_WINDOW(f->fenetre));
      r = t ? t : "";
    }
  });
  return r;
}

void demander_fermeture(const std::string& label) {
  plus_tard([label] {
    if (Fenetre* f = trouver(label)) gtk_window_close(GTK_WINDOW(f->fenetre));
  });
}

std::optional<std::string> montrer(const std::string& label) {
  std::optional<std::string> r;
  sur_boucle([&] {
    if (Fenetre* f = trouver(label)) {
      gtk_window_deiconify(GTK_WINDOW(f->fenetre));
      gtk_window_present(GTK_WINDOW(f->fenetre));
    } else {
      r = "fenêtre introuvable : " + label;
    }
  });
  return r;
}

bool evaluer(const std::string& label, const std::string& script) {
  bool r = false;
  sur_boucle([&] {
    Fenetre* f = trouver(label);
    if (!f) return;
    webkit_web_view_evaluate_javascript(f->vue, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
    r = true;
  });
  return r;
}

void evaluer_resultat(const std::string& label, const std::string& corps,
                      std::function<void(bool, std::string)> rappel) {
  plus_tard([label, corps, rappel = std::move(rappel)]() mutable {
    Fenetre* f = trouver(label);
    if (!f) {
      rappel(false, "fenêtre introuvable : " + label);
      return;
    }
    auto* r = new std::function<void(bool, std::string)>(std::move(rappel));
    webkit_web_view_call_async_javascript_function(
        f->vue, corps.c_str(), static_cast<gssize>(corps.size()), nullptr, nullptr, nullptr, nullptr,
        [](GObject* objet, GAsyncResult* res, gpointer d) {
          auto* rp = static_cast<std::function<void(bool, std::string)>*>(d);
          GError* erreur = nullptr;
          JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(objet), res, &erreur);
          if (!v) {
            (*rp)(false, erreur ? erreur->message : "erreur");
            if (erreur) g_error_free(erreur);
          } else {
            gchar* j = jsc_value_is_undefined(v) ? nullptr : jsc_value_to_json(v, 0);
            (*rp)(true, j ? j : "null");
            g_free(j);
            g_object_unref(v);
          }
          delete rp;
        },
        r);
  });
}

std::optional<Geometrie> geometrie(const std::string& label) {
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
        gw && gdk_property_get(gw, gdk_atom_intern("_MOTIF_WM_HINTS", FALSE), GDK_NONE, 0, 5, FALSE, &type, &format,
                               &longueur, &donnees) &&
        format == 32 && longueur >= static_cast<gint>(2 * sizeof(long))) {
      const long* v = reinterpret_cast<const long*>(donnees);
      constexpr long FONCTIONS = 1, TOUTES = 1, AGRANDIR = 16;
      if (v[0] & FONCTIONS) g.agrandissable = (v[1] & TOUTES) ? !(v[1] & AGRANDIR) : (v[1] & AGRANDIR) != 0;
    }
    g_free(donnees);
    const char* t = gtk_window_get_title(GTK_WINDOW(f->fenetre));
    g.titre = t ? t : "";
    r = g;
  });
  return r;
}

std::vector<std::string> labels() {
  std::vector<std::string> r;
  sur_boucle([&] {
    for (const auto& [l, f] : g_fenetres) r.push_back(l);
  });
  return r;
}

void dialogue_fichier(DemandeFichier d, std::function<void(std::vector<std::string>)> rappel) {
  plus_tard([d = std::move(d), rappel = std::move(rappel)]() mutable {
    dialogue_fichier_ici(std::move(d), std::move(rappel));
  });
}

void boite_message(DemandeBoite d, std::function<void(ReponseBoite)> rappel) {
  plus_tard([d = std::move(d), rappel = std::move(rappel)]() mutable {
    boite_message_ici(std::move(d), std::move(rappel));
  });
}

std::pair<bool, std::string> lire_presse_papiers() {
  std::pair<bool, std::string> r{false, "le presse-papiers ne contient pas de texte"};
  sur_boucle([&] {
    gchar* texte = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (texte) r = {true, texte};
    g_free(texte);
  });
  return r;
}

std::optional<std::string> ouvrir_adresse(const std::string& adresse) {
  std::optional<std::string> r;
  sur_boucle([&] {
    GError* erreur = nullptr;
    GdkAppLaunchContext* ctx = gdk_display_get_app_launch_context(gdk_display_get_default());
    if (!g_app_info_launch_default_for_uri(adresse.c_str(), G_APP_LAUNCH_CONTEXT(ctx), &erreur)) {
      r = erreur ? erreur->message : "ouverture impossible";
      if (erreur) g_error_free(erreur);
    }
    g_object_unref(ctx);
  });
  return r;
}

std::string dossier_donnees_web() {
  if (!g_options.dossier_donnees_web.empty()) return g_options.dossier_donnees_web;
  return std::string(g_get_user_data_dir()) + "/" + g_options.identifiant;
}

}  // namespace qb::hote
