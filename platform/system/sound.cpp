/*
 * Keeps at most one background player: starting a sound stops the previous one first. The recorded
 * path is kept apart from the player's pid, so it is set even when nothing could be started.
 */
#include "platform/system/sound.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/system/files.h"

extern char** environ;

bool SoundEnabled = true;

namespace {

std::string playing;
// Pid of the shell and, equally, the id of its process group; 0 when none runs.
pid_t player = 0;

bool PlayerInstalled() {
  static const bool installed = std::system("command -v aplay >/dev/null 2>&1") == 0;
  return installed;
}

// A shell of its own process group repeats the player until it fails (no
// sound device) or the group is stopped.
void StartPlayer(const std::string& path) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  // The path arrives as $0, outside the script text, so blanks or quotes in it are not parsed by
  // the shell.
  std::string script = "while aplay -q \"$0\" >/dev/null 2>&1; do :; done";
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), script.data(),
                  const_cast<char*>(path.c_str()), nullptr};
  if (posix_spawn(&player, "/bin/sh", nullptr, &attributes, argv, environ) != 0) player = 0;
  posix_spawnattr_destroy(&attributes);
}

}  // namespace

void PlaySoundLoop(const std::string& path) {
  StopSound();
  playing = path;
  if (SoundEnabled && FileExists(path) && PlayerInstalled()) StartPlayer(path);
}

void StopSound() {
  playing.clear();
  if (player <= 0) return;
  // The negative pid signals the whole group, so aplay stops along with the shell.
  kill(-player, SIGTERM);
  waitpid(player, nullptr, 0);
  player = 0;
}

const std::string& SoundPlaying() { return playing; }
