#pragma once

// The validation messages that more than one operation form shows, each
// with the check it belongs to. A message that one form alone uses stands
// in that form's cycle.

namespace kavro::msg {

inline constexpr const char* kDepthZero = "DERİNLİK DEĞERİ 0 OLAMAZ"; // final depth exactly 0
inline constexpr const char* kDepthAboveZero = "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"; // final depth above 0
inline constexpr const char* kFeedZero = "İLERLEME DEĞERİ 0 OLAMAZ";
inline constexpr const char* kDepthStepZero = "DERİNLİK ADIMI 0 OLAMAZ";
inline constexpr const char* kPeckStepZero = "GAGA ADIMI 0 OLAMAZ";
inline constexpr const char* kToolZero = "TAKIM ÇAPI 0 OLAMAZ";
inline constexpr const char* kPlungeFeedZero = "DALMA İLERLEME DEĞERİ 0 OLAMAZ"; // milling forms
inline constexpr const char* kDrillFeedZero = "DELME HIZI 0 OLAMAZ"; // drilling forms
inline constexpr const char* kSideStepZero = "YANA ADIM DEĞERİ 0 OLAMAZ";
inline constexpr const char* kSideStepOverTool = "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ";
inline constexpr const char* kLengthZero = "HAVUZ BOYU 0 OLAMAZ";
inline constexpr const char* kWidthZero = "HAVUZ ENİ 0 OLAMAZ";
inline constexpr const char* kToolOverLength = "TAKIM ÇAPI HAVUZ BOYUNDAN BÜYÜK OLAMAZ";
inline constexpr const char* kToolOverWidth = "TAKIM ÇAPI HAVUZ ENİNDEN BÜYÜK OLAMAZ";
inline constexpr const char* kToolEqualsLength = "TAKIM ÇAPI HAVUZ BOYUNA EŞİT OLAMAZ";
inline constexpr const char* kToolEqualsWidth = "TAKIM ÇAPI HAVUZ ENİNE EŞİT OLAMAZ";
inline constexpr const char* kDiameterZero = "DAİRENİN ÇAPI 0 OLAMAZ";
inline constexpr const char* kHoleCountZero = "DELİK SAYISI 0 OLAMAZ";
// A start level below the final depth, on the forms that start from one.
inline constexpr const char* kStartBelowDepth = "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ";

// The refusals of negative sizes.
inline constexpr const char* kLengthNegative = "HAVUZ BOYU EKSİ OLAMAZ";
inline constexpr const char* kWidthNegative = "HAVUZ ENİ EKSİ OLAMAZ";
inline constexpr const char* kDiameterNegative = "DAİRENİN ÇAPI EKSİ OLAMAZ";
inline constexpr const char* kToolNegative = "TAKIM ÇAPI EKSİ OLAMAZ";
inline constexpr const char* kSideStepNegative = "YANA ADIM DEĞERİ EKSİ OLAMAZ";

} // namespace kavro::msg
