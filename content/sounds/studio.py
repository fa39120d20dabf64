"""Turns scores, synthesiser phrases and kana into finished clips, by way of abc2midi, FluidSynth, espeak-ng and sox."""

import re
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from pipeline import ContentError, run

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
TICKS_PER_QUARTER = 480

# Levels in dB below full scale. The game plays music and effects at half volume and voices at full.
CEILING = -1.5
MUSIC_LEVEL = -19.5
VOICE_LEVEL = -20

TRIM_START = "silence 1 1s -70d"
TRIM_END = "reverse silence 1 1s -56d fade 0.01 reverse"


@dataclass(frozen=True)
class Speaker:
    variant: str
    pitch: int
    speed: int


@dataclass(frozen=True)
class Layer:
    """One sound of an effect. `instrument` is "synth", "drums", a General MIDI program or a Speaker."""

    start: float
    gain: float
    instrument: object
    phrase: str


@contextmanager
def scratch():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)


def sox(*words, effects=""):
    # -R seeds the noise, so that a source always gives the same clip.
    return run("sox", "-R", "-V1", *words, *effects.split())


def mix(sources, target, effects=""):
    inputs = [word for source in sources for word in ("-v", 1, source)]
    sox(*(["-m"] if len(sources) > 1 else []), *inputs, target, effects=effects)


def seconds(clip):
    return float(run("soxi", "-V1", "-D", clip))


def measure(clip, figure, effects=""):
    report = run("sh", "-c", f'sox -V1 "$0" -n {effects} stats 2>&1', clip).decode()
    return float(re.search(rf"{figure} dB +(\S+)", report)[1])


def encode(clip, target, level, figure="RMS lev", lead_in=0):
    """Brings the clip to the level, as far as its peaks allow. Deep bass hardly counts, since it is hardly heard."""
    loudness = measure(clip, figure, f"highpass -1 120 pad {lead_in}")
    gain = min(level - loudness, CEILING - measure(clip, "Pk lev"))
    sox(clip, "-C", 3, "--comment", "", target, effects=f"gain {gain:.2f}")


def compile_score(score, midi):
    # abc2midi carries on after a fault, even after a bar of the wrong length, which would pull the voices apart.
    report = run("abc2midi", score, "-o", midi).decode()
    if fault := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
        raise ContentError(score, int(fault[1]), fault[2])


def perform(midi, clip):
    run("fluidsynth", "-niq", "-r", RATE, "-g", 0.4, "-O", "float", "-o", "synth.chorus.active=0",
        "-o", "synth.reverb.room-size=0.5", "-o", "synth.dynamic-sample-loading=1", "-F", clip, SOUNDFONT, midi)


def written_samples(midi):
    """The score's length without the ring of its last notes. abc2midi ends a track a few ticks after its last beat."""
    events = run("mftext", midi).decode(errors="replace")
    ticks = max(int(time) for time in re.findall(r"Time=(\d+) +Meta event, end of track", events))
    quarter = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    return round(round(ticks / TICKS_PER_QUARTER) * quarter * RATE)


def make_tune(target, score, loops):
    with scratch() as folder:
        midi, take, body, tail, tune = (folder / name for name in ("a.mid", "a.wav", "b.sox", "c.sox", "d.sox"))
        compile_score(score, midi)
        perform(midi, take)
        tone = "highpass 35 treble -2 7000 reverb 30 60 60"
        if loops:
            # What rings on past the end is laid over the start, where it would sound if the band played on.
            length = written_samples(midi)
            sox(take, body, effects=f"{tone} trim 0 {length}s")
            sox(take, tail, effects=f"trim {length - 3 * RATE}s {tone} trim {3 * RATE}s")
            mix([body, tail], tune)
        else:
            sox(take, tune, effects=f"pad 0 1 {tone} {TRIM_END}")
        encode(tune, target, MUSIC_LEVEL)


def speak(reading, speaker, clip):
    # espeak-ng slips an "a" into these three syllables.
    for syllable, clearer in (("りゃ", "りや"), ("りゅ", "りゆ"), ("りょ", "りよ")):
        reading = reading.replace(syllable, clearer)
    take = clip.with_suffix(".wav")
    phonemes = run("espeak-ng", "-v", f"ja+{speaker.variant}", "-p", speaker.pitch, "-s", speaker.speed, "-a", 70,
                   "-x", "-w", take, "--stdin", stdin=reading.encode())
    if b"(en)" in phonemes:
        raise RuntimeError(f"espeak-ng can't read all of {reading}")
    # Less hiss and buzz, more body, shorter pauses between phrases and a little room.
    sox(take, clip, effects="gain -3 highpass 110 equalizer 320 1q 2 equalizer 4200 1.2q -3 lowpass 7000 "
        f"silence -l 1 1s -70d -1 0.2 -48d pad 0 0.1 reverb 14 70 25 {TRIM_END}")


def make_line(target, reading, speaker, limit):
    with scratch() as folder:
        clip = folder / "line.sox"
        speak(reading, speaker, clip)
        if limit and (length := seconds(clip)) > limit:
            raise RuntimeError(f"the line takes {length:.2f} s, but may take only {limit} s")
        encode(clip, target, VOICE_LEVEL)


def play_phrase(layer, clip):
    score, midi, take = (clip.with_suffix(suffix) for suffix in (".abc", ".mid", ".wav"))
    patch = "channel 10" if layer.instrument == "drums" else f"program {layer.instrument}"
    score.write_text(f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI {patch}\n%%MIDI nobeataccents\n{layer.phrase}\n")
    try:
        compile_score(score, midi)
    except ContentError as error:
        raise RuntimeError(f"{layer.phrase}: {error.args[2]}") from None
    perform(midi, take)
    sox(take, clip, effects="channels 1")


def make_layer(layer, clip):
    take = clip.with_name("take.sox")
    if layer.instrument == "synth":
        sox("-r", RATE, "-n", take, effects=f"synth {layer.phrase}")
    elif isinstance(layer.instrument, Speaker):
        speak(layer.phrase, layer.instrument, take)
    else:
        play_phrase(layer, take)
    sox(take, clip, effects=f"gain -n -3 rate {RATE} {TRIM_START} gain {layer.gain - 9} pad {layer.start}")


def make_effect(target, layers, length, level):
    with scratch() as folder:
        clips = [folder / f"{index}.sox" for index in range(len(layers))]
        for layer, clip in zip(layers, clips):
            make_layer(layer, clip)
        effect = folder / "effect.sox"
        mix(clips, effect, f"highpass 40 lowpass 9000 pad 0 {length} fade h 0.001 {length} {length / 3} {TRIM_END}")
        # sox looks for the loudest window only from 0.25 s on, when many an effect is over.
        encode(effect, target, level, figure="RMS Pk", lead_in=0.3)
