// The desktop's light or dark preference for the pages' "system" mode.
#pragma once

#include <cstdint>
#include <optional>

typedef struct _GCancellable GCancellable;
typedef struct _GDBusProxy GDBusProxy;

namespace qb::hote {

// Follows the colour-scheme preference that the desktop publishes through
// its settings portal (org.freedesktop.appearance color-scheme: 1 prefers
// dark, 2 prefers light, 0 no preference), now and at each change, by
// setting GTK's gtk-application-prefer-dark-theme: the web views report it
// to the pages as (prefers-color-scheme: dark). Without a session bus or a
// portal, or with no preference, GTK's own settings stand (settings.ini,
// the desktop's XSETTINGS, GTK_THEME). The host owns one; it lives on the
// main thread, and its destruction stops the following.
class PreferenceSombre {
 public:
  PreferenceSombre() = default;
  ~PreferenceSombre();
  PreferenceSombre(const PreferenceSombre&) = delete;
  PreferenceSombre& operator=(const PreferenceSombre&) = delete;

  // Starts following; main thread, after gtk_init.
  void suivre();

 private:
  // The GLib callbacks (preference_sombre.cpp).
  struct Rappels;

  void appliquer(std::uint32_t preference);

  GCancellable* annulation_ = nullptr;
  GDBusProxy* mandataire_ = nullptr;  // carries the change signal
  std::optional<bool> valeur_gtk_;    // GTK's own value, before the portal's first answer
};

}  // namespace qb::hote
