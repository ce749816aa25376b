#pragma once

#include "core/list/AddReport.h"
#include "core/list/Notices.h"

namespace gavelon {

// Where the watch list tells the user something; the window words each notice in its language.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button only; returns when it is dismissed.
    virtual void ShowMessage(const Notice& notice) = 0;
    // A message with an OK button that stays open while the program goes on; returns at once.
    virtual void ShowNotice(const Notice& notice) = 0;
    // What adding several items did, as it was asked ("3 added"): no warning, and nothing to
    // wait for.
    virtual void ShowReport(const AddReport& report) = 0;
    // A question with Yes and No buttons; true only for Yes.
    virtual bool AskYesNo(const Question& question) = 0;
};

}  // namespace gavelon
