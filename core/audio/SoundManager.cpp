/*
 * Plays music and sound effects by looking a number up in the clip tables and handing the clip to
 * a replaceable backend. Awake picks the backend and loads the tables, then Start applies the
 * saved volume levels; the play methods need Awake to have run, because backend_ starts empty.
 * Instance() keeps one manager adopted and searches the world again when that one is being
 * destroyed.
 */
#include "core/audio/SoundManager.h"

#include <spdlog/spdlog.h>

#include "core/audio/EngineSoundBackend.h"
#include "core/save/SaveModel.h"
#include "engine/audio/Audio.h"
#include "engine/config/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace game {

namespace {
// Built on first call, so it can be used at any point of start-up. An empty pointer means that no
// override is installed.
std::shared_ptr<SoundBackend>& DefaultBackend() {
    static std::shared_ptr<SoundBackend> b;
    return b;
}
// The upper bound is exclusive, so an empty table refuses every number.
bool InRange(int index, const std::vector<std::string>& table) {
    return index >= 0 && static_cast<size_t>(index) < table.size();
}
}  // namespace

engine::Seam<SoundManager::Levels()> SoundManager::savedLevels{"SoundManager.savedLevels", []() -> SoundManager::Levels {
                                                                   // Without a save model the Levels defaults of 5 and
                                                                   // 5 apply, which SetVolume turns into 0.5.
                                                                   if (!SaveModel::Instance()) return {};
                                                                   return {SaveModel::Instance()->commonSaveData.bgmValue, SaveModel::Instance()->commonSaveData.seValue};
                                                               }};

SoundManager* SoundManager::Instance() {
    // The one found before serves until it is on its way out.
    if (SoundManager* s = SingleInstance::Instance()) {
        // Releasing a manager that is being destroyed lets the search below adopt a replacement
        // within the same call.
        if (!s->IsDestroying()) return s;
        ReleaseInstance(s);
    }
    if (engine::World* w = engine::World::TryGet()) {
        for (SoundManager* s : w->FindObjectsOfType<SoundManager>()) {
            // A duplicate that removed itself in Awake can still turn up in the search and must
            // not be adopted.
            if (s->gameObject()->IsDestroying()) continue;
            AdoptInstance(s);
            return s;
        }
    }
    spdlog::warn("SoundManager Instance Error");
    return nullptr;
}

void SoundManager::SetDefaultBackend(std::shared_ptr<SoundBackend> backend) {
    // A null backend clears the override, so managers that wake later choose for themselves again.
    DefaultBackend() = std::move(backend);
    // Every manager already awake takes it, found or not yet through Instance(); without a
    // device of their own choice they keep the one they have.
    if (!DefaultBackend()) return;
    if (engine::World* w = engine::World::TryGet()) {
        for (SoundManager* s : w->FindObjectsOfType<SoundManager>(true)) s->backend_ = DefaultBackend();
    }
}

void SoundManager::Awake() {
    // The backend is chosen before the duplicate check, so even a manager about to be removed has
    // one.
    if (DefaultBackend()) {
        backend_ = DefaultBackend();
    } else if (engine::Audio::Current()) {
        backend_ = std::make_shared<EngineSoundBackend>();
    } else {
        backend_ = std::make_shared<RecordingSoundBackend>();
    }
    // The count includes this object, so more than one means another manager exists. Returning
    // here keeps the duplicate from being made persistent or reading the tables.
    if (engine::GameObject::FindGameObjectsWithTag("SoundManager").size() > 1) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    const std::string& dataDir = engine::Settings::Get().dataDir;
    if (!dataDir.empty()) {
        if (auto t = SoundTables::LoadFile(dataDir + "/scenes/sounds.json")) tables = std::move(*t);
    }
}

void SoundManager::Start() {
    // Keeps a duplicate already removed in Awake from setting the volume again.
    if (gameObject()->IsDestroying()) return;
    Levels l = savedLevels ? savedLevels() : Levels{};
    if (SoundManager* s = Instance()) s->SetVolume(l.bgm, l.se);
}

