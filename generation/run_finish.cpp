// The end of a run that was not stopped.
#include <filesystem>
#include <string>

#include "generation/generation_window.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/run_steps.h"
#include "generation/session_terms.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

// An unplaced session keeps no tentative choice.
void ForgetUnplacedChoices() {
  for (int s = 0; s <= LastSession && s < SessionCapacity; ++s) {
    TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r) || r.Start != -1) continue;
    if (r.Room == ChooseId) r.ChosenRoom = NoneId;
    if (r.Teacher == ChooseId) r.ChosenTeacher = NoneId;
  }
}

// The backup file of the current folder, written as the automatic backup
// writes it.
void WriteBackupCopy() {
  const std::string path = std::filesystem::current_path().string() + "/" + AutosaveName + ".DAT";
  WriteDataFile(path.c_str());
}

}  // namespace

void FinishGeneration() {
  TGenerationWindow& window = GenerationWindow();
  window.PlayLoopingSound("eureka.wav");
  ForgetUnplacedChoices();
  window.ShowRunFinished(CountUnplacedSessions());
  window.SetLabel(TGenLabel::TextoGen, " \n* * *   F I N   * * * ");
  StopStamp = NoStopStamp;
  SolutionExists = 1;
  SolutionModified = 1;
  WriteBackupCopy();
  window.ShowButtons(TGenButtons::Finished);
}
