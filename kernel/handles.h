// 32-bit handles stand in for the 4-byte pointer fields of the stored
// records. A handle names a block that the kernel owns; 0 is null.
// Copying a record copies its handle, just as a pointer would be copied.
#pragma once

#include <cstddef>

#include "kernel/model_records.h"

// Allocates a zeroed block through ModelAlloc and registers it.
// Returns 0 when the allocation fails.
THandle NewHandleBlock(size_t bytes);
// The same for a block that its caller fills at once: left as it comes.
THandle NewUnfilledHandleBlock(size_t bytes);
// Frees the block and clears the handle; a null handle is ignored.
void FreeHandleBlock(THandle& handle);
// The block of a handle; null for 0 or an unknown handle.
void* HandleBlock(THandle handle);
size_t HandleBlockSize(THandle handle);

// Every model allocation goes through these two, so tests can make the
// n-th allocation fail and check that nothing leaks.
// Zeroed unless asked otherwise.
void* ModelAlloc(size_t bytes, bool zeroed = true);
void ModelFree(void* block);

// The n-th ModelAlloc from now (1 = the next) returns null; 0 disarms.
void FailModelAllocAt(int n);
int ModelAllocCalls();      // calls since the counter was last reset
int LiveModelBlocks();      // blocks allocated and not yet freed
