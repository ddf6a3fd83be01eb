#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/utils/OptionalText.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace syndar {

class IClient;

/// Values by name.
using AttributeMap = std::map<std::string, OptionalText>;
/// Values by scope and name, the global scope under the empty text.
using ScopedAttributeMap = std::map<std::string, AttributeMap>;

/// Attribute values by scope and name. Dispatches `AttributeEvent::UPDATE` and `DELETE` after each change.
class AttributeCollection final : public platform::EventDispatcher {
public:
    /// False when the scope already held an equal value.
    bool setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope,
                      const std::shared_ptr<IClient>& byClient = nullptr);
    /// False when there was no such attribute.
    bool deleteAttribute(const std::string& name, const std::string& scope,
                         const std::shared_ptr<IClient>& byClient = nullptr);

    /// Makes one scope equal to the same scope of `other`: first the deletions, then the updates.
    void synchronizeScope(const std::string& scope, const AttributeCollection& other);
    /// Synchronizes every scope that `other` has, and leaves the rest alone.
    void synchronizeScopesOf(const AttributeCollection& other);
    void add(const AttributeCollection& other);
    /// Drops everything, without events.
    void clear();

    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const;
    [[nodiscard]] bool contains(const std::string& name, const std::string& scope) const;
    [[nodiscard]] std::vector<std::string> getScopes() const;
    [[nodiscard]] std::vector<std::string> getAttributesNamesForScope(const std::string& scope) const;
    [[nodiscard]] ScopedAttributeMap getByScope() const { return _scopes; }
    [[nodiscard]] AttributeMap getByScope(const std::string& scope) const;
    /// One flat map, in which a scoped attribute stands under "scope.name".
    [[nodiscard]] AttributeMap getAll() const;

private:
    ScopedAttributeMap _scopes;
};

}  // namespace syndar
