// What the linear and the radial progress bar share: a percentage.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace tarn {

class Progress : public PictureWidget {
public:
    /// Kept from 0 to 100; what is no number counts as 0.
    void setPercent(double percent) { m_percent = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0; }
    float percent() const { return m_percent; }
    /// `value` out of `total`; empty when the total is not positive.
    void setProgress(double value, double total) { setPercent(total > 0 ? 100 * value / total : 0); }

private:
    float m_percent = 0;
};

}  // namespace tarn
