#!/usr/bin/env python3
"""Start-up benchmark: time from starting a program to its first TCP connection to a local listener, and the
program's peak memory, for Tandrel and for a bare Qt window that paints one GIF and connects; then a seated,
idle Tandrel at the reference table server beside the CJK anchor (the bare window that also draws one line of
Chinese text, so that the CJK font a Chinese table needs is loaded): peak memory and wake-ups a second.

Usage: bench/startup/run.py [BUILD_DIR] [--runs N] [--platform xvfb|offscreen] [--idle SECONDS] [--rounds N]
                            [--sound]
Build the programs first: cmake --build BUILD_DIR --target tandrel bench_bare_window tableserver winmsg.
By default the programs run on a private Xvfb display when Xvfb is installed, so that what a real X server
costs (window system and graphics libraries) is counted; --platform offscreen uses Qt's offscreen platform.
Targets: start-up at most 1.5 times the bare window on both figures; seated and idle at most 1.10 times the
anchor's peak memory and at most 22 wake-ups a second over all threads. With --rounds N the client then plays N
whole rounds at the server (F1: its countdowns answer at once), and its peak memory after the first and the last
round is shown against the anchor (target 1.15 times). Exits 1 when a target is missed. With --sound the seated
client has a sound server (a private PulseAudio with a null sink), as on a desktop: the background music plays from
the start, so the sound libraries are used and the music is held decoded; its figures are shown beside the others
and have no target.

Peak memory is VmHWM of /proc/PID/status; wake-ups are the voluntary and involuntary context switches of every
thread (/proc/PID/task/*/status) over the idle stretch, which starts 11 s after the seating: the chat box's caret
blinks until the table has been left alone for 10 s.
"""
import argparse
import os
import pathlib
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

LOBBY_TITLE = "Wexo山庄"
ANCHOR_TEXT = "欢迎光临牛牛游戏，祝您好运！"
START_UP_TARGET = 1.5
SEATED_TARGET = 1.10
ROUNDS_TARGET = 1.15
WAKE_TARGET = 22
ROUND_RESULT = 9
SEATED_SETTLE_S = 11.0


def launch_line(port):
    """A player's launch line for a table at 127.0.0.1:port, from the lobby the benchmark's winmsg stands for."""
    return f"bench$key$127.0.0.1${port}$Room 1$0$$0$$$0${LOBBY_TITLE}$$$$"


def listener():
    """A listener on 127.0.0.1 at a port the launch line can carry (a 16-bit signed number)."""
    for port in range(21000 + os.getpid() % 5000, 32000):
        server = socket.socket()
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            server.bind(("127.0.0.1", port))
        except OSError:
            server.close()
            continue
        server.listen(1)
        return server, port
    raise RuntimeError("no free port")


def start_xvfb():
    """A private Xvfb display large enough for the skinned table window; returns the process and its name. It does
    not reset when its last client leaves: a server that resets refuses the next program for a moment."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        number = display_number.readline().strip()
    if not number:
        process.kill()
        process.wait()
        raise RuntimeError("Xvfb did not start")
    return process, f":{number}"


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def context_switches(pid):
    """Voluntary and involuntary context switches summed over the process's threads: each is a wake-up."""
    total = 0
    for task in pathlib.Path(f"/proc/{pid}/task").iterdir():
        try:
            for line in (task / "status").read_text().splitlines():
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                    total += int(line.split()[1])
        except OSError:
            continue  # a thread that ended meanwhile
    return total


def wakes_per_second(pid, seconds):
    before = context_switches(pid)
    time.sleep(seconds)
    return (context_switches(pid) - before) / seconds


