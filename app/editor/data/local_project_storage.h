#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

namespace pexiltrove {

// Whether the session's writes can be kept, once the storage is initialized.
enum class SessionAccess {
    Writable,
    HeldElsewhere,  // another process keeps the session: writes are skipped
    ReadOnly,       // the folder cannot be written: writes are skipped
};

// A write failed because the session's folder has become read-only.
class SessionReadOnly : public std::runtime_error {
public:
    SessionReadOnly() : std::runtime_error("the session folder is read-only") {}
};

// The raw bytes of one session file.
class LocalProjectStorage {
public:
    virtual ~LocalProjectStorage() = default;

    // Prepares the storage so that reads and writes can succeed.
    virtual QCoro::Task<> initialize() = 0;
    // The stored bytes, or nothing when no session has been stored yet.
    virtual QCoro::Task<std::optional<QByteArray>> read() = 0;
    // Replaces the stored bytes; completes when they are in place. Fails with
    // SessionReadOnly when the place they go has become read-only.
    virtual QCoro::Task<> write(QByteArray bytes) = 0;
    // Moves stored bytes that do not decode out of the way of the next write;
    // where they went, or nothing when they could not be kept.
    virtual QCoro::Task<std::optional<QString>> keepAside() { co_return std::nullopt; }
    // Whether writes are kept; when not, they are skipped.
    [[nodiscard]] virtual SessionAccess access() const { return SessionAccess::Writable; }
};

}  // namespace pexiltrove
