"""A piece for each map, and one for bosses."""

from kit.catalogue import music
from kit.song import Figure, Section, Song

from . import instruments as band


@music
def sound_bgm_ice():
    """Bells over a steady march, in A minor."""
    return Song(
        tempo=104,
        verse=Section(
            "Am F C G Am F G Am",
            """E5 - - A5 B5 - C6 - | C6 - B5 A5 - - F5 - | G5 - - E5 G5 - C6 - | B5 - - - - - . . |
               E5 - - A5 B5 - C6 - | C6 - D6 C6 - - A5 - | B5 - - G5 D5 - B5 - | A5 - - - - - . .""",
        ),
        chorus=Section(
            "F G Em Am F G C E",
            """A4 - C5 - F5 - E5 F5 | G5 - - D5 B4 - D5 F5 | G5 - - E5 B4 - G5 - | A5 - G5 E5 - - . . |
               A4 - C5 - F5 - G5 A5 | B5 - - G5 B5 - D6 - | C6 - - B5 G5 - E5 - | B5 - - - G#5 - . .""",
        ),
        lead=band.bell,
        second=band.flute,
        pad=band.strings,
        bass=Figure(band.round_bass, "1 - - 1 5 - 1 -"),
        arpeggio=Figure(band.harp, "1 5 8 5 10 5 8 5"),
        drums={band.kick: "x... .... x.o. ....", band.shaker: "o.x. o.x. o.x. o.xo"},
        chorus_drums={band.snare: ".... x... .... x..."},
        fill={band.snare: ".... .... ..o. .oox"},
    )


@music
def sound_bgm_desert():
    """A lute and hand drums, on D with a flat second."""
    return Song(
        tempo=110,
        verse=Section(
            "D D Eb D Gm Cm Eb D",
            """D4 - F#4 G4 A4 - - A4 | Bb4 A4 G4 F#4 A4 - - . | G4 - Bb4 G4 Eb4 - G4 - | F#4 Eb4 D4 - - - . . |
               G4 - Bb4 C5 D5 - - D5 | Eb5 D5 C5 Bb4 C5 - G4 - | Bb4 - A4 G4 Eb4 - G4 - | F#4 Eb4 D4 - - - . .""",
        ),
        chorus=Section(
            "Gm Gm Cm D Gm Eb Cm D",
            """D5 - - G5 - F#5 G5 - | D5 - Eb5 D5 Bb4 - G4 - | C5 - - Eb5 - D5 C5 Bb4 | A4 - Bb4 C5 D5 - - . |
               D5 - - G5 - A5 Bb5 - | G5 - F#5 G5 Eb5 - Bb4 - | C5 D5 Eb5 - G5 - Eb5 - | D5 - - - A4 - F#4 -""",
        ),
        lead=band.lute,
        second=band.reed,
        pad=band.strings,
        bass=Figure(band.round_bass, "1 - . 5 8 - 5 ."),
        arpeggio=Figure(band.harp, ". . 5 8 . . 5 . . . 5 8 . 10 8 5"),
        drums={band.tom: "x... .... x... ....", band.bongo: "..x. o.x. ..oo x.o."},
        chorus_drums={band.kick: "x... ..o. x... ....", band.shaker: "x.oo x.oo x.oo x.oo"},
        fill={band.bongo: ".... .o.o xo.. .x.x"},
        hall_seconds=1.2,
    )


@music
def sound_bgm_oasis():
    """A marimba off the beat, in G major."""
    return Song(
        tempo=116,
        verse=Section(
            "G C G D G C D G",
            """B4 - D5 G5 - D5 B4 - | C5 - E5 G5 - A5 G5 E5 | D5 - B4 G4 - B4 D5 - | A4 - - F#4 A4 - . . |
               B4 - D5 G5 - D5 B4 - | C5 - E5 G5 - A5 G5 E5 | F#5 - A5 F#5 - D5 E5 F#5 | G5 - - - - - . .""",
        ),
        chorus=Section(
            "C D Bm Em C G Am D",
            """G5 - - E5 - G5 A5 - | A5 - - F#5 - D5 F#5 A5 | B5 - - F#5 - D5 F#5 - | G5 - F#5 E5 - - . . |
               G5 - - E5 - G5 C6 - | B5 - - G5 - D5 G5 - | A5 - E5 C5 - E5 G5 - | F#5 - - D5 - C5 A4 -""",
        ),
        lead=band.marimba,
        second=band.flute,
        pad=band.glass,
        bass=Figure(band.round_bass, "1 - . 3 - . 5 ."),
        arpeggio=Figure(band.lute, ". 5 . 8 . 5 10 8"),
        drums={band.kick: "x... .... x... ....", band.bongo: "...x ..x. ...x ..xo", band.shaker: "xoxo xoxo xoxo xoxo"},
        chorus_drums={band.kick: "x... o... x... o...", band.snare: "...o ..o. ...o ..o."},
        fill={band.tom: ".... .... ..o. o.x."},
        hall_seconds=1.1,
    )


