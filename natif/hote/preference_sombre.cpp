#include "preference_sombre.hpp"

#include <cstring>
#include <optional>

#include <gio/gio.h>
#include <gtk/gtk.h>

namespace qb::hote {

namespace {

constexpr const char* ESPACE = "org.freedesktop.appearance";
constexpr const char* CLE = "color-scheme";

// GTK's own value, kept before the portal's first answer changes it.
std::optional<gboolean> g_valeur_gtk;

void appliquer(guint32 preference) {
  GtkSettings* reglages = gtk_settings_get_default();
  if (reglages == nullptr) return;
  if (!g_valeur_gtk) {
    gboolean v = FALSE;
    g_object_get(reglages, "gtk-application-prefer-dark-theme", &v, nullptr);
    g_valeur_gtk = v;
  }
  const gboolean sombre = preference == 1 ? TRUE : preference == 2 ? FALSE : *g_valeur_gtk;
  g_object_set(reglages, "gtk-application-prefer-dark-theme", sombre, nullptr);
}

// The preference inside the portal's answer, which wraps it in one or more
// variants; none when it is not a number.
std::optional<guint32> preference_de(GVariant* v) {
  GVariant* courant = g_variant_ref(v);
  while (g_variant_is_of_type(courant, G_VARIANT_TYPE_VARIANT)) {
    GVariant* dedans = g_variant_get_variant(courant);
    g_variant_unref(courant);
    courant = dedans;
  }
  std::optional<guint32> r;
  if (g_variant_is_of_type(courant, G_VARIANT_TYPE_UINT32)) r = g_variant_get_uint32(courant);
  g_variant_unref(courant);
  return r;
}

void sur_signal(GDBusProxy*, gchar*, gchar* signal, GVariant* parametres, gpointer) {
  if (std::strcmp(signal, "SettingChanged") != 0 || !g_variant_is_of_type(parametres, G_VARIANT_TYPE("(ssv)"))) return;
  const gchar* espace = nullptr;
  const gchar* cle = nullptr;
  GVariant* valeur = nullptr;
  g_variant_get(parametres, "(&s&sv)", &espace, &cle, &valeur);
  if (std::strcmp(espace, ESPACE) == 0 && std::strcmp(cle, CLE) == 0) {
    if (auto p = preference_de(valeur)) appliquer(*p);
  }
  g_variant_unref(valeur);
}

void sur_lecture(GObject* source, GAsyncResult* resultat, gpointer) {
  GVariant* r = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), resultat, nullptr);
  if (r == nullptr) return;  // no portal, or one without this setting
  GVariant* valeur = g_variant_get_child_value(r, 0);
  if (auto p = preference_de(valeur)) appliquer(*p);
  g_variant_unref(valeur);
  g_variant_unref(r);
}

void sur_mandataire(GObject*, GAsyncResult* resultat, gpointer) {
  GDBusProxy* mandataire = g_dbus_proxy_new_for_bus_finish(resultat, nullptr);
  if (mandataire == nullptr) return;
  // Kept for the life of the program: it carries the change signal.
  g_signal_connect(mandataire, "g-signal", G_CALLBACK(sur_signal), nullptr);
  g_dbus_proxy_call(mandataire, "ReadOne", g_variant_new("(ss)", ESPACE, CLE), G_DBUS_CALL_FLAGS_NONE, 5000,
                    nullptr, sur_lecture, nullptr);
}

}  // namespace

void suivre_preference_sombre() {
  // Without a session bus GLib would try to start one: nothing to follow.
  const gchar* bus = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') return;
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION,
                           static_cast<GDBusProxyFlags>(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES),
                           nullptr, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings", nullptr, sur_mandataire, nullptr);
}

}  // namespace qb::hote
