from harness import *

POINT, FLAT, SPHERE, TWO_RING = 0x214, 0x218, 0x21d, 0x21f


def photometric(code=POINT, count=0, **fields):
    return {"type": "photometric", "code": code, "points": list(range(3 * count)), **fields}


class Lights(HostTest):
    def convert(self, lights, **scene):
        return self.export(scene | {"nodes": [node("L", light) for light in lights]}).all('group "L"')

    def test_an_omni_light_is_a_speck_with_a_light_shader(self):
        light = self.export([node("Lamp", {"type": "light", "intensity": -2.9, "color": [255, 51, 0]})]).one('object "Lamp"')
        self.assertNear(light.one("geometry")["vertices"], [0] * 3 + [.001] * 3 + [.002] * 3, 1e-9)
        self.assertEqual(light.one("geometry")["triangles"], [0, 1, 2])
        self.assertEqual(light.one('material "Lamp0"').outline(), ['surface "orv_point_light"'])
        self.assertEqual(light.one("surface").items, ['"lumen" off,', '"power" -2,', '"color" 1 0.2 0,'])

    def test_intensity_and_temperature_are_taken_now_but_colour_and_lumen_at_time_zero(self):
        omni, point = self.convert([by_frame({0: {"type": "light", "color": [255, 0, 0]}, 1: {"type": "light", "intensity": 5}}),
                                    by_frame({0: photometric(lumen=7), 1: photometric(kelvin=0)})], time=160)
        self.assertEqual(omni.one("surface").items[1:], ['"power" 5,', '"color" 1 0 0,'])
        self.assertEqual(point.one("surface").items[1:], ['"power" 7,', '"color" 1 1 1,'])

    def test_power_saturates(self):
        groups = self.convert([{"type": "light", "intensity": 3e9}, photometric(lumen=-1e39), photometric(POINT + 1, lumen=99.9)])
        self.assertEqual([(group.one("surface")["lumen"], group.one("surface")["power"]) for group in groups],
                         [("off", "2147483647"), ("on", "-2147483648"), ("on", "99")])

    def test_a_temperature_gives_a_colour_and_a_senseless_one_white(self):
        cases = {6500: [.749, .730, .746], 3000: [.948, .682, .404], 1000: [1, .149, -.582],
                 0: [1, 1, 1], -500: [1, 1, 1], 20: [1, 1, 1], 1e39: [1, 1, 1]}
        for group, color in zip(self.convert([photometric(kelvin=kelvin) for kelvin in cases]), cases.values(), strict=True):
            self.assertNear(group.one("surface").numbers("color"), color, 1e-3)

    def test_every_light_uses_up_a_number_whatever_it_writes(self):
        nodes = [node("A", {"type": "light"}), node("Sky", {"type": "sky"}), node("Spot", {"type": "light", "code": 1}),
                 node("Odd", photometric(0x216)), node("Gone", by_frame({0: {"type": "light"}, 1: None})),
                 node("Hidden", {"type": "light"}, hidden=True), node("P", photometric()), node("B", {"type": "light"})]
        scene = {"time": 160, "nodes": nodes}
        self.assertEqual(self.export(scene).names("material"), ["A0", "P5", "B6"])
        self.assertEqual(self.export(scene, PhotometricLights=False, SkyLights=False).names("material"), ["A0", "B6"])

    def test_a_web_light_needs_an_ies_file_that_can_be_found(self):
        (self.folder / "second").mkdir()
        for file in "second/spot.IES", "here.ies", "here.ldt":
            (self.folder / file).touch()
        webs = [{"web_file": "spot.IES"}, {"web_file": "here.ies", "web_rotation": [-90, 90, 90]}, {"web_file": "gone.ies"},
                {"web_file": "here.ldt"}, {}, {"web_file": "here.ies", "distribution": 2}]
        found, here, *others = self.convert([photometric(**{"distribution": 3} | web) for web in webs], asset_dirs=["first", "second"])

        self.assertEqual(found.one("object").outline(), ["transform", 'geometry "triangles"', 'material "L0"'])
        self.assertPath(found.one('surface "orv_ies_light"')["file"], "second/spot.IES")
        self.assertNear(found.one("object").numbers("transform"), widened([1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0]), 1e-16)
        self.assertEqual(here.one("surface").items, ['"file" "here.ies",'])
        self.assertNear(here.one("object").numbers("transform"), widened([0, 0, -1, -1, 0, 0, 0, 1, 0, 0, 0, 0]))
        for group in others:
            self.assertEqual(group.one('surface "orv_point_light"')["lumen"], "on")
            self.assertNotIn("transform", group.one("object"))

    def test_emitters_are_triangulated_by_their_shape(self):
        cases = [(FLAT, 3, "012"), (FLAT + 1, 4, "012 023"), (FLAT, 5, None), (FLAT, 0, None),
                 (TWO_RING, 8, "012 023 465 476 045 510 156 621 267 732 340 437"), (TWO_RING, 5, "023 310 120 214"),
                 (TWO_RING, 4, "023 310 120 213"), (TWO_RING, 3, None), (TWO_RING, 0, None)]
        for group, (_, count, triangles) in zip(self.convert([photometric(*case[:2]) for case in cases]), cases, strict=True):
            if triangles:
                self.assertEqual(group.one("geometry")["vertices"], list(range(3 * count)))
                self.assertEqual(group.one("geometry")["triangles"], [int(digit) for digit in triangles.replace(" ", "")])
            else:
                self.assertEqual(group.items[:-1], ['#error "No triangles defined"'])

    def test_only_a_flat_emitter_is_boosted_by_distribution_two(self):
        groups = self.convert([photometric(FLAT, 3, kelvin=1000)] + [photometric(code, 4, distribution=2) for code in (FLAT, TWO_RING, SPHERE)])
        shaders = [group.one('surface "orv_mesh_light"') for group in groups]
        self.assertEqual([shader["power"] for shader in shaders], ["1000", "4000", "1000", "1000"])
        self.assertNear(shaders[0].numbers("color"), [1, .149, -.582], 1e-3)

    def test_a_sphere_has_thirty_rows_of_thirty(self):
        geometry = self.convert([photometric(SPHERE, radius=2)])[0].one("geometry")
        vertices, normals, triangles = (geometry.rows(key) for key in ("vertices", "normals", "triangles"))
        self.assertEqual((len(vertices), len(normals), len(triangles)), (900, 900, 1682))
        self.assertNear([vertices[0], vertices[30], vertices[31], vertices[899]],
                        [[0, -2, 0], [.2162, -1.9883, 0], [.2112, -1.9883, .0465], [0, 2, 0]], 1e-4)
        self.assertNear(normals[30], [.10812, -.99414, 0])
        self.assertEqual(triangles[:2] + triangles[-1:], [[0, 1, 31], [0, 31, 30], [868, 899, 898]])
