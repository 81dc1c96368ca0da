// The summon hall's red dots: a free summon that is due, and a full points box.
#pragma once

namespace tarn {

bool reddotCallNormal();
bool reddotCallSenior();
bool reddotCallBoxrate();
/// The hall's door: any of the three.
bool reddotCallHome();

}  // namespace tarn
