#pragma once
// The play records: sixteen counters of the slot in play, each labelled from the records
// string table (strings/<locale>/kiroku.json, keys "r0" to "r15").
#include <functional>
#include <map>
#include <string>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"

namespace game {

class SaveSlot;

class KirokuPanel : public Panel {
public:
    using Table = std::map<std::string, std::string>;

    TextSlot kiroku;
    Table kirokuTable;  // set by the scene
    bool isAlready = false;

    void PanelInit() override;
    std::string GetKiroku(const std::string& key) const;
    void SelfClose() override;

    // The sixteen lines ("label: value\n" each) in their order.
    static std::string BuildText(const std::function<std::string(const std::string&)>& label, SaveSlot& slot);
    // The table of a locale from the staged data folder (empty when it does not read).
    static Table LoadTable(const std::string& stringsDir, const std::string& locale);

private:
    const Table* st_ = nullptr;
};

}  // namespace game
