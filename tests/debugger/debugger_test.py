"""The debugger extensions driven by the real debuggers against the real window.

Run on a private session bus: dbus-run-session -- python3 debugger_test.py PROGRAM SOURCE_DIR
A small C program is built with gcc -g, stopped in the debugger, and its values sent to the
window; both the debugger's side and the window's are checked.
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.abspath(sys.argv.pop(1))
GDB_SCRIPT = os.path.join(SOURCE, "debugger", "gdb", "quorvel.py")
LLDB_SCRIPT = os.path.join(SOURCE, "debugger", "lldb", "quorvel.py")
TARGET = os.path.join(SOURCE, "tests", "debugger", "target.c")
DEVICE = os.path.join(SOURCE, "tests", "data", "svd", "debugged.svd")
with open(TARGET) as source:
    STOP_LINE = next(number for number, line in enumerate(source, 1)
                     if "the tests stop here" in line)
# Where the program's stand-in for the timer lies: the description's base address.
PERIPHERAL_ADDRESS = 0x40020000


def bus_call(method, *arguments):
    """The window's answer to a call, as dbus-send prints its one value."""
    done = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=io.github.quorvel.Quorvel",
         "/io/github/quorvel/Quorvel", "io.github.quorvel.Quorvel." + method, *arguments],
        capture_output=True, text=True, timeout=20, check=True)
    return done.stdout.split()[-1] if done.stdout.split() else ""


def bus_owner_process():
    """The process that holds the window's name on the bus."""
    done = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
         "string:io.github.quorvel.Quorvel"], capture_output=True, text=True, timeout=20,
        check=True)
    return int(done.stdout.split()[-1])


# The peripheral commands' refusals, each with the line that says why; gdb and lldb say the same.
PERIPHERAL_PROBLEMS = [
    ("quorvel-register TIMER.LOST",
     "quorvel: TIMER.LOST is not readable: nothing of it is at 0x40120000"),
    ("quorvel-register TIMER.NOPE", "has no register TIMER.NOPE"),
    ("quorvel-register TIMER", "quorvel: a register is named PERIPHERAL.REGISTER"),
    ("quorvel-peripheral GHOST", "quorvel: no register of GHOST is readable"),
    ("quorvel-peripheral NOPE", "has no peripheral NOPE"),
    ("quorvel-peripheral TIMER.CTRL", "names a register: quorvel-register TIMER.CTRL"),
    ("quorvel-peripheral", "quorvel: a peripheral or a register is needed"),
    ("quorvel-svd /nonexistent/device.svd", "quorvel: --svd: "),
]


class DebuggerCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.target = os.path.join(cls.folder, "target")
        subprocess.run(["gcc", "-g", "-O0", "-no-pie",
                        "-Wl,--section-start=.periph=0x%X" % PERIPHERAL_ADDRESS,
                        TARGET, "-o", cls.target], check=True)
        cls.environment = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                               XDG_DATA_HOME=os.path.join(cls.folder, "data"),
                               PATH=os.path.dirname(PROGRAM) + os.pathsep + os.environ["PATH"])
        cls.window = None

    @classmethod
    def tearDownClass(cls):
        cls.stop_window()
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def start_window(cls):
        if cls.window is not None:
            return
        cls.window = subprocess.Popen([PROGRAM], env=cls.environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if cls.quorvel("--get").returncode == 0:
                return
            time.sleep(0.05)
        raise AssertionError("the window did not come up on the bus")

    @classmethod
    def stop_window(cls):
        if cls.window is not None:
            cls.window.terminate()
            cls.window.wait(timeout=20)
            cls.window = None

    @classmethod
    def quorvel(cls, *arguments):
        return subprocess.run([PROGRAM, *arguments], env=cls.environment, capture_output=True,
                              text=True, timeout=30)


    def check_peripheral_shown(self, output, monitor):
        """What a debugger printed and asked the window (monitor: dbus-monitor of ShowDump)
        after it chose the test's description, showed TIMER.CTRL, set CTRL (timer[0]) to 0x35
        in the program and showed TIMER."""
        monitor.terminate()
        asked = " ".join(monitor.communicate(timeout=20)[0].split())
        # Each register read once at its own address and size; LOST could not be.
        self.assertIn('string "0x40020000: 0x35 0x00 0x00 0x00 0x40020004: 0x01 0x00 0xfe 0xca '
                      '0x40020008: 0x34 0x12 " array [ string "TIMER.LOST" ]', asked)
        self.assertIn("quorvel: DEBUGGED32, 2 peripherals", output)
        # The register's table, then the peripheral's after the program changed CTRL.
        self.assertIn("TIMER.CTRL  0x40020000  32 bits  reset 0x00000000\nControl\n"
                      "value 0x00000011\nfields:\n    EN    0     0x1  1  On\n", output)
        self.assertIn("NAME    ADDRESS     SIZE  ACCESS     RESET       VALUE\n"
                      "CTRL    0x40020000    32  -          0x00000000  0x00000035       "
                      "differs from reset\n"
                      "STATUS  0x40020004    32  read-only  0x00000000  0xCAFE0001       "
                      "differs from reset\n"
                      "COUNT   0x40020008    16  -          0x0000      0x1234           "
                      "differs from reset\n"
                      "LOST    0x40120000    32  -          0x00000000  not readable\n", output)
        self.assertIn("CTRL = 0x00000035\n    EN          0     0x1  1  On\n"
                      "    MODE        5..4  0x3  3\n"
                      "    (reserved)  3..1  0x2  2  set, but no field holds these bits\n", output)
        self.assertNotIn("not in the dump", output)
        # The register chosen in the window takes its value from the registers read.
        self.assertEqual(self.quorvel("--get").stdout, "0x00000035\n")


def show_dump_monitor():
    """dbus-monitor of what the window is asked to show, as the bus carries it, once it
    listens."""
    monitor = subprocess.Popen(["dbus-monitor", "--session", "member='ShowDump'"],
                               stdout=subprocess.PIPE, text=True)
    monitor.stdout.readline()
    return monitor


class GdbTest(DebuggerCase):
    def gdb(self, *commands, environment=None):
        arguments = ["gdb", "-batch", "-nx", "-ex", "source " + GDB_SCRIPT,
                     "-ex", "break %d" % STOP_LINE, "-ex", "run"]
        for command in commands:
            arguments += ["-ex", command]
        done = subprocess.run(arguments + [self.target], env=environment or self.environment,
                              capture_output=True, text=True, timeout=120)
        self.assertNotIn("Traceback", done.stdout + done.stderr)
        return done.stdout + done.stderr

    def test_values_go_to_the_window_and_come_back(self):
        self.start_window()
        self.quorvel("--send", "0", "--width", "64")
        bus_call("SetSigned", "boolean:false")
        output = self.gdb("quorvel counter")
        self.assertEqual(self.quorvel("--get").stdout, "0x1235\n")
        self.assertEqual(bus_call("Width"), "16")
        self.assertEqual(bus_call("Signed"), "false")

        output = self.gdb("quorvel/s delta", "print $quorvel()", "set var ctrl = $quorvel()",
                          "print/x ctrl", "print ctrl == 0xFD")
        self.assertEqual(self.quorvel("--get").stdout, "0xFD\n")
        self.assertEqual(bus_call("Width"), "8")
        self.assertEqual(bus_call("Signed"), "true")
        self.assertIn("$1 = 253", output)
        self.assertIn("$2 = 0xfd", output)
        self.assertIn("$3 = 1", output)

    def test_each_size_gives_its_width_and_larger_values_are_refused(self):
        self.start_window()
        cases = [
            ("wide", "0xFEDCBA9876543210", "64"),
            ("ratio", "0x3FC00000", "32"),
            ("*(uint8_t *) &counter", "0x35", "8"),
            ("$rip", None, "64"),
        ]
        for expression, value, width in cases:
            with self.subTest(expression):
                output = self.gdb("quorvel " + expression)
                self.assertNotIn("quorvel:", output)
                if value is not None:
                    self.assertEqual(self.quorvel("--get").stdout.strip(), value)
                self.assertEqual(bus_call("Width"), width)
        self.quorvel("--send", "0x77", "--width", "8")
        refusals = [
            ("record", "quorvel: record is 12 bytes; the window holds at most 8"),
            ("no_such_name", "quorvel: No symbol \"no_such_name\" in current context."),
            ("*(uint32_t *) 0", "quorvel: Cannot access memory at address 0x0"),
            ("", "quorvel: an expression is needed"),
        ]
        for expression, line in refusals:
            with self.subTest(expression):
                self.assertIn(line, self.gdb("quorvel " + expression))
                self.assertEqual(self.quorvel("--get").stdout, "0x77\n")

    def test_a_value_starts_a_window_when_none_runs(self):
        self.stop_window()
        output = self.gdb("quorvel counter")
        self.assertNotIn("quorvel:", output)
        self.assertEqual(self.quorvel("--get").stdout, "0x1235\n")
        # The window that the value started is not this test's child: the bus knows it.
        owner = bus_owner_process()
        os.kill(owner, signal.SIGTERM)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and self.quorvel("--get").returncode == 0:
            time.sleep(0.05)

    def test_without_a_window_or_a_bus_it_says_so_in_one_line(self):
        self.stop_window()
        output = self.gdb("print $quorvel()")
        self.assertIn("quorvel: no Quorvel window is running", output)
        alone = {key: value for key, value in self.environment.items()
                 if key not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")}
        output = self.gdb("quorvel counter", environment=alone)
        self.assertIn("quorvel: no session bus is running", output)

    def test_a_peripheral_is_read_printed_and_shown_in_the_window(self):
        self.start_window()
        monitor = show_dump_monitor()
        output = self.gdb("quorvel-svd '%s'" % DEVICE, "quorvel-register TIMER.CTRL",
                          "set var timer[0] = 0x35", "quorvel-peripheral TIMER")
        self.check_peripheral_shown(output, monitor)

    def test_one_register_goes_to_the_window_and_an_unreadable_one_is_said(self):
        self.start_window()
        output = self.gdb("quorvel-svd " + DEVICE, "quorvel-register TIMER.COUNT")
        self.assertIn("TIMER.COUNT  0x40020008  16 bits  reset 0x0000\n", output)
        self.assertIn("value 0x1234\n", output)
        self.assertEqual(self.quorvel("--get").stdout, "0x1234\n")
        self.assertEqual(bus_call("Width"), "16")
        problems = PERIPHERAL_PROBLEMS
        for command, line in problems:
            with self.subTest(command):
                output = self.gdb("quorvel-svd " + DEVICE, command)
                self.assertIn(line, output)
                self.assertEqual(self.quorvel("--get").stdout, "0x1234\n")
        self.assertIn("quorvel: no device description is chosen: quorvel-svd FILE",
                      self.gdb("quorvel-peripheral TIMER"))

    def test_a_watched_register_follows_every_stop_until_unwatched(self):
        self.start_window()
        # The program writes CTRL two lines after the stop and STATUS three.
        self.gdb("quorvel-svd " + DEVICE, "quorvel-register TIMER.CTRL", "quorvel-watch TIMER",
                 "next", "next")
        self.assertEqual(self.quorvel("--get").stdout, "0x00000021\n")
        output = self.gdb("quorvel-svd " + DEVICE, "quorvel-watch TIMER.STATUS", "next")
        self.assertIn("quorvel: watching TIMER.STATUS at every stop", output)
        self.assertEqual(self.quorvel("--get").stdout, "0xCAFE0001\n")
        output = self.gdb("quorvel-svd " + DEVICE, "quorvel-watch TIMER.STATUS", "next", "next",
                          "next", "print/x timer[1]")
        self.assertIn("= 0xcafe0002", output)
        self.assertEqual(self.quorvel("--get").stdout, "0xCAFE0002\n")
        output = self.gdb("quorvel-svd " + DEVICE, "quorvel-watch TIMER.STATUS",
                          "quorvel-unwatch", "next", "next", "next")
        self.assertIn("quorvel: watching nothing", output)
        self.assertEqual(self.quorvel("--get").stdout, "0xCAFE0001\n",
                         "the watch shows what it read, and no stop after the unwatch")
        self.assertIn("quorvel: TIMER.CTRL is not watched",
                      self.gdb("quorvel-unwatch TIMER.CTRL"))


def lldb_python_path():
    """The folder of the lldb package that lldb's Python needs: Debian 12's lldb names one
    (lldb -P) that does not hold it; the package lies in LLVM's own python3.X folder."""
    if shutil.which("lldb") is None:
        return None
    named = subprocess.run(["lldb", "-P"], capture_output=True, text=True).stdout.strip()
    for folder in [named] + sorted(glob.glob("/usr/lib/llvm-*/lib/python3.*/dist-packages")):
        if os.path.isfile(os.path.join(folder, "lldb", "__init__.py")):
            return folder
    return None


@unittest.skipIf(lldb_python_path() is None, "lldb with its Python module is not installed")
class LldbTest(DebuggerCase):
    def lldb(self, *commands):
        # A failing command would end lldb's list of commands; run through its Python, each
        # command goes on to the next.
        arguments = ["lldb", "-b", "-o", "command script import " + LLDB_SCRIPT,
                     "-o", "breakpoint set -l %d" % STOP_LINE, "-o", "run"]
        for command in commands:
            arguments += ["-o", "script lldb.debugger.HandleCommand(%r)" % command]
        # lldb's Python finds its own library through the python3 on the PATH: the system's.
        environment = dict(self.environment, PYTHONPATH=lldb_python_path(),
                           PATH=os.pathsep.join([os.path.dirname(PROGRAM), "/usr/bin",
                                                 os.environ["PATH"]]))
        done = subprocess.run(arguments + [self.target], env=environment, capture_output=True,
                              text=True, timeout=120)
        self.assertNotIn("Traceback", done.stdout + done.stderr)
        return done.stdout + done.stderr

    def test_values_go_to_the_window_and_come_back(self):
        self.start_window()
        bus_call("SetSigned", "boolean:false")
        output = self.lldb("quorvel counter", "quorvel-get")
        self.assertIn("0x1235", output)
        self.assertEqual(bus_call("Width"), "16")
        self.assertEqual(bus_call("Signed"), "false")
        output = self.lldb("quorvel -s delta", "quorvel wide", "quorvel-get")
        self.assertEqual(self.quorvel("--get").stdout, "0xFEDCBA9876543210\n")
        self.assertEqual(bus_call("Signed"), "true")
        self.assertIn("0xFEDCBA9876543210", output)

    def test_larger_values_and_bad_expressions_are_one_line(self):
        self.start_window()
        self.quorvel("--send", "0x77", "--width", "8")
        output = self.lldb("quorvel record", "quorvel no_such_name", "quorvel")
        self.assertIn("quorvel: record is 12 bytes; the window holds at most 8", output)
        self.assertIn("quorvel: an expression is needed", output)
        self.assertEqual(output.count("error: quorvel:"), 3)
        self.assertEqual(self.quorvel("--get").stdout, "0x77\n")

    def test_a_peripheral_is_read_printed_and_shown_in_the_window(self):
        self.start_window()
        monitor = show_dump_monitor()
        output = self.lldb("quorvel-svd '%s'" % DEVICE, "quorvel-register TIMER.CTRL",
                           "expression timer[0] = 0x35", "quorvel-peripheral TIMER")
        self.check_peripheral_shown(output, monitor)

    def test_peripheral_problems_are_one_line_and_leave_the_window(self):
        self.start_window()
        output = self.lldb("quorvel-peripheral TIMER", "quorvel-svd", "quorvel-svd " + DEVICE,
                           "quorvel-svd", "quorvel-register TIMER.COUNT")
        self.assertIn("quorvel: no device description is chosen: quorvel-svd FILE", output)
        self.assertIn("quorvel: no device description is chosen\n", output)
        self.assertIn("quorvel: %s\n" % DEVICE, output)
        self.assertIn("TIMER.COUNT  0x40020008  16 bits  reset 0x0000\n", output)
        self.assertEqual(self.quorvel("--get").stdout, "0x1234\n")
        self.assertEqual(bus_call("Width"), "16")
        problems = PERIPHERAL_PROBLEMS
        output = self.lldb("quorvel-svd " + DEVICE, *[command for command, _ in problems])
        for command, line in problems:
            with self.subTest(command):
                self.assertIn("error: " + line if line.startswith("quorvel:") else line, output)
        self.assertEqual(output.count("error: quorvel:"), len(problems))
        self.assertEqual(self.quorvel("--get").stdout, "0x1234\n")
        output = self.lldb("quorvel-svd " + DEVICE, "process kill", "quorvel-peripheral TIMER")
        self.assertIn("error: quorvel: no program is running", output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
