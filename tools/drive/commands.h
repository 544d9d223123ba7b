#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

/// Reads a command a line, up to "quit" or the end, and answers each with a line of JSON. Blank lines and lines
/// that start with # are skipped. With `stopAtFailure`, the first failure ends it and gives false.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output, bool stopAtFailure);

/// One line a command, for --help.
std::string DescribeCommands();

} // namespace drive
