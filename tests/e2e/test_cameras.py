from harness import *

SCALED = [0, 3, 0, -2, 0, 0, 0, 0, 4, 1, 2, 3]
UPRIGHT = [0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3]


def camera(name="C", lens={}, **fields):
    return node(name, {"type": "camera", **lens}, **fields)


class Cameras(HostTest):
    def test_all_cameras_come_before_the_walk_and_know_no_sky(self):
        nodes = [node("Sky", {"type": "sky", "map": {"type": "bitmap", "file": "sky.hdr"}}),
                 camera("A", children=[camera("B", hidden=True)]), camera("C")]
        scene = self.export(nodes)
        self.assertEqual(scene.group("object").outline()[:5], ["flags", 'camera "A"', 'camera "B"', 'camera "C"', 'group "Sky"'])
        self.assertEqual({block["texture"] for block in scene.all('"orv_envmap"')}, {'"startup.hdr"'})
        self.assertEqual(self.export(nodes, cameras=False).all("camera"), [])

    def test_a_still_camera_has_its_world_matrix_without_scale(self):
        scene = self.export({"range": [0, 160], "nodes": [{"name": "Rig", "transform": moved(50), "children": [camera(transform=SCALED)]}]})
        block = scene.one("camera")
        self.assertEqual(block.items[:2] + block.items[3:-1],
                         ['projection "perspective"', "fov 45", "position 0 0 0", "direction 0 0 -1", "up 0 1 0"])
        self.assertEqual(block.numbers("transform"), widened(UPRIGHT))

    def test_clipping_must_be_manual_and_begin_beyond_one(self):
        lenses = [{"near": 1.5, "far": 80, "manual_clip": True}, {"near": 1, "manual_clip": True}, {"near": 10}]
        scene = self.export([camera(lens=lens) for lens in lenses])
        self.assertEqual([block.values.get("clipping") for block in scene.all("camera")], ["1.5 80", None, None])

    def test_a_moving_camera_has_a_key_at_every_frame_in_place_of_its_matrix(self):
        scene = {"range": [160, 480], "time": 480, "nodes": [camera(transform=by_frame({0: moved(1), 3: SCALED}))]}
        block = self.export(scene).one("camera")
        animation = block.one('animation "fbx_animation" "3ds_animation"')
        self.assertNotIn("transform", block)
        self.assertEqual((animation["timestamps"], animation["duration"]), ([0, 33, 66], "0.099"))
        self.assertEqual(animation.rows("matrices", 16), [widened(moved(1))] * 2 + [widened(SCALED)])

        block = self.export(scene, CameraAnimations=False).one("camera")
        self.assertEqual((block.all("animation"), block.numbers("transform")), ([], widened(UPRIGHT)))

    def test_the_lens_is_that_of_the_current_time(self):
        zoom = by_frame({0: {"type": "camera"}, 1: {"type": "camera", "fov": 1.5707964}})
        self.assertEqual(self.export({"time": 160, "nodes": [node("C", zoom)]}).one("camera")["fov"], "90")

    def test_a_node_that_is_no_camera_at_the_start_writes_none(self):
        nodes = [node("C", by_frame({0: {"type": "camera"}, 1: later})) for later in (None, triangle())]
        self.assertEqual(self.export({"range": [160, 160], "nodes": nodes}).all("camera"), [])
