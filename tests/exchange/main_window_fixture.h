// The exchange tests that go through the main window's commands: the
// window shown with the data window and the exchange registered, and the
// wizard answered with a choice.
#pragma once

#include <memory>

#include "dataentry/marco_datos.h"
#include "exchange/form_asistente.h"
#include "exchange/register_exchange.h"
#include "exchange_fixture.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"

class MainWindowExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    RegisterDataWindow();
    RegisterExchange();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 760);
    main->Show();
    DataLoaded = 0;  // a program just started has no project open
  }
  void TearDown() override {
    CloseAllWindows();
    main.reset();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ExchangeTest::TearDown();
  }

  // The wizard's choice and the general parameters accepted.
  static void Answer(int item) {
    Application->OnModalShow = [item](TForm& form) {
      if (auto* wizard = dynamic_cast<TFormAsistente*>(&form)) {
        wizard->RadioGroup1->SetItemIndex(item);
        wizard->BSiguiente->Click();
      } else if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) {
        parameters->BOK->Click();
      }
    };
  }

  std::unique_ptr<TMainForm> main;
};
