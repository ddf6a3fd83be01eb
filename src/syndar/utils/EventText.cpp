/*
 * Fills the class name and event type into one bracketed line whose other fields are fixed text.
 */
#include "syndar/utils/EventText.h"

#include "syndar/utils/Concatenate.h"

namespace syndar {

std::string describeEvent(std::string_view className, const platform::Event& event) {
    return concatenate("[", className, " type=\"", event.type(), "\" bubbles=false cancelable=false eventPhase=2]");
}

}  // namespace syndar
