#!/usr/bin/env python3
"""Times the release programs as a player meets them, in a real window under Xvfb with Qt's software renderer.

    tools/measure-speed.py [BIN_FOLDER] [--runs N] [--idle-seconds S]

Each run starts the game twice, each time with a fresh data folder, against one local server on a free port. The
first time it reports the time from the process's start to the first frame of the login page, and to the frame after
which the page keeps still, and then watches the still page: the frames drawn and the CPU time that all threads took.
The second time it plays a whole pass-and-play game by mouse and keyboard, reports the peak memory, and watches the
home page that follows. The figures are medians over the runs. Needs Xvfb and xdotool; `make build` makes the programs.
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 640, 960
LOGIN_PAGE = "Page: tessaroLoginPage"
# Qt writes one such line after each frame, when its category is switched on.
FRAME = re.compile(r"Frame rendered with '\w+' renderloop")
# No frame for this long, and the page counts as still.
STILL_SECONDS = 1.0
# Between steps of the game, the screen need only have settled.
SETTLED_SECONDS = 0.4
TIMEOUT_SECONDS = 30.0

GAME_PAGE = "Page: tessaroGamePage"
HOME_PAGE = "Page: tessaroHomePage"

# A pass-and-play game from the login page to its end and back to the home page, by taps at design pixels: a card is
# laid and taken back on the large board, the hands guide is read, and the players pass until the first has passed
# three times, which forfeits the game. Each step waits until the screen has settled, or for the page that it names.
PASS = [("tap", 570, 928), ("tap", 320, 916), ("tap", 185, 532)]
WHOLE_GAME = [
    ("tap", 320, 860), ("page", HOME_PAGE),  # Facebook's sign-in, canned on a desktop
    ("tap", 320, 575),  # pass and play
    ("tap", 185, 585),  # the first player's name as offered
    ("tap", 320, 482), ("type", "Ann"), ("tap", 185, 585), ("page", GAME_PAGE),
    ("tap", 320, 532),  # whose turn it is
    ("drag", 60, 820, 218, 385), ("tap", 68, 928), ("tap", 320, 716), ("tap", 182, 928),
    *(PASS + [("tap", 320, 540)]) * 4, *PASS,
    ("tap", 118, 744), ("page", HOME_PAGE),  # back to the menu
]


def start_display():
    """An Xvfb server on a display number that it picks itself."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        display = answer.readline().strip()
    if not display:
        raise SystemExit("Xvfb did not start")
    return xvfb, f":{display}"


def start_server(bin_folder, data_folder):
    server = subprocess.Popen([bin_folder / "tessaro-server", "--port", "0", "--data-dir", data_folder],
                              stdout=subprocess.PIPE, text=True)
    greeting = server.stdout.readline()
    match = re.match(r"listening on .*:(\d+)$", greeting.strip())
    if not match:
        raise SystemExit(f"the server did not start: {greeting!r}")
    return server, int(match.group(1))


