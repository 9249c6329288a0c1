#pragma once

#include "base/Enum.h"

namespace wl {

/// Every quantity of the player: character stats, progress counters and the kinds of skill and buff. Tables and server
/// rows spell the members by name. `Length` is the number of stored counters and, like `None`, names no quantity.
// clang-format off
WL_ENUM(Stat,
    // Stored counters; the first twelve are character stats too.
    STR, DEX, WIS, VIT, atk, hp, hp_gen, atk_spd, cri_dmg, cri_chan, criEx_dmg, criEx_chan, StageClear, Cat_LevelUp,
    PlayTime, FishingRod_Upgrade, Artifact_Upgrade, Length,
    // Character stats.
    acc, pen, exp_inc, gold_inc, skill_inc, delay_dec, atk_inc, atk_wp_inc, hos_dmg_inc, hos_time_inc, enemy_hp_dec,
    mat_inc, mat_wp_inc, mat_spe_inc, mat_sk_inc, mat_enchan_inc, mat_fire_inc, mat_water_inc, mat_wind_inc,
    mat_land_inc, eqg_cost_dec, upg_cost_dec, dmg_dec, dmg_fire_inc, dmg_water_inc, dmg_wind_inc, dmg_land_inc,
    atk_per, hp_inc, hp_per, hp_gen_per, expEX_inc, goldEx_inc, boss_dmg_inc, def, eva,
    // Counters derived from other tables, and actions that are only reported.
    Star_Make, Colleague_LevelUp, Skill_LevelUp, Equip_Enchant, Skill_Equip, Rescue_Fire, Rescue_Water, Rescue_Land,
    Rescue_Wind, LevelUp_Fire, LevelUp_Water, LevelUp_Land, LevelUp_Wind, Treasure_LevelUp, Quest_Play, Fishing_Play,
    AD_Play, Gacha_Play, LevelPoint_Use, Equip_Modification, Explorer_Play, Explorer_Stage, Enchant, Equip_Upgrade,
    Magiccube_Use, Dia_Use, Attendance, StardustLake_Play, MagicPlanet_Play, TreasureHunt_Play, ElementCollect_Play,
    Sanctuary_Play, FishingBattle_Play, FishingBattle_Clear, GoldMine_Play, Challenge_Play, FishingRod_Enchant,
    Artifact_Enchant, Attendence_Check, Ability_Grant, Treasure_Make, Treasure_Enchant, Treasure_Make_Str,
    Treasure_Make_Time, Treasure_Make_Life, Treasure_Make_Con, Treasure_Make_Mortal, Treasure_Enchant_Str,
    Treasure_Enchant_Time, Treasure_Enchant_Life, Treasure_Enchant_Con, Treasure_Enchant_Mortal, Zodiac_Enchant,
    Zodiac_Upgrade, Cat_PowerUp, Guardian_Enchant, Chapter_Enchant, Mileage_Use, Mileage_Get, Enchant_CatSkill,
    Gacha_FishingRod, Equip_FishingRod, Gacha_Artifact, Equip_Artifact, Gacha_Zodiac, Equip_Zodiac, Collect_Check,
    // Kinds of skill, buff and debuff.
    Buff_dmg_per, Buff_Immune, Buff_hp_excess_dmg, Buff_hp_decrease_atk, Buff_Immune_attribute, Buff_Immune_dmg,
    Hit_per_gold, Debuff_bind, Debuff_dmg, Atk_dmg, Hp_per_dmg, Heal_hp, Heal_hp_per, Cool_down, Time_stop,
    None);
// clang-format on

} // namespace wl
