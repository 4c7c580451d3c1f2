"""lldb commands that send values from the program being debugged to the Quorvel window.

    command script import /usr/share/quorvel/lldb/quorvel.py

    quorvel EXPR        the value of EXPR (a register $x5, a variable, *(uint32_t *)0x40020014)
                        into the window, its size in bytes giving the width
    quorvel -s EXPR     the same, and the window reads the value as signed
    quorvel-get         prints the window's value, to be written back with expression

    quorvel-svd FILE         the device description (CMSIS SVD) for the commands below
    quorvel-peripheral P     reads P's registers from the target, prints them decoded and
                             shows them on the window's Peripherals page
    quorvel-register P.R     reads one register, prints it and shows its fields in the window

The commands talk to the window through `quorvel --send` and `quorvel --get`, which start a
window when none runs; a problem is one line of text, never a Python traceback. Each register
is read once per command, at its own address and size, so that a register that changes when
read is read only when asked.
"""

import os
import shlex
import sys

import lldb

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import quorvelwindow  # noqa: E402  (found through the path set just above)
from quorvelwindow import WindowProblem  # noqa: E402


def said_in_one_line(result, action):
    """Runs action; every problem becomes one error line of the command, never a traceback."""
    try:
        action()
    except WindowProblem as problem:
        result.SetError(str(problem))
    except Exception as error:  # the user sees one line whatever went wrong
        result.SetError("quorvel: %s" % error)


def evaluated(debugger, expression):
    """EXPR's value in the selected frame, as the bit pattern and width to send."""
    if not expression.strip():
        raise WindowProblem("quorvel: an expression is needed, as in: quorvel $x5")
    frame = debugger.GetSelectedTarget().GetProcess().GetSelectedThread().GetSelectedFrame()
    if not frame.IsValid():
        raise WindowProblem("quorvel: the program is not stopped in a frame")
    value = frame.EvaluateExpression(expression)
    if not value.GetError().Success():
        raise WindowProblem("quorvel: %s" % value.GetError().GetCString().strip())
    size = value.GetByteSize()
    width = quorvelwindow.width_of(expression, size)
    error = lldb.SBError()
    raw = value.GetData().ReadRawData(error, 0, size)
    if not error.Success() or raw is None:
        raise WindowProblem("quorvel: the value of %s cannot be read" % expression)
    order = "big" if value.GetData().GetByteOrder() == lldb.eByteOrderBig else "little"
    return int.from_bytes(raw, order), width


def quorvel_command(debugger, argument, result, internal_dict):
    """Send the value of EXPR to the Quorvel window: quorvel EXPR, or quorvel -s EXPR to read
    it as signed there. The width is the value's size (2 bytes give 16 bits)."""
    signed = False
    words = argument.split(None, 1)
    if words and words[0] in ("-s", "/s"):
        signed = True
        argument = words[1] if len(words) > 1 else ""

    def send():
        bits, width = evaluated(debugger, argument)
        quorvelwindow.send(bits, width, signed)

    said_in_one_line(result, send)


def quorvel_get_command(debugger, argument, result, internal_dict):
    """Print the value shown in the Quorvel window."""

    def get():
        number, width = quorvelwindow.value()
        result.AppendMessage("0x%0*X" % (width // 4, number))

    said_in_one_line(result, get)


class Session:
    """The description chosen for this lldb session."""
    svd_file = None


def quorvel_svd_command(debugger, argument, result, internal_dict):
    """Choose the device description (CMSIS SVD) of the program being debugged:
    quorvel-svd FILE. Without FILE, names the one chosen."""

    def choose():
        if not argument.strip():
            result.AppendMessage("quorvel: %s"
                                 % (Session.svd_file or "no device description is chosen"))
            return
        # A quoted name may hold spaces; an unquoted one is taken as it is typed.
        try:
            words = shlex.split(argument)
        except ValueError:
            words = []
        named = words[0] if len(words) == 1 else argument.strip()
        Session.svd_file, told = quorvelwindow.opened_description(named)
        result.AppendMessage(told.rstrip("\n"))

    said_in_one_line(result, choose)


# The states of a process that has no memory to read.
GONE = (lldb.eStateInvalid, lldb.eStateUnloaded, lldb.eStateConnected, lldb.eStateExited,
        lldb.eStateDetached)


def memory_reader(debugger):
    """read(address, size): the bytes of the selected process at address, or None where lldb
    cannot read them."""
    process = debugger.GetSelectedTarget().GetProcess()
    if not process.IsValid() or process.GetState() in GONE:
        raise WindowProblem("quorvel: no program is running")

    def read(address, size):
        error = lldb.SBError()
        data = process.ReadMemory(address, size, error)
        if not error.Success() or data is None or len(data) != size:
            return None
        return data

    return read


def shown_command(form_of, debugger, argument, result):
    """Reads the register or peripheral named, prints it decoded and shows it in the window."""

    def show():
        quorvelwindow.show(Session.svd_file, form_of(argument)[1], memory_reader(debugger),
                           lambda table: result.AppendMessage(table.rstrip("\n")))

    said_in_one_line(result, show)


def quorvel_peripheral_command(debugger, argument, result, internal_dict):
    """Read the registers of peripheral P from the target, print them decoded and show them
    on the Quorvel window's Peripherals page: quorvel-peripheral P."""
    shown_command(quorvelwindow.peripheral_form, debugger, argument, result)


def quorvel_register_command(debugger, argument, result, internal_dict):
    """Read register P.R from the target, print it decoded and show its fields and value in
    the Quorvel window: quorvel-register P.R."""
    shown_command(quorvelwindow.register_form, debugger, argument, result)


def __lldb_init_module(debugger, internal_dict):
    for function, name in [("quorvel_command", "quorvel"), ("quorvel_get_command", "quorvel-get"),
                           ("quorvel_svd_command", "quorvel-svd"),
                           ("quorvel_peripheral_command", "quorvel-peripheral"),
                           ("quorvel_register_command", "quorvel-register")]:
        debugger.HandleCommand("command script add -f %s.%s %s" % (__name__, function, name))
