#include "app_core/models/wrapped.h"
#include "app_core/state_holder.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class CounterHolder : public StateHolder<int> {
public:
    CounterHolder() : StateHolder(0) {}
    using StateHolder::closeHolder;
    using StateHolder::publish;
};

TEST(StateHolder, Publish_NotifiesListenersOfNewStatesOnly)
{
    CounterHolder holder;
    std::vector<int> seen;
    holder.listen([&](const int& state) { seen.push_back(state); });
    holder.publish(1);
    holder.publish(1);
    holder.publish(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(holder.state(), 2);
}

TEST(StateHolder, AfterClose_PublishesNothing)
{
    CounterHolder holder;
    int calls = 0;
    holder.listen([&](const int&) { ++calls; });
    holder.closeHolder();
    holder.publish(5);
    EXPECT_TRUE(holder.isClosed());
    EXPECT_EQ(holder.state(), 0);
    EXPECT_EQ(calls, 0);
}

TEST(StateHolder, Unlisten_DuringNotification_IsSafe)
{
    CounterHolder holder;
    int calls = 0;
    int id = 0;
    id = holder.listen([&](const int&) {
        ++calls;
        holder.unlisten(id);
    });
    holder.publish(1);
    holder.publish(2);
    EXPECT_EQ(calls, 1);
}

TEST(Wrapped, EqualityFollowsTheHeldValue)
{
    EXPECT_EQ(Wrapped<QString>{}, Wrapped<QString>{});
    EXPECT_NE(Wrapped<QString>(QStringLiteral("x")), Wrapped<QString>{});
    EXPECT_EQ(Wrapped<QString>(QStringLiteral("x")), Wrapped<QString>(QStringLiteral("x")));
    EXPECT_NE(Wrapped<QString>(QStringLiteral("x")), Wrapped<QString>(QStringLiteral("y")));
    // Holding an empty text is not holding nothing.
    EXPECT_NE(Wrapped<QString>(QString()), Wrapped<QString>{});
}

}  // namespace
