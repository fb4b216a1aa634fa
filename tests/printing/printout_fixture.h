// The generated sample school in the first solution window, the printouts
// registered, and the cell layouts put back after each test.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form_selec_imprimir.h"
#include "platform/core/message_box.h"
#include "platform/reports/page_model.h"
#include "platform/reports/report.h"
#include "platform/reports/report_preview.h"
#include "printing/register_printing.h"
#include "solution/window/solution_window_fixture.h"

class PrintoutTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    RegisterPrinting();
    w = &OpenGeneratedSample();
    std::copy(CellLayouts, CellLayouts + 6, saved_);
    savedHalfHour_ = HalfHourMode;
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    std::copy(saved_, saved_ + 6, CellLayouts);
    HalfHourMode = savedHalfHour_;
    UnregisterPrinting();
    SolutionWindowTest::TearDown();
  }

  void ShowView(int kind) {
    w->PageControl->SelectPage(w->ViewPage(kind));
    Application->ProcessMessages();
  }
  TCellLayout& LayoutOf(int kind) {
    static const int index[7] = {0, 2, 0, 4, 3, 1, 5};
    return CellLayouts[index[kind]];
  }

  // The print command on view `kind`: the dialog gets `choose`, then OK;
  // the preview's pages are saved as CSV through "Guardar" (and, with a
  // name, shot). The CSV lines; empty when no preview came.
  std::vector<std::string> PrintThroughPreview(int kind, const std::function<void(TFormSelecImprimir&)>& choose,
                                               const std::string& shot = "") {
    ShowView(kind);
    main->PanelSBDatos->Hide();  // the solution window is in front
    main->PanelSBSoluc->Show();
    const std::string csv = start.Path() + "/preview.csv";
    std::filesystem::remove(csv);
    previews = 0;
    Application->OnModalShow = [&](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormSelecImprimir*>(&form)) {
        if (choose) choose(*dialog);
        dialog->BOK->Click();
      } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
        ++previews;
        if (!shot.empty()) {
          EXPECT_TRUE(preview->SaveScreenshot(Screenshots() + "/" + shot));
        }
        TDialogAnswer answer;
        answer.Text = csv;
        DialogAnswers.push_back(answer);
        preview->BGuardar->Click();
        preview->BCerrar->Click();
      }
    };
    main->FilePrint(nullptr);
    Application->OnModalShow = nullptr;
    std::vector<std::string> lines;
    std::ifstream in(csv);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The texts of the items of that name on every page, in order.
  static std::vector<std::string> TextsOf(const TReportPages& pages, const std::string& name) {
    std::vector<std::string> texts;
    for (const TReportPage& page : pages)
      for (const TPlacedItem* item : page.Named(name)) texts.push_back(item->Text());
    return texts;
  }

  TMarcoSoluc* w = nullptr;
  int previews = 0;

 private:
  TCellLayout saved_[6];
  int savedHalfHour_ = 0;
};
