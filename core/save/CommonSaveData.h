#pragma once
#include <string>
#include <vector>

namespace game {

// Account-wide values of the save document.
class CommonSaveData {
public:
    // The most crystals of each kind (paid, free) an account holds: far above what
    // purchases and gifts give in play, and the two together stay within an int. Adding
    // stops there; a save or a download holding more is brought down to it.
    static constexpr int MAX_CRYSTAL_AMOUNT = 999'999'999;

    bool isKiyaku = false;
    bool isReadHowToPlay = false;
    std::string userID;  // 12 characters, made with fresh data
    std::string userName = "no name";
    bool isNoAds = false;
    std::string mapCreateVersionCode;  // none until a field is generated
    bool isPatch50 = false;
    bool isPatch51 = false;
    bool isPatch54 = false;
    bool isPatch58 = false;
    bool isPatch68 = false;
    bool isPatch71 = false;
    bool isPatch72 = false;
    bool isPatch73 = false;
    bool isPatch93 = false;
    bool isPatch97 = false;
    bool isPatch99 = false;
    bool isPatch107 = false;
    bool isPatch110 = false;
    bool isPatch120 = false;
    int currentVersion = 0;
    int loginSlotNum = 0;
    int owabiAmount = 0;
    bool isKinen01 = false;
    bool isTakeOvered = false;
    int hikitugiEnableCount = 3;
    bool isReviewed = false;
    int bgmValue = 5;
    int seValue = 5;
    float nagaoshiValue = 1.0f;
    int damageTextSyurui = 0;
    bool isNotShowItem = false;
    bool isShowAccePreset = false;
    bool isDamageEffect = true;
    int crystal = 0;      // paid
    int freeCrystal = 0;  // free
    int kakinCount = 0;
    bool isRestore = false;
    bool firstDataSendBool = false;
    int saveVersionCode = 0;
    std::string pass;  // take-over password, 9 characters; none until the first take-over
    // Store orders already granted whose confirmation the store has not reported yet: an
    // order delivered again (after a restart) is confirmed without a second grant.
    std::vector<std::string> grantedOrderIds;

    int GetCrystalAmount() const;
    // Each count stays from 0 to MAX_CRYSTAL_AMOUNT.
    void AddCrystal(int addAmount, int addFreeAmount);
    // Free crystals are spent first; nothing happens when there are not enough.
    void UseCrystal(int useAmount);
};

}  // namespace game
