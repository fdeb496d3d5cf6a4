"""The three pieces of music. Each is a loop whose last bar leads back into its first."""

from band import Song, bass, clap, cymbal, growl_bass, guitar, keys, kick, lead, pad, pluck, snare
from synth import Sound, key

# The bass note, then the notes above it, voiced so that they move little from chord to chord.
CHORDS = {
    "Am": "A1 A3 C4 E4",
    "Am7": "A1 G3 C4 E4",
    "Bb": "Bb1 Bb3 D4 F4",
    "B": "B1 B3 D#4 F#4",
    "C": "C2 G3 C4 E4",
    "D": "D2 A3 D4 F#4",
    "Dm": "D2 A3 D4 F4",
    "E": "E2 G#3 B3 E4",
    "Em": "E2 G3 B3 E4",
    "F": "F1 A3 C4 F4",
    "Fmaj7": "F1 A3 C4 E4",
    "G": "G1 G3 B3 D4",
}
HOLD = "x---------------"
FOUR_ON_THE_FLOOR = "x...x...x...x..."
BACKBEAT = "....x.......x..."
FILL = "....x...x.oxxoxx"


def bars(*sections):
    """Yields (bar, section name, last bar of its section, bass note, chord) for sections of (name, chord names)."""
    bar = 0
    for name, progression in sections:
        symbols = progression.split()
        for index, symbol in enumerate(symbols):
            root, *chord = [key(note) for note in CHORDS[symbol].split()]
            yield bar, name, index == len(symbols) - 1, root, chord
            bar += 1


def two_octaves(chord):
    return chord + [note + 12 for note in chord]


def menu():
    """Easy-going, for the garage."""
    song = Song(tempo=104, bars=32)
    verse = "Am7 Fmaj7 C G Am7 Fmaj7 Dm Em"
    chorus = "F G Em Am F G C E"
    sections = [("groove", verse), ("verse", verse), ("chorus", chorus), ("end", verse)]
    for bar, section, last, root, chord in bars(*sections):
        song.drum("kick", bar, "x.....o.x......." if section != "chorus" else FOUR_ON_THE_FLOOR, kick())
        song.drum("snare", bar, "....x.......x.oo" if last else BACKBEAT, snare())
        song.drum("hat", bar, "o.x.o.xoo.x.o.xo", cymbal(0.02))
        song.figure(bass, bar, "0--0..0-0--0..1.", [root, root + 12])
        song.figure(pad, bar, HOLD, chord)
        if section != "verse":
            song.figure(pluck, bar, "0.2.3.24.2.3.5.4", two_octaves(chord))
        if section == "groove":
            song.figure(keys, bar, "x-----x---..x--.", chord)
        if last and section in ("verse", "chorus"):
            song.build_up(bar)

    theme = ("E5:3 D5:3 C5:2 E5:6 r:2 | r:2 A4:2 C5:2 E5:4 D5:2 C5:4 | G5:3 E5:3 D5:2 E5:6 C5:2 | D5:10 r:2 B4:2 D5:2 |"
             "E5:3 D5:3 C5:2 E5:6 G5:2 | A5:6 G5:2 E5:4 C5:4 | D5:3 E5:3 F5:2 E5:4 D5:4 | B4:12 r:4")
    song.melody(keys, 8, theme)
    song.melody(lead, 16, "A4:3 C5:3 F5:6 E5:2 C5:2 | D5:6 B4:2 G4:4 B4:2 D5:2 |"
                          "E5:3 G5:3 E5:6 D5:2 B4:2 | C5:6 B4:2 A4:8 |"
                          "A4:3 C5:3 F5:6 G5:2 A5:2 | G5:6 D5:2 B4:4 D5:4 | E5:6 D5:2 C5:4 E5:4 | B4:8 G#4:4 B4:4")
    song.melody(keys, 24, theme)
    return song.mixdown(
        kick=dict(level=-1), snare=dict(level=-7, hall=0.6), hat=dict(level=-19, width=0.4),
        bass=dict(level=-5), pad=dict(level=-12, hall=0.6, width=0.6, pump=0.35),
        pluck=dict(level=-15, echo=0.5, hall=0.4), keys=dict(level=-7, echo=0.3, hall=0.5),
        lead=dict(level=-8, echo=0.3, hall=0.5), riser=dict(level=-20, hall=1), crash=dict(level=-17, width=0.6))


