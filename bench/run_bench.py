#!/usr/bin/python3
"""The benchmark behind `make bench`: prints figures, asserts nothing about time.

1. Start-up seen from outside: under one Xvfb started and stopped here, the program and the
   anchor (a bare Qt window of the main window's shape) are launched alternately, in shuffled
   order, after a warm-up. Each launch is timed from exec to its window mapped and to its
   window painted, both read from the X server's MapNotify and DAMAGE events, and its peak
   resident memory is taken from the kernel when it has been ended.
2. Start-up instructions: callgrind counts, for bench_startup (the program's own start-up)
   and the anchor, every instruction from exec to the first paint, offscreen, main process
   only, QT_HASH_SEED=0.
3. In process: bench_inprocess, under the same Xvfb, times the handlers and navigation and
   reads the resident memory as values are typed in; it also times a full sample's column
   pasted into the one-sample window, and a clipboard of 100 MB pasted there, to its refusal.
4. Charts: bench_chart, offscreen, times a chart of a full sample (32,767 values or pairs) from
   the request to the chart window painted.
5. Reports: bench_report, offscreen, times the report of a full sample from Ctrl+R (the report
   built from the result and shown) to the report window painted.
6. Exact tests: bench_exact, one thread, times each exact test on the inputs that take it
   longest, against its target.
"""

import argparse
import os
import random
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, display
    from Xlib.ext import damage
except ImportError:
    sys.exit("run_bench.py needs python3-xlib (make bench installs it)")

TARGET_WALL_RATIO = 1.1
TARGET_INSTRUCTION_RATIO = 1.03
TARGET_MEMORY_RATIO = 1.1
TARGET_LANGUAGE_RATIO = 1.02
LAUNCH_TIMEOUT_S = 20
SETTLE_S = 0.3  # left running after its first paint, so the peak covers the start-up's tail
RUNTIME_DIR = tempfile.mkdtemp(prefix="pellacor-bench-")  # private, as Qt wants it


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--rounds", type=int, default=20, help="timed rounds (at least 20)")
    parser.add_argument("--warmup", type=int, default=3, help="untimed rounds first")
    parser.add_argument("--callgrind-runs", type=int, default=3)
    parser.add_argument("--values", type=int, default=30000, help="values typed per window")
    parser.add_argument("--seed", type=int, default=None, help="seed of the launch order")
    args = parser.parse_args()
    args.rounds = max(args.rounds, 20)
    return args


def programs(build):
    found = {
        "pellacor": os.path.join(build, "program", "pellacor"),
        "anchor": os.path.join(build, "bench", "anchor"),
        "bench_startup": os.path.join(build, "bench", "bench_startup"),
        "bench_inprocess": os.path.join(build, "bench", "bench_inprocess"),
        "bench_report": os.path.join(build, "bench", "bench_report"),
        "bench_exact": os.path.join(build, "bench", "bench_exact"),
        "bench_chart": os.path.join(build, "bench", "bench_chart"),
    }
    for name, path in found.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"{name} is not built: {path} (run make build first)")
    return found


