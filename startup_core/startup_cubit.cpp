#include "startup_core/startup_cubit.h"

#include "app_core/format_error.h"

namespace pexiltrove {

StartupCubit::StartupCubit(std::vector<std::shared_ptr<StartupModule>> modules)
    : StateHolder(StartupState{}), modules_(std::move(modules))
{
}

StartupCubit::~StartupCubit()
{
    *alive_ = false;
}

QCoro::Task<> StartupCubit::start()
{
    if (isClosed() || state().status == StartupStatus::Loading) co_return;
    publish({.status = StartupStatus::Loading, .message = std::nullopt});
    const auto alive = alive_;
    // The list as it was at the start: the modules stay alive while they run.
    const std::vector<std::shared_ptr<StartupModule>> modules = modules_;
    for (const auto& module : modules) {
        bool failed = false;
        QString said;
        try {
            auto initializing = module->init();
            co_await initializing;
        } catch (const FormatError& error) {
            // A cause the user can act on (a file in the way, a read-only
            // folder) is told; any other goes no further than the fixed message.
            failed = true;
            said = error.message();
        } catch (...) {
            failed = true;
        }
        if (!*alive || isClosed()) co_return;
        if (failed) {
            publish({.status = StartupStatus::Failed, .message = said.isEmpty() ? failureMessage() : failureMessage(said)});
            co_return;
        }
    }
    publish({.status = StartupStatus::Ready, .message = std::nullopt});
}

}  // namespace pexiltrove
