"""Killed at any moment, the game starts again from its last save. FRAYWORK_KILLS sets how often."""

import json
import os
import random
import time

from programs import ProgramTest, ask

# Pausing saves too, so many kills land in the middle of a write.
PLAY = "autoplay 1\nstate\n" + "pause\nresume\n" * 20


class Kill(ProgramTest):
    def test_the_game_starts_again_with_the_progress_of_its_last_save(self):
        moments = random.Random(1)
        saved = (0, 0)
        for _ in range(int(os.environ.get("FRAYWORK_KILLS", 4))):
            driver = self.start_driver()
            self.assertTrue(ask(driver, "until StartScreen")["ok"])
            state = ask(driver, "state")
            self.assertGreaterEqual((state["level"], state["stage"]), saved)

            driver.stdin.write(PLAY * 50)
            driver.stdin.flush()
            time.sleep(moments.uniform(0, 1.5))
            driver.kill()
            for line in driver.stdout:
                if '"screen"' in line and line.endswith("\n"):
                    state = json.loads(line)
                    saved = (state["level"], state["stage"])
            driver.wait()
        self.assertEqual(list(self.data.glob("*.damaged*")), [])
