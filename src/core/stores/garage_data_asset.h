#pragma once

#include "core/stores/bike_model.h"
#include "engine/base/color.h"
#include "engine/scene/template.h"

#include <memory>
#include <vector>

namespace pellion {

class Material;
class Texture;

/// A bike's paint, and the colour that it starts with.
struct BikeColorData {
    std::shared_ptr<Material> bikeMaterial;
    Color bikeColor;

    void fields(Fields& field);
};

/// The highway garage. Only `bikes` is saved.
class GarageDataAsset {
public:
    static constexpr char fileName[] = "garageDetailsFile.file";

    std::vector<BikeColorData> bikesColorDataList;
    Template bikeItem;  // a bike's button on the garage screen
    std::shared_ptr<Material> riderMaterial;
    std::shared_ptr<Texture> riderDefaultTexture;
    std::vector<std::shared_ptr<Material>> bikeMaterials;  // each bike's paint, by position
    std::vector<BikeModel> bikes;

    /// A saved list of the same length replaces `bikes`; any other is merged into it by name.
    void LoadData();
    void SaveData();
    void ClearData();

    int GetTotalUnlockedBikes() const;

    /// The coins would pay for a locked bike that is on sale.
    bool IsNewBikeAvailable() const;

    // These three unlock and select without taking coins.
    void SetCurrentBikeToNewUnlockedBike();  // every bike on sale that the coins would pay for
    void UnlockBikeByIndex(int unlockIndex);
    void UnlockDailyRewardsBikeByIndex(int unlockIndex);  // also one that is kept for the daily reward

    /// The fields of the shipped table.
    void fields(Fields& field);

private:
    void mergeByName(const std::vector<BikeModel>& stored);

    int startingInsertionIndex = 1;  // read by nothing
};

}  // namespace pellion
