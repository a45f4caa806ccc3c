import math

from harness import *

BONE, EXCLUDED = [0x28bf6e8d, 0x2ecca840], [0x608b1c8f, 0x2f0b0d2d]
# A floor facing +z and a wall facing +x, which share the edge from vertex 0 to vertex 2.
CORNER = {"type": "mesh", "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1], "faces": [0, 1, 2, 0, 2, 3]}
UP, SIDE, BETWEEN = [0, 0, 1], [1, 0, 0], [math.sqrt(.5), 0, math.sqrt(.5)]


def corners(geometry, key, width=3):
    rows = geometry.rows(key, width)
    return [rows[index] for index in geometry["triangles"]]


def bitmap(slot, channel=1, **fields):
    return {"name": slot, "map": {"type": "bitmap", "file": "a.png", "channel": channel, **fields}}


class Meshes(HostTest):
    def test_corners_share_a_vertex_where_their_normals_agree(self):
        explicit = {"vectors": [0, 2, 0, 0, -1, 0], "faces": [0, -1, 1, -1, -1, -1], "explicit": [True, False]}
        cases = [({"smoothing": [1, 3]}, [0, 1, 2, 0, 2, 3], [BETWEEN, UP, BETWEEN, SIDE]),
                 ({"smoothing": [1, 2]}, [0, 1, 2, 3, 4, 5], [UP] * 3 + [SIDE] * 3),
                 ({"smoothing": 0}, [0, 1, 2, 3, 4, 5], [UP] * 3 + [SIDE] * 3),
                 ({"smoothing": [0, 1]}, [0, 1, 2, 3, 4, 5], [UP] * 3 + [SIDE] * 3),
                 ({"normals": explicit}, [0, 1, 2, 3, 2, 4], [[0, 1, 0], UP, BETWEEN, SIDE, SIDE])]
        scene = self.export([node("M", CORNER | fields) for fields, _, _ in cases])
        for geometry, (fields, triangles, normals) in zip(scene.all("geometry"), cases, strict=True):
            with self.subTest(fields):
                self.assertEqual(geometry.outline(), ['"vertices"', '"triangles"', '"normals"'])
                self.assertEqual(geometry["triangles"], triangles)
                self.assertNear(geometry.rows("normals"), normals)
                self.assertEqual(corners(geometry, "vertices"), [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 0], [0, 1, 0], [0, 0, 1]])

    def test_a_face_whose_groups_were_merged_away_follows_them(self):
        fan = {"type": "mesh", "vertices": [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, -1, 1, 0, -1, 0, 0, 0, 0, 1],
               "faces": [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 3, 6], "smoothing": [1, 6, 4, 3, 8]}
        self.assertNear(corners(self.export([node("M", fan)]).one("geometry"), "normals")[::3], [UP] * 4 + [SIDE])

    def test_the_offset_moves_the_points_and_keeps_the_normals_upright(self):
        slope = triangle(vertices=[1, 0, 0, 0, 1, 0, 0, 0, 1])
        geometry = self.export([node("M", slope, offset=[0, 2, 0, -1, 0, 0, 0, 0, 1, 0, 0, 7], transform=moved(100))]).one("geometry")
        self.assertEqual(geometry.rows("vertices"), [[0, 2, 7], [-1, 0, 7], [0, 0, 8]])
        self.assertNear(geometry.rows("normals"), [[-2 / 3, 1 / 3, 2 / 3]] * 3)

    def test_coordinates_come_from_the_diffuse_then_the_opacity_then_the_bump_channel(self):
        maps = {str(c): {"vertices": [c, 0, 0, c, 1, 0], "faces": [0, 0, 0, 1, 0, 0]} for c in (1, 2, 3)}
        stretch = [2, 0, 0, 0, 3, 0, 0, 0, 1, 10, 20, 0]
        cases = [([bitmap("Diffuse Color", 1), bitmap("Opacity", 2)], [1, 0], [1, 1]),
                 ([bitmap("Opacity", 2, loaded=False), bitmap("Bump", 3)], [2, 0], [2, 1]),
                 ([bitmap("Bump", 3), bitmap("Diffuse Color", 9, uv_transform=stretch)], [3, 0], [3, 1]),
                 ([bitmap("Bump", 3), bitmap("Specular Color", 1, uv_transform=stretch)], [16, 20], [16, 23]),
                 ([bitmap("Specular Color", 1)], None, None)]
        scene = self.export({"materials": {str(i): {"slots": case[0]} for i, case in enumerate(cases)},
                             "nodes": [node("M", CORNER | {"maps": maps}, material=str(i)) for i in range(len(cases))]})
        for geometry, (_, usual, seam) in zip(scene.all("geometry"), cases, strict=True):
            self.assertEqual(geometry["triangles"], [0, 1, 2, 3, 2, 4] if usual else [0, 1, 2, 0, 2, 3])
            self.assertEqual(geometry.values.get("uv_tex"), usual and usual * 3 + seam + usual)

    def test_faces_are_grouped_by_host_material_in_the_order_they_show_them(self):
        materials = {str(i): {} for i in range(200)}
        materials |= {"multi": {"subs": ["0", "1", None, "1", None]}, "huge": {"subs": list(materials)}}
        wire = "M - EmptyMaterial#4 : 128:128:128"
        cases = [("multi", [3, 9, 0, 1, 2, 5], {"1": [0, 3], wire: [1, 4], "0": [2, 5]}),
                 ("huge", [130, 127, 2], {"2": [0, 2], "127": [1]}),
                 ("7", [0, 65535], {"7": [0, 1]})]
        for material, ids, groups in cases:
            strip = {"type": "mesh", "material_ids": ids, "vertices": [c for x in range(8) for c in (x, x % 2, 0)],
                     "faces": [face + k for face in range(len(ids)) for k in range(3)]}
            scene = self.export({"materials": materials, "nodes": [node("M", strip, material=material)]})
            self.assertEqual(scene.names("object"), ["M"] * len(groups))
            self.assertEqual(scene.names("material"), list(groups))
            self.assertEqual([[x for x, _, _ in corners(mesh, "vertices")[::3]] for mesh in scene.all("geometry")],
                             list(groups.values()))

    def test_a_torus_is_closed_but_for_its_texture_seams(self):
        scene = self.export({"materials": {"m": {"slots": [bitmap("Diffuse Color")]}},
                             "nodes": [node("T", {"type": "torus", "side": 4}, material=key) for key in (None, "m")]})
        plain, textured = scene.all("geometry")
        self.assertEqual((len(plain.rows("triangles")), len(plain.rows("vertices")), len(textured.rows("vertices"))), (32, 16, 25))
        self.assertNear(textured.rows("vertices")[:4], [[130, 0, 0], [0, 130, 0], [0, 100, 30], [100, 0, 30]])
        self.assertEqual(textured["uv_tex"][:8], [0, 0, .25, 0, .25, .25, 0, .25])

    def test_some_geometry_is_left_out_whether_it_deforms_or_not(self):
        kinds = {"Bone": {"class": BONE}, "Excluded": {"class": EXCLUDED}, "Box": {"class": [16, 0]},
                 "Stubborn": {"convertible": False}, "Faceless": {"faces": []}}
        for keyed in False, True:
            nodes = [node(name, by_frame({0: triangle(**fields), 1: triangle(2, **fields)}) if keyed else triangle(**fields))
                     for name, fields in kinds.items()]
            for bones, expected in (True, ["Bone", "Box"]), (False, ["Box"]):
                scene = self.export({"range": [0, 160], "nodes": nodes}, Bones=bones)
                self.assertEqual([name for name in kinds if scene.group(name).outline() != ["transform"]], expected)


