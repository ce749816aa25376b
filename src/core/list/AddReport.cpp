/*
 * Turns an AddReport into one line of text: the count added comes first, even when it is 0, and
 * each other outcome adds its clause only when it occurred.
 */
#include "core/list/AddReport.h"

namespace gavelon {

namespace {

// Lines named in the report; more are left to "…".
constexpr std::size_t LinesNamed = 5;

std::wstring RejectedLines(const std::vector<RejectedEntry>& rejected) {
    std::vector<std::size_t> lines;
    for (const RejectedEntry& entry : rejected) {
        if (lines.empty() || lines.back() != entry.Line) {
            lines.push_back(entry.Line);
        }
    }
    std::wstring text = lines.size() == 1 ? L" (line " : L" (lines ";
    // The loop may run one turn past LinesNamed: with six lines or more, the sixth turn writes "…"
    // instead of a number.
    for (std::size_t i = 0; i < lines.size() && i <= LinesNamed; ++i) {
        text += (i == 0 ? L"" : L", ") + (i == LinesNamed ? L"\u2026" : std::to_wstring(lines[i]));
    }
    return text + L")";
}

}  // namespace

std::wstring AddReportText(const AddReport& report) {
    std::wstring text = std::to_wstring(report.Added) + L" added";
    if (report.Already > 0) {
        text += L", " + std::to_wstring(report.Already) + L" already in the list";
    }
    if (!report.Rejected.empty()) {
        text += L", " + std::to_wstring(report.Rejected.size()) +
                (report.Rejected.size() == 1 ? L" not an item number" : L" not item numbers") +
                RejectedLines(report.Rejected);
    }
    if (!report.BadMaximums.empty()) {
        text += L", " + std::to_wstring(report.BadMaximums.size()) +
                L" left out for a maximum that is no amount" + RejectedLines(report.BadMaximums);
    }
    return text;
}

}  // namespace gavelon
