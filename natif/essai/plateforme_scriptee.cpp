/*
 * Plays the platform without real windows: JSON lines from a stream drive calls, dialog answers,
 * closings and the clipboard, and the requests for windows, dialogs and addresses are printed as
 * JSON lines. The thread in executer is the event loop, and tasks run on detached threads. Unless
 * calls run in parallel, the loop waits after a line until the tasks still active are matched by
 * open dialogs, which keeps the output order reproducible. The recursive lock boucle_ serialises
 * the hooks, mutex_ guards windows, queues and counters, and sortie_mutex_ is taken last, around a
 * single line.
 */
#include "plateforme_scriptee.hpp"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <istream>
#include <memory>
#include <ostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "pont/enregistrements.hpp"

namespace qb {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// Without indentation the text stays on one line, which the line protocol needs. Invalid UTF-8 is
// replaced instead of making dump throw.
std::string texte_json(const json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

const char* nom_genre(GenreDialogueFichier g) {
  switch (g) {
    case GenreDialogueFichier::ouvrir: return "ouvrir";
    case GenreDialogueFichier::ouvrir_plusieurs: return "plusieurs";
    case GenreDialogueFichier::enregistrer: return "enregistrer";
    case GenreDialogueFichier::dossier: return "dossier";
  }
  return "?";
}

const char* nom_genre(GenreBoite g) {
  switch (g) {
    case GenreBoite::information: return "information";
    case GenreBoite::avertissement: return "avertissement";
    case GenreBoite::erreur: return "erreur";
  }
  return "?";
}

// A line of the input read as JSON (discarded when it is not), unless it
// nests deeper than the router lets a call's arguments nest (one level more
// for the line's own object): such a line is answered without ever being
// parsed or written out again, whatever its depth, as the router answers.
constexpr int PROFONDEUR_LIGNE = lecteur_json::PROFONDEUR_MAX + 1;

// The two failures stay distinct: nothing for a line nested too deep, a discarded value for text
// that is not JSON. Callers must test for both before using the value.
std::optional<json> lire_ligne(const std::string& texte) {
  if (lecteur_json::trop_profond(texte, PROFONDEUR_LIGNE)) return std::nullopt;
  return json::parse(texte, nullptr, false);
}

// Whole sizes print as integers ("1200", not "1200.0").
json nombre(double v) {
  // 1200.0 survives the round trip through an integer and is returned as 1200; 1200.5 becomes
  // 1200, differs, and stays a double.
  if (v == static_cast<double>(static_cast<long long>(v))) return static_cast<long long>(v);
  return v;
}

}  // namespace

// A dialog handed over by a task and not answered yet.
struct PlateformeScriptee::DialogueEnAttente {
  // One of the two callbacks is set, by dialogue_fichier or boite_message, and appliquer_reponse
  // tells the two kinds of dialog apart by it.
  std::function<void(ReponseDialogueFichier)> rappel_fichier;
  std::function<void(ReponseBouton)> rappel_boite;
  std::vector<std::string> libelles;  // message boxes: the custom labels
  json description;
};

PlateformeScriptee::PlateformeScriptee(std::istream& entree, std::ostream& sortie)
    : entree_(entree), sortie_(sortie) {}

// Defined here because DialogueEnAttente is complete only in this file, and destroying the waiting
// dialogs needs the complete type.
PlateformeScriptee::~PlateformeScriptee() = default;

void PlateformeScriptee::ecrire_ligne(const std::string& ligne) {
  // The lock covers the text, the line break and the flush, so lines from different threads never
  // mix, and a program reading the output through a pipe gets each line at once.
  std::lock_guard<std::mutex> l(sortie_mutex_);
  sortie_ << ligne << '\n';
  sortie_.flush();
}

// ------------------------------------------------------------------ loop

int PlateformeScriptee::executer(const ReglagesFenetre& accueil, Crochets crochets) {
  crochets_ = std::move(crochets);
  // Must be set before a hook runs: lancer_tache compares the current thread with it to decide
  // whether a task is deferred.
  fil_boucle_ = std::this_thread::get_id();
  // The first window is built before any input is read, so an "echec_fenetre" line at the head of
  // the input strikes a later window, not this one.
  if (auto cree = creer_fenetre(accueil); !cree) throw std::runtime_error(cree.erreur());
  // Lines that only set the stage (a failing window build, a queued dialog
  // answer, the clipboard) at the head of the input apply before the setup
  // hook, so that they reach the start-up file's task too.
  std::string ligne;
  std::optional<std::string> en_reserve;
  while (std::getline(entree_, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::optional<json> l = lire_ligne(ligne);
    const bool mise_en_scene =
        l && l->is_object() &&
        (l->contains("echec_fenetre") || l->contains("dialogue") || l->contains("presse_papiers"));
    if (!mise_en_scene) {
      // This line has already left the stream, so it is kept aside and played after the setup
      // hook. An unreadable or too deeply nested line ends the stage-setting as well, and gets its
      // error message then.
      en_reserve = ligne;
      break;
    }
    traiter_ligne(ligne);
  }
  {
    std::lock_guard<std::recursive_mutex> b(boucle_);
    if (crochets_.preparation) crochets_.preparation();
  }
  // Tasks launched by the setup hook on this thread were only queued; this call starts them and
  // waits for them.
  attendre_calme();
  // After each line: calm again (or, calls in parallel, its tasks started).
  const auto apres_ligne = [this] {
    if (appels_paralleles_)
      lancer_differees();
    else
      attendre_calme();
  };
  if (en_reserve && !fin_) {
    traiter_ligne(*en_reserve);
    apres_ligne();
  }
  while (!fin_ && std::getline(entree_, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    traiter_ligne(ligne);
    apres_ligne();
  }
  // End of input: dialogs still waiting never get an answer; their callbacks
  // are dropped, which ends the waits as a dialog that never showed.
  // Oldest first, one at a time, so that the output order stays reproducible.
  for (;;) {
    std::unique_ptr<DialogueEnAttente> abandonne;
    {
      std::lock_guard<std::mutex> l(mutex_);
      if (dialogues_.empty()) break;
      abandonne = std::move(dialogues_.front());
      dialogues_.pop_front();
    }
    // Destroyed outside mutex_, because dropping the callback ends a task's wait, and whatever
    // runs as a result may need that lock.
    abandonne.reset();
    // With the dialog gone from the queue, this waits until the freed task ends or opens another
    // dialog, which a later pass then drops in turn.
    attendre_calme();
  }
  attendre_calme();
  std::lock_guard<std::mutex> l(mutex_);
  // appeler adds one for each call and the first reply takes one away, so a remainder means calls
  // that were never answered.
  if (appels_en_cours_ != 0) {
    ecrire_ligne(texte_json(
        {{"erreur_essai", "appels sans réponse : " + std::to_string(appels_en_cours_)}}));
  }
  return 0;
}

// Calm means that no more tasks are active than dialogs are waiting, each open dialog being taken
// to hold one task. With two tasks and one dialog, 2 <= 1 is false and the loop waits; when the
// other task ends, 1 <= 1 lets it go on. Deferred tasks already count as active, so they must be
// started first, or the wait would never end.
void PlateformeScriptee::attendre_calme() {
  lancer_differees();
  std::unique_lock<std::mutex> l(mutex_);
  calme_.wait(l, [&] { return taches_actives_ <= static_cast<int>(dialogues_.size()); });
}

// Handles one line of input on the loop's thread. The keys are tested in a fixed order and the
// first one found decides, so a line holding both "appel" and "dialogue" is a call. Bad input
// prints an "erreur_essai" line and the run goes on.
void PlateformeScriptee::traiter_ligne(const std::string& texte) {
  std::optional<json> lue = lire_ligne(texte);
  if (!lue) {
    ecrire_ligne(texte_json({{"erreur_essai", "ligne trop imbriquée (plus de " +
                                                  std::to_string(PROFONDEUR_LIGNE) +
                                                  " niveaux)"}}));
    return;
  }
  json ligne = std::move(*lue);
  if (ligne.is_discarded() || !ligne.is_object()) {
    ecrire_ligne(texte_json({{"erreur_essai", "ligne illisible : " + texte}}));
    return;
  }
  if (ligne.contains("appel")) {
    // A call whose arguments follow as the next line: that text reaches the
    // router as it stands, never parsed nor written out again here (a page
    // of a unit is hundreds of kilobytes of base64).
    std::optional<std::string> arguments;
    if (const auto s = ligne.find("argsLigneSuivante"); s != ligne.end() && *s == true) {
      arguments.emplace();
      // Taken from the stream here, so the loop in executer never treats it as a line of its own,
      // even when it is empty or begins with '#'.
      if (!std::getline(entree_, *arguments)) {
        ecrire_ligne(texte_json({{"erreur_essai", "arguments absents après l'appel"}}));
        return;
      }
    }
    appeler(ligne, std::move(arguments));
  } else if (ligne.contains("dialogue")) {
    repondre_dialogue(ligne["dialogue"]);
  } else if (ligne.contains("fermeture")) {
    const std::string label =
        ligne["fermeture"].is_string() ? ligne["fermeture"].get<std::string>() : "";
    if (auto r = demander_fermeture(label); !r) {
      ecrire_ligne(texte_json({{"erreur_essai", r.erreur()}}));
    }
  } else if (ligne.contains("attendre")) {
    const auto ms = ligne["attendre"].is_number() ? ligne["attendre"].get<double>() : 0.0;
    // Neither boucle_ nor mutex_ is held during the pause, so tasks still running from parallel
    // calls carry on meanwhile.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
  } else if (ligne.contains("echec_fenetre")) {
    std::lock_guard<std::mutex> l(mutex_);
    // Each queued text makes one later creer_fenetre fail, in the order given.
    echecs_fenetre_.push_back(ligne["echec_fenetre"].is_string()
                                  ? ligne["echec_fenetre"].get<std::string>()
                                  : std::string("échec de construction"));
  } else if (ligne.contains("presse_papiers")) {
    std::lock_guard<std::mutex> l(mutex_);
    if (ligne["presse_papiers"].is_string()) {
      presse_papiers_ = ligne["presse_papiers"].get<std::string>();
    } else {
      // Any value other than a text, such as null, empties the clipboard, and lire_presse_papiers
      // then fails.
      presse_papiers_.reset();
    }
  } else {
    ecrire_ligne(texte_json({{"erreur_essai", "ligne inconnue : " + texte}}));
  }
}

// Builds the call with a reply function that prints the answer, then hands it to the command hook.
// The reply may come during the hook or later from a task; either way it goes through that
// function, which keeps appels_en_cours_ balanced. A call from an unknown window is refused before
// it is counted.
void PlateformeScriptee::appeler(const json& ligne, std::optional<std::string> arguments) {
  Appel appel;
  appel.nom = ligne["appel"].is_string() ? ligne["appel"].get<std::string>() : "";
  appel.fenetre = ligne.contains("fenetre") && ligne["fenetre"].is_string()
                      ? ligne["fenetre"].get<std::string>()
                      : "main";
  if (!fenetre_existe(appel.fenetre)) {
    ecrire_ligne(texte_json({{"erreur_essai", "fenêtre inconnue : " + appel.fenetre}}));
    return;
  }
  // The raw following line takes precedence over "args"; without either, the arguments keep their
  // default value.
  if (arguments)
    appel.arguments = std::move(*arguments);
  else if (ligne.contains("args"))
    appel.arguments = texte_json(ligne["args"]);
  if (ligne.contains("brut") && ligne["brut"].is_boolean())
    appel.corps_brut = ligne["brut"].get<bool>();
  // Copied because appel is moved into the hook, while the reply function and the refusal at the
  // end still need the name.
  const std::string nom = appel.nom;
  // the call's "id", if it gave one, ends its reply
  std::string id;
  if (const auto i = ligne.find("id"); i != ligne.end() && (i->is_number() || i->is_string()))
    id = ",\"id\":" + texte_json(*i);
  // Shared, because the reply function is copied below and all copies must see the same flag. The
  // atomic exchange lets one reply through even when two threads answer at the same moment; a
  // later one is reported and leaves the counter alone.
  auto deja = std::make_shared<std::atomic<bool>>(false);
  appel.repondre = [this, nom, id, deja](bool succes, std::string valeur) {
    if (deja->exchange(true)) {
      ecrire_ligne(texte_json({{"erreur_essai", "seconde réponse à " + nom}}));
      return;
    }
    std::string texte;
    // JSON allows line breaks between its tokens, but one here would split the reply over two
    // output lines. Such an answer takes the other branch, where it is parsed and written again on
    // a single line.
    if (succes && valeur.find_first_of("\r\n") == std::string::npos && json::accept(valeur)) {
      // an answer that is JSON on one line goes into the reply as it stands
      // (checked, not rebuilt)
      texte = "{\"reponse\":" + valeur + ",\"appel\":" + texte_json(nom) + id + "}";
    } else {
      json l;
      if (!succes)
        l["erreur"] = valeur;
      else if (json v = json::parse(valeur, nullptr, false); v.is_discarded())
        l["erreur_essai"] = "réponse qui n'est pas du JSON : " + valeur;
      else
        l["reponse"] = std::move(v);
      l["appel"] = nom;
      texte = texte_json(l);
      // Slips the id in before the closing brace: {"erreur":"x","appel":"y"} with id 7 ends in
      // "appel":"y","id":7}. Without an id the inserted text is empty.
      texte.insert(texte.size() - 1, id);
    }
    ecrire_ligne(texte);
    std::lock_guard<std::mutex> g(mutex_);
    --appels_en_cours_;
  };
  {
    std::lock_guard<std::mutex> g(mutex_);
    // Counted before the hook runs, since the reply can arrive before the hook returns.
    ++appels_en_cours_;
  }
  bool reconnu = false;
  // The handler takes the call (moved into it) only when it recognises the
  // name; the answer stays at hand for a refusal.
  const auto repondre = appel.repondre;
  {
    std::lock_guard<std::recursive_mutex> b(boucle_);
    reconnu = crochets_.commande && crochets_.commande(std::move(appel));
  }
  // The refusal uses the same reply function, so it carries the call's id and brings the counter
  // back down.
  if (!reconnu) repondre(false, texte_commande_introuvable(nom));
}

// ------------------------------------------------------------------ windows

Resultat<void> PlateformeScriptee::creer_fenetre(const ReglagesFenetre& r) {
  {
    std::lock_guard<std::mutex> l(mutex_);
    // A failure queued by the script is used up before the label is looked at; no window is
    // recorded and no "fenetre_creee" line is printed.
    if (!echecs_fenetre_.empty()) {
      std::string erreur = echecs_fenetre_.front();
      echecs_fenetre_.pop_front();
      return Echec{erreur};
    }
    if (fenetres_.count(r.label)) return Echec{"une fenêtre porte déjà le label " + r.label};
    fenetres_[r.label] = r;
  }
  json f;
  f["label"] = r.label;
  f["page"] = r.page;
  f["titre"] = r.titre;
  f["largeur"] = nombre(r.largeur);
  f["hauteur"] = nombre(r.hauteur);
  f["redimensionnable"] = r.redimensionnable;
  f["scripts"] = r.scripts_init;
  // Printed only when the bridge is off, so a line without "pont" means that the window has it.
  if (!r.pont) f["pont"] = false;
  ecrire_ligne(texte_json({{"fenetre_creee", f}}));
  return {};
}

bool PlateformeScriptee::fenetre_existe(const std::string& label) {
  std::lock_guard<std::mutex> l(mutex_);
  return fenetres_.count(label) != 0;
}

Resultat<void> PlateformeScriptee::definir_titre(const std::string& label,
                                                 const std::string& titre) {
  {
    std::lock_guard<std::mutex> l(mutex_);
    auto it = fenetres_.find(label);
    if (it == fenetres_.end()) return Echec{"fenêtre introuvable : " + label};
    it->second.titre = titre;
  }
  ecrire_ligne(texte_json({{"titre", {{"fenetre", label}, {"titre", titre}}}}));
  return {};
}

Resultat<void> PlateformeScriptee::demander_fermeture(const std::string& label) {
  // Recursive, because a hook already running under this lock may ask for a closing on the same
  // thread. A request from another thread waits until the current event is handled.
  std::lock_guard<std::recursive_mutex> b(boucle_);
  if (!fenetre_existe(label)) return Echec{"fenêtre introuvable : " + label};
  // When the hook returns true the window stays open, yet the caller gets a success: an error only
  // means that the window does not exist.
  if (crochets_.demande_fermeture && crochets_.demande_fermeture(label)) {
    ecrire_ligne(texte_json({{"fermeture_annulee", label}}));
    return {};
  }
  bool derniere = false;
  {
    std::lock_guard<std::mutex> l(mutex_);
    fenetres_.erase(label);
    derniere = fenetres_.empty();
    // The last window closed: the event loop ends after this event.
    if (derniere) fin_ = true;
  }
  ecrire_ligne(texte_json({{"fenetre_fermee", label}}));
  // Called after the window has been removed and mutex_ released, so the hook sees it as gone and
  // can use methods that take that lock.
  if (crochets_.fenetre_fermee) crochets_.fenetre_fermee(label);
  return {};
}

Resultat<void> PlateformeScriptee::montrer_fenetre(const std::string& label) {
  if (!fenetre_existe(label)) return Echec{"fenêtre introuvable : " + label};
  ecrire_ligne(texte_json({{"montre", label}}));
  return {};
}

// The script is printed, not run; true only says that the window exists.
bool PlateformeScriptee::evaluer_script(const std::string& label, const std::string& script) {
  if (!fenetre_existe(label)) return false;
  ecrire_ligne(texte_json({{"eval", {{"fenetre", label}, {"script", script}}}}));
  return true;
}

// ------------------------------------------------------------------ dialogs

void PlateformeScriptee::dialogue_fichier(DialogueFichier dialogue,
                                          std::function<void(ReponseDialogueFichier)> rappel) {
  auto d = std::make_unique<DialogueEnAttente>();
  d->rappel_fichier = std::move(rappel);
  json& o = d->description;
  o["genre"] = nom_genre(dialogue.genre);
  if (dialogue.titre) o["titre"] = *dialogue.titre;
  json filtres = json::array();
  for (const auto& f : dialogue.filtres)
    filtres.push_back({{"nom", f.nom}, {"extensions", f.extensions}});
  o["filtres"] = filtres;
  if (dialogue.nom_propose) o["nom_propose"] = *dialogue.nom_propose;
  if (dialogue.dossier_depart) o["dossier"] = *dialogue.dossier_depart;
  ouvrir_dialogue(std::move(d));
}

void PlateformeScriptee::boite_message(BoiteMessage boite,
                                       std::function<void(ReponseBouton)> rappel) {
  auto d = std::make_unique<DialogueEnAttente>();
  d->rappel_boite = std::move(rappel);
  d->libelles = boite.libelles;
  json& o = d->description;
  o["genre"] = "message";
  o["titre"] = boite.titre;
  o["texte"] = boite.texte;
  o["type"] = nom_genre(boite.genre);
  o["boutons"] = boite.libelles;
  if (boite.fenetre_parente) o["fenetre"] = *boite.fenetre_parente;
  ouvrir_dialogue(std::move(d));
}

void PlateformeScriptee::ouvrir_dialogue(std::unique_ptr<DialogueEnAttente> d) {
  // Printed before an answer is looked up, so this line precedes any output that the answer
  // causes.
  ecrire_ligne(texte_json({{"dialogue_ouvert", d->description}}));
  std::optional<std::string> reponse;
  {
    std::lock_guard<std::mutex> l(mutex_);
    if (reponses_.empty()) {
      // Parking the dialog raises the limit that attendre_calme compares with, so the loop must be
      // woken: this task may have been the last one it was waiting for.
      dialogues_.push_back(std::move(d));
      calme_.notify_all();
      return;
    }
    reponse = reponses_.front();
    reponses_.pop_front();
  }
  // The answer was queued before the dialog opened: answer at once.
  appliquer_reponse(*d, json::parse(*reponse));
}

// Gives the answer to the dialog that has waited longest, or queues it for the next one to open,
// so a script may answer in advance. Together with ouvrir_dialogue this keeps at least one of
// dialogues_ and reponses_ empty, which is why answers and dialogs pair up in order.
void PlateformeScriptee::repondre_dialogue(const json& reponse) {
  std::unique_ptr<DialogueEnAttente> d;
  {
    std::lock_guard<std::mutex> l(mutex_);
    if (dialogues_.empty()) {
      reponses_.push_back(texte_json(reponse));
      return;
    }
    d = std::move(dialogues_.front());
    dialogues_.pop_front();
  }
  // Called without mutex_, which is not recursive: the callback may open another dialog, and
  // ouvrir_dialogue takes that lock.
  appliquer_reponse(*d, reponse);
  d.reset();
  std::lock_guard<std::mutex> l(mutex_);
  calme_.notify_all();
}

// The JSON shape of the answer selects the reply. For a file dialog a text is one path and an
// array several; anything else, such as null, leaves the reply at its default value. For a message
// box an object with "standard" names a system button, and a text is a custom label if the box has
// any.
void PlateformeScriptee::appliquer_reponse(DialogueEnAttente& d, const json& reponse) {
  if (d.rappel_fichier) {
    ReponseDialogueFichier r;
    if (reponse.is_string()) {
      r = std::vector<std::string>{reponse.get<std::string>()};
    } else if (reponse.is_array()) {
      std::vector<std::string> chemins;
      for (const auto& e : reponse) {
        // Elements that are not texts are skipped, so an array can yield an empty list of paths,
        // which is still a reply with a value.
        if (e.is_string()) chemins.push_back(e.get<std::string>());
      }
      r = std::move(chemins);
    }
    d.rappel_fichier(std::move(r));
  } else if (d.rappel_boite) {
    ReponseBouton r;
    using G = ReponseBouton::Genre;
    if (reponse.is_object() && reponse.contains("standard") && reponse["standard"].is_string()) {
      const std::string s = reponse["standard"].get<std::string>();
      // Every text other than "oui", "non" and "ok" counts as annuler, a misspelt one included.
      r.genre = s == "oui" ? G::oui : s == "non" ? G::non : s == "ok" ? G::ok : G::annuler;
    } else if (reponse.is_string() && !d.libelles.empty()) {
      r.genre = G::libelle;
      // Passed on as written, without comparing it with the labels of the box.
      r.libelle = reponse.get<std::string>();
    } else if (reponse.is_string()) {
      r.genre = G::ok;  // the system OK box: any pressed button is OK
    } else if (!d.libelles.empty()) {
      // Dismissed: the cancel role, which is the last custom label.
      r.genre = G::libelle;
      r.libelle = d.libelles.back();
    } else {
      r.genre = G::annuler;
    }
    d.rappel_boite(std::move(r));
  }
}

// ------------------------------------------------------------------ others

Resultat<std::string> PlateformeScriptee::lire_presse_papiers() {
  std::lock_guard<std::mutex> l(mutex_);
  if (!presse_papiers_) return Echec{"le presse-papiers ne contient pas de texte"};
  return *presse_papiers_;
}

Resultat<void> PlateformeScriptee::ouvrir_adresse(const std::string& adresse) {
  // The address is only printed; no browser is started.
  ecrire_ligne(texte_json({{"ouvre", adresse}}));
  return {};
}

std::optional<fs::path> PlateformeScriptee::dossier_configuration() {
  // The lookup goes through variable_environnement and is repeated at each call, so the folder
  // follows the environment of the process, as it does for the two folders below.
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .configuration;
}

std::optional<fs::path> PlateformeScriptee::dossier_donnees_locales() {
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .donnees_locales;
}

std::optional<fs::path> PlateformeScriptee::dossier_temporaire() {
  return dossiers_xdg([this](const std::string& n) { return variable_environnement(n); })
      .temporaire;
}

std::optional<std::string> PlateformeScriptee::variable_environnement(const std::string& nom) {
  const char* v = std::getenv(nom.c_str());
  // An unset variable gives nothing, whereas one set to an empty text gives that empty text.
  if (!v) return std::nullopt;
  return std::string(v);
}

void PlateformeScriptee::lancer_tache(std::function<void()> travail) {
  {
    std::lock_guard<std::mutex> l(mutex_);
    // Counted when the task is requested, not when its thread starts; otherwise attendre_calme
    // could find everything calm in between and let the next line through too early.
    ++taches_actives_;
    // A task spawned by the event loop starts once the current event is
    // handled, so that the event's own output comes first.
    if (std::this_thread::get_id() == fil_boucle_) {
      differees_.push_back(std::move(travail));
      return;
    }
  }
  demarrer_tache(std::move(travail));
}

// Empties the queue in one swap under the lock, then starts the tasks in the order they were
// requested. From then on they run side by side, so only their start is ordered.
void PlateformeScriptee::lancer_differees() {
  std::deque<std::function<void()>> a_lancer;
  {
    std::lock_guard<std::mutex> l(mutex_);
    a_lancer.swap(differees_);
  }
  for (auto& t : a_lancer) demarrer_tache(std::move(t));
}

void PlateformeScriptee::demarrer_tache(std::function<void()> travail) {
  // The thread is detached and uses this object until its last step, so the object must outlive
  // the task; taches_actives_ is what tells when it has finished.
  std::thread([this, travail = std::move(travail)] {
    // An exception leaving a thread's function would end the whole program. Swallowing it also
    // ensures that the count below goes down, without which attendre_calme would wait forever.
    try {
      travail();
    } catch (...) {}
    std::lock_guard<std::mutex> l(mutex_);
    --taches_actives_;
    calme_.notify_all();
  }).detach();
}

}  // namespace qb
