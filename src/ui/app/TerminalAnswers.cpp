#include "TerminalAnswers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "ui/AppIdentity.h"

namespace gavelon {

CommandLineAnswer AnswerOnTerminal(int argc, char* argv[]) {
    // A core application only: the window's needs a display, the terminal's answers do not.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gavelon"));
    QCoreApplication::setApplicationVersion(ProgramVersion);
    return AnswerArguments(QCoreApplication::arguments());
}

CommandLineAnswer AnswerArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gavelon keeps a watch list of eBay auctions, counts down to their ends "
                       "against eBay's clock and alerts you before they end."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QStringLiteral("Start hidden in the tray (where the desktop shows one)."));
    parser.addOption(tray);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "gavelon: %s\n", qPrintable(parser.errorText()));
        return {.ExitStatus = 2};
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return {.ExitStatus = 0};
    }
    if (parser.isSet(version)) {
        std::printf("Gavelon %s\n", qPrintable(ProgramVersion));
        return {.ExitStatus = 0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "gavelon: unexpected %s; see gavelon --help\n",
                     qPrintable(parser.positionalArguments().front()));
        return {.ExitStatus = 2};
    }
    return {.ExitStatus = std::nullopt, .StartInTray = parser.isSet(tray)};
}

}  // namespace gavelon
