#pragma once

#include "app/vos/PassAndPlayGameVO.h"
#include "platform/runtime/StoredValue.h"

namespace platform {
class ClassAliases;
}

namespace tessaro {

/// Turns a pass-and-play game into what a local store holds, and back: every field under its name, and every record
/// and list under its alias.
class PassAndPlayRecordCodec {
public:
    explicit PassAndPlayRecordCodec(const platform::ClassAliases& aliases) : _aliases(aliases) {}

    [[nodiscard]] platform::StoredValue encode(const PassAndPlayGameVO& game) const;

    /// Null unless `stored` is a whole game that can be played on.
    [[nodiscard]] std::shared_ptr<PassAndPlayGameVO> decode(const platform::StoredValue& stored) const;

private:
    const platform::ClassAliases& _aliases;
};

}  // namespace tessaro
