/*
 * Cuts text at line feeds; Split leaves a carriage return on its line, and Shown removes it.
 */
#include "game/stages/text_lines.h"

namespace text_lines {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The remainder is added even when empty, so an empty text gives one empty line.
    lines.push_back(text.substr(start));
    return lines;
}

std::string Shown(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace text_lines
