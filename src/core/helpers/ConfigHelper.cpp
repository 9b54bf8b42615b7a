/*
 * Fetches a configuration text from the title data; `TitleManager` must exist by then.
 */
#include "core/helpers/ConfigHelper.h"

#include "data/title/TitleManager.h"

namespace moonmill {

std::string ConfigHelper::TextOf(const std::string& name) {
  return TitleManager::Instance->GetFromTitleData(name);
}

}  // namespace moonmill
