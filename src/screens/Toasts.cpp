#include "screens/Toasts.h"

#include "base/Calendar.h"
#include "base/Log.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TextTables.h"
#include "net/Inbound.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/overlays/UITipsList.h"

namespace tarn {
namespace {
constexpr TextId kNotEnoughOf{312};
constexpr int kInvalidRequest = 1019;
/// The type of the list that rises over the panels on the touch layer.
constexpr int kOverTheTouchLayer = 1;
/// A toast raised as a popup opens (a shortage, with the list of where to find more) is read over it: the list
/// stands above every screen of its layer, whenever they opened.
constexpr int kAboveEveryScreen = 1'000'000;

/// Any reply that can say "not open yet" names the time in a field of this name.
int64_t openingTimeIn(const google::protobuf::Message* reply) {
    using Field = google::protobuf::FieldDescriptor;
    const Field* field = reply ? reply->GetDescriptor()->FindFieldByName("opentime") : nullptr;
    if (!field || field->is_repeated() || field->cpp_type() != Field::CPPTYPE_UINT32) return 0;
    return reply->GetReflection()->GetUInt32(*reply, field);
}
}  // namespace

void g_showListTips(Toast toast) {
    if (isMarkedScreenOpen(route::kToastsRiseOverIt)) {
        Handle<UIBase> over = g_manager().findMore(route::UITipsList, kOverTheTouchLayer);
        if (!over) {
            over = g_openDlgWithNameMore(route::UITipsList, {}, Layer::_touchLayer);
            over->moreUIType = kOverTheTouchLayer;
            over->setLocalZ(kAboveEveryScreen);
        }
        return over.as<UITipsList>()->addMsg(std::move(toast));
    }
    g_openDlgWithName(route::UITipsList, {}, {Layer::_tips, kAboveEveryScreen})
        .as<UITipsList>()
        ->addMsg(std::move(toast));
}

void g_openTips(std::string_view text, std::initializer_list<TextValue> values) {
    g_showListTips({fillMarkers(text, values)});
}

void g_showTipsById(TextId id, std::initializer_list<TextValue> values) {
    const std::string_view text = g_getStrById(id);
    g_showListTips({text.find("%s") == std::string_view::npos ? std::string(text) : fillMarkers(text, values)});
}

void g_showItemNotEnough(int itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (item->u_SourceID.empty()) return g_showTipsById(kNotEnoughOf, {item->s_Name});
    g_openDlgWithName(route::UIGetAway, {.itemId = itemId}, Layer::_tips);
}

void g_showError(const Inbound& refusal) {
    const int code = refusal.returnCode();
    if (code == kInvalidRequest || isScreenOpen(route::UILoading)) return;
    const auto row = g_tab<TAB_Error>(code);
    if (!row) return logWarning("result code {} has no text", code);
    if (!row->WhetherShow) return;
    if (code != msg::ERR_SERVER_NOT_OPEN) return g_openTips(row->s_ErrorInformation);
    g_openTips(row->s_ErrorInformation, {formatTime(dateform::kOpening, openingTimeIn(refusal.body()))});
}

}  // namespace tarn
