#!/usr/bin/env bash
# Opens the game, after starting the local server unless one already listens.
# A server started here ends when the last window opened here has closed.
#
#   tools/run.sh BIN_FOLDER [PROFILE]
set -euo pipefail

bin=$1
profile=${2:-}
port=9110
data=${XDG_DATA_HOME:-$HOME/.local/share}

game_options=()
if [[ -n $profile ]]; then
    if [[ ! $profile =~ ^[[:alnum:]_-]+$ ]]; then
        echo "A profile's name has only letters, digits, '-' and '_'." >&2
        exit 2
    fi
    game_options=(--data-dir "$data/tessaro-profiles/$profile")
fi

# Without a graphics card, Qt's own software renderer is several times faster than emulated OpenGL.
if [[ ! -e /dev/dri ]]; then
    export QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}
fi

# Every window shares a lock on this file, so whoever can take it alone knows that the last one has closed.
mkdir -p "$data/tessaro-profiles"
windows=$data/tessaro-profiles/.windows
exec {window}>>"$windows"
flock --shared "$window"

serve_until_last_window() {
    exec {window}>&-
    trap '' HUP
    "$bin/tessaro-server" --port "$port" &
    # Not local: the exit trap still needs it once this function has returned.
    server=$!
    trap 'kill "$server" 2>/dev/null' EXIT
    exec >/dev/null
    flock --exclusive "$windows" true
    kill "$server" 2>/dev/null
    wait "$server"
}

if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    if ! read -r greeting < <(serve_until_last_window); then
        echo "The local server did not start." >&2
        exit 1
    fi
    echo "tessaro-server: $greeting"
fi

exec "$bin/tessaro" "${game_options[@]}"