class Xvfb:
    """One X server for the whole run, on a display number it picks itself."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 10)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.stop()
                sys.exit("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class LaunchTimer:
    """Watches the root window for a new top-level window, its mapping and its painting."""

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        if not self.display.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.damage_event = self.display.query_extension("DAMAGE").first_event
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.env = clean_environment(DISPLAY=display_name, QT_QPA_PLATFORM="xcb")

    def launch(self, path):
        """Returns (ms to mapped, ms to painted, peak resident KiB) of one run of path."""
        self.drain()
        start = time.monotonic()
        process = subprocess.Popen([path], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        created, window, mapped, painted = set(), None, None, None
        while painted is None:
            left = start + LAUNCH_TIMEOUT_S - time.monotonic()
            if left <= 0 or process.poll() is not None:
                end(process)
                sys.exit(f"{path} showed no painted window")
            for event in self.events(left):
                now = (time.monotonic() - start) * 1000
                if event.type == X.CreateNotify and event.parent == self.root:
                    created.add(event.window.id)
                    # Every new top-level window is watched from its creation on, so that
                    # not even a first paint that follows the mapping at once is missed.
                    event.window.damage_create(damage.DamageReportBoundingBox)
                    self.display.flush()
                elif event.type == X.MapNotify and window is None and event.window.id in created:
                    window, mapped = event.window.id, now
                elif (event.type == self.damage_event and event.drawable.id == window
                      and covers(event.area, event.drawable_geometry)):
                    painted = now
        time.sleep(SETTLE_S)
        peak = end(process)
        return mapped, painted, peak

    def events(self, timeout):
        if not self.display.pending_events():
            select.select([self.display.fileno()], [], [], min(timeout, 0.5))
        while self.display.pending_events():
            yield self.display.next_event()

    def drain(self):
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()


def covers(area, geometry):
    """Whether the damaged bounding box spans the whole window."""
    return (area.x <= 0 and area.y <= 0 and area.x + area.width >= geometry.width
            and area.y + area.height >= geometry.height and geometry.width > 0)


def end(process):
    """Ends a launched program and returns its peak resident memory in KiB."""
    if process.poll() is not None:
        return 0
    process.send_signal(signal.SIGTERM)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss


def clean_environment(**settings):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "DISPLAY", "WAYLAND", "XDG_SESSION"))}
    env["XDG_RUNTIME_DIR"] = RUNTIME_DIR
    env.update(settings)
    return env


def spread(values, unit, digits):
    return (f"median {statistics.median(values):{digits}} {unit}   "
            f"min-max {min(values):{digits}}-{max(values):{digits}} {unit}")


def ratio(pellacor, anchor):
    return statistics.median(pellacor) / statistics.median(anchor)


def verdict(value, target):
    return "meets" if value <= target else "MISSES"


def measure_launches(timer, paths, args):
    names = ["pellacor", "anchor"]
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    order = random.Random(seed)
    figures = {name: {"mapped": [], "painted": [], "peak": []} for name in names}
    print(f"Start-up under Xvfb: {args.warmup} warm-up rounds, then {args.rounds} rounds, "
          f"each launching both in shuffled order (seed {seed})")
    for round_number in range(args.warmup + args.rounds):
        for name in order.sample(names, len(names)):
            mapped, painted, peak = timer.launch(paths[name])
            if round_number >= args.warmup:
                figures[name]["mapped"].append(mapped)
                figures[name]["painted"].append(painted)
                figures[name]["peak"].append(peak)
    for name in names:
        f = figures[name]
        print(f"  {name:9} exec -> mapped  {spread(f['mapped'], 'ms', '.1f')}")
        print(f"  {name:9} exec -> painted {spread(f['painted'], 'ms', '.1f')}")
        print(f"  {name:9} peak resident   {spread(f['peak'], 'KiB', '.0f')}")
    p, a = figures["pellacor"], figures["anchor"]
    ratios = {"mapped": ratio(p["mapped"], a["mapped"]),
              "painted": ratio(p["painted"], a["painted"]),
              "peak": ratio(p["peak"], a["peak"])}
    print(f"  pellacor/anchor: mapped {ratios['mapped']:.3f}   painted {ratios['painted']:.3f}"
          f"   peak memory {ratios['peak']:.3f}")
    return ratios


def callgrind_count(path, arguments, folder, **settings):
    out = os.path.join(folder, "callgrind.out")
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    env = clean_environment(QT_QPA_PLATFORM="offscreen", QT_HASH_SEED="0", **settings)
    subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=no",
                    "--dump-before=pellacor_bench_first_paint", f"--callgrind-out-file={out}",
                    path, *arguments],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    # The first dump holds everything from exec to the first paint.
    first = out + ".1"
    if not os.path.exists(first):
        sys.exit(f"{path} never reached its first paint under callgrind")
    with open(first) as dump:
        for line in dump:
            if line.startswith("summary:"):
                return int(line.split()[1])
    sys.exit(f"no summary in {first}")


def measure_instructions(paths, args):
    if shutil.which("valgrind") is None:
        sys.exit("valgrind is missing (make bench installs it)")
    runs = {"bench_startup": [], "anchor": []}
    arguments = {"bench_startup": [], "anchor": ["--first-paint"]}
    print(f"\nStart-up instructions to the first paint (callgrind, offscreen, QT_HASH_SEED=0, "
          f"{args.callgrind_runs} runs each after one untimed)")
    with tempfile.TemporaryDirectory() as folder:
        for name in runs:
            callgrind_count(paths[name], arguments[name], folder)
        for _ in range(args.callgrind_runs):
            for name in runs:
                runs[name].append(callgrind_count(paths[name], arguments[name], folder))
    for name, counts in runs.items():
        low, high = min(counts), max(counts)
        print(f"  {name:13} median {statistics.median(counts):>13,.0f} Ir   "
              f"min-max {low:,}-{high:,}   (spread {100 * (high - low) / low:.3f} %)")
    instructions = ratio(runs["bench_startup"], runs["anchor"])
    print(f"  bench_startup/anchor: {instructions:.3f}")
    return instructions


# The interface languages, each by the locale a desktop would set; English first, the others
# measured against it.
LANGUAGE_LOCALES = [("en", "en_US.UTF-8"), ("de", "de_DE.UTF-8"), ("zh_CN", "zh_CN.UTF-8")]


def measure_languages(paths, args):
    """Start-up instructions with a catalogue loaded, against the English texts."""
    print(f"\nStart-up instructions by interface language (callgrind as above, LANG set, "
          f"{args.callgrind_runs} runs each)")
    counts = {language: [] for language, _ in LANGUAGE_LOCALES}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(args.callgrind_runs):
            for language, locale in LANGUAGE_LOCALES:
                counts[language].append(callgrind_count(
                    paths["bench_startup"], [], folder, LANG=locale, LC_ALL=locale,
                    LANGUAGE=""))
    english = counts["en"]
    for language, values in counts.items():
        print(f"  {language:6} median {statistics.median(values):>13,.0f} Ir   "
              f"{ratio(values, english):.3f} of English")
    return max(ratio(values, english) for values in counts.values())


def measure_offscreen_first_paint(paths):
    """The programs' own report of their first paint, offscreen, without X."""
    env = clean_environment(QT_QPA_PLATFORM="offscreen")
    pattern = re.compile(r"first paint ([0-9.]+) ms")
    times = {"bench_startup": [], "anchor": []}
    arguments = {"bench_startup": [], "anchor": ["--first-paint"]}
    for _ in range(10):
        for name in times:
            run = subprocess.run([paths[name], *arguments[name]], env=env, check=True,
                                 capture_output=True, text=True)
            times[name].append(float(pattern.search(run.stdout).group(1)))
    print("\nFirst paint as the programs report it, offscreen, from main() (10 runs each)")
    for name, values in times.items():
        print(f"  {name:13} {spread(values, 'ms', '.1f')}")


