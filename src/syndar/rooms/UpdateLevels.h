#pragma once

namespace syndar {

/// What the server is to keep the current client informed of, for one room.
struct UpdateLevels {
    static constexpr int FLAG_ROOM_MESSAGES = 1 << 0;
    static constexpr int FLAG_SHARED_ROOM_ATTRIBUTES = 1 << 1;
    static constexpr int FLAG_OCCUPANT_COUNT = 1 << 2;
    static constexpr int FLAG_OBSERVER_COUNT = 1 << 3;
    static constexpr int FLAG_OCCUPANT_LIST = 1 << 4;
    static constexpr int FLAG_OBSERVER_LIST = 1 << 5;
    static constexpr int FLAG_SHARED_OCCUPANT_ATTRIBUTES_ROOM = 1 << 6;
    static constexpr int FLAG_SHARED_OBSERVER_ATTRIBUTES_ROOM = 1 << 7;
    static constexpr int FLAG_SHARED_OCCUPANT_ATTRIBUTES_GLOBAL = 1 << 8;
    static constexpr int FLAG_SHARED_OBSERVER_ATTRIBUTES_GLOBAL = 1 << 9;
    static constexpr int FLAG_OCCUPANT_LOGIN_LOGOFF = 1 << 10;
    static constexpr int FLAG_OBSERVER_LOGIN_LOGOFF = 1 << 11;
    static constexpr int FLAG_ALL_ROOM_ATTRIBUTES = 1 << 12;

    bool roomMessages = true;
    bool sharedRoomAttributes = true;
    bool occupantCount = false;
    bool observerCount = false;
    bool occupantList = true;
    bool observerList = false;
    bool sharedOccupantAttributesRoom = true;
    bool sharedObserverAttributesRoom = false;
    bool sharedOccupantAttributesGlobal = true;
    bool sharedObserverAttributesGlobal = false;
    bool occupantLoginLogoff = true;
    bool observerLoginLogoff = false;
    bool allRoomAttributes = false;

    void restoreDefaults() { *this = {}; }
    void clearAll() { fromInt(0); }

    [[nodiscard]] int toInt() const;
    /// Bits that belong to no flag are ignored.
    void fromInt(int value);
};

}  // namespace syndar
