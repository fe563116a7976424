// Test-only control channel (see canal_controle.hpp).
#include "canal_controle.hpp"

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qb::hote {
namespace {

using json = nlohmann::json;

std::mutex g_sortie;

void ecrire(const json& j) {
  std::lock_guard<std::mutex> verrou(g_sortie);
  std::string ligne = j.dump(-1, ' ', false, json::error_handler_t::replace);
  std::fwrite(ligne.data(), 1, ligne.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Reports the first paint of every page (two animation frames after the
// document was parsed), with the page's clock at that moment and at its
// commit (milliseconds since its navigation began: "t", "validee"), and
// forwards what a test page posts.
const char* SCRIPT_PEINTURE =
    "(() => {\n"
    "  const validee = performance.now();\n"
    "  const dire = (m) => window.webkit.messageHandlers.qbControle.postMessage(m);\n"
    "  const peinte = () => requestAnimationFrame(() => requestAnimationFrame(() => dire({ peinte: "
    "location.href, t: performance.now(), validee })));\n"
    "  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', "
    "peinte); else peinte();\n"
    "})();\n";

json nombre(const json& m, const char* cle) {
  return m.contains(cle) && m[cle].is_number() ? m[cle] : json(0);
}

class Canal : public Observateur {
 public:
  std::vector<GtkWidget*> dialogues;  // open, oldest first

  void fenetre_creee(const ReglagesFenetre& d) override {
    json f = {{"label", d.label},     {"page", d.page},       {"titre", d.titre},
              {"largeur", d.largeur}, {"hauteur", d.hauteur}, {"scripts", d.scripts_init}};
    if (!d.pont) f["pont"] = false;
    for (const auto& [commande, reponse] : d.reponses_avance)
      f["reponses_avance"][commande] = json::parse(reponse, nullptr, false);
    ecrire({{"fenetre_creee", f}});
  }
  void page_chargee(const std::string& label, const std::string& adresse) override {
    ecrire({{"chargee", {{"fenetre", label}, {"adresse", adresse}}}});
  }
  void fenetre_fermee(const std::string& label) override { ecrire({{"fenetre_fermee", label}}); }
  void dialogue_ouvert(void* w, const std::string& description) override {
    dialogues.push_back(static_cast<GtkWidget*>(w));
    ecrire({{"dialogue_ouvert", json::parse(description)}});
  }
  void dialogue_ferme(void* w) override {
    std::erase(dialogues, static_cast<GtkWidget*>(w));
    ecrire({{"dialogue_ferme", true}});
  }
  void navigation_refusee(const std::string& label, const std::string& adresse) override {
    ecrire({{"navigation_refusee", {{"fenetre", label}, {"adresse", adresse}}}});
  }
  void ressource_demandee(const std::string& label, const std::string& adresse) override {
    ecrire({{"ressource", {{"fenetre", label}, {"adresse", adresse}}}});
  }
  std::vector<std::string> scripts_controle() override {
    demarrer_lecture();
    return {SCRIPT_PEINTURE};
  }
  void message_controle(const std::string& label, const std::string& brut) override {
    json m = json::parse(brut, nullptr, false);
    if (m.is_object() && m.contains("peinte"))
      ecrire({{"peinte",
               {{"fenetre", label},
                {"adresse", m["peinte"]},
                {"t", nombre(m, "t")},
                {"validee", nombre(m, "validee")}}}});
    else
      ecrire({{"message", {{"fenetre", label}, {"valeur", m}}}});
  }

 private:
  bool lecture_lancee_ = false;
  void demarrer_lecture();
};

Canal g_canal;
HoteGtk* g_hote = nullptr;

GtkWidget* dernier_dialogue() {
  return g_canal.dialogues.empty() ? nullptr : g_canal.dialogues.back();
}

// The widgets under `w` (itself included) that `garder` keeps, in tree order.
void collecter(GtkWidget* w, bool (*garder)(GtkWidget*), std::vector<GtkWidget*>& r) {
  if (garder(w)) r.push_back(w);
  if (GTK_IS_CONTAINER(w)) {
    GList* enfants = gtk_container_get_children(GTK_CONTAINER(w));
    for (GList* l = enfants; l; l = l->next) collecter(GTK_WIDGET(l->data), garder, r);
    g_list_free(enfants);
  }
}

void collecter_boutons(GtkWidget* w, std::vector<GtkWidget*>& r) {
  collecter(
      w, [](GtkWidget* x) -> bool { return GTK_IS_BUTTON(x); }, r);
}

// Waits on the chooser's real state: `pret` is asked on the main loop every
// few milliseconds until it holds, then `ensuite` runs; a dialog that closes
// meanwhile ends the wait, and a state never reached is reported.
struct Attente {
  GtkWidget* dialogue;
  std::function<bool(GtkWidget*)> pret;
  std::function<void(GtkWidget*)> ensuite;
  std::string quoi;
  gint64 limite;
};

void attendre_etat(GtkWidget* d, std::string quoi, std::function<bool(GtkWidget*)> pret,
                   std::function<void(GtkWidget*)> ensuite) {
  auto* a = new Attente{d, std::move(pret), std::move(ensuite), std::move(quoi),
                        g_get_monotonic_time() + 20 * G_TIME_SPAN_SECOND};
  g_object_add_weak_pointer(G_OBJECT(d), reinterpret_cast<gpointer*>(&a->dialogue));
  g_timeout_add(
      20,
      [](gpointer p) -> gboolean {
        auto* a = static_cast<Attente*>(p);
        bool fini = true;
        if (!a->dialogue) {
          // Closed meanwhile: nothing left to do.
        } else if (a->pret(a->dialogue)) {
          a->ensuite(a->dialogue);
        } else if (g_get_monotonic_time() > a->limite) {
          ecrire({{"erreur_controle", "état du sélecteur jamais atteint : " + a->quoi}});
        } else {
          fini = false;
        }
        if (!fini) return G_SOURCE_CONTINUE;
        if (a->dialogue)
          g_object_remove_weak_pointer(G_OBJECT(a->dialogue),
                                       reinterpret_cast<gpointer*>(&a->dialogue));
        delete a;
        return G_SOURCE_REMOVE;
      },
      a);
}

std::string texte_glib(gchar* t) {
  std::string r = t ? t : "";
  g_free(t);
  return r;
}

// As the user does: the dialog's accept button.
void accepter(GtkWidget* dialogue) {
  if (GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialogue), GTK_RESPONSE_ACCEPT))
    gtk_button_clicked(GTK_BUTTON(b));
}

std::vector<std::string> noms_choisis(GtkWidget* d) {
  std::vector<std::string> r;
  GSList* liste = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
  for (GSList* l = liste; l; l = l->next) {
    r.emplace_back(static_cast<char*>(l->data));
    g_free(l->data);
  }
  g_slist_free(liste);
  std::sort(r.begin(), r.end());
  return r;
}

// The newest dialog, or none with the error told.
GtkWidget* dialogue_ouvert() {
  GtkWidget* d = dernier_dialogue();
  if (!d) ecrire({{"erreur_controle", "aucun dialogue"}});
  return d;
}

// The newest dialog when it is a file chooser, or none with the error told.
GtkWidget* selecteur_ouvert() {
  GtkWidget* d = dernier_dialogue();
  if (d && GTK_IS_FILE_CHOOSER(d)) return d;
  ecrire({{"erreur_controle", "aucun sélecteur de fichier"}});
  return nullptr;
}

// The mapped file lists of a chooser.
std::vector<GtkWidget*> listes_de_fichiers(GtkWidget* d) {
  std::vector<GtkWidget*> vues;
  collecter(
      d, [](GtkWidget* x) -> bool { return GTK_IS_TREE_VIEW(x) && gtk_widget_get_mapped(x); },
      vues);
  return vues;
}

// The rows of the chooser's file list (a mapped multi-selection list), or -1.
int lignes_de_la_liste(GtkWidget* d) {
  for (GtkWidget* v : listes_de_fichiers(d)) {
    GtkTreeModel* modele = gtk_tree_view_get_model(GTK_TREE_VIEW(v));
    if (modele && gtk_tree_selection_get_mode(gtk_tree_view_get_selection(GTK_TREE_VIEW(v))) ==
                      GTK_SELECTION_MULTIPLE)
      return gtk_tree_model_iter_n_children(modele, nullptr);
  }
  return -1;
}

// In a folder chooser, as the user does: not before the chooser has settled
// on the folder it opened on (the same over a few looks), as a user sees it
// first (GTK's path bar aborts the program when its folder changes while the
// icons of its previous buttons are still being looked up), the folder
// selected, then the accept button once the chooser shows it selected.
void choisir_dossier(GtkWidget* d, const std::string& dossier) {
  auto vu = std::make_shared<std::pair<std::string, int>>("", 0);  // folder, looks alike
  attendre_etat(
      d, "dossier affiché",
      [vu](GtkWidget* w) {
        const std::string courant =
            texte_glib(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(w)));
        if (courant.empty() || courant != vu->first) {
          *vu = {courant, 0};
          return false;
        }
        return ++vu->second >= 3;
      },
      [dossier](GtkWidget* w) {
        gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(w), dossier.c_str());
        attendre_etat(
            w, "dossier " + dossier,
            [dossier](GtkWidget* x) {
              return texte_glib(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(x))) == dossier;
            },
            accepter);
      });
}

