// One analysis of a manual placement: where its lines, moves and flags go,
// and the steps the session and free-text analyses share.
#pragma once

#include <string>
#include <vector>

#include "generation/placement_report.h"
#include "kernel/model.h"

struct TPlacementAnalysis {
  TPlacementReport& report;
  int slot;
  int& impossible;
  int& conflicts;
  int* list;
  bool full = false;  // the working record could not take a move
  std::vector<bool> textsRemoved = std::vector<bool>(FreeTextCapacity);  // listed once each

  void Line(const std::string& text);
  void Conflict(const std::string& text);
  void Impossible(const std::string& text);
  // Appends a move to the working record; false (and impossible) when full.
  bool Move(int session, int toSlot, int fromSlot);
  bool DisplacedRingMove(int ring);
  // The rings of the list, each with its move and the lessons it holds;
  // false when the record was full.
  bool ReportDisplacedRings(bool withPlaceholders);
  // The free texts placed in from..to - 1 that hold one of the real
  // entities given are deleted (each listed once, however many lessons
  // cover it); false when the record was full. A lesson takes the whole
  // text away; a text put in its place (sharedRowsOnly) takes it only
  // from the rows both name, and the line names only those.
  bool RemoveFreeTexts(int from, int to, int group, int teacher, int room, bool sharedRowsOnly = false);
};

bool SharesRealEntity(const TFreeTextRec& f, int group, int teacher, int room);

void AnalyzeSessionPlacement(TPlacementAnalysis& a);
void AnalyzeFreeTextPlacement(TPlacementAnalysis& a);
