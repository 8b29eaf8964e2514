#!/usr/bin/env python3
"""Kill tests of the save: the game is killed with SIGKILL while it races, then the saved figures are read.

  scripts/killtest.py sync   [--exe PATH] [--jobs N]           kill at every fsync of one race
  scripts/killtest.py random [--exe PATH] [--jobs N] [--trials N]  kill at random moments of three races

sync: a first run counts the fsync and fdatasync calls of a headless race from a fresh save (through a small
LD_PRELOAD library built here); then one fresh run per call number k is killed inside its k-th call, before
the call does anything. After each kill the race's figures (coins, coins from races, won and lost races, the
song's play count, the map-skin counter) must be all as before the race or all as after it.

random: every trial continues the save of the previous one in its folder and is killed after a random time.
After each kill the database must pass its integrity check, no figure may move backwards, and the figures
must agree with each other (coins from races equal the coins, plays equal won plus lost races), which a
settlement written half-way breaks.

Exit status 0 when every trial held, 1 otherwise.
"""
import argparse
import concurrent.futures
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFIX = "TempoDrive_"

SHIM = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static long calls;

static void Count(void) {
    ++calls;
    const char* at = getenv("KILLTEST_AT");
    if (at && atol(at) == calls)
        raise(SIGKILL);
    const char* out = getenv("KILLTEST_COUNT");
    if (out) {
        FILE* f = fopen(out, "w");
        if (f) {
            fprintf(f, "%ld\n", calls);
            fclose(f);
        }
    }
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    Count();
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    Count();
    return real(fd);
}
"""

RACE = ["--headless", "--autoplay", "--races", "1", "--seed", "7", "--max-seconds", "900",
        "--clock", "2026-12-23T08:00:00Z"]


def figures(data_dir):
    """The race's figures as saved, or None when there is no save yet."""
    path = os.path.join(data_dir, "prefs.sqlite")
    if not os.path.exists(path):
        return None
    db = sqlite3.connect(path)
    try:
        rows = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    except sqlite3.OperationalError:
        rows = {}
    finally:
        db.close()

    def number(key):
        value = rows.get(PREFIX + key)
        return int(value) if value is not None else 0

    plays = 0
    info = rows.get(PREFIX + "allMusicPlayInfo")
    if info:
        plays = sum(int(song.get("playCount", 0)) for song in json.loads(info))
    return {
        "coin": number("coin"),
        "getCoinFromGame": number("getCoinFromGame"),
        "succTimes": number("succTimes"),
        "failTimes": number("failTimes"),
        "plays": plays,
        "mapSkinSwitchCounter": number("mapSkinSwitchCounter"),
    }


def integrity(data_dir):
    path = os.path.join(data_dir, "prefs.sqlite")
    if not os.path.exists(path):
        return "ok"
    db = sqlite3.connect(path)
    try:
        return db.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        db.close()


def build_shim(workdir):
    source = os.path.join(workdir, "shim.c")
    library = os.path.join(workdir, "shim.so")
    with open(source, "w") as f:
        f.write(SHIM)
    subprocess.run(["cc", "-shared", "-fPIC", "-O1", "-o", library, source, "-ldl"], check=True)
    return library


def run_game(exe, data_dir, env, timeout):
    return subprocess.run([exe, "--data-dir", data_dir] + RACE, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=timeout).returncode


def sync_test(args):
    workdir = tempfile.mkdtemp(prefix="killtest-sync-")
    shim = build_shim(workdir)
    base_env = dict(os.environ, LD_PRELOAD=shim)

    reference = os.path.join(workdir, "reference")
    count_file = os.path.join(workdir, "count")
    status = run_game(args.exe, reference, dict(base_env, KILLTEST_COUNT=count_file), 1800)
    if status != 0:
        print(f"reference run failed with status {status}")
        return 1
    total = int(open(count_file).read())
    after = figures(reference)
    before = {key: 0 for key in after}
    print(f"reference race: {total} fsync calls; figures after the race {after}")

    def trial(k):
        data_dir = os.path.join(workdir, f"kill-{k}")
        status = run_game(args.exe, data_dir, dict(base_env, KILLTEST_AT=str(k)), 1800)
        killed = status == -signal.SIGKILL
        got = figures(data_dir) or before
        check = integrity(data_dir)
        return k, killed, got, check

    bad = 0
    kinds = {"before": 0, "after": 0}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for k, killed, got, check in pool.map(trial, range(1, total + 1)):
            if got == before:
                kind = "before"
            elif got == after:
                kind = "after"
            else:
                kind = "TORN"
            if check != "ok" or kind == "TORN" or not killed:
                bad += 1
                print(f"kill at fsync {k}: killed={killed} integrity={check} figures={got} ({kind})")
            else:
                kinds[kind] += 1
    print(f"sync kill test: {total} kill points, {kinds['before']} all-before, {kinds['after']} all-after, "
          f"{bad} failures")
    return 1 if bad else 0


def random_test(args):
    workdir = tempfile.mkdtemp(prefix="killtest-random-")
    rng = random.Random(args.seed)
    per_folder = [args.trials // args.jobs + (1 if i < args.trials % args.jobs else 0) for i in range(args.jobs)]
    delays = [[rng.uniform(0.05, args.max_delay) for _ in range(n)] for n in per_folder]

    def folder(index):
        data_dir = os.path.join(workdir, f"save-{index}")
        previous = None
        failures = []
        completed = 0
        for trial, delay in enumerate(delays[index]):
            process = subprocess.Popen(
                [args.exe, "--data-dir", data_dir, "--headless", "--autoplay", "--races", "3", "--seed",
                 str(trial), "--max-seconds", "900"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
            else:
                completed += 1
            process.wait()
            check = integrity(data_dir)
            got = figures(data_dir)
            problems = []
            if check != "ok":
                problems.append(f"integrity {check}")
            if got:
                if got["coin"] != got["getCoinFromGame"]:
                    problems.append("coins differ from the coins earned in races")
                if got["plays"] != got["succTimes"] + got["failTimes"]:
                    problems.append("plays differ from won plus lost races")
                if previous:
                    backwards = [key for key in got if got[key] < previous[key]]
                    if backwards:
                        problems.append("moved backwards: " + ", ".join(backwards))
                previous = got
            if problems:
                failures.append(f"folder {index} trial {trial} ({delay:.2f} s): {'; '.join(problems)} {got}")
        return failures, completed, previous

    all_failures = []
    finished = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for failures, completed, last in pool.map(folder, range(args.jobs)):
            all_failures += failures
            finished += completed
            print(f"folder: {completed} runs ended before their kill; last figures {last}")
    for line in all_failures:
        print(line)
    print(f"random kill test: {args.trials} trials, {args.trials - finished} killed mid-run, {finished} finished "
          f"first, {len(all_failures)} failures")
    return 1 if all_failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["sync", "random"])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "app", "tempodrive"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--trials", type=int, default=400)
    parser.add_argument("--max-delay", type=float, default=6.0, help="longest wait before a kill, seconds")
    parser.add_argument("--seed", type=int, default=11)
    args = parser.parse_args()
    if not os.access(args.exe, os.X_OK):
        print(f"no game at {args.exe}; build first or pass --exe")
        return 2
    return sync_test(args) if args.mode == "sync" else random_test(args)


if __name__ == "__main__":
    sys.exit(main())
