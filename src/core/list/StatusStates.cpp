/*
 * Sorts unsaved writes into what waits: an unread list comes before changes, and without a refusal
 * nothing waits.
 */
#include "core/list/StatusStates.h"

namespace gavelon {

SaveState SaveStateOf(const UnsavedWrites& unsaved) {
    if (unsaved.ListUnread && unsaved.Why != SaveRefusal::None) {
        return {SaveState::Waiting::List, unsaved.Why};
    }
    if (unsaved.Empty() || unsaved.Why == SaveRefusal::None) {
        return {};
    }
    return {SaveState::Waiting::Changes, unsaved.Why};
}

}  // namespace gavelon
