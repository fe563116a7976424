// The native dialogs of the GTK host: file choosers (open, open several,
// save with the overwrite question, folder) over the window last active, and
// message boxes over the window they name; each is shown on the main loop
// and its answer handed to its callback on a thread of its own.
#include "hote_gtk_interne.hpp"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "coquille/configuration.hpp"
#include "coquille/traduction.hpp"

namespace qb::hote {

using json = nlohmann::json;

// Lives from dialogue_fichier_ici until the chooser is destroyed: the chooser holds it under
// "qb-etat" and deletes it, so a handler that destroys the chooser must first take out what it
// still needs.
struct EtatDialogueFichier {
  HoteGtk* hote;
  DialogueFichier demande;
  std::function<void(ReponseDialogueFichier)> rappel;
  // Kept in the same order as demande.filtres: avec_extension goes from the filter selected in GTK
  // to its extensions by index.
  std::vector<GtkFileFilter*> filtres;  // borrowed: owned by the chooser
  // Not null while the overwrite question is open; sur_reponse_fichier ignores the chooser's
  // responses for that time.
  GtkWidget* confirmation = nullptr;
};

namespace {

// Owned by the message box, as EtatDialogueFichier is by its chooser. The labels are a copy, kept
// because GTK reports a click only as a number, which sur_reponse_boite turns back into a label.
struct EtatBoite {
  HoteGtk* hote;
  std::vector<std::string> libelles;
  std::function<void(ReponseBouton)> rappel;
};

// Paths as UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
std::string texte_chemin(const std::string& brut) {
  // GTK gives file names as raw bytes, which on Linux need not be UTF-8. The result is a new
  // string even when nothing had to be replaced, hence the g_free.
  gchar* t = g_utf8_make_valid(brut.c_str(), static_cast<gssize>(brut.size()));
  std::string r = t;
  g_free(t);
  return r;
}

// "*.jqz" matched whatever the letter case: "*.[jJ][qQ][zZ]".
std::string motif_insensible(const std::string& ext) {
  if (ext == "*" || ext.empty()) return "*";
  std::string m = "*.";
  // Unsigned, so that a byte above 127 in a UTF-8 extension is not negative. Such bytes, like
  // digits, are copied as they are: "mp3" gives "*.[mM][pP]3".
  for (unsigned char c : ext) {
    if (g_ascii_isalpha(c)) {
      m += '[';
      m += static_cast<char>(g_ascii_tolower(c));
      m += static_cast<char>(g_ascii_toupper(c));
      m += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      // Escaped, so that the pattern matches the character itself instead of reading it as a
      // wildcard or a bracket.
      m += '\\';
      m += static_cast<char>(c);
    } else {
      m += static_cast<char>(c);
    }
  }
  return m;
}

// The answer of a message box as the platform reports it: the standard OK
// button answers ok; a custom button answers its label; a dismissal answers
// the cancel role (the last of two or three labels, else cancel).
ReponseBouton reponse_bouton(const std::vector<std::string>& libelles,
                             std::optional<std::size_t> bouton) {
  ReponseBouton b;
  // Without labels the box has only the standard OK button, and the index serves merely as a flag:
  // sur_reponse_boite gives 0 for OK and nothing for the rest.
  if (libelles.empty()) {
    b.genre = bouton ? ReponseBouton::Genre::ok : ReponseBouton::Genre::annuler;
    return b;
  }
  if (bouton && *bouton < libelles.size()) {
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles[*bouton];
    return b;
  }
  // From two labels up, a dismissal gives the same answer as a click on the last one: with "Oui"
  // and "Non", closing the box answers "Non". With a single label it must not pass for a click, so
  // it answers annuler.
  if (libelles.size() >= 2) {
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles.back();
    return b;
  }
  b.genre = ReponseBouton::Genre::annuler;
  return b;
}

// The extension of the chosen filter, added when the typed name has none.
std::string avec_extension(GtkFileChooser* fc, EtatDialogueFichier* e, std::string chemin) {
  gchar* base = g_path_get_basename(chemin.c_str());
  std::string nom = base;
  g_free(base);
  auto point = nom.find_last_of('.');
  // Only a dot with text on both sides counts as an extension. With a "jqz" filter, "devoir.txt"
  // and "devoir.v2" stay as typed, while "devoir" and ".devoir" become "devoir.jqz" and
  // ".devoir.jqz".
  if (point != std::string::npos && point > 0 && point + 1 < nom.size()) return chemin;
  GtkFileFilter* choisi = gtk_file_chooser_get_filter(fc);
  // The first real extension of the selected filter is used; a filter with none, or only "*",
  // leaves the path as typed.
  for (std::size_t i = 0; i < e->filtres.size() && i < e->demande.filtres.size(); ++i) {
    if (e->filtres[i] != choisi) continue;
    for (const auto& ext : e->demande.filtres[i].extensions) {
      if (ext.empty() || ext == "*") continue;
      // "devoir." loses its final dot first, which gives "devoir.jqz" and not "devoir..jqz".
      if (!chemin.empty() && chemin.back() == '.') chemin.pop_back();
      return chemin + "." + ext;
    }
  }
  return chemin;
}

}  // namespace

// Looks up the label that sur_focus last recorded. Null if that window has been closed since; the
// chooser then opens without a parent.
GtkWindow* Gtk::fenetre_active(HoteGtk& h) {
  if (HoteGtk::Fenetre* f = h.trouver(h.dernier_actif_)) return GTK_WINDOW(f->fenetre);
  return nullptr;
}

// The one way out of a file chooser, for a choice as for a cancel: it destroys the chooser, then
// hands the answer over. An empty `choix` means cancelled.
void Gtk::terminer_fichier(GtkWidget* dlg, EtatDialogueFichier* e, std::vector<std::string> choix) {
  // The callback and the host are taken out before the destroy below, since e must not be read
  // after it.
  auto rappel = std::move(e->rappel);
  HoteGtk& h = *e->hote;
  if (h.observateur_) h.observateur_->dialogue_ferme(dlg);
  gtk_widget_destroy(dlg);  // frees e
  ReponseDialogueFichier r;
  // A cancel leaves the answer without a value, rather than with an empty list, so the callback
  // can tell it from a choice.
  if (!choix.empty()) {
    r.emplace();
    for (const auto& c : choix) r->push_back(texte_chemin(c));
  }
  if (rappel) a_part(h, "dialogue de fichiers", [rappel, r = std::move(r)] { rappel(r); });
}

// Answers the overwrite question. The signal comes from the question box, but the state belongs to
// the chooser, which arrives as the user data.
void Gtk::sur_reponse_confirmation(GtkDialog* boite, gint reponse, gpointer donnees) {
  auto* dlg = GTK_WIDGET(donnees);
  auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  // Copied now, because the stored string is freed with the box that is destroyed a few lines
  // below.
  std::string chemin = static_cast<const char*>(g_object_get_data(G_OBJECT(boite), "qb-chemin"));
  // Lets the chooser's responses through again; left set, a refusal would leave a chooser whose
  // buttons do nothing.
  e->confirmation = nullptr;
  if (e->hote->observateur_) e->hote->observateur_->dialogue_ferme(boite);
  gtk_widget_destroy(GTK_WIDGET(boite));
  if (reponse == GTK_RESPONSE_ACCEPT) terminer_fichier(dlg, e, {chemin});
  // Otherwise the chooser stays open for another name.
}

// Handles each response of the chooser. Opening, choosing a folder and cancelling end it at once;
// saving may first correct the name, keep the chooser open, or pass the decision to
// sur_reponse_confirmation.
void Gtk::sur_reponse_fichier(GtkDialog* dlg, gint reponse, gpointer) {
  auto* e = static_cast<EtatDialogueFichier*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  if (!e || e->confirmation) return;
  HoteGtk& h = *e->hote;
  GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
  std::vector<std::string> choix;
  if (reponse == GTK_RESPONSE_ACCEPT) {
    // Both the list and the names in it belong to the caller, so each name is freed once copied
    // and the list after them.
    GSList* liste = gtk_file_chooser_get_filenames(fc);
    for (GSList* l = liste; l; l = l->next) {
      choix.emplace_back(static_cast<char*>(l->data));
      g_free(l->data);
    }
    g_slist_free(liste);
  }
  if (reponse == GTK_RESPONSE_ACCEPT && e->demande.genre == GenreDialogueFichier::enregistrer &&
      !choix.empty()) {
    // The extension comes before the tests on the disk: typing "devoir" must raise the question
    // for an existing "devoir.jqz", the file that would be replaced.
    std::string chemin = avec_extension(fc, e, choix.front());
    // A folder cannot be replaced by a file: the chooser stays open, and nothing is answered yet.
    if (g_file_test(chemin.c_str(), G_FILE_TEST_IS_DIR)) return;
    if (g_file_test(chemin.c_str(), G_FILE_TEST_EXISTS)) {
      gchar* base = g_filename_display_basename(chemin.c_str());
      std::string question = traduire_natif(h, "Le fichier « {} » existe déjà.");
      // The name goes in after translation, so the translated sentence has to keep its "{}". The
      // result is passed through "%s" below, since a file name may itself contain a percent sign.
      if (auto p = question.find("{}"); p != std::string::npos) question.replace(p, 2, base);
      g_free(base);
      GtkWidget* boite =
          gtk_message_dialog_new(GTK_WINDOW(dlg), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                 GTK_BUTTONS_NONE, "%s", question.c_str());
      gtk_message_dialog_format_secondary_text(
          GTK_MESSAGE_DIALOG(boite), "%s", traduire_natif(h, "Voulez-vous le remplacer ?").c_str());
      gtk_window_set_title(GTK_WINDOW(boite), std::string(configuration::PRODUIT).c_str());
      const std::string annuler = traduire_natif(h, "Annuler"),
                        remplacer = traduire_natif(h, "Remplacer");
      for (auto [libelle, r] : {std::pair{annuler.c_str(), GTK_RESPONSE_CANCEL},
                                std::pair{remplacer.c_str(), GTK_RESPONSE_ACCEPT}}) {
        GtkWidget* b = gtk_button_new_with_label(libelle);
        gtk_widget_set_can_default(b, TRUE);
        gtk_dialog_add_action_widget(GTK_DIALOG(boite), b, r);
      }
      // Enter pressed without thought keeps the existing file; replacing it takes a deliberate
      // choice.
      gtk_dialog_set_default_response(GTK_DIALOG(boite), GTK_RESPONSE_CANCEL);
      // The box carries the path with its extension already added, since the chooser itself still
      // holds the name as typed.
      g_object_set_data_full(G_OBJECT(boite), "qb-chemin", g_strdup(chemin.c_str()), g_free);
      g_signal_connect(boite, "response", G_CALLBACK(sur_reponse_confirmation), dlg);
      e->confirmation = boite;
      gtk_widget_show_all(boite);
      if (h.observateur_)
        h.observateur_->dialogue_ouvert(
            boite,
            json{{"genre", "confirmation"}, {"chemin", chemin}, {"boutons", {annuler, remplacer}}}
                .dump());
      // The callback stays pending in e until the question is accepted or the chooser is answered
      // again.
      return;
    }
    // The caller receives the completed path, not the name as typed.
    choix = {chemin};
  }
  terminer_fichier(GTK_WIDGET(dlg), e, std::move(choix));
}

// Builds and shows the chooser, then returns without waiting: the answer comes later, through
// sur_reponse_fichier.
void Gtk::dialogue_fichier_ici(HoteGtk& h, DialogueFichier d,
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
  GtkWidget* dlg = gtk_file_chooser_dialog_new(titre.c_str(), fenetre_active(h), action,
                                               lib_annuler.c_str(), GTK_RESPONSE_CANCEL,
                                               lib_accepter.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), GTK_RESPONSE_ACCEPT);
  GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
  gtk_file_chooser_set_local_only(fc, TRUE);
  gtk_file_chooser_set_select_multiple(fc, d.genre == GenreDialogueFichier::ouvrir_plusieurs);
  // Overwriting is confirmed here, after the extension has been added.
  gtk_file_chooser_set_do_overwrite_confirmation(fc, FALSE);

