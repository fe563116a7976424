// Test-only control channel (see canal_essai.hpp).
#include "canal_essai.hpp"

#include "plateforme_gtk.hpp"

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace qb::hote {
namespace {

using json = nlohmann::json;

// Taken by ecrire around a whole line and its newline, so that two events written from different
// threads cannot mix on standard output.
std::mutex g_sortie;

// Every event and answer goes out here as a single line: an indent of -1 keeps the JSON compact,
// and newlines inside strings are escaped. Invalid UTF-8 is replaced instead of making dump throw.
void ecrire(const json& j) {
  std::lock_guard<std::mutex> verrou(g_sortie);
  std::string ligne = j.dump(-1, ' ', false, json::error_handler_t::replace);
  std::fwrite(ligne.data(), 1, ligne.size(), stdout);
  std::fputc('\n', stdout);
  // Standard output is normally block-buffered when it goes to a pipe, so without this flush a
  // reader waiting for the event could stay blocked.
  std::fflush(stdout);
}

// Reports the first paint of every page (two animation frames after the
// document was parsed) and forwards what a test page posts.
const char* SCRIPT_PEINTURE =
    "(() => {\n"
    "  const dire = (m) => window.webkit.messageHandlers.qbEssai.postMessage(m);\n"
    "  const peinte = () => requestAnimationFrame(() => requestAnimationFrame(() => dire({ peinte: "
    "location.href })));\n"
    "  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', "
    "peinte); else peinte();\n"
    "})();\n";

// Turns the host's callbacks into output lines and keeps the list of open dialogs, which the
// orders in executer_ordre act on. The single instance is g_canal.
class Canal : public Observateur {
 public:
  std::vector<GtkWidget*> dialogues;  // open, oldest first

  void fenetre_creee(const DemandeFenetre& d) override {
    ecrire({{"fenetre_creee",
             {{"label", d.label},
              {"page", d.page},
              {"titre", d.titre},
              {"largeur", d.largeur},
              {"hauteur", d.hauteur},
              {"scripts", d.scripts_init}}}});
  }
  void page_chargee(const std::string& label, const std::string& adresse) override {
    ecrire({{"chargee", {{"fenetre", label}, {"adresse", adresse}}}});
  }
  void fenetre_fermee(const std::string& label) override { ecrire({{"fenetre_fermee", label}}); }
  void dialogue_ouvert(void* w, const std::string& description) override {
    // Appending keeps the newest dialog at the back, where dernier_dialogue looks. The description
    // must be valid JSON, since the parse below throws on bad text, unlike those for page messages
    // and input lines.
    dialogues.push_back(static_cast<GtkWidget*>(w));
    ecrire({{"dialogue_ouvert", json::parse(description)}});
  }
  void dialogue_ferme(void* w) override {
    // Removes the dialog wherever it stands, so closing an older one leaves the order of the
    // others intact. The pointer is only compared, not followed.
    std::erase(dialogues, static_cast<GtkWidget*>(w));
    ecrire({{"dialogue_ferme", true}});
  }
  void navigation_refusee(const std::string& label, const std::string& adresse) override {
    ecrire({{"navigation_refusee", {{"fenetre", label}, {"adresse", adresse}}}});
  }
  // Besides returning the script, this call starts the reading of orders; without it, nothing
  // watches standard input.
  std::vector<std::string> scripts_essai() override {
    demarrer_lecture();
    return {SCRIPT_PEINTURE};
  }
  void message_essai(const std::string& label, const std::string& brut) override {
    // Parsed without exceptions, because a page may post anything. Only an object with the key
    // "peinte" becomes a paint event; everything else is forwarded as "message".
    json m = json::parse(brut, nullptr, false);
    if (m.is_object() && m.contains("peinte"))
      ecrire({{"peinte", {{"fenetre", label}, {"adresse", m["peinte"]}}}});
    else
      ecrire({{"message", {{"fenetre", label}, {"valeur", m}}}});
  }

 private:
  // Lets scripts_essai be called repeatedly while standard input gets only one watch.
  bool lecture_lancee_ = false;
  void demarrer_lecture();
};

Canal g_canal;
qb::Plateforme* g_plateforme = nullptr;

// Target of the orders that act on a dialog: the most recently opened one still open, or null when
// there is none.
GtkWidget* dernier_dialogue() {
  return g_canal.dialogues.empty() ? nullptr : g_canal.dialogues.back();
}

// The widgets under `w` (itself included) that `garder` keeps, in tree order.
void collecter(GtkWidget* w, bool (*garder)(GtkWidget*), std::vector<GtkWidget*>& r) {
  // The parent is tested before its children, which gives the tree order that the button search
  // relies on to pick the first match.
  if (garder(w)) r.push_back(w);
  if (GTK_IS_CONTAINER(w)) {
    GList* enfants = gtk_container_get_children(GTK_CONTAINER(w));
    for (GList* l = enfants; l; l = l->next) collecter(GTK_WIDGET(l->data), garder, r);
    // Frees the list cells only; the widgets stay the property of their containers.
    g_list_free(enfants);
  }
}

// Subclasses of GtkButton pass the test too, check and toggle buttons for example.
void collecter_boutons(GtkWidget* w, std::vector<GtkWidget*>& r) {
  collecter(
      w, [](GtkWidget* x) -> bool { return GTK_IS_BUTTON(x); }, r);
}

// As the user does: the dialog's accept button, a moment later (once what was
// typed or selected has settled).
void accepter_plus_tard(gpointer dialogue) {
  // One-shot timer: the order returns at once and the click happens from the main loop 300 ms
  // later.
  g_timeout_add(
      300,
      [](gpointer p) -> gboolean {
        // Clicking the real button takes the same path as a user. A dialog with no button for the
        // accept response is left as it is.
        if (GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(p), GTK_RESPONSE_ACCEPT))
          gtk_button_clicked(GTK_BUTTON(b));
        return G_SOURCE_REMOVE;
      },
      dialogue);
}

// Runs one order, chosen by the first key that matches in the sequence of tests below: {"eval":
// "1", "fermeture": "main"} only evaluates. An object with no known key is ignored without an
// answer.
void executer_ordre(const json& o) {
  if (o.contains("eval")) {
    json id = o.value("id", json());
    // The result comes through a callback, so the id is captured by value: the order object
    // belongs to the caller and may be gone by then. A missing id is echoed as null.
    evaluer_resultat(o.value("fenetre", "main"), o["eval"].get<std::string>(),
                     [id](bool ok, std::string valeur) {
                       // On success the value is JSON text and is nested as such, so "3" comes out
                       // as the number 3. On failure it is kept as a plain string.
                       json v = ok ? json::parse(valeur, nullptr, false) : json(valeur);
                       ecrire({{"resultat", {{"id", id}, {"ok", ok}, {"valeur", v}}}});
                     });
  } else if (o.contains("fermeture")) {
    demander_fermeture(o["fermeture"].get<std::string>());
  } else if (o.contains("geometrie")) {
    auto g = geometrie(o["geometrie"].get<std::string>());
    // Stays null when there is no geometry for that label, so the order is answered either way.
    // The id is written beside "geometrie", not inside it as for "resultat".
    json r = nullptr;
    if (g)
      r = {{"x", g->x},
           {"y", g->y},
           {"largeur", g->largeur},
           {"hauteur", g->hauteur},
           {"maximisee", g->maximisee},
           {"agrandissable", g->agrandissable},
           {"titre", g->titre}};
    ecrire({{"geometrie", r}, {"id", o.value("id", json())}});
  } else if (o.contains("bouton")) {
    GtkWidget* d = dernier_dialogue();
    if (!d) return ecrire({{"erreur_essai", "aucun dialogue"}});
    std::vector<GtkWidget*> boutons;
    collecter_boutons(d, boutons);
    std::vector<std::string> vus;
    for (GtkWidget* b : boutons) {
      const char* l = gtk_button_get_label(GTK_BUTTON(b));
      // Recorded before the visibility test, so the error's list can include a hidden button, even
      // the one asked for.
      if (l) vus.emplace_back(l);
      // The label must match exactly as it was set, including any mnemonic underscore.
      if (l && o["bouton"] == l && gtk_widget_get_visible(b)) {
        gtk_button_clicked(GTK_BUTTON(b));
        // Stops at the first match. The click may close the dialog and destroy the remaining
        // buttons, so the loop must not go on.
        return;
      }
    }
    ecrire({{"erreur_essai", "bouton introuvable"}, {"boutons", vus}});
  } else if (o.contains("entree")) {
    // Enter: the default button.
    GtkWidget* d = dernier_dialogue();
    if (!d) return ecrire({{"erreur_essai", "aucun dialogue"}});
    // GTK gives the activation to the focused widget instead if that one is set to receive the
    // default action.
    gtk_window_activate_default(GTK_WINDOW(d));
  } else if (o.contains("echap")) {
    GtkWidget* d = dernier_dialogue();
    if (!d) return ecrire({{"erreur_essai", "aucun dialogue"}});
    g_signal_emit_by_name(d, "close");  // what the Escape key binding emits
  } else if (o.contains("fichiers")) {
    GtkWidget* d = dernier_dialogue();
    if (!d || !GTK_IS_FILE_CHOOSER(d))
      return ecrire({{"erreur_essai", "aucun sélecteur de fichier"}});
    // As the user does: the folder first, then the files once it has loaded,
    // then the accept button.
    auto* chemins = new std::vector<std::string>(o["fichiers"].get<std::vector<std::string>>());
    if (chemins->empty()) return;
    // The folder comes from the first path alone: "/tmp/a.txt" gives "/tmp". The other files are
    // expected there too. The string is newly allocated and freed below.
    gchar* dossier = g_path_get_dirname(chemins->front().c_str());
    // When choosing a folder, the path itself is the answer, so it is selected right away and the
    // timer below skips the file selection.
    if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(d)) == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER) {
      gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(d), chemins->front().c_str());
    } else {
      gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(d), dossier);
    }
    g_free(dossier);
    // Hands the list to the dialog, which deletes it when it is destroyed or when a later order
    // stores another under the same key. The timer only borrows it.
    g_object_set_data_full(G_OBJECT(d), "qb-essai-chemins", chemins,
                           [](gpointer p) { delete static_cast<std::vector<std::string>*>(p); });
    // Folders load asynchronously, hence the wait. With the delay of accepter_plus_tard, the click
    // comes about 1800 ms after the order.
    g_timeout_add(
        1500,
        [](gpointer p) -> gboolean {
          auto* c = static_cast<std::vector<std::string>*>(
              g_object_get_data(G_OBJECT(p), "qb-essai-chemins"));
          if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(p)) !=
              GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER) {
            // Clears the selection first, because each select call below adds to it when several
            // files are allowed.
            gtk_file_chooser_unselect_all(GTK_FILE_CHOOSER(p));
            for (const auto& chemin : *c)
              gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(p), chemin.c_str());
          }
          accepter_plus_tard(p);
          return G_SOURCE_REMOVE;
        },
        d);
  } else if (o.contains("tout_choisir")) {
    // Ctrl+A in the file list of the newest chooser, then the accept button.
    GtkWidget* d = dernier_dialogue();
    if (!d || !GTK_IS_FILE_CHOOSER(d))
      return ecrire({{"erreur_essai", "aucun sélecteur de fichier"}});
    g_timeout_add(
        800,
        [](gpointer p) -> gboolean {
          std::vector<GtkWidget*> vues;
          collecter(
              GTK_WIDGET(p),
              [](GtkWidget* w) -> bool { return GTK_IS_TREE_VIEW(w) && gtk_widget_get_mapped(w); },
              vues);
          for (GtkWidget* v : vues) {
            // Multiple selection marks the file list. In a chooser limited to one file no view
            // qualifies, and the accept button is still clicked.
            if (gtk_tree_view_get_model(GTK_TREE_VIEW(v)) &&
                gtk_tree_selection_get_mode(gtk_tree_view_get_selection(GTK_TREE_VIEW(v))) ==
                    GTK_SELECTION_MULTIPLE) {
              gtk_widget_grab_focus(v);
              // The "select-all" signal returns a boolean, so the emission needs a place to store
              // it even though it is not read.
              gboolean traite = FALSE;
              g_signal_emit_by_name(v, "select-all", &traite);
            }
          }
          accepter_plus_tard(p);
          return G_SOURCE_REMOVE;
        },
        d);
  } else if (o.contains("enregistrer")) {
    GtkWidget* d = dernier_dialogue();
    if (!d || !GTK_IS_FILE_CHOOSER(d))
      return ecrire({{"erreur_essai", "aucun sélecteur de fichier"}});
    const json& e = o["enregistrer"];
    GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
    if (e.contains("dossier"))
      gtk_file_chooser_set_current_folder(fc, e["dossier"].get<std::string>().c_str());
    if (e.contains("filtre")) {
      GSList* filtres = gtk_file_chooser_list_filters(fc);
      // The index counts from zero in the order the filters are listed. With two filters, 0 and 1
      // select one, while 2 yields null and leaves the current filter in place.
      if (auto* f = g_slist_nth_data(filtres, e["filtre"].get<unsigned>()))
        gtk_file_chooser_set_filter(fc, GTK_FILE_FILTER(f));
      g_slist_free(filtres);
    }
    if (e.contains("nom"))
      gtk_file_chooser_set_current_name(fc, e["nom"].get<std::string>().c_str());
    // As the user does: the accept button, once the typed name has settled.
    accepter_plus_tard(d);
  } else if (o.contains("annuler")) {
    GtkWidget* d = dernier_dialogue();
    if (!d) return ecrire({{"erreur_essai", "aucun dialogue"}});
    // Sends the cancel response directly, so it works even if the dialog shows no cancel button.
    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
  } else if (o.contains("etat_dialogue")) {
    // Describes the newest dialog as drawn: button labels left to right, the
    // default one, the chooser's folder and name.
    GtkWidget* d = dernier_dialogue();
    // Having no dialog is a valid state here, answered with null rather than an error.
    if (!d) return ecrire({{"etat_dialogue", nullptr}});
    json r = {
        {"titre", gtk_window_get_title(GTK_WINDOW(d)) ? gtk_window_get_title(GTK_WINDOW(d)) : ""}};
    if (GTK_IS_DIALOG(d)) {
      std::vector<GtkWidget*> boutons;
      // Searches only the action area, which leaves out the buttons inside the body of a file
      // chooser.
      collecter_boutons(gtk_dialog_get_action_area(GTK_DIALOG(d)), boutons);
      json libelles = json::array();
      std::vector<std::pair<int, std::string>> places;
      for (GtkWidget* b : boutons) {
        if (!gtk_widget_get_visible(b) || !gtk_button_get_label(GTK_BUTTON(b))) continue;
        GtkAllocation a;
        gtk_widget_get_allocation(b, &a);
        places.emplace_back(a.x, gtk_button_get_label(GTK_BUTTON(b)));
        if (gtk_widget_has_default(b)) r["defaut"] = gtk_button_get_label(GTK_BUTTON(b));
      }
      // Sorts by horizontal position, since tree order need not be drawing order: (90, "OK") and
      // (10, "Annuler") come out as "Annuler", "OK".
      std::sort(places.begin(), places.end());
      for (auto& [x, l] : places) libelles.push_back(l);
      r["boutons"] = libelles;
    }
    if (GTK_IS_FILE_CHOOSER(d)) {
      gchar* dossier = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(d));
      // GTK may return null for the folder, and a JSON string cannot be built from a null pointer.
      r["dossier"] = dossier ? dossier : "";
      g_free(dossier);
      if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(d)) == GTK_FILE_CHOOSER_ACTION_SAVE) {
        gchar* nom = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(d));
        r["nom"] = nom ? nom : "";
        g_free(nom);
      }
      // Listed in the same order that the "filtre" index of the "enregistrer" order counts in.
      // Only the list is freed, as the chooser keeps the filters.
      GSList* filtres = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(d));
      json fs = json::array();
      for (GSList* l = filtres; l; l = l->next)
        fs.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(l->data)));
      g_slist_free(filtres);
      r["filtres"] = fs;
    }
    ecrire({{"etat_dialogue", r}});
  } else if (o.contains("dialogue_fichier")) {
    // Opens a file chooser through the platform, as a command would.
    const json& d = o["dialogue_fichier"];
    qb::DialogueFichier df;
    std::string genre = d.value("genre", "ouvrir");
    // Any unrecognised kind falls back to opening a single file.
    df.genre = genre == "enregistrer" ? qb::GenreDialogueFichier::enregistrer
               : genre == "plusieurs" ? qb::GenreDialogueFichier::ouvrir_plusieurs
               : genre == "dossier"   ? qb::GenreDialogueFichier::dossier
                                      : qb::GenreDialogueFichier::ouvrir;
    if (d.contains("titre")) df.titre = d["titre"].get<std::string>();
    for (const auto& f : d.value("filtres", json::array()))
      df.filtres.push_back(
          {f["nom"].get<std::string>(), f["extensions"].get<std::vector<std::string>>()});
    if (d.contains("nom")) df.nom_propose = d["nom"].get<std::string>();
    if (d.contains("dossier")) df.dossier_depart = d["dossier"].get<std::string>();
    // The answer is written when the callback runs: the chosen paths, or null if the reply holds
    // no value.
    g_plateforme->dialogue_fichier(df, [](qb::ReponseDialogueFichier r) {
      ecrire({{"fichiers_choisis", r ? json(*r) : json(nullptr)}});
    });
  } else if (o.contains("boite")) {
    const json& d = o["boite"];
    qb::BoiteMessage b;
    b.titre = d.value("titre", "Quillamberton");
    b.texte = d.value("texte", "");
    b.libelles = d.value("libelles", std::vector<std::string>{});
    g_plateforme->boite_message(b, [](qb::ReponseBouton r) {
      // Indexed by the numeric value of the reply's kind, so the sequence must follow that
      // enumeration: value 3 prints "annuler". Adding or moving a kind there means changing this
      // table.
      static const char* genres[] = {"oui", "non", "ok", "annuler", "libelle"};
      ecrire({{"bouton_choisi",
               {{"genre", genres[static_cast<int>(r.genre)]}, {"libelle", r.libelle}}}});
    });
  } else if (o.contains("ecrire_presse_papiers")) {
    std::string t = o["ecrire_presse_papiers"].get<std::string>();
    // The length is passed explicitly, and GTK copies the text, so the local string may go away
    // afterwards.
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), t.data(),
                           static_cast<gint>(t.size()));
    ecrire({{"presse_papiers_ecrit", true}});
  } else if (o.contains("filtre_accepte")) {
    // Does the newest chooser's current filter let this file name through?
    GtkWidget* d = dernier_dialogue();
    if (!d || !GTK_IS_FILE_CHOOSER(d))
      return ecrire({{"erreur_essai", "aucun sélecteur de fichier"}});
    GtkFileFilter* f = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(d));
    std::string nom = o["filtre_accepte"].get<std::string>();
    GtkFileFilterInfo info{};
    // Declares that only the display name is filled in. A filter rule that needs something else,
    // such as a MIME type, cannot match. With no current filter the answer is false.
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = nom.c_str();
    ecrire(
        {{"filtre_accepte", {{"nom", nom}, {"accepte", f && gtk_file_filter_filter(f, &info)}}}});
  }
}

