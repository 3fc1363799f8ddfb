// One way for every program to read its command line from a CLI11 option table.
#pragma once
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace core {

enum class CliOutcome { Run, Help, Version, Misuse };

// Parses args (without the program name) into the table. Help and Version put
// their text in *text; Misuse puts one line, without the program name, there.
// A switch that wants a value never takes the next switch as that value:
// "--data-dir --headless" is a missing value, "--data-dir=--x" a value.
CliOutcome ParseCli(CLI::App& app, const std::vector<std::string>& args, std::string* text);

// For a tool's main: parses argv into the table. Returns -1 when the program
// should go on, else the exit status, having printed the help or version on
// stdout (0) or "NAME: what is wrong" on stderr (2).
int ParseMain(CLI::App& app, int argc, char** argv);

// The program's version as the build system knows it.
const char* Version();

// Raised by an option's check: the message is the one line the user sees.
struct BadValue : CLI::ValidationError {
  explicit BadValue(const std::string& line) : CLI::ValidationError(line) {}
};

}  // namespace core
