#pragma once
// The update prompt of the title.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

namespace game {

// The update prompt: leads to the store page; it has no close. Its message names the
// reason the game cannot start: a newer version on the server, or no usable answer
// from it (offline, or an answer that is not a version number).
class StoreKakuninPanel : public engine::Component {
public:
    enum class Reason {
        NewVersion,
        ServerUnreachable
    };
    // Keys of the home string table.
    static constexpr const char* kNewVersionKey = "新バージョンあり";
    static constexpr const char* kUnreachableKey = "サーバー接続不可";

    engine::Ref<engine::Text> messageText;

    void OpenStore();
    // Shows the prompt with the message of the reason.
    void Show(Reason reason);
    Reason reason() const { return reason_; }

private:
    Reason reason_ = Reason::NewVersion;
};

}  // namespace game
