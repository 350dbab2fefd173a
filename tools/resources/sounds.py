"""Every sound of the game, synthesised: effects, motor loops and the music.

Loops are built from components that repeat a whole number of times over
the loop (or wrap their tails around it), so the end joins the start.
"""

import os
import subprocess
import tempfile
import wave

import numpy

RATE = 44100
PEAK = 0.8
# Several sounds play at once and the mixer adds them up, so the frequent
# and the long-running ones are quieter.
MOTOR_PEAKS = (0.5, 0.4, 0.35)
MUSIC_PEAK = 0.55
QUIET_EFFECTS = {"monet.wav": 0.5, "menu.wav": 0.6, "monets_2.wav": 0.6}
MP3_HEADROOM = 0.9


# ---------------------------------------------------------------- building blocks


def seconds(n):
    return numpy.arange(int(round(n * RATE))) / RATE


def fade(signal, attack, release):
    """Raised-cosine fade in and out, so nothing starts or stops with a click."""
    out = signal.copy()
    start = _ramp(attack, len(out))
    end = _ramp(release, len(out))[::-1]
    out[: len(start)] *= start
    out[len(out) - len(end) :] *= end
    return out


def _ramp(length, limit):
    n = min(limit, max(1, int(length * RATE)))
    return 0.5 - 0.5 * numpy.cos(numpy.pi * numpy.arange(n) / n)


def decay(t, rate):
    return numpy.exp(-rate * t)


def tone(freq, t, partials=((1, 1.0),), phase=0.0):
    """Sum of sine partials; freq may be an array for glides."""
    if numpy.ndim(freq):
        cycles = numpy.cumsum(freq) / RATE
    else:
        cycles = freq * t
    out = numpy.zeros_like(t)
    for k, amp in partials:
        out += amp * numpy.sin(2 * numpy.pi * (k * cycles + phase))
    return out


