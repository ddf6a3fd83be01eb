#!/usr/bin/env python3
"""Times the release programs as a player meets them, in a real window under Xvfb with Qt's software renderer.

    tools/measure-speed.py [BIN_FOLDER] [--runs N] [--idle-seconds S]

Each run starts the game with a fresh data folder against a local server on a free port, and reports the time from
the process's start to the first frame of the login page, and to the frame after which it keeps still. It then watches
the still page: the frames drawn and the CPU time that all threads took. The figures are medians over the runs.
Needs Xvfb; the programs come from `make build`.
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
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
TIMEOUT_SECONDS = 30.0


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


def measure_once(bin_folder, port, display, idle_seconds):
    with tempfile.TemporaryDirectory(prefix="tessaro-speed-") as data_folder:
        game = Game(bin_folder, port, data_folder, display)
        try:
            page, _ = game.wait_for(LOGIN_PAGE)
            _, first_frame = game.wait_for(FRAME.pattern, page)
            still = game.wait_until_still(first_frame)
            watched_from, cpu_before = time.monotonic(), game.cpu_seconds()
            time.sleep(idle_seconds)
            watched_until, cpu_after = time.monotonic(), game.cpu_seconds()
            return {
                "login page, first frame (ms)": (first_frame - game.started) * 1000,
                "login page, still (ms)": (still - game.started) * 1000,
                "peak memory on the login page (MB)": game.peak_megabytes(),
                "frames while still": len(game.frames(watched_from, watched_until)),
                "CPU while still (%)": 100 * (cpu_after - cpu_before) / (watched_until - watched_from),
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
                runs.append(measure_once(options.bin_folder, port, display, options.idle_seconds))
                print(f"run {run + 1}: " + ", ".join(f"{name} {value:.1f}" for name, value in runs[-1].items()),
                      file=sys.stderr)
            print(f"median of {len(runs)}, load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores:")
            for name in runs[0]:
                print(f"  {name:40} {statistics.median(run[name] for run in runs):8.1f}")
        finally:
            server.terminate()
            server.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
