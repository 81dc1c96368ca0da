/*
 * Joins a first name to a second part from another draw, whose column the gender chooses; nothing
 * keeps both draws from hitting the same row.
 */
#include "data/rules/RandomName.h"

#include "base/Random.h"
#include "data/tables/SocialTables.h"

namespace tarn {

std::string randomPlayerName(Gender gender, RandomGenerator& random) {
    const List<TAB_RandomName> rows = g_tabSrc<TAB_RandomName>();
    std::string name(random.pick(rows).s_FirstName);
    const TAB_RandomName& second = random.pick(rows);
    return name.append(gender == Gender::Male ? second.s_LastName : second.s_GirlLastName);
}

}  // namespace tarn