def run_inprocess(paths, display_name, args):
    env = clean_environment(DISPLAY=display_name, QT_QPA_PLATFORM="xcb")
    print()
    sys.stdout.flush()
    subprocess.run([paths["bench_inprocess"], "--values", str(args.values)], env=env, check=True)


def run_charts(paths):
    env = clean_environment(QT_QPA_PLATFORM="offscreen")
    print()
    sys.stdout.flush()
    subprocess.run([paths["bench_chart"]], env=env, check=True, stderr=subprocess.DEVNULL)


def run_reports(paths):
    env = clean_environment(QT_QPA_PLATFORM="offscreen")
    print()
    sys.stdout.flush()
    subprocess.run([paths["bench_report"]], env=env, check=True, stderr=subprocess.DEVNULL)


def run_exact(paths):
    print()
    sys.stdout.flush()
    subprocess.run([paths["bench_exact"]], check=True)


def main():
    args = parse_args()
    paths = programs(args.build)
    print(f"Pellacor benchmark on {os.cpu_count()} cores; figures only, nothing is asserted.\n")
    server = Xvfb()
    try:
        launches = measure_launches(LaunchTimer(server.name), paths, args)
        sys.stdout.flush()
        instructions = measure_instructions(paths, args)
        languages = measure_languages(paths, args)
        measure_offscreen_first_paint(paths)
        run_inprocess(paths, server.name, args)
        run_charts(paths)
        run_reports(paths)
        run_exact(paths)
    finally:
        server.stop()
        shutil.rmtree(RUNTIME_DIR, ignore_errors=True)

    print("\nStart-up summary (pellacor/anchor):")
    print(f"  {'instructions to first paint':36} {instructions:.3f}  "
          f"target at most {TARGET_INSTRUCTION_RATIO}  {verdict(instructions, TARGET_INSTRUCTION_RATIO)}")
    print(f"  {'wall time, exec to painted':36} {launches['painted']:.3f}  "
          f"target at most {TARGET_WALL_RATIO}  {verdict(launches['painted'], TARGET_WALL_RATIO)}")
    print(f"  {'instructions, a catalogue / English':36} {languages:.3f}  "
          f"target at most {TARGET_LANGUAGE_RATIO}  {verdict(languages, TARGET_LANGUAGE_RATIO)}")
    print(f"  {'peak resident memory':36} {launches['peak']:.3f}  "
          f"target at most {TARGET_MEMORY_RATIO}  {verdict(launches['peak'], TARGET_MEMORY_RATIO)}")


if __name__ == "__main__":
    main()
