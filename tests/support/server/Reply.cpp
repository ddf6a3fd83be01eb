/*
 * Checks a text for forbidden characters, parses it once, and answers XPath queries from the
 * resulting tree. Copies of a reply share that tree, which the queries only read.
 */
#include "support/server/Reply.h"

#include <pugixml.hpp>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace support {

namespace {

// Below 0x20, XML 1.0 allows just tab, line feed and carriage return.
bool isControl(unsigned long code) {
    return code < 0x20 && code != '\t' && code != '\n' && code != '\r';
}

/// pugixml reads and writes both without a word.
bool holdsWhatXmlForbids(std::string_view text) {
    static const std::regex REFERENCE("&#(x[0-9a-fA-F]+|[0-9]+);");
    // Looks at references in both notations: "&#x1F;" and "&#31;" are refused alike, while "&#10;"
    // passes as a line feed.
    for (std::cregex_iterator match(text.begin(), text.end(), REFERENCE), end; match != end; ++match) {
        const std::string digits = (*match)[1];
        const unsigned long code = digits[0] == 'x' ? std::stoul(digits.substr(1), nullptr, 16) : std::stoul(digits);
        if (isControl(code)) {
            return true;
        }
    }
    return std::ranges::any_of(text, [](unsigned char byte) { return isControl(byte); });
}

}  // namespace

Reply::Reply(std::string_view text) : _document(std::make_shared<pugi::xml_document>()) {
    if (holdsWhatXmlForbids(text) || !_document->load_buffer(text.data(), text.size())) {
        throw std::runtime_error("not XML: " + std::string(text));
    }
}

std::string Reply::operator[](const std::string& path) const {
    return pugi::xpath_query(path.c_str()).evaluate_string(*_document);
}

int Reply::number(const std::string& path) const {
    // A path without a match gives an empty text, on which stoi throws, so a missing number is not
    // mistaken for 0.
    return std::stoi((*this)[path]);
}

std::vector<std::string> Reply::all(const std::string& path) const {
    auto matches = _document->select_nodes(path.c_str());
    // Puts the matches in document order, which an XPath node set does not promise by itself.
    matches.sort();
    std::vector<std::string> texts;
    for (const auto& match : matches) {
        // A match is either an attribute or a node. An element without text of its own adds an
        // empty string and so still counts as a match for has.
        texts.emplace_back(match.attribute() ? match.attribute().value() : match.node().child_value());
    }
    return texts;
}

tessaro::CardList Reply::cards(const std::string& path) const {
    tessaro::CardList cards;
    for (const auto& match : _document->select_nodes((path + "/card").c_str())) {
        // An absent attribute reads as -1, which keeps it apart from a real 0.
        const auto number = [&match](const char* name) { return match.node().attribute(name).as_int(-1); };
        cards.push_back(tessaro::CardVO(number("suit"), number("pips")).at(number("x"), number("y")));
        cards.back().isJoker = match.node().attribute("isJoker").as_bool();
    }
    return cards;
}

}  // namespace support
