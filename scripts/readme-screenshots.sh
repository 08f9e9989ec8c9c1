#!/usr/bin/env bash
# Regenerates the README's pictures: the designer window with a draft in it, and the impression
# view, each a screenshot of the real window under a private X server at 1920x1080, with the
# pointer over the cloth.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zelkdemo -j "$(nproc)"
demo=$(realpath build/default/tools/zelkdemo)
for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
# -noreset: by default the server resets whenever its last client leaves, and a program started
# during that reset cannot connect.
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
for view in standaard impressie; do
    (cd resources && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$demo" "$view") &
    app=$!
    sleep 3
    # The pointer over the cloth, so that the status bar names what lies under it.
    xdotool mousemove 400 420
    sleep 1
    import -display "$display" -window root -resize 50% "docs/zelk-$view.png"
    kill $app
    wait $app 2>/dev/null || true
done
echo "wrote docs/zelk-standaard.png and docs/zelk-impressie.png"
