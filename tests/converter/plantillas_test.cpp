// The choice of a school-day template and the slots it gives.
#include "converter/plantillas.h"
#include "converter_fixture.h"
#include "platform/forms/real_input/real_input.h"

namespace {

using TColumnValues = std::vector<std::string>;

// Two templates are needed for the dialog to open at all; with one, the converter takes it without
// asking.
const TXmlSequence Templates{"JORNADAS_ESCOLARES",
                             {},
                             {{"J1", "Ordinaria", "01/09/2025", "30/06/2026"}, {"J2", "Junio", "01/06/2026", "30/06/2026"}}};
// The two templates' slots alternate, and J1's come out of time order.
const TXmlSequence Slots{"TRAMOS_HORARIOS",
                         {},
                         {{"T3", "Tercera", "620", "675", "J1"},
                          {"S1", "Junio 1", "540", "585", "J2"},
                          {"T1", "Primera", "510", "565", "J1"},
                          {"S2", "Junio 2", "585", "630", "J2"},
                          {"T2", "Segunda", "565", "620", "J1"}}};

class PlantillasTest : public ConverterTest {
 protected:
  // The dialog's choice: the combo's text typed, then Continuar.
  void Choose(const std::string& key) {
    // The handler runs later, when the export shows its dialog, so Choose must come before
    // Exportar and key is captured by value. The cast to a reference throws if another form is
    // shown.
    Application->OnModalShow = [this, key](TForm& shown) {
      auto& dialog = dynamic_cast<TPlantillas&>(shown);
      // Read before the key is typed, so shown_ holds what the dialog opened with: the first
      // template, J1, and its three slots. It stays empty if no dialog appears.
      shown_ = {dialog.LabelNombre->Caption(), dialog.LabelPlanFec1->Caption(),
                std::to_string(dialog.ListBox1->Items().Count())};
      // The text is set rather than an item selected, which lets a test type a key the list does
      // not have, such as J9.
      dialog.ComboBoxPlantilla->SetText(key);
      dialog.BitBtnContinuar->Click();
    };
  }
  void Exportar() {
    ChooseXml({Templates, Slots});
    TMForm& f = Form(YedraProfile());
    f.BExportarClick(&f);
  }
  TColumnValues shown_;
};

TEST_F(PlantillasTest, TheChosenTemplatesSlotsComeOutInTimeOrderForEveryDay) {
  Choose("J1");
  Exportar();
  EXPECT_EQ(shown_, (TColumnValues{"Ordinaria", "01/09/2025", "3"}));
  EXPECT_EQ(form->JornadaElegida, "J1");
  // In the order of the file, with the other template's numbers left out.
  const TColumnValues numbered = Column("DIASHORAST2", "HORA");
  // Three slots by seven days make 21 rows, grouped by slot, so rows 0, 7 and 14 are each slot's
  // first day. J1's slots stand first, third and fifth among the five in the file, hence 1, 3 and
  // 5. DIASHORAST is ordered by start instead: 510, 565, 620.
  ASSERT_EQ(numbered.size(), 21u);
  EXPECT_EQ((TColumnValues{numbered[0], numbered[7], numbered[14]}), (TColumnValues{"1", "3", "5"}));
  const TColumnValues names = Column("DIASHORAST", "TEXTOHOR");
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ((TColumnValues{names[0], names[7], names[14]}), (TColumnValues{"Primera", "Segunda", "Tercera"}));
  EXPECT_EQ(Column("DIASHORAST", "HORA")[14], "3");
  EXPECT_EQ(Column("DIASHORAST", "DIA")[6], "7");
  EXPECT_EQ(Column("PERIODOS", "JORNADA"), TColumnValues{"Ordinaria"});
}

TEST_F(PlantillasTest, AKeyTypedThatNamesNoTemplateGivesNoSlotsAndNoPeriod) {
  Choose("J9");
  Exportar();
  EXPECT_TRUE(Column("DIASHORAST", "DIHO").empty());
  EXPECT_TRUE(Column("PERIODOS", "CJORNADA").empty());
}

TEST_F(PlantillasTest, TheDialogShowsEachTemplateAndKeepsTheChoiceWhenActivatedAgain) {
  data.Write("centro.xml", ExchangeXmlText("2025-2026", {Templates, Slots}));
  TPlantillas dialog(nullptr, data / "centro.xml");
  dialog.Show();
  EXPECT_EQ(dialog.ComboBoxPlantilla->Items().Count(), 2);
  EXPECT_EQ(dialog.ComboBoxPlantilla->Text(), "J1");
  dialog.ComboBoxPlantilla->SelectItem(1);
  EXPECT_EQ(dialog.LabelNombre->Caption(), "Junio");
  EXPECT_EQ(dialog.ListBox1->Items().Lines(), (TColumnValues{"Junio 1", "Junio 2"}));
  // A second activation must not fall back to J1, the template selected when the dialog first
  // opened.
  dialog.FormActivate(&dialog);
  EXPECT_EQ(dialog.ComboBoxPlantilla->Text(), "J2");
  EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TPlantillas.png"));
  TCloseAction action = caHide;
  // Called directly because the test reads PlantillaElegida, the choice the converter is given,
  // only after the close.
  dialog.FormClose(&dialog, action);
  EXPECT_EQ(dialog.PlantillaElegida, "J2");
}

// Wherever the converter window stands, the dialog opens in its middle.
TEST_F(PlantillasTest, TheDialogOpensCentredOverTheConverterWindow) {
  ChooseXml({Templates, Slots});
  TMForm& f = Form(YedraProfile());
  ShowForInput(f);
  f.SetBounds(100, 300, f.Width(), f.Height());
  // Lets the move take effect before the click, so the dialog is centred on the new place.
  ProcessInput();
  TPoint centre;
  Application->OnModalShow = [&](TForm& shown) {
    centre = {shown.Left() + shown.Width() / 2, shown.Top() + shown.Height() / 2};
    dynamic_cast<TPlantillas&>(shown).BitBtnContinuar->Click();
  };
  RealClick(*f.BExportar);
  ASSERT_EQ(Application->ModalForms, std::vector<std::string>{"Plantillas"});
  // Halving whole pixel sizes can lose half a pixel on either side, so a difference of 1 is
  // allowed.
  EXPECT_NEAR(centre.X, 100 + f.Width() / 2, 1);
  EXPECT_NEAR(centre.Y, 300 + f.Height() / 2, 1);
}

TEST_F(PlantillasTest, OneTemplateIsTakenWithoutAsking) {
  // The blanks around J1 must be trimmed, or no slot would match it. The slots of J2 are still in
  // the file; taking them too would give 35 rows instead of 21.
  ChooseXml({{"JORNADAS_ESCOLARES", {}, {{" J1 ", "Única", "a", "b"}}}, Slots});
  TMForm& f = Form(RayuelaProfile());
  f.BExportarClick(&f);
  EXPECT_TRUE(Application->ModalForms.empty());
  EXPECT_EQ(f.JornadaElegida, "J1");
  EXPECT_EQ(Column("DIASHORAST", "DIHO").size(), 21u);
}

}  // namespace