class Deformation(HostTest):
    def test_every_frame_that_has_a_mesh_is_sampled_under_its_own_index(self):
        two_groups = CORNER | {"material_ids": [1, 0]}
        shapes = by_frame({0: triangle(), 1: None, 2: {"type": "light"}, 3: triangle(5), 4: two_groups})
        scene = self.export({"range": [0, 640], "materials": {"a": {}, "b": {}, "multi": {"subs": ["a", "b"]}},
                             "nodes": [node("D", shapes, material="multi", offset=moved(0, 0, 7))]})
        first, second = scene.group("D").blocks()
        self.assertEqual(first.outline(), ["flags", 'animation "deformable" "D_deformable"'] +
                         [f'object "orv_deform_{i}"' for i in (0, 3, 4)])
        self.assertEqual((first.one("animation")["timestamps"], first.one("animation")["duration"]), ([0, 99, 132], "0.165"))
        self.assertEqual(first.all("geometry")[1]["vertices"], [0, 0, 7, 5, 0, 7, 0, 5, 7])
        self.assertEqual(first.names("material"), ["a"] * 3)
        self.assertEqual((second.names("object"), second.one("animation")["timestamps"]), (["orv_deform_4"], [132]))

    def test_otherwise_the_mesh_of_the_current_time_is_written(self):
        cases = [({}, [0, 160], False), ({"deformable": False}, [0, 160], True), ({}, [0, 159], True), ({}, [160, 320], True)]
        for fields, times, switch in cases:
            growing = by_frame({0: triangle(**fields), 1: triangle(5, **fields)})
            scene = self.export({"range": times, "time": 160, "nodes": [node("D", growing)]}, Deformable=switch)
            self.assertEqual((scene.names("object"), scene.one("geometry")["vertices"][3]), (["D"], 5))

    def test_later_frame_files_hold_a_mesh_only_when_it_has_changed_since_the_last(self):
        changes = {"Early": 161, "Between": 200, "OnFrame": 320}
        nodes = [node("Still")] + [node(name, {"keys": [[0, triangle()], [t, triangle(2)]]}) for name, t in changes.items()]
        self.play({"range": [0, 480], "nodes": nodes}, "animation", "f.qvr")
        frames = [self.read(f"f000{i}.qvr") for i in range(4)]
        self.assertEqual([frame.names("object") for frame in frames], [["Still", *changes], [], [*changes], []])
        self.assertEqual(qvr.world_vertices(frames[:3])["Between"], [[0, 0, 0], [2, 0, 0], [0, 2, 0]])

    def test_cancel_ends_the_sampling(self):
        self.play({"range": [0, 160], "nodes": [node("D", by_frame({0: triangle(), 1: triangle(2)}))]}, "cancel", "2", "export", "cut")
        self.assertEqual(self.read("cut").group("D").outline(), ["transform"])
