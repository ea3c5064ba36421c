/*
 * Holds the product's caption and version text as compile-time constants.
 */
#pragma once

namespace sorvane {

inline constexpr char ProductCaption[] = "血統ソルヴァーン X";
inline constexpr char ProductVersion[] = "Ver.1.2.4";

}  // namespace sorvane