// One look of a save chooser on its way to `dossier` and `nom`, as the user
// goes: true once the name is typed there and the accept button usable. A
// folder is asked for once the chooser has settled on the one it opened in,
// and only when it differs, as a user would: moving the chooser twice in a
// row makes GTK abort when the first move's path-bar query answers late.
// The name is typed once the chooser shows its folder (settling on a folder
// may clear a name typed earlier).
bool nom_saisi(GtkWidget* w, const std::optional<std::string>& dossier,
               const std::optional<std::string>& nom, bool& dossier_demande) {
  GtkFileChooser* c = GTK_FILE_CHOOSER(w);
  const std::string courant = texte_glib(gtk_file_chooser_get_current_folder(c));
  if (courant.empty()) return false;
  if (dossier && courant != *dossier) {
    if (!dossier_demande) gtk_file_chooser_set_current_folder(c, dossier->c_str());
    dossier_demande = true;
    return false;
  }
  if (!nom) return true;
  // Typed into the name entry as a whole, as pasted (not completed from the
  // folder's files): the chooser hears of it and makes its accept button
  // usable.
  std::vector<GtkWidget*> entrees;
  collecter(
      w, [](GtkWidget* x) -> bool { return GTK_IS_ENTRY(x) && gtk_widget_get_mapped(x); }, entrees);
  if (entrees.empty()) return false;
  GtkEntry* entree = GTK_ENTRY(entrees.front());
  if (*nom != gtk_entry_get_text(entree)) {
    if (GtkEntryCompletion* comp = gtk_entry_get_completion(entree)) {
      gtk_entry_completion_set_inline_completion(comp, FALSE);
      gtk_entry_completion_set_popup_completion(comp, FALSE);
    }
    gtk_widget_grab_focus(GTK_WIDGET(entree));
    gtk_entry_set_text(entree, nom->c_str());
    return false;
  }
  GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
  return texte_glib(gtk_file_chooser_get_current_name(c)) == *nom && b &&
         gtk_widget_is_sensitive(b);
}

