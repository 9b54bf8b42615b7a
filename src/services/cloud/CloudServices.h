#pragma once

namespace services {

// Provides the running engine with a `Cloud`, a `CrashReporter` and a `SocialPlatform` that all live in
// the folder "cloud" of its data folder.
void ProvideLocalCloud();

}  // namespace services
