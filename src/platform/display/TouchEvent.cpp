/*
 * Answers questions about a touch from its stored stage positions and its weakly held target.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const {
    // Both points are converted with the object's present placement.
    return space.globalToLocal(position) - space.globalToLocal(previousPosition);
}

bool Touch::isOn(const DisplayObject& object) const {
    const auto touched = target.lock();
    return touched != nullptr && touched->isWithin(object);
}

}  // namespace platform
