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

namespace {

// Gavelon's own options are long ones (and -h, -v). Qt's are single-dash words, some with a
// value after them ("-platform xcb"): they, and any word that is no option, are left to the
// application object, as before.
QStringList OwnArguments(const QStringList& arguments) {
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (i == 0 || word.startsWith(QStringLiteral("--")) || word == u"-h" || word == u"-v" ||
            word == u"-?") {
            own << word;
        }
    }
    return own;
}

}  // namespace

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
    if (!parser.parse(OwnArguments(arguments))) {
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
    return {.ExitStatus = std::nullopt, .StartInTray = parser.isSet(tray)};
}

}  // namespace gavelon
