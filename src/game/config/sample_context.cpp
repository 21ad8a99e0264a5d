/// What a table says when something is wrong with it.
#include "game/config/sample_context.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace game::detail {

// Supplies the reports that every SampleContext shares whatever its row type: the two Log
// functions return, so loading goes on, and the two Throw functions do not.
void LogNoRows() { engine::Log::Error("ICollection is null"); }

void LogRowFailure(const JsonClass::JsonBase& row, const std::exception& error) {
  engine::Log::Error("Sample add err:JsonClass.{0},{1},err={2}", engine::ShortTypeName(typeid(row)), row.Sid,
                     error.what());
}

// Store throws this inside its own try block, so a repeated Sid ends as a logged row failure.
void ThrowRepeatedSid() { throw std::invalid_argument("an earlier row has the same Sid"); }

void ThrowNoRow(const std::type_info& record, int sid) {
  throw std::out_of_range(engine::Format("The table {0} has no row {1}", engine::ShortTypeName(record), sid));
}

}  // namespace game::detail
