#!/bin/sh
# Runs a command inside a private D-Bus session bus with a GNOME keyring
# daemon of its own, whose login keyring is made and unlocked with an empty
# password and is the default collection, in a fresh home: nothing of the
# user's own session or keyring is touched. Fails (never skips) when the
# session or the keyring cannot start.
#   tests/natif/trousseau/avec-trousseau.sh COMMAND [ARGUMENTS...]
set -eu
for outil in dbus-run-session dbus-send gnome-keyring-daemon; do
  if ! command -v "$outil" > /dev/null; then
    echo "$outil absent (paquets Debian dbus-daemon, dbus-bin et gnome-keyring)" >&2
    exit 1
  fi
done
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkdir -m 700 "$dossier/run"
HOME="$dossier" XDG_DATA_HOME="$dossier/data" XDG_CONFIG_HOME="$dossier/config" \
XDG_CACHE_HOME="$dossier/cache" XDG_RUNTIME_DIR="$dossier/run"
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR
unset GNOME_KEYRING_CONTROL SSH_AUTH_SOCK DISPLAY WAYLAND_DISPLAY
dbus-run-session -- sh -c '
  # (the password is one empty line)
  printf "\n" | gnome-keyring-daemon --foreground --unlock --components=secrets > /dev/null 2>&1 &
  demon=$!
  # ready once it owns the Secret Service name (asked without starting
  # another one by activation), then once the login keyring exists and is
  # the default collection (waited for, three minutes at most)
  pret() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2> /dev/null | grep -q "boolean true" &&
      dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
        org.freedesktop.Secret.Service.ReadAlias string:default 2> /dev/null | grep -q "/collection/login\""
  }
  n=0
  until pret; do
    n=$((n + 1))
    if [ "$n" -gt 3600 ] || ! kill -0 "$demon" 2> /dev/null; then
      echo "le trousseau GNOME ne démarre pas" >&2
      kill "$demon" 2> /dev/null || true
      exit 1
    fi
    sleep 0.05
  done
  statut=0
  "$@" || statut=$?
  kill "$demon" 2> /dev/null || true
  wait "$demon" 2> /dev/null || true
  exit $statut' sh "$@"
