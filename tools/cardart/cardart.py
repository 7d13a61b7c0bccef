"""Draws the playing cards as SVG files: cardart.py ART_FOLDER OUTPUT_FOLDER

A card is 120 by 168 units. Its rank stays within the left two thirds, so that it can be read under
the card that overlaps it.
"""

import sys
from pathlib import Path
from xml.etree import ElementTree

BLACK, RED, BLUE, GREEN = "#18202b", "#d42a35", "#1a66d1", "#17863f"
PAPER, EDGE, GOLD, BACK = "#fdfcf8", "#b9c0c7", "#d9ab2e", "#1c3557"

DECKS = {
    ".": {"s": BLACK, "h": RED, "d": RED, "c": BLACK},
    "4Color": {"s": BLACK, "h": RED, "d": BLUE, "c": GREEN},
}

# The centre line of each rank's stroke, 50 units high.
RANKS = {
    "2": "M1 13C2-4 33-5 33 14C33 26 14 35 1 50H35",
    "3": "M3 0H32L15 20C40 17 41 50 17 50Q6 50 1 42",
    "4": "M28 50V0H25L0 35V36H38",
    "5": "M31 0H6L3 23C16 13 34 19 34 34C34 53 8 55 1 42",
    "6": "M28 1C10-3 0 11 0 33C0 56 34 56 34 34C34 14 3 14 0 33",
    "7": "M0 0H34Q17 22 12 50",
    "8": "M17 23C-2 23-2 0 17 0S36 23 17 23C-5 23-6 50 17 50S39 23 17 23Z",
    "9": "M6 49C24 53 34 39 34 17C34-6 0-6 0 16C0 36 31 36 34 17",
    "T": "M-1 7 8 0V50M41 0C30 0 27 11 27 25S30 50 41 50 55 39 55 25 52 0 41 0Z",
    "J": "M14 0H30V34C30 55 2 55 1 38",
    "Q": "M21 0C7 0 0 11 0 25S7 50 21 50 42 39 42 25 35 0 21 0ZM25 35 43 53",
    "K": "M1 0V50M34 0 2 31M15 20 36 50",
    "A": "M0 50 19 0H21L40 50M7 36H33",
}

# The court cards wear a small emblem in the free corner: a pennant, a tiara and a crown.
EMBLEMS = {
    "J": "M-10-11H-7V-10H13L7-3 13 4H-7V12H-10Z",
    "Q": "M-10 6-14-6Q-7-5-5 0Q-6-7 0-12Q6-7 5 0Q7-5 14-6L10 6ZM-10 8H10V11H-10Z",
    "K": "M-12 6-14-9-6-2 0-12 6-2 14-9 12 6ZM-12 8H12V12H-12Z",
}


def read_suit(art, suit):
    """The outline of a suit, about 100 units across and centred on the origin."""
    return ElementTree.parse(art / f"Suit{suit.upper()}.svg").find("*[@id='suit']").get("d")


def shape(outline, colour, x, y, scale=1):
    return f'<path d="{outline}" fill="{colour}" transform="translate({x} {y}) scale({scale})"/>'


def card(content):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="120" height="168">
        <rect x=".5" y=".5" width="119" height="167" rx="11" fill="{PAPER}" stroke="{EDGE}"/>
        {content}
    </svg>"""


def face(rank, suit_outline, colour):
    emblem = shape(EMBLEMS[rank], GOLD, 95, 25) if rank in EMBLEMS else ""
    return card(f"""
        <path d="{RANKS[rank]}" transform="translate(18 18)" fill="none" stroke="{colour}"
              stroke-width="10.5" stroke-linecap="round" stroke-linejoin="round"/>
        {shape(suit_outline, colour, 60, 120, 0.78)}
        {emblem}""")


def back(spade):
    return card(f"""
        <pattern id="lattice" x="60" y="84" width="12" height="16" patternUnits="userSpaceOnUse">
            <path d="M6 0 12 8 6 16 0 8Z" fill="#27476f"/>
        </pattern>
        <rect x="5" y="5" width="110" height="158" rx="7" fill="{BACK}"/>
        <g stroke="{GOLD}" stroke-width="1.5">
            <rect x="11.25" y="11.25" width="97.5" height="145.5" rx="3" fill="url(#lattice)"/>
            <path d="M60 28 102 84 60 140 18 84Z" fill="{BACK}"/>
            <path d="M60 36 96 84 60 132 24 84Z" fill="none" stroke-width=".75"/>
        </g>
        {shape(spade, GOLD, 60, 82, 0.4)}""")


def main(art, output):
    suits = {suit: read_suit(art, suit) for suit in "shdc"}
    for deck, colours in DECKS.items():
        (output / deck).mkdir(parents=True, exist_ok=True)
        for suit, colour in colours.items():
            for rank in RANKS:
                (output / deck / f"{rank}{suit}.svg").write_text(face(rank, suits[suit], colour))
    (output / "Ura.svg").write_text(back(suits["s"]))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
