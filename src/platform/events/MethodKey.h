#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace platform {

/// The identity of a member function, whatever its class and signature. The default key stands for no function.
class MethodKey {
public:
    MethodKey() = default;

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    explicit MethodKey(Method method) : _bytes(std::bit_cast<Bytes>(method)) {}

    friend bool operator==(const MethodKey&, const MethodKey&) = default;

private:
    using Bytes = std::array<std::byte, sizeof(void (std::true_type::*)())>;

    Bytes _bytes{};
};

}  // namespace platform
