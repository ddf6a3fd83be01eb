/*
 * Keeps a running total of unread bytes over all registered shares and, when it passes the limit,
 * cuts off the largest until it fits. Shares hold the pool weakly, so one that outlives the budget
 * does nothing.
 */
#include "server/net/OutputBudget.h"

#include "server/base/Log.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

namespace tessaro::server {

struct OutputBudget::Pool {
    std::size_t total;
    std::size_t used = 0;
    std::unordered_set<Share*> shares;

    // Only while a flood goes on is the total reached, so a search is cheap enough.
    void keepWithinTotal() {
        // With a total of 100 and shares of 60, 30 and 20, the 60 goes and 50 remain.
        while (used > total) {
            const auto largest = std::ranges::max_element(shares, {}, [](const Share* share) { return share->_size; });
            Share& share = **largest;
            logLine("cut off a reader who left " + std::to_string(share._size) + " bytes unread, the most of all");
            // Settled before the callback, whose own resize() is then ignored and whose share, if
            // destroyed, subtracts nothing twice.
            used -= share._size;
            share._size = 0;
            share._isCut = true;
            share._cut();
        }
    }
};

OutputBudget::OutputBudget(std::size_t total) : _pool(std::make_shared<Pool>(Pool{.total = total})) {}

std::size_t OutputBudget::used() const {
    return _pool->used;
}

OutputBudget::Share::Share(const OutputBudget& budget, std::function<void()> cut)
    : _pool(budget._pool), _cut(std::move(cut)) {
    budget._pool->shares.insert(this);
}

OutputBudget::Share::~Share() {
    if (const auto pool = _pool.lock()) {
        pool->used -= _size;
        pool->shares.erase(this);
    }
}

void OutputBudget::Share::resize(std::size_t backlog) {
    const auto pool = _pool.lock();
    if (!pool || _isCut) {
        return;
    }
    pool->used = pool->used - _size + backlog;
    _size = backlog;
    // The share cut here may be this one or another.
    pool->keepWithinTotal();
}

}  // namespace tessaro::server