class SoundServer:
    """A private PulseAudio with one null sink, for the client to play its music into."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tandrel-bench-pulse-")
        self.socket = os.path.join(self.folder, "native")
        home = os.path.join(self.folder, "home")
        os.mkdir(home)
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=self.folder,
                           PULSE_RUNTIME_PATH=self.folder, PULSE_STATE_PATH=home)
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
             "--log-level=error", "--load=module-null-sink rate=44100",
             f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_until(lambda: os.path.exists(self.socket), 10):
            self.stop()
            raise RuntimeError("the sound server did not start")

    def address(self):
        return f"unix:{self.socket}"

    def stop(self):
        self.process.terminate()
        self.process.wait(5)
        shutil.rmtree(self.folder, ignore_errors=True)


def free_port():
    server, port = listener()
    server.close()
    return port


class TableServer:
    """The reference table server on a port of its own, with its frame log."""

    def __init__(self, build, folder):
        self.log = pathlib.Path(folder) / "frames.log"
        self.process = subprocess.Popen(
            [str(build / "dist" / "tools" / "tableserver"), "--listen", f"127.0.0.1:{free_port()}", "--seed", "7",
             "--log", str(self.log)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        if "listening on" not in line:
            raise RuntimeError("the table server did not start")
        self.port = int(line.split()[3].rsplit(":", 1)[1])

    def frames_out(self, kind):
        """How many frames of that type went to a person's seat (bots have no connection)."""
        if not self.log.exists():
            return 0
        count = 0
        for line in self.log.read_text().splitlines():
            fields = line.split()
            if len(fields) > 5 and fields[1] == "out" and fields[2] == "seat" and fields[3] != "0" \
                    and fields[5] == str(kind):
                count += 1
        return count

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def measure_anchor_idle(command, environment, server, idle):
    """The CJK anchor shown and connected, then idle: its peak memory and wake-ups a second."""
    server.settimeout(30)
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        connection, _ = server.accept()
        time.sleep(1.0)
        wakes = wakes_per_second(process.pid, idle)
        peak = peak_kib(process.pid)
        connection.close()
        return peak, wakes
    finally:
        process.kill()
        process.wait()


def press_f1(environment, pid):
    """F1 to the client's window, as a player presses it: its countdowns answer at once from then on."""
    found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid), "--onlyvisible", "--name", ""],
                           env=environment, capture_output=True, text=True, timeout=10)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=environment, timeout=10)
    subprocess.run(["xdotool", "key", "--window", window, "F1"], env=environment, timeout=10)


