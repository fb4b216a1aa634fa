/*
 * Remembers in Saved the digest of the project as last read or written, and compares it with a
 * fresh one of the model.
 */
#include "storage/project_digest.h"

#include <optional>

#include "kernel/data_digest.h"
#include "kernel/model.h"
#include "storage/project_header.h"

namespace {

std::optional<std::uint64_t> Saved;

// The week shape and the options; the lists' counts are in their digests.
std::uint64_t HeaderDigest() {
  int header[ProjectHeaderValues];
  CurrentProjectHeader(header);
  header[ProjectHeaderLastSession] = header[ProjectHeaderFreeTexts] = 0;
  std::uint64_t value = 0xcbf29ce484222325ULL;
  for (int v : header) value = (value ^ static_cast<std::uint32_t>(v)) * 0x100000001b3ULL;
  return value;
}

}  // namespace

std::uint64_t ProjectDigest() {
  std::uint64_t value = HeaderDigest();
  for (std::uint64_t part : {DataDigest(), SolutionDigest()}) value = (value ^ part) * 0x100000001b3ULL;
  return value;
}

void TakeSavedDigest() { Saved = ProjectDigest(); }

void ForgetSavedDigest() { Saved.reset(); }

// Without a saved digest any loaded project counts as changed; with none loaded the answer is
// false before any digest is computed.
bool ProjectChangedSinceSaved() { return DataLoaded && (!Saved || *Saved != ProjectDigest()); }