def band_noise(n, low, high, rng):
    """Noise with energy only between low and high Hz; it repeats every n samples."""
    spectrum = numpy.zeros(n // 2 + 1, complex)
    freqs = numpy.fft.rfftfreq(n, 1 / RATE)
    band = (freqs >= low) & (freqs <= high)
    phases = rng.uniform(0, 2 * numpy.pi, band.sum())
    spectrum[band] = numpy.exp(1j * phases)
    out = numpy.fft.irfft(spectrum, n)
    return out / (numpy.abs(out).max() + 1e-12)


def gate(t, start, end, ramp=0.005):
    """1 from start to end with raised-cosine edges ramp long, 0 elsewhere."""
    rise = numpy.clip((t - start) / ramp, 0, 1)
    fall = numpy.clip((end - t) / ramp, 0, 1)
    return (0.5 - 0.5 * numpy.cos(numpy.pi * rise)) * (0.5 - 0.5 * numpy.cos(numpy.pi * fall))


def struck(t, start, freq, partials, rate, attack=0.002):
    """A note struck at start that rings away; silent before it."""
    local = numpy.maximum(t - start, 0)
    return gate(t, start, numpy.inf, attack) * tone(freq, local, partials) * decay(local, rate)


def normalise(signal, peak=PEAK):
    return signal * (peak / (numpy.abs(signal).max() + 1e-12))


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------- writing


def write_wav(path, signal):
    """16-bit PCM; a 2-D signal (samples, 2) is written as stereo."""
    data = numpy.clip(numpy.rint(signal * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1 if data.ndim == 1 else data.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def write_mp3(path, signal):
    """Through lame, without tags or anything that changes from run to run."""
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.wav")
        write_wav(source, signal)
        subprocess.run(
            ["lame", "--quiet", "-t", "--noreplaygain", "-b", "128", "-m", "m", source, path],
            check=True,
        )


# ---------------------------------------------------------------- effects


def coin(rng):
    t = seconds(0.22)
    first = gate(t, 0, 0.065, 0.003) * tone(midi(83), t, ((1, 1.0), (3, 0.25)))
    second = struck(t, 0.06, midi(88), ((1, 1.0), (3, 0.2)), 14, attack=0.004)
    return fade(first + second, 0.003, 0.04)


def canister(rng):
    t = seconds(0.5)
    glug = tone(180 + 220 * t, t) * decay(t, 9) * gate(t, 0, 0.18, 0.03)
    ding = sum(struck(t, s, midi(n), ((1, 1.0), (2, 0.3), (4.2, 0.1)), 7) for n, s in ((84, 0.12), (91, 0.22)))
    return fade(0.6 * glug + ding, 0.004, 0.08)


def motor_start(rng):
    t = seconds(1.2)
    n = len(t)
    crank_rate = 11.0
    crank = numpy.maximum(0, numpy.sin(2 * numpy.pi * crank_rate * t)) ** 8
    whirr = band_noise(n, 300, 1800, rng) * (0.4 + 0.6 * crank) * gate(t, 0, 0.55, 0.06)
    catch = numpy.clip((t - 0.5) / 0.15, 0, 1)
    rpm = 25 + 30 * numpy.clip((t - 0.5) / 0.3, 0, 1) - 10 * numpy.clip((t - 0.8) / 0.4, 0, 1)
    engine = tone(rpm, t, ((1, 1.0), (2, 0.6), (3, 0.4), (5, 0.2))) * catch
    engine += 0.3 * band_noise(n, 60, 400, rng) * catch
    return fade(0.5 * whirr + engine, 0.01, 0.25)


def motor_stop(rng):
    t = seconds(0.9)
    n = len(t)
    rpm = 45 * numpy.exp(-2.6 * t) + 6
    sputter = 0.6 + 0.4 * numpy.tanh(4 * numpy.sin(2 * numpy.pi * numpy.cumsum(rpm / 3) / RATE))
    engine = tone(rpm, t, ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3))) * sputter
    engine += 0.25 * band_noise(n, 80, 600, rng) * decay(t, 3)
    return fade(engine * decay(t, 2.2), 0.01, 0.2)


def cash_register(rng):
    t = seconds(0.6)
    n = len(t)
    drawer = band_noise(n, 2000, 9000, rng) * decay(t, 30)
    bell = struck(t, 0.05, midi(96), ((1, 1.0), (2.76, 0.4), (5.4, 0.2)), 6)
    return fade(0.5 * drawer + bell, 0.002, 0.1)


def coins_falling(rng):
    t = seconds(0.8)
    out = numpy.zeros_like(t)
    for i in range(9):
        start = 0.04 + i * 0.07 + rng.uniform(0, 0.03)
        pitch = midi(88 + int(rng.integers(0, 8)))
        out += struck(t, start, pitch, ((1, 1.0), (2.4, 0.3)), 25) * (0.9 - i * 0.06)
    return fade(out, 0.002, 0.08)


def click(rng):
    t = seconds(0.08)
    knock = tone(1400, t, ((1, 1.0), (1.5, 0.4))) * decay(t, 70)
    tick = band_noise(len(t), 3000, 8000, rng) * decay(t, 300)
    return fade(knock + 0.3 * tick, 0.001, 0.02)


def arpeggio(notes, step, ring, rng, bright=0.3):
    t = seconds(step * len(notes) + ring)
    out = numpy.zeros_like(t)
    for i, note in enumerate(notes):
        out += struck(t, i * step, midi(note), ((1, 1.0), (2, bright), (3, bright / 2)), 5)
    return fade(out, 0.004, 0.15)


def flip_jingle(rng):
    return arpeggio([72, 76, 79, 84], 0.09, 0.35, rng)


def back_flip_jingle(rng):
    return arpeggio([84, 79, 76, 79, 84, 88], 0.08, 0.4, rng, bright=0.4)


def fanfare(rng):
    t = seconds(1.9)
    out = numpy.zeros_like(t)
    brass = [(k, 1.0 / k) for k in range(1, 9)]
    for note, start, length in ((67, 0.0, 0.14), (72, 0.15, 0.14), (76, 0.3, 0.14), (79, 0.45, 0.3), (76, 0.78, 0.12), (79, 0.92, 0.95)):
        local = t - start
        inside = (local >= 0) & (local < length)
        swell = numpy.clip(local / 0.03, 0, 1) * numpy.clip((length - local) / 0.06, 0, 1)
        vibrato = 1 + 0.004 * numpy.sin(2 * numpy.pi * 5.5 * t) * (length > 0.5)
        out += inside * swell * tone(midi(note) * vibrato, t, brass)
    return fade(out, 0.005, 0.2)


def crunch(rng):
    t = seconds(0.9)
    n = len(t)
    thud = tone(55 * decay(t, 3) + 35, t) * decay(t, 8)
    grit = band_noise(n, 200, 6000, rng) * decay(t, 6)
    grains = numpy.zeros(n)
    for _ in range(40):
        start = int(rng.uniform(0, 0.5) * RATE)
        length = int(rng.uniform(0.004, 0.02) * RATE)
        grains[start : start + length] += rng.uniform(-1, 1) * numpy.hanning(length)[: n - start]
    clang = tone(620, t, ((1, 1.0), (2.7, 0.6), (4.1, 0.4))) * decay(t, 10)
    return fade(thud + 0.6 * grit + 0.8 * grains + 0.4 * clang, 0.002, 0.15)


def whoosh(rng):
    t = seconds(0.65)
    n = len(t)
    swell = numpy.sin(numpy.pi * t / t[-1]) ** 2
    air = band_noise(n, 400, 3000, rng) * swell
    glide = tone(midi(72) * 2 ** (t / 0.65), t, ((1, 1.0), (2, 0.2))) * swell
    return fade(0.6 * air + 0.5 * glide, 0.01, 0.1)


EFFECTS = {
    "canister.wav": canister,
    "monet.wav": coin,
    "motor_start.wav": motor_start,
    "motor_stop.wav": motor_stop,
    "monets_1.mp3": cash_register,
    "monets_2.wav": coins_falling,
    "menu.wav": click,
    "flip.wav": flip_jingle,
    "back_flip.mp3": back_flip_jingle,
    "level.mp3": fanfare,
    "crunch.wav": crunch,
    "air_times.wav": whoosh,
}


# ---------------------------------------------------------------- motor loops

MOTOR_LOOP = 2.0  # seconds: long enough that the noise does not audibly repeat


class Voice:
    """One car's engine: firing rate, exhaust resonances and roughness."""

    def __init__(self, firing, resonances, roughness, whine):
        self.firing = firing
        self.resonances = resonances  # (Hz, damping per second)
        self.roughness = roughness
        self.whine = whine


VOICES = {
    "jeep": Voice(34, ((150, 50), (430, 120)), roughness=0.30, whine=0.05),
    "armored": Voice(24, ((95, 35), (270, 80), (700, 200)), roughness=0.45, whine=0.02),
    "safari": Voice(41, ((170, 60), (520, 150)), roughness=0.22, whine=0.04),
    "sport": Voice(52, ((230, 80), (760, 180), (1500, 350)), roughness=0.25, whine=0.12),
}


def add_wrapped(buffer, first, sound):
    """Adds sound from sample first on; what runs past the end starts over."""
    index = (first + numpy.arange(len(sound))) % len(buffer)
    numpy.add.at(buffer, index, sound)


def motor_layer(voice, layer, rng):
    """Firing pulses, each ringing the exhaust, a whole number to the loop."""
    n = int(MOTOR_LOOP * RATE)
    rise = (1.0, 2.2, 3.9)[layer - 1]
    pulses = int(round(voice.firing * rise * MOTOR_LOOP))
    period = n / pulses
    t = numpy.arange(int(min(3 * period, 0.06 * RATE))) / RATE
    shift = 1 + 0.25 * (layer - 1)
    onset = numpy.minimum(1.0, t / 0.0015)  # a hard onset would click on every firing
    out = numpy.zeros(n)
    for i in range(pulses):
        burst = onset * sum(
            numpy.sin(2 * numpy.pi * hz * shift * t + rng.uniform(0, 0.5)) * numpy.exp(-damp * shift * t)
            for hz, damp in voice.resonances
        )
        strength = 1 + voice.roughness * rng.normal(0, 0.5)
        late = rng.normal(0, voice.roughness * 0.08 * period)
        add_wrapped(out, int(round(i * period + late)), strength * burst)
    rumble = band_noise(n, 40 * shift, 900 * shift, rng)
    out = out / (numpy.abs(out).max() + 1e-12) + 0.25 * voice.roughness * rumble
    if layer == 3:
        # Whole number of Hz: a whole number of periods in the loop.
        whine = int(round(voice.firing * rise * 9))
        out += voice.whine * 4 * numpy.sin(2 * numpy.pi * whine * numpy.arange(n) / RATE)
    return normalise(out, MOTOR_PEAKS[layer - 1])


# ---------------------------------------------------------------- music

BEAT = 0.5  # 120 beats a minute; 22050 samples a beat
BARS = 8
CHORDS = [(48, "maj"), (43, "maj"), (45, "min"), (41, "maj"), (48, "maj"), (43, "maj"), (41, "maj"), (43, "maj")]
MELODY = [
    (76, 1), (79, 1), (81, 1), (79, 1), (76, 2), (72, 2),
    (74, 1), (76, 1), (74, 1), (71, 1), (67, 4),
    (72, 1), (76, 1), (81, 1), (79, 1), (76, 2), (74, 2),
    (72, 1), (74, 1), (76, 1), (77, 1), (76, 2), (74, 2),
    (76, 1), (79, 1), (84, 1), (83, 1), (81, 2), (79, 2),
    (79, 1), (76, 1), (74, 1), (71, 1), (74, 4),
    (72, 1), (74, 1), (76, 1), (72, 1), (69, 2), (72, 2),
    (74, 1), (76, 1), (74, 1), (72, 1), (71, 2), (74, 2),
]


def chord_notes(root, kind):
    third = 4 if kind == "maj" else 3
    return [root, root + third, root + 7]


class Track:
    """A stereo buffer whose note tails wrap around to the start."""

    def __init__(self, length):
        self.n = int(round(length * RATE))
        self.left = numpy.zeros(self.n)
        self.right = numpy.zeros(self.n)

    def add(self, start, sound, pan=0.0):
        first = int(round(start * RATE))
        add_wrapped(self.left, first, sound * ((1 - pan) / 2) ** 0.5)
        add_wrapped(self.right, first, sound * ((1 + pan) / 2) ** 0.5)


def pluck(freq, length, partials, rate=6.0):
    t = seconds(length)
    return fade(tone(freq, t, partials) * decay(t, rate), 0.003, 0.05)


def drum_kick(rng):
    t = seconds(0.25)
    return fade(tone(50 + 90 * decay(t, 30), t) * decay(t, 14), 0.001, 0.03)


def drum_snare(rng):
    t = seconds(0.2)
    body = tone(190, t) * decay(t, 25)
    return fade(0.5 * body + band_noise(len(t), 1500, 8000, rng) * decay(t, 18), 0.001, 0.03)


def drum_hat(rng):
    t = seconds(0.06)
    return fade(band_noise(len(t), 6000, 14000, rng) * decay(t, 60), 0.001, 0.01)


def music(rng):
    track = Track(BARS * 4 * BEAT)
    kick, snare, hat = drum_kick(rng), drum_snare(rng), drum_hat(rng)
    bass_partials = ((1, 1.0), (2, 0.5), (3, 0.25))
    keys_partials = ((1, 1.0), (2, 0.35), (3, 0.15), (4, 0.08))
    lead_partials = ((1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05))
    for bar, (root, kind) in enumerate(CHORDS):
        bar_start = bar * 4 * BEAT
        notes = chord_notes(root, kind)
        for beat in range(4):
            at = bar_start + beat * BEAT
            track.add(at, 0.9 * kick if beat % 2 == 0 else 0.55 * snare)
            track.add(at, 0.25 * hat, pan=0.4)
            track.add(at + BEAT / 2, 0.18 * hat, pan=0.4)
            bass_note = notes[0] - 12 + (7 if beat == 2 else 0)
            track.add(at, 0.55 * pluck(midi(bass_note), 0.45, bass_partials, 5.0))
            if beat % 2 == 1 or beat == 0:
                for i, note in enumerate(notes):
                    track.add(at + i * 0.012, 0.16 * pluck(midi(note + 12), 0.6, keys_partials, 4.0), pan=-0.35)
    at = 0.0
    for note, beats in MELODY:
        length = beats * BEAT / 2
        t = seconds(length + 0.2)
        vibrato = 1 + 0.003 * numpy.sin(2 * numpy.pi * 5 * t)
        voice = tone(midi(note) * vibrato, t, lead_partials) * decay(t, 1.5)
        gate = numpy.clip((length - t) / 0.05 + 1, 0, 1)
        track.add(at, 0.32 * fade(voice * gate, 0.01, 0.05), pan=0.15)
        at += length
    stereo = numpy.stack([track.left, track.right], axis=1)
    return stereo * (MUSIC_PEAK / numpy.abs(stereo).max())


# ---------------------------------------------------------------- all of them


def generate(out_dir):
    folder = os.path.join(out_dir, "sound")
    os.makedirs(folder, exist_ok=True)
    for index, (name, make) in enumerate(sorted(EFFECTS.items())):
        signal = normalise(make(numpy.random.default_rng(1000 + index)), QUIET_EFFECTS.get(name, PEAK))
        path = os.path.join(folder, name)
        if name.endswith(".mp3"):
            # The encoder overshoots the peaks a little.
            write_mp3(path, signal * MP3_HEADROOM)
        else:
            write_wav(path, signal)
    for index, (car, voice) in enumerate(sorted(VOICES.items())):
        for layer in (1, 2, 3):
            rng = numpy.random.default_rng(2000 + 10 * index + layer)
            write_wav(os.path.join(folder, "motor_%d_%s.wav" % (layer, car)), motor_layer(voice, layer, rng))
    write_wav(os.path.join(folder, "bg.wav"), music(numpy.random.default_rng(3000)))
