/*
 * Collects the rules that DataRule objects register during static initialisation.
 */
#include "data/check/DataCheck.h"

namespace tarn {
namespace {

// A local static is ready for the first rule, whichever file is initialised first.
std::vector<DataRule::Function>& rules() {
    static std::vector<DataRule::Function> instance;
    return instance;
}

}  // namespace

DataRule::DataRule(Function rule) {
    rules().push_back(rule);
}

const std::vector<DataRule::Function>& DataRule::all() {
    return rules();
}

}  // namespace tarn
