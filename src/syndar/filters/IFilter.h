#pragma once

#include <string>

namespace syndar {

/// Narrows down who receives a message. The server evaluates it; applications define the filters that they need.
class IFilter {
public:
    virtual ~IFilter() = default;

    /// Well-formed XML that begins with `<f t=`. It goes into the frame as markup.
    [[nodiscard]] virtual std::string toXMLString() const = 0;
};

}  // namespace syndar
