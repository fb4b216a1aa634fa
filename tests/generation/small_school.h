// The generated school of six groups that the run tests share.
#pragma once

#include <gtest/gtest.h>

#include "bench/school_generator.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"

inline TSchoolShape SmallSchool(int connections = 5, int flexibleConnections = 1) {
  TSchoolShape shape;
  shape.Groups = 6;
  shape.Lines = 300;
  shape.Teachers = 12;
  shape.Rooms = 8;
  shape.Connections = connections;
  shape.FlexibleConnections = flexibleConnections;
  return shape;
}

// The school with its keys resolved, its lines ordered and its sessions
// built, nothing placed.
inline void BuildSchoolSessions(const TSchoolShape& shape = SmallSchool()) {
  BuildSchool(shape);
  ASSERT_EQ(ResolveAssignmentKeys(), 1);
  ASSERT_EQ(OrderByDifficulty(), 1);
  ASSERT_EQ(BuildSessions(), 1);
}
