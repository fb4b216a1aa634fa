// Texts of old project files were written in the DOS code page.
#pragma once

#include <string>
#include <string_view>

enum class TOemCodePage { Cp850, Cp437 };

// Characters with no CP1252 equivalent (box drawing, Greek...) become '?'.
std::string OemToCp1252(std::string_view oem, TOemCodePage codePage = TOemCodePage::Cp850);
