/*
 * Keeps the groups in one vector, sorted again after each load, addition or renaming. Uniqueness
 * rests on NameKey, which Taken and Named both compare by, while the name stored by Add and Rename
 * is only trimmed. New ids come from a counter that never goes down.
 */
#include "core/list/ItemGroups.h"

#include <algorithm>
#include <cwctype>

#include "base/SearchFolding.h"

namespace gavelon {

namespace {

std::wstring Trimmed(std::wstring_view name) {
    const auto space = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    while (!name.empty() && space(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && space(name.back())) {
        name.remove_suffix(1);
    }
    return std::wstring(name);
}

// Names are compared trimmed, ignoring case and accents: a name read from a file or an older
// list may carry spaces around it.
std::wstring NameKey(std::wstring_view name) {
    return FoldedForSearch(Trimmed(name));
}

}  // namespace

void ItemGroups::Load(std::vector<ItemGroup> groups, int highestIdGiven) {
    m_groups = std::move(groups);
    // The counter takes the highest of its own value, the id passed in and the loaded ids, plus
    // one: groups 2 and 5 with highestIdGiven 7 make the next id 8. Keeping its own value means
    // that a second load cannot lower it.
    m_nextId = std::max(m_nextId, highestIdGiven + 1);
    for (const ItemGroup& group : m_groups) {
        m_nextId = std::max(m_nextId, group.GroupID + 1);
    }
    Sort();
}

bool ItemGroups::Taken(const std::wstring& name, int exceptId) const {
    const std::wstring key = NameKey(name);
    return std::ranges::any_of(m_groups, [&](const ItemGroup& group) {
        // A group being renamed is left out, so that its own name does not block a change of case
        // or accents only.
        return group.GroupID != exceptId && NameKey(group.Name) == key;
    });
}

void ItemGroups::Sort() {
    std::ranges::stable_sort(m_groups, [](const ItemGroup& a, const ItemGroup& b) {
        return FoldedForSearch(a.Name) < FoldedForSearch(b.Name);
    });
}

std::optional<ItemGroup> ItemGroups::Add(std::wstring_view name) {
    std::wstring trimmed = Trimmed(name);
    // The counter starts at 1, so 0 is the id of no group added here and every group is compared.
    if (trimmed.empty() || Taken(trimmed, 0)) {
        return std::nullopt;
    }
    const ItemGroup group{m_nextId++, std::move(trimmed)};
    m_groups.push_back(group);
    Sort();
    return group;
}

std::optional<ItemGroup> ItemGroups::Rename(int groupId, std::wstring_view name) {
    std::wstring trimmed = Trimmed(name);
    const auto found = std::ranges::find(m_groups, groupId, &ItemGroup::GroupID);
    if (found == m_groups.end() || trimmed.empty() || Taken(trimmed, groupId)) {
        return std::nullopt;
    }
    found->Name = std::move(trimmed);
    // Copied before sorting, because Sort moves the elements and found may then point at a
    // different group.
    const ItemGroup renamed = *found;
    Sort();
    return renamed;
}

bool ItemGroups::Remove(int groupId) {
    // The counter is left alone, so the removed id is not given out again.
    return std::erase_if(m_groups, [groupId](const ItemGroup& group) {
               return group.GroupID == groupId;
           }) > 0;
}

const ItemGroup* ItemGroups::Named(std::wstring_view name) const {
    const std::wstring key = NameKey(name);
    if (key.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        m_groups, [&](const ItemGroup& group) { return NameKey(group.Name) == key; });
    // Points into the vector: adding, renaming, removing or loading groups can leave it dangling
    // or on another group.
    return found == m_groups.end() ? nullptr : &*found;
}

const ItemGroup* ItemGroups::Find(int groupId) const {
    const auto found = std::ranges::find(m_groups, groupId, &ItemGroup::GroupID);
    return found == m_groups.end() ? nullptr : &*found;
}

}  // namespace gavelon
