#pragma once

namespace platform {
class ClassAliases;
}

namespace tessaro {

/// Registers the names under which the game records are stored. They are part of the stored format and never change.
class BootstrapClassAliases {
public:
    explicit BootstrapClassAliases(platform::ClassAliases& aliases);
};

}  // namespace tessaro