// A dialog's buttons as drawn: their labels left to right, and the default
// one.
void decrire_boutons(GtkWidget* d, json& r) {
  std::vector<GtkWidget*> boutons;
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
  std::sort(places.begin(), places.end());
  for (auto& [x, l] : places) libelles.push_back(l);
  r["boutons"] = libelles;
}

// A chooser as drawn: its folder, its name (a save chooser's), its filters.
void decrire_selecteur(GtkWidget* d, json& r) {
  gchar* dossier = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(d));
  r["dossier"] = dossier ? dossier : "";
  g_free(dossier);
  if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(d)) == GTK_FILE_CHOOSER_ACTION_SAVE) {
    gchar* nom = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(d));
    r["nom"] = nom ? nom : "";
    g_free(nom);
  }
  GSList* filtres = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(d));
  json fs = json::array();
  for (GSList* l = filtres; l; l = l->next)
    fs.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(l->data)));
  g_slist_free(filtres);
  r["filtres"] = fs;
}

// ---- the orders ----------------------------------------------------------
// Each order is the function of its name here, given the value under its
// name and the whole order (for its other keys); it joins the table below.
namespace ordres {

// {"eval": BODY, "fenetre": L, "id": N} runs a function body in the page (a
// returned promise is awaited) -> {"resultat": {"id", "ok", "valeur"}}.
void eval(const json& corps, const json& o) {
  json id = o.value("id", json());
  g_hote->evaluer_resultat(o.value("fenetre", "main"), corps.get<std::string>(),
                           [id](Resultat<std::string> r) {
                             json v = r ? json::parse(*r, nullptr, false) : json(r.erreur());
                             ecrire({{"resultat", {{"id", id}, {"ok", r.ok()}, {"valeur", v}}}});
                           });
}

// {"fermeture": L}: the window's close button.
void fermeture(const json& label, const json&) {
  (void)g_hote->demander_fermeture(label.get<std::string>());
}

// {"reserve": true, "id": N} -> {"reserve": "aucune" | "en_cours" | "prete"},
// the spare view.
void reserve(const json&, const json& o) {
  ecrire({{"reserve", g_hote->etat_reserve()}, {"id", o.value("id", json())}});
}

// {"geometrie": L, "id": N} -> {"geometrie": {...}}, the window as drawn
// (null when there is none).
void geometrie(const json& label, const json& o) {
  auto g = g_hote->geometrie(label.get<std::string>());
  json r = nullptr;
  if (g)
    r = {{"x", g->x},
         {"y", g->y},
         {"largeur", g->largeur},
         {"hauteur", g->hauteur},
         {"maximisee", g->maximisee},
         {"agrandissable", g->agrandissable},
         {"titre", g->titre},
         {"fond", g->fond}};
  ecrire({{"geometrie", r}, {"id", o.value("id", json())}});
}

// {"bouton": LABEL} presses that button of the newest dialog.
void bouton(const json& libelle, const json&) {
  GtkWidget* d = dialogue_ouvert();
  if (!d) return;
  std::vector<GtkWidget*> boutons;
  collecter_boutons(d, boutons);
  std::vector<std::string> vus;
  for (GtkWidget* b : boutons) {
    const char* l = gtk_button_get_label(GTK_BUTTON(b));
    if (l) vus.emplace_back(l);
    if (l && libelle == l && gtk_widget_get_visible(b)) {
      gtk_button_clicked(GTK_BUTTON(b));
      return;
    }
  }
  ecrire({{"erreur_controle", "bouton introuvable"}, {"boutons", vus}});
}

// {"entree": true}: Enter on the newest dialog, its default button.
void entree(const json&, const json&) {
  if (GtkWidget* d = dialogue_ouvert()) gtk_window_activate_default(GTK_WINDOW(d));
}

// {"echap": true}: Escape on the newest dialog.
void echap(const json&, const json&) {
  if (GtkWidget* d = dialogue_ouvert())
    g_signal_emit_by_name(d, "close");  // what the Escape key binding emits
}

// {"fichiers": [PATH...]} chooses in the newest file chooser, as the user
// does: the files selected, then the accept button once the chooser shows
// them selected (in a folder chooser, the first path).
void fichiers(const json& liste, const json&) {
  GtkWidget* d = selecteur_ouvert();
  if (!d) return;
  auto chemins = liste.get<std::vector<std::string>>();
  if (chemins.empty()) return;
  GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
  if (gtk_file_chooser_get_action(fc) == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER)
    return choisir_dossier(d, chemins.front());
  gtk_file_chooser_unselect_all(fc);
  for (const auto& chemin : chemins) gtk_file_chooser_select_filename(fc, chemin.c_str());
  std::sort(chemins.begin(), chemins.end());
  attendre_etat(
      d, "fichiers choisis", [chemins](GtkWidget* w) { return noms_choisis(w) == chemins; },
      accepter);
}

// {"tout_choisir": true}: Ctrl+A in the file list of the newest chooser,
// once its folder has loaded (its rows stay the same over a few looks), then
// the accept button once the selection shows.
void tout_choisir(const json&, const json&) {
  GtkWidget* d = selecteur_ouvert();
  if (!d) return;
  auto stable = std::make_shared<std::pair<int, int>>(-1, 0);  // rows, looks alike
  attendre_etat(
      d, "liste chargée",
      [stable](GtkWidget* w) {
        const int n = lignes_de_la_liste(w);
        if (n <= 0 || n != stable->first) {
          *stable = {n, 0};
          return false;
        }
        return ++stable->second >= 3;
      },
      [](GtkWidget* w) {
        for (GtkWidget* v : listes_de_fichiers(w)) {
          gtk_widget_grab_focus(v);
          gboolean traite = FALSE;
          g_signal_emit_by_name(v, "select-all", &traite);
        }
        attendre_etat(
            w, "tout choisi", [](GtkWidget* x) { return !noms_choisis(x).empty(); }, accepter);
      });
}

// {"enregistrer": {"dossier", "nom", "filtre"}} types a name in the newest
// save chooser (its folder and filter chosen first), then presses its accept
// button.
void enregistrer(const json& e, const json&) {
  GtkWidget* d = selecteur_ouvert();
  if (!d) return;
  GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
  std::optional<std::string> dossier;
  if (e.contains("dossier")) dossier = e["dossier"].get<std::string>();
  if (e.contains("filtre")) {
    GSList* filtres = gtk_file_chooser_list_filters(fc);
    if (auto* f = g_slist_nth_data(filtres, e["filtre"].get<unsigned>()))
      gtk_file_chooser_set_filter(fc, GTK_FILE_FILTER(f));
    g_slist_free(filtres);
  }
  std::optional<std::string> nom;
  if (e.contains("nom")) nom = e["nom"].get<std::string>();
  auto demande = std::make_shared<bool>(false);
  attendre_etat(
      d, "nom saisi",
      [dossier, nom, demande](GtkWidget* w) { return nom_saisi(w, dossier, nom, *demande); },
      accepter);
}

// {"annuler": true} cancels the newest dialog.
void annuler(const json&, const json&) {
  if (GtkWidget* d = dialogue_ouvert()) gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
}

// {"etat_dialogue": true} -> {"etat_dialogue": ...}, the newest dialog as
// drawn (null when there is none): its title, button labels left to right,
// the default one, a message box's texts, the chooser's folder and name.
void etat_dialogue(const json&, const json&) {
  GtkWidget* d = dernier_dialogue();
  if (!d) return ecrire({{"etat_dialogue", nullptr}});
  json r = {
      {"titre", gtk_window_get_title(GTK_WINDOW(d)) ? gtk_window_get_title(GTK_WINDOW(d)) : ""}};
  if (GTK_IS_DIALOG(d)) decrire_boutons(d, r);
  if (GTK_IS_MESSAGE_DIALOG(d)) {
    gchar *texte = nullptr, *secondaire = nullptr;
    g_object_get(d, "text", &texte, "secondary-text", &secondaire, nullptr);
    r["texte"] = texte ? texte : "";
    r["texte_secondaire"] = secondaire ? secondaire : "";
    g_free(texte);
    g_free(secondaire);
  }
  if (GTK_IS_FILE_CHOOSER(d)) decrire_selecteur(d, r);
  ecrire({{"etat_dialogue", r}});
}

// {"dialogue_fichier": {"genre", "titre", "filtres", "nom", "dossier"}} opens
// a file chooser through the platform, as a command would ->
// {"fichiers_choisis"} once it is answered.
void dialogue_fichier(const json& d, const json&) {
  qb::DialogueFichier df;
  std::string genre = d.value("genre", "ouvrir");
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
  g_hote->dialogue_fichier(df, [](qb::ReponseDialogueFichier r) {
    ecrire({{"fichiers_choisis", r ? json(*r) : json(nullptr)}});
  });
}

// {"boite": {"titre", "texte", "libelles"}} opens a message box through the
// platform -> {"bouton_choisi"} once it is answered.
void boite(const json& d, const json&) {
  qb::BoiteMessage b;
  b.titre = d.value("titre", "Quillamberton");
  b.texte = d.value("texte", "");
  b.libelles = d.value("libelles", std::vector<std::string>{});
  g_hote->boite_message(b, [](qb::ReponseBouton r) {
    static const char* genres[] = {"oui", "non", "ok", "annuler", "libelle"};
    ecrire({{"bouton_choisi",
             {{"genre", genres[static_cast<int>(r.genre)]}, {"libelle", r.libelle}}}});
  });
}

// {"ecrire_presse_papiers": TEXT} puts text on the clipboard ->
// {"presse_papiers_ecrit"}.
void ecrire_presse_papiers(const json& texte, const json&) {
  std::string t = texte.get<std::string>();
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), t.data(),
                         static_cast<gint>(t.size()));
  ecrire({{"presse_papiers_ecrit", true}});
}

