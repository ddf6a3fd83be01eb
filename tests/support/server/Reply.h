#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace support {

/// A document from the server, to be asked with XPath.
class Reply {
public:
    Reply() : Reply("<nothing/>") {}

    /// Throws unless `text` is well-formed, which a control character, or a reference to a character that XML does not
    /// allow, is not.
    explicit Reply(std::string_view text);

    /// The text of the first match; empty if there is none.
    [[nodiscard]] std::string operator[](const std::string& path) const;
    [[nodiscard]] int number(const std::string& path) const;
    [[nodiscard]] bool has(const std::string& path) const { return !all(path).empty(); }
    [[nodiscard]] std::vector<std::string> all(const std::string& path) const;

    /// The cards that are children of the matches.
    [[nodiscard]] tessaro::CardList cards(const std::string& path) const;

private:
    std::shared_ptr<pugi::xml_document> _document;
};

}  // namespace support
