#!/usr/bin/env python3
"""Writes the two sounds of the generation window into data/: a rising
major arpeggio when a run ends (eureka.wav) and a soft falling minor third
when a session cannot be placed (nopuedo.wav). 16-bit mono, 22050 Hz."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050


def tone(freqs, seconds, volume=0.25):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, i / (0.01 * RATE)) * math.exp(-3.0 * t / seconds)
        value = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out.append(volume * envelope * value)
    return out


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


data = Path(__file__).resolve().parent.parent / "data"
write(data / "eureka.wav",
      tone([523.25], 0.12) + tone([659.25], 0.12) + tone([783.99], 0.12) + tone([523.25, 659.25, 783.99, 1046.5], 0.6))
write(data / "nopuedo.wav", tone([440.0, 523.25], 0.25, 0.2) + tone([349.23, 440.0], 0.45, 0.2))
