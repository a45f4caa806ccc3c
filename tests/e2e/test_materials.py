from harness import *

COLOR_BLOCK, NAMED_MAP, OTHER = [0x37bf3f2f, 0x7034695c], [0x3f2c5faa, 0x750008bc], [2, 1]
MAPPED = triangle(maps={"1": {"vertices": [0, 0, 0], "faces": [0, 0, 0]}})
CHECKER = {"type": "checker"}


def image(name, **fields):
    return {"type": "bitmap", "file": name, **fields}


def slots(*names):
    return [{"name": name, "map": image(name)} for name in names]


def summary(material):
    """The colours, the bump height, and each texture's file name by what it feeds."""
    shaders = {block.head.split()[2]: block for block in material.blocks()}
    found = {}
    for shader in shaders.values():
        kind = shader.head.split()[3]
        for key, value in (line.removesuffix(",").split(" ", 1) for line in shader.items):
            key = "opacity" if (kind, key) == ("orv_advanced", '"diffuse"') else key.strip('"')
            if value.startswith("! ") or key == "bumpmap":
                texture = qvr.decode(shaders[value.split()[-1]]["texture"])
                found[key.removesuffix("map") + " map"] = re.split(r"[\\/]", texture)[-1]
            elif key in ("diffuse", "specular", "bump_height"):
                found[key] = value
    return found


