// One way for every program to read its command line: a table of switches over CLI11.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// CLI11's header is most of a build's time wherever it is included, so only cli.cpp includes it.
namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace core {

enum class CliOutcome { Run, Help, Version, Misuse };

// Raised by an option's check: the message is the one line the user sees.
struct BadValue : std::runtime_error {
  explicit BadValue(const std::string& line) : std::runtime_error(line) {}
};

// One switch or argument of a table; each setter returns the same switch.
class CliOption {
 public:
  explicit CliOption(CLI::Option* op) : op_(op) {}
  CliOption& TypeName(const std::string& name);
  CliOption& Required();
  CliOption& Expected(int count);
  CliOption& Expected(int least, int most);
  // Every occurrence counts, however the table's default goes.
  CliOption& TakeAll();

 private:
  CLI::Option* op_;
};

// A program's (or one of its commands') switches, in the order they are added.
class CliTable {
 public:
  CliTable(const std::string& description, const std::string& name);
  ~CliTable();
  CliTable(const CliTable&) = delete;
  CliTable& operator=(const CliTable&) = delete;

  void VersionFlag(const std::string& name, const std::string& line, const std::string& help);
  void HelpFlag(const std::string& name, const std::string& help);
  void Footer(const std::string& text);
  void RequireCommand(int count);
  // The parent's switches may come after a command.
  void Fallthrough();
  // Switches added from here on keep their last value when given twice.
  void LastValueWins();

  CliOption Flag(const std::string& name, bool* value, const std::string& help);
  CliOption Option(const std::string& name, std::string* value, const std::string& help);
  CliOption Option(const std::string& name, std::vector<std::string>* values, const std::string& help);
  // fn may throw BadValue.
  CliOption OnValue(const std::string& name, std::function<void(const std::string&)> fn, const std::string& help);
  CliOption OnValues(const std::string& name, std::function<void(const std::vector<std::string>&)> fn,
                     const std::string& help);
  // The table keeps the command.
  CliTable& Command(const std::string& name, const std::string& help);
  // A command: whether it was given.
  explicit operator bool() const;

  std::string Help() const;
  std::string Name() const;
  CLI::App& app();

 private:
  explicit CliTable(CLI::App* sub);
  std::unique_ptr<CLI::App> own_;
  CLI::App* app_;
  std::vector<std::unique_ptr<CliTable>> commands_;
};

// Parses args (without the program name) into the table. Help and Version put
// their text in *text; Misuse puts one line, without the program name, there.
// A switch that wants a value never takes the next switch as that value:
// "--data-dir --headless" is a missing value, "--data-dir=--x" a value.
CliOutcome ParseCli(CliTable& table, const std::vector<std::string>& args, std::string* text);

// For a tool's main: parses argv into the table. Returns -1 when the program
// should go on, else the exit status, having printed the help or version on
// stdout (0) or "NAME: what is wrong" on stderr (2).
int ParseMain(CliTable& table, int argc, char** argv);

// The program's version as the build system knows it.
const char* Version();

}  // namespace core
