"""gdb commands that send values from the program being debugged to the Quorvel window.

    source /usr/share/quorvel/gdb/quorvel.py

    quorvel EXPR        the value of EXPR (a register, a variable, *(uint32_t *) 0x40020014)
                        into the window, its size in bytes giving the width
    quorvel/s EXPR      the same, and the window reads the value as signed
    $quorvel()          the window's value, as in: set var ctrl = $quorvel()

    quorvel-svd FILE         the device description (CMSIS SVD) for the commands below
    quorvel-peripheral P     reads P's registers from the target, prints them decoded and
                             shows them on the window's Peripherals page
    quorvel-register P.R     reads one register, prints it and shows its fields in the window
    quorvel-watch P.R|P      reads it again at every stop of the program, for the window
    quorvel-unwatch [P.R|P]  stops that, or every watch

The commands talk to the window through `quorvel --send` and `quorvel --get`, which start a
window when none runs; a problem is one line of text, never a Python traceback. Each register
is read once per command, at its own address and size, so that a register that changes when
read is read only when asked.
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


class Session:
    """The description chosen for this gdb session, and what is watched at every stop."""
    svd_file = None
    watched = []


def read_memory(address, size):
    """The target's bytes at address, or None where gdb cannot read them."""
    try:
        return bytes(gdb.selected_inferior().read_memory(address, size))
    except (gdb.MemoryError, gdb.error):
        return None


def show(name, printing):
    """Reads the register or the peripheral, shows it in the window and, when printing,
    prints its decoded table."""
    quorvelwindow.show(Session.svd_file, name, read_memory, gdb.write if printing else None)


class SvdCommand(gdb.Command):
    """Choose the device description (CMSIS SVD) of the program being debugged:
quorvel-svd FILE. Without FILE, names the one chosen."""

    def __init__(self):
        super().__init__("quorvel-svd", gdb.COMMAND_DATA, gdb.COMPLETE_FILENAME)

    def invoke(self, argument, from_tty):
        def choose():
            if not argument.strip():
                gdb.write("quorvel: %s\n" % (Session.svd_file or "no device description is chosen"))
                return
            # A quoted name may hold spaces; an unquoted one is taken as it is typed.
            words = gdb.string_to_argv(argument)
            named = words[0] if len(words) == 1 else argument.strip()
            Session.svd_file, told = quorvelwindow.opened_description(named)
            gdb.write(told)

        said_in_one_line(choose)


class PeripheralCommand(gdb.Command):
    """Read the registers of peripheral P from the target, print them decoded and show them
on the Quorvel window's Peripherals page: quorvel-peripheral P."""

    def __init__(self):
        super().__init__("quorvel-peripheral", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        def peripheral():
            show(quorvelwindow.peripheral_form(argument)[1], True)

        said_in_one_line(peripheral)


class RegisterCommand(gdb.Command):
    """Read register P.R from the target, print it decoded and show its fields and value in
the Quorvel window: quorvel-register P.R."""

    def __init__(self):
        super().__init__("quorvel-register", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        def one():
            show(quorvelwindow.register_form(argument)[1], True)

        said_in_one_line(one)


def on_stop(event):
    for name in list(Session.watched):
        try:
            show(name, False)
        except WindowProblem as problem:
            gdb.write("%s\n" % problem)
        except Exception as error:  # a stop must never end in a traceback
            gdb.write("quorvel: %s\n" % error)


class WatchCommand(gdb.Command):
    """Show register P.R (or every register of peripheral P) in the Quorvel window now and
again at every stop of the program: quorvel-watch P.R, until quorvel-unwatch."""

    def __init__(self):
        super().__init__("quorvel-watch", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        def watch():
            name = quorvelwindow.form_of(argument)[1]
            show(name, False)
            if name not in Session.watched:
                if not Session.watched:
                    gdb.events.stop.connect(on_stop)
                Session.watched.append(name)
            gdb.write("quorvel: watching %s at every stop\n" % ", ".join(Session.watched))

        said_in_one_line(watch)


class UnwatchCommand(gdb.Command):
    """Stop watching P.R or P, or without a name everything: quorvel-unwatch [NAME]."""

    def __init__(self):
        super().__init__("quorvel-unwatch", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        def unwatch():
            name = argument.strip()
            if name and name not in Session.watched:
                raise WindowProblem("quorvel: %s is not watched" % name)
            was_watching = bool(Session.watched)
            Session.watched = [watched for watched in Session.watched
                               if name and watched != name]
            if was_watching and not Session.watched:
                gdb.events.stop.disconnect(on_stop)
            gdb.write("quorvel: watching %s\n" % (", ".join(Session.watched) or "nothing"))

        said_in_one_line(unwatch)


QuorvelCommand()
QuorvelFunction()
SvdCommand()
PeripheralCommand()
RegisterCommand()
WatchCommand()
UnwatchCommand()
