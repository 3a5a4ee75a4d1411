#pragma once
// The help topics of the game: the guide (one page per topic) and the "?" buttons that
// open a topic's help page over the screen it explains.
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class HatenaPanel;

namespace help {

// In the guide's order.
enum class Topic {
    Digging,
    Workshop,
    Enchants,
    Status,
    Camp,
    Fishing
};

struct TopicKeys {
    Topic topic;
    const char* title;  // home-table key of the topic's title
    const char* text;   // home-table key of its explanation
};
const std::vector<TopicKeys>& Topics();
const TopicKeys& KeysOf(Topic topic);

// A "?" button named name + "Button" on parent (anchored at anchor, centred at pos) that
// opens the topic's help page: a HatenaPanel named name + "Panel" built over panelRoot,
// with the topic's title and text, a button to the whole guide (name + "GuideButton")
// and a close button (name + "CloseButton"). Returns the page.
HatenaPanel* AddHelpButton(const std::string& name, Topic topic, engine::GameObject* panelRoot, engine::GameObject* parent,
                           engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size = {96, 96});

// The guide's page list and pages under a made guide object (the template's builder).
void BuildGuide(engine::GameObject* panel);

}  // namespace help
}  // namespace game
