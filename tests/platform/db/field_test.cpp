// Reading and setting field values, edit masks and the errors of bad
// values.
#include "db_fixture.h"
#include "platform/db/field_codec.h"

namespace {

class FieldTest : public DbTest {
 protected:
  void SetUp() override {
    auto table = NewTable("asig.dbf");
    table->FieldDefs.Add("ASIG", ftString, 4);
    table->FieldDefs.Add("N", ftSmallint);
    table->FieldDefs.Add("NCON", ftString, 3);
    table->FieldDefs.Add("HORA", ftFloat);
    table->FieldDefs.Add("MARCA", ftBoolean);
    table->CreateTable();
    asig = OpenTable("asig.dbf");
    asig->Append();
  }

  std::unique_ptr<TTable> asig;
};

TEST_F(FieldTest, SmallIntegersReadAsNumbersInEveryForm) {
  asig->FieldByName("N")->SetAsString(" 12 ");
  TField* n = asig->FieldByName("N");
  EXPECT_EQ(n->AsString(), "12");
  EXPECT_EQ(n->AsInteger(), 12);
  EXPECT_DOUBLE_EQ(n->AsFloat(), 12.0);
  EXPECT_EQ(n->Value(), TValue(12));
  n->SetAsFloat(2.6);  // integers round
  EXPECT_EQ(n->AsInteger(), 3);
  asig->FieldByName("HORA")->SetAsFloat(3.5);
  EXPECT_EQ(asig->FieldByName("HORA")->AsString(), "3.5");
  EXPECT_EQ(asig->FieldByName("HORA")->AsInteger(), 4);
}

TEST_F(FieldTest, TextLosesTrailingBlanksAndIsCutToItsWidth) {
  TField* text = asig->FieldByName("ASIG");
  text->SetAsString(" MA ");
  EXPECT_EQ(text->AsString(), " MA");
  text->SetAsString("MATEMATICAS");
  EXPECT_EQ(text->AsString(), "MATE");
  text->SetAsString("");
  EXPECT_TRUE(text->IsNull());
  asig->FieldByName("NCON")->SetAsString("007");
  EXPECT_EQ(asig->FieldByName("NCON")->AsInteger(), 7);
}

TEST_F(FieldTest, ValuesThatCannotBeStoredRaiseAClearError) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { asig->FieldByName("N")->SetAsInteger(40000); }, "not a valid value for field 'N'"},
      {[&] { asig->FieldByName("N")->SetAsString("12a"); }, "'12a' is not a valid value for field 'N'"},
      {[&] { asig->FieldByName("HORA")->SetAsFloat(1e30); }, "does not fit field 'HORA'"},
      {[&] { asig->FieldByName("MARCA")->SetAsString("quiz"); }, "not a valid value for field 'MARCA'"},
      {[&] { asig->FieldByName("NOPE"); }, "Field 'NOPE' not found"},
      {[&] { (void)asig->FieldByName("ASIG")->SetAsString("X1"), (void)asig->FieldByName("ASIG")->AsInteger(); },
       "'X1' is not a valid value for field 'ASIG'"},
  };
  for (const auto& [action, message] : cases) {
    try {
      action();
      ADD_FAILURE() << message;
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(asig->FindField("NOPE"), nullptr);
  asig->Post();  // nothing half-set was stored
  EXPECT_TRUE(asig->FieldByName("N")->IsNull());
}

TEST(NumberColumnTest, NumbersAreStoredRightAlignedWithTheirDecimals) {
  struct TCase {
    int Length;
    int Decimals;
    double Value;
    const char* Stored;
  };
  const TCase cases[] = {
      {5, 0, 12, "   12"},        {5, 0, -7, "   -7"},     {5, 0, -0.0, "    0"},
      {6, 0, 2.6, "     3"},      {8, 2, 3, "    3.00"},  {8, 2, -4, "   -4.00"},
      {8, 2, 2.5, "    2.50"},    {3, 0, 999, "999"},      {15, 0, 1e14, "100000000000000"},
      {20, 1, 1e15, "  1000000000000000.0"},
  };
  for (const auto& c : cases) {
    TDbfColumn column;
    column.Type = 'N';
    column.Length = c.Length;
    column.Decimals = c.Decimals;
    std::string record(c.Length, '*');
    StoreNumber(record, column, c.Value);
    EXPECT_EQ(record, c.Stored) << c.Value;
  }
  TDbfColumn narrow;
  narrow.Length = 3;
  std::string record(3, ' ');
  EXPECT_THROW(StoreNumber(record, narrow, 1000), EDatabaseError);
  EXPECT_THROW(StoreNumber(record, narrow, -100), EDatabaseError);
}

TEST_F(FieldTest, SettingAFieldOutsideEditOrInsertIsRefused) {
  asig->FieldByName("ASIG")->SetAsString("A");
  asig->Post();
  EXPECT_THROW(asig->FieldByName("ASIG")->SetAsString("B"), EDatabaseError);
  EXPECT_EQ(asig->FieldByName("ASIG")->AsString(), "A");
}

TEST_F(FieldTest, EditMasksRefuseTypedValuesThatDoNotMatch) {
  struct Case {
    const char* mask;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {"#[#][#]", "7", true},         {"#[#][#]", "123", true},       {"#[#][#]", "1234", false},
      {"#[#][#]", "1a", false},       {"*3[#,\xBD]", "2\xBD", true},  {"*3[#,\xBD]", "12\xBD" "1", false},
      {"*14[#,\xBD,.]", "1.1.2\xBD", true}, {"*14[#,(,),\xBD,.]", "(2)1.1", true},
      {"*14[#,\xBD,.]", "1,1", false}, {"{ ,#}", "5", true},           {"{ ,#}", "55", false},
      {"", "anything", true},         {"#[#][#]", "", true},
      {"*99*99*99*99*99#", "1234567890123456789012345678901234567890", true},  // nested repeats stay cheap
  };
  TField* field = asig->FieldByName("NCON");
  for (const Case& c : cases) {
    field->SetEditMask(c.mask);
    EXPECT_EQ(field->IsValidText(c.text), c.accepted) << c.mask << " / " << c.text;
    if (c.accepted)
      EXPECT_NO_THROW(field->SetText(c.text)) << c.mask;
    else
      EXPECT_THROW(field->SetText(c.text), EDatabaseError) << c.mask;
  }
  for (const char* bad : {"[#", "#]", "*", "{#,", "*1*1*1*1*1*1*1*1*1*1#"})
    EXPECT_THROW(field->SetEditMask(bad), EDatabaseError) << bad;
}

TEST_F(FieldTest, DisplaySettingsDefaultToTheColumnAndOutliveClosing) {
  TField* field = asig->FieldByName("ASIG");
  EXPECT_EQ(field->DisplayLabel(), "ASIG");
  EXPECT_EQ(field->DisplayWidth(), 4);
  field->SetDisplayLabel("Asig.");
  field->SetVisible(false);
  asig->Close();
  asig->Open();
  EXPECT_EQ(asig->FieldByName("ASIG"), field);
  EXPECT_EQ(field->DisplayLabel(), "Asig.");
  EXPECT_FALSE(field->Visible());
}

}  // namespace
