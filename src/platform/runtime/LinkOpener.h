#pragma once

#include <string_view>

namespace platform {

/// Hands a link to the user's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Anything but a well-formed http, https or mailto link is logged and not opened.
    void open(std::string_view url);

private:
    virtual void launch(std::string_view url) = 0;
};

/// Opens links through the desktop, never through a shell.
class SystemLinkOpener final : public LinkOpener {
private:
    void launch(std::string_view url) override;
};

}  // namespace platform
