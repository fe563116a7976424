# Build step: the catalogue of exercise types (moteur/types-exercice.json), which
# the pages read too, becomes the native tables of types_exercice.cpp.
#
#   cmake -DCATALOGUE=<catalogue.json> -DSORTIE=<qb_types_exercice.hpp> -P types_exercice.cmake
#
# A malformed catalogue stops the build with a French message that names the
# entry and the field, worded as the pages' own check words it.
cmake_minimum_required(VERSION 3.25)

function(faute texte)
  message(FATAL_ERROR "moteur/types-exercice.json : ${texte}")
endfunction()

# The text at a path of the catalogue (ARGN), which must match `motif`.
function(texte var motif ident champ)
  string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" ${ARGN})
  if(NOT genre STREQUAL "STRING")
    faute("${ident}champ « ${champ} » manquant ou invalide")
  endif()
  string(JSON valeur GET "${json}" ${ARGN})
  if(NOT valeur MATCHES "${motif}")
    faute("${ident}champ « ${champ} » manquant ou invalide")
  endif()
  set(${var} "${valeur}" PARENT_SCOPE)
endfunction()

# A whole number above zero at a path of the catalogue (ARGN).
function(entier var ident champ)
  set(valeur "")
  string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" ${ARGN})
  if(genre STREQUAL "NUMBER")
    string(JSON valeur GET "${json}" ${ARGN})
  endif()
  if(NOT valeur MATCHES "^[1-9][0-9]*$")
    faute("${ident}champ « ${champ} » manquant ou invalide")
  endif()
  set(${var} "${valeur}" PARENT_SCOPE)
endfunction()

# A list of texts at a path of the catalogue (ARGN): not empty, each matching
# `motif`, none twice.
function(liste var motif ident champ)
  set(n 0)
  string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" ${ARGN})
  if(genre STREQUAL "ARRAY")
    string(JSON n LENGTH "${json}" ${ARGN})
  endif()
  if(NOT n GREATER 0)
    faute("${ident}champ « ${champ} » manquant ou invalide")
  endif()
  set(resultat)
  math(EXPR dernier "${n} - 1")
  foreach(k RANGE ${dernier})
    texte(x "${motif}" "${ident}" "${champ}" ${ARGN} ${k})
    if(x IN_LIST resultat)
      faute("${ident}champ « ${champ} » manquant ou invalide")
    endif()
    list(APPEND resultat "${x}")
  endforeach()
  set(${var} "${resultat}" PARENT_SCOPE)
endfunction()

set(CLE "^[a-z][a-z0-9]*$")

file(READ "${CATALOGUE}" json)
string(JSON racine ERROR_VARIABLE erreur LENGTH "${json}")
if(erreur)
  faute("JSON illisible (${erreur})")
endif()
liste(marqueurs "^[a-z][a-z0-9-]*$" "" marqueursAffichage marqueursAffichage)
set(nombre 0)
string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" types)
if(genre STREQUAL "ARRAY")
  string(JSON nombre LENGTH "${json}" types)
endif()
if(NOT nombre GREATER 0)
  faute("champ « types » manquant ou invalide")
endif()

# Each entry, checked in the order of the pages' check.
math(EXPR dernier "${nombre} - 1")
foreach(i RANGE ${dernier})
  math(EXPR rang "${i} + 1")
  string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" types ${i})
  if(NOT genre STREQUAL "OBJECT")
    faute("type n° ${rang} : entrée invalide")
  endif()
  set(ident "type n° ${rang} : ")
  string(JSON genre ERROR_VARIABLE erreur TYPE "${json}" types ${i} cle)
  if(genre STREQUAL "STRING")
    string(JSON cle GET "${json}" types ${i} cle)
    if(cle MATCHES "${CLE}")
      set(ident "type « ${cle} » : ")
    endif()
  endif()
  texte(cle "${CLE}" "${ident}" cle types ${i} cle)
  texte(sorte "^(outil|unite)$" "${ident}" genre types ${i} genre)
  liste(extensions "^[a-z0-9]+$" "${ident}" extensions types ${i} extensions)
  texte(page "^[a-z0-9-]+\\.html$" "${ident}" page types ${i} page)
  entier(largeur "${ident}" fenetre types ${i} fenetre largeur)
  entier(hauteur "${ident}" fenetre types ${i} fenetre hauteur)
  set(variantes)
  string(JSON genre ERROR_VARIABLE absent TYPE "${json}" types ${i} variantes)
  if(NOT absent)
    liste(variantes "^[A-Za-z0-9_]+$" "${ident}" variantes types ${i} variantes)
  endif()
  # A tool's exercises may join a unit unless its entry says "unite": false.
  set(dans_unite false)
  if(sorte STREQUAL "outil")
    set(dans_unite true)
    string(JSON genre ERROR_VARIABLE absent TYPE "${json}" types ${i} unite)
    if(NOT absent)
      if(NOT genre STREQUAL "BOOLEAN")
        faute("${ident}champ « unite » manquant ou invalide")
      endif()
      string(JSON valeur GET "${json}" types ${i} unite)
      if(NOT valeur)
        set(dans_unite false)
      endif()
    endif()
  endif()
  set(CLE_${i} "${cle}")
  set(UNITE_${i} ${dans_unite})
  set(GENRE_${i} "${sorte}")
  set(PAGE_${i} "${page}")
  set(EXTENSIONS_${i} "${extensions}")
  set(VARIANTES_${i} "${variantes}")
  set(LARGEUR_${i} "${largeur}")
  set(HAUTEUR_${i} "${hauteur}")
