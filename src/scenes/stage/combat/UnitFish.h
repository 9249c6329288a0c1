/// Base of every fish that the cat fights: its stats, the hits and debuffs that it takes, and its one death a life.
#pragma once

#include "model/stage/HitRules.h"
#include "scenes/stage/combat/Unit.h"

namespace wl {

class Particles;
class ProgressBar;
class Sprite;
class Tween;
class UnitCat;

class UnitFish : public Unit {
public:
    /// The sprite of an element's icon.
    static std::string GetElementIcon(Attribute element);

    std::string GetKey() const override { return _FishKey; }
    Attribute GetAttribute() const;
    /// Of a fish that fights back: the damage of a bite, and the seconds between two.
    double GetAtk() const;
    float GetAtkSpd() const;
    double GetDef() const;
    double GetEva() const;
    double GetAcc() const;
    double GetMaxHP() const override;

    bool UseSkill(int skill, double value) override;
    Routine Damage(Ref<Unit> attacker, int skill, double value) override;
    void Debuff(Unit& caster, int skill) override;

    virtual void MoveStart() = 0;
    virtual void MoveStop(bool landing) = 0;

    /// The box of its drawing in the world, while it is shown.
    std::optional<Rect> DrawnBox() const;
    /// What a number shown on it keeps off; by default its picture.
    virtual std::optional<Rect> NumberBox() const { return DrawnBox(); }

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;

    /// Starts a life as that species, at full health. Debuffs stay.
    void BeginLife(const std::string& fishKey);
    /// Whatever hits are still on their way miss it.
    void EndLife() { _Alive = false; }
    /// Calls `Die` if its health is gone, and it has not died yet.
    void CheckDeath();

    /// False for a fish on which a hit only shows and sounds.
    virtual bool FeelsHits() const { return true; }
    /// The last word on a hit's damage.
    virtual double ScaleHit(double damage, int /*skill*/) const { return damage; }
    /// Takes a hit or a tick of damage over time, and returns the health that it cost, of which the cat may drain some.
    virtual double TakeDamage(double damage);
    /// Shows the number.
    virtual void DamageEffect(DamageType type, double damage);
    virtual void Die() = 0;

    std::string _BossKey, _FishKey;
    Ref<Sprite> _Texture;
    Ref<Tween> _Swim; ///< It stands still while the fish is bound.

private:
    void TakeHit(UnitCat& cat, int skill, const HitRules::Strike& strike);
    void TakeTick(const UnitState& state);
    void DebuffActive(const UnitState& state) override;
    void DebuffEnd(const UnitState& state) override;

    Ref<Tween> _Flinch;
    int _Life = 0;
    bool _Alive = false;
};

} // namespace wl
