/*
 * Turns the program's notices, questions, reports and states into translated sentences for the
 * user. Variant types go through std::visit with one lambda for each alternative, and enum reasons
 * go through switches whose last return covers the general case. Small helpers supply fragments,
 * such as why a file was refused or which lines were rejected, and the public functions set these
 * into whole sentences. Nothing is stored between calls, and an empty string means there is
 * nothing to tell.
 */
#include "ui/window/NoticeWords.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <vector>

#include "base/Utf8.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// The context "NoticeWords" must be the same as in the QT_TRANSLATE_NOOP marks below, or their
// translations are not found. A text without a translation comes back unchanged.
QString Tr(const char* text) {
    return QCoreApplication::translate("NoticeWords", text);
}

QString PathWords(const std::filesystem::path& path) {
    return FromWide(FromUtf8(path.string()));
}

// Gives "1 deletion" for 1 and "3 deletions" for 3. Callers mark both texts with
// QT_TRANSLATE_NOOP, since here they are only variables. The choice knows two forms, one and many,
// whatever the language.
QString Counted(int count, const char* one, const char* many) {
    return Tr(count == 1 ? one : many).arg(count);
}

// Gives a fragment without capital or full stop, as it is set after "as" or a colon in other
// sentences. The switch has no default, so a compiler can warn when a new reason is not handled;
// None and Unwritable share the general words at the end.
QString RefusalWords(SaveRefusal why) {
    switch (why) {
        case SaveRefusal::Locked:
            return Tr("the watch list file is locked by another program");
        case SaveRefusal::Rejected:
            return Tr(
                "the watch list file refused them (another program may have written rows "
                "under the same ids)");
        case SaveRefusal::InUse:
            return Tr("the watch list file is open in another Gavelon");
        case SaveRefusal::None:
        case SaveRefusal::Unwritable:
            break;
    }
    return Tr("the watch list file cannot be written");
}

// Also a fragment: QuestionWords sets it after "cannot be read:". The last return serves a reason
// that no case names.
QString UnreadableWords(UnreadableReason reason) {
    switch (reason) {
        case UnreadableReason::NotADatabase:
            return Tr("it is not a database");
        case UnreadableReason::Damaged:
            return Tr("it is damaged");
        case UnreadableReason::NoWatchList:
            return Tr("it holds no watch list");
        case UnreadableReason::NoAccess:
            return Tr("you may not read it");
    }
    return Tr("it cannot be read");
}

// Lists only the kinds of change that are waiting: two items added, one deleted and changed
// settings give "2 items added, 1 deletion, the settings". The settings are named without their
// number.
QString ChangesNotSavedWords(const UnsavedWrites& unsaved) {
    QStringList parts;
    if (unsaved.AddedItems > 0) {
        parts << Counted(unsaved.AddedItems, QT_TRANSLATE_NOOP("NoticeWords", "%1 item added"),
                         QT_TRANSLATE_NOOP("NoticeWords", "%1 items added"));
    }
    if (unsaved.DeletedItems > 0) {
        parts << Counted(unsaved.DeletedItems, QT_TRANSLATE_NOOP("NoticeWords", "%1 deletion"),
                         QT_TRANSLATE_NOOP("NoticeWords", "%1 deletions"));
    }
    if (unsaved.ItemFacts > 0) {
        parts << Counted(unsaved.ItemFacts, QT_TRANSLATE_NOOP("NoticeWords", "%1 refreshed item"),
                         QT_TRANSLATE_NOOP("NoticeWords", "%1 refreshed items"));
    }
    if (unsaved.Choices > 0) {
        parts << Counted(unsaved.Choices,
                         QT_TRANSLATE_NOOP("NoticeWords", "%1 change to notes or groups"),
                         QT_TRANSLATE_NOOP("NoticeWords", "%1 changes to notes or groups"));
    }
    if (unsaved.Settings > 0) {
        parts << Tr("the settings");
    }
    const SaveRefusal why =
        unsaved.Why == SaveRefusal::None ? SaveRefusal::Unwritable : unsaved.Why;
    return Tr("These changes to the watch list were not saved, as %1: %2.")
        .arg(RefusalWords(why), parts.join(QStringLiteral(", ")));
}

// Lines named in a report; more are left to "…".
constexpr std::size_t LinesNamed = 5;

QString WithLines(const QString& part, const std::vector<RejectedEntry>& rejected) {
    std::vector<std::size_t> lines;
    for (const RejectedEntry& entry : rejected) {
        if (lines.empty() || lines.back() != entry.Line) {
            lines.push_back(entry.Line);
        }
    }
    QStringList named;
    // Runs one step past LinesNamed to place the ellipsis: seven different lines from 1 to 7 give
    // "1, 2, 3, 4, 5, …", while exactly five give no ellipsis.
    for (std::size_t i = 0; i < lines.size() && i <= LinesNamed; ++i) {
        named << (i == LinesNamed ? QStringLiteral("\u2026") : QString::number(lines[i]));
    }
    return (lines.size() == 1 ? Tr("%1 (line %2)") : Tr("%1 (lines %2)"))
        .arg(part, named.join(QStringLiteral(", ")));
}

// Joins several lambdas into one object whose call operator is chosen by the argument's type.
// std::visit needs a match for every alternative, so a type added to Notice or Question without
// words here fails to compile instead of going untold.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

