#pragma once

#include <QString>

#include "core/exchange/ListImport.h"
#include "core/list/AddReport.h"
#include "core/list/Notices.h"
#include "core/list/StatusStates.h"

namespace gavelon {

// What the watch list tells the user, in the window's language.
QString NoticeWords(const Notice& notice);
QString QuestionWords(const Question& question);
// "38 added, 2 already in the list, 1 not an item number (line 17), 1 left out for a maximum
// that is no amount (line 20)".
QString AddReportWords(const AddReport& report);
// "Not saved yet: the watch list file is locked by another program"; empty while nothing
// waits.
QString SaveStateWords(const SaveState& state);
// Why nothing of a file was imported; empty when it was read.
QString ImportRefusalWords(const ImportRefusal& refusal);

}  // namespace gavelon
