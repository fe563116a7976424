// The platform layer on GTK 3 and WebKitGTK 4.1.
#include "plateforme_gtk.hpp"

#include <glib.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace qb::hote {
namespace {

// The page global through which the page bridge invokes commands.
constexpr const char* NOM_GLOBAL_NATIF = "__QB_NATIF";

// Runs `f` on a thread of its own (a dialog's callback, a background task), so
// that whatever it does never holds up the main loop.
template <class F>
void a_part(F f) {
  // The closure owns `f`, since the thread is detached and may still run after the caller has
  // returned. It is `mutable` so that a callable whose call operator is not const can be run too.
  std::thread([f = std::move(f)]() mutable {
    // An exception that left the thread's function would end the whole program through
    // std::terminate. Here it is dropped, so work that must report a failure has to do so itself.
    try {
      f();
    } catch (...) {}
  }).detach();
}

// Paths as UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
std::string texte_chemin(const std::string& brut) {
  // The length is passed explicitly, so the text does not end at the first zero byte. GLib returns
  // a new string in every case, which is copied and then freed here.
  gchar* t = g_utf8_make_valid(brut.c_str(), static_cast<gssize>(brut.size()));
  std::string r = t;
  g_free(t);
  return r;
}

}  // namespace

// Turns the shared window settings into the host's own request. Without `couleur_fond`, `fond`
// keeps its default.
DemandeFenetre demande_fenetre(const ReglagesFenetre& r) {
  DemandeFenetre d;
  d.label = r.label;
  d.page = r.page;
  d.titre = r.titre;
  d.largeur = r.largeur;
  d.hauteur = r.hauteur;
  d.redimensionnable = r.redimensionnable;
  d.centree = r.centree;
  d.maximisable = r.agrandissable;
  if (r.couleur_fond) {
    std::uint32_t c = *r.couleur_fond;
    // The colour is packed one component per byte, highest byte first, and each is scaled to 0..1:
    // 0x336699ff gives 0.2, 0.4, 0.6 and 1.0.
    d.fond = Couleur{((c >> 24) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0,
                     ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
  }
  d.scripts_init = r.scripts_init;
  return d;
}

// Turns the index of the pressed button, or no answer at all, into what the caller understands.
// With the labels {"Oui", "Non"}, 0 gives "Oui", 1 gives "Non", and a box closed without an answer
// gives "Non" as well. With a single label, no answer gives `annuler`.
ReponseBouton reponse_bouton(const std::vector<std::string>& libelles, ReponseBoite r) {
  ReponseBouton b;
  // Without labels of the caller's own there is no text to give back: any index counts as ok, even
  // 0, because only the presence of a value is tested.
  if (libelles.empty()) {
    b.genre = r ? ReponseBouton::Genre::ok : ReponseBouton::Genre::annuler;
    return b;
  }
  // An index past the end is not used to read the list; it falls through to the same result as no
  // answer.
  if (r && *r < libelles.size()) {
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles[*r];
    return b;
  }
  if (libelles.size() >= 2) {  // the cancel role is the last label
    b.genre = ReponseBouton::Genre::libelle;
    b.libelle = libelles.back();
    return b;
  }
  b.genre = ReponseBouton::Genre::annuler;
  return b;
}

PlateformeGtk::PlateformeGtk(std::function<ReponseServie(const std::string&)> servir,
                             Observateur* observateur)
    : servir_(std::move(servir)), observateur_(observateur) {}

// The options and callbacks are complete before `initialiser` takes them, the observer is in place
// before the home window is made, and the loop comes last because it holds this call until the
// program ends. A display or a home window that cannot be opened is thrown as a runtime_error.
int PlateformeGtk::executer(const ConfigurationApplication& config, Crochets crochets) {
  Options options;
  options.identifiant = config.identifiant;
  options.nom_global_pont = NOM_GLOBAL_NATIF;
  options.nom_icone = "quillamberton";
  if (auto d = dossier_donnees_locales())
    options.dossier_donnees_web = (*d / config.identifiant).string();

  Rappels rappels;
  auto commande = crochets.commande;
  rappels.commande = [commande](const std::string& label, const std::string& nom,
                                const std::string& args,
                                std::function<void(bool, std::string)> repondre) {
    Appel appel;
    appel.nom = nom;
    appel.fenetre = label;
    appel.arguments = args;
    // Copied, not moved: the failure paths below still need `repondre` after `appel` has been
    // given away.
    appel.repondre = repondre;
    bool reconnue = false;
    try {
      // The hook answers through `appel.repondre` and returns whether it knows the command. False,
      // or no hook at all, gets the "unknown command" text, so the page's call does not stay
      // pending.
      reconnue = commande && commande(std::move(appel));
    } catch (const std::exception& e) {
      repondre(false, e.what());  // ignored when the router already answered
      return;
    }
    if (!reconnue) repondre(false, texte_commande_introuvable(nom));
  };
  auto fermeture = crochets.demande_fermeture;
  rappels.fermeture = [fermeture](const std::string& label) {
    // The sense is reversed between the two sides: true from the hook becomes false for the host.
    // Without a hook the result is true.
    return !(fermeture && fermeture(label));
  };
  rappels.servir = servir_;

  if (!initialiser(nullptr, nullptr, std::move(options), std::move(rappels)))
    throw std::runtime_error("impossible d'ouvrir l'affichage");
  if (observateur_) observer(observateur_);
  if (auto erreur = creer_fenetre(config.fenetre_accueil)) throw std::runtime_error(*erreur);
  // Queued before the loop starts, so it runs once the loop turns, with the home window already
  // created.
  if (crochets.preparation) plus_tard(crochets.preparation);
  // The qualifier matters: a bare `executer` would name this method. The other methods here call
  // their namesakes in the same way.
  hote::executer();
  return 0;
}

ErreurPlateforme PlateformeGtk::creer_fenetre(const ReglagesFenetre& reglages) {
  return hote::creer_fenetre(demande_fenetre(reglages));
}

bool PlateformeGtk::fenetre_existe(const std::string& label) {
  return hote::fenetre_existe(label);
}

ErreurPlateforme PlateformeGtk::definir_titre(const std::string& label, const std::string& titre) {
  return hote::changer_titre(label, titre);
}

ErreurPlateforme PlateformeGtk::demander_fermeture(const std::string& label) {
  // Checked here so that the caller gets an error text for an unknown label. An empty result says
  // only that the request was passed on, not that the window has closed.
  if (!hote::fenetre_existe(label)) return "fenêtre introuvable : " + label;
  hote::demander_fermeture(label);
  return std::nullopt;
}

ErreurPlateforme PlateformeGtk::montrer_fenetre(const std::string& label) {
  return hote::montrer(label);
}

bool PlateformeGtk::evaluer_script(const std::string& label, const std::string& script) {
  return hote::evaluer(label, script);
}

void PlateformeGtk::dialogue_fichier(DialogueFichier dialogue,
                                     std::function<void(ReponseDialogueFichier)> rappel) {
  DemandeFichier d;
  // Both namespaces have an enumeration of this name, hence the full qualification on each side.
  switch (dialogue.genre) {
    case qb::GenreDialogueFichier::ouvrir: d.genre = hote::GenreDialogueFichier::ouvrir; break;
    case qb::GenreDialogueFichier::ouvrir_plusieurs:
      d.genre = hote::GenreDialogueFichier::plusieurs;
      break;
    case qb::GenreDialogueFichier::enregistrer:
      d.genre = hote::GenreDialogueFichier::enregistrer;
      break;
    case qb::GenreDialogueFichier::dossier: d.genre = hote::GenreDialogueFichier::dossier; break;
  }
  d.titre = dialogue.titre.value_or("");
  for (const auto& f : dialogue.filtres) d.filtres.push_back({f.nom, f.extensions});
  d.nom_defaut = dialogue.nom_propose.value_or("");
  d.dossier_defaut = dialogue.dossier_depart.value_or("");
  hote::dialogue_fichier(std::move(d),
                         [rappel = std::move(rappel)](std::vector<std::string> choix) {
                           ReponseDialogueFichier r;
                           // An empty choice leaves `r` without a value, which is how the caller
                           // tells a cancelled dialog from a selection. A single file still
                           // arrives as a list of one.
                           if (!choix.empty()) {
                             r.emplace();
                             for (const auto& c : choix) r->push_back(texte_chemin(c));
                           }
                           // The callback runs on a thread of its own, not on the main loop. It is
                           // copied into that thread, which may outlive the dialog's closure.
                           a_part([rappel, r = std::move(r)] { rappel(r); });
                         });
}

void PlateformeGtk::boite_message(BoiteMessage boite, std::function<void(ReponseBouton)> rappel) {
  DemandeBoite d;
  d.titre = boite.titre;
  d.texte = boite.texte;
  // Any kind other than error or warning is shown as information.
  d.genre = boite.genre == qb::GenreBoite::erreur          ? hote::GenreBoite::erreur
            : boite.genre == qb::GenreBoite::avertissement ? hote::GenreBoite::avertissement
                                                           : hote::GenreBoite::information;
  d.boutons = boite.libelles;
  d.parent = boite.fenetre_parente;
  hote::boite_message(std::move(d),
                      [libelles = boite.libelles, rappel = std::move(rappel)](ReponseBoite r) {
                        ReponseBouton b = reponse_bouton(libelles, r);
                        a_part([rappel, b] { rappel(b); });
                      });
}

TexteOuErreur PlateformeGtk::lire_presse_papiers() {
  auto [ok, texte] = hote::lire_presse_papiers();
  return {ok, texte};
}

ErreurPlateforme PlateformeGtk::ouvrir_adresse(const std::string& adresse) {
  return hote::ouvrir_adresse(adresse);
}

std::optional<std::filesystem::path> PlateformeGtk::dossier_configuration() {
  const char* d = g_get_user_config_dir();
  if (!d || !*d) return std::nullopt;
  return std::filesystem::path(d);
}

std::optional<std::filesystem::path> PlateformeGtk::dossier_donnees_locales() {
  const char* d = g_get_user_data_dir();
  // An empty name counts as none: joined with the identifier in `executer`, it would give a path
  // relative to the working directory.
  if (!d || !*d) return std::nullopt;
  return std::filesystem::path(d);
}

std::optional<std::filesystem::path> PlateformeGtk::dossier_temporaire() {
  const char* d = g_get_tmp_dir();
  if (!d || !*d) return std::nullopt;
  return std::filesystem::path(d);
}

std::optional<std::string> PlateformeGtk::variable_environnement(const std::string& nom) {
  const char* v = g_getenv(nom.c_str());
  // Unlike the folders above, a variable that is set but empty is returned as an empty string;
  // only an unset one gives no value.
  if (!v) return std::nullopt;
  return std::string(v);
}

// Returns at once; the caller learns neither when the work ends nor whether it threw.
void PlateformeGtk::lancer_tache(std::function<void()> travail) {
  a_part(std::move(travail));
}

}  // namespace qb::hote
