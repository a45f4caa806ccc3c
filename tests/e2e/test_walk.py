from harness import *

TURNED = [0, 2, 0, -2, 0, 0, 0, 0, 2, 5, 0, 0]
FAMILY = {"layers": ["Front", "Empty", "Back"], "nodes": [
    node("Parent", transform=TURNED, layer="Back", children=[node("Child", transform=moved(9))]),
    node("Hidden", hidden=True, transform=moved(5), children=[node("Shown", transform=moved(6))]),
    {"name": "Nothing", "object": None, "transform": moved(1)},
    node("Target", triangle(**{"class": [0x1020, 0]}))]}


class Walks(HostTest):
    def test_the_tree_walk_nests_groups_and_places_them_in_their_parents(self):
        scene = self.export(FAMILY)
        outlines = {"object": ["flags", 'group "Parent"', 'group "Hidden"', 'group "Nothing"', 'group "Target"'],
                    "Parent": ['group "Child"', 'object "Parent"', "transform"],
                    "Hidden": ['group "Shown"', "transform"], "Nothing": [], "Target": ["transform"]}
        for name, outline in outlines.items():
            self.assertEqual(scene.group(name).outline(), outline)
        for name, matrix in {"Parent": TURNED, "Child": [0, -.5, 0, .5, 0, 0, 0, 0, .5, 0, -2, 0], "Shown": moved(1)}.items():
            self.assertEqual(scene.group(name).numbers("transform"), widened(matrix))

    def test_the_layer_walk_flattens_and_places_in_the_world(self):
        scene = self.export(FAMILY, Layers=True)
        outlines = {"object": ["flags", 'group "Front"', 'group "Empty"', 'group "Back"'], "Empty": ["flags"],
                    "Front": ["flags"] + [f'group "{name}"' for name in ("Child", "Hidden", "Shown", "Nothing", "Target")],
                    "Parent": ["flags", 'object "Parent"', "transform"], "Hidden": ["flags"], "Nothing": ["flags"]}
        for name, outline in outlines.items():
            self.assertEqual((scene.group(name).outline(), scene.group(name)["flags"]), (outline, "1"))
        self.assertEqual(scene.group("Child").numbers("transform"), widened(moved(9)))

    def test_cancel_closes_the_open_groups_but_does_not_stop_the_layer_walk(self):
        self.play(FAMILY, "cancel", "2", "export", "cut", "export", "whole")
        self.assertEqual(self.read("cut").names("group"), ["object", "Parent"])
        self.assertEqual(self.read("cut").group("Parent").outline(), ['object "Parent"', "transform"])
        self.assertEqual(self.read("whole").names("object"), ["Child", "Parent", "Shown"])

        self.switch(Layers=True)
        self.play(FAMILY, "cancel", "1", "export", "layers")
        self.assertEqual(self.read("layers").names("object"), ["Child", "Shown", "Parent"])

    def test_names_keep_their_low_bytes(self):
        names = {"Łé": "Aé", "abĀcd": "ab", "x" * 1024: "x" * 1023, 'a"\n{': 'a"\n{'}
        self.assertEqual(self.export([{"name": name} for name in names]).names("group")[1:], list(names.values()))

    def test_the_deepest_hierarchy_that_the_host_takes_exports(self):
        depth = 10_000
        (self.folder / "deep.json").write_text('{"nodes": [' + '{"name": "N", "children": [' * depth + "]}" * (depth + 1))
        self.run_host("deep.json", "export", "-")
        self.assertIn(b'\ngroup "N" {\n' * depth + b"transform", self.output)


class TransformAnimation(HostTest):
    def test_a_key_stands_wherever_the_matrix_changes_relative_to_the_current_one(self):
        path = by_frame({0: moved(10), 3: moved(11), 4: moved(12), 5: moved(13)})
        scene = {"range": [0, 3200], "time": 640, "nodes": [node("A", transform=path)]}
        for layers in False, True:
            group = self.export(scene, Layers=layers).group("A")
            self.assertEqual(group.outline()[-2:], ["transform", 'animation "fbx_animation" "A3ds_animation"'])
            animation = group.one("animation")
            self.assertEqual(animation["timestamps"], [0, 99, 132, 165])
            self.assertEqual(animation.rows("matrices", 16), [widened(moved(x)) for x in (-2, -1, 0, 1)])
            self.assertEqual([animation[key] for key in ("start_time", "duration", "interpolate")], ["0", "0.693", "on"])
        self.assertEqual(self.export(scene, TransformAnimations=False).all("animation"), [])

    def test_a_key_is_applied_before_the_static_transform(self):
        later = TURNED[:9] + [9, 0, 0]
        scene = self.export({"range": [0, 160], "nodes": [node("A", transform=by_frame({0: TURNED, 1: later}))]})
        self.assertEqual(scene.one("animation").rows("matrices", 16)[1], widened(moved(0, -2)))

    def test_only_what_carries_content_and_really_moves_is_animated(self):
        path = by_frame({0: moved(0), 1: moved(1)})
        nodes = [{"name": "Carrier", "transform": path, "children": [node("Rider", transform=path)]},
                 {"name": "Bare", "transform": path},
                 node("Resting", transform=by_frame({0: moved(3), 1: moved(3)})),
                 node("Later", transform=by_frame({0: moved(0), 2: moved(1)})),
                 node("Spot", {"type": "light", "code": 1}, transform=path)]
        for layers, expected in (False, ["Carrier", "Spot"]), (True, ["Rider", "Spot"]):
            scene = self.export({"range": [0, 160], "nodes": nodes}, Layers=layers)
            self.assertEqual([block.head for block in scene.all("animation")],
                             [f'animation "fbx_animation" "{name}3ds_animation"' for name in expected])
