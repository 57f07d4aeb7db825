#!/usr/bin/env python3
"""Processor time of the deal's nineteen clicks: the same deal at real speed with and without its sounds.

Usage: bench/sound/run.py [BUILD_DIR]

Starts a PulseAudio server of its own with one null sink, in a temporary folder with its own runtime and home
folders (no system or user configuration is read), runs build/bench/bench_deal_sound against it, and reports the
process time (every thread) of a deal with the clicks and without them. Target: the clicks cost less than 2 % of
one core over the deal's 3.5 s. Exits 1 when the target is missed or the benchmark could not run.
"""
import json
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import time

TARGET_PERCENT = 2.0


def start_pulse(folder):
    runtime = folder / "runtime"
    home = folder / "home"
    runtime.mkdir(mode=0o700)
    home.mkdir()
    address = runtime / "native"
    env = {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_CONFIG_HOME": str(home),
           "XDG_RUNTIME_DIR": str(runtime), "PULSE_RUNTIME_PATH": str(runtime), "PULSE_STATE_PATH": str(home)}
    log = open(folder / "pulse.log", "w")
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
         "--log-level=error", "--load=module-null-sink sink_name=bench rate=44100",
         f"--load=module-native-protocol-unix auth-anonymous=1 socket={address}"],
        env=env, stdout=log, stderr=subprocess.STDOUT, cwd=folder)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        probe = socket.socket(socket.AF_UNIX)
        try:
            probe.connect(str(address))
            return server, f"unix:{address}"
        except OSError:
            time.sleep(0.05)
        finally:
            probe.close()
    server.kill()
    sys.exit("pulseaudio did not start; see " + str(folder / "pulse.log"))


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    program = build / "bench" / "bench_deal_sound"
    with tempfile.TemporaryDirectory(prefix="tandrel-bench-pulse-") as name:
        server, address = start_pulse(pathlib.Path(name))
        try:
            env = dict(os.environ, PULSE_SERVER=address, TANDREL_DIST=str(build / "dist"),
                       QT_QPA_PLATFORM="offscreen")
            result = subprocess.run([str(program), "--benchmark_format=json"], env=env, capture_output=True,
                                    text=True, check=False)
        finally:
            server.terminate()
            server.wait(timeout=10)
    if result.returncode != 0:
        sys.exit(result.stderr)
    runs = {run["name"]: run for run in json.loads(result.stdout)["benchmarks"]}
    for run in runs.values():
        if run.get("error_occurred"):
            sys.exit(run["name"] + ": " + run.get("error_message", ""))
    silent = runs["RealSpeedDeal/sound:0/iterations:4/process_time/real_time"]
    heard = runs["RealSpeedDeal/sound:1/iterations:4/process_time/real_time"]
    click = runs["ClickCallsOnTheWindowThread"]
    deal_ms = heard["real_time"]
    extra_ms = heard["cpu_time"] - silent["cpu_time"]
    percent = 100 * extra_ms / deal_ms
    print(f"deal at real speed: {deal_ms:.0f} ms, {heard['clicks']:.0f} clicks")
    print(f"processor time without sound: {silent['cpu_time']:.1f} ms, with the clicks: {heard['cpu_time']:.1f} ms")
    print(f"the clicks cost {extra_ms:.1f} ms, {extra_ms / max(heard['clicks'], 1):.2f} ms a click, "
          f"{percent:.2f} % of one core over the deal (target below {TARGET_PERCENT} %)")
    print(f"one click's calls on the window thread: {click['cpu_time']:.1f} us")
    return 0 if percent < TARGET_PERCENT else 1


if __name__ == "__main__":
    sys.exit(main())
