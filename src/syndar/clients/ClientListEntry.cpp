/*
 * Turns the flat text of a client list into entries of two fields, reading an empty user ID as
 * none.
 */
#include "syndar/clients/ClientListEntry.h"

#include "syndar/utils/Fields.h"

namespace syndar {

std::vector<ClientListEntry> ClientListEntry::deserializeList(const std::string& text) {
    const auto fields = splitList(text);
    std::vector<ClientListEntry> entries;
    for (const auto pair : groupsFromEnd(fields, 2)) {
        entries.push_back({pair[0], noneIfEmpty(pair[1])});
    }
    return entries;
}

}  // namespace syndar
