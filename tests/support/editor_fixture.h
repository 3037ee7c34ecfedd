#pragma once

#include "editor/state/editor_page_cubit.h"
#include "support/fakes.h"
#include "support/await.h"
#include "support/images.h"

#include <QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

namespace pexiltrove {

// A cubit over fakes that succeed by default, a manual autosave clock and a
// record of every published state.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fakeTimer = std::make_unique<FakeTimer>();
        timer = fakeTimer.get();
        cubit = std::make_unique<EditorPageCubit>(media, projects, std::move(fakeTimer));
        subscription = cubit->listen([this](const EditorPageState& state) { published.push_back(state); });
    }

    void TearDown() override
    {
        if (projects->autosaveGate) projects->autosaveGate->open();
        if (projects->restoreGate) projects->restoreGate->open();
        await(cubit->close());
    }

    // Restores a session holding an image, as the start-up does.
    void givenImage(const QString& name = QStringLiteral("shot.png"), QSize size = {40, 30},
                    const EditorSettings& settings = {})
    {
        projects->stored = EditorProject{.name = name, .bytes = testimages::encoded(size), .settings = settings};
        await(cubit->restore());
        projects->stored.reset();
        ASSERT_TRUE(cubit->state().image) << cubit->state().error.value.value_or(QString()).toStdString();
        published.clear();
    }

    // Runs the pending autosave, if its time has come, and lets it finish.
    void advance(std::chrono::milliseconds step)
    {
        timer->advance(step);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] const EditorPageState& state() const { return cubit->state(); }

    std::shared_ptr<FakeMediaRepository> media = std::make_shared<FakeMediaRepository>();
    std::shared_ptr<FakeProjectRepository> projects = std::make_shared<FakeProjectRepository>();
    FakeTimer* timer = nullptr;
    std::unique_ptr<EditorPageCubit> cubit;
    Subscription subscription;
    std::vector<EditorPageState> published;
};

inline EditorSettings withWidth(std::int64_t width)
{
    return EditorSettings{}.copyWith({.width = width});
}

}  // namespace pexiltrove
