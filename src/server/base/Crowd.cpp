/*
 * Lists the members oldest first and, when a newcomer makes them too many or too heavy, drops them
 * from the front. The place handed out takes its member off the list when its last holder lets go.
 */
#include "server/base/Crowd.h"

#include <utility>

namespace tessaro::server {

Crowd::Crowd(std::size_t room, std::size_t carrying)
    : _members(std::make_shared<Members>(Members{.room = room, .carrying = carrying})) {}

Crowd::Place Crowd::enter(std::function<void()> sendAway, std::size_t weight) {
    struct Holding {
        std::weak_ptr<Members> crowd;
        std::list<Member>::iterator member;
        bool isIn = true;

        Holding(std::weak_ptr<Members> of, std::list<Member>::iterator at) : crowd(std::move(of)), member(at) {}
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        ~Holding() {
            if (const auto members = crowd.lock(); members && isIn) {
                members->weight -= member->weight;
                members->list.erase(member);
            }
        }
    };
    // Keeps the members alive if a `sendAway` destroys the crowd.
    const auto kept = _members;
    Members& members = *kept;
    const auto member = members.list.insert(members.list.end(), Member{std::move(sendAway), weight, nullptr});
    members.weight += weight;
    auto holding = std::make_shared<Holding>(_members, member);
    member->isIn = &holding->isIn;

    // The newcomer is sent away too if it cannot fit even alone.
    while (!members.list.empty() && (members.list.size() > members.room || members.weight > members.carrying)) {
        // Taken out and marked before the call, which may let go of this very place: its
        // destructor must not erase the member again. With 10 to carry, members of 4 and 5 and a
        // newcomer of 3 make 12, so the 4 goes.
        Member oldest = std::move(members.list.front());
        members.list.pop_front();
        members.weight -= oldest.weight;
        *oldest.isIn = false;
        oldest.sendAway();
    }
    return holding;
}

std::size_t Crowd::size() const {
    return _members->list.size();
}

}  // namespace tessaro::server
