# Sourced by the end-to-end scripts: starts a private 1920x1080 X server on the first free display
# from $1 on, exports DISPLAY and leaves the server's pid in `xvfb` for the caller's clean-up.
for n in $(seq "$1" $(($1 + 49))); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
# -noreset: by default the server resets whenever its last client leaves, and a program started
# during that reset cannot connect.
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display"; exit 1; }
