// The desktop's light or dark preference for the pages' "system" mode.
#pragma once

namespace qb::hote {

// Follows the colour-scheme preference that the desktop publishes through
// its settings portal (org.freedesktop.appearance color-scheme: 1 prefers
// dark, 2 prefers light, 0 no preference), now and at each change, by
// setting GTK's gtk-application-prefer-dark-theme: the web views report it
// to the pages as (prefers-color-scheme: dark). Without a session bus or a
// portal, or with no preference, GTK's own settings stand (settings.ini,
// the desktop's XSETTINGS, GTK_THEME). Main thread, after gtk_init.
void suivre_preference_sombre();

}  // namespace qb::hote
