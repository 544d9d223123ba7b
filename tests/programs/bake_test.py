"""The campaign bake, run on a copy of the game's documents."""

import json
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from programs import BIN

ROOT = Path(__file__).resolve().parents[2]
BAKE = BIN.parent / "tools" / "bake"
MAX_STAGES = int(re.search(r"MAX_STAGES = (\d+);", (ROOT / "src/game/levels/level_size.h").read_text())[1])


class Bake(unittest.TestCase):
    def bake(self, stages):
        """Bakes a campaign of one level of that many stages; gives the result and the served documents."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="fraywork-bake-")))
        documents = folder / "Documents"
        shutil.copytree(ROOT / "resources/Documents", documents)
        campaign = json.loads((documents / "campaign.json").read_text())
        campaign["levels"] = [{"name": "Long Road", "theme": "meadow", "stages": [{"stick": 1}] * stages}]
        (documents / "campaign.json").write_text(json.dumps(campaign))
        served = folder / "served.json"
        result = subprocess.run([BAKE, documents, folder / "baked.json", served], capture_output=True, text=True,
                                timeout=60)
        return result, served

    def test_a_level_up_to_the_ceiling_bakes_and_a_longer_one_is_refused_by_name(self):
        result, served = self.bake(MAX_STAGES)
        self.assertEqual(result.returncode, 0, result.stderr)
        level = json.loads(served.read_text())["cached_objects"]["level_001"]
        self.assertEqual(len(level["chunks"]), MAX_STAGES)

        result, served = self.bake(MAX_STAGES + 1)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f'"Long Road" has {MAX_STAGES + 1} stages, and a level builds at most {MAX_STAGES}',
                      result.stderr)
        self.assertFalse(served.exists())
