#!/bin/sh
# What a screen reader gets from the drop-downs over AT-SPI: each one's list
# and its items, then what the reader is told while a list is opened with F4,
# stepped through with the arrow keys and closed again.
# Installs what it needs (the accessibility bus and its Python client, a
# virtual screen and a keyboard to press on it) if missing.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh at-spi2-core python3-gi gir1.2-atspi-2.0 dbus xvfb xauth xdotool
program="${TARIVO_BUILD_DIR:-build}/bin/tarivo"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" & tarivo=$!
  sleep 3
  /usr/bin/python3 - <<"PY"
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib
import subprocess

def find(node, test, found):
    if test(node):
        found.append(node)
    for i in range(node.get_child_count()):
        find(node.get_child_at_index(i), test, found)
    return found

def describe(node):
    states = node.get_state_set()
    marks = [s for s, m in (("focused", Atspi.StateType.FOCUSED), ("selected", Atspi.StateType.SELECTED))
             if states.contains(m)]
    return "%s %r %s" % (node.get_role_name(), node.get_name(), " ".join(marks))

desktop = Atspi.get_desktop(0)
app = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())
       if desktop.get_child_at_index(i).get_name() == "Tarivo"][0]
combos = find(app, lambda n: n.get_role() == Atspi.Role.COMBO_BOX, [])
for combo in combos:
    print(describe(combo), "-", combo.get_description())
    for i in range(combo.get_child_count()):
        part = combo.get_child_at_index(i)
        print("   ", describe(part))
        for j in range(part.get_child_count()):
            print("       ", describe(part.get_child_at_index(j)))

heard = []
def hear(event):
    if event.type.startswith("object:state-changed") and not event.detail1:
        return
    line = "%s: %s" % (event.type, describe(event.source))
    if event.type.startswith("focus"):
        parent = event.source.get_parent()
        while parent and parent.get_role() != Atspi.Role.APPLICATION:
            line += " / in %s %r" % (parent.get_role_name(), parent.get_name())
            parent = parent.get_parent()
    heard.append(line)
listener = Atspi.EventListener.new(hear)
for kind in ("object:state-changed:focused", "object:state-changed:selected", "object:selection-changed",
             "object:active-descendant-changed", "focus:"):
    listener.register(kind)

def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()

month = [c for c in combos if c.get_name() == "Mesec starog očitavanja"][0]
box = Atspi.Component.get_extents(month, Atspi.CoordType.SCREEN)
subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 4), str(box.y + box.height // 2), "click", "1"],
               check=True)
pump(0.5)
heard.clear()
def chosen():
    items = month.get_child_at_index(0)
    return [items.get_child_at_index(i).get_name() for i in range(items.get_child_count())
            if items.get_child_at_index(i).get_state_set().contains(Atspi.StateType.SELECTED)]

for key in ("F4", "Down", "Down", "Escape", "Down"):
    subprocess.run(["xdotool", "key", key], check=True)
    pump(1)
    print("after %s (selected in the list: %s):" % (key, ", ".join(chosen())))
    for line in heard:
        print("   ", line)
    heard.clear()
PY
  kill $tarivo $launcher' "$program"
