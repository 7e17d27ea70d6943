# SPDX-License-Identifier: GPL-3.0-or-later
# The one way our scripts open Kormelauf in a display of its own: an Xvfb X
# server or a headless weston (Wayland), the program in it, and an end that
# leaves no process behind. Sourced by scripts/screenshot, tests/e2e/run-e2e
# and tests/e2e/run-wayland:
#
#   source scripts/virtual-display.sh
#   vd_start_x [WxHxDEPTH]           # Xvfb on a free display; exports DISPLAY
#   vd_start_wayland [WxH]           # or headless weston; exports WAYLAND_DISPLAY
#   vd_start_program BINARY [ARGS]   # the program, in the display; pid in $vd_program
#   vd_wait_x_window TITLE [SECONDS] # X: its window's id in $vd_window
#   vd_wayland_screenshot OUT.png    # Wayland: the whole screen, by weston's screenshooter
#   vd_wait_program_exit SECONDS     # its exit code in $vd_exit_code
#
# Each process started here gets a session of its own; when the sourcing
# script exits, for whatever reason (an error under set -e, a failed check,
# Ctrl-C, a TERM from ctest's timeout), every such session is sent TERM and,
# after two seconds, KILL, so that helpers a server started go too. $vd_tmp is
# a scratch folder removed at the same time. A sourcing script must not set
# an EXIT trap of its own.

vd_tmp=$(mktemp -d "${TMPDIR:-/tmp}/kormelauf-display.XXXXXX")
vd_sessions=()   # process ids that lead a session, in the order started
vd_program=""
vd_window=""
vd_exit_code=""

# Ends one session: TERM to all of it, KILL to what is left after two seconds.
vd_end_session() {
    local leader=$1
    kill -TERM -- "-$leader" 2>/dev/null || return 0
    for _ in {1..20}; do
        kill -0 -- "-$leader" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "virtual-display: $leader did not end on TERM; killing it" >&2
    kill -KILL -- "-$leader" 2>/dev/null || true
}

vd_end_all() {
    local i
    for ((i = ${#vd_sessions[@]} - 1; i >= 0; i--)); do
        vd_end_session "${vd_sessions[i]}"
    done
    vd_sessions=()
    rm -rf "$vd_tmp"
}
trap vd_end_all EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts a command in a session of its own; its pid (= session and process
# group id) in $vd_last. A background job of a script is no group leader, so
# setsid makes the session in that very process instead of forking.
vd_spawn() {
    setsid "$@" &
    vd_last=$!
    vd_sessions+=("$vd_last")
    # Until setsid has run, the new process is still in our process group,
    # and ending its session would miss it: wait for that moment.
    local i sid
    for ((i = 0; i < 200; i++)); do
        sid=$(ps -o sid= -p "$vd_last") || break # ended already
        ((sid == vd_last)) && break
        sleep 0.01
    done
}

# Xvfb on the first free display number, which it writes to a file once it
# accepts clients. -noreset: an X server starts itself anew when its last
# client leaves, and turns away whoever comes meanwhile; here the last
# client is the check below, and the next one the program.
vd_start_x() {
    local screen=${1:-1920x1440x24}
    # Nothing may lead Qt to the desktop's own compositor instead.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
    vd_spawn Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
        3>"$vd_tmp/x-display" 2>"$vd_tmp/xvfb.log"
    local server=$vd_last number=""
    for _ in {1..100}; do
        number=$(head -1 "$vd_tmp/x-display")
        [[ -n "$number" ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$number" ]]; then
        echo "virtual-display: Xvfb did not start:" >&2
        cat "$vd_tmp/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
    # Told the number, the server may still be setting up (or a server just
    # ended may still hold the name): wait until a client gets through.
    for _ in {1..50}; do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "virtual-display: Xvfb on $DISPLAY takes no clients:" >&2
    cat "$vd_tmp/xvfb.log" >&2
    return 1
}

# A headless weston that renders with pixman, so that its screenshooter (which
# needs --debug) sees what clients draw; its own runtime folder and socket,
# and no X server: the program can only reach Wayland.
vd_start_wayland() {
    local size=${1:-1920x1440}
    # No hint from the desktop this runs in: Qt has to find Wayland itself.
    unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
    export XDG_RUNTIME_DIR="$vd_tmp/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    local socket="kormelauf-$$"
    vd_spawn weston --backend=headless-backend.so --use-pixman \
        --width="${size%x*}" --height="${size#*x}" --socket="$socket" \
        --debug --no-config --idle-time=0 --log="$vd_tmp/weston.log" 2>/dev/null
    local server=$vd_last
    for _ in {1..100}; do
        [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -S "$XDG_RUNTIME_DIR/$socket" ]]; then
        echo "virtual-display: weston did not start:" >&2
        cat "$vd_tmp/weston.log" >&2
        return 1
    fi
    export WAYLAND_DISPLAY="$socket"
}

vd_start_program() {
    vd_spawn "$@"
    vd_program=$vd_last
}

# Waits for a visible X window whose title matches TITLE (a regular
# expression); fails at once when the program has ended.
vd_wait_x_window() {
    local title=$1 tenths=$((${2:-10} * 10)) i
    vd_window=""
    for ((i = 0; i < tenths; i++)); do
        vd_window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) || true
        [[ -n "$vd_window" ]] && return 0
        kill -0 "$vd_program" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# weston-screenshooter writes the whole output, under a name with the time,
# into the current folder.
vd_wayland_screenshot() {
    local out=$1 shots="$vd_tmp/shots"
    rm -rf "$shots" && mkdir "$shots"
    (cd "$shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    local shot
    shot=$(find "$shots" -name '*.png' | head -1)
    [[ -n "$shot" ]] && mv "$shot" "$out"
}

vd_wait_program_exit() {
    local tenths=$((${1:-5} * 10)) i
    for ((i = 0; i < tenths; i++)); do
        if ! kill -0 "$vd_program" 2>/dev/null; then
            wait "$vd_program" && vd_exit_code=0 || vd_exit_code=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}
