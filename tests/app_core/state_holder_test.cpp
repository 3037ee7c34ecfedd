/*
 * Checks when a StateHolder calls its listeners and how long a Subscription keeps one attached,
 * then how Wrapped compares. Listeners run synchronously inside publish, so the tests can look at
 * their counters right after it returns. A subscription has to be kept in a variable, because
 * destroying or resetting it ends the listening.
 */
#include "app_core/models/wrapped.h"
#include "app_core/state_holder.h"

#include <QString>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

// Makes publish and closeHolder callable from the tests, with 0 as the starting state.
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
    const Subscription subscription = holder.listen([&](const int& state) { seen.push_back(state); });
    holder.publish(1);
    // Equal to the current state, so no call follows. The starting 0 is not delivered on listening
    // either, which leaves 1 and 2.
    holder.publish(1);
    holder.publish(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(holder.state(), 2);
}

TEST(StateHolder, AfterClose_PublishesNothing)
{
    CounterHolder holder;
    int calls = 0;
    const Subscription subscription = holder.listen([&](const int&) { ++calls; });
    holder.closeHolder();
    holder.publish(5);
    EXPECT_TRUE(holder.isClosed());
    EXPECT_EQ(holder.state(), 0);
    EXPECT_EQ(calls, 0);
}

TEST(StateHolder, Unsubscribe_DuringNotification_IsSafe)
{
    CounterHolder holder;
    int calls = 0;
    Subscription subscription;
    // The callback drops its own subscription while publish is still notifying, so the variable
    // must exist before listen is called.
    subscription = holder.listen([&](const int&) {
        ++calls;
        subscription.reset();
    });
    holder.publish(1);
    holder.publish(2);
    EXPECT_EQ(calls, 1);
}

TEST(StateHolder, Subscription_EndsWithItsScope_AndMayOutliveTheHolder)
{
    int calls = 0;
    auto holder = std::make_unique<CounterHolder>();
    {
        const Subscription scoped = holder->listen([&](const int&) { ++calls; });
        holder->publish(1);
    }
    holder->publish(2);
    EXPECT_EQ(calls, 1);

    Subscription outliving = holder->listen([&](const int&) { ++calls; });
    holder.reset();
    outliving.reset();  // nothing left to unsubscribe from: no crash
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

}  // namespace pexiltrove
