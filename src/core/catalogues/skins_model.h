#pragma once

#include "engine/storage/property_list.h"

namespace pellion {

/// One skin of an arena bike or rider.
struct SkinsModel {
    std::string Name;
    std::string Key;  // "Skin_n" for the skin at position n
    int price = 1000;

    void initWithDic(const PropertyDictionary& inputHash);
    static float parseThisString(std::string_view text);
};

/// The "Skins" of a bike's or rider's dictionary, in the file's order; none when it has no such key.
std::vector<SkinsModel> readSkins(const PropertyDictionary& item);

/// Answers for a list of skins by position.
struct SkinModelController {
    std::vector<SkinsModel> SkinModels;

    std::string getSkinKey(int SkinIndex) const { return SkinModels.at(SkinIndex).Key; }
    int getSkinIndex(int skinIndex) const;
    int getPrice(int skinIndex) const { return SkinModels.at(skinIndex).price; }
};

}  // namespace pellion
