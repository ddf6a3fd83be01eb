#!/usr/bin/env bash
# Plays the opening of a friendly game between two real windows, with the mouse and the keyboard: two new players make
# their accounts, the first invites the second by e-mail address, he opens the invitation from his home page, each lays
# a card and sends a chat line, the second resigns, and both find the finished game on their home pages. Each step
# waits until the screen shows what it expects; one that does not within the time allowed stops the run, and its
# screenshots and logs are kept.
#
#   tools/online-run.sh BIN_FOLDER
#
# Each window is 640 x 960, alone on an X server of its own, and the places clicked are that layout's. The server
# deals from a fixed seed, so the cards are known: the second player to arrive moves first.
set -euo pipefail

bin=$(cd "${1:?usage: tools/online-run.sh BIN_FOLDER}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-online-run.XXXXXX")
width=640
height=960
step_timeout=${ONLINE_RUN_TIMEOUT:-45}
begun=$SECONDS

started=()
declare -A display program game_pid
passed=false

# Ends a program, forcibly if it has not gone within five seconds.
end() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in {1..50}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

finish() {
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        end "${started[index]}"
    done
    if $passed; then
        rm -rf "$work"
    else
        echo "online run: the screenshots and logs are kept in $work" >&2
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM

elapsed() {
    echo "$((SECONDS - begun)) s"
}

fail() {
    echo "online run: $* (after $(elapsed))" >&2
    local player log
    for player in "${!display[@]}"; do
        import -display ":${display[$player]}" -window root "$work/$player-failure.png" 2>/dev/null || true
        echo "online run: $player's screen is in $work/$player-failure.png" >&2
    done
    for log in "$work"/*.log; do
        echo "--- the end of $log" >&2
        tail -n 15 "$log" >&2
    done
    exit 1
}

# Waits for the first line that the program PID writes to FILE, and puts it in `line`.
wait_for_line() {
    local pid=$1 file=$2 what=$3 deadline=$((SECONDS + step_timeout))
    until [[ -s $file && $(wc -l <"$file") -ge 1 ]]; do
        kill -0 "$pid" 2>/dev/null || fail "$what ended before it was ready"
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.05
    done
    line=$(head -n 1 "$file")
}

start_display() {
    local player=$1
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp \
        3>"$work/$player-display" >"$work/$player-xvfb.log" 2>&1 &
    started+=($!)
    program[$!]="$player's X server"
    wait_for_line $! "$work/$player-display" "$player's X server"
    display[$player]=$line
}

start_server() {
    mkdir "$work/server"
    # Long turns, so that a slow machine never sees one run out.
    "$bin/tessaro-server" --port 0 --data-dir "$work/server" --seed 7 --turn-seconds 900,900 \
        >"$work/server-out" 2>"$work/server.log" </dev/null &
    started+=($!)
    program[$!]="the server"
    wait_for_line $! "$work/server-out" "the server"
    [[ $line == "listening on "* ]] || fail "the server began with '$line'"
    port=${line##*:}
}

start_game() {
    local player=$1
    mkdir -m 700 "$work/$player" "$work/$player-runtime"
    DISPLAY=":${display[$player]}" XDG_RUNTIME_DIR="$work/$player-runtime" QT_QUICK_BACKEND=software \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        "$bin/tessaro" --port "$port" --data-dir "$work/$player" --size "${width}x${height}" --debug \
        >/dev/null 2>"$work/$player.log" </dev/null &
    started+=($!)
    program[$!]="$player's game"
    game_pid[$player]=$!
}

check_alive() {
    local pid
    for pid in "${started[@]}"; do
        kill -0 "$pid" 2>/dev/null || fail "${program[$pid]} has ended"
    done
}

# The colours looked for, as red, green and blue, and how far each may stray.
declare -A colour=(
    [ivory]="248 241 224 24"
    [navy]="26 42 72 10"
    [felt]="38 110 150 30"
    [friendly]="48 146 192 24"
    [gold]="228 169 58 30"
    [turn]="45 108 154 20"
    [mine]="36 120 168 24"
    [theirs]="67 83 122 20"
)

capture() {
    import -display ":${display[$1]}" -window root -depth 8 "rgb:$work/$1.rgb" 2>/dev/null ||
        fail "cannot take a screenshot of $1's screen"
}

# Puts the red, green and blue of the COUNT pixels from X, Y of the last capture in `values`.
read_pixels() {
    local player=$1 x=$2 y=$3 count=${4:-1}
    read -ra values < <(od -An -tu1 -v -w$((count * 3)) -N $((count * 3)) -j $(((y * width + x) * 3)) \
        "$work/$player.rgb")
}

is_near() {
    local r=$1 g=$2 b=$3 want_r want_g want_b tolerance
    read -r want_r want_g want_b tolerance <<<"${colour[$4]}"
    ((r - want_r <= tolerance && want_r - r <= tolerance && g - want_g <= tolerance && want_g - g <= tolerance &&
        b - want_b <= tolerance && want_b - b <= tolerance))
}

# A probe is X,Y,COLOUR; X,Y,!COLOUR for anything else; or text:X1-X2,Y for a row that crosses a dark stroke, as
# typed letters do. Each leaves what it saw in `seen`.
probe() {
    local player=$1 check=$2
    if [[ $check == text:* ]]; then
        local x1 x2 y
        IFS='-,' read -r x1 x2 y <<<"${check#text:}"
        read_pixels "$player" "$x1" "$y" $((x2 - x1))
        seen="no dark stroke"
        for ((index = 0; index < ${#values[@]}; index += 3)); do
            if ((values[index] + values[index + 1] + values[index + 2] < 300)); then
                seen="a dark stroke"
                return 0
            fi
        done
        return 1
    fi
    local x y name
    IFS=, read -r x y name <<<"$check"
    read_pixels "$player" "$x" "$y"
    seen="${values[*]}"
    if [[ $name == !* ]]; then
        if is_near "${values[@]}" "${name#!}"; then
            return 1
        fi
    else
        is_near "${values[@]}" "$name"
    fi
}

# Waits until every probe holds on two captures in a row that saw the same, so that nothing there is still moving.
see() {
    local player=$1 what=$2 deadline=$((SECONDS + step_timeout)) previous="" sight check failed
    shift 2
    while true; do
        check_alive
        capture "$player"
        sight=""
        failed=""
        for check; do
            if ! probe "$player" "$check"; then
                failed="$check saw $seen"
                break
            fi
            sight+="$seen;"
        done
        if [[ -z $failed ]]; then
            [[ $sight == "$previous" ]] && break
            previous=$sight
        else
            previous=""
        fi
        ((SECONDS < deadline)) || fail "$player's screen never showed $what (${failed:-it kept changing})"
        sleep 0.1
    done
    echo "online run: $(elapsed): $player's screen shows $what"
}

click() {
    DISPLAY=":${display[$1]}" xdotool mousemove "$2" "$3" click 1
}

type_text() {
    DISPLAY=":${display[$1]}" xdotool type --delay 40 "$2"
}

# Drags as a finger would, in short steps, so that the page sees the card travel.
drag() {
    local player=$1 x1=$2 y1=$3 x2=$4 y2=$5 steps=12
    local -a moves=(mousemove "$x1" "$y1" mousedown 1)
    for ((step = 1; step <= steps; step++)); do
        moves+=(sleep 0.03 mousemove $((x1 + (x2 - x1) * step / steps)) $((y1 + (y2 - y1) * step / steps)))
    done
    moves+=(sleep 0.1 mouseup 1)
    DISPLAY=":${display[$player]}" xdotool "${moves[@]}"
}

# The middle of a cell of the small board.
cell_x() { echo $((48 + 34 * $1)); }
cell_y() { echo $((119 + 38 * $1)); }

# Types into the text field across the screen at height Y, and waits to see the letters.
fill_in() {
    local player=$1 y=$2 text=$3 what=$4
    click "$player" 320 "$y"
    type_text "$player" "$text"
    see "$player" "$what typed" "text:60-580,$y"
}

sign_up() {
    local player=$1 address=$2 name=$3 password=$4
    see "$player" "the login page" 320,745,ivory 320,860,ivory 60,400,navy 320,650,felt
    click "$player" 320 745
    see "$player" "the address panel" 320,463,ivory 80,603,ivory 60,400,navy
    fill_in "$player" 463 "$address" "the address"
    click "$player" 185 603
    see "$player" "the new account panel" 320,373,ivory 320,491,ivory 80,680,ivory 60,600,navy
    fill_in "$player" 373 "$name" "the name"
    fill_in "$player" 491 "$password" "the password"
    click "$player" 185 670
    see "$player" "the home page" 100,467,ivory 100,575,ivory 100,330,navy
}

invite_by_address() {
    local player=$1 address=$2
    click "$player" 320 467
    see "$player" "the kinds of game" 200,482,friendly 320,760,felt
    click "$player" 320 482
    see "$player" "the friendly game's terms" 200,762,friendly 200,866,friendly
    click "$player" 320 762
    see "$player" "the panel for the opponent's address" 320,482,ivory 90,575,ivory 60,400,navy
    fill_in "$player" 482 "$address" "the opponent's address"
    click "$player" 185 587
}

see_card_on_board() {
    local player=$1 column=$2 row=$3
    see "$player" "a card on column $column, row $row" "$(($(cell_x "$column") - 11)),$(cell_y "$row"),ivory" \
        320,580,!ivory
}

lay_card() {
    local player=$1 rack_x=$2 column=$3 row=$4
    drag "$player" "$rack_x" 820 "$(cell_x "$column")" "$(cell_y "$row")"
    see "$player" "the play button lit" 320,940,gold
    click "$player" 320 927
    see "$player" "the move's score" 320,580,ivory 60,460,navy 320,940,!gold
    click "$player" 320 565
    see_card_on_board "$player" "$column" "$row"
}

see_opponents_move() {
    local player=$1 column=$2 row=$3
    see "$player" "the opponent's move" 320,580,ivory 60,460,navy
    click "$player" 320 565
    see_card_on_board "$player" "$column" "$row"
}

open_chat() {
    click "$1" 600 40
    see "$1" "the chat" 265,930,ivory 578,930,ivory 320,500,navy
}

say() {
    local player=$1 line=$2
    click "$player" 265 917
    type_text "$player" "$line"
    see "$player" "the chat line typed" text:30-500,917
    click "$player" 578 917
}

for player in alice bruno; do
    start_display "$player"
done
start_server

start_game alice
sign_up alice alice@example.com Alice secret-alice
start_game bruno
sign_up bruno bruno@example.com Bruno secret-bruno

# Only an invited opponent may chat, and an address is invited only once it has an account.
invite_by_address alice bruno@example.com
see alice "the wait for an opponent" 120,515,ivory 520,515,ivory 60,470,navy
see bruno "Alice's invitation on the home page" 200,761,friendly 100,680,navy
click bruno 320 761

# The half of the header whose turn it is is lit.
see bruno "the game, on his turn" 300,65,turn 30,850,ivory 605,850,ivory
see alice "the game, on the opponent's turn" 325,72,turn 30,850,ivory 605,850,ivory 120,515,!ivory

# Bruno's fifth card is the jack of spades, which pairs with the jack of hearts above it.
lay_card bruno 403 11 9
see_opponents_move alice 11 9

# Alice's first card is the queen of hearts, and so is the fourth of the start row.
lay_card alice 62 8 9
see_opponents_move bruno 8 9

open_chat alice
say alice "Good luck, Bruno"
see alice "her line in the chat" 100,145,mine

open_chat bruno
see bruno "Alice's line in the chat" 540,145,theirs
say bruno "Thanks, Alice"
see bruno "his line in the chat" 100,230,mine
see alice "Bruno's line in the chat" 540,230,theirs

click bruno 600 40
see_card_on_board bruno 8 9
click bruno 572 927
see bruno "the footer's second row" 98,760,ivory 605,760,ivory
click bruno 182 915
see bruno "the question whether to resign" 120,533,ivory 456,533,ivory
click bruno 184 533
see bruno "the end of the game" 320,560,ivory 60,450,navy
see alice "the end of the game" 320,560,ivory 60,450,navy

# Both go back to their home pages, where the game is listed as finished.
for player in bruno alice; do
    click "$player" 320 546
    see "$player" "the game's result" 110,744,ivory 380,744,ivory 60,300,navy
    click "$player" 185 744
    see "$player" "the finished game on the home page" 100,467,ivory 100,575,ivory 100,680,navy 200,761,friendly
done

# The most memory that each game has held at once, read before the windows close.
for player in alice bruno; do
    peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/${game_pid[$player]}/status")
    echo "online run: $player's game peaked at $peak MB"
done

passed=true
echo "online run: passed in $(elapsed)"
