#pragma once

#include <optional>
#include <utility>

namespace pexiltrove {

// Holds one optional value, so that a copyWith patch can tell "set to nothing"
// (an empty Wrapped) from "keep the current value" (no Wrapped at all).
template <typename T>
struct Wrapped {
    std::optional<T> value;

    Wrapped() = default;
    explicit Wrapped(std::optional<T> v) : value(std::move(v)) {}

    [[nodiscard]] bool hasValue() const { return value.has_value(); }

    friend bool operator==(const Wrapped&, const Wrapped&) = default;
};

}  // namespace pexiltrove
