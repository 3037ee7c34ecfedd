#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <optional>

namespace pexiltrove {

// The raw bytes of one session file.
class LocalProjectStorage {
public:
    virtual ~LocalProjectStorage() = default;

    // Prepares the storage so that reads and writes can succeed.
    virtual QCoro::Task<> initialize() = 0;
    // The stored bytes, or nothing when no session has been stored yet.
    virtual QCoro::Task<std::optional<QByteArray>> read() = 0;
    // Replaces the stored bytes; completes when they are in place.
    virtual QCoro::Task<> write(QByteArray bytes) = 0;
    // Whether another process holds the storage: then writes are skipped.
    [[nodiscard]] virtual bool heldElsewhere() const { return false; }
};

}  // namespace pexiltrove