void SoundManager::OnDestroy() { ReleaseInstance(this); }

void SoundManager::PlayBGM(int index) {
    if (!InRange(index, tables.BGM)) return;
    const std::string& clip = tables.BGM[static_cast<size_t>(index)];
    // Asking for the current clip lets it play on instead of restarting. Clips are compared, not
    // numbers, so two numbers with the same clip count as the same music.
    if (!musicClip_.empty() && musicClip_ == clip) return;
    backend_->StopMusic();
    musicClip_ = clip;
    // A number with an empty clip therefore stops the music and leaves silence.
    if (!clip.empty()) backend_->PlayMusic(clip);
}

void SoundManager::StopBGM() {
    backend_->StopMusic();
    // Without this, PlayBGM would take the stopped clip for the current one and refuse to start
    // it.
    musicClip_.clear();
}

int& SoundManager::Guard(Group g) {
    switch (g) {
        case Group::System: return nowPlaySystemSENumber;
        case Group::Long: return nowPlayLongSENumber;
        case Group::Battle: break;
    }
    return nowPlayBattleSENumber;
}

void SoundManager::PlayGuarded(Group g, int index) {
    const std::vector<std::string>& table =
        g == Group::System ? tables.SystemSE : g == Group::Long ? tables.LongSE
                                                                : tables.BattleSE;
    // An idle guard holds -1, which no valid index equals. Just one number is remembered: after 3
    // and then 5, the guard holds 5 and 3 may play again at once.
    if (!InRange(index, table) || Guard(g) == index) return;
    const SoundChannel ch =
        g == Group::System ? SoundChannel::System : g == Group::Long ? SoundChannel::Long
                                                                     : SoundChannel::Battle;
    const std::string& clip = table[static_cast<size_t>(index)];
    if (!clip.empty()) backend_->PlayOneShot(ch, clip);
    Guard(g) = index;
    // Each play starts its own timer, and the first to run out clears the group.
    StartRoutine(ClearGuardLater(engine::Ref<SoundManager>(this), g));
}

engine::Routine SoundManager::ClearGuardLater(engine::Ref<SoundManager> self, Group g) {
    co_await engine::WaitSeconds(0.1f);
    // The manager may be gone after the wait, so it is reached through the Ref and tested.
    if (SoundManager* s = self.Get()) s->Guard(g) = -1;
}

void SoundManager::PlaySystemSE(int index) { PlayGuarded(Group::System, index); }
void SoundManager::PlayLongSE(int index) { PlayGuarded(Group::Long, index); }
void SoundManager::PlayBattleSE(int index) { PlayGuarded(Group::Battle, index); }

void SoundManager::PlayOtherSE(int index) {
    if (!InRange(index, tables.OtherSE)) return;
    PlayOtherSEClip(tables.OtherSE[static_cast<size_t>(index)]);
}

void SoundManager::PlayOtherSEClip(const std::string& clip) {
    if (clip.empty()) return;
    backend_->PlayOneShot(SoundChannel::Other, clip);
}

void SoundManager::SetVolume(int bgmVolume, int seVolume) {
    // Level 0 mutes and leaves the stored volume as it was; other levels are tenths, so 7 gives
    // 0.7.
    if (bgmVolume == 0) {
        musicMuted_ = true;
    } else {
        musicMuted_ = false;
        musicVolume_ = static_cast<float>(bgmVolume) / 10.0f;
        backend_->SetVolume(SoundChannel::Music, musicVolume_);
    }
    backend_->SetMute(SoundChannel::Music, musicMuted_);
    if (seVolume == 0) {
        effectMuted_ = true;
    } else {
        effectMuted_ = false;
        effectVolume_ = static_cast<float>(seVolume) / 10.0f;
    }
    for (SoundChannel ch : {SoundChannel::System, SoundChannel::Long, SoundChannel::Battle, SoundChannel::Other}) {
        if (!effectMuted_) backend_->SetVolume(ch, effectVolume_);
        backend_->SetMute(ch, effectMuted_);
    }
}

}  // namespace game
