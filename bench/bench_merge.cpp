// Times the merge of two project files, as the merge wizard's steps 2 and
// 3 run it, without a window:
//   bench_merge A.dat B.dat OUT.dat [START2]
// START2 is the hour at which B's day begins (default: after A's day).
// Prints every message the merge showed and writes OUT.dat only when the
// merge succeeded; exit status 0 then, 1 otherwise.
//   bench_merge --school OUT.dat
// writes a large generated school with its sessions (none placed), half
// the model's capacities, to merge with another.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/school_generator.h"
#include "exchange/file_merge.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"
#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/text/cp1252.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void PrintMessages() {
  for (const TRecordedBox& box : HeadlessKernelWindow().Boxes)
    std::printf("message: %s\n", Cp1252ToUtf8(box.Text).c_str());
  HeadlessKernelWindow().Clear();
}

int Merge(const std::string& first, const std::string& second, const std::string& out, int start2) {
  TFileMerge merge;
  Clock::time_point at = Clock::now();
  const bool checked = merge.CheckFiles(first, second);
  if (checked && start2 > 0) {
    merge.Start2 = start2;
    merge.UpdateCombined();
  }
  std::printf("check: %.1f ms, hours %d and %d, starts %d and %d, combined %d to %d\n", Millis(at), merge.Hours1,
              merge.Hours2, merge.Start1, merge.Start2, merge.CombinedStart, merge.CombinedEnd);
  PrintMessages();
  if (!checked) return 1;
  at = Clock::now();
  const int merged = merge.MergeFiles(first, second);
  std::printf("merge: %.1f ms, %d sessions, %d lines\n", Millis(at), LastSession + 1, AssignmentCount);
  PrintMessages();
  if (!merged) return 1;
  at = Clock::now();
  const int written = WriteDataFile(out.c_str());
  std::printf("write: %.1f ms\n", Millis(at));
  PrintMessages();
  return written ? 0 : 1;
}

int WriteSchool(const std::string& out) {
  // Half the capacities, so that two of them fit one model.
  TSchoolShape shape;
  shape.Groups = 100;
  shape.Teachers = 200;
  shape.Rooms = 120;
  shape.Lines = 5000;
  BuildSchool(shape);
  for (int i = FreeTextCapacity / 2; i < FreeTextCapacity; ++i) EmptyFreeText(FreeTexts[i]);
  FreeTextCount = std::min(FreeTextCount, FreeTextCapacity / 2);
  ResetSessions(0);
  KeysDirty = 1;
  const bool made = ResolveAssignmentKeys() && OrderByDifficulty() && BuildSessions();
  std::printf("school: %d sessions, %d lines\n", LastSession + 1, AssignmentCount);
  const bool written = made && WriteDataFile(out.c_str());
  PrintMessages();
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool school = argc == 3 && std::string(argv[1]) == "--school";
  if (!school && argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s A.dat B.dat OUT.dat [START2] | --school OUT.dat\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const std::string first = fs::absolute(argv[1]).string();
  const std::string second = fs::absolute(argv[2]).string();
  const std::string out = school ? second : fs::absolute(argv[3]).string();
  // The writer leaves the program's configuration in the start folder: a
  // folder of its own, removed afterwards.
  const fs::path scratch = fs::temp_directory_path() / ("bench-merge-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  StartFolder = scratch.string();
  int result = 1;
  if (AllocateModel() == 1)
    result = school ? WriteSchool(out) : Merge(first, second, out, argc == 5 ? std::atoi(argv[4]) : 0);
  fs::remove_all(scratch);
  return result;
}
