// Project files: reading every version into the model, writing the current
// one, with what surrounds both (the model's reset and flags, the project's
// configuration file, the recent files, the status line, the questions).
#pragma once

// Reads a project file of any version; null reads CurrentDataPath, a path
// becomes CurrentDataPath unless makeCurrent is false (a saved state is
// read into the project it belongs to, whose file's digest stays the one
// the save question compares with). 1 on success; 0 after a failure,
// whose message has been shown: a file that did not open (missing, not a
// regular file, unreadable) changed nothing, not even CurrentDataPath;
// after any other failure the model is empty and not loaded.
int ReadDataFile(const char* path, bool makeCurrent = true);
// The reader of versions 'H' and later, for ReadDataFile.
int ReadDataFileFull(const char* path);
// Writes the model as a project file of version 'M'; null writes
// CurrentDataPath and clears the modified flags. The old file stays whole
// until the new one is complete. 1 written, 0 not written.
int WriteDataFile(const char* path);

// The reading alone, into a model the caller has emptied: header, version
// dispatch and body; the flags, configuration and status line are left
// alone. A failure shows its message and empties the model again.
int ReadProjectFile(const char* path);
