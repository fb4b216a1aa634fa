// The project file of version 'M': signature, header and body of the
// model, records as they lie in memory.
#pragma once

class TSafeFileWriter;

// Recounts FreeTextCount and keeps only bits 1 and 2 of every session's
// Flags (in the model too); changes nothing else. False when a write failed.
bool WriteProject(TSafeFileWriter& out);
