#pragma once

#include <optional>
#include <vector>

#include <QString>

// The horses of a bet. A host writes a leg as 18 flags, "1" for a chosen horse; IPAT packs four flags into a
// hexadecimal digit, the first as its highest bit.
namespace betgate {

inline constexpr int HorsesPerLeg = 18;

// The chosen horse numbers, ascending.
using Leg = std::vector<int>;

// Packs the 54 flags of a normal bet, an unused flag and the multi flag into 14 digits.
QString KaimeFlagsToHex(QStringView flags, char16_t multi);

// Packs the 90 flags of a WIN5 bet and two unused ones into 23 digits.
QString Win5KaimeFlagsToHex(QStringView flags);

// The whole legs that `hex` holds; nothing when one of its characters is no hexadecimal digit.
std::optional<std::vector<Leg>> UnpackLegs(QStringView hex);

// "1,5,12"
QString LegCaption(const Leg& leg);

}  // namespace betgate
