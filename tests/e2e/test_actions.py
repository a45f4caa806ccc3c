import contextlib
import io
from unittest import mock

from harness import *

NO_RENDERER = "Could not connect to a existing Zephrel instance or launch a new."
EMPTY_SCENE = b'''//---orvane:dal:7---
//---import:dal:1---
//---id:1---
// This is a Zephrel scene file

#print "Zephrel SceneApi oo 8.0.72  (built Wed Oct 25 12:33:20 2017)"
version 9

load "orvrtopt.so" {
"import_mode" on,
"import_merge_groups" off,
"import_merge_objects" on,
"import_up_vector" 2,
"meter_scale" 39.3701,
"import_keep_original" on,
"import_center_geometry" off,
"import_snap_to_ground" off,
"import_adjust_camera" on,
"import_adjust_environment" on,
"ext" off,
}

group "object" {
flags 0
}
'''


def adjusts(scene):
    return scene.one("load")["import_adjust_camera"], scene.one("load")["import_adjust_environment"]


class Export(HostTest):
    def test_a_file_and_standard_output_get_the_same_bytes(self):
        self.play([], "export", "Szene ä 木.qvr", "export", "-")
        self.assertEqual((self.folder / "Szene ä 木.qvr").read_bytes(), EMPTY_SCENE)
        self.assertEqual(self.output, EMPTY_SCENE)

    def test_standard_output_belongs_to_the_first_scene_and_later_output_goes_to_standard_error(self):
        (self.folder / "scene.json").write_text("{}")
        lines = self.run_host("scene.json", "export", "-", "export", "-")
        self.assertEqual(self.output, EMPTY_SCENE)
        self.assertIn("// This is a Zephrel scene file", lines)

    def test_the_metre_scale_follows_the_master_unit(self):
        for unit, scale in {-1: "1", 1: "3.28084", 2: "0.000621371", 3: "1000", 4: "100", 5: "1", 6: "0.001", 7: "1"}.items():
            self.assertEqual(self.export({"units": unit}).one("load")["meter_scale"], scale)

    def test_each_failure_gets_one_box_with_file_and_reason_and_the_steps_go_on(self):
        no_folder, full = self.play([], "export", "nö/a.qvr", "export", "/dev/full", "export", "b.qvr", status=1)
        self.assertEqual(no_folder, 'Writing "nö/a.qvr" failed: could not open file (No such file or directory).')
        self.assertRegex(full, "/dev/full.*could not close file")
        self.assertEqual(self.files("*.qvr"), ["b.qvr"])


class ExportAnimation(HostTest):
    def test_each_frame_is_a_still_of_its_moment_and_the_host_stays_at_the_last(self):
        path = by_frame({1: moved(1), 2: moved(2), 3: moved(3)})
        scene = {"range": [160, 500], "nodes": [node("A", transform=path), node("C", {"type": "camera"}, transform=path),
                                                node("L", {"type": "light"})]}
        self.play(scene, "animation", "shot.qvr", "export", "after")
        self.assertEqual(self.files("shot*"), ["shot.py", "shot0000.qvr", "shot0001.qvr", "shot0002.qvr"])
        for index in range(3):
            frame = self.read(f"shot000{index}.qvr")
            self.assertEqual(adjusts(frame), ("on", "on") if index == 0 else ("off", "off"))
            self.assertEqual(frame.all("animation"), [])
            self.assertIn("L0", frame.names("material"))
            for block in frame.group("A"), frame.one("camera"):
                self.assertEqual(block.numbers("transform"), widened(moved(index + 1)))
        after = self.read("after")
        self.assertEqual(len(after.all("animation")), 2)
        self.assertEqual(after.group("A").numbers("transform"), widened(moved(3)))

        self.switch(TransformAnimations=False, CameraAnimations=False)
        self.play(scene, "animation", "shot.qvr", "export", "after")
        self.assertEqual(self.read("after").all("animation"), [])

    def test_only_the_file_name_loses_four_characters(self):
        (self.folder / "out").mkdir()
        self.play([], "animation", "out/ab", "animation", "out/äöü", "animation", "out/x木木木木", "animation", "out/.qvr")
        self.assertEqual(self.files("out/*"), sorted(
            f"out/{base}{ending}" for base in ["ab", "äöü", "x", ""] for ending in [".py", "0000.qvr"]))

    def test_a_range_may_be_empty_or_reach_the_limits_of_time(self):
        last = 2**31 - 1
        moving = [node("A", {"keys": [[0, triangle()], [last, triangle(2)]]}, transform={"keys": [[0, moved(0)], [last, moved(1)]]})]
        self.play({"range": [-last, last], "ticks_per_frame": last, "nodes": moving}, "export", "all", "animation", "a.qvr")
        self.assertEqual(self.files("a0*"), ["a0000.qvr", "a0001.qvr", "a0002.qvr"])
        self.assertEqual([block["timestamps"] for block in self.read("all").all("animation")], [[0, 33, 66], [0, 66]])

        self.play({"range": [320, 0]}, "animation", "b.qvr")
        self.assertEqual(self.files("b*"), ["b.py"])
        self.assertIn("    end = -2\n", (self.folder / "b.py").read_text())

    def test_cancel_ends_it_after_the_frame_in_hand(self):
        self.play({"range": [0, 800], "nodes": [node("A")]},
                  "cancel", "0", "animation", "a.qvr", "cancel", "3", "animation", "b.qvr")
        self.assertEqual(self.files("[ab]*"), ["a.py", "b.py", "b0000.qvr", "b0001.qvr"])
        self.assertEqual(self.read("b0001.qvr").names("group"), ["object"])

    def test_a_lost_script_spares_the_frames_but_a_lost_frame_ends_them(self):
        for folder in "a.py", "b0001.qvr":
            (self.folder / folder).mkdir()
        (self.folder / "d.py").symlink_to("/dev/full")
        script, frame, both, full = self.play({"range": [0, 320]}, "animation", "a.qvr", "animation", "b.qvr",
                                              "animation", "no/c.qvr", "animation", "d.qvr", status=1)
        self.assertIn("a.py", script)
        self.assertIn("b0001.qvr", frame)
        self.assertRegex(both, "no/c.py.*no/c0000.qvr")
        self.assertRegex(full, "d.py.*could not close file")
        self.assertEqual(self.files("*2.qvr"), ["a0002.qvr", "d0002.qvr"])


