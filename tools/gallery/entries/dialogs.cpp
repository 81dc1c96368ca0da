#include "screens/routes/widgets.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry sureAgain{"UISureAgain", Setting::Blank, [](Driver&) {
                                 g_openDlgWithName(route::UISureAgain, {.text = "是否花费50钻石购买1次挑战次数？"});
                             }};

const GalleryEntry sureAgainCountdown{
    "UISureAgain.countdown", Setting::Blank, [](Driver&) {
        g_openDlgWithName(
            route::UISureAgain,
            {.text = "#C(#5F4A2F)所选的伙伴中有#C(#C0392B)5星及以上#C(#5F4A2F)的伙伴，遣散后将无法找回，是否继续？",
             .rich = true,
             .countdown = 5});
    }};

const GalleryEntry sureAgainCommon{
    "UISureAgainCommon", Setting::Blank,
    [](Driver&) { g_openDlgWithName(route::UISureAgainCommon, {.text = "确定要将「湖畔的风」从好友中删除吗？"}); }};

}  // namespace
}  // namespace tarn
