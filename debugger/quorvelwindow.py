"""The Quorvel window as the debuggers' extensions reach it: through the program's terminal
forms `quorvel --send` and `quorvel --get`, which speak the window's session-bus interface and
start a window when none runs. Every problem is a WindowProblem with one line for the user."""

import os
import shutil
import subprocess

# The widths that the window takes, by the size of a value in bytes.
WIDTH_OF_SIZE = {1: 8, 2: 16, 4: 32, 8: 64}
# A window started for a value may take a while to come up on a loaded desktop.
PROGRAM_TIMEOUT_SECONDS = 30
FOLDER = os.path.dirname(os.path.abspath(__file__))


class WindowProblem(Exception):
    """A problem that the user is told in one line."""


def program_path():
    """The quorvel program of the same installation (PREFIX/share/quorvel beside PREFIX/bin),
    else the one on the PATH."""
    beside = os.path.join(FOLDER, "..", "..", "bin", "quorvel")
    if os.access(beside, os.X_OK):
        return os.path.normpath(beside)
    found = shutil.which("quorvel")
    if found is None:
        raise WindowProblem("quorvel: the quorvel program cannot be found")
    return found


def run(arguments):
    try:
        done = subprocess.run([program_path()] + arguments, capture_output=True, text=True,
                              timeout=PROGRAM_TIMEOUT_SECONDS, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise WindowProblem("quorvel: the window did not answer in time")
    except OSError as error:
        raise WindowProblem("quorvel: the program cannot be run: %s" % error.strerror)
    if done.returncode != 0:
        reason = done.stderr.strip().splitlines()
        raise WindowProblem(reason[-1] if reason else "quorvel: the window refused")
    return done.stdout.strip()


def width_of(name, size):
    """The window's width for a value of size bytes."""
    if size > 8:
        raise WindowProblem("quorvel: %s is %d bytes; the window holds at most 8" % (name, size))
    if size not in WIDTH_OF_SIZE:
        raise WindowProblem("quorvel: %s is %d bytes; the window takes 1, 2, 4 or 8"
                            % (name, size))
    return WIDTH_OF_SIZE[size]


def send(bits, width, signed=False):
    """Sets the window's value to the bit pattern bits at that width; signed also makes the
    window read it as signed."""
    arguments = ["--send", "0x%0*X" % (width // 4, bits), "--width", str(width)]
    if signed:
        arguments.append("--signed")
    run(arguments)


def value():
    """The window's value as a number, and its width."""
    text = run(["--get"])
    if not text.startswith("0x"):
        raise WindowProblem("quorvel: the window answered '%s'" % text)
    return int(text[2:], 16), 4 * (len(text) - 2)