// {"message_glib": {"domaine", "niveau", "texte"}} logs a GLib message as a
// library would: "critique" (critical) or "erreur" (error, always fatal: it
// ends the program) -> {"message_glib_ecrit"}.
void message_glib(const json& m, const json&) {
  const std::string domaine = m.value("domaine", "Gtk"), texte = m.value("texte", "");
  g_log(domaine.c_str(),
        m.value("niveau", "") == "erreur" ? G_LOG_LEVEL_ERROR : G_LOG_LEVEL_CRITICAL, "%s",
        texte.c_str());
  ecrire({{"message_glib_ecrit", true}});
}

// {"filtre_accepte": NAME} -> {"filtre_accepte": {"nom", "accepte"}}: does
// the newest chooser's current filter let this file name through?
void filtre_accepte(const json& valeur, const json&) {
  GtkWidget* d = selecteur_ouvert();
  if (!d) return;
  GtkFileFilter* f = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(d));
  std::string nom = valeur.get<std::string>();
  GtkFileFilterInfo info{};
  info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
  info.display_name = nom.c_str();
  ecrire({{"filtre_accepte", {{"nom", nom}, {"accepte", f && gtk_file_filter_filter(f, &info)}}}});
}

}  // namespace ordres

// An order of the channel: the name that says which it is (the key of the
// order's object) and its body.
struct Ordre {
  const char* nom;
  void (*executer)(const json& valeur, const json& ordre);
};

