#!/usr/bin/env python3
"""Memory with a page shown: Tandrel is started as the start-up benchmark starts it, its login is answered with
the address of a small page served on 127.0.0.1, and once the page has had time to show, the program's peak
memory is read, with the memory of the browser engine's helper processes beside it. The same program without a
page is measured alike, and, when a chromium is installed, a headless chromium showing the same page as an anchor.

Usage: bench/page/run.py [BUILD_DIR] [--runs N] [--settle SECONDS]
Build the programs first: cmake --build BUILD_DIR --target tandrel winmsg.
Four players are seated after the answer, which brings the table window up, so the page is drawn on the screen.
"""
import argparse
import http.server
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "startup"))
import run as startup  # noqa: E402  the listener, the private Xvfb and the peak of a process

PAGE = b"<html><body style='margin:0;background:#1e90c8'>house rules</body></html>"
FRAME = 272


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, *arguments):
        pass


def login_answer(page):
    """An accepted login answer naming `page`: type 18, byte 15 = 1, the address from byte 16."""
    frame = bytearray(FRAME)
    frame[3] = 18
    frame[11] = 20
    frame[15] = 1
    frame[16:16 + len(page)] = page.encode("ascii")
    return bytes(frame)


def seat_info(own, seat, account):
    """One seated player as the client at seat bit `own` learns of it: type 20, the own seat at byte 6, the
    nickname from byte 16, the avatar code at 48, the account at 168, the player's seat bit at 226."""
    frame = bytearray(FRAME)
    frame[3] = 20
    frame[6] = own
    frame[16:16 + len(account)] = account.encode("ascii")
    frame[48:50] = b"m3"
    frame[168:168 + len(account)] = account.encode("ascii")
    frame[226] = seat
    return bytes(frame)


def seating(own=2):
    return b"".join(seat_info(own, seat, account) for seat, account in ((own, "ann"), (4, "bo"), (8, "cy"), (1, "di")))


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def descendants(pid):
    found = []
    for child in pathlib.Path(f"/proc/{pid}/task").glob("*/children"):
        for number in child.read_text().split():
            found.append(int(number))
            found.extend(descendants(int(number)))
    return found


def measure(command, environment, server, page, settle):
    """The program's peak and the helpers' present memory, settle seconds after the login answer."""
    server.settimeout(30)
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        connection, _ = server.accept()
        with connection:
            received = b""
            while len(received) < FRAME:
                received += connection.recv(FRAME - len(received))
            connection.sendall(login_answer(page or "") + seating())
            time.sleep(settle)
            helpers = sum(rss_kib(child) for child in descendants(process.pid))
            return startup.peak_kib(process.pid), helpers
    finally:
        process.kill()
        process.wait()


def chromium_anchor(url, environment, settle):
    """A headless chromium's memory with the same page, all its processes together; None without chromium."""
    program = shutil.which("chromium") or shutil.which("chromium-browser") or shutil.which("google-chrome")
    if program is None:
        return None
    profile = tempfile.mkdtemp(prefix="tandrel-chromium-")
    flags = ["--headless", "--disable-gpu", f"--user-data-dir={profile}", "--window-size=80,79"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    process = subprocess.Popen([program, *flags, url], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        return sum(rss_kib(pid) for pid in [process.pid, *descendants(process.pid)])
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--settle", type=float, default=6.0)
    options = parser.parse_args()
    build = pathlib.Path(options.build).resolve()

    runtime = tempfile.mkdtemp(prefix="tandrel-bench-")
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, TANDREL_HEADLESS="1", XDG_RUNTIME_DIR=runtime)
    xvfb, display = startup.start_xvfb()
    environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)
    pages = http.server.ThreadingHTTPServer(("127.0.0.1", 0), PageHandler)
    threading.Thread(target=pages.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{pages.server_address[1]}/house-rules.html"

    # The seated table minimises the lobby's window, and a client without its lobby ends.
    lobby = subprocess.Popen([str(build / "dist" / "tools" / "winmsg"), "listen", "Wexo山庄"], env=environment,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server, port = startup.listener()
    command = [str(build / "dist" / "qorv" / "tandrel"), f"bench$key$127.0.0.1${port}$Room 1$0$$0$$$0$Wexo山庄$$$$"]
    results = {}
    try:
        for name, page in (("without a page", None), ("with a page", url)):
            runs = [measure(command, environment, server, page, options.settle) for _ in range(options.runs)]
            results[name] = (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
        anchor = chromium_anchor(url, environment, options.settle)
    finally:
        server.close()
        lobby.kill()
        lobby.wait()
        pages.shutdown()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    print(f"median of {options.runs} runs, {options.settle:g} s after the login answer")
    for name, (peak, helpers) in results.items():
        print(f"tandrel {name:15} peak memory {peak / 1024:7.1f} MiB   engine helper processes {helpers / 1024:7.1f} MiB")
    if anchor is None:
        print("chromium         not installed: no anchor")
    else:
        print(f"chromium         headless, same page, all processes {anchor / 1024:7.1f} MiB")


if __name__ == "__main__":
    main()
