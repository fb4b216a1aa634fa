// A connection number typed short ("1") into a line's "Nº Con" cell is
// stored as the connections page writes it ("001"), however the cell is
// left: the line, the model, the connections page and the saved file all
// hold connection 001.
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

// A click on the subject of the line beside the current one.
void ClickAnotherLine(TDBGrid& g) {
  int col = 0;
  while (g.ColumnField(col) != "ASIG") ++col;
  const int other = g.Row() == g.FixedRows() ? g.FixedRows() + 1 : g.FixedRows();
  if (!RealClickCell(g, col + 1, other)) throw std::logic_error("no other line");
}

// Each way of leaving the cell, on the grid it was typed into.
struct TNumberLeaving {
  const char* how;
  void (*leave)(TDBGrid& grid);
};

class ConnectionNumberTest : public RealTypingTest, public ::testing::WithParamInterface<TNumberLeaving> {
 protected:
  // ROD's two lines, connected to nothing yet.
  TMarcoDatos& School() {
    return SchoolWithLines({{"MAT", "1A", "ROD", "A1", "2", "11"}, {"LEN", "1A", "ROD", "A1", "2", "11"}});
  }
  // "1" typed into the connection cell of a row, then the cell left.
  void TypeOne(TDBGrid& g, int row) {
    ASSERT_TRUE(ClickField(g, "NCON", row));
    RealType("1");
    ASSERT_TRUE(g.EditorMode());
    GetParam().leave(g);
    ASSERT_FALSE(g.EditorMode());
  }
  static std::vector<int> ModelConnections() {
    std::vector<int> connections;
    for (int i = 0; i < AssignmentCount; ++i)
      if (Assignments[i].Id != NoneId) connections.push_back(Assignments[i].Connection);
    return connections;
  }
  // The connection cells of a grid, in its order.
  static std::vector<std::string> Cells(const TDBGrid& g) {
    std::vector<std::string> cells;
    for (int r = 0; r < g.RecordRows(); ++r) cells.push_back(g.CellText(ColumnOf(g, "NCON") - 1, r));
    return cells;
  }
  // "Salvar datos como", the file read back: its lines' connections.
  std::vector<int> SavedConnections() {
    const std::string path = start.Path() + "/conexiones.dat";
    DialogAnswers.push_back({true, path, clBlack, {}});
    Click("MSalvarDatosComo");
    DialogAnswers.clear();
    AssignmentCount = 0;
    if (ReadDataFile(path.c_str(), false) != 1) return {-1};
    return ModelConnections();
  }
  // Both lines connected: the connections page lists them under 001.
  void ExpectConnected(TMarcoDatos& w) {
    const std::vector<int> both = {1, 1};
    EXPECT_EQ(ModelConnections(), both);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabConex));
    ASSERT_FALSE(DataMod->TablaConex->IsEmpty());
    EXPECT_EQ(DataMod->TablaConex->FieldByName("ABREV")->AsString(), "001");
    EXPECT_EQ(Cells(*w.DBGridConex), (std::vector<std::string>{"001", "001"}));
    EXPECT_EQ(SavedConnections(), both);
  }
};

TEST_P(ConnectionNumberTest, OnAsignaturas) {
  TMarcoDatos& w = School();
  TDBGrid& g = *w.DBGridAsig;
  TypeOne(g, 0);
  TypeOne(g, 1);
  EXPECT_EQ(Cells(g), (std::vector<std::string>{"001", "001"}));
  ExpectConnected(w);
}

TEST_P(ConnectionNumberTest, OnATeachersLines) {
  TMarcoDatos& w = School();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  ASSERT_EQ(DataMod->TablaProf->FieldByName("ABREV")->AsString(), "ROD");
  TDBGrid& g = *w.DBGridAsigProf;
  ASSERT_EQ(g.RecordRows(), 2);
  TypeOne(g, 0);
  TypeOne(g, 1);
  EXPECT_EQ(Cells(g), (std::vector<std::string>{"001", "001"}));
  ExpectConnected(w);
}

// A new line's cell, left by Up from its last cell.
TEST_F(RealTypingTest, ConnectionNumberOfANewLineLeftByUpFromItsLastCell) {
  TMarcoDatos& w = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "2", "11"}});
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "NCON", 0));
  RealType("1\t");
  RealKey(VK_END, ssCtrl);
  RealKey(VK_DOWN);
  TabTo(g, "ASIG");
  RealType("LEN\t1A\tGAR\t");
  TabTo(g, "NCON");
  RealType("1");
  while (g.Col() != g.ColCount() - 1) RealKey(VK_TAB);
  RealKey(VK_UP);
  std::vector<std::string> cells;
  for (int r = 0; r < g.RecordRows(); ++r) cells.push_back(g.CellText(ColumnOf(g, "NCON") - 1, r));
  EXPECT_EQ(cells, (std::vector<std::string>{"001", "001"}));
  for (int i = 0; i < AssignmentCount; ++i) EXPECT_EQ(Assignments[i].Connection, 1) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Leavings, ConnectionNumberTest,
    ::testing::Values(TNumberLeaving{"Tab", [](TDBGrid&) { RealKey(VK_TAB); }},
                      TNumberLeaving{"Return", [](TDBGrid&) { RealKey(VK_RETURN); }},
                      TNumberLeaving{"Up", [](TDBGrid&) { RealKey(VK_UP); }},
                      TNumberLeaving{"ClickOnAnotherLine", ClickAnotherLine}),
    [](const ::testing::TestParamInfo<TNumberLeaving>& info) { return std::string(info.param.how); });

}  // namespace
