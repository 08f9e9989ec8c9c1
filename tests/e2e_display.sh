# Sourced by the end-to-end scripts: starts a private 1920x1080 X server on the first free display
# from $1 on, exports DISPLAY and leaves the server's pid in `xvfb` for the caller's clean-up;
# `canvas_top` below finds the draft canvas on the screen.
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

# Echoes the draft canvas's top: the first black pixel in column 0 (its background's outline),
# taking screenshots into $1 until one shows it, since a loaded machine may take a while to paint
# the window once it is mapped. Fails when none does.
canvas_top() {
    local top
    for _ in $(seq 60); do
        import -window root "$1"
        top=$(convert "$1" -crop 1x200+0+0 +repage txt:- |
              awk -F'[,: ]+' '!found && /#000000/ { print $2; found = 1 }')
        [ -n "$top" ] && [ "$top" -gt 0 ] && { echo "$top"; return 0; }
        sleep 0.5
    done
    return 1
}

# Echoes the colour of pixel ($2, $3) of the screenshot $1 as rrggbb, in small letters.
pixel_of() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'A-F' 'a-f'; }

# Takes screenshots into $1 until pixel ($2, $3) has the colour $4, as the program gets round to
# what it was asked; fails when it does not within half a minute.
wait_pixel() {
    for _ in $(seq 120); do
        import -window root "$1"
        [ "$(pixel_of "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.25
    done
    return 1
}