@music
def sound_bgm_magma():
    """Horns in a forge, in C minor."""
    return Song(
        tempo=122,
        verse=Section(
            "Cm Cm Ab G Cm Eb Fm G",
            """C4 - - G4 - - F4 Eb4 | G4 - - - C4 - D4 Eb4 | Ab4 - - G4 - - Eb4 C4 | D4 - - - - - . . |
               C4 - - G4 - - Ab4 G4 | Bb4 - - - G4 - Eb4 G4 | Ab4 - - G4 F4 - C5 - | B4 - - - G4 - . .""",
        ),
        chorus=Section(
            "Ab Bb Cm Cm Ab Fm G G",
            """C5 - - Eb5 - - C5 - | D5 - - F5 - - D5 Bb4 | Eb5 - D5 C5 - - G4 - | C5 - - - - - . . |
               C5 - - Eb5 - - Ab5 - | F5 - - Eb5 C5 - F5 - | G5 - - F5 D5 - B4 - | D5 - - - G4 - . .""",
        ),
        lead=band.brass,
        second=band.lute,
        pad=band.strings,
        bass=Figure(band.growl_bass, "1 1 8 1 1 8 1 5"),
        arpeggio=Figure(band.harp, "1 . 5 1 . 5 8 . 1 . 5 1 . 5 10 8"),
        drums={band.kick: "x... ..x. x... ....", band.anvil: ".... x... .... x..o", band.hat: "x.o. x.o. x.o. x.o."},
        chorus_drums={band.snare: ".... x... .... x...", band.tom: ".... .... ...o ..o."},
        fill={band.tom: ".... .... x.o. xo.x"},
    )


@music
def sound_bgm_glacier():
    """A slow flute in a great hall, in B minor."""
    return Song(
        tempo=90,
        verse=Section(
            "Bm G D A Bm G Em F#",
            """F#5 - - - B4 - C#5 D5 | B4 - - - - - D5 E5 | F#5 - - A5 F#5 - D5 - | E5 - - - - - . . |
               F#5 - - - B5 - A5 F#5 | G5 - - - D5 - B4 D5 | E5 - - G5 F#5 - E5 - | C#5 - - - - - . .""",
        ),
        chorus=Section(
            "G A F#m Bm G D Em F#",
            """D5 - G5 - B5 - - A5 | A5 - - - E5 - F#5 G5 | A5 - - F#5 C#5 - E5 - | D5 - C#5 B4 - - . . |
               D5 - G5 - B5 - C#6 - | D6 - - A5 F#5 - A5 - | G5 - - F#5 E5 - B4 - | C#5 - - - A#4 - . .""",
        ),
        lead=band.flute,
        second=band.bell,
        pad=band.glass,
        bass=Figure(band.round_bass, "1 - - - - 1 5 -"),
        arpeggio=Figure(band.bell, "1 5 8 10 . 8 5 8 1 5 8 10 . 8 10 5"),
        drums={band.kick: "x... .... ..o. ....", band.hat: "..o. ..o. ..o. ..oo"},
        chorus_drums={band.snare: ".... .... x... ....", band.tom: ".... ..o. .... ..o."},
        fill={band.tom: ".... .... .... oo.x"},
        hall_seconds=2.6,
    )


@music
def sound_bgm_boss():
    """A gallop in E minor, leaning on the semitone above."""
    return Song(
        tempo=150,
        verse=Section(
            "Em Em F Em Em G F B",
            """E4 - E4 G4 - E4 B4 - | Bb4 - A4 G4 - - E4 - | F4 - F4 A4 - F4 C5 - | B4 - - - - - . . |
               E5 - E5 B4 - G4 B4 - | D5 - B4 G4 - B4 D5 - | C5 - A4 F4 - A4 C5 - | B4 - - - D#5 - F#5 -""",
        ),
        chorus=Section(
            "C D Em Em C Am F B",
            """G5 - - E5 - - C5 E5 | F#5 - - D5 - - A4 D5 | E5 - G5 - B5 - A5 G5 | E5 - - - - - . . |
               G5 - - E5 - - G5 - | A5 - - E5 - - C5 E5 | F5 - E5 C5 - A4 C5 - | B4 - D#5 - F#5 - D#5 B4""",
        ),
        lead=band.brass,
        second=band.reed,
        pad=band.strings,
        bass=Figure(band.growl_bass, "1 - 1 1 1 - 1 1 8 - 1 1 5 - 1 1"),
        arpeggio=Figure(band.lute, "8 5 1 5 8 5 10 5 8 5 1 5 8 5 10 8"),
        drums={band.kick: "x... ..x. x... ..o.", band.snare: ".... x... .... x...", band.hat: "x.x. x.x. x.x. x.xo"},
        chorus_drums={band.kick: "x... x... x... x...", band.tom: "..o. ..o. ..oo ..o."},
        fill={band.snare: ".... .... xoxo .oxx", band.tom: "x..x ..x. .... ...."},
        hall_seconds=1.1,
    )
