#pragma once

namespace support {

/// Makes the coming `platform::Application` draw in memory, away from the user's screen and keychain.
void runOffscreen();

}  // namespace support
