#!/usr/bin/python3
"""The real program, headless, with a network camera whose address holds a password and a
broadcast that needs one: neither password reaches standard output, standard error or the
day's log, while the program prints the camera's masked address, serves the broadcast only
with its password and reports the camera's lost stream."""
import base64
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

exe, camera_server = sys.argv[1], sys.argv[2]
failures = []
passes = []
CAMERA_PASSWORD = "pa:ss"  # the test camera's; in the address as "pa%3Ass"
BROADCAST_PASSWORD = "brd-Geheim-42"
# The camera file's items before the broadcast port: T text, I int32, F font, C colour, B byte.
BEFORE_PORT = "TTTTTIIFCIIIIIIIBITTBTBIIIFCBTBTBBTTIBII"


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what)
    (passes if cond else failures).append(what)


def set_port(path, port):
    data = bytearray(open(path, "rb").read())
    pos = 0
    for item in BEFORE_PORT:
        if item == "T":
            pos += 4 + max(0, int.from_bytes(data[pos:pos + 4], "little", signed=True))
        else:
            pos += {"I": 4, "F": 92, "C": 3, "B": 1}[item]
    data[pos:pos + 4] = port.to_bytes(4, "little")
    open(path, "wb").write(data)


def status(url, user=None, password=None):
    request = urllib.request.Request(url)
    if password is not None:
        token = base64.b64encode(f"{user}:{password}".encode()).decode()
        request.add_header("Authorization", "Basic " + token)
    try:
        with urllib.request.urlopen(request, timeout=10) as reply:
            reply.read(2000)
            return reply.status, reply.headers
    except urllib.error.HTTPError as e:
        return e.code, e.headers


def wait_for(pred, seconds):
    end = time.time() + seconds
    while time.time() < end and not pred():
        time.sleep(0.1)
    return pred()


if not shutil.which("ffmpeg"):
    print("ffmpeg is not installed (scripts/install-deps installs it)")
    sys.exit(77)

with tempfile.TemporaryDirectory() as home:
    frames = os.path.join(home, "frames")
    os.makedirs(frames)
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                    "testsrc=size=320x240:rate=5", "-frames:v", "5",
                    os.path.join(frames, "%03d.jpg")], check=True, timeout=60)
    camera = subprocess.Popen(["/usr/bin/python3", camera_server, frames, "5", "0"],
                              stdout=subprocess.PIPE, text=True)
    camera_port = int(camera.stdout.readline().split()[1])
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_RUNTIME_DIR=home + "/run", LC_ALL="C.UTF-8")
    env.pop("XDG_DOCUMENTS_DIR", None)
    os.makedirs(home + "/run", mode=0o700)
    user = os.path.join(home, "Documents", "Vantiro Driving Records Files")
    os.makedirs(user)
    address = f"http://user:pa%3Ass@127.0.0.1:{camera_port}/secret"
    with open(os.path.join(user, "netcams.txt"), "w") as f:
        f.write(f"Gate\t{address}\n")
    os.chmod(os.path.join(user, "netcams.txt"), 0o600)
    with open(os.path.join(user, "kvCamera.ini"), "w") as f:
        f.write(f"[Broadcast]\nPassword0={BROADCAST_PASSWORD}\nLocalOnly0=True\n")
    out_path, err_path = os.path.join(home, "stdout.txt"), os.path.join(home, "stderr.txt")
    printed = lambda: open(out_path, encoding="utf-8", errors="replace").read()
    first = program = None
    try:
        # A first run writes the camera file; its broadcast then takes a free port.
        with open(out_path, "w") as out, open(err_path, "w") as err:
            first = subprocess.Popen([exe, "--headless"], env=env, stdout=out, stderr=err)
            wait_for(lambda: "trelvix: camera 0: " in printed(), 30)
            first.send_signal(signal.SIGTERM)
            first.wait(timeout=30)
        set_port(os.path.join(user, "0.bin"), 0)

        with open(out_path, "a") as out, open(err_path, "a") as err:
            program = subprocess.Popen([exe, "--headless", "--broadcast"], env=env, stdout=out,
                                       stderr=err)
            check(wait_for(lambda: " broadcasts: " in printed(), 30), "camera 0 broadcasts")
            found = re.search(r"camera 0 broadcasts: mms://([\d.]+):(\d+)", printed())
            check(found is not None and found.group(1) == "127.0.0.1",
                  "a broadcast for this computer only shows its loopback address")
            if found:
                url = f"http://127.0.0.1:{found.group(2)}/"
                code, headers = status(url)
                check(code == 401 and "Basic" in headers.get("WWW-Authenticate", ""),
                      f"no password: 401 asking for one ({code})")
                check(status(url, "x", "wrong")[0] == 401, "a wrong password: 401")
                check(status(url, "x", BROADCAST_PASSWORD)[0] == 200, "the password: 200")
            camera.kill()  # the lost stream is reported, with the camera's address
            check(wait_for(lambda: "stream lost" in open(err_path).read(), 30),
                  "the lost stream is reported")
            program.send_signal(signal.SIGTERM)
            check(program.wait(timeout=30) == 0, "SIGTERM ends the program cleanly")
    finally:
        # A failed check never leaves a program running.
        for p in (program, first, camera):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()

    texts = {"standard output": printed(), "standard error": open(err_path).read()}
    for name in os.listdir(user):
        if name.endswith(".txt") and name != "netcams.txt":
            texts["log " + name] = open(os.path.join(user, name), encoding="utf-8").read()
    check(any(n.startswith("log ") for n in texts), "a day's log was written")
    check(f"camera 0: Gate at http://user:***@127.0.0.1:{camera_port}/secret" in printed(),
          "the camera is printed with its address masked")
    for where, text in texts.items():
        for secret in (CAMERA_PASSWORD, "pa%3Ass", "pa%3ass", BROADCAST_PASSWORD):
            check(secret not in text, f"{where} does not hold {secret!r}")

print(f"{len(passes)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
