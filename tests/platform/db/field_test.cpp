// Reading and setting field values, edit masks and the errors of bad
// values.
#include "db_fixture.h"
#include "platform/db/field_codec.h"
#include "platform/text/cp1252.h"

namespace {

class FieldTest : public DbTest {
 protected:
  // Leaves the cursor on an appended, unposted row, so tests can set fields without calling Edit
  // first.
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
  // Leading blanks are part of the value; just the trailing ones go.
  EXPECT_EQ(text->AsString(), " MA");
  text->SetAsString("MATEMATICAS");
  EXPECT_EQ(text->AsString(), "MATE");
  text->SetAsString("");
  // Empty text and null are the same thing in a text field.
  EXPECT_TRUE(text->IsNull());
  asig->FieldByName("NCON")->SetAsString("007");
  EXPECT_EQ(asig->FieldByName("NCON")->AsInteger(), 7);
}

TEST_F(FieldTest, ValuesThatCannotBeStoredRaiseAClearError) {
  // Each action is wrapped in a lambda so that it runs inside the try block below. 40000 is past
  // the small integer limit of 32767, and 1e30 has too many digits for its column. The last case
  // stores "X1" without trouble and fails on reading it as a number.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { asig->FieldByName("N")->SetAsInteger(40000); }, "no es un valor válido para el campo 'N'"},
      {[&] { asig->FieldByName("N")->SetAsString("12a"); }, "'12a' no es un valor válido para el campo 'N'"},
      {[&] { asig->FieldByName("HORA")->SetAsFloat(1e30); }, "no cabe en el campo 'HORA'"},
      {[&] { asig->FieldByName("MARCA")->SetAsString("quiz"); }, "no es un valor válido para el campo 'MARCA'"},
      {[&] { asig->FieldByName("NOPE"); }, "Campo 'NOPE' no encontrado"},
      {[&] { (void)asig->FieldByName("ASIG")->SetAsString("X1"), (void)asig->FieldByName("ASIG")->AsInteger(); },
       "'X1' no es un valor válido para el campo 'ASIG'"},
  };
  for (const auto& [action, message] : cases) {
    try {
      action();
      ADD_FAILURE() << message;
    } catch (const EDatabaseError& error) {
      // The error text is in code page 1252 while the expected messages are UTF-8, so it is
      // converted before the search.
      const std::string text = Cp1252ToUtf8(error.what());
      EXPECT_NE(text.find(message), std::string::npos) << text;
    }
  }
  EXPECT_EQ(asig->FindField("NOPE"), nullptr);
  asig->Post();  // nothing half-set was stored
  EXPECT_TRUE(asig->FieldByName("N")->IsNull());
}

// A control asks before it stores: what is refused would be cut or raise,
// what is not is stored as typed.
TEST_F(FieldTest, ATypedTextIsRefusedForWhatTheFieldCannotHold) {
  // One digit is required and two more are optional, so "12" passes and "1a" does not.
  asig->FieldByName("NCON")->SetEditMask("#[#][#]");
  const struct {
    const char* field;
    const char* text;
    TFieldRefusal refusal;
  } cases[] = {
      {"ASIG", "MATE", frNone},        {"ASIG", "MATEM", frTooLong},  {"N", "12", frNone},
      {"N", "", frNone},               {"N", "12a", frNotNumber},     {"N", "2.5", frNotWhole},
      {"N", "40000", frTooLarge},      {"HORA", "2.5", frNone},       {"HORA", "1e30", frTooLarge},
      {"MARCA", "T", frNone},          {"MARCA", "quiz", frNotFlag},  {"NCON", "12", frNone},
      {"NCON", "1a", frMask},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    TField* field = asig->FieldByName(c.field);
    EXPECT_EQ(field->Refusal(c.text), c.refusal);
    if (c.refusal == frNone) {
      EXPECT_NO_THROW(field->SetText(c.text));
      // Numbers and flags may read back in another form than typed, so just text is compared.
      if (field->DataType() == ftString) {
        EXPECT_EQ(field->AsString(), c.text);
      }
    } else {  // raised, or stored other than typed (cut, rounded)
      // Shows that each refusal had a reason. "MATEM" would be stored as "MATE" and "2.5" in N as
      // "3", so the value read back differs; the other refused texts raise and leave this false.
      bool kept = false;
      try {
        field->SetText(c.text);
        kept = field->AsString() == c.text;
      } catch (const EDatabaseError&) {
      }
      EXPECT_FALSE(kept);
    }
  }
}

TEST(NumberColumnTest, NumbersAreStoredRightAlignedWithTheirDecimals) {
  struct TCase {
    int Length;
    int Decimals;
    double Value;
    const char* Stored;
  };
  // The cases cover the edges: negative zero loses its sign, 2.6 rounds to 3 without decimals, and
  // 999 and 1e14 fill their columns exactly. 1e15 with one decimal must be written out in full,
  // not in exponent form.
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
    // Filled with asterisks so that any position StoreNumber fails to overwrite with a blank or
    // digit shows up.
    std::string record(c.Length, '*');
    StoreNumber(record, column, c.Value);
    EXPECT_EQ(record, c.Stored) << c.Value;
  }
  TDbfColumn narrow;
  narrow.Length = 3;
  std::string record(3, ' ');
  // 1000 needs four characters, and so does -100 with its sign; a number too wide must raise,
  // never be cut.
  EXPECT_THROW(StoreNumber(record, narrow, 1000), EDatabaseError);
  EXPECT_THROW(StoreNumber(record, narrow, -100), EDatabaseError);
}

TEST_F(FieldTest, SettingAFieldOutsideEditOrInsertIsRefused) {
  asig->FieldByName("ASIG")->SetAsString("A");
  asig->Post();
  // Post ended the insert, and nothing has called Edit since.
  EXPECT_THROW(asig->FieldByName("ASIG")->SetAsString("B"), EDatabaseError);
  EXPECT_EQ(asig->FieldByName("ASIG")->AsString(), "A");
}

TEST_F(FieldTest, EditMasksRefuseTypedValuesThatDoNotMatch) {
  struct Case {
    const char* mask;
    const char* text;
    bool accepted;
  };
  // Square brackets hold an optional part, braces a required one, and commas separate the choices
  // inside either. A star and a number allow up to that many repeats: "*3[#,\xBD]" takes "2\xBD"
  // but not the four characters of the next case. Since the comma is a separator, "1,1" fails a
  // mask that lists digits, \xBD and the point. An empty mask takes any text, and empty text
  // passes a mask that needs a digit.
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
    // SetText must agree with IsValidText. The mask alone decides here: "anything" is longer than
    // the three characters of NCON and still does not raise.
    if (c.accepted)
      EXPECT_NO_THROW(field->SetText(c.text)) << c.mask;
    else
      EXPECT_THROW(field->SetText(c.text), EDatabaseError) << c.mask;
  }
  // A malformed mask is refused when it is set, before any text is checked: a bracket left open or
  // never opened, a star with nothing to repeat, an unfinished brace, and repeats nested ten deep.
  // The five levels in the table above are still accepted.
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
  // Reopening keeps the same field object, so a pointer taken before Close stays usable and the
  // label and visibility set on it remain.
  EXPECT_EQ(asig->FieldByName("ASIG"), field);
  EXPECT_EQ(field->DisplayLabel(), "Asig.");
  EXPECT_FALSE(field->Visible());
}

}  // namespace
