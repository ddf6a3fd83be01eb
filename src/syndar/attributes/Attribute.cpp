#include "syndar/attributes/Attribute.h"

#include "syndar/Tokens.h"
#include "syndar/utils/Concatenate.h"

#include <utility>

namespace syndar {

Attribute::Attribute(std::string name, OptionalText value, OptionalText oldValue, const OptionalText& scope,
                     std::shared_ptr<IClient> byClient)
    : name(std::move(name)),
      value(std::move(value)),
      oldValue(std::move(oldValue)),
      scope(noneIfEmpty(scope)),
      byClient(std::move(byClient)) {}

std::string Attribute::getQualifiedName() const {
    return scope ? concatenate(*scope, ".", name) : name;
}

std::string Attribute::toString() const {
    return concatenate("Attribute: ", getQualifiedName(), " = ", loggableValue(name, value),
                       ". Old value: ", loggableValue(name, oldValue));
}

std::string loggableValue(const std::string& name, const OptionalText& value) {
    return value && name == Tokens::PASSWORD_ATTR ? "" : concatenate(value);
}

}  // namespace syndar
