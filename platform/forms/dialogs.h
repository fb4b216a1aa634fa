// Common dialogs, input boxes and the clipboard. With Application->Scripted
// every dialog takes its answer from DialogAnswers (none left: Cancel) and
// records its kind in DialogsShown, so no test waits for a person.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/graphics.h"

struct TDialogAnswer {
  bool Ok = true;
  std::string Text;  // file name, folder or typed text (CP1252)
  TColor Color = clBlack;
  TFont Font;
};
extern std::deque<TDialogAnswer> DialogAnswers;
extern std::vector<std::string> DialogsShown;

class TFileDialog : public TComponent {
 public:
  using TComponent::TComponent;
  std::string FileName;    // CP1252, as the program builds paths
  std::string InitialDir;
  std::string Filter;      // "Description|*.dat|Other|*.*"
  int FilterIndex = 1;
  std::string DefaultExt;  // without the dot
  std::string Title;
  bool Execute();
  // Test seam: the title its window shows (a default one when Title is empty).
  std::string ShownTitle() const;
  // Test seam: the rows its detail view shows of InitialDir (name, size,
  // type, date), each text elided where its column cannot hold it.
  std::vector<std::vector<std::string>> ShownRows() const;
  // Test seam: the folder its window opens in.
  std::string ShownFolder() const;

 protected:
  virtual bool Saving() const { return false; }
};

class TOpenDialog : public TFileDialog {
 public:
  using TFileDialog::TFileDialog;
};

class TSaveDialog : public TFileDialog {
 public:
  using TFileDialog::TFileDialog;

 protected:
  bool Saving() const override { return true; }
};

class TFontDialog : public TComponent {
 public:
  using TComponent::TComponent;
  TFont Font;
  bool Execute();
};

class TColorDialog : public TComponent {
 public:
  using TComponent::TComponent;
  TColor Color = clBlack;
  bool Execute();
};

// The folder browser; folder is the start and the choice.
bool SelectFolder(const std::string& caption, std::string& folder);
// The typed text, or the default when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Plain 8-bit text (CP1252) on the system clipboard.
void SetClipboardText(const std::string& text);
std::string ClipboardText();
