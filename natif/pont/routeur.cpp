#include "pont/routeur.hpp"

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "pont/commandes.hpp"
#include "pont/enregistrements.hpp"

namespace qb {

using json = nlohmann::json;

std::string texte_arguments_invalides(std::string_view commande, std::string_view cle,
                                      std::string_view message) {
  std::string t = "arguments invalides pour la commande ";
  t += commande;
  t += ", clé ";
  t += cle;
  t += " : ";
  t += message;
  return t;
}

namespace {

// An argument that cannot be taken: the call fails with this text.
struct EchecArgument {
  std::string texte;
};

// Takes the JSON arguments of one call by key, converting each to its kind.
// The first argument that cannot be taken throws `EchecArgument`.
class Arguments {
 public:
  Arguments(std::string_view commande, const Appel& appel) : commande_(commande) {
    if (appel.corps_brut) {
      probleme_ = "le corps de l'appel n'est pas un objet JSON";
      return;
    }
    if (appel.arguments.empty()) {
      objet_ = json::object();
      return;
    }
    objet_ = json::parse(appel.arguments, nullptr, false);
    if (objet_.is_discarded()) {
      probleme_ = "le corps de l'appel n'est pas du JSON lisible";
    } else if (!objet_.is_object()) {
      probleme_ = message_json::type_invalide(objet_, "a map");
    }
  }

  std::string texte(const char* cle) {
    const json& v = requis(cle);
    if (!v.is_string()) echec(cle, message_json::type_invalide(v, "a string"));
    return v.get<std::string>();
  }

  std::optional<std::string> texte_optionnel(const char* cle) {
    const json* v = optionnel(cle);
    if (!v) return std::nullopt;
    if (!v->is_string()) echec(cle, message_json::type_invalide(*v, "a string"));
    return v->get<std::string>();
  }

  bool drapeau(const char* cle) {
    const json& v = requis(cle);
    if (!v.is_boolean()) echec(cle, message_json::type_invalide(v, "a boolean"));
    return v.get<bool>();
  }

  // A whole number from 0 to 2^64 - 1; a negative number, or one written with
  // a fraction or an exponent, is refused.
  std::uint64_t entier(const char* cle) {
    const json& v = requis(cle);
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer() && v.get<std::int64_t>() >= 0) {
      return static_cast<std::uint64_t>(v.get<std::int64_t>());
    }
    echec(cle, message_json::type_invalide(v, "u64"));
  }

  std::vector<std::string> textes(const char* cle) { return liste_textes(cle, requis(cle)); }

  std::optional<std::vector<std::string>> textes_optionnels(const char* cle) {
    const json* v = optionnel(cle);
    if (!v) return std::nullopt;
    return liste_textes(cle, *v);
  }

  std::vector<Media> medias(const char* cle) {
    auto r = lire_medias(requis(cle));
    if (!r) echec(cle, r.erreur());
    return std::move(r).valeur();
  }

  std::optional<Media> media_optionnel(const char* cle) {
    const json* v = optionnel(cle);
    if (!v) return std::nullopt;
    auto r = lire_media(*v);
    if (!r) echec(cle, r.erreur());
    return std::move(r).valeur();
  }

  std::optional<ConfOpts> conf_opts(const char* cle) {
    const json* v = optionnel(cle);
    if (!v) return std::nullopt;
    auto r = lire_conf_opts(*v);
    if (!r) echec(cle, r.erreur());
    return std::move(r).valeur();
  }

  // A record that its own subsystem reads in full: an object or an array.
  std::string enregistrement(const char* cle, std::string_view nom_struct) {
    const json& v = requis(cle);
    if (!v.is_object() && !v.is_array()) {
      echec(cle, message_json::type_invalide(v, std::string("struct ") + std::string(nom_struct)));
    }
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
  }

  // A value read in full by its own reader, which answers the record or the
  // reader's message.
  template <class Lire>
  auto lu(const char* cle, Lire lire) {
    auto r = lire(requis(cle));
    if (!r) echec(cle, r.erreur());
    return std::move(r).valeur();
  }

 private:
  [[noreturn]] void echec(const char* cle, const std::string& message) {
    throw EchecArgument{texte_arguments_invalides(commande_, cle, message)};
  }

