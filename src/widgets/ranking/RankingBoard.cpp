/*
 * Fills a ranking screen from one response: the list, the player's own row and the podium. `draw`
 * keeps a copy of the response, resets the fixed parts, settles the own row and then hands the
 * list over to staged cells, which call `fillRow` as rows are needed. The podium is filled from
 * `fillRow` too, when the row of one of the first three places is built. The optional callbacks in
 * `m_widgets` replace the rules for places and for the own entry, or add to a row.
 */
#include "widgets/ranking/RankingBoard.h"

#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "platform/FileSystem.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kNotRanked{624};
constexpr TextId kEmptyPlace{3603};
constexpr int kMedals = 3;
/// A board may hold many thousands; only the rows about two views around the one shown stand built.
constexpr size_t kRowsAhead = 12;
/// Each figure keeps within its place of the podium, clear of its neighbours.
constexpr float kFigureScale = 0.45f;

void clearPodiumPlace(Widget& place) {
    place.get("Panel_model").removeAllChildren();
    place.get<Label>("Text_name").setText(g_getStrById(kEmptyPlace));
    // An empty handler takes away the tap of an earlier player, whose profile would otherwise
    // still open from an empty place.
    place.setTapHandler({});
}

void standOnPodium(Widget& place, const ranking::Ranker& ranker) {
    // A row may be built more than once; without this, each time would add another figure to the
    // place.
    clearPodiumPlace(place);
    place.get<Label>("Text_name").setText(ranker.name());
    standFigure(place.get("Panel_model"), ranker.modelid(), kFigureScale);
    // The id is captured by value, because `ranker` belongs to a response that the next `draw`
    // replaces.
    addTouchEventListenerWithType(place, [id = ranker.id()] { g_look_other_player(id); });
}

void showPlayer(Widget& row, std::string_view name, int64_t head, int64_t frame, int64_t score) {
    row.get<Label>("Text_name").setText(name);
    row.get<Label>("Text_score").setText(score);
    g_setPlayerIcon(row.get<Image>("Image_head"), head, frame);
}
}  // namespace

void standFigure(Node& holder, int64_t modelId, float scale) {
    // Without a skeleton file nobody stands there, but on the podium the name is still shown.
    if (!FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.skel", modelId))) return;
    GameEffect& figure = GameEffect::createEffect(EffectKind::sanim, modelId,
                                                  {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
    figure.setScale(scale);
    holder.addChild(figure);
    figure.setPosition({holder.size().width / 2, 0});
}

std::string placesText(int64_t first, int64_t last) {
    // Places 4 to 4 give "4" and 4 to 10 give "4-10"; `bandEndsText` writes "4-4" for the first.
    return first == last ? std::to_string(first) : fmt::format("{}-{}", first, last);
}

std::string bandEndsText(int64_t first, int64_t last) {
    return fmt::format("{}-{}", first, last);
}

void showPlace(Widget& holder, std::optional<int> place, std::string_view none) {
    auto& medal = holder.get<Image>("Image_rank");
    auto& number = holder.get<Label>("Text_rank");
    // Place 3 shows a medal and no number, place 4 the number 4, and no place the text of `none`.
    const bool isMedal = place && *place >= 1 && *place <= kMedals;
    medal.setVisible(isMedal);
    if (isMedal) medal.setPicture(fmt::format("res/images/ranking/number_{}.png", *place));
    number.setText(isMedal ? std::string() : place ? std::to_string(*place) : std::string(none));
}

RankingWidgets boardWidgets(UIBase& screen, const BoardNames& names,
                            std::function<void(Widget& row, const ranking::Ranker* entry)> more) {
    return {.list = screen.widget(names.list),
            .rowModel = screen.widget(names.row),
            .own = screen.widget(names.own),
            .podium = {&screen.widget("Panel_hero_1"), &screen.widget("Panel_hero_2"), &screen.widget("Panel_hero_3")},
            .empty = &screen.widget("Image_no_list"),
            .more = std::move(more)};
}

RankingBoard::RankingBoard(RankingWidgets widgets) : m_widgets(widgets) {
    reset();
}

void RankingBoard::reset() {
    for (Widget* place : m_widgets.podium) {
        if (place) clearPodiumPlace(*place);
    }
    showPlace(m_widgets.own, std::nullopt, g_getStrById(kNotRanked));
    showPlayer(m_widgets.own, g_player.name, g_player.configid, g_player.head_frame, 0);
    addTouchEventListenerWithType(m_widgets.own.get<Widget>("Image_head"), [] { g_look_other_player(g_player.id); });
    // A null entry tells the callback that the player has no entry so far; `draw` calls it again
    // if one turns up.
    if (m_widgets.more) m_widgets.more(m_widgets.own, nullptr);
}

void RankingBoard::draw(const ranking::MSG_RANKING_INFO_RESP& ranking) {
    // A copy, since rows are built long after this call and read their entries from it by
    // position.
    m_ranking = ranking;
    // Clears the previous ranking first, so a player who has dropped out, or a podium place nobody
    // fills, doesn't keep old contents.
    reset();
    if (m_widgets.empty) m_widgets.empty->setVisible(m_ranking.ranker().empty());
    // The player's own place is known from the list, before his row is built: on a long board that may be much later.
    for (int position = 0; position < m_ranking.ranker_size(); ++position) {
        const ranking::Ranker& ranker = m_ranking.ranker(position);
        // The search doesn't stop at a match: should `isOwn` accept several entries, the last one
        // stays on the own row.
        if (!(m_widgets.isOwn ? m_widgets.isOwn(ranker) : ranker.id() == g_player.id)) continue;
        showPlace(m_widgets.own, placeAt(static_cast<size_t>(position)));
        m_widgets.own.get<Label>("Text_score").setText(ranker.param());
        if (m_widgets.more) m_widgets.more(m_widgets.own, &ranker);
    }
    m_cells = g_createListViewItem(static_cast<ListView&>(m_widgets.list),
                                   {.model = m_widgets.rowModel,
                                    .count = static_cast<size_t>(m_ranking.ranker_size()),
                                    .fill = [this](Widget& row, size_t position) { fillRow(row, position); },
                                    .linesAhead = kRowsAhead});
}

size_t RankingBoard::rowsDrawn() const {
    // Still 0 before the first `draw`, when there are no cells.
    return m_cells ? m_cells->count() : 0;
}

int RankingBoard::placeAt(size_t position) const {
    const ranking::Ranker& ranker = m_ranking.ranker(static_cast<int>(position));
    // Position 0 is place 1 unless `placeOf` gives another.
    return m_widgets.placeOf ? m_widgets.placeOf(ranker, position) : static_cast<int>(position) + 1;
}

void RankingBoard::fillRow(Widget& row, size_t position) {
    const ranking::Ranker& ranker = m_ranking.ranker(static_cast<int>(position));
    const int place = placeAt(position);
    showPlace(row, place);
    showPlayer(row, ranker.name(), ranker.configid(), ranker.headframe(), ranker.param());
    addTouchEventListenerWithType(row.get<Widget>("Image_head"), [id = ranker.id()] { g_look_other_player(id); });
    // Goes by the place and not the position, as `placeOf` may make them differ. A screen can
    // leave podium entries null.
    if (place >= 1 && place <= kMedals && m_widgets.podium[place - 1])
        standOnPodium(*m_widgets.podium[place - 1], ranker);
    // Runs last, so the callback can change what has been filled in above.
    if (m_widgets.more) m_widgets.more(row, &ranker);
}

}  // namespace tarn
