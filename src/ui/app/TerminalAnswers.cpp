#include "TerminalAnswers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "ui/AppIdentity.h"

namespace gavelon {

std::optional<int> AnswerOnTerminal(int argc, char* argv[]) {
    // A core application only: the window's needs a display, the terminal's answers do not.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gavelon"));
    QCoreApplication::setApplicationVersion(ProgramVersion);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gavelon keeps a watch list of eBay auctions, counts down to their ends "
                       "against eBay's clock and alerts you before they end."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "gavelon: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Gavelon %s\n", qPrintable(ProgramVersion));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "gavelon: unexpected %s; see gavelon --help\n",
                     qPrintable(parser.positionalArguments().front()));
        return 2;
    }
    return std::nullopt;
}

}  // namespace gavelon
