#pragma once

#include <QCoroTask>

namespace pexiltrove {

// One step of the start of the app; it fails by failing init().
class StartupModule {
public:
    virtual ~StartupModule() = default;
    virtual QCoro::Task<> init() = 0;
};

}  // namespace pexiltrove
