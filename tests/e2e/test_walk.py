import itertools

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
        nodes = [{"name": "Carrier", "transform": path, "children": [node("Rider", transform=path), {"name": "Last"}]},
                 node("Hidden", hidden=True, transform=path, children=[node("Shown", transform=path)]),
                 {"name": "Outer", "transform": path, "children": [
                     {"name": "Nothing", "object": None, "transform": path, "children": [node("Inner", transform=path)]}]},
                 {"name": "Bare", "transform": path},
                 node("Resting", transform=by_frame({0: moved(3), 1: moved(3)})),
                 node("Later", transform=by_frame({0: moved(0), 2: moved(1)})),
                 node("Spot", {"type": "light", "code": 1}, transform=path)]
        for layers, expected in (False, ["Carrier", "Hidden", "Outer", "Spot"]), (True, ["Rider", "Shown", "Inner", "Spot"]):
            scene = self.export({"range": [0, 160], "nodes": nodes}, Layers=layers)
            self.assertEqual([block.head for block in scene.all("animation")],
                             [f'animation "fbx_animation" "{name}3ds_animation"' for name in expected])

    def test_a_single_key_is_written_unless_it_is_all_but_the_identity(self):
        nodes = [node(name, transform=by_frame({0: moved(x), 1: moved(0)})) for name, x in (("Near", 9e-6), ("Far", 2e-5))]
        scene = self.export({"range": [-160, 0], "time": 160, "nodes": nodes})
        self.assertEqual(scene.group("Near").all("animation"), [])
        self.assertEqual(scene.group("Far").one("animation").rows("matrices", 16), [widened(moved(2e-5))])


def scaled(x, y, z, at=(10, 0, 0)):
    return [x, 0, 0, 0, y, 0, 0, 0, z, *at]


def flat(x):
    return scaled(2, 2, 0, (x, 0, 0))


def within(local, parent):
    """The world matrix of a child."""
    linear = widened(parent[:9] + [0, 0, 0])
    return [value for row in (0, 3, 6) for value in qvr.times(local[row:row + 3], linear)] + qvr.times(local[9:], widened(parent))


class Placement(HostTest):
    """Each case is a line of descendants, and each of those its world matrices at frames 0, 1 and 2."""
    GROWING = [scaled(size, size, size) for size in (0, 1, 3)]

    def check(self, cases, offset=moved(0)):
        for (name, line), layers, time in itertools.product(cases.items(), (False, True), (0, 320)):
            nodes = []
            for depth, path in reversed(list(enumerate(line))):
                transform = path[0] if path == path[:1] * 3 else by_frame(dict(enumerate(path)))
                nodes = [node(str(depth), transform=transform, offset=offset, children=nodes)]
            self.switch(Layers=layers)
            self.play({"range": [0, 320], "time": time, "nodes": nodes}, "export", "all", "animation", "f.qvr")
            stills = [self.read(f"f000{frame}.qvr") for frame in range(3)]

            for frame in range(3):
                for action, scenes in ("export", [self.read("all")]), ("animation", stills[:frame + 1]):
                    with self.subTest(name, layers=layers, time=time, action=action, frame=frame):
                        found = qvr.world_vertices(scenes, 33 * frame)
                        for depth, path in enumerate(line):
                            matrix = widened(within(offset, path[frame]))
                            expected = [qvr.times(point, matrix) for point in ([0, 0, 0], [1, 0, 0], [0, 1, 0])]
                            # What has no size may be anywhere, but must not show.
                            has_size = any(path[frame][:9])
                            self.assertNear(found[str(depth)], expected if has_size else found[str(depth)][:1] * 3, 1e-3)

    def test_a_child_that_stands_still_is_not_dragged_along(self):
        self.check({"moving": [[moved(0), moved(4), TURNED], [moved(1)] * 3, [moved(2)] * 3]})

    def test_a_node_without_size_at_some_frame_stands_right_at_the_others_and_so_does_all_below_it(self):
        children = [within(TURNED, parent) for parent in self.GROWING]
        self.check({"growing": [self.GROWING, children, [within(moved(1), child) for child in children]],
                    "over a still child": [self.GROWING, [TURNED] * 3, [moved(0), moved(1), moved(2)]],
                    "flat at first": [[TURNED] * 3, [flat(1), moved(2), moved(3)]]}, offset=moved(0, 1, 2))

    def test_a_node_that_is_flat_throughout_gets_its_matrix_once(self):
        # Rounding leaves this child's determinant just off zero.
        slanted = [.6, .8, 0, -.48, .36, .8, .64, -.48, .6, 1, 2, 3]
        tilted = within(flat(10), slanted)
        self.check({"still": [[flat(10)] * 3], "moving": [[flat(10), flat(11), flat(12)]],
                    "with a child": [[tilted] * 3, [within(slanted, tilted)] * 3]})

    def test_only_a_child_that_its_parent_would_flatten_leaves_its_group(self):
        path = by_frame(dict(enumerate(self.GROWING)))
        scene = {"range": [0, 320], "time": 320, "nodes": [
            node("Parent", transform=path, children=[node("Still"), node("Rider", transform=path)]), node("Next")]}
        self.assertEqual(self.export(scene).names("object"), ["Rider", "Parent", "Next", "Still"])
        self.assertEqual(self.export(scene, TransformAnimations=False).names("object"), ["Still", "Rider", "Parent", "Next"])
