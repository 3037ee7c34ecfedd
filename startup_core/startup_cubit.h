#pragma once

#include "app_core/state_holder.h"
#include "startup_core/startup_module.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

enum class StartupStatus { Idle, Loading, Ready, Failed };

struct StartupState {
    StartupStatus status = StartupStatus::Idle;
    std::optional<QString> message;  // only with Failed

    friend bool operator==(const StartupState&, const StartupState&) = default;
};

// Runs its modules one after another; ready when all finished, failed (with
// one fixed message) at the first that fails, the later ones not run. It
// knows nothing of what the modules do.
class StartupCubit final : public StateHolder<StartupState> {
public:
    explicit StartupCubit(std::vector<std::shared_ptr<StartupModule>> modules);
    ~StartupCubit() override;

    // Ignored while loading; from ready or failed it runs every module again.
    QCoro::Task<> start();
    void close() { closeHolder(); }

    static QString failureMessage()
    {
        return QCoreApplication::translate("StartupCubit",
                                           "Could not open local storage. Check available disk space and try again.");
    }
    // With the cause the user can act on, in place of the advice about disk space.
    static QString failureMessage(const QString& cause)
    {
        return QCoreApplication::translate("StartupCubit", "Could not open local storage.") + QLatin1Char('\n') + cause;
    }

private:
    std::vector<std::shared_ptr<StartupModule>> modules_;
    // Cleared on destruction; a sequence that resumes after that stops.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
