// gavelon-inspect: shows, as one JSON object, what the program reads from pages, addresses
// and its database. A tool for the people who support and extend the program.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

#include "Arguments.h"
#include "Commands.h"

namespace {

using namespace gavelon::inspect;

// What main needs to offer a command: the word that selects it, its line in the usage text and the
// function to run. A null function marks an entry that is only listed.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const CommandWords& words);
};

// Both the usage text and the dispatch in main read this table, so a new entry is listed and can
// be run at once. The entry for help has no function because main answers it before it searches
// the table.
constexpr Command Commands[] = {
    {"help", "help", nullptr},
    {"date", "date TEXT PATTERN", RunDate},
    {"price", "price TEXT", RunPrice},
    {"page", "page FILE [--site INDEX] [--item NUMBER] [--site-page FILE2]", RunPage},
    {"search",
     "search WORDS [--site INDEX] [--max-price P] [--ending-within HOURS] [--all] [--api]",
     RunSearch},
    {"search-page", "search-page FILE [--site INDEX] [--read-at ISO]", RunSearchPage},
    {"sold", "sold WORDS [--site INDEX] [--auctions] [--page FILE]", RunSold},
    {"db", "db FOLDER", RunDb},
    {"history", "history FOLDER NUMBER", RunHistory},
    {"export", "export FOLDER [--format csv|json]", RunExport},
    {"import", "import FOLDER FILE", RunImport},
    {"get", "get URL [--out FILE]", RunGet},
    {"refresh", "refresh NUMBER [--site INDEX] [--api]", RunRefresh},
    {"clock", "clock", RunClock},
    {"budget", "budget", RunBudget},
    {"notify",
     "notify --test (--ntfy URL [--token-env VAR] | --email smtp://HOST:PORT --to ADDRESS "
     "[--from ADDRESS] [--user USER] [--starttls] | --webhook URL | --apprise URL)",
     RunNotify},
};

void PrintUsage(std::ostream& out) {
    out << "usage: gavelon-inspect COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const Command& command : Commands) {
        out << "  gavelon-inspect " << command.usage << '\n';
    }
}

}  // namespace

// Returns 0 for help, 2 for an unknown command or a UsageError, 1 for any other standard
// exception, and otherwise what the command returns.
int main(int argc, char** argv) {
    // Without arguments the name is empty, matches no entry and ends as an unknown command.
    const std::string_view name = argc > 1 ? argv[1] : "";
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    for (const Command& command : Commands) {
        if (command.name != name || command.run == nullptr) {
            continue;
        }
        try {
            // The command gets the words after its own name: for "gavelon-inspect price 12.50"
            // argc is 3 and the one word passed is 12.50. A name has matched here, so argc is at
            // least 2 and the range is valid.
            return command.run(CommandWords(argv + 2, argv + argc));
        } catch (const UsageError& error) {
            std::cerr << "gavelon-inspect " << name << ": " << error.what() << '\n';
            return 2;
        } catch (const std::exception& error) {
            std::cerr << "gavelon-inspect " << name << ": " << error.what() << '\n';
            return 1;
        }
    }
    std::cerr << "gavelon-inspect: unknown command '" << name << "' (try --help)\n";
    return 2;
}
