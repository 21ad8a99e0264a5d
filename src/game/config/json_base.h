/// The base of every record: one row of a table, or a private copy of one. Records live in a `std::shared_ptr`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/config/records_fwd.h"

namespace engine {
template <class T>
class Type;
}

namespace game::JsonClass {

/// The rows that repeat past the end of an endless table.
struct LoopRange {
  int First;
  int Last;

  /// The Sid of the row that `sid` is a copy of; `sid` itself below the range.
  int SourceOf(int sid) const;
};

class JsonBase : public engine::Object {
 public:
  /// A record class whose table is endless hides this with its own.
  static constexpr std::optional<LoopRange> kLoopRange{};

  int Sid = 0;
  /// The record's template or sprite, where it has one.
  std::string Path;

  // Not in the table.
  /// The Sid under which a loop copy was made; 0 for a row.
  int LoopSid = 0;

  static void Describe(engine::Type<JsonBase>& type);

  /// Runs once, when the record joins its table. An exception leaves the row out.
  virtual void Init() {}

  /// Shallow: the copy refers to the same other records as its source, unless `OnCloned` says otherwise.
  std::shared_ptr<JsonBase> Clone() const;
  std::shared_ptr<JsonBase> GetLoopClone(int loopSid) const;

 protected:
  // Both run on the new copy.
  virtual void OnCloned() {}
  virtual void OnLoopCloned() {}

 private:
  virtual std::shared_ptr<JsonBase> Copy() const = 0;
};

/// Derive a record class from this, and its copies come out as that class.
template <class Self, class Base = JsonBase>
class Record : public Base {
 public:
  std::shared_ptr<Self> Clone() const { return std::static_pointer_cast<Self>(JsonBase::Clone()); }
  std::shared_ptr<Self> GetLoopClone(int loopSid) const {
    return std::static_pointer_cast<Self>(JsonBase::GetLoopClone(loopSid));
  }

 private:
  std::shared_ptr<JsonBase> Copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace game::JsonClass
