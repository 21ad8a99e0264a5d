/*
 * Rebuilds a target from a source and a delta, window by window. ApplyDelta checks the header,
 * then for each window takes a segment from the source or the target so far, and DecodeWindow
 * plays the window's instructions against it. Three cursors advance side by side there, for
 * literal data, instruction codes and copy addresses, and the address cache starts afresh with
 * each window. Whatever does not fit goes through Expect, which throws, so no partial target is
 * returned.
 */
#include "engine/platform/vcdiff.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr int kNearSlots = 4;
constexpr int kSameBlocks = 3;
constexpr int kFirstNearMode = 2;  // After the absolute mode and the one that counts back from here.
constexpr int kFirstSameMode = kFirstNearMode + kNearSlots;
// Nine in all: modes 0 and 1, the near modes 2 to 5 and the same modes 6 to 8.
constexpr int kModes = kFirstSameMode + kSameBlocks;

void Expect(bool condition, const char* problem) {
  if (!condition) throw DeltaError(problem);
}

/// Every read of the delta goes through one of these, so none can leave it.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : m_Rest(bytes) {}

  bool IsAtEnd() const { return m_Rest.empty(); }

  std::string_view Take(std::size_t count) {
    Expect(count <= m_Rest.size(), "The delta is cut off");
    const std::string_view taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

  /// Seven bits a byte, the highest first.
  std::size_t Integer() {
    constexpr std::size_t kLargest = std::size_t{1} << 48;  // Far beyond any file, and sums of them cannot overflow.
    for (std::size_t value = 0;;) {
      const std::uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      // Checked after each byte, so the shift cannot lose bits: at most 2^48 grows to below 2^56.
      // The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
      Expect(value <= kLargest, "A number in the delta is too large");
      if ((byte & 0x80) == 0) return value;
    }
  }

 private:
  std::string_view m_Rest;
};

struct Instruction {
  enum Kind { None, Add, Run, Copy };

  // None marks the unused second half of a code that stands for one instruction.
  Kind Action = None;
  int Size = 0;  ///< 0: it follows the code.
  int Mode = 0;
};

/// Each code byte stands for one or two instructions.
constexpr auto kCodeTable = [] {
  using enum Instruction::Kind;
  std::array<std::array<Instruction, 2>, 256> table{};
  // The order of the loops is the numbering of the codes, so it must not change. Adds start at 1,
  // copies at 19, adds with a copy at 163 and copies with an add at 247, which ends the table at
  // exactly 255.
  auto code = table.begin();
  *code++ = {{{Run}}};
  for (int size = 0; size <= 17; ++size) *code++ = {{{Add, size}}};
  for (int mode = 0; mode < kModes; ++mode) {
    *code++ = {{{Copy, 0, mode}}};
    for (int size = 4; size <= 18; ++size) *code++ = {{{Copy, size, mode}}};
  }
  for (int mode = 0; mode < kModes; ++mode) {
    const int longestCopy = mode < kFirstSameMode ? 6 : 4;
    for (int added = 1; added <= 4; ++added) {
      for (int copied = 4; copied <= longestCopy; ++copied) *code++ = {{{Add, added}, {Copy, copied, mode}}};
    }
  }
  for (int mode = 0; mode < kModes; ++mode) *code++ = {{{Copy, 4, mode}, {Add, 1}}};
  return table;
}();

/// Addresses are written relative to recent ones.
class AddressCache {
 public:
  std::size_t Decode(Cursor& addresses, int mode, std::size_t here) {
    std::size_t address = 0;
    if (mode >= kFirstSameMode) {
      // One byte names the whole address: 600 was stored in slot 600 % 768, and mode 8 with byte
      // 88 finds it at 2 * 256 + 88.
      address = m_Same[(mode - kFirstSameMode) * 256 + addresses.Byte()];
    } else if (mode >= kFirstNearMode) {
      address = m_Near[mode - kFirstNearMode] + addresses.Integer();
    } else {
      address = mode == 0 ? addresses.Integer() : here - addresses.Integer();
    }
    // This also catches a distance larger than `here`, whose subtraction wraps round to a huge
    // address. The caches are updated after it, so they hold valid addresses only.
    Expect(address < here, "A copy reads outside what has been decoded");
    m_Near[m_NextNear++ % kNearSlots] = address;
    m_Same[address % m_Same.size()] = address;
    return address;
  }

