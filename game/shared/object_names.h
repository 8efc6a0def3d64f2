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
    // The bead store's entries (by product id, 1 first), its +400 stars control and its message.
    static constexpr const char* StoreEntryControls[] = {"btnStoreItem1", "btnStoreItem2",
                                                         "btnStoreItem3", "btnStoreItem4",
                                                         "btnStoreItem5", "btnStoreItem6"};
    static constexpr const char* AddStarControl = "btnAddStar";
    static constexpr const char* StoreMessage = "txtStoreMessage";
    // The flying chest: its root (what flies) and the tappable chest on it.
    static constexpr const char* FlyingChest = "FlyingChest";
    static constexpr const char* FlyingChestControl = "btnFlyingChest";
    // The level list's and the special offer's controls.
    static constexpr const char* LevelsControl = "btnLevels";
    static constexpr const char* CloseLevelsControl = "btnCloseLevels";
    // The level list's "My pictures" control.
    static constexpr const char* MyPicturesControl = "btnMyPictures";
    // Its ADD PICTURE control, the panel's close control, message line and picture controls.
    static constexpr const char* AddPictureControl = "btnAddPicture";
    static constexpr const char* ClosePicturesControl = "btnClosePictures";
    static constexpr const char* PicturesMessage = "txtPictures";
    static constexpr const char* PictureFileControls[6] = {"btnPicture1", "btnPicture2",
                                                           "btnPicture3", "btnPicture4",
                                                           "btnPicture5", "btnPicture6"};
    static constexpr const char* OfferBuyControl = "btnOfferBuy";
    static constexpr const char* CloseOfferControl = "btnCloseOffer";
    // The level bonus on the stage-complete panel.
    static constexpr const char* BonusClaimControl = "claimBtn";
    static constexpr const char* BonusStarCount = "txtStarCount";
    static constexpr const char* BonusCursor = "BonusCursor";
    // The about card of the start screen and its link.
    static constexpr const char* AboutControl = "btnAbout";
    static constexpr const char* AboutPanel = "AboutPanel";
    static constexpr const char* PrivacyLinkControl = "btnPrivacy";
    // The daily reward: its panel, the start screen's control that opens it, its two choices,
    // its close control, its message line and its countdown.
    static constexpr const char* DailyRewardPanel = "DailyRewardPanel";
    static constexpr const char* DailyRewardControl = "btnDailyReward";
    static constexpr const char* DailyGetOneControl = "btnGetOne";
    static constexpr const char* DailyGetAllControl = "btnGetAll";
    static constexpr const char* CloseDailyControl = "btnCloseDaily";
    static constexpr const char* DailyMessage = "txtDailyMessage";
    static constexpr const char* DailyCountdown = "txtDailyCountdown";
    // The fortune wheel: the wheel that turns, its two spin controls, its prize line and its
    // daily spin count.
    static constexpr const char* FortuneWheel = "FortuneWheel";
    static constexpr const char* SpinTicketControl = "btnSpinTicket";
    static constexpr const char* SpinAdControl = "btnSpinAd";
    static constexpr const char* WheelPrize = "txtWheelPrize";
    static constexpr const char* WheelSpinsLeft = "txtRemainingSpin";
    // The MREC panel: the frame around the ad library's MREC and its close control.
    static constexpr const char* MrecPanel = "MrecPanel";
    static constexpr const char* MrecCloseControl = "mrecCloseButton";
    // The virtual joystick (shown under a developer setting): its area, its base and handle.
    static constexpr const char* JoystickArea = "JoystickArea";
    static constexpr const char* JoystickBase = "JoystickBase";
    static constexpr const char* JoystickHandle = "JoystickHandle";
    // The in-game ad countdown: the object that runs it, its dial and the seconds on the dial.
    static constexpr const char* AdCountdownRoot = "AdCountdown";
    static constexpr const char* AdCountdownPanel = "adCountdownPanel";
    static constexpr const char* AdCountdownText = "txtAdCountdown";
    // The board guides: the first level's hint, the element under the finger, the developers'
    // automatic play panel with its control and countdown, and the press bursts' pool.
    static constexpr const char* TutorialHint = "TutorialHint";
    static constexpr const char* FingerFollower = "FingerFollower";
    static constexpr const char* AutoPlayPanel = "AutoPlayPanel";
    static constexpr const char* AutoPlayControl = "btnAutoPlay";
    static constexpr const char* AutoPlayRemaining = "txtRemaining";
    static constexpr const char* PressBurstPool = "PressBurst";
    // The no-network panel's retry control.
    static constexpr const char* RetryConnectionControl = "checkConnection";
    // The cross-promotion panel: its card, a tap on which opens the store page, and the video
    // on its face.
    static constexpr const char* CrossPromoControl = "btnCrossPromo";
    static constexpr const char* CrossPromoVideo = "CrossPromoVideo";
    // The level-complete panel's sped-up replay control.
    static constexpr const char* ReplayControl = "btnReplay";
    // The colour-blind symbols toggle of the settings row, and the pattern control of the
    // level-complete panel.
    static constexpr const char* SymbolsControl = "btnSymbols";
    static constexpr const char* PatternControl = "btnPattern";
};

}  // namespace game
