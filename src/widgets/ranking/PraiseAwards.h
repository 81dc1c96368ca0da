// What an accepted praise of a ranked player brings, shown as toast lines.
#pragma once

#include "proto/item.pb.h"

namespace tarn {

using PraiseAwards = google::protobuf::RepeatedPtrField<item::Award>;

/// A toast line for each award, in order.
void showPraiseAwards(const PraiseAwards& awards);

}  // namespace tarn
