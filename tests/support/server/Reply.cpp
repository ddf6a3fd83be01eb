#include "support/server/Reply.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace support {

Reply::Reply(std::string_view text) : _document(std::make_shared<pugi::xml_document>()) {
    if (!_document->load_buffer(text.data(), text.size())) {
        throw std::runtime_error("not XML: " + std::string(text));
    }
}

std::string Reply::operator[](const std::string& path) const {
    return pugi::xpath_query(path.c_str()).evaluate_string(*_document);
}

int Reply::number(const std::string& path) const {
    return std::stoi((*this)[path]);
}

std::vector<std::string> Reply::all(const std::string& path) const {
    auto matches = _document->select_nodes(path.c_str());
    matches.sort();
    std::vector<std::string> texts;
    for (const auto& match : matches) {
        texts.emplace_back(match.attribute() ? match.attribute().value() : match.node().child_value());
    }
    return texts;
}

tessaro::CardList Reply::cards(const std::string& path) const {
    tessaro::CardList cards;
    for (const auto& match : _document->select_nodes((path + "/card").c_str())) {
        const auto number = [&match](const char* name) { return match.node().attribute(name).as_int(-1); };
        cards.push_back(tessaro::CardVO(number("suit"), number("pips")).at(number("x"), number("y")));
        cards.back().isJoker = match.node().attribute("isJoker").as_bool();
    }
    return cards;
}

}  // namespace support
