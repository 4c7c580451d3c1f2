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
import struct
import sys

import gdb

# gdb's source command gives a script no __file__; its code still knows where it came from.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(
    inspect.currentframe().f_code.co_filename)), ".."))
import quorvelwindow  # noqa: E402  (found through the path set just above)
from quorvelwindow import WindowProblem  # noqa: E402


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
    raise WindowProblem("quorvel: the value cannot be read as a number")


def evaluated(expression):
    """EXPR's value in gdb, as the bit pattern and width to send."""
    if not expression.strip():
        raise WindowProblem("quorvel: an expression is needed, as in: quorvel $x5")
    try:
        value = gdb.parse_and_eval(expression)
        size = value.type.strip_typedefs().sizeof
        width = quorvelwindow.width_of(expression, size)
        return bits_of(value, size), width
    except gdb.MemoryError as error:
        raise WindowProblem("quorvel: %s" % error)
    except gdb.error as error:
        raise WindowProblem("quorvel: %s" % error)


def said_in_one_line(action):
    """Runs action; every problem becomes one line from gdb instead of a traceback."""
    try:
        return action()
    except WindowProblem as problem:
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
            bits, width = evaluated(argument)
            quorvelwindow.send(bits, width, signed)

        said_in_one_line(send)


class QuorvelFunction(gdb.Function):
    """$quorvel() is the value shown in the Quorvel window, as an unsigned number."""

    def __init__(self):
        super().__init__("quorvel")

    def invoke(self):
        number, width = said_in_one_line(quorvelwindow.value)
        if width < 64:
            return gdb.Value(number)
        # Above the largest signed 64-bit number a plain number would not convert.
        try:
            return gdb.Value(number).cast(gdb.lookup_type("unsigned long long"))
        except gdb.error:
            return gdb.Value(number)


QuorvelCommand()
QuorvelFunction()
