#pragma once
// The names of the scene objects a front-end tells apart (the board's pieces and the controls a
// player presses), given here once: the builders name the objects with them and the view hands
// them on, so no front-end types a name again.

namespace game {

struct ObjectNames {
    // The board's pieces.
    static constexpr const char* Pegboard = "Pegboard";
    static constexpr const char* Nozzle = "Nozzle";
    static constexpr const char* GuideCone = "IndicaterCone";
    static constexpr const char* Finger = "Finger";
    static constexpr const char* Paper = "Paper";
    static constexpr const char* BeadFitBurst = "PipeFitParticle";
    static constexpr const char* LevelCompleteBurst = "LevelCompleteParticle";
    // The panels' controls.
    static constexpr const char* StartControl = "btnStart";
    static constexpr const char* NextStageControl = "btnNextStage";
    static constexpr const char* NextLevelControl = "btnNextLevel";
    static constexpr const char* LoseColourControl = "btnLoseColor";
    static constexpr const char* ContinueControl = "btnContinue";
    static constexpr const char* RateNoControl = "btnRateNo";
    static constexpr const char* CloseFortuneControl = "btnCloseFortune";
    static constexpr const char* CloseStoreControl = "btnCloseStore";
    // The level bonus on the stage-complete panel.
    static constexpr const char* BonusClaimControl = "claimBtn";
    static constexpr const char* BonusStarCount = "txtStarCount";
    static constexpr const char* BonusCursor = "BonusCursor";
    // The about card of the start screen and its link.
    static constexpr const char* AboutControl = "btnAbout";
    static constexpr const char* AboutPanel = "AboutPanel";
    static constexpr const char* PrivacyLinkControl = "btnPrivacy";
};

}  // namespace game
