"""gdb commands that send values from the program being debugged to the Quorvel window.

    source /usr/share/quorvel/gdb/quorvel.py

    quorvel EXPR        the value of EXPR (a register, a variable, *(uint32_t *) 0x40020014)
                        into the window, its size in bytes giving the width
    quorvel/s EXPR      the same, and the window reads the value as signed
    $quorvel()          the window's value, as in: set var ctrl = $quorvel()

The commands talk to the window through `quorvel --send` and `quorvel --get`, which start a
window when none runs; a problem is one line of text, never a Python traceback.
"""

import inspect
import os
import shutil
import struct
import subprocess

import gdb

# The widths that the window takes, by the size of a value in bytes.
WIDTH_OF_SIZE = {1: 8, 2: 16, 4: 32, 8: 64}
# A window that gdb starts may take a while to come up on a loaded desktop.
PROGRAM_TIMEOUT_SECONDS = 30
# gdb's source command gives a script no __file__; its code still knows where it came from.
SCRIPT_FOLDER = os.path.dirname(os.path.abspath(inspect.currentframe().f_code.co_filename))


class QuorvelProblem(Exception):
    """A problem that the user is told in one line."""


def program_path():
    """The quorvel program installed beside this script (PREFIX/share/quorvel/gdb), else the
    one on the PATH."""
    beside = os.path.join(SCRIPT_FOLDER, "..", "..", "..", "bin", "quorvel")
    if os.access(beside, os.X_OK):
        return os.path.normpath(beside)
    found = shutil.which("quorvel")
    if found is None:
        raise QuorvelProblem("quorvel: the quorvel program cannot be found")
    return found


class Window:
    """The running window, reached through the program's terminal forms."""

    @staticmethod
    def run(arguments):
        try:
            done = subprocess.run([program_path()] + arguments, capture_output=True, text=True,
                                  timeout=PROGRAM_TIMEOUT_SECONDS, stdin=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            raise QuorvelProblem("quorvel: the window did not answer in time")
        except OSError as error:
            raise QuorvelProblem("quorvel: the program cannot be run: %s" % error.strerror)
        if done.returncode != 0:
            reason = done.stderr.strip().splitlines()
            raise QuorvelProblem(reason[-1] if reason else "quorvel: the window refused")
        return done.stdout.strip()

    @classmethod
    def send(cls, text, width, signed=False):
        arguments = ["--send", text, "--width", str(width)]
        if signed:
            arguments.append("--signed")
        cls.run(arguments)

    @classmethod
    def value(cls):
        """The window's value as a number, and its width."""
        text = cls.run(["--get"])
        if not text.startswith("0x"):
            raise QuorvelProblem("quorvel: the window answered '%s'" % text)
        return int(text[2:], 16), 4 * (len(text) - 2)


def target_byte_order():
    endian = gdb.execute("show endian", to_string=True)
    return "big" if "big endian" in endian else "little"


def bits_of(value, size):
    """The value's bit pattern as a non-negative number of size bytes."""
    mask = (1 << (8 * size)) - 1
    code = value.type.strip_typedefs().code
    if code == gdb.TYPE_CODE_FLT and size in (4, 8):
        packed = struct.pack("<f" if size == 4 else "<d", float(value))
        return int.from_bytes(packed, "little")
    try:
        return int(value) & mask
    except (gdb.error, TypeError, ValueError):
        pass
    if value.address is not None:
        memory = gdb.selected_inferior().read_memory(int(value.address), size)
        return int.from_bytes(bytes(memory), target_byte_order())
    raise QuorvelProblem("quorvel: the value cannot be read as a number")


def evaluated(expression):
    """EXPR's value in gdb, as the text and width to send."""
    if not expression.strip():
        raise QuorvelProblem("quorvel: an expression is needed, as in: quorvel $x5")
    try:
        value = gdb.parse_and_eval(expression)
        size = value.type.strip_typedefs().sizeof
        if size > 8:
            raise QuorvelProblem("quorvel: %s is %d bytes; the window holds at most 8"
                                 % (expression, size))
        if size not in WIDTH_OF_SIZE:
            raise QuorvelProblem("quorvel: %s is %d bytes; the window takes 1, 2, 4 or 8"
                                 % (expression, size))
        width = WIDTH_OF_SIZE[size]
        return "0x%0*X" % (width // 4, bits_of(value, size)), width
    except gdb.MemoryError as error:
        raise QuorvelProblem("quorvel: %s" % error)
    except gdb.error as error:
        raise QuorvelProblem("quorvel: %s" % error)


def said_in_one_line(action):
    """Runs action; every problem becomes one line from gdb instead of a traceback."""
    try:
        return action()
    except QuorvelProblem as problem:
        raise gdb.GdbError(str(problem))
    except gdb.GdbError:
        raise
    except Exception as error:  # the user sees one line whatever went wrong
        raise gdb.GdbError("quorvel: %s" % error)


class QuorvelCommand(gdb.Command):
    """Send the value of EXPR to the Quorvel window: quorvel EXPR, or quorvel/s EXPR to read
it as signed there. The width is the value's size (2 bytes give 16 bits)."""

    def __init__(self):
        super().__init__("quorvel", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argument, from_tty):
        signed = False
        if argument.startswith("/"):
            flag, _, argument = argument.partition(" ")
            if flag != "/s":
                raise gdb.GdbError("quorvel: the only flag is /s (signed), not %s" % flag)
            signed = True

        def send():
            text, width = evaluated(argument)
            Window.send(text, width, signed)

        said_in_one_line(send)


class QuorvelFunction(gdb.Function):
    """$quorvel() is the value shown in the Quorvel window, as an unsigned number."""

    def __init__(self):
        super().__init__("quorvel")

    def invoke(self):
        number, width = said_in_one_line(Window.value)
        if width < 64:
            return gdb.Value(number)
        # Above the largest signed 64-bit number a plain number would not convert.
        try:
            return gdb.Value(number).cast(gdb.lookup_type("unsigned long long"))
        except gdb.error:
            return gdb.Value(number)


QuorvelCommand()
QuorvelFunction()
