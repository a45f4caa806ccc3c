from harness import *

# Knot k has its point at x = 10 k, its in handle one before and its out handle one behind.
KNOTS = [[x, 0, 0, x - 1, 0, 0, x + 1, 0, 0] for x in (0, 10, 20)]
STRAND = {"knots": [[0, 0, 0, 0, 0, 0, 0, 0, 12], [3, 4, 6, 3, 4, 6, 3, 4, 6]]}


class Curves(HostTest):
    def test_each_spline_with_a_segment_becomes_a_cubic_curve(self):
        splines = [{"knots": KNOTS}, {"knots": KNOTS[:1]}, {"knots": [], "closed": True}, {"knots": KNOTS, "closed": True}]
        scene = self.export([node("S", {"type": "shape", "splines": splines, "thickness": .25})], GeneralCurves=True)
        curves = scene.one('geometry "orv_curves"')
        self.assertEqual((curves["radius"], curves["order"], curves["nvertices"]), ("0.25", "4", [7, 10]))
        self.assertEqual(curves["p"][::3], [0, 1, 9, 10, 11, 19, 20] * 2 + [21, -1, 0])
        self.assertNear([curves["pr"], curves["pcol"]], [[1] * 17, [.8] * 51])
        self.assertEqual(scene.one('material "curve"').one('surface "orv_diffuse"').items, ['"diffuse" 0.8 0.8 0.8,'])

    def test_a_shape_needs_the_switch_and_must_be_renderable(self):
        shape = {"type": "shape"}
        scene = {"time": 160, "nodes": [node("Empty", shape), node("Guide", shape | {"renderable": False}),
                                        node("Gone", by_frame({0: shape, 1: None})), node("Mesh", by_frame({0: shape, 1: triangle()}))]}
        self.assertEqual(self.export(scene).names("object"), [])
        self.assertEqual(self.export(scene, GeneralCurves=True).names("object"), ["Empty"])

    def test_hair_tapers_from_root_to_tip(self):
        hair = {"splines": [STRAND], "root_radius": 9, "tip_radius": 0, "root_color": [0, 0, 1], "tip_color": [.9, 0, 1], "hue": 20}
        scene = self.export([node("Head", hair=hair, transform=moved(4)), node("Other")])
        self.assertEqual(scene.names("group"), ["object", "Head", "Other", "Head"])
        group = scene.all("group")[-1]
        curves = group.one("geometry")
        self.assertEqual((curves["radius"], group.numbers("transform")), ("0.0013", widened(moved(4))))
        self.assertNear([curves["pr"], curves.rows("pcol")], [[9, 6, 3, 0], [[r, 0, 1] for r in (0, .3, .6, .9)]])
        self.assertEqual(group.one("orv_curve_randomize").items, ['"map" ! 3,', '"hue" 0.02,', '"value" 0.5,'])

    def test_hair_of_one_colour_is_plain_and_comes_once_in_every_scene(self):
        nodes = [node("Head", {"type": "helper"}, hair={"splines": [STRAND], "root_color": [1, 0, 0], "tip_color": [1, 0, 0]})]
        self.play({"range": [0, 160], "nodes": nodes}, "animation", "f.qvr", "export", "again")
        for name in "f0000.qvr", "f0001.qvr", "again":
            self.assertEqual(self.read(name).one("surface").items, ['"diffuse" 1 0 0,'])
        self.assertEqual(self.export(nodes, HairAndFur=False).names("object"), [])
