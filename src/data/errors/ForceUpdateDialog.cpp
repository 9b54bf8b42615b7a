/*
 * The dialog's one action opens the address that the title data holds under "android_url".
 */
#include "data/errors/ForceUpdateDialog.h"

#include "data/title/TitleManager.h"
#include "engine/platform/Desktop.h"

namespace moonmill {

void ForceUpdateDialog::GoToStore() {
  engine::Desktop::OpenUrl(TitleManager::Instance->GetFromTitleData("android_url"));
}

}  // namespace moonmill
