// Text measures of the engine, in report pixels, and the line breaking of
// printed texts. Engine internals.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/graphics.h"

double TextWidthPixels(const TFont& font, const std::string& text);
double LineHeightPixels(const TFont& font);
// The text broken at its line feeds and, with wrap, at blanks so that each
// line fits width; a word longer than width is broken where the line is
// full, and the index of each line that ends inside a word goes into
// brokenWords.
std::vector<std::string> BreakLines(const TFont& font, const std::string& text, double width, bool wrap,
                                    std::vector<std::size_t>* brokenWords = nullptr);
// The longest start of text that fits width.
std::string CutToWidth(const TFont& font, const std::string& text, double width);