  void verifier_corps(const char* cle) {
    if (probleme_) echec(cle, *probleme_);
  }

  const json& requis(const char* cle) {
    verifier_corps(cle);
    auto it = objet_.find(cle);
    if (it == objet_.end()) echec(cle, message_json::champ_manquant(cle));
    return *it;
  }

  // Missing key or null: absent.
  const json* optionnel(const char* cle) {
    verifier_corps(cle);
    auto it = objet_.find(cle);
    if (it == objet_.end() || it->is_null()) return nullptr;
    return &*it;
  }

  std::vector<std::string> liste_textes(const char* cle, const json& v) {
    if (!v.is_array()) echec(cle, message_json::type_invalide(v, "a sequence"));
    std::vector<std::string> r;
    r.reserve(v.size());
    for (const auto& e : v) {
      if (!e.is_string()) echec(cle, message_json::type_invalide(e, "a string"));
      r.push_back(e.get<std::string>());
    }
    return r;
  }

  std::string_view commande_;
  json objet_;
  std::optional<std::string> probleme_;
};

using Corps = Reponse (*)(Application&, const Appel&, Arguments&);

// A body that takes no argument, only the application and its state.
template <Reponse (*F)(Application&, Etat&)>
Reponse avec_etat(Application& app, const Appel&, Arguments&) {
  return F(app, app.etat);
}

// A body whose one argument is the text under key `Cle`, read after the state.
template <Reponse (*F)(Application&, Etat&, const std::string&), const char* Cle>
Reponse avec_etat_et_texte(Application& app, const Appel&, Arguments& a) {
  auto texte = a.texte(Cle);
  return F(app, app.etat, texte);
}

constexpr char kChemin[] = "chemin";
constexpr char kTypeExo[] = "typeExo";

// The page to write, as ecrire_page and exporter_scorm both take it, read in
// this order.
struct ArgumentsPage {
  std::string html;
  std::optional<std::string> exercice;
  std::string defaut;
  std::vector<Media> medias;
  std::optional<Media> image;
  std::optional<std::vector<std::string>> relatifs;
};

ArgumentsPage lire_page(Arguments& a) {
  ArgumentsPage p;
  p.html = a.texte("html");
  p.exercice = a.texte_optionnel("cheminExercice");
  p.defaut = a.texte("defautNom");
  p.medias = a.medias("medias");
  p.image = a.media_optionnel("imageJmm");
  p.relatifs = a.textes_optionnels("relatifs");
  return p;
}

struct Commande {
  std::string_view nom;
  bool asynchrone;
  Corps corps;
};

constexpr bool SYNC = false;
constexpr bool ASYNC = true;

// The command table, in alphabetical order. Each entry reads its arguments in
// the order of its row, then calls the body.
const Commande kCommandes[] = {
    {"cfg_ecrire", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto contenu = a.texte("contenuB64");
       return commandes::cfg_ecrire(app, contenu);
     }},
    {"choisir_fichier_cfg", ASYNC, avec_etat<commandes::choisir_fichier_cfg>},
    {"choisir_fichier_exercice", ASYNC, avec_etat<commandes::choisir_fichier_exercice>},
    {"choisir_image", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       bool pour_jmm = a.drapeau("pourJmm");
       return commandes::choisir_image(app, app.etat, pour_jmm);
     }},
    {"choisir_langue", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto code = a.texte("code");
       return commandes::choisir_langue(app, code);
     }},
    {"choisir_son", ASYNC, avec_etat<commandes::choisir_son>},
    {"choisir_video", ASYNC, avec_etat<commandes::choisir_video>},
    {"confirmer", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto texte = a.texte("texte");
       auto opts = a.conf_opts("opts");
       return commandes::confirmer(app, texte, opts);
     }},
    {"copier_medias", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("cheminFichier");
       auto medias = a.medias("medias");
       auto image = a.media_optionnel("imageJmm");
       return commandes::copier_medias(app, app.etat, chemin, medias, image);
     }},
    {"copier_moteur_oral", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto page = a.texte("cheminPage");
       return commandes::copier_moteur_oral(app, page);
     }},
    {"ecrire_fichier", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte_optionnel("chemin");
       auto contenu = a.texte("contenuB64");
       auto defaut = a.texte("defautNom");
       auto filtre = a.texte("filtre");
       auto ext = a.texte("ext");
       bool sous = a.drapeau("sous");
       return commandes::ecrire_fichier(app, app.etat, chemin, contenu, defaut, filtre, ext, sous);
     }},
    {"ecrire_page", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto p = lire_page(a);
       return commandes::ecrire_page(app, app.etat, p.html, p.exercice, p.defaut, p.medias, p.image,
                                     p.relatifs);
     }},
    {"enregistrer_texte", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto contenu = a.texte("contenuB64");
       auto defaut = a.texte("defautNom");
       return commandes::enregistrer_texte(app, contenu, defaut);
     }},
    {"essai_demander_fermeture", SYNC,
     [](Application&, const Appel& appel, Arguments&) {
       return commandes::essai_demander_fermeture(appel.fenetre);
     }},
    {"etat_modifie", SYNC,
     [](Application& app, const Appel& appel, Arguments& a) {
       bool modifie = a.drapeau("modifie");
       return commandes::etat_modifie(appel.fenetre, app.etat, modifie);
     }},
    {"exo_existe", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       return commandes::exo_existe(app.etat, chemin);
     }},
    {"export_papier", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto modeles = a.lu("modeles", lire_modeles_impression);
       auto options = a.lu("options", lire_options_impression);
       return commandes::export_papier(app, modeles, options);
     }},
    {"exporter_scorm", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto titre = a.texte("titre");
       auto p = lire_page(a);
       auto version = a.texte_optionnel("version");
       return commandes::exporter_scorm(app, app.etat, titre, p.html, p.exercice, p.defaut, p.medias,
                                        p.image, p.relatifs, version);
     }},
    {"fermer_fenetre", SYNC,
     [](Application& app, const Appel& appel, Arguments&) {
       return commandes::fermer_fenetre(app, appel.fenetre, app.etat);
     }},
    {"ia_appeler", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto req = a.enregistrement("req", "IaRequete");
       return commandes::ia_appeler(app, req);
     }},
    {"ia_ecrire", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto cfg = a.enregistrement("cfg", "IaConfig");
       return commandes::ia_ecrire(app, cfg);
     }},
    {"ia_lire", ASYNC,
     [](Application& app, const Appel&, Arguments&) { return commandes::ia_lire(app); }},
    {"ia_ollama_modeles", ASYNC,
     [](Application&, const Appel&, Arguments&) { return commandes::ia_ollama_modeles(); }},
    {"info", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto texte = a.texte("texte");
       return commandes::info(app, texte);
     }},
    {"installer_maj", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto url = a.texte("url");
       auto taille = a.entier("taille");
       return commandes::installer_maj(app, app.etat, url, taille);
     }},
    {"kozt_autoriser", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto racine = a.texte("racine");
       auto unite = a.texte_optionnel("cheminUnite");
       auto exercices = a.textes("exercices");
       return commandes::kozt_autoriser(app.etat, racine, unite, exercices);
     }},
    {"kozt_choisir_dossier", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto suggestion = a.texte("suggestion");
       return commandes::kozt_choisir_dossier(app, app.etat, suggestion);
     }},
    {"kozt_choisir_exercices", ASYNC, avec_etat<commandes::kozt_choisir_exercices>},
    {"kozt_choisir_sortie", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto defaut = a.texte("defautNom");
       auto dossier = a.texte_optionnel("dossier");
       auto ext = a.texte("ext");
       auto filtre = a.texte("filtre");
       return commandes::kozt_choisir_sortie(app, app.etat, defaut, dossier, ext, filtre);
     }},
    {"kozt_choisir_unite", ASYNC, avec_etat<commandes::kozt_choisir_unite>},
    {"kozt_ecrire", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       auto contenu = a.texte("contenuB64");
       bool media = a.drapeau("media");
       return commandes::kozt_ecrire(app.etat, chemin, contenu, media);
     }},
    {"kozt_lire", SYNC, avec_etat_et_texte<commandes::kozt_lire, kChemin>},
    {"kozt_ouvrir_page", SYNC, avec_etat_et_texte<commandes::kozt_ouvrir_page, kChemin>},
    {"kozt_verifier", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemins = a.textes("chemins");
       return commandes::kozt_verifier(app.etat, chemins);
     }},
    {"lire_base64", SYNC, avec_etat_et_texte<commandes::lire_base64, kChemin>},
    {"lire_presse_papiers", SYNC,
     [](Application& app, const Appel&, Arguments&) { return commandes::lire_presse_papiers(app); }},
    {"log_erreur", SYNC,
     [](Application&, const Appel&, Arguments& a) {
       auto module = a.texte("module");
       auto message = a.texte("message");
       auto erreur = a.texte("erreur");
       return commandes::log_erreur(module, message, erreur);
     }},
    {"montrer_accueil", ASYNC, avec_etat<commandes::montrer_accueil>},
    {"ouvrir_dialogue", ASYNC, avec_etat_et_texte<commandes::ouvrir_dialogue, kTypeExo>},
    {"ouvrir_editeur", ASYNC, avec_etat_et_texte<commandes::ouvrir_editeur, kTypeExo>},
    {"ouvrir_editeur_fichier", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto type = a.texte("typeExo");
       auto chemin = a.texte("chemin");
       return commandes::ouvrir_editeur_fichier(app, app.etat, type, chemin);
     }},
    {"ouvrir_manuel", ASYNC, avec_etat<commandes::ouvrir_manuel>},
    {"ouvrir_url", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto url = a.texte("url");
       return commandes::ouvrir_url(app, url);
     }},
    {"parcourir_page", ASYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto exercice = a.texte_optionnel("cheminExercice");
       return commandes::parcourir_page(app, exercice);
     }},
    {"recents_lire", SYNC,
     [](Application& app, const Appel&, Arguments&) { return commandes::recents_lire(app); }},
    {"recents_ouvrir", ASYNC, avec_etat_et_texte<commandes::recents_ouvrir, kChemin>},
    {"recents_supprimer", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       return commandes::recents_supprimer(app, chemin);
     }},
    {"recents_vider", SYNC,
     [](Application& app, const Appel&, Arguments&) { return commandes::recents_vider(app); }},
    {"secours_ecrire", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       auto contenu = a.texte("contenuB64");
       return commandes::secours_ecrire(app.etat, chemin, contenu);
     }},
    {"secours_effacer", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       return commandes::secours_effacer(app.etat, chemin);
     }},
    {"secours_info", SYNC,
     [](Application& app, const Appel&, Arguments& a) {
       auto chemin = a.texte("chemin");
       return commandes::secours_info(app.etat, chemin);
     }},
    {"titre", SYNC,
     [](Application& app, const Appel& appel, Arguments& a) {
       auto titre = a.texte("titre");
       return commandes::titre(app, appel.fenetre, titre);
     }},
};

