#!/usr/bin/env bash
# Start-up time of the editor beside a bare Qt window: starts the editor and
# bench/minimalfenster alternately RUNS times each (default 9) and prints the
# median time from the start of the process to its main window being
# viewable, both medians' ratio, and the median resident memory one second
# after the window came up.
#   bench/startzeit.sh [BUILD-FOLDER]      (default: build)
# Runs on $DISPLAY, or on an Xvfb of its own when DISPLAY is unset. Each run
# gets empty settings and data folders, so every start is a first start.
# The poll asks the X server for the window tree every 10 ms: xdotool's
# --sync waits in steps of half a second, too coarse for a start.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${1:-build}
RUNS=${RUNS:-9}
EDITOR=$BUILD/bin/zendaro
MINIMAL=$BUILD/bin/minimalfenster
for programm in "$EDITOR" "$MINIMAL"; do
  [ -x "$programm" ] || { echo "$programm fehlt: erst bauen" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
aufraeumen() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap aufraeumen EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
  xvfb=$!
  while [ ! -s "$work/display" ]; do sleep 0.05; done
  export DISPLAY=:$(cat "$work/display")
fi

# Prints "MILLISECONDS RSS-KB" of one start of PROGRAM up to a viewable
# top-level window whose title contains TITLE.
messen() {
  python3 - "$work" "$@" <<'PY'
import ctypes, os, shutil, signal, subprocess, sys, tempfile, time
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_ubyte, c_uint, c_ulong, c_void_p

work, titel, programm = sys.argv[1], sys.argv[2].encode(), sys.argv[3:]
heim = tempfile.mkdtemp(dir=work)
umgebung = dict(os.environ, XDG_CONFIG_HOME=heim + "/config", XDG_DATA_HOME=heim + "/data")

# One connection of our own to the X server, asked every 10 ms for the
# top-level windows, their _NET_WM_NAME and whether they are viewable (what
# `xwininfo -root -tree` and `xwininfo -id` tell, without a process per poll).
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XInternAtom.restype = c_ulong
x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x11.XQueryTree.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_ulong), POINTER(POINTER(c_ulong)), POINTER(c_uint)]
x11.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong, POINTER(c_ulong),
                                   POINTER(c_int), POINTER(c_ulong), POINTER(c_ulong), POINTER(POINTER(c_ubyte))]
x11.XFree.argtypes = [c_void_p]

class Attribute(ctypes.Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int), ("border_width", c_int),
                ("depth", c_int), ("visual", c_void_p), ("root", c_ulong), ("class_", c_int),
                ("bit_gravity", c_int), ("win_gravity", c_int), ("backing_store", c_int),
                ("backing_planes", c_ulong), ("backing_pixel", c_ulong), ("save_under", c_int),
                ("colormap", c_ulong), ("map_installed", c_int), ("map_state", c_int),
                ("all_event_masks", c_long), ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", c_void_p)]
x11.XGetWindowAttributes.argtypes = [c_void_p, c_ulong, POINTER(Attribute)]
IsViewable = 2

anzeige = x11.XOpenDisplay(None)
if not anzeige:
    sys.exit("keine Verbindung zu DISPLAY %s" % os.environ.get("DISPLAY"))
wurzel = x11.XDefaultRootWindow(anzeige)
netWmName = x11.XInternAtom(anzeige, b"_NET_WM_NAME", 0)

def name(fenster):
    typ, format_, anzahl, rest, daten = c_ulong(), c_int(), c_ulong(), c_ulong(), POINTER(c_ubyte)()
    if x11.XGetWindowProperty(anzeige, fenster, netWmName, 0, 1024, 0, 0, byref(typ), byref(format_),
                              byref(anzahl), byref(rest), byref(daten)) != 0 or not daten:
        return b""
    text = ctypes.string_at(daten, anzahl.value)
    x11.XFree(daten)
    return text

def sichtbar():
    w, e, kinder, anzahl = c_ulong(), c_ulong(), POINTER(c_ulong)(), c_uint()
    if not x11.XQueryTree(anzeige, wurzel, byref(w), byref(e), byref(kinder), byref(anzahl)):
        return False
    try:
        for i in range(anzahl.value):
            attribute = Attribute()
            if titel in name(kinder[i]) and x11.XGetWindowAttributes(anzeige, kinder[i], byref(attribute)) \
                    and attribute.map_state == IsViewable:
                return True
    finally:
        if kinder:
            x11.XFree(kinder)
    return False

# A window may go between the listing and the question about it; that is no
# failure of the measurement.
x11.XSetErrorHandler.argtypes = [c_void_p]
FehlerBehandlung = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
stillerFehler = FehlerBehandlung(lambda anzeige, fehler: 0)
x11.XSetErrorHandler(ctypes.cast(stillerFehler, c_void_p))

start = time.monotonic()
fehler = open(heim + "/stderr", "w+")
p = subprocess.Popen(programm, env=umgebung, stdout=subprocess.DEVNULL, stderr=fehler)
try:
    while not sichtbar():
        if p.poll() is not None or time.monotonic() - start > 30:
            fehler.seek(0)
            sys.exit("%s: kein Fenster \"%s\"\n%s" % (programm[0], sys.argv[2], fehler.read()))
        time.sleep(0.01)
    ms = (time.monotonic() - start) * 1000
    time.sleep(1)
    with open("/proc/%d/status" % p.pid) as status:
        rss = next(int(z.split()[1]) for z in status if z.startswith("VmRSS:"))
    print("%.1f %d" % (ms, rss))
finally:
    p.send_signal(signal.SIGKILL)
    p.wait()
    shutil.rmtree(heim, ignore_errors=True)
PY
}

median() {
  sort -n | awk '{ werte[NR] = $1 } END { print (NR % 2) ? werte[(NR + 1) / 2] : (werte[NR / 2] + werte[NR / 2 + 1]) / 2 }'
}

# Alternating, so that a busy moment of the machine falls on both alike.
for ((i = 0; i < RUNS; i++)); do
  messen Minimalfenster "$MINIMAL" >> "$work/minimal.txt"
  messen Zendaro "$EDITOR" >> "$work/zendaro.txt"
done

bericht() {
  printf '%-14s %7.1f ms   RSS %6d KB   (Median aus %d Läufen; einzeln: %s)\n' "$1" \
    "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)" "$RUNS" "$(cut -d' ' -f1 "$2" | sort -n | tr '\n' ' ')"
}
bericht Minimalfenster "$work/minimal.txt"
bericht Zendaro "$work/zendaro.txt"
printf 'Verhältnis    %7.2f\n' "$(awk -v z="$(cut -d' ' -f1 "$work/zendaro.txt" | median)" \
  -v m="$(cut -d' ' -f1 "$work/minimal.txt" | median)" 'BEGIN { print z / m }')"
