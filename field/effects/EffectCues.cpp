/*
 * Turns moments of play into effects according to a JSON file. Play gets the data from
 * EffectCueData::Get, which reads the file on first use, and passes each effect name listed for
 * the moment to PlayOne, where the name selects a call on EffectCanvas, UnderEffectCanvas or the
 * magic circle. PlayOne also counts the effects it starts, for played to report. A new effect
 * needs both an entry in EffectNames, or the parser drops it, and a branch in PlayOne, or nothing
 * happens.
 */
#include "field/effects/EffectCues.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/config/Settings.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectScene.h"
#include "field/effects/HitEffect.h"
#include "field/effects/MagicCircle.h"
#include "field/effects/UnderEffectCanvas.h"

namespace game {

namespace {

using nlohmann::json;

// These are the keys under "cues" in the file, and their order has to match the EffectCue enum: a
// position here is used both as the enum value and as the index into effects.
constexpr const char* kCueNames[kEffectCueCount] = {"enemyAppear", "bossAppear", "enemyHit", "enemyDefeated", "bossDefeated",
                                                    "overKill", "heroDodge", "petCreated", "countText"};

// Holds the data set by SetForTests; while it is empty, Get uses the file.
std::optional<EffectCueData>& Override() {
    static std::optional<EffectCueData> d;
    return d;
}

std::map<std::string, int>& Counts() {
    static std::map<std::string, int> c;
    return c;
}

// A still copy of a stone's picture where it stands: the stone's own object goes back to
// its pool at once, the copy fades out and is destroyed by the death effect.
engine::SpriteRenderer* Remains(engine::SpriteRenderer* image) {
    // Without a sprite there is nothing to fade, so no object is made.
    if (!image || !image->sprite) return nullptr;
    engine::GameObject* g = engine::GameObject::Create("EnemyRemains");
    engine::Transform& from = image->gameObject()->transform();
    g->transform().SetPosition(from.position());
    g->transform().SetLocalRotation(from.rotation());
    // The copy has no parent, so it takes the full world scale; the local scale alone would lose
    // whatever the stone's parents add.
    g->transform().SetLocalScale(from.lossyScale());
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = image->sprite;
    sr->color = image->color;
    sr->flipX = image->flipX;
    sr->flipY = image->flipY;
    sr->sortingLayer = image->sortingLayer;
    // One higher, so the fading copy is drawn over a picture that has the stone's own order in the
    // same layer.
    sr->sortingOrder = image->sortingOrder + 1;
    return sr;
}

// Treats pos as a corner and centres the circle half a size further on. For a size of 2 by 1 and a
// margin of 0.5, s is (2 + 1) / 2 = 1.5, which makes the two-cell template three cells wide. The
// holder carries place and scale, so the circle's own transform is left alone.
void PlayMagicCircle(const EffectCueArgs& a, const EffectCueData& d) {
    engine::GameObject* holder = engine::GameObject::Create("MagicCircleAt");
    holder->transform().SetPosition({a.pos.x + a.size.x * 0.5f, a.pos.y + a.size.y * 0.5f, a.pos.z});
    // The template is two cells across.
    const float s = (std::max(a.size.x, a.size.y) + 2.0f * d.magicCircleMargin) / 2.0f;
    holder->transform().SetLocalScale({s, s, 1});
    engine::GameObject* obj = engine::Prefabs::Instantiate(EffectScene::kMagicCircle, holder);
    auto* circle = obj ? obj->GetComponent<MagicCircle>() : nullptr;
    if (!circle) {
        // No timer exists yet at this point, so the holder has to be removed here or it would stay
        // in the scene.
        engine::GameObject::Destroy(holder);
        return;
    }
    circle->CricleInit();
    engine::Ref<MagicCircle> ref(circle);
    engine::Ref<engine::GameObject> h(holder);
    // Two timers end the circle: with a magicCircleTime of 1, CricleEnd is called at 1.0 s and the
    // holder is destroyed at 1.3 s, which leaves 0.3 s for the closing. Both hold Refs, since
    // either object may be gone by then.
    engine::Tweens::DelayedCall(
        d.magicCircleTime,
        [ref] {
            if (MagicCircle* c = ref.Get()) c->CricleEnd();
        },
        holder);
    engine::Tweens::DelayedCall(
        d.magicCircleTime + 0.3f,
        [h] {
            if (engine::GameObject* o = h.Get()) engine::GameObject::Destroy(o);
        },
        holder);
}

// Each branch also tests for the canvas and the arguments it cannot do without. If one is missing,
// the chain falls through to the last branch, and the effect is neither played nor counted.
void PlayOne(const std::string& effect, const EffectCueArgs& a, const EffectCueData& d) {
    EffectCanvas* fx = EffectCanvas::Instance();
    bool played = true;
    if (effect == "ShowEnemyCreate" && fx) {
        fx->ShowEnemyCreate(a.pos, a.size);
    } else if (effect == "ShowBossCreate" && fx) {
        fx->ShowBossCreate(a.pos, a.size);
    } else if (effect == "MagicCircle") {
        PlayMagicCircle(a, d);
    } else if (effect == "DamageEffect" && fx && a.image) {
        fx->DamageEffect(a.image);
    } else if (effect == "EnemyDeathEffect" && fx) {
        // The copy is null when the stone has no picture. EnemyDeathEffect then only shakes the
        // camera, and the effect still counts as played.
        engine::SpriteRenderer* copy = Remains(a.image);
        fx->EnemyDeathEffect(copy, copy ? copy->gameObject() : nullptr);
    } else if (effect == "BossEffect" && fx && a.obj) {
        fx->BossEffect(a.obj);
    } else if (effect == "ShakeCamera" && fx) {
        fx->ShakeCamera(d.bossShake);
    } else if (effect == "ShowOverKillDamageText" && fx) {
        // Amounts too large for an int are held at its limit instead of wrapping: 3000000000
        // becomes 2147483647.
        fx->ShowOverKillDamageText(a.pos, engine::math::SaturatingToInt(a.amount));
    } else if (effect == "ShowMissText" && fx) {
        fx->ShowMissText(a.pos);
    } else if (effect == "ShowPetCreateEffect" && UnderEffectCanvas::Instance()) {
        UnderEffectCanvas::Instance()->ShowPetCreateEffect(a.pos);
    } else if (effect == "CounterText" && fx && a.text) {
        fx->CounterText(a.text, engine::math::SaturatingToInt(a.before), engine::math::SaturatingToInt(a.after));
    } else {
        played = false;
    }
    if (played) ++Counts()[effect];
}

}  // namespace

// The index is not checked, so c has to be one of the listed moments.
const char* EffectCueData::CueName(EffectCue c) { return kCueNames[static_cast<int>(c)]; }

const std::vector<std::string>& EffectCueData::EffectNames() {
    static const std::vector<std::string> names{"ShowEnemyCreate", "ShowBossCreate", "MagicCircle", "DamageEffect",
                                                "EnemyDeathEffect", "BossEffect", "ShakeCamera", "ShowOverKillDamageText",
                                                "ShowMissText", "ShowPetCreateEffect", "CounterText"};
    return names;
}

// Empty only when the text is not a JSON object. Smaller mistakes, such as an unknown name or a
// value of the wrong type, are skipped one by one and the rest is still used.
std::optional<EffectCueData> EffectCueData::FromJsonText(const std::string& text, const std::string& source) {
    // The last argument turns exceptions off; broken text gives a discarded value, which the next
    // test catches.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::error("effect scene data {} is not a JSON object", source);
        return std::nullopt;
    }
    EffectCueData d;
    const auto& known = EffectNames();
    if (auto cues = j.find("cues"); cues != j.end() && cues->is_object()) {
        for (auto it = cues->begin(); it != cues->end(); ++it) {
            const auto at = std::find_if(std::begin(kCueNames), std::end(kCueNames), [&](const char* n) { return it.key() == n; });
            if (at == std::end(kCueNames)) {
                spdlog::warn("effect scene data {}: unknown moment \"{}\" skipped", source, it.key());
                continue;
            }
            if (!it->is_array()) continue;
            // The position of the key selects the list: "enemyHit" is third among the names, so
            // its effects go to index 2.
            auto& list = d.effects[static_cast<size_t>(at - std::begin(kCueNames))];
            for (const auto& e : *it) {
                if (!e.is_string()) continue;
                const std::string name = e.get<std::string>();
                if (std::find(known.begin(), known.end(), name) == known.end()) {
                    spdlog::warn("effect scene data {}: unknown effect \"{}\" skipped", source, name);
                    continue;
                }
                // Order and repeats are kept, so a name listed twice plays twice.
                list.push_back(name);
            }
        }
    }
    // A missing key or a value that is not a number leaves the default in place.
    auto num = [&j](const char* key, float& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number()) out = it->get<float>();
    };
    num("overKillFactor", d.overKillFactor);
    num("bossShake", d.bossShake);
    num("magicCircleTime", d.magicCircleTime);
    num("magicCircleMargin", d.magicCircleMargin);
    // A factor below 1 is raised to 1, so 0.5 becomes 1. Written as a negation, the test would
    // catch NaN as well.
    if (!(d.overKillFactor >= 1.0f)) d.overKillFactor = 1.0f;
    return d;
}