  // The request is copied, as d is still read below and the handlers need it long after this call
  // has returned.
  auto* e = new EtatDialogueFichier{&h, d, std::move(rappel), {}, nullptr};
  for (const auto& f : d.filtres) {
    GtkFileFilter* filtre = gtk_file_filter_new();
    gtk_file_filter_set_name(filtre, f.nom.c_str());
    for (const auto& ext : f.extensions)
      gtk_file_filter_add_pattern(filtre, motif_insensible(ext).c_str());
    // A GTK filter without a pattern matches no file, so a filter given without extensions is made
    // to accept them all.
    if (f.extensions.empty()) gtk_file_filter_add_pattern(filtre, "*");
    gtk_file_chooser_add_filter(fc, filtre);
    e->filtres.push_back(filtre);
  }
  // Selected explicitly, so that avec_extension has a filter to match even if the user never
  // touches the list.
  if (!e->filtres.empty()) gtk_file_chooser_set_filter(fc, e->filtres.front());

  std::string dossier = d.dossier_depart.value_or("");
  std::string nom = d.nom_propose.value_or("");
  // An absolute proposed name is split, but its folder serves only if none was given:
  // "/home/a/devoir.jqz" alone starts in "/home/a"; with "/tmp" as the starting folder, it becomes
  // "devoir.jqz" in "/tmp".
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
  // Saving is left out: there the name is only a suggestion, set further down with
  // set_current_name, which GTK reserves for the save mode.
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
  // From here the chooser owns e. It is attached before the signal is connected, as the handler
  // finds its state only there.
  g_object_set_data_full(G_OBJECT(dlg), "qb-etat", e,
                         [](gpointer p) { delete static_cast<EtatDialogueFichier*>(p); });
  g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_fichier), nullptr);
  gtk_widget_show_all(dlg);
  if (h.observateur_) {
    // Indexed by the value of the enum: the names must stay in the order in which
    // GenreDialogueFichier declares its values.
    static const char* genres[] = {"ouvrir", "plusieurs", "enregistrer", "dossier"};
    json filtres = json::array();
    for (const auto& f : d.filtres)
      filtres.push_back({{"nom", f.nom}, {"extensions", f.extensions}});
    // The observer is told the name and folder as requested, before the split and the tests on the
    // disk made above.
    h.observateur_->dialogue_ouvert(dlg, json{{"genre", genres[static_cast<int>(d.genre)]},
                                              {"titre", titre},
                                              {"filtres", filtres},
                                              {"nom", d.nom_propose.value_or("")},
                                              {"dossier", d.dossier_depart.value_or("")}}
                                             .dump());
  }
}

