#!/usr/bin/python3
# The keyboard side of scripts/check-screen-reader.sh: starts the screen and
# the screen reader, plays the user's steps, then prints what Orca said after
# each of them. Called by that script inside its own session bus.
#   screen-reader-job.py PROGRAM WORK-FOLDER [ORCA-LOG-TO-KEEP]
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import time

program, work = sys.argv[1], sys.argv[2]
keep_log = sys.argv[3] if len(sys.argv) > 3 else ""
orca_log = os.path.join(work, "orca-debug.out")
started = []


def start(command, **kwargs):
    process = subprocess.Popen(command, **kwargs)
    started.append(process)
    return process


def wait_for(test, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if test():
            return
        time.sleep(0.2)
    sys.exit("no %s after %d s" % (what, seconds))


def start_screen():
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
          pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("the virtual screen did not start")
        number += chunk
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    start(["openbox"], stderr=subprocess.DEVNULL)
    # Windows shown before the window manager runs would never be activated.
    wait_for(lambda: "window id #" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                    capture_output=True, text=True).stdout,
             20, "window manager")


def start_orca():
    # Orca would start speech-dispatcher by itself, and may hang doing so
    # until its watchdog ends it; one that never times out is ready first.
    # Its own configuration, whose sound goes to ALSA's null device: with no
    # sound server to play to, speech-dispatcher waits for one, and Orca with it.
    config = os.path.join(work, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config)
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
    start(["speech-dispatcher", "-s", "-t", "0", "-C", config], stderr=subprocess.DEVNULL)
    time.sleep(1)
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs, exist_ok=True)
    # Orca writes its debug file in blocks and may lose the last one when it
    # ends; opened line by line, the file is whole at every moment.
    line_by_line = (
        "import builtins, runpy, sys\n"
        "plain_open = builtins.open\n"
        "def open_lines(name, mode='r', *rest, **options):\n"
        "    if name == %r and 'w' in mode:\n"
        "        return plain_open(name, mode, 1, encoding='utf-8')\n"
        "    return plain_open(name, mode, *rest, **options)\n"
        "builtins.open = open_lines\n"
        "sys.argv[0] = '/usr/bin/orca'\n"
        "runpy.run_path('/usr/bin/orca', run_name='__main__')\n" % orca_log)
    orca_output = open(os.path.join(work, "orca.out"), "w")
    orca = start(["/usr/bin/python3", "-c", line_by_line, "-u", prefs, "-d", "braille,braille-monitor",
                  "--debug", "--debug-file", orca_log], stdout=orca_output, stderr=subprocess.STDOUT)
    wait_for(lambda: orca.poll() is not None or "SPEECH OUTPUT" in read_log(), 30, "Orca speaking")
    if orca.poll() is not None:
        # Another Orca of the same user makes this one leave at once.
        sys.exit("Orca ended at start: " + open(orca_output.name).read())
    time.sleep(2)


def read_log():
    try:
        with open(orca_log, encoding="utf-8", errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


steps = []


def step(title, *actions, pause=1.5):
    steps.append((datetime.datetime.now(), title))
    for action in actions:
        if action.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "250", action[5:]], check=True)
        else:
            subprocess.run(["xdotool", "key", "--delay", "250"] + action.split(), check=True)
        time.sleep(0.4)
    time.sleep(pause)


def play():
    start([program], stderr=subprocess.DEVNULL)
    steps.append((datetime.datetime.now(), "The program starts"))
    time.sleep(5)
    step("Old VT reading: 98500", "type:98500")
    step("Tab to the empty old MT field", "Tab")
    step("Old MT reading: 1000", "type:1000")
    step("Tab to the old day", "Tab")
    step("F4 opens the day list", "F4")
    step("Down twice, Enter", "Down", "Down", "Return")
    step("Tab to the old month, Down", "Tab", "Down")
    step("Tab to the empty new VT field", "Tab")
    step("New VT reading: 1200 (below the old one: a rollover)", "type:1200")
    step("Tab, new MT reading: 1500", "Tab", "type:1500")
    step("Tab to the new day, Down twice", "Tab", "Down", "Down")
    step("Tab to the new month, Down twice", "Tab", "Down", "Down")
    step("Tab to the meter type", "Tab")
    step("Tab to Obračunaj", "Tab")
    step("Tab to Štampaj", "Tab")
    step("Tab to the empty old year", "Tab")
    step("Old year: 2024", "type:2024")
    step("Tab to the empty new year", "Tab")
    step("New year: 2024", "type:2024")
    step("Tab to Izlaz", "Tab")
    step("Tab to the limiter", "Tab")
    step("Tab wraps to the old VT field", "Tab")
    step("Ctrl+O calculates: the rollover dialog opens", "ctrl+o", pause=3)
    step("Digit count: 5", "type:5")
    step("Tab to U redu", "Tab")
    step("Space: the calculation completes", "space", pause=4)
    step("Orca+KP7: flat review, first line", "Insert+KP_Home")
    for line in range(2, 25):
        step("KP9: flat review, line %d" % line, "KP_Prior", pause=0.8)
    step("Tab leaves flat review for the next field", "Tab")
    step("Ctrl+P opens the bill", "ctrl+p", pause=3)
    step("Tab to the print command", "Tab")
    step("Space prints: the printer dialog", "space", pause=4)
    step("Escape closes the printer dialog", "Escape", pause=3)
    step("Alt+F4 closes the bill", "alt+F4", pause=3)
    # The rules window takes the keyboard when F1 opens it; Alt+F4 then
    # closes it, and the main window has the keyboard back. Were it left
    # without, Alt+F4 would reach the main window and end the program.
    step("F1 opens the billing-power window", "F1", pause=3)
    step("Alt+F4 closes the billing-power window", "alt+F4", pause=3)


def transcript():
    line_pattern = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*\}\]?| voice.*)?$")
    heard = [[] for _ in steps]
    day = steps[0][0].date()
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = line_pattern.match(line)
            if not match:
                continue
            when = datetime.datetime.combine(day, datetime.time.fromisoformat(match.group(1)))
            index = max((i for i, (at, _) in enumerate(steps) if at <= when), default=0)
            words = match.group(2)
            if words.strip() and (not heard[index] or heard[index][-1] != words):
                heard[index].append(words)
    for (_, title), said in zip(steps, heard):
        print("%s\n    %s" % (title, " | ".join(said) if said else "(nothing)"))


signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended from outside"))
try:
    start_screen()
    start_orca()
    play()
finally:
    for process in reversed(started):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
if keep_log:
    shutil.copy(orca_log, keep_log)
transcript()