def measure_seated(build, environment, idle, rounds=0):
    """Tandrel seated at the reference server with three bots, idle: its peak memory and wake-ups a second; with
    rounds, its peak memory after the first and after the last of that many whole rounds."""
    folder = tempfile.mkdtemp(prefix="tandrel-bench-table-")
    table = TableServer(build, folder)
    lobby = subprocess.Popen([str(build / "dist" / "tools" / "winmsg"), "listen", LOBBY_TITLE], env=environment,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    client = None
    try:
        time.sleep(0.3)
        client = subprocess.Popen([str(build / "dist" / "qorv" / "tandrel"), launch_line(table.port)],
                                  env=dict(environment, XDG_STATE_HOME=folder), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        if not wait_until(lambda: table.frames_out(20) >= 4, 20):
            raise RuntimeError("the client was not seated")
        # The login lines, the seating and the first paints settle, and the chat box's caret, focused at the start,
        # comes to rest (it blinks until the table has been left alone for 10 s, as desktops have it).
        time.sleep(SEATED_SETTLE_S)
        wakes = wakes_per_second(client.pid, idle)
        seated = peak_kib(client.pid)
        after = []
        if rounds:
            press_f1(environment, client.pid)
            for played in range(1, rounds + 1):
                if not wait_until(lambda: table.frames_out(ROUND_RESULT) >= played, 180):
                    raise RuntimeError(f"round {played} did not end")
                time.sleep(2.0)
                after.append(peak_kib(client.pid))
        return seated, wakes, after
    finally:
        for process in (client, lobby):
            if process is not None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        table.stop()
        shutil.rmtree(folder, ignore_errors=True)


def measure(command, environment, server):
    server.settimeout(30)
    started = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        connection, _ = server.accept()
        elapsed = time.monotonic() - started
        time.sleep(1.0)  # let the first paint and the rest of start-up finish before reading the peak
        peak = peak_kib(process.pid)
        connection.close()
        return elapsed, peak
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--platform", choices=["xvfb", "offscreen"],
                        default="xvfb" if shutil.which("Xvfb") else "offscreen")
    parser.add_argument("--idle", type=float, default=5.0, help="seconds of each idle stretch")
    parser.add_argument("--rounds", type=int, default=0, help="whole rounds played after the seated runs")
    parser.add_argument("--sound", action="store_true", help="also seat the client with a sound server")
    options = parser.parse_args()
    if options.rounds and options.platform != "xvfb":
        parser.error("--rounds presses F1 with xdotool, which needs the Xvfb platform")
    build = pathlib.Path(options.build).resolve()
    gif = build / "pictures" / "1000.gif"

    runtime = tempfile.mkdtemp(prefix="tandrel-bench-")
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, TANDREL_HEADLESS="1", XDG_RUNTIME_DIR=runtime)
    xvfb = None
    if options.platform == "xvfb":
        xvfb, display = start_xvfb()
        environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)
    else:
        environment.update(QT_QPA_PLATFORM="offscreen")

    server, port = listener()
    bare = [str(build / "bench" / "bench_bare_window"), "127.0.0.1", str(port), str(gif)]
    programs = {
        "bare Qt window": bare,
        "CJK anchor": bare + [ANCHOR_TEXT],
        "tandrel": [str(build / "dist" / "qorv" / "tandrel"), launch_line(port)],
    }
    runs = {name: [] for name in programs}
    anchor_idle, seated_idle = [], []
    after_rounds = []
    seated_with_sound = []
    try:
        # Taking turns spreads any drift of the machine's load over every program alike.
        for _ in range(options.runs):
            for name, command in programs.items():
                runs[name].append(measure(command, environment, server))
        for _ in range(options.runs):
            anchor_idle.append(measure_anchor_idle(programs["CJK anchor"], environment, server, options.idle))
            seated_idle.append(measure_seated(build, environment, options.idle)[:2])
        if options.rounds:
            after_rounds = measure_seated(build, environment, options.idle, options.rounds)[2]
        if options.sound:
            sound = SoundServer()
            try:
                with_sound = dict(environment, PULSE_SERVER=sound.address())
                seated_with_sound = [measure_seated(build, with_sound, options.idle)[:2] for _ in range(options.runs)]
            finally:
                sound.stop()
    finally:
        server.close()
        if xvfb is not None:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    results = {name: (statistics.median(r[0] for r in measured), statistics.median(r[1] for r in measured))
               for name, measured in runs.items()}
    print(f"platform         {options.platform}, median of {options.runs} runs")
    print("start-up:")
    for name, (seconds, kib) in results.items():
        print(f"  {name:16} first connection {seconds * 1000:7.1f} ms   peak memory {kib / 1024:7.1f} MiB")
    bare, anchor, ours = results["bare Qt window"], results["CJK anchor"], results["tandrel"]
    print(f"  ratio to the bare window  time {ours[0] / bare[0]:.2f}x   memory {ours[1] / bare[1]:.2f}x"
          f"   (target: {START_UP_TARGET}x or less)")
    print(f"  ratio to the CJK anchor   time {ours[0] / anchor[0]:.2f}x   memory {ours[1] / anchor[1]:.2f}x")
    anchor_peak = statistics.median(peak for peak, _ in anchor_idle)
    anchor_wakes = statistics.median(wakes for _, wakes in anchor_idle)
    seated_peak = statistics.median(peak for peak, _ in seated_idle)
    seated_wakes = statistics.median(wakes for _, wakes in seated_idle)
    print(f"idle for {options.idle:.0f} s:")
    print(f"  CJK anchor       peak memory {anchor_peak / 1024:7.1f} MiB   wake-ups {anchor_wakes:5.1f} /s")
    print(f"  tandrel, seated  peak memory {seated_peak / 1024:7.1f} MiB   wake-ups {seated_wakes:5.1f} /s")
    print(f"  ratio            memory {seated_peak / anchor_peak:.2f}x   (target: {SEATED_TARGET}x or less, "
          f"wake-ups {WAKE_TARGET} /s or fewer)")
    if seated_with_sound:
        peak = statistics.median(peak for peak, _ in seated_with_sound)
        wakes = statistics.median(wakes for _, wakes in seated_with_sound)
        print(f"  with a sound server, the music playing: peak memory {peak / 1024:7.1f} MiB   "
              f"{peak / anchor_peak:.2f}x the anchor   wake-ups {wakes:5.1f} /s")
    missed = []
    if ours[0] > START_UP_TARGET * bare[0] or ours[1] > START_UP_TARGET * bare[1]:
        missed.append("start-up")
    if seated_peak > SEATED_TARGET * anchor_peak:
        missed.append("seated memory")
    if seated_wakes > WAKE_TARGET:
        missed.append("wake-ups")
    if after_rounds:
        print(f"after whole rounds at the table server (one client):")
        for played, peak in enumerate(after_rounds, 1):
            print(f"  after round {played}    peak memory {peak / 1024:7.1f} MiB   {peak / anchor_peak:.2f}x the anchor")
        if max(after_rounds) > ROUNDS_TARGET * anchor_peak:
            missed.append("memory after rounds")
    print("targets met" if not missed else "targets missed: " + ", ".join(missed))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
