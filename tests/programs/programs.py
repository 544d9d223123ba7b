"""What the tests of the built programs share. CTest names the programs' folder in FRAYWORK_BIN."""

import base64
import gzip
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BIN = Path(os.environ["FRAYWORK_BIN"])
DEVICE = {"language": "en", "region": "US", "memory_mb": 8192}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="fraywork-test-")))
        self.data = self.folder / "data"
        config = self.folder / "config.json"
        config.write_text(json.dumps({"device": DEVICE}))
        self.options = ["--data-dir", self.data, "--config", config, "--seed", "1"]

    def run_program(self, name, *arguments, commands="", **options):
        return subprocess.run([BIN / name, *arguments], input=commands, capture_output=True, text=True,
                              cwd=self.folder, timeout=300, **options)

    def start(self, command, **options):
        """Starts a process that ends with the test."""
        process = self.enterContext(subprocess.Popen(command, text=True, cwd=self.folder, **options))
        self.addCleanup(process.kill)
        return process

    def start_driver(self):
        return self.start([BIN / "fraywork-drive", *self.options], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def drive(self, *commands):
        """The answers of a driver that is given these commands and then quits."""
        result = self.run_program("fraywork-drive", *self.options, commands="\n".join(commands))
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def bucket(self, name):
        """A save bucket as it is on disk; empty before it is first written."""
        file = self.data / "preferences.json"
        envelope = json.loads(file.read_text()).get(name) if file.exists() else None
        return json.loads(gzip.decompress(base64.b64decode(json.loads(envelope)["data"]))) if envelope else {}


def ask(driver, command):
    print(command, file=driver.stdin, flush=True)
    return json.loads(driver.stdout.readline())
