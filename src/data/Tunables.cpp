/*
 * Reads single numbers of the game's settings from a table by id, and has the data check confirm
 * that the rows exist.
 */
#include "data/Tunables.h"

#include "data/check/DataCheck.h"
#include "data/tables/TunableTable.h"

namespace tarn {

namespace {

/// The values of `Tunable`, so that the data check misses them before a player does.
constexpr int kReadByTheClient[] = {
    13,    18,    19,    20,    42,    43,    44,    60,    61,    62,    63,    64,    65,    93,    94,    116,
    117,   118,   183,   271,   332,   344,   359,   1003,  1004,  10001, 10002, 10003, 10004, 10011, 10015, 10016,
    10022, 10036, 10040, 10041, 10042, 10043, 10055, 10062, 10063, 10064, 10065, 10066, 10067, 10068, 10070, 10072,
    10075, 10079, 10080, 10084, 10085, 10087, 10088, 10089, 10100, 10103, 10112, 10113, 10114, 10115, 10116, 10117,
    10118, 10126, 10127, 10129, 10130, 10131, 10136, 10137, 10138, 10139, 10140, 10142, 10143};

// Registers itself during static initialisation. The list above is kept by hand, so a new value of
// Tunable is checked only once it is added there.
const DataRule kTunablesExist([](DataCheck& check) {
    for (const int id : kReadByTheClient) check.requireRow<TAB_GlobleValue>(id, "a tunable that the client reads");
});

}  // namespace

int tunable(Tunable id) {
    // A missing row throws here with the table's name and the id; there is no default value.
    return g_tab<TAB_GlobleValue>(static_cast<int>(id))->Value;
}

}  // namespace tarn