class RenderScript(HostTest):
    def run_script(self, name, **answers):
        orv = mock.Mock()
        orv.getImportOptions.return_value = {}
        orv.getInputDialog.side_effect = lambda title, desc, values: {row[0]: row[3] for row in values} | answers
        with contextlib.redirect_stdout(io.StringIO()):
            exec((self.folder / name).read_bytes(), {"orv": orv})
        return orv

    def test_it_imports_and_renders_from_the_second_frame_on(self):
        (self.folder / "out").mkdir()
        self.play({"range": [0, 320]}, "animation", "out\\shot.qvr")
        expected = Path(__file__).with_name("shot.py.txt").read_bytes()
        self.assertEqual((self.folder / "out/shot.py").read_bytes(), expected.replace(b"\n", b"\r\n") if WINDOWS else expected)

        orv = self.run_script("out/shot.py", oext="..jpg", cam="Side")
        calls = [(name, arguments[0]) for name, arguments, _ in orv.method_calls if arguments]
        self.assertEqual(calls, [call for i in (1, 2) for call in [
            ("importFile", f"out/shot000{i}.qvr"), ("setCamera", "Side"), ("setAnimationFrame", i),
            ("renderImage", f"out/shot0000{i}.jpg")]])

    def test_any_name_stays_data(self):
        names = ["ä 木 'x' {} #"] + ([] if WINDOWS else ['"+exit()+"', "a\nimport b\r\t1"])
        for name in names:
            self.play({"range": [0, 160]}, "animation", name + ".qvr")
            imported = self.run_script(name + ".py", cam="").importFile.call_args.args[0]
            self.assertEqual(imported, name + "0001.qvr")
            self.assertTrue((self.folder / imported).exists())


class Live(HostTest):
    def test_render_sends_what_export_writes(self):
        self.switch(GeneralCurves=True)
        self.run_host(str(EXAMPLE), "render", "export", "out.qvr")
        written = (self.folder / "out.qvr").read_bytes()
        self.assertEqual((self.home / "zephrel/received/0001.qvr").read_bytes(),
                         written[written.index(b"#print"):].replace(b"\nflags 0\n", b"\nflags 33792\n"))

    def test_update_sends_changed_content_with_all_groups_cameras_and_hair(self):
        kinds = {"Mesh": triangle(), "Deforming": by_frame({0: triangle(), 1: triangle(2)}), "Light": {"type": "light"},
                 "Shape": {"type": "shape"}}
        nodes = [node(kind + age, thing) for age in ("Old", "New") for kind, thing in kinds.items()]
        nodes += [node("Camera", {"type": "camera"}), node("Fur", hair={"splines": []})]
        touches = [word for kind in kinds for word in ("touch", kind + "New")]
        self.switch(GeneralCurves=True, Layers=True)
        self.play({"range": [0, 160], "nodes": nodes}, "touch", "MeshOld", "render", *touches, "update", "update")

        render, update, second = self.received(1), self.received(2), self.received(3)
        self.assertEqual((render.group("object")["flags"], adjusts(render)), ("33793", ("on", "on")))
        self.assertEqual((update.group("object")["flags"], adjusts(update)), ("32769", ("off", "on")))
        self.assertEqual(update.names("object"), ["MeshNew", "orv_deform_0", "orv_deform_1", "LightNew", "ShapeNew", "Fur"])
        self.assertIn("LightNew0", update.names("material"))
        self.assertEqual(update.group("MeshOld").outline(), ["flags", "transform"])
        self.assertEqual((second.names("object"), second.names("camera")), (["Fur"], ["Camera"]))

    def test_only_an_action_that_is_done_settles_the_changes(self):
        cases = [("export a.qvr", False, 0, []), ("export no/a.qvr", False, 1, ["B"]),
                 ("cancel 2 update", False, 0, ["B"]), ("cancel 0 animation a.qvr", False, 0, ["B"]),
                 ("cancel 1 export a.qvr", True, 0, ["B"])]
        for steps, layers, status, sent in cases:
            with self.subTest(steps):
                self.switch(Layers=layers)
                self.play([node("A"), node("B")], "touch", "B", *steps.split(), "update", status=status)
                self.assertEqual(self.read(self.files("*/zephrel/received/*")[-1]).names("object"), sent)

    def test_without_a_renderer_each_action_gets_one_message(self):
        self.play([], "render")
        self.assertEqual(self.play([], "render", "update", options=["--no-renderer"], status=1), [NO_RENDERER] * 2)
        self.assertEqual(len(self.files("*/zephrel/received/*")), 1)
