// How the temple draws what its seats and titles hold: a figure standing on its seat, a title's picture and its
// bonuses.
#pragma once

#include <string>

#include "data/Pairs.h"

namespace tarn {

class Node;
class Image;

/// The figure of that model in place of the one that stood in `holder`.
void replaceFigure(Node& holder, int64_t modelId, float scale);
/// A title's picture; none for an unknown title.
void showTitlePicture(Image& picture, int titleId);
/// "攻击+2.5%".
std::string titleBonusText(const AttributeValue& bonus);
std::string attributePicture(int attributeId);

}  // namespace tarn
