/*
 * Renames depth first, and drops the recursive results because a copied element still refers to
 * the same node.
 */
#include "syndar/utils/XmlTagsToLowerCase.h"

#include "platform/runtime/Text.h"

namespace syndar {

platform::XmlElement xmlTagsToLowerCase(platform::XmlElement root) {
    root.rename(platform::toLower);
    for (const auto& child : root.children()) {
        xmlTagsToLowerCase(child);
    }
    return root;
}

}  // namespace syndar
