"""Reads scene text into a tree of blocks."""
import functools
import re
import struct

ITEM_FORMATS = {b"c": "f", b"f": "f", b"r": "d", b"i": "i"}


class Block:
    """`items` holds the block's lines and blocks in order; `block[key]` is a parameter's text or list."""

    def __init__(self, head):
        self.head, self.items, self.values = head, [], {}

    def __getitem__(self, key):
        return self.values[key]

    def __contains__(self, key):
        return key in self.values

    def numbers(self, key):
        return [float(word) for word in re.sub(r"[\[\],]", " ", self[key]).split()]

    def rows(self, key, width=3):
        flat = self[key] if isinstance(self[key], list) else self.numbers(key)
        return [flat[i:i + width] for i in range(0, len(flat), width)]

    def blocks(self):
        return [item for item in self.items if isinstance(item, Block)]

    def outline(self):
        """The head of each block and the first word of each line."""
        return [item.head if isinstance(item, Block) else item.split()[0] for item in self.items]

    def all(self, words):
        """The blocks at any depth whose head holds these words."""
        found, pending = [], self.blocks()[::-1]
        while pending:
            block = pending.pop()
            found += [block] if f" {words} " in f" {block.head} " else []
            pending += block.blocks()[::-1]
        return found

    def one(self, words):
        (block,) = self.all(words)
        return block

    def group(self, name):
        return self.all(f'group "{name}"')[0]

    def names(self, kind):
        return [decode(block.head[len(kind) + 1:]) for block in self.all(kind) if block.head.startswith(kind)]


def decode(name):
    """A name's bytes, as Latin-1."""
    return bytes.fromhex(name[2:]).decode("latin-1") if name.startswith("xX") else name[1:-1]


def lift_arrays(data):
    text, arrays, position = [], [], 0
    while (mark := data.find(b"\1\2\3", position)) >= 0:
        (count,) = struct.unpack_from("<I", data, mark + 4)
        layout = f"<{count}{ITEM_FORMATS[data[mark + 3:mark + 4]]}"
        text.append(data[position:mark] + b"@%d" % len(arrays))
        arrays.append(list(struct.unpack_from(layout, data, mark + 8)))
        position = mark + 8 + struct.calcsize(layout)
    return b"".join(text + [data[position:]]).decode("latin-1"), arrays


def parse(data):
    """Fails unless every block is closed."""
    text, arrays = lift_arrays(data)
    text = re.sub(r'^"\w+" \[[^\]]*\]', lambda array: array[0].replace("\n", " "), text, flags=re.M)
    open_blocks = [Block("")]
    for line in filter(None, text.split("\n")):
        block = open_blocks[-1]
        if line.endswith(" {"):
            open_blocks.append(Block(line[:-2]))
            block.items.append(open_blocks[-1])
        elif line in ("}", "},"):
            open_blocks.pop()
        else:
            key, _, value = line.removesuffix(",").partition(" ")
            array = re.fullmatch(r"\[ @(\d+) ?\] ?", value)
            block.items.append(line)
            block.values[key.strip('"')] = arrays[int(array[1])] if array else value
    (scene,) = open_blocks
    return scene


def times(point, matrix):
    """A point moved by a matrix of 16 numbers."""
    return [sum(value * matrix[4 * row + column] for row, value in enumerate([*point, 1])) for column in range(3)]


def world_vertices(scenes, milliseconds=0):
    """Where each object's vertices stand at that time, once the scenes are imported on top of each other."""
    meshes, placements = {}, {}

    def visit(group, path, outer):
        matrices = [group.numbers("transform")] + outer if "transform" in group else outer
        for block in group.blocks():
            if block.head.startswith('animation "fbx_animation"'):
                keys = zip(block["timestamps"], block.rows("matrices", 16))
                matrices = [[key for time, key in keys if time <= milliseconds][-1]] + matrices
        placements[path] = matrices
        for block in group.blocks():
            kind, _, name = block.head.partition(" ")
            if kind == "group":
                visit(block, (*path, name), matrices)
            elif kind == "object":
                meshes[path, decode(name)] = block.one("geometry").rows("vertices")

    for scene in scenes:
        visit(scene, (), [])
    return {name: [functools.reduce(times, placements[path], vertex) for vertex in vertices]
            for (path, name), vertices in meshes.items()}
