#!/bin/bash
# The program on a virtual X display under openbox, driven with real keys and window-manager
# requests through xdotool: what each window asks of the window manager (no minimise, maximise
# or close function; its size bounds), and that the program stays usable whatever the window
# manager offers anyway (a close request, a minimise, a resize to a sliver or to 32767 pixels):
# a close request does what the window's own way out does, and nothing while that is disabled.
#
# Usage: window_manager.sh PROGRAM. Exits 77 (skipped) when a tool it needs is missing.

set -u
program=$1

for tool in Xvfb openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}

# Polls a check for up to five seconds.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The X server picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
eventually test -s "$work/display" || fail "Xvfb did not start"
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY
readonly screen_width=1280 screen_height=1024

# openbox with its stock configuration, whatever the user running the tests has set up.
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
eventually wm_running || fail "openbox did not start"

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
is_shown() { [ -n "$(visible_window "$1")" ]; }
is_gone() { [ -z "$(visible_window "$1")" ]; }

# Waits for the window of this caption to be on the screen and prints its id.
shown_window() {
    eventually is_shown "$1" || fail "\"$1\" is not shown"
    sleep 0.3 # lets the program finish showing it before keys arrive
    visible_window "$1"
}

takes_input() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Keys as a user types them, a pause after each.
keys() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.2
    done
}

# The functions and decorations the window asks for: motif hints, with no "all" bit, offering
# neither minimise (8), maximise (16) nor close (32), nor their title-bar buttons.
check_offers_no_buttons() {
    local id=$1 caption=$2 hints flags functions decorations
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r flags functions decorations _ <<<"$hints"
    [ -n "$flags" ] || fail "\"$caption\" sets no motif hints"
    ((flags & 1)) || fail "\"$caption\" leaves every function to the window manager ($hints)"
    ((functions & (1 | 8 | 16 | 32))) &&
        fail "\"$caption\" offers minimise, maximise or close ($hints)"
    if ((flags & 2)); then
        ((decorations & (1 | 16 | 32 | 64))) &&
            fail "\"$caption\" asks for a menu, minimise or maximise button ($hints)"
    fi
    echo "\"$caption\": motif hints $hints;" \
        "$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //')"
}

# The program's icon, as the window manager reads it for the title bar and the task switcher:
# _NET_WM_ICON holds width, height and the pixels of each size.
check_has_icon() {
    local id=$1 caption=$2 sizes
    sizes=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u |
            tr '\n' ' ')
    [ -n "$sizes" ] || fail "\"$caption\" sets no window icon (_NET_WM_ICON)"
    echo "\"$caption\": icon $sizes"
}

size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
has_size() { [ "$(size_of "$1")" = "$2" ]; }

# Asks the window manager for a sliver of the window and for 32767 pixels square: the first
# leaves the window at the size it was shown at (its laid-out client area), the second at most
# the screen.
check_size_bounds() {
    local id=$1 caption=$2 shown width height
    shown=$(size_of "$id")
    xdotool windowsize "$id" 20 20
    sleep 0.5
    has_size "$id" "$shown" || fail "\"$caption\" shrank from $shown to $(size_of "$id")"
    xdotool windowsize "$id" 32767 32767
    sleep 0.5
    IFS=x read -r width height <<<"$(size_of "$id")"
    ((width <= screen_width && height <= screen_height)) ||
        fail "\"$caption\" grew to ${width}x${height}"
    xdotool windowsize "$id" "${shown%x*}" "${shown#*x}"
    eventually has_size "$id" "$shown" || fail "\"$caption\" did not go back to $shown"
}

# The close request of the window manager's own key (Alt+F4 in openbox) on a window whose way
# out is disabled leaves the window shown and taking input.
check_close_refused() {
    local id=$1 caption=$2
    keys alt+F4
    sleep 0.3
    is_shown "$caption" || fail "\"$caption\" was closed from the window manager"
    takes_input "$id" || fail "\"$caption\" stopped taking input after a close request"
}

# The close request on a window whose way out is open does what it does: the window goes and
# `back` (a caption) takes input.
check_close_leaves_to() {
    local caption=$1 back=$2 id
    keys alt+F4
    eventually is_gone "$caption" || fail "a close request left \"$caption\" on the screen"
    id=$(shown_window "$back") || exit 1
    eventually takes_input "$id" || fail "\"$back\" did not take input after closing \"$caption\""
}

is_iconic() { xprop -id "$1" WM_STATE | grep -q "state: Iconic"; }
is_normal() { xprop -id "$1" WM_STATE | grep -q "state: Normal"; }

# Minimises the window through the window manager; it comes back, and `input` (the window
# that takes input, itself unless it lies beneath another) has the keyboard.
check_minimise_undone() {
    local id=$1 caption=$2 input=${3:-$1}
    xdotool windowminimize "$id"
    eventually is_normal "$id" || fail "\"$caption\" stayed minimised"
    is_shown "$caption" || fail "\"$caption\" is not on the screen after a minimise"
    eventually takes_input "$input" || fail "no input reaches the program after a minimise"
}

readonly main_caption="Pellacor, Version 3, Orvandel, Dunmarrow"
readonly input_caption="Statistics for one character in one sample"
readonly results_caption="Statistics for a character measured in one sample"
readonly help_caption="General Help menu"

# The main window: fixed in size, so the window manager offers no resizing or maximising.
main=$(shown_window "$main_caption") || exit 1
check_offers_no_buttons "$main" "$main_caption"
check_has_icon "$main" "$main_caption"
xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q -e _RESIZE -e _MAXIMIZE &&
    fail "the main window can be resized or maximised"
check_size_bounds "$main" "$main_caption"
check_minimise_undone "$main" "$main_caption"

# The one-sample analysis, worked from the keyboard after each window has been minimised.
keys alt+o
input=$(shown_window "$input_caption") || exit 1
is_gone "$main_caption" || fail "the main window stayed beside the entry window"
check_offers_no_buttons "$input" "$input_caption"
check_has_icon "$input" "$input_caption"
check_size_bounds "$input" "$input_caption"
# Cancel is open until the first value: the close request is Cancel, then nothing.
check_close_leaves_to "$input_caption" "$main_caption"
keys alt+o
input=$(shown_window "$input_caption") || exit 1
check_minimise_undone "$input" "$input_caption"
keys 2 alt+e
check_close_refused "$input" "$input_caption"
keys 4 alt+e 6 alt+e 8 alt+e alt+c
results=$(shown_window "$results_caption") || exit 1
check_offers_no_buttons "$results" "$results_caption"
check_size_bounds "$results" "$results_caption"
check_minimise_undone "$results" "$results_caption"
check_close_leaves_to "$results_caption" "$main_caption"
main=$(shown_window "$main_caption") || exit 1

# A help window over the main window: minimising either leaves the help window in front,
# taking input, and its Cancel hands input back to the main window.
keys alt+h Return # the menu opens on its first entry, General
help=$(shown_window "$help_caption") || exit 1
is_shown "$main_caption" || fail "the main window left the screen under the help window"
check_offers_no_buttons "$help" "$help_caption"
check_minimise_undone "$main" "$main_caption" "$help"
check_minimise_undone "$help" "$help_caption"
check_close_leaves_to "$help_caption" "$main_caption"

# A close request on the main window ends the run, as Exit does.
keys alt+F4
has_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
eventually has_ended || fail "a close request on the main window did not end the program"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