def ride():
    """Driving rock with a synthesiser on top."""
    song = Song(tempo=150, bars=48)
    riff = "Em Em C D Em Em C B"
    chorus = "C D G Em C D Em Em"
    sections = [("riff", riff), ("verse", riff), ("chorus", chorus), ("break", "Am Em C G Am Em C D"),
                ("chorus", "C D G Em C D Em D"), ("chorus", "C D G Em C D B B")]
    for bar, section, last, root, chord in bars(*sections):
        calm = section == "break"
        song.drum("kick", bar, "x.........x....." if calm else "x.....x.x.x.....", kick())
        song.drum("snare", bar, FILL if last else "........x......." if calm else BACKBEAT, snare())
        song.drum("hat", bar, "x.o.x.o.x.o.x.o.", cymbal(0.06 if section == "chorus" else 0.022))
        song.figure(bass, bar, "0-----0-0-------" if calm else "0-0-0-0-0-0-1-0-", [root, root + 12])
        power_chord = [root + 12 if root < key("E2") else root]
        if section in ("riff", "verse"):
            song.figure(guitar, bar, "x--.x.x--.x.x-xx", power_chord)
        else:
            song.figure(pad, bar, HOLD, chord)
        if section == "chorus":
            song.figure(guitar, bar, "x-----x-----x---", power_chord)
        if calm or section == "riff" or bar >= 40:
            song.figure(pluck, bar, "3213213245345343", two_octaves(chord))
        if last:
            song.build_up(bar)

    song.melody(lead, 8, "B4:4 E5:2 G5:4 F#5:2 E5:4 | B4:6 D5:2 E5:6 r:2 |"
                         "G5:4 E5:2 C5:4 E5:2 G5:4 | F#5:6 E5:2 D5:6 r:2 |"
                         "B4:4 E5:2 G5:4 F#5:2 E5:4 | B5:6 A5:2 G5:4 E5:4 | G5:6 E5:6 C5:4 | D#5:8 F#5:8")
    hook = ("G5:6 E5:6 G5:4 | A5:6 F#5:6 D5:4 | B5:6 A5:2 G5:4 D5:4 | E5:10 r:2 E5:2 F#5:2 |"
            "G5:6 E5:6 G5:4 | A5:6 B5:2 A5:4 F#5:4 |")
    song.melody(lead, 16, hook + "G5:4 F#5:2 E5:10 | r:4 B4:4 D5:4 B4:4")
    song.melody(lead, 32, hook + "B5:6 G5:6 E5:4 | F#5:8 D5:4 F#5:4")
    song.melody(lead, 40, hook + "F#5:6 D#5:6 F#5:4 | B5:12 r:4")
    return song.mixdown(
        kick=dict(level=0), snare=dict(level=-3, hall=0.4), hat=dict(level=-17, width=0.4),
        bass=dict(level=-6), guitar=dict(level=-8, width=0.7, hall=0.15), pad=dict(level=-13, hall=0.5, width=0.6),
        pluck=dict(level=-14, echo=0.45, hall=0.3), lead=dict(level=-7, echo=0.3, hall=0.45),
        riser=dict(level=-18, hall=1), crash=dict(level=-13, width=0.6))


def arena():
    """Dark and electric."""
    song = Song(tempo=128, bars=32)
    pulse = "Am Am F G Am Am Bb E"
    climax = "Am F Dm E Am F G E"
    sections = [("pulse", pulse), ("theme", climax), ("break", pulse), ("peak", climax)]
    for bar, section, last, root, chord in bars(*sections):
        if section != "break" or bar >= 20:
            song.drum("kick", bar, FOUR_ON_THE_FLOOR, kick())
            song.drum("clap", bar, FILL if last else BACKBEAT, clap())
            song.drum("open_hat", bar, "..x...x...x...x.", cymbal(0.055))
            song.figure(growl_bass, bar, ".000.010.000.102", [root, root + 12, root + 7])
        else:
            song.figure(growl_bass, bar, "0-----0-----0---", [root])
        song.drum("hat", bar, "xo.oxo.oxo.oxo.o", cymbal(0.013))
        song.figure(pluck, bar, "0320325032032542", two_octaves(chord))
        if section != "pulse":
            song.figure(pad, bar, HOLD, chord)
        if last:
            song.build_up(bar)

    theme = ("A4:3 A4:3 E5:4 D5:2 C5:2 B4:2 | C5:3 A4:3 F5:6 E5:4 | D5:3 D5:3 A5:4 G5:2 F5:2 D5:2 | E5:10 G#4:2 B4:4 |"
             "A4:3 A4:3 E5:4 D5:2 C5:2 E5:2 | F5:3 A5:3 C6:6 A5:4 | B5:3 G5:3 D5:4 G5:2 A5:2 B5:2 | G#5:8 E5:6 r:2")
    song.melody(lead, 8, theme, transpose=-12)
    song.melody(keys, 16, "E5:12 C6:4 | B5:8 A5:8 | C6:12 A5:4 | B5:8 G5:8 |"
                          "E5:12 C6:4 | B5:8 A5:8 | D6:8 Bb5:8 | G#5:16")
    song.melody(lead, 24, theme)
    return song.mixdown(
        kick=dict(level=1), clap=dict(level=-7, hall=0.5), hat=dict(level=-20, width=0.5), open_hat=dict(level=-18),
        growl_bass=dict(level=-5, pump=0.4), pluck=dict(level=-11, echo=0.5, hall=0.3, pump=0.3),
        pad=dict(level=-10, hall=0.6, width=0.6, pump=0.7), lead=dict(level=-7, echo=0.4, hall=0.5, pump=0.2),
        keys=dict(level=-10, echo=0.5, hall=0.9), riser=dict(level=-15, hall=1), crash=dict(level=-14, width=0.6))


SOUNDS = {
    "music/menu": Sound(menu, -19, loop=True),
    "music/ride": Sound(ride, -19, loop=True),
    "music/arena": Sound(arena, -19, loop=True),
}
