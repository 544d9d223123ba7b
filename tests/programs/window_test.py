"""The real window on a virtual display, played with real clicks."""

import os
import signal
import subprocess
import time

from programs import BIN, ProgramTest

PROGRESS = "BUCKET_GAMEPLAYSUBMODULE"


class Window(ProgramTest):
    def test_clicking_through_a_fight_and_closing_saves_the_winnings(self):
        # A small window keeps the software rasteriser quick; the driver tells where its buttons will be.
        self.options += ["--size", "216x384"]
        answers = self.drive("until PlayButton", "wait 1", "state", "tap PlayButton", "until CollectButton", "wait 1",
                             "state")
        buttons = {button["name"]: button for answer in answers for button in answer.get("buttons", [])}
        self.data = self.options[1] = self.folder / "fresh"

        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"],
                             stdout=subprocess.PIPE)
        self.addCleanup(display.wait)
        self.addCleanup(display.terminate)
        environment = {**os.environ, "DISPLAY": ":" + display.stdout.readline().strip(), "SDL_VIDEODRIVER": "x11"}
        game = self.start([BIN / "fraywork", *self.options], env=environment)

        def xdotool(*arguments):
            return subprocess.check_output(["xdotool", *map(str, arguments)], env=environment, text=True, timeout=120)

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Fraywork").split()[0]
        deadline = time.monotonic() + 400
        while int(self.bucket(PROGRESS).get("simple_bank_money", 0)) == 0:
            self.assertIsNone(game.poll())
            self.assertLess(time.monotonic(), deadline)
            # Whichever of the two is there takes the click; the other lands on nothing that costs coins.
            for name in ("PlayButton", "CollectButton"):
                xdotool("mousemove", "--window", window, buttons[name]["x"], buttons[name]["y"], "click", 1)
                time.sleep(0.25)

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)
        self.assertGreaterEqual(self.bucket(PROGRESS)["progress_manager_stage"], 1)