class Materials(HostTest):
    def convert(self, materials):
        scene = self.export({"materials": {str(i): material for i, material in enumerate(materials)},
                             "nodes": [node("M", MAPPED, material=str(i)) for i in range(len(materials))]})
        return scene.all("material")

    def check(self, base, cases):
        for material, (fields, expected) in zip(self.convert([base | fields for fields, _ in cases]), cases, strict=True):
            with self.subTest(fields):
                self.assertEqual(summary(material), expected)

    def test_the_standard_class_takes_exact_slot_names(self):
        plain = {"diffuse": "0.5 0.5 0.5", "specular": "0 0 0"}
        self.check({}, [
            ({"diffuse": [2, .25, -1], "specular": [1, .5, 0], "shininess": .5}, {"diffuse": "1 0.25 0", "specular": "0.5 0.25 0"}),
            ({"slots": slots("Opacity", "Specular Color", "Bump", "Specular Level", "Diffuse Color") + [{"name": "Bump"}]},
             plain | {"diffuse map": "Diffuse Color", "specular map": "Specular Level", "bump map": "Bump",
                      "opacity map": "Opacity", "bump_height": "0.1"}),
            ({"slots": slots("Bump Map", "Diffuse", "Specular", "opacity")}, plain),
            ({"slots": [{"name": "Bump", "map": image("a"), "on": False}, {"name": "Opacity", "map": image("a", channel=2)},
                        {"name": "Diffuse Color", "map": image("a", loaded=False)}]}, plain),
            ({"slots": slots(*"x" * 19, "Specular Color", "Opacity")}, plain | {"specular map": "Specular Color"})])

    def test_the_colour_block_class_reads_numbered_parameters(self):
        def maps(diffuse, bump):
            return [{"id": 150, "int": diffuse}, {"id": 100, "map": image("d")}, {"id": 153, "int": bump}, {"id": 103, "map": image("b")}]
        self.check({"class": COLOR_BLOCK, "slots": slots("Opacity")}, [
            ({}, {"diffuse": "0.75 0.5 0.5"}),
            ({"blocks": {"1": [{"id": 1, "color": [.1, .2, .3]}], "4": maps(1, 0)}},
             {"diffuse": "0.1 0.2 0.3", "specular": "0.1 0.2 0.3", "diffuse map": "d"}),
            ({"blocks": {"4": maps(0, 2)}}, {"diffuse": "0.75 0.5 0.5", "bump map": "b", "bump_height": "0.1"})])

    def test_the_named_map_class_reads_named_parameters(self):
        names = ["texmap_bump", "texmap_diffuse_color", "texmap_specular_glossiness", "texmap_other", "Bump"]
        block = [{"id": i, "name": name, "map": image(str(i))} for i, name in enumerate(names)]
        self.check({"class": NAMED_MAP, "diffuse": [1, 1, 1]}, [
            ({}, {"diffuse": "0.75 0.5 0.5"}),
            ({"blocks": {"0": block[:1]}}, {"diffuse": "0.75 0.5 0.5", "bump map": "0", "bump_height": "0.1"}),
            ({"blocks": {"0": block + [{"id": 5, "float": 4}]}},
             {"diffuse": "0.75 0.5 0.5", "specular": "0 0 0", "bump map": "0", "diffuse map": "1", "specular map": "2",
              "bump_height": "0.2"})])

    def test_any_other_class_goes_through_the_generic_interface(self):
        plain = {"diffuse": "0.5 0.5 0.5", "specular": "0.25 0.25 0.25"}
        blocks = {str(index): [{"id": 40, "name": "bump_map_amt", "float": index}, {"id": 7, "name": "bump_map", "map": image("p")}]
                  for index in (0, 19, 20)}
        self.check({"class": OTHER, "shininess": .25}, [
            ({"slots": slots("Diffuse Color Map", "Opacity", "Specular Map", "Specular Level", "Bump Map Map")},
             plain | {"diffuse map": "Diffuse Color Map", "opacity map": "Opacity", "specular map": "Specular Map"}),
            ({"blocks": blocks, "slots": [{"name": "Bump", "map": image("off"), "on": False}]},
             plain | {"bump map": "p", "bump_height": "19"}),
            ({"blocks": blocks, "slots": slots("Bump")}, plain | {"bump map": "Bump", "bump_height": "19"})])

    def test_without_a_material_the_wire_colour_serves(self):
        scene = self.export([node("Łox01", wire_color=[255, 51, 0]), node("x" * 250)])
        self.assertEqual(scene.names("material"), ["Aox01 - EmptyMaterial#0 : 255:51:0", "x" * 250 + " - Em"])
        self.assertEqual(summary(scene.all("material")[0]), {"diffuse": "1 0.2 0"})

    def test_a_bitmap_goes_out_by_its_absolute_path_in_utf8_once_it_leaves_latin1(self):
        cases = [("maps/../é.png", "é.png", "latin-1"), ("é木.png", "é木.png", "utf-8")]
        materials = self.convert([{"slots": [{"name": "Bump", "map": image(file)}]} for file, _, _ in cases])
        for material, (_, path, encoding) in zip(materials, cases, strict=True):
            self.assertPath(material.one("texture2_rgb")["texture"], path, encoding)

    def test_other_maps_are_rendered_into_the_texture_folder_whatever_the_name(self):
        cases = [("Wood 100%", "Diffuse Color", "Wood 100%_diffuse"), ("../x", "Bump", "..%2Fx_bump"),
                 ('\\:*?"<>|\x1f', "Opacity", "%5C%3A%2A%3F%22%3C%3E%7C%1F_opacity"), ("木", "Specular Color", "木_specular")]
        materials = self.convert([{"name": name, "slots": [{"name": slot, "map": CHECKER}]} for name, slot, _ in cases])
        paths = [f"qvrhost-home/zephrel/textures/{file}.png" for _, _, file in cases]
        self.assertEqual(self.files("**/*.png"), sorted(paths))
        for material, path in zip(materials, paths, strict=True):
            (texture,) = [block["texture"] for block in material.blocks() if "texture" in block]
            self.assertPath(texture, path, "utf-8")

    def test_images_that_cannot_be_saved_spare_the_scene_and_share_one_box(self):
        scene = {"range": [0, 160], "materials": {name: {"slots": [{"name": "Bump", "map": CHECKER}]} for name in "abcdef"},
                 "nodes": [node("M", MAPPED, material=name) for name in "aabcdef"]}
        self.play(scene, "animation", "good.qvr")
        for name in "abcde":
            blocked = self.home / f"zephrel/textures/{name}_bump.png"
            blocked.unlink()
            blocked.mkdir()

        boxes = self.play(scene, "animation", "bad.qvr", "render", status=1)
        self.assertEqual([re.sub(r'"[^"]*/textures/', '"', box) for box in boxes],
                         ['Could not save the images "a_bump.png", "b_bump.png", "c_bump.png" and 2 more.'] * 2)
        for frame in "0000.qvr", "0001.qvr":
            self.assertEqual((self.folder / f"bad{frame}").read_bytes(), (self.folder / f"good{frame}").read_bytes())
        self.assertEqual(self.received().names("material"), list("aabcdef"))
