#!/usr/bin/env python3
"""CPU use of the real program under Xvfb: seated at a full table and idle, and while deals play.

Usage: bench/cpu/run.py [BUILD_DIR] [--idle SECONDS] [--deals N] [--qpa xcb|offscreen]

A scripted game server on 127.0.0.1 logs the program in and seats four players; the winmsg tool plays the lobby.
The program's processor time (user + system, from /proc) is read around each stretch. Targets: below 1 % of one
core seated and idle, below 15 % while a deal plays. The X server's own share is shown beside it.
Exits 1 when a target is missed.
"""
import argparse
import os
import pathlib
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

FRAME = 272
LOBBY_TITLE = "Wexo山庄"
OWN_SEAT = 2
OTHER_SEATS = (4, 8, 1)
# The deal timer's ticks play the twenty flights in about 3.5 s; the deal handler waits 6 s in all.
DEAL_ANIMATION_S = 3.6
DEAL_WAIT_S = 6.0
IDLE_TARGET = 1.0
DEAL_TARGET = 15.0
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def frame(kind, seat=0, param11=0):
    data = bytearray(FRAME)
    data[3] = kind
    data[6] = seat
    data[11] = param11
    return data


def login_accepted():
    data = frame(18, 0, 10)
    data[15] = 1
    return data


def seat_info(seat, account, nick, coins):
    data = frame(20, OWN_SEAT)
    data[16:16 + len(nick)] = nick
    data[48:50] = b"m3"
    data[96:104] = struct.pack("<Q", coins)
    data[168:168 + len(account)] = account
    data[226] = seat
    return data


def card(rank, suit, card_id):
    return suit | rank << 8 | card_id << 24


def deal_hand():
    data = frame(1, OWN_SEAT)
    hand = [card(10, 1, 1), card(3, 2, 2), card(11, 4, 3), card(5, 8, 4), card(12, 1, 5)]
    data[16:36] = struct.pack("<5I", *hand)
    return data


def listener():
    """A listener on 127.0.0.1 at a port the launch line can carry (a 16-bit signed number)."""
    for port in range(22000 + os.getpid() % 5000, 32000):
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


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the command.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


class Meter:
    """Processor time of a set of processes over a stretch of wall time, as percent of one core."""

    def __init__(self, pids):
        self.pids = pids
        self.start_wall = time.monotonic()
        self.start_cpu = [cpu_seconds(pid) for pid in pids]

    def percent(self):
        wall = time.monotonic() - self.start_wall
        return [100 * (cpu_seconds(pid) - start) / wall for pid, start in zip(self.pids, self.start_cpu)]


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, f":{number}"


def drain(connection, stop):
    """Reads and forgets what the program sends (login, keep-alives, answers), so its writes never block."""
    connection.settimeout(0.2)
    while not stop.is_set():
        try:
            if not connection.recv(4096):
                return
        except socket.timeout:
            continue
        except OSError:
            return


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--idle", type=float, default=20.0, help="seconds of the idle stretch")
    parser.add_argument("--deals", type=int, default=3)
    parser.add_argument("--qpa", default="xcb", help="Qt platform: xcb under Xvfb, or offscreen")
    args = parser.parse_args()

    dist = pathlib.Path(args.build).resolve() / "dist"
    program = dist / "qorv" / "tandrel"
    winmsg = dist / "tools" / "winmsg"
    for needed in (program, winmsg):
        if not needed.exists():
            sys.exit(f"{needed} is missing: build the targets tandrel and winmsg first")

    runtime = tempfile.TemporaryDirectory(prefix="tandrel-cpu-")
    os.chmod(runtime.name, 0o700)
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime.name, TANDREL_HEADLESS="1", LANG="C.UTF-8")
    processes = []
    xvfb = None
    try:
        if args.qpa == "xcb":
            xvfb, display = start_xvfb()
            processes.append(xvfb)
            environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        else:
            environment.update(QT_QPA_PLATFORM=args.qpa)
        lobby = subprocess.Popen([str(winmsg), "listen", LOBBY_TITLE], env=environment, stdout=subprocess.DEVNULL)
        processes.append(lobby)
        time.sleep(0.5)

        server, port = listener()
        launch = f"ann$k3y$127.0.0.1${port}$Room 1$0$$0$$$0${LOBBY_TITLE}$Cap$$$"
        client = subprocess.Popen([str(program), launch], env=environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        processes.append(client)
        server.settimeout(20)
        connection, _ = server.accept()
        login = b""
        while len(login) < FRAME:
            login += connection.recv(FRAME - len(login))
        stop = threading.Event()
        threading.Thread(target=drain, args=(connection, stop), daemon=True).start()

        connection.sendall(login_accepted())
        connection.sendall(seat_info(OWN_SEAT, b"ann", "自己".encode("gbk"), 30000))
        for seat, name in zip(OTHER_SEATS, (b"bo", b"cy", b"di")):
            connection.sendall(seat_info(seat, name, name.capitalize(), 12000))
        # Let start-up, the login lines and the seating settle before measuring.
        time.sleep(3)

        watched = [client.pid] + ([xvfb.pid] if xvfb else [])
        meter = Meter(watched)
        time.sleep(args.idle)
        idle, *idle_x = meter.percent()

        animation, waits = [], []
        for _ in range(args.deals):
            connection.sendall(deal_hand())
            whole = Meter(watched)
            flights = Meter(watched)
            time.sleep(DEAL_ANIMATION_S)
            animation.append(flights.percent())
            time.sleep(DEAL_WAIT_S - DEAL_ANIMATION_S)
            waits.append(whole.percent())
            time.sleep(1)
        stop.set()
        if client.poll() is not None:
            sys.exit(f"the program ended during the run (exit code {client.returncode})")

        def mean(rows, column):
            return sum(row[column] for row in rows) / len(rows)

        x_note = lambda value: f"  (X server {value:.1f} %)" if xvfb else ""
        print(f"platform {args.qpa}, build {args.build}")
        print(f"seated idle, {args.idle:.0f} s:            {idle:6.2f} % of one core{x_note(idle_x[0] if idle_x else 0)}")
        for i, (flight, wait) in enumerate(zip(animation, waits), 1):
            print(f"deal {i}: flights {DEAL_ANIMATION_S} s {flight[0]:6.2f} %{x_note(flight[-1])}; "
                  f"whole {DEAL_WAIT_S:.0f} s wait {wait[0]:6.2f} %{x_note(wait[-1])}")
        deal = mean(animation, 0)
        print(f"deal flights, mean of {args.deals}:      {deal:6.2f} % of one core")
        missed = []
        if idle >= IDLE_TARGET:
            missed.append(f"idle {idle:.2f} % >= {IDLE_TARGET} %")
        if deal >= DEAL_TARGET:
            missed.append(f"deal {deal:.2f} % >= {DEAL_TARGET} %")
        print("targets met" if not missed else "targets missed: " + "; ".join(missed))
        return 1 if missed else 0
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        runtime.cleanup()


if __name__ == "__main__":
    sys.exit(main())
