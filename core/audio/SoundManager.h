#pragma once
// Music and sound effects by number. One persistent instance (objects tagged
// "SoundManager"; a later copy removes its own object). System, long and battle effects
// each have a replay guard: the number played last in a group is refused until 0.1 s
// after a play of that group.
#include <functional>
#include <memory>
#include <string>

#include "core/audio/SoundBackend.h"
#include "core/audio/SoundTables.h"
#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"

namespace game {

class SoundManager : public engine::Component, public SingleInstance<SoundManager> {
public:
    // The first SoundManager of the loaded scenes, looked up on first use and kept until
    // it goes; nullptr (and the log line "SoundManager Instance Error") when there is none.
    static SoundManager* Instance();

    // The playback device used by every SoundManager made after this call (and by the
    // current one). Default: the engine's audio device when there is one, else a
    // RecordingSoundBackend.
    static void SetDefaultBackend(std::shared_ptr<SoundBackend> backend);
    // The saved music and effect levels (0 to 10) applied when the manager starts
    // (default: the save model's bgmValue and seValue).
    struct Levels {
        int bgm = 5;
        int se = 5;
    };
    static engine::Seam<Levels()> savedLevels;

    // Read from <dataDir>/scenes/sounds.json when the manager wakes.
    SoundTables tables;
    int nowPlaySystemSENumber = -1;
    int nowPlayLongSENumber = -1;
    int nowPlayBattleSENumber = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayBGM(int index);
    void StopBGM();
    void PlaySystemSE(int index);
    void PlayLongSE(int index);
    void PlayBattleSE(int index);
    void PlayOtherSE(int index);
    void PlayOtherSEClip(const std::string& clip);
    void SetVolume(int bgmVolume, int seVolume);

    // State for tests and the settings screen.
    const std::string& currentMusicClip() const { return musicClip_; }
    float musicVolume() const { return musicVolume_; }
    bool musicMuted() const { return musicMuted_; }
    float effectVolume() const { return effectVolume_; }
    bool effectMuted() const { return effectMuted_; }
    SoundBackend& backend() { return *backend_; }

private:
    enum class Group {
        System,
        Long,
        Battle
    };
    void PlayGuarded(Group g, int index);
    int& Guard(Group g);
    static engine::Routine ClearGuardLater(engine::Ref<SoundManager> self, Group g);

    std::shared_ptr<SoundBackend> backend_;
    std::string musicClip_;
    float musicVolume_ = 1.0f;
    bool musicMuted_ = false;
    float effectVolume_ = 1.0f;
    bool effectMuted_ = false;
};

}  // namespace game
