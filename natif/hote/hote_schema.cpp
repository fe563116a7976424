// The "qb" scheme of the GTK host: each request of a page to the program's
// origin answered beside the main loop by the host's `Servir`, then handed
// back to WebKit on the main loop.
#include "hote_gtk_interne.hpp"

#include <string>
#include <thread>

namespace qb::hote {

namespace {

void finir_requete(WebKitURISchemeRequest* requete, const ReponseRessource& rep) {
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

ReponseRessource reponse_texte(int statut, std::string texte) {
  ReponseRessource r;
  r.statut = statut;
  r.entetes = {{"Content-Type", "text/plain"}};
  r.corps.assign(texte.begin(), texte.end());
  return r;
}

}  // namespace

void Gtk::sur_requete_qb(WebKitURISchemeRequest* requete, gpointer donnees) {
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

}  // namespace qb::hote