// Turns GTK's response number into a button index. Custom buttons answer their own index, from 0
// up, while GTK's predefined responses are negative, so closing the box leaves `bouton` empty and
// reponse_bouton settles what that means.
void Gtk::sur_reponse_boite(GtkDialog* dlg, gint reponse, gpointer) {
  auto* e = static_cast<EtatBoite*>(g_object_get_data(G_OBJECT(dlg), "qb-etat"));
  std::optional<std::size_t> bouton;
  if (e->libelles.empty()) {
    if (reponse == GTK_RESPONSE_OK) bouton = 0;
  } else if (reponse >= 0 && static_cast<std::size_t>(reponse) < e->libelles.size()) {
    bouton = static_cast<std::size_t>(reponse);
  }
  ReponseBouton r = reponse_bouton(e->libelles, bouton);
  // Taken out before the destroy, as in terminer_fichier.
  auto rappel = std::move(e->rappel);
  HoteGtk& h = *e->hote;
  if (h.observateur_) h.observateur_->dialogue_ferme(dlg);
  gtk_widget_destroy(GTK_WIDGET(dlg));  // frees e
  if (rappel) a_part(h, "boîte de message", [rappel, r] { rappel(r); });
}

// Shows the box and returns at once; sur_reponse_boite delivers the answer. The box has no modal
// flag, so GTK leaves the other windows usable meanwhile.
void Gtk::boite_message_ici(HoteGtk& h, BoiteMessage d, std::function<void(ReponseBouton)> rappel) {
  GtkMessageType type = d.genre == GenreBoite::erreur          ? GTK_MESSAGE_ERROR
                        : d.genre == GenreBoite::avertissement ? GTK_MESSAGE_WARNING
                                                               : GTK_MESSAGE_INFO;
  GtkWindow* parent = nullptr;
  // A named window that no longer exists is not an error: the box then has no parent and is
  // centred on the screen.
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
    // The index is the response number, which sur_reponse_boite uses to find the label again.
    gtk_dialog_add_action_widget(GTK_DIALOG(dlg), b, static_cast<gint>(i));
    if (i == 0) premier = b;
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), d.libelles.empty() ? GTK_RESPONSE_OK : 0);
  g_object_set_data_full(G_OBJECT(dlg), "qb-etat", new EtatBoite{&h, d.libelles, std::move(rappel)},
                         [](gpointer p) { delete static_cast<EtatBoite*>(p); });
  g_signal_connect(dlg, "response", G_CALLBACK(sur_reponse_boite), nullptr);
  gtk_widget_show_all(dlg);
  // Asked for once the box is shown, so that the keyboard starts on the first label's button.
  if (premier) gtk_widget_grab_focus(premier);
  if (h.observateur_) {
    // In the order of the values of GenreBoite, which index it.
    static const char* genres[] = {"information", "avertissement", "erreur"};
    h.observateur_->dialogue_ouvert(dlg, json{{"genre", "boite"},
                                              {"type", genres[static_cast<int>(d.genre)]},
                                              {"titre", titre_affichable(d.titre)},
                                              {"texte", d.texte},
                                              {"boutons", d.libelles}}
                                             .dump());
  }
}

}  // namespace qb::hote
