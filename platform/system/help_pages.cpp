/*
 * Picks the HTML page for a help command, looking first for a single page beside the help file and
 * then in its folder of pages, and returns only paths that exist.
 */
#include "platform/system/help_pages.h"

#include <filesystem>

#include "platform/system/paths.h"

std::string HelpPagePath(const std::string& helpFile, int command, int data) {
  const std::filesystem::path file(ToLinuxPath(helpFile));
  const std::string single = ResolvePath(std::filesystem::path(file).replace_extension(".html").string());
  if (std::filesystem::is_regular_file(single)) return single;
  std::string page;
  switch (command) {
    case 1: page = std::to_string(data) + ".html"; break;
    case 3: page = "index.html"; break;
    case 4: page = "como_usar.html"; break;
    // Reached only without a single page, which answers unknown commands too.
    default: return "";
  }
  const std::string path = ResolvePath((file.parent_path() / "ayuda" / page).string());
  return std::filesystem::is_regular_file(path) ? path : "";
}
