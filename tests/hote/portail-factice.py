#!/usr/bin/python3
"""A stand-in for the desktop's settings portal on the session bus named by
DBUS_SESSION_BUS_ADDRESS: it answers org.freedesktop.appearance color-scheme
and announces each change. Prints "pret" once it owns its name; each line on
standard input (0, 1 or 2) becomes the new preference, announced with
SettingChanged."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
<method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
<signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>"""
CHEMIN = "/org/freedesktop/portal/desktop"

preference = int(sys.argv[1]) if len(sys.argv) > 1 else 0
connexion = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def appel(_c, _e, _chemin, _interface, _methode, parametres, invocation):
    espace, cle = parametres.unpack()
    if (espace, cle) != ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "réglage inconnu")
        return
    invocation.return_value(GLib.Variant("(v)", (GLib.Variant("u", preference),)))


connexion.register_object(CHEMIN, Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0], appel, None, None)


def ligne(source, _condition):
    global preference
    texte = source.readline()
    if not texte:
        boucle.quit()
        return False
    preference = int(texte.strip())
    connexion.emit_signal(None, CHEMIN, "org.freedesktop.portal.Settings", "SettingChanged",
                          GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme", GLib.Variant("u", preference))))
    connexion.flush_sync(None)
    print("annonce", preference, flush=True)
    return True


def acquis(*_):
    print("pret", flush=True)


Gio.bus_own_name_on_connection(connexion, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE, acquis, None)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, ligne)
boucle = GLib.MainLoop()
boucle.run()
