/*
 * Builds the sentences the user reads when the watch list's file is unreadable, could not be set
 * aside, or was passed over for another. Each function only joins text and shows nothing itself.
 */
#include "core/storage/ListFileTexts.h"

#include "base/Utf8.h"

namespace gavelon {

namespace {

std::wstring PathText(const std::filesystem::path& path) {
    return FromUtf8(path.string());
}

}  // namespace

// The question promises what follows from each answer, so its wording must stay in step with the
// store: a yes moves the file to KeptAs and starts an empty list.
std::wstring UnreadableListQuestion(const std::filesystem::path& file,
                                    const UnreadableFile& unreadable) {
    return L"The watch list file " + PathText(file) + L" cannot be read: " +
           FromUtf8(UnreadableReasonText(unreadable.Reason)) +
           L".\nIt is left as it is. Start a new, empty list in its place, keeping the "
           L"unreadable file as " +
           PathText(unreadable.KeptAs) + L"?\nIf not, nothing is saved in this run.";
}

std::wstring NotSetAsideMessage(const std::filesystem::path& file,
                                const std::filesystem::path& keptAs) {
    return L"The watch list file " + PathText(file) + L" could not be kept as " + PathText(keptAs) +
           L", so no new list was started; nothing is saved in this run.";
}

std::wstring PassedOverNotice(const std::filesystem::path& passedOver,
                              const std::filesystem::path& used) {
    return L"Gavelon cannot keep the watch list in " + PathText(passedOver) +
           L", as you may not write there; it uses the list in " + PathText(used) + L" instead.";
}

}  // namespace gavelon
