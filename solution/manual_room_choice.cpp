/*
 * Settles which room a lesson takes when it is moved by hand and its room is still open.
 * ChooseManualRoom keeps a chosen room that is free; otherwise it builds the question with its
 * candidate rooms, shows the dialog unless AnyRoomChosen is already 1, and writes the room to the
 * ring members of the same teacher. AnyRoomChosen outlives the call, so an answer of "any" spares
 * the later members of the same analysis the dialog.
 */
#include "solution/manual_room_choice.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "generation/session_terms.h"
#include "kernel/field_text.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "solution/placement_rules.h"
#include "solution/room_choice_dialog.h"

namespace {

// Looks only at the first SlotsPerWeek entries of the room's grid, its layer zero, whatever
// capacity the room has. A null grid counts as free, and slots outside the week are skipped.
bool LayerZeroFree(int room, int start, int span) {
  const int* grid = RoomGrid(room);
  for (int q = start; grid && q < start + span; ++q)
    if (q >= 0 && q < SlotsPerWeek && grid[q] >= 0) return false;
  return true;
}

// The looked-up text with its "%s" filled in order; a translation with
// other or more placeholders cannot make it read past the values.
std::string Formatted(const char* key, const char* text, std::initializer_list<std::string> values) {
  // TextBuffer is shared, so the text is copied out before anything else can look up another. With
  // two "%s" and one value, the second "%s" becomes nothing; a value without a placeholder is
  // dropped.
  LookupText(key, text, TextBuffer);
  const std::string looked = TextBuffer;
  std::string out;
  auto value = values.begin();
  for (size_t i = 0; i < looked.size(); ++i) {
    if (looked[i] == '%' && i + 1 < looked.size() && looked[i + 1] == 's') {
      if (value != values.end()) out += *value++;
      ++i;
    } else {
      out += looked[i];
    }
  }
  return out;
}

std::string Abbrev(const TEntityRec& e) { return FieldText(e.Abbrev).c_str(); }

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The two texts of the dialog and the rooms it offers. Unused candidate entries are -1, and
// firstRoom stays -1 when no candidate is left.
struct TRoomQuestion {
  std::string message;
  std::string listText;
  int candidates[CandidateRoomSlots];
  int firstRoom = -1;
};

TRoomQuestion Question(int member, int start, int span) {
  const TSessionRec& s = Sessions[member];
  const TAssignmentRec& a = Assignments[s.Assignment];
  TRoomQuestion q;
  if (IsRealRoom(s.ChosenRoom))
    q.message = Formatted("SAulaXOcup", "El aula %s está ocupada.", {Abbrev(Rooms[s.ChosenRoom])});
  else
    q.message = Formatted("SAsigXSinAula", "La asignatura %s %s %s no tiene aula:\\n",
                          {FieldText(a.SubjectCode).c_str(), FieldText(a.GroupCode).c_str(),
                           FieldText(a.TeacherCode).c_str()});
  q.listText = Formatted("SPuedeIntentar", "Puede intentar poner %s en una de las siguientes:\\n",
                         {FieldText(a.SubjectCode).c_str()});
  // Filled even when no dialog will follow, because ChooseManualRoom takes firstRoom from here for
  // "any room".
  CandidateRooms(member, start, span, q.candidates);
  for (int r : q.candidates) {
    if (r < 0) continue;
    if (q.firstRoom < 0) q.firstRoom = r;
    q.listText += Abbrev(Rooms[r]) + ", ";
  }
  return q;
}

struct TAnswer {
  bool ok;
  bool anyRoom;
  std::string typed;
};

TAnswer Ask(TRoomQuestion& q, const TAssignmentRec& a) {
  auto dialog = std::make_unique<TFormSelecAula>(Application ? Application->MainForm() : nullptr);
  if (TranslateRoomChoiceDialog) TranslateRoomChoiceDialog(dialog.get());
  dialog->CBAula->Items().Clear();
  // The list keeps the candidates' order, so item 0, selected below, is firstRoom.
  for (int r : q.candidates)
    if (r >= 0) dialog->CBAula->Items().Add(Abbrev(Rooms[r]));
  // Without a candidate the dialog only informs: the room list and the OK button are hidden.
  if (q.firstRoom < 0) {
    q.listText = Formatted("SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s",
                           {FieldText(a.SubjectCode).c_str()});
    dialog->LEscriba->Hide();
    dialog->LAula->Hide();
    dialog->CBAula->Hide();
    dialog->BOK->Hide();
  } else {
    dialog->CBAula->SetItemIndex(0);
  }
  dialog->labAulaActual->SetCaption(q.message);
  dialog->labAulasDisp->SetCaption(q.listText);
  // The global points to the dialog only while it is open; the controls are read afterwards,
  // before the dialog is destroyed on return.
  FormSelecAula = dialog.get();
  const bool ok = dialog->ShowModal() == mrOk;
  FormSelecAula = nullptr;
  return {ok, ok && dialog->CBCualquiera->Checked(), ok ? TrimmedRight(dialog->CBAula->Text()) : ""};
}

int RoomByAbbrev(const std::string& abbrev) {
  for (int r = 0; r < RoomCount && r < RoomCapacity; ++r)
    if (Rooms[r].Id != NoneId && Abbrev(Rooms[r]) == abbrev) return r;
  return -1;
}

// The ring's members with the same teacher get the same room. When the member's own teacher is
// ChooseId its chosen teacher is compared, and each other member matches by either field.
void GiveRoomToTeacherMembers(int member, int room) {
  const TSessionRec& s = Sessions[member];
  const int teacher = s.Teacher == ChooseId ? s.ChosenTeacher : s.Teacher;
  ForEachRealMember(member, [&](int n) {
    if (Sessions[n].Teacher == teacher || Sessions[n].ChosenTeacher == teacher) Sessions[n].ChosenRoom = room;
  });
}

}  // namespace

int ChooseManualRoom(int member, int start, int span) {
  const TSessionRec& s = Sessions[member];
  if (IsRealRoom(s.ChosenRoom) && LayerZeroFree(s.ChosenRoom, start, span)) return 0;
  TRoomQuestion q = Question(member, start, span);
  int flags = 0;
  std::string typed = IsRealRoom(s.ChosenRoom) ? Abbrev(Rooms[s.ChosenRoom]) : "";
  // Cancelling sets NoFitFlag and leaves AnyRoomChosen at 0, so the next member is asked again.
  if (AnyRoomChosen != 1) {
    const TAnswer answer = Ask(q, Assignments[s.Assignment]);
    if (answer.ok)
      typed = answer.typed;
    else
      flags |= NoFitFlag;
    AnyRoomChosen = answer.anyRoom ? 1 : 0;
  }
  if (AnyRoomChosen == 0) {
    const TAssignmentRec& a = Assignments[s.Assignment];
    const int room = RoomByAbbrev(typed);
    // The typed room must exist and fit the assignment's first room code, a wildcard pattern. A
    // room that is taken is still written to the members, but NoFitFlag reports it.
    if (!typed.empty() && WildcardMatch(FieldText(a.RoomCodes[0]).c_str(), typed.c_str(), 0) && room >= 0) {
      GiveRoomToTeacherMembers(member, room);
      if (!LayerZeroFree(room, start, span)) flags |= NoFitFlag;
    }
  } else if (q.firstRoom >= 0) {
    GiveRoomToTeacherMembers(member, q.firstRoom);
  } else {
    flags |= NoFitFlag;
  }
  return flags;
}
