#pragma once
// The two ranking screens (fish and race) are one panel with a table of their
// differences (RankingKind). Each list is fetched from the server once and kept in the
// server client; reopening shows the kept list without a request. The list covers the
// play area, so it pauses the field while open (lifting on closing only a pause it set).
#include <string>

#include "core/server/BackendMaster.h"
#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class RankingPanel;

// What sets the two screens apart.
struct RankingKind {
    const char* failureText;  // the caution after a failed fetch (untranslated)
    const char* rowPrefab;    // the row template
    bool (BackendMaster::*request)(BackendMaster::Callback);
    // Rows in the kept list (0 when there is none).
    size_t (*keptCount)(const BackendMaster&);
    // Fills a made row from the kept list's entry at position num.
    void (*fillRow)(engine::GameObject& row, const BackendMaster&, size_t num);
};

class RankingPanel : public Panel {
public:
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Text> myRankText;  // scene text, left as the scene has it

    void PanelInit() override;
    void CreateRankingContent();
    void RankingGetCallBack(int n);
    void DeleteChild();
    void SelfClose() override;

    // The close action is on the back key (opened and not closed since).
    bool isOpen() const { return open_; }
    const RankingKind& kind() const { return kind_; }

protected:
    explicit RankingPanel(const RankingKind& kind) : kind_(kind) {}

private:
    void ShowList();
    const RankingKind& kind_;
    bool open_ = false;
};

}  // namespace game
