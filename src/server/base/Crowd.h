#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <memory>

namespace tessaro::server {

/// Those who hold a scarce place, such as a descriptor or a buffer: when too many of them hold one, or they weigh too
/// much together, the longest-standing are sent away. A peer that floods the server so pushes out its own first,
/// while one that soon moves on is seldom the oldest.
class Crowd {
public:
    /// Leaves the crowd when let go of.
    using Place = std::shared_ptr<void>;

    explicit Crowd(std::size_t room, std::size_t carrying = std::numeric_limits<std::size_t>::max());

    /// `sendAway` is called at most once, when this place has to go; the place has then already been given up. It
    /// may let go of any place. The crowd itself may be gone before its places.
    [[nodiscard]] Place enter(std::function<void()> sendAway, std::size_t weight = 0);

    [[nodiscard]] std::size_t size() const;

private:
    struct Member {
        std::function<void()> sendAway;
        std::size_t weight;

        /// The place's own mark, which tells it whether it still has to leave.
        bool* isIn;
    };

    struct Members {
        std::size_t room;
        std::size_t carrying;
        std::size_t weight = 0;
        std::list<Member> list;
    };

    std::shared_ptr<Members> _members;
};

}  // namespace tessaro::server
