#!/usr/bin/env bash
# Runs the real program in a real window, under Xvfb: its refusals, a click that reaches the game after a reshape,
# a pause while hidden, and a clean end.
set -euo pipefail
tavora=$1
if [ -z "${INSIDE_XVFB:-}" ]; then INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 800x1000x24" "$0" "$@"; fi

data=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=none LC_ALL=C
# The graphics driver keeps memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
fail() { echo "$1" >&2; cat "$data/log" >&2; exit 1; }
refuses() { # the expected words, then a command
  local said
  said=$("${@:2}" 2>&1) && fail "should have failed: ${*:2}"
  [[ $said == *"$1"* ]] || fail "expected \"$1\" but got: $said"
}
eventually() {
  for _ in $(seq 600); do "$@" && return; sleep 0.2; done
  fail "never happened: $*"
}

cd /
"$tavora" --data "$data" 2>"$data/log" &
game=$!
echo '{"saveKey": "short"}' >"$data/bad.json"
refuses "unknown option" "$tavora" --frobnicate
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$tavora" --data "$data/other"
refuses "bad settings" "$tavora" --data "$data/other" --settings "$data/bad.json"

eventually test -s "$data/data.dat"
refuses "another running copy" "$tavora" --data "$data"

window=$(xdotool search --name '^Tavora$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -gt "$WIDTH" ] && [ "$HEIGHT" -le 1000 ] || fail "not a portrait window that fits: ${WIDTH}x$HEIGHT"

# The player reshapes the window to 3:4: the screen is laid out again, and a press lands on what is drawn there.
WIDTH=600 HEIGHT=800
xdotool windowsize "$window" $WIDTH $HEIGHT
# The first thing that a new player can press is the consent form's Agree, which is stored in the preferences.
tree=$(printf 'wait 6\ntree\n' | "$tavora-drive" --data "$data/drive" --size "${WIDTH}x$HEIGHT" 2>/dev/null)
read -r x y w h < <(grep -oP 'BtnAgree","rect":\[\K[0-9,]+' <<<"$tree" | tr , ' ')
agreed() {
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
  grep -q IABTCF_AddtlConsent "$data/prefs.json"
}
grep -q IABTCF_AddtlConsent "$data/prefs.json" && fail "consent was stored before any click"
eventually agreed

# Hidden, it saves and stops drawing; shown again, it goes on.
changed_since() { [ "$1" != "$(cksum <"$data/data.dat")" ]; }
sleep 3 # Past the saves that agreeing brings; a save differs from the last by its time, in whole seconds.
saved=$(cksum <"$data/data.dat")
xdotool windowunmap "$window"
eventually changed_since "$saved"
sleep 1
busy=$(awk '{print $14 + $15}' /proc/$game/stat)
sleep 1
[ $(($(awk '{print $14 + $15}' /proc/$game/stat) - busy)) -lt 10 ] || fail "kept working while hidden"
xdotool windowmap "$window"

sleep 1.1
saved=$(cksum <"$data/data.dat")
kill -TERM $game
wait $game || fail "ended with status $?"
[ "$saved" != "$(cksum <"$data/data.dat")" ] || fail "did not save on SIGTERM"
