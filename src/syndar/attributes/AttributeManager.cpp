#include "syndar/attributes/AttributeManager.h"

#include "syndar/attributes/AttributeRequests.h"

#include <limits>
#include <utility>

namespace syndar {

AttributeManager::AttributeManager(AttributeOwner& owner, SyndarRef syndar)
    : _owner(owner), _syndar(std::move(syndar)) {
    setAttributeCollection(std::make_shared<AttributeCollection>());
}

void AttributeManager::setAttributeCollection(std::shared_ptr<AttributeCollection> collection) {
    constexpr int FIRST = std::numeric_limits<int>::max();
    cancelCallbacks();
    _collection = std::move(collection);
    _collection->addEventListener(AttributeEvent::UPDATE, this, &AttributeManager::announceUpdate, FIRST);
    _collection->addEventListener(
        AttributeEvent::DELETE, this, [this](const AttributeEvent& event) { _owner.dispatchEvent(event); }, FIRST);
}

OptionalText AttributeManager::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _collection->getAttribute(name, scope);
}

AttributeMap AttributeManager::getAttributes() const {
    return _collection->getAll();
}

ScopedAttributeMap AttributeManager::getAttributesByScope() const {
    return _collection->getByScope();
}

AttributeMap AttributeManager::getAttributesByScope(const std::string& scope) const {
    return _collection->getByScope(scope);
}

void AttributeManager::setAttribute(const SetAttr& request) const {
    send(request);
}

void AttributeManager::deleteAttribute(const HRX& request) const {
    send(request);
}

void AttributeManager::setAttributeLocal(const std::string& name, const OptionalText& value, const OptionalText& scope,
                                         const std::shared_ptr<IClient>& byClient) {
    if (!_collection->setAttribute(name, value, scope, byClient)) {
        _syndar.info(_owner, " New attribute value for [", name, "] matches old value. Not changed.");
    }
}

void AttributeManager::removeAttributeLocal(const std::string& name, const std::string& scope,
                                            const std::shared_ptr<IClient>& byClient) {
    if (!_collection->deleteAttribute(name, scope, byClient)) {
        _syndar.info(_owner, " Delete attribute failed for [", name, "]. No such attribute.");
    }
}

void AttributeManager::fireSetAttributeResult(const std::string& name, const std::string& scope,
                                              const std::string& status) {
    _owner.dispatchEvent(AttributeEvent(AttributeEvent::SET_RESULT, {{name, {}, {}, scope}, status}));
}

void AttributeManager::fireDeleteAttributeResult(const std::string& name, const std::string& scope,
                                                 const std::string& status) {
    _owner.dispatchEvent(AttributeEvent(AttributeEvent::DELETE_RESULT, {{name, {}, {}, scope}, status}));
}

void AttributeManager::removeAll() {
    _collection->clear();
}

void AttributeManager::dispose() {
    cancelCallbacks();
    _syndar = {};
    // A synchronization that a listener has interrupted goes on filling the old collection.
    _collection = std::make_shared<AttributeCollection>();
}

void AttributeManager::send(const HRX& request) const {
    if (_syndar) {
        _syndar->getMessageManager().sendHRXObject(request);
    }
}

void AttributeManager::announceUpdate(const AttributeEvent& event) {
    const Attribute& changed = event.getChangedAttr();
    _syndar.info(_owner, " Setting attribute [", changed.getQualifiedName(), "]. New value: [",
                 loggableValue(changed.name, changed.value), "]. Old value: [",
                 loggableValue(changed.name, changed.oldValue), "].");
    _owner.dispatchEvent(event);
}

}  // namespace syndar
