#include "solution/free_text_lookup.h"

#include "kernel/model.h"

namespace {

// The field of a free text that names an entity of the kind of `entities`;
// null for an array of no kind.
const int32_t TFreeTextRec::*EntityField(const TEntityRec* entities) {
  if (entities && entities == Teachers) return &TFreeTextRec::Teacher;
  if (entities && entities == Groups) return &TFreeTextRec::Group;
  if (entities && entities == Rooms) return &TFreeTextRec::Room;
  return nullptr;
}

}  // namespace

int FindFreeText(int day, int halfSlot, const TEntityRec* entities, int index) {
  const auto field = EntityField(entities);
  if (!field || !FreeTexts || index < 0 || index >= EntityCapacity(entities)) return -1;
  // An empty record (Id NoneId) must not match the free texts that name no
  // entity of this kind.
  const int id = entities[index].Id;
  if (id < 0 || id >= ChooseId) return -1;
  // A cell outside the week must not match the unplaced ones (Slot -1).
  if (day < 0 || halfSlot < 0 || halfSlot >= HourCount * 2) return -1;
  const int slot = day * HourCount * 2 + halfSlot;
  for (int i = 0; i < FreeTextCapacity; ++i)
    if (FreeTexts[i].Slot == slot && FreeTexts[i].*field == id) return i;
  return -1;
}
