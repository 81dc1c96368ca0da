// The heroes and monsters drawn from the kit of parts on their rigs: a row a figure, in the key poses of the animations
// a battle plays, to look at as the battle shows them. ./dev gallery Figures
#include <set>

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

bool isDrawn(int shape) {
    return FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.sheet", shape));
}

/// The figures of these shapes, a row each.
void showShapes(const std::vector<int>& shapes) {
    Node& sheet = create<Node>();
    g_manager().layer(Layer::_window).addChild(sheet);
    const float width = 720.f / (std::size(kKeys) + 1), height = 1240.f / std::max<size_t>(shapes.size() + 1, 8);
    for (size_t row = 0; row < shapes.size(); ++row) {
        // The spare row's room goes above the first, whose leaps and raised weapons would leave the picture.
        const float feet = 1240 - height * (row + 1.6f);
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

/// The race's drawn heroes.
void showFigures(int race) {
    std::vector<int> shapes;
    for (const TAB_Hero& hero : g_tabSrc<TAB_Hero>()) {
        const int shape = shapeOf({.configid = hero.id});
        if (hero.id / 10000 == race && isDrawn(shape)) shapes.push_back(shape);
    }
    showShapes(shapes);
}

/// A family of monsters, whose shapes are numbered by their family in thousands: every kind in each colouring.
void showMonsters(int family) {
    std::set<int> shapes;
    for (const TAB_Monster& monster : g_tabSrc<TAB_Monster>()) {
        if (monster.RoleShapesID / 1000 == 70 + family && isDrawn(monster.RoleShapesID))
            shapes.insert(monster.RoleShapesID);
    }
    showShapes({shapes.begin(), shapes.end()});
}

/// The prologue's rust-clawed gang, whose shapes follow the hundreds of the modes' bosses.
void showGang() {
    constexpr int kGangShapes = 9006;
    std::set<int> shapes;
    for (const TAB_Monster& monster : g_tabSrc<TAB_Monster>()) {
        if (monster.RoleShapesID / 100 == kGangShapes && isDrawn(monster.RoleShapesID))
            shapes.insert(monster.RoleShapesID);
    }
    showShapes({shapes.begin(), shapes.end()});
}

// A sheet for each race: science, magic, fighting, god, demon.
const GalleryEntry science{"Figures", Setting::Blank, [](Driver&) { showFigures(1); }};
const GalleryEntry magic{"Figures.magic", Setting::Blank, [](Driver&) { showFigures(2); }};
const GalleryEntry fighting{"Figures.fighting", Setting::Blank, [](Driver&) { showFigures(3); }};
const GalleryEntry god{"Figures.god", Setting::Blank, [](Driver&) { showFigures(4); }};
const GalleryEntry demon{"Figures.demon", Setting::Blank, [](Driver&) { showFigures(5); }};
// And for each family of monsters.
const GalleryEntry beasts{"Figures.beasts", Setting::Blank, [](Driver&) { showMonsters(1); }};
const GalleryEntry undead{"Figures.undead", Setting::Blank, [](Driver&) { showMonsters(2); }};
const GalleryEntry elementals{"Figures.elementals", Setting::Blank, [](Driver&) { showMonsters(3); }};
const GalleryEntry constructs{"Figures.constructs", Setting::Blank, [](Driver&) { showMonsters(4); }};
const GalleryEntry insects{"Figures.insects", Setting::Blank, [](Driver&) { showMonsters(5); }};
const GalleryEntry demons{"Figures.demons", Setting::Blank, [](Driver&) { showMonsters(6); }};
const GalleryEntry gang{"Figures.gang", Setting::Blank, [](Driver&) { showGang(); }};

}  // namespace
}  // namespace tarn
