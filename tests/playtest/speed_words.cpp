/// What a run costs. Times are the processor's, so that a busy machine changes them little.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "playtest/picture_words.h"
#include "playtest/playtest.h"

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer's runtime has it; its header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playtest {
namespace {

using namespace engine;

double SecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

/// Of every thread, the local server's too.
double ProcessSeconds() { return SecondsOn(CLOCK_PROCESS_CPUTIME_ID); }

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// What the heap holds now. The sanitizer's allocator keeps freed blocks back for a while, which this leaves out.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
  const double bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  const double bytes = static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
  return bytes / (1 << 20);
}

bool drawsEveryFrame = false;
std::optional<double> frameBeganAt;
double slowestFrame = 0;

/// A frame's time includes what the script did after it, as a tap's work would be part of it.
void EndFrame() {
  if (drawsEveryFrame) DrawFrame();
  const double now = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
  slowestFrame = std::max(slowestFrame, now - std::exchange(frameBeganAt, now).value_or(now));
}

const BeforeEachFrame kTimeFrames(&EndFrame);

const Word kDrawFrames("draw-frames", "", [](const Arguments&) { drawsEveryFrame = true; });

/// Readings taken by `mark`, so that a script can tell whether something levels off.
std::map<std::string, double>& Marks() {
  static std::map<std::string, double> marks;
  return marks;
}

double Reading(const std::string& name) {
  const std::string text = ReadName(name);
  const std::optional<double> value = Parse<double>(text);
  if (!value) throw Failure(Format("expected {0} to be a number, found {1}", name, text));
  return *value;
}

const Word kMark("mark", "NAME", [](const Arguments& arguments) { Marks()[arguments[0]] = Reading(arguments[0]); });

const Name kSinceMark("since-mark:", [](const std::string& name) {
  const auto mark = Marks().find(name);
  if (mark == Marks().end()) throw Failure("expected `mark " + name + "` before, found none");
  return ToText(Reading(name) - mark->second, "F1");
});

const Name kNames[] = {
    {"cpu-seconds", [] { return ToText(ProcessSeconds(), "F2"); }},
    {"speed", [] { return ToText(Time::RealNow() / ProcessSeconds(), "F0"); }},
    {"peak-mb", [] { return ToText(PeakMegabytes()); }},
    {"heap-mb", [] { return ToText(HeapMegabytes(), "F1"); }},
    {"slowest-frame-ms", [] { return ToText(std::exchange(slowestFrame, 0) * 1000, "F1"); }},
};

}  // namespace
}  // namespace playtest
