#include "preference_sombre.hpp"

#include <cstring>

#include <gio/gio.h>
#include <gtk/gtk.h>

namespace qb::hote {

namespace {

constexpr const char* ESPACE = "org.freedesktop.appearance";
constexpr const char* CLE = "color-scheme";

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

}  // namespace

// A cancelled call still reaches its callback, after the owner may have gone:
// the callbacks look at `soi` only once the call has succeeded.
struct PreferenceSombre::Rappels {
  static void signal(GDBusProxy*, gchar*, gchar* signal, GVariant* parametres, gpointer soi) {
    if (std::strcmp(signal, "SettingChanged") != 0 ||
        !g_variant_is_of_type(parametres, G_VARIANT_TYPE("(ssv)")))
      return;
    const gchar* espace = nullptr;
    const gchar* cle = nullptr;
    GVariant* valeur = nullptr;
    g_variant_get(parametres, "(&s&sv)", &espace, &cle, &valeur);
    if (std::strcmp(espace, ESPACE) == 0 && std::strcmp(cle, CLE) == 0) {
      if (auto p = preference_de(valeur)) static_cast<PreferenceSombre*>(soi)->appliquer(*p);
    }
    g_variant_unref(valeur);
  }

  static void lecture(GObject* source, GAsyncResult* resultat, gpointer soi) {
    GVariant* r = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), resultat, nullptr);
    if (r == nullptr) return;  // no portal, one without this setting, or cancelled
    GVariant* valeur = g_variant_get_child_value(r, 0);
    if (auto p = preference_de(valeur)) static_cast<PreferenceSombre*>(soi)->appliquer(*p);
    g_variant_unref(valeur);
    g_variant_unref(r);
  }

  static void mandataire(GObject*, GAsyncResult* resultat, gpointer donnee) {
    GDBusProxy* m = g_dbus_proxy_new_for_bus_finish(resultat, nullptr);
    if (m == nullptr) return;  // no bus, or cancelled
    auto* soi = static_cast<PreferenceSombre*>(donnee);
    soi->mandataire_ = m;
    g_signal_connect(m, "g-signal", G_CALLBACK(signal), soi);
    g_dbus_proxy_call(m, "ReadOne", g_variant_new("(ss)", ESPACE, CLE), G_DBUS_CALL_FLAGS_NONE,
                      5000, soi->annulation_, lecture, soi);
  }
};

void PreferenceSombre::appliquer(std::uint32_t preference) {
  GtkSettings* reglages = gtk_settings_get_default();
  if (reglages == nullptr) return;
  if (!valeur_gtk_) {
    gboolean v = FALSE;
    g_object_get(reglages, "gtk-application-prefer-dark-theme", &v, nullptr);
    valeur_gtk_ = v != FALSE;
  }
  const gboolean sombre = preference == 1 ? TRUE : preference == 2 ? FALSE : *valeur_gtk_;
  g_object_set(reglages, "gtk-application-prefer-dark-theme", sombre, nullptr);
}

void PreferenceSombre::suivre() {
  if (annulation_ != nullptr) return;
  // Without a session bus GLib would try to start one: nothing to follow.
  const gchar* bus = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') return;
  annulation_ = g_cancellable_new();
  g_dbus_proxy_new_for_bus(
      G_BUS_TYPE_SESSION, static_cast<GDBusProxyFlags>(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES),
      nullptr, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
      "org.freedesktop.portal.Settings", annulation_, Rappels::mandataire, this);
}

PreferenceSombre::~PreferenceSombre() {
  if (annulation_ != nullptr) {
    g_cancellable_cancel(annulation_);
    g_object_unref(annulation_);
  }
  if (mandataire_ != nullptr) {
    g_signal_handlers_disconnect_by_data(mandataire_, this);
    g_object_unref(mandataire_);
  }
}

}  // namespace qb::hote
