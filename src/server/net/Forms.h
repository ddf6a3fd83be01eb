#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The two ways in which a POST carries fields.
namespace tessaro::server {

using FormFields = std::map<std::string, std::string, std::less<>>;

/// Reads application/x-www-form-urlencoded. A "%" that starts no escape stands for itself.
[[nodiscard]] FormFields decodeForm(std::string_view body);

/// The content of the part called `name` in a multipart/form-data body.
[[nodiscard]] std::optional<std::string_view> findFormPart(std::string_view contentType, std::string_view body,
                                                           std::string_view name);

}  // namespace tessaro::server
