/*
 * Covers the engine's basic tools: callback lists, text formatting and parsing, JSON records and
 * rotations. Each test is independent and leans on edge cases, such as receivers that die during a
 * call, malformed text, numbers at the limit of their type and directions that leave a rotation
 * undefined.
 */
#include <gmock/gmock.h>

#include "engine/base/callback.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

struct Ear : Object {
  std::string* Heard = nullptr;
  std::string Name;
  void Hear() { *Heard += Name; }
};

TEST(CallbackList, CallsASnapshotAndSkipsOnlyTheDead) {
  std::string heard;
  const auto make = [&](const char* name) {
    auto ear = std::make_unique<Ear>();
    ear->Heard = &heard;
    ear->Name = name;
    return ear;
  };
  std::unique_ptr<Ear> removed = make("r"), freed = make("f"), late = make("l");
  std::shared_ptr<Ear> shared = make("s");

  CallbackList<void()> list;
  // Runs first and changes the list during the call. The removed ear is still heard in this round,
  // the freed one is skipped, and the late one has to wait for the next.
  list.Add([&] {
    list.Remove(removed.get(), &Ear::Hear);
    // Without this check the second call would add the ear twice.
    if (!list.Contains({late.get(), &Ear::Hear})) list.Add(late.get(), &Ear::Hear);
    freed.reset();
    shared.reset();
  });
  for (Ear* ear : {removed.get(), freed.get(), shared.get()}) list.Add(ear, &Ear::Hear);
  list();
  EXPECT_EQ(std::exchange(heard, ""), "rs") << "a shared receiver lives until the call ends";
  list();
  EXPECT_EQ(heard, "l");
}

TEST(Text, FormatsWithoutALocale) {
  // An empty optional prints nothing, which leaves two spaces in a row.
  EXPECT_EQ(Format("{1}{0} {{{2}}} {3} {4}", "a", 0.1f, true, std::optional<int>(), 100.0), "0.1a {True}  100");
  // Halves round away from zero, so 0.125 gives 0.13, and -0.2 rounds to 0 without a sign.
  EXPECT_EQ(Format("{0:N0} {1:F2} {2:x2} {3:00} {4:0.##} {5:F0}", -1234567, 0.125, 10, 7, 2.5f, -0.2),
            "-1,234,567 0.13 0a 07 2.5 0");
  for (const char* malformed : {"{1}", "{0", "}", "{a}", "{0:Q}"}) EXPECT_THROW(Format(malformed, 1), FormatError);
}

TEST(Text, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(Parse<int>(" +12 "), 12);
  EXPECT_EQ(Parse<float>("-1.5e2"), -150.0f);
  // The last number is one more than the largest int.
  for (const char* text : {"", "1.5", "12abc", "+-1", "2147483648"}) EXPECT_FALSE(Parse<int>(text)) << text;
  for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Parse<float>(text)) << text;
  // A lead byte without its followers becomes one U+FFFD and the x after it is kept. The overlong
  // pair C0 80 gives one for each byte.
  EXPECT_EQ(DecodeUtf8("塔\xE5x\xC0\x80"), U"塔\uFFFDx\uFFFD\uFFFD");
}

struct Ledger {
  std::int64_t Stamp = 0;
  float Share = 0.5f;
  std::optional<std::vector<std::string>> Names;
  OrderedMap<int, int> Counts;

  static void Describe(Type<Ledger>& type) {
    type.Field("Stamp", &Ledger::Stamp);
    type.Field("Share", &Ledger::Share);
    type.Field("Names", &Ledger::Names);
    type.Field("Counts", &Ledger::Counts);
  }
};

TEST(Json, RecordsRoundTripExactlyAndHostileTextThrows) {
  // The stamp is 2^53 + 1, which a double cannot hold, and key 7 before 2 shows that the map keeps
  // its order.
  const std::string text = R"({"Stamp":9007199254740993,"Share":0.1,"Names":["塔\"\n\u0001"],"Counts":{"7":1,"2":3}})";
  EXPECT_EQ(ToJson(FromJson<Ledger>(text)), text);
  EXPECT_EQ(ToJson(FromJson<Ledger>(R"({"Unknown":[1],"Stamp":2.0})")),
            R"({"Stamp":2,"Share":0.5,"Names":null,"Counts":{}})");

  // The 100000 brackets must end in an error and not exhaust the stack.
  for (const std::string& bad : {text.substr(0, 30), std::string(100000, '['), std::string(), std::string("[]"),
                                 std::string(R"({"Stamp":1e30})"), std::string(R"({"Names":3})")}) {
    EXPECT_THROW(FromJson<Ledger>(bad), DataError) << bad.substr(0, 30);
  }
  EXPECT_THROW(ToJson(Ledger{.Share = NAN}), DataError);
}

TEST(Math, RotationsAgreeAndDegenerateInputMakesNoNaN) {
  RandomStream random(1);
  for (int i = 0; i < 200; ++i) {
    // Every tenth pitch is 90 degrees, where yaw and roll turn about the same axis. Many angles
    // then describe one rotation, so rotations are compared and not angles.
    const Quaternion rotation = Euler(i % 10 == 0 ? 90 : random.Range(-89.f, 89.f), random.Range(0.f, 360.f), i * 7.f);
    EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
  }
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
  // Opposite directions leave the axis open; the turn must be about up.
  EXPECT_LT(Distance(FromToRotation(kForward, -kForward) * kUp, kUp), 1e-6f);
  EXPECT_LT(Distance(LookRotation(kDown) * kForward, kDown), 1e-6f);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

}  // namespace
}  // namespace engine
