/// The event bus: order, misuse, and changes in the middle of a broadcast.
#include "game/core/messenger.h"

#include <gmock/gmock.h>

#include "game/core/zv_int.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The tests share this one event, so whatever a test leaves registered on it would be heard by the
// next.
constexpr EGameEvent kEvent = EGameEvent::E_BattleEnd;

// The handlers write to one shared string, so a test reads from it both who was called and in
// which order.
struct Listener : engine::Object {
  Listener(std::string& calls, char name) : Calls(calls), Name(name) {}
  void Hear(bool) { Calls += Name; }
  void Count(int) { Calls += '#'; }
  void Earn(const ZVInt& coins) const { Calls += ToolKit::ConvertToK(coins); }

  std::string& Calls;
  char Name;
};

struct MessengerTest : testing::Test {
  // Messenger is static and outlives the fixture. This body runs before the members are destroyed,
  // so no handler is left pointing at a dead listener.
  ~MessengerTest() override { Messenger::Cleanup(); }
  std::string Broadcast() {
    calls.clear();
    Messenger::Broadcast(kEvent, true);
    return calls;
  }

  std::string calls;
  Listener a{calls, 'a'};
  Listener b{calls, 'b'};
};

TEST_F(MessengerTest, OnlyTheOpeningHandlerIsRefusedTwice) {
  EXPECT_EQ(Broadcast(), "");
  // b goes in twice and is accepted. The refusal below concerns a, whose handler is the first in
  // the list.
  for (Listener* listener : {&a, &b, &b}) Messenger::AddListener(kEvent, listener, &Listener::Hear);
  EXPECT_THAT([&] { Messenger::AddListener(kEvent, &a, &Listener::Hear); },
              ThrowsMessage<Messenger::ListenerException>("Attempting to add replicated listener to type E_BattleEnd"));
  EXPECT_EQ(Broadcast(), "abb");

  // One removal takes away one of the two entries of b. Taking a out and adding it again puts it
  // at the end, so "abb" becomes "ba".
  Messenger::RemoveListener(kEvent, &b, &Listener::Hear);
  Messenger::RemoveListener(kEvent, &a, &Listener::Hear);
  Messenger::AddListener(kEvent, &a, &Listener::Hear);
  EXPECT_EQ(Broadcast(), "ba");
}

TEST_F(MessengerTest, AnEventHasOneSignatureWhileAnyoneListens) {
  Messenger::AddListener(kEvent, &a, &Listener::Hear);
  EXPECT_THAT([&] { Messenger::AddListener(kEvent, &b, &Listener::Count); },
              ThrowsMessage<Messenger::ListenerException>(testing::AllOf(HasSubstr("bool"), HasSubstr("(int)"))));
  EXPECT_THROW(Messenger::RemoveListener(kEvent, &b, &Listener::Count), Messenger::ListenerException);
  EXPECT_THAT([] { Messenger::Broadcast(kEvent); },
              ThrowsMessage<Messenger::BroadcastException>(HasSubstr("\"E_BattleEnd\"")));
  EXPECT_EQ(Broadcast(), "a");

  Messenger::RemoveListener(kEvent, &a, &Listener::Hear);
  // The last bool handler has just gone, which frees the event for another signature.
  Messenger::AddListener(kEvent, &a, &Listener::Earn);
  Messenger::Broadcast(kEvent, ZVInt(1500));
  // The "a" is left over from the broadcast above, because only the fixture's Broadcast clears the
  // string.
  EXPECT_EQ(calls, "a1.5K");
}

TEST_F(MessengerTest, ABroadcastReachesThoseWhoListenedWhenItBegan) {
  auto leaving = std::make_shared<Listener>(calls, 'x');
  const auto meddler = Messenger::AddListener(kEvent, [&](bool) {
    Messenger::RemoveListener(kEvent, leaving.get(), &Listener::Hear);
    // This drops the test's own reference while the broadcast is running. The "x" expected below
    // shows that the handler is still called, and b, added too late, is not.
    leaving.reset();
    Messenger::AddListener(kEvent, &b, &Listener::Hear);
  });
  Messenger::AddListener(kEvent, leaving.get(), &Listener::Hear);
  EXPECT_EQ(Broadcast(), "x");

  // leaving is null by now, so the meddler has to go before it can run a second time.
  Messenger::RemoveListener(kEvent, meddler);
  EXPECT_EQ(Broadcast(), "b");
}

TEST_F(MessengerTest, AnExceptionEndsTheBroadcast) {
  Messenger::AddListener(kEvent, &a, &Listener::Hear);
  Messenger::AddListener(kEvent, [](bool) { throw std::runtime_error("broken"); });
  Messenger::AddListener(kEvent, &b, &Listener::Hear);
  EXPECT_THROW(Broadcast(), std::runtime_error);
  EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace game
