#pragma once

#include <iosfwd>
#include <string>

namespace morvex {

class Driver;

/// Carries out one line of the driver's language (docs/driver.md) and answers with one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

/// Answers line after line until `quit` or the end of the input; either closes the game in good order.
void serveCommands(Driver& driver, std::istream& in, std::ostream& out);

} // namespace morvex
