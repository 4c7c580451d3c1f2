#!/usr/bin/env python3
"""Keeps the score: start-up and memory against a bare Qt window under Xvfb, the cost of a click
on the real window per output base, and the number routines against machine arithmetic.

Usage: run-bench.py BUILD_FOLDER [ROUNDS]
Each figure is printed with its target and whether it is met; ratios come from one run, so that
the load of the machine falls on both sides alike.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
timer = os.path.join(build, "bench", "quorvel_map_timer")
bare = os.path.join(build, "bench", "quorvel_bare_window")
program = os.path.join(build, "src", "quorvel")
bench = os.path.join(build, "bench", "quorvel_bench")
verdicts = []


def verdict(name, value, limit, text):
    met = value <= limit
    verdicts.append(met)
    print(f"  {name:<44} {text:<34} target <= {limit:g}  {'met' if met else 'NOT MET'}")


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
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
    for run in json.loads(out)["benchmarks"]:
        if run["run_name"] == "ImportDeviceDescription" and run.get("aggregate_name") == "median":
            import_counters = run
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


start_up()
benchmarks()
beside_xmllint()
print("all targets met" if all(verdicts) else "some targets not met")
