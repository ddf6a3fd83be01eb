/*
 * Looks up providers by type and destroys kept objects in reverse order.
 */
#include "platform/injection/Injector.h"

#include <stdexcept>
#include <string>

namespace platform {

Injector::~Injector() {
    // A singleton is kept after those its constructor asked for, so popping from the back lets
    // users go first.
    while (!_kept.empty()) {
        _kept.pop_back();
    }
}

void Injector::bind(std::type_index type, std::function<void*()> provider) {
    _bindings.insert_or_assign(type, std::move(provider));
}

void* Injector::resolve(std::type_index type) {
    const auto binding = _bindings.find(type);
    if (binding == _bindings.end()) {
        throw std::logic_error(std::string("Nothing is bound to ") + type.name());
    }
    return binding->second();
}

}  // namespace platform