class Game:
    """A running `tessaro` whose trace lines are kept with the moment each arrived."""

    def __init__(self, bin_folder, port, data_folder, display):
        environment = dict(os.environ, DISPLAY=display, QT_QUICK_BACKEND="software",
                           DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                           QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true")
        self.lines = []
        self._arrival = threading.Condition()
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [bin_folder / "tessaro", "--port", str(port), "--data-dir", data_folder, "--size", f"{WIDTH}x{HEIGHT}",
             "--debug"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            with self._arrival:
                self.lines.append((time.monotonic(), line.rstrip("\n")))
                self._arrival.notify_all()
        with self._arrival:
            self.lines.append((time.monotonic(), None))
            self._arrival.notify_all()

    def wait_for(self, pattern, start=0, timeout=TIMEOUT_SECONDS):
        """The index and time of the first line from `start` on that matches."""
        deadline = time.monotonic() + timeout
        index = start
        with self._arrival:
            while True:
                while index < len(self.lines):
                    moment, line = self.lines[index]
                    if line is None:
                        raise SystemExit("the game ended early:\n" + "\n".join(text for _, text in self.lines[-20:]
                                                                               if text))
                    if re.search(pattern, line):
                        return index, moment
                    index += 1
                if not self._arrival.wait(deadline - time.monotonic()):
                    raise SystemExit(f"no {pattern!r} within {timeout} s")

    def frames(self, since, until):
        with self._arrival:
            return [moment for moment, line in self.lines if line and FRAME.search(line) and since <= moment < until]

    def wait_until_still(self, start):
        """The time of the last frame before the window stayed unchanged for `STILL_SECONDS`."""
        last = start
        while True:
            time.sleep(STILL_SECONDS)
            newer = self.frames(last + 1e-9, float("inf"))
            if not newer:
                return last
            last = newer[-1]

    def settle(self, seconds=SETTLED_SECONDS, timeout=TIMEOUT_SECONDS):
        """Waits until no frame has been drawn for `seconds`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            newest = self.frames(time.monotonic() - seconds, float("inf"))
            if not newest:
                return
            time.sleep(seconds - (time.monotonic() - newest[-1]) + 0.01)
        raise SystemExit(f"the screen did not settle within {timeout} s")

    def play(self, steps, display):
        def xdotool(*arguments):
            subprocess.run(["xdotool", *map(str, arguments)], env=dict(os.environ, DISPLAY=display), check=True)

        seen = len(self.lines)
        for step in steps:
            if step[0] == "page":
                try:
                    seen = self.wait_for(step[1], seen)[0] + 1
                except SystemExit as failure:
                    raise SystemExit(f"{failure}: have the game's buttons moved?") from None
                self.settle()
                continue
            seen = len(self.lines)
            if step[0] == "tap":
                xdotool("mousemove", step[1], step[2], "click", 1)
            elif step[0] == "type":
                xdotool("type", "--delay", 30, step[1])
            elif step[0] == "drag":
                x, y, to_x, to_y = step[1:]
                xdotool("mousemove", x, y, "mousedown", 1)
                for part in range(1, 11):
                    xdotool("mousemove", x + (to_x - x) * part // 10, y + (to_y - y) * part // 10)
                    time.sleep(0.02)
                xdotool("mouseup", 1)
            time.sleep(0.1)
            self.settle()

    def watch(self, seconds):
        """The frames drawn and the percentage of one core taken over the next `seconds`."""
        watched_from, cpu_before = time.monotonic(), self.cpu_seconds()
        time.sleep(seconds)
        watched_until, cpu_after = time.monotonic(), self.cpu_seconds()
        cpu = 100 * (cpu_after - cpu_before) / (watched_until - watched_from)
        return len(self.frames(watched_from, watched_until)), cpu

    def cpu_seconds(self):
        """Of every live thread, from the scheduler's own count in nanoseconds."""
        total = 0
        for task in Path(f"/proc/{self.process.pid}/task").iterdir():
            try:
                total += int((task / "schedstat").read_text().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass
        return total / 1e9

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s+(\d+) kB", status).group(1)) / 1024

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def measure_start(bin_folder, port, display, idle_seconds):
    """The way to the login page, and the page once it keeps still."""
    with tempfile.TemporaryDirectory(prefix="tessaro-speed-") as data_folder:
        game = Game(bin_folder, port, data_folder, display)
        try:
            page, _ = game.wait_for(LOGIN_PAGE)
            _, first_frame = game.wait_for(FRAME.pattern, page)
            # Less disturbed by a busy machine than the time on the clock.
            cpu_to_first_frame = game.cpu_seconds()
            still = game.wait_until_still(first_frame)
            frames, cpu = game.watch(idle_seconds)
            return {
                "login page, first frame (ms)": (first_frame - game.started) * 1000,
                "login page, still (ms)": (still - game.started) * 1000,
                "login page, CPU time to its first frame (ms)": cpu_to_first_frame * 1000,
                "login page, frames while still": frames,
                "login page, CPU while still (%)": cpu,
                "login page, peak memory (MB)": game.peak_megabytes(),
            }
        finally:
            game.close()


def measure_game(bin_folder, port, display, idle_seconds):
    """The peak memory of a whole game, and the home page after it."""
    with tempfile.TemporaryDirectory(prefix="tessaro-speed-") as data_folder:
        game = Game(bin_folder, port, data_folder, display)
        try:
            game.wait_for(LOGIN_PAGE)
            game.settle()
            game.play(WHOLE_GAME, display)
            game.wait_until_still(time.monotonic())
            frames, cpu = game.watch(idle_seconds)
            return {
                "whole game, peak memory (MB)": game.peak_megabytes(),
                "home page after it, frames while still": frames,
                "home page after it, CPU while still (%)": cpu,
            }
        finally:
            game.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bin_folder", nargs="?", type=Path,
                        default=Path(__file__).resolve().parent.parent / "build" / "release" / "bin")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    options = parser.parse_args()

    xvfb, display = start_display()
    with tempfile.TemporaryDirectory(prefix="tessaro-speed-server-") as server_folder:
        server, port = start_server(options.bin_folder, server_folder)
        try:
            runs = []
            for run in range(options.runs):
                figures = measure_start(options.bin_folder, port, display, options.idle_seconds)
                figures.update(measure_game(options.bin_folder, port, display, options.idle_seconds))
                runs.append(figures)
                print(f"run {run + 1}: " + ", ".join(f"{value:.3f}" for value in figures.values()), flush=True)
            print(f"median of {len(runs)}, load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores:")
            for name in runs[0]:
                print(f"  {name:42} {statistics.median(run[name] for run in runs):10.3f}")
        finally:
            server.terminate()
            server.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
