"""lldb commands that send values from the program being debugged to the Quorvel window.

    command script import /usr/share/quorvel/lldb/quorvel.py

    quorvel EXPR        the value of EXPR (a register $x5, a variable, *(uint32_t *)0x40020014)
                        into the window, its size in bytes giving the width
    quorvel -s EXPR     the same, and the window reads the value as signed
    quorvel-get         prints the window's value, to be written back with expression

The commands talk to the window through `quorvel --send` and `quorvel --get`, which start a
window when none runs; a problem is one line of text, never a Python traceback.
"""

import os
import sys

import lldb

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import quorvelwindow  # noqa: E402  (found through the path set just above)
from quorvelwindow import WindowProblem  # noqa: E402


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
    try:
        bits, width = evaluated(debugger, argument)
        quorvelwindow.send(bits, width, signed)
    except WindowProblem as problem:
        result.SetError(str(problem))
    except Exception as error:  # the user sees one line whatever went wrong
        result.SetError("quorvel: %s" % error)


def quorvel_get_command(debugger, argument, result, internal_dict):
    """Print the value shown in the Quorvel window."""
    try:
        number, width = quorvelwindow.value()
        result.AppendMessage("0x%0*X" % (width // 4, number))
    except WindowProblem as problem:
        result.SetError(str(problem))
    except Exception as error:  # the user sees one line whatever went wrong
        result.SetError("quorvel: %s" % error)


def __lldb_init_module(debugger, internal_dict):
    debugger.HandleCommand("command script add -f %s.quorvel_command quorvel" % __name__)
    debugger.HandleCommand("command script add -f %s.quorvel_get_command quorvel-get" % __name__)
