"""Puts the browser edition together as static files.

Usage: pack.py PAGE_FOLDER PROGRAM_JS ASSET_FOLDER SITE_FOLDER

The assets become one download, assets.bin: the files end to end. manifest.json lists them, gives the
download's true size for the progress bar (a compressing server hides it), and a version that keeps a
browser from mixing cached files of two builds.
"""

import hashlib
import json
import sys
from pathlib import Path


def read_folder(folder):
    paths = sorted(path for path in folder.rglob("*") if path.is_file())
    return {path.relative_to(folder).as_posix(): path.read_bytes() for path in paths}


def main(page, program, asset_folder, site):
    assets = read_folder(asset_folder)
    game = {
        "dexhall.js": program.read_bytes(),
        "dexhall.wasm": program.with_suffix(".wasm").read_bytes(),
        "assets.bin": b"".join(assets.values()),
    }
    manifest = {
        "version": hashlib.sha256(b"".join(game.values())).hexdigest()[:12],
        "bytes": len(game["dexhall.wasm"]) + len(game["assets.bin"]),
        "assets": [[path, len(content)] for path, content in assets.items()],
    }
    files = read_folder(page) | game
    files["manifest.json"] = json.dumps(manifest, separators=(",", ":")).encode()
    files["logo.png"] = assets["Art/Logo.png"]
    files["FONT-LICENSE.txt"] = assets["Font/LICENSE.txt"]

    site.mkdir(exist_ok=True)
    for name in read_folder(site).keys() - files.keys():
        (site / name).unlink()
    for name, content in files.items():
        (site / name).write_bytes(content)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
