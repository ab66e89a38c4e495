# Sourced by the screenshot scripts that shoot a window on an X server with a window manager.
#   source scripts/framed-shot.sh
#   framed_shot "$window" docs/screenshot.png   # the window, frame included, as a PNG
# The client area's place on the screen, widened by the frame the window manager drew around it.
framed_shot() {  # WINDOW FILE
    local left right top bottom info x y width height
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" +repage \
        "$2"
}
