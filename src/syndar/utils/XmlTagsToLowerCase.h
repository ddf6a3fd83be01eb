#pragma once

#include "platform/runtime/XmlElement.h"

namespace syndar {

/// Lower-cases the name of every element and attribute from `root` down, in place. Texts and values stay.
platform::XmlElement xmlTagsToLowerCase(platform::XmlElement root);

}  // namespace syndar