const EffectCueData& EffectCueData::Get() {
    // Checked ahead of the static below, so data set by a test keeps the file from being read.
    if (Override()) return *Override();
    // Runs once per process: later changes to the file are not seen, and a missing or unusable
    // file leaves the default data for the whole run.
    static EffectCueData loaded = [] {
        const std::string path = engine::Settings::Get().dataDir + "/scenes/effects.json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            spdlog::warn("effect scene data {} is missing; no moment plays an effect", path);
            return EffectCueData{};
        }
        std::stringstream ss;
        ss << in.rdbuf();
        return FromJsonText(ss.str(), path).value_or(EffectCueData{});
    }();
    return loaded;
}

// Passing an empty optional brings back the file's data. A reference obtained from Get while an
// override was set must not be used after this call.
void EffectCueData::SetForTests(std::optional<EffectCueData> data) { Override() = std::move(data); }

void EffectCues::Play(EffectCue cue, const EffectCueArgs& args) {
    const EffectCueData& d = EffectCueData::Get();
    for (const std::string& e : d.effects[static_cast<size_t>(cue)]) PlayOne(e, args, d);
}

// Tells only that the data lists something for the moment; PlayOne may still play nothing for lack
// of a canvas or an argument.
bool EffectCues::Has(EffectCue cue) { return !EffectCueData::Get().effects[static_cast<size_t>(cue)].empty(); }

int EffectCues::played(const std::string& effect) {
    // Uses find rather than the index operator, so asking about an effect that has not played adds
    // no entry.
    auto it = Counts().find(effect);
    return it == Counts().end() ? 0 : it->second;
}

void EffectCues::ResetCounts() { Counts().clear(); }

}  // namespace game
