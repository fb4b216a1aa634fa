// WAV files played in a loop in the background, as the generation's end
// and failure sounds are. Playing goes through the system's sound player
// (aplay) when there is one and the file exists; otherwise it is a no-op
// that still records what would play.
#pragma once

#include <string>

// Off, nothing is ever played (benchmarks); what would play is recorded.
extern bool SoundEnabled;
// Stops what is playing, then plays the file over and over.
void PlaySoundLoop(const std::string& path);
void StopSound();
// The file playing (or that would play); "" when none.
const std::string& SoundPlaying();
