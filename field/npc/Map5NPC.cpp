/*
 * Runs the moonstone quest as a check made each time the hero comes near. OnHeroNear tests the
 * account flag first, then the slot's destroyed count, and picks one of three texts. Only the
 * achievement text carries a callback, which leads to GiveReward when the text closes.
 */
#include "field/npc/Map5NPC.h"

#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "field/npc/NpcTalk.h"

namespace game {

std::optional<engine::Vector2> Map5NPC::PlacePosition(int halfW, int rows) {
    return engine::Vector2{static_cast<float>(halfW) + 3.5f, static_cast<float>(rows) + 0.4f};
}

int64_t Map5NPC::DestroyedCount() {
    SaveSlot* slot = npc::Slot();
    return slot ? slot->GetStoneData(QUEST_STONE).destroyAmount : 0;
}

std::string Map5NPC::QuestText(int64_t count) {
    // The goal must be passed, not just reached: 15,000 still shows the progress line, 15,001 is
    // the first count that counts as done.
    if (count > QUEST_GOAL) return npc::NpcText("月の石クエスト達成");
    std::string s = npc::NpcText("月の石クエスト中");
    s += "\n";
    s += FormatN0(count);
    s += "/15,000";
    return s;
}

bool Map5NPC::GiveReward() {
    CommonSaveData* common = npc::Common();
    SaveSlot* slot = npc::Slot();
    // The flag is tested again here because the reward runs later than the check in OnHeroNear.
    // Without a slot nothing is given and the flag stays false, so the reward can still be earned.
    if (!common || !slot || common->isPatch54) return false;
    npc::ShowMsg(npc::CautionText("月の石探し"));
    slot->GetSozaiData(REWARD_SOZAI).AddAmount(REWARD_AMOUNT);
    common->isPatch54 = true;
    // Saving comes last so that the moonstones and the flag go into the same save.
    npc::SaveCall();
    return true;
}

void Map5NPC::OnHeroNear() {
    CommonSaveData* common = npc::Common();
    if (!common) return;
    if (common->isPatch54) {
        npc::ShowText(npc::NpcText("月の石クエスト済"));
        return;
    }
    const int64_t count = DestroyedCount();
    if (count > QUEST_GOAL) {
        npc::ShowTextThen(QuestText(count), [] { Callback(); });
    } else {
        npc::ShowText(QuestText(count));
    }
}

}  // namespace game
