/*
 * Picks a key and a Spanish text for a failure, has LookupText put the message in the shared
 * TextBuffer and shows it. Kinds without a message return from inside the switch, so key and text
 * are set whenever the lookup is reached.
 */
#include "storage/file_messages.h"

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"

void ShowFileFailure(TFileFailure failure) {
  const char* key = nullptr;
  const char* text = nullptr;
  switch (failure) {
    case TFileFailure::None:
    case TFileFailure::OutOfMemory:
    case TFileFailure::TableError: return;
    case TFileFailure::CannotOpen:
      key = "SImposibleAbrir", text = "Imposible abrir archivo.";
      break;
    case TFileFailure::Incompatible:
      key = "SArchivNoComp", text = "Archivo incompatible.";
      break;
    case TFileFailure::TooLarge:
      key = "SArchivNoCabe", text = "Este archivo no cabe en la memoria.";
      break;
  }
  LookupText(key, text, TextBuffer);
  KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONSTOP);
}
