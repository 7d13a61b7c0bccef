"""Cuts a font down to the characters that the game can show: subset.py SOURCE.ttf TARGET.ttf"""

import sys

from fontTools import subset

BLOCKS = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2010, 0x2026),  # dashes, quotes, bullet, ellipsis
    (0x2190, 0x2193),  # arrows
    (0x2460, 0x2468),  # circled digits
    (0x2660, 0x2667),  # suits
    (0x3000, 0x30FF),  # Japanese punctuation and kana
    (0xFF01, 0xFF5E),  # full-width forms
]
JIS_SYMBOL_ROWS = range(1, 3)
JIS_LEVEL_1_KANJI_ROWS = range(16, 48)
JIS_CELLS = range(1, 95)
EUC_OFFSET = 0xA0


def jis_characters(rows):
    for row in rows:
        for cell in JIS_CELLS:
            code = bytes([EUC_OFFSET + row, EUC_OFFSET + cell])
            # Some cells are unassigned; what is left of such a pair decodes to nothing.
            yield from map(ord, code.decode("euc_jp", errors="ignore"))


def main(source, target):
    characters = {code for first, last in BLOCKS for code in range(first, last + 1)}
    characters.update(jis_characters([*JIS_SYMBOL_ROWS, *JIS_LEVEL_1_KANJI_ROWS]))

    # The game places glyphs by their advance alone and rasterises them unhinted.
    options = subset.Options(hinting=False, layout_features=[], notdef_outline=True)
    options.drop_tables += ["GDEF", "GPOS", "GSUB", "meta", "vhea", "vmtx"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    subset.save_font(font, target, options)


if __name__ == "__main__":
    main(*sys.argv[1:])
