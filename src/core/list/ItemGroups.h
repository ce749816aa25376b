#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemChoices.h"

namespace gavelon {

// The groups the user named, in name order. Names are trimmed, never blank, and no two are the
// same ignoring case and accents. Ids are handed out above every id loaded, given or once
// given to a group deleted since: a saved search or an older file may still name it.
class ItemGroups {
public:
    // `highestIdGiven`: the highest id the file ever gave a group, deleted ones included.
    void Load(std::vector<ItemGroup> groups, int highestIdGiven = 0);

    // The new group; nothing for a blank name or one that is taken.
    std::optional<ItemGroup> Add(std::wstring_view name);
    // The renamed group; nothing when there is no such group or the name is blank or taken by
    // another.
    std::optional<ItemGroup> Rename(int groupId, std::wstring_view name);
    bool Remove(int groupId);

    const ItemGroup* Find(int groupId) const;
    // The group of that name, compared trimmed and ignoring case and accents; none for a
    // blank name.
    const ItemGroup* Named(std::wstring_view name) const;
    const std::vector<ItemGroup>& All() const { return m_groups; }

private:
    bool Taken(const std::wstring& name, int exceptId) const;
    void Sort();

    std::vector<ItemGroup> m_groups;
    int m_nextId = 1;
};

}  // namespace gavelon
