"""The Quorvel window as the debuggers' extensions reach it: through the program's terminal
forms `quorvel --send` and `quorvel --get`, which speak the window's session-bus interface and
start a window when none runs, and through dbus-send for the Peripherals page's methods. The
device descriptions are read by the program's own terminal forms (`quorvel --svd`). Every
problem is a WindowProblem with one line for the user."""

import json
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


def run(arguments, given=None):
    """The program's standard output; given, when there is one, is its standard input."""
    try:
        done = subprocess.run([program_path()] + arguments, capture_output=True, text=True,
                              timeout=PROGRAM_TIMEOUT_SECONDS, input=given,
                              stdin=subprocess.DEVNULL if given is None else None)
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


SERVICE = "io.github.quorvel.Quorvel"
OBJECT_PATH = "/io/github/quorvel/Quorvel"
# What dbus-send says when no program holds the window's name.
NO_OWNER_ERRORS = ("org.freedesktop.DBus.Error.ServiceUnknown",
                   "org.freedesktop.DBus.Error.NameHasNoOwner")


def bus_argument(argument):
    """dbus-send's form of a text, or of a list of texts (which hold no commas)."""
    if isinstance(argument, str):
        return "string:" + argument
    return "array:string:" + ",".join(argument)


def call_window(method, *arguments):
    """Calls the window's method with arguments that are texts or lists of texts, starting a
    window when none runs."""
    dbus_send = shutil.which("dbus-send")
    if dbus_send is None:
        raise WindowProblem("quorvel: dbus-send cannot be found (Debian's dbus-bin has it)")
    arguments = [dbus_send, "--session", "--print-reply", "--dest=" + SERVICE, OBJECT_PATH,
                 SERVICE + "." + method] + [bus_argument(argument) for argument in arguments]
    for attempt in range(2):
        try:
            done = subprocess.run(arguments, capture_output=True, text=True,
                                  timeout=PROGRAM_TIMEOUT_SECONDS, stdin=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            raise WindowProblem("quorvel: the window did not answer in time")
        if done.returncode == 0:
            return
        error = done.stderr.strip()
        if error.startswith("Failed to open connection"):
            raise WindowProblem("quorvel: no session bus is running")
        if attempt == 0 and error.startswith("Error ") and error.split()[1].rstrip(":") in \
                NO_OWNER_ERRORS:
            # The expression x is the window's own value: the value stays as it is.
            run(["--send", "x"])
            continue
        # "Error NAME: reason": the reason, as the window gave it.
        reason = error.partition(": ")[2] if error.startswith("Error ") else error
        raise WindowProblem("quorvel: " + (reason.splitlines()[0] if reason else
                                           "the window refused"))


def described(svd_file, *form):
    """The terminal form's JSON answer on the description: --peripheral P or --register P.R."""
    text = run(["--svd", svd_file] + list(form) + ["--format", "json"])
    try:
        return json.loads(text)
    except ValueError:
        raise WindowProblem("quorvel: the program's answer on %s cannot be read" % svd_file)


def register_places(answer):
    """(name, address, bytes) of each register of a JSON answer: one register or a
    peripheral's."""
    registers = answer["registers"] if "registers" in answer else [answer]
    return [(entry["name"], int(entry["address"], 16), (int(entry["size"]) + 7) // 8)
            for entry in registers]


def dump_text(readings):
    """The bytes read, as gdb's x/xb prints them: one line per register read, in memory order
    so that the device's byte order decides the value, as it does on the target."""
    return "".join("0x%X: %s\n" % (address, " ".join("0x%02x" % byte for byte in data))
                   for address, data in readings)


def marked_unreadable(text):
    """The terminal form's table with the registers the debugger could not read marked so:
    every register of the dump was read, so only those are missing from it."""
    lines = []
    for line in text.splitlines():
        line = line.replace("value: not in the dump", "value: not readable")
        # As wide as the words it stands for, so that the columns stay in line.
        line = line.replace("not in the dump", "not readable   ").rstrip()
        lines.append(line)
    return "\n".join(lines) + "\n"


def decoded(svd_file, form, readings):
    """The terminal form's table of form (--peripheral P or --register P.R) over the bytes
    read."""
    return marked_unreadable(run(["--svd", svd_file] + list(form) + ["--dump", "-"],
                                 dump_text(readings)))


def decoded_value(svd_file, form, readings):
    """The value of the register of form (--register P.R) that the bytes read give, as the
    terminal form decodes it in the device's byte order."""
    answer = run(["--svd", svd_file] + list(form) + ["--dump", "-", "--format", "json"],
                 dump_text(readings))
    try:
        return json.loads(answer)["value"]
    except (ValueError, KeyError, TypeError):
        raise WindowProblem("quorvel: the program's answer on %s cannot be read" % form[1])


def opened_description(named):
    """The absolute path of the description named, once the program has read it, and the line
    that tells the user what it holds."""
    path = os.path.abspath(os.path.expanduser(named))
    device = described(path, "--peripherals")
    return path, "quorvel: %s, %d peripherals\n" % (device.get("device") or path,
                                                    len(device.get("peripherals", [])))


def form_of(name):
    """The terminal form that names a register (P.R) or a peripheral (P)."""
    if not name.strip():
        raise WindowProblem("quorvel: a peripheral or a register is needed, as in: TIMER.CTRL")
    return ["--register" if "." in name else "--peripheral", name.strip()]


def peripheral_form(name):
    """The terminal form of peripheral P, refusing a register's name."""
    if "." in name:
        raise WindowProblem("quorvel: %s names a register: quorvel-register %s"
                            % (name.strip(), name.strip()))
    return form_of(name)


def register_form(name):
    """The terminal form of register P.R, refusing a peripheral's name."""
    if "." not in name:
        raise WindowProblem("quorvel: a register is named PERIPHERAL.REGISTER, as in: TIMER.CTRL")
    return form_of(name)


def read_registers(places, read):
    """The bytes of each register that read(address, size) could read, at its own address and
    size, and the names of those that it could not (it gives None for them)."""
    readings = []
    unreadable = []
    for name, address, size in places:
        data = read(address, size)
        if data is None:
            unreadable.append(name)
        else:
            readings.append((address, bytes(data)))
    return readings, unreadable


def show(svd_file, name, read, write=None):
    """Reads the register or the peripheral through read(address, size), gives its decoded
    table to write (when there is one) and shows it in the window. The table comes first, so
    that the user has it even when the window cannot be reached. svd_file is None when no
    description is chosen yet."""
    if svd_file is None:
        raise WindowProblem("quorvel: no device description is chosen: quorvel-svd FILE")
    form = form_of(name)
    places = register_places(described(svd_file, *form))
    readings, unreadable = read_registers(places, read)
    if not readings and form[0] == "--register":
        raise WindowProblem("quorvel: %s is not readable: nothing of it is at 0x%X"
                            % (form[1], places[0][1]))
    if not readings:
        raise WindowProblem("quorvel: no register of %s is readable" % form[1])
    if write is not None:
        write(decoded(svd_file, form, readings))
    if form[0] == "--peripheral":
        call_window("ShowDump", svd_file, dump_text(readings),
                    ["%s.%s" % (form[1], register) for register in unreadable])
    else:
        call_window("ShowRegister", svd_file, form[1], decoded_value(svd_file, form, readings))
