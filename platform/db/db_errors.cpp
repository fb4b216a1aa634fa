/*
 * Builds the engine's error messages and raises them as EDatabaseError. OsErrorText supplies only
 * the reason, a fragment that callers append to their own sentence.
 */
#include "platform/db/db_errors.h"

#include <cerrno>

void DatabaseError(std::string_view message, std::string_view componentName) {
  std::string text;
  if (!componentName.empty()) text.append(componentName).append(": ");
  text.append(message);
  throw EDatabaseError(text);
}

std::string OsErrorText(int error) {
  switch (error) {
    case ENOENT: return DbText("no existe");
    case EACCES:
    case EPERM: return DbText("permiso denegado");
    case EROFS: return DbText("el disco es de sólo lectura");
    case ENOSPC: return DbText("no queda espacio en el disco");
    case EISDIR: return DbText("es una carpeta");
    case ENOTDIR: return DbText("una parte de la ruta no es una carpeta");
    case EBUSY: return DbText("está en uso");
    // Other codes keep their number, so the cause can still be looked up.
    default: return DbText("error del sistema nº ") + std::to_string(error);
  }
}
