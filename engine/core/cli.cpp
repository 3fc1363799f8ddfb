// The switch tables' one use of CLI11, and the parse every program shares.
#include "engine/core/cli.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <CLI/CLI.hpp>

#ifndef ORCHARD_VERSION
// Used only when the build defines no version; it must be a string literal, since Version()
// returns it as a const char*.
#define ORCHARD_VERSION "0"
#endif

namespace core {
namespace {

// Collects the dashed names of switches that need at least one value, for ParseCli's check ahead
// of the parse. Flags and switches with an optional value have a minimum of 0 and stay out.
// Commands' switches land in the same set, so a name counts wherever it stands in the arguments.
void ValueSwitches(const CLI::App& app, std::set<std::string>* out) {
  for (const CLI::Option* op : app.get_options()) {
    if (op->get_items_expected_min() <= 0) continue;
    for (const auto& n : op->get_lnames()) out->insert("--" + n);
    for (const auto& n : op->get_snames()) out->insert("-" + n);
  }
  // Without a filter CLI11 lists only the commands already parsed, which is none at this point.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) ValueSwitches(*sub, out);
}

std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// CLI11 reports a failed check only when it is its own error.
template <typename T>
std::function<void(const T&)> Checked(std::function<void(const T&)> fn) {
  return [fn = std::move(fn)](const T& v) {
    try {
      fn(v);
    } catch (const BadValue& e) {
      // ValidationError is a ParseError, so ParseCli's last handler reports it as Misuse; a
      // BadValue let through would match none of the handlers there.
      throw CLI::ValidationError(e.what());
    }
  };
}

}  // namespace

CliOption& CliOption::TypeName(const std::string& name) {
  op_->type_name(name);
  return *this;
}
CliOption& CliOption::Required() {
  op_->required();
  return *this;
}
CliOption& CliOption::Expected(int count) {
  op_->expected(count);
  return *this;
}
// A least of 0 also takes the switch out of ParseCli's missing-value check.
CliOption& CliOption::Expected(int least, int most) {
  op_->expected(least, most);
  return *this;
}
CliOption& CliOption::TakeAll() {
  op_->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  return *this;
}

// Only a program's own table fills own_; a command's table leaves it null and points at an App
// that its parent App owns.
CliTable::CliTable(const std::string& description, const std::string& name)
    : own_(std::make_unique<CLI::App>(description, name)), app_(own_.get()) {}
CliTable::CliTable(CLI::App* sub) : app_(sub) {}
// Defaulted here because destroying own_ needs the complete CLI::App, which the header only
// declares.
CliTable::~CliTable() = default;

void CliTable::VersionFlag(const std::string& name, const std::string& line, const std::string& help) {
  app_->set_version_flag(name, line, help);
}
void CliTable::HelpFlag(const std::string& name, const std::string& help) { app_->set_help_flag(name, help); }
void CliTable::Footer(const std::string& text) { app_->footer(text); }
void CliTable::RequireCommand(int count) { app_->require_subcommand(count); }
void CliTable::Fallthrough() { app_->fallthrough(); }
void CliTable::LastValueWins() { app_->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); }

// CLI11 keeps a reference to *value and writes it during the parse, so the pointer must be
// non-null and its target must outlive the parse. Both Option forms bind the same way.
CliOption CliTable::Flag(const std::string& name, bool* value, const std::string& help) {
  return CliOption(app_->add_flag(name, *value, help));
}
CliOption CliTable::Option(const std::string& name, std::string* value, const std::string& help) {
  return CliOption(app_->add_option(name, *value, help));
}
CliOption CliTable::Option(const std::string& name, std::vector<std::string>* values, const std::string& help) {
  return CliOption(app_->add_option(name, *values, help));
}
CliOption CliTable::OnValue(const std::string& name, std::function<void(const std::string&)> fn,
                            const std::string& help) {
  return CliOption(app_->add_option_function<std::string>(name, Checked(std::move(fn)), help));
}
CliOption CliTable::OnValues(const std::string& name, std::function<void(const std::vector<std::string>&)> fn,
                             const std::string& help) {
  return CliOption(app_->add_option_function<std::vector<std::string>>(name, Checked(std::move(fn)), help));
}
CliTable& CliTable::Command(const std::string& name, const std::string& help) {
  // Each table sits behind its own pointer, so the reference returned stays good when commands_
  // grows. make_unique could not reach the private constructor.
  commands_.push_back(std::unique_ptr<CliTable>(new CliTable(app_->add_subcommand(name, help))));
  return *commands_.back();
}
CliTable::operator bool() const { return static_cast<bool>(*app_); }
std::string CliTable::Help() const { return app_->help(); }
std::string CliTable::Name() const { return app_->get_name(); }
CLI::App& CliTable::app() { return *app_; }

const char* Version() { return ORCHARD_VERSION; }

CliOutcome ParseCli(CliTable& table, const std::vector<std::string>& args, std::string* text) {
  CLI::App& app = table.app();
  std::set<std::string> wantValue;
  ValueSwitches(app, &wantValue);
  // Runs before CLI11 sees anything, so a missing value outranks help: "--data-dir --help" is
  // Misuse when --data-dir wants a value. "--data-dir=--x" is not in the set as a whole and
  // passes. After a bare "--" no switches are looked for.
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (!wantValue.count(args[i])) continue;
    if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0) {
      *text = args[i] + " needs a value (see --help)";
      return CliOutcome::Misuse;
    }
    // Steps over the value, so one that happens to equal a switch's name, such as "-o", is not
    // checked as a switch.
    ++i;
  }
  // The handlers run from specific to general: all these types derive from CLI::ParseError, so
  // catching that first would turn help and version into Misuse.
  try {
    // CLI11's vector form takes the arguments last one first, hence the reverse iterators.
    app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    *text = app.help("", CLI::AppFormatMode::All);
    return CliOutcome::Help;
  } catch (const CLI::CallForAllHelp&) {
    *text = app.help("", CLI::AppFormatMode::All);
    return CliOutcome::Help;
  } catch (const CLI::CallForVersion& e) {
    *text = std::string(e.what()) + "\n";
    return CliOutcome::Version;
  } catch (const CLI::ExtrasError&) {
    const auto rest = app.remaining(true);
    // "-x" is reported as an unknown option, but a lone "-" as an unexpected argument.
    const std::string first = rest.empty() ? "" : rest.front();
    *text = (first.rfind('-', 0) == 0 && first.size() > 1 ? "unknown option '" : "unexpected argument '") + first +
            "' (see --help)";
    return CliOutcome::Misuse;
  } catch (const CLI::ArgumentMismatch& e) {
    // Keeps what stands before the first colon; with no colon, find gives npos and substr keeps
    // the whole message.
    const std::string what = e.what();
    *text = what.substr(0, what.find(':')) + " needs a value (see --help)";
    return CliOutcome::Misuse;
  } catch (const CLI::ParseError& e) {
    *text = OneLine(e.what());
    return CliOutcome::Misuse;
  }
  return CliOutcome::Run;
}

int ParseMain(CliTable& table, int argc, char** argv) {
  std::string text;
  switch (ParseCli(table, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1)), &text)) {
    // Misuse text has no newline at its end, so the format adds one; the version text already
    // carries its own.
    case CliOutcome::Misuse: std::fprintf(stderr, "%s: %s\n", table.Name().c_str(), text.c_str()); return 2;
    case CliOutcome::Help:
    case CliOutcome::Version: std::fputs(text.c_str(), stdout); return 0;
    case CliOutcome::Run: break;
  }
  return -1;
}

}  // namespace core
