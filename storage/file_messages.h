// The messages of the project and solution file readers and writers.
#pragma once

enum class TFileFailure {
  None,
  CannotOpen,    // "Imposible abrir archivo."
  Incompatible,  // "Archivo incompatible." (signature, version, header, short file)
  TooLarge,      // "Este archivo no cabe en la memoria." (counts and sizes)
  OutOfMemory,   // its message was shown where the allocation failed
  TableError,    // its message was shown where the table failed
};

// The failure's text by its key, with the stop icon and CaptionAttention;
// nothing for None, OutOfMemory and TableError.
void ShowFileFailure(TFileFailure failure);
