// How the frame that stands over every screen of the home keeps to the veils of the dialogs shown with it.
#pragma once

#include <vector>

#include "screens/UIBase.h"

namespace tarn {

/// The topmost screen shown with a veil over what lies below it, such as a dialog's backdrop, but `except`.
UIBase* veiledByDialog(const UIBase& except, std::vector<UIBase*>& screens);

/// Whether a bar of the frame on `barLayer` (an index of `DlgManager::kLayers`) is to look and answer as if the veil
/// of `dialog` lay over it too: the dialog stands on a lower layer, as many popups do on the view layer, under the
/// frame, and it is no dialog as tall as a page, which stands between the bars and leaves them to be used.
bool veilsTheFrame(const UIBase& dialog, size_t barLayer);

/// Keeps `bar`, a screen of the frame, dimmed as a veil dims and deaf to touches, which fall through to the veil
/// below, for as long as a shown dialog's veil lies under it (`veilsTheFrame`). Decided as the stack of screens
/// changes.
void dimUnderLowerVeils(UIBase& bar);

}  // namespace tarn
