#!/usr/bin/env python3
"""Keeps the score: start-up and memory against a bare Qt window under Xvfb, start-up beside a
notes file far above the notes' size bound, the cost of a click on the real window per output
base, a keystroke in the peripherals page's search, the number routines against machine
arithmetic, the terminal forms' instructions beside bc's, and values sent to the window over
the session bus.

Usage: run-bench.py BUILD_FOLDER [ROUNDS]
Each figure is printed with its target and whether it is met; ratios come from one run, so that
the load of the machine falls on both sides alike.
"""
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 9
timer = os.path.join(build, "bench", "quorvel_map_timer")
bare = os.path.join(build, "bench", "quorvel_bare_window")
program = os.path.join(build, "src", "quorvel")
bench = os.path.join(build, "bench", "quorvel_bench")
bridge_bench = os.path.join(build, "bench", "quorvel_bridge_bench")
verdicts = []


def verdict(name, value, limit, text, at_least=False):
    met = value >= limit if at_least else value <= limit
    verdicts.append(met)
    sign = ">=" if at_least else "<="
    print(f"  {name:<44} {text:<34} target {sign} {limit:g}  {'met' if met else 'NOT MET'}")


def start_xvfb():
    read, write = os.pipe()
    # -noreset: a server that resets as its last client leaves refuses the next one meanwhile,
    # and the rounds start one program after another.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                              stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def start_up():
    server, display = start_xvfb()
    samples = {"bare": [], "quorvel": []}
    try:
        with tempfile.TemporaryDirectory() as data:
            env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data, QT_QPA_PLATFORM="xcb")
            # One start of each first, so that both read their libraries from a warm cache.
            for path in (bare, program):
                subprocess.run([timer, path], env=env, check=True, capture_output=True)
            for _ in range(rounds):
                for name, path in (("bare", bare), ("quorvel", program)):
                    out = subprocess.run([timer, path], env=env, check=True,
                                         capture_output=True, text=True).stdout.split()
                    samples[name].append((float(out[0]), int(out[1]) / 1024.0))
    finally:
        server.terminate()
        server.wait()
    median = {name: (statistics.median(s[0] for s in runs), statistics.median(s[1] for s in runs))
              for name, runs in samples.items()}
    (bare_ms, bare_mb), (ms, mb) = median["bare"], median["quorvel"]
    print(f"Start-up under Xvfb, {rounds} interleaved rounds (medians):")
    print(f"  bare window {bare_ms:.1f} ms {bare_mb:.1f} MB; quorvel {ms:.1f} ms {mb:.1f} MB")
    verdict("start-up, ratio to the bare window", ms / bare_ms, 1.1, f"{ms / bare_ms:.2f}")
    verdict("resident memory, MB above the bare window", mb - bare_mb, 3.0,
            f"{mb - bare_mb:+.1f} MB ({mb / bare_mb:.2f}x)")


