/*
 * Finds the grade of a thing by asking the table that its data type belongs to. The other two
 * methods build on Of: GradeOf turns a missing grade into an error, and Describe writes the grade
 * as text.
 */
#include "model/equipment/Rarity.h"

#include "model/core/RareType.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/ZodiacGradeEx.h"
#include "model/growth/CatSkill.h"
#include "model/online/CSVMgr.h"

namespace wl {

std::optional<Rarity> Rarity::Of(const Resource& thing)
{
    const int key = thing.GetDataKey();
    switch (thing.GetDataType()) {
    case DataType::FishingRod: return Rarity{FishingRod::GetRare(key), FishingRod::GetStar(key)};
    case DataType::Artifact: return Rarity{Artifact::GetRare(key)};
    // Four keys in a row share a grade: 1 to 4 give 0, and 5 gives 1.
    case DataType::Guardian: return Rarity{Guardian::GetGrade(key)};
    case DataType::CatSkill:
        return CatSkill::CheckCatSkill(key) ? std::optional(Rarity{CatSkill::GetGrade(key)}) : std::nullopt;
    case DataType::Zodiac: {
        // A zodiac piece's amount is its grade step.
        const auto step = static_cast<int>(thing.GetDataValue());
        return Rarity{ZodiacGradeEx::GetGrade(step), ZodiacGradeEx::GetStar(step)};
    }
    default: return std::nullopt;
    }
}

int Rarity::GradeOf(const Resource& thing)
{
    const std::optional<Rarity> rarity = Of(thing);
    if (!rarity)
        throw Error("{} {} has no grade", NameOf(thing.GetDataType()), thing.GetDataKey());
    return rarity->_Grade;
}

std::string Rarity::Describe(const Resource& thing)
{
    // Guardians go first because their text is chosen by key; the grade name would be the same for
    // all four guardians of a grade.
    if (thing.GetDataType() == DataType::Guardian)
        return CSVMgr::GetString("Guardian_Grade", thing.GetDataKey());
    return std::string(NameOf(static_cast<RareType>(GradeOf(thing))));
}

} // namespace wl
