// The heroes drawn from the kit of parts on their rigs: a row a hero, in the key poses of the animations a battle
// plays, to look at as the battle shows them. ./dev gallery Figures
#include <fmt/core.h>

#include "battle/stage/Figure.h"
#include "data/tables/HeroTables.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "platform/FileSystem.h"
#include "screens/DlgManager.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

struct Key {
    std::string_view animation;
    float seconds;
};

// The columns: the moments where a limb is furthest. The breath, the wind-up and the blow, the skill's leap and its
// blow, a hit, a fall, a cheer.
constexpr Key kKeys[] = {{"holdon", 0.6f}, {"att", 0.14f},   {"att", 0.22f},  {"skill", 0.34f},
                         {"skill", 0.45f}, {"behit", 0.05f}, {"death", 0.4f}, {"win", 0.5f}};

/// The race's drawn heroes, a row each.
void showFigures(int race) {
    Node& sheet = create<Node>();
    g_manager().layer(Layer::_window).addChild(sheet);
    std::vector<int> shapes;
    for (const TAB_Hero& hero : g_tabSrc<TAB_Hero>()) {
        const int shape = shapeOf({.configid = hero.id});
        const bool drawn = FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.sheet", shape));
        if (hero.id / 10000 == race && drawn) shapes.push_back(shape);
    }
    const float width = 720.f / (std::size(kKeys) + 1), height = 1240.f / std::max<size_t>(shapes.size() + 1, 8);
    for (size_t row = 0; row < shapes.size(); ++row) {
        const float feet = 1240 - height * (row + 1);
        Label& caption = create<Label>(std::to_string(shapes[row]));
        caption.setPosition({width / 2, feet + height / 2});
        sheet.addChild(caption);
        for (size_t column = 0; column < std::size(kKeys); ++column) {
            Skeleton& figure = create<Skeleton>(fmt::format("res/sanim/sanim_{}.skel", shapes[row]));
            figure.setPosition({width * (column + 1.5f), feet + 8});
            figure.setScale(height / 360);
            figure.play(kKeys[column].animation);
            // The picture is taken a second after this: by then each figure has played up to its moment.
            figure.setTimeScale(kKeys[column].seconds);
            sheet.addChild(figure);
        }
    }
}

// A sheet for each race: science, magic, fighting, god, demon.
const GalleryEntry science{"Figures", Setting::Blank, [](Driver&) { showFigures(1); }};
const GalleryEntry magic{"Figures.magic", Setting::Blank, [](Driver&) { showFigures(2); }};
const GalleryEntry fighting{"Figures.fighting", Setting::Blank, [](Driver&) { showFigures(3); }};
const GalleryEntry god{"Figures.god", Setting::Blank, [](Driver&) { showFigures(4); }};
const GalleryEntry demon{"Figures.demon", Setting::Blank, [](Driver&) { showFigures(5); }};

}  // namespace
}  // namespace tarn
