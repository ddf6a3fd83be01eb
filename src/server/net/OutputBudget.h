#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace tessaro::server {

/// The output that waits for readers who are slow, or who never read, over all links and HTTP connections together.
/// Past the total, the largest backlog is cut off first: that frees the most, and is the likeliest to be hostile.
class OutputBudget {
    struct Pool;

public:
    explicit OutputBudget(std::size_t total);

    /// What one link or connection holds of it. The budget may be gone before its shares.
    class Share {
    public:
        /// `cut` ends the holder's output for good. The share is empty by then, and stays so.
        Share(const OutputBudget& budget, std::function<void()> cut);
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share();

        /// Tells the holder's backlog. Past the total, this or another holder is cut.
        void resize(std::size_t backlog);

    private:
        friend class OutputBudget;

        std::weak_ptr<Pool> _pool;
        std::function<void()> _cut;
        std::size_t _size = 0;
        bool _isCut = false;
    };

    [[nodiscard]] std::size_t used() const;

private:
    std::shared_ptr<Pool> _pool;
};

}  // namespace tessaro::server
