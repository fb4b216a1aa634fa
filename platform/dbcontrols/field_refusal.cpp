#include "platform/dbcontrols/field_refusal.h"

#include <algorithm>

#include "platform/core/message_box.h"
#include "platform/db/field.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"

namespace {

std::string PlainTitle(std::string_view title) {
  std::string plain;
  for (char c : title)
    if (c != '&') plain += c == '~' ? ' ' : c;
  while (!plain.empty() && (plain.back() == ':' || plain.back() == ' ')) plain.pop_back();
  // A title whose first line is empty ("~NGr") starts at its text.
  return plain.substr(std::min(plain.find_first_not_of(' '), plain.size()));
}

// Digits a number column holds before its decimals.
int WholeDigits(const TField& field) { return field.Size() - (field.Precision() > 0 ? field.Precision() + 1 : 0); }

std::string WhatItTakes(const TField& field, TFieldRefusal refusal) {
  switch (refusal) {
    case frTooLong: return "admite " + std::to_string(field.Size()) + " caracteres.";
    case frNotNumber: return field.DataType() == ftFloat ? "admite un número." : "admite un número entero.";
    case frNotWhole: return "admite un número entero.";
    case frTooLarge:
      if (field.DataType() == ftSmallint) return "admite números de -32768 a 32767.";
      if (field.DataType() == ftInteger) return "admite números de -2147483648 a 2147483647.";
      return "admite números de hasta " + std::to_string(WholeDigits(field)) + " cifras.";
    case frNotFlag: return "admite 1 (sí) o 0 (no).";
    case frNotDate: return "admite una fecha (aaaa-mm-dd).";
    case frMask: return field.InputHint.empty() ? "" : "admite " + Cp1252ToUtf8(field.InputHint) + ".";
    case frNone: break;
  }
  return {};
}

}  // namespace

std::string RefusalMessage(const TField& field, std::string_view text, std::string_view title) {
  const TFieldRefusal refusal = field.Refusal(text);
  if (refusal == frNone) return {};
  const bool tooBig = refusal == frTooLong || refusal == frTooLarge;
  std::string message = PlainTitle(title) + ": \"" + std::string(text) + "\" ";
  message += Utf8ToCp1252(tooBig ? "no cabe en este campo" : "no es un valor válido para este campo");
  const std::string takes = WhatItTakes(field, refusal);
  message += takes.empty() ? "." : ": " + Utf8ToCp1252(takes);
  return message;
}

bool RefuseTypedText(const TField& field, std::string_view text, std::string_view title) {
  const std::string message = RefusalMessage(field, text, title);
  if (message.empty()) return false;
  Application->MessageBox(message, Application->Title, MB_OK | MB_ICONSTOP);
  return true;
}
