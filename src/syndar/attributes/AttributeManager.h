#pragma once

#include "platform/events/Owner.h"
#include "syndar/attributes/AttributeCollection.h"
#include "syndar/attributes/AttributeEvent.h"
#include "syndar/attributes/AttributeOwner.h"
#include "syndar/utils/SyndarRef.h"

#include <memory>
#include <string>

namespace syndar {

struct HRX;
class SetAttr;

/// The attributes of one owner, of which it is a member. Sends the owner's requests, applies the server's changes, and
/// dispatches each change from the owner.
class AttributeManager final : public platform::Owner {
public:
    AttributeManager(AttributeOwner& owner, SyndarRef syndar);

    /// Takes over the collection's values without events.
    void setAttributeCollection(std::shared_ptr<AttributeCollection> collection);
    [[nodiscard]] std::shared_ptr<AttributeCollection> getAttributeCollection() const { return _collection; }

    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const;
    [[nodiscard]] AttributeMap getAttributes() const;
    [[nodiscard]] ScopedAttributeMap getAttributesByScope() const;
    [[nodiscard]] AttributeMap getAttributesByScope(const std::string& scope) const;

    /// Requests change nothing locally.
    void setAttribute(const SetAttr& request) const;
    void deleteAttribute(const HRX& request) const;

    // For the library's own use.

    void setAttributeLocal(const std::string& name, const OptionalText& value, const OptionalText& scope,
                           const std::shared_ptr<IClient>& byClient = nullptr);
    void removeAttributeLocal(const std::string& name, const std::string& scope,
                              const std::shared_ptr<IClient>& byClient = nullptr);
    void fireSetAttributeResult(const std::string& name, const std::string& scope, const std::string& status);
    void fireDeleteAttributeResult(const std::string& name, const std::string& scope, const std::string& status);
    /// Empties the collection without events.
    void removeAll();
    /// Afterwards it holds no attribute, and neither sends, logs nor announces changes.
    void dispose();

private:
    void send(const HRX& request) const;
    void announceUpdate(const AttributeEvent& event);

    AttributeOwner& _owner;
    SyndarRef _syndar;
    std::shared_ptr<AttributeCollection> _collection;
};

}  // namespace syndar
