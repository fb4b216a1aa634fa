// Handle table and the one allocation function of the model.
#include "kernel/handles.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A null data marks a free entry; size is the byte count the caller asked for.
struct Block {
  void* data;
  size_t size;
};

std::vector<Block> blocks;           // handle h names blocks[h - 1]
std::vector<THandle> freeHandles;    // reusable entries of blocks
int allocCalls = 0;
int failAt = 0;
int liveBlocks = 0;

// The entry freed last is reused before the table grows, so a handle number can name a different
// block after its first one is gone.
THandle RegisterBlock(void* data, size_t bytes) {
  if (!freeHandles.empty()) {
    THandle h = freeHandles.back();
    freeHandles.pop_back();
    blocks[h - 1] = {data, bytes};
    return h;
  }
  blocks.push_back({data, bytes});
  return static_cast<THandle>(blocks.size());
}

}  // namespace

void* ModelAlloc(size_t bytes, bool zeroed) {
  ++allocCalls;
  // The countdown stops at 0, so one arming fails one call: after FailModelAllocAt(2) the next
  // call succeeds, the second returns null and the third succeeds again.
  if (failAt > 0 && --failAt == 0) return nullptr;
  // A request for 0 bytes still takes one byte, so that null means failure alone.
  void* block = zeroed ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
  if (block) ++liveBlocks;
  return block;
}

void ModelFree(void* block) {
  if (!block) return;
  std::free(block);
  --liveBlocks;
}

void FailModelAllocAt(int n) {
  failAt = n > 0 ? n : 0;
  allocCalls = 0;
}

int ModelAllocCalls() { return allocCalls; }
int LiveModelBlocks() { return liveBlocks; }

THandle NewHandleBlock(size_t bytes) {
  void* data = ModelAlloc(bytes);
  return data ? RegisterBlock(data, bytes) : 0;
}

THandle NewUnfilledHandleBlock(size_t bytes) {
  void* data = ModelAlloc(bytes, false);
  return data ? RegisterBlock(data, bytes) : 0;
}

static Block* BlockOf(THandle handle) {
  if (handle == 0 || handle > blocks.size()) return nullptr;
  Block* b = &blocks[handle - 1];
  return b->data ? b : nullptr;
}

void FreeHandleBlock(THandle& handle) {
  if (Block* b = BlockOf(handle)) {
    // Emptying the entry before its number is offered for reuse keeps a copied handle from freeing
    // the block again, as long as the entry has not been reused.
    ModelFree(b->data);
    *b = {nullptr, 0};
    freeHandles.push_back(handle);
  }
  handle = 0;
}

void* HandleBlock(THandle handle) {
  Block* b = BlockOf(handle);
  return b ? b->data : nullptr;
}

size_t HandleBlockSize(THandle handle) {
  Block* b = BlockOf(handle);
  return b ? b->size : 0;
}
