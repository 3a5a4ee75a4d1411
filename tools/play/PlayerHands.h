#pragma once
// What the scripted player's plans may do: a player's fingers (the stick, a button by its
// name, a long press, a list drag, the back key, typed text) and the clock, plus the
// bookkeeping of the progress table. The player implements it; the plans beside it
// (the world tour, the story) use only this and read the game's state.
#include <functional>
#include <map>
#include <string>

#include "engine/runtime/Math.h"

namespace play {

class Hands {
public:
    virtual ~Hands() = default;
    // The clock.
    virtual void Frame() = 0;
    virtual void Wait(double seconds) = 0;
    virtual bool WaitFor(const std::function<bool()>& cond, double seconds) = 0;
    virtual double GameSeconds() const = 0;
    // The fingers.
    virtual bool Press(const std::string& name) = 0;
    virtual void MustPress(const std::string& name) = 0;  // stops the play when it cannot
    virtual void Hold(const std::string& name, double seconds) = 0;
    virtual void ScrollTo(const std::string& name) = 0;
    virtual void BackKey() = 0;
    virtual void Type(const std::string& utf8) = 0;  // keys typed into the focused field, then Return
    virtual void Lift() = 0;                         // the finger off the stick
    virtual void Dismiss() = 0;                      // message windows waiting for a tap
    // The Return Feather from the item list, when one is held: false when none is, or the
    // list took no press.
    virtual bool UseFeather() = 0;
    // One stretch of the walk to the cell, digging on the way; true once he stands on it.
    virtual bool WalkTo(engine::Vector2Int cell) = 0;
    // The same toward any cell within reach of a point (a stand that answers nearby).
    virtual bool WalkNear(engine::Vector2 centre, float reach) = 0;
    // One stretch of digging toward a stone that drops one of the materials (any stone
    // when none is asked for); false when none is within reach.
    virtual bool DigFor(const std::map<int, int>& want) = 0;
    // One stretch toward the nearest standing boss of the field and a fight beside it
    // (home to heal first when his hit points are low); true once none stands.
    virtual bool FightBoss() = 0;
    // The app closed on this device, and a fresh install in a second, empty save folder
    // (same server) takes the save in through the title's transfer with the ID and the
    // password, then enters the home map. False, saying why, when the title refused.
    virtual bool TransferIn(const std::string& id, const std::string& password, std::string* why) = 0;
    // The progress table.
    virtual void Reached(int milestone, const std::string& note) = 0;
    virtual bool Has(int milestone) const = 0;
    virtual void Progress() = 0;
    virtual void Say(const std::string& line) = 0;
    virtual void Aim(const std::string& what) = 0;
    [[noreturn]] virtual void Fail(const std::string& why) = 0;  // stops the play, saying why
};

}  // namespace play
