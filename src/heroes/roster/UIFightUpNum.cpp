// The gains of a hero's four main attributes after a level-up, or after the tower set its level; it closes itself.
#include "cache/HeroCache.h"
#include "data/rules/Attributes.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

class UIFightUpNum final : public Screen<route::UIFightUpNum> {
    void onInit() override {
        createNode();
        if (!args().lastHeroData || !args().newHeroData) fail("the gains popup needs the hero before and after");
        for (const int id : attribute::kBasic) {
            const int64_t gain = HeroCache::getHeroAttValue(*args().newHeroData, id) -
                                 HeroCache::getHeroAttValue(*args().lastHeroData, id);
            widget<Label>(fmt::format("Text_type_{}", id)).setText(fmt::format("{}+{}", attributeName(id), gain));
        }
    }

    void actionsCallBackEventBase(std::string_view event) override {
        UIBase::actionsCallBackEventBase(event);
        if (event == "action_over") close();
    }
};

const RegisterScreen<UIFightUpNum> registration;
}  // namespace
}  // namespace tarn
