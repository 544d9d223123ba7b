#!/usr/bin/env python3
"""Times the back-end cache with a large level catalogue and prints the figures as one JSON object.

The development back end serves LEVELS levels, each a copy of one of the shipped levels under a new id. A new player
starts online, which fetches the catalogue and writes the cache, and pauses a few times, each pause writing the cache
on the main thread. Then the same player starts offline, from the cache file, a few times.
"""

import argparse
import copy
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BIN = Path(__file__).resolve().parents[2] / "build" / "release" / "bin"
DEVICE = {"language": "en", "region": "US", "memory_mb": 8192}


def catalogue(served, levels):
    """The shipped documents, whose levels are replaced by `levels` copies of them, in the shipped order."""
    documents = json.loads(served.read_text())["cached_objects"]
    shipped = [documents.pop(id) for id in documents["level_order"]["ordered_level_ids"]]
    order = []
    for number in range(1, levels + 1):
        level = copy.deepcopy(shipped[(number - 1) % len(shipped)])
        level["object_id"] = f"catalogue_{number:04}"
        level["level_number"] = number
        documents[level["object_id"]] = level
        order.append(level["object_id"])
    documents["level_order"]["ordered_level_ids"] = order
    return {"cached_objects": documents}


def peak_mb(process):
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss / 1024


class Driver:
    def __init__(self, bin, data, config):
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [bin / "fraywork-drive", "--data-dir", data, "--config", config, "--seed", "1"], text=True,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def ask(self, command):
        """The answer, and the seconds it took."""
        before = time.monotonic()
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer, time.monotonic() - before

    def quit(self):
        self.ask("quit")
        self.process.stdin.close()
        return peak_mb(self.process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", type=int, default=1000, help="levels in the catalogue (default 1000)")
    parser.add_argument("--pauses", type=int, default=5, help="pauses of the online start (default 5)")
    parser.add_argument("--runs", type=int, default=5, help="offline starts (default 5)")
    parser.add_argument("--keep", type=Path, help="leaves the player's data folder there, to be played offline")
    parser.add_argument("--bin", type=Path, default=BIN, help=f"the programs' folder (default {BIN})")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="fraywork-catalogue-") as folder:
        folder = Path(folder)
        documents = folder / "documents.json"
        documents.write_text(json.dumps(catalogue(arguments.bin / "../resources/Configs/served_documents.json",
                                                  arguments.levels)))
        backend = subprocess.Popen([arguments.bin / "fraywork-backend", "--port", "0", "--data-dir", folder / "backend",
                                    "--documents", documents], text=True, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
        try:
            if backend.stdout.readline().strip() != "ready":
                raise RuntimeError("the back end did not start")
            config = json.loads((folder / "backend" / "client-config.json").read_text())
            config["backend"]["ca_file"] = str(folder / "backend" / config["backend"]["ca_file"])
            online = folder / "online.json"
            online.write_text(json.dumps({**config, "device": DEVICE}))
            offline = folder / "offline.json"
            offline.write_text(json.dumps({**config, "device": {**DEVICE, "online": False}}))

            data = arguments.keep or folder / "data"
            driver = Driver(arguments.bin, data, online)
            driver.ask("until StartScreen")
            # Long enough for the catalogue to come and the cache to be written.
            driver.ask("wait 10")
            pauses = []
            for _ in range(arguments.pauses):
                pauses.append(driver.ask("pause")[1])
                driver.ask("resume")
            online_mb = driver.quit()
        finally:
            backend.terminate()
            backend.wait()

        starts, offline_mb = [], []
        for _ in range(arguments.runs):
            driver = Driver(arguments.bin, data, offline)
            driver.ask("until StartScreen")
            starts.append(time.monotonic() - driver.started)
            offline_mb.append(driver.quit())

        cache_file = data / "files" / "pelta_cache.dat.gz1"
        print(json.dumps({
            "levels": arguments.levels,
            "documents_mb": round(documents.stat().st_size / 2**20, 1),
            "cache_file_mb": round(cache_file.stat().st_size / 2**20, 2),
            "online_peak_rss_mb": round(online_mb),
            "pause_s_median": round(statistics.median(pauses), 3),
            "pause_s_max": round(max(pauses), 3),
            "offline_start_s_median": round(statistics.median(starts), 2),
            "offline_start_s_max": round(max(starts), 2),
            "offline_peak_rss_mb_max": round(max(offline_mb)),
        }))


if __name__ == "__main__":
    sys.exit(main())
