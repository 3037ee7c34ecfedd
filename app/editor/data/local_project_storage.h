#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace pexiltrove {

// Whether the session's writes can be kept, once the storage is initialized.
enum class SessionAccess {
    Writable,
    HeldElsewhere,  // another process keeps the session: writes are skipped
    ReadOnly,       // the folder cannot be written: writes are skipped
};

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
    // Moves stored bytes that do not decode out of the way of the next write;
    // where they went, or nothing when they could not be kept.
    virtual QCoro::Task<std::optional<QString>> keepAside() { co_return std::nullopt; }
    // Whether writes are kept; when not, they are skipped.
    [[nodiscard]] virtual SessionAccess access() const { return SessionAccess::Writable; }
};

}  // namespace pexiltrove