#define QB_ORDRE(nom)    \
  Ordre {                \
    (#nom), &ordres::nom \
  }
// Every order; an object that names several is taken as the first of them
// here, one that names none is ignored.
constexpr Ordre ORDRES[] = {
    QB_ORDRE(eval),
    QB_ORDRE(fermeture),
    QB_ORDRE(reserve),
    QB_ORDRE(geometrie),
    QB_ORDRE(bouton),
    QB_ORDRE(entree),
    QB_ORDRE(echap),
    QB_ORDRE(fichiers),
    QB_ORDRE(tout_choisir),
    QB_ORDRE(enregistrer),
    QB_ORDRE(annuler),
    QB_ORDRE(etat_dialogue),
    QB_ORDRE(dialogue_fichier),
    QB_ORDRE(boite),
    QB_ORDRE(ecrire_presse_papiers),
    QB_ORDRE(message_glib),
    QB_ORDRE(filtre_accepte),
};
#undef QB_ORDRE

void executer_ordre(const json& o) {
  for (const Ordre& ordre : ORDRES)
    if (o.contains(ordre.nom)) return ordre.executer(o[ordre.nom], o);
}

gboolean sur_entree(GIOChannel* canal, GIOCondition condition, gpointer) {
  gchar* ligne = nullptr;
  gsize longueur = 0;
  GIOStatus statut = G_IO_STATUS_NORMAL;
  if (condition & G_IO_IN) {
    statut = g_io_channel_read_line(canal, &ligne, &longueur, nullptr, nullptr);
    if (statut == G_IO_STATUS_NORMAL && ligne) {
      json o = json::parse(ligne, nullptr, false);
      g_free(ligne);
      if (o.is_object()) executer_ordre(o);
      return G_SOURCE_CONTINUE;
    }
    g_free(ligne);
    if (statut == G_IO_STATUS_AGAIN) return G_SOURCE_CONTINUE;
  }
  return G_SOURCE_REMOVE;  // end of input: the test goes on through window closes
}

void Canal::demarrer_lecture() {
  if (lecture_lancee_) return;
  lecture_lancee_ = true;
  GIOChannel* canal = g_io_channel_unix_new(0);
  g_io_channel_set_encoding(canal, nullptr, nullptr);
  g_io_add_watch(canal, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), sur_entree,
                 nullptr);
  g_io_channel_unref(canal);
}

}  // namespace

Observateur* canal_controle(HoteGtk& hote) {
  g_hote = &hote;
  return &g_canal;
}

}  // namespace qb::hote
