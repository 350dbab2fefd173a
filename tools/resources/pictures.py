"""Picture part of the resource generator: writes every img/*.png.

generate(out_dir) is the only entry point; it writes out_dir/img/ and nothing
else. The output depends only on this code (fixed seeds, no metadata)."""

import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
if _HERE not in sys.path:
    sys.path.insert(0, _HERE)

from art import catalogue  # noqa: E402


def generate(out_dir: str) -> None:
    os.makedirs(os.path.join(out_dir, "img"), exist_ok=True)
    for name, size, make in catalogue.PICTURES:
        catalogue.write(out_dir, name, size, make)


if __name__ == "__main__":
    generate(sys.argv[1] if len(sys.argv) > 1 else os.path.join(_HERE, "..", "..", "Resources"))
