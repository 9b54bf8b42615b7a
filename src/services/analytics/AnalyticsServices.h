#pragma once

namespace services {

// Provides every analytics client. Each writes a journal under analytics/ in the data folder.
void ProvideLocalAnalytics();

}  // namespace services
