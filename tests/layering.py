"""A folder under src/ includes only itself, what stands below it, and the host's interface where it may."""
import re
import sys
from pathlib import Path

LAYERS = ["plugin", "scene", "settings", "geometry", "lights", "materials", "common", "max",
          "link", "model", "api", "platform"]
VERSIONED = {"QVRExp.cpp", "MaxScript.cpp", "Profile.cpp", "Plugin.rc"}

problems = []
sources = [path for path in Path(sys.argv[1]).rglob("*") if path.suffix in (".h", ".cpp", ".rc")]
for source in sources:
    layer = next(folder.name for folder in source.parents if folder.name in LAYERS)
    text = source.read_text()
    for folder in re.findall(r'#include "([^/"]*)', text):
        if folder not in LAYERS[LAYERS.index(layer):]:
            problems.append(f"{source}: {layer} may not include {folder}")
    if "_WIN32" in text and layer != "platform":
        problems.append(f"{source}: only platform may ask for the operating system")
    if "HOST_VERSION" in text and source.name not in VERSIONED:
        problems.append(f"{source}: is compiled once for all hosts, so it has no HOST_VERSION")

assert sources and not problems, "\n".join(problems)
