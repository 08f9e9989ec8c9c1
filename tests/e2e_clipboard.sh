#!/usr/bin/env bash
# Copies ends in one run of the real program and pastes them into a second run, both on one
# private X display: the X clipboard lives with the run that copied, so that one keeps running
# until the paste. The second run saves, and the saved threading is checked.
#   usage: e2e_clipboard.sh PATH/TO/zelk RESOURCE_DIR
set -euo pipefail
zelk=$(realpath "$1")
resources=$(realpath "$2")
work=$(mktemp -d)
trap 'kill ${first:-} ${second:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
# It finds windows by their Dutch titles, whatever language the system speaks.
export LANGUAGE=nl
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

source "$(dirname "$0")/e2e_display.sh" 200

# The second run opens an empty draft of the first layout (docs/patternfile.md), so that "Bewaar"
# writes it back without a file dialog: 4 shafts, 4 treadles, 150 ends, cell size 10.
target=$work/doel.kzpp
{
    printf 'Datafile bij Kovs zelkprogramma patroonfile\nversie 1.0\nKZPP\n1413\n'
    for _ in $(seq 7); do echo XXXXXX; done
    printf '4\n4\n150\n10\n#F0F0E9\n8\n'
    for _ in $(seq 20); do printf '#BBBB01\n8\n'; done
    for _ in $(seq $((401 + 151))); do printf '0\n0\n'; done
    for _ in $(seq 252); do echo False; done
} >"$target"

# The window of a run, once it is shown with the title $2 (by default any designer's title).
windowof() {
    for _ in $(seq 150); do
        kill -0 "$1" 2>/dev/null || { echo "zelk stopped before its window appeared" >&2; return 1; }
        xdotool search --all --onlyvisible --pid "$1" --name "${2:-patroonontwerpen}" 2>/dev/null | head -1 |
            grep . && return 0
        sleep 0.2
    done
    echo "the designer window did not appear" >&2
    return 1
}
keys() { xdotool windowfocus --sync "$1"; xdotool key --clearmodifiers "$2"; }
# Waits for pixel ($1, $2) to turn to colour $3, and fails the test when it does not; $4 says what
# did not happen.
shows() {
    wait_pixel "$work/shot.png" "$1" "$2" "$3" && return 0
    cp "$work/shot.png" /tmp/zelk-e2e-clipboard-failure.png
    echo "FAIL $4: pixel ($1, $2) is #$(pixel_of "$work/shot.png" "$1" "$2"), expected #$3"
    exit 1
}
# A click, then the pixel ($3, $4) it turns to colour $5, so that the next comes after it.
click() { xdotool mousemove "$1" "$2" click 1; shows "$3" "$4" "$5" "the click at $1, $2"; }
# The strip above the threading marks a chosen end in the block's green.
chosen=44aa44

(cd "$resources" && exec "$zelk") &
first=$!
one=$(windowof $first)

top=$(canvas_top "$work/shot.png") || { echo "draft canvas not found"; exit 1; }

# Ends 0 to 3 with thread 1 on shafts 0 to 3 (cells of 10 pixels from x 10 and y 20), then chosen
# in the strip above the threading, and copied.
for c in 0 1 2 3; do
    click $((15 + 10 * c)) $((top + 25 + 10 * c)) $((15 + 10 * c)) $((top + 25 + 10 * c)) bbbb01
done
click 15 $((top + 10)) 15 $((top + 6)) $chosen
click 45 $((top + 10)) 45 $((top + 6)) $chosen
keys "$one" ctrl+c

(cd "$resources" && exec "$zelk" "$target") &
second=$!
# It takes clicks once its file is in, and its title then names the file.
two=$(windowof $second 'patroonontwerpen.*doel')
# Without a window manager the second window lies over the first, at the same place: shown once
# the first run's ends are gone from the screen.
shows 15 $((top + 25)) f0f0e9 "the second window"
click 65 $((top + 10)) 65 $((top + 6)) $chosen  # end 5: where the paste starts
keys "$two" ctrl+v
shows 65 $((top + 25)) bbbb01 "the paste"
keys "$two" ctrl+s

# Lines 58 + 2p and 59 + 2p hold the thread and the shaft of end p.
want="0 0 1 0 1 1 1 2 1 3 0 0"
got=""
for _ in $(seq 40); do
    got=$(sed -n "$((58 + 2 * 4)),$((59 + 2 * 9))p" "$target" | tr -d '\r' | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$want" ] && break
    sleep 0.25
done
if [ "$got" = "$want" ]; then
    echo "ok   ends copied in one run are pasted and saved in another"
else
    import -window root /tmp/zelk-e2e-clipboard-failure.png || true
    echo "FAIL ends 4 to 9 of the saved file are \"$got\", expected \"$want\""
    exit 1
fi
