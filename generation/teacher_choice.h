// Lessons whose teacher is chosen from a teacher-assignment row.
#pragma once

// Attempt 0: resets the choices of the lesson's unplaced sessions and
// gives each of them the first teacher of its row that is not already in
// its ring and is within the row's group quota; 1. Any other attempt
// number offers no other choice: 0.
int AssignUndeterminedTeachers(int session, int attempt);
// The ring has a member whose teacher is still to be chosen.
bool NeedsTeacherChoice(int session);
// The placement of a ring whose teacher is to be chosen when no sister
// lesson is placed yet: the lesson's rings are placed one after another
// with one choice of teachers, and the choice is tried again when one
// fails. TryAgain: the ring that failed last, left in session, has a new
// arrangement of its flexible connection and the placement starts again.
enum class TTeacherRetry { Placed, NotPlaced, TryAgain };
TTeacherRetry PlaceWithTeacherRetries(int& session, int previousSlot);
