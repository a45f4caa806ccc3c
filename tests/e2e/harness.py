"""Runs qvrhost as a user would. The environment variable QVRHOST names the program."""
import json
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

import qvr

QVRHOST = Path(os.environ["QVRHOST"]).resolve()
WINDOWS = QVRHOST.suffix == ".exe"
EXAMPLE = Path(__file__).resolve().parents[2] / "examples" / "harbour.json"
SECTIONS = {"HairAndFur": "Curves", "GeneralCurves": "Curves", "PhotometricLights": "Lights", "SkyLights": "Lights",
            "cameras": "General", "Layers": "General"}


def triangle(size=1, **fields):
    return {"type": "mesh", "vertices": [0, 0, 0, size, 0, 0, 0, size, 0], "faces": [0, 1, 2], **fields}


def node(name, thing=None, **fields):
    return {"name": name, "object": thing or triangle(), **fields}


def moved(x, y=0, z=0):
    return [1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z]


def widened(matrix):
    return matrix[0:3] + [0] + matrix[3:6] + [0] + matrix[6:9] + [0] + matrix[9:12] + [1]


def by_frame(values):
    """Keys from {frame: value}."""
    return {"keys": [[160 * frame, value] for frame, value in values.items()]}


class HostTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="qvr-")
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name).resolve()
        self.home = self.folder / "qvrhost-home"

    def switch(self, **switches):
        self.home.mkdir(exist_ok=True)
        sections = {}
        for key, on in switches.items():
            sections.setdefault(SECTIONS.get(key, "Animation"), []).append(f"{key}={int(on)}\n")
        text = "".join(f"[{name}]\n" + "".join(lines) for name, lines in sections.items())
        (self.home / "zephrelexport7.ini").write_text(text)

    def run_host(self, *arguments, status=0):
        """Returns the lines on standard error, and keeps standard output in self.output."""
        result = subprocess.run(["wine"] * WINDOWS + [QVRHOST, *arguments], cwd=self.folder, capture_output=True)
        self.assertEqual(result.returncode, status, result.stderr)
        self.output = result.stdout
        return result.stderr.decode().splitlines()

    def play(self, scene, *steps, status=0, options=()):
        """A list stands for a scene of just those nodes. Returns the texts of the error boxes."""
        (self.folder / "scene.json").write_text(json.dumps({"nodes": scene} if isinstance(scene, list) else scene))
        lines = self.run_host(*options, "scene.json", *steps, status=status)
        return [line.removeprefix("Error: ") for line in lines if line.startswith("Error: ")]

    def read(self, name):
        return qvr.parse((self.folder / name).read_bytes())

    def received(self, number=1):
        return self.read(self.home / "zephrel" / "received" / f"{number:04}.qvr")

    def export(self, scene, **switches):
        self.switch(**switches)
        self.play(scene, "export", "out.qvr")
        return self.read("out.qvr")

    def files(self, pattern="*"):
        return sorted(str(path.relative_to(self.folder)) for path in self.folder.glob(pattern))

    def assertNear(self, found, expected, delta=1e-5):
        if isinstance(expected, (list, tuple)):
            self.assertEqual(len(found), len(expected), found)
            for one, other in zip(found, expected):
                self.assertNear(one, other, delta)
        else:
            self.assertAlmostEqual(found, expected, delta=delta)

    def assertPath(self, written, path, encoding="latin-1"):
        """Whether a path in a scene names that file, on either target."""
        text = qvr.decode(written).encode("latin-1").decode(encoding)
        self.assertEqual(re.sub(r"^[A-Z]:", "", text).replace("\\", "/"), str(self.folder / path))
