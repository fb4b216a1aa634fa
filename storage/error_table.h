// The error list of the checks, errores.dbf behind TablaErrores.
#pragma once

// Empties the list, leaves TablaErrores open for appending and clears
// HasErrors.
void ResetErrorTable();
