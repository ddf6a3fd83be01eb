#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

class IClient;
class Room;

/// How many arguments a listener takes.
struct ArgumentCount {
    static constexpr ArgumentCount exactly(std::size_t count) { return {count, count}; }
    static constexpr ArgumentCount between(std::size_t fewest, std::size_t most) { return {fewest, most}; }
    static constexpr ArgumentCount atLeast(std::size_t count) { return {count, SIZE_MAX}; }

    std::size_t fewest;
    std::size_t most;
};

/// An incoming message as its listeners see it. The name and the arguments last only for the call.
struct Message {
    /// An HRX id, or the name of an application's message.
    std::string_view name;
    std::span<const std::string> arguments;
    /// Who sent an application's message; null when it was the server or one of its modules.
    std::shared_ptr<IClient> fromClient;
    /// The room that an application's message was sent to; null also for a listener of just one room id.
    std::shared_ptr<Room> room;

    /// Throws `ArgumentError` when there is no such argument.
    [[nodiscard]] const std::string& operator[](std::size_t index) const;
    /// The empty text when there is no such argument.
    [[nodiscard]] std::string optional(std::size_t index) const;
    /// The arguments from `index` on, if any.
    [[nodiscard]] std::vector<std::string> from(std::size_t index) const;

    /// Throws `ArgumentError` unless the number of arguments fits.
    void require(ArgumentCount count) const;
};

}  // namespace syndar
