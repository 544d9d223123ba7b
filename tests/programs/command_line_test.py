"""Options, config files, the data directory and the driver's text protocol."""

import json
import os

from programs import ProgramTest, ask


class CommandLine(ProgramTest):
    def assert_refused(self, result, culprit):
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(culprit, result.stderr)

    def test_every_program_has_help_and_refuses_an_unknown_option(self):
        for program in ("fraywork", "fraywork-drive", "fraywork-bench", "fraywork-backend"):
            with self.subTest(program):
                self.assertIn("Usage", self.run_program(program, "--help").stdout)
                self.assert_refused(self.run_program(program, "--nonsense"), "--nonsense")

    def test_a_bad_option_or_config_is_named_and_changes_nothing(self):
        cases = [(["--size", "540"], "--size"), (["--size", "0x9"], "--size"), (["--seed", "-1"], "--seed"),
                 (["--config", "missing.json"], "missing.json"), (["--script", "missing.txt"], "missing.txt")]
        for number, (text, culprit) in enumerate([
                ('{"device": {"colour": 1}}', "device.colour"), ('{"sound": {}}', "sound"),
                ('{"backend": {"port": "743"}}', "backend.port"), ('{"backend": {"ca_file": "no.pem"}}', "no.pem"),
                ('{"device"', "not a JSON object")]):
            (self.folder / f"{number}.json").write_text(text)
            cases.append((["--config", f"{number}.json"], culprit))
        for arguments, culprit in cases:
            with self.subTest(culprit):
                self.assert_refused(self.run_program("fraywork-drive", "--data-dir", self.data, *arguments), culprit)
                self.assertFalse(self.data.exists())

    def test_a_data_directory_that_is_unusable_or_in_use_is_refused(self):
        (self.folder / "file").touch()
        for folder in ("file/below", "/proc/fraywork", "/proc/self"):
            self.assert_refused(self.run_program("fraywork-drive", "--data-dir", folder), folder)
        ask(self.start_driver(), "state")
        self.assert_refused(self.run_program("fraywork-drive", *self.options), "another process")

    def test_with_no_display_the_game_names_the_driver(self):
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.assert_refused(self.run_program("fraywork", *self.options, env=environment), "fraywork-drive")

    def test_the_driver_answers_every_line_and_a_script_stops_at_a_failure(self):
        answers = self.drive("dance", "wait", "wait soon", "tap Nothing", "until Nothing 0.1", "state", "quit", "state")
        self.assertEqual([answer["ok"] for answer in answers], [False] * 5 + [True] * 2)

        (self.folder / "script").write_text("until PlayButton\nshot a picture.png\ntap Nothing\nstate\n")
        result = self.run_program("fraywork-drive", *self.options, "--script", "script")
        self.assertEqual((result.returncode, len(result.stdout.splitlines())), (1, 3), result.stderr)
        self.assertTrue((self.folder / "a picture.png").read_bytes().startswith(b"\x89PNG"))

    def test_boots_are_counted_and_garbage_in_one_bucket_harms_no_other(self):
        self.drive("autoplay 1")
        self.drive()
        self.assertEqual(self.bucket("BUCKET_USE_STATS")["stats_boot_count"], 2)

        file = self.data / "preferences.json"
        saved = json.loads(file.read_text())
        buckets = [key for key, value in saved.items() if str(value).startswith('{"version"')]
        self.assertGreater(len(buckets), 3)
        garbage = '{"version":1, "compressed":true, "data":"!?"}'
        for damaged in buckets:
            with self.subTest(damaged):
                file.write_text(json.dumps({**saved, damaged: garbage}))
                state = self.drive("until StartScreen", "state")[1]
                self.assertEqual(state["stage"], 1, "the last good copy of a damaged bucket is used")
                self.assertEqual((self.data / f"preferences.json.{damaged}.damaged-1").read_text(), garbage)
