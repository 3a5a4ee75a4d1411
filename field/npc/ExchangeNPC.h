#pragma once
// The drill trades of the NPCs: a question, the yes/no dialog, the progress overlay and
// the completion text; the cost is checked again and taken only when the completion
// text closes, and the drill is given then. Short at that moment: the shortage text and
// no drill. Each trader is one row of costs and texts.
#include <cstdint>
#include <string>

#include "engine/runtime/Seam.h"
#include "field/npc/FieldPoint.h"

namespace game {

class SaveSlot;

struct ExchangeRow {
    enum class Cost {
        Sozai,
        BankGold
    };
    std::string question;
    std::string complete;
    std::string cancel;
    std::string shortage;
    Cost cost = Cost::Sozai;
    int sozaiNum = 0;   // the material paid with (Cost::Sozai)
    int64_t price = 0;  // materials or bank gold
    int drillNum = 0;   // the drill-table row given

    bool CanPay(const SaveSlot& slot) const;
    // Takes the cost when it can be paid; false (nothing taken) otherwise.
    bool Pay(SaveSlot& slot) const;
};

class ExchangeNPC : public FieldPoint {
public:
    virtual const ExchangeRow& Row() const = 0;

    // The steps of a trade, by row (a map change in between does not lose the trade).
    static void Talk(const ExchangeRow& row);
    static void OpenYesNo(const ExchangeRow& row);
    static void Callback(const ExchangeRow& row, int num);
    static void CreateCompleteText(const ExchangeRow& row);
    // The cost taken and the drill given (shortage text and no drill when short).
    static void CreateDrill(const ExchangeRow& row);
    // Gives a drill of a row at no cost (the drill workshop's free creation); -1 without it.
    static int GiveDrill(int drillNum);
    // The drill workshop's free creation of a drill-table row: the new drill's unique ID,
    // -1 when there is no workshop. Filled by the app.
    static engine::Seam<int(int drillNum)> createDrillByOtherScene;

protected:
    void OnHeroNear() override { Talk(Row()); }
};

}  // namespace game
