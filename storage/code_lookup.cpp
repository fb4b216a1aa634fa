/*
 * Turns fixed-width codes from files into model indexes by making a terminated copy and handing it
 * to the kernel's abbreviation lookups.
 */
#include "storage/code_lookup.h"

#include <cstring>

#include "kernel/lookups.h"
#include "kernel/model.h"

namespace {

struct TCode {
  TCode(const char* stored, std::size_t width) {
    // Five stored bytes without a terminator give n = 5, and the zero goes to text[5]. Wider
    // fields are cut at 15 characters.
    const std::size_t n = strnlen(stored, width < sizeof text ? width : sizeof text - 1);
    std::memcpy(text, stored, n);
    text[n] = '\0';
  }
  char text[16];
};

int* CountOf(const TEntityRec* array) {
  if (array == Teachers) return &TeacherCount;
  if (array == Groups) return &GroupCount;
  if (array == Rooms) return &RoomCount;
  return nullptr;
}

}  // namespace

int FindStoredEntity(const TEntityRec* array, const char* stored, std::size_t width) {
  int* count = CountOf(array);
  if (!count) return NoneId;
  // This global keeps pointing at the array's count after the call.
  EntityLookupCount = count;
  return FindEntityByAbbrev(array, TCode(stored, width).text, -1);
}

int FindStoredSubject(const char* stored, std::size_t width) {
  return FindSubjectByAbbrev(TCode(stored, width).text, -1);
}

const TEntityRec* EntitiesOfKind(char kind) {
  switch (kind) {
    case 'P': return Teachers;
    case 'G': return Groups;
    case 'A': return Rooms;
    default: return nullptr;
  }
}
