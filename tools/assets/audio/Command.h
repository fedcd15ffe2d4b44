// Running another program.
#pragma once

#include <string>
#include <vector>

namespace Assets {

/// Starts the program named by the first argument, with no shell between, and returns all that it printed.
/// Throws an Error holding that text if the program fails.
std::string RunCommand(std::vector<std::string> arguments);

} // namespace Assets
