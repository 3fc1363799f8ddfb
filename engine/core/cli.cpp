#include "engine/core/cli.h"

#include <algorithm>
#include <cstdio>
#include <set>

#ifndef ORCHARD_VERSION
#define ORCHARD_VERSION "0"
#endif

namespace core {
namespace {

void ValueSwitches(const CLI::App& app, std::set<std::string>* out) {
  for (const CLI::Option* op : app.get_options()) {
    if (op->get_items_expected_min() <= 0) continue;
    for (const auto& n : op->get_lnames()) out->insert("--" + n);
    for (const auto& n : op->get_snames()) out->insert("-" + n);
  }
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) ValueSwitches(*sub, out);
}

std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

const char* Version() { return ORCHARD_VERSION; }

CliOutcome ParseCli(CLI::App& app, const std::vector<std::string>& args, std::string* text) {
  std::set<std::string> wantValue;
  ValueSwitches(app, &wantValue);
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (!wantValue.count(args[i])) continue;
    if (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0) {
      *text = args[i] + " needs a value (see --help)";
      return CliOutcome::Misuse;
    }
    ++i;
  }
  try {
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
    const std::string first = rest.empty() ? "" : rest.front();
    *text = (first.rfind('-', 0) == 0 && first.size() > 1 ? "unknown option '" : "unexpected argument '") + first +
            "' (see --help)";
    return CliOutcome::Misuse;
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string what = e.what();
    *text = what.substr(0, what.find(':')) + " needs a value (see --help)";
    return CliOutcome::Misuse;
  } catch (const CLI::ParseError& e) {
    *text = OneLine(e.what());
    return CliOutcome::Misuse;
  }
  return CliOutcome::Run;
}

int ParseMain(CLI::App& app, int argc, char** argv) {
  std::string text;
  switch (ParseCli(app, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1)), &text)) {
    case CliOutcome::Misuse: std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), text.c_str()); return 2;
    case CliOutcome::Help:
    case CliOutcome::Version: std::fputs(text.c_str(), stdout); return 0;
    case CliOutcome::Run: break;
  }
  return -1;
}

}  // namespace core
