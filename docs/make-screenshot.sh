#!/usr/bin/env bash
# Makes docs/screenshot.png: the editor under Xvfb on tests/data/screenshot/quest.95a, with the
# windows of the root subject, a hint, its GIFa picture and its text hunk opened from the
# keyboard, as a user opens them. Run it by hand after building the editor (scripts/run builds
# it). Needs xdotool (apt-get install xdotool) beside the packages of scripts/debian-packages;
# nothing else in the project does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
editor="$root/build/zovedit"
out="$root/docs/screenshot.png"

if [ "${1:-}" != "--on-display" ]; then
  [ -x "$editor" ] || { echo "no $editor: build the editor first" >&2; exit 1; }
  command -v xdotool >/dev/null || { echo "needs xdotool: apt-get install xdotool" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --on-display
fi

# A settings folder of its own: Auto Cascade goes off for the picture and no one's settings change.
config=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$config"
}
trap cleanup EXIT
cd "$root/tests/data/screenshot" # the GIFa hunk names its picture relative to here
XDG_CONFIG_HOME="$config" "$editor" quest.95a &
pid=$!
frame=$(xdotool search --sync --name '^ZOV Source Editor$' | head -n 1)
# Room for four windows of the default size side by side, two above two.
xdotool windowsize --sync "$frame" 920 720
xdotool windowfocus --sync "$frame"
sleep 1
keys() {
  xdotool key --delay 200 "$@"
  sleep 0.7
}
keys alt+w u              # Auto Cascade off: each new window goes where it overlaps least
keys Down Down Down Return # the hint "Where is the lamp?"
keys Tab Down Down Return  # from its list, the text hunk
keys alt+w 2               # back to the hint's window, where the text has the focus
keys Tab Up Return         # from its list, the GIFa picture
sleep 1

eval "$(xdotool getwindowgeometry --shell "$frame")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "wrote $out"
