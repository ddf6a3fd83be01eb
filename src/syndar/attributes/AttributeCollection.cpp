#include "syndar/attributes/AttributeCollection.h"

#include "syndar/attributes/AttributeEvent.h"
#include "syndar/utils/Maps.h"

#include <utility>

namespace syndar {

bool AttributeCollection::setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope,
                                       const std::shared_ptr<IClient>& byClient) {
    const auto [entry, isNew] = _scopes[scope.value_or("")].try_emplace(name);
    if (!isNew && entry->second == value) {
        return false;
    }
    OptionalText oldValue = std::exchange(entry->second, value);
    dispatchEvent(AttributeEvent(AttributeEvent::UPDATE, {{name, value, std::move(oldValue), scope, byClient}}));
    return true;
}

bool AttributeCollection::deleteAttribute(const std::string& name, const std::string& scope,
                                          const std::shared_ptr<IClient>& byClient) {
    if (!contains(name, scope)) {
        return false;
    }
    AttributeMap& attributes = _scopes.at(scope);
    OptionalText oldValue = takeValue(attributes, name);
    if (attributes.empty()) {
        _scopes.erase(scope);
    }
    dispatchEvent(AttributeEvent(AttributeEvent::DELETE, {{name, std::nullopt, std::move(oldValue), scope, byClient}}));
    return true;
}

void AttributeCollection::synchronizeScope(const std::string& scope, const AttributeCollection& other) {
    const AttributeMap wanted = other.getByScope(scope);
    for (const auto& name : getAttributesNamesForScope(scope)) {
        if (!wanted.contains(name)) {
            deleteAttribute(name, scope);
        }
    }
    for (const auto& [name, value] : wanted) {
        setAttribute(name, value, scope);
    }
}

void AttributeCollection::synchronizeScopesOf(const AttributeCollection& other) {
    for (const auto& scope : other.getScopes()) {
        synchronizeScope(scope, other);
    }
}

void AttributeCollection::add(const AttributeCollection& other) {
    for (const auto& [scope, attributes] : other.getByScope()) {
        for (const auto& [name, value] : attributes) {
            setAttribute(name, value, scope);
        }
    }
}

void AttributeCollection::clear() {
    _scopes.clear();
}

OptionalText AttributeCollection::getAttribute(const std::string& name, const OptionalText& scope) const {
    const auto found = _scopes.find(scope.value_or(""));
    return found == _scopes.end() ? std::nullopt : valueAt(found->second, name);
}

bool AttributeCollection::contains(const std::string& name, const std::string& scope) const {
    const auto found = _scopes.find(scope);
    return found != _scopes.end() && found->second.contains(name);
}

std::vector<std::string> AttributeCollection::getScopes() const {
    return keysOf(_scopes);
}

std::vector<std::string> AttributeCollection::getAttributesNamesForScope(const std::string& scope) const {
    return keysOf(getByScope(scope));
}

AttributeMap AttributeCollection::getByScope(const std::string& scope) const {
    return valueAt(_scopes, scope);
}

AttributeMap AttributeCollection::getAll() const {
    AttributeMap all;
    for (const auto& [scope, attributes] : _scopes) {
        for (const auto& [name, value] : attributes) {
            all[Attribute(name, {}, {}, scope).getQualifiedName()] = value;
        }
    }
    return all;
}

}  // namespace syndar
