#!/usr/bin/env python3
"""Start-up benchmark: time from starting a program to its first TCP connection to a local listener, and the
program's peak memory, for Tandrel and for a bare Qt window that paints one GIF and connects.

Usage: bench/startup/run.py [BUILD_DIR] [--runs N] [--platform xvfb|offscreen]
Build the programs first: cmake --build BUILD_DIR --target tandrel bench_bare_window.
By default both programs run on a private Xvfb display when Xvfb is installed, so that what a real X server
costs (window system and graphics libraries) is counted; --platform offscreen uses Qt's offscreen platform.
Tandrel's target is 1.5 times the bare window on both figures.
"""
import argparse
import os
import pathlib
import shutil
import socket
import statistics
import subprocess
import tempfile
import time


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
    """A private Xvfb display large enough for the skinned table window; returns the process and its name."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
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
    options = parser.parse_args()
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
    programs = {
        "bare Qt window": [str(build / "bench" / "bench_bare_window"), "127.0.0.1", str(port), str(gif)],
        "tandrel": [str(build / "dist" / "qorv" / "tandrel"),
                    f"bench$key$127.0.0.1${port}$Room 1$0$$0$$$0$Wexo山庄$$$$"],
    }
    runs = {name: [] for name in programs}
    try:
        # Taking turns spreads any drift of the machine's load over both programs alike.
        for _ in range(options.runs):
            for name, command in programs.items():
                runs[name].append(measure(command, environment, server))
    finally:
        server.close()
        if xvfb is not None:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    results = {name: (statistics.median(r[0] for r in measured), statistics.median(r[1] for r in measured))
               for name, measured in runs.items()}
    print(f"platform         {options.platform}, median of {options.runs} runs")
    for name, (seconds, kib) in results.items():
        print(f"{name:16} first connection {seconds * 1000:7.1f} ms   peak memory {kib / 1024:7.1f} MiB")
    bare, ours = results["bare Qt window"], results["tandrel"]
    print(f"ratio            time {ours[0] / bare[0]:.2f}x   memory {ours[1] / bare[1]:.2f}x   (target: 1.5x or less)")


if __name__ == "__main__":
    main()
