"""Puts the browser edition together as static files.

Usage: pack.py PAGE_FOLDER PROGRAM_JS ASSET_FOLDER SITE_FOLDER

The assets become one download: the files end to end. The program, its WebAssembly, the assets and the page's
own scripts and style sheet are named after their content, as dexhall.0123456789ab.wasm, so that a browser may
keep them for good and never mixes two builds. index.html, settings.js (which whoever hosts the site may edit),
the logo and the font licence keep their names. index.html names the rest: links make the browser fetch it all
as soon as it reads the page, and a script element lists the assets, with the true size of the downloads for
the progress bar (a compressing server hides it).
"""

import hashlib
import html
import json
import re
import sys
from pathlib import Path

# Where index.html takes the list of downloads; the links go before it.
DOWNLOADS = '<script type="application/json" id="downloads"></script>'
# Whoever hosts the site edits it in place.
SETTINGS = "settings.js"
# How the page's files name each other: './frames.js' in a script, href="page.css" in index.html.
SCRIPT_REFERENCE = re.compile(r"""(?P<before>(?P<quote>['"])\./)(?P<name>[\w.-]+)(?=(?P=quote))""")
PAGE_REFERENCE = re.compile(r'(?P<before>\b(?:href|src)=")(?P<name>[\w.-]+)(?=")')


def read_folder(folder):
    paths = sorted(path for path in folder.rglob("*") if path.is_file())
    return {path.relative_to(folder).as_posix(): path.read_bytes() for path in paths}


def versioned(name, content):
    stem, extension = name.rsplit(".", 1)
    return f"{stem}.{hashlib.sha256(content).hexdigest()[:12]}.{extension}"


def is_renamed(name):
    return name.endswith((".js", ".css")) and name != SETTINGS


def retarget(content, reference, new_name):
    return reference.sub(lambda match: match["before"] + new_name(match["name"]), content.decode()).encode()


def rename_page(page_files):
    """Gives {name: (new name, content)} for the page's scripts and style sheet. A script's references are
    pointed at the new names first, so that a change to a script renames every script that leads to it."""
    sources = {name: content for name, content in page_files.items() if is_renamed(name)}
    renamed = {}

    def rename(name, importers):
        if name in importers:
            raise SystemExit(f"{name} imports itself through {', '.join(sorted(importers))}")
        if name not in renamed:

            def follow(other):
                return rename(other, importers | {name}) if other in sources else other

            content = retarget(sources[name], SCRIPT_REFERENCE, follow)
            renamed[name] = (versioned(name, content), content)
        return renamed[name][0]

    for name in sources:
        rename(name, frozenset())
    return renamed


def link(rel, href, extra=""):
    return f'<link rel="{rel}" href="{html.escape(href)}"{extra}>'


# The page fetches the WebAssembly and the assets with fetch(), which is a CORS request even from its own
# origin: a preload that is not one would be fetched twice.
def index_page(page, modules, downloads):
    links = [link("preload", downloads[key], ' as="fetch" crossorigin') for key in ("wasm", "pack")]
    links += [link("modulepreload", name) for name in [downloads["program"], *modules]]
    # Nothing in the list may end the script element.
    listed = json.dumps(downloads, separators=(",", ":")).replace("</", "<\\/")
    element = DOWNLOADS.replace("></", f">{listed}</")
    text = page.decode()
    if text.count(DOWNLOADS) != 1:
        raise SystemExit(f"index.html needs one {DOWNLOADS}")
    indent = text[text.rindex("\n", 0, text.index(DOWNLOADS)) + 1 : text.index(DOWNLOADS)]
    return text.replace(DOWNLOADS, f"\n{indent}".join([*links, element])).encode()


def main(page, program, asset_folder, site):
    page_files = read_folder(page)
    assets = read_folder(asset_folder)
    game = {
        "program": ("dexhall.js", program.read_bytes()),
        "wasm": ("dexhall.wasm", program.with_suffix(".wasm").read_bytes()),
        "pack": ("assets.bin", b"".join(assets.values())),
    }
    downloads = {key: versioned(name, content) for key, (name, content) in game.items()}
    downloads["bytes"] = len(game["wasm"][1]) + len(game["pack"][1])
    downloads["assets"] = [[path, len(content)] for path, content in assets.items()]

    renamed = rename_page(page_files)

    def new_name(name):
        return renamed[name][0] if name in renamed else name

    files = {name: content for name, content in page_files.items() if name not in renamed}
    files |= dict(renamed.values()) | {downloads[key]: content for key, (_, content) in game.items()}
    modules = sorted(new_name(name) for name in page_files if name.endswith(".js"))
    page = retarget(page_files["index.html"], PAGE_REFERENCE, new_name)
    files["index.html"] = index_page(page, modules, downloads)
    files["logo.png"] = assets["Art/Logo.png"]
    files["FONT-LICENSE.txt"] = assets["Font/LICENSE.txt"]

    site.mkdir(exist_ok=True)
    for name in read_folder(site).keys() - files.keys():
        (site / name).unlink()
    for name, content in files.items():
        (site / name).write_bytes(content)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
