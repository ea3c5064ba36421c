#pragma once

#include <optional>

#include <QString>

// The fixed-position texts that the library reads. Positions count characters from 1.
namespace betgate {

struct Field {
  int position;
  int length;

  // The field's characters; fewer when `text` ends early.
  QStringView In(QStringView text) const { return text.mid(position - 1, length); }

  // The first of them. `text` must reach that far.
  char16_t CodeIn(QStringView text) const { return text[position - 1].unicode(); }
};

// The value of a text that is nothing but digits of `base`; nothing for any other text, or beyond 31 bits.
std::optional<int> ParseNumber(QStringView digits, int base = 10);

// `value` with leading zeros to at least `width` digits; hexadecimal digits are lower case.
QString ToDigits(int value, int width, int base = 10);

// Stakes and the purchase limit travel in units of this many yen.
inline constexpr int YenPerUnit = 100;

// A bet as the host hands it over.
namespace BetLine {
inline constexpr int Length = 72;
inline constexpr Field Month{2, 2};
inline constexpr Field Day{4, 2};
inline constexpr Field JoCode{6, 2};
inline constexpr Field RaceNo{8, 2};
inline constexpr Field Hoshiki{10, 1};
inline constexpr Field Kakeshiki{11, 1};
inline constexpr Field Kaime{12, 54};
inline constexpr Field Maisu{66, 5};
inline constexpr Field SoNagashi{71, 1};
inline constexpr Field Multi{72, 1};
}  // namespace BetLine

// A WIN5 bet as the host hands it over, and the parameter inside it.
namespace Win5Line {
inline constexpr int Length = 107;
inline constexpr Field Month{2, 2};
inline constexpr Field Day{4, 2};
inline constexpr Field Parameter{12, 94};
}  // namespace Win5Line

namespace Win5Parameter {
inline constexpr int Length = Win5Line::Parameter.length;
inline constexpr Field Kaime{1, 90};
inline constexpr Field Maisu{91, 4};
}  // namespace Win5Parameter

// A bet as it is sent to IPAT, which returns it with its verdict in the first character.
namespace BetRecord {
inline constexpr int Length = 28;  // a regional venue adds its suffix
inline constexpr Field Status{1, 1};
inline constexpr Field Hoshiki3{3, 1};
inline constexpr Field Renban{4, 2};
inline constexpr Field HexJoCode{6, 1};
inline constexpr Field HexRaceNo{7, 1};
inline constexpr Field Hoshiki9{9, 1};
inline constexpr Field Kakeshiki{10, 1};
inline constexpr Field HexKaime{11, 14};
inline constexpr Field HexMaisu{25, 4};
}  // namespace BetRecord

namespace Win5Record {
inline constexpr int Length = 35;
inline constexpr Field Status{1, 1};
inline constexpr Field Renban{3, 2};
inline constexpr Field HexKaime{7, 23};
inline constexpr Field HexMaisu{32, 4};
}  // namespace Win5Record

// The state of the account, the member "mzj" of a reply.
namespace Mzj {
inline constexpr Field ZanKen{1, 5};
inline constexpr Field KonyuGendogaku{11, 5};
}  // namespace Mzj

}  // namespace betgate