QString NoticeWords(const Notice& notice) {
    return std::visit(
        Overloaded{
            [](const InvalidItemNumber&) { return Tr("Please enter a valid eBay item number."); },
            [](const DuplicateItem&) { return Tr("Auction item is already in your watch list."); },
            [](const ItemNotSaved&) {
                return Tr("The auction item could not be saved in your watch list.");
            },
            [](const ItemNotRemoved&) {
                return Tr("The auction item could not be removed from your watch list.");
            },
            [](const ReplacedFile&) {
                return Tr(
                    "The watch list file was replaced by another program; Gavelon goes on "
                    "with the list it opened and will not write to the new file.");
            },
            [](const KeysRejected&) {
                return Tr(
                    "eBay rejected the developer keys (client id and secret). Gavelon goes on "
                    "reading the item pages; check the keys in Preferences.");
            },
            [](const CanNotCreateDatabase&) { return Tr("Can not create database"); },
            [](const NotSetAside& told) {
                // All at once: a path may itself hold a "%2".
                return Tr("The watch list file %1 could not be kept as %2, so no new list was "
                          "started; nothing is saved in this run.")
                    .arg(PathWords(told.File), PathWords(told.KeptAs));
            },
            [](const ListPassedOver& told) {
                return Tr("Gavelon cannot keep the watch list in %1, as you may not write "
                          "there; it uses the list in %2 instead.")
                    .arg(PathWords(told.PassedOver), PathWords(told.Used));
            },
            [](const ChangesNotSaved& told) { return ChangesNotSavedWords(told.Unsaved); },
        },
        notice);
}

// The unreadable file's three values are set in one arg call, so that a "%2" or "%3" within the
// path is shown as it stands and not filled in.
QString QuestionWords(const Question& question) {
    return std::visit(
        Overloaded{
            [](const DeleteSelectedQuestion&) {
                return Tr("Delete the selected auctions from the list?");
            },
            [](const UnreadableListQuestion& asked) {
                return Tr("The watch list file %1 cannot be read: %2.\nIt is left as it is. "
                          "Start a new, empty list in its place, keeping the unreadable file as "
                          "%3?\nIf not, nothing is saved in this run.")
                    .arg(PathWords(asked.File), UnreadableWords(asked.Unreadable.Reason),
                         PathWords(asked.Unreadable.KeptAs));
            },
        },
        question);
}

QString AddReportWords(const AddReport& report) {
    QStringList parts{Tr("%1 added").arg(report.Added)};
    if (report.Already > 0) {
        parts << Tr("%1 already in the list").arg(report.Already);
    }
    if (!report.Rejected.empty()) {
        const std::size_t count = report.Rejected.size();
        parts << WithLines(
            (count == 1 ? Tr("%1 not an item number") : Tr("%1 not item numbers")).arg(count),
            report.Rejected);
    }
    if (!report.BadMaximums.empty()) {
        parts << WithLines(
            Tr("%1 left out for a maximum that is no amount").arg(report.BadMaximums.size()),
            report.BadMaximums);
    }
    return parts.join(QStringLiteral(", "));
}

// An empty result means that nothing waits to be read or saved; MainWindow::ShowSaveState hides
// its label on it.
QString SaveStateWords(const SaveState& state) {
    switch (state.What) {
        case SaveState::Waiting::List:
            return Tr("Not read yet: %1").arg(RefusalWords(state.Why));
        case SaveState::Waiting::Changes:
            return Tr("Not saved yet: %1").arg(RefusalWords(state.Why));
        case SaveState::Waiting::Nothing:
            break;
    }
    return {};
}

// None gives an empty text, while Unreadable falls to the general sentence at the end. The limits
// (16 MB, 100,000 lines, 32 levels) are written out in the sentences, so a limit changed in the
// import must be changed here and in the translations too. Line is used only for broken quoting
// and Number only for a number too large.
QString ImportRefusalWords(const ImportRefusal& refusal) {
    using Why = ImportRefusal::Why;
    switch (refusal.What) {
        case Why::None:
            return {};
        case Why::Unreadable:
            break;
        case Why::TooLarge:
            return Tr("The file is larger than 16 MB; nothing was imported.");
        case Why::NotText:
            return Tr(
                "The file is not text (it may be UTF-16 or binary); nothing was imported. "
                "Save it as UTF-8 text and import it again.");
        case Why::NotUtf8:
            return Tr(
                "The file is not UTF-8 text; nothing was imported. Save it as UTF-8 and "
                "import it again.");
        case Why::TooManyLines:
            return Tr("The file has more than 100,000 lines; nothing was imported.");
        case Why::BrokenQuoting:
            return Tr("The file's quoting is broken at line %1; nothing was imported.")
                .arg(refusal.Line);
        case Why::NotExportedJson:
            return Tr("The file is not a list exported as JSON; nothing was imported.");
        case Why::TooDeep:
            return Tr("The file nests deeper than 32 levels; nothing was imported.");
        case Why::NulInText:
            return Tr("The file has a NUL character in a text; nothing was imported.");
        case Why::NumberTooLarge:
            return Tr("The file has a number too large to read (%1); nothing was imported.")
                .arg(FromWide(refusal.Number));
    }
    return Tr("The file cannot be read; nothing was imported.");
}

}  // namespace gavelon
