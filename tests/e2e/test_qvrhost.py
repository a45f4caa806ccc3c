import json
import pty
import random

from harness import *


class CommandLine(HostTest):
    def test_each_action_prints_its_time_and_only_the_home_and_the_export_are_written(self):
        (self.folder / "scene.json").write_text(json.dumps({"nodes": [node("A")]}))
        lines = self.run_host("--home", "some/home", "scene.json", "touch", "A", "cancel", "9", "export", "--", "render")
        self.assertRegex("\n".join(lines), r"\Aexport: \d+\.\d ms\nrender: \d+\.\d ms\Z")
        self.assertEqual(self.output, b"")
        self.assertEqual(self.files(), ["--", "scene.json", "some"])
        self.assertEqual(self.files("some/home/zephrel/r*/*"), ["some/home/zephrel/received/0001.qvr"])

    def test_a_bad_command_line_gets_one_line_before_anything_runs(self):
        self.play([], "export", "not-a-library")
        renderer_library = str(QVRHOST.with_name("orvzephrellive6_64.so"))
        cases = [([], "missing scene"), (["scene.json"], "missing step"), (["--fast"], "--fast"),
                 (["--home"], "--home"), (["gone.json", "render"], "gone.json"),
                 (["scene.json", "export", "x.qvr", "fly"], "fly"), (["scene.json", "export"], "missing file"),
                 (["scene.json", "cancel", "-1"], "-1"), (["scene.json", "cancel", "2x"], "2x"),
                 (["scene.json", "export", "x.qvr", "touch", "No\nbody"], "No body"),
                 (["--plugin", "not-a-library", "scene.json", "render"], "not-a-library"),
                 (["--plugin", renderer_library, "scene.json", "render"], "not a plug-in")]
        for arguments, words in cases:
            with self.subTest(arguments):
                (line,) = self.run_host(*arguments, status=2)
                self.assertIn(words, line)
        self.assertEqual(self.files("x.qvr"), [])

    @unittest.skipIf(WINDOWS, "Wine redraws a terminal in its own way")
    def test_a_terminal_also_gets_a_progress_bar(self):
        screen, terminal = pty.openpty()
        self.addCleanup(os.close, screen)
        self.addCleanup(os.close, terminal)
        subprocess.run([QVRHOST, EXAMPLE, "export", "out.qvr"], cwd=self.folder, stderr=terminal, check=True)
        shown = b""
        while not shown.endswith(b"\n"):
            shown += os.read(screen, 4096)
        self.assertRegex(shown.decode(), r"\[ +\]   0%.*\[#+\] 100%\r +\rexport: ")

    @unittest.skipIf(WINDOWS, "there the dialog opens, and waits for its user")
    def test_settings_ends_quietly_without_a_dialog(self):
        self.assertEqual(self.play([], "settings"), [])
        self.assertEqual(self.files("*/*.ini"), [])


class DamagedScenes(HostTest):
    def test_the_line_says_what_is_wrong_and_where(self):
        scene = {"nodes": [node("A"), node("B"), node("C", triangle(faces=[0, 1, 2, 0, 1, 2, 0, 9, 2]))]}
        (self.folder / "scene.json").write_text(json.dumps(scene))
        self.assertEqual(self.run_host("scene.json", "render", status=2), ["nodes[2].object.faces[7]: no vertex 9"])

    def test_no_damage_brings_more_than_one_line(self):
        whole = EXAMPLE.read_bytes()
        chance = random.Random(7)
        texts = [b"", b"\xff\xfe", b"[" * 200_000, b"[" * 200_000 + b"]" * 200_000, b'{"time": 1e999}',
                 b'{"nodes": [' + b'{"name": "N", "children": [' * 50_000 + b"]}" * 50_001]
        texts += [whole[:chance.randrange(len(whole) - 2)] for _ in range(10)]
        for text in texts:
            with self.subTest(text[:30]):
                (self.folder / "scene.json").write_bytes(text)
                self.assertEqual(len(self.run_host("scene.json", "export", "out.qvr", status=2)), 1)
