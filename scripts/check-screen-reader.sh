#!/bin/sh
# Does the whole job the way a blind user does it: Orca reading, keyboard
# only, the program in Serbian (sr_RS.UTF-8@latin). Types the readings and
# dates, chooses from the lists, calculates into a meter rollover and answers
# its dialog, reviews the results, opens the bill, prints it and closes it,
# then opens the billing-power rules with F1 and presses Alt+F4.
# Prints each step with what Orca sent to speech (the "SPEECH OUTPUT" lines
# of its debug log). Nothing is heard: the speech goes nowhere.
#
# Run by hand, not in CI: it takes about three minutes. Everything it starts
# (a virtual screen, a window manager, a session bus, speech-dispatcher,
# Orca) is its own and ends with it; Orca's settings and the Serbian locale
# live in a temporary folder, so the user's own Orca is never touched.
#   scripts/check-screen-reader.sh [orca-debug-log-to-keep]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox \
    at-spi2-core xvfb xdotool x11-utils dbus locales

program="$(realpath "${TARIVO_BUILD_DIR:-build}/bin/tarivo")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/locale" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# The Serbian locale for this run only, so that Orca speaks Serbian and the
# program writes its figures the Serbian way whatever the system has.
localedef -i sr_RS@latin -f UTF-8 "$work/locale/sr_RS.UTF-8@latin" 2>/dev/null || true
export LOCPATH="$work/locale" LANG=sr_RS.UTF-8@latin LANGUAGE=sr@latin LC_ALL=sr_RS.UTF-8@latin
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON

dbus-run-session -- /usr/bin/python3 scripts/screen-reader-job.py "$program" "$work" "${1:-}"
