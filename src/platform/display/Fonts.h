#pragma once

namespace platform {

/// Makes the fonts that are compiled into the program available to text fields and vector art. Calling it again
/// changes nothing, and text fields call it themselves.
void loadEmbeddedFonts();

}  // namespace platform
