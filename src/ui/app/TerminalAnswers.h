#pragma once

#include <QStringList>

#include <optional>

namespace gavelon {

// What the command line asks for: an exit status when it was answered on the terminal
// (`--help`, `--version`, a word the program does not know), else how the window starts.
struct CommandLineAnswer {
    std::optional<int> ExitStatus;
    // `--tray`: start hidden in the tray, where the desktop shows one.
    bool StartInTray = false;
    // `--add NUMBER-OR-ADDRESS…`: items for the running Gavelon, or for this one as it starts.
    QStringList ItemsToAdd{};
    // `--add-from-clipboard`: the same with the clipboard's text.
    bool AddFromClipboard = false;
};

// Answers before any display is needed.
CommandLineAnswer AnswerOnTerminal(int argc, char* argv[]);
// The same for arguments already read, program name first; needs an application object.
CommandLineAnswer AnswerArguments(const QStringList& arguments);

}  // namespace gavelon
