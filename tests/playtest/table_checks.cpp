/// The tables' part of `--check-content`.
#include "engine/base/log.h"
#include "game/config/table_check.h"
#include "playtest/playtest.h"
#include "support/tables.h"

namespace playtest {
namespace {

void CheckTables() {
  if (!game::SampleFactory::InitOver) support::LoadTables();
  if (!game::SampleFactory::InitOver) return;  // The loader has said why.
  for (const std::string& problem : game::CheckTableLinks()) engine::Log::Error(problem);
  for (const std::string& problem : game::CheckTableAssets()) engine::Log::Error(problem);
}

const ContentCheck kTables("tables", &CheckTables);

}  // namespace
}  // namespace playtest
