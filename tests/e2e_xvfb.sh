#!/usr/bin/env bash
# Starts the real program on a private X display at 1920x1080, clicks with real X events and
# checks the drawn cells on a screenshot of the screen; then starts it with a file to open.
#   usage: e2e_xvfb.sh PATH/TO/zelk RESOURCE_DIR TEST_DATA_DIR
set -euo pipefail
zelk=$(realpath "$1")
resources=$(realpath "$2")
data=$(realpath "$3")
work=$(mktemp -d)
trap 'kill ${app:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# The program's remembered values and recovery copies stay in the test's own folder.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
# It finds windows by their Dutch titles, whatever language the system speaks.
export LANGUAGE=nl

source "$(dirname "$0")/e2e_display.sh" 150

(cd "$resources" && XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$zelk") &
app=$!
shown=""
for _ in $(seq 300); do
    kill -0 $app 2>/dev/null || { echo "zelk stopped before its window appeared"; exit 1; }
    if xdotool search --onlyvisible --name 'patroonontwerpen' >/dev/null 2>&1; then shown=1; break; fi
    sleep 0.2
done
[ -n "$shown" ] || { echo "the designer window did not appear within a minute"; exit 1; }

shot() { import -display "$DISPLAY" -window root "$work/shot.png"; }
pixel() { pixel_of "$work/shot.png" "$1" "$2"; }

# The draft canvas starts at the window's left edge, right below the menu bar and the 62-pixel
# settings bar.
top=$(canvas_top "$work/shot.png") || {
    cp "$work/shot.png" /tmp/zelk-e2e-failure.png
    echo "draft canvas not found"
    exit 1
}
# The window fills the screen's width: the canvas is 1920 - 300 wide, the palette right of it.
# The palette's first bar, thread 1 in #bbbb01, starts 18 pixels below the palette's top.
palette=1620
paletteTop=$(convert "$work/shot.png" -crop 1x1080+$((palette + 50))+0 +repage txt:- |
             awk -F'[,: ]+' '!found && toupper($0) ~ /#BBBB01/ { print $2 - 18; found = 1 }')
[ -n "$paletteTop" ] || { cp "$work/shot.png" /tmp/zelk-e2e-failure.png; echo "palette not found"; exit 1; }

# Each click is followed by the pixel it changes, so that the next comes after it was handled.
click() { xdotool mousemove "$1" "$2" click 1; }
clicked() { click "$1" "$2"; wait_pixel "$work/shot.png" "$3" "$4" "$5" || true; }
clicked 15 $((top + 25)) 15 $((top + 25)) bbbb01        # threading: end 0 on shaft 0, thread 1
clicked 1535 $((top + 80)) 1535 $((top + 80)) bbbb01    # treadling: pick 1 on treadle 0
clicked 1545 $((top + 35)) 1545 $((top + 35)) f0f0e9    # tie-up: treadle 1 with shaft 1 switched off
# Palette: thread 0 (the band above the first bar); the active-thread bar takes its colour.
clicked $((palette + 50)) $((paletteTop + 5)) $((palette + 100)) $((paletteTop + 360)) f0f0e9
# Threading: end 1 on shaft 1 in thread 0, which shows as the empty cell it was: nothing to wait
# for, but the drawdown of end 0, which the first click and the treadling make.
click 25 $((top + 35))
wait_pixel "$work/shot.png" 15 $((top + 80)) bbbb01 || true
shot

failed=0
expect() {
    local got
    got=$(pixel "$1" "$2")
    if [ "$got" != "$3" ]; then echo "FAIL $4: pixel ($1, $2) is #$got, expected #$3"; failed=1;
    else echo "ok   $4"; fi
}
expect 15 $((top + 25)) bbbb01 "threading cell of end 0"
expect 15 $((top + 80)) bbbb01 "drawdown cell of end 0, pick 1"
expect 1535 $((top + 80)) bbbb01 "treadling cell of pick 1"
expect 1545 $((top + 35)) f0f0e9 "tie-up cell switched off"
expect 25 $((top + 35)) f0f0e9 "threading cell entered with thread 0"
expect 25 $((top + 80)) f0f0e9 "drawdown of the empty end stays background"
expect $((palette + 100)) $((paletteTop + 360)) f0f0e9 "active-thread bar in thread 0's colour"

# Started with a file, as a file manager starts it: the window is titled by the opened draft; a
# file that cannot be read is named in a message box of its own.
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true
# On a loaded machine the run above may have lived long enough to keep a recovery copy of its
# clicks, which the next start would offer first.
rm -rf "$XDG_DATA_HOME/zelk/zelk/herstel"
waitfor() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
(cd "$resources" && XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$zelk" "$data/wif/liftplan-only.wif") &
app=$!
if waitfor 'patroonontwerpen +liftplan-only$'; then echo "ok   opens the WIF file it is given"
else echo "FAIL the window is not titled by the WIF file it was given"; failed=1; fi
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true
(cd "$resources" && XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$zelk" "$work/weg.kzpp") &
app=$!
if waitfor '^\+Zelk$'; then echo "ok   a missing file gets a message"
else echo "FAIL no message about the missing file"; failed=1; fi
shot

kill $app 2>/dev/null || true
wait $app 2>/dev/null || true

# A crash loses nothing: a change, a recovery copy within half a minute, a kill without any
# chance to clean up, and the next start offers the draft back.
start() { (cd "$resources" && XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$zelk") & app=$!; }
copies="$XDG_DATA_HOME/zelk/zelk/herstel"
start
waitfor 'patroonontwerpen' || { echo "FAIL the designer did not start again"; failed=1; }
canvas_top "$work/shot.png" >/dev/null || true  # painted, and so ready for the click
click 35 $((top + 25))          # threading: end 2 on shaft 0, thread 1
copy=""
for _ in $(seq 90); do
    copy=$(ls "$copies"/herstel-*.kzpp 2>/dev/null | head -1 || true)
    [ -n "$copy" ] && break
    sleep 0.5
done
if [ -n "$copy" ]; then echo "ok   a recovery copy is kept"; else echo "FAIL no recovery copy"; failed=1; fi
# Kills the program as a crash does and starts it again, which offers the copy back: the key $1
# answers; $2 says what the offer shows, $3 what its absence means.
crash_and_answer() {
    kill -KILL $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    start
    if waitfor 'herstel'; then
        echo "ok   $2"
        xdotool search --onlyvisible --name 'herstel' | head -1 | xargs -I{} xdotool windowfocus --sync {} key "$1"
    else
        echo "FAIL $3"; failed=1
    fi
}
crash_and_answer Return "the next start offers the draft back" "no recovery offered"
if waitfor 'patroonontwerpen +nieuw\*$'; then echo "ok   the draft taken back is marked unsaved"
else echo "FAIL the draft taken back is not marked unsaved"; failed=1; fi
wait_pixel "$work/shot.png" 35 $((top + 25)) bbbb01 || true
expect 35 $((top + 25)) bbbb01 "the change made before the crash is back"
# Taken back but never saved, the draft survives a second crash; "Nee" lets it go for good.
crash_and_answer Escape "a draft taken back and not saved is offered after a second crash" \
    "a draft taken back and not saved is lost in a second crash"
# "Nee" deletes the copy.
for _ in $(seq 120); do
    ls "$copies"/herstel-*.kzpp >/dev/null 2>&1 || break
    sleep 0.25
done
kill -KILL $app 2>/dev/null || true
wait $app 2>/dev/null || true
# The offer comes once the next start has cleared the killed run's lock away and set up its own.
locks() { ls "$copies"/herstel-*.lock 2>/dev/null || true; }
killed=$(locks)
start
waitfor 'patroonontwerpen' || { echo "FAIL the designer did not start a fourth time"; failed=1; }
for _ in $(seq 120); do
    now=$(locks)
    [ -n "$now" ] && [ "$now" != "$killed" ] && [ "$(echo "$now" | wc -l)" -eq 1 ] && break
    sleep 0.25
done
wait_pixel "$work/shot.png" 35 $((top + 25)) f0f0e9 || true
if xdotool search --onlyvisible --name 'herstel' >/dev/null 2>&1; then
    echo "FAIL a refused recovery copy was offered again"; failed=1
else echo "ok   a refused copy is not offered again"; fi
shot
expect 35 $((top + 25)) f0f0e9 "the fourth start shows the start-up draft"
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true

if [ $failed -ne 0 ]; then
    kill -0 $xvfb 2>/dev/null || echo "Xvfb on $display is no longer running"
    cp "$work/shot.png" /tmp/zelk-e2e-failure.png
    echo "screenshot kept at /tmp/zelk-e2e-failure.png"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
