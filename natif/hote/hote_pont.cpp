// The page bridge of the GTK host: the script that gives a page of the
// program its `invoke`, and the messages of the pages (a command's call, with
// its one reply, and what the control channel's pages post).
#include "hote_gtk_interne.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qb::hote {

using json = nlohmann::json;

namespace {

// The page global through which the page bridge invokes commands.
constexpr const char* NOM_GLOBAL_NATIF = "__QB_NATIF";

std::string chaine_js(const std::string& s) {
  return json(s).dump();
}

struct ReponsePage {
  WebKitScriptMessageReply* reponse;
  JSCContext* ctx;
};

void repondre_page(ReponsePage r, bool ok, const std::string& contenu) {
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
std::optional<std::string> propriete_texte(JSCValue* objet, const char* nom) {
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

}  // namespace

// The page global: `invoke(commande, args)` answers a promise of the
// command's value, or rejects with the command's French text. The
// arguments cross as their JSON text, read once by the router. The
// handler's token stays inside the closure: a frame cannot read it, and a
// message without it is refused. The answers given with the window's first
// page (Fenetre::reponses_avance) answer that page's first call of their
// command without arguments, once each, at once.
// Limit: a frame of the program's own origin shares the top page's realm
// and can call its functions, this one included; nothing in a page or in
// the message handler tells such a call apart. What keeps it safe is what
// such a frame can run: the policy admits frames of the program's origin
// only and scripts from the program's files only; previews of exercise
// pages live in sandboxed frames of an opaque origin, which cannot reach
// the top page (the speech-practice preview is a program page handed the
// exercise as data).
std::string Gtk::script_pont(const HoteGtk::Fenetre& f) {
  const std::string nom = chaine_js(NOM_GLOBAL_NATIF);
  // Only a page of the program gets the bridge: an empty page the window
  // was sent to (about:blank keeps the program's origin) gets nothing.
  return "(() => {\n"
         "  if (location.protocol !== 'qb:') return;\n"
         "  const jeton = " +
         chaine_js(f.jeton) +
         ";\n"
         "  const canal = window.webkit.messageHandlers.qb;\n"
         "  const avance = new Map(Object.entries(" +
         (f.reponses_avance.empty() ? std::string("{}") : f.reponses_avance) +
         "));\n"
         "  const texte = (e) => (e && typeof e === 'object' && 'message' in e) ? "
         "String(e.message) : e;\n"
         "  const invoke = (commande, args) => {\n"
         "    if (args === undefined && avance.has(commande)) {\n"
         "      const reponse = avance.get(commande);\n"
         "      avance.delete(commande);\n"
         "      return Promise.resolve(reponse);\n"
         "    }\n"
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

// Once the window's first page has loaded, its later pages (a reload) get a
// bridge without the answers given ahead: theirs come from the commands.
void Gtk::retirer_reponses_avance(HoteGtk::Fenetre& f) {
  if (f.reponses_avance.empty() || !f.script_pont) return;
  f.reponses_avance.clear();
  WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(f.vue);
  webkit_user_content_manager_remove_script(ucm, f.script_pont);
  webkit_user_script_unref(f.script_pont);
  f.script_pont = nullptr;
  WebKitUserScript* s =
      webkit_user_script_new(script_pont(f).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, s);
  webkit_user_script_unref(s);
}

gboolean Gtk::sur_message_pont(WebKitUserContentManager*, JSCValue* valeur,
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

void Gtk::sur_message_controle(WebKitUserContentManager*, WebKitJavascriptResult* resultat,
                               gpointer donnees) {
  auto* lien = static_cast<Lien*>(donnees);
  if (!lien->hote->observateur_) return;
  gchar* brut = jsc_value_to_json(webkit_javascript_result_get_js_value(resultat), 0);
  lien->hote->observateur_->message_controle(lien->label, brut ? brut : "null");
  g_free(brut);
}

}  // namespace qb::hote
