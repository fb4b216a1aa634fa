// The lines view posts a new line as soon as it starts (entering an empty
// grid, Down on the last row), so that each new line holds a slot of its
// own. It becomes the user's line once typed into; left untouched, the
// row or the grid, it goes again and frees its slot.
#include <string>

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"

namespace {

// Fields the program, not the user, writes into a line.
bool ProgramField(const std::string& name) {
  for (const char* field : {"N", "N2", "PROFN", "GRUPN", "AULAN"})
    if (name == field) return true;
  return false;
}

// A new line's subject stands as "." and turns "-" when its cell is left.
std::string Subject(const std::string& value) { return value == "-" ? "." : value; }

// Controls quiet while the view moves; spoken again on every way out.
class TQuietView {
 public:
  explicit TQuietView(TDataSet* view) : view_(view) { view_->DisableControls(); }
  ~TQuietView() { view_->EnableControls(); }
  TQuietView(const TQuietView&) = delete;
  TQuietView& operator=(const TQuietView&) = delete;

 private:
  TDataSet* view_;
};

}  // namespace

// A line started before the last one was typed into leaves that one.
void TMarcoDatos::NewLinePosted(int n) {
  RemoveUntouchedLine();
  TDataSet* view = DataMod->TablaAsigEstruct;
  untouchedLine_ = n;
  untouchedValues_.clear();
  for (int i = 0; i < view->FieldCount(); ++i) {
    const TField* field = view->Fields(i);
    if (!ProgramField(field->FieldName())) untouchedValues_.emplace_back(field->FieldName(), field->AsString());
  }
}

bool TMarcoDatos::LineUntouched(TDataSet* view) const {
  for (const auto& [name, posted] : untouchedValues_) {
    const TField* field = view->FindField(name);
    if (!field) continue;
    const std::string now = field->AsString();
    if (name == "ASIG" ? Subject(now) != Subject(posted) : now != posted) return false;
  }
  return true;
}

// The line is looked for beyond the view's filter too: the record it
// belonged to may have changed already. The view stays on its row.
void TMarcoDatos::RemoveUntouchedLine() {
  const int id = untouchedLine_;
  untouchedLine_ = -1;
  TTable* view = DataMod->TablaAsigEstruct;
  if (id < 0 || !view->Active() || DataMod->Filling || view->State() == dsInsert) return;
  const bool current = !view->IsEmpty() && Number(view, "ID") == id;
  if (current && !LineUntouched(view)) return;
  if (view->State() == dsEdit) {
    if (current || !view->Modified())
      view->Cancel();
    else
      view->Post();
  }
  const int stay = current || view->IsEmpty() ? -1 : Number(view, "ID");
  TQuietView quiet(view);
  const bool filtered = view->Filtered();
  bool found = current || view->Locate("ID", {TValue(id)});
  if (!found && filtered) {
    view->SetFiltered(false);
    found = view->Locate("ID", {TValue(id)});
  }
  if (found && LineUntouched(view)) view->Delete();
  if (view->Filtered() != filtered) view->SetFiltered(filtered);
  if (stay >= 0) view->Locate("ID", {TValue(stay)});
}