// Main loop callback that handles one line per call, so orders run one at a time in the order they
// arrive.
gboolean sur_entree(GIOChannel* canal, GIOCondition condition, gpointer) {
  gchar* ligne = nullptr;
  gsize longueur = 0;
  GIOStatus statut = G_IO_STATUS_NORMAL;
  if (condition & G_IO_IN) {
    statut = g_io_channel_read_line(canal, &ligne, &longueur, nullptr, nullptr);
    if (statut == G_IO_STATUS_NORMAL && ligne) {
      json o = json::parse(ligne, nullptr, false);
      g_free(ligne);
      // Text that does not parse, or parses to something other than an object, is dropped and
      // reading continues.
      if (o.is_object()) executer_ordre(o);
      return G_SOURCE_CONTINUE;
    }
    g_free(ligne);
    // No full line is available yet, so the watch stays in place. End of input and read errors
    // fall through and remove it.
    if (statut == G_IO_STATUS_AGAIN) return G_SOURCE_CONTINUE;
  }
  return G_SOURCE_REMOVE;  // end of input: the test goes on through window closes
}

void Canal::demarrer_lecture() {
  if (lecture_lancee_) return;
  lecture_lancee_ = true;
  GIOChannel* canal = g_io_channel_unix_new(0);
  // A null encoding makes the channel pass bytes through unchecked, leaving malformed text to the
  // JSON parser.
  g_io_channel_set_encoding(canal, nullptr, nullptr);
  g_io_add_watch(canal, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), sur_entree,
                 nullptr);
  // The watch holds its own reference to the channel, so the channel lives until sur_entree ends
  // the watch.
  g_io_channel_unref(canal);
}

}  // namespace

// Must be called before any order that opens a dialog, as those go through the stored platform
// pointer. The returned observer is a static object that the caller must not delete.
Observateur* canal_essai(qb::Plateforme* plateforme) {
  g_plateforme = plateforme;
  return &g_canal;
}

}  // namespace qb::hote
