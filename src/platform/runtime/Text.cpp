#include "platform/runtime/Text.h"

#include "platform/runtime/QtText.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    const auto isOneTooMany = [&count](char byte) { return beginsCharacter(byte) && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    assert(!separator.empty());
    std::vector<std::string> fields;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string text;
    for (const auto& field : fields) {
        if (&field != &fields.front()) {
            text += separator;
        }
        text += field;
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string toLower(std::string_view text) {
    return toQt(text).toLower().toStdString();
}

std::string toUpper(std::string_view text) {
    return toQt(text).toUpper().toStdString();
}

bool isBeforeInUtf16(std::string_view left, std::string_view right) {
    // QString compares its code units, not its characters or their look in a locale.
    return toQt(left) < toQt(right);
}

std::string blankControlCharacters(std::string_view text) {
    QString line = toQt(text);
    for (QChar& character : line) {
        const auto category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            character = u' ';
        }
    }
    return line.toStdString();
}

std::string escapeMarkup(std::string_view text) {
    return toQt(text).toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")).toStdString();
}

}  // namespace platform
