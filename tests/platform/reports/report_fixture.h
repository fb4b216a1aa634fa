// A small report for the engine tests: custom paper 100 x 100 mm with
// 10 mm margins, a page header of 15 mm and a detail band of 10 mm that
// prints "Row n" for each of RowCount rows given by OnNeedData (counted
// again from BeforePrint).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db_fixture.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"

class ReportTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswersClear();
    QR = new TReport(&form);
    QR->Name = "QR";
    QR->SetPageWidth(100);
    QR->SetPageLength(100);
    QR->SetTopMargin(10);
    QR->SetBottomMargin(10);
    QR->SetLeftMargin(10);
    QR->SetRightMargin(10);
    Header = NewBand("HeaderBand", rbPageHeader, 15);
    Title = NewLabel("LabTitulo", Header, 0, 0, "Title");
    Detail = NewBand("DetailBand", rbDetail, 10);
    RowLabel = NewLabel("LabRow", Detail, 0, 0, "");
    QR->BeforePrint = [this](TComponent*, bool&) { row = 0; };
    QR->OnNeedData = [this](TComponent*, bool& more) {
      more = row < RowCount;
      if (more) RowLabel->Caption = "Row " + std::to_string(++row);
    };
  }
  void TearDown() override {
    Application->ClearScript();
    DialogAnswersClear();
  }
  static void DialogAnswersClear() {
    DialogAnswers.clear();
    DialogsShown.clear();
  }

  TReportBand* NewBand(const char* name, TBandType type, double height) {
    auto* band = new TReportBand(&form, type);
    band->Name = name;
    band->SetReport(QR);
    band->SetHeight(height);
    return band;
  }
  TReportLabel* NewLabel(const char* name, TReportBand* band, double left, double top, const std::string& caption) {
    auto* label = new TReportLabel(&form);
    label->Name = name;
    label->SetParent(band);
    label->SetBounds(left, top, 30, 5);
    label->Caption = caption;
    return label;
  }

  // The texts of the labels of that name, page by page.
  std::vector<std::vector<std::string>> TextsOf(const std::string& name) const {
    std::vector<std::vector<std::string>> pages;
    for (const TReportPage& page : QR->Pages()) {
      pages.emplace_back();
      for (const TPlacedItem* item : page.Named(name)) pages.back().push_back(item->Text());
    }
    return pages;
  }

  TComponent form;
  TReport* QR = nullptr;
  TReportBand* Header = nullptr;
  TReportBand* Detail = nullptr;
  TReportLabel* Title = nullptr;
  TReportLabel* RowLabel = nullptr;
  int RowCount = 3;
  int row = 0;
};
