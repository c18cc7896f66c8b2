#pragma once
// The numeric ids under which a language library supplies its resources.

// Dialog templates: the frame and its five pages.
inline constexpr int kFrameDialogId = 8500;
inline constexpr int kPreparationPageId = 8501;
inline constexpr int kConnectionPageId = 8502;
inline constexpr int kModeCheckPageId = 8503;
inline constexpr int kVersionUpPageId = 8504;
inline constexpr int kFinishPageId = 8505;

// Images and the clip.
inline constexpr int kAnimationClipId = 8102; // type "AVI"
inline constexpr int kIconId = 8103;          // 16x16 PNG
inline constexpr int kStepBitmapId = 8105;    // strip of 16x16 images, PNG, white is transparent

// Frame controls.
inline constexpr int kStepLabelFirstId = 8000;  // 8000..8004
inline constexpr int kStepMarkerFirstId = 8005; // 8005..8009
inline constexpr int kBackButtonId = 8010;
inline constexpr int kNextButtonId = 8011;
inline constexpr int kTopButtonId = 8012;
inline constexpr int kStepPictureFirstId = 8029; // 8029..8032, between the step labels

// Page controls.
inline constexpr int kTargetVersionTextId = 8013;
inline constexpr int kManualLinkId = 8014;
inline constexpr int kPortComboId = 8015;
inline constexpr int kRefreshButtonId = 8016;
inline constexpr int kOption1RadioId = 8017;
inline constexpr int kOption2RadioId = 8018;
inline constexpr int kGuide1TextId = 8019;
inline constexpr int kAnimationId = 8020;
inline constexpr int kGuide2TextId = 8021;
inline constexpr int kGuide3TextId = 8022;
inline constexpr int kConnectingTextId = 8023;
inline constexpr int kConnectProgressId = 8024;
inline constexpr int kModeConfirmCheckId = 8025;
inline constexpr int kVersionTextId = 8026;
inline constexpr int kStatusTextId = 8027;
inline constexpr int kVersionUpProgressId = 8028;
inline constexpr int kEthernetManualLinkId = 8033;
inline constexpr int kProgrammingManualLinkId = 8036;
inline constexpr int kNoticeTextId = 8037;
inline constexpr int kLcTargetVersionTextId = 8038;
inline constexpr int kModelNameTextId = 8039;
inline constexpr int kPreparedCheckId = 8040;
