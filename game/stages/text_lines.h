#pragma once
// How the texts of reading zones and conversations are cut into lines: at
// every line feed, empty lines kept (a text ending with a line feed has an
// empty last line); a carriage return ending a line (CR LF files) is not part
// of what is shown.
#include <string>
#include <vector>

namespace text_lines {

std::vector<std::string> Split(const std::string& text);
// The line without a trailing carriage return.
std::string Shown(std::string line);

}  // namespace text_lines
