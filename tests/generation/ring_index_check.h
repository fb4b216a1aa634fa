// Compares the search's ring index with fresh walks of every ring.
#pragma once

#include <gtest/gtest.h>

#include "generation/ring_index.h"
#include "kernel/model.h"
#include "kernel/rings.h"

// The lambda always returns true, so the walk visits the whole ring and counts it.
inline void ExpectRingIndexFollowsWalks(const char* when) {
  SCOPED_TRACE(when);
  for (int a = 0; a <= LastSession; ++a) {
    int walked = 0;
    ForEachRingMember(a, [&](int) { return ++walked > 0; });
    EXPECT_EQ(RingHead(a), ChainHead(a)) << "head of " << a;
    EXPECT_EQ(RingSize(a), walked) << "size of " << a;
    for (int b = 0; b <= LastSession; ++b) {
      if (RingId(a) >= 0 && RingId(b) >= 0) {
        // Equal ids must mean the same ring and different ids different rings. Outside a run
        // RingId gives -1, which identifies no ring, so such pairs are left out.
        EXPECT_EQ(RingId(a) == RingId(b), SameChain(a, b) == 1) << a << " and " << b;
      }
    }
  }
}
