/*
 * Turns the reason recorded in an import refusal into a finished sentence for the user. One switch
 * picks the sentence, and a few reasons add a detail, such as the line number or the nesting
 * limit. Apart from the empty text for no refusal, every sentence says that nothing was imported.
 */
#include "ImportRefusalText.h"

#include "base/Utf8.h"

namespace gavelon {

std::string ImportRefusalText(const ImportRefusal& refusal) {
    using Why = ImportRefusal::Why;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new reason that has no sentence yet.
    switch (refusal.What) {
        case Why::None:
            return {};
        case Why::Unreadable:
            return "The file cannot be read; nothing was imported.";
        case Why::TooLarge:
            return "The file is larger than 16 MB; nothing was imported.";
        case Why::NotText:
            return "The file is not text (it may be UTF-16 or binary); nothing was imported. "
                   "Save it as UTF-8 text and import it again.";
        case Why::NotUtf8:
            return "The file is not UTF-8 text; nothing was imported. Save it as UTF-8 and "
                   "import it again.";
        case Why::TooManyLines:
            return "The file has more than 100,000 lines; nothing was imported.";
        case Why::BrokenQuoting:
            return "The file's quoting is broken at line " + std::to_string(refusal.Line) +
                   "; nothing was imported.";
        case Why::NotExportedJson:
            return "The file is not a list exported as JSON; nothing was imported.";
        case Why::TooDeep:
            return "The file nests deeper than " + std::to_string(DeepestImportNesting) +
                   " levels; nothing was imported.";
        case Why::NulInText:
            return "The file has a NUL character in a text; nothing was imported.";
        case Why::NumberTooLarge:
            return "The file has a number too large to read (" + ToUtf8(refusal.Number) +
                   "); nothing was imported.";
    }
    // Reached only by a value that matches no case. It shares the words of Unreadable, so the user
    // is not shown an empty reason.
    return "The file cannot be read; nothing was imported.";
}

}  // namespace gavelon
