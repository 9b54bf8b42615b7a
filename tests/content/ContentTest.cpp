#include "app/Game.h"
#include "engine/scene/ContentCheck.h"
#include "support/EngineTest.h"

namespace {

using Content = support::EngineTest;

TEST_F(Content, EveryReferenceLeadsSomewhere) {
  moonmill::RegisterTypes();
  for (const std::string& problem : engine::CheckContent()) ADD_FAILURE() << problem;
}

}  // namespace