def start_up_with_large_notes():
    """A notes file of 200 MB is set aside unread: the start is as fast, and as small, as with
    no notes. Beside them, a start with a folder named notes, which cannot be read either, shows
    the same warning box, which is the whole of the difference. The program moves the notes
    aside each time; they are put back before the next start."""
    server, display = start_xvfb()
    samples = {"none": [], "large": [], "small": []}
    large_rounds = max(3, rounds // 2)
    try:
        with tempfile.TemporaryDirectory() as none, tempfile.TemporaryDirectory() as large, \
                tempfile.TemporaryDirectory() as small:
            folders = {name: os.path.join(data, "Quorvel")
                       for name, data in (("large", large), ("small", small))}
            for folder in folders.values():
                os.makedirs(folder)
            line = b"a line of notes kept over the years, with a number 0x1F and more\r\n"
            with open(os.path.join(folders["large"], "notes"), "wb") as file:
                for _ in range(200 * 1000 * 1000 // len(line)):
                    file.write(line)
            size = os.path.getsize(os.path.join(folders["large"], "notes"))
            # Not a regular file: it cannot be read, by root either.
            os.makedirs(os.path.join(folders["small"], "notes"))
            for _ in range(large_rounds + 1):
                for name, data in (("none", none), ("large", large), ("small", small)):
                    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data,
                               QT_QPA_PLATFORM="xcb")
                    out = subprocess.run([timer, program], env=env, check=True,
                                         capture_output=True, text=True).stdout.split()
                    samples[name].append((float(out[0]), int(out[2]) / 1024.0))
                for folder in folders.values():
                    notes = os.path.join(folder, "notes")
                    aside = [entry for entry in os.listdir(folder)
                             if entry.startswith("notes.unread-")]
                    if len(aside) != 1:
                        raise SystemExit("the notes that cannot be read were not set aside")
                    os.remove(notes)
                    os.replace(os.path.join(folder, aside[0]), notes)
            if os.path.getsize(os.path.join(folders["large"], "notes")) != size:
                raise SystemExit("the large notes were not set aside whole")
    finally:
        server.terminate()
        server.wait()
    # The first round warms the cache, as in the comparison with the bare window.
    median = {name: (statistics.median(s[0] for s in runs[1:]),
                     statistics.median(s[1] for s in runs[1:]))
              for name, runs in samples.items()}
    (none_ms, none_mb), (ms, mb), (small_ms, _) = median["none"], median["large"], median["small"]
    print(f"Start-up beside a {size / 1e6:.0f} MB notes file, {large_rounds} interleaved rounds "
          "(medians, to the first window, here the warning box):")
    print(f"  no notes {none_ms:.1f} ms, peak {none_mb:.1f} MB; large notes {ms:.1f} ms, peak "
          f"{mb:.1f} MB; a folder in its place, the same warning, {small_ms:.1f} ms")
    verdict("start-up, ratio to no notes", ms / none_ms, 1.2, f"{ms / none_ms:.2f}")
    print(f"  {'start-up, ratio to the same warning':<44} {ms / small_ms:.2f}")
    verdict("peak memory, MB above no notes", mb - none_mb, 20.0, f"{mb - none_mb:+.1f} MB")


def benchmarks():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as data:
        env["XDG_DATA_HOME"] = data
        out = subprocess.run([bench, "--benchmark_format=json", "--benchmark_repetitions=3",
                              "--benchmark_min_time=0.2",
                              "--benchmark_report_aggregates_only=true"],
                             env=env, check=True, capture_output=True, text=True).stdout
    results = {}
    import_counters = {}
    batch_counters = {}
    for run in json.loads(out)["benchmarks"]:
        if run["run_name"] == "ImportDeviceDescription" and run.get("aggregate_name") == "median":
            import_counters = run
        if run["run_name"].startswith("TerminalBatch") and run.get("aggregate_name") == "median":
            batch_counters = run
        if run.get("aggregate_name") == "median":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[run["time_unit"]]
            # Processor time: the machine is shared, and waiting for it is no cost of ours.
            results[run["run_name"]] = run["cpu_time"] * scale  # milliseconds
    print("Click on the real window offscreen at 64 bits, press to end of repaint (medians):")
    for base in ("decimal", "hexadecimal", "octal"):
        ms = results[f"ClickBit/{base}"]
        verdict(f"bit click, {base} log", ms, 0.15, f"{ms:.3f} ms")
    print(f"  {'typed decimal digit':<44} {results['TypeDecimalDigit']:.3f} ms")
    fields = results["ClickBitWithFields"]
    print(f"  {'bit click, 64-field layout on its page':<44} {fields:.3f} ms")
    verdict("fields page, ratio to the plain click", fields / results["ClickBit/decimal"], 1.5,
            f"{fields / results['ClickBit/decimal']:.2f}")
    ms = results["ImportDeviceDescription"]
    file_mb = import_counters["file_MB"]
    print(f"Device description import ({file_mb:.1f} MB generated file, "
          f"{import_counters['registers']:.0f} registers):")
    verdict("import of the generated file", ms, 500.0, f"{ms:.0f} ms")
    peak_mb = import_counters["peak_MB_above_start"]
    verdict("peak memory above the start, ratio to the file", peak_mb / file_mb, 2.0,
            f"{peak_mb / file_mb:.2f} ({peak_mb:.0f} MB)")
    print(f"  {'import of nrf52840.svd, in process':<44} "
          f"{results['ImportVendorDescription']:.1f} ms")
    us = results["DecodeDump"] * 1000
    verdict("4 KiB dump read and decoded, 200 registers", us, 1000.0, f"{us:.0f} us")
    print("Search on the peripherals page, largest vendor file, key to end of repaint (medians):")
    # The first letter leaves nearly every row; the narrowing key a few dozen, unfolded.
    for name, text in (("SearchFirstLetter", "first letter"), ("SearchNarrowing", "narrowing")):
        # Each round of the benchmark is a key and the Backspace that takes it away.
        ms = results[name] / 2
        verdict(f"search keystroke, {text}", ms, 16.0, f"{ms:.2f} ms")
    print("quorvel --eval - on 1,000,000 lines of input (one in a hundred failing):")
    verdict("lines per second", batch_counters["lines_per_second"], 200000,
            f"{batch_counters['lines_per_second']:.0f}", at_least=True)
    print(f"  {'peak resident memory':<44} {batch_counters['peak_MB']:.1f} MB")
    verdict("peak MB above a run on 100,000 lines", batch_counters["peak_MB_above_a_tenth"], 1.0,
            f"{batch_counters['peak_MB_above_a_tenth']:+.2f} MB")
    print("Window model alone:")
    for base in "DHO":
        us = results[f"ModelBitClick64/base:{ord(base)}"] * 1000
        verdict(f"model part of a bit click, log {base}", us, 2.0, f"{us:.2f} us")
    reference = results["FourTextsByMachineArithmetic"]
    texts = results["FourTextsFromBits"]
    print(f"Number routines against machine arithmetic ({reference * 1e6:.0f} ns for the four "
          "texts of a 64-bit value):")
    print(f"  {'four base texts from the bit text':<44} {texts / reference:.1f}x")
    for sign in (0, 1):
        ratio = results[f"BM_SetBitString64/signed:{sign}"] / reference
        verdict(f"SetBitString at 64 bits, signed={sign}", ratio, 10.0, f"{ratio:.1f}x")
    print("Float texts:")
    for index, name in enumerate(("half", "single", "double")):
        for hard, text in ((0, "-0.1"), (1, "4.9406564584124654e-324")):
            ms = results[f"FloatFromDecimalText/format:{index}/hard:{hard}"]
            verdict(f"{text} to a {name} float", ms, 0.1, f"{ms:.4f} ms")
    ms = results["ExactDecimalOfLargestDouble"]
    verdict("exact decimal of the largest double", ms, 0.1, f"{ms:.4f} ms")


def run_measured(command):
    """Wall milliseconds and peak resident MB of one run of a program."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{command[0]} failed on {command[-1]}")
    return (time.perf_counter() - start) * 1000, usage.ru_maxrss / 1024, out


def beside_xmllint():
    """The device reader and xmllint --noout on the same files, interleaved."""
    load = os.path.join(build, "bench", "quorvel_device_load")
    vendor = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "svd",
                          "vendor", "nrf52840.svd")
    with tempfile.TemporaryDirectory() as folder:
        generated = os.path.join(folder, "generated.svd")
        subprocess.run([load, "--generate", generated, "50"], check=True)
        print(f"Device reader beside xmllint --noout, whole processes, {rounds} interleaved "
              "rounds (medians):")
        for name, path, target in (("nrf52840.svd", vendor, 1.5),
                                   ("generated 50 MB", generated, None)):
            ours, theirs = [], []
            for _ in range(rounds):
                ours.append(run_measured([load, path]))
                theirs.append(run_measured(["xmllint", "--noout", path]))
            ms = statistics.median(run[0] for run in ours)
            mb = statistics.median(run[1] for run in ours)
            lint_ms = statistics.median(run[0] for run in theirs)
            lint_mb = statistics.median(run[1] for run in theirs)
            size_mb = os.path.getsize(path) / (1 << 20)
            print(f"  {name} ({size_mb:.1f} MB): quorvel {ms:.0f} ms {mb:.0f} MB peak; "
                  f"xmllint {lint_ms:.0f} ms {lint_mb:.0f} MB peak")
            if target is not None:
                verdict(f"{name}, time ratio to xmllint", ms / lint_ms, target,
                        f"{ms / lint_ms:.2f}")
            else:
                verdict(f"{name}, time", ms, 500.0, f"{ms:.0f} ms")
                verdict(f"{name}, peak memory ratio to the file", mb / size_mb, 2.0,
                        f"{mb / size_mb:.2f}")


def instructions(command, stdin=None, env=None):
    """The instructions that the command runs, its dynamic loader's included (callgrind)."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" +
                        os.path.join(folder, "out")] + command, check=False, stdin=stdin,
                       env=env, capture_output=True, text=True)
        with open(os.path.join(folder, "out")) as counts:
            for line in counts:
                if line.startswith("summary:"):
                    return int(line.split()[1])
    raise SystemExit("callgrind gave no count for " + " ".join(command))


