#pragma once

#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

// What there is to show of a result, in order: currencies, all Pockle cards as one entry, other items, and
// the known custom results. Resources and nested results are not shown.
RevealQueue BuildRevealQueue(const TransactionResultModel& result, const RevealReplacements& texts,
                             const RevealReplacements& animations);

}  // namespace moonmill
