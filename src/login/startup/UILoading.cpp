// A loading screen with nothing to do. While it is open, refused requests show no toast.
#include "screens/Screen.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {

class UILoading final : public Screen<route::UILoading> {
    void onInit() override { createNode(); }
};

const RegisterScreen<UILoading> registration;
}  // namespace
}  // namespace tarn
