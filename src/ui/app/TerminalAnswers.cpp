#include "TerminalAnswers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "ui/window/AppIdentity.h"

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
// The words after --add up to the next option are the items it adds.
QStringList OwnArguments(const QStringList& arguments, QStringList& items) {
    QStringList own;
    bool adding = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word.startsWith(u'-')) {
            adding = word == u"--add";
        } else if (adding) {
            items << word;
            continue;
        }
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
    const QCommandLineOption add(
        QStringLiteral("add"),
        QStringLiteral("Add the items, each an item number or an eBay address, to the list of "
                       "the running Gavelon, or start it with them. An address keeps its own "
                       "site; a bare number takes the site chosen in the window."));
    parser.addOption(add);
    const QCommandLineOption addFromClipboard(
        QStringLiteral("add-from-clipboard"),
        QStringLiteral("As --add, with the item numbers and addresses in the clipboard."));
    parser.addOption(addFromClipboard);
    parser.addPositionalArgument(QStringLiteral("NUMBER-OR-ADDRESS"),
                                 QStringLiteral("Items for --add."),
                                 QStringLiteral("[--add NUMBER-OR-ADDRESS…]"));
    QStringList items;
    if (!parser.parse(OwnArguments(arguments, items))) {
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
    if (parser.isSet(add) && items.isEmpty()) {
        std::fputs("gavelon: --add needs an item number or address\n", stderr);
        return {.ExitStatus = 2};
    }
    return {.ExitStatus = std::nullopt,
            .StartInTray = parser.isSet(tray),
            .ItemsToAdd = items,
            .AddFromClipboard = parser.isSet(addFromClipboard)};
}

}  // namespace gavelon