const Commande* trouver(std::string_view nom) {
  for (const auto& c : kCommandes) {
    if (c.nom == nom) return &c;
  }
  return nullptr;
}

// Steps 5 to 7 of a call: take the inputs, run the body, send the one reply.
void executer(const Commande& commande, Application& app, const Appel& appel) {
  Reponse r;
  try {
    Arguments arguments(commande.nom, appel);
    r = commande.corps(app, appel, arguments);
  } catch (const EchecArgument& e) {
    r = reponse_erreur(e.texte);
  } catch (const std::exception& e) {
    r = reponse_erreur(std::string("erreur interne : ") + e.what());
  } catch (...) {
    r = reponse_erreur("erreur interne");
  }
  if (appel.repondre) appel.repondre(r.succes, std::move(r.valeur));
}

}  // namespace

std::vector<DescriptionCommande> table_commandes() {
  std::vector<DescriptionCommande> r;
  for (const auto& c : kCommandes) r.push_back({c.nom, c.asynchrone});
  return r;
}

bool routeur_commandes(Application& app, Appel appel) {
  const Commande* commande = trouver(appel.nom);
  if (!commande) return false;
  if (!commande->asynchrone) {
    executer(*commande, app, appel);
    return true;
  }
  auto partage = std::make_shared<Appel>(std::move(appel));
  app.plateforme.lancer_tache([commande, &app, partage] { executer(*commande, app, *partage); });
  return true;
}

}  // namespace qb