def count_terminal_forms():
    """Run on a bus of its own (see terminal_forms): the counts of bc, --eval and --get, the
    last answered by a window running offscreen."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, XDG_DATA_HOME=data, QT_QPA_PLATFORM="offscreen")
        window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 30
            while subprocess.run([program, "--get"], env=env, capture_output=True).returncode:
                if time.monotonic() > deadline:
                    raise SystemExit("the window did not come up on the bus")
                time.sleep(0.05)
            with open(os.path.join(data, "sum"), "w") as expression:
                expression.write("1+1\n")
            with open(os.path.join(data, "sum")) as expression:
                bc = instructions(["bc", "-q"], stdin=expression, env=env)
            evaluation = instructions([program, "--eval", "1+1"], env=env)
            get = instructions([program, "--get"], env=env)
        finally:
            window.terminate()
            window.wait()
    print(json.dumps({"bc": bc, "eval": evaluation, "get": get}))


def terminal_forms():
    out = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, build,
                          "--count-terminal-forms"], check=True, capture_output=True,
                         text=True).stdout
    counts = json.loads(out.strip().splitlines()[-1])
    bc, evaluation, get = counts["bc"], counts["eval"], counts["get"]
    print("Terminal forms, instructions under callgrind (the dynamic loader's included):")
    print(f"  {'bc, 1+1':<44} {bc / 1e6:.2f} M")
    verdict("quorvel --eval 1+1, ratio to bc", evaluation / bc, 3.0,
            f"{evaluation / 1e6:.2f} M ({evaluation / bc:.2f}x)")
    verdict("quorvel --get, ratio to bc", get / bc, 3.0, f"{get / 1e6:.2f} M ({get / bc:.2f}x)")


def bridge():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(["dbus-run-session", "--", bridge_bench, "--benchmark_format=json"],
                         env=env, check=True, capture_output=True, text=True).stdout
    run = json.loads(out)["benchmarks"][0]
    print("1,000 SetValue calls from one client on the session bus, the window offscreen:")
    verdict("round trip, median", run["median_us"] / 1000, 1.0, f"{run['median_us']:.0f} us")
    verdict("round trip, 99th percentile", run["p99_us"] / 1000, 16.7,
            f"{run['p99_us'] / 1000:.1f} ms")
    # The first value paints at once and the last one after the calls: two beyond the frames.
    # The calls span the frames they begin and end in, so a part of a frame counts as one.
    verdict("repaints beyond one a frame", run["repaints"] - math.ceil(run["frames"]), 2.0,
            f"{run['repaints']:.0f} in {run['frames']:.1f} frames")


if sys.argv[-1] == "--count-terminal-forms":
    count_terminal_forms()
    sys.exit(0)
start_up()
start_up_with_large_notes()
benchmarks()
beside_xmllint()
terminal_forms()
bridge()
print("all targets met" if all(verdicts) else "some targets not met")
