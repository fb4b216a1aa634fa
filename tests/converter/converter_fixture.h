// A converter window in a scripted application, with the drive (and so
// C:\MTEMP) and the executable's folder in temporary folders. Exchange
// XML files are written by the test; tables are read by field name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/exchange_xml.h"
#include "converter/level_table.h"
#include "converter/mform.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/drive_fixture.h"
#include "platform/text/cp1252.h"

class ConverterTest : public DriveTest {
 protected:
  void SetUp() override {
    DriveTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    WriteLevelTable(program.Path(), "NIVELCAN.DBF", {{6001, "ESO", "Educación Secundaria Obligatoria"}});
    WriteLevelTable(program.Path(), "NIVELEX.DBF", {{6001, "ESO", "Educación Secundaria Obligatoria"}});
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
    DialogAnswers.clear();
    DriveTest::TearDown();
  }

  struct TLevel {
    int Key;
    const char* Level;
    const char* Study;
  };
  static void WriteLevelTable(const std::string& folder, const std::string& name, const std::vector<TLevel>& rows) {
    TTable t;
    t.SetDatabaseName(folder);
    t.SetTableName(name);
    DeclareLevelTable(t);
    t.CreateTable();
    t.Open();
    for (const TLevel& row : rows) {
      t.Append();
      t.FieldByName(LevelKeyField)->SetAsInteger(row.Key);
      t.FieldByName(LevelAbbrevField)->SetAsString(row.Level);
      t.FieldByName(LevelStudyField)->SetAsString(SourceText(row.Study));
      t.Post();
    }
  }

  TMForm& Form(const TConverterProfile& profile, std::vector<std::string> params = {}) {
    form = std::make_unique<TMForm>(nullptr, profile, std::move(params));
    form->ExecutableFolder = program.Path();
    Application->Title = profile.Title;
    return *form;
  }

  // An exchange file in the data folder, chosen by the next file dialog.
  std::string ChooseXml(const std::vector<TXmlSequence>& sequences, const std::string& name = "centro.xml",
                        const std::string& year = "2025-2026") {
    data.Write(name, ExchangeXmlText(year, sequences));
    TDialogAnswer answer;
    answer.Text = data / name;
    DialogAnswers.push_back(answer);
    return data / name;
  }

  std::string Exchange() const { return drive / "MTEMP"; }
  // One field of every row, natural order, as text (UTF-8).
  std::vector<std::string> Column(const std::string& table, const std::string& field) const {
    TTable t;
    t.SetDatabaseName(Exchange());
    t.SetTableName(table);
    t.Open();
    std::vector<std::string> values;
    for (t.First(); !t.Eof(); t.Next()) values.push_back(Cp1252ToUtf8(t.FieldByName(field)->AsString()));
    return values;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const TShownBox& box : Application->MessageBoxes) texts.push_back(Cp1252ToUtf8(box.Text));
    return texts;
  }

  TScopedTempFolder program;
  TScopedTempFolder data;
  std::unique_ptr<TMForm> form;
};