endforeach()

# Across entries: keys and variants once; of the types of one extension, one
# (without variants) takes the files that declare none of the others' variants.
set(vues)
set(toutes_variantes)
foreach(i RANGE ${dernier})
  if(CLE_${i} IN_LIST vues)
    faute("clé « ${CLE_${i}} » déclarée deux fois")
  endif()
  list(APPEND vues "${CLE_${i}}")
  foreach(v IN LISTS VARIANTES_${i})
    if(v IN_LIST toutes_variantes)
      faute("variante « ${v} » déclarée deux fois")
    endif()
    list(APPEND toutes_variantes "${v}")
  endforeach()
endforeach()
foreach(i RANGE ${dernier})
  foreach(e IN LISTS EXTENSIONS_${i})
    set(base)
    foreach(j RANGE ${dernier})
      if(NOT VARIANTES_${j} AND e IN_LIST EXTENSIONS_${j})
        list(APPEND base "${CLE_${j}}")
      endif()
    endforeach()
    list(LENGTH base nb_base)
    if(nb_base GREATER 1)
      list(GET base 0 a)
      list(GET base 1 b)
      faute("extension « ${e} » donnée à « ${a} » et à « ${b} »")
    endif()
    if(VARIANTES_${i} AND nb_base EQUAL 0)
      faute("type « ${CLE_${i}} » : aucun type sans variantes ne porte l'extension « ${e} »")
    endif()
  endforeach()
endforeach()

# The header.
set(types "")
set(extensions "")
set(nb_extensions 0)
set(connues)
set(ecrites)
set(variantes "")
set(nb_variantes 0)
foreach(i RANGE ${dernier})
  list(GET EXTENSIONS_${i} 0 ecrite)
  if(GENRE_${i} STREQUAL "outil")
    set(outil true)
  else()
    set(outil false)
  endif()
  if(VARIANTES_${i})
    set(par_variante true)
  else()
    set(par_variante false)
  endif()
  string(APPEND types "    {\"${CLE_${i}}\", \"${PAGE_${i}}\", \"${ecrite}\", ${outil}, ${par_variante}, ${LARGEUR_${i}}, ${HAUTEUR_${i}}},\n")
  foreach(e IN LISTS EXTENSIONS_${i})
    string(APPEND extensions "    {\"${e}\", ${i}},\n")
    math(EXPR nb_extensions "${nb_extensions} + 1")
    list(APPEND connues "${e}")
  endforeach()
  list(APPEND ecrites "${ecrite}")
  foreach(v IN LISTS VARIANTES_${i})
    string(APPEND variantes "    {\"${v}\", ${i}},\n")
    math(EXPR nb_variantes "${nb_variantes} + 1")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES connues)
list(REMOVE_DUPLICATES ecrites)
# The extensions of the exercises a unit may hold, each where the last tool
# that has it stands.
set(unite)
foreach(i RANGE ${dernier})
  if(UNITE_${i})
    foreach(e IN LISTS EXTENSIONS_${i})
      list(REMOVE_ITEM unite "${e}")
      list(APPEND unite "${e}")
    endforeach()
  endif()
endforeach()

function(tableau_textes var nom valeurs)
  list(LENGTH valeurs n)
  list(TRANSFORM valeurs PREPEND "\"")
  list(TRANSFORM valeurs APPEND "\"")
  list(JOIN valeurs ", " corps)
  set(${var} "inline constexpr std::array<std::string_view, ${n}> ${nom}{${corps}};\n" PARENT_SCOPE)
endfunction()
tableau_textes(t_connues EXTENSIONS_CONNUES "${connues}")
tableau_textes(t_ecrites EXTENSIONS_ECRITES "${ecrites}")
tableau_textes(t_marqueurs MARQUEURS_AFFICHAGE "${marqueurs}")
tableau_textes(t_unite EXTENSIONS_UNITE "${unite}")

file(WRITE "${SORTIE}" "// Generated from moteur/types-exercice.json at build time: do not edit.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qb::catalogue {

struct Type {
    std::string_view cle;
    std::string_view page;       // editor page
    std::string_view extension;  // the extension the program writes
    bool outil;                  // false for the unit builder
    bool par_variante;           // told from its extension's other type by the display variant
    double largeur;              // editor window
    double hauteur;
};

struct ExtensionType {
    std::string_view extension;
    std::size_t type;
};

struct VarianteType {
    std::string_view variante;
    std::size_t type;
};

inline constexpr std::array<Type, ${nombre}> TYPES{{
${types}}};

// Every extension of every type, in catalogue order (one may stand for several types).
inline constexpr std::array<ExtensionType, ${nb_extensions}> EXTENSIONS{{
${extensions}}};

inline constexpr std::array<VarianteType, ${nb_variantes}> VARIANTES{{
${variantes}}};

// Each known extension once, in catalogue order.
${t_connues}
// The extensions the program writes, each once.
${t_ecrites}// The extensions of the exercises a unit may hold: those of the tools whose
// exercises may join a unit, each once, where the last tool that has it
// stands in the catalogue.
${t_unite}
// The names of a display-variant marker comment.
${t_marqueurs}
}  // namespace qb::catalogue
")
