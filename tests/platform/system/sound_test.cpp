// The looping sound: what plays is recorded, a stop forgets it, and a
// missing file or the switch turned off plays nothing.
#include <gtest/gtest.h>

#include "platform/system/sound.h"

TEST(SoundTest, RecordsWhatPlaysUntilStopped) {
  PlaySoundLoop("no-such-file.wav");
  EXPECT_EQ(SoundPlaying(), "no-such-file.wav");
  PlaySoundLoop("other.wav");
  EXPECT_EQ(SoundPlaying(), "other.wav");
  StopSound();
  EXPECT_EQ(SoundPlaying(), "");
  StopSound();
  EXPECT_EQ(SoundPlaying(), "");
}