 private:
  std::array<std::size_t, kNearSlots> m_Near{};
  std::array<std::size_t, kSameBlocks * 256> m_Same{};
  std::size_t m_NextNear = 0;
};

/// The stretch of the source, or of the earlier target, that a window copies from.
std::string_view ReadSegment(Cursor& delta, std::string_view source, std::string_view target) {
  constexpr int kFromSource = 1, kFromTarget = 2;
  const int indicator = delta.Byte();
  if (indicator == 0) return {};
  Expect(indicator == kFromSource || indicator == kFromTarget, "A window of the delta is of an unknown kind");
  const std::string_view whole = indicator == kFromSource ? source : target;
  const std::size_t length = delta.Integer();
  const std::size_t start = delta.Integer();
  // Both numbers are at most 2^48, so the sum cannot wrap past this check.
  Expect(start + length <= whole.size(), "The delta was made for another source");
  return whole.substr(start, length);
}

std::string DecodeWindow(Cursor window, std::string_view segment, std::size_t room) {
  const std::size_t length = window.Integer();
  Expect(length <= room, "The delta's target is too large");
  Expect(window.Byte() == 0, "The delta uses a secondary compressor");
  const std::array lengths = {window.Integer(), window.Integer(), window.Integer()};
  Cursor data(window.Take(lengths[0]));
  Cursor codes(window.Take(lengths[1]));
  Cursor addresses(window.Take(lengths[2]));

  std::string out;
  AddressCache cache;
  while (!codes.IsAtEnd()) {
    for (const Instruction& instruction : kCodeTable[codes.Byte()]) {
      if (instruction.Action == Instruction::None) continue;
      const std::size_t size = instruction.Size != 0 ? instruction.Size : codes.Integer();
      // Keeps `out` within `length`, so the subtraction cannot wrap in the next round either.
      Expect(size <= length - out.size(), "A window of the delta overruns its length");
      if (instruction.Action == Instruction::Add) {
        out += data.Take(size);
      } else if (instruction.Action == Instruction::Run) {
        out.append(size, data.Take(1).front());
      } else {
        // Byte by byte, since a copy may run on into what it is writing.
        const std::size_t from = cache.Decode(addresses, instruction.Mode, segment.size() + out.size());
        // With no segment and "ab" in `out`, a copy of 4 from address 0 appends "abab", the last
        // two read from what it has just written.
        for (std::size_t i = from; i < from + size; ++i)
          out += i < segment.size() ? segment[i] : out[i - segment.size()];
      }
    }
  }
  Expect(out.size() == length && window.IsAtEnd() && data.IsAtEnd() && addresses.IsAtEnd(),
         "The sections of a window of the delta disagree");
  return out;
}

}  // namespace

std::string ApplyDelta(std::string_view source, std::string_view delta, std::size_t largestTarget) {
  constexpr std::string_view kMagic("\xD6\xC3\xC4\x00", 4);
  Cursor rest(delta);
  Expect(rest.Take(kMagic.size()) == kMagic, "This is no VCDIFF delta");
  Expect(rest.Byte() == 0, "The delta uses a secondary compressor, a code table of its own or an extension");

  std::string target;
  do {
    // The segment may be a view into `target`. It stays valid because the window is decoded into a
    // string of its own and appended afterwards.
    const std::string_view segment = ReadSegment(rest, source, target);
    target += DecodeWindow(Cursor(rest.Take(rest.Integer())), segment, largestTarget - target.size());
  } while (!rest.IsAtEnd());
  return target;
}

}  // namespace engine
