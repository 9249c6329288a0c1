#pragma once

#include "model/core/Resource.h"

#include <string>
#include <vector>

namespace wl {

class CsvRow;

/// The element materials that stars and treasures are made from: their recipes and the player's balances.
class Element {
public:
    static void Clear();
    static void ADD(const CsvRow& row);
    static void Reset();

    static const Picture* GetTexture(int key);
    static std::string GetName(int key);
    static std::string GetDesc(int key);
    static std::string GetNotEnough(int key);
    static double GetMax(int key);
    static int GetAttribute(int key);
    /// Every element as a recipe, in table order.
    static std::vector<Resource> GetResource();
    /// The ingredients of one element.
    static std::vector<Resource> GetResource(int key);

    static double GetValue(int key);
    /// Takes a balance from the server: nothing is sent back.
    static void SetValue(int key, double value);
    static void AddValue(int key, double value);
    /// Pays; the caller has tested the balance.
    static void UseValue(int key, double value);
    /// Whether `value` more stays within the cap.
    static bool CheckEnable(int key, double value);
};

} // namespace wl
