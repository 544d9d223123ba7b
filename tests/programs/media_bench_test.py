"""The media benchmark, on its smallest cases: what it prints, not how fast anything is."""

import json

from programs import ProgramTest


class MediaBench(ProgramTest):
    def test_a_kept_picture_and_clip_show_at_the_second_start_and_each_is_its_own_baseline(self):
        result = self.run_program("fraywork-bench", "--media", "--cases", "picture-640x360,ambient-h264-640x360",
                                  "--clip-seconds", "1", "--seconds", "2", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        cases = {case["case"]: case for case in json.loads(result.stdout)["cases"]}
        self.assertEqual(list(cases), ["picture-640x360", "ambient-h264-640x360"])
        for name, case in cases.items():
            with self.subTest(name):
                self.assertTrue(case["kept"])
                self.assertEqual(case["pop_ups"], [])
                self.assertLessEqual(case["start_s"], case["shown_s"] or 0)
                self.assertGreater(case["screen_frames"], 0)
                self.assertGreater(case["peak_rss_mb"], 0)
                self.assertEqual(set(case["against"].values()), {0})
        self.assertEqual(cases["picture-640x360"]["playing_frames"], 0)
        self.assertGreater(cases["ambient-h264-640x360"]["playing_frames"], 0)

    def test_an_unknown_case_is_named_along_with_those_there_are(self):
        result = self.run_program("fraywork-bench", "--media", "--cases", "picture-1x1")
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("picture-1x1", result.stderr)
        self.assertIn("boot-hevc-4096x2304", result.stderr)
