#!/usr/bin/env python3
"""Synthesises the sounds into assets/sounds/. Needs only the standard library; every run gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Every sound is scaled so that its loudest stretch has the same RMS level. The ear sums over about this long.
LOUDNESS = 0.07
LOUDNESS_SECONDS = 0.1
FADE_OUT_SECONDS = 0.01


def frames(seconds):
    return round(seconds * RATE)


def shaped(samples, attack, decay):
    """The samples under an envelope that rises for `attack` seconds and falls by 1/e every `decay` seconds."""
    return [value * min(1, i / frames(attack)) * math.exp(-i / frames(decay)) for i, value in enumerate(samples)]


def tone(hertz, decay, glide_to=None, attack=0.002):
    """A struck sine, which may slide quickly to another pitch."""
    target = glide_to or hertz
    samples, phase = [], 0.0
    for i in range(frames(6 * decay)):
        samples.append(math.sin(phase))
        phase += math.tau * (target + (hertz - target) * math.exp(-i / frames(0.02))) / RATE
    return shaped(samples, attack, decay)


def noise(chance, hertz, resonance, decay, attack=0.001):
    """A burst of noise through a state-variable band-pass filter."""
    tuning = 2 * math.sin(math.pi * hertz / RATE)
    samples, low, band = [], 0.0, 0.0
    for _ in range(frames(6 * decay)):
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - band / resonance)
        samples.append(band)
    return shaped(samples, attack, decay)


def mix(*voices):
    """Adds up voices, each given as (start in seconds, gain, samples)."""
    mixed = [0.0] * max(frames(start) + len(samples) for start, _, samples in voices)
    for start, gain, samples in voices:
        for i, value in enumerate(samples, frames(start)):
            mixed[i] += gain * value
    return mixed


def bell(hertz, decay):
    return mix((0, 1, tone(hertz, decay)), (0, 0.25, tone(2 * hertz, decay / 2)), (0, 0.08, tone(4 * hertz, decay / 5)))


def click(chance):
    return mix((0, 1, tone(900, 0.012, glide_to=520)), (0, 0.5, noise(chance, 2600, 1.5, 0.003)))


def card_on_felt(chance):
    slide = noise(chance, 2400, 0.8, 0.018, attack=0.025)
    slap = noise(chance, 950, 0.9, 0.016)
    thud = tone(210, 0.025, glide_to=130)
    return mix((0, 0.6, slide), (0.035, 1.6, slap), (0.035, 0.45, thud))


def turn_chime(_):
    return mix((0, 0.85, bell(659.26, 0.11)), (0.14, 1, bell(987.77, 0.15)))


def tick(chance):
    return mix((0, 1, tone(1250, 0.011)), (0, 0.4, tone(2080, 0.006)), (0, 0.4, noise(chance, 3400, 2, 0.002)))


def chat_sent(_):
    return tone(480, 0.035, glide_to=900, attack=0.006)


def chat_received(_):
    first = tone(900, 0.028, glide_to=1046.5, attack=0.005)
    second = tone(680, 0.04, glide_to=784, attack=0.005)
    return mix((0, 0.8, first), (0.085, 1, second))


def applause(chance):
    """A small audience: each has a pitch and a pace of their own, and they tire one after another."""
    claps = []
    for _ in range(22):
        hertz, pace = chance.uniform(750, 2300), chance.uniform(0.17, 0.27)
        time, end = chance.uniform(0, 0.3), chance.uniform(1.4, 2.3)
        while time < end:
            gain = chance.uniform(0.5, 1) * min(1, 0.2 + (end - time))
            claps.append((time, gain, noise(chance, hertz * chance.uniform(0.92, 1.08), 1.8, 0.009)))
            time += pace * chance.uniform(0.88, 1.12)
    dry = mix(*claps)
    return mix((0, 1, dry), (0.023, 0.35, dry), (0.051, 0.22, dry), (0.089, 0.12, dry))


SOUNDS = {
    "SFX_Applause": applause,
    "SFX_ButtonClick": click,
    "SFX_ChatRecieved": chat_received,
    "SFX_ChatSend": chat_sent,
    "SFX_GameStart": turn_chime,
    "SFX_Placement": card_on_felt,
    "SFX_Timer": tick,
}


def levelled(samples):
    """The samples at the common loudness, ending in silence."""
    window = frames(LOUDNESS_SECONDS)
    energy = max(sum(value * value for value in samples[i : i + window]) for i in range(0, len(samples), window // 4))
    gain = LOUDNESS / math.sqrt(energy / window)
    last = len(samples) - 1
    return [value * gain * min(1, (last - i) / frames(FADE_OUT_SECONDS)) for i, value in enumerate(samples)]


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * 32767) for value in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, compose in SOUNDS.items():
        write(FOLDER / f"{name}.wav", levelled(compose(random.Random(name))))


if __name__ == "__main__":
    main()
