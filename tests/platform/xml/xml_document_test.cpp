/*
 * Checks loading, querying, editing and saving XML through TXmlDocument and its TXmlNode handles.
 * Most tests give exact file bytes to LoadText, which goes through in.xml, and look at the tree or
 * at the bytes that Saved reads back from out.xml. Text is handed out as CP1252 whatever the
 * encoding of the file, and a save returns to the declared encoding. A refused load returns false,
 * explains itself in LoadError and leaves no root element, so those checks often come together.
 */
#include "platform/xml/xml_document.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/system/scoped_temp_folder.h"
#include "platform/text/cp1252.h"

namespace {

// ASCII text as UTF-16, little-endian unless asked.
std::string Utf16(const std::string& ascii, bool bigEndian = false) {
  std::string out;
  // Each character becomes a byte pair with a zero half: 'a' is 61 00, or 00 61 in big-endian
  // order.
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

class XmlDocumentTest : public ::testing::Test {
 protected:
  TScopedTempFolder folder;
  // One document serves the whole test, so loading again also checks that nothing of the earlier
  // file remains.
  TXmlDocument doc;

  bool LoadText(const std::string& bytes) {
    folder.Write("in.xml", bytes);
    return doc.Load(folder / "in.xml");
  }
  std::string Saved() {
    // A failed save is recorded but does not stop the test, which then goes on with whatever
    // out.xml holds.
    EXPECT_TRUE(doc.Save(folder / "out.xml"));
    return folder.Read("out.xml");
  }
};

TEST_F(XmlDocumentTest, ANewRootKeepsTheDeclarationAndCommentsOutsideIt) {
  ASSERT_TRUE(LoadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- before -->\n<A><B>x</B></A>\n"
                       "<!-- after -->\n"));
  TXmlNode old = doc.DocumentElement();
  old.RemoveChild(old.FirstChild());
  // Only the root element goes; the comments before and after it are siblings and must stay where
  // they are.
  doc.RemoveChild(old);
  TXmlNode root = doc.AppendChild(doc.CreateElement("NEW"));
  root.SetAttribute("k", "v");
  TXmlNode child = root.AppendChild(doc.CreateElement("C"));
  child.SetText("t");

  const std::string saved = Saved();
  EXPECT_EQ(saved.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0u) << saved;
  EXPECT_NE(saved.find("<!-- before -->"), std::string::npos);
  EXPECT_NE(saved.find("<!-- after -->"), std::string::npos);
  EXPECT_NE(saved.find("<NEW k=\"v\">"), std::string::npos);
  EXPECT_NE(saved.find("<C>t</C>"), std::string::npos);
  EXPECT_EQ(saved.find("<A>"), std::string::npos);
  EXPECT_EQ(saved.find("created"), std::string::npos);

  // Reading the saved file with a second document proves that it is well formed, which searching
  // for pieces of text does not.
  TXmlDocument again;
  ASSERT_TRUE(again.Load(folder / "out.xml"));
  EXPECT_EQ(again.DocumentElement().NodeName(), "NEW");
  EXPECT_EQ(again.SelectSingleNode("/NEW/C").Text(), "t");
}

// "Pé€" in each encoding: read as CP1252, written back in the encoding the
// declaration names.
TEST_F(XmlDocumentTest, EncodingsInAndOut) {
  // The source literal is UTF-8; SourceText turns it into the three CP1252 bytes 50 E9 80.
  const std::string cp1252 = SourceText("Pé€");
  struct Case {
    const char* name;
    std::string bytes;
    std::string written;  // the text as the saved file holds it
  };
  const std::string utf8 = "P\xC3\xA9\xE2\x82\xAC";
  // The euro sign is what tells the encodings apart: 0x80 in windows-1252, 0xA4 in ISO-8859-15,
  // 0xD5 in IBM858. ISO-8859-1 has none, yet byte 0x80 is read as the euro there and written back
  // as the reference &#8364;. The UTF-16 text is built with its length, 6, because its zero bytes
  // would otherwise end the string.
  const Case cases[] = {
      {"UTF-8 without a mark", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>" + utf8 + "</a>", utf8},
      {"UTF-8 without declaration", "<a>" + utf8 + "</a>", utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF<a>" + utf8 + "</a>", utf8},
      {"UTF-16 with a mark", "\xFF\xFE" + Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>") +
                                 std::string("P\0\xE9\0\xAC\x20", 6) + Utf16("</a>"),
       std::string("P\0\xE9\0\xAC\x20", 6)},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>P\xE9\x80</a>", "P\xE9&#8364;"},
      {"windows-1252", "<?xml version='1.0' encoding='windows-1252'?><a>P\xE9\x80</a>", "P\xE9\x80"},
      {"ISO-8859-15", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>P\xE9\xA4</a>", "P\xE9\xA4"},
      {"windows-1250", "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>P\xE9\x80</a>", "P\xE9\x80"},
      {"IBM858", "<?xml version=\"1.0\" encoding=\"IBM858\"?><a>P\x82\xD5</a>", "P\x82\xD5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LoadText(c.bytes)) << doc.LoadError();
    EXPECT_EQ(doc.DocumentElement().Text(), cp1252);
    // Sets the same text again, so the save has to encode a CP1252 text given by code and not just
    // one that came from the file.
    doc.DocumentElement().SetText(cp1252);
    EXPECT_NE(Saved().find(c.written), std::string::npos);
  }
}

// Files may grow to limit bytes while it lives; past it a write fails.
class TFileSizeLimit {
 public:
  // Going past the limit raises SIGXFSZ, which by default ends the process; with the signal
  // ignored, the write returns an error instead.
  explicit TFileSizeLimit(rlim_t limit) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~TFileSizeLimit() {
    // The limit is lifted before the old handler returns, so no write can meet the default action
    // in between.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST_F(XmlDocumentTest, ASaveThatFailsLeavesTheEarlierFileWhole) {
  folder.Write("out.xml", "<earlier/>");
  // The text alone is four times the limit set below, so the save cannot complete.
  ASSERT_TRUE(LoadText("<a>" + std::string(4096, 'x') + "</a>"));
  {
    // The limit holds for the whole process, so the block ends it before the next save.
    const TFileSizeLimit limit(1024);
    EXPECT_FALSE(doc.Save(folder / "out.xml"));
  }
  EXPECT_EQ(folder.Read("out.xml"), "<earlier/>");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
  // The failed save has not harmed the document: the same content is written in full once the
  // limit is gone.
  EXPECT_EQ(Saved(), "<a>" + std::string(4096, 'x') + "</a>\n");
}

// Characters of the declared encoding that CP1252 lacks go out again as
// they came in; an encoding no converter knows is refused by name.
TEST_F(XmlDocumentTest, OtherDeclaredEncodingsAreDecodedOrRefused) {
  // Byte 0xA9 is Š in ISO-8859-2 but © in CP1252, so it comes back as the same byte only if both
  // directions use the declared encoding.
  ASSERT_TRUE(LoadText("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a>\xA9tefan</a>")) << doc.LoadError();
  EXPECT_NE(Saved().find("<a>\xA9tefan</a>"), std::string::npos);

  EXPECT_FALSE(LoadText("<?xml version=\"1.0\" encoding=\"X-NINGUNA\"?><a>x</a>"));
  EXPECT_NE(doc.LoadError().find("in.xml"), std::string::npos) << doc.LoadError();
  EXPECT_NE(doc.LoadError().find("X-NINGUNA"), std::string::npos) << doc.LoadError();
  EXPECT_FALSE(doc.DocumentElement());
}

// "García" written in another encoding than the one read, on line 3: the
// file is refused by its encoding and that line, and the document is empty.
TEST_F(XmlDocumentTest, BytesThatAreNoTextInTheirEncodingAreRefusedWithEncodingAndLine) {
  const auto declared = [](const std::string& encoding, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + body;
  };
  // Split after \xED because the "a" that follows would be taken as part of the hex escape.
  const std::string latin1 = "<r>\n<a>Garc\xED" "a</a>\n</r>";
  struct Case {
    const char* name;
    std::string bytes;
    std::string refusal;  // after the file's name
  };
  // The encoding is named as the declaration spells it, so "utf-16" stays in small letters, and
  // "que declara" is left out only when neither a declaration nor a mark names one. A single extra
  // byte in UTF-16 puts all later pairs out of step. 3C D8 is the first half of a surrogate pair
  // with no second half. The UTF-8 name fails under windows-1252 because its byte 0x81 has no
  // character there.
  const Case cases[] = {
      {"ISO-8859-1 under UTF-8", declared("UTF-8", latin1), "en la codificación UTF-8 que declara (línea 3)."},
      {"ISO-8859-1 without declaration", "\n" + latin1, "en la codificación UTF-8 (línea 3)."},
      {"ISO-8859-1 after a UTF-8 mark", "\xEF\xBB\xBF\n" + latin1, "en la codificación UTF-8 que declara (línea 3)."},
      {"ISO-8859-1 under UTF-16 readable byte by byte", declared("utf-16", latin1),
       "en la codificación utf-16 que declara (línea 3)."},
      {"a byte of ISO-8859-1 in UTF-16", "\xFF\xFE" + Utf16("\n<r>\n<a>Garc") + "\xED" + Utf16("a</a>\n</r>"),
       "en la codificación UTF-16 que declara (línea 3)."},
      {"a byte of ISO-8859-1 in big-endian UTF-16",
       "\xFE\xFF" + Utf16("\n<r>\n<a>Garc", true) + "\xED" + Utf16("a</a>\n</r>", true),
       "en la codificación UTF-16 que declara (línea 3)."},
      {"half a surrogate pair in UTF-16", "\xFF\xFE" + Utf16("\n<r>\n<a>") + "\x3C\xD8" + Utf16("</a>\n</r>"),
       "en la codificación UTF-16 que declara (línea 3)."},
      {"UTF-16 under ISO-8859-1", declared("ISO-8859-1", "<r>\n" + Utf16("<a>Garc\xED" "a</a>") + "\n</r>"),
       "en la codificación ISO-8859-1 que declara (línea 3)."},
      {"UTF-8 under windows-1252", declared("windows-1252", "<r>\n<a>\xC3\x81lvarez</a>\n</r>"),
       "en la codificación windows-1252 que declara (línea 3)."},
      {"ISO-8859-1 under US-ASCII", declared("US-ASCII", latin1), "en la codificación US-ASCII que declara (línea 3)."},
      {"a UTF-8 sequence cut short", declared("UTF-8", "<r>\n<a>\xC3"), "en la codificación UTF-8 que declara (línea 3)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LoadText(c.bytes));
    EXPECT_EQ(doc.LoadError(), Utf8ToCp1252("El archivo " + (folder / "in.xml") + " no se puede leer " + c.refusal));
    EXPECT_FALSE(doc.DocumentElement());
  }
}

// Texts CP1252 cannot hold lose the marks it lacks, and a counter keeps
// them apart from every other text of the file, whatever its case.
TEST_F(XmlDocumentTest, TextsOutsideCp1252ReadApartFromEveryOtherText) {
  ASSERT_TRUE(LoadText("<r><a>数学</a><a>物理</a><a> 数学 </a><a>?" "?</a><a>Ștefan Bălan</a><a>STEFAN BALAN</a>"
                       "<a>🎵</a><a>Niño</a></r>"));
  std::vector<std::string> texts;
  for (const TXmlNode& a : doc.DocumentElement().ChildElements()) texts.push_back(Cp1252ToUtf8(a.Text()));
  EXPECT_EQ(texts, (std::vector<std::string>{"?? (2)", "?? (3)", " ?? (2) ", "??", "Stefan Balan (2)", "STEFAN BALAN",
                                             "?", "Niño"}));
  std::vector<std::string> changes;
  for (const TXmlTextChange& change : doc.ChangedTexts())
    changes.push_back(change.Original + " > " + Cp1252ToUtf8(change.Kept));
  // Each changed text is listed once, without its outer blanks: 数学 occurs twice in the file but
  // has one entry. Original is in UTF-8 and Kept in CP1252.
  EXPECT_EQ(changes, (std::vector<std::string>{"数学 > ?? (2)", "物理 > ?? (3)", "Ștefan Bălan > Stefan Balan (2)",
                                               "🎵 > ?"}));
  ASSERT_TRUE(LoadText("<a>Niño</a>"));
  // The list belongs to the last load, so a file that fits CP1252 leaves it empty.
  EXPECT_TRUE(doc.ChangedTexts().empty());
}

TEST_F(XmlDocumentTest, TextsOutsideCp1252ReadAsQuestionMarks) {
  ASSERT_TRUE(LoadText("<a>\xE2\x86\x92 \xC3\xB1</a>"));
  EXPECT_EQ(doc.DocumentElement().Text(), SourceText("? ñ"));
}

TEST_F(XmlDocumentTest, XPathSelectsBySeqAttribute) {
  ASSERT_TRUE(LoadText(
      "<S><B>"
      "<grupo_datos seq=\"X\"><grupo_datos><dato>1</dato></grupo_datos><grupo_datos><dato>2</dato></grupo_datos>"
      "</grupo_datos>"
      "<grupo_datos seq=\"Y\"><grupo_datos><dato>3</dato></grupo_datos></grupo_datos>"
      "</B></S>"));
  // Groups and their records share one element name, so the outer step picks the group by its seq
  // and the inner step takes the records in it.
  const TXmlNodeList records = doc.SelectNodes("/S/B/grupo_datos[@seq=\"X\"]/grupo_datos");
  ASSERT_EQ(records.Length(), 2);
  EXPECT_EQ(records.Item(0).Text(), "1");
  EXPECT_EQ(records.Item(1).Text(), "2");
  // An index past the end gives an empty node, which tests as false.
  EXPECT_FALSE(records.Item(2));
  EXPECT_EQ(doc.SelectNodes("/S/B/grupo_datos[@seq='Z']/grupo_datos").Length(), 0);
  EXPECT_FALSE(doc.SelectSingleNode("/S/Nada"));
  EXPECT_EQ(doc.SelectSingleNode("/S/B/grupo_datos[@seq='Y']").Attribute("seq"), "Y");
  // An expression that cannot be parsed throws, unlike one that merely finds nothing.
  EXPECT_THROW(doc.SelectNodes("/S/["), std::runtime_error);
}

TEST_F(XmlDocumentTest, TextJoinsEverythingInsideAndWhitespaceBetweenElementsIsDropped) {
  ASSERT_TRUE(LoadText("<r>\n  <a> x <b>y</b><![CDATA[z]]></a>\n  <c/>\n</r>"));
  const TXmlNode root = doc.DocumentElement();
  // Joins " x " with the text of b and of the CDATA section. Blanks next to text are kept; only
  // the line breaks and indentation between elements are dropped, so the first child below is a
  // and not a text node.
  EXPECT_EQ(root.Text(), " x yz");
  EXPECT_EQ(root.FirstChild().NodeName(), "a");
  EXPECT_EQ(root.ChildElements().size(), 2u);
  EXPECT_EQ(root.ChildElements("c").size(), 1u);
  EXPECT_EQ(root.FirstChild().FirstChild().NodeName(), "#text");
  EXPECT_FALSE(root.ChildElements("c")[0].FirstChild());
}

TEST_F(XmlDocumentTest, AFileThatIsNotWellFormedIsAnErrorNamingFileAndLine) {
  EXPECT_FALSE(LoadText("<a>\n<b></a>"));
  EXPECT_NE(doc.LoadError().find("in.xml"), std::string::npos) << doc.LoadError();
  EXPECT_NE(doc.LoadError().find(SourceText("línea 2")), std::string::npos) << doc.LoadError();
  EXPECT_FALSE(doc.DocumentElement());

  // A file without a root element counts as a failed load as well.
  EXPECT_FALSE(LoadText("<!-- only a comment -->"));
  EXPECT_FALSE(doc.Load(folder / "missing.xml"));
  EXPECT_NE(doc.LoadError().find("missing.xml"), std::string::npos);
}

// A file cut before its elements close names the innermost one left open;
// a closing tag that does not match inside the file stays such.
TEST_F(XmlDocumentTest, AFileThatEndsEarlyNamesTheElementLeftOpen) {
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"cut after a closed element", "<r>\n<a><b>x</b>", "(línea 2, columna 12): termina antes de cerrar el elemento a."},
      {"cut past markup that looks like tags",
       "<r>\n<a x='>' y=\"/>\"><b/><!-- <c> --><![CDATA[<d>]]><?p <e>?>\n",
       "(línea 3, columna 1): termina antes de cerrar el elemento a."},
      {"cut inside a start tag", "<r>\n<a><b k=\"x", "(línea 2, columna 11): termina antes de cerrar el elemento b."},
      {"cut inside a closing tag", "<r>\n<a><b></b", "(línea 2, columna 10): termina antes de cerrar el elemento b."},
      {"a closing tag of another element", "<r>\n<a></b>\n</r>",
       "(línea 2, columna 6): la etiqueta de cierre no corresponde a la abierta."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LoadText(c.bytes));
    EXPECT_EQ(doc.LoadError(), Utf8ToCp1252("El archivo " + (folder / "in.xml") + " no es un XML bien formado " + c.reason));
  }
}

// Elements nested levels deep around one text.
std::string Nested(int levels, const std::string& text) {
  std::string xml;
  for (int i = 0; i < levels; ++i) xml += "<g>";
  xml += text;
  for (int i = 0; i < levels; ++i) xml += "</g>";
  return xml;
}

TEST_F(XmlDocumentTest, AFileNestedDeeperThanTheBoundIsRefusedByName) {
  // The bound itself is still accepted; only one level more is refused.
  ASSERT_TRUE(LoadText(Nested(TXmlDocument::MaxDepth, "x"))) << doc.LoadError();
  EXPECT_EQ(doc.DocumentElement().Text(), "x");
  // Called for writing out.xml; the saved tree must load again at full depth.
  Saved();
  TXmlDocument again;
  ASSERT_TRUE(again.Load(folder / "out.xml")) << again.LoadError();
  EXPECT_EQ(again.DocumentElement().Text(), "x");

  // One level past the bound, and a depth at which a reader recursing once per level could run out
  // of stack.
  for (const int levels : {TXmlDocument::MaxDepth + 1, 300'000}) {
    SCOPED_TRACE(levels);
    EXPECT_FALSE(LoadText(Nested(levels, "x")));
    EXPECT_NE(doc.LoadError().find("in.xml"), std::string::npos) << doc.LoadError();
    EXPECT_NE(doc.LoadError().find(SourceText("a más de 64 niveles")), std::string::npos) << doc.LoadError();
    EXPECT_FALSE(doc.DocumentElement());
  }
}

// A tree built in code has no bound: reading its text, replacing it and
// removing it go without recursion however deep it is.
TEST_F(XmlDocumentTest, ADeepTreeBuiltInCodeIsReadAndRemovedWithoutRecursion) {
  constexpr int Levels = 1'000'000;
  TXmlNode root = doc.AppendChild(doc.CreateElement("r"));
  // Built from the bottom up: each append then stays near the top.
  const auto build = [&] {
    // The innermost element is returned, so the test can hold a node that lies far below root.
    TXmlNode deepest = doc.CreateElement("g");
    deepest.SetText("x");
    TXmlNode chain = deepest;
    // Starts at 1 because deepest is already the first level.
    for (int i = 1; i < Levels; ++i) {
      TXmlNode up = doc.CreateElement("g");
      up.AppendChild(chain);
      chain = up;
    }
    root.AppendChild(chain);
    return deepest;
  };
  const TXmlNode deepest = build();
  EXPECT_EQ(root.Text(), "x");
  root.RemoveChild(deepest);  // not root's: stays
  EXPECT_EQ(root.Text(), "x");

  // Drops the million elements under root and leaves a single text node in their place.
  root.SetText("y");
  EXPECT_EQ(root.FirstChild().NodeName(), "#text");
  EXPECT_EQ(root.Text(), "y");

  // Clears the "y" first, so that the new chain is root's first child and the removal below takes
  // the chain, not the text.
  root.SetText("");
  build();
  root.RemoveChild(root.FirstChild());
  EXPECT_FALSE(root.FirstChild());

  build();
  // This time the deep tree goes along with the root that holds it.
  doc.RemoveChild(root);
  EXPECT_FALSE(doc.DocumentElement());
}

}  // namespace
